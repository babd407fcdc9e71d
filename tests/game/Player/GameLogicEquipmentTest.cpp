// The equipment rules: the values a piece gives at a step, option names and
// formats, the next enhancement step and whether the player can pay it,
// grade frames, weapon-bonus columns and quality texts.
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::logCount;
using eng::test::WorldPlayer;
using eng::test::WorldTablesGame;
namespace rows = fixtures::world_rows;

// One expected result: a piece at a step and its thirteen values. The array is positional, so its
// order must stay that of valuesOf. Trailing values left out of a row are zero by aggregate
// initialization, which is how the row with empty braces asks for thirteen zeros.
struct Ability {
    const char* what;
    EquipmentType type;
    int16_t id;
    int step;
    // max, min, speed, crit, crit damage, balance, accuracy, hp, dodge,
    // defense, weight, penetration, range
    float v[13];
};

// Flattens the named fields into the order of Ability::v so that one loop can compare them by
// index. That loop runs to the size of this vector, so a value added here needs a matching slot in
// v, or the loop reads past the array.
std::vector<float> valuesOf(const EquipmentAbilityValues& a) {
    return {a.max_damage, a.min_damage, a.attack_speed, a.critical_prob, a.critical_damage, a.balance, a.accuracy,
            a.hp,         a.dodge,      a.defense,      a.weight,        a.penetration,     a.attack_range};
}

