/*
 * Checks the small helpers for enum names, number texts, weighted draws and lists, mostly with
 * tables of input and expected result. The random ones are seeded or have a certain outcome, so
 * the results repeat.
 */
#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <set>

#include "foundation/helpers/enum_names.h"
#include "foundation/helpers/list_tools.h"
#include "foundation/helpers/numbers.h"
#include "foundation/helpers/q_mathf.h"

namespace drophop {
namespace {

// The values are -1, 0, 1 and 254, so the names must be found below zero and beyond a wide gap.
enum class Prize { None = -1, coin, Add10Balls, Jackpot = 254 };

TEST(EnumNames, GoBothWaysAcrossGapsAndRefuseStrangers) {
  EXPECT_EQ(MembersOf<Prize>().size(), 4u);
  for (auto [value, name] : {std::pair{Prize::None, "None"},
                             {Prize::coin, "coin"},
                             {Prize::Add10Balls, "Add10Balls"},
                             {Prize::Jackpot, "Jackpot"}}) {
    EXPECT_EQ(NameOf(value), name);
    EXPECT_EQ(Parse<Prize>(name), value);
  }
  // Digits are read as a value, but only if a member has it. NameOf writes the unknown 7 as "7",
  // and Parse refuses to read that back.
  EXPECT_EQ(Parse<Prize>("1"), Prize::Add10Balls);
  EXPECT_EQ(NameOf(static_cast<Prize>(7)), "7");
  for (const char* stranger : {"", "7", "Coin", "1x"}) EXPECT_FALSE(Parse<Prize>(stranger)) << stranger;
}

TEST(Numbers, ReadAsThePlayerSeesThem) {
  // Some edges: 999.5 is rounded before it is grouped and so gains a comma, -0.001 loses its sign,
  // 12500 is cut to 12K and not rounded, and past the last unit the number just grows, as in
  // 3000M.
  const std::pair<std::string, std::string> cases[] = {
      {DollarsText(0), "0"},
      {DollarsText(6), "0.06"},
      {DollarsText(150), "1.5"},
      {DollarsText(10000), "100"},
      {DollarsText(-1666), "-16.66"},
      {DollarsText(INT_MAX), "21474836.47"},
      {GroupedText(999), "999"},
      {GroupedText(999.5), "1,000"},
      {GroupedText(-123456), "-123,456"},
      {GroupedText(1234567), "1,234,567"},
      {TwoDecimalsText(100 - 98.0), "2.00"},
      {TwoDecimalsText(-0.001), "0.00"},
      {GroupedTwoDecimalsText(12345.67f), "12,345.67"},
      {ShortestText(0.1f), "0.1"},
      {ShortestText(2.f), "2"},
      {Q_Mathf::FormatNum(12500, std::vector<std::string>{"", "K", "M"}), "12K"},
      {Q_Mathf::FormatNum(3e9, std::vector<std::string>{"", "K", "M"}), "3000M"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Numbers, SaturateAndRoundHalvesToEven) {
  EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
  EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(RoundHalfToEven(12.5), 12);
  EXPECT_EQ(RoundHalfToEven(13.5), 14);
  // A value too large for an int stops at the limit.
  EXPECT_EQ(RoundHalfToEven(1e30), INT_MAX);
}

TEST(WeightedPick, FollowsTheWeightsFromOneCallToTheNext) {
  Random::Seed(1);
  const WeightTable<char> table{{'A', 1}, {'B', 0}, {'C', 3}};
  std::map<char, int> picks;
  for (int i = 0; i < 4000; ++i) ++picks[Q_Mathf::GetRandNum(table)];
  // A has 1 of 4 parts, so about 1000 of 4000 draws. The spread is about 27, which leaves ample
  // room within 100.
  EXPECT_NEAR(picks['A'], 1000, 100);
  EXPECT_EQ(picks['B'], 0);
}

TEST(WeightedPick, FallsBackToTheLastEntryAndRefusesAnEmptyTable) {
  // Starts at -1 so that the 0 below must have been written by the call.
  double probability = -1;
  EXPECT_EQ(Q_Mathf::GetRandNum(WeightTable<char>{{'A', 0}, {'B', 0}}, probability), 'B');
  EXPECT_EQ(probability, 0);
  EXPECT_THROW(Q_Mathf::GetRandNum(WeightTable<char>{}), std::invalid_argument);
}

TEST(ListRandom, NeverLeavesTheLastElementInPlace) {
  Random::Seed(1);
  const auto outcomes = [](const std::string& list) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
      std::string copy = list;
      seen.insert(Q_Mathf::ListRandom(copy));
    }
    return seen;
  };
  EXPECT_THAT(outcomes(""), testing::ElementsAre(""));
  EXPECT_THAT(outcomes("x"), testing::ElementsAre("x"));
  EXPECT_THAT(outcomes("xy"), testing::ElementsAre("yx"));
  // Of the six orders, the two that end in c are left out.
  EXPECT_THAT(outcomes("abc"), testing::ElementsAre("acb", "bca", "cab", "cba"));
}

TEST(ListMove, ShiftsTheElementsInBetween) {
  // Moving 3 to 1 takes out d and puts it before b. Equal places, or one outside the list such as
  // 4 or -1, change nothing.
  for (auto [from, to, expected] :
       {std::tuple{3, 1, "adbc"}, {0, 2, "bcad"}, {1, 1, "abcd"}, {0, 4, "abcd"}, {-1, 2, "abcd"}}) {
    std::string list = "abcd";
    BTools::ListMove(list, from, to);
    EXPECT_EQ(list, expected);
  }
}

}  // namespace
}  // namespace drophop
