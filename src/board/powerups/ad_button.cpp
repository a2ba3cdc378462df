/*
 * Reads the advert offers row by row into records held by `unique_ptr`, so a plain pointer to an
 * offer stays valid when the vector around it moves. The ball quantity and the duration may be
 * absent and then count as 0.
 */
#include "board/powerups/ad_button.h"

#include <algorithm>

namespace drophop {
namespace {

// Each pin ball is a body on the board.
constexpr int MaxQuantity = 500;

std::unique_ptr<AdButton> ReadOffer(const Table& entry) {
  return std::make_unique<AdButton>(AdButton{.type = entry["type"].Enum<BtnAdType>(),
                                             .addQty = entry.Has("addQty") ? entry["addQty"].Int(0, MaxQuantity) : 0,
                                             .probability = entry["probability"].Number(0),
                                             .duration = entry.Has("duration") ? entry["duration"].Float(0) : 0,
                                             .miniTitle = entry["miniTitle"].Text(),
                                             .introduce = entry["introduce"].Text()});
}

std::vector<std::unique_ptr<AdButton>> ReadRow(const Table& row) {
  auto offers = row.List(ReadOffer);
  for (const BtnAdType type : {BtnAdType::AddBall, BtnAdType::OneMoreSlots}) {
    // Checked for each row by itself, because the balance decides which one is in force; in a row
    // without the type, `GetAdButtonByType` would return null.
    row.Require(std::ranges::count(offers, type, &AdButton::type) > 0, "needs an offer of the type " + NameOf(type));
  }
  return offers;
}

}  // namespace

AdButtonTable ReadAdButtonTable(const Table& table) { return {table, ReadRow, AboveAllKeys::KeepRow}; }

}  // namespace drophop
