// The client rule file read as key/value records: every key reaches its
// member, read through a float toward zero.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/Data/GameData.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

namespace {

// The engine over an asset folder that holds this rule file.
struct RuleFile {
    eng::test::TempDir assets;
    std::unique_ptr<eng::test::Headless> h;
    explicit RuleFile(const fixtures::XmlTable& t) {
        assets.write("rule_client.xml", t.text());
        eng::test::HeadlessConfig c;
        c.assetRoot = assets.path;
        h = std::make_unique<eng::test::Headless>(c);
    }
};

TEST(ClientRuleKeys, EveryKeyReachesItsOwnMember) {
    const char* const keys[] = {
        "package_shop_weapon_dagger", "package_shop_weapon_sword",     "package_shop_weapon_axe",
        "package_shop_weapon_mace",   "package_shop_weapon_spear",     "package_shop_weapon_bow",
        "package_shop_weapon_gun",    "package_shop_weapon_wand",      "package_shop_armor_helmet",
        "package_shop_armor_body",    "package_shop_armor_shield",     "package_shop_equipment_transform",
        "recommend_region_diffcult_low", "recommend_region_diffcult_mid", "recommend_region_diffcult_high"};
    fixtures::XmlTable t("rule_client", "rule");
    t.record().version(3).field("key", "initial_language").field("desc", "the first language").field("value", "1");
    int n = 0;
    for (const char* k : keys) t.record().field("key", k).field("value", std::to_string(100 + n++) + ".7");
    t.record().field("key", "package_shop_weapon_laser").field("value", "9");
    RuleFile file(t);
    GameData& data = *GameData::GetInstance();
    ASSERT_TRUE(data.Init());
    const ClientRule& r = data.GetClientRule();
    EXPECT_EQ(r.initial_language, 1);
    const int16_t got[] = {r.package_shop_weapon_dagger, r.package_shop_weapon_sword, r.package_shop_weapon_axe,
                           r.package_shop_weapon_mace,   r.package_shop_weapon_spear, r.package_shop_weapon_bow,
                           r.package_shop_weapon_gun,    r.package_shop_weapon_wand,  r.package_shop_armor_helmet,
                           r.package_shop_armor_body,    r.package_shop_armor_shield,
                           r.package_shop_equipment_transform, r.recommend_region_diffcult_low,
                           r.recommend_region_diffcult_mid, r.recommend_region_diffcult_high};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(got[i], 100 + i) << keys[i];
    EXPECT_TRUE(logged("DEBUG,version:3"));
}

// A value past its member's width keeps the low bits, as in every table.
TEST(ClientRuleKeys, AValuePastItsWidthKeepsTheLowBits) {
    struct Case {
        const char* language;
        const char* dagger;
        int8_t wantLanguage;
        int16_t wantDagger;
    };
    const Case cases[] = {
        {"300", "70000", 44, 4464},
        {"-129", "-32769", 127, 32767},
        {"255.9", "65535", -1, -1},
        {"-3.7", "-12.9", -3, -12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        fixtures::XmlTable t("rule_client", "rule");
        t.record().field("key", "initial_language").field("value", c.language);
        t.record().field("key", "package_shop_weapon_dagger").field("value", c.dagger);
        RuleFile file(t);
        GameData& data = *GameData::GetInstance();
        ASSERT_TRUE(data.Init());
        EXPECT_EQ(data.GetClientRule().initial_language, c.wantLanguage);
        EXPECT_EQ(data.GetClientRule().package_shop_weapon_dagger, c.wantDagger);
    }
}

}  // namespace
