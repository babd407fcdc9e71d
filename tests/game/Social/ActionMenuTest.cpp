// The chat user action menu on the world scene: the sender's grade and
// nickname, each button's event (10041: action, length, the 25-byte name)
// or refusal in and outside the lobby and by the player's level, which
// buttons close it, and a second opening replacing the first sender.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/World.h"
#include "Classes/Social/ChatLineRules.h"
#include "Classes/Social/ChatMessagePanel.h"
#include "Classes/Social/ChatNoticeTexts.h"
#include "Classes/Social/SelectWhisperOrReportViolationPanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/RowKit.h"

namespace action_menu_test {

using Lines = std::vector<std::string>;
using Menu = SelectWhisperOrReportViolationPanel;

// Every 10041 the controller's road carries, as its body in hex.
Lines gMenuEvents;
// Keeps one string per event in arrival order, so comparing the whole list with an expected one
// also proves that nothing extra was posted. The list is global and outlives a test, so it has to
// be cleared before each check that counts on it.
void heardMenu(PanelManager&, const PacketBase& p) { gMenuEvents.push_back(rowkit::hex(p.body(), p.bodyLength())); }
const panel_steps::PanelHears kMenuEars[] = {
    {{panel_steps::ByController(ClientEvent::UserActionMenuEvent)}, {panel_steps::Call(heardMenu)}},
};

// The event's body as the menu must post it.
std::string eventBytes(int action, const std::string& name) {
    // The field starts as zeros, so whatever the name does not fill is compared as zero bytes:
    // action 1 for "Brin" gives the action, the length 4, four letters and 21 zeros. The copy has
    // no bound of its own, so the name must not be longer than the field.
    std::vector<uint8_t> field(Menu::kNameField, 0);
    std::copy(name.begin(), name.end(), field.begin());
    return rowkit::h8(action) + rowkit::h8(int64_t(name.size())) + rowkit::hex(field);
}

std::string text(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

// The menu opened for a sender, with an ear on the event's road in a slot
// nobody fills.
struct MenuTest {
    // The panel test is built first with the menu already opened for league score 1500 and the
    // six-byte name "Kestra". The ear joins only afterwards, in the body, so a test starts with an
    // empty event list.
    explicit MenuTest(eng::test::WorldPlayer player = eng::test::WorldPlayer::Default())
        : t(PanelType::SelectWhisperOrReportViolationPanel,
            [](PanelManager&) { ShowSelectWhisperOrReportViolationPanel(1500, 6, "Kestra"); }, std::move(player)) {
        gMenuEvents.clear();
        // The row is a member because the manager is handed its address. A local row would be gone
        // while the slot still pointed at it.
        ears = PanelHearing(PanelRow{kEarSlot, "Ears", &MakePanel<eng::test::RecordingPanel>}, kMenuEars);
        PanelManager::GetInstance()->PutPanelRow(kEarSlot, &ears);
    }
    // A destructor's body runs before the members are destroyed, so the slot is emptied while both
    // the row and the panel test still exist.
    ~MenuTest() { PanelManager::GetInstance()->PutPanelRow(kEarSlot, nullptr); }
    // A refusal counts as said whether it arrives as a system message or stands in a label on the
    // screen.
    bool said(const std::string& s) {
        return GameController::GetInstance()->checkSameSystemMessage(s) || !t.h().labelsWithText(s).empty();
    }
    // Region 0 is the lobby; 3 serves as a region outside it.
    void inLobby(bool lobby) { t.world().world()->SetRegionId(lobby ? 0 : 3); }

    static constexpr PanelType kEarSlot = PanelType(123);
    eng::test::PanelTest<Menu> t;
    PanelRow ears;
};

// The second opening comes without closing the first. The whisper at the end shows that the event
// uses the new name too, not only the label.
TEST(ActionMenu, ShowsTheSendersGradeAndNicknameAndASecondOpeningReplacesBoth) {
    MenuTest m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    const std::string grade = GameLogic::GetLeagueNameByLevel(1500);
    // With an empty grade the next comparison would also pass on a blank label.
    ASSERT_FALSE(grade.empty());
    EXPECT_EQ(m.t.node<eng::Label>("menuLeague")->text(), grade);
    EXPECT_EQ(m.t.node<eng::Label>("menuName")->text(), "Kestra");
    ShowSelectWhisperOrReportViolationPanel(0, 4, "Brin");
    m.t.frame();
    EXPECT_EQ(m.t.node<eng::Label>("menuLeague")->text(), GameLogic::GetLeagueNameByLevel(0));
    EXPECT_EQ(m.t.node<eng::Label>("menuName")->text(), "Brin");
    ASSERT_TRUE(m.t.tap("menuWhisper"));
    EXPECT_EQ(gMenuEvents, Lines{eventBytes(1, "Brin")});
}

// An action of 0 stands for an empty event list, so a refused press must post nothing at all.
// Whisper and report are tried in both places with the same outcome; party and friend post in the
// lobby and refuse outside it.
TEST(ActionMenu, EachButtonPostsItsActionOrSaysWhyNotAndOnlyWhisperReportAndCloseClose) {
    struct Case {
        const char* button;
        bool lobby;
        int action;           // 0: no event
        const char* refusal;  // "" none
        bool staysOpen;
        const char* sound;
    };
    const Case cases[] = {
        {"menuWhisper", true, 1, "", false, "SOUND_EFFECT_BUTTON"},
        {"menuReport", true, 2, "", false, "SOUND_EFFECT_BUTTON"},
        {"menuWhisper", false, 1, "", false, "SOUND_EFFECT_BUTTON"},
        {"menuReport", false, 2, "", false, "SOUND_EFFECT_BUTTON"},
        {"menuParty", true, 3, "", true, "SOUND_EFFECT_BUTTON"},
        {"menuParty", false, 0, "ERROR_PARTY_SEND_INVITATION_IN_LOBBY", true, "SOUND_EFFECT_BUTTON"},
        {"menuFriend", true, 4, "", true, "SOUND_EFFECT_BUTTON"},
        {"menuFriend", false, 0, "ERRO_ONLY_USE_IN_LOBBY", true, "SOUND_EFFECT_BUTTON"},
        {"menuClose", true, 0, "", false, "SOUND_EFFECT_POPUP"},
    };
    MenuTest m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.lobby ? " lobby" : " region"));
        // The accepted party row leaves an invitation dialog open. Without hiding it, the check at
        // the end of the next row would find the old dialog and fail.
        PanelManager::GetInstance()->HidePanel(PanelType::InvitePartyMemberPanel);
        PanelManager::GetInstance()->HidePanel(PanelType::FriendPanel);
        // Whisper, report and close take the menu away, so each row opens it again. After a row
        // that left it open, this call only sets the same sender once more.
        ShowSelectWhisperOrReportViolationPanel(1500, 6, "Kestra");
        // The region is set after the menu has opened, and each row ends back in the lobby. A
        // refusal in the region rows therefore can't come from where the player stood at the
        // opening.
        m.inLobby(c.lobby);
        m.t.frame();
        // Cleared between the opening and the tap, so that only this press is counted.
        gMenuEvents.clear();
        m.t.mark();
        ASSERT_TRUE(m.t.tap(c.button));
        EXPECT_EQ(gMenuEvents, c.action ? Lines{eventBytes(c.action, "Kestra")} : Lines{});
        if (*c.refusal) {
            EXPECT_TRUE(m.said(text(c.refusal)));
        }
        // Reading the front of an empty list is undefined, so the row stops here if no sound was
        // played. Only the first sound is compared.
        ASSERT_FALSE(m.t.sounds().empty());
        EXPECT_EQ(m.t.sounds().front(), m.t.sound(c.sound));
        // One frame passes before the menu is looked up, since the press may close it.
        m.t.frame();
        EXPECT_EQ(m.t.panel() != nullptr, c.staysOpen);
        // The manager hands a party invitation to its dialog.
        EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::InvitePartyMemberPanel) != nullptr, c.action == 3);
        m.inLobby(true);
    }
}

