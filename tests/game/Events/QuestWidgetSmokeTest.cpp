// The to-do popup of Classes/Events/QuestWidgetPanels.cpp once through its
// life on the world scene of a logged-in player (tests/support/PanelSmoke.h),
// a row per state; and the hosts in no slot: the HUD's random quest box and
// its dialogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Events/QuestNotificationPanel.h"
#include "Classes/Events/RandomQuestDialogPanel.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Events/TodayWorkPanel.h"
#include "Classes/Events/TodayWorkSettingPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Events/QuestWidgetPanels.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Events/RandomQuestTexts.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/WorldTables.h"

namespace quest_widget_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;
namespace rows = fixtures::world_rows;

// Only these items pending, each as the player left its switches.
void pendingOnly(const std::vector<int>& types) {
    // TodayWork is one shared object that still holds what the login or an earlier row left
    // pending. Clearing all items before setting the wanted ones makes each row independent of the
    // order of the walk; an empty list gives the empty popup.
    TodayWork* work = TodayWork::GetInstance();
    for (int t = 0; t < work->GetCount(); ++t) work->Refresh(t, false);
    for (int t : types) work->Refresh(t, true);
}

// Hands the packet to the world alone and not to the controller, so the model holds the quest
// while the HUD's own box and dialogue get no notification.
void questHeld(int16_t id, int64_t progress, int8_t completed) {
    PacketBuilder b(GameMessage::RandomQuestNotify);
    b.i16(id).i64(progress).i8(completed).i32(0);
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
}

// Each row sets the pending items first and opens the popup second, so that the popup finds them
// when it shows.
const std::vector<SlotSmokeRow> kQuestWidgetSmokeRows = {
    {PanelType::TodayWorkPanel, "list", [](PanelManager&) {
         pendingOnly({3, 11, 14, 20});
         ShowTodayWorkPanel();
     }},
    {PanelType::TodayWorkPanel, "empty", [](PanelManager&) {
         pendingOnly({});
         ShowTodayWorkPanel();
     }},
};

// The settings shown in the popup's frame, as its button shows them: a host
// row, since the slot walk's own show brings the list back over them.
HostSmokeRow settingsRow() {
    // The three functions open the host, check it and close it. The scene argument goes unused, as
    // the popup is placed by the panel manager and read back from its slot.
    return {"TodayWorkPanel", "settings",
            [](eng::Node*) -> eng::Node* {
                pendingOnly({3});
                ShowTodayWorkPanel();
                PanelBase* shown = PanelManager::GetInstance()->GetPanel(PanelType::TodayWorkPanel);
                auto* popup = dynamic_cast<TodayWorkPanel*>(shown);
                // Null is returned if the slot holds no such popup or the popup has no settings
                // part, which keeps the two calls below from going through a null pointer.
                if (!popup || !popup->GetSettingPanel()) return nullptr;
                // The two parts share one frame, and showing the settings does not stand in for
                // hiding the list, so both calls are made; the check looks at each of them.
                popup->SetInnerContentVisible(false);
                popup->GetSettingPanel()->ShowPanel();
                return popup;
            },
            [](eng::test::Headless&, eng::Node* host) {
                auto* popup = dynamic_cast<TodayWorkPanel*>(host);
                // A failed ASSERT returns from this lambda only, which is enough to keep the lines
                // below off a null popup.
                ASSERT_NE(popup, nullptr);
                EXPECT_TRUE(popup->GetSettingPanel()->isVisible());
                EXPECT_FALSE(eng::test::FindNode(popup, "list")->isVisible()) << "the list gives way to the settings";
            },
            [](eng::Node*) { PanelManager::GetInstance()->HidePanel(PanelType::TodayWorkPanel); }};
}

// The box on a host of its own with a quest held; the dialogue stays shut.
HostSmokeRow boxRow(const char* state, int16_t id, int64_t progress, int8_t completed) {
    // Captured by value, since the row sits in a table that outlives this call.
    return {"QuestNotificationPanel", state,
            [=](eng::Node* scene) -> eng::Node* {
                // The quest goes into the model before the box is shown, because a box without a
                // quest hides itself.
                questHeld(id, progress, completed);
                // The box hangs under a plain node of the scene's size, so that removing that one
                // node at the end takes the box along.
                eng::Node* host = eng::create<eng::Node>();
                host->setContentSize(scene->contentSize());
                scene->addChild(host, 100);
                auto* box = eng::create<QuestNotificationPanel>();
                box->Init(host);
                box->ShowPanel();
                return host;
            },
            [](eng::test::Headless& h, eng::Node* host) {
                // Relies on Init having put the box under the host as its first child.
                auto* box = dynamic_cast<QuestNotificationPanel*>(host->children().front());
                ASSERT_NE(box, nullptr);
                // This box is not the HUD's, so its update is called by hand with the same time
                // step the frame uses. Twenty rounds give it time to settle before the row is
                // looked for.
                for (int i = 0; i < 20; ++i) {
                    box->UpdateUi(h.dt());
                    h.step(1);
                }
                EXPECT_TRUE(h.isShown(eng::test::FindNode(box, "row")));
            },
            [](eng::Node* host) { host->removeFromParent(); }};
}

// The dialogue on the scene, as the box puts it there.
HostSmokeRow dialogueRow(const char* state, int16_t id, int8_t completed, const char* action) {
    // The action names the button that must show for the state: "go" for a later quest in
    // progress, "claim" for a completed one, and "claim" as well for the first quest, which has no
    // "go".
    return {"RandomQuestDialogPanel", state,
            [=](eng::Node* scene) -> eng::Node* {
                // Without this the first opening would start the dialogue's tutorial over it.
                CurrentStoredData()->SaveTutorial(24);
                // Progress is 0 even in the completed row: the flag, not the count, decides which
                // button shows.
                questHeld(id, 0, completed);
                auto* dialog = eng::create<RandomQuestDialogPanel>();
                dialog->Init(scene);
                dialog->ShowPanel();
                return dialog;
            },
            [action](eng::test::Headless& h, eng::Node* host) {
                // Shown does not mean enabled: the first quest's claim is visible but disabled
                // while that quest is in progress.
                EXPECT_TRUE(h.isShown(eng::test::FindNode(host, action)));
            },
            {}};
}

// Built before main runs. The functions called here just store lambdas, so no game object is
// touched until the walk calls them.
const std::vector<HostSmokeRow> kQuestWidgetSmokeHosts = {
    settingsRow(),
    boxRow("in-progress", rows::kPotionQuest, 3, 0),
    boxRow("completed", rows::kPotionQuest, 10, 1),
    dialogueRow("in-progress", rows::kBossQuest, 0, "go"),
    dialogueRow("completed", rows::kPotionQuest, 1, "claim"),
    dialogueRow("first-quest", rows::kFirstQuest, 0, "claim"),
};

struct QuestWidgetSmoke : eng::test::SmokeInWorld {
    void SetUp() override {
        // The base brings up the world first; the texts are then added to the game that stands.
        eng::test::SmokeInWorld::SetUp();
        fixtures::AddRandomQuestTexts();
    }
};

TEST_F(QuestWidgetSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kQuestWidgetSmokeRows); }

TEST_F(QuestWidgetSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) { walk(kQuestWidgetSmokeHosts); }

// A plain TEST, since comparing the tables needs no world.
TEST(QuestWidgetSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kQuestWidgetSmokeRows, QuestWidgetPanelRows());
    // Rows may share a panel name as long as the state differs, like the box's "in-progress" and
    // "completed".
    eng::test::ExpectHostRowsDistinct(kQuestWidgetSmokeHosts);
}

}  // namespace quest_widget_smoke_test
