// The online and offline mode dialog on the logged-in player: the mark on
// the option the server holds, the tabs, the options' requests at the peer
// and the server's answers moving the mark (or not), the layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/OnlineOfflineModePanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/User.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;

// The logged-in player whose server holds that offline mode (set by the
// server's answer before the dialog opens), then the steps after.
struct ModeDialog {
    WorldFixture w;
    // Each early return leaves ready false, so the ASSERT_TRUE(d.ready) in a test stops it before
    // any helper touches a missing panel. The language is changed only after the login and before
    // the opening, because the dialog picks its layout when it is built.
    ModeDialog(int8_t mode, const std::string& after = "", int32_t language = -1)
        : w(player(mode, after), eng::test::WorldStage::InWorld) {
        if (!w.ready()) return;
        // The time-saving answer after the mode's says the mode is applied.
        if (!w.until([&] { return w.user()->GetRecord().duelTimeSaving() == 7; })) return;
        if (language >= 0) TextManager::GetInstance()->Init(int8_t(language));
        ShowOnlineOfflineModePanel();
        w.frame();
        ready = panel() != nullptr;
    }
    // The script is sent after the login lists: first the mode under key 2, then the value 7 under
    // key 1, then the test's own steps. For mode 5 it reads "send 473 i8:2 i8:5" and "send 473
    // i8:1 i8:7". The constructor waits for that 7, so the two places must change together and the
    // 7 must stay behind the mode.
    static WorldPlayer player(int8_t mode, const std::string& after) {
        WorldPlayer p = WorldPlayer::Default();
        p.afterLists = "send 473 i8:2 i8:" + std::to_string(mode) + "\nsend 473 i8:1 i8:7\n" + after;
        return p;
    }
    OnlineOfflineModePanel* panel() const {
        // The panel is looked up on each call and not kept, since confirm removes it and a later
        // opening makes another. With none open the result is null.
        return dynamic_cast<OnlineOfflineModePanel*>(PanelManager::GetInstance()->GetPanel(PanelType::OnlineOfflineModePanel));
    }
    eng::Node* node(const char* name) const { return eng::test::FindNode(panel(), name); }
    bool shown(const char* name) { return w.h().isShown(node(name)); }
    // The overlay of a request waiting for its answer.
    bool waiting() const {
        const ResponseWaitingPanel* r = GameController::GetInstance()->responseWaitingPanel();
        return r && r->isVisible();
    }
    // A tap that finds no target returns false at once; otherwise one frame runs, so the caller
    // sees the panel after it has handled the tap.
    bool tap(const char* name) {
        if (!w.h().tap(node(name))) return false;
        w.frame();
        return true;
    }
    // Where the mark stands: "option1", "option2" or "elsewhere".
    std::string marked() const {
        // The mark counts as standing on an option only when both positions are exactly equal, so
        // a mark placed beside one gives "elsewhere". The panel must be open, since the nodes are
        // used without a check.
        const eng::Vec2 at = node("mark")->position();
        for (const char* o : {"option1", "option2"})
            if (node(o)->position() == at) return o;
        return "elsewhere";
    }
    // Frames are hex text. The message number stands at characters 4 to 7 with its low byte first,
    // so 472, which is 0x01d8, appears as "d801". What follows is the body: "0201" is key 2 with
    // value 1. The list covers the whole session and grows from tap to tap.
    std::vector<std::string> settingRequests() const {
        std::vector<std::string> out;
        for (const std::string& f : w.sent("game"))
            if (f.size() >= 8 && f.substr(4, 4) == "d801") out.push_back(f.substr(8));
        return out;
    }
    // This initial value is set before the constructor's body runs, which is what its early
    // returns depend on.
    bool ready = false;
};

