#include "runtime.h"

#include <QApplication>
#include <QStringList>

namespace {
const QString kLayoutFace = QStringLiteral("MS Sans Serif");
}

// The captions are plain ASCII, which the layout face always has: without font merging Qt
// resolves no fallback fonts for them, a good part of its start-up cost. Text boxes, where any
// character can be typed, merge fonts again (see TextBox).

void startRuntime() {
  // The layout face does not exist here; Liberation Sans is metric-compatible with the narrow
  // sans faces the layouts were drawn for. DejaVu Sans is wider and only a last resort.
  QFont::insertSubstitutions(kLayoutFace,
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont controls(kLayoutFace);
  controls.setPointSizeF(8);
  controls.setStyleStrategy(QFont::NoFontMerging);
  QApplication::setFont(controls);
  // A refusal's reason appears at once beside its box, not faded or scrolled in.
  QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
  QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
  QApplication::setApplicationName(QStringLiteral("numbo"));
  QApplication::setApplicationVersion(QStringLiteral(NUMBO_VERSION_TEXT));
}

QFont layoutFont(double points) {
  QFont font(kLayoutFace);
  font.setPointSizeF(points);
  font.setWeight(QFont::Bold);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}
