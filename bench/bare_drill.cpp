// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// The floor for input-to-frame: the same three windows and the same actions as Numbo's, written
// as plain Qt Widgets with no runtime of ours, in the same tab order and in the same fonts (the
// numbers bold at 13.5 points, the buttons bold at 12, the rest at 8), so that one key script
// drives both and they draw the same text (bench/input_frames.py). Numbers are drawn from 1 to 9,
// or from 1 to the custom base once "Cust." is ticked (the script types 1, so that the right answer
// is 2).

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRandomGenerator>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

namespace {

int draw(int base) {
  return 1 + QRandomGenerator::global()->bounded(base < 1 ? 1 : base);
}

class Main : public QWidget {
 public:
  Main() {
    setWindowTitle(QStringLiteral("Bare 1"));
    setGeometry(120, 107, 412, 229);
    QFont problemFont(QStringLiteral("Liberation Sans"));
    problemFont.setPointSizeF(13.5);
    problemFont.setBold(true);
    // Each frame as Numbo's: its numbers, its signs, a rule under them and "????" below.
    for (int k = 0; k < 3; ++k) {
      auto* frame = new QGroupBox(QStringLiteral("Type %1").arg(k + 1), this);
      frame->setGeometry(8, 8, 136, 210);
      const int rows = k == 1 ? 4 : k == 2 ? 3 : 2;
      const auto label = [&](const QString& text, int left, int top) {
        auto* shown = new QLabel(text, frame);
        shown->setFont(problemFont);
        shown->setGeometry(left, top, 60, 24);
        return shown;
      };
      for (int row = 0; row < rows; ++row) numbers_[k].push_back(label({}, 60, 30 + 28 * row));
      for (int sign = 0; sign < (k == 2 ? 2 : 1); ++sign)
        label(QStringLiteral("+"), 10, 58 + 28 * sign);
      auto* rule = new QWidget(frame);
      rule->setGeometry(16, 36 + 28 * rows, 96, 4);
      rule->setAutoFillBackground(true);
      QPalette black = rule->palette();
      black.setColor(QPalette::Window, Qt::black);
      rule->setPalette(black);
      label(QStringLiteral("????"), 50, 44 + 28 * rows);
      frames_[k] = frame;
    }
    // The boxes lie in a frame of their own, as Numbo's "Problem Setup".
    setup_ = new QGroupBox(QStringLiteral("Problem Setup"), this);
    setup_->setGeometry(160, 8, 233, 153);
    const char* captions[] = {"Addition ", "Multi Row Addition", "Addition / Subtraction Mix"};
    for (int k = 0; k < 3; ++k) {
      types_[k] = new QCheckBox(QString::fromLatin1(captions[k]), setup_);
      types_[k]->setGeometry(8, 20 + 23 * k, 200, 20);
      // toggled, as Numbo's boxes: it comes before the box's own repaint, so the box and the
      // new problem show in one frame.
      connect(types_[k], &QCheckBox::toggled, this, [this, k] {
        if (!settingUp_) selectType(k);
      });
    }
    auto* thirty = baseBox("30", 280, 30);
    custom_ = new QLineEdit(QStringLiteral("1234"), setup_);
    custom_->setGeometry(192, 96, 33, 19);
    custom_->hide();
    connect(custom_, &QLineEdit::textEdited, this, [this] { newProblem(); });
    auto* cust = baseBox("Cust.", 305, 0);
    connect(cust, &QCheckBox::toggled, custom_, &QWidget::setVisible);
    const QFont buttonFont(QStringLiteral("Liberation Sans"), 12, QFont::Bold);
    auto* solve = new QPushButton(QStringLiteral("Solve"), this);
    solve->setFont(buttonFont);
    solve->setGeometry(160, 176, 89, 33);
    connect(solve, &QPushButton::clicked, this, [this] { openAnswer(); });
    auto* next = new QPushButton(QStringLiteral("New Problem"), this);
    next->setFont(buttonFont);
    next->setGeometry(264, 176, 137, 33);
    connect(next, &QPushButton::clicked, this, [this] { newProblem(); });
    baseBox("15", 232, 15);
    baseBox("9", 200, 9)->setChecked(true);  // as in Numbo, numbers up to 9 at the start
    (void)thirty;
    types_[0]->setChecked(true);
    selectType(0);
    types_[0]->setFocus();
  }

  int answer() const { return answer_; }

