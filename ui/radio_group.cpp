// A captioned group of radio buttons in one column.
#include "radio_group.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QRadioButton>

namespace torvex {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new QRadioButton(items[i], this);
    item->installEventFilter(this);
    buttons_.addButton(item, i);
  }
  if (!items.isEmpty()) buttons_.button(0)->setChecked(true);
  connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (!checked) return;
    KeepTabStopOnSelection();
    emit Click();
  });
  KeepTabStopOnSelection();
}

int RadioGroup::ItemIndex() const { return buttons_.checkedId(); }

void RadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* item = buttons_.button(index)) item->setChecked(true);
}

// Qt's own arrow-key handling selects the next item and only then focuses it, which takes the
// focus back from wherever the selection change had put it. Here the item is focused first and
// selected second, so a Click handler's focus change stands, as it does after a mouse click.
// The arrows go round the items.
bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  int step = 0;
  if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) step = 1;
  if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) step = -1;
  const QList<QAbstractButton*> items = buttons_.buttons();
  const auto current = items.indexOf(qobject_cast<QAbstractButton*>(watched));
  if (step == 0 || current < 0 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    return QGroupBox::eventFilter(watched, event);
  }
  QAbstractButton* next = items[(current + step + items.size()) % items.size()];
  next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  next->setChecked(true);
  return true;
}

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
