// The enhancement tabs as the character screen hosts them, over the upgrade
// tables: which pieces each tab lets in, the remembered pieces and the quiet
// re-shows, the compose gate by duel league (and a limit past every league),
// the tab looks, the forwarding, the currency frames restored; the transcend
// and compose tabs' choice of pieces, costs, previews, confirmations and
// answers; the one-enhancement road through the gauge to the peer and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/User.h"
#include "Classes/Upgrade/ComposeEnhancementPanel.h"
#include "Classes/Upgrade/EnhancementEffectPanel.h"
#include "Classes/Upgrade/EnhancementTabPanel.h"
#include "Classes/Upgrade/EquipmentEnhancementPanel.h"
#include "Classes/Upgrade/TranscendEnhancementPanel.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "Classes/Upgrade/UpgradePieces.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Upgrade/UpgradeFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace {

using eng::test::PanelTest;
using eng::test::WorldPlayer;
namespace uf = upgrade_fixtures;
using Lines = std::vector<std::string>;

// Pieces: 21 and 36 unique swords (level 0) at +2 and +0, 22 the same at +1,
// 23 a unique two-handed sword, 24 a unique sword at level 1, 25 at level 4,
// 26 a unique at level 5 of tier 3, 27 a legend at level 5, 28 a legend at
// level 4, 29 a unique of tier 1, 30 a ring, 31 a rare sword, 32 a unique
// helmet, 33 a unique shield, 35 a normal helmet. Five transcend items.
WorldPlayer upgrader(int32_t level = 40) {
    // The default level of 40 stays below the compose limit of 60; ComposeTabs passes 60 to get
    // into that tab.
    WorldPlayer p = WorldPlayer::Default();
    p.userLevel = level;
    auto piece = [](int64_t id, int8_t type, int16_t data, int8_t step = 0) {
        return WorldPlayer::Piece(id, type, data, step);
    };
    // Pieces 21, 22 and 36 share one data id and differ in their step, so one can be the target
    // and another the material or source.
    p.equipment = {piece(21, 1, uf::kUnique, 2),       piece(22, 1, uf::kUnique, 1),  piece(23, 1, uf::kUniqueTwoHand),
                   piece(24, 1, uf::kUnique1),         piece(25, 1, uf::kUnique4),    piece(26, 1, uf::kUnique5),
                   piece(27, 1, uf::kLegend5),         piece(28, 1, uf::kLegend4),    piece(29, 1, uf::kTier1),
                   piece(30, 5, 301),                  piece(31, 1, uf::kRareSword), piece(32, 2, uf::kUniqueHelmet),
                   piece(33, 4, uf::kUniqueShield),    piece(35, 2, uf::kHelmet),     piece(36, 1, uf::kUnique)};
    // Five items are enough for a level 0 target, which needs 1, and too few for level 4, which
    // needs 16, so both outcomes can be tested.
    p.items = {{0, WorldPlayer::Item(700, 3, uf::kTranscendItem, 5)}, {0, WorldPlayer::Item(500, 3, 2000, 12)}};
    return p;
}

struct Tabs : ::testing::Test {
    explicit Tabs(WorldPlayer player = upgrader()) : t([] { uf::loadAll(); }, std::move(player)) {}
    PanelTest<EnhancementTabPanel> t;
    void SetUp() override {
        ASSERT_TRUE(t.ready()) << t.error();
        t.frame(120);  // the toasts of the start shown
    }
    EnhancementTabPanel* tabs() { return t.panel(); }
    TranscendEnhancementPanel* transcend() { return tabs()->TranscendTab(); }
    ComposeEnhancementPanel* compose() { return tabs()->ComposeTab(); }
    // A touch of the inventory; the toast it queued, "" for none.
    std::string pick(int64_t id) {
        // Emptying the queue first makes sure that the toast returned was raised by this touch and
        // not by an earlier one. The touch goes to the container, which may refuse the piece
        // before the open tab sees it.
        drain();
        tabs()->Show(id);
        const Lines q = uf::queuedToasts();
        return q.empty() ? "" : q.back();
    }
    void drain() {
        // The cap of 600 frames keeps a queue that does not empty from hanging the test.
        for (int i = 0; i < 600 && !uf::queuedToasts().empty(); ++i) t.frame();
    }
    // Searches inside the given tab, since the tabs are alive together and may use the same node
    // names. It tells a label that does not exist, "(none)", from one that exists but is not
    // shown, "(hidden)".
    std::string label(PanelBase* p, const char* name) {
        auto* l = FindNamed<eng::Label>(p, name);
        return !l ? "(none)" : !t.h().isShown(l) ? "(hidden)" : l->text();
    }
    // Hands the answer to the container alone. Where the player's own pieces have to change as
    // well, a test sends the same body to the world first.
    void answer(uint16_t type, const std::vector<uint8_t>& body) {
        PacketBase packet(type, body.data(), body.size());
        tabs()->ProcessPacket(&packet);
    }
};

