// A fresh directory for one test, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace zv::test {

class TempDir {
 public:
  TempDir() {
    const char* base = std::getenv("ZV_TEST_TMP");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/zvtest.XXXXXX";
    std::filesystem::create_directories(std::filesystem::path(pattern).parent_path());
    char* made = ::mkdtemp(pattern.data());
    path_ = made ? std::string(made) + "/" : std::string("/tmp/");
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Ends in "/".
  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + std::string(name); }

  // Writes a file below the directory, making its folders.
  std::string Write(std::string_view name, std::string_view bytes) const {
    const std::string p = path_ + std::string(name);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // For checks of what a run left behind. A file that is missing or cannot be
  // looked at gives -1 or false: a check then fails, where an exception would
  // end the whole test program and skip its other cases.
  static long long Size(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? -1 : static_cast<long long>(size);
  }
  static bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
  }

  // An empty folder put where a file is (or would be), so that writing or
  // opening the file fails. True when the file was there and the folder now
  // stands in its place.
  static bool FolderInPlaceOf(const std::string& path) {
    std::error_code ec;
    const bool was = std::filesystem::remove_all(path, ec) > 0;
    return std::filesystem::create_directory(path, ec) && was;
  }

 private:
  std::string path_;
};

}  // namespace zv::test
