// The player's messages of its record, look, battle values, equipment,
// items, content quotas and guide, fed through the world as the connection
// hands them on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/BossChallenge.h"
#include "Classes/Shops/PotionSlot.h"
#include "Classes/Social/FriendManager.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::logCount;
using eng::test::WorldPlayer;
using eng::test::WorldTablesGame;
namespace rows = fixtures::world_rows;

// Builds message bodies byte by byte, sends them through World::ProcessPacket and checks what the
// player's record, managers and notification badges hold afterwards. A Body appends integers,
// whole records and runs of zeros; the fixture's send wraps it in a packet, and equipmentList is a
// shortcut for the message that many tests start from. Within a test the messages build on each
// other, since the same world and player receive all of them, so the order of the sends is part of
// what is tested.
struct Body {
    std::string b;
    template <class T>
    Body& put(T v) {
        // Writes the low byte first, in the width of T: int16_t(300) becomes 2C 01. Widening to 64
        // bits keeps the shifts in range and extends the sign, so int16_t(-3) becomes FD FF.
        // Callers cast their values because the type alone decides the field's length.
        for (size_t i = 0; i < sizeof v; ++i) b.push_back(char(uint64_t(v) >> (8 * i)));
        return *this;
    }
    template <class R>
    Body& record(const R& r) {
        // Copies the record's own R::kSize bytes unchanged, so the fields after it start exactly
        // that far on.
        b.append(reinterpret_cast<const char*>(r.data()), R::kSize);
        return *this;
    }
    Body& zeros(size_t n) {
        b.append(n, '\0');
        return *this;
    }
};

struct Messages : ::testing::Test {
    WorldTablesGame game;
    User* u = nullptr;
    EquipmentManager* pieces = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        u = game.user();
        // Kept as a shortcut to the user's own manager; the fixture does not own it.
        pieces = u->GetEquipmentManager();
    }
    void send(uint16_t id, const Body& body) {
        // The packet is given a pointer to the body's bytes. A temporary such as Body().put(...)
        // lives until the whole call to send has ended, so the bytes are there throughout
        // ProcessPacket.
        PacketBase p(id, body.b.data(), body.b.size());
        game.world()->ProcessPacket(&p);
    }
    // Writes a 16-bit count and then the records one after another; the count is taken from the
    // list, so the two cannot disagree.
    void equipmentList(const std::vector<EquipmentProperty>& list) {
        Body b;
        b.put(int16_t(list.size()));
        for (auto& p : list) b.record(p);
        send(GameMessage::EquipmentListNotify, b);
    }
    int count(NotificationType t) const { return game.world()->GetNotificationCount(t); }
};

