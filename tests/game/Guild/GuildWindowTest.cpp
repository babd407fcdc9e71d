// The guild window (slot 64) on the world scene of a logged-in player: the
// rows' fill and its bounds, the member rows with their details request,
// the invite tab's refusals by byte length and its keyboard lift, the
// applicants with their requests and badge, the banishment closing the
// window and then the guild hall inside one hand-over, the lists' node
// counts over many refreshes, and the last-week page on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildApprovalPanel.h"
#include "Classes/Guild/GuildInvitationPanel.h"
#include "Classes/Guild/GuildLastWeekContributionPanel.h"
#include "Classes/Guild/GuildMemberListPanel.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Guild/GuildPanelRows.h"
#include "Classes/Guild/GuildRankPanelRows.h"
#include "Classes/Guild/GuildTabMenuPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Battle/Battle.h"
#include "Classes/Player/User.h"
#include "Classes/Raid/Raid.h"
#include "Classes/Player/World.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextField.h"
#include "framework/Base/TextFormat.h"
#include "tests/game/Dialogs/DialogTestParts.h"
#include "tests/game/Dialogs/DialogWorld.h"
#include "tests/game/Guild/GuildWindowBodies.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"
#include "tests/support/TextLanguage.h"

namespace guild_window_test {

namespace gb = guild_window_bodies;
using eng::test::PanelTest;
using Lines = std::vector<std::string>;

// The fixture rules' member bound, and so the member list's rows.
constexpr size_t kRows = 30;

// Opens the guild window through its normal opener. The guild record is delivered in the
// constructor's body, after the base is set up, so every test starts with guild number 4242, which
// the details request of a member carries.
struct Window : PanelTest<GuildTabMenuPanel> {
    Window() : PanelTest(PanelType::GuildTabMenuPanel, [](PanelManager&) { ShowGuildTabMenu(); }) {
        gb::deliver(gb::guildInfo());
    }
    GuildTabMenuPanel* window() const { return panel(); }
    // The names rows 0.. show, in list order.
    static Lines names(const RowPool& rows) {
        Lines out;
        for (size_t i = 0; i < rows.Filled(); ++i)
            if (auto* l = FindNamed<eng::Label>(rows.At(i), "name")) out.push_back(l->text());
        return out;
    }
    // Counts the items the list view holds, which can differ from the rows built. A missing page
    // or list gives size_t(-1), which cannot be mistaken for an empty list.
    static size_t listed(const PanelBase* page) {
        auto* list = page ? FindNamed<eng::ui::ListView>(page, "list") : nullptr;
        return list ? list->items().size() : size_t(-1);
    }
};

std::string h64(int64_t v) { return rowkit::h64(v); }

// --- the fill ---

TEST(GuildRowsFill, RowsStopAtTheirCountAndAStepStopsOrAbortsThere) {
    eng::test::WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    // The expected numbers follow from three rules. The fill ends at the smaller of count and five
    // rows; Stop hides its own row and the rest; Abort leaves visible whatever was shown before,
    // and at least the rows up to its own.
    struct Case {
        const char* what;
        size_t before;  // rows shown by the fill before
        size_t count;
        int stopAt, abortAt;  // -1: never
        // For an abort this is the larger of the rows shown before and the aborting row's index
        // plus 1: 4 before and an abort at 1 give 4, while 1 before and an abort at 3 also give 4.
        size_t shown;
        // The call that stops or aborts is counted too, so a stop at index 2 means 3 calls
        // although 2 rows are shown.
        size_t filled;  // fill calls
    };
    const Case cases[] = {
        {"fewer records than rows", 0, 3, -1, -1, 3, 3},
        {"as many records as rows", 0, 5, -1, -1, 5, 5},
        {"more records than rows: the rows end it", 0, 9, -1, -1, 5, 5},
        {"a missing record hides it and the rest", 4, 5, 2, -1, 2, 3},
        {"an abort keeps the rows shown before", 4, 5, -1, 1, 4, 2},
        {"an abort past those shown before shows its own row", 1, 5, -1, 3, 4, 4},
        {"an abort at the top of an empty list shows that row", 0, 5, -1, 0, 1, 1},
        {"no records", 5, 0, -1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RowPool pool;
        pool.Build(5, {LayoutRow("", Points(10, 10), {0, 0}, 0)});
        // Shows the first rows without filling them, which stands for the fill that came before.
        pool.Refill(c.before, nullptr);
        size_t calls = 0;
        const size_t shown = FillGuildRows(pool, c.count, [&](eng::ui::Widget*, size_t i) {
            ++calls;
            if (int(i) == c.stopAt) return GuildRowStep::Stop;
            if (int(i) == c.abortAt) return GuildRowStep::Abort;
            return GuildRowStep::Next;
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(calls, c.filled);
        // Goes over all five rows, so a row left visible past the end is noticed as well.
        for (size_t i = 0; i < pool.Size(); ++i) EXPECT_EQ(pool.At(i)->isVisible(), i < c.shown) << i;
    }
}

TEST(GuildRankMark, TheFirstThreePlacesByIconTheRestByNumber) {
    eng::test::WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    std::vector<NodeRow> rows = {LayoutRow("", Points(100, 50), {0, 0}, 0)};
    // The nodes of the mark are added to the layout before the pool is built from it;
    // SetGuildRankMark then works on the nodes of the finished row.
    AddGuildRankMark(rows, 0);
    RowPool pool;
    pool.Build(1, rows);
    eng::Node* row = pool.At(0);
    ASSERT_NE(row, nullptr);
    struct Case {
        int place;
        bool icon, number;
        const char* frame;
        const char* text;
    };
    // Places 1 and 3 use an icon, 4 and 10 a number. With 0 or a negative place, neither is shown.
    const Case cases[] = {{1, true, false, "ranking_icon1.png", ""}, {3, true, false, "ranking_icon3.png", ""},
                          {4, false, true, "", "4"},                  {10, false, true, "", "10"},
                          {0, false, false, "", ""},                  {-2, false, false, "", ""}};
    // One row serves all cases, as pooled rows do in use, so each call has to hide what the one
    // before had shown: the icon of place 3 must be gone at 4, and the number of place 10 at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        SetGuildRankMark(row, c.place);
        auto* icon = FindNamed<eng::Sprite>(row, "rankIcon");
        auto* number = FindNamed<eng::Label>(row, "rankNumber");
        ASSERT_TRUE(icon && number);
        EXPECT_EQ(icon->isVisible(), c.icon);
        EXPECT_EQ(number->isVisible(), c.number);
        if (c.number) {
            EXPECT_EQ(number->text(), c.text);
        }
    }
}

// --- the window ---

TEST(GuildWindow, OpensOnTheMemberListWithTheApproveMarkFromItsBadge) {
    // Without applicants the mark stays off; two notifications turn it on. Marks 0 and 1 stay dark
    // in both rounds.
    for (int waiting : {0, 2}) {
        SCOPED_TRACE(waiting);
        Window t;
        ASSERT_TRUE(t.ready()) << t.error();
        EXPECT_EQ(t.window()->CurrentTab(), GuildTabMenuPanel::kMemberList);
        EXPECT_TRUE(t.window()->MemberList()->isVisible());
        EXPECT_FALSE(t.window()->Invitation()->isVisible());
        EXPECT_FALSE(t.window()->Approval()->isVisible());
        for (int i = 0; i < waiting; ++i) World::GetInstance()->AddNotification(NOTIFICATION_GUILD_ADMISSION);
        t.frame();  // the window is refreshed every frame
        EXPECT_FALSE(t.window()->Tabs().Mark(0)->isVisible());
        EXPECT_FALSE(t.window()->Tabs().Mark(1)->isVisible());
        EXPECT_EQ(t.window()->Tabs().Mark(2)->isVisible(), waiting > 0);
        // Closed by its button, opened again on the member list.
        t.window()->changeTab(GuildTabMenuPanel::kInvite);
        ASSERT_TRUE(t.tap("close"));
        t.frame();
        // Closing empties the panel slot, so the opener below has to fill it again.
        EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::GuildTabMenuPanel), nullptr);
        ShowGuildTabMenu();
        t.frame();
        ASSERT_NE(t.window(), nullptr);
        EXPECT_EQ(t.window()->CurrentTab(), GuildTabMenuPanel::kMemberList);
    }
}

// Members fewer than, as many as and (held by the model under a higher
// bound) never more than the rows: each shown row is one member in order.
TEST(GuildWindow, MemberRowsFollowTheModelUpToTheRows) {
    // No members, some, and exactly as many as there are rows.
    for (int count : {0, 3, int(kRows)}) {
        SCOPED_TRACE(count);
        Window t;
        ASSERT_TRUE(t.ready()) << t.error();
        std::vector<gb::Member> members = gb::members(count);
        gb::deliver(gb::memberList(1, members));
        const GuildMemberListPanel* list = t.window()->MemberList();
        // The rows are built up front for the bound of 30, whatever the number of members; filling
        // just decides which of them are in use.
        ASSERT_EQ(list->Rows().Size(), kRows);
        EXPECT_EQ(list->Rows().Filled(), size_t(count));
        EXPECT_EQ(Window::listed(list), size_t(count)) << "rows past the members are out of the list";
        // gb::members gives one grade and falling contributions (9999, 9998 and so on), so the
        // model's sorting leaves them as they are and the names can be compared in the order
        // written.
        Lines want;
        for (const gb::Member& m : members) want.push_back(m.name);
        EXPECT_EQ(Window::names(list->Rows()), want);
    }
}

TEST(GuildWindow, AMemberRowShowsItsRecordAndOnlineOrTheTimeSinceLogout) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    // Ann leads, is online and has level 42. Bo has grade 9, level 0 and is offline with a logout
    // time of 1. Grade 1 sorts before 9, so Ann is in row 0 and Bo in row 1.
    std::vector<gb::Member> members = {{71, "Ann", 1, 1234567, 55, 42, 1, 0}, {72, "Bo", 9, 10, 2, 0, 0, 1}};
    gb::deliver(gb::memberList(1, members));
    TextManager* tm = TextManager::GetInstance();
    eng::Node* ann = t.window()->MemberList()->Rows().At(0);
    eng::Node* bo = t.window()->MemberList()->Rows().At(1);
    EXPECT_EQ(FindNamed<eng::Label>(ann, "grade")->text(), "[" + tm->GetTextData("GUILD_GRADE_LEADER") + "]");
    // The amount is written as plain digits, without separators between the thousands.
    EXPECT_EQ(FindNamed<eng::Label>(ann, "contribution")->text(), tm->GetTextData("GUILD_CONTRIBUTION") + " 1234567 pt");
    EXPECT_EQ(FindNamed<eng::Label>(ann, "lastWeek")->text(),
              "(" + tm->GetTextData("GUILD_TAB_LAST_WEEK_CONTRIBUTION") + " 55 pt)");
    EXPECT_EQ(FindNamed<eng::Label>(ann, "level")->text(), tm->GetTextData("GUILD_TOTAL_LEVEL") + " 42");
    EXPECT_TRUE(FindNamed(ann, "online")->isVisible());
    EXPECT_FALSE(FindNamed(ann, "logout")->isVisible());
    // Grade 9 names no grade: the row keeps the text it had.
    EXPECT_EQ(FindNamed<eng::Label>(bo, "grade")->text(), "[" + tm->GetTextData("GUILD_MEMBER_GRADE_MEMBER") + "]");
    EXPECT_FALSE(FindNamed(bo, "online")->isVisible());
    EXPECT_TRUE(FindNamed(bo, "logout")->isVisible());
    // The text tells the time since the logout and has no fixed value to compare with, so it just
    // has to be there.
    EXPECT_FALSE(FindNamed<eng::Label>(bo, "logout")->text().empty());
}

