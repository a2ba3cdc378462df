#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/resources.h"

// What the reward server sends and is sent. Field names are the JSON keys. Reading leaves a missing field at zero or
// empty, ignores other keys, and throws for a value of the wrong kind.
namespace drophop {

// A JSON object, in the order in which it lists its keys.
template <class Value>
using KeyedRows = std::vector<std::pair<std::string, Value>>;

// A secondary module of the reward cards.
struct ViceModel {
  std::string name;
  int type_id = 0;
  KeyedRows<int> dollar;       // "1", "2", ... to the cents of the first, second, ... card
  KeyedRows<int> probability;  // percent
  bool limit_cap = false;

  // The first of the probabilities; 0 without any.
  int GetProbability() const;
  // The cents of the module's next card.
  int GetRewardValue() const;
};

// The reward service's configuration.
struct GiftCard {
  int code = 0;  // 200 while the feature is open
  std::string email;
  KeyedRows<int> dollar;            // "1", "2", ... to cents
  KeyedRows<int> limit;             // "low,high" in active days to cards a day
  KeyedRows<int> probability;       // "low,high" in attempts to percent
  KeyedRows<ViceModel> vice_model;  // by module id

  // Each reads the stored row of its table, and moves on by at most one row when the player has outgrown that one. The
  // answer is -1 while the next row is outgrown too. The table must not be empty.
  int GetLimit() const;
  int GetMainProbability() const;
  // The cents of the next main card.
  int GetRewardValue() const;
  int GetMaxRewardShowTimes() const { return static_cast<int>(dollar.size()); }
};

struct RankingListItemData {
  int id = 0;
  std::string name;
  int month = 0;
  int day = 0;
  std::string hour, sun_money, withdraw_sun_money;
};

// The winners list.
struct RankingListData {
  int code = 0;
  std::vector<RankingListItemData> winning;
};

// The statistics of one server day.
struct DailyData {
  int64_t client_response_duration = 0;  // milliseconds, summed over the day's starts
  int client_request_times = 0;
  int money = 0;  // cents
  int reward_count = 0;
  int interstitial_count = 0;
  int video_count = 0;
  int ad_count = 0;
  int duration = 0;  // minutes
};

// The body of the user sync: lifetime totals, and today.
struct PostData {
  int money = 0;  // cents
  int reward_count = 0;
  int interstitial_count = 0;
  int video_count = 0;
  int ad_count = 0;
  int duration = 0;  // minutes
  int day_count = 0;
  DailyData day;
};

struct RetPostData {
  std::string invite;
};

// The body of a cash-out request.
struct DrawPostData {
  std::string email, pay_account;
};

void from_json(const Json& json, GiftCard& record);
void from_json(const Json& json, RankingListData& record);
void from_json(const Json& json, DailyData& record);
void from_json(const Json& json, RetPostData& record);
void to_json(Json& json, const DailyData& record);
void to_json(Json& json, const PostData& record);
void to_json(Json& json, const DrawPostData& record);

}  // namespace drophop
