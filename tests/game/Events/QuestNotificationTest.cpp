// The HUD's random quest box and its NPC dialogue on the world scene of a
// logged-in player: the box's texts and colours from the quest, hidden with
// no quest, the fold slide on the virtual clock with taps during it, the tap
// in the lobby and in a field; the dialogue's states, its claim (548) and go
// (10055), its refresh on reopening, and the tutorials it starts once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/QuestNotificationPanel.h"
#include "Classes/Events/RandomQuestDialogPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Events/RandomQuestTexts.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace quest_notification_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

namespace rows = fixtures::world_rows;

const eng::Color4B kCyan(0, 255, 255, 255), kWhite(255, 255, 255, 255), kGold(255, 214, 38, 255),
    kYellow(255, 255, 0, 255);

struct RandomQuestBox : ::testing::Test {
    WorldFixture w{WorldPlayer::Default(), eng::test::WorldStage::InWorld};

    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        fixtures::AddRandomQuestTexts();
        // The dialogue's own first-time tutorial would cover it.
        if (dialogTutorialDone) CurrentStoredData()->SaveTutorial(kQuestDialogTutorial);
    }
    static constexpr int kQuestDialogTutorial = 24;
    bool dialogTutorialDone = true;

    QuestNotificationPanel* box() const { return w.scene()->GetUiWorld()->questNotificationPanel(); }
    RandomQuestDialogPanel* dialog() const { return box()->GetDialog(); }
    // The notification as the server sends it: the model first, then the
    // controller's road to the scene and the HUD.
    void notify(int16_t id, int64_t progress, int8_t completed) {
        PacketBuilder b(GameMessage::RandomQuestNotify);
        b.i16(id).i64(progress).i8(completed).i32(0);
        PacketBase p = b.packet();
        w.world()->ProcessPacket(&p);
        GameController::GetInstance()->ProcessPacket(&p);
    }
    // The quest held as the lobby is entered: the HUD shows the box then.
    void heldOnEntering(int16_t id, int64_t progress, int8_t completed) {
        notify(id, progress, completed);
        box()->ShowPanel();
        w.frame();
    }
    void event(uint16_t type) {
        PacketBase p(type, nullptr, 0);
        GameController::GetInstance()->ProcessPacket(&p);
    }
    template <class T = eng::Node>
    T* at(eng::Node* under, const std::string& name) const {
        return eng::test::FindNode<T>(under, name);
    }
    eng::Label* label(eng::Node* under, const std::string& name) const { return at<eng::Label>(under, name); }
    bool tap(eng::Node* under, const std::string& name) { return eng::test::TapShownAndStep(w, under, name); }
    // The tutorial on screen, -1 for none.
    static int tutorialShown() {
        GameController* gc = GameController::GetInstance();
        if (!gc->IsTutorialVisible() || !gc->tutorialPanel()->runner()) return -1;
        return gc->tutorialPanel()->runner()->type();
    }
    std::string text(const char* alias) const { return TextManager::GetInstance()->GetTextData(alias); }
};

TEST_F(RandomQuestBox, ShowsTheQuestInProgressThenItsClaimAndHidesWithoutAQuest) {
    heldOnEntering(40, 3, 0);
    ASSERT_TRUE(w.h().isShown(at(box(), "row")));
    EXPECT_EQ(label(box(), "title")->text(), "Quest 40");
    EXPECT_EQ(label(box(), "status")->text(), "(3/10)");
    EXPECT_EQ(label(box(), "title")->textColor(), kCyan);
    EXPECT_EQ(label(box(), "status")->textColor(), kWhite);

    notify(40, 10, 1);
    w.frame();
    EXPECT_EQ(label(box(), "status")->text(), "(" + text("GET_REWARD") + ")");
    EXPECT_EQ(label(box(), "title")->textColor(), kGold);
    EXPECT_EQ(label(box(), "status")->textColor(), kGold);

    // A quest the table lacks keeps what the box showed.
    notify(999, 1, 0);
    w.frame();
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(label(box(), "title")->text(), "Quest 40");

    notify(0, 0, 0);
    w.frame();
    EXPECT_FALSE(box()->isVisible()) << "no quest: the whole box goes at the next frame";
}

