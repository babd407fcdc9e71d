// The guild hall's pages on their own, on the world scene of a logged-in
// player: the emblem picker's grid, highlight, apply and cancel; the guild
// form's refusals by byte length (multi-byte text included), its request
// bytes in both modes, its blank reshow and its keyboard lift; the finding
// page's rows, bounded names, search refusals, cursor and application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Guild/GuildAdmissionPanel.h"
#include "Classes/Guild/GuildEmblemListPanel.h"
#include "Classes/Guild/GuildManagementPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextField.h"
#include "tests/game/Dialogs/DialogTestParts.h"
#include "tests/game/Dialogs/DialogWorld.h"
#include "tests/game/Guild/GuildHallBodies.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"

namespace guild_hall_pages_test {

namespace hb = guild_hall_bodies;
using eng::test::PanelTest;
using Lines = std::vector<std::string>;

// Builds test texts whose size is counted in bytes, as the form's limits are: twelve three-byte
// characters make 36 bytes, thirteen make 39. With n at zero or below the result is empty.
std::string times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
const std::string kHangul = "\xea\xb0\x80";  // one character, three bytes

// Resolves an alias through the same text table the panels use, so expectations do not hang on the
// wording of a message.
std::string text(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

template <class P>
bool toasted(PanelTest<P>& t, const char* alias) {
    // The alias is resolved first, because both checks compare the shown wording. Either one is
    // enough: the controller's system message, or a label in the scene bearing exactly that text.
    // It looks at the present state, not at what changed since the last mark().
    const std::string shown = text(alias);
    return GameController::GetInstance()->checkSameSystemMessage(shown) || !t.h().labelsWithText(shown).empty();
}

// The message to the world (the models), then to the page itself.
template <class P>
void deliverTo(P* page, const PacketBuilder& b) {
    // One packet serves both receivers. The world goes first so that a page which reads the models
    // while handling the packet finds them up to date. With a null page only the world hears it.
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
    if (page) page->ProcessPacket(&p);
}

// As an answer would: the overlay a request put up goes.
void answered() { GameController::GetInstance()->HideResponseWaiting(); }

// Gives null both when no such panel is open and when the panel found is of another type, so a
// test must check the result before it asks for Kind() or GetValues().
ConfirmActionPanel* confirmation() {
    return dynamic_cast<ConfirmActionPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel));
}

// --- the emblem picker ---

TEST(GuildEmblemList, CellsFollowTheTableInFiveColumnsTaggedWithTheirIds) {
    // The counts cover an empty table, a second row only partly filled (7 is 5 + 2) and a third
    // row begun (12 is 5 + 5 + 2).
    struct Case {
        int emblems;
        size_t cells;
    };
    for (const Case& c : {Case{0, 0}, Case{7, 7}, Case{12, 12}}) {
        SCOPED_TRACE(c.emblems);
        // The table is filled in the setup callback because the cells come from it: the count is
        // checked as soon as the panel is ready, with no reload in between.
        PanelTest<GuildEmblemListPanel> t([&] { hb::LoadEmblems(c.emblems); });
        ASSERT_TRUE(t.ready()) << t.error();
        GuildEmblemListPanel* picker = t.panel();
        ASSERT_EQ(picker->CellCount(), c.cells);
        auto* scroll = picker->Named<eng::ui::ScrollView>("scroll");
        ASSERT_NE(scroll, nullptr);
        const eng::Size inner = scroll->innerSize();
        // The scroll area's height is the same for all three counts, so it does not follow the
        // number of rows. The cell positions below are fractions of this height.
        EXPECT_FLOAT_EQ(inner.height, 1400);
        for (size_t i = 0; i < c.cells; ++i) {
            SCOPED_TRACE(i);
            eng::ui::Button* cell = picker->CellButton(i);
            // LoadEmblems numbers its ids from 1, so the cell at index 0 carries tag 1.
            // TouchCell() and the highlight work with these ids, while names such as "cell4" use
            // the index.
            EXPECT_EQ(cell->tag(), int(i) + 1);
            // The integer division gives the row. Index 6 is column 1, row 1, so x is 0.3 of the
            // width and y is 0.851 of the height, 1191.4 of 1400; rows run downward as y falls.
            const float column = float(i % 5), row = float(i / 5);
            EXPECT_NEAR(cell->position().x, inner.width * (0.1f + 0.2f * column), 0.01f);
            EXPECT_NEAR(cell->position().y, inner.height * (0.951f - 0.1f * row), 0.01f);
        }
        // Without a guild the first emblem is highlighted.
        if (c.cells > 0) {
            // Asked only when there is a cell, since the empty table leaves no marker at index 0.
            EXPECT_TRUE(picker->CellMarker(0)->isVisible());
        }
        for (size_t i = 1; i < c.cells; ++i) EXPECT_FALSE(picker->CellMarker(i)->isVisible()) << i;
    }
}

