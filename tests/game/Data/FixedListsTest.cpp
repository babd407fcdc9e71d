// The built-in lists of the data store (sheets, frame animations and the
// prologue scenes), the store's table forwarders, and the repair of stored
// reward-ad cooldowns against the common rules.
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/SpriteInfoData.h"
#include "Classes/App/StoredData.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/EnhancementTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "framework/Base/Clock.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/KeyValueStore.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/TableFixtures.h"

using eng::test::Headless;
using eng::test::HeadlessConfig;
using fixtures::XmlTable;

namespace {

// Checks the lists GameData builds in code, its lookups into the common tables, and the limit that
// the common rules put on stored cooldowns. Scenes and sprite lists need no table from the test,
// while the later tests place encoded tables in the key/value store of a running Headless and then
// load them. Nearly all of it goes through the one GameData instance, whose Release must leave it
// ready for another start.
GameData& data() { return *GameData::GetInstance(); }

TEST(PrologueScenes, SevenScenesCutFromTheStepTablesInOrder) {
    Headless h;
    ASSERT_TRUE(data().Load());
    // Three arrays indexed by scene position. The durations have exact binary forms, so comparing
    // floats for equality is sound.
    const float durations[] = {8.0f, 9.0f, 9.0f, 12.5f, 2.0f, 8.0f, 4.5f};
    const size_t animations[] = {1, 2, 2, 3, 1, 1, 1};
    const size_t texts[] = {2, 1, 2, 3, 0, 3, 1};
    for (long i = 0; i < 7; ++i) {
        const SceneInfoData* s = data().GetSceneInfoDataByIndex(i);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->duration, durations[i]) << i;
        EXPECT_EQ(s->animations.size(), animations[i]) << i;
        EXPECT_EQ(s->texts.size(), texts[i]) << i;
        // Steps number their scenes from 1, so the scene at position 3 may only hold steps marked
        // 4. A cut in the wrong place would bring in a step of a neighbouring scene.
        for (const auto& a : s->animations) EXPECT_EQ(a.scene, i + 1);
        for (const auto& t : s->texts) EXPECT_EQ(t.scene, i + 1);
    }
    EXPECT_EQ(data().GetSceneInfoDataByIndex(7), nullptr);
    EXPECT_EQ(data().GetSceneInfoDataByIndex(-1), nullptr);

    const SceneInfoData* four = data().GetSceneInfoDataByIndex(3);
    for (const auto& a : four->animations) EXPECT_EQ(a.skeleton, "monster");
    EXPECT_EQ(four->animations[2].animation, "3_loop");
    EXPECT_TRUE(four->animations[2].loop);
    EXPECT_FALSE(four->animations[0].loop);
    // The numbering of the texts runs on across scenes: the first three hold 2 + 1 + 2 = 5, so
    // scene four begins with 6. Eight texts come before scene six, which makes its second one
    // number 10.
    EXPECT_EQ(four->texts[0].textAlias, "TEXT_CHALLENGE_TOWER_PROLOGUE_6");
    EXPECT_EQ(four->texts[2].time, 3.5f);
    const SceneInfoData* three = data().GetSceneInfoDataByIndex(2);
    EXPECT_EQ(three->animations[1].animation, "2_loof");  // as the skeleton names it
    const SceneInfoData* six = data().GetSceneInfoDataByIndex(5);
    EXPECT_TRUE(six->texts[0].dialogueBox);
    EXPECT_EQ(six->texts[1].textAlias, "TEXT_CHALLENGE_TOWER_PROLOGUE_10");
    EXPECT_FALSE(data().GetSceneInfoDataByIndex(0)->texts[0].dialogueBox);

    data().Release();
    EXPECT_EQ(data().GetSceneInfoDataByIndex(0), nullptr);
    ASSERT_TRUE(data().Load());
    EXPECT_NE(data().GetSceneInfoDataByIndex(6), nullptr);
    EXPECT_EQ(data().GetSceneInfoDataByIndex(7), nullptr);  // built once per start-up
}

// TIP_1 is fine but hint is an unknown element, so the tips fail. Load passes the failure on and
// the scenes, built later in the start-up, are never made.
TEST(PrologueScenes, AFailingTipFileLeavesTheScenesUnbuilt) {
    eng::test::TempDir assets;
    assets.write("tip.xml", "<tips><tip><alias>TIP_1</alias><hint>x</hint></tip></tips>");
    HeadlessConfig c;
    c.assetRoot = assets.path;
    Headless h{c};
    EXPECT_FALSE(data().Load());
    EXPECT_EQ(data().GetSceneInfoDataByIndex(0), nullptr);
    EXPECT_EQ(data().GetPotionRecommendDataByIndex(0), nullptr);
}

