// The build sheet's curve ("曲线"): one input of the main window's design varied over a range,
// one or two figures drawn against it with the current design marked; hovering a point shows
// its design, a click takes its value into the main window after asking, and the chart can be
// saved as SVG or PNG. It draws with the same chart code as torvex-calc --plot.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "chart.h"
#include "build_sheet/main_window_design.h"
#include "design_curve.h"

class QComboBox;
class QLineEdit;
class QLabel;
class QPushButton;
class QSpinBox;

namespace torvex {

class ChartView;

class CurveTab : public QWidget {
  Q_OBJECT

 public:
  // currentDesign: the main window's texts with the sheet's choices, as a file would keep them.
  CurveTab(MainWindowDesign& mainWindow, std::function<DesignFile()> currentDesign, QWidget* parent = nullptr);

  // Draws the curve again from the main window and the choices here.
  void Refresh();

  // The value of the design at index taken into the main window's box after the user agrees;
  // whether it was.
  bool TakeValue(std::size_t index);

  // The chart as an SVG or PNG file; the message of what failed, or nullopt.
  std::optional<QString> ExportChart(const QString& path) const;

  const plot::Chart& Chart() const { return chart_; }
  const std::vector<CurveDesign>& Designs() const { return designs_; }
  // What hovering the design at index shows: its input and figures.
  QString PointText(std::size_t index) const;

  QComboBox* InputBox = nullptr;
  QLineEdit* FromBox = nullptr;
  QLineEdit* ToBox = nullptr;
  QSpinBox* StepsBox = nullptr;
  QComboBox* SpacingBox = nullptr;
  QComboBox* FirstFigureBox = nullptr;
  QComboBox* SecondFigureBox = nullptr;
  QLabel* StatusLabel = nullptr;
  QPushButton* ExportButton = nullptr;
  ChartView* View = nullptr;

 private:
  void FillFigureBoxes();
  void SuggestRange();

  MainWindowDesign& main_;
  std::function<DesignFile()> currentDesign_;
  std::vector<CurveFigure> figures_;  // those the boxes offer
  std::vector<CurveFigure> drawn_;    // those the chart draws
  std::vector<CurveDesign> designs_;
  plot::Chart chart_;
  QString exportFolder_;  // where the last chart was saved, where the next is asked for
};

// Paints a chart and finds the design nearest the pointer.
class ChartView : public QWidget {
  Q_OBJECT

 public:
  explicit ChartView(QWidget* parent = nullptr);
  void Show(const plot::Chart& chart);
  // The index of the point drawn within a few pixels of pos, in the order of the first series.
  std::optional<std::size_t> PointAt(QPointF pos) const;

 signals:
  void Hovered(std::size_t index, QPoint globalPos);
  void Clicked(std::size_t index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const plot::Chart* chart_ = nullptr;
};

}  // namespace torvex