// Names that fill their fields with no zero behind them stop inside the
// field (the records keep a name to 25 bytes) and run into nothing after.
TEST(GuildWindow, NamesFillingTheirFieldsStopThere) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    // 26 letters fill the 26-byte field to its last byte. In a list the number of the next record
    // follows directly, so a read without a bound would run into it.
    const std::string member(26, 'N'), applicant(26, 'A');
    gb::deliver(gb::memberList(1, {{91, member, 6, 5, 5, 3, 1, 0}, {92, "Next", 6, 1, 1, 3, 1, 0}}));
    gb::deliver(gb::applicants({{93, applicant, 4}, {94, "Then", 4}}));
    // The 26th letter is lost: 25 are kept, and the record after it is still read at its proper
    // place.
    EXPECT_EQ(Window::names(t.window()->MemberList()->Rows()), Lines({member.substr(0, 25), "Next"}));
    EXPECT_EQ(Window::names(t.window()->Approval()->Rows()), Lines({applicant.substr(0, 25), "Then"}));
}

TEST(GuildWindow, TheDetailsButtonAsksForItsMemberAndNothingOnceTheRowIsEmpty) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    gb::deliver(gb::memberList(1, gb::members(2)));
    // Requests and sounds are compared from here on, so what opening the window caused does not
    // count.
    t.mark();
    // The button found is that of the first row, which belongs to member 1001.
    ASSERT_TRUE(t.tap("details"));
    GameController::GetInstance()->HideResponseWaiting();  // as the answer does
    t.window()->MemberList()->AskDetails(1);
    t.frame();
    gb::deliver(gb::memberList(1, gb::members(1)));
    // The list has shrunk to one member, so index 1 no longer names anybody. It and -1 must be
    // ignored, which leaves the two requests made before.
    t.window()->MemberList()->AskDetails(1);
    t.window()->MemberList()->AskDetails(-1);
    t.frame();
    // The body is the guild's number followed by the member's.
    EXPECT_EQ(t.requests(), Lines({"368 " + h64(gb::kGuildNo) + h64(1001), "368 " + h64(gb::kGuildNo) + h64(1002)}));
    EXPECT_TRUE(t.sounds().empty()) << "the details button plays nothing";
}