TEST_F(Messages, TheLoginRecordFillsThePlayer) {
    Body b;
    // The record starts as all zeros, and only the fields a test cares about are filled in. A zero
    // also serves as the end mark of the lists inside it.
    b.zeros(4607);
    // Overwrites n bytes at an offset, low byte first. It does not lengthen the body, so off + n
    // must stay within the 4607 bytes.
    auto at = [&](size_t off, uint64_t v, size_t n) {
        for (size_t i = 0; i < n; ++i) b.b[off + i] = char(v >> (8 * i));
    };
    at(0, 4242, 8);
    at(24, 17, 2);
    at(26, 6000, 4);
    at(54, 123456789, 8);
    at(202, 3, 1);
    // No terminator is written, as the zero bytes that follow already end the name.
    std::memcpy(&b.b[203], "Ann", 3);
    at(328, 777, 8);                 // battle values: hit points
    at(228, 501, 2);                 // potion deck 0, slot 0
    at(412, 9001, 8);                // friend 1
    // Friend entries are 47 bytes apart: 412, 459, 506 and 553. The one at 506 stays zero, so
    // reading stops there and 9004 at 553 is not counted, which leaves two friends.
    at(412 + 47, 9002, 8);           // friend 2; friend 3 empty ends the list
    at(412 + 3 * 47, 9004, 8);       // not read
    at(2762, 9100, 8);               // a friend request
    at(3992, 9200, 8);               // a recommended player
    at(4402, 2, 1);
    at(4403, 1, 1);
    at(4404, 1, 1);
    at(4405, 33, 2);                 // appearance 0
    at(4425, 301, 2);
    // Boss ids take two bytes each. 4425 and 4427 are filled and 4429 is zero, so 303 at 4431 lies
    // behind the end and the count is 2.
    at(4427, 302, 2);                // then 0 ends the boss list
    at(4431, 303, 2);
    at(4569, 5000, 8);
    at(4577, 8000, 8);
    at(4585, 10, 4);
    at(4589, 100, 4);
    at(4598, 4, 4);
    send(GameMessage::ConnectServerRes, b);

    EXPECT_EQ(u->GetUserId(), 4242);
    EXPECT_EQ(u->GetHeroLevel(), 17);
    EXPECT_EQ(u->GetUserLevel(), 6000);
    EXPECT_EQ(u->GetGold(), 123456789);
    EXPECT_EQ(u->GetName(), "Ann");
    EXPECT_EQ(u->GetBattleParameter().hitPoints(), 777);
    EXPECT_EQ(u->GetAppearance().part(0), 33);
    EXPECT_EQ(u->GetRecommenderCount(), 2);
    EXPECT_EQ(u->GetRecommendRewardCount(), 1);
    EXPECT_EQ(u->GetRecommenderRegistered(), 1);
    EXPECT_EQ(u->GetFriendManager()->GetFriendCount(), 2);
    EXPECT_EQ(u->GetFriendManager()->GetFriendRequestCount(), 1);
    EXPECT_EQ(u->GetFriendManager()->GetRecommendedCount(), 1);
    EXPECT_EQ(u->GetBossChallenge()->GetCount(), 2);
    EXPECT_EQ(u->GetHeroExp(), 5000);
    EXPECT_EQ(u->GetHeroNextExp(), 8000);
    EXPECT_EQ(u->GetSpExp(), 10);
    EXPECT_EQ(u->GetSpNextExp(), 100);
    EXPECT_EQ(u->GetChatChannel(), 4);
    // The guide's lists are built from the tables.
    EXPECT_EQ(u->GetEquipmentGuideManager()->GetEquipmentDataInfoSize(EQUIPMENT_TYPE_WEAPON, EQUIPMENT_GRADE_NORMAL), 4);
}

// The potion decks are loaded after the battle values, so the deck's limit is
// the login's.
TEST_F(Messages, TheLoginsPotionDecksWeighAgainstItsBattleValues) {
    Body b;
    b.zeros(4607);
    // One byte is enough for each of these fields, because the values are below 256 and the higher
    // bytes are already zero.
    b.b[111] = 2;    // the deck in use
    // The battle values begin at 328 and the limit lies 8 bytes into them, the same place
    // LookAndBattleValues fills as v[8].
    b.b[336] = 40;   // the battle values' potion weight limit
    send(GameMessage::ConnectServerRes, b);
    EXPECT_EQ(u->GetPotionSlot()->GetCurrentDeck(), 2);
    EXPECT_EQ(u->GetPotionSlot()->GetWeightLimit(), 40);
}

TEST_F(Messages, TheFirstEquipmentListIsNotNewLaterOnesAre) {
    equipmentList({WorldPlayer::Piece(1, EQUIPMENT_TYPE_WEAPON, rows::kSword), WorldPlayer::Piece(2, 3, 0),
                   WorldPlayer::Piece(3, EQUIPMENT_TYPE_BELT, rows::kBelt)});
    EXPECT_TRUE(u->IsEquipmentListReceived());
    // Three pieces were sent, but the second has data id 0.
    EXPECT_EQ(pieces->GetCount(), 2) << "a piece without a data id is skipped";
    EXPECT_FALSE(pieces->NewItemExists());
    EquipmentFilter whole{true, 0, 0, false};
    // Index 0 of the accessory tab is the belt, although the sword was sent before it: the index
    // counts within the tab.
    EXPECT_EQ(pieces->GetEquipmentByIndex(INVENTORY_TAB_ACCESSORY, 0, whole)->GetInstanceId(), 3);
    EXPECT_EQ(count(NOTIFICATION_NEW_EQUIPMENT), 0);
    equipmentList({WorldPlayer::Piece(4, EQUIPMENT_TYPE_HELMET, rows::kHelmet)});
    // The helmet arrives by the same message as the first list, yet it is marked new and raises
    // the badge.
    EXPECT_TRUE(pieces->GetEquipment(4)->IsNew());
    EXPECT_EQ(count(NOTIFICATION_NEW_EQUIPMENT), 1);
}

