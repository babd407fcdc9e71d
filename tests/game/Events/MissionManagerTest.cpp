// The missions model as the mission messages fill it: the lists by repeat
// type, the display order and when it is redone, lookups, the mission
// badges, the platform achievements, the complete-now price of a kingdom
// quest and the message lengths.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Data/GameData.h"
#include "Classes/Events/MissionManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/MissionTables.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/PhonePlatform.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;
using eng::test::Match;

// One mission as a message carries it. Only the id has to be given: the defaults make {104} a
// first-step mission still in progress, while {101, 1, 5, 1} is achieved and not yet rewarded,
// which is the claimable state most tests turn on.
struct Record {
    int16_t id;
    int8_t link = 1;
    int32_t count = 0;
    int8_t achieved = 0;
    int8_t rewarded = 0;
    int32_t endTime = 0;
};

// The 13 bytes as the server lays them out.
void put(PacketBuilder& b, const Record& r) {
    // The order and widths are the wire layout: 2 + 1 + 4 + 1 + 1 + 4 = 13. Swapping two fields
    // would still compile and shift what the reader gets.
    b.i16(r.id).i8(r.link).i32(r.count).i8(r.achieved).i8(r.rewarded).i32(r.endTime);
}

// A 16-bit record count goes first, then the records back to back, so n records make a body of 2 +
// 13n bytes: 28 for two.
PacketBuilder missionList(const std::vector<Record>& records) {
    PacketBuilder b(GameMessage::MissionListNotify);
    b.i16(int16_t(records.size()));
    for (const Record& r : records) put(b, r);
    return b;
}

PacketBuilder missionUpdate(const Record& r) {
    PacketBuilder b(GameMessage::UpdateMissionNotify);
    put(b, r);
    return b;
}

// Copies the body out, so the bytes stay valid after the local packet is gone and a case can
// change them before delivery.
std::vector<uint8_t> bytesOf(const PacketBuilder& b) {
    PacketBase p = b.packet();
    return std::vector<uint8_t>(p.body(), p.body() + p.bodyLength());
}

// Mission rows: daily 101..104, permanent 201 (with an achievement),
// weekly 301, weekly guild 501, kingdom 601..606 (606 has a second step
// that is a daily row), growth 701..703, 801 with no repeat type.
struct MissionRow {
    int id;
    int link;
    const char* repeat;
    int target;
    const char* achievement = "";
};
// The fourth value is the goal, which the kingdom prices divide by: 3 for 601, 2 for 602, 4 for
// 603. Row 604's goal of zero is there for a failure case. The two 606 rows share a data id and
// differ in link and repeat type, so a reload can switch between them.
const MissionRow kRows[] = {
    {101, 1, "MISSION_REPEAT_DAILY", 5},      {102, 1, "MISSION_REPEAT_DAILY", 5},
    {103, 1, "MISSION_REPEAT_DAILY", 5},      {104, 1, "MISSION_REPEAT_DAILY", 5},
    {201, 1, "MISSION_REPEAT_PERMANENT", 1, "achv_first_win"},
    {202, 1, "MISSION_REPEAT_PERMANENT", 1},  {301, 1, "MISSION_REPEAT_WEEKLY", 3},
    {401, 1, "MISSION_REPEAT_CHALLENGE", 1},  {501, 1, "MISSION_REPEAT_WEEKLY_GUILD", 3},
    {601, 1, "MISSION_REPEAT_KINGDOM", 3},    {602, 1, "MISSION_REPEAT_KINGDOM", 2},
    {603, 1, "MISSION_REPEAT_KINGDOM", 4},    {604, 1, "MISSION_REPEAT_KINGDOM", 0},
    {605, 1, "MISSION_REPEAT_KINGDOM", 10},   {606, 1, "MISSION_REPEAT_KINGDOM", 3},
    {606, 2, "MISSION_REPEAT_DAILY", 3},      {701, 1, "MISSION_REPEAT_GROWTH_PACKAGE", 1},
    {702, 1, "MISSION_REPEAT_GROWTH_PACKAGE", 1}, {703, 1, "MISSION_REPEAT_GROWTH_PACKAGE", 1},
    {801, 1, "", 1},
};

