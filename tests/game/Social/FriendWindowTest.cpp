// The friends window on the world scene: friend rows and their buttons from
// the model's states, every button's request, the tabs, the requests badge
// and the count, the answers refreshing hidden tabs, the register tab's
// name checks and keyboard, and the random quest's tab links.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/ContentLinks.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"
#include "Classes/Social/FriendListPanel.h"
#include "Classes/Social/FriendPanel.h"
#include "Classes/Social/FriendRegisterPanel.h"
#include "Classes/Social/FriendRequestPanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "Server/CommonData/InsultTable.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextField.h"
#include "tests/game/Social/FriendRecords.h"
#include "tests/support/PanelTest.h"

namespace friend_window_test {

using friend_records::AskerRecord;
using friend_records::Hex;
using friend_records::HexField;
using friend_records::Mate;
using Lines = std::vector<std::string>;

// Fixture for the tests of this window. Each test gets its own harness with the window opened
// through ShowFriend. A test changes the data with model() or deliver(), acts with tapIn() or
// t.tap(), and then compares the requests and sounds collected since the last t.mark().
struct Window : ::testing::Test {
    eng::test::PanelTest<FriendPanel> t{PanelType::FriendPanel, [](PanelManager&) { ShowFriend(); }};
    FriendPanel* w = nullptr;
    int32_t now = 0;