TEST_F(Messages, ChangesOfOnePiece) {
    // The steps below share these pieces and use them up: 3 goes as material, and 5, 6 and 7 are
    // added later. Moving a step changes what the following ones find.
    equipmentList({WorldPlayer::Piece(1, EQUIPMENT_TYPE_WEAPON, rows::kSword, 2),
                   WorldPlayer::Piece(2, EQUIPMENT_TYPE_WEAPON, rows::kBow), WorldPlayer::Piece(3, 5, rows::kRing)});
    // ChangeEquipmentRes: slot, then the piece.
    send(GameMessage::ChangeEquipmentRes, Body().put(int8_t(1)).put(int64_t(1)));
    EXPECT_EQ(pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON)->GetInstanceId(), 1);
    // EquipmentUpdateSyncNotify: step at 8, lock at 10.
    send(GameMessage::EquipmentUpdateSyncNotify, Body().put(int64_t(2)).put(int8_t(9)).put(int8_t(5)).put(int8_t(1)));
    EXPECT_EQ(pieces->GetEquipment(2)->GetEnhancementStep(), 9);
    EXPECT_TRUE(pieces->GetEquipment(2)->IsLocked());
    // The player holds no piece 99. The message must simply be survived, and the steps after it
    // rely on the others being as they were.
    send(GameMessage::EquipmentUpdateSyncNotify, Body().put(int64_t(99)).put(int8_t(9)).put(int8_t(0)).put(int8_t(1)));
    // ChangeEquipmentOptionRes: the option lines at 8, the value at 24.
    EquipmentOptionInfo options;
    options.setLine(1, 57, 40.0f);
    // The single zero byte fills the gap between the option lines and the value at 24. The
    // negative value shows that the field is read as signed; FD FF taken as unsigned would give
    // 65533.
    send(GameMessage::ChangeEquipmentOptionRes, Body().put(int64_t(1)).record(options).zeros(1).put(int16_t(-3)).zeros(6));
    EXPECT_EQ(pieces->GetEquipment(1)->GetProp().options().optionType(1), 57);
    EXPECT_EQ(pieces->GetEquipment(1)->GetProp().optionValue(), -3);
    // WarehouseEquipmentRes: the place at 8.
    send(GameMessage::WarehouseEquipmentRes, Body().put(int64_t(2)).put(int8_t(1)));
    EXPECT_EQ(pieces->GetWarehouseCount(), 1);
    // UpgradeTranscendRes: the new data id at 16, the material at 8.
    send(GameMessage::UpgradeTranscendRes, Body().put(int64_t(1)).put(int64_t(3)).put(int16_t(rows::kTranscendedSword)));
    EXPECT_EQ(pieces->GetEquipment(1)->GetDataId(), rows::kTranscendedSword);
    EXPECT_EQ(pieces->GetEquipment(3), nullptr);
    EXPECT_EQ(logCount("DEBUG,remove transend src item complete, material instance id: 3"), 1u);
    // EquipmentComposeRes: data id at 16, step at 18, type at 19; the
    // material goes even when the target is unknown.
    equipmentList({WorldPlayer::Piece(5, 5, rows::kRing), WorldPlayer::Piece(6, 5, rows::kRing)});
    // Piece 5 is the target and 6 the material. The target starts as a ring and must take over
    // type, data id and step from the message, not from the material.
    send(GameMessage::EquipmentComposeRes,
         Body().put(int64_t(5)).put(int64_t(6)).put(int16_t(rows::kEarring)).put(int8_t(4)).put(int8_t(7)).zeros(4));
    EXPECT_EQ(pieces->GetEquipment(5)->GetEquipmentType(), EQUIPMENT_TYPE_EARRING);
    EXPECT_EQ(pieces->GetEquipment(5)->GetDataId(), rows::kEarring);
    EXPECT_EQ(pieces->GetEquipment(5)->GetEnhancementStep(), 4);
    EXPECT_EQ(pieces->GetEquipment(6), nullptr);
    equipmentList({WorldPlayer::Piece(7, 5, rows::kRing)});
    // Piece 99 does not exist, so there is nothing to change, but the material 7 must still go.
    send(GameMessage::EquipmentComposeRes, Body().put(int64_t(99)).put(int64_t(7)).zeros(8));
    EXPECT_EQ(pieces->GetEquipment(7), nullptr);
    // TransformEquipmentRes removes the piece.
    send(GameMessage::TransformEquipmentRes, Body().put(int64_t(5)));
    EXPECT_EQ(pieces->GetEquipment(5), nullptr);
}

