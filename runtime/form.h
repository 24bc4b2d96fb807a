// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The load / show / unload lifecycle of a named window. A window is built from its layout at its
// first use, its Form_Load runs before it is shown, and an unload discards it, so the next show
// builds it afresh. There is one instance of each window, reached through its FormSlot.

#include <QPointer>
#include <QWidget>
#include <functional>

class QCloseEvent;

class Form : public QWidget {
  Q_OBJECT

 public:
  Form();
  virtual void Form_Load() {}

  // Restores the window if it is minimized, makes it visible and brings it to the front.
  void comeForward();

  // On Wayland, where a program cannot place its windows, the window opens over the owner.
  // Elsewhere the layout's place holds and the window has no owner.
  void keepOverOnWayland(QWidget& owner);

 protected:
  // The title-bar close and an unload both end here, and both discard the window.
  void closeEvent(QCloseEvent* event) override;

 private:
  template <class T>
  friend class FormSlot;
  std::function<void()> onUnload_;
  bool keptOverOwner_ = false;
};

template <class T>
class FormSlot {
 public:
  // Builds the window and runs its Form_Load, unless it is loaded already.
  T& load() {
    if (!form_) {
      T* form = new T;
      form_ = form;
      form->onUnload_ = [this, form] {
        if (form_ == form) form_.clear();
      };
      form->Form_Load();
    }
    return *form_;
  }

  // Loads if needed, makes the window visible and brings it to the front; never blocks.
  T& show() {
    T& form = load();
    form.comeForward();
    return form;
  }

  // Closes and discards the window; its state is dropped. Safe from the window's own handler.
  void unload() {
    if (T* form = form_.data()) {
      form_.clear();
      form->close();
    }
  }

  [[nodiscard]] T* instance() const { return form_.data(); }
  [[nodiscard]] bool isLoaded() const { return !form_.isNull(); }

 private:
  QPointer<T> form_;
};
