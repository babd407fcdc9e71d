// The anti-macro check on the logged-in player in the world scene: the
// digits and pad drawn from rand() in the order the check draws them, the
// pass, the misses and the fifth miss with their reports, and the check the
// server asks for when it refuses a duel start with code 10.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/DuelQueueMessages.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Options/MacroCheckPanel.h"
#include "Classes/Options/OptionsOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace macro_check_test {

using Lines = std::vector<std::string>;
using Check = eng::test::PanelTest<MacroCheckPanel>;

// What a check drawn after srand(seed) shows: two digits, then the pad,
// each pad place taking the r-th digit not placed yet.
struct Draw {
    std::array<int, 2> check{};
    std::array<int, 10> pad{};
};
Draw reference(unsigned seed) {
    std::srand(seed);
    Draw d;
    for (int& c : d.check) c = std::rand() % 10;
    std::array<bool, 10> used{};
    for (int p = 0; p < 10; ++p) {
        int r = std::rand() % (10 - p);
        for (int digit = 0; digit < 10; ++digit) {
            if (used[size_t(digit)]) continue;
            if (r-- == 0) {
                used[size_t(digit)] = true;
                d.pad[size_t(p)] = digit;
                break;
            }
        }
    }
    return d;
}

std::string label(const MacroCheckPanel* p, const std::string& name) {
    auto* l = eng::test::FindNode<eng::Label>(p, name);
    return l ? l->text() : "<none>";
}

// The pad button that carries digit.
int buttonOf(const MacroCheckPanel* p, int digit) {
    for (int k = 0; k < MacroCheckPanel::kPad; ++k)
        if (p->PadDigit(k) == digit) return k;
    return -1;
}

std::string tries(int n) {
    return TextFormat::Format("%s (%d/%d)", TextManager::GetInstance()->GetTextData("MACRO_CHECK_REMAIN_COUNT"), n, 5);
}

struct MacroCheck : ::testing::Test {
    Check t{PanelType::MacroCheckPanel, [](PanelManager&) { ShowMacroCheck(); }};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    // A new check drawn after srand(seed).
    Draw redraw(unsigned seed) {
        std::srand(seed);
        t.panel()->resetCheckNum();
        return reference(seed);
    }
    void press(int button) { ASSERT_TRUE(t.tap("pad" + std::to_string(button))); }
    void enter(int first, int second) {
        press(buttonOf(t.panel(), first));
        press(buttonOf(t.panel(), second));
    }
};

TEST_F(MacroCheck, TheDigitsAndThePadAreDrawnInTheirOrderAndThePadHoldsEachDigitOnce) {
    for (unsigned seed : {1u, 7u, 2024u, 99991u}) {
        SCOPED_TRACE(seed);
        const Draw want = redraw(seed);
        std::array<bool, 10> seen{};
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(t.panel()->CheckDigit(k), want.check[size_t(k)]);
            EXPECT_EQ(label(t.panel(), "digit" + std::to_string(k)), std::to_string(want.check[size_t(k)]));
        }
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(t.panel()->PadDigit(k), want.pad[size_t(k)]);
            EXPECT_EQ(label(t.panel(), "padLabel" + std::to_string(k)), std::to_string(want.pad[size_t(k)]));
            seen[size_t(want.pad[size_t(k)])] = true;
        }
        EXPECT_EQ(seen, (std::array<bool, 10>{true, true, true, true, true, true, true, true, true, true}));
    }
}

TEST_F(MacroCheck, TheRightDigitsReportAPassAndClose) {
    const Draw d = redraw(5);
    t.mark();
    enter(d.check[0], d.check[1]);
    EXPECT_EQ(t.requests(), Lines({"200 00"}));
    EXPECT_EQ(t.panel(), nullptr);
    EXPECT_EQ(t.sounds(), Lines(2, Check::sound("SOUND_EFFECT_POPUP")));
}

TEST_F(MacroCheck, TwoEqualDigitsPassWithOneButtonPressedTwice) {
    unsigned seed = 1;
    while (reference(seed).check[0] != reference(seed).check[1]) ++seed;
    const Draw d = redraw(seed);
    t.mark();
    const int button = buttonOf(t.panel(), d.check[0]);
    press(button);
    press(button);
    EXPECT_EQ(t.requests(), Lines({"200 00"}));
}

