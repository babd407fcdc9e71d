// The chat list on the world scene: its 51 recycled rows, the channel filter
// with the block list and the badges, the reward take-out (and a line left
// out by it that must not be put in the view twice), broadcasts short of
// their fields and names that fill their field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Social/ChatMessagePanel.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/ListView.h"
#include "tests/support/ChatBodies.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace chat_message_panel_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

using Entry = eng::test::ChatLineSpec;
// MessageNotify as the chat windows hand it on: the count, then the lines.
inline std::vector<uint8_t> chatBody(const std::vector<Entry>& entries) { return eng::test::ChatNotifyBody(entries); }

struct ChatList : ::testing::Test {
    WorldFixture w{WorldPlayer::Default(), WorldStage::InWorld};
    ChatMessagePanel* make(int32_t screen, int32_t channel) {
        auto* p = eng::create<ChatMessagePanel>();
        p->SetScreenType(screen);
        p->Init(w.scene());
        p->SetChannelType(channel);
        return p;
    }
    void hear(ChatMessagePanel* p, const std::vector<Entry>& entries) {
        const std::vector<uint8_t> b = chatBody(entries);
        PacketBase packet(0, GameMessage::MessageNotify, b.data(), b.size());
        p->ProcessPacket(&packet);
    }
    static std::vector<std::string> texts(const ChatMessagePanel* p) {
        std::vector<std::string> out;
        for (const auto& l : p->Shown()) out.push_back(l.text);
        return out;
    }
    // Every row in the view once, and only rows the list made at Init.
    static void rowsAreDistinct(const ChatMessagePanel* p) {
        const std::vector<eng::ui::Widget*> items = p->ListView()->items();
        EXPECT_EQ(std::set<eng::ui::Widget*>(items.begin(), items.end()).size(), items.size());
        EXPECT_LE(items.size(), size_t(ChatMessagePanel::kLineCount));
    }
    void SetUp() override { ASSERT_TRUE(w.ready()) << w.error(); }
};

TEST_F(ChatList, TheOldestLineGivesWayAndRowsAreRecycled) {
    ChatMessagePanel* p = make(ChatMessagePanel::SCREEN_WHOLE, 0);
    for (int i = 0; i < 51; ++i) p->AddMessage(1, "Ann", "line " + std::to_string(i), 0, 0);
    ASSERT_EQ(p->ShownLines(), 51u);
    const std::vector<eng::ui::Widget*> first = p->ListView()->items();
    for (int i = 51; i < 300; ++i) p->AddMessage(1, "Ann", "line " + std::to_string(i), 0, 0);
    EXPECT_EQ(p->ShownLines(), 51u);
    const std::vector<std::string> shown = texts(p);
    EXPECT_EQ(shown.front(), "line 249");
    EXPECT_EQ(shown.back(), "line 299");
    // No row was made after Init: the view holds the same 51 rows.
    const std::vector<eng::ui::Widget*> now = p->ListView()->items();
    EXPECT_EQ(std::set<eng::ui::Widget*>(now.begin(), now.end()), std::set<eng::ui::Widget*>(first.begin(), first.end()));
    rowsAreDistinct(p);
}

TEST_F(ChatList, ChannelsKeepTheirLinesAndHiddenListsRaiseOneBadge) {
    StoredData* stored = CurrentStoredData();
    ASSERT_NE(stored, nullptr);
    ASSERT_TRUE(stored->AddChattingBlockUserList(4, "Pest"));
    ChatMessagePanel* all = make(ChatMessagePanel::SCREEN_WHOLE, 0);
    ChatMessagePanel* guild = make(ChatMessagePanel::SCREEN_WHOLE, 1);
    ChatMessagePanel* whisper = make(ChatMessagePanel::SCREEN_WHOLE, 3);
    World* world = World::GetInstance();
    world->DeleteNotification(30);
    const std::vector<Entry> burst = {
        {1, "Ann", "hi"}, {2, "Pest", "g1"}, {11, "Pest", "w1"}, {1, "Pest", "n1"},
        {2, "Bo", "g2"},  {11, "Cy", "w2"},  {2, "Bo", "g3"},
    };
    for (ChatMessagePanel* p : {all, guild, whisper}) hear(p, burst);
    EXPECT_EQ(texts(all), (std::vector<std::string>{"hi", "g2", "g3"}));
    EXPECT_EQ(texts(guild), (std::vector<std::string>{"g1", "g2", "g3"}));
    EXPECT_EQ(texts(whisper), (std::vector<std::string>{"w2"}));
    EXPECT_EQ(world->GetNotificationCount(30), 1);
    EXPECT_EQ(world->GetNotificationCount(35), 1);
    guild->ShowPanel();
    EXPECT_EQ(world->GetNotificationCount(30), 0);
    // A shown list raises nothing.
    hear(guild, {{2, "Bo", "g4"}});
    EXPECT_EQ(world->GetNotificationCount(30), 0);
}

TEST_F(ChatList, PrefixesSendersAndMagnifiersFollowTheType) {
    ChatMessagePanel* p = make(ChatMessagePanel::SCREEN_WHOLE, 7);
    hear(p, {{1, "Ann", "a"}, {5, "Ann", "b"}, {11, "Cy", "c"}, {4, "SYS", "d"}, {0, "Zed", "e"}});
    const auto shown = p->Shown();
    ASSERT_EQ(shown.size(), 5u);
    const std::string names[] = {"Ann : ", "", "Cy : ", "SYS : ", "Zed : "};
    const std::string senders[] = {"Ann", "", "Cy", "", "Zed"};
    const bool magnifier[] = {true, false, true, false, true};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].name, names[i]);
        EXPECT_EQ(shown[i].sender, senders[i]);
        EXPECT_EQ(shown[i].magnifier, magnifier[i]);
    }
    // The mini layout shows no magnifier.
    ChatMessagePanel* mini = make(ChatMessagePanel::SCREEN_MINI, 0);
    hear(mini, {{1, "Ann", "a"}});
    EXPECT_FALSE(mini->Shown().at(0).magnifier);
}

