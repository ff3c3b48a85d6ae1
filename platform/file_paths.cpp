/*
 * Maps program paths onto native ones and does the file work on the result. ResolvePath splits off
 * the start of a path, then walks its parts and looks each one up on disk; the queries, listings
 * and reads below call it first. Reading whole files is one template, ReadInto, that fills either
 * a string or a FileBuffer. FileBuffers hand their memory on through one slot for each thread,
 * filled by Release and emptied by Grow.
 */
#include "platform/file_paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/system_error.h"

namespace zv {
namespace {

std::string g_pathBase;

// Folds only A to Z; other bytes, such as those of accented letters in UTF-8, have to match
// exactly.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

bool LessFolded(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(FoldAscii(x)) < static_cast<unsigned char>(FoldAscii(y));
  });
}

// Names equal but for case are ordered by their bytes, "Gfx_s" before "gfx_s", so the choice among
// them does not depend on the order in which readdir returns them.
bool SortsBefore(const std::string& a, const std::string& b) {
  return LessFolded(a, b) || (!LessFolded(b, a) && a < b);
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.empty() ? "." : path.c_str(), &st) == 0;
}

// A directory that cannot be opened gives an empty list, just like an empty one.
std::vector<std::string> DirectoryNames(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  ::closedir(d);
  std::sort(names.begin(), names.end(), SortsBefore);
  return names;
}

// The entry of the directory that matches the name without regard to case; the
// first in sorted order when several do. Empty when none does.
std::string FindFolded(const std::string& dir, std::string_view name) {
  std::string best;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return best;
  while (dirent* e = ::readdir(d)) {
    std::string_view entry = e->d_name;
    if (EqualFolded(entry, name) && (best.empty() || SortsBefore(std::string(entry), best)))
      best = entry;
  }
  ::closedir(d);
  return best;
}

// Splits off a drive ("D:") and tells where the rest of the path starts from.
struct PathStart {
  std::string root;  // "", "/" or the media root
  std::string rest;  // with "/" separators
};

PathStart SplitStart(std::string_view programPath) {
  std::string p(programPath);
  std::replace(p.begin(), p.end(), '\\', '/');
  PathStart s;
  if (p.size() >= 2 && p[1] == ':' &&
      ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'))) {
    // The drive letter itself is dropped, so every drive leads to the same folder. "D:\nagrania\a"
    // leaves the rest "/nagrania/a", whose leading slash ResolvePath skips as an empty part.
    s.root = MediaRoot();
    s.rest = p.substr(2);
  } else if (!p.empty() && p[0] == '/') {
    s.root = "/";
    s.rest = p.substr(1);
  } else {
    s.rest = p;
  }
  return s;
}

}  // namespace

void SetPathBase(const std::string& dir) {
  g_pathBase = dir;
  // An empty base stays empty: a slash added to it would turn it into the root directory.
  if (!g_pathBase.empty() && g_pathBase.back() != '/') g_pathBase += '/';
}

const std::string& PathBase() { return g_pathBase; }

std::string MediaRoot() {
  const char* env = std::getenv("ZAVROTEL_MEDIA");
  // A variable set to the empty string counts as not set. Either way root is not empty here, so
  // back() may be called.
  std::string root = (env && *env) ? std::string(env) : g_pathBase + "media/";
  if (root.back() != '/') root += '/';
  return root;
}

std::string ResolvePath(std::string_view programPath) {
  PathStart start = SplitStart(programPath);
  std::string result = start.root;
  std::string_view rest = start.rest;
  bool found = true;  // every part so far exists on disk
  size_t pos = 0;
  while (pos <= rest.size()) {
    size_t end = rest.find('/', pos);
    if (end == std::string_view::npos) end = rest.size();
    std::string_view part = rest.substr(pos, end - pos);
    const bool last = end == rest.size();
    pos = end + 1;
    // Repeated slashes shrink to one, while a slash at the end of the path is kept. An empty path
    // stays empty.
    if (part.empty()) {
      if (last && !result.empty() && result.back() != '/') result += '/';
      if (last) break;
      continue;
    }
    std::string name(part);
    if (found && part != "." && part != "..") {
      // The exact name is tried first, which also saves reading the directory. With
      // "gfx_s/info.bmp" on disk, "Gfx_s\INFO.bmp" fails this test twice and FindFolded supplies
      // "gfx_s", then "info.bmp". Once a part is missing, the parts below it are not looked up.
      if (!Exists(result + name)) {
        std::string match = FindFolded(result, part);
        if (!match.empty()) name = std::move(match);
        else found = false;
      }
    }
    result += name;
    if (!last) result += '/';
    if (last) break;
  }
  return result;
}

