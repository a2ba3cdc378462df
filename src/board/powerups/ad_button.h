#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/powerups/btn_ad_type.h"
#include "foundation/tables/threshold_table.h"

namespace drophop {

// One advert offer.
struct AdButton {
  BtnAdType type = BtnAdType::ZerOruz;
  // Pin balls, or balls for the stock.
  int addQty = 0;
  // Its weight in the pick of the button's next offer.
  double probability = 0;
  // Seconds that a buff lasts.
  float duration = 0;
  // The label on the button, and the description in the dialog.
  std::string miniTitle, introduce;
};

// Rows of offers by the money balance. The button, the registry and the dialog share its records, and may change them.
using AdButtonTable = ThresholdTable<std::vector<std::unique_ptr<AdButton>>>;

// Refuses a row without the two offers that the game opens by itself.
AdButtonTable ReadAdButtonTable(const Table& table);

}  // namespace drophop
