#pragma once

#include "platform/kit/kit.h"
#include "ui/pages/info_page.h"
#include "ui/ui_manager.h"

namespace drophop::kit {

// A page with a close button in its corner, which counts as a second page while it is open.
template <class T>
T& InfoPopup(Object& canvas, std::string_view name, const PageOptions& options,
             std::string_view closeName = "btnClose") {
  T& page = Popup<T>(canvas, name, options);
  CloseButton(page.object, closeName, options.Corner()).onClick.Add(&page, &T::OnBtnClose);
  UIManager::ins->UISecondPage.emplace_back(page.object);
  return page;
}

// A tall one, filled by a scroll view 820 units wide.
template <class T>
T& ScrollingInfoPage(Object& canvas, std::string_view name, std::string title) {
  T& page = InfoPopup<T>(canvas, name, {.title = std::move(title), .size = {940, 1440}});
  Plate(page.object, "well", {0, -24}, {852, 1264}, WellStyle());
  page.content = ScrollView(page.object, "scroll", {0, -24}, {820, 1232});
  return page;
}

}  // namespace drophop::kit
