// The player's equipment: the three-key sort, the inventory tabs and their
// filter, the warehouse, what the current deck wears, the eight decks and
// their switching, and indices from messages held to the decks and slots.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Player/EquipmentManager.h"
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

TEST(EquipmentSort, WornFirstThenKindsFromBeltDownThenDataIdHighFirst) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    EquipmentManager m;
    m.Add(WorldPlayer::Piece(1, EQUIPMENT_TYPE_WEAPON, rows::kSword), false);
    m.Add(WorldPlayer::Piece(2, EQUIPMENT_TYPE_HELMET, rows::kHelmet, 0, true), false);
    m.Add(WorldPlayer::Piece(3, EQUIPMENT_TYPE_RING, rows::kRing), false);
    m.Add(WorldPlayer::Piece(4, EQUIPMENT_TYPE_BELT, rows::kBelt), false);
    m.Add(WorldPlayer::Piece(5, EQUIPMENT_TYPE_WEAPON, rows::kBow), false);
    m.Add(WorldPlayer::Piece(6, EQUIPMENT_TYPE_WEAPON, rows::kSword), false);
    m.Sort();
    // The warehouse view walks every piece not in the inventory; move them
    // all there to read the whole list in order.
    for (int64_t id = 1; id <= 6; ++id) m.GetEquipment(uint64_t(id))->SetPlace(1);
    std::vector<int64_t> ids;
    for (int i = 0; i < m.GetCount(); ++i) ids.push_back(m.GetWarehouseByIndex(i)->GetInstanceId());
    // The worn helmet, the belt, the ring, then the weapons: the bow (103)
    // before the two swords (101), which keep their order.
    EXPECT_EQ(ids, std::vector<int64_t>({2, 4, 3, 5, 1, 6}));
}

TEST(EquipmentTabs, TheFilterSelectsByKindWeaponAndHand) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    EquipmentManager m;
    m.Add(WorldPlayer::Piece(1, EQUIPMENT_TYPE_WEAPON, rows::kSword), false);
    m.Add(WorldPlayer::Piece(2, EQUIPMENT_TYPE_WEAPON, rows::kTwoHandSword), false);
    m.Add(WorldPlayer::Piece(3, EQUIPMENT_TYPE_WEAPON, rows::kBow), false);
    m.Add(WorldPlayer::Piece(4, EQUIPMENT_TYPE_HELMET, rows::kHelmet), false);
    m.Add(WorldPlayer::Piece(5, EQUIPMENT_TYPE_SHIELD, rows::kShield), false);
    m.Add(WorldPlayer::Piece(6, EQUIPMENT_TYPE_RING, rows::kRing), false);
    m.Add(WorldPlayer::Piece(7, EQUIPMENT_TYPE_WEAPON, rows::kSword, 0, false, 1), false);  // in the warehouse
    m.Add(WorldPlayer::Piece(8, EQUIPMENT_TYPE_WEAPON, 999), false);                       // no weapon row

    struct Case {
        InventoryTabType tab;
        EquipmentFilter filter;
        std::vector<int64_t> ids;
    } cases[] = {
        {INVENTORY_TAB_WEAPON, {true, 0, 0, false}, {1, 2, 3, 8}},
        {INVENTORY_TAB_ARMOR, {true, 0, 0, false}, {4, 5}},
        {INVENTORY_TAB_ACCESSORY, {true, 0, 0, false}, {6}},
        {INVENTORY_TAB_WEAPON, {false, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_SWORD, true}, {1}},
        {INVENTORY_TAB_WEAPON, {false, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_SWORD, false}, {2}},
        {INVENTORY_TAB_WEAPON, {false, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_BOW, false}, {3}},
        {INVENTORY_TAB_WEAPON, {false, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_BOW, true}, {}},
        {INVENTORY_TAB_ARMOR, {false, EQUIPMENT_TYPE_SHIELD, 0, false}, {5}},
        {INVENTORY_TAB_ACCESSORY, {false, EQUIPMENT_TYPE_RING, 0, false}, {6}},
        {INVENTORY_TAB_ACCESSORY, {false, EQUIPMENT_TYPE_BELT, 0, false}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int64_t> got;
        for (int i = 0; Equipment* e = m.GetEquipmentByIndex(c.tab, i, c.filter); ++i) got.push_back(e->GetInstanceId());
        EXPECT_EQ(got, c.ids) << "tab " << int(c.tab) << " type " << c.filter.equipmentType << " weapon "
                              << c.filter.weaponType << " hand " << c.filter.oneHand;
        EXPECT_EQ(m.GetEquipmentCount(c.tab, c.filter), int(c.ids.size()));
    }
    // The warehouse piece is counted and reached there only.
    EXPECT_EQ(m.GetWarehouseCount(), 1);
    EXPECT_EQ(m.GetInventoryCount(), 7);
    EXPECT_EQ(m.GetWarehouseByIndex(0)->GetInstanceId(), 7);
    EXPECT_EQ(m.GetWarehouseByIndex(1), nullptr);
    // The tabs follow a piece that moves.
    EquipmentFilter whole{true, 0, 0, false};
    m.GetEquipment(1)->SetPlace(1);
    EXPECT_EQ(m.GetEquipmentByIndex(INVENTORY_TAB_WEAPON, 0, whole)->GetInstanceId(), 2);
    EXPECT_EQ(m.GetWarehouseByIndex(0)->GetInstanceId(), 1);
}

