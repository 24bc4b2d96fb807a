// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "support/problem_reading.h"

#include <QLabel>

#include "support/gui_fixture.h"

namespace gui {

// Works out the answer from the widgets alone: visibleType picks the frame, and shownAnswer reads
// that frame's labels. When the type is unclear there is no answer, rather than one from a hidden
// frame.
int visibleType(QWidget& main) {
  int type = 0;
  int visible = 0;
  for (int k = 1; k <= 3; ++k) {
    if (!find(main, QStringLiteral("Frame%1").arg(k).toLatin1().constData())->isHidden()) {
      type = k;
      ++visible;
    }
  }
  // With several frames visible, type holds the last one found, so the count decides: frames 1 and
  // 3 give 0, not 3.
  return visible == 1 ? type : 0;
}

std::optional<int> shownAnswer(QWidget& main) {
  const auto read = [&](const char* label) { return number(main, label); };
  const auto sign = [&](const char* label) { return text(main, label); };
  switch (visibleType(main)) {
    case 1:
      if (sign("Label3") != QLatin1String("+")) return std::nullopt;
      return read("Label1") + read("Label2");
    case 2:
      if (sign("Label9") != QLatin1String("+")) return std::nullopt;
      return read("Label8") + read("Label7") + read("Label6") + read("Label5");
    case 3: {
      const auto apply = [](int a, const QString& s, int b) {
        return s == QLatin1String("+") ? a + b : a - b;
      };
      // For 9 - 4 + 2, first is 5 and the result 7.
      const int first = apply(read("Label11"), sign("Label15"), read("Label12"));
      return apply(first, sign("Label16"), read("Label13"));
    }
    default:
      return std::nullopt;
  }
}

}  // namespace gui
