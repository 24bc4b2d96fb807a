// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "learner_messages.h"

#include "problem_generator.h"

// Builds the texts for the learner; the kind of error is ignored here, so every unreadable number
// gets the same sentence.
QString wholeNumberNeeded(ConversionError) {
  return QStringLiteral("Type a whole number, with digits only, from -32768 to 32767");
}

QString baseTooLarge(int16_t base, int16_t type) {
  // The advice depends on the problem type alone, not on the base that failed.
  const BaseRange safe = alwaysSafeBases(type);
  return QStringLiteral(
             "The base %1 makes numbers too big for this kind of problem. "
             "A base from %2 to %3 always works.")
      .arg(base)
      .arg(safe.lowest)
      .arg(safe.highest);
}

QString holdShiftForDigits() {
  return QStringLiteral("Hold Shift to type digits on this keyboard.");
}