// The counts are not known from the start: each is 0 until its own list is first asked for, and
// asking for the sheets leaves the sprite count at 0. Code that reads a count must fetch the list
// before it.
TEST(SpriteLists, HandingOutAListSetsItsCountAndARestartSetsItBack) {
    Headless h;
    EXPECT_EQ(data().GetTextureCount(), 0u);
    EXPECT_EQ(data().GetSpriteInfoCount(), 0u);
    const auto& sheets = data().GetTextureData();
    EXPECT_EQ(&sheets, &data().GetTextureData());
    EXPECT_EQ(data().GetTextureCount(), 53u);
    EXPECT_EQ(data().GetSpriteInfoCount(), 0u);
    const auto& info = data().GetSpriteInfoData();
    EXPECT_EQ(data().GetSpriteInfoCount(), 7u);
    // The enumerators serve as positions in the list, so their order and the order of the file
    // names have to change together.
    EXPECT_EQ(sheets[size_t(TEXTURE_SET_EFFECT)], "effect.plist");
    EXPECT_EQ(sheets[size_t(TEXTURE_SET_BG_LOBBY_3)], "bg_lobby_3.plist");
    EXPECT_EQ(sheets[size_t(TEXTURE_SET_BG_LOBBY_LOW_QUALITY)], "bg_lobby_low_quality.plist");
    // Play times: frame count times the delay, in float.
    const SpriteInfoData& red = info[SPRITE_TYPE_RED_EFFECT];
    EXPECT_EQ(float(red.frameCount) * red.delay, 2.0f);
    const SpriteInfoData& boom = info[SPRITE_TYPE_EXPLOSION];
    // The expected value is written as a product so that both sides are rounded in the same float
    // step.
    EXPECT_EQ(float(boom.frameCount) * boom.delay, 6.0f * 0.1f);
    EXPECT_EQ(boom.animated, 1);
    EXPECT_EQ(info[SPRITE_TYPE_FOUNTAIN].sheet, TEXTURE_SET_BG_LOBBY_3);
    data().Release();
    EXPECT_EQ(data().GetTextureCount(), 0u);
    EXPECT_EQ(data().GetSpriteInfoCount(), 0u);
    // Release sets the count back, but asking again still hands out all 53 sheets.
    EXPECT_EQ(data().GetTextureData().size(), 53u);
}

// Adds the cache key to whatever settings the given config already has, so it can be laid over
// gameConfig as well as over a default one. It must be the key that cache encodes with, or the
// stored tables could not be read.
HeadlessConfig withTestKey(HeadlessConfig c = {}) {
    c.settings[fixtures::kCacheKeySetting] = fixtures::kTestCacheKey;
    return c;
}

// Stores a table in encoded form under the key belonging to its table number. It needs a running
// Headless, since it writes to that one's store, and has to be called before the load that should
// find the table. The length is passed along, so the entry need not be plain text.
void cache(Headless& h, int type, const std::string& table) {
    const std::string entry = fixtures::CacheEntry(table, fixtures::kTestCacheKey);
    h.kv().setData(fixtures::StoredKeyOf(type), entry.data(), entry.size());
}

