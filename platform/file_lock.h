// An exclusive lock that several processes take on one file (flock). The
// kernel drops it when the holder closes the file or ends, however it ends, so
// a process killed while it holds the lock never blocks the others.
//
// The lock file is made when missing and stays afterwards: removing it would
// let two processes lock two different files of one name.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

namespace zv {

class FileLock {
 public:
  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  enum class Result {
    Acquired,
    Busy,    // another process held it for the whole wait
    Failed,  // the lock file could not be made, opened or locked (err() says why)
  };

  // Takes the lock on the file at the native path, waiting up to `wait` for
  // another holder to let go (no wait: one try). The file is made with `mode`
  // (less the umask) when missing; one that cannot be opened for writing is
  // locked through a read-only opening. Failed when the name holds anything
  // but a plain file: a symbolic link (ELOOP; it is not followed), a
  // directory (EISDIR), a named pipe or a device (EINVAL).
  Result Acquire(const std::string& nativePath, std::chrono::milliseconds wait, mode_t mode = 0644);
  void Release();
  bool Held() const { return fd_ >= 0; }
  // The errno value of the last Failed.
  int err() const { return err_; }

 private:
  int fd_ = -1;
  int err_ = 0;
};

}  // namespace zv
