// Saving a file so that a full disk or a crash never leaves half of it behind, and so that a save
// never replaces what is not a file of the user's: a device, a pipe, a folder or a link.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvex {

// What a save could not do: the step, the file it worked on and the system's reason.
struct SaveFailure {
  enum class Step {
    NamesNoFile,       // the path is empty or ends in '/'
    Inspect,           // what the path names could not be looked at
    LinkLeadsNowhere,  // a symbolic link to no file
    Refused,           // a folder, a block device or a socket: never replaced (kind says which)
    Open,              // a device or a pipe could not be opened
    Create,            // no temporary file could be made beside the target
    SetPermissions,
    Write,
    Flush,
    Close,
    Rename,            // the temporary could not take the target's name (target)
  };
  enum class Kind { Folder, BlockDevice, Socket, Other };
  Step step;
  std::string path{};    // the file the step worked on: the target, or the temporary beside it
  int error{};           // errno; 0 where the step failed for no system reason
  Kind kind{Kind::Other};
  std::string target{};  // the path saved to, where it is not path

  friend bool operator==(const SaveFailure&, const SaveFailure&) = default;
};

// "cannot write '/dev/full': No space left on device"
std::string SaveFailureText(const SaveFailure& failure);
// The same for the windows: "无法写入 '/dev/full': 设备上没有空间".
std::string SaveFailureChineseText(const SaveFailure& failure);

// Writes text to path so that nothing the user had is lost, whatever happens; nullopt on success,
// otherwise what failed with the system's reason, and nothing is left behind. By what path names:
// - nothing yet, or a regular file: a temporary file in the same folder is written, flushed to the
//   disk, then renamed over path, so path holds either its old contents or all of text. A new file
//   gets the permissions a new file gets (0666 less the umask), an old one keeps its own.
// - a symbolic link: the file it leads to is saved as above and the link stays; a link that leads
//   nowhere is refused, as the file it would make is not the one the user named.
// - a character device or a pipe (/dev/null, /dev/stdout, a FIFO): text is written through to it,
//   as a shell's redirection would; a device that takes no bytes (/dev/full) is a failure.
// - anything else (a folder, a block device, a socket): refused, and left as it is.
std::optional<SaveFailure> SaveFileAtomically(const std::string& path, std::string_view text);

// Writes all of text to an open descriptor, again where a signal interrupted it; false with errno
// set when the descriptor takes no more (a full disk, a closed pipe).
bool WriteAll(int fd, std::string_view text);

}  // namespace torvex
