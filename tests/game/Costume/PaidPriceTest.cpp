// The paid product's price text and sign by the language of the texts and
// the store.
#include <gtest/gtest.h>

#include "Classes/App/TextManager.h"
#include "Classes/Costume/PaidPrice.h"
#include "Server/CommonData/ShopTables.h"

namespace {

// Puts one product with three prices through PaidProductPrice and checks the text and sign that
// come back. Korean gives the won price under both markets, Japanese gives yen under
// MARKET_ANDROID and dollars otherwise, and the other languages tried give dollars.
TEST(PaidPrice, ByLanguageAndStore) {
    IAPData p;
    p.basePrice = 4.99f;
    // Won and yen are cut to whole units, not rounded: 5500.75 shows as "5,500" and 1200.5 as
    // "1,200".
    p.price = 5500.75f;
    p.priceJp = 1200.5f;
    const struct {
        int32_t language, market;
        const char* text;
        const char* sign;
    } cases[] = {
        {TEXT_LANGUAGE_KOREAN, MARKET_ANDROID, "5,500", "packagestore_sign.png"},
        {TEXT_LANGUAGE_KOREAN, 2, "5,500", "packagestore_sign.png"},
        {TEXT_LANGUAGE_JAPANESE, MARKET_ANDROID, "1,200", "packagestore_sign_yen.png"},
        {TEXT_LANGUAGE_JAPANESE, 2, "4.99", "packagestore_sign_dollar.png"},
        {TEXT_LANGUAGE_ENGLISH, MARKET_ANDROID, "4.99", "packagestore_sign_dollar.png"},
        {TEXT_LANGUAGE_THAI, MARKET_ANDROID, "4.99", "packagestore_sign_dollar.png"},
        {TEXT_LANGUAGE_CHINESE, MARKET_ANDROID, "4.99", "packagestore_sign_dollar.png"},
    };
    for (const auto& c : cases) {
        const PaidPrice got = PaidProductPrice(p, c.language, c.market);
        EXPECT_EQ(got.text, c.text) << c.language << "/" << c.market;
        EXPECT_EQ(got.sign, c.sign) << c.language << "/" << c.market;
    }
}

TEST(PaidPrice, PricesNoStoreSendsShowAsZero) {
    IAPData p;
    p.price = 1e30f;
    EXPECT_EQ(PaidProductPrice(p, TEXT_LANGUAGE_KOREAN, MARKET_ANDROID).text, "0");
    // The won price is still 1e30, but English reads basePrice. A dollar zero keeps its two
    // decimals, unlike the plain "0" for won.
    p.basePrice = 0;
    EXPECT_EQ(PaidProductPrice(p, TEXT_LANGUAGE_ENGLISH, MARKET_ANDROID).text, "0.00");
}

}  // namespace
