// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// The floor to compare start-up with: a bare Qt Widgets window of Numbo's main window size with
// one label, built with the same compiler and flags.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor"));
  window.setGeometry(120, 107, 412, 229);
  QLabel label(QStringLiteral("Floor"), &window);
  label.move(20, 20);
  window.show();
  return QApplication::exec();
}