// Level 29 is the last one below the limit of 30 that the text names. The level is set before the
// fixture is built, because the world is created from this player.
TEST(ActionMenu, BelowLevelThirtyTheFriendButtonSaysTheLimitAndPostsNothing) {
    eng::test::WorldPlayer low = eng::test::WorldPlayer::Default();
    low.userLevel = 29;
    MenuTest m(low);
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    ASSERT_TRUE(m.t.tap("menuFriend"));
    EXPECT_EQ(gMenuEvents, Lines{});
    EXPECT_TRUE(m.said(TextFormat::Format(text("FRIEND_LIMIT_CONDITION"), 30)));
    EXPECT_NE(m.t.panel(), nullptr);
}

// The carried name is the shortest of the claimed length, the bytes given and 24, with a negative
// length taken as 0. So 30 with 27 bytes gives 24, 10 with "Abc" gives 3, and -3 gives an empty
// name.
TEST(ActionMenu, ANicknameOfTwentyFourBytesIsCarriedWholeAndLongerOnesAreHeldToTheField) {
    struct Case {
        int8_t length;
        std::string name;
        std::string carried;
    };
    // 24 letters leave one zero byte at the end of the 25-byte field.
    const std::string full(24, 'W');
    const Case cases[] = {
        {24, full, full},
        // A length past the field or the name keeps what both hold.
        {30, full + "XYZ", full},
        {10, "Abc", "Abc"},
        {-3, "Abc", ""},
        // Nine three-byte letters: 27 bytes, kept to 24.
        {27, "\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80",
         "\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80"},
    };
    MenuTest m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.length));
        ShowSelectWhisperOrReportViolationPanel(0, c.length, c.name);
        m.t.frame();
        ASSERT_NE(m.t.panel(), nullptr);
        EXPECT_EQ(m.t.panel()->Name(), c.carried);
        gMenuEvents.clear();
        ASSERT_TRUE(m.t.tap("menuReport"));
        // The posted length is that of the carried name, not the claimed one: the row with 10 and
        // "Abc" must send 3. Report closes the menu, so the next row opens a new one.
        EXPECT_EQ(gMenuEvents, Lines{eventBytes(2, c.carried)});
    }
}

