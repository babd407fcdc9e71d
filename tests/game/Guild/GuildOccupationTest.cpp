// The guild territory model as the territory messages fill it: records made
// on first mention, score, user count and wave overwritten, rankings that
// close up over empty slots, the guild's place, the clears, the bound on
// regions, and the rows of the territory messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Guild/GuildOccupationManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Guild/OccupationTables.h"
#include "tests/support/RowKit.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldTablesGame;

// The region most cases use; the others are picked to differ from it, so that a lookup by the
// wrong region shows up as a wrong count or value.
constexpr int16_t kRegion = 2001;

// Both builders start with the region, but the rest differs: info takes score then wave,
// infoNotice takes users, wave, score. So infoNotice(kRegion, 12, 4, 900) means 12 users, wave 4,
// score 900.
constexpr auto* info = &occupation_tables::InfoAnswer;
constexpr auto* infoNotice = &occupation_tables::InfoNotice;

// The ranking answer: the region, then ten 55-byte entries (guild number,
// score, two bytes, name); guild 0 leaves a slot empty.
PacketBuilder ranking(int16_t region, const std::vector<int64_t>& guilds) {
    // The body is 2 + 10 * 55 = 552 bytes whatever the list holds, since slots past its end are
    // written as guild 0.
    PacketBuilder b(GameMessage::GetGuildOccupationRankingRes);
    b.i16(region);
    for (int i = 0; i < 10; ++i) {
        const int64_t g = size_t(i) < guilds.size() ? guilds[size_t(i)] : 0;
        // The score is ten times the guild number, so guild 22 carries 220. The two 0xEE bytes go
        // into empty slots too, so an empty slot is not all zeros and only its guild number marks
        // it.
        b.i64(g).i64(g * 10).u8(0xEE).u8(0xEE).text(g ? "Guild" + std::to_string(g) : "", 37);
    }
    return b;
}

// A failed assertion in SetUp keeps the test body from running, so the tests use m without
// checking it.
struct Occupation : ::testing::Test {
    WorldTablesGame game;
    GuildOccupationManager* m = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        m = game.user()->GetGuildOccupationManager();
        ASSERT_NE(m, nullptr);
    }
    // Goes in through the world's dispatch rather than straight to the manager, so the routing of
    // each message is tested as well.
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    // Reads entries until the first null. A region without a record gives an empty list too, so a
    // test that must tell the two apart asks FindGuildOccupation.
    std::vector<int64_t> ranked(int16_t region) const {
        std::vector<int64_t> out;
        const GuildOccupation* r = m->FindGuildOccupation(region);
        for (int i = 0; r && r->GetRankingInfoByIndex(i); ++i) out.push_back(r->GetRankingInfoByIndex(i)->guildNo());
        return out;
    }
};