// Checks which values grow and how. Growth by a factor compounds: the sword's 100 damage at 10
// percent gives 100 x 1.1 x 1.1 = 121 at step 2. Growth by an amount is linear: the helmet's
// defense is 5 + 3 x 2 = 11 at step 3. A negative step gives the base values.
TEST(EquipmentAbility, ValuesAtAStep) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    const Ability cases[] = {
        {"sword, base", EQUIPMENT_TYPE_WEAPON, rows::kSword, 0, {100, 80, 1.25f, 0.5f, 1.5f, 0.25f, 0.75f, 0, 0, 0, 0, 0, 2}},
        {"sword, a negative step", EQUIPMENT_TYPE_WEAPON, rows::kSword, -3,
         {100, 80, 1.25f, 0.5f, 1.5f, 0.25f, 0.75f, 0, 0, 0, 0, 0, 2}},
        // damage x 1.1^2, chance and accuracy x 1.05^2; speed, crit damage,
        // balance and range stay.
        {"sword, step 2", EQUIPMENT_TYPE_WEAPON, rows::kSword, 2,
         {121, 96.8f, 1.25f, 0.55125f, 1.5f, 0.25f, 0.826875f, 0, 0, 0, 0, 0, 2}},
        {"bow, step 1", EQUIPMENT_TYPE_WEAPON, rows::kBow, 1, {99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // hp x 1.1^3, dodge + 0.5 a step, defense + 2 a step.
        {"helmet, step 3", EQUIPMENT_TYPE_HELMET, rows::kHelmet, 3, {0, 0, 0, 0, 0, 0, 0, 133.1f, 3, 11, 0, 0, 0}},
        {"helmet, base", EQUIPMENT_TYPE_HELMET, rows::kHelmet, 0, {0, 0, 0, 0, 0, 0, 0, 100, 1.5f, 5, 0, 0, 0}},
        // Factors above 0 compound; accuracy and crit damage (0) stay; damage
        // +2 and weight +1 a step.
        {"ring, step 2", EQUIPMENT_TYPE_RING, rows::kRing, 2,
         {7, 6, 0.11025f, 0.242f, 0.3f, 0.4f, 0.5f, 60.5f, 1.21f, 1.21f, 6, 2.88f, 0}},
        {"ring, base", EQUIPMENT_TYPE_RING, rows::kRing, 0, {3, 2, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 50, 1, 1, 4, 2, 0}},
        {"earring, a negative gain", EQUIPMENT_TYPE_EARRING, rows::kEarring, 3, {4.5f, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"another kind", EquipmentType(9), rows::kSword, 2, {}},
    };
    for (const Ability& c : cases) {
        // The step count is passed as an absolute step, and each call starts again from the table
        // row, so the order of the cases does not matter.
        std::vector<float> got = valuesOf(GameLogic::GetEquipmentAbility(c.type, c.id, c.step));
        // The tolerance covers float rounding in the compounded products, such as 0.5 x 1.05 x
        // 1.05 = 0.55125. The index in the message is the position in v.
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.v[i], 1e-4f) << c.what << ", value " << i;
    }
    // Matching by prefix counts error lines whatever their text. The count must be zero after all
    // the cases, so an equipment type outside the known kinds gives zeros without logging an
    // error.
    EXPECT_EQ(logCount("ERROR,", eng::test::Match::Prefix), 0u);
}

// Two kinds of missing data are kept apart. Without a row for the piece there is nothing to start
// from and the values are zero. Without an enhancement row the piece keeps its base values at a
// step above 0. Both log an error, and the expected counts of 1 also show that one call logs its
// error once.
TEST(EquipmentAbility, MissingRowsAreLoggedAndGiveZeroOrBaseValues) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    EXPECT_EQ(GameLogic::GetEquipmentAbility(EQUIPMENT_TYPE_WEAPON, 999, 1).max_damage, 0.0f);
    EXPECT_EQ(logCount("ERROR,weapon data is null, dataId:999"), 1u);
    EXPECT_EQ(GameLogic::GetEquipmentAbility(EQUIPMENT_TYPE_BODY, 999, 1).hp, 0.0f);
    EXPECT_EQ(logCount("ERROR,armor data is null, dataId:999"), 1u);
    EXPECT_EQ(GameLogic::GetEquipmentAbility(EQUIPMENT_TYPE_RING, 999, 1).hp, 0.0f);
    EXPECT_EQ(logCount("ERROR,accessory data is null, dataId:999"), 1u);
    // No value row of the kind: the row's own values.
    EXPECT_EQ(GameLogic::GetEquipmentAbility(EQUIPMENT_TYPE_WEAPON, rows::kSpear, 4).max_damage, 200.0f);
    // The weapon message names the weapon type and the hand flag, while the armor and accessory
    // messages name the piece's data id. The text is compared with the log as it is written,
    // spelling included.
    EXPECT_EQ(logCount("ERROR,invalid weaopn enhance value data, weaponType:5, oneHande:1"), 1u);
    EXPECT_EQ(GameLogic::GetEquipmentAbility(EQUIPMENT_TYPE_SHIELD, rows::kShield, 4).hp, 50.0f);
    EXPECT_EQ(logCount("ERROR,invalid armor enhance value data, dataId:203"), 1u);
    EXPECT_EQ(GameLogic::GetEquipmentAbility(EQUIPMENT_TYPE_BELT, rows::kBelt, 4).weight, 20.0f);
    EXPECT_EQ(logCount("ERROR,invalid accessory enhance value data, dataId:303"), 1u);
    // At step 0 no value row is looked for.
    GameLogic::GetEquipmentAbility(EQUIPMENT_TYPE_BELT, rows::kBelt, 0);
    // The same message was logged once by the belt at step 4. A lookup at step 0 would raise the
    // count to 2, so an unchanged 1 shows that the lookup was skipped.
    EXPECT_EQ(logCount("ERROR,invalid accessory enhance value data, dataId:303"), 1u);
}