    // A fatal failure here makes gtest skip the test body, so the tests can use w without checking
    // it for null.
    void SetUp() override {
        ASSERT_TRUE(t.ready()) << t.error();
        w = t.panel();
        // Read once per test, because the rows show how long ago a friend left. The tables
        // subtract an age from this value instead of naming fixed times.
        now = int32_t(CurrentServerTime());
    }
    // The model set, then the tab chosen again (which refreshes it).
    void model(const std::vector<Mate>& mates, const std::vector<ClientGamePacket::FriendRequestInfo>& askers = {},
               const std::vector<ClientGamePacket::FriendRequestInfo>& recommended = {}) {
        // SetFriends changes the data alone, so the open tab is chosen again to redraw its rows.
        // The other tabs are not chosen here; a test that reads their rows has to change to them
        // afterwards.
        friend_records::SetFriends(mates, askers, recommended);
        w->changeTab(w->CurrentTab());
        t.frame();
    }
    // A server message as the controller hands it on: the model, then the panels.
    void deliver(const PacketBuilder& b) {
        const PacketBase p = b.packet();
        // The world must take the message before the panels do, because the panels redraw from the
        // model that the world has just updated.
        World::GetInstance()->ProcessPacket(&p);
        PanelManager::GetInstance()->ProcessPacket(&p);
        t.frame();
    }
    eng::ui::Widget* row(const RowPool& rows, size_t i) const { return rows.At(i); }
    // Looks below one node and not in the whole window, since the rows of a pool repeat the same
    // child names. The result can be null, which text() and tapIn() check for.
    template <class T = eng::Node>
    T* in(eng::Node* under, const std::string& name) const {
        return FindNamed<T>(under, name);
    }
    std::string text(eng::Node* under, const std::string& name) const {
        auto* l = in<eng::Label>(under, name);
        return l ? l->text() : "<none>";
    }
    // True means that the node was found and the tap delivered, not that anything was sent. A tap
    // on a disabled energy button also returns true, with an empty request list.
    bool tapIn(eng::Node* under, const std::string& name) {
        eng::Node* n = in(under, name);
        if (!n || !t.h().tap(n)) return false;
        t.frame();
        // The server's answer would end the wait.
        GameController::GetInstance()->HideResponseWaiting();
        t.frame();
        return true;
    }
    std::string tr(const char* alias) const { return TextManager::GetInstance()->GetTextData(alias); }
    // A message counts as said whether it is the current system message or the text of some label
    // on the scene.
    bool said(const std::string& text) {
        return GameController::GetInstance()->checkSameSystemMessage(text) || !t.h().labelsWithText(text).empty();
    }
};

// Walks three friend lists through the same window in turn, so the rows must also lose what the
// list before had put into them.
TEST_F(Window, FriendRowsAndTheirButtonsFollowTheModel) {
    struct RowSeen {
        std::string name, points;
        bool online;
        std::string logout;  // "" while hidden
        bool energy;
    };
    // One list of friends, the rows expected from it in the same order, and whether the send-all
    // button is enabled.
    struct Case {
        const char* what;
        std::vector<Mate> mates;
        std::vector<RowSeen> rows;
        bool sendAll;
    };
    // Ages are cut down to whole units, not rounded: 5430 seconds are one and a half hours and
    // read "1 hours ago", two days and five hours read "2 days ago", and 30 seconds read "0
    // minutes ago". An online friend's old logout time has no effect, and negative points are
    // shown as they are.
    const Case cases[] = {
        {"each way of being away",
         {{11, "Online", true, true, now - 99999, 120},
          {12, "NinetyMinutes", false, false, now - 5400 - 30, 0},
          {13, "TwoDaysFive", false, true, now - 2 * 86400 - 5 * 3600, 7},
          {14, "HalfMinute", false, false, now - 30, -3}},
         {{"Online", "120 pt", true, "", true},
          {"NinetyMinutes", "0 pt", false, "1 hours ago", false},
          {"TwoDaysFive", "7 pt", false, "2 days ago", true},
          {"HalfMinute", "-3 pt", false, "0 minutes ago", false}},
         true},
        {"no friend can be sent energy",
         {{21, "A", true, false, 0, 1}, {22, "B", false, false, now - 120, 2}},
         {{"A", "1 pt", true, "", false}, {"B", "2 pt", false, "2 minutes ago", false}},
         false},
        {"no friends", {}, {}, false},
    };
    FriendListPanel* list = w->ListTab();
    ASSERT_NE(list, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model(c.mates);
        // Fatal, because the loop below reads the row of each expected index.
        ASSERT_EQ(list->Rows().Filled(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            SCOPED_TRACE(i);
            eng::Node* r = row(list->Rows(), i);
            const RowSeen& e = c.rows[i];
            EXPECT_TRUE(t.h().isShown(r));
            EXPECT_EQ(text(r, "friendName"), e.name);
            EXPECT_EQ(text(r, "friendPoints"), e.points);
            EXPECT_EQ(in(r, "friendOnline")->isVisible(), e.online);
            EXPECT_EQ(in(r, "friendLogout")->isVisible(), !e.online);
            // The logout label is hidden for an online friend, so its text is compared just for
            // those who are away.
            if (!e.online) {
                EXPECT_EQ(text(r, "friendLogout"), e.logout);
            }
            // The button and its two pictures must agree: when energy can be sent the button is
            // enabled and the On picture shows, otherwise the Off picture.
            EXPECT_EQ(in<eng::ui::Button>(r, "friendEnergy")->isEnabled(), e.energy);
            EXPECT_EQ(in(r, "friendEnergyOn")->isVisible(), e.energy);
            EXPECT_EQ(in(r, "friendEnergyOff")->isVisible(), !e.energy);
            // No league table row: the row keeps its first picture.
            EXPECT_EQ(in<eng::Sprite>(r, "friendLeague")->frameName(), "pvp_bronze.png");
        }
        // The pool keeps its rows when the list gets shorter, so those past the filled ones must
        // be hidden. The cases go from four friends to two to none, which would reveal rows left
        // over from the case before.
        for (size_t i = c.rows.size(); i < list->Rows().Size(); ++i) EXPECT_FALSE(t.h().isShown(row(list->Rows(), i)));
        // One friend who can be sent energy is enough to enable send-all. With none, or with an
        // empty list, it is disabled.
        EXPECT_EQ(t.node<eng::ui::Button>("friendSendAll")->isEnabled(), c.sendAll) << "the any-energy flag";
    }
}

// The number of rows is capped, but the count text is not: 51 friends fill 50 rows and still read
// "51 / 50".
TEST_F(Window, MoreFriendsThanRowsFillFiftyRowsAndCountPastFifty) {
    model(friend_records::ManyMates(51, now));
    EXPECT_EQ(w->ListTab()->Rows().Size(), 50u);
    EXPECT_EQ(w->ListTab()->Rows().Filled(), 50u);
    EXPECT_EQ(text(w, "friendCount"), "51 / 50");
    model(friend_records::ManyMates(12, now));
    EXPECT_EQ(text(w, "friendCount"), "12 / 50");
    // 31 requests and 11 recommendations fill their 30 and 10 rows.
    std::vector<ClientGamePacket::FriendRequestInfo> askers, recommended;
    // One more entry than each tab has rows, numbered from 0 so that a name tells its place in the
    // list.
    for (int i = 0; i < 31; ++i) askers.push_back(AskerRecord(700 + i, "Asker" + std::to_string(i)));
    for (int i = 0; i < 11; ++i) recommended.push_back(AskerRecord(800 + i, "Rec" + std::to_string(i)));
    model({}, askers, recommended);
    // Choosing a tab refreshes it, so both are visited before their rows are counted.
    w->changeTab(FriendPanel::kTabRequest);
    w->changeTab(FriendPanel::kTabRecommend);
    t.frame();
    EXPECT_EQ(w->RequestTab()->Rows().Filled(), 30u);
    EXPECT_EQ(w->RecommendTab()->Rows().Filled(), 10u);
    // Index 9 is the last of the ten rows. Finding Rec9 there shows that the first ten are kept in
    // order and the eleventh, Rec10, is left out.
    EXPECT_EQ(text(w->RecommendTab()->Rows().At(9), "friendName"), "Rec9");
}

// Compares the exact bytes that each button sends. An expected line is the message number, a
// space, and the body in hex.
TEST_F(Window, EachButtonSendsItsRequest) {
    // The first id has eight different bytes, so a cut or reordered id would change the expected
    // hex. The second friend can't be sent energy and serves the case that sends nothing.
    model({{0x0102030405060708, "Energetic", true, true, 0, 5}, {77, "Tired", false, false, now - 60, 1}},
          {AskerRecord(0x1122, "Asker", 9)}, {AskerRecord(0x3344, "Suggested", 2)});
    FriendListPanel* list = w->ListTab();
    // The node to search under is given as a function, so the row is looked up after its tab has
    // been chosen and refreshed. The request for a recommended player carries the player's id, a
    // zero length byte and an empty 25-byte name field.
    struct Case {
        const char* what;
        int tab;
        std::function<eng::Node*()> under;
        const char* button;
        Lines sent;
    } cases[] = {
        {"energy", 0, [&] { return row(list->Rows(), 0); }, "friendEnergy", {"160 " + Hex(0x0102030405060708, 8)}},
        {"energy to a friend already sent some", 0, [&] { return row(list->Rows(), 1); }, "friendEnergy", {}},
        {"detail", 0, [&] { return row(list->Rows(), 1); }, "friendDetail", {"104 " + Hex(77, 8)}},
        {"send all", 0, [&] { return list; }, "friendSendAll", {"381 "}},
        {"accept", 1, [&] { return row(w->RequestTab()->Rows(), 0); }, "friendAccept", {"92 " + Hex(0x1122, 8)}},
        {"refuse", 1, [&] { return row(w->RequestTab()->Rows(), 0); }, "friendRefuse", {"96 " + Hex(0x1122, 8)}},
        {"request a recommended player", 2, [&] { return row(w->RecommendTab()->Rows(), 0); }, "friendRequest",
         {"88 " + Hex(0x3344, 8) + "00" + HexField("", 25)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->changeTab(c.tab);
        t.frame();
        // Marked after the tab change, so that the comparison below sees nothing but what the tap
        // itself caused.
        t.mark();
        ASSERT_TRUE(tapIn(c.under(), c.button));
        EXPECT_EQ(t.requests(), c.sent);
    }
    // Only send-all plays a sound of the list's buttons.
    w->changeTab(0);
    t.frame();
    t.mark();
    ASSERT_TRUE(tapIn(row(list->Rows(), 0), "friendDetail"));
    EXPECT_TRUE(t.sounds().empty());
    ASSERT_TRUE(tapIn(list, "friendSendAll"));
    EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_POPUP")});

    // A row whose record went since the last refresh sends nothing.
    eng::Node* stale = row(list->Rows(), 1);
    // Calls SetFriends directly and not model(), so the window isn't refreshed. The second row can
    // still be tapped, but the model no longer has a record for it.
    friend_records::SetFriends({{0x0102030405060708, "Energetic", true, true, 0, 5}});
    t.mark();
    ASSERT_TRUE(tapIn(stale, "friendDetail"));
    EXPECT_TRUE(t.requests().empty());
}

// Follows the energy flags through three server messages, with no tab change in between: the
// window has to redraw from the messages alone.
TEST_F(Window, EnergyAnswersSwitchTheButtons) {
    model({{1, "A", true, true, 0, 0}, {2, "B", true, true, 0, 0}});
    FriendListPanel* list = w->ListTab();
    // Finds the button again on each call, so the result doesn't depend on a widget kept from
    // before a refresh.
    auto energy = [&](size_t i) { return in<eng::ui::Button>(row(list->Rows(), i), "friendEnergy")->isEnabled(); };
    auto sendAll = [&] { return t.node<eng::ui::Button>("friendSendAll")->isEnabled(); };
    // The answer names friend 1, so just that row is switched off. Friend 2 can still be sent
    // energy, which keeps send-all enabled.
    deliver(PacketBuilder(GameMessage::SendEnergyRes).i64(1));
    EXPECT_FALSE(energy(0));
    EXPECT_TRUE(energy(1));
    EXPECT_TRUE(sendAll());
    // This answer has no body and applies to the whole list, so the remaining row and send-all go
    // off together.
    deliver(PacketBuilder(GameMessage::SendAllEnergyRes));
    EXPECT_FALSE(energy(1));
    EXPECT_FALSE(sendAll());
    // The charging message also names no friend and makes both rows and send-all available again.
    deliver(PacketBuilder(GameMessage::FriendEnergyChargingNotify));
    EXPECT_TRUE(energy(0));
    EXPECT_TRUE(energy(1));
    EXPECT_TRUE(sendAll());
}

// Taps through the tabs with no request waiting, then brings in one request and accepts it,
// checking the badge and both lists at each step.
TEST_F(Window, TabsBadgeAndCountBox) {
    model({{1, "A", true, false, 0, 0}});
    // The window opens on tab 0, whose button is disabled while it is open. The cases therefore
    // begin with tab 1 and come back to tab 0 last, which also leaves the requests tab hidden for
    // the part below.
    struct Case {
        int tab;
        const char* tabButton;
        bool countBox;
    } cases[] = {{1, "tab1", false}, {2, "tab2", false}, {3, "tab3", false}, {0, "tab0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        t.mark();
        ASSERT_TRUE(t.tap(c.tabButton));
        EXPECT_EQ(w->CurrentTab(), c.tab);
        EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_BUTTON")});
        EXPECT_FALSE(t.node<eng::ui::Button>(c.tabButton)->isEnabled()) << "the open tab's button is disabled";
        EXPECT_EQ(t.node("friendCountBox") != nullptr, c.countBox);
        // The model has no waiting request yet, so no tab may carry a badge, whichever one is
        // open.
        for (int i = 0; i < FriendPanel::kTabCount; ++i) EXPECT_EQ(t.node("friendBadge" + std::to_string(i)), nullptr);
    }
    // A request arriving while the requests tab is hidden: the badge within
    // a frame, and the row already there when the tab opens.
    deliver(PacketBuilder(GameMessage::RequestFriendNotify).i64(901).i32(0).i8(1).i16(40).text("Newcomer", 25).u8(0));
    // Checks the model first, so that a missing badge below points to the window and not to the
    // message.
    ASSERT_GT(World::GetInstance()->GetNotificationCount(NOTIFICATION_FRIEND_REQUEST), 0);
    EXPECT_NE(t.node("friendBadge1"), nullptr);
    for (int i : {0, 2, 3}) EXPECT_EQ(t.node("friendBadge" + std::to_string(i)), nullptr);
    ASSERT_TRUE(t.tap("tab1"));
    // The row was filled while its tab was hidden. The check is fatal because row 0 is read next.
    ASSERT_EQ(w->RequestTab()->Rows().Filled(), 1u);
    EXPECT_EQ(text(row(w->RequestTab()->Rows(), 0), "friendName"), "Newcomer");
    EXPECT_EQ(text(row(w->RequestTab()->Rows(), 0), "friendPoints"), "40 pt");
    // Accepting it: the friend joins the list, the request and badge go.
    deliver(PacketBuilder(GameMessage::ConfirmFriendRes)
                .i64(901).i32(0).i8(1).i16(40).u8(1).u8(1).i32(0).text("Newcomer", 25).u8(0));
    EXPECT_EQ(w->RequestTab()->Rows().Filled(), 0u);
    // The friend list is hidden behind the requests tab at this moment and must still gain its
    // row: one friend from the start and the one accepted make two.
    EXPECT_EQ(w->ListTab()->Rows().Filled(), 2u);
    EXPECT_EQ(t.node("friendBadge1"), nullptr);
    EXPECT_EQ(text(w, "friendCount"), "2 / 50");
}

// Sending a request must not take the player off the list by itself. A failure leaves both rows,
// and the success answer removes the player whose id it carries.
TEST_F(Window, ARecommendedPlayerLeavesOnlyAfterTheAnswer) {
    model({}, {}, {AskerRecord(41, "Stays"), AskerRecord(42, "Goes")});
    w->changeTab(FriendPanel::kTabRecommend);
    t.frame();
    ASSERT_EQ(w->RecommendTab()->Rows().Filled(), 2u);
    deliver(PacketBuilder(GameMessage::RequestFriendFail).i32(271));
    EXPECT_EQ(w->RecommendTab()->Rows().Filled(), 2u);
    deliver(PacketBuilder(GameMessage::RequestFriendRes).i64(42));
    ASSERT_EQ(w->RecommendTab()->Rows().Filled(), 1u);
    EXPECT_EQ(text(row(w->RecommendTab()->Rows(), 0), "friendName"), "Stays");
}

// Hands the event straight to the open window. Data id 64 leads to the recommended players and 66
// to the friend list, while 65 and -1 leave the tab alone. Where a move is expected the starting
// tab differs from the target, so a link that did nothing would fail.
TEST_F(Window, TheRandomQuestLinkChoosesATab) {
    struct Case {
        int16_t dataId;
        int before, after;
    } cases[] = {{64, 0, 2}, {66, 3, 0}, {65, 1, 1}, {-1, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataId);
        w->changeTab(c.before);
        PacketBuilder event(ClientEvent::RandomQuestGoEvent);
        event.i16(37).i16(c.dataId);
        const PacketBase go = event.packet();
        w->ProcessPacket(&go);
        EXPECT_EQ(w->CurrentTab(), c.after);
    }
    // A short event is no data id (logged), the tab stays.
    w->changeTab(3);
    // Holds the first number but not the data id that should follow it.
    PacketBuilder shortEvent(ClientEvent::RandomQuestGoEvent);
    shortEvent.i16(37);
    const PacketBase shortGo = shortEvent.packet();
    w->ProcessPacket(&shortGo);
    EXPECT_EQ(w->CurrentTab(), 3);
}

// The links reach the window where it is closed: the to-do entry opens it,
// the friend quests open it on the tab their quest names.
TEST_F(Window, TheToDoAndQuestLinksOpenTheWindowOnTheirTab) {
    // The quest flag chooses which event is built and which link function runs. The tab follows
    // the data id and not the type: 64 opens tab 2 for both type 37 and type 39, and an unknown id
    // such as 5 falls back to the friend list.
    struct Case {
        bool quest;
        int16_t type, dataId;
        int tab;
    } cases[] = {{false, 3, 0, 0}, {true, 37, 64, 2}, {true, 38, 66, 0}, {true, 39, 64, 2}, {true, 38, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.dataId));
        // The fixture has already opened the window, and so has the case before, so it is closed
        // first. From here on the test uses the panel it asks the manager for and leaves w alone.
        PanelManager::GetInstance()->HidePanel(PanelType::FriendPanel);
        t.frame();
        ASSERT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::FriendPanel), nullptr);
        PacketBuilder event(c.quest ? ClientEvent::RandomQuestGoEvent : ClientEvent::TodayWorkGoEvent);
        event.i16(c.type).i16(c.dataId);
        const PacketBase go = event.packet();
        if (c.quest) RunRandomQuestLink(*PanelManager::GetInstance(), go);
        else RunTodayWorkLink(*PanelManager::GetInstance(), go);
        t.frame();
        auto* opened = dynamic_cast<FriendPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::FriendPanel));
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(opened->CurrentTab(), c.tab);
    }
}

