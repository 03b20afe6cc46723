// How full the core window is, as a bar that fills: green, amber near the limit, red over it.
#pragma once

#include <QProgressBar>

namespace torvex {

class FitBar : public QProgressBar {
  Q_OBJECT

 public:
  // Amber from this share of the winding area on.
  static constexpr double kNearFull = 0.9;

  explicit FitBar(QWidget* parent = nullptr);

  // share: the winding area the windings take with their enamel, 1 for exactly full.
  void ShowShare(double share);
  void Clear();
};

}  // namespace torvex
