// The title scene on the road with the test peer, the scene driving the
// connections itself: the first start ends at the language dialog and a
// choice restarts the game; a closed server 1 shows the maintenance notice
// and nothing is sent; the inquiry connection waits 2.5 s after the title.
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/SelectLanguagePanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/GameScenes.h"
#include "Classes/Scenes/LogoScene.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "tests/net/PeerChain.h"
#include "tests/support/PanelFind.h"

namespace nettest {
namespace {

// Server 1 with the given status, as the lobby's hello answer.
std::string titleServerList(int status) {
    return "send 2 i8:0 i8:0 i8:0 zeros:26 i8:1 i8:" + std::to_string(status) + " i8:3 zeros:26 zeros:232\n";
}
// True when the phone sent the lobby a frame of that message number.
bool lobbyGot(testpeer::Peer& peer, int type) {
    char id[5];
    std::snprintf(id, sizeof id, "%02x%02x", type & 0xff, (type >> 8) & 0xff);
    for (const std::string& f : peer.framesOf("lobby"))
        if (f.size() >= 8 && f.compare(4, 4, id) == 0) return true;
    return false;
}

TEST_F(PeerChain, TheInquiryConnectionOpensTwoAndAHalfSecondsIntoTheTitle) {
    ASSERT_TRUE(start(kListeners + kInquiry + kLobbyHello + titleServerList(1)));
    ASSERT_TRUE(until([&] { return gc()->currentSceneType() == int(SceneType::Title); }, 4 * 60));
    for (int f = 0; f < 2.4 * 60; ++f) frame();
    EXPECT_FALSE(net()->IsNetworkUp()) << "not before 2.5 s";
    ASSERT_TRUE(until([&] { return net()->IsNetworkUp(); }, 30));
}

TEST_F(PeerChain, AFirstStartEndsAtTheLanguageDialogAndAChoiceRestartsToTheTitle) {
    ASSERT_TRUE(start(kListeners + kInquiry + kLobbyHello + titleServerList(1)));
    ASSERT_NE(dynamic_cast<LogoScene*>(gc()->currentScene()), nullptr);
    PanelManager* pm = PanelManager::GetInstance();
    ASSERT_TRUE(until([&] { return pm->IsVisible(PanelType::SelectLanguagePanel); }, 12 * 60))
        << peer->where() << peer->error();
    EXPECT_EQ(gc()->currentSceneType(), int(SceneType::Title));
    EXPECT_FALSE(lobbyGot(*peer, 7)) << "no server is entered on a first start";
    auto* dialog = dynamic_cast<SelectLanguagePanel*>(pm->GetPanel(PanelType::SelectLanguagePanel));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(eng::test::FindNode(dialog, "close"), nullptr);
    EXPECT_FALSE(eng::test::FindNode(dialog, "close")->isVisible());
    ASSERT_TRUE(h->tap(eng::test::FindNode(dialog, "language" + std::to_string(TEXT_LANGUAGE_KOREAN))));
    ASSERT_TRUE(h->tap(eng::test::FindNode(dialog, "confirm")));
    frame();
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    EXPECT_EQ(stored->GetLanguageType(), TEXT_LANGUAGE_KOREAN);
    EXPECT_EQ(stored->GetSettings().isSelectLanguage, 1);
    EXPECT_NE(dynamic_cast<LogoScene*>(gc()->currentScene()), nullptr) << "the restart begins with the logo";
    EXPECT_EQ(pm->GetPanel(PanelType::SelectLanguagePanel), nullptr);
    ASSERT_TRUE(until([&] { return gc()->currentSceneType() == int(SceneType::Title); }, 4 * 60));
    EXPECT_EQ(TextManager::GetInstance()->GetLanguageType(), TEXT_LANGUAGE_KOREAN);
}

TEST_F(PeerChain, AClosedServerShowsTheMaintenanceNoticeAndSendsNothing) {
    ASSERT_TRUE(start(kListeners + kInquiry + kLobbyHello + titleServerList(2)));
    GameManager::GetInstance()->GetStoredData()->SaveIsSelectLanguage();
    PanelManager* pm = PanelManager::GetInstance();
    ASSERT_TRUE(until([&] { return pm->IsVisible(PanelType::ServerMaintenaceNoticePanel); }, 12 * 60))
        << peer->where() << peer->error();
    for (int f = 0; f < 60; ++f) frame();
    EXPECT_FALSE(lobbyGot(*peer, 7)) << "no enter-server request";
    EXPECT_EQ(gc()->currentSceneType(), int(SceneType::Title));
}

}  // namespace
}  // namespace nettest