// Kingdom rows: 601 max 100 min 80; 602 max 5 min 0; 603 max 40 min 10;
// 604 (target 0) and 606 priced; 605 has no kingdom row.
struct KingdomRow {
    int id;
    long long min, max;
};
// Each entry reads id, lowest price, highest price: {601, 80, 100} never goes below 80 however
// little is left to do.
const KingdomRow kKingdomRows[] = {{601, 80, 100}, {602, 0, 5}, {603, 10, 40}, {604, 1, 50}, {606, 1, 9}};

// Writes both row sets as XML text and runs them through the loaders of CommonData. It must run
// before any mission message, because a mission looks up its row when its record is loaded.
void loadTables() {
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    fixtures::XmlTable missions;
    for (const MissionRow& r : kRows) {
        missions.record({{"data_id", std::to_string(r.id)}, {"link_id", std::to_string(r.link)}, {"available", "y"},
                         {"repeat_count", std::to_string(r.target)}, {"name_alias", "MISSION_" + std::to_string(r.id)},
                         {"google_achievement", r.achievement}});
        // Row 801 gets no repeat_type field at all, rather than an empty one.
        if (*r.repeat) missions.field("repeat_type", r.repeat);
    }
    fixtures::XmlTable kingdom;
    for (const KingdomRow& k : kKingdomRows)
        kingdom.record({{"mission_id", std::to_string(k.id)}, {"rank_id", "1"},
                        {"ruby_value_min", std::to_string(k.min)}, {"ruby_value_max", std::to_string(k.max)}});
    for (auto [type, table] : {std::pair{COMMON_DATA_TYPE_MISSION, &missions},
                               std::pair{COMMON_DATA_TYPE_KINGDOM_QUEST, &kingdom}}) {
        tinyxml2::XMLDocument doc;
        const std::string text = table->text();
        doc.Parse(text.c_str(), text.size());
        tables->ClearData(type);
        // LoadRows takes the table type as a template argument, which the loop's runtime value
        // cannot supply, hence the branch.
        if (type == COMMON_DATA_TYPE_MISSION)
            tables->LoadMission(doc, false);
        else
            tables->LoadRows<COMMON_DATA_TYPE_KINGDOM_QUEST>(doc, false);
    }
}

// Every test gets a new fixture and with it a new game, so no mission carries over from one test
// to the next. The manager pointer is borrowed from the game's user and is valid only while the
// game lives.
struct Missions : ::testing::Test {
    eng::test::WorldTablesGame game;
    MissionManager* mm = nullptr;
    void SetUp() override {
        // A failed assertion in SetUp keeps the test body from running, so the tests use the
        // manager without checking it again.
        ASSERT_TRUE(game.ready());
        loadTables();
        mm = game.user()->GetMissionManager();
        ASSERT_NE(mm, nullptr);
    }
    // Hands the packet straight to the world in the same call, so its effects can be checked on
    // the next line. ProcessPacket takes a pointer, hence the named local.
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    // Reads a list by position, so the result is the display order and not just the set of
    // members.
    std::vector<int16_t> ids(int list) const {
        std::vector<int16_t> out;
        for (int i = 0; i < mm->GetCount(list); ++i) out.push_back(mm->GetByIndex(list, i)->GetDataId());
        return out;
    }
    int badge(NotificationType t) const { return game.world()->GetNotificationCount(t); }
};

TEST_F(Missions, TheListSkipsEmptyRecordsFilesByRepeatTypeAndSortsOnce) {
    // Eleven records, of which those with ids 0 and -3 must vanish; both are marked achieved, so
    // they would show up near the front if they were filed. Mission 104 arrives first but ends
    // last among the daily ones, since only its id ranks it against 101.
    send(missionList({{104},
                      {0, 1, 0, 1},
                      {102, 1, 5, 1, 1},
                      {-3, 1, 0, 1},
                      {103, 1, 5, 1},
                      {101},
                      {301, 1, 1},
                      {703},
                      {701, 1, 1, 1},
                      {702},
                      {601, 1, 0, 0, 0, 1700003600}}));
    EXPECT_EQ(ids(MISSION_REPEAT_DAILY), (std::vector<int16_t>{103, 102, 101, 104}))
        << "claimable, then rewarded, then in progress, each by data id";
    EXPECT_EQ(ids(MISSION_REPEAT_WEEKLY), (std::vector<int16_t>{301}));
    // 701 is claimable and still stays behind 703, so the claimable-first order does not reach
    // this list.
    EXPECT_EQ(ids(MISSION_REPEAT_GROWTH_PACKAGE), (std::vector<int16_t>{703, 701, 702})) << "arrival order stands";
    EXPECT_EQ(ids(MISSION_REPEAT_KINGDOM), (std::vector<int16_t>{601}));
    EXPECT_EQ(mm->GetByDataId(MISSION_REPEAT_KINGDOM, 601)->GetProp().endTime(), 1700003600);
    EXPECT_EQ(mm->GetByDataId(int16_t(0)), nullptr);
    EXPECT_EQ(mm->GetByDataId(int16_t(-3)), nullptr);
    // A lookup that names a list searches that list only: 101 is known, but as a daily mission.
    EXPECT_EQ(mm->GetByDataId(MISSION_REPEAT_WEEKLY, 101), nullptr);
    EXPECT_EQ(mm->GetByDataId(int16_t(101)), mm->GetByIndex(MISSION_REPEAT_DAILY, 2));
}