 private:
  QCheckBox* baseBox(const char* caption, int left, int base) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), setup_);
    box->setGeometry(left - 160, 96, 50, 17);
    connect(box, &QCheckBox::toggled, this, [this, box, base] {
      if (settingUp_) return;
      // One base box at a time, as in Numbo: the others are cleared.
      settingUp_ = true;
      if (box->isChecked())
        for (QCheckBox* other : bases_)
          if (other != box) other->setChecked(false);
      settingUp_ = false;
      base_ = box->isChecked() ? base : 9;
      newProblem();
    });
    bases_.push_back(box);
    return box;
  }

  void selectType(int type) {
    settingUp_ = true;  // the program's own ticks draw nothing
    for (int k = 0; k < 3; ++k) {
      types_[k]->setChecked(k == type);
      frames_[k]->setVisible(k == type);
    }
    settingUp_ = false;
    type_ = type;
    newProblem();
  }

  void newProblem() {
    const int base = base_ == 0 ? custom_->text().toInt() : base_;
    answer_ = 0;
    for (QLabel* number : numbers_[type_]) {
      const int n = draw(base);
      answer_ += n;
      number->setText(QString::number(n));
    }
  }

  void openAnswer();

  std::array<QGroupBox*, 3> frames_{};
  std::array<std::vector<QLabel*>, 3> numbers_;
  std::array<QCheckBox*, 3> types_{};
  QGroupBox* setup_ = nullptr;
  QLineEdit* custom_ = nullptr;
  std::vector<QCheckBox*> bases_;
  bool settingUp_ = false;
  int base_ = 9;
  int type_ = 0;
  int answer_ = 0;
};

std::unique_ptr<QWidget> answerWindow;
std::unique_ptr<QWidget> resultWindow;

void showResult(bool right) {
  resultWindow = std::make_unique<QWidget>();
  resultWindow->setWindowTitle(right ? QStringLiteral("Correct") : QStringLiteral("Incorrect"));
  resultWindow->setGeometry(164, 165, 316, 115);
  auto* verdict =
      new QLabel(right ? QStringLiteral("Your Correct!") : QStringLiteral("Sorry Try Again!"),
                 resultWindow.get());
  verdict->setStyleSheet(right ? QStringLiteral("color: blue") : QStringLiteral("color: red"));
  verdict->setFont(QFont(QStringLiteral("Liberation Sans"), 24, QFont::Bold));
  verdict->setGeometry(20, 20, 280, 40);
  auto* done = new QPushButton(QStringLiteral("Click Me To Continue"), resultWindow.get());
  done->setFont(QFont(QStringLiteral("Liberation Sans"), 12, QFont::Bold));
  done->setGeometry(16, 72, 281, 33);
  QObject::connect(done, &QPushButton::clicked, [] { resultWindow.release()->deleteLater(); });
  resultWindow->show();
  resultWindow->activateWindow();
  done->setFocus();
}

void Main::openAnswer() {
  if (answerWindow) return;
  answerWindow = std::make_unique<QWidget>();
  answerWindow->setWindowTitle(QStringLiteral("Bare 2"));
  answerWindow->setGeometry(200, 140, 329, 100);
  auto* label = new QLabel(QStringLiteral("My answer is"), answerWindow.get());
  label->setGeometry(10, 10, 120, 20);
  auto* box = new QLineEdit(answerWindow.get());
  box->setGeometry(140, 10, 100, 24);
  auto* solveIt = new QPushButton(QStringLiteral("Solve It"), answerWindow.get());
  solveIt->setGeometry(10, 50, 120, 33);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), answerWindow.get());
  for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(solveIt),
                           static_cast<QWidget*>(cancel)})
    control->setFont(QFont(QStringLiteral("Liberation Sans"), 12, QFont::Bold));
  cancel->setGeometry(150, 50, 120, 33);
  connect(solveIt, &QPushButton::clicked, this, [this, box] {
    const bool right = box->text().toInt() == answer_;
    if (right) newProblem();
    answerWindow.release()->deleteLater();
    showResult(right);  // after the next problem is drawn, as in Numbo
  });
  connect(cancel, &QPushButton::clicked, [] { answerWindow.release()->deleteLater(); });
  answerWindow->show();
  answerWindow->activateWindow();
  box->setFocus();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
  Main window;
  window.show();
  return QApplication::exec();
}