bool FileExists(std::string_view programPath) {
  struct stat st;
  const std::string p = ResolvePath(programPath);
  return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view programPath) {
  struct stat st;
  std::string p = ResolvePath(programPath);
  // The empty path means the current directory here, whereas FileExists answers false for it.
  if (p.empty()) p = ".";
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool NothingStoredAt(std::string_view programPath) {
  // Slashes at the end are cut off, as lstat would follow a link through them, and would report a
  // plain file as ENOTDIR, which counts as free below. The root "/" keeps its slash.
  std::string p = ResolvePath(programPath);
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  struct stat st;
  // lstat looks at a link itself, so even a link that leads nowhere counts as something stored.
  // Errors other than these two leave the question open and so answer false.
  if (::lstat(p.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
  if (!S_ISDIR(st.st_mode)) return false;
  std::error_code error;
  const bool empty = std::filesystem::is_empty(p, error);
  return !error && empty;
}

std::vector<std::string> ListFiles(std::string_view programDir, std::string_view pattern) {
  std::string dir = ResolvePath(programDir);
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::vector<std::string> files;
  const std::string pat(pattern);
  for (const std::string& name : DirectoryNames(dir)) {
    struct stat st;
    if (::stat((dir + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // Unlike "*.*" on Windows, this pattern matches only names that contain a dot.
    if (::fnmatch(pat.c_str(), name.c_str(), FNM_CASEFOLD) == 0) files.push_back(name);
  }
  return files;
}

std::vector<std::string> ListDirectories(std::string_view programDir) {
  std::string dir = ResolvePath(programDir);
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::vector<std::string> dirs;
  for (const std::string& name : DirectoryNames(dir)) {
    struct stat st;
    if (::stat((dir + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) dirs.push_back(name);
  }
  return dirs;
}

bool MakeDirectories(std::string_view programPath) {
  std::error_code ec;
  const std::string p = ResolvePath(programPath);
  if (p.empty()) return true;
  // The result is not used, since it is false also when the directory was already there; ec keeps
  // a failure from throwing. The check below decides.
  std::filesystem::create_directories(p, ec);
  return DirectoryExists(p);
}

bool RemoveFile(std::string_view programPath) {
  return ::unlink(ResolvePath(programPath).c_str()) == 0;
}

namespace {

// The bytes of a file into a buffer with Clear, Size, Grow (room for n bytes,
// the first Size kept) and SetSize.
template <class Buffer>
ReadStatus ReadInto(std::string_view programPath, Buffer& bytes, std::string* error) {
  bytes.Clear();
  auto fail = [error](int err) {
    if (error) *error = SystemErrorText(err);
    return ReadStatus::Failed;
  };
  // Non-blocking, so that a pipe in a file's place cannot hold the program.
  const int fd = ::open(ResolvePath(programPath).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
    return fail(errno);
  }
  struct stat st;
  const int err = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR
                                                 : !S_ISREG(st.st_mode) ? EINVAL : 0;
  if (err != 0) {
    ::close(fd);
    return fail(err);
  }
  // Read the size the file has (and one byte more, to see its end in the same
  // call); a file that grows meanwhile is read on.
  size_t room = static_cast<size_t>(st.st_size) + 1;
  char* data = bytes.Grow(room);
  size_t done = 0;
  for (;;) {
    // A full buffer must grow before the next read: a read of 0 bytes returns 0, which would pass
    // for the end of the file. SetSize comes first because Grow keeps only the first Size bytes. A
    // 100-byte file gets room for 101 and ends without growing; if it fills that, room becomes 101
    // + 50 + 4096 = 4247.
    if (done == room) {
      bytes.SetSize(done);
      room += room / 2 + 4096;
      data = bytes.Grow(room);
    }
    if (!data) {
      ::close(fd);
      bytes.Clear();
      return fail(EFBIG);
    }
    const ssize_t n = ::read(fd, data + done, room - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved before close, which may change errno.
      const int err = errno;
      ::close(fd);
      bytes.Clear();
      return fail(err);
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  // Cuts off the spare room, so that the size is the number of bytes read.
  bytes.SetSize(done);
  ::close(fd);
  return ReadStatus::Read;
}

// A string as such a buffer (its new room is filled with zeros).
struct StringBuffer {
  std::string& s;
  void Clear() { s.clear(); }
  char* Grow(size_t n) {
    s.resize(n);
    return s.data();
  }
  void SetSize(size_t n) { s.resize(n); }
};

}  // namespace

ReadStatus ReadWholeFile(std::string_view programPath, std::string& bytes, std::string* error) {
  StringBuffer buffer{bytes};
  return ReadInto(programPath, buffer, error);
}

namespace {

// The largest file read whole.
constexpr size_t kFileBufferLimit = size_t{1} << 34;

// The memory of the last buffer let go (the larger, when two were).
ReservedMemory& KeptBufferMemory() {
  thread_local ReservedMemory kept;
  return kept;
}

}  // namespace

void FileBuffer::Release() {
  ReservedMemory& kept = KeptBufferMemory();
  // After the swap memory_ holds the smaller of the two, which is then released. If this buffer's
  // own memory is the smaller, there is no swap and that is what goes.
  if (memory_.data() && memory_.ready() >= kept.ready()) std::swap(kept, memory_);
  memory_.Release();
  size_ = 0;
}

char* FileBuffer::Grow(size_t n) {
  // Only a buffer without storage takes the kept memory, and the swap empties the slot, so two
  // live buffers never share it.
  if (!memory_.data()) std::swap(memory_, KeptBufferMemory());
  return memory_.Prepare(n, kFileBufferLimit) ? memory_.data() : nullptr;
}

void FileBuffer::PrepareRoom(size_t n) {
  // The destructor does the work: as the buffer goes out of scope, Release offers its memory to
  // the slot of this thread. It therefore has to run on the thread that will read. Failure to get
  // the room is not reported.
  FileBuffer buffer;
  buffer.Grow(n);
}

ReadStatus ReadWholeFile(std::string_view programPath, FileBuffer& bytes, std::string* error) {
  return ReadInto(programPath, bytes, error);
}

// A missing file and a failed read both give false, with bytes left empty.
bool ReadFileBytes(std::string_view programPath, std::string& bytes) {
  return ReadWholeFile(programPath, bytes) == ReadStatus::Read;
}

std::string ExecutableDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // An empty result is a valid argument for SetPathBase, and leaves "media/" relative to the
  // current directory.
  if (ec) return {};
  std::string dir = exe.parent_path().string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace zv