// --- the invite tab ---

TEST(GuildInvite, NamesAreRefusedByTheirByteLength) {
    // The limit counts bytes and not characters, so names made of this letter reach it after 8
    // characters.
    const std::string hangul = "\xea\xb0\x80";  // one character, three bytes
    auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    struct Case {
        const char* what;
        std::string typed;
        const char* refusal;  // nullptr: sent
        // Whether the typed name stays in the field after a refusal. One that is too long stays to
        // be shortened; one with a forbidden word is cleared, as is a name that was sent.
        bool kept;
    };
    // 24 bytes pass and 25 do not: 8 * 3 = 24 is sent, while 9 * 3 = 27 and 13 * 2 = 26 are
    // refused. The last case breaks both rules with 33 bytes and gets the answer for the forbidden
    // word, so that check comes first.
    const Case cases[] = {
        {"one byte", "A", nullptr, false},
        {"24 bytes", std::string(24, 'a'), nullptr, false},
        {"25 bytes", std::string(25, 'a'), "ERROR_NAME_INVALID_NAME", true},
        {"8 characters of 3 bytes", times(hangul, 8), nullptr, false},
        {"9 characters of 3 bytes", times(hangul, 9), "ERROR_NAME_INVALID_NAME", true},
        {"13 characters of 2 bytes", times("\xc3\xa9", 13), "ERROR_NAME_INVALID_NAME", true},
        {"a forbidden word", "xbadx", "ERROR_INSULT", false},
        {"a forbidden word and too long", "bad" + std::string(30, 'z'), "ERROR_INSULT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window t;
        ASSERT_TRUE(t.ready()) << t.error();
        // The forbidden words are set for this case's window, so "xbadx" is refused because it
        // contains one of them.
        dialog_world::ForbidWords({"bad"});
        t.window()->changeTab(GuildTabMenuPanel::kInvite);
        t.frame();
        ASSERT_TRUE(dialog_test::TypeInto(t, "name", c.typed));
        t.mark();
        ASSERT_TRUE(t.tap("confirm"));
        const std::string& left = t.window()->Invitation()->TypedName();
        if (!c.refusal) {
            // The request holds the length in one byte and then the name in a field of 25 bytes,
            // so the longest name allowed still leaves one byte free behind it.
            EXPECT_EQ(t.requests(), Lines({"346 " + rowkit::h8(int64_t(c.typed.size())) + rowkit::textField(c.typed, 25)}));
            EXPECT_EQ(left, "");
            continue;
        }
        EXPECT_TRUE(t.requests().empty());
        const std::string text = TextManager::GetInstance()->GetTextData(c.refusal);
        // The text about a forbidden word has a place for the typed name, which must be filled in
        // before comparing. The other text is shown as it stands.
        const std::string shown = std::string(c.refusal) == "ERROR_INSULT" ? TextFormat::Format(text, c.typed) : text;
        // The refusal may appear as a system message or as a label on the screen; either will do.
        EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage(shown) || !t.h().labelsWithText(shown).empty());
        EXPECT_EQ(left, c.kept ? c.typed : "");
        // The panel's own copy of the name and the text in the field must not drift apart, for
        // instance when one is cleared and the other is not.
        EXPECT_EQ(t.window()->Invitation()->Entry().Field()->text(), left);
    }
}

