// Saving a file so that a crash or a full disk never leaves it half written:
// the new contents go to a temporary file in the same directory, which is
// flushed to disk and then renamed over the old file.
//
// The temporary file is named ".zvtmp." + the target's name + "." + six letters
// and digits, and the writer holds an exclusive flock on it until the rename.
// One that a killed writer left behind is removed by the next write of the
// same target; a file whose writer is still at work is left alone.
#pragma once

#include <string>
#include <string_view>

namespace zv {

// Writes the bytes as the file at the program path. On failure the old file (if
// any) is left as it was, no temporary file remains, and error (when given)
// holds the system's reason alone (SystemErrorText), without the file's name:
// the caller names the file in its message.
bool WriteFileAtomic(std::string_view programPath, std::string_view bytes,
                     std::string* error = nullptr);

// As WriteFileAtomic, but a file that already holds exactly these bytes is
// left as it is (nothing is written or synced).
bool WriteFileAtomicIfChanged(std::string_view programPath, std::string_view bytes,
                              std::string* error = nullptr);

// Collects the contents of a file and writes it atomically on Commit.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::string programPath) : path_(std::move(programPath)) {}
  void Write(std::string_view bytes) { data_.append(bytes); }
  // One line with the CR LF line end of the programs' text files.
  void WriteLine(std::string_view line) {
    data_.append(line);
    data_.append("\r\n");
  }
  bool Commit(std::string* error = nullptr) { return WriteFileAtomic(path_, data_, error); }
  const std::string& Data() const { return data_; }

 private:
  std::string path_;
  std::string data_;
};

}  // namespace zv
