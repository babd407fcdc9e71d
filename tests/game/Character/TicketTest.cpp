// The mailbox's ticket page on the world scene of a logged-in player, built
// as its host builds it: its rows and their order, the rename dialog kept
// for the next use, the guild-leader rule, the appearance panel, the answer
// to an appearance change that closes the host from inside its own dispatch,
// and the dialogs taken away with the page.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/TicketPanel.h"
#include "Classes/Dialogs/ConfirmChangeNickNamePanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/CustomizeCharacterPanel.h"
#include "Classes/Social/MailboxPanel.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Character/TempleTables.h"
#include "tests/game/Dialogs/DialogWorld.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"

namespace ticket_test {

using eng::test::logCount;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Ids = std::vector<int16_t>;
using Held = std::vector<std::pair<int16_t, int32_t>>;

// The ids are 4000, 4010 and 4020, which is also the order the page lists them in. Each serves as
// the tag of its row's use button, and the tests find rows by it.
constexpr int16_t kNickname = TicketPanel::kNicknameTicket, kGuildName = TicketPanel::kGuildNameTicket,
                  kAppearance = TicketPanel::kAppearanceTicket;

// The default player with its items replaced by the given tickets. Instance ids count up from 700
// in the order given, so the first ticket is 700, which the ItemListNotify of a later test relies
// on. The text in afterLists is the server's script for what follows the login lists.
WorldPlayer holding(const Held& tickets, const std::string& afterLists = "") {
    WorldPlayer p = WorldPlayer::Default();
    p.afterLists = afterLists;
    p.items.clear();
    int64_t instance = 700;
    for (const auto& [id, count] : tickets) p.items.push_back({0, WorldPlayer::Item(instance++, 3, id, count)});
    return p;
}

// The page on the world scene, as the mailbox builds and shows it.
struct TicketPage {
    // The destructor's body runs before the members go, so release() still has a living world to
    // run its frames in.
    std::unique_ptr<WorldFixture> w;
    // Not owned through this pointer: release() hands the page to the engine to free and sets it
    // to null.
    TicketPanel* page = nullptr;

    explicit TicketPage(const Held& tickets, const std::set<int16_t>& withoutRow = {},
                        const std::string& afterLists = "")
        : w(std::make_unique<WorldFixture>(holding(tickets, afterLists), eng::test::WorldStage::InWorld)) {
        if (!w->ready()) return;
        // Loading clears the grocery table and fills it again, so it has to come after the world
        // has set up its own rows and before the page is built from them. A ticket in withoutRow
        // is still held by the player but has no grocery row.
        temple_tables::LoadTicketGroceries(withoutRow);
        GameController::GetInstance()->ShowTutorialType(-1);
        page = static_cast<TicketPanel*>(MakeTicketPage(w->scene()));
        if (page) page->ShowPanel();
        w->frame();
    }
    ~TicketPage() { release(); }
    // May be called early by a test; page is then null and the destructor's call does nothing. The
    // page is hidden first, then freed at the frame's end, and the two frames see to it that the
    // page and its dialogs are gone when this returns.
    void release() {
        if (!page || !w->ready()) return;
        page->HidePanel(false);
        eng::releaseAtFrameEnd(page);
        page = nullptr;
        w->frame();
        w->frame();
    }
    bool ready() const { return w->ready() && page && w->h().isShown(page); }
    // A row is reached through its use button, whose tag is the ticket id, and the button's parent
    // is the row. Null when the ticket is not listed or its button is not shown.
    eng::Node* row(int16_t ticket) const {
        eng::Node* use = eng::test::FindNamedWhere(page, "use", [&](const eng::Node* n) {
            return n->tag() == ticket && w->h().isShown(n);
        });
        return use ? use->parent() : nullptr;
    }
    // False when the ticket has no shown row or the tap is not taken, for instance because a
    // dialog lies over the page. The frame afterwards lets the dialog it opens appear.
    bool use(int16_t ticket) {
        eng::Node* r = row(ticket);
        eng::Node* button = r ? eng::test::FindNode(r, "use") : nullptr;
        if (!button || !w->h().tap(button)) return false;
        w->frame();
        return true;
    }
    // A missing label gives a text of its own, so it cannot pass for a label that is there but
    // empty.
    std::string text(eng::Node* under, const std::string& name) const {
        auto* l = eng::test::FindNode<eng::Label>(under, name);
        return l ? l->text() : "<none>";
    }
    // Takes the text's alias. The message counts whether the controller holds it or a label
    // already shows it.
    bool said(const std::string& alias) const {
        const std::string t = TextManager::GetInstance()->GetTextData(alias);
        return GameController::GetInstance()->checkSameSystemMessage(t) || !w->h().labelsWithText(t).empty();
    }
};

TEST(TicketPage, ListsTheHeldTicketsInTheFixedOrderWithTheirCounts) {
    // The held lists put the appearance ticket first on purpose: the page must sort by its fixed
    // order and not by the inventory's. A count of 0 and an id that is no ticket give no row.
    const struct {
        const char* what;
        Held held;
        std::set<int16_t> withoutRow;
        Ids listed;
    } cases[] = {
        {"none held", {}, {}, {}},
        {"guild name and appearance", {{kAppearance, 1}, {kGuildName, 2}}, {}, {kGuildName, kAppearance}},
        {"all three", {{kAppearance, 1}, {kNickname, 3}, {kGuildName, 1}}, {}, {kNickname, kGuildName, kAppearance}},
        {"a count of 0", {{kNickname, 0}, {kAppearance, 2}}, {}, {kAppearance}},
        {"a ticket without its row", {{kNickname, 1}, {kGuildName, 1}}, {kNickname}, {kGuildName}},
        {"not a ticket", {{2010, 5}}, {}, {}},
    };
    // Each case gets a world of its own, so neither items nor grocery rows carry over to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TicketPage t(c.held, c.withoutRow);
        ASSERT_TRUE(t.ready()) << t.w->error();
        EXPECT_EQ(t.page->listedTickets(), c.listed);
        auto* list = eng::test::FindNode<eng::ui::ListView>(t.page, "ticketList");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->items().size(), c.listed.size());
        if (!c.withoutRow.empty()) {
            // Logged once, although the page is both made and shown by then. The id in the text is
            // the nickname ticket's, the one the table leaves without a row; a case that leaves
            // out another ticket needs another text here.
            EXPECT_EQ(logCount("ERROR,grocery data is null, dataId:4000"), 1u);
        }
    }
}