TEST_F(Missions, AnUpdateReloadsInPlaceAndSortsOnlyWhenAFlagChanges) {
    // 101 is rewarded and so stands before the two in progress, which follow by id.
    send(missionList({{104}, {102}, {101, 1, 5, 1, 1}}));
    EXPECT_EQ(ids(MISSION_REPEAT_DAILY), (std::vector<int16_t>{101, 102, 104}));
    // Kept to show later that an update changes this same object: code holding a mission pointer
    // must survive both the adding of 103 and the re-sort.
    const Mission* held = mm->GetByDataId(int16_t(104));

    // A sort here would put 103 between 102 and 104, so its place at the end shows that adding
    // alone does not reorder.
    send(missionUpdate({103}));
    EXPECT_EQ(ids(MISSION_REPEAT_DAILY), (std::vector<int16_t>{101, 102, 104, 103})) << "a new mission goes last";
    send(missionUpdate({103, 1, 4}));
    EXPECT_EQ(ids(MISSION_REPEAT_DAILY), (std::vector<int16_t>{101, 102, 104, 103})) << "a count alone sorts nothing";
    EXPECT_EQ(mm->GetByDataId(int16_t(103))->GetProp().count(), 4);

    // The changed flag re-sorts the whole list, not just 104: 103, left at the end until now,
    // takes its place by id as well.
    send(missionUpdate({104, 1, 5, 1}));
    EXPECT_EQ(ids(MISSION_REPEAT_DAILY), (std::vector<int16_t>{104, 101, 102, 103})) << "achieved: to the front";
    EXPECT_EQ(mm->GetByDataId(int16_t(104)), held) << "reloaded in place";
    // Now 101 and 104 are both rewarded, so the id decides between them.
    send(missionUpdate({104, 1, 5, 1, 1}));
    EXPECT_EQ(ids(MISSION_REPEAT_DAILY), (std::vector<int16_t>{101, 104, 102, 103}))
        << "rewarded alone: behind the claimable ones";
    EXPECT_EQ(mm->GetCount(MISSION_REPEAT_DAILY), 4);
}

TEST_F(Missions, PositionLookupsOutsideAListGiveNull) {
    // Two missions make 0 and 1 the only valid positions, so -1 and 2 test the nearest misses on
    // either side.
    send(missionList({{101}, {102}}));
    EXPECT_EQ(mm->GetByIndex(MISSION_REPEAT_DAILY, -1), nullptr);
    EXPECT_EQ(mm->GetByIndex(MISSION_REPEAT_DAILY, 2), nullptr);
    EXPECT_NE(mm->GetByIndex(MISSION_REPEAT_DAILY, 1), nullptr);
    EXPECT_EQ(mm->GetByIndex(MISSION_REPEAT_WEEKLY, 0), nullptr);
    EXPECT_EQ(mm->GetByIndex(-1, 0), nullptr);
    // kLists is one past the last list number, so the list argument is range checked too, not just
    // the position.
    EXPECT_EQ(mm->GetByIndex(MissionManager::kLists, 0), nullptr);
    EXPECT_EQ(mm->GetCount(MissionManager::kLists), 0);
}

