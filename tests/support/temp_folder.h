#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace drophop {

// A folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder() : path(std::filesystem::temp_directory_path() / "drophop-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path; }
  std::string Path(const std::string& file) const { return path + "/" + file; }

  void Write(const std::string& file, std::string_view bytes) const { std::ofstream(Path(file)) << bytes; }
  std::string Read(const std::string& file) const {
    std::ostringstream bytes;
    bytes << std::ifstream(Path(file)).rdbuf();
    return bytes.str();
  }

 private:
  std::string path;
};

}  // namespace drophop
