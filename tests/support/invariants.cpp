// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "support/invariants.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "conversions.h"
#include "practice_state.h"
#include "support/gui_fixture.h"
#include "support/problem_reading.h"

namespace gui {

namespace {
// Compares what the widgets show with the global Module1: first the type boxes and frames, then
// the base boxes and the custom text, last the labels. A failed QCOMPARE or QVERIFY returns from
// checkMainWindowInvariants at once, so the rules after it go unchecked while the caller runs on.
bool checked(QWidget& w, const char* box) {
  return find<QCheckBox>(w, box)->isChecked();
}
}  // namespace

void checkMainWindowInvariants(QWidget& w) {
  int typesChecked = 0;
  for (int k = 1; k <= 3; ++k) {
    if (checked(w, QStringLiteral("Check%1").arg(k).toLatin1().constData())) {
      ++typesChecked;
      QCOMPARE(Module1.ProblemType, k);
    }
  }
  // The loop already fails on a second checked box, since ProblemType cannot equal two values of
  // k; this catches the case of none.
  QCOMPARE(typesChecked, 1);
  QCOMPARE(visibleType(w), int{Module1.ProblemType});

  int basesChecked = 0;
  for (const char* box : {"Check4", "Check5", "Check6", "Check7"})
    basesChecked += checked(w, box) ? 1 : 0;
  QVERIFY(basesChecked <= 1);
  auto* custom = find<QLineEdit>(w, "Text1");
  const bool customChecked = checked(w, "Check7");
  QCOMPARE(custom->isHidden(), !customChecked);
  if (customChecked) {
    QVERIFY(custom->isEnabled());
    // The text that converts is the base; one that does not is marked and changed nothing.
    auto base = textToInt16(custom->text().toStdString());
    if (base) {
      QCOMPARE(Module1.Base, *base);
    } else {
      QVERIFY(!custom->toolTip().isEmpty());
    }
  }
  if (checked(w, "Check4")) QCOMPARE(Module1.Base, 9);
  if (checked(w, "Check5")) QCOMPARE(Module1.Base, 15);
  if (checked(w, "Check6")) QCOMPARE(Module1.Base, 30);
  // With no base box checked, the base must be 9, the same as with Check4.
  if (basesChecked == 0) QCOMPARE(Module1.Base, 9);

  QCOMPARE(shownAnswer(w), std::optional<int>(Module1.Answer));
  for (const char* place : {"Label4", "Label10", "Label14"})
    QCOMPARE(text(w, place), QStringLiteral("????"));
}

}  // namespace gui
