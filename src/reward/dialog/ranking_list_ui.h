#pragma once

#include <array>

#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "reward/dialog/dialog_panel.h"
#include "reward/reward_records.h"

namespace drophop {

// One winner below the podium.
class RankingListItem : public Component {
 public:
  Handle<Text> ranking, name, date, time, price;

  void Init(const RankingListItemData& data) const;
};

// The server's list of winners, over the player's own entry. It loads itself whenever it is activated.
class RankingListUI : public DialogPanel {
 public:
  Handle<Button> btn_close, btn_login;
  // A row carries a `RankingListItem`, is anchored at the top, and has the height that it takes in the list.
  Template pre_item;
  Handle<ScrollView> list;
  std::array<Handle<Text>, 3> topThree;
  Color me_login_text_color, me_price_text_color;
  Handle<Image> head;

  void RefreshFBLoginState();

 private:
  void Awake() override;
  void OnEnable() override;
  Routine Init(std::vector<RankingListItemData> winning);
  void FBLoginSurcces(const std::string& userid);
  Routine DownLoadImage(std::string url);

  RoutineHandle build, download;
};

}  // namespace drophop
