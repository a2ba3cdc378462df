#include <gtest/gtest.h>

#include "foundation/tables/threshold_table.h"
#include "foundation/tables/tsv_parser.h"
#include "platform/core/error.h"

namespace drophop {
namespace {

enum class Kind { Coin, Money };

struct Offer {
  Kind type;
  int count;
  friend bool operator==(const Offer&, const Offer&) = default;
};

auto ReadOffers(std::string_view text) {
  return ThresholdTable(Table::FromText(text, "json/Offers"), [](const Table& row) {
    return row.List([](const Table& offer) { return Offer{offer["type"].Enum<Kind>(), offer["count"].Int(1, 9)}; }, 1);
  });
}

TEST(Table, ReadsEnumerationsByNameOrNumber) {
  auto offers = ReadOffers(R"({"5": [{"type": "Money", "count": 2}, {"type": 0, "count": 9}]})");
  EXPECT_EQ(offers.RowFor(0), (std::vector<Offer>{{Kind::Money, 2}, {Kind::Coin, 9}}));
}

TEST(Table, NamesTheFileThePlaceAndTheFault) {
  const std::pair<const char*, std::string> cases[] = {
      {"{", "not valid JSON"},
      {"[]", "must be an object"},
      {"{}", "must hold at least one row"},
      {R"({"five": []})", "five: the key must be a whole number"},
      {R"({"5": {}})", "5: must be an array"},
      {R"({"5": []})", "5: must hold at least 1 entry"},
      {R"({"5": [{"type": 1}]})", "5[0]: lacks the key \"count\""},
      {R"({"5": [{"type": 2, "count": 1}]})", "5[0].type: 2 is none of Coin, Money"},
      {R"({"5": [{"type": 1, "count": 10}]})", "5[0].count: must be a whole number from 1 to 9"},
      {R"({"5": [{"type": 1, "count": 1.5}]})", "5[0].count: must be a whole number from 1 to 9"},
  };
  for (const auto& [text, fault] : cases) {
    try {
      ReadOffers(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const FatalError& error) {
      EXPECT_EQ(error.what(), "json/Offers: " + fault);
    }
  }
}

TEST(ThresholdTable, TakesTheFirstKeyNotBelowTheBalanceThenItsFallBack) {
  const Table table = Table::FromText(R"({"100": "high", "20": "middle", "3": "low"})");
  ThresholdTable last(table, &Table::Text);
  ThresholdTable keep(table, &Table::Text, AboveAllKeys::KeepRow);
  for (auto [balance, lastRow, keptRow] : {std::tuple{101, "high", "high"},
                                           {21, "high", "high"},
                                           {-1, "low", "low"},
                                           {20, "middle", "middle"},
                                           {101, "high", "middle"}}) {
    EXPECT_EQ(last.RowFor(balance), lastRow) << balance;
    EXPECT_EQ(keep.RowFor(balance), keptRow) << balance;
  }
}

TEST(TsvParser, NamesColumnsAndMarksMissingCells) {
  using Cells = std::vector<std::string>;
  constexpr std::string_view Text = "id,,NA\r\n\r\n1,NA,\n";
  const TsvList headed = TsvParser{.delimiter = ',', .missingIn = "NA", .missingOut = "?"}.Parse(Text);
  EXPECT_EQ(headed.header, (Cells{"id", "Item1", "Item2"}));
  EXPECT_EQ(headed.rows, (std::vector<Cells>{{"1", "?", "?"}}));
  const TsvList bare = TsvParser{.delimiter = ',', .hasHeader = false}.Parse(Text);
  EXPECT_EQ(bare.header, (Cells{"Item0", "Item1", "Item2"}));
  EXPECT_EQ(bare.rows.size(), 2u);
}

}  // namespace
}  // namespace drophop
