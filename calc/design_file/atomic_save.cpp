// POSIX: what the path names is looked at first; a file is saved by mkstemp beside it, write,
// fsync, rename, with the folder synced too, so that the rename itself survives a crash.
#include "atomic_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace torvex {
namespace {

using Step = SaveFailure::Step;

std::string Reason(int error) { return std::strerror(error); }

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// The reasons a save meets, in Chinese; any other is the system's own words with its number.
std::string ChineseReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "没有权限";
    case ENOSPC: return "设备上没有空间";
    case EDQUOT: return "超出磁盘配额";
    case EROFS: return "文件系统只读";
    case ENOENT: return "文件夹不存在";
    case ENOTDIR: return "路径中有一段不是文件夹";
    case ENAMETOOLONG: return "文件名太长";
    case EISDIR: return "是文件夹";
    case ELOOP: return "符号链接层数过多";
    case EIO: return "输入输出错误";
    case EMFILE:
    case ENFILE: return "打开的文件太多";
    case EPIPE: return "管道已关闭";
    default: return "系统错误 " + std::to_string(error) + " (" + Reason(error) + ")";
  }
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A device or a pipe is written as it is: renaming a file over it would take its place for
// everyone (a root's save to /dev/null would break the system).
std::optional<SaveFailure> WriteThrough(const std::string& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return SaveFailure{Step::Open, path, errno};
  if (!WriteAll(fd, text)) {
    const int error = errno;
    ::close(fd);
    return SaveFailure{Step::Write, path, error};
  }
  if (::close(fd) != 0) return SaveFailure{Step::Close, path, errno};
  return std::nullopt;
}

// Saves text as the regular file path, or as a new file where there is none.
std::optional<SaveFailure> ReplaceFile(const std::string& path, const struct stat* old, std::string_view text) {
  // The temporary's name is short and does not grow with the target's, so that a name near the
  // system's limit can still be saved.
  const std::string folder = FolderOf(path);
  std::string name = (folder == "/" ? "" : folder) + "/.torvex-XXXXXX";
  std::vector<char> temporary(name.begin(), name.end());
  temporary.push_back('\0');
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return SaveFailure{Step::Create, path, errno};
  name = temporary.data();

  const auto fail = [&](Step step, int error) -> std::optional<SaveFailure> {
    ::close(fd);
    ::unlink(name.c_str());
    return SaveFailure{step, name, error};
  };
  // mkstemp makes the file 0600; a saved file is as readable as any file the user makes.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const mode_t mode = old ? (old->st_mode & 07777) : (0666 & ~mask);
  if (::fchmod(fd, mode) != 0) return fail(Step::SetPermissions, errno);
  if (!WriteAll(fd, text)) return fail(Step::Write, errno);
  if (::fsync(fd) != 0) return fail(Step::Flush, errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(name.c_str());
    return SaveFailure{Step::Close, name, error};
  }
  if (::rename(name.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(name.c_str());
    return SaveFailure{Step::Rename, name, error, SaveFailure::Kind::Other, path};
  }
  // The new name lives in the folder's entries: without this a crash may still lose it.
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return std::nullopt;
}

// What a save must leave alone, by its kind; nullopt for the kinds a save may write.
std::optional<SaveFailure::Kind> RefusedKind(mode_t mode) {
  if (S_ISDIR(mode)) return SaveFailure::Kind::Folder;
  if (S_ISBLK(mode)) return SaveFailure::Kind::BlockDevice;
  if (S_ISSOCK(mode)) return SaveFailure::Kind::Socket;
  if (S_ISREG(mode) || S_ISCHR(mode) || S_ISFIFO(mode)) return std::nullopt;
  return SaveFailure::Kind::Other;
}

std::string_view KindText(SaveFailure::Kind kind) {
  switch (kind) {
    case SaveFailure::Kind::Folder: return "a folder";
    case SaveFailure::Kind::BlockDevice: return "a block device";
    case SaveFailure::Kind::Socket: return "a socket";
    case SaveFailure::Kind::Other: break;
  }
  return "neither a file nor a device";
}

std::string_view KindChineseText(SaveFailure::Kind kind) {
  switch (kind) {
    case SaveFailure::Kind::Folder: return "文件夹";
    case SaveFailure::Kind::BlockDevice: return "块设备";
    case SaveFailure::Kind::Socket: return "套接字";
    case SaveFailure::Kind::Other: break;
  }
  return "既不是文件也不是设备的东西";
}

}  // namespace

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string SaveFailureText(const SaveFailure& failure) {
  const std::string path = Quoted(failure.path);
  const std::string reason = failure.error ? Reason(failure.error) : std::string();
  switch (failure.step) {
    case Step::NamesNoFile: return "cannot save to " + path + ": it names no file";
    case Step::Inspect: return "cannot save to " + path + ": " + reason;
    case Step::LinkLeadsNowhere:
      return "cannot save to " + path + ": it is a symbolic link that leads to no file (" + reason + ")";
    case Step::Refused:
      return "cannot save to " + path + ": it is " + std::string(KindText(failure.kind)) + ", which a save never replaces";
    case Step::Open: return "cannot open " + path + ": " + reason;
    case Step::Create: return "cannot create a file beside " + path + ": " + reason;
    case Step::SetPermissions: return "cannot set the permissions of " + path + ": " + reason;
    case Step::Write: return "cannot write " + path + ": " + reason;
    case Step::Flush: return "cannot flush " + path + ": " + reason;
    case Step::Close: return "cannot close " + path + ": " + reason;
    case Step::Rename: return "cannot rename " + path + " to " + Quoted(failure.target) + ": " + reason;
  }
  return "cannot save to " + path;
}

