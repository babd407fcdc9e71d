// The whole chat window as the HUD builds it on the world scene of a
// logged-in player: the tabs and what each shows, the lines the server sends
// through the chat buffer kept by their lists and raising their badges, the
// typed text sent through the send rules as the request's bytes, the pin,
// the ticker of flow notices, the whisper name handed on by the chat lists
// and the action menu, and bad events logged and dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Social/ChatMessagePanel.h"
#include "Classes/Social/ChattingChannelListPanel.h"
#include "Classes/Social/Notice.h"
#include "Classes/Social/ReportViolationUserPanel.h"
#include "Classes/Social/WholeChattingPanel.h"
#include "Server/CommonData/InsultTable.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "framework/External/ExternalManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/TextField.h"
#include "tests/support/ChatBodies.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"

namespace chat_window_test {

using eng::test::FindNode;
using eng::test::WorldFixture;
using eng::test::WorldOptions;
using eng::test::WorldPlayer;
using eng::test::WorldStage;
using Lines = std::vector<std::string>;

// Two lowercase digits a byte, with leading zeros: the bytes 1 and 171 become "01ab". The buffer
// holds the two digits and the terminator.
std::string hexOf(const std::vector<uint8_t>& b) {
    std::string out;
    char c[3];
    for (uint8_t v : b) {
        std::snprintf(c, sizeof c, "%02x", unsigned(v));
        out += c;
    }
    return out;
}

// MessageReq as the tables lay it out: kind, guild number, the target's
// length and 25-byte field, the text's length and 121-byte field.
std::string chatRequest(int8_t kind, int64_t guild, const std::string& target, const std::string& text) {
    // Built by hand instead of with the client's own message code, so a change in the layout there
    // shows up as a difference. The size is fixed at 1 + 8 + 1 + 25 + 2 + 121 = 158 bytes.
    std::vector<uint8_t> b;
    b.push_back(uint8_t(kind));
    // Lowest byte first, whatever the byte order of the machine running the test.
    for (int i = 0; i < 8; ++i) b.push_back(uint8_t(uint64_t(guild) >> (8 * i)));
    b.push_back(uint8_t(target.size()));
    // Unused bytes are zero. A name of up to 24 bytes and a text of up to 120 therefore keep a
    // terminator inside their fields.
    for (size_t i = 0; i < 25; ++i) b.push_back(i < target.size() ? uint8_t(target[i]) : 0);
    b.push_back(uint8_t(text.size()));
    b.push_back(uint8_t(text.size() >> 8));
    for (size_t i = 0; i < 121; ++i) b.push_back(i < text.size() ? uint8_t(text[i]) : 0);
    // The id in front matches the form in which the sent requests are recorded, so the two can be
    // compared as strings.
    return "107 " + hexOf(b);
}

using Line = eng::test::ChatLineSpec;
std::vector<uint8_t> chatBody(const std::vector<Line>& lines) { return eng::test::ChatNotifyBody(lines); }

// One line of the peer's script. The newline ends the step, so steps can be joined by simply
// appending them.
std::string sendStep(uint16_t id, const std::vector<uint8_t>& body) {
    return "send " + std::to_string(id) + " hex:" + hexOf(body) + "\n";
}

// Expected texts are looked up by alias, so the checks hold in whichever language the texts are
// loaded.
std::string alias(const std::string& a) { return TextManager::GetInstance()->GetTextData(a); }

struct ChatWindow : ::testing::Test {
    // Empty until start() runs. The other helpers reach through it, so a test calls start() first,
    // with its own player and options if it needs them.
    std::unique_ptr<WorldFixture> w;

