/*
 * Compiles an expression once with RE2 and searches texts for it; a constructed Pattern holds an
 * expression that compiled.
 */
#include "platform/text/pattern.h"

#include <re2/re2.h>

#include "platform/core/error.h"

namespace drophop {

Pattern::Pattern(std::string_view expression) : compiled(std::make_unique<RE2>(expression, RE2::Quiet)) {
  if (!compiled->ok()) throw FatalError(fmt::format("bad pattern {}: {}", expression, compiled->error()));
}

// Defined here because unique_ptr needs the complete RE2 type to delete it.
Pattern::~Pattern() = default;

bool Pattern::IsMatch(std::string_view text) const { return RE2::PartialMatch(text, *compiled); }

}  // namespace drophop
