// The random quest as its notification fills it, the client-reported
// actions that send the completion request (seen by the game server), the
// completion announcement and the quest messages on the connection.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/KingdomQuestMessages.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/OwnedListMailMessages.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/MissionTables.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace {

using eng::test::logCount;
using eng::test::Match;

// Quests: 9001 the game option with condition 3; 9002 emoticons counted by
// the server alone; 9003 a boss, which the client never reports; 9004 a
// potion with condition 501; 9005 the stamp popup.
struct QuestRow {
    int id;
    const char* type;
    const char* npc;
    // Goes into cond_1. A 0 asks for nothing, so any reported parameter fits: 9005 accepts a 7.
    int cond;
    // When false the client_completion field is left out of the record altogether.
    bool client;
};
// 9003 carries the client flag, so its missing request in the test below comes from the quest's
// kind and not from the flag. 9002 is the reverse: an action that could be reported, without the
// flag.
const QuestRow kQuestRows[] = {
    {9001, "RANDOM_QUEST_CHECK_GAME_OPTION", "NPC_SARA", 3, true},
    {9002, "RANDOM_QUEST_USE_EMOTICON", "NPC_LINA", 0, false},
    {9003, "RANDOM_QUEST_DEFEAT_BOSS", "NPC_MARI", 0, true},
    {9004, "RANDOM_QUEST_USE_POTION", "NPC_ELIGOS", 501, true},
    {9005, "RANDOM_QUEST_CHECK_STAMP", "NPC_HUKA", 0, true},
};

// Replaces the quest table with the rows above. It needs the game's tables to stand already, so
// callers run it after their fixture is ready and before they load a quest.
void loadQuestTable() {
    fixtures::XmlTable t;
    for (const QuestRow& r : kQuestRows) {
        t.record({{"data_id", std::to_string(r.id)}, {"quest_type", r.type}, {"npc_type", r.npc},
                  {"repeat_count", "1"}, {"cond_1", std::to_string(r.cond)}, {"reward_type", "REWARD_GOLD"},
                  {"reward_value", "100"}, {"name_alias", "QUEST_" + std::to_string(r.id)}});
        // Lands in the record just added, so it must come before the next t.record.
        if (r.client) t.field("client_completion", "y");
    }
    tinyxml2::XMLDocument doc;
    // Kept in a variable so that the pointer and the length passed to Parse belong to the same
    // string.
    const std::string text = t.text();
    doc.Parse(text.c_str(), text.size());
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    // Drops the rows the fixture had loaded, leaving the five above. Ids such as 9009 and 9999
    // then have no row, which the tests rely on.
    tables->ClearData(COMMON_DATA_TYPE_RANDOM_QUEST);
    tables->LoadRows<COMMON_DATA_TYPE_RANDOM_QUEST>(doc, false);
}

// The body is 2 + 8 + 1 + 4 = 15 bytes, the length the client insists on for this message; a
// changed field width would get the packet refused.
PacketBuilder questNotify(int16_t id, int64_t progress = 0, int8_t completed = 0, int32_t extra = 0) {
    PacketBuilder b(GameMessage::RandomQuestNotify);
    b.i16(id).i64(progress).i8(completed).i32(extra);
    return b;
}

// Fills a record straight from the packet, past the world, so a test can load a quest without the
// announcement a notification may cause.
RandomQuestProperty questRecord(int16_t id, int8_t completed = 0) {
    RandomQuestProperty q;
    q.Load(questNotify(id, 0, completed).packet());
    return q;
}

// Low byte first, as numbers lie in a frame: 9001 is 0x2329 and gives "2923". Five chars hold the
// four digits and the terminator.
std::string hex16(int v) {
    char s[5];
    std::snprintf(s, sizeof s, "%02x%02x", unsigned(v) & 0xff, (unsigned(v) >> 8) & 0xff);
    return s;
}

