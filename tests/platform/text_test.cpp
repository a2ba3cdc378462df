/*
 * Checks that the parsers for JSON, numbers and patterns accept sound input and refuse or survive
 * extreme input.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/text/json_text.h"
#include "platform/text/pattern.h"
#include "platform/text/strings.h"

namespace drophop {
namespace {

TEST(ParseJson, IgnoresPaddingAndRefusesWhatCouldExhaustTheGame) {
  // The five zero bytes at the end are dropped, and b stays ahead of a as written.
  EXPECT_EQ(JsonText(ParseJson(std::string(R"({"b":1,"a":"∞"})") + std::string(5, '\0'))), R"({"b":1,"a":"∞"})");

  // An object of 10,001 keys, refused for its width as the brackets below are for their depth.
  std::string wide = "{";
  for (int key = 0; key < 10'001; ++key) wide += (key ? ",\"" : "\"") + std::to_string(key) + "\":0";
  for (const std::string& text :
       {std::string(), std::string("1e999"), wide + "}", std::string(200'000, '[') + std::string(200'000, ']')}) {
    EXPECT_THROW(ParseJson(text), std::runtime_error) << text.substr(0, 20);
  }
}

TEST(ParseNumber, TakesOnlyAWholeTextThatFits) {
  EXPECT_EQ(ParseNumber<int>(" -12 "), -12);
  // The last text is one more than the largest 32-bit int.
  for (const char* text : {"", "12a", "1.5", "2147483648"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
}

TEST(Pattern, SearchesAnywhereAndSurvivesALongText) {
  const Pattern address(R"(([a-zA-Z0-9_\.\-])+\@(([a-zA-Z0-9\-])+\.)+([a-zA-Z0-9]{2,5})+)");
  EXPECT_TRUE(address.IsMatch("to: a@b.org!"));
  EXPECT_FALSE(address.IsMatch(std::string(1'000'000, 'a') + "@b"));
}

}  // namespace
}  // namespace drophop
