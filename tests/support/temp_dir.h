// A fresh directory for one test, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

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

 private:
  std::string path_;
};

}  // namespace zv::test
