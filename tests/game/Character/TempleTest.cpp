// The temple (slot 19) on the world scene of a logged-in player, opened as
// the lobby opens it: its menu and views with the currency frames of each,
// its back button, a new opening on the menu, its fixed z-order, the paladin
// answer reaching a hidden view, and the NPC's lines on a touch.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/PaladinPanel.h"
#include "Classes/Character/TemplePanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Label.h"
#include "tests/game/Character/TempleTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace temple_test {

using eng::test::WorldFixture;

// Each test builds its own world, player and open temple through this struct. Tests assert ready()
// first, since the panel lookups below can give null.
struct Temple {
    std::unique_ptr<WorldFixture> w = std::make_unique<WorldFixture>(eng::test::WorldPlayer::Default(),
                                                                     eng::test::WorldStage::InWorld);
    // The paladin tables go in before the temple opens, so its views find their skill, level and
    // cost rows. A world that did not come up leaves all of this undone, and ready() then reports
    // false.
    Temple() {
        if (!w->ready()) return;
        temple_tables::LoadPaladinTables();
        GameController::GetInstance()->ShowTutorialType(-1);
        open();
    }
    // Also used for a second opening after the temple was closed. The frame lets the opening take
    // effect before a test looks at it.
    void open() {
        ShowTemplePanel();
        w->frame();
    }
    bool ready() const { return w->ready() && panel() && panel()->isVisible(); }
    // Looked up afresh on each call, because closing takes the panel out of the manager: the
    // result is then null, and after a new opening a pointer kept from before must not be used.
    TemplePanel* panel() const {
        return dynamic_cast<TemplePanel*>(PanelManager::GetInstance()->GetPanel(PanelType::TemplePanel));
    }
    eng::Node* shown(const std::string& name) const { return eng::test::FindShownByName(w->h(), panel(), name); }
    // False when no shown node has the name or the tap is not taken. After a tap one frame runs,
    // so the caller sees its result at once.
    bool tap(const std::string& name) {
        eng::Node* n = shown(name);
        if (!n || !w->h().tap(n)) return false;
        w->frame();
        return true;
    }
    // Which currency frames the world scene shows, and where gold stands.
    bool showsFrame(int kind) const {
        // A frame the scene does not have counts as not shown.
        eng::Node* f = w->scene()->currencyFrame(kind);
        return f && w->h().isShown(f);
    }
    // Needs the scene to have its gold frame; unlike showsFrame it does not check for null.
    float goldX() const { return w->scene()->currencyFrame(CURRENCY_FRAME_GOLD)->position().x; }
};

TEST(Temple, TheMenuAndEachViewShowTheirPartsAndCurrencyFramesAndBackLeadsOut) {
    Temple t;
    ASSERT_TRUE(t.ready()) << t.w->error();
    WorldScene* scene = t.w->scene();
    // The lobby's layout is laid over the open temple just to measure it. Entering the menu state
    // again, although the temple is already in it, must bring the temple's own layout back, and
    // both gold positions are then known for the comparisons below.
    scene->SetCurrencyFrame_DefaultLobby();
    const float lobbyGold = t.goldX();
    t.panel()->changeActionState(TemplePanel::ACTION_MENU);
    const float templeGold = t.goldX();
    EXPECT_NE(lobbyGold, templeGold) << "the temple's gold and ruby stand apart from the lobby's";
    // What one state should show. The flag paladinEntry stands for both menu entries, menu0 and
    // menu1, which come and go together.
    struct Seen {
        TemplePanel::ActionState state;
        bool npc, figure, paladinEntry, paladinView, soulStone;
    };
    // An ASSERT inside this lambda leaves the lambda and not the test, so the steps after a failed
    // call still run.
    auto expect = [&](const Seen& s) {
        SCOPED_TRACE("state " + std::to_string(int(s.state)));
        TemplePanel* p = t.panel();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->actionState(), s.state);
        EXPECT_EQ(t.w->h().isShown(p->npcTalkBox()), s.npc);
        EXPECT_EQ(t.w->h().isShown(p->figure()->node()), s.figure);
        EXPECT_EQ(t.shown("menu0") != nullptr, s.paladinEntry);
        EXPECT_EQ(t.shown("menu1") != nullptr, s.paladinEntry) << "the donation entry stands beside the paladin's";
        EXPECT_EQ(t.w->h().isShown(p->paladinPanel()), s.paladinView);
        EXPECT_TRUE(t.showsFrame(CURRENCY_FRAME_GOLD));
        EXPECT_TRUE(t.showsFrame(CURRENCY_FRAME_RUBY));
        EXPECT_EQ(t.showsFrame(CURRENCY_FRAME_SOUL_STONE), s.soulStone);
        EXPECT_EQ(t.goldX(), templeGold);
    };
    expect({TemplePanel::ACTION_MENU, true, true, true, false, false});
    ASSERT_TRUE(t.tap("menu0"));
    // The view turns every flag around: the talk box, the figure and both entries go, while the
    // paladin view and the soul stone frame come. Gold keeps the temple's position.
    expect({TemplePanel::ACTION_PALADIN, false, false, false, true, true});
    // Back in a view returns to the menu and the temple stays.
    ASSERT_TRUE(t.tap("back"));
    expect({TemplePanel::ACTION_MENU, true, true, true, false, false});
    // Back in the menu closes it, with the lobby's frames again.
    ASSERT_TRUE(t.tap("back"));
    EXPECT_EQ(t.panel(), nullptr);
    EXPECT_EQ(t.goldX(), lobbyGold);
    EXPECT_FALSE(t.showsFrame(CURRENCY_FRAME_SOUL_STONE));
}