TEST(StoreLookups, TheStoreAnswersTheMostUsedLookupsOnceTheTablesAreLoaded) {
    Headless h{withTestKey()};
    EXPECT_EQ(data().GetWeaponData(1), nullptr);  // nothing before Load
    XmlTable weapon;
    weapon.record({{"data_id", "1"}, {"weapon_type", "WEAPON_MACE"}}).version(2);
    cache(h, 8, weapon.text());
    XmlTable armor;
    armor.record({{"data_id", "2"}, {"equipment_type", "EQUIPMENT_SHIELD"}});
    cache(h, 1, armor.text());
    XmlTable accessory;
    accessory.record({{"data_id", "3"}, {"type", "EQUIPMENT_BELT"}});
    cache(h, 15, accessory.text());
    XmlTable weaponValue;
    weaponValue.record({{"weapon_type", "WEAPON_MACE"}, {"one_hand", "y"}, {"damage_scale", "1.5"}});
    cache(h, 7, weaponValue.text());
    XmlTable armorValue;
    armorValue.record({{"equipment_type", "EQUIPMENT_SHIELD"}, {"armor_type", "ARMOR_PLATE"}, {"hp", "1.25"}});
    cache(h, 21, armorValue.text());
    ASSERT_TRUE(data().Load());
    EXPECT_EQ(data().GetWeaponData(1), nullptr);  // the start-up pass stops at the version
    // The second pass is what makes the tables available; callers that stop after Load get null
    // from these lookups.
    ASSERT_TRUE(data().LoadAllCommonData());
    ASSERT_NE(data().GetWeaponData(1), nullptr);
    EXPECT_EQ(data().GetWeaponData(1)->weaponType, WEAPON_TYPE_MACE);
    EXPECT_EQ(data().GetArmorData(2)->equipmentType, EQUIPMENT_TYPE_SHIELD);
    EXPECT_EQ(data().GetAccessoryData(3)->type, EQUIPMENT_TYPE_BELT);
    // Enhancement values are found by two keys together. The record says one_hand y, so only the
    // lookup with true finds it and the one with false gives null.
    EXPECT_EQ(data().GetWeaponEnhanceValueData(WEAPON_TYPE_MACE, true)->damageScale, 1.5f);
    EXPECT_EQ(data().GetArmorEnhanceValueData(EQUIPMENT_TYPE_SHIELD, ARMOR_TYPE_PLATE)->hp, 1.25f);
    EXPECT_EQ(data().GetWeaponEnhanceValueData(WEAPON_TYPE_MACE, false), nullptr);
    data().Release();
    EXPECT_EQ(data().GetArmorData(2), nullptr);
}

// Stored ends are absolute times in seconds. An end counts as wrong only when it lies more than 10
// s beyond now plus the rule: with a diamond rule of 600, now + 611 is cut to now + 600 while now
// + 610 stays.
TEST(RewardAdCooldowns, AStoredEndTooFarAheadIsBroughtBackToTheRule) {
    Headless h{withTestKey(eng::test::gameConfig())};
    XmlTable rule;
    rule.record({{"key", "reward_ad_gold_cooltime"}, {"value", "60"}, {"key", "reward_ad_diamond_cooltime"},
                 {"value", "600"}, {"key", "reward_ad_equipment_randombox_cooltime"}, {"value", "1800"}})
        .version(1);
    // The rule table is stored before the launch and loaded before the first reset, because the
    // reset measures the stored ends against it.
    cache(h, 4, rule.text());
    h.launch(&AppInitEntry);
    ASSERT_TRUE(data().LoadAllCommonData());
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    ASSERT_NE(stored, nullptr);
    // Read once and shared by all rows; the wanted values hold as long as the reset sees the same
    // second.
    const int32_t now = int32_t(Clock::GetCurrentTimeS());
    struct Case {
        int32_t gold, diamond, box;
        int32_t wantGold, wantDiamond, wantBox;
    } cases[] = {
        // Beyond the rule by more than 10 s: set to now plus the rule.
        {now + 9999, now + 611, now + 1811, now + 9999, now + 600, now + 1800},
        // Within 10 s of it, or before it: left as stored.
        {now, now + 610, now + 1810, now, now + 610, now + 1810},
        {0, now - 5, 0, 0, now - 5, 0},
    };
    for (const Case& c : cases) {
        // All three ends are written anew for each row, so nothing repaired in one row carries
        // over to the next.
        stored->SaveRewardAdCooltime(REWARD_AD_GOLD, c.gold);
        stored->SaveRewardAdCooltime(REWARD_AD_DIAMOND, c.diamond);
        stored->SaveRewardAdCooltime(REWARD_AD_EQUIPMENT_RANDOMBOX, c.box);
        stored->ResetWrongRewardTime();
        const auto& s = stored->GetSettings();
        // The first row stores now + 9999 against a gold rule of 60, and it still comes back
        // unchanged.
        EXPECT_EQ(s.rewardAdCooltime[REWARD_AD_GOLD], c.wantGold);  // the gold ad is left alone
        EXPECT_EQ(s.rewardAdCooltime[REWARD_AD_DIAMOND], c.wantDiamond);
        EXPECT_EQ(s.rewardAdCooltime[REWARD_AD_EQUIPMENT_RANDOMBOX], c.wantBox);
    }
}

}  // namespace