TEST(RandomQuestReports, OnlyTheHeldClientReportedActionSendsTheCompletionRequest) {
    eng::test::WorldFixture w;
    ASSERT_TRUE(w.ready()) << w.error();
    // Swapped in after login, so the fixture enters with its own tables.
    loadQuestTable();
    RandomQuest* quest = w.user()->GetRandomQuest();
    ASSERT_NE(quest, nullptr);
    // Counts whole frames equal to size 6, the message id and the quest id. The peer's list runs
    // from the start of the connection, so callers compare two counts and never read one as it is.
    auto sentFor = [&](int16_t id) {
        const std::string frame = "0600" + hex16(GameMessage::RequestRandomQuestCompletionReq) + hex16(id);
        size_t n = 0;
        for (const std::string& f : w.peer().framesOf("game")) n += f == frame;
        return n;
    };
    struct Case {
        int16_t quest;
        int8_t completed;
        int type;
        // What the client reports, held against the row's condition: for 9004 with condition 501,
        // a 502 sends nothing and a 501 sends one request.
        int32_t param;
        size_t sends;
    } cases[] = {
        {9001, 0, RANDOM_QUEST_CHECK_GAME_OPTION, 2, 0},  // another option
        {9001, 0, RANDOM_QUEST_CHECK_GAME_OPTION, 3, 1},
        {9002, 0, RANDOM_QUEST_USE_EMOTICON, 0, 0},       // counted by the server
        {9003, 0, RANDOM_QUEST_DEFEAT_BOSS, 0, 0},        // never client-reported
        {9004, 0, RANDOM_QUEST_USE_POTION, 502, 0},
        {9004, 0, RANDOM_QUEST_USE_EMOTICON, 0, 0},       // not the quest's action
        {9004, 0, RANDOM_QUEST_USE_POTION, 501, 1},
        {9005, 0, RANDOM_QUEST_CHECK_STAMP, 7, 1},        // no condition to match
        {9005, 1, RANDOM_QUEST_CHECK_STAMP, 0, 0},        // done already
        {9005, 2, RANDOM_QUEST_CHECK_STAMP, 0, 0},
        {9009, 0, RANDOM_QUEST_CHECK_STAMP, 0, 0},        // no row
        {0, 0, RANDOM_QUEST_CHECK_STAMP, 0, 0},           // no quest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.quest) + " kind " + std::to_string(c.type) + " param " +
                     std::to_string(c.param));
        // Taken per case, since quests such as 9004 and 9005 come up several times and earlier
        // requests stay in the list.
        const size_t before = sentFor(c.quest);
        // Each case loads its quest afresh, so a completed flag from the case before does not
        // carry over.
        quest->Load(questRecord(c.quest, c.completed));
        quest->AchieveQuest(c.type, c.param, 0);
        // The request needs some frames to leave and reach the peer. Counting at once would miss
        // it and let the cases that expect 0 pass for nothing.
        for (int f = 0; f < 3; ++f) w.frame();
        EXPECT_EQ(sentFor(c.quest) - before, c.sends);
    }
    // Nothing is marked here: a second report before the server's answer
    // asks again.
    quest->Load(questRecord(9005));
    // Already 1 here from the table's own 9005 case; the two reports bring it to 3, a difference
    // of 2.
    const size_t before = sentFor(9005);
    quest->AchieveQuest(RANDOM_QUEST_CHECK_STAMP, 0);
    quest->AchieveQuest(RANDOM_QUEST_CHECK_STAMP, 0);
    for (int f = 0; f < 3; ++f) w.frame();
    EXPECT_EQ(sentFor(9005) - before, 2u);
    // Reporting leaves the flag alone; completion comes with the server's notification.
    EXPECT_EQ(quest->GetProp().completed(), 0);
}