TEST(Temple, ItSitsAtItsFixedZOrderAndEveryOpeningStartsOnTheMenu) {
    Temple t;
    ASSERT_TRUE(t.ready()) << t.w->error();
    PanelManager* pm = PanelManager::GetInstance();
    TemplePanel* first = t.panel();
    EXPECT_EQ(first->localZOrder(), 110);
    EXPECT_EQ(first->parent(), t.w->scene());
    ASSERT_TRUE(t.tap("menu0"));
    ASSERT_TRUE(t.tap("back"));
    // Read while the temple is still open. Its z-order is the fixed 110 and takes no step of the
    // manager's counter, so the same value must hold open, closed and opened again.
    const int32_t z = pm->GetZOrder();
    ASSERT_TRUE(t.tap("back"));
    EXPECT_EQ(pm->GetZOrder(), z) << "closing the temple leaves the counter";
    t.open();
    ASSERT_TRUE(t.ready());
    EXPECT_EQ(t.panel()->actionState(), TemplePanel::ACTION_MENU);
    EXPECT_NE(t.shown("menu0"), nullptr);
    EXPECT_EQ(pm->GetZOrder(), z);
}

TEST(Temple, ShowingItAgainWhileShownChangesNothing) {
    Temple t;
    ASSERT_TRUE(t.ready()) << t.w->error();
    ASSERT_TRUE(t.tap("menu0"));
    // The frames are emptied and the temple stands in the paladin view, so a second opening that
    // did its work again would give itself away twice: gold would reappear and the state would
    // fall back to the menu.
    SetWorldCurrencyFrame(CurrencyFrame::Empty);
    ShowTemplePanel();
    t.w->frame();
    EXPECT_FALSE(t.showsFrame(CURRENCY_FRAME_GOLD)) << "no currency change";
    EXPECT_EQ(t.panel()->actionState(), TemplePanel::ACTION_PALADIN) << "no return to the menu";
}

TEST(Temple, APaladinAnswerReachesTheViewAlsoWhileTheMenuHidesIt) {
    Temple t;
    ASSERT_TRUE(t.ready()) << t.w->error();
    TextManager* tm = TextManager::GetInstance();
    ASSERT_FALSE(t.w->h().isShown(t.panel()->paladinPanel()));
    // The answer names skill 21004, which is kFirstPaladin + 3, so the level-up animation is
    // looked for at index 3 below.
    PacketBuilder b(GameMessage::UpgradeSkillRes);
    b.i16(21004).i32(2);
    PacketBase p = b.packet();
    // The test hands the packet on by hand, to the world first and to the panels after it.
    t.w->world()->ProcessPacket(&p);
    PanelManager::GetInstance()->ProcessPacket(&p);
    t.w->frame();
    const std::string grew = tm->GetTextData("SYSTEM_MSG_PALADIN_UPGRADE_SUCCESS");
    // The text counts as said when the controller holds it as its system message or when a label
    // shows it; either is enough.
    EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage(grew) || !t.w->h().labelsWithText(grew).empty());
    EXPECT_NE(t.panel()->paladinPanel()->levelUpAnimation(3), nullptr);
    // Messages of the donation view find none and change nothing.
    for (uint16_t id : {GameMessage::GetDonationRankingRes, GameMessage::DonateMoneyRes,
                        GameMessage::GetGuildMemberDonationRankingRes, GameMessage::GuildDonationNotify}) {
        // The body is a single zero i32, far shorter than a real ranking of ten places, which is
        // enough as long as no donation view is there to read it.
        PacketBuilder d(id);
        d.i32(0);
        PacketBase dp = d.packet();
        PanelManager::GetInstance()->ProcessPacket(&dp);
    }
    EXPECT_EQ(t.panel()->actionState(), TemplePanel::ACTION_MENU);
}

TEST(Temple, ATouchNoButtonTakesGivesTheNpcANewLineAlsoBehindTheView) {
    Temple t;
    ASSERT_TRUE(t.ready()) << t.w->error();
    TextManager* tm = TextManager::GetInstance();
    std::set<std::string> lines;
    // The NPC may say any of eight lines, so the checks ask whether the text is one of the set and
    // not which one.
    for (int i = 1; i <= 8; ++i) lines.insert(tm->GetTextData("TEMPLE_NPC_TALK_" + std::to_string(i)));
    auto* said = eng::test::FindNode<eng::Label>(t.panel()->npcTalkBox(), "text");
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(lines.count(said->text()), 1u) << "a line from the start";
    // The menu comes first because the second round taps into the view and stays there. The talk
    // box is hidden in that view, yet its label is still read.
    for (bool inView : {false, true}) {
        SCOPED_TRACE(inView ? "paladin view" : "menu");
        if (inView) {
            ASSERT_TRUE(t.tap("menu0"));
        }
        // Blanking the label proves that the touch set a text, even if the new line happens to
        // equal the one before.
        said->setText("");
        // The left edge at mid height: no button of the menu or the view there.
        const eng::Rect area = t.w->h().screenArea();
        t.w->h().tap(area.origin + eng::Vec2(4, area.size.height / 2));
        t.w->frame();
        EXPECT_EQ(lines.count(said->text()), 1u) << "said: " << said->text();
    }
}

}  // namespace temple_test