TEST(GuildInvite, AnEmptyNameSendsNothingAndTheKeyboardLiftsTheWindowOnceAndDropsItOnce) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    t.window()->changeTab(GuildTabMenuPanel::kInvite);
    t.frame();
    eng::Node* window = t.window()->Named("window");
    // The resting height of the window. Every later position is compared with it, so a lift or
    // drop that ran twice would show.
    const float y = window->position().y;
    t.mark();
    // An empty name plays the button's sound but sends no request.
    ASSERT_TRUE(t.tap("confirm"));
    EXPECT_TRUE(t.requests().empty());
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
    ASSERT_TRUE(t.tap("name"));
    // Gives the movement of the window the frames it needs before the height is compared.
    t.frame(20);
    EXPECT_FLOAT_EQ(window->position().y, y + 100);
    // Typed and confirmed with the keyboard open: sent as typed, and the
    // keyboard's close drops the window back.
    ASSERT_TRUE(t.h().typeText("Kai"));
    ASSERT_TRUE(t.tap("confirm"));
    t.frame(20);
    EXPECT_EQ(t.requests(), Lines({"346 03" + rowkit::textField("Kai", 25)}));
    EXPECT_EQ(t.h().keyboardField(), nullptr);
    EXPECT_FLOAT_EQ(window->position().y, y);
    // No field has the keyboard: nothing drops further.
    EXPECT_FALSE(t.h().closeKeyboard());
    // The name was cleared when it was sent, so confirming again sends nothing, and with no
    // keyboard open the window must not sink below its resting place.
    ASSERT_TRUE(t.tap("confirm"));
    t.frame(20);
    EXPECT_FLOAT_EQ(window->position().y, y);
    EXPECT_EQ(t.requests().size(), 1u);
}

