// The rename tickets' dialog: each ticket's checks at the name's whole byte
// length (and the forbidden words for a guild) with the bytes it sends, the
// second ticket after the first, what another ticket or the guild ticket
// without a guild keeps, and a rename answered by the peer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Dialogs/ConfirmChangeNickNamePanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "platform/engine/Label.h"
#include "platform/engine/TextField.h"
#include "tests/game/Dialogs/DialogTestParts.h"
#include "tests/game/Dialogs/DialogWorld.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"

namespace {

using Lines = std::vector<std::string>;
using eng::test::PanelTest;
using Rename = ConfirmChangeNickNamePanel;

constexpr int64_t kRenamePlayer = 880011;

// The expected request in the form requests() gives it: the message id in decimal, a space, then
// the body in hex. The name's length takes one byte and the name a field of 25 bytes, so the
// longest nickname accepted below, 24 bytes, leaves one byte of the field over.
std::string nicknameBytes(const std::string& n) {
    return std::to_string(GameMessage::CreateUserNameReq) + " " + rowkit::h8(int64_t(n.size())) +
           rowkit::textField(n, 25);
}
// The guild request differs from the nickname's in its widths: the length is a 16-bit value and
// the name's field has 37 bytes, one more than the 36 the dialog accepts. A name sent with the
// wrong one of the two requests therefore differs in the body as well as in the id.
std::string guildNameBytes(const std::string& n) {
    return std::to_string(GameMessage::ChangeGuildNameReq) + " " + rowkit::h16(int64_t(n.size())) +
           rowkit::textField(n, 37);
}

// The dialog as the ticket panel shows it: the ticket's id, then shown.
void showFor(Rename* d, int16_t ticket) {
    // The ticket goes in while the dialog is not yet shown anew. Hiding comes before showing
    // because a test below calls this twice without closing between, and the second ticket must
    // also start from a hidden dialog.
    d->SetData(ticket);
    d->HidePanel();
    d->ShowPanel();
}

TEST(Rename, EachTicketsChecksAtTheWholeByteLengthAndTheBytesSent) {
    // Each syllable takes three bytes in UTF-8, so nine make 27 bytes, over the nickname's 24. A
    // check that counted characters would see 9 and let the name through.
    const std::string hangul9 = [] {
        std::string s;
        for (int i = 0; i < 9; ++i) s += "\xEA\xB0\x80";  // 27 bytes, 9 characters
        return s;
    }();
    struct Case {
        const char* what;
        int16_t ticket;
        std::string typed;
        Lines sent;  // empty: refused with the ticket's text
    };
    // The rows stand on both sides of each limit: a nickname goes out from 2 to 24 bytes, a guild
    // name from 2 to 36. At 258 bytes a length cut to one byte would read 258 - 256 = 2 and pass.
    // The word "bad" stops a guild name even in the middle of it, but not a nickname.
    const std::vector<Case> cases = {
        {"an empty nickname", Rename::kNicknameTicket, "", {}},
        {"one byte", Rename::kNicknameTicket, "a", {}},
        {"two bytes", Rename::kNicknameTicket, "ab", {nicknameBytes("ab")}},
        {"24 bytes", Rename::kNicknameTicket, std::string(24, 'n'), {nicknameBytes(std::string(24, 'n'))}},
        {"25 bytes", Rename::kNicknameTicket, std::string(25, 'n'), {}},
        {"9 characters of 27 bytes", Rename::kNicknameTicket, hangul9, {}},
        {"258 bytes do not wrap to 2", Rename::kNicknameTicket, std::string(258, 'n'), {}},
        {"a nickname is not held to the words", Rename::kNicknameTicket, "xxbadxx", {nicknameBytes("xxbadxx")}},
        {"a one-byte guild name", Rename::kGuildNameTicket, "g", {}},
        {"two bytes", Rename::kGuildNameTicket, "gg", {guildNameBytes("gg")}},
        {"36 bytes", Rename::kGuildNameTicket, std::string(36, 'g'), {guildNameBytes(std::string(36, 'g'))}},
        {"37 bytes", Rename::kGuildNameTicket, std::string(37, 'g'), {}},
        {"258 bytes", Rename::kGuildNameTicket, std::string(258, 'g'), {}},
        {"a forbidden word inside", Rename::kGuildNameTicket, "Thebadguild", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.ticket));
        // Each case gets its own game, so a refusal text or a request left by an earlier row can't
        // satisfy or spoil this one.
        PanelTest<Rename> t;
        ASSERT_TRUE(t.ready()) << t.error();
        dialog_world::ForbidWords({"bad"});
        // The guild cases need a player in a guild: without one the guild ticket does not switch
        // the dialog to the guild request, as a later test shows.
        dialog_world::JoinGuild(77, "Old Guild", "", {{kRenamePlayer, 1}});
        showFor(t.panel(), c.ticket);
        if (!c.typed.empty()) {
            ASSERT_TRUE(dialog_test::TypeInto(t, "name", c.typed));
        }
        // The field hands over the whole text, even 258 bytes. The refusals below thus come from
        // the check made on confirming and not from a field that cut the name short.
        EXPECT_EQ(t.panel()->TypedName(), c.typed);
        // Starts the requests afresh just before the tap, since the comparison below is with the
        // complete list.
        t.mark();
        ASSERT_TRUE(t.tap("confirm"));
        EXPECT_FALSE(t.panel()->isVisible()) << "the dialog hides itself either way";
        EXPECT_EQ(t.requests(), c.sent);
        const char* refusal = c.ticket == Rename::kNicknameTicket ? "ERROR_NAME_INVALID_NAME"
                                                                   : "CREATE_GUILD_FAIL_INVALID_GUILD_NAME";
        // This works in both directions: a refused name must show its ticket's text, and a name
        // that was sent must not show it.
        EXPECT_EQ(dialog_test::Said(t.h(), refusal), c.sent.empty());
    }
}

