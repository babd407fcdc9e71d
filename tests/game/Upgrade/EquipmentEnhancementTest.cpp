// The enhancement tab and its automatic enhancement on the logged-in world,
// over the upgrade tables: the figures of each piece's next step (scroll
// kind, counts and colours, the premium discount, the chance with the enhance
// bonus), the pre-checks and the confirmation of kind 8, the automatic
// panel's target bounds and run request, and the answers: a toast and the
// effect for one step, the results list behind the effect for a run, and the
// bad answers (a gone piece, an empty run) logged without an effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/NetServices.h"
#include "Classes/Hud/BuffItemNotificationWidget.h"
#include "Classes/Hud/HudOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/User.h"
#include "Classes/Upgrade/AutoEnhancementPanel.h"
#include "Classes/Upgrade/EnhancementEffectPanel.h"
#include "Classes/Upgrade/EnhancementResultPanel.h"
#include "Classes/Upgrade/EquipmentEnhancementPanel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Upgrade/UpgradeFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace {

using eng::test::PanelTest;
using eng::test::WorldPlayer;
namespace uf = upgrade_fixtures;
using Lines = std::vector<std::string>;

// Pieces by id: 1 sword +3, 2 sword +19, 3 sword +20, 4 ring +19, 5 sword
// +25, 6 ring +20, 7 two-handed sword +3, 8 helmet +0, 9 sword +11, 10
// sword +7, 11 sword +12.
WorldPlayer enhancer(int64_t gold = 150000, int premiumItems = 0) {
    // The default 150000 gold pays for any step in these tests, so a refusal there comes from
    // something else; a test about money passes its own amount.
    WorldPlayer p = WorldPlayer::Default();
    p.gold = gold;
    // A piece is given as id, equipment type, data id and step, so the last number decides which
    // next step the panel works out.
    p.equipment = {
        WorldPlayer::Piece(1, 1, uf::kSword, 3),   WorldPlayer::Piece(2, 1, uf::kSword, 19),
        WorldPlayer::Piece(3, 1, uf::kSword, 20),  WorldPlayer::Piece(4, 5, 301, 19),
        WorldPlayer::Piece(5, 1, uf::kSword, 25),  WorldPlayer::Piece(6, 5, 301, 20),
        WorldPlayer::Piece(7, 1, uf::kRareSword, 3), WorldPlayer::Piece(8, 2, uf::kHelmet, 0),
        WorldPlayer::Piece(9, 1, uf::kSword, 11),  WorldPlayer::Piece(10, 1, uf::kSword, 7),
        WorldPlayer::Piece(11, 1, uf::kSword, 12),
    };
    // Twelve ordinary scrolls (2000) and thirty ring scrolls (2080) are held, but no high scroll
    // (2120), which is why piece 3 shows "0/21".
    p.items = {{0, WorldPlayer::Item(500, 3, 2000, 12)}, {0, WorldPlayer::Item(503, 3, 2080, 30)}};
    // Each premium item gets its own id and data id, 600 with 10 and 601 with 11, so two of them
    // count as two different items.
    for (int i = 0; i < premiumItems; ++i) p.items.push_back({0, WorldPlayer::Item(600 + i, 1, int16_t(10 + i), 1)});
    return p;
}

// The player is a parameter with a default: gtest can build the fixture without arguments, and a
// derived fixture can hand in another player before the world is set up.
struct Enhancement : ::testing::Test {
    explicit Enhancement(WorldPlayer player = enhancer()) : t([] { uf::loadAll(); }, std::move(player)) {}
    PanelTest<EquipmentEnhancementPanel> t;
    void SetUp() override {
        ASSERT_TRUE(t.ready()) << t.error();
        // The chance is worked out with the bonus schedule, so each test starts with one the
        // tables know; without it the chance label stays empty.
        uf::toWorld(GameMessage::EnhancementBonusNotify, uf::bonusBody(uf::kBonusSchedule, 0));
    }
    EquipmentEnhancementPanel* p() { return t.panel(); }
    // node() finds only what is shown, so "(hidden)" tells a hidden label from a shown one with
    // empty text. Tests that need the text of a hidden label use Named.
    std::string label(const std::string& name) {
        auto* l = t.node<eng::Label>(name);
        return l ? l->text() : "(hidden)";
    }
    // Taps without running a frame, so a toast is still queued.
    bool tapNow(const std::string& name) {
        eng::Node* n = t.node(name);
        return n && t.h().tap(n);
    }
    // A missing button counts as not enabled.
    bool enabled(const std::string& name) {
        auto* b = p()->Named<eng::ui::Button>(name);
        return b && b->isEnabled();
    }
    void answer(bool automatic, const std::vector<uf::Step>& steps) {
        // Unlike the answers of the server, this one reaches the panel alone. The player's step
        // does not move by itself, so a test that wants the new step has to call uf::setStep
        // before it.
        const std::vector<uint8_t> body = uf::enhanceAnswer(automatic, steps);
        PacketBase packet(GameMessage::EnhanceEquipmentRes, body.data(), body.size());
        p()->ProcessPacket(&packet);
    }
};

