// A captioned group of radio buttons in one column.
#include "radio_group.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QRadioButton>

namespace torvex {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
  for (int i = 0; i < items.size(); ++i) buttons_.addButton(new QRadioButton(items[i], this), i);
  if (!items.isEmpty()) buttons_.button(0)->setChecked(true);
  connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (!checked) return;
    KeepTabStopOnSelection();
    emit Click();
  });
  KeepTabStopOnSelection();
}

int RadioGroup::ItemIndex() const { return buttons_.checkedId(); }

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeButtons();
}

// The items share the space under the caption evenly, a few pixels in from the frame.
void RadioGroup::ArrangeButtons() {
  const QList<QAbstractButton*> items = buttons_.buttons();
  if (items.isEmpty()) return;
  const int textHeight = QFontMetrics(font()).height();
  const int usable = height() - textHeight - 5;
  const int rowHeight = usable / static_cast<int>(items.size());
  const int top = textHeight + 1 + (usable % static_cast<int>(items.size())) / 2;
  for (int i = 0; i < items.size(); ++i) {
    items[i]->setGeometry(8, top + i * rowHeight, width() - 10, rowHeight);
  }
}

// Tab enters the group at the selected item only; the arrow keys move within it.
void RadioGroup::KeepTabStopOnSelection() {
  for (QAbstractButton* item : buttons_.buttons()) {
    item->setFocusPolicy(item->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

}  // namespace torvex
