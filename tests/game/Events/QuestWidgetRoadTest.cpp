// The random quest and the to-do list of a logged-in player against the test
// peer: the quest the server sent before the lobby shown in the HUD's box,
// the box tapped on the lobby's screen, the reward claimed (548) and the
// next quest shown in its place; the dialogue's first opening laying its
// tutorial over it; and the to-do popup opened from the lobby's button, an
// item hidden and the settings sent (454) on closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Events/QuestNotificationPanel.h"
#include "Classes/Events/RandomQuestDialogPanel.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Events/TodayWorkPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Label.h"
#include "tests/game/Events/RandomQuestTexts.h"
#include "tests/game/Events/TodayWorkRows.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace quest_widget_road_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

// One number serves twice here: as the key under which the tutorial is saved as done, and as the
// type() of the runner that plays it.
constexpr int kQuestDialogTutorial = 24;

// The potion quest done when the player arrives; the server's side after.
WorldPlayer questPlayer(const std::string& afterLists) {
    WorldPlayer p = WorldPlayer::Default();
    // Fields in body order: quest id, progress, completed flag and a trailing value, 2 + 8 + 1 + 4
    // = 15 bytes. A flag of 1 makes the box offer the reward instead of showing a count.
    p.beforeWorld = "send 544 i16:40 i64:10 i8:1 i32:0\n";
    p.afterLists = afterLists;
    return p;
}

// The hook runs inside the fixture after this function has returned, so it captures the flag by
// value; a reference would dangle.
eng::test::WorldOptions seenDialogue(bool seen) {
    eng::test::WorldOptions o;
    o.beforeWorld = [seen](eng::test::Headless&) {
        fixtures::AddRandomQuestTexts();
        // Left unsaved, the tutorial starts with the dialogue's first opening and covers its
        // buttons.
        if (seen) GameManager::GetInstance()->GetStoredData()->SaveTutorial(kQuestDialogTutorial);
    };
    return o;
}

// Borrows the fixture, which must outlive it. The box is looked up anew on each call, so no node
// pointer is kept between steps.
struct Road {
    WorldFixture& w;
    QuestNotificationPanel* box() const { return w.scene()->GetUiWorld()->questNotificationPanel(); }
    std::string shown(const std::string& name) const {
        // A missing node, a hidden one and one that is no label all end as null here. The
        // placeholder text lets callers poll or compare without a null check.
        auto* l = dynamic_cast<eng::Label*>(eng::test::FindShownByName(w.h(), box(), name));
        return l ? l->text() : "(not shown)";
    }
    bool tap(eng::Node* under, const std::string& name) { return eng::test::TapShownAndStep(w, under, name); }
    // Searches everything sent since login, in sending order, not just what came after the last
    // step. The id is compared up to the first space, so 548 does not match 5480. Long lines are
    // cut to 40 characters, so a caller that needs the whole body must go to SentRequests itself.
    Lines requests(const std::vector<std::string>& ids) {
        Lines out;
        for (const std::string& r : eng::test::SentRequests(w, "game")) {
            const std::string id = r.substr(0, r.find(' '));
            for (const std::string& want : ids)
                if (id == want) out.push_back(r.size() > 40 ? r.substr(0, 40) : r);
        }
        return out;
    }
};

TEST(QuestWidgetRoad, TheQuestBoxTappedInTheLobbyAndItsRewardClaimed) {
    // The peer holds its two answers back until the claim arrives. The bare 549 takes the waiting
    // overlay away; the 544 after it brings quest 41, which refills the box and closes the
    // dialogue.
    WorldFixture w(questPlayer("expect 548 any\n"
                               "send 549\n"
                               "send 544 i16:41 i64:0 i8:0 i32:0\n"),
                   eng::test::WorldStage::InWorld, seenDialogue(true));
    ASSERT_TRUE(w.ready()) << w.error();
    Road r{w};
    ASSERT_TRUE(w.h().isShown(r.box())) << "the held quest shows on entering the lobby";
    EXPECT_EQ(r.shown("title"), "Quest 40");
    EXPECT_EQ(r.shown("status"), "(" + TextManager::GetInstance()->GetTextData("GET_REWARD") + ")");

    ASSERT_TRUE(r.tap(r.box(), "row"));
    // Read after the tap, as the box has no dialogue before its first opening. The pointer stays
    // good below because a new quest hides the dialogue and does not destroy it.
    RandomQuestDialogPanel* dialog = r.box()->GetDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(w.h().isShown(dialog));
    ASSERT_TRUE(r.tap(dialog, "claim"));
    // The claim and its answers travel over the connection, so the box is polled frame by frame
    // instead of being read at once.
    ASSERT_TRUE(w.until([&] { return r.shown("title") == "Quest 41"; })) << "the peer waits at " << w.peer().where();
    EXPECT_FALSE(dialog->isVisible()) << "the next quest closed the dialogue";
    // The 0 is the progress in the second notification, the 1 the repeat count in quest 41's row.
    EXPECT_EQ(r.shown("status"), "(0/1)");
    EXPECT_EQ(r.requests({"548"}), Lines({"548 "}));
    w.frame();
    EXPECT_FALSE(GameController::GetInstance()->responseWaitingPanel()->isVisible()) << "the answer took the overlay";
}

