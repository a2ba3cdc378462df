#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace drophop {

using Json = nlohmann::ordered_json;

// The files that ship with the game. They are found in the folder "data" beside the program, or in the one that the
// environment variable DROPHOP_DATA names. A missing or malformed one is a `FatalError`.
class Resources {
 public:
  // The full path of a file in the data folder.
  static std::string Path(std::string_view file);
  // The full path of a file that the build puts beside the program.
  static std::string BuiltPath(std::string_view file);

  static std::string ReadText(std::string_view file);
  // A table by resource path, without its ending. "json/Name" and "Json/Name" both mean data/json/Name.json.
  static Json LoadJson(std::string_view path);
};

}  // namespace drophop