TEST(GuildEmblemList, InAGuildItsEmblemIsHighlightedAndCancelKeepsTheChoice) {
    PanelTest<GuildEmblemListPanel> t([] {
        hb::LoadEmblems(7);
        guild_window_bodies::deliver(hb::guildInfo({}));  // emblem 3
    });
    ASSERT_TRUE(t.ready()) << t.error();
    GuildEmblemListPanel* picker = t.panel();
    // Collects the ids of all visible markers, not just the first, so comparing with a one-element
    // list also proves that the previous highlight was taken away.
    auto marked = [&] {
        std::vector<int> out;
        for (size_t i = 0; i < picker->CellCount(); ++i)
            if (picker->CellMarker(i)->isVisible()) out.push_back(picker->CellButton(i)->tag());
        return out;
    };
    EXPECT_EQ(marked(), std::vector<int>({3}));
    EXPECT_TRUE(picker->isSwallowingTouches()) << "nothing under the open picker reacts";
    // Starts a new stretch of recording, so that the sounds checked below are those of the cell's
    // tap alone.
    t.mark();
    ASSERT_TRUE(t.tap("cell4"));  // emblem 5
    EXPECT_EQ(marked(), std::vector<int>({5}));
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
    ASSERT_TRUE(t.tap("cancel"));
    EXPECT_FALSE(picker->isVisible());
    // Highlight and choice are kept apart. The touch moved the highlight to 5 and the guild's
    // emblem is 3, yet the chosen id is still its starting 1, because only apply turns the
    // highlight into the choice.
    EXPECT_EQ(picker->GetSelectedEmblemId(), 1) << "cancel chooses nothing";
    picker->ShowPanel();
    EXPECT_EQ(marked(), std::vector<int>({3})) << "a reopened picker shows the guild's emblem again";
    ASSERT_TRUE(t.tap("cell6"));  // emblem 7
    ASSERT_TRUE(t.tap("apply"));
    EXPECT_EQ(picker->GetSelectedEmblemId(), 7);
    EXPECT_FALSE(picker->isVisible());
}

TEST(GuildEmblemList, WithoutAGuildACancelledTouchStaysHighlightedAndUnknownTagsAreLogged) {
    PanelTest<GuildEmblemListPanel> t([] { hb::LoadEmblems(7); });
    ASSERT_TRUE(t.ready()) << t.error();
    GuildEmblemListPanel* picker = t.panel();
    ASSERT_TRUE(t.tap("cell1"));
    ASSERT_TRUE(t.tap("cancel"));
    picker->ShowPanel();
    // Here no guild supplies an emblem on reopening, so the highlight stays on the touched cell's
    // id 2, unlike in the guild case above where it returns to 3. The choice is still 1 after the
    // cancel.
    EXPECT_EQ(picker->HighlightedEmblemId(), 2);
    EXPECT_EQ(picker->GetSelectedEmblemId(), 1);
    // The count is taken beforehand and compared as a difference, so the same line logged earlier
    // in the run does not disturb the check.
    const size_t before = eng::test::logCount("ERROR,invalid emblem data, dataId:99");
    // The table holds ids 1 to 7 only. An id outside it must add one log line and leave the
    // highlight where it was, at 2.
    picker->TouchCell(99);
    EXPECT_EQ(eng::test::logCount("ERROR,invalid emblem data, dataId:99"), before + 1);
    EXPECT_EQ(picker->HighlightedEmblemId(), 2);
    // Apply without touching a cell chooses the highlighted one.
    ASSERT_TRUE(t.tap("apply"));
    EXPECT_EQ(picker->GetSelectedEmblemId(), 2);
}