// The name's font size follows the language, the tabs' width the language of
// the pictures (Thai takes the English ones).
TEST(GuildInvite, TheNameFontAndTheTabsByLanguage) {
    struct Case {
        int32_t language;
        float nameSize;
        float tabWidth;
    };
    // Korean and both Chinese languages use size 22, the others 16. The tabs are 155 wide in
    // English and Thai and 143 in the other four, so the two sizes do not follow the same
    // grouping.
    const Case cases[] = {{TEXT_LANGUAGE_ENGLISH, 16, 155},  {TEXT_LANGUAGE_KOREAN, 22, 143},
                          {TEXT_LANGUAGE_JAPANESE, 16, 143}, {TEXT_LANGUAGE_CHINESE, 22, 143},
                          {TEXT_LANGUAGE_CHINESE_TRADITIONAL, 22, 143}, {TEXT_LANGUAGE_THAI, 16, 155}};
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    eng::test::TextLanguage language;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        language.Set(int8_t(c.language));
        // The window is closed and opened again after each change of language, so that the sizes
        // read are those of a window built under the new one.
        PanelManager::GetInstance()->HidePanel(PanelType::GuildTabMenuPanel);
        t.frame();
        ShowGuildTabMenu();
        t.frame();
        ASSERT_NE(t.window(), nullptr);
        EXPECT_FLOAT_EQ(t.window()->Invitation()->Entry().Field()->fontSize(), c.nameSize);
        EXPECT_FLOAT_EQ(t.window()->Named("tab0")->contentSize().width, c.tabWidth);
    }
}

