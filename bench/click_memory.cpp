// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// Memory over a long session: the main window on the offscreen platform, VmRSS after 100 and
// after 1,000 "New Problem" clicks, each with its repaint into the window's backing store, as on
// screen. Printed, not asserted. (Not QWidget::grab(): each grab paints into a new pixmap, and
// Qt's caches then grow by about 160 bytes a grab, which the program itself never does.)

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "forms.h"
#include "layout.h"
#include "main_window.h"
#include "runtime.h"

namespace {

long residentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  startRuntime();
  MainWindow& main = Numbo1().show();
  auto* button = control<QPushButton>(main, "Command2");
  long after100 = 0;
  for (int click = 1; click <= 1000; ++click) {
    QTest::mouseClick(button, Qt::LeftButton);
    main.repaint();
    QCoreApplication::processEvents();
    if (click == 100) after100 = residentKiB();
  }
  const long after1000 = residentKiB();
  std::printf("VmRSS after 100 \"New Problem\" clicks: %ld KiB, after 1000: %ld KiB (%+ld KiB)\n",
              after100, after1000, after1000 - after100);
  std::printf("target: no higher after 1,000 clicks than after 100: %s\n",
              after1000 <= after100 ? "met" : "not met");
  unloadAllForms();
  return 0;
}
