#include "reward/reward_records.h"

#include <nlohmann/json.hpp>

#include "foundation/helpers/log_sdk.h"
#include "platform/text/json_text.h"

namespace drophop {
namespace {

void Read(const Json& json, int& value) { value = JsonInt(json); }
void Read(const Json& json, int64_t& value) { value = JsonInt64(json); }
void Read(const Json& json, bool& value) { value = json.get<bool>(); }
void Read(const Json& json, std::string& value) { value = json.get<std::string>(); }
void Read(const Json& json, ViceModel& record);
void Read(const Json& json, RankingListItemData& record);

template <class Value>
void Read(const Json& json, KeyedRows<Value>& rows) {
  for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
    Read(value, rows.emplace_back(key, Value{}).second);
  }
}

void Read(const Json& json, std::vector<RankingListItemData>& rows) {
  for (const Json& row : json.get_ref<const Json::array_t&>()) Read(row, rows.emplace_back());
}

template <class Value>
void Field(const Json& record, const char* key, Value& value) {
  if (!record.is_object()) throw std::runtime_error("expected a JSON object");
  const auto found = record.find(key);
  if (found != record.end() && !found->is_null()) Read(*found, value);
}

void Read(const Json& json, ViceModel& record) {
  Field(json, "name", record.name);
  Field(json, "type_id", record.type_id);
  Field(json, "dollar", record.dollar);
  Field(json, "probability", record.probability);
  Field(json, "limit_cap", record.limit_cap);
}

void Read(const Json& json, RankingListItemData& record) {
  Field(json, "id", record.id);
  Field(json, "name", record.name);
  Field(json, "month", record.month);
  Field(json, "day", record.day);
  Field(json, "hour", record.hour);
  Field(json, "sun_money", record.sun_money);
  Field(json, "withdraw_sun_money", record.withdraw_sun_money);
}

}  // namespace

int ViceModel::GetProbability() const {
  LogSdk::LogError("读取副模块概率");
  return probability.empty() ? 0 : probability.front().second;
}

void from_json(const Json& json, GiftCard& record) {
  Field(json, "code", record.code);
  Field(json, "email", record.email);
  Field(json, "dollar", record.dollar);
  Field(json, "limit", record.limit);
  Field(json, "probability", record.probability);
  Field(json, "vice_model", record.vice_model);
}

void from_json(const Json& json, RankingListData& record) {
  Field(json, "code", record.code);
  Field(json, "winning", record.winning);
}

void from_json(const Json& json, DailyData& record) {
  Field(json, "client_response_duration", record.client_response_duration);
  Field(json, "client_request_times", record.client_request_times);
  Field(json, "money", record.money);
  Field(json, "reward_count", record.reward_count);
  Field(json, "interstitial_count", record.interstitial_count);
  Field(json, "video_count", record.video_count);
  Field(json, "ad_count", record.ad_count);
  Field(json, "duration", record.duration);
}

void from_json(const Json& json, RetPostData& record) { Field(json, "invite", record.invite); }

void to_json(Json& json, const DailyData& record) {
  json = {{"client_response_duration", record.client_response_duration},
          {"client_request_times", record.client_request_times},
          {"money", record.money},
          {"reward_count", record.reward_count},
          {"interstitial_count", record.interstitial_count},
          {"video_count", record.video_count},
          {"ad_count", record.ad_count},
          {"duration", record.duration}};
}

void to_json(Json& json, const PostData& record) {
  json = {{"money", record.money},
          {"reward_count", record.reward_count},
          {"interstitial_count", record.interstitial_count},
          {"video_count", record.video_count},
          {"ad_count", record.ad_count},
          {"duration", record.duration},
          {"day_count", record.day_count},
          {"day", record.day}};
}

void to_json(Json& json, const DrawPostData& record) {
  json = {{"email", record.email}, {"pay_account", record.pay_account}};
}

}  // namespace drophop
