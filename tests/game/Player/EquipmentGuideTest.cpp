// The equipment guide: its lists from the tables, the collected entries,
// the open rewards by kind and hand, the chosen looks and the badges.
#include <gtest/gtest.h>

#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::logCount;
using eng::test::WorldPlayer;
using eng::test::WorldTablesGame;
namespace rows = fixtures::world_rows;

std::vector<int16_t> ids(const EquipmentGuideManager& g, EquipmentType t, EquipmentGrade grade) {
    std::vector<int16_t> out;
    for (int i = 0; i < g.GetEquipmentDataInfoSize(t, grade); ++i) out.push_back(g.GetDataInfo(t, grade, i).data_id);
    return out;
}

TEST(EquipmentGuide, ListsByKindAndGradeInAscendingValueWithoutTranscendedRows) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    EquipmentGuideManager g;
    ASSERT_TRUE(g.Init());
    // Normal weapons by max damage: daggers 10.9 and 10.2 both count 10 and
    // keep table order, then the bow (90) and the sword (100); the
    // transcended sword is left out.
    EXPECT_EQ(ids(g, EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_NORMAL),
              std::vector<int16_t>({rows::kDagger, rows::kDagger2, rows::kBow, rows::kSword}));
    EXPECT_EQ(g.GetDataInfo(EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_NORMAL, 0).sort_value, 10);
    EXPECT_EQ(ids(g, EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_RARE), std::vector<int16_t>({rows::kTwoHandSword}));
    EXPECT_EQ(ids(g, EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_UNIQUE), std::vector<int16_t>({rows::kSpear}));
    // Helmets by base hp.
    EXPECT_EQ(ids(g, EQUIPMENT_TYPE_HELMET, EQUIPMENT_GRADE_NORMAL), std::vector<int16_t>({rows::kHelmet2, rows::kHelmet}));
    EXPECT_EQ(ids(g, EQUIPMENT_TYPE_BODY, EQUIPMENT_GRADE_RARE), std::vector<int16_t>({rows::kBody}));
    // Accessories: rings and necklaces by hp, earrings by max damage, belts by weight.
    EXPECT_EQ(g.GetDataInfo(EQUIPMENT_TYPE_RING, EQUIPMENT_GRADE_NORMAL, 0).sort_value, 50);
    EXPECT_EQ(g.GetDataInfo(EQUIPMENT_TYPE_EARRING, EQUIPMENT_GRADE_RARE, 0).sort_value, 7);
    EXPECT_EQ(g.GetDataInfo(EQUIPMENT_TYPE_BELT, EQUIPMENT_GRADE_NORMAL, 0).sort_value, 20);
    EXPECT_EQ(g.GetDataInfo(EQUIPMENT_TYPE_NECKLACE, EQUIPMENT_GRADE_NORMAL, 0).sort_value, 30);
    // Outside a list: an empty piece.
    EXPECT_EQ(g.GetDataInfo(EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_NORMAL, 4).data_id, 0);
    EXPECT_EQ(g.GetDataInfo(EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_NORMAL, -1).data_id, 0);
    EXPECT_EQ(g.GetEquipmentDataInfoSize(EquipmentType(9), EQUIPMENT_GRADE_NORMAL), 0);
    // A second build starts afresh.
    ASSERT_TRUE(g.Init());
    EXPECT_EQ(g.GetEquipmentDataInfoSize(EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_NORMAL), 4);
}

TEST(EquipmentGuide, EntriesByKeyAndIndex) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    EquipmentGuideManager g;
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_HELMET, rows::kHelmet, false), false);
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kBow, false), false);
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kSword, false), false);
    EXPECT_EQ(g.GetCount(), 3);
    ASSERT_NE(g.GetByIndex(0), nullptr);
    EXPECT_EQ(g.GetByIndex(0)->GetProp().dataId(), rows::kSword) << "ascending key: type first, then data id";
    EXPECT_EQ(g.GetByIndex(1)->GetProp().dataId(), rows::kBow);
    EXPECT_EQ(g.GetByIndex(2)->GetProp().dataId(), rows::kHelmet);
    EXPECT_EQ(g.GetByIndex(3), nullptr);
    EXPECT_EQ(g.GetByIndex(-1), nullptr);
    EXPECT_EQ(g.GetByIndex(0)->GetKey(), (1 << 24) + rows::kSword);
    // A second entry of the same piece updates it; AddEquipmentGuide keeps the old one.
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kSword, true), false);
    EXPECT_EQ(g.Get(EQUIPMENT_TYPE_WEAPON, rows::kSword)->GetProp().rewardReceived(), 1);
    g.AddEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kSword, false));
    EXPECT_EQ(g.Get(EQUIPMENT_TYPE_WEAPON, rows::kSword)->GetProp().rewardReceived(), 1);
    EXPECT_EQ(g.GetCount(), 3);
    EXPECT_EQ(g.Get(EQUIPMENT_TYPE_WEAPON, rows::kSpear), nullptr);
}