TEST_F(Occupation, RecordsAreMadeOnFirstMentionAndOverwrittenByLaterOnes) {
    struct Expect {
        int16_t region, users;
        int64_t score;
        int16_t wave;
    };
    // The rows build on each other and must keep their order: the fourth expects 12 users because
    // the second row's notice set them and an answer carries no user count.
    struct Case {
        const char* what;
        PacketBuilder message;
        Expect after;
    } cases[] = {
        {"an answer for a new region leaves its user count at 0", info(kRegion, 500, 3), {kRegion, 0, 500, 3}},
        {"a notice sets all three", infoNotice(kRegion, 12, 4, 900), {kRegion, 12, 900, 4}},
        {"a notice for a region never seen makes its record", infoNotice(2002, 7, 2, 40), {2002, 7, 40, 2}},
        {"the latest answer wins", info(kRegion, -1, 9), {kRegion, 12, -1, 9}},
        {"a ranking alone makes a record at the defaults", ranking(2003, {}), {2003, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        send(c.message);
        const GuildOccupation* r = m->FindGuildOccupation(c.after.region);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->GetUserCount(), c.after.users);
        EXPECT_EQ(r->GetScore(), c.after.score);
        EXPECT_EQ(r->GetWave(), c.after.wave);
        EXPECT_EQ(r->GetRankingCount(), 0);
    }
    // Five messages name only 2001, 2002 and 2003. The lookup of 2004 below also shows that asking
    // for a region does not create it.
    EXPECT_EQ(m->GetCount(), 3) << "one record per region";
    EXPECT_EQ(m->FindGuildOccupation(2004), nullptr);
}

TEST_F(Occupation, EmptySlotsCloseUpAndALaterRankingReplacesTheWholeList) {
    send(ranking(kRegion, {11, 0, 13, 14, 15, 0, 17, 18, 19, 20}));
    EXPECT_EQ(ranked(kRegion), (std::vector<int64_t>{11, 13, 14, 15, 17, 18, 19, 20}));
    send(ranking(kRegion, {0, 22, 0, 24, 25, 0, 27, 28, 29, 30}));
    EXPECT_EQ(ranked(kRegion), (std::vector<int64_t>{22, 24, 25, 27, 28, 29, 30}));
    const ClientGamePacket::GuildOccupationRankingInfo* first = m->FindGuildOccupation(kRegion)->GetRankingInfoByIndex(0);
    EXPECT_EQ(first->score(), 220);
    EXPECT_EQ(first->guildName(), "Guild22");
    EXPECT_EQ(first->data()[16], 0xEE) << "the entry is kept byte for byte";
    EXPECT_EQ(m->FindGuildOccupation(kRegion)->GetRankingInfoByIndex(-1), nullptr);
    // Index 7 was valid after the first ranking, which left eight entries. The second leaves
    // seven, so a stale tail would be found here.
    EXPECT_EQ(m->FindGuildOccupation(kRegion)->GetRankingInfoByIndex(7), nullptr);
    send(ranking(kRegion, {}));
    EXPECT_TRUE(ranked(kRegion).empty());
}

TEST_F(Occupation, AGuildsPlaceIsItsPlaceAmongTheFilledEntries) {
    send(ranking(kRegion, {11, 0, 13, 14, 15}));
    struct Case {
        int64_t guild;
        // Places count from 0 over the closed-up list: guild 15 was sent in slot 4, but the empty
        // slot 1 makes it 3. Guild 0 has no place although empty slots carry it, and neither has a
        // guild in an unrecorded region.
        int16_t region;
        int place;
    } cases[] = {{11, kRegion, 0}, {15, kRegion, 3}, {99, kRegion, -1}, {0, kRegion, -1}, {11, 2009, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(m->GetGuildOccupationRankByGuildNo(c.guild, c.region), c.place) << c.guild << " in " << c.region;
}

TEST_F(Occupation, TheClearsKeepRegionsWavesOrRankingsAsTheySay) {
    send(infoNotice(kRegion, 5, 6, 700));
    send(ranking(kRegion, {1, 2}));
    m->ClearOccupationInfo();
    // The same record is read through both clears; the last check compares pointers to show that
    // clearing the rankings did not rebuild it.
    const GuildOccupation* r = m->FindGuildOccupation(kRegion);
    EXPECT_EQ(r->GetScore(), 0);
    EXPECT_EQ(r->GetUserCount(), 0);
    EXPECT_EQ(r->GetWave(), 6);
    EXPECT_EQ(r->GetRankingCount(), 2);
    m->ClearRankingList();
    EXPECT_EQ(r->GetRankingCount(), 0);
    EXPECT_EQ(m->FindGuildOccupation(kRegion), r);
}

// Every region a message names is recorded, however many the tables hold;
// the territory panels show what their rows hold.
TEST_F(Occupation, EveryRegionNamedIsRecorded) {
    // Emptied first, so that the error count at the end covers only this test's messages.
    plat::state().platformLog.clear();
    constexpr int kRegions = 300;
    for (int i = 0; i < kRegions; ++i) send(info(int16_t(3000 + i), i, 1));
    EXPECT_EQ(m->GetCount(), kRegions);
    const GuildOccupation* first = m->FindGuildOccupation(3000);
    // Answer and ranking name the same region, so together they add one record to the 300.
    send(info(kRegion, 1, 1));
    send(ranking(kRegion, {5}));
    ASSERT_NE(m->FindGuildOccupation(kRegion), nullptr);
    EXPECT_EQ(m->FindGuildOccupation(kRegion)->GetRankingCount(), 1);
    EXPECT_EQ(m->GetCount(), kRegions + 1);
    send(info(3000, 77, 2));
    EXPECT_EQ(m->FindGuildOccupation(3000), first) << "known regions update in place";
    EXPECT_EQ(first->GetScore(), 77);
    EXPECT_EQ(m->FindGuildOccupation(int16_t(3000 + kRegions - 1))->GetScore(), kRegions - 1);
    EXPECT_EQ(eng::test::logCount("ERROR,", eng::test::Match::Prefix), 0u);
}

TEST(GuildOccupationRows, BodiesAreCheckedAndAnswersEndTheWait) {
    using namespace rowkit;
    // A body of the wrong size reaches neither world nor controller. For an answer the wait still
    // ends, or the player would stay blocked; a notify ends no wait, so nothing is called. The
    // 551-byte ranking is one byte short.
    struct Case {
        uint16_t id;
        std::vector<uint8_t> body;
        std::vector<std::string> calls;
    } cases[] = {
        {GameMessage::GetGuildOccupationInfoRes, bytesOf(info(kRegion, 1, 1)), {"world", "controller", "unwait"}},
        {GameMessage::GetGuildOccupationInfoRes, std::vector<uint8_t>(14, 0), {"unwait"}},
        {GameMessage::GetGuildOccupationInfoNotify, bytesOf(infoNotice(kRegion, 1, 1, 1)), {"world", "controller"}},
        {GameMessage::GetGuildOccupationInfoNotify, std::vector<uint8_t>(12, 0), {}},
        {GameMessage::GetGuildOccupationRankingRes, bytesOf(ranking(kRegion, {1})), {"world", "controller", "unwait"}},
        {GameMessage::GetGuildOccupationRankingRes, std::vector<uint8_t>(551, 0), {"unwait"}},
        {GameMessage::GetGuildOccupationInfoFail, code32(70000), {"unwait", "text"}},
        {GameMessage::GetGuildOccupationRankingFail, code32(-2), {"unwait", "text"}},
        {GameMessage::GetGuildOccupationRankingFail, code16(5), {"unwait"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.body.size()));
        Offline o(Conn::Game);
        o.deliver(c.id, c.body);
        std::vector<std::string> calls;
        // Keeps the first word of each recorded call, so "text error code 70000 0 0.85" compares
        // as "text".
        for (const std::string& s : o.rx.calls) calls.push_back(s.substr(0, s.find(' ')));
        EXPECT_EQ(calls, c.calls);
    }
    // The loop has already delivered this failure once, so without clearing the log the count of
    // one below would not hold. 70000 does not fit in 16 bits; cut down it would read 4464.
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    o.deliver(GameMessage::GetGuildOccupationInfoFail, code32(70000));
    EXPECT_EQ(o.rx.calls.back(), "text error code 70000 0 0.85");
    EXPECT_EQ(logCount("ERROR,errorCode:70000", Match::Part), 1u);
}

}  // namespace
