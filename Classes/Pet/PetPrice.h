// Prices of the pet shop that the paid shops share, and the small rules the
// pet panels all read: which table level a pet shows, how far its pieces
// go, the colour of its grade and the name of its greyed icon.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Types.h"

// price x 2^uses in double precision, truncated toward zero; a product past
// the 64-bit range saturates instead of wrapping.
int64_t DoubledPrice(int64_t price, int32_t uses);
// price x (1 - benefit x 0.01) in double precision, truncated toward zero
// and saturating: 1,000 with a benefit of 7 gives 929.
int64_t DiscountedPrice(int64_t price, double benefit);

// A quota-limited price: with used < most the doubled price in thousands
// ("3,600"), else the text of the sold-out alias.
struct QuotaPrice {
    bool soldOut = false;
    int64_t price = 0;  // the doubled price; 0 when sold out
    std::string text;
};
QuotaPrice QuotaPriceText(int64_t price, int32_t used, int32_t most,
                          const std::string& soldOutAlias = "COMMON_TEXT_QUOTA_NO_REMAINED_DAILY");

// The pet table row a pet at this level shows: level 0 (pieces only) reads
// the summoning row of level 1.
int16_t PetRowLevel(int16_t level);
// pieces x 100 / required in 64 bits, 0 when nothing is required, kept to
// 0..100.
int32_t PetPiecePercent(int64_t pieces, int64_t required);
// The name colour of an EquipmentGrade: 1 white, 2 blue, 3 gold; any other
// grade leaves the label's colour as it is.
std::optional<eng::Color3B> PetGradeColour(int32_t grade);
// "name.png" -> "name_off.png"; a name without the suffix gets "_off.png".
std::string PetOffIconName(const std::string& icon);
