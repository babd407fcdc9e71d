// The action progress gauge on the virtual clock, the logged-in player's
// world around it: nothing sent before it is full, the kind's request at the
// peer by its end, a second action replacing the first, the screen blocked
// meanwhile, then its slot empty, the gauge freed and the z-order counter
// back; the icon and caption of each kind; a kind it does not know.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Panels/PanelManager.h"
#include "Classes/Upgrade/ActionProgressEffectPanel.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/DialogTexts.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TouchRecorder.h"

namespace {

using eng::test::PanelTest;
using Requests = std::vector<std::string>;

// Frames of 1/60 s: an action started in one frame first steps in the next,
// so the 2 s gauge ends in the 121st frame after the one it started in.
constexpr int kGaugeFrames = 121;

struct ActionProgress : ::testing::Test {
    // The counter before the gauge opened.
    int32_t zBefore = 0;
    PanelTest<ActionProgressEffectPanel> t{PanelType::ActionProgressEffectPanel, [this](PanelManager& pm) {
                                               dialog_fixtures::AddTexts();
                                               zBefore = pm.GetZOrder();
                                               ShowActionProgressEffect(0, 12345, 8, 0);
                                           }};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    // The requests since the mark, without the store records the client
    // asks for by itself now and then.
    Requests sent() const {
        Requests out;
        for (const std::string& r : t.requests())
            if (r.rfind("47 ", 0) != 0 && r.rfind("310 ", 0) != 0) out.push_back(r);
        return out;
    }
    int liveGauges() { return t.h().liveObjects()["ActionProgressEffectPanel"]; }
};

TEST_F(ActionProgress, TheRequestLeavesWhenTheGaugeIsFullAndTheGaugeGoes) {
    PanelManager* pm = PanelManager::GetInstance();
    // The opening ran one frame already.
    t.frame(kGaugeFrames - 3);
    EXPECT_TRUE(sent().empty()) << "nothing before the end";
    EXPECT_NE(t.panel(), nullptr);
    t.frame(4);
    EXPECT_EQ(sent(), Requests{"62 39300000000000000800"}) << "piece 12345, step 8, not automatic";
    EXPECT_EQ(pm->GetPanel(PanelType::ActionProgressEffectPanel), nullptr);
    EXPECT_EQ(liveGauges(), 0) << "closed from its own bar and freed by the frame's end";
    EXPECT_EQ(pm->GetZOrder(), zBefore) << "the counter back where it was";
}

TEST_F(ActionProgress, ASecondActionReplacesTheFirstWhichIsNeverSent) {
    t.frame(59);  // a second in
    ShowActionProgressEffect(2, 777, 3010, 4);
    EXPECT_EQ(t.panel()->PendingKind(), 2);
    t.frame(kGaugeFrames - 2);
    EXPECT_TRUE(sent().empty()) << "the first never goes, the second not before its own 2 s";
    t.frame(3);
    EXPECT_EQ(sent(), Requests{"521 09030000000000000000000000000000c20b04000000"})
        << "target 777, no material, item 3010, count 4";
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ActionProgressEffectPanel), nullptr);
    EXPECT_EQ(PanelManager::GetInstance()->GetZOrder(), zBefore);
}

TEST_F(ActionProgress, WhileItRunsTouchesAndTheBackKeyReachNothingElse) {
    eng::test::TouchRecorder below(t.world().scene());
    for (const eng::Vec2& at : {eng::Vec2(20, 20), eng::Vec2(640, 360), eng::Vec2(1260, 700)}) t.h().tap(at);
    EXPECT_EQ(below.began.size(), 0u);
    t.h().back();
    PanelManager::GetInstance()->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    ASSERT_NE(t.panel(), nullptr);
    EXPECT_TRUE(t.panel()->isVisible()) << "the back key does not close it";
    below.layer->removeFromParent();
}

TEST_F(ActionProgress, EachKindShowsItsIconAndCaptionAndSendsItsRequest) {
    struct Case {
        int8_t kind;
        int64_t a, b, c;
        const char* icon;
        const char* caption;
        const char* request;
    };
    const Case cases[] = {
        {0, 12345, 8, 0, "gauge_icon1.png", "Enhancing", "62 39300000000000000800"},
        {0, 12345, 264, 0, "gauge_icon1.png", "Enhancing", "62 39300000000000000800"},
        {1, 777, 778, 0, "gauge_icon1.png", "Enhancing", "521 09030000000000000a03000000000000000000000000"},
        {2, 777, 3010, 4, "gauge_icon1.png", "Enhancing", "521 09030000000000000000000000000000c20b04000000"},
        {3, 777, 779, 0, "gauge_icon1.png", "Composing", "558 09030000000000000b03000000000000"},
        {4, 4, 120, 2, "gauge_icon2.png", "Crafting", "186 04780002000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        ShowActionProgressEffect(c.kind, c.a, c.b, c.c);
        t.mark();
        t.frame();
        ActionProgressEffectPanel* p = t.panel();
        ASSERT_NE(p, nullptr);
        for (int k = 0; k < ActionProgressEffectPanel::kKindCount; ++k) {
            EXPECT_EQ(t.node("icon" + std::to_string(k)) != nullptr, k == c.kind);
            EXPECT_EQ(t.node("caption" + std::to_string(k)) != nullptr, k == c.kind);
        }
        auto* icon = t.node<eng::Sprite>("icon" + std::to_string(c.kind));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->frameName(), c.icon);
        EXPECT_EQ(t.node<eng::Label>("caption" + std::to_string(c.kind))->text(), c.caption);
        t.frame(kGaugeFrames + 2);
        EXPECT_EQ(sent(), Requests{c.request});
        EXPECT_EQ(t.panel(), nullptr);
    }
}

TEST_F(ActionProgress, AKindItDoesNotKnowIsLoggedAndChangesNothing) {
    t.frame(30);
    ActionProgressEffectPanel* running = t.panel();
    ASSERT_NE(running, nullptr);
    for (int8_t kind : {int8_t(5), int8_t(-1), int8_t(127)}) {
        const std::string line = "ERROR,invalid action progress type:" + std::to_string(kind);
        const size_t before = eng::test::logCount(line);
        ShowActionProgressEffect(kind, 1, 2, 3);
        EXPECT_EQ(eng::test::logCount(line), before + 1);
        EXPECT_EQ(t.panel(), running);
        EXPECT_EQ(running->PendingKind(), 0);
    }
    t.frame(kGaugeFrames - 30 + 2);
    EXPECT_EQ(sent(), Requests{"62 39300000000000000800"}) << "the running action goes on";
    // With no gauge running, nothing is made for it.
    ShowActionProgressEffect(9, 1, 2, 3);
    EXPECT_EQ(t.panel(), nullptr);
}

}  // namespace