TEST_F(RandomQuestBox, TheFoldSlidesOutAndBackAndATapDuringTheSlideDoesNothing) {
    heldOnEntering(40, 10, 1);
    eng::Node* root = box()->children().front();
    const float x0 = root->position().x;
    auto* exclamation = at<eng::Sprite>(box(), "exclamation");
    auto* arrow = at<eng::Sprite>(box(), "arrow");
    ASSERT_TRUE(tap(box(), "fold"));
    EXPECT_TRUE(box()->IsFolded());
    EXPECT_TRUE(arrow->isFlippedX());
    EXPECT_TRUE(exclamation->isVisible()) << "a completed quest's folded box calls for attention";
    w.h().step(8);  // well inside the 0.3 s
    const float mid = root->position().x;
    EXPECT_GT(mid, x0);
    EXPECT_LT(mid, x0 + QuestNotificationPanel::kSlideDistance);
    EXPECT_TRUE(w.h().tap(at(box(), "fold")));
    EXPECT_TRUE(box()->IsFolded()) << "the tap during the slide changed nothing";
    w.h().step(20);
    EXPECT_NEAR(root->position().x, x0 + QuestNotificationPanel::kSlideDistance, 0.01f);

    EXPECT_TRUE(w.h().tap(at(box(), "fold")));
    EXPECT_FALSE(box()->IsFolded());
    EXPECT_FALSE(arrow->isFlippedX());
    EXPECT_FALSE(exclamation->isVisible());
    w.h().step(20);
    EXPECT_NEAR(root->position().x, x0, 0.01f);

    // A quest in progress folds without the mark.
    notify(40, 3, 0);
    w.frame();
    EXPECT_TRUE(w.h().tap(at(box(), "fold")));
    EXPECT_FALSE(exclamation->isVisible());
}

// The mark is the fold's alone: a quest completed or taken back while the
// box is folded leaves it as the fold left it.
TEST_F(RandomQuestBox, OnlyTheFoldShowsOrHidesTheMark) {
    heldOnEntering(40, 3, 0);
    auto* exclamation = at<eng::Sprite>(box(), "exclamation");
    ASSERT_TRUE(tap(box(), "fold"));
    w.h().step(20);
    notify(40, 10, 1);
    w.frame();
    EXPECT_EQ(label(box(), "title")->textColor(), kGold);
    EXPECT_FALSE(exclamation->isVisible()) << "completed while folded: no mark until the next fold";

    EXPECT_TRUE(w.h().tap(at(box(), "fold")));
    w.h().step(20);
    EXPECT_TRUE(w.h().tap(at(box(), "fold")));
    w.h().step(20);
    EXPECT_TRUE(exclamation->isVisible());
    notify(40, 4, 0);
    w.frame();
    EXPECT_EQ(label(box(), "title")->textColor(), kCyan);
    EXPECT_TRUE(exclamation->isVisible()) << "the frames and notifications leave the mark alone";
}

TEST_F(RandomQuestBox, ATapInAFieldSaysSoAndOpensNothing) {
    heldOnEntering(40, 3, 0);
    w.world()->SetRegionId(3);
    ASSERT_TRUE(w.h().tap(at(box(), "row")));
    EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage(text("ERRO_ONLY_USE_IN_LOBBY")));
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(RandomQuestBox, ATapInTheLobbyOpensTheDialogueWhichTheNextNotificationAndAShowCloseAgain) {
    heldOnEntering(40, 3, 0);
    ASSERT_TRUE(tap(box(), "row"));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(w.h().isShown(dialog()));
    EXPECT_EQ(dialog()->parent(), w.scene()) << "on the scene, above the HUD";

    notify(40, 4, 0);
    EXPECT_FALSE(dialog()->isVisible()) << "a new notification closes it";

    box()->showRandomQuestDialog();
    ASSERT_TRUE(dialog()->isVisible());
    box()->ShowPanel();
    EXPECT_FALSE(dialog()->isVisible()) << "showing the shown box closes the dialogue instead";
    EXPECT_TRUE(box()->isVisible());
}

// The dialogue in each state of the quest.
struct DialogueCase {
    const char* name;
    int16_t quest;
    int8_t completed;
    bool claimShown, claimEnabled, goShown;
    eng::Color4B look;
    const char* talk;
};