TEST(QuestRequests, TheQuestRequestsLeaveAsTheServerReadsThem) {
    eng::test::WorldFixture w;
    ASSERT_TRUE(w.ready()) << w.error();
    GameChannel* channel = eng::test::WorldFixture::net()->GetGameChannel();
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->Send(kAcceptKingdomQuestReq, 611));
    EXPECT_TRUE(channel->Send(kReceiveMissionRewardReq, 101));
    // Eight different bytes, so a wrong byte order or a cut to 32 bits would show in the expected
    // frame.
    EXPECT_TRUE(channel->Send(kMissionCompleteImmediatelyReq, 611, 0x0102030405060708LL));
    EXPECT_TRUE(channel->Send(kRequestRandomQuestCompletionReq, 9001));
    EXPECT_TRUE(channel->Send(kReceiveRandomQuestRewardReq));
    for (int f = 0; f < 3; ++f) w.frame();
    // The first two bytes are the size of the whole frame, header included: 4 for a bare request,
    // 6 with a 16-bit id, and 4 + 2 + 8 = 14, written "0e00", with the 64-bit value.
    const std::vector<std::string> want = {
        "0600" + hex16(GameMessage::AcceptKingdomQuestReq) + hex16(611),
        "0600" + hex16(GameMessage::ReceiveMissionRewardReq) + hex16(101),
        "0e00" + hex16(GameMessage::MissionCompleteImmediatelyReq) + hex16(611) + "0807060504030201",
        "0600" + hex16(GameMessage::RequestRandomQuestCompletionReq) + hex16(9001),
        "0400" + hex16(GameMessage::ReceiveRandomQuestRewardReq),
    };
    std::vector<std::string> sent = w.peer().framesOf("game");
    // Login has sent frames of its own, so only the last five are compared. This check keeps the
    // iterator below from running before the start of the list.
    ASSERT_GE(sent.size(), want.size());
    std::vector<std::string> tail(sent.end() - long(want.size()), sent.end());
    EXPECT_EQ(tail, want);
}

struct RandomQuests : ::testing::Test {
    eng::test::WorldTablesGame game;
    RandomQuest* rq = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        loadQuestTable();
        rq = game.user()->GetRandomQuest();
        ASSERT_NE(rq, nullptr);
        // Cleared last, so that the exact log counts in the tests do not include lines from the
        // setup.
        plat::state().platformLog.clear();
    }
    // Goes through the world, which also marks the quest as received; calling Load on the quest
    // skips that step and the announcement.
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    // Builds the announcement as the player sees it: the NPC's name, a space and the common
    // completion message. Two quests with different NPCs can thus be told apart.
    static std::string completionText(const char* npcAlias) {
        const TextManager* t = TextManager::GetInstance();
        return t->GetTextData(npcAlias) + " " + t->GetTextData("TEXT_QUEST_COMPLETE_MSG");
    }
    static bool shown(const std::string& text) { return GameController::GetInstance()->checkSameSystemMessage(text); }
};

TEST_F(RandomQuests, TheNotificationIsKeptWholeAndBindsTheRow) {
    // The progress does not fit in 32 bits and the extra value is negative, so a field read too
    // narrow or unsigned would fail below.
    send(questNotify(9004, 123456789012LL, 0, -7));
    ASSERT_NE(rq->GetQuestData(), nullptr);
    EXPECT_EQ(rq->GetQuestData()->dataId, 9004);
    EXPECT_EQ(rq->GetProp().questDataId(), 9004);
    EXPECT_EQ(rq->GetProp().progressCount(), 123456789012LL);
    EXPECT_EQ(rq->GetProp().extraValue(), -7);
    EXPECT_FALSE(rq->IsCompleted());
    int32_t condition = 0;
    ASSERT_TRUE(rq->GetHeldCondition(&condition));
    EXPECT_EQ(condition, 501);
    EXPECT_TRUE(game.user()->IsRandomQuestReceived());

    // Row 9004 is still bound when the first of these loads. An id without a row must unbind it,
    // or the old quest's condition would go on being matched.
    for (int16_t id : {int16_t(9999), int16_t(0)}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(rq->Load(questRecord(id, 1)));
        EXPECT_EQ(rq->GetQuestData(), nullptr);
        EXPECT_EQ(rq->GetProp().questDataId(), id) << "the bytes are kept";
        EXPECT_FALSE(rq->GetHeldCondition(&condition));
        // The id is part of the line, so each pass counts its own single error.
        EXPECT_EQ(logCount("ERROR,invalid random quest data, dataId:" + std::to_string(id)), 1u);
    }
}

