// The kingdom quest slots as the kingdom quest list fills them: slot order,
// the two table links of each slot, the lookups, the countdown that stays
// on the server clock, and the list and accept answers on the connection.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "Classes/Data/GameData.h"
#include "Classes/Events/KingdomQuestManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/MissionTables.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;
using eng::test::Match;

// Fields left out of a row become zero, so {2} is an empty slot 2 without a time. The index has no
// default and is given in each row.
struct Slot {
    int8_t index;
    int16_t id = 0;
    int16_t appliable = 0;
    int32_t time = 0;
};

// Four 9-byte records back to back.
PacketBuilder questList(const std::vector<Slot>& slots) {
    PacketBuilder b(GameMessage::KingdomQuestListNotify);
    // The order and widths are the wire format: 1 + 2 + 2 + 4 = 9 bytes a record, so four records
    // make the 36 bytes the receiver insists on. The number of slots is not checked here; a caller
    // that passes another number builds a list of the wrong size.
    for (const Slot& s : slots) b.i8(s.index).i16(s.id).i16(s.appliable).i32(s.time);
    return b;
}

// Copies the body without its header, since deliver() takes the message id and the body
// separately. The copy is made while the local packet is still alive.
std::vector<uint8_t> kingdomBytes(const PacketBuilder& b) {
    PacketBase p = b.packet();
    return std::vector<uint8_t>(p.body(), p.body() + p.bodyLength());
}

// Quests 611 and 612 have both rows; 613 only its kingdom row; 614 only its
// mission row.
void loadKingdomTables() {
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    fixtures::XmlTable kingdom;
    // The rank is the id less 610, so 611 has rank 1 and 612 rank 2. The tests read the rank to
    // tell which row a slot was linked to.
    for (int id : {611, 612, 613})
        kingdom.record({{"mission_id", std::to_string(id)}, {"rank_id", std::to_string(id - 610)},
                        {"quota", "5"}, {"ruby_value_max", "10"}});
    fixtures::XmlTable missions;
    for (int id : {611, 612, 614})
        missions.record({{"data_id", std::to_string(id)}, {"link_id", "1"}, {"repeat_type", "MISSION_REPEAT_KINGDOM"},
                         {"repeat_count", "3"}});
    tinyxml2::XMLDocument k, m;
    const std::string kt = kingdom.text(), mt = missions.text();
    k.Parse(kt.c_str(), kt.size());
    m.Parse(mt.c_str(), mt.size());
    // Both tables are emptied first, so that rows loaded earlier cannot supply the halves that 613
    // and 614 must lack.
    tables->ClearData(COMMON_DATA_TYPE_KINGDOM_QUEST);
    tables->LoadRows<COMMON_DATA_TYPE_KINGDOM_QUEST>(k, false);
    tables->ClearData(COMMON_DATA_TYPE_MISSION);
    tables->LoadMission(m, false);
}

// Each test gets a game of its own, with the tables loaded and a clean log. km is borrowed from
// the game's user and is valid as long as the game member lives.
struct KingdomQuests : ::testing::Test {
    eng::test::WorldTablesGame game;
    KingdomQuestManager* km = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        loadKingdomTables();
        km = game.user()->GetKingdomQuestManager();
        ASSERT_NE(km, nullptr);
        // Cleared last, so the exact error counts in the tests cover what the test itself sends
        // and nothing from the set-up.
        plat::state().platformLog.clear();
    }
    // Goes through the world and not straight to the manager, so the tests also cover the way a
    // message takes to the slots.
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    // Dereferences without a check, so the index must lie in 0 to kSlots - 1; outside that range
    // the lookup returns null.
    const KingdomQuest& slot(int i) const { return *km->GetKingdomQuestByIndex(i); }
};

TEST_F(KingdomQuests, BeforeAnyListEverySlotIsEmpty) {
    for (int i = 0; i < KingdomQuestManager::kSlots; ++i) {
        // An ASSERT, because slot(i) on the next lines would dereference the null pointer.
        ASSERT_NE(km->GetKingdomQuestByIndex(i), nullptr);
        EXPECT_EQ(slot(i).GetProp().dataId(), 0);
        EXPECT_EQ(slot(i).GetQuestData(), nullptr);
        EXPECT_EQ(slot(i).GetMissionData(), nullptr);
    }
    EXPECT_EQ(km->GetKingdomQuestByIndex(-1), nullptr);
    EXPECT_EQ(km->GetKingdomQuestByIndex(KingdomQuestManager::kSlots), nullptr);
}

