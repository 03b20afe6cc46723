#include "build_sheet/main_window_design.h"

#include <QLineEdit>
#include <QPushButton>

#include "Unit1.h"
#include "radio_group.h"

namespace torvex {

Topology MainWindowDesign::CurrentTopology() const { return TopologyFromItemIndex(window_.RadioGroup1->ItemIndex()); }

QString MainWindowDesign::InputText(int input) const { return window_.Edit(input + 1)->text(); }

void MainWindowDesign::Replace(Topology topology, const std::array<QString, kInputCount>& texts) {
  window_.RadioGroup1->SetItemIndex(static_cast<int>(topology));
  for (int input = 0; input < kInputCount; ++input) window_.Edit(input + 1)->setText(texts[input]);
  window_.Button1->click();
}

void MainWindowDesign::ChangeInput(int input, const QString& text) {
  window_.Edit(input + 1)->setText(text);
  window_.Button1->click();
}

QMetaObject::Connection MainWindowDesign::OnCalculated(QObject* context, std::function<void()> slot) const {
  return QObject::connect(window_.Button1, &QPushButton::clicked, context, std::move(slot));
}

void MainWindowDesign::ShowBox(int box) const {
  window_.raise();
  window_.FocusBox(box);
}

}  // namespace torvex