// --- the approve tab ---

TEST(GuildApprove, ApplicantsInArrivalOrderWithTheirRequestsAndTheBadge) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    // One message with three applicants. The approve tab is not the open one, and still its rows
    // have to be filled.
    gb::deliver(gb::applicants({{501, "Wren", 12}, {502, "Osk", 0}, {503, "Tam", 7}}));
    // Kept as a starting value, because opening the tab is checked as one step down from it.
    const int badge = World::GetInstance()->GetNotificationCount(NOTIFICATION_GUILD_ADMISSION);
    ASSERT_GT(badge, 0);
    GuildApprovalPanel* approve = t.window()->Approval();
    EXPECT_EQ(Window::names(approve->Rows()), Lines({"Wren", "Osk", "Tam"})) << "filled while hidden";
    const std::string lv = TextManager::GetInstance()->GetTextData("GUILD_TOTAL_LEVEL");
    // Level 0 is written out as a number and not left blank.
    EXPECT_EQ(FindNamed<eng::Label>(approve->Rows().At(1), "level")->text(), lv + " 0");
    t.window()->changeTab(GuildTabMenuPanel::kApprove);
    t.frame();
    EXPECT_EQ(World::GetInstance()->GetNotificationCount(NOTIFICATION_GUILD_ADMISSION), badge - 1);
    t.mark();
    // The index counts rows, so 1 is Osk (502), 2 is Tam (503) and 0 is Wren (501). Row 3 is past
    // the last applicant, and its request must not be sent.
    approve->Send(GuildApprovalPanel::Ask::Accept, 1);
    approve->Send(GuildApprovalPanel::Ask::Refuse, 2);
    approve->Send(GuildApprovalPanel::Ask::Details, 0);
    approve->Send(GuildApprovalPanel::Ask::Accept, 3);
    t.frame();
    // 337 accepts and 341 refuses, each with the applicant's number alone. The details request for
    // an applicant carries guild number 0, where one for a member carries the guild's own.
    EXPECT_EQ(t.requests(), Lines({"337 " + h64(502), "341 " + h64(503), "368 " + h64(0) + h64(501)}));
    EXPECT_TRUE(t.sounds().empty());
    gb::deliver(PacketBuilder(GameMessage::AcceptGuildAdmissionRes).i64(502));
    // Sending the request did not touch the list; the applicant goes when the answer arrives, and
    // the rows behind him move up.
    EXPECT_EQ(Window::names(approve->Rows()), Lines({"Wren", "Tam"}));
    EXPECT_EQ(Window::listed(approve), 2u);
    // A notice about a refusal removes the applicant just as the answer to an own request does.
    gb::deliver(PacketBuilder(GameMessage::RefuseGuildAdmissionNotify).i64(501));
    EXPECT_EQ(Window::names(approve->Rows()), Lines({"Tam"}));
}