    // The player's script and the options must be complete before this call, because the fixture
    // logs in and enters the world while it is being built. The frame that follows precedes the
    // check that the HUD has its window. A failed ASSERT leaves start() but not the test that
    // called it.
    void start(WorldPlayer player = WorldPlayer::Default(), WorldOptions options = {}) {
        w = std::make_unique<WorldFixture>(std::move(player), WorldStage::InWorld, std::move(options));
        ASSERT_TRUE(w->ready()) << w->error();
        w->frame();
        ASSERT_NE(window(), nullptr);
    }
    UiWorld* hud() const { return w->scene() ? w->scene()->GetUiWorld() : nullptr; }
    WholeChattingPanel* window() const { return hud() ? hud()->wholeChattingPanel() : nullptr; }
    eng::test::Headless& h() { return w->h(); }
    void show() {
        hud()->ShowWholeChattingPanel();
        w->frame();
    }
    // Returns false when the node is missing, hidden or doesn't take the tap, so the caller's
    // ASSERT_TRUE covers these cases. The frame afterwards lets the effect of the tap be seen by
    // the next check.
    bool tap(const std::string& name) {
        eng::Node* n = eng::test::FindShownByName(h(), window(), name);
        if (!n || !h().tap(n)) return false;
        w->frame();
        return true;
    }
    // Tapping the input gives it the keyboard, which then stays open. That fails on the system
    // tab, where the input is disabled.
    void type(const std::string& text) {
        ASSERT_TRUE(tap("chatInput"));
        ASSERT_TRUE(h().typeText(text));
        w->frame();
    }
    void send(const std::string& text) {
        type(text);
        ASSERT_TRUE(tap("chatSend"));
    }
    // A message counts as told if the game controller holds it as its system message or if a label
    // on the screen shows it, so a test needn't know which way it was put up.
    bool said(const std::string& text) const {
        return GameController::GetInstance()->checkSameSystemMessage(text) || !w->h().labelsWithText(text).empty();
    }
    // Keeps the chat requests and leaves out whatever else the client sends. from counts requests
    // of every id, so a starting mark has to come from the size of the whole sent list and not
    // from an earlier result of this function.
    Lines requests(size_t from = 0) const {
        Lines out;
        for (const std::string& r : eng::test::SentRequests(*w, "game", from))
            if (r.rfind("107 ", 0) == 0) out.push_back(r);
        return out;
    }
    // Oldest line first, so back() is the newest.
    static Lines texts(const ChatMessagePanel* list) {
        Lines out;
        for (const auto& l : list->Shown()) out.push_back(l.text);
        return out;
    }
    // Gives the event straight to the window, with no peer and no chat buffer between, so the
    // effect can be checked as soon as it returns.
    void hear(uint16_t type, const std::vector<uint8_t>& body) {
        PacketBase p(0, type, body.data(), body.size());
        window()->ProcessPacket(&p);
    }
    bool badgeShown(int tab) {
        return h().isShown(FindNode(window(), "chatBadge" + std::to_string(tab)));
    }
};

// The order of the rows matters. The whisper tab leaves the channel box as it was, so it is
// visited once after the system tab and once after the whole tab and must show a different text
// each time. No row repeats the tab before it, because that tab's button is disabled.
TEST_F(ChatWindow, EachTabShowsItsListAndItsLook) {
    start();
    show();
    WholeChattingPanel* win = window();
    ASSERT_TRUE(h().isShown(win));
    EXPECT_TRUE(win->isSwallowingTouches());
    const std::string channel = TextFormat::Format(alias("CHAT_CHANNEL_TEXT"), w->user()->GetChatChannel());
    struct Row {
        int tab;
        std::string channelBox;  // after the tab; "" unchanged
        bool whisperFrame, channelButton, inputEnabled;
        float inputWidth, inputX;  // the box's x a fraction of the root's width
    } rows[] = {
        {4, alias("CHATTING_SYSTEM"), false, false, false, 570, 0.52f},
        {3, alias("CHATTING_SYSTEM"), true, false, true, 457, 0.5822f},
        {0, channel, false, true, true, 570, 0.52f},
        {3, channel, true, false, true, 457, 0.5822f},
        {4, alias("CHATTING_SYSTEM"), false, false, false, 570, 0.52f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("tab " + std::to_string(r.tab));
        ASSERT_TRUE(tap("chatTab" + std::to_string(r.tab)));
        EXPECT_EQ(win->CurrentTab(), r.tab);
        for (int i = 0; i < WholeChattingPanel::kTabCount; ++i) {
            // Exactly one list is shown and exactly one button is disabled, both belonging to the
            // current tab.
            EXPECT_EQ(h().isShown(win->ChatList(i)), i == r.tab) << "list " << i;
            auto* button = FindNode<eng::ui::Button>(win, "chatTab" + std::to_string(i));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->isEnabled(), i != r.tab) << "button " << i;
        }
        EXPECT_EQ(FindNode<eng::Label>(win, "chatChannel")->text(), r.channelBox);
        EXPECT_EQ(h().isShown(FindNode(win, "chatWhisperFrame")), r.whisperFrame);
        EXPECT_EQ(h().isShown(FindNode(win, "chatFrame")), !r.whisperFrame);
        EXPECT_EQ(h().isShown(FindNode(win, "chatWhisperName")), r.whisperFrame);
        EXPECT_EQ(FindNode<eng::ui::Button>(win, "chatChannelButton")->isEnabled(), r.channelButton);
        EXPECT_EQ(FindNode<eng::ui::TextField>(win, "chatInput")->isEnabled(), r.inputEnabled);
        eng::Node* box = FindNode(win, "chatInputBox");
        // The whisper tab has a narrower box, placed further right, to go with the name field it
        // shows.
        EXPECT_FLOAT_EQ(box->contentSize().width, r.inputWidth);
        EXPECT_FLOAT_EQ(box->position().x, r.inputX * box->parent()->contentSize().width);
        EXPECT_FLOAT_EQ(box->position().y, 0.1f * box->parent()->contentSize().height);
        // The field fills the box but for its inset, at the box's middle.
        auto* field = FindNode<eng::ui::TextField>(win, "chatInput");
        // For the whisper tab this gives a field 457 - 15 = 442 wide with its middle at 228.5.
        EXPECT_FLOAT_EQ(field->contentSize().width, r.inputWidth - 15);
        EXPECT_FLOAT_EQ(field->position().x, r.inputWidth / 2);
    }
}

TEST_F(ChatWindow, GuildAndPartyTabsNeedAGuildAndAParty) {
    start();
    show();
    // The refusals below depend on a player without a guild.
    ASSERT_EQ(w->user()->GetGuildNo(), 0);
    ASSERT_TRUE(tap("chatTab1"));
    // The tap worked, but the choice was refused: the window stays on the whole tab and the reason
    // is told.
    EXPECT_EQ(window()->CurrentTab(), 0);
    EXPECT_TRUE(said(alias("NOT_GUILD_MEMBER")));
    ASSERT_TRUE(tap("chatTab2"));
    EXPECT_EQ(window()->CurrentTab(), 0);
    EXPECT_TRUE(said(alias("TEXT_PARTY_NOT_ENGAGED")));
    // Selected from code (an earlier membership), a tab stays selected.
    window()->changeTab(1);
    EXPECT_EQ(window()->CurrentTab(), 1);
    EXPECT_TRUE(h().isShown(window()->ChatList(1)));
}

TEST_F(ChatWindow, ClosingOnlyHidesAndKeepsTabTextAndLines) {
    start();
    show();
    // Not the tab the window starts on, so a reset on closing would be noticed.
    ASSERT_TRUE(tap("chatTab3"));
    type("half typed");
    // The keyboard is closed without sending, which leaves the typed text in the field.
    h().closeKeyboard();
    w->frame();
    const size_t lines = window()->ChatList(0)->ShownLines();
    ASSERT_TRUE(tap("chatExit"));
    EXPECT_FALSE(window()->isVisible());
    // A hidden window that still swallowed touches would block the scene beneath it.
    EXPECT_FALSE(window()->isSwallowingTouches());
    for (int i = 0; i < WholeChattingPanel::kTabCount; ++i) EXPECT_FALSE(window()->ChatList(i)->isVisible());
    show();
    EXPECT_TRUE(h().isShown(window()));
    EXPECT_EQ(window()->CurrentTab(), 3);
    EXPECT_EQ(window()->ChatText(), "half typed");
    EXPECT_EQ(window()->ChatList(0)->ShownLines(), lines);
}

TEST_F(ChatWindow, ServerLinesGoToTheirListsAndHiddenListsRaiseBadges) {
    WorldPlayer player = WorldPlayer::Default();
    // The peer sends these lines after the login lists, so they take the real way through the chat
    // buffer and reach a window that has not been shown yet.
    player.afterLists = sendStep(GameMessage::MessageNotify, chatBody({{1, "Ann", "hi all"},
                                                                       {2, "Bo", "guild news"},
                                                                       {11, "Cy", "psst"},
                                                                       {15, "Di", "party up"},
                                                                       {3, "", "server says"}}));
    start(player);
    // The five lines come in one message, so a line in the whisper list shows that the message has
    // arrived.
    ASSERT_TRUE(w->until([&] { return window()->ChatList(3)->ShownLines() > 0; }));
    WholeChattingPanel* win = window();
    const std::string channelLine = TextFormat::Format(alias("CHAT_ENTER_CHANNEL"), w->user()->GetChatChannel());
    // Guild and party lines are copied to the whole list as well as their own, while the whisper
    // appears in its own list alone. The line of kind 3 goes to the whole list and leaves the
    // system tab's list empty. The channel line was there first.
    EXPECT_EQ(texts(win->ChatList(0)), (Lines{channelLine, "hi all", "guild news", "party up", "server says"}));
    EXPECT_EQ(texts(win->ChatList(1)), (Lines{"guild news"}));
    EXPECT_EQ(texts(win->ChatList(2)), (Lines{"party up"}));
    EXPECT_EQ(texts(win->ChatList(3)), (Lines{"psst"}));
    EXPECT_EQ(texts(win->ChatList(4)), Lines{});
    World* world = w->world();
    // The checks that follow tie count 30 to the guild list and count 35 to the whisper list. They
    // rise while the window is still hidden.
    EXPECT_EQ(world->GetNotificationCount(30), 1);
    EXPECT_EQ(world->GetNotificationCount(35), 1);
    show();
    EXPECT_TRUE(badgeShown(1));
    EXPECT_TRUE(badgeShown(3));
    // The party exists without members: its badge stays down.
    EXPECT_FALSE(badgeShown(2));
    EXPECT_FALSE(badgeShown(0));
    EXPECT_FALSE(badgeShown(4));
    // Showing the whisper list takes its badge away.
    ASSERT_TRUE(tap("chatTab3"));
    // Opening the list clears the count in the world and not just the picture on the tab.
    EXPECT_EQ(world->GetNotificationCount(35), 0);
    // The whisper badge stays down after leaving its tab, and the guild badge, whose list has not
    // been opened, is still up.
    ASSERT_TRUE(tap("chatTab0"));
    EXPECT_FALSE(badgeShown(3));
    EXPECT_TRUE(badgeShown(1));
    // The guild tab shown takes its badge away; a guild line heard while
    // another tab is open raises it again at once.
    win->changeTab(1);
    EXPECT_EQ(world->GetNotificationCount(30), 0);
    EXPECT_FALSE(badgeShown(1));
    win->changeTab(0);
    // One line heard from another tab brings the cleared count back to exactly 1.
    hear(GameMessage::MessageNotify, chatBody({{2, "Bo", "again"}}));
    EXPECT_EQ(world->GetNotificationCount(30), 1);
    EXPECT_TRUE(badgeShown(1));
}

TEST_F(ChatWindow, TheSendButtonSendsThroughTheRules) {
    start();
    show();
    const std::string own(w->user()->GetName());
    send("hello");
    ASSERT_TRUE(tap("chatTab4"));
    // Typed before, sent from the system tab as whole-channel chat.
    window()->changeTab(0);
    // The input is disabled on the system tab, so the text is typed on the whole tab and carried
    // over. The send button works there all the same.
    type("from system");
    ASSERT_TRUE(tap("chatTab4"));
    ASSERT_TRUE(tap("chatSend"));
    ASSERT_TRUE(tap("chatTab3"));
    ASSERT_TRUE(tap("chatWhisperName"));
    // The name field has the keyboard after the tap, so this text becomes the whisper's target.
    // send() then moves the keyboard to the message input.
    ASSERT_TRUE(h().typeText("Ann"));
    w->frame();
    send("secret");
    // The kinds are 1 for the whole and system tabs and 11 for the whisper, and the target's field
    // is filled for the whisper alone.
    EXPECT_EQ(requests(), (Lines{chatRequest(1, 0, "", "hello"), chatRequest(1, 0, "", "from system"),
                                 chatRequest(11, 0, "Ann", "secret")}));
    // The text is emptied and the keyboard closed after every send.
    EXPECT_EQ(window()->ChatText(), "");
    EXPECT_EQ(FindNode<eng::ui::TextField>(window(), "chatInput")->text(), "");
    EXPECT_EQ(h().keyboardField(), nullptr);
    // The name outlives the send, so a second whisper to the same player needs no new entry.
    EXPECT_EQ(window()->WhisperName(), "Ann");
}

TEST_F(ChatWindow, RefusedTextsAreToldAndNotKept) {
    start();
    show();
    ASSERT_TRUE(tap("chatTab3"));
    // No name yet, then the player's own.
    send("nobody");
    EXPECT_TRUE(said(alias("REPORT_CHATTING_VIOLATION_FAIL_INVALID_USER_NAME")));
    // A refused text is emptied too, so it doesn't have to be deleted before the next try.
    EXPECT_EQ(window()->ChatText(), "");
    ASSERT_TRUE(tap("chatWhisperName"));
    ASSERT_TRUE(h().typeText(std::string(w->user()->GetName())));
    w->frame();
    send("me");
    EXPECT_TRUE(said(alias("ERROR_DO_NOT_SEND_MESSAGE_YOURSELF")));
    // An empty text does nothing at all.
    ASSERT_TRUE(tap("chatSend"));
    // Neither the two refused whispers nor the empty text has reached the wire.
    EXPECT_EQ(requests(), Lines{});
    // The refusals were not counted as sends: three go out at once.
    window()->changeTab(0);
    for (const char* t : {"a", "b", "c"}) send(t);
    EXPECT_EQ(requests().size(), 3u);
}

TEST_F(ChatWindow, AForbiddenWordIsToldWithTheWordAndNothingIsSent) {
    start();
    // The word used below has to be in the loaded table, or the text would simply be sent.
    ASSERT_EQ(GetInsultDataByIndex(*CurrentTables(), 0), "word13");
    show();
    // The word stands in the middle of the sentence, so a comparison of the whole text would not
    // find it.
    send("say word13 now");
    // The word fills the text's one string; the typed text is never a format.
    EXPECT_TRUE(said(TextFormat::Format(alias("ERROR_INSULT"), std::string("word13"))));
    EXPECT_EQ(requests(), Lines{});
    EXPECT_EQ(window()->ChatText(), "");
    // Only a sent or refused-by-the-rules text closes the keyboard.
    EXPECT_NE(h().keyboardField(), nullptr);
    // Printf marks typed by the player must arrive unchanged, byte for byte.
    send("%s %d %n");
    EXPECT_EQ(requests(), (Lines{chatRequest(1, 0, "", "%s %d %n")}));
}

TEST_F(ChatWindow, CommandsOnTheWholeTabOpenTheirPanelsOnIosOnly) {
    start();
    show();
    Lines opened;
    // The observer writes into a local list, so it has to be removed before the test ends.
    PanelManager::GetInstance()->SetOpenerObserver([&](const std::string& call) { opened.push_back(call); });
    ExternalManager* ext = ExternalManager::GetInstance();
    // The market type belongs to a singleton that outlives the test, so it is remembered here and
    // put back at the end.
    const int32_t market = ext->GetMarketType();
    ext->SetMarketType(1);
    // On market 1 the command is ordinary chat: a request goes out and no panel opens.
    send("/coupon");
    EXPECT_EQ(requests(), (Lines{chatRequest(1, 0, "", "/coupon")}));
    EXPECT_EQ(opened, Lines{});
    ext->SetMarketType(2);
    send("/recommend");
    // The recommender covers the window; its exit closes it.
    ASSERT_NE(PanelManager::GetInstance()->GetPanel(PanelType::RecommenderPanel), nullptr);
    PanelManager::GetInstance()->HidePanel(PanelType::RecommenderPanel);
    w->frame();
    send("/coupon");
    EXPECT_EQ(opened, (Lines{"ShowRecommender()", "ShowCoupon()"}));
    ASSERT_NE(PanelManager::GetInstance()->GetPanel(PanelType::CouponPanel), nullptr);
    // The coupon panel is closed so that the taps on the chat window below can reach it.
    PanelManager::GetInstance()->HidePanel(PanelType::CouponPanel);
    EXPECT_EQ(window()->ChatText(), "");
    // Still the one request from market 1: the two commands on market 2 sent nothing.
    EXPECT_EQ(requests().size(), 1u);
    // Elsewhere than the whole tab the command is chat. A command leaves
    // the keyboard open: closed first, the window back down.
    EXPECT_NE(h().keyboardField(), nullptr);
    h().closeKeyboard();
    h().advance(0.3f);
    ASSERT_TRUE(tap("chatTab3"));
    ASSERT_TRUE(tap("chatWhisperName"));
    ASSERT_TRUE(h().typeText("Ann"));
    // Market 2 is still set, so it is the whisper tab alone that turns the command into chat.
    send("/coupon");
    EXPECT_EQ(requests(), (Lines{chatRequest(1, 0, "", "/coupon"), chatRequest(11, 0, "Ann", "/coupon")}));
    ext->SetMarketType(market);
    PanelManager::GetInstance()->SetOpenerObserver(nullptr);
}

TEST_F(ChatWindow, ThePinKeepsTheListsStillAndTwoPressesRestoreIt) {
    start();
    show();
    // By default the lists follow new lines, and the pin shows its "off" picture.
    EXPECT_FALSE(window()->HoldsScrollPosition());
    EXPECT_TRUE(h().isShown(FindNode(window(), "chatPinOff")));
    ASSERT_TRUE(tap("chatPin"));
    EXPECT_TRUE(window()->HoldsScrollPosition());
    EXPECT_FALSE(h().isShown(FindNode(window(), "chatPinOff")));
    EXPECT_TRUE(said(alias("SYSTEM_MSG_AUTO_SCROLL_ON")));
    // Held, a list read from its top stays there while lines come in.
    auto tenLines = [this](const std::string& tag) {
        std::vector<Line> lines;
        for (int i = 0; i < 10; ++i) lines.push_back({1, "Ann", tag + std::to_string(i)});
        hear(GameMessage::MessageNotify, chatBody(lines));
        w->frame();
    };
    eng::ui::ListView* list = window()->ChatList(0)->ListView();
    tenLines("a");
    // The list is moved to its top before the next ten lines, so following them would show as a
    // jump to the bottom.
    list->jumpToTop();
    tenLines("b");
    // The bound is loose because new lines change the length of the list, and with it the
    // percentage of an unmoved view.
    EXPECT_LT(list->scrolledPercent(eng::ui::ScrollView::Direction::VERTICAL), 50);
    ASSERT_TRUE(h().tap(FindNode(window(), "chatPin")));
    w->frame();
    EXPECT_FALSE(window()->HoldsScrollPosition());
    // Let go, the lists jump to the newest line again.
    list->jumpToTop();
    tenLines("c");
    EXPECT_FLOAT_EQ(list->scrolledPercent(eng::ui::ScrollView::Direction::VERTICAL), 100);
    EXPECT_TRUE(h().isShown(FindNode(window(), "chatPinOff")));
    EXPECT_TRUE(said(alias("SYSTEM_MSG_AUTO_SCROLL_OFF")));
}

// Lays the notice out by hand: the id in two bytes, lowest first, the current language, two zero
// bytes, then the text from byte 5. At most 300 bytes are copied, up to byte 304, so byte 305
// stays zero as the terminator.
ClientGamePacket::FlowNoticeInfo flowNotice(int16_t id, const std::string& text) {
    uint8_t b[306] = {};
    b[0] = uint8_t(id);
    b[1] = uint8_t(uint16_t(id) >> 8);
    b[2] = uint8_t(TextManager::GetInstance()->GetLanguageType());
    std::memcpy(b + 5, text.data(), std::min<size_t>(text.size(), 300));
    ClientGamePacket::FlowNoticeInfo info;
    info.LoadBytes(b, sizeof b);
    return info;
}

TEST_F(ChatWindow, TheTickerCarriesTheNoticesHeldWhenItWasBuilt) {
    WorldOptions options;
    // Runs before the world scene is built, which is what lets the window make a label for each of
    // these notices.
    options.beforeWorld = [](eng::test::Headless&) {
        Notice* notice = World::GetInstance()->GetNotice();
        ASSERT_TRUE(notice->LoadFlowNotice(flowNotice(1, std::string(10, 'a'))));
        ASSERT_TRUE(notice->LoadFlowNotice(flowNotice(2, std::string(30, 'b'))));
    };
    start(WorldPlayer::Default(), options);
    show();
    auto* ticker = FindNode<eng::ui::ScrollView>(window(), "chatNoticeTicker");
    ASSERT_NE(ticker, nullptr);
    EXPECT_TRUE(h().isShown(ticker));
    EXPECT_FALSE(h().isShown(FindNode(window(), "chatNoticeTitle")));
    // The width covers both notices in one strip. The second label starts at 220, behind the first
    // one, in the order in which the notices were loaded.
    EXPECT_FLOAT_EQ(window()->TickerContentWidth(), 802);
    std::vector<eng::Label*> labels = h().byType<eng::Label>(ticker);
    // Stops the test before the labels are read by index.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_FLOAT_EQ(labels[0]->position().x, 0);
    EXPECT_FLOAT_EQ(labels[1]->position().x, 220);
    EXPECT_EQ(labels[1]->text(), std::string(30, 'b'));
    // A horizontal strip along the top of the message area that takes no touches.
    const eng::Size area = ticker->parent()->contentSize();
    EXPECT_EQ(ticker->direction(), eng::ui::ScrollView::Direction::HORIZONTAL);
    // If it took touches, the player could drag a strip that is moved by its own action.
    EXPECT_FALSE(ticker->isTouchEnabled());
    EXPECT_FLOAT_EQ(ticker->anchorPoint().x, 0);
    EXPECT_FLOAT_EQ(ticker->anchorPoint().y, 0);
    EXPECT_FLOAT_EQ(ticker->contentSize().width, area.width * 0.95f);
    EXPECT_FLOAT_EQ(ticker->contentSize().height, area.height * 0.15f);
    EXPECT_FLOAT_EQ(ticker->position().x, area.width * 0.015f);
    EXPECT_FLOAT_EQ(ticker->position().y, area.height * 0.856f);
    EXPECT_FLOAT_EQ(labels[1]->position().y, area.height * 0.15f / 2);
    // It runs from the ticker's right edge leftwards for 802 / 65 s a loop.
    const float width = ticker->contentSize().width;
    w->frame();
    // The strip starts with its left end at the ticker's right edge, just out of sight. The margin
    // allows for the frames that have already run.
    EXPECT_NEAR(ticker->inner()->position().x, width, 40);
    h().advance(2.0f);
    const float moved = width - ticker->inner()->position().x;
    // One loop moves the strip by its own width plus the ticker's, in 802 / 65 or about 12.3
    // seconds. A ticker 800 wide would thus move 2 * 1602 / 12.34, about 260, in two seconds.
    EXPECT_NEAR(moved, 2.0f * (802 + width) / (802.0f / 65), 40);
}

TEST_F(ChatWindow, NoticesWithoutLabelsLeaveTheTitleUp) {
    start();
    show();
    auto* ticker = FindNode<eng::ui::ScrollView>(window(), "chatNoticeTicker");
    ASSERT_NE(ticker, nullptr);
    EXPECT_TRUE(h().isShown(FindNode(window(), "chatNoticeTitle")));
    EXPECT_FALSE(h().isShown(ticker));
    // Closed here and shown again below, so that the choice between title and ticker is made anew
    // with a notice in hand.
    ASSERT_TRUE(tap("chatExit"));
    // Notices that came after the window was built have no label.
    ASSERT_TRUE(w->world()->GetNotice()->LoadFlowNotice(flowNotice(3, "late")));
    show();
    EXPECT_TRUE(h().isShown(FindNode(window(), "chatNoticeTitle")));
    EXPECT_FALSE(h().isShown(ticker));
    // With no labels to carry, the strip must not be left running unseen.
    EXPECT_EQ(ticker->inner()->runningActionCount(), 0);
}

TEST_F(ChatWindow, WhisperAndReportChoicesFillTheirNames) {
    start();
    // The chat list's whisper choice: the length, then the 25-byte name.
    std::vector<uint8_t> chosen(26, 0);
    // The length byte counts the name without its padding. The event is 26 bytes long even for a
    // name of three.
    chosen[0] = 3;
    std::memcpy(chosen.data() + 1, "Eve", 3);
    hear(ClientEvent::ChatMessageActionEvent, chosen);
    EXPECT_EQ(window()->WhisperName(), "Eve");
    // The action menu's whisper: the tab changes while the window stays hidden.
    std::vector<uint8_t> menu(27, 0);
    // The menu's event puts an action byte before the length and the name, 27 bytes in all. Action
    // 1 is the whisper and 2 the report.
    menu[0] = 1;
    menu[1] = 4;
    std::memcpy(menu.data() + 2, "Finn", 4);
    hear(ClientEvent::UserActionMenuEvent, menu);
    EXPECT_EQ(window()->CurrentTab(), 3);
    EXPECT_EQ(window()->WhisperName(), "Finn");
    EXPECT_FALSE(window()->isVisible());
    // The report choice goes to the report panel, made on its first use.
    menu[0] = 2;
    // Only the action byte has changed, so the same name now goes to the report panel and the
    // whisper name must stay as it was.
    hear(ClientEvent::UserActionMenuEvent, menu);
    ASSERT_NE(window()->ReportPanel(), nullptr);
    EXPECT_EQ(window()->ReportPanel()->Name(), "Finn");
    EXPECT_EQ(window()->WhisperName(), "Finn");
}

// An empty name chosen in a chat list or the action menu empties the field,
// so the next whisper is refused instead of reaching the player before.
TEST_F(ChatWindow, AnEmptyChosenNameReplacesTheLastOne) {
    start();
    show();
    // Zeros throughout give a name of length 0 in a well-formed event, which has to be told apart
    // from a malformed one that is dropped.
    std::vector<uint8_t> chosen(26, 0), menu(27, 0);
    menu[0] = 1;
    struct Case {
        uint16_t type;
        const std::vector<uint8_t>* empty;
    };
    for (const Case& c : {Case{ClientEvent::ChatMessageActionEvent, &chosen},
                          Case{ClientEvent::UserActionMenuEvent, &menu}}) {
        SCOPED_TRACE(c.type);
        // Each pass sets "Finn" first, so an empty name that was ignored would leave him as the
        // target.
        std::vector<uint8_t> finn(27, 0);
        finn[0] = 1;
        finn[1] = 4;
        std::memcpy(finn.data() + 2, "Finn", 4);
        hear(ClientEvent::UserActionMenuEvent, finn);
        ASSERT_EQ(window()->WhisperName(), "Finn");
        hear(c.type, *c.empty);
        EXPECT_EQ(window()->WhisperName(), "");
        EXPECT_EQ(window()->CurrentTab(), 3);
        // Marks the end of what has been sent so far, so that requests(mark) sees nothing but the
        // attempt that follows.
        const size_t mark = w->sent("game").size();
        send("psst");
        EXPECT_EQ(requests(mark), Lines{}) << "no whisper to Finn";
        EXPECT_TRUE(said(alias("REPORT_CHATTING_VIOLATION_FAIL_INVALID_USER_NAME")));
    }
}

TEST_F(ChatWindow, BadEventsAreLoggedAndChangeNothing) {
    start();
    std::vector<uint8_t> ann(26, 0);
    ann[0] = 3;
    std::memcpy(ann.data() + 1, "Ann", 3);
    // A good event first: a name that is still "Ann" at the end shows that the bad ones changed
    // nothing.
    hear(ClientEvent::ChatMessageActionEvent, ann);
    // The length and the letters fit each other, but the event ends before the full 25-byte field
    // and is refused for that.
    hear(ClientEvent::ChatMessageActionEvent, std::vector<uint8_t>{3, 'E', 'v', 'e'});
    // A whole field without its terminator.
    std::vector<uint8_t> unterminated(26, 'z');
    hear(ClientEvent::ChatMessageActionEvent, unterminated);
    hear(ClientEvent::ChatMessageActionEvent, {});
    hear(ClientEvent::UserActionMenuEvent, {});
    EXPECT_EQ(window()->WhisperName(), "Ann");
    EXPECT_EQ(window()->CurrentTab(), 0);
    // Compared by their beginnings, so details later in the log line are left open.
    EXPECT_TRUE(eng::test::logged("ERROR,whisper name past the event", eng::test::Match::Prefix));
    EXPECT_TRUE(eng::test::logged("ERROR,action menu event without its action", eng::test::Match::Prefix));
    // An unknown action is left alone.
    std::vector<uint8_t> menu(27, 0);
    menu[0] = 9;
    hear(ClientEvent::UserActionMenuEvent, menu);
    EXPECT_EQ(window()->CurrentTab(), 0);
    // The report panel is made when first needed, so its absence shows that the unknown action was
    // not taken for a report.
    EXPECT_EQ(window()->ReportPanel(), nullptr);
}

TEST_F(ChatWindow, AChannelChangeClosesTheListAndAddsOneLine) {
    WorldPlayer player = WorldPlayer::Default();
    // The peer first waits for the client's request for channel 8 and then confirms it. A request
    // with another number would not match the script.
    player.afterLists = "expect 163 i32:8\nsend 164 i32:8\n";
    start(player);
    show();
    const size_t before = window()->ChatList(0)->ShownLines();
    ASSERT_TRUE(tap("chatChannelButton"));
    ChattingChannelListPanel* list = window()->ChannelList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(h().isShown(list));
    eng::Node* row8 = nullptr;
    // The channel buttons share one name, so the right one is found by its tag, which carries the
    // channel number.
    for (eng::Node* n : h().byType<eng::ui::Button>(list))
        if (n->name() == "channelButton" && n->tag() == 8) row8 = n;
    ASSERT_NE(row8, nullptr);
    ASSERT_TRUE(h().tap(row8));
    // The channel changes through the peer's answer, which takes some frames, so the test waits
    // for it before looking at the window.
    ASSERT_TRUE(w->until([&] { return w->user()->GetChatChannel() == 8; }));
    w->frame();
    EXPECT_FALSE(list->isVisible());
    // Exactly one line: a change announced twice would give before + 2.
    EXPECT_EQ(window()->ChatList(0)->ShownLines(), before + 1);
    EXPECT_EQ(texts(window()->ChatList(0)).back(), TextFormat::Format(alias("CHAT_ENTER_CHANNEL"), 8));
    EXPECT_EQ(window()->ChatList(1)->ShownLines(), 0u);
    EXPECT_EQ(FindNode<eng::Label>(window(), "chatChannel")->text(),
              TextFormat::Format(alias("CHAT_CHANNEL_TEXT"), 8));
}

// The nodes the chat makes or recycles, counted by kind.
std::map<std::string, int> chatNodeCounts(const eng::test::Headless& h) {
    std::map<std::string, int> out;
    const std::map<std::string, int> live = h.liveObjects();
    // A kind that has no live object is entered as 0, so two results have the same keys and can be
    // compared whole.
    for (const char* kind : {"Label", "Layout", "Button", "Sprite", "NineSliceSprite", "ListView"}) {
        auto it = live.find(kind);
        out[kind] = it == live.end() ? 0 : it->second;
    }
    return out;
}

// The road with the servers: a channel change, a chat line sent, then
// bursts of ten lines; the peer checks the request's bytes before it
// answers, and hundreds of lines make no node.
TEST_F(ChatWindow, ChannelChangeChatSentAndBurstsThroughThePeer) {
    constexpr int kBursts = 30;
    auto burst = [](int n) {
        std::vector<Line> lines;
        for (int i = 0; i < 10; ++i) {
            const int at = n * 10 + i;
            // Of ten lines, number 3 is a guild line, number 7 a whisper and the other eight are
            // whole-channel chat. Thirty bursts therefore bring 30 whispers.
            const int8_t kind = i == 3 ? 2 : i == 7 ? 11 : 1;
            lines.push_back({kind, "P" + std::to_string(at % 7), "line " + std::to_string(at)});
        }
        return chatBody(lines);
    };
    WorldPlayer player = WorldPlayer::Default();
    // The script is a sequence of gates. The first burst waits for "hello" and the others for
    // "more", which leaves a quiet moment between them to count the nodes.
    player.afterLists = "expect 163 i32:8\nsend 164 i32:8\n"
                        "expect 107 i8:1 i64:0 i8:0 zeros:25 i16:5 text121:\"hello\"\n" +
                        sendStep(GameMessage::MessageNotify, burst(0)) +
                        "expect 107 i8:1 i64:0 i8:0 zeros:25 i16:4 text121:\"more\"\n";
    // Starts at 1 because burst 0 is already in the script, so the line numbers run on without a
    // gap up to 299.
    for (int n = 1; n < kBursts; ++n) player.afterLists += sendStep(GameMessage::MessageNotify, burst(n));
    start(player);
    show();
    ASSERT_TRUE(tap("chatChannelButton"));
    eng::Node* row8 = nullptr;
    for (eng::Node* n : h().byType<eng::ui::Button>(window()->ChannelList()))
        if (n->name() == "channelButton" && n->tag() == 8) row8 = n;
    ASSERT_NE(row8, nullptr);
    ASSERT_TRUE(h().tap(row8));
    ASSERT_TRUE(w->until([&] { return w->user()->GetChatChannel() == 8; }));
    w->frame();
    send("hello");
    ChatMessagePanel* whole = window()->ChatList(0);
    ASSERT_TRUE(w->until([&] { return !texts(whole).empty() && texts(whole).back() == "line 9"; }));
    // Counted after the first burst, so nodes made for the first lines belong to the baseline.
    // From here on lines must reuse what exists.
    const std::map<std::string, int> before = chatNodeCounts(h());
    send("more");
    const std::string last = "line " + std::to_string(kBursts * 10 - 1);
    ASSERT_TRUE(w->until([&] { return texts(whole).back() == last; }));
    w->frame();
    EXPECT_EQ(chatNodeCounts(h()), before);
    // The bursts alone bring nine lines each to this list, 270 in all, and the list keeps the
    // newest kLineCount of them.
    EXPECT_EQ(whole->ShownLines(), size_t(ChatMessagePanel::kLineCount));
    EXPECT_EQ(window()->ChatList(3)->ShownLines(), size_t(kBursts));
    // The last guild line is number 3 of the last burst: 29 * 10 + 3 = 293, which is 300 - 7.
    EXPECT_EQ(texts(window()->ChatList(1)).back(), "line " + std::to_string(kBursts * 10 - 7));
    // Both requests are in what the client sent, in order.
    EXPECT_EQ(requests(), (Lines{chatRequest(1, 0, "", "hello"), chatRequest(1, 0, "", "more")}));
}

}  // namespace chat_window_test
