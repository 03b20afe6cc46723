// Atomic saves: the new text whole, or the old file untouched and no temporary left behind;
// nothing that is not a regular file replaced.
#include "atomic_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace torvex {
namespace {

namespace fs = std::filesystem;

// The save, with what failed as torvex-calc says it.
std::optional<std::string> SavedOrWhy(const std::string& path, std::string_view text) {
  const std::optional<SaveFailure> failure = SaveFileAtomically(path, text);
  return failure ? std::optional(SaveFailureText(*failure)) : std::nullopt;
}

class AtomicSave : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "torvex-save-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

  fs::path folder_;
};

TEST_F(AtomicSave, CreatesANewFile) {
  const fs::path path = folder_ / "design.json";
  EXPECT_EQ(SavedOrWhy(path.string(), "{}\n"), std::nullopt);
  EXPECT_EQ(Contents(path), "{}\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"design.json"});
}

TEST_F(AtomicSave, ReplacesAnOldFileAndKeepsItsPermissions) {
  const fs::path path = folder_ / "design.json";
  Write(path, "old, and longer than the new text");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(SavedOrWhy(path.string(), "new"), std::nullopt);
  EXPECT_EQ(Contents(path), "new");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(), std::vector<std::string>{"design.json"});
}

// The write itself fails part way, as on a full disk: a file size limit stands in for the disk.
TEST_F(AtomicSave, LeavesTheOldFileWhenTheWriteFails) {
  const fs::path path = folder_ / "design.json";
  Write(path, "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::optional<std::string> problem = SavedOrWhy(path.string(), std::string(100000, 'x'));
    const bool saysWrite = problem && problem->starts_with("cannot write '" + (path.parent_path() / ".torvex-").string());
    std::_Exit(saysWrite ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was not reported as one";
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"design.json"});
}

// What a save must never replace: a folder keeps its name and everything in it.
TEST_F(AtomicSave, RefusesAFolderAndLeavesNothingBehind) {
  const fs::path path = folder_ / "design.json";
  fs::create_directory(path);
  Write(path / "inside", "old");
  EXPECT_EQ(SavedOrWhy(path.string(), "new"),
            "cannot save to '" + path.string() + "': it is a folder, which a save never replaces");
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_EQ(Contents(path / "inside"), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"design.json"});
}

// A link names the file it leads to: that file is saved and the link stays a link.
TEST_F(AtomicSave, SavesTheFileALinkLeadsTo) {
  const fs::path target = folder_ / "real.pdf";
  const fs::path link = folder_ / "report.pdf";
  Write(target, "old");
  fs::create_symlink("real.pdf", link);
  EXPECT_EQ(SavedOrWhy(link.string(), "new"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(target), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"real.pdf", "report.pdf"}));
}

TEST_F(AtomicSave, RefusesALinkThatLeadsNowhere) {
  const fs::path link = folder_ / "report.pdf";
  fs::create_symlink("missing.pdf", link);
  const std::optional<std::string> problem = SavedOrWhy(link.string(), "new");
  ASSERT_TRUE(problem.has_value());
  EXPECT_TRUE(problem->starts_with("cannot save to '" + link.string() + "': it is a symbolic link that leads to no file"))
      << *problem;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Names(), std::vector<std::string>{"report.pdf"});
}

// A pipe is written through to its reader and stays a pipe. The reader is open before the save,
// so that the save's open does not wait, and a save that replaced the pipe leaves it with nothing.
TEST_F(AtomicSave, WritesThroughAPipe) {
  const fs::path fifo = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(SavedOrWhy(fifo.string(), "through the pipe"), std::nullopt);
  char received[64] = {};
  const ssize_t count = ::read(reader, received, sizeof received);
  ::close(reader);
  EXPECT_EQ(std::string(received, count > 0 ? static_cast<std::size_t>(count) : 0), "through the pipe");
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(Names(), std::vector<std::string>{"pipe"});
}

// The system's devices are written through, never replaced by a file: a save by root to
// /dev/null once turned it into a regular file. /dev/full takes no bytes, and says so.
TEST_F(AtomicSave, WritesThroughADeviceAndReportsOneThatIsFull) {
  EXPECT_EQ(SavedOrWhy("/dev/null", "discarded"), std::nullopt);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(SavedOrWhy("/dev/full", "too much"), "cannot write '/dev/full': No space left on device");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// The temporary's name does not grow with the target's: a name of the system's longest length
// still saves.
TEST_F(AtomicSave, SavesANameOfTheLongestLength) {
  const std::string name(NAME_MAX, 'n');
  EXPECT_EQ(SavedOrWhy((folder_ / name).string(), "long"), std::nullopt);
  EXPECT_EQ(Contents(folder_ / name), "long");
  EXPECT_EQ(Names(), std::vector<std::string>{name});
}

TEST_F(AtomicSave, ReportsAFolderThatCannotBeWritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  const fs::path path = folder_ / "design.json";
  Write(path, "old");
  fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
  const std::optional<std::string> problem = SavedOrWhy(path.string(), "new");
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(*problem, "cannot create a file beside '" + path.string() + "': Permission denied");
  fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"design.json"});
}

TEST_F(AtomicSave, ReportsAFolderThatDoesNotExist) {
  const fs::path path = folder_ / "missing" / "design.json";
  EXPECT_EQ(SavedOrWhy(path.string(), "new"),
            "cannot create a file beside '" + path.string() + "': No such file or directory");
  EXPECT_TRUE(Names().empty());
}

// The windows say the same in Chinese, the system's reason too.
TEST_F(AtomicSave, SaysWhatFailedInChineseForTheWindows) {
  const fs::path folder = folder_ / "design.json";
  fs::create_directory(folder);
  const fs::path missing = folder_ / "missing" / "design.json";
  const struct {
    std::string path;
    std::string text;
  } cases[] = {
      {"/dev/full", "无法写入 '/dev/full': 设备上没有空间"},
      {folder.string(), "无法保存到 '" + folder.string() + "': 它是文件夹, 保存从不替换它"},
      {missing.string(), "无法在 '" + missing.string() + "' 旁边建立文件: 文件夹不存在"},
      {folder_.string() + "/", "无法保存到 '" + folder_.string() + "/': 它不是文件名"},
  };
  for (const auto& c : cases) {
    const std::optional<SaveFailure> failure = SaveFileAtomically(c.path, "new");
    ASSERT_TRUE(failure.has_value()) << c.path;
    EXPECT_EQ(SaveFailureChineseText(*failure), c.text);
  }
}

}  // namespace
}  // namespace torvex
