// A main window started as the user starts it, the start-up notice answered, plus the small
// moves a user makes on it.
#pragma once

#include <array>
#include <memory>

#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "Unit1.h"
#include "modal_answerer.h"
#include "radio_group.h"
#include "worked_examples.h"

namespace torvex::testing {

inline const QString kTitle = QStringLiteral("Torvex");

using InputRow = std::array<const char*, 10>;

constexpr InputRow InputsOf(const examples::WorkedExample& example) {
  InputRow row{};
  for (std::size_t box = 0; box < row.size(); ++box) row[box] = example.inputs[box].data();  // literals
  return row;
}

// The worked examples of the three topologies; forward and bridge share their inputs.
inline constexpr InputRow kFlybackExample = InputsOf(examples::kFlyback);
inline constexpr InputRow kForwardExample = InputsOf(examples::kForward);

// The texts the result boxes show after the example, staleText where the topology leaves a box
// untouched.
inline QStringList ResultsOf(const examples::WorkedExample& example, const QString& staleText) {
  QStringList results;
  for (const auto& slot : example.results) {
    results << (slot ? QString::fromUtf8(slot->data(), static_cast<qsizetype>(slot->size())) : staleText);
  }
  return results;
}

// The captions of Label11..Label24 in the example's topology.
inline QStringList CaptionsOf(const examples::WorkedExample& example) {
  QStringList captions;
  for (std::string_view caption : example.captions) {
    captions << QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
  }
  return captions;
}

struct StartedForm {
  explicit StartedForm(Qt::Key dismissNotice = Qt::Key_Return) {
    answerer.AnswerWithKey(dismissNotice);
    form = std::make_unique<TForm1>(kTitle);
    // Activation arrives through the window system's event queue.
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("the main window did not become active");
  }

  TForm1& operator*() const { return *form; }
  TForm1* operator->() const { return form.get(); }

  ModalAnswerer answerer;
  std::unique_ptr<TForm1> form;
};

inline void TypeInputs(TForm1& form, const InputRow& inputs) {
  for (int box = 1; box <= 10; ++box) form.Edit(box)->setText(QString::fromUtf8(inputs[box - 1]));
}

// A radio button takes clicks only on its indicator and text, so click the indicator.
inline void ChooseItem(TForm1& form, int item) {
  QAbstractButton* button = form.RadioGroup1->Items().at(item);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

inline void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Texts of Edit11..Edit24.
inline QStringList ResultTexts(const TForm1& form) {
  QStringList texts;
  for (int box = 11; box <= 24; ++box) texts << form.Edit(box)->text();
  return texts;
}

inline void FillResults(TForm1& form, const QString& text) {
  for (int box = 11; box <= 24; ++box) form.Edit(box)->setText(text);
}

}  // namespace torvex::testing

