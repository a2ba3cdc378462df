#include "reward/dialog/ranking_list_ui.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "foundation/helpers/log_sdk.h"
#include "platform/core/utf8.h"
#include "platform/standins/social_picture.h"
#include "platform/storage/profile.h"
#include "reward/data_manager.h"
#include "reward/reward_gift_sdk.h"

namespace drophop {
namespace {

constexpr size_t LongestPodiumName = 8, LongestRowName = 11;
// No sound date or amount comes near this; it keeps a hostile one from being laid out whole.
constexpr size_t LongestField = 32;

// Whose picture the cache holds.
const TextPref PictureOwner{"fbuserid"};

std::string Shortened(std::string_view text, size_t longest) {
  std::u32string characters = DecodeUtf8(text);
  std::ranges::replace(characters, U'\n', U' ');
  return EncodeUtf8(characters.size() > longest ? characters.substr(0, longest - 1) + U"..." : characters);
}

std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool isPlain =
        (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
    encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string FullFBHeadPath() { return Profile::Current().CacheFolder() + "/fbhead.png"; }

// Empty when there is no file, or it does not decode.
Sprite LoadLocalImage() {
  std::ostringstream bytes;
  bytes << std::ifstream(FullFBHeadPath(), std::ios::binary).rdbuf();
  return Sprite::FromFile(std::move(bytes).str());
}

}  // namespace

void RankingListItem::Init(const RankingListItemData& data) const {
  ranking->text = std::to_string(data.id);
  name->text = Shortened(data.name, LongestRowName);
  date->text = fmt::format("{}/{}", data.day, data.month);
  time->text = Shortened(data.hour, LongestField);
  price->text = Shortened(data.withdraw_sun_money, LongestField);
}

void RankingListUI::Awake() {
  Bind(*btn_close, [this] { object.SetActive(false); });
  Bind(*btn_login, [] {
    const Action& logIn = RewardGiftSDK::ins->FBLoginEvent;
    if (logIn && !DataManager::FBIsLogin()) logIn();
  });
}

void RankingListUI::OnEnable() {
  RewardGiftSDK::ins->SyncGetRankingListData([self = Handle(*this)](int64_t outcome) {
    if (outcome != RewardGiftSDK::Succeeded || !self || !self->IsLive()) return;
    self->build.Stop();
    self->build = self->StartRoutine(self->Init(RewardGiftSDK::ins->rankingListData->winning));
  });
  list->ScrollTo(0);
  RefreshFBLoginState();
}

Routine RankingListUI::Init(std::vector<RankingListItemData> winning) {
  Object& rows = *list->content;
  rows.DestroyChildren();
  rows.size.y = 0;
  for (size_t place = 0; place < winning.size(); ++place) {
    if (place < topThree.size()) {
      topThree[place]->text = Shortened(winning[place].name, LongestPodiumName);
      continue;
    }
    co_await NextTick();
    Object& row = rows.Instantiate(pre_item, "row");
    row.position.y = -rows.size.y - row.size.y / 2;
    rows.size.y += row.size.y;
    row.Require<RankingListItem>().Init(winning[place]);
  }
}

void RankingListUI::RefreshFBLoginState() {
  if (!object.IsActive()) return;
  Text& label = *btn_login->object.GetInChildren<Text>();
  const bool isLoggedIn = DataManager::FBIsLogin();
  label.color = isLoggedIn ? me_price_text_color : me_login_text_color;
  label.text = isLoggedIn ? "$ " + RewardGiftSDK::FormatMoney(DataManager::GoldCoin.Get()) : "FB Login";
  if (isLoggedIn) FBLoginSurcces(DataManager::FBUserId.Get());
}

void RankingListUI::FBLoginSurcces(const std::string& userid) {
  download.Stop();
  if (PictureOwner.Get() != userid) std::remove(FullFBHeadPath().c_str());
  PictureOwner.Set(userid);
  if (const Sprite cached = LoadLocalImage()) {
    head->sprite = cached;
  } else {
    download = StartRoutine(
        DownLoadImage(fmt::format("{}/{}/picture?width=200&height=200", SocialPicture::Host, PercentEncoded(userid))));
  }
}

Routine RankingListUI::DownLoadImage(std::string url) {
  const HttpCall call({.url = std::move(url)});
  co_await call.Done();
  const HttpReply& reply = call.Reply();
  const Sprite picture = reply.IsError() ? Sprite() : Sprite::FromFile(reply.body);
  if (!picture) {
    LogSdk::LogError("no profile picture: {}", reply.ErrorText());
    co_return;
  }
  head->sprite = picture;
  std::ofstream(FullFBHeadPath(), std::ios::binary) << reply.body;
}

}  // namespace drophop