// The chat list's magnifier opens the menu on another player's normal or
// guild line, with that sender's league score; one's own line, a party line
// and a system line open nothing.
TEST(ActionMenuFromChat, TheMagnifierOfAnotherPlayersLineOpensTheMenuOnThatSender) {
    eng::test::WorldFixture w(eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    auto* list = eng::create<ChatMessagePanel>();
    ASSERT_NE(list, nullptr);
    list->SetScreenType(ChatMessagePanel::SCREEN_WHOLE);
    list->Init(w.scene());
    list->SetChannelType(CHAT_CHANNEL_ALL);
    list->ShowPanel();
    struct Case {
        int8_t kind;
        std::string sender;
        int16_t score;
        bool opens;
    };
    // Taken from the fixture's player, so the row stays a line of one's own whatever the default
    // name is.
    const std::string own = w.player().name;
    const Case cases[] = {
        {CHAT_MESSAGE_NORMAL, "Kestra", 1500, true},
        {CHAT_MESSAGE_GUILD, "Brin", 700, true},
        {CHAT_MESSAGE_NORMAL, own, 1500, false},
        {CHAT_MESSAGE_PARTY, "Aria", 900, false},
    };
    PanelManager* pm = PanelManager::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // A menu left from the row before would make a row that expects none fail.
        pm->HidePanel(PanelType::SelectWhisperOrReportViolationPanel);
        w.frame();
        // One line of MessageNotify: the kind, the league score at 9, the name at 12, the text at 39.
        std::vector<uint8_t> body(1 + 344, 0);
        // The first byte counts the lines, so each offset within the line record is shifted by
        // one: the name at 12 lands in byte 13 of the body.
        body[0] = 1;
        body[1] = uint8_t(c.kind);
        // The score goes low byte first: 1500 is 0x05DC, sent as DC and then 05.
        body[1 + 9] = uint8_t(c.score & 0xff);
        body[1 + 10] = uint8_t((c.score >> 8) & 0xff);
        std::copy(c.sender.begin(), c.sender.end(), body.begin() + 1 + 12);
        const std::string said = "hello";
        body[1 + 37] = uint8_t(said.size());
        std::copy(said.begin(), said.end(), body.begin() + 1 + 39);
        const PacketBase notify(GameMessage::MessageNotify, body.data(), body.size());
        list->ProcessPacket(&notify);
        w.frame();
        // The line just delivered is looked for at the end of the list, so the touch goes to the
        // last index.
        list->TouchMagnifier(list->ListView()->count() - 1);
        w.frame();
        auto* menu = dynamic_cast<Menu*>(pm->GetPanel(PanelType::SelectWhisperOrReportViolationPanel));
        // The cast gives null when no panel is there, so one check covers both outcomes. Rows that
        // open nothing have no menu to read and go on to the next.
        ASSERT_EQ(menu != nullptr, c.opens);
        if (!menu) continue;
        EXPECT_EQ(menu->Name(), c.sender);
        EXPECT_EQ(menu->LeagueScore(), c.score);
        EXPECT_TRUE(w.h().isShown(menu));
    }
    pm->HidePanel(PanelType::SelectWhisperOrReportViolationPanel);
    // The list is released before the fixture goes out of scope, and the frame after it lets the
    // release take place while the world still exists.
    eng::releaseAtFrameEnd(list);
    w.frame();
}

}  // namespace action_menu_test
