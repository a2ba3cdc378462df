/*
 * Cuts text into lines and lines into cells with the same splitter, then takes the column names
 * from the first line that is not blank and fills the gaps in the rest.
 */
#include "foundation/tables/tsv_parser.h"

#include <algorithm>

namespace drophop {
namespace {

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  // Runs once more when a separator ends the text, so "a," split at commas gives "a" and an empty
  // piece.
  for (size_t start = 0; start <= text.size(); start += pieces.back().size() + 1) {
    pieces.emplace_back(text.substr(start, text.find_first_of(separators, start) - start));
  }
  return pieces;
}

}  // namespace

TsvList TsvParser::Parse(std::string_view text) const {
  const auto isMissing = [&](const std::string& cell) { return cell.empty() || cell == missingIn; };
  TsvList list;
  // A "\r\n" leaves an empty piece between its two characters, which is skipped like a blank line.
  for (const std::string& line : Split(text, "\r\n")) {
    if (line.empty()) continue;
    std::vector<std::string> cells = Split(line, {&delimiter, 1});
    if (list.header.empty()) {
      for (const std::string& cell : cells) {
        list.header.push_back(hasHeader && !isMissing(cell) ? cell : "Item" + std::to_string(list.header.size()));
      }
      if (hasHeader) continue;
    }
    std::ranges::replace_if(cells, isMissing, missingOut);
    list.rows.push_back(std::move(cells));
  }
  return list;
}

}  // namespace drophop
