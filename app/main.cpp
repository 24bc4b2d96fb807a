// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// Numbo: starts the runtime and shows the main window. The program takes no command line.

#include <QApplication>
#include <QImageReader>
#include <QPixmap>

#include <cstdio>

#include "forms.h"
#include "main_window.h"
#include "platform_start.h"
#include "runtime.h"
#include "start_help.h"

int main(int, char** argv) {
  PlatformStart platform;
  if (const char* why = platform.nothingToTry()) {
    std::fputs(why, stderr);
    return 1;
  }
  // Only the program name reaches Qt, so it reads none of its own options such as -stylesheet.
  static char name[] = "numbo";
  static char* qtArgv[] = {argv && argv[0] ? argv[0] : name, nullptr};
  static int qtArgc = 1;
  StartHelp help;
  QApplication app(qtArgc, qtArgv);
  platform.started();
  help.finish();
  startRuntime();
  // Read as the PNG it is: a reader left to guess the format would load every image-format
  // plugin to ask each one.
  QImageReader icon(QStringLiteral(":/icon.png"), "png");
  icon.setAutoDetectImageFormat(false);
  QApplication::setWindowIcon(QPixmap::fromImageReader(&icon));
  Numbo1().show();
  const int status = QApplication::exec();
  unloadAllForms();
  return status;
}
