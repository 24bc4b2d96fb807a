// Numbo: starts the runtime and shows the main window. The program takes no command line.

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>

#include "forms.h"
#include "icon_pixels.h"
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
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.numbo.Numbo"));
  QApplication::setWindowIcon(
      QPixmap::fromImage(QImage(kIconRgba, kIconSize, kIconSize, QImage::Format_RGBA8888)));
  Numbo1().show();
  const int status = QApplication::exec();
  unloadAllForms();
  return status;
}