TEST_F(RandomQuests, OnlyALaterCompletedNotificationAnnouncesTheQuestsNpc) {
    const std::string sara = completionText("NPC_NAME_SARA_2");
    // Completed from the start, yet silent: a player logging in with a finished quest is not told
    // again. The received mark set here is what lets later ones announce.
    send(questNotify(9001, 1, 1));
    EXPECT_TRUE(game.user()->IsRandomQuestReceived());
    EXPECT_TRUE(rq->IsCompleted());
    EXPECT_FALSE(shown(sara)) << "the first one after login only loads";

    // The quest goes back to unfinished first, to show that a later notification without the flag
    // stays silent too.
    send(questNotify(9001, 1, 0));
    EXPECT_FALSE(shown(sara));
    send(questNotify(9001, 1, 1));
    EXPECT_TRUE(shown(sara));
    // Another NPC's text, since Sara's message from the step before would satisfy the check by
    // itself.
    const std::string lina = completionText("NPC_NAME_LINA_2");
    send(questNotify(9002, 1, 3));
    EXPECT_TRUE(shown(lina)) << "any value but 0 announces";
    // Completed but without a row, so there is no NPC to name; the error line is what it leaves.
    send(questNotify(9999, 1, 1));
    EXPECT_EQ(logCount("ERROR,invalid random quest data, dataId:9999"), 1u);
}

TEST(RandomQuestRows, TheQuestMessagesAreLengthCheckedAndTheFailuresShowTheirCode) {
    using namespace rowkit;
    // Bodies of 14 and 16 bytes sit on either side of the required 15 and reach neither the world
    // nor the controller. A failure code is four bytes, low byte first: 0x2c, 0x01 is 300. A
    // failure with a short body still lifts the waiting overlay but shows no code.
    struct Case {
        uint16_t id;
        std::vector<uint8_t> body;
        std::vector<std::string> calls;
        const char* line;
    } cases[] = {
        {GameMessage::RandomQuestNotify, std::vector<uint8_t>(14, 0), {}, "ERROR,invalid body, packetBodySize:15, receivedBodySize:14"},
        {GameMessage::RandomQuestNotify, std::vector<uint8_t>(16, 0), {}, "ERROR,invalid body, packetBodySize:15, receivedBodySize:16"},
        {GameMessage::RequestRandomQuestCompletionFail, {7, 0, 0, 0}, {"unwait", "text error code 7 0 0.85"},
         "ERROR,errorCode:7"},
        {GameMessage::ReceiveRandomQuestRewardFail, {0x2c, 0x01, 0, 0}, {"unwait", "text error code 300 0 0.85"},
         "ERROR,errorCode:300"},
        {GameMessage::ReceiveRandomQuestRewardFail, {1, 0}, {"unwait"},
         "ERROR,inalid body, packetBodySize:4, receivedBodySize:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        expectArrival(c.id, c.body, c.calls, c.line, Match::Prefix);
    }
    // Lengths that pass the check: the full notification, the bare quest id, and no body.
    struct HandOn {
        uint16_t id;
        size_t length;
    } handOns[] = {{GameMessage::RandomQuestNotify, 15},
                   {GameMessage::RequestRandomQuestCompletionRes, 2},
                   {GameMessage::ReceiveRandomQuestRewardRes, 0}};
    for (const HandOn& h : handOns) {
        SCOPED_TRACE(h.id);
        // A new connection per message, so the recorded calls start empty and the indexes below
        // hold.
        Offline o(Conn::Game);
        o.deliver(h.id, std::vector<uint8_t>(h.length, 1));
        ASSERT_GE(o.rx.calls.size(), 2u);
        // The world comes first and the controller second, so the screens read a model that is
        // already up to date.
        EXPECT_EQ(o.rx.calls[0].rfind("world ", 0), 0u);
        EXPECT_EQ(o.rx.calls[1].rfind("controller ", 0), 0u);
        // Both sides are bools: the two answers must end by lifting the overlay, while the
        // notification must not, as it can arrive while some other request is still waiting.
        EXPECT_EQ(o.rx.calls.back() == "unwait", h.id != GameMessage::RandomQuestNotify);
    }
}

}  // namespace