TEST_F(Messages, SaleAndDisassemblyListsRemoveEveryNamedPiece) {
    std::vector<EquipmentProperty> list;
    for (int64_t id = 1; id <= 6; ++id) list.push_back(WorldPlayer::Piece(id, 5, rows::kRing));
    equipmentList(list);
    Body sold;
    // The zero between 2 and 4 is an empty place, not the end of the list: piece 4 must go too,
    // leaving 1, 3, 5 and 6. The friend list of the login record behaves differently and stops at
    // its first empty entry.
    sold.put(int64_t(2)).put(int64_t(0)).put(int64_t(4));
    // Pads to the full 180 ids of 8 bytes: 1440 bytes in all, 24 of them already written.
    sold.zeros(180 * 8 - sold.b.size());
    send(GameMessage::SellEquipmentListRes, sold);
    EXPECT_EQ(pieces->GetCount(), 4);
    Body broken;
    broken.put(int64_t(1));
    // One id, 178 empty places and then piece 6 put that piece in the 180th place, which shows
    // that the list is read to its very end.
    broken.zeros(178 * 8);
    broken.put(int64_t(6));  // the last of the 180 ids
    broken.zeros(16);        // the rest of the body is not read
    send(GameMessage::DisassembleEquipmentListRes, broken);
    // Pieces 1 and 6 went this time, so of the six only 3 and 5 are left.
    EXPECT_EQ(pieces->GetCount(), 2);
    EXPECT_NE(pieces->GetEquipment(3), nullptr);
    EXPECT_NE(pieces->GetEquipment(5), nullptr);
}

TEST_F(Messages, DecksArriveAndSwitch) {
    equipmentList({WorldPlayer::Piece(1, EQUIPMENT_TYPE_WEAPON, rows::kSword),
                   WorldPlayer::Piece(2, EQUIPMENT_TYPE_WEAPON, rows::kBow)});
    EquipmentDeckProperty decks;
    // Decks 0 and 7 are the first and last of the eight, and each holds a different weapon, so the
    // equipped piece tells which deck is in use.
    decks.setPiece(0, EQUIPMENT_TYPE_WEAPON, 1);
    decks.setPiece(7, EQUIPMENT_TYPE_WEAPON, 2);
    send(GameMessage::EquipmentDeckNotify, Body().record(decks).put(int8_t(0)));
    EXPECT_EQ(pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON)->GetInstanceId(), 1);
    // The switch carries only the deck's number; the pieces come from the decks received before.
    // Both the manager and the player's record must follow.
    send(GameMessage::ChangeEquipmentDeckRes, Body().put(int8_t(7)));
    EXPECT_EQ(pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON)->GetInstanceId(), 2);
    EXPECT_EQ(u->GetRecord().equipmentDeck(), 7);
    // A deck outside the eight changes nothing, the record neither.
    send(GameMessage::ChangeEquipmentDeckRes, Body().put(int8_t(8)));
    EXPECT_EQ(logCount("ERROR,invalid equipment deck, deck:8"), 1u);
    EXPECT_EQ(u->GetRecord().equipmentDeck(), 7);
    EXPECT_EQ(pieces->GetCurrentDeck(), 7);
}

TEST_F(Messages, ItemListActions) {
    // One entry is the action byte, the item record and a 32-bit gained amount. As the cases below
    // show, actions 0 and 1 add an item, 2 updates it, 3 removes it and 4 leaves the inventory
    // alone.
    auto entry = [](Body& b, int8_t action, const ItemProperty& item, int32_t gained = 0) {
        b.put(action).record(item).put(gained);
    };
    Body first;
    first.put(int16_t(4));
    entry(first, 0, WorldPlayer::Item(1, ITEM_TYPE_CONSUMABLE, 2000, 3));
    entry(first, 1, WorldPlayer::Item(2, ITEM_TYPE_DUNGEON_PASS, 1, 1));
    entry(first, 4, WorldPlayer::Item(3, ITEM_TYPE_CONSUMABLE, 2080, 5));  // skipped
    entry(first, 0, WorldPlayer::Item(4, ITEM_TYPE_CONSUMABLE, 4000, 1));  // a voucher, outside the lobby
    send(GameMessage::ItemListNotify, first);
    // Four entries were sent and the one with action 4 was passed over.
    EXPECT_EQ(u->GetInventory()->GetItemCount(), 3);
    EXPECT_EQ(u->GetInventory()->GetItemByDataId(ITEM_TYPE_CONSUMABLE, 2080), nullptr);
    EXPECT_EQ(count(NOTIFICATION_DUNGEON_PASS), 1);
    EXPECT_EQ(count(NOTIFICATION_VOUCHER), 0) << "not in the lobby";

    Body change;
    change.put(int16_t(3));
    entry(change, 2, WorldPlayer::Item(1, ITEM_TYPE_CONSUMABLE, 2000, 9, 4));
    entry(change, 3, WorldPlayer::Item(2, ITEM_TYPE_DUNGEON_PASS, 1, 0));
    // Were this pass added, the badge would stay at 1 after the removal of item 2. It is skipped,
    // so no pass is left and the badge falls to 0.
    entry(change, 4, WorldPlayer::Item(5, ITEM_TYPE_DUNGEON_PASS, 1, 1));
    send(GameMessage::ItemListNotify, change);
    // The count in the record replaces the old one: 3 becomes 9, not 12.
    EXPECT_EQ(u->GetInventory()->GetItemByDataId(ITEM_TYPE_CONSUMABLE, 2000)->GetCount(), 9);
    EXPECT_EQ(u->GetInventory()->GetItemByDataId(ITEM_TYPE_DUNGEON_PASS, 1), nullptr);
    EXPECT_EQ(count(NOTIFICATION_DUNGEON_PASS), 0) << "re-evaluated after the list";
}

