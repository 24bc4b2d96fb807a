// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "forms.h"

#include <QCoreApplication>
#include <QEvent>

#include "answer_window.h"
#include "main_window.h"
#include "result_window.h"

// Each function keeps one slot, built on its first call, so callers everywhere reach the same
// window.
FormSlot<MainWindow>& Numbo1() {
  static FormSlot<MainWindow> slot;
  return slot;
}

FormSlot<AnswerWindow>& Numbo2() {
  static FormSlot<AnswerWindow> slot;
  return slot;
}

FormSlot<ResultWindow>& Numbo3() {
  static FormSlot<ResultWindow> slot;
  return slot;
}

void unloadAllForms() {
  Numbo3().unload();
  Numbo2().unload();
  Numbo1().unload();
  // Windows left for deferred deletion are deleted here, without waiting for the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