// --- the guild form ---

struct CreateForm : PanelTest<GuildManagementPanel> {
    // The emblem table has to be there before the form is made, because the form brings the emblem
    // picker with it and shows an emblem itself.
    CreateForm() : PanelTest([] { hb::LoadEmblems(7); }) {}
    GuildManagementPanel* form() const { return panel(); }
    bool type(const std::string& field, const std::string& s) { return dialog_test::TypeInto(*this, field, s); }
};

// The leader room's form: in modify mode from its making.
struct ModifyPanel : GuildManagementPanel {
    // The mode is set in the constructor because PanelTest is given a type, not a finished panel.
    // Whatever the harness does with the panel afterwards already meets modify mode.
    ModifyPanel() { SetMode(kModify); }
};

// The creation request as the recorder prints it: the message number, then the body in hex. The
// body is 294 bytes: 2 + 8 + 1 + 1, a two-byte length with the 37-byte name field, and a two-byte
// length with the 241-byte notice field. Both lengths count bytes, not characters, so twelve
// Hangul syllables give 36.
std::string createBody(int16_t emblem, int8_t open, int8_t join, const std::string& name, const std::string& notice) {
    return "328 " + rowkit::h16(emblem) + rowkit::h64(1) + rowkit::h8(open) + rowkit::h8(join) +
           rowkit::h16(int64_t(name.size())) + rowkit::textField(name, 37) + rowkit::h16(int64_t(notice.size())) +
           rowkit::textField(notice, 241);
}