struct Admission {
    int32_t tab;
    int64_t id;
    const char* toast;  // "" accepted
};

TEST_F(Tabs, EachTabLetsInThePiecesItsRulesAllow) {
    // Ring 30 and the normal helmet 35 may be enhanced, but transcend refuses the ring for its
    // type and the rare sword 31 for its quality.
    const Admission cases[] = {
        {EnhancementTabPanel::ENHANCE, 30, ""},
        {EnhancementTabPanel::ENHANCE, 35, ""},
        {EnhancementTabPanel::TRANSCEND, 30, "SYSTEM_MSG_TRANSCEND_NOT_POSSIBLE_TYPE"},
        {EnhancementTabPanel::TRANSCEND, 31, "ERROR_QUALITY_UNIQUE_EQUIPMENT_CONDITION"},
        {EnhancementTabPanel::TRANSCEND, 21, ""},
    };
    for (const Admission& c : cases) {
        SCOPED_TRACE(c.id);
        tabs()->changeTab(c.tab, true);
        // Read after the tab change and before the touch, so a refused piece can be shown to leave
        // the remembered one as it was.
        const uint64_t before = tabs()->Remembered(c.tab);
        EXPECT_EQ(pick(c.id), *c.toast ? uf::text(c.toast) : "");
        EXPECT_EQ(tabs()->Remembered(c.tab), *c.toast ? before : uint64_t(c.id));
    }
    // A piece the player does not hold changes nothing, silently.
    EXPECT_EQ(pick(999), "");
    // Piece 21 is still there from the last row above.
    EXPECT_EQ(tabs()->Remembered(EnhancementTabPanel::TRANSCEND), 21u);
}

TEST_F(Tabs, TheOpenTabsButtonIsDisabledAndItsCaptionWhite) {
    tabs()->ShowPanel();
    // Opens tab 1 and then tab 0, so each of the two is seen both open and closed. The third tab
    // is checked as closed both times.
    for (int open : {1, 0}) {
        tabs()->changeTab(open, true);
        for (int i = 0; i < EnhancementTabPanel::kTabCount; ++i) {
            SCOPED_TRACE(std::to_string(open) + " " + std::to_string(i));
            auto* b = FindNamed<eng::ui::Button>(t.world().scene(), "tab" + std::to_string(i));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->isEnabled(), i != open);
            // The red channel is enough to tell the captions apart: 255 for the open tab, 179 for
            // the others.
            EXPECT_EQ(FindNamed<eng::Label>(b, "tabCaption" + std::to_string(i))->textColor().r, i == open ? 255 : 179);
        }
        EXPECT_EQ(tabs()->EnhanceTab()->isVisible(), open == 0);
        EXPECT_EQ(transcend()->isVisible(), open == 1);
    }
}

TEST_F(Tabs, ComposeStaysClosedBelowTheLeagueOfTheLimit) {
    // Starts from a tab other than the first, so that a refusal that fell back to tab 0 would be
    // noticed.
    tabs()->changeTab(EnhancementTabPanel::TRANSCEND, true);
    drain();
    tabs()->changeTab(EnhancementTabPanel::COMPOSE, true);
    EXPECT_EQ(uf::queuedToasts(), Lines{"Only from Silver"});
    EXPECT_EQ(tabs()->CurrentTab(), EnhancementTabPanel::TRANSCEND);
    // No league row for the limit (an empty league table): logged, no
    // toast, no change.
    uf::loadLeagues(uf::kComposeLimit, false);
    drain();
    // Counted beforehand, so the check below asks for exactly one new line. The match is by prefix
    // because the logged line may go on after the limit.
    const size_t errors = eng::test::logCount("ERROR,no duel league for the compose limit, limit:60", eng::test::Match::Prefix);
    tabs()->changeTab(EnhancementTabPanel::COMPOSE, true);
    EXPECT_EQ(eng::test::logCount("ERROR,no duel league for the compose limit, limit:60", eng::test::Match::Prefix), errors + 1);
    EXPECT_TRUE(uf::queuedToasts().empty());
    EXPECT_EQ(tabs()->CurrentTab(), EnhancementTabPanel::TRANSCEND);
}

