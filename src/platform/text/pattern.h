#pragma once

#include <memory>
#include <string_view>

namespace re2 {
class RE2;
}

namespace drophop {

// A regular expression that is matched in linear time, so any text that a player types is safe.
class Pattern {
 public:
  // A malformed expression is a `FatalError`.
  explicit Pattern(std::string_view expression);
  ~Pattern();

  // Whether some part of the text matches. Anchor the expression to ask for the whole text.
  bool IsMatch(std::string_view text) const;

 private:
  std::unique_ptr<re2::RE2> compiled;
};

}  // namespace drophop