TEST_F(Window, TheRegisterTabSendsNamesThatFitAndRefusesLongerOnes) {
    struct Case {
        std::string name;
        Lines sent;
        bool refused;
    };
    // Nine characters of three bytes each. The name is short in characters but over the limit in
    // bytes, which shows that the limit counts bytes.
    std::string wide;
    for (int i = 0; i < 9; ++i) wide += "\xea\xb0\x80";  // 27 bytes
    // The body is a zero id, a length byte and a 25-byte name field. The longest name that is sent
    // has 24 bytes, written as hex 18; 25 bytes are refused. An empty name sends nothing and isn't
    // refused either.
    const Case cases[] = {
        {"", {}, false},
        {"Bo", {"88 " + Hex(0, 8) + "02" + HexField("Bo", 25)}, false},
        {std::string(24, 'n'), {"88 " + Hex(0, 8) + "18" + HexField(std::string(24, 'n'), 25)}, false},
        {std::string(25, 'o'), {}, true},
        {wide, {}, true},
    };
    FriendRegisterPanel* reg = w->RegisterTab();
    ASSERT_NE(reg, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        // Opens the register tab with the name already filled in, so the cases need no typing.
        ShowFriendRegisterWithName(c.name);
        t.frame();
        ASSERT_EQ(w->CurrentTab(), FriendPanel::kTabRegister);
        t.mark();
        ASSERT_TRUE(tapIn(reg, "friendRegisterSend"));
        EXPECT_EQ(t.requests(), c.sent);
        // The button sounds before the outcome matters: an empty or refused name plays the same
        // sound as one that is sent.
        EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_BUTTON")});
        // A sent name is emptied; a refused one stays for the player to mend.
        EXPECT_EQ(reg->Name(), c.refused ? c.name : "");
        if (c.refused) {
            EXPECT_TRUE(said(tr("ERROR_NAME_INVALID_NAME")));
        }
    }
}

