// The title scene's own decisions: its labels and their fades, the server it
// asks for, the download progress through the safe formatter, the agreement
// for a new player, and the routing table once everything is ready.
#include <gtest/gtest.h>
#include <uuid/uuid.h>

#include <filesystem>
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
#include "tests/support/Fixtures.h"
#include "tests/support/GameInScene.h"
#include "tests/support/Headless.h"
#include "tests/support/PanelFind.h"
#include "tests/support/ShownAliases.h"
#include "tests/support/TextLanguage.h"

namespace {

using eng::test::GameInScene;

// Runs the title scene inside a headless game and watches how it reacts to packets handed straight
// to it and to direct calls of its update. What it decides depends on state outside the scene: the
// login state in World, the game and arena ready flags in the connector, and the stored account
// and tutorials. A test therefore sets that state first, prods the scene, then reads its labels,
// its panels or the pending scene type. The terms mode depends on a client rule in the assets, so
// its test starts a game of its own on a changed asset folder.
struct Title : ::testing::Test {
    GameInScene game{SceneType::Title};
    TitleScene* title() { return dynamic_cast<TitleScene*>(game.scene()); }
    StoredData* stored() { return GameManager::GetInstance()->GetStoredData(); }
    NetworkConnector* net() { return GameManager::GetInstance()->GetNetworkConnector(); }
    // The order matters: title() goes through the game's scene, so the game has to be ready first.
    // The cast gives null for a scene of another type, which stops the test here.
    void SetUp() override { ASSERT_TRUE(game.ready()); ASSERT_NE(title(), nullptr); }
    // The ready flags sit in the connector, not in the scene, so they are put back by hand. This
    // runs after a failed SetUp too, hence the null check.
    void TearDown() override {
        if (net()) {
            net()->SetGameReady(false);
            net()->SetArenaReady(false);
        }
    }
    // The packet has a type and no body, and lives on the stack for the length of the call.
    // Nothing passes through the network, so the effect can be checked on the next line.
    void hand(uint16_t type) {
        PacketBase p(type, nullptr, 0);
        title()->ProcessPacket(&p);
    }
    // Gives the store a user id, which is what the routing table below counts as having an
    // account.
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
    // At 1.7 s the welcome label is part way in, while the status label has 0.1 s of its delay
    // left.
    game.h.advance(1.7f);
    EXPECT_GT(welcome->opacity(), 0);
    EXPECT_EQ(status->opacity(), 0) << "the status waits 1.8 s";
    // Now at 1.7 + 1.2 = 2.9 s: the welcome fade has ended and the status label is 1.1 s into its
    // own.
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
    // rfind from position 0 can match only at the very start, so a result of 0 means "begins
    // with". The two counts take the %d places; the %s has no argument left and must stay as plain
    // text.
    EXPECT_EQ(text.rfind("Downloading 0 / 0 ", 0), 0u) << text;
    EXPECT_NE(text.find("%s"), std::string::npos) << text;
}

TEST_F(Title, ANewPlayerSeesTheAgreementOnceTheTablesAreReadyAndItIsMadeOnce) {
    World::GetInstance()->SetLoginState(2);
    // The hello comes while the tables are not ready, so login state 2 alone must not bring up the
    // panel. The download answer after SetGameReady does.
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
    // Asked for directly a second time, the scene must keep the panel it has: the same pointer,
    // not a new panel on top.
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
    eng::test::TextLanguage textLanguage;
    for (const auto& [column, language] : eng::test::kLanguageColumns) {
        SCOPED_TRACE(column);
        textLanguage.Set(language);
        // The text comes from the shipped column for this language and is then put under the key
        // before the panel is made, so the label measured below carries exactly this line.
        const std::string line = eng::test::ShippedText("TEXT_RECOVERY_DESC", column);
        ASSERT_FALSE(line.empty());
        TextManager::GetInstance()->Add({"TEXT_RECOVERY_DESC", line});
        UserAgreementPanel* panel = eng::create<UserAgreementPanel>();
        ASSERT_NE(panel, nullptr);
        panel->Init(game.scene());
        const eng::Node* load = eng::test::FindNode(panel, "load");
        ASSERT_NE(load, nullptr);
        // The label is found by its text among the siblings of the load button, which is why an
        // empty line is refused above.
        const eng::Label* text = nullptr;
        for (const eng::Node* n : load->parent()->children())
            if (auto* l = dynamic_cast<const eng::Label*>(n); l && l->text() == line) text = l;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->fontSize(), language == TEXT_LANGUAGE_JAPANESE ? 18 : 22);
        // Both rectangles are in world space, so they compare whatever their parents are. A label
        // ending at 410 with the button starting at 400 fails and reports 10 points; touching
        // edges fail too.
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
    // The first three fields are the state set up for a row; the other three are what routing must
    // leave behind.
    struct Case {
        bool tutorialDone, account, blocked;
        SceneType pending;
        bool notice;
        bool tutorialsSkipped;
    };
    // An account outweighs the block: row four is blocked, yet shows no notice and has its
    // tutorials skipped. Without an account a blocked player gets the notice, and an open one goes
    // to the lobby or to character making, depending on the tutorial.
    const Case cases[] = {
        {true, true, false, SceneType::None, false, false},
        {true, false, true, SceneType::None, true, false},
        {true, false, false, SceneType::Lobby, false, false},
        {false, true, true, SceneType::None, false, true},
        {false, false, true, SceneType::None, true, false},
        {false, false, false, SceneType::CharacterMaking, false, false},
    };
    for (const Case& c : cases) {
        // The trace reads as three digits in field order: "101" is tutorial done, no account,
        // blocked.
        SCOPED_TRACE(std::to_string(c.tutorialDone) + std::to_string(c.account) + std::to_string(c.blocked));
        stored()->ResetStoredData();
        // A scene routes once, so a row needs a new one; the stored data is reset for the same
        // reason, or an account from the row before would carry over.
        TitleScene* t = eng::create<TitleScene>();
        ASSERT_NE(t, nullptr);
        game.scene()->addChild(t, 1);
        if (c.tutorialDone) stored()->SaveTutorial(1);
        if (c.account) storeAccount();
        // As the game server's hello answer leaves it.
        GameController::GetInstance()->SetNewPlayerBlocked(c.blocked);
        World::GetInstance()->SetLoginState(3);
        net()->SetArenaReady(true);
        // The conditions are opened one at a time: arena without tables, tables without arena,
        // then both. A scene that checked just one of them would route too early here.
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
        // Tutorial 50 serves as the sample for the skipped ones.
        if (c.tutorialsSkipped) { EXPECT_TRUE(stored()->IsTutorialDone(50)); }
        if (!c.tutorialDone && !c.account && !c.blocked) { EXPECT_EQ(stored()->GetSettings().selectedHeroNo, 1); }
        // The result is wiped so that a second routing would show: the next update must leave the
        // pending scene at None.
        GameController::GetInstance()->SetPendingSceneType(SceneType::None);
        PanelManager::GetInstance()->HideAllPanel();
        t->update(0);
        EXPECT_EQ(GameController::GetInstance()->GetPendingSceneType(), SceneType::None) << "routed once";
        // Without this the next row would start with the tables ready and its first wait would
        // fail.
        net()->SetGameReady(false);
        net()->SetArenaReady(false);
        t->removeFromParent();
    }
}

}  // namespace

