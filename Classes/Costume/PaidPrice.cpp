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

}  // namespace

std::string PaidSign(int32_t language, int32_t market) {
    if (language == TEXT_LANGUAGE_KOREAN) return "packagestore_sign.png";
    if (language == TEXT_LANGUAGE_JAPANESE && market == MARKET_ANDROID) return "packagestore_sign_yen.png";
    return "packagestore_sign_dollar.png";
}

PaidPrice PaidProductPrice(const IAPData& product, int32_t language, int32_t market) {
    std::string sign = PaidSign(language, market);
    if (language == TEXT_LANGUAGE_KOREAN) return {Util::numberToCurrency(wholeUnits(product.price)), std::move(sign)};
    if (language == TEXT_LANGUAGE_JAPANESE && market == MARKET_ANDROID)
        return {Util::numberToCurrency(wholeUnits(product.priceJp)), std::move(sign)};
    return {TextFormat::Format("%.2f", double(product.basePrice)), std::move(sign)};
}