TEST_F(MacroCheck, MissesKeepThePadAndTheFifthReportsAFailure) {
    unsigned seed = 1;
    while (reference(seed).check[0] == reference(seed).check[1]) ++seed;
    const Draw d = redraw(seed);
    t.mark();
    for (int miss = 1; miss <= 4; ++miss) {
        SCOPED_TRACE(miss);
        enter(d.check[1], d.check[0]);  // the right digits in the wrong order
        ASSERT_NE(t.panel(), nullptr);
        EXPECT_EQ(label(t.panel(), "tries"), tries(miss));
        EXPECT_EQ(label(t.panel(), "mark0"), "");
        for (int k = 0; k < 10; ++k) EXPECT_EQ(t.panel()->PadDigit(k), d.pad[size_t(k)]) << "the pad stays";
    }
    EXPECT_TRUE(t.requests().empty());
    const auto& messages = GameController::GetInstance()->systemMessageQueue();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().text, TextManager::GetInstance()->GetTextData("MACRO_CHECK_RE_ENTER"));
    enter(d.check[1], d.check[0]);
    EXPECT_EQ(t.requests(), Lines({"200 01"}));
    EXPECT_EQ(t.panel(), nullptr);
    EXPECT_EQ(GameController::GetInstance()->systemMessageQueue().back().text,
              TextManager::GetInstance()->GetTextData("MACRO_CHECK_FAIL_TEMP"));
}

TEST_F(MacroCheck, ASecondDemandWhileOpenChangesNothingAndTheNextCheckStartsAfresh) {
    const Draw d = redraw(11);
    press(buttonOf(t.panel(), (d.check[0] + 1) % 10));
    ShowMacroCheck();
    t.frame();
    EXPECT_EQ(t.panel()->CheckDigit(0), d.check[0]);
    EXPECT_EQ(label(t.panel(), "mark0"), "*") << "the digit typed stays";
    PanelManager::GetInstance()->HidePanel(PanelType::MacroCheckPanel);
    t.frame();
    ShowMacroCheck();
    t.frame();
    ASSERT_NE(t.panel(), nullptr);
    EXPECT_EQ(label(t.panel(), "tries"), tries(0));
    EXPECT_EQ(label(t.panel(), "mark0"), "");
}

// A single digit typed is never judged, and a count of none writes nothing.
TEST_F(MacroCheck, ADigitWithoutItsPressChangesNothing) {
    const Draw d = redraw(3);
    t.mark();
    t.panel()->setSelectNum(d.check[0]);
    EXPECT_EQ(label(t.panel(), "mark0"), "");
    press(buttonOf(t.panel(), d.check[0]));
    press(buttonOf(t.panel(), d.check[1]));
    EXPECT_EQ(t.requests(), Lines({"200 00"}));
}

// The server refuses a duel start with code 10 twice: the first check is
// failed, the second passed; the peer sees both reports.
TEST(MacroCheckRoad, ARefusedDuelStartAsksForTheCheckAndThePeerGetsBothReports) {
    eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
    // Each refusal takes the player back to the lobby region (277, answered
    // without the region battle that would close every panel).
    player.afterLists =
        "expect 68 i8:1 i8:0\nsend 70 i16:10\nexpect 277 any\nsend 278\nexpect 200 i8:1\n"
        "expect 68 i8:1 i8:0\nsend 70 i16:10\nexpect 277 any\nsend 278\nexpect 200 i8:0\n";
    eng::test::WorldFixture w(player, eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    auto startDuel = [] { SendGameRequest(kStartTrainingReq, int8_t(1), uint8_t(0)); };
    startDuel();
    auto check = [] { return dynamic_cast<MacroCheckPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::MacroCheckPanel)); };
    auto tapDigit = [&](MacroCheckPanel* p, int digit) {
        ASSERT_TRUE(w.h().tap(eng::test::FindNode(p, "pad" + std::to_string(buttonOf(p, digit)))));
        w.frame();
    };
    auto reportAwaited = [&] { return w.peer().where().find("game 200") != std::string::npos; };
    ASSERT_TRUE(w.until([&] { return check() && check()->isVisible() && reportAwaited(); }))
        << w.peer().where() << " panel " << (check() != nullptr);
    w.frame(), w.frame();  // the lobby entry's answer takes the waiting overlay away
    for (int miss = 0; miss < 5 && check(); ++miss) {
        MacroCheckPanel* p = check();
        const int wrong = (p->CheckDigit(0) + 1) % 10;
        tapDigit(p, wrong);
        tapDigit(p, wrong);
    }
    EXPECT_EQ(check(), nullptr) << "the fifth miss closes it";
    startDuel();
    ASSERT_TRUE(w.until([&] { return check() && check()->isVisible() && reportAwaited(); }))
        << "the second refusal asks again";
    w.frame(), w.frame();
    MacroCheckPanel* p = check();
    const int first = p->CheckDigit(0), second = p->CheckDigit(1);
    tapDigit(p, first);
    tapDigit(p, second);
    EXPECT_TRUE(w.until([&] { return w.peer().state() == testpeer::Peer::State::Done; }));
    EXPECT_EQ(w.peer().error(), "");
}

}  // namespace macro_check_test
