// The title scene's own decisions: its labels and their fades, the server it
// asks for, the download progress through the safe formatter, the agreement
// for a new player, and the routing table once everything is ready.
#include <gtest/gtest.h>
#include <uuid/uuid.h>

#include <string>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/TitleScene.h"
#include "Classes/Scenes/UserAgreementPanel.h"
#include "framework/Base/PacketBase.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/support/GameInScene.h"
#include "tests/support/Headless.h"
#include "tests/support/PanelFind.h"
#include "tests/support/ShownAliases.h"

namespace {

using eng::test::GameInScene;

struct Title : ::testing::Test {
    GameInScene game{SceneType::Title};
    TitleScene* title() { return dynamic_cast<TitleScene*>(game.scene()); }
    StoredData* stored() { return GameManager::GetInstance()->GetStoredData(); }
    NetworkConnector* net() { return GameManager::GetInstance()->GetNetworkConnector(); }
    void SetUp() override { ASSERT_TRUE(game.ready()); ASSERT_NE(title(), nullptr); }
    void TearDown() override {
        if (net()) {
            net()->SetGameReady(false);
            net()->SetArenaReady(false);
        }
    }
    void hand(uint16_t type) {
        PacketBase p(type, nullptr, 0);
        title()->ProcessPacket(&p);
    }
    void storeAccount() {
        uuid_t id;
        uuid_parse("6f1c2d3e-4a5b-4c6d-8e7f-0123456789ab", id);
        stored()->SaveUserId(1, id);
    }
};

TEST_F(Title, TheLabelsFadeInAfterTheirDelays) {
    // A scene made now, so its clock starts here.
    TitleScene* t = eng::create<TitleScene>();
    ASSERT_NE(t, nullptr);
    game.scene()->addChild(t, 1);
    eng::Label* welcome = t->welcomeLabel();
    eng::Label* status = t->statusLabel();
    ASSERT_NE(welcome, nullptr);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(welcome->text(), TextManager::GetInstance()->GetTextData("WELCOME"));
    EXPECT_EQ(status->text(), TextManager::GetInstance()->GetTextData("SERVER_CONNECTING"));
    EXPECT_EQ(welcome->opacity(), 0);
    game.h.advance(1.7f);
    EXPECT_GT(welcome->opacity(), 0);
    EXPECT_EQ(status->opacity(), 0) << "the status waits 1.8 s";
    game.h.advance(1.2f);
    EXPECT_EQ(welcome->opacity(), 255);
    EXPECT_GT(status->opacity(), 0);
    t->removeFromParent();
}

TEST_F(Title, TheGameHelloHidesTheLabelsAndTheDownloadShowsItsProgress) {
    hand(GameMessage::HelloRes);
    EXPECT_FALSE(title()->welcomeLabel()->isVisible());
    EXPECT_FALSE(title()->statusLabel()->isVisible());
    // A translation with a conversion that does not fit its argument stays
    // readable and never reaches printf.
    TextManager::GetInstance()->Add({"DOWNLOADING_DATA", "Downloading %d / %d %s"});
    hand(GameMessage::DownloadDataRes);
    EXPECT_TRUE(title()->statusLabel()->isVisible());
    const std::string& text = title()->statusLabel()->text();
    EXPECT_EQ(text.rfind("Downloading 0 / 0 ", 0), 0u) << text;
    EXPECT_NE(text.find("%s"), std::string::npos) << text;
}

TEST_F(Title, ANewPlayerSeesTheAgreementOnceTheTablesAreReadyAndItIsMadeOnce) {
    World::GetInstance()->SetLoginState(2);
    hand(GameMessage::HelloRes);
    EXPECT_EQ(title()->agreementPanel(), nullptr) << "not before the tables are ready";
    net()->SetGameReady(true);
    hand(GameMessage::DownloadDataRes);
    UserAgreementPanel* panel = title()->agreementPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(eng::test::FindNode(panel, "checkBox"), nullptr) << "not in the terms mode";
    EXPECT_TRUE(panel->IsBackKeyBlocked());
    ASSERT_NE(eng::test::FindNode(panel, "load"), nullptr) << "the recovery box in every mode";
    title()->showUserAgreement();
    EXPECT_EQ(title()->agreementPanel(), panel);
    // Confirming makes a known player and hides the panel; the button stays.
    ASSERT_TRUE(game.h.tap(eng::test::FindNode(panel, "confirm")));
    EXPECT_EQ(World::GetInstance()->GetLoginState(), 3);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(eng::test::FindNode<eng::ui::Button>(panel, "confirm")->isEnabled());
}

// The cloud-load line ends before its button in every language the client
// ships, in the size its language gives it.
TEST_F(Title, TheRecoveryLineEndsBeforeTheLoadButtonInEveryLanguage) {
    for (const auto& [column, language] : eng::test::kLanguageColumns) {
        SCOPED_TRACE(column);
        TextManager::GetInstance()->Init(language);
        const std::string line = eng::test::ShippedText("TEXT_RECOVERY_DESC", column);
        ASSERT_FALSE(line.empty());
        TextManager::GetInstance()->Add({"TEXT_RECOVERY_DESC", line});
        UserAgreementPanel* panel = eng::create<UserAgreementPanel>();
        ASSERT_NE(panel, nullptr);
        panel->Init(game.scene());
        const eng::Node* load = eng::test::FindNode(panel, "load");
        ASSERT_NE(load, nullptr);
        const eng::Label* text = nullptr;
        for (const eng::Node* n : load->parent()->children())
            if (auto* l = dynamic_cast<const eng::Label*>(n); l && l->text() == line) text = l;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->fontSize(), language == TEXT_LANGUAGE_JAPANESE ? 18 : 22);
        const eng::Rect a = eng::test::Headless::worldRect(text), b = eng::test::Headless::worldRect(load);
        EXPECT_LT(a.maxX(), b.minX()) << "\"" << line << "\" runs " << a.maxX() - b.minX() << " points under the button";
        panel->removeFromParent();
    }
}