// The figures follow the step to be reached. For the +3 sword that is 4, so 4 scrolls and 4 x 100
// = 400 gold. The count reads held/needed and is red only when too few are held: 12/20 is red,
// 12/12 is not.
TEST_F(Enhancement, EachPieceShowsTheFiguresOfItsNextStep) {
    struct Case {
        int64_t id;
        std::string name, required, scrollName, scrolls;
        bool red;
        std::string cost, chance;
        bool fever, atMax;
    };
    // The two maxima differ: the ring ends at 20 and the sword at 25, so piece 6 is finished at a
    // step where piece 3 still goes on, with the high scroll.
    const Case cases[] = {
        {1, "+3 Sword", "4 scrolls", "Scroll", "12/4", false, "400", "100.0%", true, false},
        {2, "+19 Sword", "20 scrolls", "Scroll", "12/20", true, "2,000", "47.3%", true, false},
        {3, "+20 Sword", "21 scrolls", "High scroll", "0/21", true, "2,100", "44.0%", true, false},
        {4, "+19 Ring", "20 scrolls", "Ring scroll", "30/20", false, "2,000", "43.0%", false, false},
        {7, "+3 " + uf::text("WEAPON_NAME_102"), "4 scrolls", "Scroll", "12/4", false, "400", "91.0%", false, false},
        {8, "+0 Helm", "1 scrolls", "Scroll", "12/1", false, "100", "100.0%", true, false},
        {9, "+11 Sword", "12 scrolls", "Scroll", "12/12", false, "1,200", "73.7%", true, false},
        {5, "+25 Sword", "0 scrolls", "", "", false, "0", "(hidden)", false, true},
        {6, "+20 Ring", "0 scrolls", "", "", false, "0", "(hidden)", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        p()->Show(c.id);
        EXPECT_EQ(label("name"), c.name);
        EXPECT_EQ(label("scrollRequired"), c.required);
        EXPECT_EQ(p()->Named<eng::Label>("scrollName")->text(), c.scrollName);
        EXPECT_EQ(p()->Named<eng::Label>("scrollCount")->text(), c.scrolls);
        if (!c.atMax) {
            // The green channel separates the two colours: 0 in the red of a shortage, 255 in the
            // normal one. At the maximum the count is empty, so its colour is not checked.
            EXPECT_EQ(p()->Named<eng::Label>("scrollCount")->textColor().g, c.red ? 0 : 255);
        }
        EXPECT_EQ(label("cost"), c.cost);
        EXPECT_EQ(label("prob"), c.chance);
        EXPECT_EQ(t.node("feverOn") != nullptr, c.fever);
        EXPECT_EQ(t.node("maxStep") != nullptr, c.atMax);
        EXPECT_EQ(t.node("scrollIcon") != nullptr, !c.atMax);
        EXPECT_EQ(t.node("select"), nullptr);
        // At the maximum both buttons are off; with a next step they stay on even when the scrolls
        // are too few, because that refusal comes at the tap.
        EXPECT_EQ(enabled("enhance"), !c.atMax);
        EXPECT_EQ(enabled("auto"), !c.atMax);
    }
    // The scroll pictures follow the kind: the high scroll from step 20, the
    // accessory scroll for a ring.
    p()->Show(3);
    EXPECT_EQ(t.node<eng::Sprite>("scrollIcon")->frameName(), "grocery_2120.png");
    p()->Show(4);
    EXPECT_EQ(t.node<eng::Sprite>("scrollIcon")->frameName(), "grocery_2080.png");
    // Step 19 still takes the ordinary scroll, one step before the change. Coming after the other
    // two, it also shows that the picture goes back.
    p()->Show(2);
    EXPECT_EQ(t.node<eng::Sprite>("scrollIcon")->frameName(), "grocery_2000.png");
}

TEST_F(Enhancement, APieceNotHeldShowsTheSelectStateAndTheButtonsDoNothing) {
    // Records the calls of the openers, so a test can check which pop-up was asked for and with
    // what values.
    uf::OpenerCalls calls;
    p()->Show(424242);
    // An id that is not held is not kept: the panel falls back to 0, and the buttons then have no
    // piece to work on.
    EXPECT_EQ(p()->InstanceId(), 0u);
    EXPECT_NE(t.node("select"), nullptr);
    for (const char* hidden : {"name", "scrollRequired", "scrollCount", "prob", "probCaption", "maxStep"})
        EXPECT_EQ(t.node(hidden), nullptr) << hidden;
    // The number is compared rather than an empty list, since toasts from before may still be
    // queued.
    const size_t toasts = uf::queuedToasts().size();
    // Both taps must land, so the buttons can still be tapped here and the refusal lies in their
    // actions.
    ASSERT_TRUE(t.tap("enhance"));
    ASSERT_TRUE(t.tap("auto"));
    EXPECT_TRUE(calls.of("ShowConfirmAction").empty());
    EXPECT_EQ(p()->AutoPanel(), nullptr);
    EXPECT_EQ(uf::queuedToasts().size(), toasts) << "refused without a word";
}

TEST_F(Enhancement, TheEnhanceButtonConfirmsTheNextStepAndTheAutoButtonTargetsIt) {
    uf::OpenerCalls calls;
    p()->Show(1);
    t.mark();
    ASSERT_TRUE(t.tap("enhance"));
    // The values are the kind 8, piece 1, the next step 4, a 0 and the name with the present step.
    EXPECT_EQ(calls.of("ShowConfirmAction"), Lines{"ShowConfirmAction(8, 1, 4, 0, +3 Sword)"});
    // Taken away before the next tap, so that it cannot lie over the auto button.
    PanelManager::GetInstance()->HidePanel(PanelType::ConfirmActionPanel);
    ASSERT_TRUE(t.tap("auto"));
    AutoEnhancementPanel* autoPanel = p()->AutoPanel();
    ASSERT_NE(autoPanel, nullptr);
    EXPECT_TRUE(autoPanel->isVisible());
    EXPECT_EQ(autoPanel->TargetStep(), 4);
    EXPECT_EQ(t.sounds(), Lines(2, t.sound("SOUND_EFFECT_BUTTON")));
}

TEST_F(Enhancement, WithoutABonusScheduleNoChanceIsShown) {
    // Replaces the schedule sent in SetUp with one that has no row in the tables.
    uf::toWorld(GameMessage::EnhancementBonusNotify, uf::bonusBody(77, 0));
    // Counted after the bonus has arrived, so the one further error belongs to the refresh in
    // Show.
    const size_t before = eng::test::logCount("ERROR,invalid schedule data, schedule_id : 77");
    p()->Show(1);
    EXPECT_EQ(eng::test::logCount("ERROR,invalid schedule data, schedule_id : 77"), before + 1);
    EXPECT_EQ(label("prob"), "") << "nothing before a schedule the tables know";
    EXPECT_EQ(label("cost"), "400") << "the rest of the refresh stands";
}

TEST_F(Enhancement, ANewBonusClosesTheBonusPopupWhileTheTabIsShown) {
    p()->Show(1);
    // The shown round comes first, because the second hides the tab for good.
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        if (!shown) p()->HidePanel(false);
        // The end time lies an hour ahead, so the pop-up cannot run out during the test and only
        // the bonus packet can close it.
        ShowBuffItemInfo("bonus", eng::Vec2(100, 100), int(CurrentServerTime()) + 3600, BUFF_ITEM_TYPE_ENHANCE_BONUS);
        ASSERT_NE(PanelManager::GetInstance()->GetPanel(PanelType::BuffItemInfoPanel), nullptr);
        const std::vector<uint8_t> body = uf::bonusBody(uf::kBonusSchedule, 100);
        PacketBase bonus(GameMessage::EnhancementBonusNotify, body.data(), body.size());
        p()->ProcessPacket(&bonus);
        EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::BuffItemInfoPanel) == nullptr, shown);
        // In the hidden round the pop-up is still open at this point and is cleared away here.
        PanelManager::GetInstance()->HidePanel(PanelType::BuffItemInfoPanel);
    }
}