TEST(EquipmentTabs, IndicesPastTheListAndBadTabs) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    EquipmentManager m;
    m.Add(WorldPlayer::Piece(1, EQUIPMENT_TYPE_WEAPON, rows::kSword), false);
    m.Add(WorldPlayer::Piece(2, EQUIPMENT_TYPE_HELMET, rows::kHelmet), false);
    EquipmentFilter whole{true, 0, 0, false};
    EXPECT_EQ(m.GetEquipmentByIndex(INVENTORY_TAB_WEAPON, 2, whole), nullptr);
    EXPECT_EQ(m.GetEquipmentByIndex(INVENTORY_TAB_WEAPON, -1, whole), nullptr);
    // An index equal to the number of pieces answers before the tab is read.
    EXPECT_EQ(m.GetEquipmentByIndex(INVENTORY_TAB_ITEM, 2, whole), nullptr);
    EXPECT_EQ(logCount("ERROR,invalid tab type, tabType:3"), 0u);
    EXPECT_EQ(m.GetEquipmentByIndex(INVENTORY_TAB_ITEM, 0, whole), nullptr);
    EXPECT_EQ(m.GetEquipmentByIndex(InventoryTabType(7), 0, EquipmentFilter()), nullptr);
    EXPECT_EQ(logCount("ERROR,invalid tab type, tabType:3"), 1u);
    EXPECT_EQ(logCount("ERROR,invalid tab type, tabType:7"), 1u);
}

TEST(EquipmentDecks, WearingTakingOffAndWhatTheDeckWears) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    EquipmentManager m;
    m.Add(WorldPlayer::Piece(1, EQUIPMENT_TYPE_WEAPON, rows::kSword), false);
    m.Add(WorldPlayer::Piece(2, EQUIPMENT_TYPE_HELMET, rows::kHelmet), false);
    EXPECT_FALSE(m.ChangeEquipment(EQUIPMENT_TYPE_WEAPON, 99));
    ASSERT_TRUE(m.ChangeEquipment(EQUIPMENT_TYPE_WEAPON, 1));
    EXPECT_TRUE(m.GetEquipment(1)->IsEquipped());
    ASSERT_EQ(m.GetEquipped(EQUIPMENT_TYPE_WEAPON), m.GetEquipment(1));
    const int16_t* list = m.GetEquippedList();
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[EQUIPMENT_TYPE_WEAPON], rows::kSword);
    for (int s = EQUIPMENT_TYPE_HELMET; s <= EQUIPMENT_TYPE_BELT; ++s) EXPECT_EQ(list[s], 0) << s;
    const EquipmentProperty* props = m.GetEquippedPropList();
    EXPECT_EQ(props[EQUIPMENT_TYPE_WEAPON].instanceId(), 1);
    EXPECT_EQ(props[EQUIPMENT_TYPE_HELMET].instanceId(), 0);
    EXPECT_TRUE(m.IsEquippedCheckAll(1, EQUIPMENT_TYPE_WEAPON));
    EXPECT_FALSE(m.IsEquippedCheckAll(1, EQUIPMENT_TYPE_HELMET));
    // The same piece again takes it off and clears the slot.
    ASSERT_TRUE(m.ChangeEquipment(EQUIPMENT_TYPE_WEAPON, 1));
    EXPECT_FALSE(m.GetEquipment(1)->IsEquipped());
    EXPECT_EQ(m.GetDecks().piece(0, EQUIPMENT_TYPE_WEAPON), 0);
    EXPECT_EQ(m.GetEquipped(EQUIPMENT_TYPE_WEAPON), nullptr);
    // A removed worn piece stays in the deck, which then wears nothing there.
    ASSERT_TRUE(m.ChangeEquipment(EQUIPMENT_TYPE_HELMET, 2));
    m.RemoveEquipment(2);
    EXPECT_EQ(m.GetDecks().piece(0, EQUIPMENT_TYPE_HELMET), 2);
    EXPECT_EQ(m.GetEquipped(EQUIPMENT_TYPE_HELMET), nullptr);
    EXPECT_FALSE(m.IsEquippedCheckAll(2, EQUIPMENT_TYPE_HELMET));
    EXPECT_EQ(m.GetCount(), 1);
}

