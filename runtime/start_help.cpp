// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "start_help.h"

#ifdef NUMBO_START_HELP
#include <fontconfig/fontconfig.h>
#endif

StartHelp::StartHelp() {
#ifdef NUMBO_START_HELP
  fonts_ = std::thread([] { (void)FcInit(); });
#endif
}

void StartHelp::finish() {
  if (fonts_.joinable()) fonts_.join();
}
