// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// Every text the learner sees about a problem with what they typed, in one place.

#include <QString>
#include <cstdint>

#include "conversions.h"

[[nodiscard]] QString wholeNumberNeeded(ConversionError error);
[[nodiscard]] QString baseTooLarge(int16_t base, int16_t type);
// A number-row key pressed without Shift on a layout whose digits need it.
[[nodiscard]] QString holdShiftForDigits();
