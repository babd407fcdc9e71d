// The chat window, its child panels and the mini chat, which sit in no slot,
// once through their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h): the window open on every tab, each of its
// buttons tapped once, the channel list and the report panel it opens, and
// the mini chat unfolded, folded and in a raid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/StoreServices.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/App/StoredData.h"
#include "Classes/Player/World.h"
#include "Classes/Social/ChattingChannelListPanel.h"
#include "Classes/Social/ReportViolationUserPanel.h"
#include "Classes/Social/SimpleChattingPanel.h"
#include "Classes/Social/WholeChattingPanel.h"
#include "Server/CommonData/GameType.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Widget.h"
#include "tests/support/ChatBodies.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelSmoke.h"

namespace chat_window_smoke {

using eng::test::FindNode;
using eng::test::Headless;
using eng::test::HostSmokeRow;

// Toasts the taps raised run out before the walk counts what is alive.
constexpr float kToastsGone = 10.0f;

// A line of each kind the lists take, as the server sends them.
void hearLines(eng::Node* panel) {
    // The notice of kind 3 has an empty sender name, so the lists also meet a line without a name.
    const std::vector<uint8_t> body = eng::test::ChatNotifyBody({{1, "Ann", "hi all"},
                                                                 {2, "Bo", "guild meets at nine"},
                                                                 {11, "Cy", "psst, over here"},
                                                                 {15, "Di", "party up at the gate"},
                                                                 {3, "", "The server restarts at dawn."}});
    const PacketBase p(GameMessage::MessageNotify, body.data(), body.size());
    // Takes a plain node so that both the window and the mini chat can use it. The cast is
    // unchecked: the node must be a PanelBase. Calling ProcessPacket directly needs no answer from
    // a server.
    static_cast<PanelBase*>(panel)->ProcessPacket(&p);
}

// The lines arrive while the window is still hidden, so showing it has filled lists to lay out.
// The tab is chosen with changeTab and not by a tap, because a tap on the guild or party tab is
// refused without a membership.
WholeChattingPanel* makeWindow(eng::Node* scene, int tab) {
    auto* w = eng::create<WholeChattingPanel>();
    if (!w) return nullptr;
    w->Init(scene);
    EXPECT_FALSE(w->isVisible()) << "built hidden";
    hearLines(w);
    w->changeTab(tab);
    w->ShowPanel();
    return w;
}

// Builds one row: panel name, state, maker, check and closing step. The callbacks capture tab by
// value, since they run long after this function has returned. The closing step is null because a
// window row changes no stored or world state that has to be put back.
HostSmokeRow windowOnTab(int tab, const char* state) {
    return {"WholeChattingPanel", state, [tab](eng::Node* scene) { return makeWindow(scene, tab); },
            [tab](Headless& h, eng::Node* host) {
                auto* w = static_cast<WholeChattingPanel*>(host);
                EXPECT_EQ(w->CurrentTab(), tab);
                EXPECT_TRUE(h.isShown(w->ChatList(tab)));
                EXPECT_TRUE(w->isSwallowingTouches());
            },
            nullptr};
}

// A failed ASSERT here leaves only this helper, so the calling row goes on to its next tap.
// Looking for shown nodes means that a button hidden by the tap before also fails, under its own
// name.
void tapShown(Headless& h, eng::Node* root, const std::string& name) {
    eng::Node* n = eng::test::FindShownByName(h, root, name);
    ASSERT_NE(n, nullptr) << name;
    ASSERT_TRUE(h.tap(n)) << name;
    h.step(1);
}

// The fold flag and the game type are global state and are set before the panel exists, so that
// Init and ShowPanel both meet them. Flag 1 gives the unfolded mini chat and 0 the folded one.
// Rows that use this need closeMini afterwards.
SimpleChattingPanel* makeMini(eng::Node* scene, int8_t flag, GameType type) {
    CurrentStoredData()->SaveIsSimpleChatOn(flag);
    World::GetInstance()->SetGameType(type);
    auto* m = eng::create<SimpleChattingPanel>();
    if (!m) return nullptr;
    m->Init(scene);
    EXPECT_FALSE(m->isVisible()) << "built hidden";
    hearLines(m);
    m->ShowPanel();
    return m;
}

// Puts back the lobby and flag 1, so a raid or folded row doesn't reach into the next one, then
// lets the panel go at the end of the frame.
void closeMini(eng::Node* host) {
    World::GetInstance()->SetGameType(GameType::Lobby);
    CurrentStoredData()->SaveIsSimpleChatOn(1);
    eng::releaseAtFrameEnd(host);
}

// Built before main runs, so making a row must not touch the engine or the world. The rows just
// hold names and callbacks, and the nodes appear when the walk calls the makers.
const std::vector<HostSmokeRow> kChatWindowSmokeHosts = {
    windowOnTab(WholeChattingPanel::TAB_WHOLE, "whole"),
    windowOnTab(WholeChattingPanel::TAB_GUILD, "guild"),
    windowOnTab(WholeChattingPanel::TAB_PARTY, "party"),
    windowOnTab(WholeChattingPanel::TAB_WHISPER, "whisper"),
    windowOnTab(WholeChattingPanel::TAB_SYSTEM, "system"),
    // Every button once: each tab, the pin twice, the send with nothing
    // typed, the channel list and the report panel opened and closed, and
    // last the exit.
    {"WholeChattingPanel", "buttons", [](eng::Node* scene) { return makeWindow(scene, 0); },
     [](Headless& h, eng::Node* host) {
         auto* w = static_cast<WholeChattingPanel*>(host);
         // The current tab's button is disabled, so it is passed over: the window opens on tab 0
         // and the loop starts by skipping chatTab0.
         for (int i = 0; i < WholeChattingPanel::kTabCount; ++i) {
             const std::string tab = "chatTab" + std::to_string(i);
             if (FindNode<eng::ui::Widget>(w, tab)->isEnabled()) tapShown(h, w, tab);
         }
         // The loop leaves another tab open, and the channel button tapped below is enabled on the
         // whole tab but not on the whisper or system tab.
         w->changeTab(0);
         tapShown(h, w, "chatPin");
         tapShown(h, w, "chatPin");
         tapShown(h, w, "chatSend");
         tapShown(h, w, "chatChannelButton");
         ASSERT_NE(w->ChannelList(), nullptr);
         EXPECT_TRUE(h.isShown(w->ChannelList()));
         // The child panels have no row of their own, so their pictures are taken here under their
         // own names.
         h.panelScreenshot(eng::test::SmokePictureName("ChattingChannelListPanel", "fromTheWindow"));
         // The exit hides the list but the window keeps it, as the next line still asks it for its
         // visibility.
         tapShown(h, w->ChannelList(), "channelExit");
         EXPECT_FALSE(w->ChannelList()->isVisible());
         tapShown(h, w, "chatReport");
         ASSERT_NE(w->ReportPanel(), nullptr);
         EXPECT_TRUE(h.isShown(w->ReportPanel()));
         h.panelScreenshot(eng::test::SmokePictureName("ReportViolationUserPanel", "fromTheWindow"));
         tapShown(h, w->ReportPanel(), "reportExit");
         // Has to be the last tap, since tapShown finds nothing in a hidden window.
         tapShown(h, w, "chatExit");
         EXPECT_FALSE(w->isVisible());
         // The two presses of the pin, among others, raise toasts that outlive the window's exit.
         h.advance(kToastsGone);
     },
     nullptr},
    {"SimpleChattingPanel", "unfolded", [](eng::Node* scene) { return makeMini(scene, 1, GameType::Lobby); },
     [](Headless& h, eng::Node* host) {
         EXPECT_TRUE(h.isShown(FindNode(host, "miniWindow")));
         // Expand is found only while it is shown, so the second tap also proves that the first
         // one folded the window.
         tapShown(h, host, "miniCollapse");
         tapShown(h, host, "miniExpand");
         EXPECT_TRUE(h.isShown(FindNode(host, "miniWindow")));
     },
     closeMini},
    {"SimpleChattingPanel", "folded", [](eng::Node* scene) { return makeMini(scene, 0, GameType::Lobby); },
     [](Headless& h, eng::Node* host) {
         EXPECT_FALSE(h.isShown(FindNode(host, "miniWindow")));
         EXPECT_TRUE(h.isShown(FindNode(host, "miniExpand")));
     },
     closeMini},
    {"SimpleChattingPanel", "raid", [](eng::Node* scene) { return makeMini(scene, 1, GameType::Raid); },
     [](Headless& h, eng::Node* host) {
         // The flag is 1 as in the unfolded row, yet the small window stays away: in a raid the
         // game type outweighs the stored choice.
         EXPECT_TRUE(h.isShown(FindNode(host, "miniChatIcon")));
         EXPECT_FALSE(h.isShown(FindNode(host, "miniWindow")));
     },
     closeMini},
};

struct ChatWindowSmoke : eng::test::SmokeInWorld {};

TEST_F(ChatWindowSmoke, TheChatWindowItsChildrenAndTheMiniChatShowAndLeaveNothing) {
    // Several rows share a panel name, so the state is what has to tell them apart.
    eng::test::ExpectHostRowsDistinct(kChatWindowSmokeHosts);
    walk(kChatWindowSmokeHosts);
}

}  // namespace chat_window_smoke