struct PremiumEnhancement : Enhancement {
    // 380 gold lies between the two prices of the step from 3 to 4: enough for the discounted 360,
    // too little for the full 400. That tells which of them the pre-check uses.
    PremiumEnhancement() : Enhancement(enhancer(380, 2)) {}
};

TEST_F(PremiumEnhancement, TheDiscountShowsButThePreCheckAsksTheFullCost) {
    uf::OpenerCalls calls;
    p()->Show(1);
    EXPECT_EQ(label("cost"), "360") << "400 less 10 %";
    t.frame(120);  // no toast waiting
    ASSERT_TRUE(tapNow("enhance"));
    EXPECT_EQ(uf::queuedToasts(), Lines{uf::text("ERROR_NOT_ENOUGH_MONEY")});
    EXPECT_TRUE(calls.of("ShowConfirmAction").empty());
}

TEST_F(Enhancement, APremiumItemChangeRefreshesAndAConsumableOneDoesNot) {
    p()->Show(2);
    ASSERT_EQ(p()->Named<eng::Label>("scrollCount")->text(), "12/20");
    // More scrolls: the model has them, the panel keeps its figures.
    std::vector<uint8_t> scrolls = uf::itemChanges({{2, uf::item(500, 3, 2000, 30)}});
    // The player and the panel get the same bytes separately, the player first, so that a refresh
    // would find the new count. The unchanged "12/20" then shows that the panel did not refresh.
    uf::toWorld(GameMessage::ItemListNotify, scrolls);
    PacketBase consumables(GameMessage::ItemListNotify, scrolls.data(), scrolls.size());
    p()->ProcessPacket(&consumables);
    EXPECT_EQ(p()->Named<eng::Label>("scrollCount")->text(), "12/20");
    // Two premium items: premium level 2 and its discount.
    std::vector<uint8_t> premium = uf::itemChanges({{1, uf::item(600, 1, 10, 1)}, {1, uf::item(601, 1, 11, 1)}});
    uf::toWorld(GameMessage::ItemListNotify, premium);
    PacketBase premiumPacket(GameMessage::ItemListNotify, premium.data(), premium.size());
    p()->ProcessPacket(&premiumPacket);
    // 2,000 less the 10 % of premium level 2.
    EXPECT_EQ(label("cost"), "1,800");
    // The thirty scrolls from the earlier list appear only now, which shows that a premium change
    // reads all the figures again and not just the price.
    EXPECT_EQ(p()->Named<eng::Label>("scrollCount")->text(), "30/20");
    // A list whose count runs past its body changes nothing.
    std::vector<uint8_t> bad = premium;
    // The first byte is the count: nine entries are announced where the body holds two.
    bad[0] = 9;
    PacketBase badPacket(GameMessage::ItemListNotify, bad.data(), bad.size());
    p()->ProcessPacket(&badPacket);
    EXPECT_EQ(label("cost"), "1,800");
}