TEST(EquipmentDecks, SlotsAndDecksOutsideTheDecksAreRefused) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    EquipmentManager m;
    m.Add(WorldPlayer::Piece(1, EQUIPMENT_TYPE_WEAPON, rows::kSword), false);
    for (int8_t slot : {int8_t(0), int8_t(9), int8_t(-1), int8_t(127)}) {
        EXPECT_FALSE(m.ChangeEquipment(slot, 1)) << int(slot);
        EXPECT_FALSE(m.GetEquipment(1)->IsEquipped()) << int(slot);
    }
    EXPECT_EQ(logCount("ERROR,invalid equipment slot, slot:9"), 1u);
    EXPECT_EQ(logCount("ERROR,invalid equipment slot, slot:-1"), 1u);
    EXPECT_EQ(logCount("ERROR,invalid equipment slot, slot:0"), 1u);
    EXPECT_EQ(m.GetEquipped(EquipmentType(9)), nullptr);
    EXPECT_EQ(m.GetEquipped(EquipmentType(-3)), nullptr);

    m.ChangeCurrentDeckIdx(8, false);
    m.ChangeCurrentDeckIdx(-1, false);
    EXPECT_EQ(m.GetCurrentDeck(), 0);
    EXPECT_EQ(logCount("ERROR,invalid equipment deck, deck:8"), 1u);
    EXPECT_EQ(logCount("ERROR,invalid equipment deck, deck:-1"), 1u);
    EquipmentDeckProperty decks;
    decks.setPiece(3, EQUIPMENT_TYPE_WEAPON, 1);
    m.SetEquipmentDeckPropery(12, decks);
    EXPECT_EQ(logCount("ERROR,invalid equipment deck, deck:12"), 1u);
    EXPECT_EQ(m.GetDecks().piece(3, EQUIPMENT_TYPE_WEAPON), 0) << "a refused deck load changes nothing";
    EXPECT_FALSE(m.GetEquipment(1)->IsEquipped());
}

TEST(EquipmentDecks, SwitchingWearsTheNewDecksPieces) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    EquipmentManager m;
    m.Add(WorldPlayer::Piece(1, EQUIPMENT_TYPE_WEAPON, rows::kSword), false);
    m.Add(WorldPlayer::Piece(2, EQUIPMENT_TYPE_WEAPON, rows::kBow), false);
    m.Add(WorldPlayer::Piece(3, EQUIPMENT_TYPE_HELMET, rows::kHelmet, 0, true), false);  // worn before the decks came
    EquipmentDeckProperty decks;
    decks.setPiece(2, EQUIPMENT_TYPE_WEAPON, 1);
    decks.setPiece(5, EQUIPMENT_TYPE_WEAPON, 2);
    decks.setPiece(5, EQUIPMENT_TYPE_HELMET, 3);
    m.SetEquipmentDeckPropery(2, decks);
    EXPECT_EQ(m.GetCurrentDeck(), 2);
    EXPECT_TRUE(m.GetEquipment(1)->IsEquipped());
    EXPECT_TRUE(m.GetEquipment(3)->IsEquipped()) << "a piece of the deck before keeps its flag";
    EXPECT_EQ(m.GetEquipped(EQUIPMENT_TYPE_WEAPON)->GetInstanceId(), 1);

    m.ChangeCurrentDeckIdx(5, false);
    EXPECT_EQ(m.GetCurrentDeck(), 5);
    EXPECT_FALSE(m.GetEquipment(1)->IsEquipped());
    EXPECT_TRUE(m.GetEquipment(2)->IsEquipped());
    EXPECT_TRUE(m.GetEquipment(3)->IsEquipped());
    EXPECT_EQ(m.GetEquipped(EQUIPMENT_TYPE_WEAPON)->GetInstanceId(), 2);
    EXPECT_EQ(m.GetEquipped(EQUIPMENT_TYPE_HELMET)->GetInstanceId(), 3);
    // Worn pieces sort first.
    EquipmentFilter whole{true, 0, 0, false};
    EXPECT_EQ(m.GetEquipmentByIndex(INVENTORY_TAB_WEAPON, 0, whole)->GetInstanceId(), 2);
    EXPECT_TRUE(m.IsEquippedCheckAll(1, EQUIPMENT_TYPE_WEAPON)) << "deck 2 still wears it";
}

