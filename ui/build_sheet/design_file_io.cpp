// Reading a design file from disk.
#include "build_sheet/design_file_io.h"

#include <QFile>

#include "json_text.h"
#include "topology.h"

namespace torvex {

std::variant<DesignFile, DesignFileFault> ReadDesignFileAt(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return DesignFileFault{QStringLiteral("无法打开 %1: %2").arg(path, file.errorString()), true};
  }
  // One byte past the limit tells a file that is too long.
  const QByteArray bytes = file.read(static_cast<qint64>(kMaxJsonBytes) + 1);
  if (bytes.size() > static_cast<qsizetype>(kMaxJsonBytes)) {
    return DesignFileFault{QStringLiteral("%1 不是设计文件: 文件超过 %2 字节").arg(path).arg(kMaxJsonBytes)};
  }
  auto read = ReadDesignFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (const auto* problem = std::get_if<DesignFileProblem>(&read)) {
    return DesignFileFault{
        QStringLiteral("%1 不是可用的设计文件: %2").arg(path, QString::fromStdString(DesignFileProblemChineseText(*problem)))};
  }
  return std::get<DesignFile>(std::move(read));
}

}  // namespace torvex