TEST_F(RandomQuestBox, TheDialogueShowsEachStateOfTheQuest) {
    const DialogueCase cases[] = {
        {"first quest in progress", 1, 0, true, false, false, kWhite, "Do quest 1"},
        {"quest in progress", 40, 0, false, true, true, kWhite, "Do quest 40"},
        {"quest completed", 40, 1, true, true, false, kYellow, "Quest 40 is done"},
        {"first quest completed", 1, 1, true, true, false, kYellow, "Quest 1 is done"},
    };
    for (const DialogueCase& c : cases) {
        SCOPED_TRACE(c.name);
        notify(c.quest, 7, c.completed);
        box()->showRandomQuestDialog();
        RandomQuestDialogPanel* d = dialog();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->isVisible());
        auto* claim = at<eng::ui::Button>(d, "claim");
        EXPECT_EQ(claim->isVisible(), c.claimShown);
        EXPECT_EQ(claim->isEnabled(), c.claimEnabled);
        EXPECT_EQ(at(d, "go")->isVisible(), c.goShown);
        EXPECT_EQ(label(d, "questName")->text(), "Quest " + std::to_string(c.quest));
        EXPECT_EQ(label(d, "progress")->text(),
                  "(7/" + std::to_string(c.quest == 40 ? 10 : 1) + ")") << "refreshed on every opening";
        EXPECT_EQ(label(d, "progress")->textColor(), c.look);
        EXPECT_EQ(label(d->GetTalkBox(), "text")->text(), c.talk);
        EXPECT_EQ(label(d->GetTalkBox(), "text")->textColor(), c.look);
        EXPECT_TRUE(d->GetTalkBox()->isVisible());
        d->HidePanel(false);
    }
}

