// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// Draws problems. A draw is all or nothing: the new problem is made in full first and only then
// written into the record, so a failed overflow check leaves every field as it was. The generator
// knows nothing of windows; the main window writes the labels from the record.

#include <cstdint>
#include <string_view>

#include "expected.h"
#include "general_value.h"
#include "practice_state.h"
#include "random_source.h"

enum class DrawError {
  NotAProblemType,  // a type other than 1, 2 or 3: no random value taken, nothing changed
  Overflow,         // a sum or difference left the 16-bit range: nothing changed
};

struct Problem {
  int16_t type = 0;
  int16_t num[5] = {};  // Num1..Num5; only those the type uses are meaningful
  GeneralValue interim;
  int16_t answer = 0;
};

// Reseeds the source once, then takes 2, 4 or 5 values for type 1, 2 or 3. Reads Base afresh for
// every operand.
[[nodiscard]] Expected<Problem, DrawError> drawProblem(const PracticeState& state, int16_t type,
                                                       RandomSource& random);

// Writes the fields the problem's type uses; the others keep the last problem that set them.
void applyProblem(PracticeState& state, const Problem& problem);

// The sign a type-3 operator pick shows and applies: "+" for 1, "-" for anything else.
[[nodiscard]] std::string_view signText(int16_t pick);

// The bases whose every draw of the type fits 16 bits, as {lowest, highest}.
struct BaseRange {
  int16_t lowest;
  int16_t highest;
};
[[nodiscard]] BaseRange alwaysSafeBases(int16_t type);