TEST_F(Tabs, HidingRestoresTheLobbyCurrencyAndHidesTheTabs) {
    int restored = 0;
    // Builds a second set of tabs next to the fixture's own, the way a host screen does, with a
    // callback that counts how often the currency frames are restored.
    PanelBase* made = MakeEnhancementTabs(t.world().scene(), HostedFrame{}, [&] { ++restored; });
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(restored, 0) << "not on building";
    made->ShowPanel();
    ShowEnhancementTabsPiece(made, 30);
    auto* shown = dynamic_cast<EnhancementTabPanel*>(made);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->EnhanceTab()->InstanceId(), 30u);
    EXPECT_TRUE(shown->EnhanceTab()->isVisible());
    made->HidePanel(false);
    EXPECT_EQ(restored, 1);
    EXPECT_FALSE(shown->EnhanceTab()->isVisible());
    // Hiding a panel that is already hidden must not run the restore callback again.
    made->HidePanel(false);
    EXPECT_EQ(restored, 1) << "hidden once";
    // The release takes effect at the frame's end, so the objects are counted after one more
    // frame.
    eng::releaseAtFrameEnd(made);
    t.frame();
    EXPECT_EQ(t.h().liveObjects()["EnhancementTabPanel"], 1) << "only the fixture's";
    EXPECT_EQ(t.h().liveObjects()["EquipmentEnhancementPanel"], 1) << "its tabs went with it";
}

TEST_F(Tabs, TabsGoneWithTheirParentLeaveNothingBehind) {
    // The tabs are put on a layer of their own, so that the parent can be released without a call
    // on the tabs themselves.
    eng::Layer* screen = eng::create<eng::Layer>();
    t.world().scene()->addChild(screen, 1);
    PanelBase* made = MakeEnhancementTabs(screen, HostedFrame{}, [] {});
    ASSERT_NE(made, nullptr);
    made->ShowPanel();
    ShowEnhancementTabsPiece(made, 21);
    // Two now: the fixture's and the one on the layer. Without this check, the count of 1 at the
    // end could also mean that the second set was not built.
    ASSERT_EQ(t.h().liveObjects()["EnhancementTabPanel"], 2);
    // The screen goes with everything on it, the tabs' buttons among them.
    eng::releaseAtFrameEnd(screen);
    t.frame(2);
    EXPECT_EQ(t.h().liveObjects()["EnhancementTabPanel"], 1) << "only the fixture's";
    EXPECT_EQ(t.h().liveObjects()["TranscendEnhancementPanel"], 1);
    EXPECT_EQ(t.h().liveObjects()["ComposeEnhancementPanel"], 1);
}

// --- transcend ---