// --- lifetimes ---

// The guild hall's slot as a panel that closes itself on 360, as the hall
// does, noting whether the window's slot was already empty then.
struct HallStandIn : PanelBase {
    // Static, because the panel is gone from its slot by the time the test reads what it noted.
    // Being shared by every instance, it has to be cleared before use.
    static inline std::vector<std::string> heard;
    void Init(eng::Node* parent) override {
        AttachCounted(parent);
        rootNode = eng::create<eng::Node>();
        if (rootNode) addChild(rootNode);
        HidePanel(false);
    }
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float) override {}
    void ProcessPacket(const PacketBase* packet) override {
        if (!packet || packet->type() != GameMessage::BanishGuildMemberNotify) return;
        // Looked up at the moment the message arrives: an empty slot shows that the window handled
        // it first.
        const bool windowGone = !PanelManager::GetInstance()->GetPanel(PanelType::GuildTabMenuPanel);
        heard.push_back(windowGone ? "360 after the window" : "360 before the window");
        // Comes last, after the note is taken, since the panel gives up its own slot here.
        CloseSlot();
    }
};
const PanelRow kHallStandIn{PanelType::GuildPanel, "HallStandIn", &MakePanel<HallStandIn>};

// 360 reaches the window, which closes, and then the hall, read from its
// slot only then, which closes too; both are freed at the frame's end.
TEST(GuildWindow, ABanishmentClosesTheWindowAndThenTheGuildHall) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    PanelManager* pm = PanelManager::GetInstance();
    const PanelRow* hall = pm->PutPanelRow(PanelType::GuildPanel, &kHallStandIn);
    HallStandIn::heard.clear();
    ShowGuildPanel();
    t.frame();
    ASSERT_NE(pm->GetPanel(PanelType::GuildPanel), nullptr);
    eng::RefPtr<PanelBase> window(t.window());  // only to look at it after its slot let it go
    const PacketBase banished(GameMessage::BanishGuildMemberNotify, nullptr, 0);
    // A single hand-over has to close both panels. The slots are checked right after it, before
    // another frame has run.
    pm->ProcessPacket(&banished);
    EXPECT_EQ(pm->GetPanel(PanelType::GuildTabMenuPanel), nullptr);
    EXPECT_EQ(pm->GetPanel(PanelType::GuildPanel), nullptr);
    EXPECT_EQ(HallStandIn::heard, Lines({"360 after the window"}));
    t.frame();
    // The window has left the scene as well as its slot. Reading it here works because the
    // reference above still holds it.
    EXPECT_EQ(window->parent(), nullptr);
    pm->PutPanelRow(PanelType::GuildPanel, hall);
}

TEST(GuildWindow, ListsRefilledManyTimesKeepTheirNodeCount) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    // One round lists 1 to 7 members and 1 to 5 applicants, then refuses each applicant again.
    // Applicants are appended by the model, so without the refusals they would pile up from round
    // to round.
    auto refill = [&](int n) {
        gb::deliver(gb::memberList(1, gb::members(n % 7 + 1)));
        std::vector<gb::Applicant> a;
        for (int i = 0; i <= n % 5; ++i) a.push_back({600 + i, "A" + std::to_string(i), uint32_t(i)});
        gb::deliver(gb::applicants(a));
        for (const gb::Applicant& x : a) gb::deliver(PacketBuilder(GameMessage::RefuseGuildAdmissionRes).i64(x.userNo));
        t.frame();
    };
    // One round of every list length first: the pictures they use are
    // cached once.
    for (int n = 0; n < 35; ++n) refill(n);
    // Taken after round 34, which leaves 7 members listed. The second count follows refill(0) with
    // 1 member, so equal counts also show that the number of rows in use does not change the
    // number of live objects.
    const auto before = t.h().liveObjects();
    for (int n = 1; n <= 60; ++n) refill(n);
    refill(0);
    const auto after = t.h().liveObjects();
    // A type missing afterwards counts as 0. This loop sees just the types that were there before;
    // comparing the sizes at the end catches a type that is new.
    for (const auto& [type, count] : before) {
        auto it = after.find(type);
        EXPECT_EQ(it == after.end() ? 0 : it->second, count) << type;
    }
    EXPECT_EQ(after.size(), before.size());
}

