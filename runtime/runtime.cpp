// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "runtime.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QToolTip>

#include "accessibility.h"
#include "contrast.h"
#include "contrast_style.h"
#include "controls.h"
#include "identity.h"

namespace {
const QPalette& lightPalette();

QString layoutFace = QStringLiteral("MS Sans Serif");

// Every attribute is set, so a platform theme's application font changes none of them.
QFont ownFont(double points, QFont::Weight weight) {
  QFont font(layoutFace);
  font.setPointSizeF(points);
  font.setWeight(weight);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}
void applyProgramLook(QWidget& window) {
  window.setPalette(programPalette());
  for (Label* label : window.findChildren<Label*>()) label->showForeColor();
}

// The desktop's style, and under high contrast the same style with plain outlines and focus.
void followContrast() {
  const QString desktopStyle = QApplication::style()->name();
  QObject::connect(&ContrastPreference::instance(), &ContrastPreference::changed, qApp,
                   [desktopStyle](bool high) {
                     QStyle* style = QStyleFactory::create(desktopStyle);
                     QApplication::setStyle(high ? new ContrastStyle(style) : style);
                     QToolTip::setPalette(programPalette());
                   });
}

}  // namespace

// The captions are plain ASCII, which the layout face always has: without font merging Qt
// resolves no fallback fonts for them, a good part of its start-up cost. Text boxes, where any
// character can be typed, merge fonts again (see TextBox).

void startRuntime() {
  // The layout face does not exist here; Liberation Sans is metric-compatible with the narrow
  // sans faces the layouts were drawn for. DejaVu Sans is wider and only a last resort.
  const QStringList substitutes = {QStringLiteral("Liberation Sans"),
                                   QStringLiteral("DejaVu Sans")};
  QFont::insertSubstitutions(layoutFace, substitutes);
  // Asked for by the name of a face that is installed, Qt needs no search of every font for a
  // stand-in. The installed families are looked up as listed: hasFamily() would first have the
  // platform resolve each name as an alias, a font match of its own.
  const QStringList installed = QFontDatabase::families();
  if (!installed.contains(layoutFace, Qt::CaseInsensitive)) {
    for (const QString& face : substitutes) {
      if (installed.contains(face, Qt::CaseInsensitive)) {
        layoutFace = face;
        break;
      }
    }
  }
  QApplication::setFont(defaultControlFont());
  QToolTip::setPalette(programPalette());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // The program is drawn light on every desktop. From Qt 6.8 a style also asks the colour
  // scheme, and on a dark desktop it draws outlines for dark faces (an unchecked box's outline
  // all but vanished on the light face): the program's scheme is light too.
  QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
  installAccessibleInterfaces();
  followContrast();
  // A refusal's reason appears at once beside its box, not faded or scrolled in.
  QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
  QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
  QApplication::setApplicationName(QLatin1String(identity::kProgram));
  QApplication::setApplicationVersion(QLatin1String(identity::kVersion));
  // The desktop entry and the icon a Wayland compositor or a dock shows for the windows.
  QGuiApplication::setDesktopFileName(QLatin1String(identity::kAppId));
}

QFont layoutFont(double points) {
  return ownFont(points, QFont::Bold);
}

QFont defaultControlFont() {
  return ownFont(8, QFont::Normal);
}

void keepProgramLook(QWidget& window) {
  applyProgramLook(window);
  QObject::connect(&ContrastPreference::instance(), &ContrastPreference::changed, &window,
                   [&window] { applyProgramLook(window); });
}

const QPalette& programPalette() {
  static const QPalette highContrastPalette = [] {
    QPalette high = lightPalette();
    // Outlines and focus dark enough to see, every text at least 7:1 on its face.
    high.setColor(QPalette::Mid, QColor(0x76, 0x76, 0x76));
    high.setColor(QPalette::Dark, QColor(0x55, 0x55, 0x55));
    high.setColor(QPalette::Shadow, QColor(0x33, 0x33, 0x33));
    high.setColor(QPalette::Highlight, QColor(0x00, 0x33, 0x99));
    for (QPalette::ColorRole text : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
      high.setColor(QPalette::Disabled, text, QColor(0x4d, 0x4d, 0x4d));
    high.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x55, 0x55, 0x55));
    high.setResolveMask(~QPalette::ResolveMask{0});
    return high;
  }();
  return highContrast() ? highContrastPalette : lightPalette();
}

namespace {
const QPalette& lightPalette() {
  // Qt's Fusion light palette, written out: Qt's own copy of it gives way to the desktop's
  // palette (a dark GTK theme turns Fusion's standard palette dark too).
  static const QPalette palette = [] {
    const QColor face(239, 239, 239);
    const QColor mid = face.darker(130);
    const QColor dark = face.darker(150);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);
    QPalette light(Qt::black, face, face.lighter(150), dark, mid, Qt::black, Qt::white);
    light.setColor(QPalette::Midlight, mid.lighter(110));
    light.setColor(QPalette::Button, face);
    light.setColor(QPalette::ButtonText, Qt::black);
    light.setColor(QPalette::BrightText, Qt::white);
    light.setColor(QPalette::Shadow, shadow);
    light.setColor(QPalette::Highlight, QColor(48, 140, 198));
    light.setColor(QPalette::HighlightedText, Qt::white);
    light.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    light.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    light.setColor(QPalette::ToolTipText, Qt::black);
    light.setColor(QPalette::Link, QColor(0, 0, 255));
    light.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    light.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    light.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    light.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    light.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    light.setColor(QPalette::Disabled, QPalette::Base, face);
    light.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    light.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    light.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    // Every role counts as set, so a palette the desktop sets later changes none of them.
    light.setResolveMask(~QPalette::ResolveMask{0});
    return light;
  }();
  return palette;
}

}  // namespace