TEST_F(Tabs, TranscendTakesAMaterialOfTheSameDataIdAndLevel) {
    uf::OpenerCalls calls;
    tabs()->changeTab(EnhancementTabPanel::TRANSCEND, true);
    pick(21);
    EXPECT_EQ(transcend()->Target(), 21);
    EXPECT_EQ(label(transcend(), "cost"), "1,000");
    EXPECT_EQ(label(transcend(), "select"), uf::text("EQUIPMENT_ENHANCEMENT_SELECT_EQUIPMENT")) << "waiting for material";
    // Target 21 is at level 0. It cannot be its own material, 24 has the wrong level and 23 is
    // another weapon, while 22 fits. Piece 24 is offered again afterwards to show that a refusal
    // does not clear a material already chosen.
    const std::pair<int64_t, const char*> offers[] = {
        {21, "ERROR_TRANSCEND_ENHANCEMENT_CONDITION_ITSELF"},
        {24, "ERROR_TRANSCEND_ENHANCEMENT_CONDITION_LVL"},
        {23, "ERROR_TRANSCEND_ENHANCEMENT_CONDITION_TYPE"},
        {22, ""},
        {24, "ERROR_TRANSCEND_ENHANCEMENT_CONDITION_LVL"},
    };
    for (auto [id, toast] : offers) {
        SCOPED_TRACE(id);
        EXPECT_EQ(pick(id), *toast ? uf::text(toast) : "");
        EXPECT_EQ(transcend()->Target(), 21);
        // The product is 0 while the slot is empty and 22 once it is filled, so a material other
        // than none or 22 fails in each round.
        EXPECT_EQ(transcend()->Material(), 22 * int(transcend()->Material() != 0));
    }
    EXPECT_EQ(transcend()->Material(), 22) << "a refused piece leaves the material in place";
    EXPECT_EQ(label(transcend(), "materialName"), "+1 Edge");
    EXPECT_EQ(label(transcend(), "preview"), "Transcend0 -> Transcend1");
    EXPECT_EQ(label(transcend(), "select"), "(hidden)");
    ASSERT_TRUE(t.h().tap(transcend()->Named("transcend")));
    // Kind 9 is the confirmation with a piece as material: target 21, material 22, and the
    // target's name with its step.
    EXPECT_EQ(calls.of("ShowConfirmAction"), Lines{"ShowConfirmAction(9, 21, 22, 0, +2 Edge)"});
    // Re-shown from the tab button: quietly.
    drain();
    // Leaving the tab and coming back shows the pieces again, which must neither queue a toast nor
    // lose the material.
    tabs()->changeTab(EnhancementTabPanel::ENHANCE, true);
    tabs()->changeTab(EnhancementTabPanel::TRANSCEND, true);
    EXPECT_EQ(uf::queuedToasts(), Lines{});
    EXPECT_EQ(transcend()->Material(), 22);
}

TEST_F(Tabs, TranscendItemsNeedTwoToTheLevelAndTheMaterialSurvivesTheSwitch) {
    uf::OpenerCalls calls;
    tabs()->changeTab(EnhancementTabPanel::TRANSCEND, true);
    pick(21);
    pick(22);
    // Switches between kind 0, a piece as material, and kind 1, transcend items. The need is two
    // to the target's level, so level 0 needs 1 of the 5 held, and the cost goes from 1,000 to
    // 1,500.
    transcend()->changeType();
    EXPECT_EQ(transcend()->MaterialKind(), 1);
    EXPECT_EQ(label(transcend(), "cost"), "1,500");
    EXPECT_EQ(label(transcend(), "itemCount"), "(5/1)");
    EXPECT_NE(eng::test::FindShownByName(t.h(), transcend(), "itemSlot"), nullptr);
    transcend()->changeType();
    EXPECT_EQ(transcend()->Material(), 22) << "kept through kind 1";
    // The third switch ends in kind 1 again, so the tap asks for items: confirmation kind 10 with
    // 3010 and a need of 1 in place of a material piece.
    transcend()->changeType();
    ASSERT_TRUE(t.h().tap(transcend()->Named("transcend")));
    EXPECT_EQ(calls.of("ShowConfirmAction"), Lines{"ShowConfirmAction(10, 21, 3010, 1, +2 Edge)"});
    // Closes the confirmation so that it does not cover the button tapped again below.
    PanelManager::GetInstance()->HidePanel(PanelType::ConfirmActionPanel);
    // In kind 1 every piece is a new target; level 4 needs 16.
    pick(25);
    EXPECT_EQ(transcend()->Target(), 25);
    EXPECT_EQ(transcend()->ItemNeed(), 16);
    EXPECT_EQ(label(transcend(), "itemCount"), "(5/16)");
    EXPECT_EQ(label(transcend(), "preview"), "Transcend4 -> Transcend5");
    drain();
    ASSERT_TRUE(t.h().tap(transcend()->Named("transcend")));
    EXPECT_EQ(uf::queuedToasts(), Lines{uf::text("UPGRADE_TRANSCEND_FAIL_NO_TRANSCEND_ITEM")});
    // Still the one call from before: the tap with 5 of 16 items gave a toast and opened no second
    // confirmation.
    EXPECT_EQ(calls.of("ShowConfirmAction").size(), 1u);
}

