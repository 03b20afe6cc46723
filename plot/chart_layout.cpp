// Measures the chart's texts with Qt's font metrics for the layout of calc/plot.
#include "chart_layout.h"

#include <QFontMetricsF>
#include <QString>

#include "chart_font.h"

namespace torvex::plot {

std::variant<ChartGeometry, ChartRefused> LayOutChart(const Chart& chart, QSize size) {
  const QFontMetricsF text(ChartTextFont());
  const QFontMetricsF title(ChartTitleFont());
  const TextMeasure measure{text.height(), title.height(), [&text](const std::string& utf8) {
                              return text.horizontalAdvance(QString::fromStdString(utf8));
                            }};
  return LayOutChart(chart, size.width(), size.height(), measure);
}

}  // namespace torvex::plot
