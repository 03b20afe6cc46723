// What the build sheet and its curve may do with the main window: read its design (the topology
// and the ten input texts), replace or change it and calculate, hear that it calculated, and
// send the user back to a box. Nothing else of the main window's controls is theirs to touch.
#pragma once

#include <functional>

#include <QMetaObject>
#include <QString>

#include "design_inputs.h"
#include "topology.h"

class QObject;

namespace torvex {

class TForm1;

class MainWindowDesign {
 public:
  explicit MainWindowDesign(TForm1& window) : window_(window) {}

  Topology CurrentTopology() const;
  // The text of input (0 to kInputCount - 1) as the user typed it.
  QString InputText(int input) const;

  // Puts the topology and the ten texts into the main window, then calculates as 计算结果 does.
  void Replace(Topology topology, const std::array<QString, kInputCount>& texts);
  // Puts one input's text into its box, then calculates.
  void ChangeInput(int input, const QString& text);

  // Runs whenever the main window calculates, whatever the calculation finds, while context lives.
  QMetaObject::Connection OnCalculated(QObject* context, std::function<void()> slot) const;

  // Brings the main window forward with the focus in the input's box (1 to kInputCount).
  void ShowBox(int box) const;

 private:
  TForm1& window_;
};

}  // namespace torvex