namespace {

// The run's own assets with the client rule of the terms mode.
struct TermsAssets {
    eng::test::TempDir dir;
    // Builds an asset folder out of links to the real entries plus one file of its own. Names are
    // appended directly to dir.path, so that path has to end in a separator.
    TermsAssets() {
        const std::string assets = eng::test::sourceDir() + "/assets/";
        // The real rule file gets no link, so the write below makes a new file instead of meeting
        // a link into the source tree.
        for (const auto& e : std::filesystem::directory_iterator(assets))
            if (e.path().filename() != "rule_client.xml")
                std::filesystem::create_symlink(e.path(), dir.path + e.path().filename().string());
        dir.write("rule_client.xml",
                  "<rule_client><rule><key>initial_language</key><value>1</value></rule></rule_client>");
    }
    eng::test::HeadlessConfig config() const {
        eng::test::HeadlessConfig c = eng::test::gameConfig();
        c.assetRoot = dir.path;
        return c;
    }
};

// In the terms mode the box must be ticked: without it the no-agreement
// notice shows (one, made once, on the panel); ticked, the confirm button
// is disabled and the player becomes a known one.
TEST(TermsAgreement, WithoutTheTickTheNoticeShowsAndWithItThePlayerGoesOn) {
    // Declared before the game so that it is destroyed after it: the game's asset root is this
    // temporary folder.
    TermsAssets assets;
    eng::test::GameInScene game(SceneType::World, assets.config());
    ASSERT_TRUE(game.ready());
    World::GetInstance()->SetLoginState(2);
    UserAgreementPanel* panel = eng::create<UserAgreementPanel>();
    ASSERT_NE(panel, nullptr);
    panel->Init(game.scene());
    panel->ShowPanel();
    game.h.step(1);
    eng::Node* checkBox = eng::test::FindNode(panel, "checkBox");
    ASSERT_NE(checkBox, nullptr) << "the terms mode";
    ASSERT_NE(eng::test::FindNode(panel, "terms"), nullptr);
    eng::Node* notice = nullptr;
    // The first round makes the notice and ends with a tick taken back; the second shows that this
    // counts as not agreed and that the same notice returns.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(game.h.tap(eng::test::FindNode(panel, "confirm")));
        game.h.step(1);
        EXPECT_EQ(World::GetInstance()->GetLoginState(), 2);
        ConfirmNoAgreementPanel* shown = nullptr;
        for (eng::Node* c : panel->children())
            if (auto* d = dynamic_cast<ConfirmNoAgreementPanel*>(c)) shown = d;
        ASSERT_NE(shown, nullptr);
        if (round == 1) { EXPECT_EQ(shown, notice) << "made once"; }
        notice = shown;
        EXPECT_TRUE(game.h.isShown(shown));
        // The notice has a "confirm" of its own, so the search starts at the notice and not at the
        // panel.
        ASSERT_TRUE(game.h.tap(eng::test::FindNode(shown, "confirm")));
        game.h.step(1);
        EXPECT_FALSE(shown->isVisible());
        // Ticked and unticked again: still not agreed.
        if (round == 0) {
            ASSERT_TRUE(game.h.tap(checkBox));
            ASSERT_TRUE(game.h.tap(checkBox));
        }
    }
    ASSERT_TRUE(game.h.tap(checkBox));
    ASSERT_TRUE(game.h.tap(eng::test::FindNode(panel, "confirm")));
    game.h.step(1);
    EXPECT_EQ(World::GetInstance()->GetLoginState(), 3);
    EXPECT_FALSE(panel->isVisible());
    // Here the button ends up disabled, unlike in the mode without terms, where it stays enabled.
    EXPECT_FALSE(eng::test::FindNode<eng::ui::Button>(panel, "confirm")->isEnabled());
    panel->removeFromParent();
}

}  // namespace
