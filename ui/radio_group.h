// A captioned group of radio buttons in one column, used like a single control: it has a
// selected item index and reports when the selection moves to another item.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace torvex {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

  // The selected item, counted from 0.
  int ItemIndex() const;

  // Selects an item as a click on it would, Click included when the selection moves.
  void SetItemIndex(int index);

  // In item order, for the window's tab chain.
  QList<QAbstractButton*> Items() const { return buttons_.buttons(); }

 signals:
  // The selection moved to another item; choosing the selected item again does not count.
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ArrangeButtons();
  void KeepTabStopOnSelection();

  QButtonGroup buttons_;
};

}  // namespace torvex