TEST_F(Enhancement, OneStepAnswerShowsItsToastAndTheEffectOnSuccessOnly) {
    p()->Show(1);
    t.frame(120);
    // Set before the answer, because the panel takes the new step from the player when it redraws
    // the name.
    uf::setStep(1, 4);
    // The third value of a step tells whether it was won, 1 here and 0 in the failure below; the
    // fourth is its gold.
    answer(false, {{4, 0, 1, 400, 2000, 4}});
    EXPECT_EQ(uf::queuedToasts(), Lines{uf::text("EQUIPMENT_ENHANCEMENT_SUCCESS")});
    auto* effect = dynamic_cast<EnhancementEffectPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::EnhancementEffectPanel));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Named<eng::Label>("after")->text(), "4") << "3 -> 4 shown";
    EXPECT_EQ(effect->TargetStep(), 4);
    EXPECT_EQ(label("name"), "+4 Sword") << "the panel follows the new step";
    // Removed so that the null check at the end speaks about the failed step and not about this
    // effect.
    PanelManager::GetInstance()->HidePanel(PanelType::EnhancementEffectPanel);
    t.frame(120);
    answer(false, {{5, 1, 0, 500, 2000, 5}});
    EXPECT_EQ(uf::queuedToasts(), Lines{uf::text("EQUIPMENT_ENHANCEMENT_FAILURE")});
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::EnhancementEffectPanel), nullptr);
}