TEST_F(Missions, MissionsWithoutARowOrRepeatTypeAreKeptOnceAndNotLookedUp) {
    plat::state().platformLog.clear();
    // 801 has a row without a repeat type and 900 has no row. Both land in the list for no repeat
    // type, and a repeated update must find the entry there even though the public lookups refuse
    // it.
    for (int n = 0; n < 3; ++n) send(missionUpdate({801}));
    for (int n = 0; n < 3; ++n) send(missionUpdate({900, 1, n}));
    EXPECT_EQ(mm->GetCount(MISSION_REPEAT_NONE), 2) << "each found again, not made anew";
    // 900 came after 801, so it sits at position 1, and its count is that of the last update, n =
    // 2.
    EXPECT_EQ(mm->GetByIndex(MISSION_REPEAT_NONE, 1)->GetProp().count(), 2);
    EXPECT_EQ(mm->GetByDataId(int16_t(801)), nullptr);
    EXPECT_EQ(mm->GetByDataId(int16_t(900)), nullptr);
    EXPECT_EQ(mm->GetByDataId(MISSION_REPEAT_NONE, 801), nullptr);
    // One line per message: the missing row is looked up and reported again on each load.
    EXPECT_EQ(logCount("ERROR,mission data is null, dataId:900, linkId:1"), 3u);

    // A known mission reloaded with a step the table lacks keeps its place
    // without a row, and is no longer claimable.
    send(missionUpdate({101, 1, 5, 1}));
    // The record still says achieved and not rewarded, but 101 has no step 9. Without a row it
    // cannot be claimed, so the badge raised by the update before has to fall.
    send(missionUpdate({101, 9, 5, 1}));
    ASSERT_EQ(ids(MISSION_REPEAT_DAILY), (std::vector<int16_t>{101}));
    EXPECT_EQ(mm->GetByIndex(MISSION_REPEAT_DAILY, 0)->GetData(), nullptr);
    EXPECT_FALSE(mm->GetByIndex(MISSION_REPEAT_DAILY, 0)->IsClaimable());
    EXPECT_EQ(badge(NOTIFICATION_DAILY_MISSION), 0);
}

TEST_F(Missions, TheBadgesFollowTheClaimableMissionsOfTheirLists) {
    // One achieved mission per list, then two daily ones that must raise nothing: 102 is already
    // rewarded and 103 is not achieved. The kingdom list raises its own badge but not the general
    // one, and the challenge and growth lists raise none.
    struct Case {
        Record record;
        std::vector<NotificationType> raised;
    } cases[] = {
        {{101, 1, 5, 1}, {NOTIFICATION_MISSION, NOTIFICATION_DAILY_MISSION}},
        {{202, 1, 1, 1}, {NOTIFICATION_MISSION, NOTIFICATION_PERMANENT_MISSION}},
        {{301, 1, 3, 1}, {NOTIFICATION_MISSION, NOTIFICATION_WEEKLY_MISSION}},
        {{501, 1, 3, 1}, {NOTIFICATION_MISSION, NOTIFICATION_GUILD_MISSION}},
        {{601, 1, 3, 1}, {NOTIFICATION_KINGDOM_MISSION}},
        {{401, 1, 1, 1}, {}},
        {{701, 1, 1, 1}, {}},
        {{102, 1, 5, 1, 1}, {}},
        {{103, 1, 4, 0}, {}},
    };
    // All six are checked in every case, so a badge raised by the wrong list fails as well as a
    // missing one.
    const NotificationType all[] = {NOTIFICATION_MISSION,        NOTIFICATION_KINGDOM_MISSION,
                                    NOTIFICATION_DAILY_MISSION,  NOTIFICATION_WEEKLY_MISSION,
                                    NOTIFICATION_GUILD_MISSION,  NOTIFICATION_PERMANENT_MISSION};
    // The cases share one player, so each must put its mission back in progress or its badges
    // would leak into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.id);
        send(missionUpdate(c.record));
        for (NotificationType t : all) {
            const bool wanted = std::find(c.raised.begin(), c.raised.end(), t) != c.raised.end();
            EXPECT_EQ(badge(t), wanted ? 1 : 0) << t;
        }
        // Back in progress: every badge falls again.
        send(missionUpdate({c.record.id, c.record.link}));
        for (NotificationType t : all) EXPECT_EQ(badge(t), 0) << t;
    }
}

TEST_F(Missions, ClaimingTheLastDailyMissionClearsItsBadges) {
    send(missionList({{101, 1, 5, 1}, {102}}));
    EXPECT_EQ(badge(NOTIFICATION_DAILY_MISSION), 1);
    EXPECT_EQ(badge(NOTIFICATION_MISSION), 1);
    // 102 is still in progress, so the list is not empty; the badges fall because nothing in it is
    // claimable.
    send(missionUpdate({101, 1, 5, 1, 1}));
    EXPECT_EQ(badge(NOTIFICATION_DAILY_MISSION), 0);
    EXPECT_EQ(badge(NOTIFICATION_MISSION), 0);
}

