// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// Opening the desktop without an abort. Qt ends the process when no platform plugin can start
// (no display, nothing listening there, no plugin installed); while the QApplication is built,
// this puts one line first that says what the program needs and what it tried, keeps Qt's own
// account after it, and ends with status 1 instead of an abort. Any other end Qt reports goes
// its normal way. With no platform named, the desktop's display is used, and X11 where a
// Wayland compositor fails; a platform the user named (QT_QPA_PLATFORM) is used as named.

class PlatformStart {
 public:
  PlatformStart();  // before the QApplication is made
  ~PlatformStart() { started(); }
  PlatformStart(const PlatformStart&) = delete;
  PlatformStart& operator=(const PlatformStart&) = delete;

  // Why no window can be shown before Qt is even asked, or nullptr when a desktop may be there.
  [[nodiscard]] const char* nothingToTry() const { return nothingToTry_; }

  // After the QApplication exists: Qt's messages go their normal way again, and those held back
  // while it started are passed on.
  void started();

 private:
  const char* nothingToTry_ = nullptr;
  bool handling_ = false;
};
