#include "platform/instance_lock.h"

#include <sys/stat.h>
#include <unistd.h>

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
  switch (lock_.Acquire(dir + name + ".lock", std::chrono::milliseconds(0), 0600)) {
    case FileLock::Result::Acquired: return Result::Acquired;
    case FileLock::Result::Busy: return Result::AlreadyRunning;
    case FileLock::Result::Failed: break;
  }
  return Result::Failed;
}

void InstanceLock::Release() { lock_.Release(); }  // the file stays for the next start

}  // namespace zv
