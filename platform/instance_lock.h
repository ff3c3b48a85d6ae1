// Single running copy of a program.
//
// A copy holds an exclusive lock on a file named after the instance name in the
// user's runtime directory ($XDG_RUNTIME_DIR, else a private folder in /tmp). The
// kernel drops the lock when the process ends, however it ends, so a copy killed
// outright never blocks the next start.
#pragma once

#include <string>

#include "platform/file_lock.h"

namespace zv {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  enum class Result { Acquired, AlreadyRunning, Failed };

  // Takes the lock for the name. AlreadyRunning when another process holds it;
  // Failed when the lock file cannot be made (the caller then runs unguarded).
  Result Acquire(const std::string& name);
  void Release();

  // The folder the lock files live in, ending in "/".
  static std::string LockDirectory();

 private:
  FileLock lock_;
};

}  // namespace zv
