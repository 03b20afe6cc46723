// The outputs a transformer must give: a small table of voltage, current and rectifier drop,
// with rows added and removed and never fewer than one.
#pragma once

#include <vector>

#include <QWidget>

#include "design_file.h"

class QPushButton;
class QTableWidget;

namespace torvex {

class OutputsEditor : public QWidget {
  Q_OBJECT

 public:
  explicit OutputsEditor(QWidget* parent = nullptr);

  // The boxes as typed, in row order; an empty drop box is an absent drop.
  std::vector<DesignOutputTexts> Texts() const;
  // Replaces the rows; no rows leaves one empty row.
  void SetTexts(const std::vector<DesignOutputTexts>& outputs);

  // Focuses the box of a row and column ("volts", "amps", "drop") with its text selected.
  void FocusBox(int row, std::string_view column);

  QTableWidget* Table() const { return table_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* RemoveButton() const { return remove_; }

 signals:
  void Changed();

 private:
  void AddRow(const DesignOutputTexts& texts);

  QTableWidget* table_;
  QPushButton* add_;
  QPushButton* remove_;
};

}  // namespace torvex