TEST(GuildForm, CreationRefusesInOrderByByteLengthAndSendsWhatFits) {
    const std::string okName = "Lanterns", okNotice = "Hunt at dusk";
    struct Case {
        const char* what;
        std::string name, notice;
        const char* refusal;  // nullptr: sent
    };
    // The cases stand on both sides of each limit. A name passes from 2 to 36 bytes and a notice
    // up to 240, so 13 syllables fail at 39 bytes although 13 single-byte letters would fit. Where
    // name and notice are both bad, the refusal must be the name's, which fixes the order of the
    // checks.
    const Case cases[] = {
        {"empty name", "", okNotice, "CREATE_GUILD_FAIL_INVALID_GUILD_NAME"},
        {"1-byte name", "A", okNotice, "CREATE_GUILD_FAIL_INVALID_GUILD_NAME"},
        {"2-byte name", "AB", okNotice, nullptr},
        {"36-byte name", std::string(36, 'n'), okNotice, nullptr},
        {"37-byte name", std::string(37, 'n'), okNotice, "CREATE_GUILD_FAIL_INVALID_GUILD_NAME"},
        {"12 syllables of 3 bytes", times(kHangul, 12), okNotice, nullptr},
        {"13 syllables of 3 bytes", times(kHangul, 13), okNotice, "CREATE_GUILD_FAIL_INVALID_GUILD_NAME"},
        {"a forbidden word in the name", "xbadx", okNotice, "CREATE_GUILD_FAIL_INVALID_GUILD_NAME"},
        {"the name before the notice", "A", "", "CREATE_GUILD_FAIL_INVALID_GUILD_NAME"},
        {"empty notice", okName, "", "COMMON_GUILD_FAIL_INVALID_NOTICE"},
        {"2-byte notice", okName, "ok", nullptr},
        {"128-byte notice", okName, std::string(128, 'z'), nullptr},
        {"240-byte notice", okName, std::string(240, 'z'), nullptr},
        {"241-byte notice", okName, std::string(241, 'z'), "COMMON_GUILD_FAIL_INVALID_NOTICE"},
        {"80 characters of 3 bytes", okName, times(kHangul, 80), nullptr},
        {"a forbidden word in the notice is sent", okName, "bad luck", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own form, so no text typed or choice made in one case reaches the
        // next.
        CreateForm t;
        ASSERT_TRUE(t.ready()) << t.error();
        // The word is found inside a longer one, as "xbadx" shows. It counts against the name
        // only: the notice "bad luck" goes out unchanged.
        dialog_world::ForbidWords({"bad"});
        // An empty text is not typed at all; the field is left as a fresh form has it.
        if (!c.name.empty()) {
            ASSERT_TRUE(t.type("name", c.name));
        }
        if (!c.notice.empty()) {
            ASSERT_TRUE(t.type("notice", c.notice));
        }
        // Moves the join type off its starting 0 while the open type stays 0. The two neighbouring
        // bytes then differ in the expected body, and swapping them would show.
        t.form()->ChooseJoinType(1);
        t.mark();
        t.form()->Create();
        t.frame();
        // Holds for refused and sent cases alike, so the player can correct a refused form without
        // typing it again.
        EXPECT_EQ(t.form()->NameText(), c.name) << "fields and copies stay";
        EXPECT_EQ(t.form()->NoticeText(), c.notice);
        if (!c.refusal) {
            EXPECT_EQ(t.requests(), Lines({createBody(1, 0, 1, c.name, c.notice)}));
            continue;
        }
        // Both halves matter: a refusal must keep the request back as well as tell the player why.
        EXPECT_TRUE(t.requests().empty());
        EXPECT_TRUE(toasted(t, c.refusal));
    }
}

TEST(GuildForm, AFreshFormOffersEmblemOnePublicAndFreeAndTheChosenButtonsAreDisabled) {
    CreateForm t;
    ASSERT_TRUE(t.ready()) << t.error();
    GuildManagementPanel* form = t.form();
    EXPECT_EQ(form->Emblem(), 1);
    // The button that stands for the current choice is the disabled one, so a false here means
    // "this is chosen".
    auto enabled = [&](const char* name) { return form->Named<eng::ui::Button>(name)->isEnabled(); };
    EXPECT_FALSE(enabled("public"));
    EXPECT_TRUE(enabled("private"));
    EXPECT_FALSE(enabled("free"));
    EXPECT_TRUE(enabled("permission"));
    EXPECT_TRUE(form->Named("create")->isVisible());
    EXPECT_FALSE(form->Named("disband")->isVisible());
    EXPECT_FALSE(form->Named("save")->isVisible());
    // Acting on the touch's beginning; the chosen button takes no touch.
    t.mark();
    ASSERT_TRUE(t.tap("private"));
    ASSERT_TRUE(t.tap("permission"));
    EXPECT_EQ(form->OpenType(), 1);
    EXPECT_EQ(form->JoinType(), 1);
    // Choosing one button of a pair must enable the other again, or the player could not go back.
    EXPECT_TRUE(enabled("public"));
    EXPECT_FALSE(enabled("private"));
    EXPECT_EQ(t.sounds(), Lines(2, t.sound("SOUND_EFFECT_BUTTON")));
    // The picker's apply reaches the form as 10020.
    ASSERT_TRUE(t.tap("changeEmblem"));
    ASSERT_TRUE(form->Picker()->isVisible());
    ASSERT_TRUE(t.tap("cell4"));
    ASSERT_TRUE(t.tap("apply"));
    // The event is sent without a body, so the 5 expected next can only come from the picker's own
    // choice: "cell4" is index 4, id 5.
    deliverTo(form, PacketBuilder(ClientEvent::GuildEmblemSelectedEvent));
    EXPECT_EQ(form->Emblem(), 5);
    EXPECT_EQ(form->Named<eng::Sprite>("emblem")->frameName(), "guild_emblem_5.PNG");
}

TEST(GuildForm, AReshownCreationFormIsBlankAndRefusesTheNameItLost) {
    CreateForm t;
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_TRUE(t.type("name", "Lanterns"));
    ASSERT_TRUE(t.type("notice", "Hunt at dusk"));
    // Moved off the starting 0, so that the check after the reshow can tell a kept choice from a
    // reset one.
    t.form()->ChooseOpenType(1);
    t.form()->HidePanel(false);
    t.form()->ShowPanel();
    t.frame();
    // The form's copy and the text in the field are checked separately. Were only the field
    // cleared, the form would look blank and still send "Lanterns".
    EXPECT_EQ(t.form()->NameText(), "");
    EXPECT_EQ(t.form()->NameEntry().Field()->text(), "");
    EXPECT_EQ(t.form()->NoticeText(), "");
    EXPECT_EQ(t.form()->OpenType(), 1) << "the choices stay";
    t.mark();
    ASSERT_TRUE(t.tap("create"));
    EXPECT_TRUE(t.requests().empty());
    EXPECT_TRUE(toasted(t, "CREATE_GUILD_FAIL_INVALID_GUILD_NAME"));
}

// Each lift is paired with its drop: moving from one field to the other
// keeps the form raised once, a send drops it once, and pressing again with
// no keyboard open drops nothing.
TEST(GuildForm, TheKeyboardLiftsTheFormOnceAndEachDropMatchesALift) {
    CreateForm t;
    ASSERT_TRUE(t.ready()) << t.error();
    GuildManagementPanel* form = t.form();
    const float y = form->position().y;
    ASSERT_TRUE(t.tap("name"));
    t.frame(20);
    EXPECT_FLOAT_EQ(form->position().y, y + 100);
    ASSERT_TRUE(t.h().typeText("Lanterns"));
    ASSERT_TRUE(t.tap("notice"));
    t.frame(20);
    // Still y + 100, not y + 200: going from one field to the next must not add a second lift.
    EXPECT_FLOAT_EQ(form->position().y, y + 100);
    ASSERT_TRUE(t.h().typeText("Hunt at dusk"));
    t.mark();
    ASSERT_TRUE(t.tap("create"));
    t.frame(20);
    EXPECT_EQ(t.requests(), Lines({createBody(1, 0, 0, "Lanterns", "Hunt at dusk")}));
    EXPECT_EQ(t.h().keyboardField(), nullptr);
    EXPECT_NEAR(form->position().y, y, 0.01f);
    EXPECT_EQ(form->NameText(), "Lanterns") << "the fields keep their text after the send";
    // Takes down the waiting overlay of the first send, so that the second tap can reach the
    // button.
    answered();
    ASSERT_TRUE(t.tap("create"));
    t.frame(20);
    // The keyboard was already closed before this second send. A drop without its lift would leave
    // the form below its starting y.
    EXPECT_NEAR(form->position().y, y, 0.01f);
    EXPECT_EQ(t.requests().size(), 2u);
}

TEST(GuildForm, TheAnswersToastAndTheLeadersFormSendsItsSettings) {
    PanelTest<ModifyPanel> t([] {
        hb::LoadEmblems(7);
        guild_window_bodies::deliver(hb::guildInfo({}));  // emblem 3, private, by permission
    });
    ASSERT_TRUE(t.ready()) << t.error();
    GuildManagementPanel* form = t.panel();
    EXPECT_EQ(form->NameText(), "Lanterns");
    EXPECT_EQ(form->NoticeText(), "Hunt at dusk");
    EXPECT_FALSE(form->NameEntry().Field()->isEnabled()) << "the name is set at creation only";
    EXPECT_FALSE(form->Named("create")->isVisible());
    EXPECT_TRUE(form->Named("save")->isVisible());
    EXPECT_EQ(form->Emblem(), 3);
    t.mark();
    // Unchanged: the guild's own values go back.
    ASSERT_TRUE(t.tap("save"));
    const std::string notice = "Hunt at dusk";
    // The 247-byte save body has no name: the emblem, then "0101" for open type 1 and join type 1
    // from the default Settings, the notice's length and its 241-byte field.
    const std::string saved = "362 " + rowkit::h16(3) + "0101" + rowkit::h16(int64_t(notice.size())) +
                              rowkit::textField(notice, 241);
    EXPECT_EQ(t.requests(), Lines({saved}));
    answered();
    // Disbanding asks first, through kind 22.
    ASSERT_TRUE(t.tap("disband"));
    ASSERT_NE(confirmation(), nullptr);
    EXPECT_EQ(confirmation()->Kind(), 22);
    struct Answer {
        uint16_t type;
        const char* alias;
    };
    // The answers carry only their type here, so the text shown depends on the type alone.
    for (const Answer& a : {Answer{GameMessage::CreateGuildRes, "GUILD_CREATION_COMPLITED"},
                            Answer{GameMessage::DisbandGuildRes, "GUILD_DISBAND_FINISHED"},
                            Answer{GameMessage::UpdateGuildInfoRes, "GUILD_INFO_UPDATED"}}) {
        SCOPED_TRACE(a.alias);
        deliverTo(form, PacketBuilder(a.type));
        EXPECT_TRUE(toasted(t, a.alias));
    }
}

// Emblem and notice are both unacceptable, so the one toast that appears tells which check runs
// first. The emblem has to be zeroed in the guild record, as a fresh creation form already starts
// on emblem 1.
TEST(GuildForm, AGuildWithoutEmblemIsRefusedBeforeItsNotice) {
    hb::Settings s;
    s.emblem = 0;
    s.notice = "";
    PanelTest<ModifyPanel> t([&] {
        hb::LoadEmblems(7);
        guild_window_bodies::deliver(hb::guildInfo(s));
    });
    ASSERT_TRUE(t.ready()) << t.error();
    t.mark();
    ASSERT_TRUE(t.tap("save"));
    EXPECT_TRUE(toasted(t, "PLEASE_SELECT_GUILD_EMBLEM"));
    EXPECT_FALSE(toasted(t, "COMMON_GUILD_FAIL_INVALID_NOTICE"));
    EXPECT_TRUE(t.requests().empty());
}

// --- the finding page ---

struct Finder : PanelTest<GuildAdmissionPanel> {
    // The hall loads the guild's sheet before it builds its pages.
    Finder() : PanelTest([] {
        hb::LoadEmblems(7);
        SpriteCache::Running()->InitCache(20);
    }) {
        // The request made on opening is put aside before its overlay is cleared, so the tests
        // start with a page that can be tapped. If the page failed to come up, opening stays empty
        // and the test stops at its own ready() check.
        if (ready()) {
            opening = requests();
            answered();
        }
    }
    Lines opening;
    GuildAdmissionPanel* page() const { return panel(); }
    void hear(const PacketBuilder& b) { deliverTo(page(), b); }
    // Reads the labels on screen, and only those of the filled rows. Row(i).name() reads the
    // answer's data instead, and the two can differ when a refresh stops early.
    Lines names() const {
        Lines out;
        const RowPool& rows = page()->ListRows();
        for (size_t i = 0; i < rows.Filled(); ++i) out.push_back(FindNamed<eng::Label>(rows.At(i), "name")->text());
        return out;
    }
    std::string label(const char* name) const { return page()->Named<eng::Label>(name)->text(); }
};

TEST(GuildFinder, OpeningAsksWithCursorZeroAndTheAnswerFillsUpToItsFirstEmptyRow) {
    Finder t;
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.opening, Lines({"371 " + rowkit::h32(0)}));
    EXPECT_EQ(t.page()->ListRows().Filled(), 0u);
    EXPECT_EQ(t.label("detailName"), "");
    std::vector<hb::Found> guilds = hb::guilds(4);
    guilds[2].guildNo = 0;  // the list ends here though data follows
    t.hear(hb::recommendations(77, guilds));
    EXPECT_EQ(t.names(), Lines({"G1", "G2"}));
    EXPECT_EQ(t.page()->Cursor(), 77);
    TextManager* tm = TextManager::GetInstance();
    eng::Node* second = t.page()->ListRows().At(1);
    // The figures follow from guilds(): the second guild has 100 * 2 points, 2 members and join
    // type 2 % 2 = 0, which is free; the first has 1 % 2 = 1, by permission.
    EXPECT_EQ(FindNamed<eng::Label>(second, "contribution")->text(), tm->GetTextData("GUILD_CONTRIBUTION_DESC") + " : 200pt");
    EXPECT_EQ(FindNamed<eng::Label>(second, "members")->text(), tm->GetTextData("GUILD_MEMBER_DESC") + " : 2/30");
    EXPECT_EQ(FindNamed<eng::Label>(second, "joinType")->text(), tm->GetTextData("GUILD_JION_FREE"));
    // Row 0 is selected; its details show.
    EXPECT_EQ(t.label("detailName"), "G1");
    EXPECT_EQ(t.label("intro"), "about G1");
    EXPECT_EQ(t.label("leader"), "L1");
    EXPECT_EQ(t.label("memberCount"), "1/30");
    EXPECT_EQ(t.label("detailJoinType"), tm->GetTextData("GUILD_JION_PERMISSION"));
    // A touch on the second row selects it, without a sound.
    t.mark();
    ASSERT_TRUE(t.h().tap(second));
    t.frame();
    EXPECT_EQ(t.label("detailName"), "G2");
    EXPECT_TRUE(t.sounds().empty());
    // Refresh asks with the answer's cursor and selects row 0 again.
    ASSERT_TRUE(t.tap("refresh"));
    // The selection is back on row 0 before any answer has arrived; it was on row 1 after the
    // touch.
    EXPECT_EQ(t.page()->SelectedIndex(), 0);
    // A full answer fills all 30 rows; an empty one hides them all.
    t.hear(hb::recommendations(5, hb::guilds(30)));
    EXPECT_EQ(t.page()->ListRows().Filled(), 30u);
    // With no guilds given all thirty rows are zero, so the list ends at its very first row, and
    // the details go blank with it.
    t.hear(hb::recommendations(6, {}));
    EXPECT_EQ(t.page()->ListRows().Filled(), 0u);
    EXPECT_EQ(t.label("detailName"), "");
    // One request since the mark, with the cursor 77 of the answer then held. Selecting a row and
    // hearing two further answers asked for nothing.
    EXPECT_EQ(t.requests(), Lines({"371 " + rowkit::h32(77)}));
}

