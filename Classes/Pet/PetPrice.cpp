/*
 * Computes shop prices in double precision and brings them back to 64 bits through one saturating
 * conversion, and holds the small level, percent, colour and icon name rules. QuotaPriceText
 * builds on DoubledPrice, using the uses so far as the exponent.
 */
#include "Classes/Pet/PetPrice.h"

#include <cmath>
#include <limits>

#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"

namespace pet_price {

// The double nearest INT64_MAX rounds up to 2^63, which is out of range.
constexpr double kTop = 9223372036854775807.0;

int64_t truncated(double value) {
    // NaN compares false with both bounds and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // The test is >= because kTop is 2^63 itself, one past the largest int64_t.
    if (value >= kTop) return std::numeric_limits<int64_t>::max();
    if (value <= -kTop) return std::numeric_limits<int64_t>::min();
    return int64_t(value);
}

}  // namespace pet_price

int64_t DoubledPrice(int64_t price, int32_t uses) {
    // ldexp multiplies by a power of two: 900 after 2 uses gives 3,600.
    return pet_price::truncated(std::ldexp(double(price), uses));
}

int64_t DiscountedPrice(int64_t price, double benefit) {
    return pet_price::truncated(double(price) * (1.0 - benefit * 0.01));
}

QuotaPrice QuotaPriceText(int64_t price, int32_t used, int32_t most, const std::string& soldOutAlias) {
    QuotaPrice q;
    // A quota of 0 is sold out from the start, and the price stays 0.
    if (used >= most) {
        q.soldOut = true;
        q.text = TextManager::GetInstance()->GetTextData(soldOutAlias);
        return q;
    }
    q.price = DoubledPrice(price, used);
    q.text = Util::numberToCurrency(q.price);
    return q;
}

int16_t PetRowLevel(int16_t level) { return level == 0 ? int16_t(1) : level; }

int32_t PetPiecePercent(int64_t pieces, int64_t required) {
    if (required <= 0 || pieces <= 0) return 0;
    // pieces / required >= 1 first, so pieces x 100 below cannot overflow.
    if (pieces >= required) return 100;
    // Division drops the fraction, so 299 of 300 pieces gives 99 and 100 appears only when the
    // requirement is met.
    const __int128 percent = __int128(pieces) * 100 / required;
    return int32_t(percent);
}

std::optional<eng::Color3B> PetGradeColour(int32_t grade) {
    switch (grade) {
        case 1: return eng::Color3B(255, 255, 255);
        case 2: return eng::Color3B(83, 170, 252);
        case 3: return eng::Color3B(255, 204, 0);
        default: return std::nullopt;
    }
}

std::string PetOffIconName(const std::string& icon) {
    static constexpr char kSuffix[] = ".png";
    // sizeof counts the terminating zero, hence the 1 taken off.
    constexpr size_t n = sizeof(kSuffix) - 1;
    std::string stem = icon;
    if (stem.size() >= n && stem.compare(stem.size() - n, n, kSuffix) == 0) stem.resize(stem.size() - n);
    return stem + "_off.png";
}