TEST(OnlineOfflineMode, TheMarkStandsOnTheOptionTheServerHolds) {
    struct Case {
        int8_t mode;
        // The sign decides, not the exact value: 1 and 5 both mark option1, while 0 and -1 both
        // mark option2.
        const char* marked;
    } cases[] = {{0, "option2"}, {-1, "option2"}, {1, "option1"}, {5, "option1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        ModeDialog d(c.mode);
        ASSERT_TRUE(d.ready) << d.w.error();
        EXPECT_EQ(d.marked(), c.marked);
    }
}

TEST(OnlineOfflineMode, ItStartsOnTheOnlineTabAndTheOtherTabSwitchesThePages) {
    ModeDialog d(0);
    ASSERT_TRUE(d.ready) << d.w.error();
    const eng::Color4B grey(165, 156, 156, 255);
    auto caption = [&](const char* n) { return eng::test::FindNode<eng::Label>(d.panel(), n)->textColor(); };
    auto tab = [&](const char* n) { return eng::test::FindNode<eng::ui::Button>(d.panel(), n); };
    EXPECT_EQ(d.panel()->CurrentTab(), 0);
    EXPECT_TRUE(d.shown("onlinePage"));
    EXPECT_FALSE(d.shown("offlinePage"));
    // The open tab is the disabled button, so the enabled states of the two tabs must swap
    // whenever the page does.
    EXPECT_FALSE(tab("onlineTab")->isEnabled()) << "the open tab shows its disabled picture";
    EXPECT_EQ(caption("offlineCaption"), grey);

    ASSERT_TRUE(d.tap("offlineTab"));
    d.w.h().panelScreenshot("OnlineOfflineModePanel-offline-tab");
    EXPECT_EQ(d.panel()->CurrentTab(), 1);
    EXPECT_FALSE(d.shown("onlinePage"));
    EXPECT_TRUE(d.shown("offlinePage"));
    EXPECT_TRUE(tab("onlineTab")->isEnabled());
    EXPECT_FALSE(tab("offlineTab")->isEnabled());
    EXPECT_EQ(caption("onlineCaption"), grey);
    EXPECT_EQ(caption("offlineCaption"), eng::Color4B::WHITE);

    // The result of this tap is not asserted, because offlineTab is disabled by now. What matters
    // is that the page does not change.
    d.tap("offlineTab");
    EXPECT_EQ(d.panel()->CurrentTab(), 1) << "the open tab stays open";
    // Hiding keeps the panel object and with it the chosen tab. Confirm, in the test further down,
    // removes the panel, and the next opening starts at tab 0.
    d.panel()->HidePanel();
    ShowOnlineOfflineModePanel();
    EXPECT_EQ(d.panel()->CurrentTab(), 1) << "shown again, the tab it had";
}

// Both options send, the marked one too; the mark waits for the answer,
// moves on the server's confirmation and stays on a refusal.
TEST(OnlineOfflineMode, TheOptionsSendAndOnlyTheServersConfirmationMovesTheMark) {
    // The server confirms the marked mode again, refuses the other once, then
    // confirms it.
    ModeDialog d(0, "expect 472 i8:2 i8:0\nsend 473 i8:2 i8:0\nexpect 472 i8:2 i8:1\nsend 474 i16:9\n"
                    "expect 472 i8:2 i8:1\nsend 473 i8:2 i8:1\n");
    ASSERT_TRUE(d.ready) << d.w.error();
    ASSERT_TRUE(d.tap("offlineTab"));
    // The mark already stands on option2, and the tap must still send a request, or the first step
    // of the script would never be met.
    ASSERT_TRUE(d.tap("option2"));
    d.w.frame();
    EXPECT_EQ(d.settingRequests(), std::vector<std::string>({"0200"})) << "sent while marked";
    // The overlay goes when the answer arrives. The script takes one request at a time, so the
    // next tap has to wait for this.
    ASSERT_TRUE(d.w.until([&] { return !d.waiting(); }));
    ASSERT_TRUE(d.tap("option1"));
    d.w.frame();
    // This answer is message 474, the refusal. Waiting for it makes the next check mean something,
    // since before any answer the mark would stand on option2 anyway.
    ASSERT_TRUE(d.w.until([&] { return !d.waiting(); }));
    EXPECT_EQ(d.marked(), "option2") << "the refusal leaves the mark";
    ASSERT_TRUE(d.tap("option1"));
    // Here the wait is on the mark itself, as the third answer repeats the request's key 2 and
    // value 1 and should move it.
    ASSERT_TRUE(d.w.until([&] { return d.marked() == "option1"; })) << "the confirmation moves it";
    // The full history is one request for mode 0 and two for mode 1, so the refused request was
    // neither lost nor sent again by itself.
    EXPECT_EQ(d.settingRequests(), std::vector<std::string>({"0200", "0201", "0201"}));
}

TEST(OnlineOfflineMode, ConfirmEndsItAndTheNextOpeningStartsOnline) {
    ModeDialog d(1);
    ASSERT_TRUE(d.ready) << d.w.error();
    ASSERT_TRUE(d.tap("offlineTab"));
    ASSERT_TRUE(d.tap("confirm"));
    EXPECT_EQ(d.panel(), nullptr);
    ShowOnlineOfflineModePanel();
    d.w.frame();
    ASSERT_NE(d.panel(), nullptr);
    EXPECT_EQ(d.panel()->CurrentTab(), 0);
    // The new dialog takes its mark from the mode the player still holds, which is 1, and not from
    // anything the closed one kept.
    EXPECT_EQ(d.marked(), "option1");
}

TEST(OnlineOfflineMode, TheWideLayoutAndTheCompactOnlinePage) {
    struct Case {
        int32_t language;
        eng::Size window, tab;
        float tabLead, tabStep;  // x = tab width * step * i + lead * window width
        float heading1X, desc1Font;
    } cases[] = {
        {TEXT_LANGUAGE_KOREAN, {600, 500}, {230, 68}, 0.28f, 1.16f, 0.06f, 27},
        {TEXT_LANGUAGE_JAPANESE, {690, 500}, {250, 68}, 0.295f, 1.187f, 0.06f, 27},
        {TEXT_LANGUAGE_CHINESE, {690, 500}, {250, 68}, 0.295f, 1.187f, 0.06f, 27},
        {TEXT_LANGUAGE_ENGLISH, {600, 500}, {230, 68}, 0.28f, 1.16f, 0.03f, 20},
        {TEXT_LANGUAGE_MALAY, {600, 500}, {230, 68}, 0.28f, 1.16f, 0.03f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ModeDialog d(0, "", c.language);
        ASSERT_TRUE(d.ready) << d.w.error();
        EXPECT_EQ(eng::test::FindNode(d.panel(), "window")->contentSize(), c.window);
        for (int i = 0; i < 2; ++i) {
            const eng::Node* t = d.node(i == 0 ? "onlineTab" : "offlineTab");
            EXPECT_EQ(t->contentSize(), c.tab);
            // For Korean the tabs stand at 0.28 * 600 = 168 and 230 * 1.16 + 168 = 434.8. For
            // Japanese the second stands at 250 * 1.187 + 0.295 * 690 = 500.3.
            EXPECT_NEAR(t->position().x, c.tab.width * c.tabStep * i + c.tabLead * c.window.width, 0.01);
            EXPECT_NEAR(t->position().y, 0.88f * 500, 0.01);
        }
        const eng::Node* page = d.node("onlinePage");
        EXPECT_EQ(page->contentSize(), eng::Size(568, 325)) << "the pages keep their first size";
        // The page's centre is half of its own 568 by 325, so it does not move to the middle of
        // the 690 window.
        EXPECT_EQ(page->position(), eng::Vec2(284, 162.5f));
        EXPECT_NEAR(d.node("onlineHeading1")->position().x, c.heading1X * 568, 0.01);
        EXPECT_EQ(eng::test::FindNode<eng::Label>(d.panel(), "onlineDesc1")->fontSize(), c.desc1Font);
        EXPECT_EQ(eng::test::FindNode(d.panel(), "confirm")->contentSize(), eng::Size(128, 55));
        // The confirm button does follow the window: x is 300 in the narrow form and 345 in the
        // wide one.
        EXPECT_NEAR(eng::test::FindNode(d.panel(), "confirm")->position().x, 0.5f * c.window.width, 0.01);
    }
}

}  // namespace
