/*
 * Breaks one value in one of the configuration tables at a time and checks that parsing stops with
 * a message naming the file, the place and the fault. The real tables are loaded through the same
 * callback the parser uses for its input, so the remaining content stays valid.
 */
#include "scratchcard/tables.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "platform/core/resources.h"

namespace drophop::ScratchCard {
namespace {

TEST(ScratchCardTables, AFaultStopsTheLoadingAndSaysWhereItIs) {
  struct Case {
    std::string file, place, value, where, fault;
  };
  // A place is a JSON pointer: /3500/0.3/0 is the first entry of list 0.3 in row 3500. The prize
  // counts 1 and 9 lie just outside the allowed 2 to 8.
  const Case cases[] = {
      {"CoinConfig", "/3500/0.3/0", "4001", "3500", "no coin prize of 4001"},
      {"MoneyConfig", "/3500/0.5/0", "500", "3500", "no money prize of 500"},
      {"PointConfig", "/5000", R"({"0.5": [50], "0.3": [200], "0.2": [400]})", "5000", "big one (0.2) first"},
      {"PointConfig", "/5000/0.3", "[]", "5000", "at least"},
      {"RewardConfig", "/3/0/prizeCount", "1", "prizeCount", "from 2 to 8"},
      {"RewardConfig", "/3/0/prizeCount", "9", "prizeCount", "from 2 to 8"},
      {"RewardConfig", "/20", R"([{"prizeCount": 2, "type": 0, "num": 5}])", "", "empty kind"},
      {"RewardProbabilityConfig", "/6500/0/type", R"("coin")", "6500", "begin with the empty kind"},
      {"RewardProbabilityConfig", "/6500/3/type", R"("coin")", "6500", "exactly once"},
      {"TaskConfig", "/9000/1", "11", "9000", "no costs for 11"},
      {"TaskConfig", "/9000/3", "5", "9000", "at most three"},
      {"TaskTimesConfig", "/10", "[1, 2]", "10", "three costs"},
      {"LimitConfig", "/many", "{}", "many", "whole number"},
  };
  for (const Case& broken : cases) {
    const auto load = [&broken](std::string_view path) {
      Json table = Resources::LoadJson(path);
      // Only the named file is altered. Assigning through a pointer also adds a missing key, which
      // lets a case introduce a row with a bad name.
      if (path == "Json/" + broken.file) table[Json::json_pointer(broken.place)] = Json::parse(broken.value);
      return Table::FromText(table.dump(), path);
    };
    using testing::HasSubstr;
    EXPECT_THAT([&] { Tables::ParseJson(load); },
                testing::ThrowsMessage<FatalError>(testing::AllOf(testing::StartsWith("Json/" + broken.file),
                                                                  HasSubstr(broken.where), HasSubstr(broken.fault))));
  }
}

}  // namespace

}  // namespace drophop::ScratchCard
