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

// Gives a file or directory the permissions `mode` while the object lives,
// and `after` then.
class PermissionsWhileAlive {
 public:
  PermissionsWhileAlive(std::string path, mode_t mode, mode_t after) : path_(std::move(path)), after_(after) {
    ObeyFilePermissions();
    ::chmod(path_.c_str(), mode);
  }
  ~PermissionsWhileAlive() { ::chmod(path_.c_str(), after_); }
  PermissionsWhileAlive(const PermissionsWhileAlive&) = delete;
  PermissionsWhileAlive& operator=(const PermissionsWhileAlive&) = delete;

 private:
  std::string path_;
  mode_t after_;
};

// Makes the file unreadable while the object lives.
class UnreadableFile : public PermissionsWhileAlive {
 public:
  explicit UnreadableFile(std::string path) : PermissionsWhileAlive(std::move(path), 0, 0644) {}
};

// Makes a file another account's while the object lives, one that only that
// account may open (mode 0600). A process that may give its files away (root)
// gives it to "nobody"; any other cannot, and takes its own permissions away
// instead, which refuses it the file alike. Afterwards the file is this
// process's own again, with mode 0644.
class OtherAccountsFile {
 public:
  explicit OtherAccountsFile(std::string path) : path_(std::move(path)) {
    ObeyFilePermissions();
    constexpr uid_t kNobody = 65534;
    givenAway_ = ::geteuid() != kNobody && ::chown(path_.c_str(), kNobody, kNobody) == 0;
    ::chmod(path_.c_str(), givenAway_ ? 0600 : 0);
  }
  ~OtherAccountsFile() {
    if (givenAway_ && ::chown(path_.c_str(), ::geteuid(), ::getegid()) != 0) givenAway_ = false;
    ::chmod(path_.c_str(), 0644);
  }
  OtherAccountsFile(const OtherAccountsFile&) = delete;
  OtherAccountsFile& operator=(const OtherAccountsFile&) = delete;

 private:
  std::string path_;
  bool givenAway_ = false;
};

// Makes a directory read-only while the object lives: nothing can be made,
// removed or renamed in it.
class ReadOnlyDirectory : public PermissionsWhileAlive {
 public:
  explicit ReadOnlyDirectory(std::string path) : PermissionsWhileAlive(std::move(path), 0555, 0755) {}
};

}  // namespace zv::test
