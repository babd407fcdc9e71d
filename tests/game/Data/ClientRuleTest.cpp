// The client rule file read as key/value records: every key reaches its
// member, read through a float toward zero.
#include <gtest/gtest.h>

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

// Writes a rule table with one record per key, lets GameData::Init read it and compares every
// member of the resulting ClientRule. Each key gets its own number, so two members that were
// swapped would show up as well as one that was never set. The table has to be in the asset folder
// before the Headless starts and Init runs.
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
    // Gives 100.7 for the first key up to 114.7 for the fifteenth. The members must hold 100 to
    // 114; rounding to nearest would make the first one 101.
    for (const char* k : keys) t.record().field("key", k).field("value", std::to_string(100 + n++) + ".7");
    // A key that no member belongs to is passed over: Init still succeeds.
    t.record().field("key", "package_shop_weapon_laser").field("value", "9");
    eng::test::TempDir assets;
    assets.write("rule_client.xml", t.text());
    eng::test::HeadlessConfig c;
    c.assetRoot = assets.path;
    eng::test::Headless h{c};
    GameData& data = *GameData::GetInstance();
    ASSERT_TRUE(data.Init());
    const ClientRule& r = data.GetClientRule();
    EXPECT_EQ(r.initial_language, 1);
    // Must stay in the same order as keys, because the loop below pairs the two arrays by position
    // and expects 100 + i.
    const int16_t got[] = {r.package_shop_weapon_dagger, r.package_shop_weapon_sword, r.package_shop_weapon_axe,
                           r.package_shop_weapon_mace,   r.package_shop_weapon_spear, r.package_shop_weapon_bow,
                           r.package_shop_weapon_gun,    r.package_shop_weapon_wand,  r.package_shop_armor_helmet,
                           r.package_shop_armor_body,    r.package_shop_armor_shield,
                           r.package_shop_equipment_transform, r.recommend_region_diffcult_low,
                           r.recommend_region_diffcult_mid, r.recommend_region_diffcult_high};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(got[i], 100 + i) << keys[i];
    EXPECT_TRUE(logged("DEBUG,version:3"));
}

}  // namespace
