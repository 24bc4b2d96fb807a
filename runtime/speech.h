#pragma once

// What a screen reader speaks and a braille display shows besides the focused control: an
// announcer for news that happens away from the focus (a new problem, a refused text). Qt 6.4 has
// no announcement call, and a screen reader speaks neither a label's new text nor a description
// that changes; Orca 43 and 48 both speak an object of the notification role that becomes showing,
// wherever the focus is, and braille the text of its label.

#include <QString>
#include <QWidget>

class Label;

// A notification a screen reader reads out at once. It takes no room and draws nothing.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget& window);
  // Says the text now; nothing while the window is hidden.
  void say(const QString& text);

 private:
  Label* words_;
};