TEST_F(KingdomQuests, AnEmptyListLogsBothMissingRowsOfEverySlot) {
    // Quest 0 is looked up like any other id, so an empty slot logs two errors: 4 slots times 2
    // tables gives the 8 lines counted below.
    send(questList({{0}, {1}, {2}, {3}}));
    for (int i = 0; i < KingdomQuestManager::kSlots; ++i) {
        EXPECT_EQ(slot(i).GetProp().dataId(), 0);
        EXPECT_EQ(slot(i).GetQuestData(), nullptr);
        EXPECT_EQ(slot(i).GetMissionData(), nullptr);
    }
    EXPECT_EQ(logCount("ERROR,KingdomQuest data is null, dataId:0"), 4u);
    EXPECT_EQ(logCount("ERROR,KingdomQuest mission data is null, dataId:0"), 4u);
    // The prefix count takes in errors of any wording, so 8 here also proves that nothing else
    // went wrong.
    EXPECT_EQ(logCount("ERROR,", Match::Prefix), 8u);
}

TEST_F(KingdomQuests, SlotIFollowsRecordIWhateverItsSlotIndexAndBothRowsAreLinked) {
    // A record's position picks the slot, and its own index is merely stored: the first record
    // says 3 but fills slot 0. 613 and 614 each lack one row, so slots 1 and 2 show that one link
    // can be missing while the other is set.
    send(questList({{3, 611, 4, 1700007200}, {2, 613, 1, 1700003600}, {1, 614, 0, 1700000100}, {0, 0, 0, 1700090000}}));
    EXPECT_EQ(slot(0).GetProp().dataId(), 611);
    EXPECT_EQ(slot(0).GetProp().slotIndex(), 3);
    EXPECT_EQ(slot(0).GetProp().appliableCount(), 4);
    EXPECT_EQ(slot(0).GetProp().slotTime(), 1700007200);
    ASSERT_NE(slot(0).GetQuestData(), nullptr);
    EXPECT_EQ(slot(0).GetQuestData()->rankId, 1);
    ASSERT_NE(slot(0).GetMissionData(), nullptr);
    EXPECT_EQ(slot(0).GetMissionData()->dataId, 611);

    EXPECT_NE(slot(1).GetQuestData(), nullptr);
    EXPECT_EQ(slot(1).GetMissionData(), nullptr);
    EXPECT_EQ(slot(2).GetQuestData(), nullptr);
    EXPECT_NE(slot(2).GetMissionData(), nullptr);
    EXPECT_EQ(slot(3).GetProp().dataId(), 0);
    EXPECT_EQ(logCount("ERROR,KingdomQuest mission data is null, dataId:613"), 1u);
    EXPECT_EQ(logCount("ERROR,KingdomQuest data is null, dataId:614"), 1u);

    // The next list replaces every field and link, also of unchanged slots.
    plat::state().platformLog.clear();
    // 613 stays in slot 1 with the same time, yet its index changes from 2 to 1 and its missing
    // mission row is logged anew. The manager therefore does not skip slots that look unchanged.
    // The log was cleared just before, which is why the count is 1 and not 2.
    send(questList({{0, 612, 2, 5}, {1, 613, 1, 1700003600}, {2, 0, 0, 9}, {3, 611, 1, 7}}));
    EXPECT_EQ(slot(0).GetProp().dataId(), 612);
    EXPECT_EQ(slot(0).GetQuestData()->rankId, 2);
    EXPECT_EQ(slot(0).GetMissionData()->dataId, 612);
    EXPECT_EQ(slot(1).GetProp().slotIndex(), 1);
    EXPECT_EQ(logCount("ERROR,KingdomQuest mission data is null, dataId:613"), 1u) << "looked up again";
    EXPECT_EQ(slot(2).GetMissionData(), nullptr);
    EXPECT_EQ(slot(3).GetProp().appliableCount(), 1);
}

