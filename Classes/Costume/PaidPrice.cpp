#include "Classes/Costume/PaidPrice.h"

#include <cmath>

#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/TextFormat.h"

namespace {

// A table price as whole units; a price past the int64 range (or not a
// number) is no price a store sends, and shows as 0.
int64_t wholeUnits(float price) {
    if (!std::isfinite(price) || price >= 9.2e18f || price <= -9.2e18f) return 0;
    return int64_t(price);
}

// Which of the three prices a product shows: won, yen or the dollar base.
enum class Money { Won, Yen, Dollar };

Money moneyOf(int32_t language, int32_t market) {
    if (language == TEXT_LANGUAGE_KOREAN) return Money::Won;
    if (language == TEXT_LANGUAGE_JAPANESE && market == MARKET_ANDROID) return Money::Yen;
    return Money::Dollar;
}

const char* signOf(Money m) {
    switch (m) {
        case Money::Won: return "packagestore_sign.png";
        case Money::Yen: return "packagestore_sign_yen.png";
        default: return "packagestore_sign_dollar.png";
    }
}

}  // namespace

std::string PaidSign(int32_t language, int32_t market) { return signOf(moneyOf(language, market)); }

PaidPrice PaidProductPrice(const IAPData& product, int32_t language, int32_t market) {
    const Money m = moneyOf(language, market);
    switch (m) {
        case Money::Won: return {Util::numberToCurrency(wholeUnits(product.price)), signOf(m)};
        case Money::Yen: return {Util::numberToCurrency(wholeUnits(product.priceJp)), signOf(m)};
        default: return {TextFormat::Format("%.2f", double(product.basePrice)), signOf(m)};
    }
}
