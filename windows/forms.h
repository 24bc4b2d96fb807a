// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The program's three windows, each reached by its name.

#include "form.h"

class MainWindow;
class AnswerWindow;
class ResultWindow;

[[nodiscard]] FormSlot<MainWindow>& Numbo1();
[[nodiscard]] FormSlot<AnswerWindow>& Numbo2();
[[nodiscard]] FormSlot<ResultWindow>& Numbo3();

// Unloads every window and deletes what the unloads left for later.
void unloadAllForms();