// The talk box comes right after the mask: at one z-order the name plate
// and the back button draw over it.
TEST_F(RandomQuestBox, TheTalkBoxStandsUnderTheNamePlateAndTheBackButton) {
    notify(1, 0, 0);
    box()->showRandomQuestDialog();
    RandomQuestDialogPanel* d = dialog();
    ASSERT_TRUE(d && d->GetTalkBox());
    const eng::Node* mask = at(d, "mask");
    ASSERT_EQ(d->GetTalkBox()->parent(), mask);
    const auto& kids = mask->children();
    auto place = [&](const eng::Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
    EXPECT_LT(place(d->GetTalkBox()), place(at(d, "namePlate")));
    EXPECT_LT(place(d->GetTalkBox()), place(at(d, "back")));
}

TEST_F(RandomQuestBox, TheDialoguesNameAndRewardFollowTheQuestsRow) {
    notify(41, 0, 0);
    box()->showRandomQuestDialog();
    RandomQuestDialogPanel* d = dialog();
    ASSERT_NE(d, nullptr);
    const std::string lina = TextManager::GetInstance()->GetTextData(GameLogic::GetNpcNameAlias(NpcType(3)));
    EXPECT_EQ(label(d, "npcName")->text(), TextFormat::Format(text("TEXT_RANDOM_QUEST_NPC_TITLE"), lina));
    EXPECT_NE(label(d, "npcName")->text().find(lina), std::string::npos);
    EXPECT_EQ(d->GetTalkBox()->NpcId(), 3);
    EXPECT_EQ(label(d, "rewardText")->text(), text("MONEY_GOLD") + " x250");

    // A translation whose placeholder wants a number shows as it stands.
    TextManager::GetInstance()->Add({"TEXT_RANDOM_QUEST_NPC_TITLE", "Request of %d"});
    d->HidePanel(false);
    box()->showRandomQuestDialog();
    EXPECT_EQ(label(d, "npcName")->text(), "Request of %d");
}

TEST_F(RandomQuestBox, ClaimSendsTheEmptyRewardRequestAndLeavesTheDialogueOpen) {
    heldOnEntering(40, 10, 1);
    ASSERT_TRUE(tap(box(), "row"));
    const size_t mark = w.sent("game").size();
    ASSERT_TRUE(tap(dialog(), "claim"));
    EXPECT_EQ(eng::test::SentRequests(w, "game", mark), Lines({"548 "}));
    const std::vector<std::string> frames = w.sent("game");
    EXPECT_EQ(frames.back(), "04002402") << "size 4, id 548, no body";
    EXPECT_TRUE(dialog()->isVisible());
}

TEST_F(RandomQuestBox, GoClosesTheDialogueAndHandsTheSceneTheQuestsKindAndId) {
    // What reaches the panel manager on the HUD's road.
    static std::vector<std::string> heard;
    heard.clear();
    static const panel_steps::PanelHears hears[] = {
        {{panel_steps::ByHud(ClientEvent::RandomQuestGoEvent)},
         {panel_steps::Call([](PanelManager&, const PacketBase& p) {
             heard.push_back(std::to_string(p.size()) + "/" + std::to_string(p.bodyLength()) + ":" +
                             std::to_string(p.i16(0)) + "," + std::to_string(p.i16(2)));
         })}},
    };
    PanelRow spy{PanelType::CouponPanel, "GoHeard", nullptr};
    spy.hears = hears;
    spy.hearsCount = 1;
    PanelManager* pm = PanelManager::GetInstance();
    const PanelRow* old = pm->PutPanelRow(PanelType::CouponPanel, &spy);

    heldOnEntering(41, 0, 0);
    ASSERT_TRUE(tap(box(), "row"));
    ASSERT_TRUE(tap(dialog(), "go"));
    pm->PutPanelRow(PanelType::CouponPanel, old);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(heard, Lines({"0/4:1,41"})) << "size field 0; kind 1 (the boss challenge) and the quest's id";
}

TEST_F(RandomQuestBox, ClosingAfterTheLastRewardStartsItsTutorialOnce) {
    constexpr int kLastQuestTutorial = 23;
    ASSERT_FALSE(CurrentStoredData()->IsTutorialDone(kLastQuestTutorial));
    notify(40, 10, 1);
    box()->showRandomQuestDialog();
    notify(0, 0, 0);  // the reward granted, no next quest
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(tutorialShown(), kLastQuestTutorial);
}

// The box hides its dialogue on every quest notification, shown or not: a
// dialogue closed before the reward came checks the tutorial as well.
TEST_F(RandomQuestBox, TheLastRewardStartsItsTutorialWithTheDialogueClosedBefore) {
    constexpr int kLastQuestTutorial = 23;
    notify(40, 10, 1);
    box()->showRandomQuestDialog();
    ASSERT_TRUE(tap(dialog(), "back"));
    ASSERT_FALSE(dialog()->isVisible());
    EXPECT_NE(tutorialShown(), kLastQuestTutorial) << "a quest still held";
    notify(0, 0, 0);
    EXPECT_EQ(tutorialShown(), kLastQuestTutorial);
}

// The tutorials' events: the open event opens the dialogue (and its own
// tutorial the first time); the close event closes it and the box, and
// starts the first quest's tutorial.
struct RandomQuestBoxFirstTime : RandomQuestBox {
    RandomQuestBoxFirstTime() { dialogTutorialDone = false; }
};

TEST_F(RandomQuestBoxFirstTime, TheOpenEventOpensTheDialogueAndItsTutorialTheFirstTime) {
    ASSERT_FALSE(CurrentStoredData()->IsTutorialDone(kQuestDialogTutorial));
    notify(40, 0, 0);
    event(ClientEvent::RandomQuestDialogOpenEvent);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(tutorialShown(), kQuestDialogTutorial);
}

// The lobby's arrival tutorial ends with the open event whether a quest is
// held or not: without one the dialogue (a claim for nothing) waits, and the
// first quest with a row opens it with its tutorial, once.
TEST_F(RandomQuestBoxFirstTime, TheOpenEventWithoutAQuestWaitsForTheQuest) {
    notify(0, 0, 0);
    event(ClientEvent::RandomQuestDialogOpenEvent);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(tutorialShown(), -1);
    EXPECT_EQ(eng::test::logCount("DEBUG,no random quest to talk about, questDataId:0"), 1u);
    notify(999, 0, 0);  // no row to talk about either
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(tutorialShown(), -1);

    notify(40, 0, 0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(label(dialog(), "questName")->text(), "Quest 40");
    EXPECT_EQ(tutorialShown(), kQuestDialogTutorial);
    notify(40, 1, 0);
    EXPECT_FALSE(dialog()->isVisible()) << "asked once, opened once";
}

// Outside the lobby the quest that comes opens nothing; the dialogue then
// waits for a tap in the lobby like any other time.
TEST_F(RandomQuestBoxFirstTime, AQuestThatComesInAFieldOpensNoDialogue) {
    notify(0, 0, 0);
    event(ClientEvent::RandomQuestDialogOpenEvent);
    w.world()->SetRegionId(3);
    notify(40, 0, 0);
    w.world()->SetRegionId(0);
    notify(40, 1, 0);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(tutorialShown(), -1);
}

TEST_F(RandomQuestBox, TheCloseEventClosesBothAndStartsTheFirstQuestsTutorial) {
    constexpr int kFirstQuestTutorial = 8;
    ASSERT_FALSE(CurrentStoredData()->IsTutorialDone(kFirstQuestTutorial));
    heldOnEntering(1, 0, 0);
    event(ClientEvent::RandomQuestDialogOpenEvent);
    ASSERT_TRUE(dialog()->isVisible());
    event(ClientEvent::RandomQuestDialogCloseEvent);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(tutorialShown(), kFirstQuestTutorial);
}

}  // namespace quest_notification_test