std::string SaveFailureChineseText(const SaveFailure& failure) {
  const std::string path = Quoted(failure.path);
  const std::string reason = failure.error ? ChineseReason(failure.error) : std::string();
  switch (failure.step) {
    case Step::NamesNoFile: return "无法保存到 " + path + ": 它不是文件名";
    case Step::Inspect: return "无法保存到 " + path + ": " + reason;
    case Step::LinkLeadsNowhere: return "无法保存到 " + path + ": 它是指向不存在文件的符号链接 (" + reason + ")";
    case Step::Refused: return "无法保存到 " + path + ": 它是" + std::string(KindChineseText(failure.kind)) + ", 保存从不替换它";
    case Step::Open: return "无法打开 " + path + ": " + reason;
    case Step::Create: return "无法在 " + path + " 旁边建立文件: " + reason;
    case Step::SetPermissions: return "无法设置 " + path + " 的权限: " + reason;
    case Step::Write: return "无法写入 " + path + ": " + reason;
    case Step::Flush: return "无法把 " + path + " 写到磁盘: " + reason;
    case Step::Close: return "无法关闭 " + path + ": " + reason;
    case Step::Rename: return "无法把 " + path + " 改名为 " + Quoted(failure.target) + ": " + reason;
  }
  return "无法保存到 " + path;
}

std::optional<SaveFailure> SaveFileAtomically(const std::string& path, std::string_view text) {
  if (path.empty() || path.back() == '/') return SaveFailure{Step::NamesNoFile, path};
  std::string target = path;
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    if (errno != ENOENT) return SaveFailure{Step::Inspect, path, errno};
    return ReplaceFile(target, nullptr, text);
  }
  if (S_ISLNK(status.st_mode)) {
    // The link is the user's way of naming the file it leads to: save that file and keep the link.
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr || ::stat(resolved, &status) != 0) {
      return SaveFailure{Step::LinkLeadsNowhere, path, errno};
    }
    target = resolved;
  }
  if (const std::optional<SaveFailure::Kind> kind = RefusedKind(status.st_mode)) {
    return SaveFailure{Step::Refused, path, 0, *kind};
  }
  if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode)) return WriteThrough(target, text);
  return ReplaceFile(target, &status, text);
}

}  // namespace torvex