TEST_F(Enhancement, ARunPlaysTheEffectOverTheStepsWonThenShowsItsList) {
    // Passes events back to the tab as its host would; the results list waits for the one that
    // reports the end of the effect.
    uf::ForwardToHosted host(p());
    p()->Show(1);
    ASSERT_TRUE(t.tap("auto"));
    // The player stands at the last step won, 7. That is past the automatic panel's target of 4,
    // which is the next step of a +3 sword, so the panel closes.
    uf::setStep(1, 7);
    answer(true, {{4, 1, 1, 400, 2000, 4}, {5, 0, 1, 500, 2000, 5}, {6, 0, 1, 600, 2000, 6}, {7, 0, 1, 700, 2000, 7},
                  {8, 2, 0, 800, 2000, 8}});
    EnhancementResultPanel* list = p()->ResultPanel();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible()) << "filled, waiting for the effect";
    // All five steps cost gold, the lost one included: 400 + 500 + 600 + 700 + 800 = 3000.
    EXPECT_EQ(eng::test::LabelTextOf(list, "gold"), "3000");
    EXPECT_FALSE(p()->AutoPanel()->isVisible()) << "the piece stands past the target 4";
    // Looked up afresh each time: the effect panel goes away during the loop below, and a kept
    // pointer would outlive it.
    auto effect = [] {
        return dynamic_cast<EnhancementEffectPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::EnhancementEffectPanel));
    };
    ASSERT_NE(effect(), nullptr);
    EXPECT_EQ(effect()->Named<eng::Label>("after")->text(), "4") << "3 -> 4 first";
    // The effect ends at 7, since step 8 was tried but not won.
    EXPECT_EQ(effect()->TargetStep(), 7);
    // At most one tap for each of the four steps won, 4 to 7; the loop stops earlier if the effect
    // has already gone.
    for (int tap = 0; tap < 4 && effect(); ++tap) {
        t.frame(12);
        ASSERT_TRUE(t.h().tap(effect()->Named("tap")));
        t.frame();
    }
    EXPECT_EQ(effect(), nullptr);
    EXPECT_TRUE(list->isVisible()) << "10024 came back through the host";
}