TEST_F(Messages, AVoucherArrivingInTheLobbyRaisesItsBadge) {
    World* w = game.world();
    w->SetLobbyHudReady();
    w->SetGameType(GameType::Region);
    // Fatal, because outside the lobby the badge would stay at 0 anyway and the zero counts below
    // would prove nothing.
    ASSERT_TRUE(w->IsInLobby());
    auto entry = [](Body& b, int8_t action, const ItemProperty& item, int32_t gained) {
        b.put(action).record(item).put(gained);
    };
    Body held;
    held.put(int16_t(1));
    entry(held, 0, WorldPlayer::Item(1, ITEM_TYPE_CONSUMABLE, 4010, 1), 0);  // held, not arrived
    send(GameMessage::ItemListNotify, held);
    EXPECT_EQ(count(NOTIFICATION_VOUCHER), 0);
    Body none;
    none.put(int16_t(1));
    entry(none, 2, WorldPlayer::Item(1, ITEM_TYPE_CONSUMABLE, 4010, 1), 0);  // updated, nothing gained
    send(GameMessage::ItemListNotify, none);
    EXPECT_EQ(count(NOTIFICATION_VOUCHER), 0);
    Body gained;
    gained.put(int16_t(1));
    // Unlike the update before it, this one reports a gained amount of 1, and that is what raises
    // the badge.
    entry(gained, 2, WorldPlayer::Item(1, ITEM_TYPE_CONSUMABLE, 4010, 2), 1);
    send(GameMessage::ItemListNotify, gained);
    EXPECT_EQ(count(NOTIFICATION_VOUCHER), 1);
}

TEST_F(Messages, QuotaListModes) {
    // Sends a list with a single quota under the given mode. All the calls name the same quota, so
    // the remaining number shows which of them took effect.
    auto list = [&](int8_t mode, const ContentQuotaProperty& q) {
        send(GameMessage::ContentQuotaNotify, Body().put(mode).put(int16_t(1)).record(q));
    };
    list(1, WorldPlayer::Quota(CONTENT_QUOTA_ENTER_FIELD, 0, 5));
    list(2, WorldPlayer::Quota(CONTENT_QUOTA_ENTER_FIELD, 0, 4));
    EXPECT_EQ(u->GetContentQuotaManager()->FindContentQuota(CONTENT_QUOTA_ENTER_FIELD, 0)->GetRemaining(), 4);
    list(3, WorldPlayer::Quota(CONTENT_QUOTA_ENTER_FIELD, 0, 3));
    EXPECT_EQ(u->GetContentQuotaManager()->FindContentQuota(CONTENT_QUOTA_ENTER_FIELD, 0)->GetRemaining(), 3);
    // Modes 0 and 4 lie just outside the accepted 1 to 3. They carry a remaining number of 1, so
    // the 3 that is still found shows they were ignored.
    for (int8_t mode : {int8_t(0), int8_t(4)}) list(mode, WorldPlayer::Quota(CONTENT_QUOTA_ENTER_FIELD, 0, 1));
    EXPECT_EQ(u->GetContentQuotaManager()->FindContentQuota(CONTENT_QUOTA_ENTER_FIELD, 0)->GetRemaining(), 3);
    // Still one entry: the later lists changed the quota in place instead of adding another.
    EXPECT_EQ(u->GetContentQuotaManager()->GetCount(), 1);
}

