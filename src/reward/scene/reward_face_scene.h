#pragma once

#include "platform/storage/settings.h"
#include "ui/scene/layers.h"

namespace drophop {

class GiftCardUI;
class RankingListUI;

// The balance widget, the dialog's template and, when its setting asks for it, the test panel. It comes after the
// board, on whose heads-up display the widget sits.
void BuildRewardFace(const Layers& layers);

// The dialog of one build variant, and its two largest panels.
void BuildGiftCardDialog(Object& dialog, Country country);
GiftCardUI& BuildCardPanel(Object& body, Country country);
RankingListUI& BuildRankingPanel(Object& body, Country country);

// A hidden bubble, whose child "Tiptext" holds its message.
Text& BuildTipBubble(Object& panel, Vec2 at);

// A text of the template in the variant's language.
inline const char* InLanguage(Country country, const char* english, const char* chinese) {
  return country == Country::China ? chinese : english;
}

}  // namespace drophop