TEST_F(Tabs, ATargetAboveLevelFourIsRefusedWhenTouchedAndKeptWhenReshown) {
    tabs()->changeTab(EnhancementTabPanel::TRANSCEND, true);
    EXPECT_EQ(pick(26), uf::text("ERROR_UPGRADE_QUALITY_FAIL_MAX_QUALITY"));
    // The container lets the piece through and remembers it; the refusal comes from the transcend
    // tab, which keeps its target empty.
    EXPECT_EQ(transcend()->Target(), 0);
    // The container remembered it; the quiet re-show takes it.
    tabs()->changeTab(EnhancementTabPanel::ENHANCE, true);
    tabs()->changeTab(EnhancementTabPanel::TRANSCEND, true);
    EXPECT_EQ(transcend()->Target(), 26);
    EXPECT_NE(eng::test::FindShownByName(t.h(), transcend(), "maxStep"), nullptr);
    // A target at the last level is displayed but cannot be raised: the button is off, there is no
    // cost, and no hint asks for a piece.
    EXPECT_FALSE(transcend()->Named<eng::ui::Button>("transcend")->isEnabled());
    EXPECT_EQ(label(transcend(), "cost"), "");
    EXPECT_EQ(label(transcend(), "select"), "(hidden)");
}

TEST_F(Tabs, PowersOfTwoSaturateInsteadOfOverflowing) {
    // Level 4 gives 16 and level 30 the last power that fits an int32_t; from 31 on the result
    // stays at INT32_MAX. A negative level gives 0, not 1.
    const std::pair<int, int32_t> cases[] = {{0, 1}, {4, 16}, {30, 1 << 30}, {31, INT32_MAX}, {200, INT32_MAX}, {-1, 0}};
    for (auto [level, need] : cases) EXPECT_EQ(upgrade_pieces::PowerOfTwo(level), need) << level;
}

TEST_F(Tabs, TheTranscendAnswerPlaysTheAnimationAndEmptiesBothSlots) {
    uf::ForwardToHosted host(tabs());
    tabs()->changeTab(EnhancementTabPanel::TRANSCEND, true);
    pick(21);
    pick(22);
    // Two switches end in kind 0 again with material 22 still chosen, so the answer has a piece to
    // clear that has already been through kind 1.
    transcend()->changeType();
    transcend()->changeType();
    // Too short: logged and dropped.
    answer(GameMessage::UpgradeTranscendRes, std::vector<uint8_t>(10, 0));
    EXPECT_EQ(transcend()->Material(), 22);
    std::vector<uint8_t> body;
    // A whole answer is 18 bytes: target id, source id and the new data id, 8 + 8 + 2. The 10
    // bytes sent before do not even hold both ids.
    uf::put64(body, 21);
    uf::put64(body, 22);
    uf::put16(body, uf::kUnique1);
    // The player takes the answer before the tabs do, so the changed piece is in place when they
    // react to it.
    uf::toWorld(GameMessage::UpgradeTranscendRes, body);
    answer(GameMessage::UpgradeTranscendRes, body);
    EXPECT_NE(PanelManager::GetInstance()->GetPanel(PanelType::GetUniqueAnimationPanel), nullptr);
    EXPECT_EQ(transcend()->Target(), 0);
    EXPECT_EQ(transcend()->Material(), 0);
    EXPECT_EQ(transcend()->MaterialKind(), 0);
    // Exactly one line: the short answer did not get as far as this log.
    EXPECT_EQ(eng::test::logCount("DEBUG,res received, tgt instance id: 21, src instance id: 22, changed data id: 117"), 1u);
}

TEST_F(Tabs, ResetForgetsTheTranscendAndComposePiecesThroughTheHost) {
    // Carries what the tab sends out back to the container; the container forgets its remembered
    // piece when the reset reaches it this way.
    uf::ForwardToHosted host(tabs());
    tabs()->changeTab(EnhancementTabPanel::TRANSCEND, true);
    pick(21);
    ASSERT_EQ(tabs()->Remembered(EnhancementTabPanel::TRANSCEND), 21u);
    ASSERT_TRUE(t.h().tap(transcend()->Named("reset")));
    EXPECT_EQ(transcend()->Target(), 0);
    EXPECT_EQ(tabs()->Remembered(EnhancementTabPanel::TRANSCEND), 0u) << "10029 came back at once";
}

