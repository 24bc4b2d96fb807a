#include "form.h"

#include <QCloseEvent>

Form::Form() {
  setAttribute(Qt::WA_DeleteOnClose);
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  if (auto unloaded = std::move(onUnload_)) unloaded();
  onUnload_ = nullptr;
}
