#include "runtime.h"

#include <QApplication>
#include <QStringList>

namespace {
const QString kLayoutFace = QStringLiteral("MS Sans Serif");
}

void startRuntime() {
  // The layout face does not exist here; Liberation Sans is metric-compatible with the narrow
  // sans faces the layouts were drawn for. DejaVu Sans is wider and only a last resort.
  QFont::insertSubstitutions(kLayoutFace,
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont controls(kLayoutFace);
  controls.setPointSizeF(8);
  QApplication::setFont(controls);
  QApplication::setApplicationName(QStringLiteral("numbo"));
  QApplication::setApplicationVersion(QStringLiteral(NUMBO_VERSION_TEXT));
}

QFont layoutFont(double points) {
  QFont font(kLayoutFace);
  font.setPointSizeF(points);
  font.setWeight(QFont::Bold);
  return font;
}