// --- the last-week page ---

struct LastWeek : PanelTest<GuildLastWeekContributionPanel> {
    // Unlike the window above, no slot or opener is named here, and the test hands the page its
    // messages directly.
    LastWeek() : PanelTest([] {}) {}
};

TEST(GuildLastWeek, MembersInTheModelsOrderWithLastWeeksAmount) {
    LastWeek t;
    ASSERT_TRUE(t.ready()) << t.error();
    gb::deliver(gb::guildInfo());
    // Same grade: the bigger total first, whatever last week gave.
    const std::vector<gb::Member> members = {{81, "Lo", 6, 10, 1234567, 3, 0, 0}, {82, "Hi", 6, 900, 1, 4, 1, 0}};
    // The model has to receive the list before the page does, because the rows take their order
    // from it: the message names Lo first, the page shows Hi first.
    gb::deliver(gb::memberList(1, members));
    const PacketBuilder listBody = gb::memberList(1, members);
    const PacketBase list = listBody.packet();
    t.panel()->ProcessPacket(&list);
    EXPECT_EQ(Window::names(t.panel()->Rows()), Lines({"Hi", "Lo"}));
    // Lo is in the second row. The amount shown is last week's 1234567 and not his total of 10,
    // even though the total decides the order.
    EXPECT_EQ(FindNamed<eng::Label>(t.panel()->Rows().At(1), "contribution")->text(),
              TextManager::GetInstance()->GetTextData("GUILD_TAB_LAST_WEEK_CONTRIBUTION") + " 1234567 pt");
    EXPECT_TRUE(FindNamed(t.panel()->Rows().At(0), "online")->isVisible());
    EXPECT_TRUE(FindNamed(t.panel()->Rows().At(1), "logout")->isVisible());
    t.panel()->HidePanel(false);
    // The answer has no body. The page reports the banishment although it was hidden just before.
    const PacketBase banished(GameMessage::BanishGuildMemberRes, nullptr, 0);
    t.panel()->ProcessPacket(&banished);
    EXPECT_TRUE(dialog_test::Said(t.h(), "GUILD_MEMBER_BANISHED")) << "even while hidden";
}

// A player not yet set up holds no Guild: built, shown and handed a
// member list, the page fills nothing.
TEST(GuildLastWeek, WithoutAGuildModelNothingIsFilled) {
    eng::test::GameInScene game{SceneType::World};
    ASSERT_TRUE(game.ready());
    // The new user has not been set up, so it has no guild; the check below makes sure of that, as
    // the test would otherwise prove nothing.
    World::GetInstance()->ReplaceModels(std::make_unique<User>(), nullptr, nullptr);
    ASSERT_EQ(World::GetInstance()->GetUser()->GetGuild(), nullptr);
    auto* page = eng::create<GuildLastWeekContributionPanel>();
    ASSERT_NE(page, nullptr);
    // The calls run through the life of a page in order: built, shown, handed a list, updated.
    // Each of them has to cope with the missing guild.
    page->Init(game.scene());
    page->ShowPanel();
    const PacketBuilder listBody = gb::memberList(1, gb::members(2));
    const PacketBase list = listBody.packet();
    page->ProcessPacket(&list);
    page->UpdateUi(0);
    EXPECT_EQ(page->Rows().Filled(), 0u);
    // The page was created by hand and sits in no panel slot, so the test has to release it
    // itself.
    eng::releaseAtFrameEnd(page);
}

}  // namespace guild_window_test