TEST_F(Missions, ARewardedMissionAsksForItsAchievementOnEveryLoad) {
    auto unlocked = [&] { return eng::test::helperTexts(game.h.jni(), "unlockAchievement"); };
    // The recorded helper calls pile up, so the test compares against the count at its start.
    const size_t before = unlocked().size();
    // Each mission lacks one condition: 201 names an achievement but is not rewarded, 202 is
    // rewarded but its row names none.
    send(missionList({{201, 1, 1, 1, 0}, {202, 1, 1, 1, 1}}));
    EXPECT_EQ(unlocked().size(), before) << "not rewarded yet, or no achievement named";
    // The same update twice must give two requests, so the model does not remember that it has
    // asked before.
    send(missionUpdate({201, 1, 1, 1, 1}));
    send(missionUpdate({201, 1, 1, 1, 1}));
    ASSERT_EQ(unlocked().size(), before + 2);
    EXPECT_EQ(unlocked().back(), "achv_first_win");
}

TEST_F(Missions, KingdomQuestsAreCountedAndPriced) {
    plat::state().platformLog.clear();
    // Asked before any mission arrives: an unknown quest costs 0 and logs an error, so a caller
    // cannot read 0 as a real price.
    EXPECT_EQ(mm->GetKingdomQuestCount(), 0);
    EXPECT_EQ(mm->GetKingdomQuestCompleteCostByDataId(601), 0);
    EXPECT_EQ(logCount("ERROR,mission is null, data id: 601"), 1u);

    send(missionList({{601, 1, 1}, {602, 1, 1}, {603, 1, 4}, {604}, {605}, {606}, {101}}));
    // The six kingdom missions count whatever their state or missing price row; the daily 101 does
    // not.
    EXPECT_EQ(mm->GetKingdomQuestCount(), 6);
    // The price is the highest price times the share of the goal still open, rounded, and never
    // below the lowest. In the last case 4 - (-2147483647) is 2147483651, which does not fit 32
    // bits and comes out as -2147483645, so it is treated like a finished quest.
    struct Case {
        int16_t id;
        int32_t count;
        int64_t price;
    } cases[] = {
        {601, 1, 80},    // 100 x 2/3 = 67, raised to the lowest price
        {602, 1, 3},     // 5 x 1/2 = 2.5, half away from zero
        {603, 4, 10},    // done: nothing left, the lowest price
        {603, 0, 40},    // nothing done: the full price
        {603, 1, 30},    // 40 x 3/4
        {603, 9, 10},    // past the goal: the lowest price
        {603, -2147483647, 10},  // the remaining count wraps below zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " count " + std::to_string(c.count));
        // The count reaches the price only through the stored mission, so each case updates it
        // first.
        send(missionUpdate({c.id, 1, c.count}));
        EXPECT_EQ(mm->GetKingdomQuestCompleteCostByDataId(c.id), c.price);
    }
    // The goal is the divisor of the price, so zero is turned away with an error and a price of 0.
    EXPECT_EQ(mm->GetKingdomQuestCompleteCostByDataId(604), 0) << "a goal of zero";
    EXPECT_EQ(logCount("ERROR,invalid mission repeat count, data id: 604, repeatCount:0"), 1u);
    EXPECT_EQ(mm->GetKingdomQuestCompleteCostByDataId(605), 0) << "no kingdom row";
    EXPECT_EQ(logCount("ERROR,kingdom quest data is null, data id: 605"), 1u);
    // The price lookup searches the kingdom list alone, although 101 is held.
    EXPECT_EQ(mm->GetKingdomQuestCompleteCostByDataId(101), 0) << "not in the kingdom list";

    // 606 reloaded with its second step, a daily row: it stays in the
    // kingdom list, is not counted and cannot be priced.
    send(missionUpdate({606, 2}));
    EXPECT_EQ(ids(MISSION_REPEAT_KINGDOM).size(), 6u);
    // The count goes by the repeat type of each mission's current row, not by the list it was
    // filed in, so it can be lower than the list's length.
    EXPECT_EQ(mm->GetKingdomQuestCount(), 5);
    EXPECT_EQ(mm->GetKingdomQuestCompleteCostByDataId(606), 0);
    EXPECT_EQ(logCount("ERROR,use kingdom quest complete only, data id: 606"), 1u);

    // A kingdom mission that lost its row makes the count 0.
    send(missionUpdate({601, 7}));
    // Skipping only 601 would leave 4. One missing row gives up the whole count instead.
    EXPECT_EQ(mm->GetKingdomQuestCount(), 0);
    EXPECT_EQ(logCount("ERROR,mission data is null, data id: 601"), 1u);
}