TEST(EquipmentPieces, ANewPieceSortsAndRaisesTheBadgeUntilSeen) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    World* w = game.world();
    EquipmentManager& m = *game.user()->GetEquipmentManager();
    m.Add(WorldPlayer::Piece(1, EQUIPMENT_TYPE_WEAPON, rows::kSword), false);
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_NEW_EQUIPMENT), 0);
    m.Add(WorldPlayer::Piece(2, EQUIPMENT_TYPE_BELT, rows::kBelt), true);
    EXPECT_TRUE(m.NewItemExists());
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_NEW_EQUIPMENT), 1);
    EquipmentFilter whole{true, 0, 0, false};
    EXPECT_EQ(m.GetEquipmentByIndex(INVENTORY_TAB_ACCESSORY, 0, whole)->GetInstanceId(), 2);
    m.GetEquipment(2)->ResetNewItem();
    EXPECT_FALSE(m.NewItemExists());
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_NEW_EQUIPMENT), 0);
}

TEST(EquipmentPieces, GradeFromTheRowOfItsKind) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    struct Case {
        int8_t type;
        int16_t id;
        EquipmentGrade grade;
    } cases[] = {
        {EQUIPMENT_TYPE_WEAPON, rows::kTwoHandSword, EQUIPMENT_GRADE_RARE},
        {EQUIPMENT_TYPE_WEAPON, rows::kSpear, EQUIPMENT_GRADE_UNIQUE},
        {EQUIPMENT_TYPE_BODY, rows::kBody, EQUIPMENT_GRADE_RARE},
        {EQUIPMENT_TYPE_EARRING, rows::kEarring, EQUIPMENT_GRADE_RARE},
        {EQUIPMENT_TYPE_WEAPON, 999, EQUIPMENT_GRADE_NONE},
        {EQUIPMENT_TYPE_RING, rows::kSword, EQUIPMENT_GRADE_NONE},
    };
    for (const Case& c : cases) {
        Equipment e;
        e.Init(WorldPlayer::Piece(1, c.type, c.id), false);
        EXPECT_EQ(e.GetGrade(), c.grade) << int(c.type) << " " << c.id;
    }
    Equipment odd;
    odd.Init(WorldPlayer::Piece(1, 9, rows::kSword), false);
    EXPECT_EQ(odd.GetGrade(), EQUIPMENT_GRADE_NONE);
    EXPECT_EQ(logCount("ERROR,invalid equipment type, type:9"), 1u);
}

TEST(EquipmentPieces, ACompositionReplacesThePieceAndClearsItsOptions) {
    EquipmentOptionInfo options;
    options.setLine(0, 57, 12.5f);
    options.setLine(2, 3, 0.25f);
    Equipment e;
    EquipmentProperty p = WorldPlayer::Piece(1, EQUIPMENT_TYPE_WEAPON, rows::kSword, 7);
    p.setComposeValue(4);
    p.setTransformValue(2);
    e.Init(p, false);
    e.ChangeOption(options, 9);
    EXPECT_EQ(e.GetProp().optionValue(), 9);
    EXPECT_EQ(e.GetProp().options().optionType(0), 57);
    EXPECT_FLOAT_EQ(e.GetProp().options().optionValue(2), 0.25f);
    e.UpdateComposedEquipment(EQUIPMENT_TYPE_RING, rows::kRing, 2);
    EXPECT_EQ(e.GetEquipmentType(), EQUIPMENT_TYPE_RING);
    EXPECT_EQ(e.GetDataId(), rows::kRing);
    EXPECT_EQ(e.GetEnhancementStep(), 2);
    EXPECT_EQ(e.GetProp().optionValue(), 0);
    EXPECT_EQ(e.GetProp().composeValue(), 0);
    EXPECT_EQ(e.GetProp().transformValue(), 0);
    for (int l = 0; l < EquipmentOptionInfo::kLines; ++l) {
        EXPECT_EQ(e.GetProp().options().optionType(l), 0);
        EXPECT_EQ(e.GetProp().options().optionValue(l), 0.0f);
    }
}

}  // namespace