// --- compose ---

struct ComposeTabs : Tabs {
    ComposeTabs() : Tabs(upgrader(60)) {}
    // A fatal assertion ends only this helper and not the calling test, so a test goes on after a
    // failed opening and reports further failures.
    void open() {
        tabs()->changeTab(EnhancementTabPanel::COMPOSE, true);
        ASSERT_EQ(tabs()->CurrentTab(), EnhancementTabPanel::COMPOSE);
    }
};

TEST_F(ComposeTabs, TheContainerLetsInComposablePiecesOnly) {
    open();
    // The refused pieces come first, while nothing is remembered, so 0 is the right value after
    // each of them. Legend 27 at level 5 has no further step, while legend 28 at level 4 has one
    // left.
    const Admission cases[] = {
        {EnhancementTabPanel::COMPOSE, 30, "SYSTEM_MSG_COMPOSE_NOT_POSSIBLE_TYPE"},
        {EnhancementTabPanel::COMPOSE, 29, "ERROR_UPPER_FAFINIR_EQUIPMENT_CONDITION"},
        {EnhancementTabPanel::COMPOSE, 27, "ERROR_UPGRADE_QUALITY_FAIL_MAX_QUALITY"},
        {EnhancementTabPanel::COMPOSE, 28, ""},
    };
    for (const Admission& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(pick(c.id), *c.toast ? uf::text(c.toast) : "");
        EXPECT_EQ(tabs()->Remembered(c.tab), *c.toast ? 0u : uint64_t(c.id));
    }
    EXPECT_EQ(compose()->Target(), 28);
}

TEST_F(ComposeTabs, ASourceMustMatchTheTargetsGroupGradeAndLevel) {
    uf::OpenerCalls calls;
    open();
    pick(21);
    EXPECT_EQ(label(compose(), "gold"), "25,000");
    EXPECT_EQ(label(compose(), "coins"), "12");
    EXPECT_EQ(label(compose(), "resultText"), "[Transcend 1] Hydra weapon");
    // Target 21 is a unique weapon at level 0. Helmet 32 fails on the group, rare sword 31 on the
    // grade and 24 on the level, while 36 matches in all three. Piece 24 comes once more to show
    // that source 36 survives a refusal.
    const std::pair<int64_t, const char*> offers[] = {
        {21, "ERROR_TRANSCEND_ENHANCEMENT_CONDITION_ITSELF"},
        {32, "ERROR_COMPOSE_ENHANCEMENT_CONDITION_TYPE"},
        {31, "EQUIPMENT_COMPOSE_FAIL_GRADE_NOT_SAME"},
        {24, "ERROR_TRANSCEND_ENHANCEMENT_CONDITION_LVL"},
        {36, ""},
        {24, "ERROR_TRANSCEND_ENHANCEMENT_CONDITION_LVL"},
    };
    for (auto [id, toast] : offers) {
        SCOPED_TRACE(id);
        EXPECT_EQ(pick(id), *toast ? uf::text(toast) : "");
    }
    EXPECT_EQ(compose()->Source(), 36) << "the refused candidate leaves the source";
    ASSERT_TRUE(t.h().tap(compose()->Named("compose")));
    // Kind 11 is the compose confirmation, with target 21 and source 36.
    EXPECT_EQ(calls.of("ShowConfirmAction"), Lines{"ShowConfirmAction(11, 21, 36, 0, +2 Edge)"});
}

TEST_F(ComposeTabs, ArmorOfAnySlotFitsArmorAndTheResultLineFollowsTheTarget) {
    open();
    pick(32);
    EXPECT_EQ(pick(33), "");
    EXPECT_EQ(compose()->Source(), 33) << "a shield for a helmet";
    EXPECT_EQ(label(compose(), "resultText"), "[Transcend 1] Hydra armor");
    // With the slots emptied, the next piece becomes a new target; otherwise weapon 25 would be
    // judged as a source for helmet 32.
    compose()->resetPanel();
    pick(25);
    // The line names the level after composing: 25 is at level 4, so it reads 5.
    EXPECT_EQ(label(compose(), "resultText"), "[Transcend 5] Hydra weapon");
    compose()->resetPanel();
    // Level 5 of tier 3: refused by the panel, both slots empty.
    EXPECT_EQ(pick(26), uf::text("ERROR_UPGRADE_QUALITY_FAIL_MAX_QUALITY"));
    EXPECT_EQ(compose()->Target(), 0);
    // A legend at level 5 offered straight to the tab: the max-step label.
    compose()->Show(27, false);
    EXPECT_EQ(compose()->Target(), 27);
    EXPECT_NE(eng::test::FindShownByName(t.h(), compose(), "maxStep"), nullptr);
    // At the last level there is no result to preview, so that part is not shown beside the
    // max-step label.
    EXPECT_EQ(eng::test::FindShownByName(t.h(), compose(), "result"), nullptr);
}