// Option ids are laid out in blocks, and within a block the stat moves slowest. Melee names fill
// 15 to 42, hand names 43 to 56, ranged names 60 to 80 and long-range names 81 to 87. Ids 57 to 59
// stand between the blocks and have names of their own.
TEST(EquipmentOptions, NamesByBlockAndFormats) {
    // The order of these arrays is part of the expectation, because a position in them becomes an
    // offset in the id. Reordering one shifts the expected ids.
    const char* stats[] = {"MAX_DAMAGE", "MIN_DAMAGE", "ACCURACY", "BALANCE", "CRITICAL_PROB", "CRITICAL_DAMAGE",
                           "ATTACK_SPEED"};
    const char* melee[] = {"SPEAR", "SWORD", "AXE", "MACE"};
    const char* hands[] = {"ONE_HAND", "TWO_HAND"};
    const char* ranged[] = {"BOW", "GUN", "WAND"};
    // For example s = 4 and w = 2 give id 15 + 16 + 2 = 33, which must be
    // EQUIPMENT_OPTION_CRITICAL_PROB_AXE.
    for (int s = 0; s < 7; ++s) {
        const std::string stat = std::string("EQUIPMENT_OPTION_") + stats[s] + "_";
        for (int w = 0; w < 4; ++w) EXPECT_EQ(GameLogic::GetOptionName(15 + 4 * s + w), stat + melee[w]);
        for (int h = 0; h < 2; ++h) EXPECT_EQ(GameLogic::GetOptionName(43 + 2 * s + h), stat + hands[h]);
        for (int w = 0; w < 3; ++w) EXPECT_EQ(GameLogic::GetOptionName(60 + 3 * s + w), stat + ranged[w]);
        EXPECT_EQ(GameLogic::GetOptionName(81 + s), stat + "LONG_RANGE");
    }
    // Covers ids outside the regular blocks, the last id of the long-range block, and the ids just
    // beyond both ends. Ids 0, 88 and -1 give empty strings for both name and format.
    struct Case {
        int id;
        const char* name;
        const char* format;
    } cases[] = {
        {1, "COMMON_ABILITY_DAMAGE", "COMMON_ADD_PERCENT"},    {14, "COMMON_ABILITY_GOLD", "COMMON_ADD_PERCENT"},
        {57, "EQUIPMENT_OPTION_HP", "COMMON_ADD_VALUE"},       {58, "EQUIPMENT_OPTION_EXP", "COMMON_ADD_PERCENT"},
        {59, "COMMON_ABILITY_WEIGHT", "COMMON_ADD_VALUE"},     {87, "EQUIPMENT_OPTION_ATTACK_SPEED_LONG_RANGE", "COMMON_ADD_PERCENT"},
        {0, "", ""},                                           {88, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameLogic::GetOptionName(c.id), c.name) << c.id;
        EXPECT_EQ(GameLogic::GetOptionFormat(c.id), c.format) << c.id;
    }
}

// The info describes the step after the one the piece has. In these rows a step costs its own
// number in scrolls and 100 times that in gold, so a sword at 24 pays 25 scrolls and 2500 gold.
// The chance falls by 30 a step from 1000: 1000 - 24 x 30 = 280.
TEST(EquipmentEnhancement, TheNextStepOfAPiece) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    // At the last step the chance and the costs are zero, but the maximum, grade and name are
    // still filled in. The same holds for a grade without enhancement rows, whose maximum stays
    // 25. An unknown kind or a missing row leaves everything at zero and the name empty.
    struct Case {
        const char* what;
        int8_t type;
        int16_t id;
        int8_t step;
        int prob, max;
        int16_t scrolls;
        int64_t gold;
        int grade;
        const char* name;
    } cases[] = {
        {"sword 0", 1, rows::kSword, 0, 1000, 25, 1, 100, 1, "WEAPON_NAME_101"},
        {"sword 24", 1, rows::kSword, 24, 280, 25, 25, 2500, 1, "WEAPON_NAME_101"},
        {"sword at its last step", 1, rows::kSword, 25, 0, 25, 0, 0, 1, "WEAPON_NAME_101"},
        {"body 4", 3, rows::kBody, 4, 880, 25, 5, 500, 2, ""},
        {"ring 19", 5, rows::kRing, 19, 430, 20, 20, 2000, 1, "ACCESSORY_NAME_301"},
        {"ring at its last step", 5, rows::kRing, 20, 0, 20, 0, 0, 1, "ACCESSORY_NAME_301"},
        {"a spear of a grade without rows", 1, rows::kSpear, 0, 0, 25, 0, 0, 3, ""},
        {"another kind", 9, rows::kSword, 0, 0, 0, 0, 0, 0, ""},
        {"no row", 1, 999, 0, 0, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        EquipmentEnhancementInfo i =
            GameLogic::GetEquipmentEnhancementInfo(WorldPlayer::Piece(1, c.type, c.id, c.step));
        EXPECT_EQ(i.success_prob, c.prob) << c.what;
        EXPECT_EQ(i.max_step, c.max) << c.what;
        EXPECT_EQ(i.scroll_count, c.scrolls) << c.what;
        EXPECT_EQ(i.gold_cost, c.gold) << c.what;
        EXPECT_EQ(i.grade, c.grade) << c.what;
        EXPECT_EQ(i.name_alias, c.name) << c.what;
    }
    EXPECT_EQ(logCount("ERROR,weapon data is null, dataId:999"), 1u);
}

