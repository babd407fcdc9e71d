// The store price of a paid-shop product as the shops show it: the text and
// the currency sign, by the language of the texts and the store the app
// runs under.
#pragma once

#include <cstdint>
#include <string>

struct IAPData;

struct PaidPrice {
    std::string text;
    std::string sign;  // the sign's frame name
};

// Korean texts: the won price grouped by three ("packagestore_sign.png");
// Japanese texts in the Android store: the yen price grouped by three
// ("packagestore_sign_yen.png"); else the dollar base price with two
// decimals ("packagestore_sign_dollar.png"). Fractions of won and yen drop.
PaidPrice PaidProductPrice(const IAPData& product, int32_t language, int32_t market);
// The sign alone, as PaidProductPrice gives it.
std::string PaidSign(int32_t language, int32_t market);
