// The costume package detail's rules: which further rewards fill the rows
// left by the equipment set, when the random-box note shows, the price text
// and the currency sign by language and store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Costume/CostumePackageDetailPanel.h"
#include "Server/CommonData/ShopTables.h"

namespace costume_package_detail_test {

using Listed = std::vector<int>;

// Rewards from slot 0 on: {type, data id}, the rest none.
PackageData package(std::initializer_list<std::pair<int32_t, int16_t>> rewards) {
    PackageData p;
    int i = 0;
    for (const auto& r : rewards) {
        p.rewards[i].type = r.first;
        p.rewards[i].dataId = r.second;
        p.rewards[i].value = 1;
        ++i;
    }
    return p;
}

TEST(PackageDetailRules, FurtherRewardsFillTheRowsLeftUntilTheListEnds) {
    const PackageData five = package({{3, 501}, {1, 0}, {2, 0}, {4, 7}, {5, 9}, {6, 2}});
    const PackageData two = package({{3, 501}, {1, 0}, {2, 0}});
    const struct {
        const PackageData* p;
        int taken;
        Listed listed;
    } cases[] = {
        {&five, 0, {1, 2, 3}},  // no equipment: rows 0 to 2 with the second to fourth rewards
        {&five, 2, {1}},        // a weapon and a body take two rows
        {&five, 3, {}},
        {&two, 0, {1, 2}},      // the list ends before the rows are full
    };
    for (const auto& c : cases)
        EXPECT_EQ(CostumePackageDetailPanel::ListedRewards(*c.p, c.taken), c.listed) << "taken " << c.taken;
}

TEST(PackageDetailRules, TheNoteShowsWhenARandomBoxRepeatsAmongTheListedRewards) {
    const struct {
        PackageData p;
        bool note;
    } cases[] = {
        {package({{3, 501}, {8, 40}, {8, 40}}), true},
        {package({{3, 501}, {8, 40}, {8, 41}}), false},
        {package({{3, 501}, {8, 40}}), false},
        {package({{3, 501}, {8, 40}, {1, 0}, {8, 40}}), true},
        {package({{3, 501}, {1, 0}, {2, 0}, {4, 0}, {8, 40}, {8, 40}}), false},  // past the rows
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Listed listed = CostumePackageDetailPanel::ListedRewards(cases[i].p, 0);
        EXPECT_EQ(CostumePackageDetailPanel::RandomBoxRepeats(cases[i].p, listed), cases[i].note) << i;
    }
}

TEST(PackageDetailRules, PriceAndSignByLanguageAndStore) {
    IAPData product;
    product.price = 33000.7f;
    product.basePrice = 29.5f;
    EXPECT_EQ(CostumePackageDetailPanel::PriceText(product, TEXT_LANGUAGE_KOREAN), "33,000");
    EXPECT_EQ(CostumePackageDetailPanel::PriceText(product, TEXT_LANGUAGE_ENGLISH), "29.50");
    EXPECT_EQ(CostumePackageDetailPanel::PriceText(product, TEXT_LANGUAGE_JAPANESE), "29.50");
    const struct {
        int32_t language, market;
        const char* sign;
    } signs[] = {
        {TEXT_LANGUAGE_KOREAN, MARKET_ANDROID, "packagestore_sign.png"},
        {TEXT_LANGUAGE_JAPANESE, MARKET_ANDROID, "packagestore_sign_yen.png"},
        {TEXT_LANGUAGE_JAPANESE, MARKET_IOS, "packagestore_sign_dollar.png"},
        {TEXT_LANGUAGE_ENGLISH, MARKET_ANDROID, "packagestore_sign_dollar.png"},
    };
    for (const auto& s : signs)
        EXPECT_STREQ(CostumePackageDetailPanel::CurrencySign(s.language, s.market), s.sign)
            << s.language << " " << s.market;
}

}  // namespace costume_package_detail_test