TEST_F(Title, OnlyAnOpenServerOneIsAskedForElseTheMaintenanceNotice) {
    // Without a lobby connection or with server 1 absent, nothing is sent.
    hand(ClientEvent::ServerListReadyEvent);
    EXPECT_TRUE(PanelManager::GetInstance()->IsVisible(PanelType::ServerMaintenaceNoticePanel));
}

// Once the game and arena servers and the tables are ready and the player
// is known, exactly one row of the table applies, once.
TEST_F(Title, TheRoutingTable) {
    struct Case {
        bool tutorialDone, account, blocked;
        SceneType pending;
        bool notice;
        bool tutorialsSkipped;
    };
    const Case cases[] = {
        {true, true, false, SceneType::None, false, false},
        {true, false, true, SceneType::None, true, false},
        {true, false, false, SceneType::Lobby, false, false},
        {false, true, true, SceneType::None, false, true},
        {false, false, true, SceneType::None, true, false},
        {false, false, false, SceneType::CharacterMaking, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tutorialDone) + std::to_string(c.account) + std::to_string(c.blocked));
        stored()->ResetStoredData();
        TitleScene* t = eng::create<TitleScene>();
        ASSERT_NE(t, nullptr);
        game.scene()->addChild(t, 1);
        if (c.tutorialDone) stored()->SaveTutorial(1);
        if (c.account) storeAccount();
        // As the game server's hello answer leaves it.
        GameController::GetInstance()->SetNewPlayerBlocked(c.blocked);
        World::GetInstance()->SetLoginState(3);
        net()->SetArenaReady(true);
        t->update(0);
        EXPECT_FALSE(t->IsRouted()) << "waits for the tables";
        net()->SetGameReady(true);
        net()->SetArenaReady(false);
        t->update(0);
        EXPECT_FALSE(t->IsRouted()) << "waits for the arena";
        net()->SetArenaReady(true);
        t->update(0);
        EXPECT_TRUE(t->IsRouted());
        EXPECT_EQ(GameController::GetInstance()->GetPendingSceneType(), c.pending);
        EXPECT_EQ(PanelManager::GetInstance()->IsVisible(PanelType::ServerMaintenaceNoticePanel), c.notice);
        if (c.tutorialsSkipped) { EXPECT_TRUE(stored()->IsTutorialDone(50)); }
        if (!c.tutorialDone && !c.account && !c.blocked) { EXPECT_EQ(stored()->GetSettings().selectedHeroNo, 1); }
        GameController::GetInstance()->SetPendingSceneType(SceneType::None);
        PanelManager::GetInstance()->HideAllPanel();
        t->update(0);
        EXPECT_EQ(GameController::GetInstance()->GetPendingSceneType(), SceneType::None) << "routed once";
        net()->SetGameReady(false);
        net()->SetArenaReady(false);
        t->removeFromParent();
    }
}

}  // namespace
