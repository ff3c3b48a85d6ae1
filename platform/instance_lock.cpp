#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace zv {

InstanceLock::~InstanceLock() { Release(); }

std::string InstanceLock::LockDirectory() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) {
    struct stat st;
    if (::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid())
      return std::string(runtime) + "/";
  }
  // A folder of our own in /tmp, private to this user; one made by somebody else
  // under that name is not trusted.
  std::string dir = "/tmp/zavrotel-" + std::to_string(::getuid());
  ::mkdir(dir.c_str(), 0700);
  struct stat st;
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return {};
  return dir + "/";
}

InstanceLock::Result InstanceLock::Acquire(const std::string& name) {
  Release();
  const std::string dir = LockDirectory();
  if (dir.empty()) return Result::Failed;
  const std::string path = dir + name + ".lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return Result::Failed;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK ? Result::AlreadyRunning : Result::Failed;
  }
  fd_ = fd;
  return Result::Acquired;
}

void InstanceLock::Release() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing drops the lock; the file stays for the next start
    fd_ = -1;
  }
}

}  // namespace zv
