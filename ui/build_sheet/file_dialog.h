// The file dialog of the build sheet's commands (打开, 保存, 导出报告, 导出图片): the program's
// own dialog, the same under every desktop, that gives a saved file the ending of its type.
#pragma once

#include <optional>

#include <QString>

class QWidget;

namespace torvex {

enum class FileDialogMode { Open, Save };

// The ending a filter of a file dialog gives a file saved under it: its first pattern without
// "*.", "png" for "PNG (*.png)", "torvex.json" for "Torvex 设计 (*.torvex.json *.json)"; empty for
// a filter of any name ("所有文件 (*)").
QString FilterSuffix(const QString& filter);

// The file the user chose, or nullopt when the dialog was cancelled. filters as QFileDialog
// takes them ("SVG (*.svg);;PNG (*.png)"); folder is where the dialog opens and becomes the
// chosen file's folder. Opening, only an existing file is taken. Saving, a name typed without an
// ending gets the ending of the file type chosen in the dialog (the first filter until another
// is chosen), before the dialog asks whether a file of that name is to be replaced; a name with
// an ending keeps it.
std::optional<QString> AskFileName(QWidget* parent, const QString& caption, QString& folder, const QString& filters,
                                   FileDialogMode mode);

}  // namespace torvex
