// A file that exists but cannot be read, as after a read error: its owner has
// no permission to read it; and a directory nothing can be written into. A
// process running as root would pass the permissions anyway, so the first use
// gives up the capabilities that let root do so (for the rest of the process;
// its files stay its own, so it can still give the permissions back).
#pragma once

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

namespace zv::test {

inline void ObeyFilePermissions() {
  static const bool done = [] {
    if (::geteuid() != 0) return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    return ::syscall(SYS_capset, &header, data) == 0;
  }();
  (void)done;
}

// Makes the file unreadable while the object lives.
class UnreadableFile {
 public:
  explicit UnreadableFile(std::string path) : path_(std::move(path)) {
    ObeyFilePermissions();
    ::chmod(path_.c_str(), 0);
  }
  ~UnreadableFile() { ::chmod(path_.c_str(), 0644); }
  UnreadableFile(const UnreadableFile&) = delete;
  UnreadableFile& operator=(const UnreadableFile&) = delete;

 private:
  std::string path_;
};

// Makes a directory read-only while the object lives: nothing can be made,
// removed or renamed in it.
class ReadOnlyDirectory {
 public:
  explicit ReadOnlyDirectory(std::string path) : path_(std::move(path)) {
    ObeyFilePermissions();
    ::chmod(path_.c_str(), 0555);
  }
  ~ReadOnlyDirectory() { ::chmod(path_.c_str(), 0755); }
  ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
  ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;

 private:
  std::string path_;
};

}  // namespace zv::test
