// File names as the programs write them, mapped onto this file system.
//
// The programs build paths with "\" ("db\", "but_s\ok2.bmp", "Lang_s\0\Gfx_s\info.bmp")
// and spell one directory in several letter cases ("gfx_s\" and "Gfx_s\"). Every path
// they use goes through ResolvePath, which turns "\" into "/" and finds each part of
// the path whatever its letter case. A path that begins with a drive ("D:\nagrania\...")
// lies on the recordings medium, which is the folder named by ZAVROTEL_MEDIA, or
// "media/" in the program directory when that is not set.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/reserved_memory.h"
#include <string_view>
#include <vector>

namespace zv {

// The directory that relative paths and "media/" are taken from. Set once at
// start-up (normally the program directory); ends in "/".
void SetPathBase(const std::string& dir);
const std::string& PathBase();

// The folder that stands for the drive of the recordings medium; ends in "/".
std::string MediaRoot();

// Turns a program path into a native path. Each existing part is matched without
// regard to ASCII letter case (an exact match wins; otherwise the first match in
// sorted order); the parts that do not exist yet are kept as written, so the
// result also names a file about to be created. Relative paths stay relative.
std::string ResolvePath(std::string_view programPath);

bool FileExists(std::string_view programPath);       // a regular file
bool DirectoryExists(std::string_view programPath);
// Nothing is stored at the path: no file of that name, or an empty directory.
// A directory that cannot be read may hold something, so it is not free.
bool NothingStoredAt(std::string_view programPath);

// Names of the entries of a directory matching a pattern with "*" and "?"
// (letter case ignored), sorted by name with ASCII case folded. Files only.
std::vector<std::string> ListFiles(std::string_view programDir, std::string_view pattern);

// Names of the subdirectories of a directory, sorted by name with ASCII case
// folded.
std::vector<std::string> ListDirectories(std::string_view programDir);

// Creates the directory and its parents; true when it exists afterwards.
bool MakeDirectories(std::string_view programPath);

bool RemoveFile(std::string_view programPath);

// Whole file as bytes; false when it cannot be read.
bool ReadFileBytes(std::string_view programPath, std::string& bytes);

enum class ReadStatus {
  Read,     // the bytes are the whole file
  Missing,  // no file of that name (or a folder of its path is missing)
  Failed,   // it is there but could not be read: no permission, a directory in
            // its place, an input/output error
};
// Whole file as bytes, telling a missing file from one that cannot be read;
// for Failed, error (when given) is the system's reason (SystemErrorText).
ReadStatus ReadWholeFile(std::string_view programPath, std::string& bytes,
                         std::string* error = nullptr);

// A file's bytes in a buffer that the reading writes only once (a string is
// filled with zeros first) and that never moves as it grows. Reused from file
// to file, it keeps its storage; let go, its memory is kept for the next
// buffer of the thread, already in use by the program (a fresh page costs more
// than reading it).
class FileBuffer {
 public:
  FileBuffer() = default;
  ~FileBuffer() { Release(); }
  FileBuffer(const FileBuffer&) = delete;
  FileBuffer& operator=(const FileBuffer&) = delete;

  std::string_view View() const { return {memory_.data(), size_}; }
  size_t Size() const { return size_; }
  void Clear() { size_ = 0; }
  // Lets go of the storage.
  void Release();
  // Room for n bytes, the first Size() of them kept; the rest is not filled.
  // nullptr when no room that big can be had.
  char* Grow(size_t n);
  void SetSize(size_t n) { size_ = n; }

  // Makes a buffer's room for n bytes ready for the next buffers of the
  // thread (while the program waits for the user).
  static void PrepareRoom(size_t n);

 private:
  ReservedMemory memory_;
  size_t size_ = 0;
};
ReadStatus ReadWholeFile(std::string_view programPath, FileBuffer& bytes,
                         std::string* error = nullptr);

// The directory of the running executable, ending in "/".
std::string ExecutableDir();

}  // namespace zv