// Names that fill their fields with no zero behind them, the leader's at
// the very end of the last row included, stop at their field's width.
TEST(GuildFinder, UnterminatedNamesStopAtTheirFields) {
    Finder t;
    ASSERT_TRUE(t.ready()) << t.error();
    // All thirty rows are needed to put a leader's name at the packet's end: the body is 4 + 30 *
    // 368 = 11044 bytes, and the last 25 are that name. A read looking for a zero would run past
    // them.
    std::vector<hb::Found> guilds = hb::guilds(30);
    for (hb::Found& g : guilds) {
        g.name = std::string(37, 'N');
        g.notice = std::string(241, 'T');
        g.leader = std::string(25, 'L');
    }
    t.hear(hb::recommendations(1, guilds));
    ASSERT_EQ(t.page()->ListRows().Filled(), 30u);
    EXPECT_EQ(t.page()->Row(29).leaderName(), std::string(25, 'L'));
    EXPECT_EQ(t.page()->Row(29).name(), std::string(37, 'N'));
    EXPECT_EQ(t.page()->Row(29).notice(), std::string(241, 'T'));
    t.page()->SelectRow(29);
    EXPECT_EQ(t.label("leader"), std::string(25, 'L'));
    EXPECT_EQ(t.label("intro"), std::string(241, 'T'));
    EXPECT_EQ(t.names().back(), std::string(37, 'N'));
}