TEST(MissionRows, TheListAndTheUpdateAreLengthChecked) {
    using namespace rowkit;
    // A list needs at least one whole record, 2 + 13 = 15 bytes, so the empty list with its 2
    // bytes is refused just like 14 bytes. An update must be exactly 13, so one byte either way
    // fails.
    struct Case {
        uint16_t id;
        std::vector<uint8_t> body;
        const char* line;
    } cases[] = {
        {GameMessage::MissionListNotify, bytesOf(missionList({})), "ERROR,invalid body, packetBodySize:-4, receivedBodySize:2"},
        {GameMessage::MissionListNotify, std::vector<uint8_t>(14, 0),
         "ERROR,invalid body, packetBodySize:-4, receivedBodySize:14"},
        {GameMessage::MissionListNotify,
         [] {
             auto b = bytesOf(missionList({{101}, {102}}));
             // Raises the low byte of the count from 2 to 3 while the body keeps two records: 3 x
             // 13 = 39 bytes announced, 26 present.
             b[0] = 3;
             return b;
         }(),
         "ERROR,invalid body size, propCount:3, expectedBodySize:39, bodySize:26"},
        {GameMessage::UpdateMissionNotify, std::vector<uint8_t>(12, 0),
         "ERROR,invalid body, packetBodySize:13, receivedBodySize:12"},
        {GameMessage::UpdateMissionNotify, std::vector<uint8_t>(14, 0),
         "ERROR,invalid body, packetBodySize:13, receivedBodySize:14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        rowkit::expectHandedOnToNobody(c.id, c.body, c.line);
    }
    // The shortest valid list, so the refusals above come from the length and not from the message
    // id. A new Offline for each message keeps the hand-on counts apart.
    Offline list(Conn::Game);
    list.deliver(GameMessage::MissionListNotify, bytesOf(missionList({{101}})));
    EXPECT_EQ(list.rx.handOns().size(), 1u) << "the world only";
    Offline update(Conn::Game);
    update.deliver(GameMessage::UpdateMissionNotify, bytesOf(missionUpdate({101})));
    EXPECT_EQ(update.rx.handOns().size(), 2u) << "world, then controller";
}

TEST(MissionRows, TheRewardAnswerEndsTheWaitAndReEvaluatesTheMissionBadge) {
    using namespace rowkit;
    // Writes a 32-bit code with the low byte first; 470 becomes 214, 1, 0, 0. Only the low 16 bits
    // are kept, which is enough for the codes here.
    auto code32 = [](int v) { return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), 0, 0}; };
    // The wait ends in every case, even for a code without a text of its own (473) and for a body
    // too short to hold a code. Otherwise the player would be left waiting after a failed claim.
    struct Case {
        uint16_t id;
        std::vector<uint8_t> body;
        std::vector<std::string> calls;
    } cases[] = {
        {GameMessage::ReceiveMissionRewardFail, code32(470),
         {"unwait", "alias ERROR_RECEIVE_MISSION_REWARD_FAIL_NOT_COMPLETED_MISSION 0 0.85"}},
        {GameMessage::ReceiveMissionRewardFail, code32(472),
         {"unwait", "alias ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_GROCERY_FULL 0 0.85"}},
        {GameMessage::ReceiveMissionRewardFail, code32(473), {"unwait"}},
        {GameMessage::ReceiveMissionRewardFail, {1, 0}, {"unwait"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls.back());
        Offline o(Conn::Game);
        o.deliver(c.id, c.body);
        EXPECT_EQ(o.rx.calls, c.calls);
    }
    Offline claimed(Conn::Game);
    claimed.deliver(GameMessage::ReceiveMissionRewardRes, {});
    // Stops here on a wrong count, since the lines below index the calls.
    ASSERT_EQ(claimed.rx.calls.size(), 3u);
    EXPECT_EQ(claimed.rx.calls[0], "unwait");
    // rfind from position 0 can match only at the start, so this is a prefix test and leaves the
    // rest of the line open.
    EXPECT_EQ(claimed.rx.calls[1].rfind("controller ", 0), 0u);
    EXPECT_EQ(claimed.rx.calls[2], "badge update 18");
}

}  // namespace
