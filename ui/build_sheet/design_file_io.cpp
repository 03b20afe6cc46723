// Reading a design file from disk.
#include "build_sheet/design_file_io.h"

#include <QFile>
#include <QFileInfo>

#include "json_text.h"
#include "topology.h"

namespace torvex {
namespace {

// The common reasons in the user's language; any other in the system's words.
QString WhyNotOpened(const QString& path, const QFile& file) {
  const QFileInfo info(path);
  if (!info.exists()) return QStringLiteral("文件不存在");
  if (info.isDir()) return QStringLiteral("它是文件夹");
  if (!info.isReadable()) return QStringLiteral("没有读取权限");
  return file.errorString();
}

}  // namespace

std::variant<DesignFile, DesignFileFault> ReadDesignFileAt(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return DesignFileFault{QStringLiteral("无法打开 %1: %2").arg(path, WhyNotOpened(path, file)), true};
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
