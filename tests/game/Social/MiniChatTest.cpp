// The mini chat on the world scene of a logged-in player: what shows by game
// type and by the stored fold flag, the fold buttons storing it, the chat
// icon opening the whole chat window, the channel line on a channel change
// and the lines it is handed; the back key leaves it alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Social/ChatMessagePanel.h"
#include "Classes/Social/SimpleChattingPanel.h"
#include "Classes/Social/WholeChattingPanel.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/EventDispatcher.h"
#include "tests/support/ChatBodies.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace mini_chat_test {

using eng::test::FindNode;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

// Puts one mini chat panel on the world scene of a logged-in player and checks which of its three
// faces shows: the open window, the folded expand button or the chat icon. SetUp stores the fold
// flag as open before make() builds the panel, so each test starts from the open window whatever
// was stored earlier. The tests then change the game type, the stored flag or the packets handed
// to the panel, and compare looks(), storedFlag() and the lines of the list.
struct MiniChat : ::testing::Test {
    WorldFixture w{WorldPlayer::Default(), WorldStage::InWorld};
    SimpleChattingPanel* mini = nullptr;

    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        CurrentStoredData()->SaveIsSimpleChatOn(1);
        mini = make();
    }
    // Neither sets mini nor releases the panel made before, so a test that calls it again has to
    // release the old one first and assign the result.
    SimpleChattingPanel* make() {
        auto* p = eng::create<SimpleChattingPanel>();
        p->Init(w.scene());
        p->ShowPanel();
        w.frame();
        return p;
    }
    bool shown(const std::string& name) { return w.h().isShown(FindNode(mini, name)); }
    // What the player sees: the window, the expand button, the chat icon.
    std::vector<bool> looks() { return {shown("miniWindow"), shown("miniExpand"), shown("miniChatIcon")}; }
    // False when the node is not on screen or the tap does not land, so an ASSERT_TRUE on it also
    // proves that the button was showing. The frame afterwards lets the screen catch up before
    // looks() is read.
    bool tap(const std::string& name) {
        eng::Node* n = eng::test::FindShownByName(w.h(), mini, name);
        if (!n || !w.h().tap(n)) return false;
        w.frame();
        return true;
    }
    // Read from the settings and not from the panel, so a fold that only changed the screen would
    // fail the test.
    int8_t storedFlag() { return CurrentStoredData()->GetSettings().isSimpleChatOn; }
    // The lines in list order, the newest last. Callers take back() only after a line has been
    // added, because back() on an empty vector is undefined.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& l : mini->ChatList()->Shown()) out.push_back(l.text);
        return out;
    }
    std::string channelLine(int channel) {
        return TextFormat::Format(TextManager::GetInstance()->GetTextData("CHAT_ENTER_CHANNEL"), channel);
    }
};

// In the lobby, field and region rows the flag decides: 1 gives the open window and 0 the expand
// button. In the raid and training rows both flag values give the chat icon, so there the flag has
// no say.
TEST_F(MiniChat, ShowsByGameTypeAndFoldFlag) {
    struct Row {
        GameType type;
        int8_t flag;
        std::vector<bool> looks;
    } rows[] = {
        {GameType::Lobby, 1, {true, false, false}},
        {GameType::Lobby, 0, {false, true, false}},
        {GameType::Field, 1, {true, false, false}},
        {GameType::Region, 0, {false, true, false}},
        {GameType::Raid, 1, {false, false, true}},
        {GameType::Raid, 0, {false, false, true}},
        {GameType::Training, 1, {false, false, true}},
        {GameType::Training, 0, {false, false, true}},
    };
    World* world = w.world();
    // Kept so that the world goes back to its type after the loop. The checks inside are EXPECTs,
    // so a failing row does not skip the restore.
    const GameType was = world->GetGameType();
    for (const Row& r : rows) {
        world->SetGameType(r.type);
        CurrentStoredData()->SaveIsSimpleChatOn(r.flag);
        // Shown again while it stands shown, as the community box does.
        mini->ShowPanel();
        w.frame();
        EXPECT_EQ(looks(), r.looks) << int(r.type) << " flag " << int(r.flag);
        // Folding does not hide the list node itself: for {false, true, false} the list is still
        // expected visible. It is hidden only in the rows that show the icon.
        EXPECT_EQ(mini->ChatList()->isVisible(), r.looks[0] || r.looks[1]) << int(r.type);
    }
    world->SetGameType(was);
}

