// The enhancement effect in its slot on the logged-in world: the step
// numbers shown from the first frame, the texts and the tap 0.17 s into each
// step, one step per tap, the close after the last posting 10024 only when
// asked, and the panel gone by the frame's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Upgrade/EnhancementEffectPanel.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Upgrade/UpgradeFixture.h"
#include "tests/support/FanOutSpy.h"
#include "tests/support/PanelTest.h"

namespace {

using eng::test::PanelTest;
namespace uf = upgrade_fixtures;

// An action started in one frame steps first in the next: 0.17 s is past
// by the 12th frame.
constexpr int kDescFrames = 12;

int postedDone(const eng::test::FanOutSpy& spy) {
    int n = 0;
    for (const auto& r : spy.records())
        if (r.type == ClientEvent::EnhancementEffectDoneEvent) ++n;
    return n;
}

struct EffectRun {
    int64_t before, after;
    bool postDone;
    std::vector<std::pair<std::string, std::string>> steps;  // the numbers of each step shown
    int posted;
};

TEST(EnhancementEffect, StepsOnePerTapThenClosesPostingOnlyWhenAsked) {
    const EffectRun runs[] = {
        {7, 8, false, {{"7", "8"}}, 0},
        {5, 7, true, {{"5", "6"}, {"6", "7"}}, 1},
        {9, 9, true, {{"9", "10"}}, 1},  // after not above before: one step
        {3, 1, false, {{"3", "4"}}, 0},
    };
    for (const EffectRun& r : runs) {
        SCOPED_TRACE(std::to_string(r.before) + "->" + std::to_string(r.after));
        PanelTest<EnhancementEffectPanel> t(PanelType::EnhancementEffectPanel, [&](PanelManager&) {
            uf::loadAll();
            ShowEnhancementEffectPanel(5, 1, uf::kUnique, r.before, r.after, r.postDone);
        });
        ASSERT_TRUE(t.ready()) << t.error();
        eng::test::FanOutSpy spy;
        for (size_t s = 0; s < r.steps.size(); ++s) {
            SCOPED_TRACE(s);
            // The first step shows its numbers at once, a later one with its texts.
            EXPECT_EQ(t.node("before") != nullptr, s == 0);
            EXPECT_EQ(t.node("after") != nullptr, s == 0);
            ASSERT_NE(t.panel(), nullptr);
            EXPECT_EQ(t.panel()->Named<eng::Label>("before")->text(), r.steps[s].first);
            EXPECT_EQ(t.panel()->Named<eng::Label>("after")->text(), r.steps[s].second);
            EXPECT_EQ(t.node("caption") != nullptr, false) << "the caption waits";
            EXPECT_TRUE(t.tap("tap"));
            EXPECT_NE(t.panel(), nullptr) << "a tap before the texts does nothing";
            EXPECT_EQ(t.panel()->Named<eng::Label>("after")->text(), r.steps[s].second) << "still this step";
            t.frame(kDescFrames);
            for (const char* name : {"caption", "name", "icon", "before", "after"})
                EXPECT_NE(t.node(name), nullptr) << name;
            ASSERT_TRUE(t.tap("tap"));
        }
        EXPECT_EQ(t.panel(), nullptr) << "the tap after the last step closes it";
        EXPECT_EQ(postedDone(spy), r.posted);
        t.frame();
        EXPECT_EQ(t.h().liveObjects()["EnhancementEffectPanel"], 0);
    }
}

TEST(EnhancementEffect, ShowsThePiecesIconAndNameAndReopensAfresh) {
    PanelTest<EnhancementEffectPanel> t(PanelType::EnhancementEffectPanel, [](PanelManager&) {
        uf::loadAll();
        ShowEnhancementEffectPanel(5, 1, uf::kUnique, 2, 3, false);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    t.frame(kDescFrames);
    auto* icon = t.node<eng::Sprite>("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->frameName(), "weapon_110.png");
    EXPECT_EQ(t.node<eng::Label>("name")->text(), "Edge");
    EXPECT_EQ(t.node<eng::Label>("caption")->text(), uf::text("ENHANCE_SUCCESS"));
    t.h().back();
    EXPECT_NE(t.panel(), nullptr) << "the back key does not close it";
    t.panel()->ShowPanel();
    EXPECT_EQ(t.node<eng::Label>("before")->text(), "2") << "showing again replays nothing";
    EXPECT_EQ(t.node<eng::Label>("after")->text(), "3");
    ASSERT_TRUE(t.tap("tap"));
    EXPECT_EQ(t.panel(), nullptr);
    // The next opening builds a new panel from its own values.
    ShowEnhancementEffectPanel(5, 2, uf::kUniqueHelmet, 11, 12, false);
    t.frame();
    ASSERT_NE(t.panel(), nullptr);
    EXPECT_EQ(t.node<eng::Label>("before")->text(), "11");
    t.frame(kDescFrames);
    EXPECT_EQ(t.node<eng::Sprite>("icon")->frameName(), "armor_210.png");
}

}  // namespace