TEST(EquipmentGuide, ARewardIsOpenForACollectedPieceNotYetRewarded) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    EquipmentGuideManager g;
    ASSERT_TRUE(g.Init());
    EXPECT_FALSE(g.CheckEnableGuideReward(EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_NORMAL, WEAPON_TYPE_SWORD, true));
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kSword, false), false);
    // One-handed swords only: the two-handed list and other kinds stay shut.
    EXPECT_TRUE(g.CheckEnableGuideReward(EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_NORMAL, WEAPON_TYPE_SWORD, true));
    EXPECT_FALSE(g.CheckEnableGuideReward(EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_NORMAL, WEAPON_TYPE_SWORD, false));
    EXPECT_FALSE(g.CheckEnableGuideReward(EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_NORMAL, WEAPON_TYPE_BOW, false));
    EXPECT_FALSE(g.CheckEnableGuideReward(EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_RARE, WEAPON_TYPE_SWORD, true));
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kSword, true), false);
    EXPECT_FALSE(g.CheckEnableGuideReward(EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_NORMAL, WEAPON_TYPE_SWORD, true));
    // The transcended sword is not listed, so its entry opens nothing.
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kTranscendedSword, false), false);
    EXPECT_FALSE(g.CheckEnableGuideReward(EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_NORMAL, WEAPON_TYPE_SWORD, true));
    // Armor ignores the weapon kind and hand.
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_HELMET, rows::kHelmet2, false), false);
    EXPECT_TRUE(g.CheckEnableGuideReward(EQUIPMENT_TYPE_HELMET, EQUIPMENT_GRADE_NORMAL, WEAPON_TYPE_BOW, false));
    EXPECT_FALSE(g.CheckEnableGuideReward(EquipmentType(12), EQUIPMENT_GRADE_NORMAL, WEAPON_TYPE_SWORD, true));
}

TEST(EquipmentGuide, TheChosenLookOfAKindAndHand) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    EquipmentGuideManager g;
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kSword, true, true), false);
    EXPECT_EQ(g.GetWeaponId(rows::kSword), rows::kSword);
    EXPECT_EQ(g.GetWeaponId(rows::kTwoHandSword), 0) << "another hand has its own look";
    // Another sword of the same kind without the look leaves it.
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kTranscendedSword, true, false), false);
    EXPECT_EQ(g.GetWeaponId(rows::kSword), rows::kSword);
    // The same piece without the look clears it.
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kSword, true, false), false);
    EXPECT_EQ(g.GetWeaponId(rows::kSword), 0);
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_SHIELD, rows::kShield, true, true), false);
    EXPECT_EQ(g.GetEquipmentId(EQUIPMENT_TYPE_SHIELD), rows::kShield);
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_SHIELD, 999, true, false), false);
    EXPECT_EQ(g.GetEquipmentId(EQUIPMENT_TYPE_SHIELD), rows::kShield);
    // A weapon the table lacks is kept but changes no look.
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, 999, false, true), false);
    EXPECT_EQ(logCount("ERROR,invalid weapon data, dataId:999"), 1u);
    EXPECT_NE(g.Get(EQUIPMENT_TYPE_WEAPON, 999), nullptr);
    EXPECT_EQ(g.GetWeaponId(999), 0);
}

TEST(EquipmentGuide, BadgesByKindHandAndSlot) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    World* w = game.world();
    EquipmentGuideManager& g = *game.user()->GetEquipmentGuideManager();
    ASSERT_TRUE(g.Init());
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kSword, false), true);
    EXPECT_EQ(w->GetNotificationCount(49), 1) << "one-handed swords";
    EXPECT_EQ(w->GetNotificationCount(50), 0) << "two-handed swords";
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kSpear, false), true);
    EXPECT_EQ(w->GetNotificationCount(53), 1) << "spears with the one-hand flag";
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kDagger, false), true);
    for (NotificationType t = 49; t <= 56; ++t)
        EXPECT_EQ(w->GetNotificationCount(t), t == 49 || t == 53 ? 1 : 0) << "no badge covers daggers: " << t;
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_BODY, rows::kBody, false), true);
    EXPECT_EQ(w->GetNotificationCount(58), 1);
    EXPECT_EQ(w->GetNotificationCount(57), 0);
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_BELT, rows::kBelt, false), true);
    EXPECT_EQ(w->GetNotificationCount(63), 1);
    // Without notify, and for types outside 1..8, no badge is evaluated.
    g.UpdateEquipmentGuide(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kSword, true), false);
    EXPECT_EQ(w->GetNotificationCount(49), 1);
    g.UpdateGuideNotification(0);
    g.UpdateGuideNotification(9);
    EXPECT_EQ(w->GetNotificationCount(49), 1);
    g.UpdateGuideNotification(EQUIPMENT_TYPE_WEAPON);
    EXPECT_EQ(w->GetNotificationCount(49), 0);
    EXPECT_EQ(w->GetNotificationCount(53), 1);
}

}  // namespace