TEST_F(ComposeTabs, ATargetWithoutAComposeRowStaysOut) {
    open();
    // The rare sword may already have been looked up, so the check below asks for one more line
    // and not for a total.
    const size_t before = eng::test::logCount("ERROR,weapon compose data is null, 0, 2");
    pick(31);
    EXPECT_EQ(compose()->Target(), 0);
    EXPECT_EQ(eng::test::logCount("ERROR,weapon compose data is null, 0, 2"), before + 1);
    EXPECT_EQ(label(compose(), "gold"), "");
}

TEST_F(ComposeTabs, TheAnswersEmptyTheSlots) {
    uf::OpenerCalls calls;
    open();
    pick(21);
    pick(36);
    // A transcend of an unrelated piece changes nothing; of the source, empties.
    std::vector<uint8_t> transcended;
    // The piece named here is 25, which is in neither slot, so source 36 stays.
    uf::put64(transcended, 25);
    uf::put64(transcended, 0);
    uf::put16(transcended, uf::kUnique5);
    answer(GameMessage::UpgradeTranscendRes, transcended);
    EXPECT_EQ(compose()->Source(), 36);
    transcended.assign(18, 0);
    // The id is stored low byte first, so 36 in the first of the 18 zero bytes makes this an
    // answer about piece 36. The source has changed, and the tab empties the target along with it.
    transcended[0] = 36;
    answer(GameMessage::UpgradeTranscendRes, transcended);
    EXPECT_EQ(compose()->Target(), 0);
    pick(21);
    pick(36);
    drain();
    std::vector<uint8_t> composed;
    // Both ids take 8 bytes each, the data id 2 and the two bytes after it one each, 20 in all.
    // The copy cut to 12 bytes ends inside the second id.
    uf::put64(composed, 21);
    uf::put64(composed, 36);
    uf::put16(composed, uf::kUnique1);
    composed.push_back(0);
    composed.push_back(1);
    uf::toWorld(GameMessage::EquipmentComposeRes, composed);
    answer(GameMessage::EquipmentComposeRes, std::vector<uint8_t>(composed.begin(), composed.begin() + 12));
    EXPECT_EQ(compose()->Target(), 21) << "a short answer is dropped";
    answer(GameMessage::EquipmentComposeRes, composed);
    // One entry shows that the info panel was opened by the whole answer and not by the cut one as
    // well.
    EXPECT_EQ(calls.of("ShowEquipmentInfo"), Lines{"ShowEquipmentInfo(21)"});
    EXPECT_EQ(uf::queuedToasts(), Lines{uf::text("SYSTEM_MSG_COMPOSE_SUCCESS")});
    EXPECT_EQ(compose()->Target(), 0);
    EXPECT_EQ(compose()->Source(), 0);
    EXPECT_EQ(label(compose(), "gold"), "");
}

TEST_F(ComposeTabs, ComposeResetForgetsOnlyTheComposePiece) {
    uf::ForwardToHosted host(tabs());
    // Both tabs are given a piece to remember, so that the reset can be seen to clear one and
    // leave the other.
    tabs()->changeTab(EnhancementTabPanel::TRANSCEND, true);
    pick(21);
    open();
    pick(28);
    ASSERT_TRUE(t.h().tap(compose()->Named("reset")));
    EXPECT_EQ(tabs()->Remembered(EnhancementTabPanel::COMPOSE), 0u);
    EXPECT_EQ(tabs()->Remembered(EnhancementTabPanel::TRANSCEND), 21u);
}

}  // namespace