// A guild whose emblem the table lacks ends the refresh at its row: the
// rows after it and the details keep what they showed.
TEST(GuildFinder, AMissingEmblemEndsTheRefreshAtItsRow) {
    Finder t;
    ASSERT_TRUE(t.ready()) << t.error();
    t.hear(hb::recommendations(1, hb::guilds(3)));
    ASSERT_EQ(t.names(), Lines({"G1", "G2", "G3"}));
    std::vector<hb::Found> next = hb::guilds(3);
    // The new names differ from the old ones, so each label tells which answer it was filled from.
    for (hb::Found& g : next) g.name = "New" + g.name;
    next[1].emblem = 99;
    t.hear(hb::recommendations(2, next));
    EXPECT_EQ(t.names(), Lines({"NewG1", "G2", "G3"}));
    EXPECT_EQ(t.label("detailName"), "G1") << "the details are not refreshed";
    EXPECT_EQ(t.page()->Row(1).name(), "NewG2") << "the rows hold the answer all the same";

    // The row the refresh stops at shows even when the list was shorter,
    // with what it held before.
    t.hear(hb::recommendations(3, hb::guilds(1)));
    ASSERT_EQ(t.names(), Lines({"G1"}));
    t.hear(hb::recommendations(4, next));
    // Two rows, not three: the refresh stopped at the second, which shows the "G2" left from the
    // first answer, and the third stays hidden.
    EXPECT_EQ(t.names(), Lines({"NewG1", "G2"}));
}