// Gives each test a launched game and its user, plus helpers that set up gold, pieces and scrolls.
// The tests then look at both the returned answer and the system message, since the message tells
// which condition failed.
struct EnhancementCheck : ::testing::Test {
    WorldTablesGame game;
    User* u = nullptr;
    void SetUp() override {
        // A fatal failure here keeps googletest from running the test body, so u is not used while
        // it is still null.
        ASSERT_TRUE(game.ready());
        u = game.user();
    }
    // Sets the gold by feeding the world a connect response instead of calling a setter. The
    // packet is zero except for the amount, written as eight little-endian bytes at offset 54:
    // 1999 is 0x7CF, so bytes 54 and 55 become CF and 07.
    void gold(int64_t g) {
        std::vector<uint8_t> login(4607, 0);
        for (int i = 0; i < 8; ++i) login[54 + size_t(i)] = uint8_t(uint64_t(g) >> (8 * i));
        PacketBase p(GameMessage::ConnectServerRes, login.data(), login.size());
        game.world()->ProcessPacket(&p);
    }
    void piece(int64_t id, int8_t type, int16_t dataId, int8_t step) {
        u->GetEquipmentManager()->Add(WorldPlayer::Piece(id, type, dataId, step), false);
    }
    // The id is passed to Item twice, so a scroll kind has one predictable entry that UpdateItem
    // can address later. A count of 0 still adds an entry, which one test below relies on.
    void scrolls(int16_t id, int32_t count) { u->GetInventory()->Add(WorldPlayer::Item(id, ITEM_TYPE_CONSUMABLE, id, count)); }
    // Compares by the looked-up text, not by the alias, so two aliases with the same text could
    // not be told apart here.
    static bool shown(const char* alias) {
        return GameController::GetInstance()->checkSameSystemMessage(TextManager::GetInstance()->GetTextData(alias));
    }
};

// Walks the conditions in the order they are checked, changing one thing at a time so that each
// refusal has a single cause. The order matters to the player: with both gold and scrolls short,
// only the gold message appears.
TEST_F(EnhancementCheck, GoldFirstThenTheScrollOfTheStep) {
    piece(1, EQUIPMENT_TYPE_WEAPON, rows::kSword, 19);  // step 20 costs 2000 gold and 20 scrolls
    gold(1999);
    EXPECT_FALSE(GameLogic::CheckEquipmentEnhancement(1));
    EXPECT_TRUE(shown("ERROR_NOT_ENOUGH_MONEY"));
    EXPECT_FALSE(shown("ENHANCEMENT_SCROLLE_NOT_ENOUGH")) << "gold and scrolls short: only the gold is told";
    // Gold equal to the cost passes the first condition, so the refusal now comes from the
    // scrolls.
    gold(2000);
    EXPECT_FALSE(GameLogic::CheckEquipmentEnhancement(1));
    EXPECT_TRUE(shown("ENHANCEMENT_SCROLLE_NOT_ENOUGH"));
    scrolls(2120, 50);  // the scroll of the higher steps does not serve step 19
    EXPECT_FALSE(GameLogic::CheckEquipmentEnhancement(1));
    // One scroll short of the 20 that are needed.
    scrolls(2000, 19);
    EXPECT_FALSE(GameLogic::CheckEquipmentEnhancement(1));
    u->GetInventory()->UpdateItem(ITEM_TYPE_CONSUMABLE, 2000, 20, 0);
    EXPECT_TRUE(GameLogic::CheckEquipmentEnhancement(1)) << "gold and scrolls equal to the cost are enough";
    // From step 20 on weapons and armor take the other scroll.
    piece(2, EQUIPMENT_TYPE_HELMET, rows::kHelmet, 20);  // step 21: 2100 gold, 21 scrolls
    // The 50 scrolls of id 2120 added earlier cover the 21 needed. The piece and the scrolls are
    // still held after another connect response, so gold can be set at any point in these tests.
    gold(5000);
    EXPECT_TRUE(GameLogic::CheckEquipmentEnhancement(2));
    // UpdateItem replaces the count instead of adding to it: the 50 become 20, one below the cost,
    // and the check fails.
    u->GetInventory()->UpdateItem(ITEM_TYPE_CONSUMABLE, 2120, 20, 0);
    EXPECT_FALSE(GameLogic::CheckEquipmentEnhancement(2));
}