TEST_F(Enhancement, ARunWithNothingWonOrNoStepsShowsTheListAtOnce) {
    uf::ForwardToHosted host(p());
    p()->Show(1);
    struct Case {
        const char* what;
        std::vector<uf::Step> steps;
        size_t errors;
    };
    // A run that won nothing is a valid answer and logs nothing. An empty run and one whose first
    // step is 0 log one error each, and the list still opens.
    const Case cases[] = {
        {"nothing won", {{4, 3, 0, 400, 2000, 4}}, 0},
        {"no steps", {}, 1},
        {"a first step of 0", {{0, 0, 1, 0, 2000, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t errors = eng::test::logCount("ERROR,automatic enhancement without steps");
        // The list panel is reused from case to case, so it is hidden first; otherwise its
        // visibility would prove nothing about the new answer.
        if (p()->ResultPanel()) p()->ResultPanel()->HidePanel(false);
        answer(true, c.steps);
        EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::EnhancementEffectPanel), nullptr) << "no effect";
        ASSERT_NE(p()->ResultPanel(), nullptr);
        EXPECT_TRUE(p()->ResultPanel()->isVisible());
        EXPECT_EQ(eng::test::logCount("ERROR,automatic enhancement without steps"), errors + c.errors);
    }
}

TEST_F(Enhancement, AnAnswerForAPieceThatIsGoneShowsNoEffect) {
    uf::ForwardToHosted host(p());
    p()->Show(1);
    t.frame(120);
    // The piece leaves (sold elsewhere) before the answer comes.
    std::vector<uint8_t> sold;
    uf::put16(sold, 1);
    uf::put64(sold, 1);
    // The buffer has a two-byte count and room for 180 ids of 8 bytes, 1442 bytes in all. The next
    // line drops the count and passes on 1440 bytes, with id 1 first and zeros behind it.
    sold.resize(2 + 8 * 180, 0);
    uf::toWorld(GameMessage::DisassembleEquipmentListRes, std::vector<uint8_t>(sold.begin() + 2, sold.end()));
    ASSERT_EQ(t.world().user()->GetEquipmentManager()->GetEquipment(1), nullptr);
    const std::string gone = "ERROR,enhanced equipment is gone, instanceId:1";
    // The single step and the run each log the missing piece once, hence two more at the end.
    const size_t before = eng::test::logCount(gone);
    answer(false, {{4, 0, 1, 400, 2000, 4}});
    // The toast depends on the answer alone, so it appears even though there is no piece left to
    // play the effect for.
    EXPECT_EQ(uf::queuedToasts(), Lines{uf::text("EQUIPMENT_ENHANCEMENT_SUCCESS")});
    answer(true, {{4, 0, 1, 400, 2000, 4}});
    EXPECT_EQ(eng::test::logCount(gone), before + 2);
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::EnhancementEffectPanel), nullptr);
    // Without a piece there is no effect to wait for, so the list opens at once.
    ASSERT_NE(p()->ResultPanel(), nullptr);
    EXPECT_TRUE(p()->ResultPanel()->isVisible());
    EXPECT_NE(t.node("select"), nullptr) << "the refresh after the answer finds no piece";
}

// --- the automatic enhancement panel ---

struct AutoEnhancement : Enhancement {
    AutoEnhancementPanel* open(int64_t id) {
        p()->Show(id);
        // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(t.tap("auto"));
        return p()->AutoPanel();
    }
    // The automatic panel is searched by itself because it hangs on the UI root and not under the
    // tab. The result is used unchecked, so open() has to come first.
    std::string target() { return FindNamed<eng::Label>(p()->AutoPanel(), "target")->text(); }
    bool on(const char* button) { return FindNamed<eng::ui::Button>(p()->AutoPanel(), button)->isEnabled(); }
    // Without the frame a toast raised by the tap is still in the queue when the caller reads it.
    bool press(const char* button, bool frame = true) {
        eng::Node* b = FindNamed(p()->AutoPanel(), button);
        if (!b || !t.h().tap(b)) return false;
        if (frame) t.frame();
        return true;
    }
};

TEST_F(AutoEnhancement, TheTargetStaysBetweenTheNextStepAndTheMaximum) {
    struct Case {
        int64_t id;
        std::string target;
        bool minus, plus;
    };
    // Sword 10 stands at 7, so 8 is the lowest target and only plus works. Ring 4 stands at 19:
    // its next step 20 is also its maximum, which turns both buttons off.
    const Case opened[] = {{10, "8", false, true}, {4, "20", false, false}};
    for (const Case& c : opened) {
        SCOPED_TRACE(c.id);
        AutoEnhancementPanel* a = open(c.id);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(target(), c.target);
        EXPECT_EQ(on("minus"), c.minus);
        EXPECT_EQ(on("plus"), c.plus);
        // The next open() taps the auto button of the tab, so the panel must be out of the way.
        a->HidePanel(false);
    }
    // At the maximum the auto button is off, so the panel is opened directly.
    AutoEnhancementPanel* a = p()->AutoPanel();
    a->Show(5);
    // The target is still the present step plus one, 25 + 1, with both buttons off.
    EXPECT_EQ(target(), "26");
    EXPECT_FALSE(on("minus"));
    EXPECT_FALSE(on("plus"));
    a->HidePanel(false);
    open(10);
    // From 8 to 25 takes 17 presses; the remaining three meet a button that is off and must not
    // move the target. The way back down is tested in the same manner.
    for (int i = 0; i < 20; ++i) press("plus");
    EXPECT_EQ(target(), "25");
    EXPECT_FALSE(on("plus"));
    EXPECT_TRUE(on("minus"));
    for (int i = 0; i < 20; ++i) press("minus");
    EXPECT_EQ(target(), "8");
    EXPECT_FALSE(on("minus"));
}

