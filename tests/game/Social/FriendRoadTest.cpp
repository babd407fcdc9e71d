// A friend request by name from the chat against the test peer: the action
// menu's friend choice (10041) opens the friends window on its register tab
// with the name, the confirm button sends 88 with that name, and the
// server's answer (89) is said on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Social/FriendPanel.h"
#include "Classes/Social/FriendRegisterPanel.h"
#include "Classes/Social/SelectWhisperOrReportViolationPanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "platform/engine/TextField.h"
#include "tests/game/Social/FriendRecords.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace friend_road_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;

TEST(FriendByName, AChatNameBecomesAFriendRequestByName) {
    WorldPlayer p = WorldPlayer::Default();
    // The script the peer runs after the login lists: it waits for 88 with id 0, name length 5 and
    // the name in a 25-byte field, and only then answers with 89.
    p.afterLists = "expect 88 i64:0 i8:5 text25:\"Carol\"\n"
                   "send 89 i64:4242\n";
    WorldFixture w(p, eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    PanelManager* pm = PanelManager::GetInstance();
    // No friends window may exist yet, or the one found later wouldn't prove that the menu choice
    // opened it.
    ASSERT_EQ(pm->GetPanel(PanelType::FriendPanel), nullptr);

    ShowSelectWhisperOrReportViolationPanel(900, 5, "Carol");
    w.frame();
    PanelBase* menu = pm->GetPanel(PanelType::SelectWhisperOrReportViolationPanel);
    ASSERT_NE(menu, nullptr);
    eng::Node* friendButton = eng::test::FindShownByName(w.h(), menu, "menuFriend");
    ASSERT_NE(friendButton, nullptr);
    ASSERT_TRUE(w.h().tap(friendButton));
    // Looks the window up afresh on each call and gives null while it isn't there, so the wait
    // below can poll it without holding a stale pointer.
    auto window = [&] { return dynamic_cast<FriendPanel*>(pm->GetPanel(PanelType::FriendPanel)); };
    ASSERT_TRUE(w.until([&] { return window() && window()->isVisible(); }, 10));
    EXPECT_EQ(window()->CurrentTab(), FriendPanel::kTabRegister);
    FriendRegisterPanel* tab = window()->RegisterTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(w.h().isShown(tab));
    EXPECT_EQ(tab->Name(), "Carol");
    auto* field = FindNamed<eng::ui::TextField>(tab, "friendRegisterName");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "Carol");

    eng::Node* send = eng::test::FindShownByName(w.h(), window(), "friendRegisterSend");
    ASSERT_NE(send, nullptr);
    ASSERT_TRUE(w.h().tap(send));
    const std::string ok = TextManager::GetInstance()->GetTextData("FRIEND_REQUEST_OK");
    // Waits for both ends: an empty where() means the peer's script has run out, and the text may
    // show up either as a system message or as a label.
    ASSERT_TRUE(w.until([&] {
        return w.peer().where().empty() && (GameController::GetInstance()->checkSameSystemMessage(ok) ||
                                            !w.h().labelsWithText(ok).empty());
    })) << "the peer waits at " << w.peer().where();
    const std::vector<std::string> sent = eng::test::SentRequests(w, "game");
    // The menu was opened with 900, but the request carries eight zero bytes as its id, then the
    // length 05 and the padded name: the player is asked for by name alone.
    EXPECT_NE(std::find(sent.begin(), sent.end(),
                        "88 " + friend_records::Hex(0, 8) + "05" + friend_records::HexField("Carol", 25)),
              sent.end());
    // The tab forgets the name after sending, while the window stays open.
    EXPECT_EQ(tab->Name(), "") << "emptied once sent";
    EXPECT_TRUE(window()->isVisible()) << "the window stays for the next name";
}

}  // namespace friend_road_test
