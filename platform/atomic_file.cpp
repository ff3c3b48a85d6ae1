#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/file_paths.h"
#include "platform/system_error.h"

namespace zv {
namespace {

// A temporary file is named ".zvtmp." + the target's name + "." + six letters
// and digits. Nothing else makes such names, and none of them can be a file
// the programs look for: it begins with a dot and ends in no extension of theirs.
constexpr std::string_view kTempMarker = ".zvtmp.";
constexpr size_t kRandomLength = 6;
constexpr int kCreateAttempts = 5;

bool Fail(std::string* error, int err) {
  if (error) *error = SystemErrorText(err);
  return false;
}

// Whether the entry is a temporary file of the target whose temporary names
// begin with the prefix: the prefix and exactly the random part.
bool IsTemporaryOf(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + kRandomLength || entry.substr(0, prefix.size()) != prefix)
    return false;
  for (const char c : entry.substr(prefix.size()))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// Removes what killed writers of the same target left behind. A writer holds
// an exclusive lock on its temporary file until the file is renamed, and the
// kernel drops the lock of a process that dies, so a file whose lock can be
// taken belongs to nobody.
void RemoveLeftovers(const std::string& dir, std::string_view prefix) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return;
  const int dirFd = ::dirfd(d);
  while (const dirent* e = ::readdir(d)) {
    if (!IsTemporaryOf(e->d_name, prefix)) continue;
    if (e->d_type != DT_REG && e->d_type != DT_UNKNOWN) continue;
    const int fd = ::openat(dirFd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    // The name must still be the file that was locked: another writer may
    // have removed it and a new one taken the name meanwhile.
    struct stat held, named;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        ::fstatat(dirFd, e->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino)
      ::unlinkat(dirFd, e->d_name, 0);
    ::close(fd);
  }
  ::closedir(d);
}

// Creates and locks a new temporary file; -1 with errno set on failure. The
// name is filled in.
int CreateTemporary(const std::string& pattern, std::string& name) {
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    name = pattern;
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    int locked;
    do locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    // Between its creation and the lock another writer may have taken the
    // file for a leftover and removed it: then it is made again.
    struct stat st;
    if (locked == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    if (locked != 0) {
      const int err = errno;
      ::unlink(name.c_str());
      ::close(fd);
      errno = err;
      return -1;
    }
    ::close(fd);
  }
  errno = EAGAIN;
  return -1;
}

}  // namespace

bool WriteFileAtomic(std::string_view programPath, std::string_view bytes, std::string* error) {
  const std::string target = ResolvePath(programPath);
  if (target.empty() || target.back() == '/') return Fail(error, EISDIR);
  const size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string prefix = std::string(kTempMarker) + target.substr(dir.size()) + '.';

  RemoveLeftovers(dir, prefix);
  std::string tmp;
  const int fd = CreateTemporary(dir + prefix + std::string(kRandomLength, 'X'), tmp);
  if (fd < 0) return Fail(error, errno);
  // The lock is held until the file is renamed: closing fd releases it.
  auto give_up = [&](int err) {
    ::unlink(tmp.c_str());
    ::close(fd);
    return Fail(error, err);
  };

  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return give_up(n < 0 ? errno : EIO);
    done += static_cast<size_t>(n);
  }
  // Keep the permissions of the file being replaced; a new file gets the usual
  // ones. Set only now, so that a leftover stays readable for its removal.
  struct stat st;
  mode_t mode = 0644;
  if (::stat(target.c_str(), &st) == 0) mode = st.st_mode & 07777;
  ::fchmod(fd, mode);
  if (::fsync(fd) != 0) return give_up(errno);
  if (::rename(tmp.c_str(), target.c_str()) != 0) return give_up(errno);
  // The data is on disk already: closing cannot lose any of it.
  ::close(fd);
  // Make the rename itself durable.
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool WriteFileAtomicIfChanged(std::string_view programPath, std::string_view bytes,
                              std::string* error) {
  std::string current;
  if (ReadFileBytes(programPath, current) && current == bytes) return true;
  return WriteFileAtomic(programPath, bytes, error);
}

}  // namespace zv