TEST_F(Messages, TheRankerCutBadgeFollowsLevelKillsAndQuotas) {
    World* w = game.world();
    // Sends the quotas of difficulties 1 to 3 in one list, all with the same number of entries
    // remaining.
    auto quotas = [&](int16_t remaining) {
        Body b;
        b.put(int8_t(1)).put(int16_t(3));
        for (int8_t d = 1; d <= 3; ++d) b.record(WorldPlayer::Quota(CONTENT_QUOTA_ENTER_RANKER_CUT, d, remaining));
        send(GameMessage::ContentQuotaNotify, b);
    };
    quotas(1);
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_RANKER_CUT), 0) << "level 0, below the rule's 30";
    Body login;
    login.zeros(4607);
    // Offset 26 is the user level, as in the login test. 30 just meets the rule, so from here on
    // the level no longer holds the badge back.
    login.b[26] = 30;
    // The kill counts of difficulties 1 to 3 lie at 167, 169 and 171.
    for (int d = 1; d <= 3; ++d) login.b[165 + 2 * d] = 100;  // every difficulty done
    send(GameMessage::ConnectServerRes, login);
    quotas(1);
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_RANKER_CUT), 0) << "all kill counts at 100";
    // Only difficulty 2 drops to 99. One difficulty short of 100 is enough for the badge, even
    // with the other two done.
    login.b[165 + 2 * 2] = 99;
    send(GameMessage::ConnectServerRes, login);
    quotas(1);
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_RANKER_CUT), 1);
}

TEST_F(Messages, TheFirstGuideListEvaluatesEveryGuideBadge) {
    u->GetEquipmentGuideManager()->Init();
    World* w = game.world();
    // Raised by hand, so that the 0 expected later can only come from the first list evaluating
    // kinds it has no entry for.
    w->AddNotification(63);  // a stale belt badge
    Body first;
    first.put(int16_t(3)).record(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kBow, false))
        .record(WorldPlayer::Guide(0, rows::kSword, false))  // no type: skipped
        .record(WorldPlayer::Guide(EQUIPMENT_TYPE_SHIELD, rows::kShield, true, true));
    send(GameMessage::EquipmentGuideListNotify, first);
    EXPECT_TRUE(u->IsEquipmentGuideListReceived());
    // Two of the three entries count, since the one with type 0 was skipped.
    EXPECT_EQ(u->GetEquipmentGuideManager()->GetCount(), 2);
    EXPECT_EQ(u->GetEquipmentGuideManager()->GetEquipmentId(EQUIPMENT_TYPE_SHIELD), rows::kShield);
    EXPECT_EQ(w->GetNotificationCount(54), 1) << "the bow's reward";
    EXPECT_EQ(w->GetNotificationCount(63), 0) << "the accessory badges were evaluated too";
    // Later lists evaluate the badges of their entries' kinds.
    send(GameMessage::EquipmentGuideListNotify,
         Body().put(int16_t(1)).record(WorldPlayer::Guide(EQUIPMENT_TYPE_WEAPON, rows::kBow, true)));
    // The same bow entry now arrives with its flag set, and the badge it raised before is taken
    // back.
    EXPECT_EQ(w->GetNotificationCount(54), 0);
}

TEST_F(Messages, LookAndBattleValues) {
    AppearanceProperty look;
    std::vector<uint8_t> bytes(20, 0);
    // The look is 20 bytes of two-byte parts, so part 9 begins at byte 18. In the login record the
    // same 20 bytes run from 4405 up to the boss list at 4425.
    bytes[18] = 44;
    look.LoadBytes(bytes.data(), bytes.size());
    send(GameMessage::ChangeAppearanceRes, Body().record(look));
    EXPECT_EQ(u->GetAppearance().part(9), 44);
    BattleParameter values;
    // 84 bytes is also the room the login record gives these values, from 328 up to the first
    // friend at 412.
    std::vector<uint8_t> v(84, 0);
    v[0] = 0x10;
    // 200 is above 127, so reading the field as a signed byte would give a negative limit and
    // fail.
    v[8] = 200;  // the potion weight capacity
    values.LoadBytes(v.data(), v.size());
    send(GameMessage::BattleParameterSyncNotify, Body().record(values));
    EXPECT_EQ(u->GetBattleParameter().hitPoints(), 0x10);
    EXPECT_EQ(u->GetBattleParameter().potionWeightLimit(), 200);
}

}  // namespace