TEST_F(KingdomQuests, LookupByQuestFindsTheLowestSlot) {
    // 611 sits in slots 0 and 2, and the search stops at the first match.
    send(questList({{0, 611}, {1, 612}, {2, 611}, {3, 0}}));
    EXPECT_EQ(km->GetKingdomQuest(611), km->GetKingdomQuestByIndex(0));
    EXPECT_EQ(km->GetKingdomQuest(612), km->GetKingdomQuestByIndex(1));
    EXPECT_EQ(km->GetKingdomQuest(0), km->GetKingdomQuestByIndex(3)) << "the first empty slot";
    // With four quests in place no slot has id 0, so the search for 0 finds nothing, just like the
    // search for 615, which is in no slot.
    send(questList({{0, 611}, {1, 612}, {2, 613}, {3, 614}}));
    EXPECT_EQ(km->GetKingdomQuest(0), nullptr);
    EXPECT_EQ(km->GetKingdomQuest(615), nullptr);
}

TEST_F(KingdomQuests, TheFrameStepNeverMovesTheServerTimeOfASlot) {
    // Three kinds of time: one that is set, zero, and a negative one. The last two count as no
    // time, so their slots gather no elapsed seconds.
    send(questList({{0, 611, 1, 1700007200}, {1, 0, 0, 0}, {2, 612, 1, -5}, {3, 0}}));
    // Five steps of 0.75 add up to 3.75 seconds. Slot 0 must still report less than one second
    // afterwards, so what it gathers starts over on the way and does not grow without limit.
    for (int n = 0; n < 5; ++n) game.user()->Update(0.75f);
    EXPECT_EQ(slot(0).GetProp().slotTime(), 1700007200);
    EXPECT_LT(slot(0).GetElapsedTime(), 1.0f);
    EXPECT_EQ(slot(1).GetElapsedTime(), 0.0f) << "nothing gathered without a time";
    EXPECT_EQ(slot(2).GetProp().slotTime(), -5);
    EXPECT_EQ(slot(2).GetElapsedTime(), 0.0f);
}

TEST_F(KingdomQuests, OtherMessagesAndShortViewsChangeNoSlot) {
    send(questList({{0, 611}, {1, 612}, {2, 0}, {3, 0}}));
    // The same four slots with 611 and 612 swapped. If the manager took one of the packets below,
    // slots 0 and 1 would change places and the last two checks would fail.
    const PacketBuilder otherBody = questList({{0, 612}, {1, 611}, {2, 0}, {3, 0}});
    PacketBase other = otherBody.packet();
    // A well-formed list body under another message id, so the id alone has to turn it away.
    PacketBase retyped(GameMessage::KingdomTaxNotify, other.body(), other.bodyLength());
    km->ProcessPacket(&retyped);
    km->ProcessPacket(nullptr);
    // One byte short by its stated length, 35 of 36, though the buffer behind it is whole. The
    // refusal must therefore come from the length check.
    PacketBase shortList(GameMessage::KingdomQuestListNotify, other.body(), other.bodyLength() - 1);
    km->ProcessPacket(&shortList);
    EXPECT_EQ(slot(0).GetProp().dataId(), 611);
    EXPECT_EQ(slot(1).GetProp().dataId(), 612);
}

TEST(KingdomQuestRows, TheListIsExactlyFourSlotsAndTheAcceptAnswerClosesItsDialog) {
    using namespace rowkit;
    // One byte below the exact size, one above it, and no body: a longer list is refused as well
    // as a shorter one. No call is recorded, so the refused list reaches neither world nor
    // controller.
    for (size_t n : {size_t(35), size_t(37), size_t(0)}) {
        SCOPED_TRACE(n);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(GameMessage::KingdomQuestListNotify, std::vector<uint8_t>(n, 0));
        EXPECT_TRUE(o.rx.calls.empty());
        EXPECT_EQ(logCount("ERROR,invalid body, packetBodySize:36, receivedBodySize:" + std::to_string(n),
                           Match::Prefix),
                  1u);
    }
    Offline list(Conn::Game);
    list.deliver(GameMessage::KingdomQuestListNotify, kingdomBytes(questList({{0, 611}, {1}, {2}, {3}})));
    ASSERT_EQ(list.rx.calls.size(), 3u);
    // rfind with position 0 can match at the start alone, so this is a prefix test; the rest of
    // the recorded line is left open.
    EXPECT_EQ(list.rx.calls[0].rfind("world ", 0), 0u);
    EXPECT_EQ(list.rx.calls[1].rfind("controller ", 0), 0u);
    EXPECT_EQ(list.rx.calls[2], "today work update 13");

    Offline accepted(Conn::Game);
    // The quest id with its low byte first: 0x0263 is 611.
    accepted.deliver(GameMessage::AcceptKingdomQuestRes, {0x63, 0x02});
    EXPECT_EQ(accepted.rx.calls,
              (std::vector<std::string>{"unwait", "hide panel 98", "today work update 13",
                                        "alias SYSTEM_MSG_KINGDOM_QUEST_ACCEPT_COMPLETE 0 0.85"}));
    Offline shortAccept(Conn::Game);
    // Half an id. The lone "unwait" shows that the wait is ended before the body is judged; in the
    // other order a bad answer would leave the player waiting.
    shortAccept.deliver(GameMessage::AcceptKingdomQuestRes, {0x63});
    EXPECT_EQ(shortAccept.rx.calls, std::vector<std::string>{"unwait"}) << "refused, but the wait ends";
}