TEST_F(MiniChat, TheFoldButtonsStoreTheFlagThatTheNextShowKeeps) {
    EXPECT_EQ(looks(), (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(tap("miniCollapse"));
    EXPECT_EQ(looks(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(storedFlag(), 0);
    // A mini chat made afresh (the next start) comes up folded.
    eng::releaseAtFrameEnd(mini);
    // The release takes effect at the end of a frame, so this frame has to pass before a new panel
    // is made. Until the next line assigns it, mini points at a panel that is gone.
    w.frame();
    mini = make();
    EXPECT_EQ(looks(), (std::vector<bool>{false, true, false}));
    ASSERT_TRUE(tap("miniExpand"));
    EXPECT_EQ(looks(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(storedFlag(), 1);
    // The lines stayed with the list while it was folded.
    EXPECT_FALSE(texts().empty());
}

TEST_F(MiniChat, AChannelChangeWhileFoldedAddsTheLineAndStaysFolded) {
    ASSERT_TRUE(tap("miniCollapse"));
    // Counted after the fold, so the difference of one further down comes from the packet alone.
    const size_t before = mini->ChatList()->ShownLines();
    uint8_t body[4] = {9, 0, 0, 0};
    PacketBase change(GameMessage::ChangeChannelRes, body, sizeof body);
    mini->ProcessPacket(&change);
    w.frame();
    EXPECT_EQ(looks(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(mini->ChatList()->ShownLines(), before + 1);
    // The expected channel is the one the user object holds, not the 9 in the body: the packet is
    // handed to the panel directly and does not pass through the world here.
    EXPECT_EQ(texts().back(), channelLine(w.user()->GetChatChannel()));
}

TEST_F(MiniChat, TheListTakesTheChatAndIgnoresOtherMessages) {
    const std::vector<uint8_t> body = eng::test::ChatNotifyBody({{1, "Ann", "howdy"}});
    PacketBase line(0, GameMessage::MessageNotify, body.data(), body.size());
    mini->ProcessPacket(&line);
    EXPECT_EQ(texts().back(), "howdy");
    const size_t count = mini->ChatList()->ShownLines();
    // Carries the very bytes that gave a line a moment ago, so only the message id can be the
    // reason it is ignored.
    PacketBase other(GameMessage::GuildMemberListNotify, body.data(), body.size());
    mini->ProcessPacket(&other);
    EXPECT_EQ(mini->ChatList()->ShownLines(), count);
}

TEST_F(MiniChat, TheChatIconOpensTheWholeWindowAndHidesTheMiniChat) {
    World* world = w.world();
    const GameType was = world->GetGameType();
    world->SetGameType(GameType::Raid);
    // Refreshes the panel for the raid type, since the icon tapped below does not show in the type
    // the fixture starts with.
    mini->UpdateUi(0);
    w.frame();
    WholeChattingPanel* whole = w.scene()->GetUiWorld()->wholeChattingPanel();
    ASSERT_NE(whole, nullptr);
    // The whole window has to be hidden beforehand, otherwise the check after the tap would pass
    // without the icon doing anything.
    ASSERT_FALSE(whole->isVisible());
    ASSERT_TRUE(tap("miniChatIcon"));
    EXPECT_TRUE(w.h().isShown(whole));
    EXPECT_FALSE(mini->isVisible());
    world->SetGameType(was);
}

TEST_F(MiniChat, TheBackKeyNeitherClosesNorFolds) {
    // Handed straight to the panel, so the result does not depend on which panel would get the key
    // first.
    mini->OnKeyReleased(int(eng::KeyCode::BACK), nullptr);
    w.frame();
    EXPECT_TRUE(mini->isVisible());
    EXPECT_EQ(looks(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(mini->isSwallowingTouches());
}

}  // namespace mini_chat_test
