/*
 * Turns names into full paths and reads whole files from them, with JSON parsed on top.
 */
#include "platform/core/resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/error.h"

namespace drophop {

std::string Resources::Path(std::string_view file) {
  const char* chosen = std::getenv("DROPHOP_DATA");
  return fmt::format("{}/{}", chosen ? chosen : BuiltPath("data"), file);
}

std::string Resources::BuiltPath(std::string_view file) {
  // Linux's link to the running program, read once; the working directory has no say.
  static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return fmt::format("{}/{}", folder, file);
}

std::string Resources::ReadText(std::string_view file) {
  const std::string path = Path(file);
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw FatalError(fmt::format("cannot read the resource {}", path));
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

Json Resources::LoadJson(std::string_view path) {
  std::string file = fmt::format("{}.json", path);
  // The folder is lower case on disk, where case can matter: "Json/Level" reads "json/Level.json".
  if (file.starts_with("Json/")) file[0] = 'j';
  try {
    // A `FatalError` from `ReadText` passes through as it is; only JSON errors are reworded.
    return Json::parse(ReadText(file));
  } catch (const Json::exception& error) {
    throw FatalError(fmt::format("{}: not valid JSON: {}", file, error.what()));
  }
}

}  // namespace drophop