// A ring at step 0 needs 100 gold and one scroll of id 2080. The 99 scrolls of id 2000, which
// serve weapons at low steps, do not count towards it.
TEST_F(EnhancementCheck, AccessoriesTakeTheirOwnScroll) {
    piece(1, EQUIPMENT_TYPE_RING, rows::kRing, 0);
    gold(100);
    scrolls(2000, 99);
    EXPECT_FALSE(GameLogic::CheckEquipmentEnhancement(1));
    scrolls(2080, 1);
    EXPECT_TRUE(GameLogic::CheckEquipmentEnhancement(1));
}

// At step 25 the cost is 0 gold and 0 scrolls, yet the check first needs an inventory entry for
// the scroll. Without one it fails with the scroll message. With an entry of count 0 it passes,
// because 0 held covers 0 needed.
TEST_F(EnhancementCheck, NoScrollHeldFailsEvenWhenNoneIsNeeded) {
    piece(1, EQUIPMENT_TYPE_WEAPON, rows::kSword, 25);  // past the last step: nothing to pay
    EXPECT_FALSE(GameLogic::CheckEquipmentEnhancement(1));
    EXPECT_TRUE(shown("ENHANCEMENT_SCROLLE_NOT_ENOUGH"));
    scrolls(2120, 0);
    EXPECT_TRUE(GameLogic::CheckEquipmentEnhancement(1));
}

// An id that matches no piece is refused before the price is considered, so the gold message does
// not appear.
TEST_F(EnhancementCheck, NoPieceNoCheck) {
    EXPECT_FALSE(GameLogic::CheckEquipmentEnhancement(0));
    EXPECT_FALSE(GameLogic::CheckEquipmentEnhancement(77));
    EXPECT_FALSE(shown("ERROR_NOT_ENOUGH_MONEY"));
}

// Grades without a frame, here the legend grade and none, give an empty file name, which a caller
// has to handle.
TEST(EquipmentLooks, GradeFramesBonusColumnsAndQuality) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    EXPECT_EQ(GameLogic::GetEquipmentGradeFrame(EQUIPMENT_GRADE_NORMAL), "icon_normal.png");
    EXPECT_EQ(GameLogic::GetEquipmentGradeFrame(EQUIPMENT_GRADE_RARE), "icon_rare.png");
    EXPECT_EQ(GameLogic::GetEquipmentGradeFrame(EQUIPMENT_GRADE_UNIQUE), "icon_unick.png");
    EXPECT_EQ(GameLogic::GetEquipmentGradeFrame(EQUIPMENT_GRADE_LEGEND), "");
    EXPECT_EQ(GameLogic::GetEquipmentGradeFrame(EQUIPMENT_GRADE_NONE), "");
    // The column depends on both the weapon's kind and its hands: the two swords differ, while the
    // dagger shares the one-hand sword's column. An id without a row also falls back to that
    // column.
    struct Case {
        int16_t id;
        WeaponBonusType column;
    } cases[] = {{rows::kSword, WEAPON_BONUS_ONE_HAND_SWORD}, {rows::kTwoHandSword, WEAPON_BONUS_TWO_HAND_SWORD},
                 {rows::kBow, WEAPON_BONUS_BOW},               {rows::kDagger, WEAPON_BONUS_ONE_HAND_SWORD},
                 {rows::kSpear, WEAPON_BONUS_SPEAR},           {999, WEAPON_BONUS_ONE_HAND_SWORD}};
    for (const Case& c : cases) EXPECT_EQ(GameLogic::GetWeaponBonusType(c.id), c.column) << c.id;
    // The quality is rounded to a whole percent, not cut off: 42.6 becomes 43, and 0.2 becomes 0.
    EXPECT_EQ(GameLogic::GetEquipmentQualityStr(42.6f), "43%");
    EXPECT_EQ(GameLogic::GetEquipmentQualityStr(7.0f), "7%");
    EXPECT_EQ(GameLogic::GetEquipmentQualityStr(0.2f), "0%");
}

}  // namespace