TEST(QuestWidgetRoad, TheDialoguesFirstOpeningLaysItsTutorialOverItWhoseSpotClosesItAndTheBox) {
    // The same completed quest 40, but with an empty script after the lists: nothing the peer
    // sends can close the dialogue, so its closing below comes from the tutorial.
    WorldFixture w(questPlayer(""), eng::test::WorldStage::InWorld, seenDialogue(false));
    ASSERT_TRUE(w.ready()) << w.error();
    Road r{w};
    ASSERT_TRUE(r.tap(r.box(), "row"));
    RandomQuestDialogPanel* dialog = r.box()->GetDialog();
    ASSERT_NE(dialog, nullptr);
    GameController* gc = GameController::GetInstance();
    // The runner is fetched once the tutorial is on screen; before that there may be none to ask.
    ASSERT_TRUE(w.until([&] { return gc->IsTutorialVisible(); }));
    TutorialBase* runner = gc->tutorialPanel()->runner();
    EXPECT_EQ(runner->type(), kQuestDialogTutorial);
    // The tap waits for the step that takes a touch, since the runner passes through other steps
    // first.
    ASSERT_TRUE(w.until([&] { return runner->step() == TutorialBase::STEP_WAITING_TOUCH; }));
    ASSERT_TRUE(w.h().tap(runner->inputButton()));
    ASSERT_TRUE(w.until([&] { return !dialog->isVisible(); }));
    EXPECT_FALSE(r.box()->isVisible());
    EXPECT_TRUE(CurrentStoredData()->IsTutorialDone(kQuestDialogTutorial));
    // The claim button under the tutorial is enabled for a completed quest, so a tap that fell
    // through would show up here as a 548.
    EXPECT_TRUE(r.requests({"548"}).empty());
}

TEST(QuestWidgetRoad, TheToDoPopupFromTheLobbyAnItemHiddenAndTheSettingsSentOnClosing) {
    WorldFixture w(WorldPlayer::Default(), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    TodayWork* work = TodayWork::GetInstance();
    // A level-40 player without friends can send energy: the login said so.
    ASSERT_TRUE(work->IsPending(3));
    ASSERT_TRUE(work->FindTodayWorkNotify());
    Road r{w};
    UiWorld* hud = w.scene()->GetUiWorld();
    ASSERT_TRUE(r.tap(hud->rootNode(), "toDoButton"));
    auto* popup = dynamic_cast<TodayWorkPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::TodayWorkPanel));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(w.h().isShown(popup));
    const std::vector<int> listed = today_work_rows_test::listed(popup);
    ASSERT_FALSE(listed.empty());
    ASSERT_TRUE(std::is_sorted(listed.begin(), listed.end())) << "in item order";
    const auto energy = std::find(listed.begin(), listed.end(), 3);
    ASSERT_NE(energy, listed.end());
    // A copy of the list without item 3. The iterator belongs to the other vector, so its offset
    // is used: with {1, 3, 7} the offset is 1, row 1 is tapped and {1, 7} must remain.
    std::vector<int> left(listed.begin(), listed.end());
    left.erase(left.begin() + (energy - listed.begin()));
    ASSERT_TRUE(r.tap(today_work_rows_test::row(popup, size_t(energy - listed.begin())), "delete"));
    EXPECT_EQ(today_work_rows_test::listed(popup), left);
    ASSERT_TRUE(r.tap(popup, "close"));
    // Closing empties the slot, so the popup pointer is not used from here on.
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::TodayWorkPanel), nullptr);
    ASSERT_TRUE(w.until([&] { return !r.requests({"454"}).empty(); })) << "the peer waits at " << w.peer().where();
    // Taken from the full list because requests() would cut the body short. If several 454 went
    // out, the last one wins.
    const std::vector<std::string> all = eng::test::SentRequests(w, "game");
    std::string body;
    for (const std::string& s : all)
        if (s.rfind("454 ", 0) == 0) body = s.substr(4);
    // Two hex digits per byte. Checking the size first keeps the substr below in range: byte 4 +
    // 284 + 3 = 291 starts at digit 582 of 8192.
    ASSERT_EQ(body.size(), 2u * 4096);
    // The record after the stored version's four bytes: item 3's deleted byte.
    EXPECT_EQ(body.substr(2 * (4 + 284 + 3), 2), "01");
    EXPECT_TRUE(work->IsDeleted(3));
}

}  // namespace quest_widget_road_test
