// The money labels of the world scene fed by the game connection: every
// money update replaces the amounts, a negative one too, and the gain of
// the next counts from it.
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/FriendChatMessages.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Scenes/WorldScene.h"
#include "platform/engine/Label.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;

std::string labelText(WorldScene* scene, int kind) {
    eng::Label* l = scene ? scene->currencyLabel(kind) : nullptr;
    return l ? l->text() : "<none>";
}

TEST(WorldSceneMoney, EveryUpdateReplacesTheAmountsANegativeOneToo) {
    WorldPlayer p = WorldPlayer::Default();
    // A good update, then one far below zero, then one with the offline
    // reward's reason; each after a request of the test's.
    const std::string next = "expect " + std::to_string(GameMessage::ChangeChannelReq) + " any\n";
    p.afterLists = "send 20 i8:0 i64:1500 i64:80 i64:0\n" + next +
                   "send 20 i8:0 i64:-9151314442816847872 i64:-5 i64:0\n" + next +
                   "send 20 i8:14 i64:1000000 i64:80 i64:0\n";
    WorldFixture w(p, eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    TextManager::GetInstance()->Add({"OFFLINE_REWARD_PAYING", "away %lld"});
    ASSERT_TRUE(w.until([&] { return labelText(w.scene(), CURRENCY_FRAME_GOLD) == "1,500"; }));

    ASSERT_TRUE(SendGameRequest(kChangeChannelReq, int32_t(1)));
    ASSERT_TRUE(w.until([&] { return w.user()->GetGold() < 0; }));
    w.frame();
    EXPECT_EQ(w.user()->GetRuby(), -5);
    EXPECT_EQ(labelText(w.scene(), CURRENCY_FRAME_RUBY), "-5");

    ASSERT_TRUE(SendGameRequest(kChangeChannelReq, int32_t(1)));
    ASSERT_TRUE(w.until([&] { return w.user()->GetGold() > 0; }));
    w.frame();
    EXPECT_EQ(labelText(w.scene(), CURRENCY_FRAME_GOLD), "1,000,000");
    // Told on the queue or already on the screen.
    const std::string gain = "away 9151314442817847872";
    EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage(gain) || !w.h().labelsWithText(gain).empty())
        << "the gain counts from the negative amount";
}

}  // namespace
