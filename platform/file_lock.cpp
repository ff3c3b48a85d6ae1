#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace zv {

FileLock::~FileLock() { Release(); }

FileLock::Result FileLock::Acquire(const std::string& nativePath, std::chrono::milliseconds wait,
                                   mode_t mode) {
  Release();
  // Never through a symbolic link, and never waiting for the other end of a
  // named pipe.
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(nativePath.c_str(), O_RDWR | O_CREAT | kFlags, mode);
  // A lock file made by another account of the machine may be readable only;
  // a lock on a read-only opening holds all the same.
  if (fd < 0 && errno == EACCES) {
    fd = ::open(nativePath.c_str(), O_RDONLY | kFlags);
    // The first reason is the one to tell: a file that is not there could not
    // be made for want of permission.
    if (fd < 0) errno = EACCES;
  }
  if (fd < 0) {
    err_ = errno;
    return Result::Failed;
  }
  // Only a plain file is a lock file that every process opens alike.
  struct stat st {};
  const int notPlain = ::fstat(fd, &st) != 0 ? errno
                       : S_ISREG(st.st_mode) ? 0
                       : S_ISDIR(st.st_mode) ? EISDIR
                                             : EINVAL;
  if (notPlain != 0) {
    err_ = notPlain;
    ::close(fd);
    return Result::Failed;
  }
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + wait;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      err_ = errno;
      ::close(fd);
      return Result::Failed;
    }
    if (Clock::now() >= deadline) {
      ::close(fd);
      return Result::Busy;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  fd_ = fd;
  return Result::Acquired;
}

void FileLock::Release() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing drops the lock
    fd_ = -1;
  }
}

}  // namespace zv
