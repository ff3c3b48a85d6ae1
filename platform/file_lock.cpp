#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace zv {

FileLock::~FileLock() { Release(); }

FileLock::Result FileLock::Acquire(const std::string& nativePath, std::chrono::milliseconds wait,
                                   mode_t mode) {
  Release();
  int fd = ::open(nativePath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, mode);
  // A lock file made by another account of the machine may be readable only;
  // a lock on a read-only opening holds all the same.
  if (fd < 0 && errno == EACCES) fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    err_ = errno;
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
