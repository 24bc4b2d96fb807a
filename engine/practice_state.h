// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The one shared record of settings and of the problem on display. Every window reads and writes
// its fields directly; there are no accessors and no change notifications.

#include <cstdint>

#include "general_value.h"

struct PracticeState {
  int16_t Base = 0;          // upper bound of the drawn operands
  int16_t ProblemType = 0;   // 1, 2 or 3
  int16_t Answer = 0;        // correct answer of the problem drawn last
  GeneralValue DefaultBase;  // base that applies when no base box is checked
  int16_t Num1 = 0;
  int16_t Num2 = 0;
  int16_t Num3 = 0;
  int16_t Num4 = 0;  // type 2: fourth operand; type 3: pick of the first sign (1 or 2)
  int16_t Num5 = 0;  // type 3: pick of the second sign
  int16_t UserAnswer = 0;
  GeneralValue Interim;  // type 3: Num1 + Num2 or Num1 - Num2

  bool operator==(const PracticeState&) const = default;
};

// The process-wide instance; all zero, both general values holding nothing, until the main
// window loads.
extern PracticeState Module1;
