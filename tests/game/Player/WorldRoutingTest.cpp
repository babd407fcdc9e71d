// What the world keeps of the messages it hears, and the battle and the
// raid handed theirs (recording doubles here, since what they do with a
// message is their own). Who hears which message is ListenersTest's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Battle/Battle.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/Raid.h"
#include "Classes/Social/Notice.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldTablesGame;

// Who got which message, in order: B the battle, R the raid.
struct Calls {
    // Both doubles append to this one list, so the order between the battle and the raid can be
    // checked as well as who was called.
    std::vector<std::pair<char, uint16_t>> seen;
    // The receivers of one message type as letters in calling order: "RB" means that the raid got
    // it first and the battle second, and an empty string that neither did.
    std::string of(uint16_t type) const {
        std::string s;
        for (auto& c : seen)
            if (c.second == type) s += c.first;
        return s;
    }
};

// Replaces the battle's handling without calling the base, so a message leaves a record and no
// battle logic runs. It keeps a reference, so the Calls object has to be there whenever a message
// arrives.
struct RecordingBattle : Battle {
    explicit RecordingBattle(Calls& c) : calls(c) {}
    void ProcessPacket(const PacketBase* p) override { calls.seen.emplace_back('B', p->type()); }
    Calls& calls;
};
struct RecordingRaid : Raid {
    explicit RecordingRaid(Calls& c) : calls(c) {}
    void ProcessPacket(const PacketBase* p) override { calls.seen.emplace_back('R', p->type()); }
    Calls& calls;
};

// A body of the message: the leading fields the world reads, then enough
// bytes for any fixed part.
std::vector<uint8_t> bodyOf(uint16_t id) {
    std::vector<uint8_t> b(64, 0);
    switch (id) {
        case GameMessage::ConnectServerRes: b.assign(4607, 0); break;
        case GameMessage::NoticeNotify:
            // A count in two bytes, then one notice of 1086 bytes. The language byte, at offset 2
            // of the notice, is set to the client's current language, so the body fits whichever
            // language the test runs in.
            b.assign(2 + 1086, 0);
            b[0] = 1;
            b[4] = uint8_t(TextManager::GetInstance()->GetLanguageType());
            break;
        case GameMessage::FlowNoticeNotify:
            b.assign(2 + 306, 0);
            b[0] = 1;
            b[2] = 7;  // notice id 7
            b[4] = uint8_t(TextManager::GetInstance()->GetLanguageType());
            break;
        case GameMessage::OpenRaidNotify:
        case GameMessage::CloseRaidNotify:
        case GameMessage::RaidInfoRes:
            b[0] = 1;  // raid 1, of the first raid type
            break;
        case GameMessage::ContentsResetTimeNotify: b.assign(48, 0); break;
        // Kind 9 is the one whose opening the world keeps; the last test sends kind 3 for
        // contrast.
        case GameMessage::OpenRegionNotify:
        case GameMessage::CloseRegionNotify: b[0] = 9; break;
        case GameMessage::TopRankerListNotify: b.assign(252, 0); break;
        case GameMessage::GetUserInfoRes: b.assign(1446, 0); break;
        // The region id starts at byte 1, right after the leading 7, so the 12 is the region the
        // world should report.
        case ArenaMessage::EnterRegionBattleNotify:
            b[0] = 7;
            b[1] = 12;
            break;
        default: break;
    }
    return b;
}

struct Router : ::testing::Test {
    WorldTablesGame game;
    Calls calls;

    void SetUp() override {
        ASSERT_TRUE(game.ready());
        // The doubles go in after the game is ready, so the list of calls starts with the messages
        // the test itself feeds.
        game.world()->ReplaceModels(nullptr, std::make_unique<RecordingBattle>(calls),
                                    std::make_unique<RecordingRaid>(calls));
    }
    void feed(uint16_t id) {
        std::vector<uint8_t> body = bodyOf(id);
        PacketBase p(id, body.data(), body.size());
        game.world()->ProcessPacket(&p);
    }
};

TEST_F(Router, WhatTheWorldKeepsOfTheRoutedMessages) {
    World* w = game.world();
    feed(GameMessage::NoticeNotify);
    feed(GameMessage::FlowNoticeNotify);
    // The notice count includes the built-in ones, so one notice fed gives one more than their
    // number.
    EXPECT_EQ(w->GetNotice()->GetNoticeCount(), 1 + Notice::kBuiltInNotices);
    EXPECT_EQ(w->GetNotice()->GetFlowNotice(0)->noticeId(), 7);
    feed(GameMessage::OpenRaidNotify);
    EXPECT_TRUE(w->GetRaidOpen(1));
    EXPECT_EQ(w->GetOpenRaidDataId(1), 1);
    feed(GameMessage::CloseRaidNotify);
    EXPECT_FALSE(w->GetRaidOpen(1));
    feed(GameMessage::OpenRegionNotify);
    EXPECT_TRUE(w->IsRegion9Open());
    feed(GameMessage::CloseRegionNotify);
    EXPECT_FALSE(w->IsRegion9Open());
    feed(ArenaMessage::EnterRegionBattleNotify);
    EXPECT_EQ(w->GetGameType(), GameType::Region);
    EXPECT_EQ(w->GetRegionId(), 12);
    ASSERT_FALSE(calls.seen.empty());
    // The battle is the last to hear the enter message. The literal 2011 also pins the message's
    // number, which a comparison with the constant would not.
    EXPECT_EQ(calls.seen.back(), std::make_pair('B', uint16_t(2011)));
    feed(ArenaMessage::RaidUserEnterNotify);
    EXPECT_EQ(calls.of(ArenaMessage::RaidUserEnterNotify), "RB");
}

// The body has the same form as the one the world reacts to and differs in the kind. Neither
// double hears the two messages, and they do not touch the kept state of region 9.
TEST_F(Router, OtherRegionKindsReachNeitherTheWorldNorThePlayer) {
    uint8_t kind3[3] = {3, 0, 0};
    PacketBase open(GameMessage::OpenRegionNotify, kind3, sizeof kind3);
    game.world()->ProcessPacket(&open);
    PacketBase close(GameMessage::CloseRegionNotify, kind3, sizeof kind3);
    game.world()->ProcessPacket(&close);
    EXPECT_TRUE(calls.seen.empty());
    EXPECT_FALSE(game.world()->IsRegion9Open());
}

}  // namespace
