// The coupon entry on the logged-in player in the world scene: what the
// confirm button sends for codes around the request's 21 bytes, the codes
// it refuses, and where the keyboard leaves the panel after repeated sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Options/CouponPanel.h"
#include "Classes/Options/OptionsOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "platform/engine/TextField.h"
#include "tests/support/HexText.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace coupon_test {

using Lines = std::vector<std::string>;

// 148's body: the length, then the code in 21 zero-filled bytes.
std::string couponBytes(const std::string& code) { return "148 " + eng::test::HexSizedField(code, 21); }

struct Coupon : ::testing::Test {
    eng::test::PanelTest<CouponPanel> t{PanelType::CouponPanel, [](PanelManager&) { ShowCoupon(); }};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    eng::ui::TextField* field() { return t.node<eng::ui::TextField>("code"); }
    // The stand-in pictures are 64 points wide, so the window's buttons
    // overlap each other and the field's middle: nodes are touched at a
    // point of their own, fractions (fx, fy) across them.
    bool touch(const std::string& name, float fx, float fy) {
        eng::Node* n = t.node(name);
        if (!n) return false;
        t.h().tap(n->toWorld(eng::Vec2(n->contentSize().width * fx, n->contentSize().height * fy)));
        t.frame();
        return true;
    }
    // A tap on the field opens the keyboard; the code is typed.
    void type(const std::string& code) {
        ASSERT_TRUE(touch("code", 0.95f, 0.5f));
        ASSERT_EQ(t.h().keyboardField(), field());
        ASSERT_TRUE(t.h().typeText(code));
        t.frame();
    }
    // The panel's place once its moves have run.
    float settledY() {
        t.frame(30);
        return t.panel()->position().y;
    }
};

TEST_F(Coupon, ConfirmSendsCodesUpToTheFieldAndRefusesLongerOnes) {
    struct Case {
        std::string code;
        bool sent;
    } cases[] = {
        {std::string(20, 'A'), true},
        {std::string(21, 'B'), true},
        {std::string(22, 'C'), false},
        {"WINTER-\xE2\x9D\x84", true},  // bytes as typed: 10
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.size());
        if (!c.code.empty()) type(c.code);
        t.mark();
        ASSERT_TRUE(t.tap("confirm"));
        GameController::GetInstance()->HideResponseWaiting();
        EXPECT_EQ(t.requests(), c.sent ? Lines({couponBytes(c.code)}) : Lines{});
        EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
        EXPECT_EQ(field()->text(), c.sent ? "" : c.code) << "a refused code stays to be mended";
        if (!c.sent && !c.code.empty()) {
            EXPECT_EQ(eng::test::logCount("coupon code too long:22", eng::test::Match::Part), 1u);
        }
        // The next case on a new panel.
        PanelManager::GetInstance()->HidePanel(PanelType::CouponPanel);
        ShowCoupon();
        t.frame();
    }
}

TEST_F(Coupon, RepeatedSendsLeaveThePanelWhereItStarted) {
    const float start = settledY();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        type("CODE" + std::to_string(round));
        EXPECT_NEAR(settledY(), start + TextEntry::kRise, 0.01f) << "the keyboard lifts it";
        if (round == 1) {
            ASSERT_TRUE(t.h().closeKeyboard());  // closed before the confirm
            EXPECT_NEAR(settledY(), start, 0.01f);
        }
        ASSERT_TRUE(t.tap("confirm"));
        GameController::GetInstance()->HideResponseWaiting();
        EXPECT_NEAR(settledY(), start, 0.01f) << "a send closes the keyboard once";
        EXPECT_FALSE(t.panel()->Entry().Raised());
        EXPECT_EQ(field()->text(), "");
    }
}

TEST_F(Coupon, CancelClosesThePanelAndTheNextOpeningStartsEmpty) {
    type("HALF");
    ASSERT_TRUE(touch("cancel", 0.1f, 0.5f));
    EXPECT_EQ(t.panel(), nullptr);
    ShowCoupon();
    t.frame();
    ASSERT_NE(t.panel(), nullptr);
    EXPECT_EQ(field()->text(), "");
}

}  // namespace coupon_test