// One dialog serves both tickets in turn. Closing only hides it, so the title, the current name
// and the request must follow the second ticket while the text in the field stays.
TEST(Rename, TheGuildTicketAfterTheNicknameShowsTheGuildAndSendsItsRequestWithTheTextKept) {
    PanelTest<Rename> t;
    ASSERT_TRUE(t.ready()) << t.error();
    dialog_world::JoinGuild(77, "Old Guild", "", {{kRenamePlayer, 1}});
    TextManager::GetInstance()->Add({"TEXT_TICKET_NICKNAME_CHANGE", "New nickname"});
    TextManager::GetInstance()->Add({"TEXT_TICKET_GUILDNAME_CHANGE", "New guild name"});
    showFor(t.panel(), Rename::kNicknameTicket);
    t.frame();
    EXPECT_EQ(t.node<eng::Label>("renameTitle")->text(), "New nickname");
    // The current name is the player's own for this ticket; for the guild ticket the same label
    // shows the guild's name.
    EXPECT_EQ(t.node<eng::Label>("currentName")->text(), "Hero");
    ASSERT_TRUE(dialog_test::TypeInto(t, "name", "Knights"));
    ASSERT_TRUE(t.tap("close"));
    EXPECT_FALSE(t.panel()->isVisible());
    showFor(t.panel(), Rename::kGuildNameTicket);
    t.frame();
    EXPECT_EQ(t.node<eng::Label>("renameTitle")->text(), "New guild name");
    EXPECT_EQ(t.node<eng::Label>("currentName")->text(), "Old Guild");
    EXPECT_EQ(t.node<eng::ui::TextField>("name")->text(), "Knights") << "hidden, not rebuilt";
    t.mark();
    ASSERT_TRUE(t.tap("confirm"));
    // The text typed under the nickname ticket leaves as a guild name: the request is chosen by
    // the last ticket set, not by the one that was up while typing.
    EXPECT_EQ(t.requests(), Lines{guildNameBytes("Knights")});
}

// Another ticket changes nothing the dialog shows or does; the guild ticket
// without a guild changes only the title, so confirming still renames the player.
TEST(Rename, AnotherTicketOrTheGuildTicketWithoutAGuildKeepsWhatTheDialogHad) {
    // Both rows start from the nickname ticket. For 4005 the title stays as it was; for the guild
    // ticket it changes, while "Hero" and the nickname request stay in both.
    struct Case {
        int16_t ticket;
        const char* title;
    } cases[] = {{4005, "New nickname"}, {Rename::kGuildNameTicket, "New guild name"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticket);
        // No guild is joined in this test, which is the condition the second row is about.
        PanelTest<Rename> t;
        ASSERT_TRUE(t.ready()) << t.error();
        TextManager::GetInstance()->Add({"TEXT_TICKET_NICKNAME_CHANGE", "New nickname"});
        TextManager::GetInstance()->Add({"TEXT_TICKET_GUILDNAME_CHANGE", "New guild name"});
        showFor(t.panel(), Rename::kNicknameTicket);
        ASSERT_TRUE(dialog_test::TypeInto(t, "name", "Knights"));
        // The second ticket arrives with the dialog still up and "Knights" typed, with neither a
        // confirm nor a close between.
        showFor(t.panel(), c.ticket);
        t.frame();
        EXPECT_EQ(t.node<eng::Label>("renameTitle")->text(), c.title);
        EXPECT_EQ(t.node<eng::Label>("currentName")->text(), "Hero");
        t.mark();
        ASSERT_TRUE(t.tap("confirm"));
        EXPECT_EQ(t.requests(), Lines{nicknameBytes("Knights")});
    }
}

TEST(Rename, ANicknameRenameAnsweredByTheServerRenamesThePlayer) {
    eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
    // The peer's script waits for the request with these exact values and only then answers with
    // the same body. The 7 is the byte length of "Renamed"; a change of the name needs a change of
    // the number in both lines.
    player.afterLists = "expect " + std::to_string(GameMessage::CreateUserNameReq) + " i8:7 text25:\"Renamed\"\n" +
                        "send " + std::to_string(GameMessage::CreateUserNameRes) + " i8:7 text25:\"Renamed\"\n";
    PanelTest<Rename> t(player);
    ASSERT_TRUE(t.ready()) << t.error();
    showFor(t.panel(), Rename::kNicknameTicket);
    ASSERT_TRUE(dialog_test::TypeInto(t, "name", "Renamed"));
    t.mark();
    ASSERT_TRUE(t.tap("confirm"));
    EXPECT_EQ(t.requests(), Lines{nicknameBytes("Renamed")});
    // Sending alone is not taken as the rename: the world runs on until the answer has reached the
    // player's record, with 120 as the limit of the wait.
    EXPECT_TRUE(t.world().until([&] { return t.world().user()->GetName() == "Renamed"; }, 120));
}

}  // namespace
