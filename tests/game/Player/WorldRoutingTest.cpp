// The world's router: every message id it lists, fed as a body of its
// message, reaches the models its row names, in that order; every other id
// reaches none. The player, the battle and the raid are recording doubles
// here, since what they do with a message is their own.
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

// Who got which message, in order: U the player, B the battle, R the raid.
struct Calls {
    std::vector<std::pair<char, uint16_t>> seen;
    std::string of(uint16_t type) const {
        std::string s;
        for (auto& c : seen)
            if (c.second == type) s += c.first;
        return s;
    }
};

struct RecordingUser : User {
    explicit RecordingUser(Calls& c) : calls(c) {}
    void ProcessPacket(const PacketBase* p) override { calls.seen.emplace_back('U', p->type()); }
    Calls& calls;
};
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

// The game messages that go to the player alone.
constexpr uint16_t kToPlayerAlone[] = {
    20,  22,  25,  37,  45,  48,  51,  57,  60,  72,  73,  77,  83,  89,  90,  93,  94,  97,  101, 102, 117,
    118, 123, 125, 128, 141, 146, 161, 164, 177, 190, 193, 216, 235, 250, 275, 286, 288, 290, 293, 299, 305,
    311, 314, 317, 320, 321, 323, 327, 331, 334, 336, 338, 339, 342, 343, 345, 350, 356, 377, 382, 388, 390,
    392, 394, 396, 398, 409, 416, 431, 438, 439, 443, 444, 445, 449, 450, 451, 458, 461, 463, 467, 471, 473,
    478, 485, 487, 491, 495, 499, 503, 504, 506, 508, 510, 512, 516, 522, 531, 534, 544, 552, 557, 559,
};

struct Route {
    uint16_t id;
    const char* to;
};
// The rest of the router's rows, with the models each names in order.
constexpr Route kRoutes[] = {
    {14, "U"},    {40, "UB"},   {81, "UB"},   {296, "UB"},  {332, "UB"},  {353, "UB"},  {447, "UB"},
    {122, ""},    {198, ""},    {199, ""},    {218, ""},    {219, ""},    {220, "B"},   {255, "B"},
    {222, ""},    {267, "U"},   {282, "U"},   {283, "U"},   {322, "B"},   {452, "B"},   {542, "B"},
    {423, ""},    {418, ""},    {520, ""},    {537, ""},    {543, ""},    {561, ""},    {2011, "BU"},
    {2012, "B"},  {2030, "B"},  {2031, "B"},  {2033, "B"},  {2038, "B"},  {2042, "B"},  {2048, "B"},
    {2049, "B"},  {2051, "B"},  {2053, "B"},  {2014, "RB"}, {2015, "RB"}, {2016, "RB"}, {2017, "B"},
    {2045, "U"},
};
// Ids the world does not route.
constexpr uint16_t kUnrouted[] = {2, 3, 8, 43, 115, 167, 400, 2009, 2013, 2039, 10013};

// A body of the message: the leading fields the world reads, then enough
// bytes for any fixed part.
std::vector<uint8_t> bodyOf(uint16_t id) {
    std::vector<uint8_t> b(64, 0);
    switch (id) {
        case GameMessage::ConnectServerRes: b.assign(4607, 0); break;
        case GameMessage::NoticeNotify:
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
        case GameMessage::OpenRegionNotify:
        case GameMessage::CloseRegionNotify: b[0] = 9; break;
        case GameMessage::TopRankerListNotify: b.assign(252, 0); break;
        case GameMessage::GetUserInfoRes: b.assign(1446, 0); break;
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
        auto user = std::make_unique<RecordingUser>(calls);
        user->Init();
        game.world()->ReplaceModels(std::move(user), std::make_unique<RecordingBattle>(calls),
                                    std::make_unique<RecordingRaid>(calls));
    }
    void feed(uint16_t id) {
        std::vector<uint8_t> body = bodyOf(id);
        PacketBase p(id, body.data(), body.size());
        game.world()->ProcessPacket(&p);
    }
};

TEST_F(Router, EveryListedIdReachesItsModelsInOrder) {
    for (uint16_t id : kToPlayerAlone) {
        feed(id);
        EXPECT_EQ(calls.of(id), "U") << id;
    }
    for (const Route& r : kRoutes) {
        feed(r.id);
        EXPECT_EQ(calls.of(r.id), r.to) << r.id;
    }
    for (uint16_t id : kUnrouted) {
        feed(id);
        EXPECT_EQ(calls.of(id), "") << id;
    }
    game.world()->ProcessPacket(nullptr);
    size_t expected = std::size(kToPlayerAlone);
    for (const Route& r : kRoutes) expected += std::string(r.to).size();
    EXPECT_EQ(calls.seen.size(), expected) << "nothing reached a model twice";
}

TEST_F(Router, WhatTheWorldKeepsOfTheRoutedMessages) {
    World* w = game.world();
    feed(GameMessage::NoticeNotify);
    feed(GameMessage::FlowNoticeNotify);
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
    // The battle comes first, then the player.
    ASSERT_GE(calls.seen.size(), 2u);
    EXPECT_EQ(calls.seen[calls.seen.size() - 2], std::make_pair('B', uint16_t(2011)));
    EXPECT_EQ(calls.seen.back(), std::make_pair('U', uint16_t(2011)));
}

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