TEST(GuildFinder, SearchNamesAreRefusedByByteLengthAndTheAnswerIsTheOneRow) {
    struct Case {
        const char* what;
        std::string typed;
        bool sent;
    };
    // The limits are those of the guild name at creation, 2 to 36 bytes, with the same refusal
    // text. A single Hangul character passes the lower limit because it counts as 3.
    const Case cases[] = {
        {"empty", "", false},
        {"one byte", "A", false},
        {"two bytes", "AB", true},
        {"one character of 3 bytes", kHangul, true},
        {"36 bytes", std::string(36, 's'), true},
        {"37 bytes", std::string(37, 's'), false},
        {"12 characters of 3 bytes", times(kHangul, 12), true},
        {"13 characters of 3 bytes", times(kHangul, 13), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Finder t;
        ASSERT_TRUE(t.ready()) << t.error();
        if (!c.typed.empty()) {
            ASSERT_TRUE(dialog_test::TypeInto(t, "search", c.typed));
        }
        answered();
        t.mark();
        ASSERT_TRUE(t.tap("searchButton"));
        if (c.sent) {
            EXPECT_EQ(t.requests(), Lines({"374 " + rowkit::h16(int64_t(c.typed.size())) + rowkit::textField(c.typed, 37)}));
        } else {
            EXPECT_TRUE(t.requests().empty());
            EXPECT_TRUE(toasted(t, "CREATE_GUILD_FAIL_INVALID_GUILD_NAME"));
        }
        EXPECT_EQ(t.page()->SearchEntry().Text(), c.typed) << "the text stays in the field";
    }
    Finder t;
    ASSERT_TRUE(t.ready()) << t.error();
    t.hear(hb::recommendations(9, hb::guilds(5)));
    // A cursor of 9 and a selection of 3 are set up first, so that the zeros expected after the
    // search answer show a real reset.
    t.page()->SelectRow(3);
    hb::Found found = hb::guilds(1)[0];
    found.name = "Found";
    t.hear(hb::searchAnswer(found));
    EXPECT_EQ(t.names(), Lines({"Found"}));
    EXPECT_EQ(t.page()->Cursor(), 0);
    EXPECT_EQ(t.page()->SelectedIndex(), 0);
    EXPECT_EQ(t.label("detailName"), "Found");
}

TEST(GuildFinder, ApplyingAsksThroughKind24AndTheResultsToast) {
    Finder t;
    ASSERT_TRUE(t.ready()) << t.error();
    t.mark();
    ASSERT_TRUE(t.tap("apply"));
    // With no guild in the list there is nothing to apply to, so the button sounds but opens no
    // question.
    EXPECT_EQ(confirmation(), nullptr) << "an empty selection only clicks";
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
    t.hear(hb::recommendations(1, hb::guilds(3)));
    t.page()->SelectRow(2);
    ASSERT_TRUE(t.tap("apply"));
    ASSERT_NE(confirmation(), nullptr);
    EXPECT_EQ(confirmation()->Kind(), 24);
    // The question carries the guild's number, not its row: row 2 is the third guild, 7000 + 3.
    EXPECT_EQ(confirmation()->GetValues().a, 7003);
    EXPECT_EQ(confirmation()->GetValues().b, 0);
    struct Result {
        int8_t result;
        const char* alias;
    };
    // The same message reports both outcomes, and its result byte picks the text.
    for (const Result& r : {Result{1, "APPLY_GUILD_OK"}, Result{2, "GUILD_ADMISSION_OK"}}) {
        SCOPED_TRACE(r.alias);
        t.hear(hb::applyAnswer(7003, r.result));
        EXPECT_TRUE(toasted(t, r.alias));
    }
    EXPECT_EQ(t.names(), Lines({"G1", "G2", "G3"})) << "the rows are not touched";
}

}  // namespace guild_hall_pages_test
