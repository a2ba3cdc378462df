#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drophop {

struct TsvList {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

// Reads a table of delimited text, one row a line.
struct TsvParser {
  char delimiter = '\t';
  bool hasHeader = true;
  // A cell that is empty or equals `missingIn` comes out as `missingOut`; a column without a name is "Item{number}".
  std::string missingIn;
  std::string missingOut;

  TsvList Parse(std::string_view text) const;
};

}  // namespace drophop