TEST_F(ChatList, RecycledRowsTakeTheColoursOfTheirNewLine) {
    ChatMessagePanel* p = make(ChatMessagePanel::SCREEN_WHOLE, 0);
    // Whispers fill every row, then normal chat takes the oldest 30 over.
    for (int i = 0; i < 51; ++i) p->AddMessage(CHAT_MESSAGE_WHISPER, "Ann", "w" + std::to_string(i), 0, 0);
    for (int i = 0; i < 30; ++i) p->AddMessage(CHAT_MESSAGE_NORMAL, "Bo", "n" + std::to_string(i), 0, 0);
    const std::vector<eng::ui::Widget*> rows = p->ListView()->items();
    ASSERT_EQ(rows.size(), 51u);
    const eng::Color4B whisper(225, 142, 209, 255);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const bool whispered = i < 21;
        auto* name = eng::test::FindNode<eng::Label>(rows[i], "chatName");
        auto* text = eng::test::FindNode<eng::Label>(rows[i], "chatText");
        ASSERT_NE(name, nullptr);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(name->text(), whispered ? "Ann : " : "Bo : ");
        EXPECT_EQ(text->text(), whispered ? "w" + std::to_string(i + 30) : "n" + std::to_string(i - 21));
        EXPECT_EQ(name->textColor(), whispered ? whisper : eng::Color4B(255, 255, 0, 255));
        EXPECT_EQ(text->textColor(), whispered ? whisper : eng::Color4B(255, 255, 255, 255));
    }
}

TEST_F(ChatList, TheMiniLayoutCutsWideTextsAtWholeCharacters) {
    ChatMessagePanel* p = make(ChatMessagePanel::SCREEN_MINI, 0);
    std::string wide;
    for (int i = 0; i < 40; ++i) wide += "\xea\xb0\x80";
    std::string tenWide;
    for (int i = 0; i < 10; ++i) tenWide += "\xea\xb0\x80";
    p->AddMessage(1, "Ann", "hi", 0, 0);
    p->AddMessage(1, "Ann", std::string(60, 'w'), 0, 0);
    p->AddMessage(1, "Ann", wide, 0, 0);
    EXPECT_EQ(texts(p), (std::vector<std::string>{"hi", std::string(10, 'w') + "..", tenWide + ".."}));
}

TEST_F(ChatList, RewardTakeOutNeverPutsARowInTheViewTwice) {
    ChatMessagePanel* p = make(ChatMessagePanel::SCREEN_MINI, 0);
    p->AddMessage(5, "", "reward", 0, 0);
    for (int i = 0; i < 49; ++i) p->AddMessage(1, "Ann", "n" + std::to_string(i), 0, 0);
    // The newest line has kind 0: the take-out leaves it out of the view.
    p->AddMessage(0, "Zed", "empty kind", 0, 0);
    ASSERT_EQ(p->ShownLines(), 51u);
    PacketBase enter(ArenaMessage::EnterRegionBattleNotify, nullptr, 0);
    p->ProcessPacket(&enter);
    // The reward and the line of kind 0 are gone; the others keep their order.
    ASSERT_EQ(p->ShownLines(), 49u);
    EXPECT_EQ(texts(p).front(), "n0");
    for (int i = 0; i < 60; ++i) {
        p->AddMessage(1, "Bo", "m" + std::to_string(i), 0, 0);
        rowsAreDistinct(p);
        // The newest line is always the last one shown.
        ASSERT_EQ(texts(p).back(), "m" + std::to_string(i));
    }
    EXPECT_EQ(eng::test::engineLogCount("already has a parent", eng::test::Match::Part), 0u);
    EXPECT_EQ(p->ShownLines(), 51u);
    EXPECT_EQ(texts(p).back(), "m59");
    // A list without reward lines is unchanged by the take-out.
    const std::vector<std::string> before = texts(p);
    p->ProcessPacket(&enter);
    EXPECT_EQ(texts(p), before);
}

TEST_F(ChatList, BadLinesMakeNoLineOrABoundedOne) {
    ChatMessagePanel* p = make(ChatMessagePanel::SCREEN_WHOLE, 0);
    TextManager::GetInstance()->Add({"CHAT_MESSAGE_ACQUIRE_COSTUME", "cos[%s|%s|%s]"});
    hear(p, {{9, "Bo", "Bo,2"}, {12, "Cy", "Cy,5"}});
    EXPECT_EQ(p->ShownLines(), 0u);
    EXPECT_TRUE(eng::test::logged("ERROR,too few broadcast fields, type:9, fields:2, needed:3"));
    // A name filling its field with no zero byte stays within the field.
    hear(p, {{1, std::string(25, 'n'), "hello %s %n"}});
    ASSERT_EQ(p->ShownLines(), 1u);
    EXPECT_EQ(p->Shown().at(0).name, std::string(25, 'n') + " : ");
    EXPECT_EQ(p->Shown().at(0).text, "hello %s %n");
    // A count past the lines the body holds is refused whole.
    std::vector<uint8_t> b = chatBody({{1, "Ann", "x"}});
    b[0] = 3;
    PacketBase shortBody(0, GameMessage::MessageNotify, b.data(), b.size());
    p->ProcessPacket(&shortBody);
    EXPECT_EQ(p->ShownLines(), 1u);
    EXPECT_TRUE(eng::test::logged("ERROR,invalid chat lines, count:3, bodySize:345"));
}

}  // namespace chat_message_panel_test
