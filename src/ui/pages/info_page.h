#pragma once

#include <string_view>

#include "platform/ui/scroll_view.h"
#include "ui/normal_popup.h"

namespace drophop {

// A simple page whose buttons report their taps under the page's scene name. A page opened from it covers it, and
// leaves it open.
class InfoPage : public NormalPopup {
 public:
  void OnBtnClose();

 protected:
  explicit InfoPage(std::string_view sceneName) : sceneName(sceneName) {}

  // Reports the tap and clicks.
  void Tapped(std::string_view buttonId) const;

 private:
  std::string_view sceneName;
};

// A page of scrolling content that always opens at its beginning.
class ScrollingPage : public InfoPage {
 public:
  Handle<ScrollView> content;

 protected:
  using InfoPage::InfoPage;
  bool CustomShow() override;
};

}  // namespace drophop