TEST_F(AutoEnhancement, StartSendsTheRunSilentlyAndTheAnswerClosesItAtTheTarget) {
    open(10);
    press("plus");
    press("plus");
    t.mark();
    ASSERT_TRUE(press("start"));
    // The id takes eight bytes, lowest first, then one byte for the target and one for the
    // automatic flag. Two presses moved the target from 8 to 10, 0a in hex.
    EXPECT_EQ(t.requests(), Lines{"62 0a000000000000000a01"}) << "piece 10, target 10, automatic";
    EXPECT_TRUE(t.sounds().empty()) << "start plays nothing";
    // The answers below come without the connection, which would hide the overlay.
    GameController::GetInstance()->HideResponseWaiting();
    // A run that stops at 9 leaves it open with its target.
    uf::setStep(10, 9);
    answer(true, {{8, 0, 1, 800, 2000, 8}, {9, 0, 1, 900, 2000, 9}, {10, 3, 0, 1000, 2000, 10}});
    AutoEnhancementPanel* a = p()->AutoPanel();
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(FindNamed<eng::Label>(a, "name")->text(), "+9 Sword");
    EXPECT_EQ(target(), "10");
    // The piece now stands at 9, so the lowest target has risen to 10 and meets the one chosen;
    // minus goes off although the target did not move.
    EXPECT_FALSE(on("minus"));
    uf::setStep(10, 10);
    answer(true, {{10, 0, 1, 1000, 2000, 10}});
    EXPECT_FALSE(a->isVisible()) << "the target reached";
    // While hidden an answer changes nothing.
    uf::setStep(10, 11);
    answer(true, {{11, 0, 1, 1100, 2000, 11}});
    // The player's piece is at 11 by now, but the hidden panel keeps the step it saw last.
    EXPECT_EQ(a->CurrentStep(), 10);
    // The effect of the last run is still open and has to go before the auto button can be tapped
    // again.
    PanelManager::GetInstance()->HidePanel(PanelType::EnhancementEffectPanel);
    t.mark();
    open(10);
    press("close");
    EXPECT_FALSE(a->isVisible());
    // One sound for the auto button and one for close.
    EXPECT_EQ(t.sounds(), Lines(2, t.sound("SOUND_EFFECT_BUTTON")));
}

TEST_F(AutoEnhancement, StartIsRefusedWhenTheStepCannotBePaid) {
    open(10);  // 8 scrolls needed, 12 held
    ASSERT_TRUE(p()->AutoPanel()->isVisible());
    // Then scrolls are used elsewhere.
    uf::toWorld(GameMessage::ItemListNotify, uf::itemChanges({{2, uf::item(500, 3, 2000, 7)}}));
    t.frame(120);
    t.mark();
    press("start", false);
    EXPECT_TRUE(t.requests().empty());
    EXPECT_EQ(uf::queuedToasts(), Lines{uf::text("ENHANCEMENT_SCROLLE_NOT_ENOUGH")});
}

TEST_F(AutoEnhancement, ThePanelsOnTheUiRootGoWithTheirOwner) {
    open(10);
    // Nothing was won, so the list is made and shown at once, without an effect panel; with that,
    // both pop-ups exist before the release.
    answer(true, {{8, 1, 0, 800, 2000, 8}});
    ASSERT_NE(p()->ResultPanel(), nullptr);
    ASSERT_NE(p()->AutoPanel(), nullptr);
    // A count of one before the release shows that the class is counted under this name; only then
    // do the zeros below mean something.
    EXPECT_EQ(t.h().liveObjects()["AutoEnhancementPanel"], 1);
    t.release();
    EXPECT_EQ(t.h().liveObjects()["EquipmentEnhancementPanel"], 0);
    EXPECT_EQ(t.h().liveObjects()["AutoEnhancementPanel"], 0);
    EXPECT_EQ(t.h().liveObjects()["EnhancementResultPanel"], 0);
}

}  // namespace