TEST(TicketPage, ARowShowsItsNameIconAndCountAndARefreshShowsItOnce) {
    TicketPage t({{kNickname, 3}, {kAppearance, 1}});
    ASSERT_TRUE(t.ready()) << t.w->error();
    eng::Node* r = t.row(kNickname);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(t.text(r, "name"), "Nickname ticket");
    // The count label joins the text of TEXT_TICKET_COUNT, "Held", with the number of tickets: 3
    // gives "Held x3".
    EXPECT_EQ(t.text(r, "count"), "Held x3");
    EXPECT_EQ(t.text(r, "useLabel"), "Use");
    auto* icon = eng::test::FindNode<eng::Sprite>(r, "icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->frameName(), "grocery_4000.png");
    // Two more refreshes must leave two rows. A refresh that added to the list without emptying it
    // would leave six.
    t.page->UpdateUi(0);
    t.page->UpdateUi(0);
    EXPECT_EQ(eng::test::FindNode<eng::ui::ListView>(t.page, "ticketList")->items().size(), 2u);
    // The list follows the items: an ItemListNotify handed on after one is used up.
    PacketBuilder items(GameMessage::ItemListNotify);
    // One entry, for instance 700, the nickname ticket made by holding(), with zeros after its id.
    // The world takes the message before the page does, so the player's items have changed by the
    // time the page lists them again.
    items.i16(1).i8(2).i64(700).i8(3).i16(kNickname).i32(0).i32(0).i8(0).zeros(3);
    PacketBase p = items.packet();
    t.w->world()->ProcessPacket(&p);
    t.page->ProcessPacket(&p);
    EXPECT_EQ(t.page->listedTickets(), (Ids{kAppearance}));
}

TEST(TicketPage, TheNicknameTicketOpensTheOneRenameDialogEachTimeWithItsTicket) {
    TicketPage t({{kNickname, 2}});
    ASSERT_TRUE(t.ready()) << t.w->error();
    ASSERT_TRUE(t.use(kNickname));
    ConfirmChangeNickNamePanel* dialog = t.page->nameChangeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(t.w->h().isShown(dialog));
    EXPECT_EQ(dialog->parent(), t.w->scene()) << "on the UI root, not under the page";
    EXPECT_EQ(t.text(dialog, "currentName"), "Hero");
    // Hidden before the second use, because a shown dialog takes the touches and the tap would not
    // reach the row's button.
    dialog->HidePanel();
    ASSERT_TRUE(t.use(kNickname));
    EXPECT_EQ(t.page->nameChangeDialog(), dialog) << "the same dialog again";
    EXPECT_TRUE(t.w->h().isShown(dialog));
}

TEST(TicketPage, TheGuildNameTicketIsTheGuildLeadersOnly) {
    // Must be the id of the fixture's default player, since the rule looks for the player's own
    // entry in the member list.
    constexpr int64_t kPlayer = 880011;
    // The second number of a member is the rank: 1 is the leader, 2 the co-leader and 6 a plain
    // member. When the list lacks the player, the rank is unknown and the tap gives neither a
    // message nor a dialog.
    const struct {
        const char* what;
        bool inGuild;
        std::vector<dialog_world::Member> members;
        const char* toast;
        bool dialog;
    } cases[] = {
        {"no guild", false, {}, "NOT_GUILD_MEMBER", false},
        {"a plain member", true, {{kPlayer, 6}}, "SYSTEM_MSG_GUILDLEADER_ONLY", false},
        {"the co-leader", true, {{kPlayer, 2}}, "SYSTEM_MSG_GUILDLEADER_ONLY", false},
        {"not listed yet", true, {{12345, 1}}, nullptr, false},
        {"the leader", true, {{kPlayer, 1}}, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TicketPage t({{kGuildName, 1}});
        ASSERT_TRUE(t.ready()) << t.w->error();
        // The guild is joined after the page was built, so the rule has to be judged at the tap
        // and not when the row is made.
        if (c.inGuild) dialog_world::JoinGuild(77, "Old Guild", "", c.members);
        ASSERT_TRUE(t.use(kGuildName));
        // Both messages are checked in each case, so a wrong one fails as well as a missing one. A
        // null toast expects neither.
        for (const char* alias : {"NOT_GUILD_MEMBER", "SYSTEM_MSG_GUILDLEADER_ONLY"})
            EXPECT_EQ(t.said(alias), c.toast && std::string(c.toast) == alias) << alias;
        EXPECT_EQ(t.page->nameChangeDialog() != nullptr, c.dialog);
        if (c.dialog) {
            EXPECT_TRUE(t.w->h().isShown(t.page->nameChangeDialog()));
            EXPECT_EQ(t.text(t.page->nameChangeDialog(), "currentName"), "Old Guild") << "the guild's name";
        }
    }
}

TEST(TicketPage, TheAppearanceTicketOpensTheAppearancePanelWhichHidesWithThePage) {
    TicketPage t({{kAppearance, 1}});
    ASSERT_TRUE(t.ready()) << t.w->error();
    ASSERT_TRUE(t.use(kAppearance));
    CustomizeCharacterPanel* look = t.page->customizePanel();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(t.w->h().isShown(look));
    EXPECT_EQ(look->parent(), t.w->scene());
    // The appearance panel hangs on the scene and not under the page, so it does not vanish with
    // its parent; the page has to hide it itself. It stays alive, and the next use shows the same
    // one.
    t.page->HidePanel(false);
    EXPECT_FALSE(look->isVisible());
    t.page->ShowPanel();
    ASSERT_TRUE(t.use(kAppearance));
    EXPECT_EQ(t.page->customizePanel(), look) << "made once";
}

TEST(TicketPage, ItsDialogsGoWithThePage) {
    TicketPage t({{kNickname, 1}, {kAppearance, 1}});
    ASSERT_TRUE(t.ready()) << t.w->error();
    // Taken with the page shown and no dialog made yet, as the value to return to at the end.
    const int32_t z = PanelManager::GetInstance()->GetZOrder();
    ASSERT_TRUE(t.use(kNickname));
    // The shown dialog takes the touches: put aside for the second ticket.
    t.page->nameChangeDialog()->HidePanel();
    ASSERT_TRUE(t.use(kAppearance));
    t.page->nameChangeDialog()->ShowPanel();
    // Both the rename dialog and the appearance panel are shown here, yet the counter stands just
    // one higher: the rename dialog takes the step, and its earlier showing gave its own back when
    // it was hidden.
    EXPECT_EQ(PanelManager::GetInstance()->GetZOrder(), z + 1) << "the shown dialog holds a step";
    eng::Node* scene = t.w->scene();
    // Counts the scene's direct children of one kind, which is where the page puts its dialogs.
    // Finding one of each before the release is what gives the two zeros after it their meaning.
    auto count = [&](auto isKind) {
        int n = 0;
        for (eng::Node* child : scene->children()) n += isKind(child) ? 1 : 0;
        return n;
    };
    auto renames = [](eng::Node* n) { return dynamic_cast<ConfirmChangeNickNamePanel*>(n) != nullptr; };
    auto looks = [](eng::Node* n) { return dynamic_cast<CustomizeCharacterPanel*>(n) != nullptr; };
    ASSERT_EQ(count(renames), 1);
    ASSERT_EQ(count(looks), 1);
    t.release();
    EXPECT_EQ(count(renames), 0);
    EXPECT_EQ(count(looks), 0);
    EXPECT_EQ(PanelManager::GetInstance()->GetZOrder(), z) << "the dialog's step given back";
}

TEST(TicketPage, ANicknameTicketUsedRenamesThePlayerThroughTheServer) {
    Held held{{kNickname, 1}};
    // The script waits for the rename request and answers with the same body: the length 7, then
    // "Renamed" in a field of 25 bytes.
    TicketPage t(held, {}, "expect " + std::to_string(GameMessage::CreateUserNameReq) + " i8:7 text25:\"Renamed\"\n" +
                               "send " + std::to_string(GameMessage::CreateUserNameRes) + " i8:7 text25:\"Renamed\"\n");
    ASSERT_TRUE(t.ready()) << t.w->error();
    ASSERT_TRUE(t.use(kNickname));
    ConfirmChangeNickNamePanel* dialog = t.page->nameChangeDialog();
    ASSERT_NE(dialog, nullptr);
    eng::Node* field = eng::test::FindShownByName(t.w->h(), dialog, "name");
    ASSERT_TRUE(field && t.w->h().tap(field));
    ASSERT_TRUE(t.w->h().typeText("Renamed"));
    t.w->h().closeKeyboard();
    for (int i = 0; i < 20; ++i) t.w->frame();
    // Requests sent up to here, by the login or the typing, are left out of the comparison below.
    const size_t mark = t.w->sent("game").size();
    eng::Node* confirm = eng::test::FindShownByName(t.w->h(), dialog, "confirm");
    ASSERT_TRUE(confirm && t.w->h().tap(confirm));
    t.w->frame();
    // The name's length, then the name in its 25-byte field.
    std::string body = "07" + std::string("52656e616d6564") + std::string(2 * (25 - 7), '0');
    // The body is 26 bytes in hex: 07 for the length, seven bytes spelling "Renamed", then 36 zero
    // digits for the 18 unused bytes of the field.
    EXPECT_EQ(eng::test::SentRequests(*t.w, "game", mark),
              std::vector<std::string>{std::to_string(GameMessage::CreateUserNameReq) + " " + body});
    // The player's name changes when the server's answer arrives, which may take some frames, so
    // the test waits for it up to a limit of 120.
    EXPECT_TRUE(t.w->until([&] { return t.w->user()->GetName() == "Renamed"; }, 120));
}

// The mailbox as far as the page needs it: it hosts the page and hands it
// the two messages, and reads its own state after the page has handled one.
int gHostsAlive = 0;
class TicketHost : public PanelBase {
public:
    // Counting in the constructor and destructor lets the test tell a host that is merely closed
    // from one that is freed.
    TicketHost() { ++gHostsAlive; }
    ~TicketHost() override { --gHostsAlive; }
    // The page is made as a child of the host and registered as its child panel, then the host
    // hides until the manager shows it.
    void Init(eng::Node* parent) override {
        AttachCounted(parent);
        rootNode = eng::create<eng::Node>();
        addChild(rootNode);
        page = static_cast<TicketPanel*>(MakeTicketPage(this));
        if (page) addChildPanel(page);
        HidePanel(false);
    }
    void ShowPanel() override {
        ShowAsModal();
        if (page) page->ShowPanel();
    }
    void UpdateUi(float) override {}
    // The counter is written after the page returns, and the page may have closed this very host
    // by then. The write is valid because closing puts off the freeing to the frame's end;
    // deleting the host at once would break it.
    void ProcessPacket(const PacketBase* packet) override {
        if (page) page->ProcessPacket(packet);
        ++handled;
    }
    TicketPanel* page = nullptr;
    int handled = 0;
};

TEST(TicketPage, AnAppearanceAnswerClosesTheMailboxFromInsideItsOwnDispatchAndReentersTheLobby) {
    TicketPage t({{kAppearance, 1}});
    ASSERT_TRUE(t.ready()) << t.w->error();
    PanelManager* pm = PanelManager::GetInstance();
    // The host hears what the mailbox's row hears.
    PanelRow hostRow = *pm->Catalogue().Row(PanelType::MailboxPanel);
    // The copied row keeps everything else of the mailbox's row, so the manager treats the host as
    // it would the mailbox.
    hostRow.className = "TicketHost";
    hostRow.make = &MakePanel<TicketHost>;
    // The manager gets the address of a local row, and the former row is kept to be put back at
    // the end of the test.
    const PanelRow* old = pm->PutPanelRow(PanelType::MailboxPanel, &hostRow);
    const int32_t z = pm->GetZOrder();
    pm->ShowSlot(PanelType::MailboxPanel);
    auto* host = dynamic_cast<TicketHost*>(pm->GetPanel(PanelType::MailboxPanel));
    ASSERT_TRUE(host && host->page);
    // Opened directly on the host's page, so that the answer finds a shown appearance panel to
    // hide.
    host->page->showCustomizeCharacterPanel();
    CustomizeCharacterPanel* look = host->page->customizePanel();
    ASSERT_NE(look, nullptr);
    const size_t mark = t.w->sent("game").size();
    PacketBuilder answer(GameMessage::ChangeAppearanceRes);
    answer.zeros(10);
    PacketBase p = answer.packet();
    pm->ProcessPacket(&p);
    // Closed, not yet freed: the dispatch read its host after the page.
    EXPECT_EQ(pm->GetPanel(PanelType::MailboxPanel), nullptr);
    // The slot is already empty while the host still lives, and handled at 1 shows that its
    // ProcessPacket ran to the end after the page had closed it.
    EXPECT_EQ(gHostsAlive, 1);
    EXPECT_EQ(host->handled, 1);
    EXPECT_FALSE(look->isVisible());
    t.w->frame();
    t.w->frame();
    EXPECT_EQ(gHostsAlive, 0) << "freed at the frame's end";
    EXPECT_EQ(pm->GetZOrder(), z);
    // Exactly one request to enter the region again, with a body of three zero bytes.
    EXPECT_EQ(eng::test::SentRequests(*t.w, "game", mark),
              std::vector<std::string>{std::to_string(GameMessage::EnterRegionReq) + " 000000"});
    // Put back while hostRow still exists, since the manager was given its address.
    pm->PutPanelRow(PanelType::MailboxPanel, old);
}

// The answer ends the mailbox and goes back to the lobby whether or not the
// appearance panel is open: it is hidden only when there is one.
TEST(TicketPage, AnAppearanceAnswerWithoutItsPanelOpenStillEndsTheMailbox) {
    // Here the slot holds the real mailbox, and its appearance panel is not opened before the
    // answer comes.
    TicketPage t({{kAppearance, 1}});
    ASSERT_TRUE(t.ready()) << t.w->error();
    PanelManager* pm = PanelManager::GetInstance();
    pm->ShowSlot(PanelType::MailboxPanel);
    t.w->frame();
    ASSERT_NE(dynamic_cast<MailboxPanel*>(pm->GetPanel(PanelType::MailboxPanel)), nullptr);
    const size_t mark = t.w->sent("game").size();
    PacketBuilder answer(GameMessage::ChangeAppearanceRes);
    answer.zeros(20);
    PacketBase p = answer.packet();
    // The answer goes in through the controller this time, not straight to the panel manager as in
    // the test before.
    GameController::GetInstance()->ProcessPacket(&p);
    t.w->frame();
    t.w->frame();
    EXPECT_EQ(pm->GetPanel(PanelType::MailboxPanel), nullptr);
    // The outcome is the same as with the panel open: the mailbox is gone from its slot and one
    // request to enter the region was sent.
    EXPECT_EQ(eng::test::SentRequests(*t.w, "game", mark),
              std::vector<std::string>{std::to_string(GameMessage::EnterRegionReq) + " 000000"});
}

}  // namespace ticket_test
