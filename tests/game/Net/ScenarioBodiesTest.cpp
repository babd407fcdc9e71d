// The raid, pet, costume, appearance, equipment growth, random store,
// attendance, ranking, report and block messages as a scenario writes them
// (number, text and zero fields): each is sent by the test peer to a
// logged-in player, none is refused for its length, each reaches the world
// as its table says, and the controller hands on to the panels those its
// table gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Classes/App/FanOutRoutes.h"
#include "Classes/App/GameController.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/NameDataMessages.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/support/FanOutSpy.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace {

struct Sent {
    uint16_t id;
    std::string fields;
    bool world, controller;
};

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

const std::string kStoreRecord = "i8:0 i8:1 zeros:4 i16:1 " + repeat("i8:7 i16:401 i8:2 i64:1500 i64:3 ", 6);

const std::vector<Sent> kSent = {
    // raids
    {205, "", false, false},
    {218, "i16:1", true, true},
    {219, "i16:1 i32:0", true, true},
    {220, "i16:1 i16:0 i64:500000 zeros:14 " + repeat("i64:900 i8:4 text25:\"Hero\" ", 5) + "i64:77 i8:3", true, true},
    {222, "i16:1 i8:1 i16:3001 i64:400000 i32:0 i16:0 i64:1234 i32:0 i16:0 i8:0", true, true},
    {223, "i32:5", false, false},
    {224, "i16:0 i32:0 i64:300 i8:5 text25:\"Alpha\" i8:4 text25:\"Beta\"", true, true},
    {269, "i16:0 i8:4 " + repeat("i8:2 text25:\"R1\" i64:100 ", 50) + "i8:4 text25:\"Last\" i64:50 i64:9 i32:0", false,
     true},
    {270, "i16:3", false, false},
    // pets, costumes, the look and the hide setting
    {235, "i16:2 i16:701 i16:3 i32:12 i8:1 i16:702 i16:1 i32:0 i8:0", true, true},
    {237, "i16:701", false, true},
    {238, "i16:5", false, false},
    {240, "i16:701", false, true},
    {241, "i16:571", false, false},
    {272, "i16:701", false, false},
    {273, "i16:1", false, false},
    {250, "i16:2 i16:901 i8:1 i16:902 i8:0", true, true},
    {252, "i16:901", false, true},
    {253, "i16:612", false, false},
    {255, "i16:902 i8:1", true, true},
    {256, "i16:3", false, false},
    {296, repeat("i16:1 ", 10), true, true},
    {297, "i16:2", false, false},
    {305, "i8:2 i8:1", true, true},
    {306, "i16:1", false, false},
    // equipment lock, enchant, growth and disassembly
    {227, "i64:1001", false, true},
    {228, "i32:2", false, false},
    {275, "i64:1001 zeros:15 i8:0 i16:7", true, true},
    {276, "i16:632", false, false},
    {287, "i32:670", false, false},
    {288, "i16:2 i16:3101 i16:1 i32:0 i16:3102 i16:2 i32:5", true, true},
    {290, "i16:3101 i32:40", true, true},
    {291, "i16:651", false, false},
    {293, "i64:0 zeros:1432 i64:500 i16:0 i32:0 zeros:20 zeros:40", true, true},
    {294, "i16:1", false, false},
    {323, "zeros:100", true, false},
    // random store, attendance, install reward, ranking, report and block
    {311, kStoreRecord, true, true},
    {312, "i16:1", false, false},
    {314, kStoreRecord, true, true},
    {315, "i16:690", false, false},
    {317, "i8:1 i8:2", true, true},
    {318, "i16:701", false, false},
    {299, "i32:3 i32:1", true, true},
    {300, "i16:2", false, true},
    {262, "", false, false},
    {263, "i32:4", false, false},
    {320, "zeros:25", true, false},
    {325, "", false, true},
    {326, "i16:710", false, false},
    {327, "i8:3 i32:1767225900", true, false},
};

TEST(ScenarioBodies, EachMessageSentFromDataReachesItsReceiversUnrefused) {
    eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
    // Sent once the player asks for energy, so the lists are in before.
    player.afterLists = "expect " + std::to_string(GameMessage::ChargeEnergyReq) + " any\n";
    for (const Sent& s : kSent) player.afterLists += "send " + std::to_string(s.id) + " " + s.fields + "\n";
    eng::test::WorldFixture w(player);
    ASSERT_TRUE(w.ready()) << w.error();
    std::vector<uint16_t> world;
    w.net()->SetRecordObserver([&](NetworkConnector::RecordReceiver, const PacketBase& p) { world.push_back(p.type()); });
    eng::test::FanOutSpy spy;
    ASSERT_TRUE(spy.installed());
    plat::state().platformLog.clear();

    ASSERT_TRUE(w.net()->GetGameChannel()->Send(kChargeEnergyReq));
    const uint16_t last = kSent.back().id;
    ASSERT_TRUE(w.until([&] { return std::find(world.begin(), world.end(), last) != world.end(); }))
        << "the peer waits at " << w.peer().where();
    w.net()->SetRecordObserver(nullptr);

    // The controller hands on what its routes give the panels; a message
    // the row keeps from the controller reaches no panel whatever its route.
    std::set<uint16_t> panels;
    for (const auto& r : spy.records())
        if (r.to == eng::test::FanOutSpy::Receiver::Panels) panels.insert(r.type);
    const User* user = w.world()->GetUser();
    for (const Sent& s : kSent) {
        SCOPED_TRACE(s.id);
        EXPECT_EQ(std::count(world.begin(), world.end(), s.id), s.world ? 1 : 0);
        const bool routed = FanOutTargetsOf(s.id, GameController::GetInstance()->GetCurrentSceneType(),
                                            user->IsCostumeListReceived(), user->IsStampListReceived())
                                .panels;
        EXPECT_EQ(panels.count(s.id), s.controller && routed ? 1u : 0u);
    }
    EXPECT_EQ(eng::test::logCount("ERROR,invalid", eng::test::Match::Prefix), 0u);
    EXPECT_EQ(eng::test::logCount("ERROR,invalid packet command", eng::test::Match::Prefix), 0u);
}

}  // namespace