TEST_F(Window, ANameWithAForbiddenWordIsToldWithTheWordAndEmptied) {
    // The test relies on this word being in the insult table, so a changed table fails here and
    // not further down with a less clear message.
    ASSERT_EQ(GetInsultDataByIndex(*CurrentTables(), 0), "word13");
    // The extra letter in front shows that the word is found inside a longer name, not just when
    // the whole name equals it.
    ShowFriendRegisterWithName("Xword13");
    t.frame();
    t.mark();
    ASSERT_TRUE(tapIn(w->RegisterTab(), "friendRegisterSend"));
    EXPECT_TRUE(t.requests().empty());
    // The message quotes the forbidden word from the table, not the name that was typed.
    EXPECT_TRUE(said(TextFormat::Format(tr("ERROR_INSULT"), std::string("word13"))));
    EXPECT_EQ(w->RegisterTab()->Name(), "");
    // The panel's name and the text in the field are checked separately, since both have to be
    // emptied.
    EXPECT_EQ(t.node<eng::ui::TextField>("friendRegisterName")->text(), "");
}

TEST_F(Window, TheKeyboardRaisesTheWholeWindowAndTypingFillsTheName) {
    ASSERT_TRUE(t.tap("tab3"));
    eng::Node* frame = t.node("friendFrame");
    ASSERT_NE(frame, nullptr);
    // The resting height is measured, so the test checks the distance moved and not a fixed place
    // on the screen.
    const float y = frame->position().y;
    ASSERT_TRUE(t.tap("friendRegisterName"));
    ASSERT_NE(t.h().keyboardField(), nullptr);
    // Gives the movement time to finish before the height is compared.
    t.h().advance(0.3f);
    EXPECT_FLOAT_EQ(frame->position().y, y + 100);
    ASSERT_TRUE(t.h().typeText("Typed"));
    t.frame();
    EXPECT_EQ(w->RegisterTab()->Name(), "Typed");
    t.mark();
    ASSERT_TRUE(tapIn(w->RegisterTab(), "friendRegisterSend"));
    EXPECT_EQ(t.requests(), Lines{"88 " + Hex(0, 8) + "05" + HexField("Typed", 25)});
    // Sending also closes the keyboard, and after the same time the frame is back at its resting
    // height.
    t.h().advance(0.3f);
    EXPECT_FLOAT_EQ(frame->position().y, y);
    EXPECT_EQ(t.h().keyboardField(), nullptr);
    // The field shows its placeholder again.
    EXPECT_EQ(t.node<eng::ui::TextField>("friendRegisterName")->text(), "");
}

TEST_F(Window, ClosingAndReopeningStartsOnTheFriendList) {
    // Leaves the friend list before closing, so the check after reopening would notice a window
    // that remembered its last tab.
    ASSERT_TRUE(t.tap("tab2"));
    t.mark();
    ASSERT_TRUE(t.tap("friendClose"));
    EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_POPUP")});
    t.frame();
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::FriendPanel), nullptr);
    ShowFriend();
    t.frame();
    // Closing removed the panel from the manager, so the reopened one is fetched again instead of
    // going through w.
    auto* again = dynamic_cast<FriendPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::FriendPanel));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->CurrentTab(), FriendPanel::kTabFriendList);
    // The back key closes the window, not only its tab.
    t.h().back();
    PanelManager::GetInstance()->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    t.frame();
    EXPECT_FALSE(again->isVisible());
}

}  // namespace friend_window_test