TEST(KingdomQuestRows, AcceptAndCompleteNowFailuresShowTheirTextAndCloseTheirDialogs) {
    using namespace rowkit;
    // Low byte first, as on the wire: 970 is 0x03CA and becomes CA 03.
    auto code16 = [](int v) { return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8)}; };
    // The recorded calls are compared in order, and the order differs by message: a failed accept
    // shows its text and then hides panel 98, while a failed complete-now hides panel 0 first.
    // Codes 5 and 9 have no text of their own here and fall back to the general "error code" line.
    struct Case {
        uint16_t id;
        std::vector<uint8_t> body;
        std::vector<std::string> calls;
    } cases[] = {
        {GameMessage::AcceptKingdomQuestFail, code16(970),
         {"unwait", "alias ERROR_KINGDOM_QUEST_MISSION_FULL 0 0.85", "hide panel 98"}},
        {GameMessage::AcceptKingdomQuestFail, code16(974),
         {"unwait", "alias ERROR_KINGDOM_QUEST_NO_QUOTA 0 0.85", "hide panel 98"}},
        {GameMessage::AcceptKingdomQuestFail, code16(5), {"unwait", "text error code 5 0 0.85", "hide panel 98"}},
        {GameMessage::MissionCompleteImmediatelyFail, code16(702),
         {"unwait", "hide panel 0", "alias ERROR_NOT_ENOUGH_MONEY 0 0.85"}},
        {GameMessage::MissionCompleteImmediatelyFail, code16(1060),
         {"unwait", "hide panel 0", "alias ERROR_KINGDOM_QUEST_COMPLETE_COST_NOT_MATCH 0 0.85"}},
        {GameMessage::MissionCompleteImmediatelyFail, code16(9), {"unwait", "hide panel 0", "text error code 9 0 0.85"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.body[0] | (c.body[1] << 8)));
        // The code is put together again from its two bytes, because each failure must also leave
        // its number in the log.
        expectArrival(c.id, c.body, c.calls, "ERROR,errorCode:" + std::to_string(c.body[0] | (c.body[1] << 8)));
    }
    // The level limit names the rules' level (none here: 0).
    Offline level(Conn::Game);
    // The text is replaced by one with a %d, so the level filled in can be seen in the recorded
    // call.
    level.rx.texts["ERROR_KINGDOM_QUEST_LEVEL_LIMIT"] = "from level %d";
    level.deliver(GameMessage::AcceptKingdomQuestFail, code16(971));
    EXPECT_EQ(level.rx.calls, (std::vector<std::string>{"unwait", "text from level 0 0 0.85", "hide panel 98"}));

    Offline done(Conn::Game);
    // Success goes to the world and the controller before the wait ends and the dialog closes, so
    // the data has been handed on by the time the player can act again.
    done.deliver(GameMessage::MissionCompleteImmediatelyRes, code16(611));
    ASSERT_EQ(done.rx.calls.size(), 4u);
    EXPECT_EQ(done.rx.calls[0].rfind("world ", 0), 0u);
    EXPECT_EQ(done.rx.calls[1].rfind("controller ", 0), 0u);
    EXPECT_EQ(done.rx.calls[2], "unwait");
    EXPECT_EQ(done.rx.calls[3], "hide panel 0");
}

}  // namespace
