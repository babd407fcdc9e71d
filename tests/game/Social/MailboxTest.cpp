// The mailbox window on the world scene of a logged-in player: its tabs and
// badges, the gift and dimension-stone lists filled and counted down on the
// virtual clock with mails on both sides of the expiry margin, what each
// kind of receipt shows, the receive-all run, the rows a fill leaves without
// a mail, and the notices tab with its detail dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/TicketPanel.h"
#include "Classes/Dialogs/ReadingPanels.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Social/MailBox.h"
#include "Classes/Social/DimensionStonePanel.h"
#include "Classes/Social/GiftPanel.h"
#include "Classes/Social/MailboxPanel.h"
#include "Classes/Social/Notice.h"
#include "Classes/Social/NoticePanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/NineSliceSprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/MailBodies.h"
#include "tests/support/OpenerRecorder.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"

namespace mailbox_test {

using eng::test::PanelTest;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using mail_bodies::MailSpec;
using Ids = std::vector<long long>;
using Lines = std::vector<std::string>;

// The fixture's rules keep a gift 7 days and a dimension stone 3.
constexpr int64_t kGiftDays = 7, kStoneDays = 3;
// A mail leaves the lists once this many seconds or fewer of its keeping time remain, so a mail
// with 61 seconds to its real expiry is listed and one with 60 is not. The time a row shows has
// the margin taken off as well.
constexpr int64_t kMargin = 60;
// The send times worked out from this second are cast to int32_t, and it lies below that type's
// limit of 2147483647.
constexpr int64_t kNow = 1800000000;
// Gold stands in for gifts in general because its receipt raises no toast and opens no panel,
// which leaves the list and request checks undisturbed.
constexpr int8_t kGift = mail_bodies::kGold;
constexpr int8_t kStone = mail_bodies::kDimensionStone;

// A mail of that kind sent so that it has exactly left seconds.
MailSpec mailLeft(int64_t id, int8_t type, int64_t left) {
    // The keeping time is taken back from now, then the margin and the wanted rest are added. A
    // gift with 3600 left is sent at 1800000000 - 604800 + 60 + 3600 = 1799398860, so it really
    // expires 3660 seconds after kNow and its row reads one hour. A left of 0 or less gives a mail
    // that is already past listing.
    const int64_t days = type == kStone ? kStoneDays : kGiftDays;
    return mail_bodies::Mail(id, type, 1, int32_t(kNow - days * 86400 + kMargin + left));
}

// Holds a logged-in world with the mailbox opened through ShowMailbox, plus short ways to its
// pages, badges and packets. A test has to assert t.ready() before it touches the rest, since the
// constructor stops early when the world did not come up.
struct Mailbox {
    explicit Mailbox(WorldPlayer player = WorldPlayer::Default())
        : t(PanelType::MailboxPanel, [](PanelManager&) { ShowMailbox(); }, std::move(player)) {
        // Returning here keeps t.error() for the test's own assertion to print, and avoids
        // reaching for the text table and the server clock of a world that was not set up.
        if (!t.ready()) return;
        // The label and message checks compare whole strings, so the formats are given here. With
        // them 75 seconds reads "1m 15s", and a tab that is still shut answers "Soon".
        for (auto [alias, text] : {std::pair{"LEFT_TIME_DAY_HOUR", "%dd %dh"}, std::pair{"LEFT_TIME_HOUR_MIN", "%dh %dm"},
                                   std::pair{"LEFT_TIME_MIN_SEC", "%dm %ds"}, std::pair{"LEFT_TIME_SEC", "%ds"},
                                   std::pair{"TEXT_TICKET_COUNT", "Amount"}, std::pair{"OPTION_PREPARING", "Soon"}})
            TextManager::GetInstance()->Add({alias, text});
        // The clock is set after the window has opened, so mails have to be delivered after
        // construction for their time left to be exact.
        pin(kNow);
    }
    MailboxPanel* w() const { return t.panel(); }
    GiftPanel* gifts() const { return w()->Gifts(); }
    DimensionStonePanel* stones() const { return w()->DimensionStones(); }
    MailBox* box() const { return World::GetInstance()->GetUser()->GetMailBox(); }
    // The server clock at that second (it runs on with the virtual clock).
    static void pin(int64_t s) { WorldFixture::net()->UpdateServerTime(s); }
    // A message as the game takes it: the player's state, then the panels.
    static void send(const PacketBuilder& b) {
        // The world goes first because the panels fill their lists from the player's mailbox. Were
        // the order turned round, a page would fill before the new mail was in it.
        PacketBase p = b.packet();
        World::GetInstance()->ProcessPacket(&p);
        PanelManager::GetInstance()->ProcessPacket(&p);
    }
    // All mails travel in one message, and the last of the vector ends up first in the mailbox.
    // Expected id lists therefore run backwards: delivering 1, 2, 3 is listed as 3, 2, 1.
    static void deliver(const std::vector<MailSpec>& mails) { send(mail_bodies::Notify(mails)); }
    // This is the stored notification count, which changes at once. Whether the badge is drawn is
    // a separate matter that badgeShown() reads from the window and that needs a frame to catch
    // up.
    static int badge(NotificationType n) { return World::GetInstance()->GetNotificationCount(n); }
    bool badgeShown(int tab) const { return w()->Named("badge" + std::to_string(tab))->isVisible(); }
    static std::string label(eng::ui::Widget* row, const char* name) {
        // A missing label comes back as "(none)", so a wrong row shows up as a readable mismatch
        // instead of a null access.
        auto* l = eng::test::FindNode<eng::Label>(row, name);
        return l ? l->text() : "(none)";
    }
    // The request bodies of 124 sent since the mark, as mail numbers.
    Ids receives() const { return mail_bodies::ReceiveRequests(t.requests()); }
    // The requests and sounds read through t are counted from the last t.mark(), so tests mark
    // just before the tap they want to measure.
    PanelTest<MailboxPanel> t;
};

// --- the window ---

TEST(MailboxWindow, OpensOnTheNoticesAndEachTabShowsItsPageAlone) {
    // The window is opened without any mail, as the test is about the pages and buttons alone.
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    EXPECT_EQ(m.w()->CurrentTab(), MailboxPanel::TAB_NOTICE);
    EXPECT_TRUE(m.w()->Notices()->isVisible());
    ASSERT_EQ(m.w()->childPanelList().size(), 4u) << "all four pages built with the window";
    // Tab 3 is left out because it stays shut until its content is released, which the next test
    // covers. Going back to 0 and then to 1 checks that a page hidden earlier can be shown again.
    for (int tab : {1, 2, 0, 1}) {
        SCOPED_TRACE(tab);
        m.w()->changeTab(MailboxPanel::TabType(tab));
        EXPECT_EQ(m.w()->CurrentTab(), tab);
        // The array is in the order of the TabType numbers, so index i is at once the page, the
        // "tab" button and the value CurrentTab() returns.
        const PanelBase* pages[] = {m.w()->Notices(), m.w()->Gifts(), m.w()->DimensionStones(), m.w()->Tickets()};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(pages[i]->isVisible(), i == tab) << i;
            auto* button = m.w()->Named<eng::ui::Button>("tab" + std::to_string(i));
            EXPECT_EQ(button->isEnabled(), i != tab) << "the open tab's button shows tap_on.png";
            eng::Label* caption = nullptr;
            // The caption is an unnamed child of the button, so it is found by its type. Its red
            // channel tells the two looks apart: 255 on the open tab, 179 on the others.
            for (eng::Node* c : button->children())
                if (auto* l = dynamic_cast<eng::Label*>(c)) caption = l;
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->textColor().r, i == tab ? 255 : 179) << i;
        }
    }
}

TEST(MailboxWindow, TheTicketsTabStaysShutUntilTheNameChangeIsReleasedThenTakesABadgeOffEachTime) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    // Starting from the gifts rather than the opening tab shows that a refused change keeps the
    // current page, and does not fall back to the notices.
    m.w()->changeTab(MailboxPanel::TAB_GIFT);
    // Two are added so that both openings further down have one to take off: the count goes from 2
    // to 1 to 0, while the refused attempts leave it at 2.
    World::GetInstance()->AddNotification(NOTIFICATION_VOUCHER);
    World::GetInstance()->AddNotification(NOTIFICATION_VOUCHER);
    // By the touch and by the quest link alike.
    ASSERT_TRUE(m.t.tap("tab3"));
    // The event's body is two 16-bit numbers, and the second is the quest's data id. The window
    // compares that id with kTicketQuestDataId to decide on the tickets tab.
    PacketBuilder link(ClientEvent::RandomQuestGoEvent);
    link.i16(44).i16(MailboxPanel::kTicketQuestDataId);
    PacketBase p = link.packet();
    m.w()->ProcessPacket(&p);
    EXPECT_EQ(m.w()->CurrentTab(), MailboxPanel::TAB_GIFT);
    EXPECT_TRUE(m.gifts()->isVisible());
    EXPECT_FALSE(m.w()->Tickets()->isVisible());
    EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage("Soon"));
    EXPECT_EQ(Mailbox::badge(NOTIFICATION_VOUCHER), 2);

    // The release is looked up when the tab is asked for, not when the window is built: adding the
    // row now lets the same link packet through on the window that refused it before.
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENTS_RELEASE,
                           {{"contents_type", "CONTENTS_CHANGE_NAME"}, {"release", "y"}});
    m.w()->ProcessPacket(&p);
    EXPECT_EQ(m.w()->CurrentTab(), MailboxPanel::TAB_TICKET);
    EXPECT_TRUE(m.w()->Tickets()->isVisible());
    EXPECT_EQ(Mailbox::badge(NOTIFICATION_VOUCHER), 1);
    m.w()->changeTab(MailboxPanel::TAB_TICKET);
    EXPECT_EQ(Mailbox::badge(NOTIFICATION_VOUCHER), 0) << "one off at every opening, the open tab's too";
    // Another quest's link changes nothing.
    m.w()->changeTab(MailboxPanel::TAB_NOTICE);
    PacketBuilder other(ClientEvent::RandomQuestGoEvent);
    other.i16(44).i16(91);
    PacketBase q = other.packet();
    m.w()->ProcessPacket(&q);
    EXPECT_EQ(m.w()->CurrentTab(), MailboxPanel::TAB_NOTICE);
}

// The link as it is posted: the controller, the world scene, the HUD, the
// lobby display, then the panel manager.
TEST(MailboxWindow, TheMailQuestLinkOpensTheWindowAndItsTicketQuestTheTicketsTab) {
    // The bare world fixture is used in place of Mailbox because the window must not be open yet;
    // the link itself has to open it.
    WorldFixture w(WorldPlayer::Default(), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENTS_RELEASE,
                           {{"contents_type", "CONTENTS_CHANGE_NAME"}, {"release", "y"}});
    PanelManager* pm = PanelManager::GetInstance();
    for (int16_t quest : {int16_t(91), MailboxPanel::kTicketQuestDataId}) {
        SCOPED_TRACE(quest);
        // The bytes are the same two 16-bit numbers, low byte first. The high byte of the quest is
        // written as 0, so this form holds only ids below 256.
        const uint8_t link[] = {44, 0, uint8_t(quest), 0};
        PacketBase go(ClientEvent::RandomQuestGoEvent, link, sizeof link);
        GameController::GetInstance()->ProcessPacket(&go);
        w.frame();
        auto* mailbox = dynamic_cast<MailboxPanel*>(pm->GetPanel(PanelType::MailboxPanel));
        ASSERT_NE(mailbox, nullptr);
        EXPECT_TRUE(mailbox->isVisible());
        EXPECT_EQ(mailbox->CurrentTab(), quest == 91 ? MailboxPanel::TAB_NOTICE : MailboxPanel::TAB_TICKET);
        // The window is closed after each quest, so the second round opens it anew and the tab it
        // lands on comes from its own link, not from the round before.
        pm->HidePanel(PanelType::MailboxPanel);
        w.frame();
    }
}

// Each case sets the three counts from scratch and runs a frame, since the window redraws its
// badges from the counts in its frame update. The cases light one badge at a time, then all three,
// and end with none, which proves that badges also go out again.
TEST(MailboxWindow, TheBadgesFollowTheirCountsEveryFrameAndTheNoticesHaveNone) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    struct Case {
        int gifts, stones, vouchers;
    };
    World* world = World::GetInstance();
    for (const Case& c : {Case{1, 0, 0}, Case{0, 2, 0}, Case{0, 0, 1}, Case{1, 1, 1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.gifts) + std::to_string(c.stones) + std::to_string(c.vouchers));
        // DeleteNotification takes one off a count, so it is repeated until the count is 0.
        // Without this the counts of the case before would keep their badges lit.
        for (NotificationType n : {NOTIFICATION_GIFT_MAIL, NOTIFICATION_DIMENSION_STONE_MAIL, NOTIFICATION_VOUCHER})
            while (world->GetNotificationCount(n) > 0) world->DeleteNotification(n);
        for (int i = 0; i < c.gifts; ++i) world->AddNotification(NOTIFICATION_GIFT_MAIL);
        for (int i = 0; i < c.stones; ++i) world->AddNotification(NOTIFICATION_DIMENSION_STONE_MAIL);
        for (int i = 0; i < c.vouchers; ++i) world->AddNotification(NOTIFICATION_VOUCHER);
        m.t.frame();
        EXPECT_FALSE(m.badgeShown(0));
        EXPECT_EQ(m.badgeShown(1), c.gifts > 0);
        EXPECT_EQ(m.badgeShown(2), c.stones > 0);
        EXPECT_EQ(m.badgeShown(3), c.vouchers > 0);
    }
}

// Every page is hidden before the chosen one is shown, the open one too.
TEST(MailboxWindow, ChoosingTheOpenTabAgainRefillsItsPage) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    m.w()->changeTab(MailboxPanel::TAB_GIFT);
    ASSERT_EQ(m.gifts()->listedMails(), Ids{});
    // The mailbox holds a mail the page has not heard of.
    const PacketBuilder mail = mail_bodies::Notify({mailLeft(7, kGift, 3600)});
    PacketBase p = mail.packet();
    World::GetInstance()->ProcessPacket(&p);
    ASSERT_EQ(m.gifts()->listedMails(), Ids{});
    m.w()->changeTab(MailboxPanel::TAB_GIFT);
    EXPECT_EQ(m.gifts()->listedMails(), Ids{7});
    EXPECT_TRUE(m.gifts()->isVisible());
    EXPECT_EQ(m.w()->CurrentTab(), MailboxPanel::TAB_GIFT);
}

// The back key hides the window but keeps the object, unlike PanelManager::HidePanel in the notice
// tests, after which the window's dialog is gone. The kept window still gets mail packets, so its
// lists are current when it is shown again, on the tab it was left on.
TEST(MailboxWindow, AfterTheBackKeyTheHiddenWindowKeepsItsTabAndItsListsHearTheMail) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    m.w()->changeTab(MailboxPanel::TAB_GIFT);
    m.t.h().back();
    PanelManager::GetInstance()->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    m.t.frame();
    ASSERT_NE(m.w(), nullptr) << "only hidden";
    EXPECT_FALSE(m.w()->isVisible());
    Mailbox::deliver({mailLeft(7, kGift, 3600), mailLeft(8, kStone, 3600)});
    EXPECT_EQ(m.gifts()->listedMails(), Ids{7});
    EXPECT_EQ(m.stones()->listedMails(), Ids{8});
    ShowMailbox();
    EXPECT_TRUE(m.w()->isVisible());
    EXPECT_EQ(m.w()->CurrentTab(), MailboxPanel::TAB_GIFT);
    EXPECT_TRUE(m.gifts()->isVisible());
}

// --- the lists ---

TEST(MailLists, EachTabListsItsKindWhileMoreThanTheMarginIsLeft) {
    struct Case {
        const char* name;
        std::vector<MailSpec> mails;  // delivered in the lobby: the last stands first
        Ids gifts, stones;
    };
    // The first case sits on the edge: left 1 means 61 seconds to expiry and is listed, left 0
    // means 60 and is not. In the last case a gift sent 4 days ago has 3 of its 7 days to go,
    // while a stone is one day past its 3. Where two gifts are expected, the one delivered later
    // comes first.
    const std::vector<Case> cases = {
        {"a second past the margin is listed, the margin itself is not",
         {mailLeft(1, kGift, 1), mailLeft(2, kGift, 0), mailLeft(3, kStone, 1), mailLeft(4, kStone, 0)}, {1}, {3}},
        {"long expired mails are not listed",
         {mailLeft(1, kGift, -86400), mailLeft(2, kGift, 7200), mailLeft(3, kStone, -5)}, {2}, {}},
        {"every kind but dimension stones is a gift",
         {mail_bodies::Mail(1, REWARD_ATTACHMENT_EQUIPMENT, 1, int32_t(kNow)), mail_bodies::Mail(2, REWARD_ATTACHMENT_PET, 1, int32_t(kNow)),
          mail_bodies::Mail(3, kStone, 9, int32_t(kNow))},
         {2, 1}, {3}},
        {"the stones' days are shorter: sent 4 days ago a gift stands, a stone is gone",
         {mail_bodies::Mail(1, kGift, 1, int32_t(kNow - 4 * 86400)), mail_bodies::Mail(2, kStone, 1, int32_t(kNow - 4 * 86400))}, {1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for every case keeps the mails of one case out of the next one's lists.
        Mailbox m;
        ASSERT_TRUE(m.t.ready()) << m.t.error();
        Mailbox::deliver(c.mails);
        EXPECT_EQ(m.gifts()->listedMails(), c.gifts);
        EXPECT_EQ(m.stones()->listedMails(), c.stones);
        // The rows that list no mail hold no number.
        for (size_t i = c.gifts.size(); i < m.gifts()->rowMails().size(); ++i)
            EXPECT_EQ(m.gifts()->rowMails()[i], 0) << i;
        for (size_t i = c.stones.size(); i < m.stones()->rowMails().size(); ++i)
            EXPECT_EQ(m.stones()->rowMails()[i], 0) << i;
    }
}

// The limit of 50 counts places in the mailbox, not rows of a tab. With 10 stones in front of 50
// gifts, the first 50 places are 10 stones and 40 gifts, so the last 10 gifts are not listed
// although the gift tab has room for them.
TEST(MailLists, TheFirstFiftyMailsOfBothKindsAreLookedAt) {
    struct Case {
        int gifts, stonesFirst;
        size_t listedGifts, listedStones;
    };
    for (const Case& c : {Case{60, 0, 50, 0}, Case{50, 10, 40, 10}, Case{3, 2, 3, 2}}) {
        SCOPED_TRACE(std::to_string(c.gifts) + "+" + std::to_string(c.stonesFirst));
        Mailbox m;
        ASSERT_TRUE(m.t.ready()) << m.t.error();
        std::vector<MailSpec> mails;
        // Ids from 1000 for gifts and from 2000 for stones keep the two kinds from sharing a
        // number.
        for (int i = 0; i < c.gifts; ++i) mails.push_back(mailLeft(1000 + i, kGift, 3600));
        // Delivered last, they stand first.
        for (int i = 0; i < c.stonesFirst; ++i) mails.push_back(mailLeft(2000 + i, kStone, 3600));
        Mailbox::deliver(mails);
        EXPECT_EQ(m.gifts()->listedMails().size(), c.listedGifts);
        EXPECT_EQ(m.stones()->listedMails().size(), c.listedStones);
    }
}

// The time left is written with its two largest units: 2 * 86400 + 3 * 3600 seconds give "2d 3h",
// and 75 seconds give "1m 15s". No frame runs between the clock being set and the labels being
// read, so the seconds are exact.
TEST(MailLists, ARowShowsTitleMessageCountAndTheTimeLeft) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    MailSpec mail = mailLeft(5, kGift, 2 * 86400 + 3 * 3600);
    mail.count = 12;
    mail.title = "Welcome back";
    mail.message = "Gold for the road";
    Mailbox::deliver({mail, mailLeft(6, kGift, 75)});
    m.w()->changeTab(MailboxPanel::TAB_GIFT);
    eng::ui::ListView* list = m.gifts()->List();
    ASSERT_EQ(list->count(), 2u);
    // Mail 6 was delivered last and so has the top row.
    eng::ui::Widget* row6 = list->itemAt(0);
    eng::ui::Widget* row5 = list->itemAt(1);
    EXPECT_EQ(Mailbox::label(row5, "title"), "Welcome back");
    EXPECT_EQ(Mailbox::label(row5, "message"), "Gold for the road");
    EXPECT_EQ(Mailbox::label(row5, "count"), "Amount x12");
    EXPECT_EQ(Mailbox::label(row5, "leftTime"), "2d 3h");
    EXPECT_EQ(Mailbox::label(row6, "leftTime"), "1m 15s");
}

// The pass retimes the listed rows where they stand: no row leaves the list
// or loses what it is running, and only the time left changes.
TEST(MailLists, ThePassRetimesTheListedRowsInPlace) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    MailSpec first = mailLeft(1, kGift, 3600);
    first.title = "Old gift";
    Mailbox::deliver({first, mailLeft(2, kGift, 7200)});
    m.w()->changeTab(MailboxPanel::TAB_GIFT);
    GiftPanel* gifts = m.gifts();
    eng::ui::ListView* list = gifts->List();
    ASSERT_EQ(list->count(), 2u);
    eng::ui::Widget* top = list->itemAt(0);
    eng::ui::Widget* bottom = list->itemAt(1);
    // The long delay serves as a marker on the row. Taking the row out and putting it back, or
    // making a new one, would lose the action, so a running count of 1 shows that the widget was
    // left alone.
    bottom->runAction(eng::Delay::create(60));
    // Ninety seconds later the older gift has 3600 - 90 = 3510 seconds, or 58m 30s. The other has
    // 7110, which is 1h 58m 30s and shows as "1h 58m", because the hour format has no place for
    // seconds.
    Mailbox::pin(kNow + 90);
    gifts->UpdateUi(1.5f);
    ASSERT_EQ(list->count(), 2u);
    EXPECT_EQ(list->itemAt(0), top);
    EXPECT_EQ(list->itemAt(1), bottom);
    EXPECT_EQ(bottom->runningActionCount(), 1) << "the row's action runs on";
    EXPECT_EQ(Mailbox::label(bottom, "leftTime"), "58m 30s");
    EXPECT_EQ(Mailbox::label(top, "leftTime"), "1h 58m");
    EXPECT_EQ(Mailbox::label(bottom, "title"), "Old gift");
}

// UpdateUi adds up frame time and runs a pass once the sum is greater than one second, then sets
// the sum to 0. A pass takes out one expired mail at most, from the list and from the mailbox
// together.
TEST(MailLists, ThePassRunsPastEachWholeSecondAndTakesOneExpiredMailAtATime) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    GiftPanel* gifts = m.gifts();
    // The pass, driven by hand here: no frame runs until the end.
    Mailbox::deliver({mailLeft(1, kGift, 30), mailLeft(2, kGift, 30), mailLeft(3, kGift, 3600)});
    ASSERT_EQ(gifts->listedMails(), (Ids{3, 2, 1}));
    gifts->UpdateUi(1.5f);  // a pass that finds nothing starts the sum at 0
    ASSERT_FLOAT_EQ(gifts->GetAccumulator(), 0.0f);
    // Mails 1 and 2 now have exactly nothing left beyond the margin, which counts as expired. Mail
    // 3 still has 3570 seconds.
    Mailbox::pin(kNow + 30);
    // Three gifts delivered in one message raise the count by one, not by three. It marks that
    // there are gifts, so it has to stay until the last of them is gone.
    ASSERT_EQ(Mailbox::badge(NOTIFICATION_GIFT_MAIL), 1);
    gifts->UpdateUi(0.5f);
    gifts->UpdateUi(0.5f);
    EXPECT_EQ(gifts->listedMails().size(), 3u) << "a second is not past a second";
    EXPECT_FLOAT_EQ(gifts->GetAccumulator(), 1.0f);
    // The sum reaches 1.25, which starts the pass. Mail 2 goes before mail 1 because it stands
    // higher in the list, and the 0.25 beyond the second is dropped, not carried over.
    gifts->UpdateUi(0.25f);
    EXPECT_EQ(gifts->listedMails(), (Ids{3, 1})) << "one expired mail a pass";
    EXPECT_EQ(m.box()->FindMail(2), nullptr);
    EXPECT_FLOAT_EQ(gifts->GetAccumulator(), 0.0f) << "the sum starts again, not its rest";
    // Two and a half seconds in a single step still make one pass, so the step takes out mail 1
    // and no more.
    gifts->UpdateUi(2.5f);
    EXPECT_EQ(gifts->listedMails(), (Ids{3}));
    EXPECT_EQ(m.box()->GetMailCount(), 1);
    EXPECT_EQ(Mailbox::label(gifts->List()->itemAt(0), "leftTime"), "59m 30s");
    // The last gift expiring turns the badge off.
    Mailbox::pin(kNow + 3600);
    gifts->UpdateUi(1.5f);
    EXPECT_TRUE(gifts->listedMails().empty());
    EXPECT_EQ(Mailbox::badge(NOTIFICATION_GIFT_MAIL), 0);
}

// The gift expiring in the same pass empties the mailbox's first place, and
// the first stone's row is emptied: the second stone is still reached.
TEST(MailLists, TwoExpiredMailsNeedTwoSecondsOfFramesAndTheBadgeFollowsEach) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    // The gift is delivered last and so stands first in the mailbox, ahead of both stones. Its
    // removal shifts the places of the stones while their own tab is working through them.
    Mailbox::deliver({mailLeft(1, kStone, 2), mailLeft(2, kStone, 2), mailLeft(3, kGift, 2)});
    ASSERT_EQ(m.stones()->listedMails(), (Ids{2, 1}));
    ASSERT_EQ(Mailbox::badge(NOTIFICATION_DIMENSION_STONE_MAIL), 1);
    // Past their time the frames of the HUD drive both tabs' passes.
    Mailbox::pin(kNow + 10);
    std::vector<size_t> stones;
    size_t before = m.stones()->listedMails().size();
    // The limit of 300 frames ends the loop if a stone is never taken out, so the test fails on
    // its checks instead of hanging.
    for (int frame = 0; frame < 300 && !m.stones()->listedMails().empty(); ++frame) {
        m.t.frame();
        // Every change of the list's size is noted once. Two stones leaving in separate passes
        // give 1 and then 0; both leaving in the same pass would give 0 alone.
        if (m.stones()->listedMails().size() != before) stones.push_back(before = m.stones()->listedMails().size());
    }
    EXPECT_EQ(stones, (std::vector<size_t>{1, 0}));
    // The window is still on the notices here, so both passes ran on hidden pages. Mails expire
    // whichever tab is open.
    EXPECT_TRUE(m.gifts()->listedMails().empty());
    EXPECT_EQ(m.box()->GetMailCount(), 0);
    EXPECT_EQ(Mailbox::badge(NOTIFICATION_DIMENSION_STONE_MAIL), 0);
    EXPECT_EQ(Mailbox::badge(NOTIFICATION_GIFT_MAIL), 0);
}

// A refused receive leaves the gift tab's pass paused until the next mail
// message, as the server's protocol has it.
TEST(MailLists, AReceivePendingPausesThePassUntilAMailMessageComes) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    // Mail 2 is on top and is the one asked for. Mail 1 has 5 seconds left and is there to expire
    // while the answer is outstanding.
    Mailbox::deliver({mailLeft(1, kGift, 5), mailLeft(2, kGift, 3600)});
    m.w()->changeTab(MailboxPanel::TAB_GIFT);
    m.t.mark();
    eng::ui::Widget* row = m.gifts()->List()->itemAt(0);
    ASSERT_TRUE(m.t.h().tap(eng::test::FindNode<eng::ui::Button>(row, "receive")));
    m.t.frame();
    EXPECT_EQ(m.receives(), Ids{2});
    EXPECT_EQ(m.t.sounds(), Lines{m.t.sound("SOUND_EFFECT_BUTTON")});
    EXPECT_TRUE(m.gifts()->IsReceivePending());
    PacketBuilder refused(GameMessage::ReceiveMailAttachmentFail);
    refused.i16(370);
    Mailbox::send(refused);
    // Mail 1 is past its time now and 1.5 seconds would be enough for a pass, so its staying in
    // the list shows that the pending receive holds the pass back, even after the refusal.
    Mailbox::pin(kNow + 10);
    m.gifts()->UpdateUi(1.5f);
    EXPECT_EQ(m.gifts()->listedMails(), (Ids{2, 1})) << "paused";
    // The new mail is a stone, yet it clears the pending flag of the gift tab: the message counts,
    // not the kind of mail in it. After the next pass mail 1 is out of the list.
    Mailbox::deliver({mailLeft(3, kStone, 3600)});
    EXPECT_FALSE(m.gifts()->IsReceivePending());
    m.gifts()->UpdateUi(1.5f);
    EXPECT_EQ(m.gifts()->listedMails(), Ids{2});
}

// --- receipts ---

TEST(MailReceipts, EachAttachmentTypeShowsItsOwnReceipt) {
    WorldPlayer player = WorldPlayer::Default();
    // The unique branch needs a held piece whose data is unique, so one is added to the default
    // player's bag. Equipment 70002 in the cases comes with that player.
    player.equipment.push_back(WorldPlayer::Piece(70009, 1, 107));  // a unique spear
    Mailbox m(player);
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    TextManager* tm = TextManager::GetInstance();
    for (auto [alias, text] : {std::pair{"ACQUIRE_EQUIPMENT_FROM_MAIL", "Equipment in"},
                               std::pair{"ACQUIRE_PRIVATE_FEVER_FROM_MAIL", "Fever in"},
                               std::pair{"SYSTEM_MSG_PET_RECEIVE_MAIL_SUCCESS", "Pet in"},
                               std::pair{"SOULSTRENGTH_RES_SHOW_LEVEL_SKILL_POINT", "%d SP"},
                               std::pair{"UPDATE_EXP_COMMON", "%d XP"}})
        tm->Add({alias, text});
    // The is_pet column decides between the pet card panel and the item effect. Box 777 gets no
    // row on purpose, to show that an unknown box opens nothing.
    for (auto [id, pet] : {std::pair{"15004", "y"}, std::pair{"15007", "y"}, std::pair{"20002", "n"}})
        eng::test::AddTableRow(COMMON_DATA_TYPE_RANDOM_BOX, {{"data_id", id}, {"is_pet", pet}});
    // The amount and the object id are the fields of the server's answer. The mail delivered
    // beforehand has a count of 1 in all cases, so what the receipt shows comes from the answer.
    struct Case {
        const char* name;
        int8_t type;
        long long object, amount;
        const char* toast;  // "" none
        Lines opened;
    };
    // Two cases cut large numbers down. Box (1 << 16) + 20002 = 85538 has 20002 in its low 16
    // bits, and experience (1 << 32) + 5 = 4294967301 has 5 in its low 32. Equipment ids are not
    // cut to 16 bits: 70009 is above 65535 and is still found.
    const std::vector<Case> cases = {
        {"unique equipment", REWARD_ATTACHMENT_EQUIPMENT, 70009, 1, "Equipment in",
         {"ShowGetUniqueAnimationPanel(70009, false)"}},
        {"plain equipment held", REWARD_ATTACHMENT_EQUIPMENT, 70002, 1, "Equipment in",
         {"ShowItemReceiveEffectPanel(5, 2, 201, 1)"}},
        {"equipment not held", REWARD_ATTACHMENT_EQUIPMENT, 99999, 1, "Equipment in", {}},
        {"pet box", REWARD_ATTACHMENT_RANDOM_BOX, 15004, 1, "", {"ShowMyPetShopCardPanel(1)"}},
        {"pet box of no card draw", REWARD_ATTACHMENT_RANDOM_BOX, 15007, 1, "", {}},
        {"random box", REWARD_ATTACHMENT_RANDOM_BOX, 20002, 3, "", {"ShowItemReceiveEffectPanel(8, 0, 20002, 3)"}},
        {"random box by the low 16 bits", REWARD_ATTACHMENT_RANDOM_BOX, (1LL << 16) + 20002, 2, "",
         {"ShowItemReceiveEffectPanel(8, 0, 20002, 2)"}},
        {"unknown box", REWARD_ATTACHMENT_RANDOM_BOX, 777, 1, "", {}},
        {"private fever", REWARD_ATTACHMENT_PRIVATE_FEVER, 0, 1, "Fever in", {}},
        {"pet", REWARD_ATTACHMENT_PET, 0, 1, "Pet in", {}},
        {"skill points", REWARD_ATTACHMENT_SKILL_POINT, 0, 7, "7 SP", {}},
        {"experience, its low 32 bits", REWARD_ATTACHMENT_EXP, 0, (1LL << 32) + 5, "5 XP", {}},
        {"gold", REWARD_ATTACHMENT_GOLD, 0, 500, "", {}},
        {"dimension stones", kStone, 0, 5, "", {}},
    };
    PanelManager* pm = PanelManager::GetInstance();
    Lines opened;
    eng::test::RecordOpeners(opened, {"ShowGetUnique", "ShowItemReceive", "ShowMyPetShopCard"});
    const Lines toasts = {"Equipment in", "Fever in", "Pet in", "7 SP", "5 XP"};
    int64_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++id;
        // The mail has to be in the mailbox before the answer comes, so that the checks at the end
        // can see the answer take it out of the mailbox and off the list.
        Mailbox::deliver({mail_bodies::Mail(id, c.type, 1, int32_t(kNow))});
        m.t.frame(90);  // the toasts before go, the fly-ins queued before show
        pm->HidePanel(PanelType::GetUniqueAnimationPanel);
        pm->HidePanel(PanelType::MyPetShopCardPanel);
        pm->HidePanel(PanelType::ItemReceiveEffectPanel);
        // Cleared after the long wait and the closing of the panels, so a fly-in still queued from
        // the case before is not counted for this one.
        opened.clear();
        Mailbox::send(mail_bodies::Received(id, c.type, c.amount, c.object, false));
        // All known toasts are checked, not just the expected one, so a receipt with a second,
        // wrong message fails too. The empty string matches none of them and stands for a receipt
        // without a toast.
        for (const std::string& t : toasts)
            EXPECT_EQ(GameController::GetInstance()->checkSameSystemMessage(t), t == c.toast) << t;
        // The effect panels are queued and open in later frames, so the recorded openers are read
        // after these have run.
        m.t.frame(30);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(m.box()->FindMail(id), nullptr);
        EXPECT_TRUE(m.gifts()->listedMails().empty());
    }
    // The recorder writes into the local list of openers, while the panel manager outlives this
    // function's locals, so the observer is taken off before the list goes away.
    pm->SetOpenerObserver({});
}

// The last argument of Received tells whether the mail still holds attachments. If it does, the
// count drops by one, here from 3 to 2, and the mail keeps its row; if not, the mail leaves the
// list.
TEST(MailReceipts, AMailStillHoldingAttachmentsStaysListedWithItsNewCount) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    MailSpec many = mailLeft(1, kGift, 3600);
    many.count = 3;
    Mailbox::deliver({many, mailLeft(2, kGift, 3600)});
    m.w()->changeTab(MailboxPanel::TAB_GIFT);
    Mailbox::send(mail_bodies::Received(1, kGift, 100, 0, true));
    EXPECT_EQ(m.gifts()->listedMails(), (Ids{2, 1}));
    EXPECT_EQ(Mailbox::label(m.gifts()->List()->itemAt(1), "count"), "Amount x2");
    Mailbox::send(mail_bodies::Received(2, kGift, 100, 0, false));
    EXPECT_EQ(m.gifts()->listedMails(), (Ids{1}));
}

// --- the dimension stones ---

TEST(DimensionStones, ReceiveAllAsksForEachMailAfterTheAnswerBeforeAndEndsWithBothFlagsClear) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    // The mailbox order becomes 4, 3, 2, 1 with the gift in the middle, so the run has to step
    // over mail 3 to get from 4 to 2.
    Mailbox::deliver({mailLeft(1, kStone, 3600), mailLeft(2, kStone, 3600), mailLeft(3, kGift, 3600),
                      mailLeft(4, kStone, 3600)});
    m.w()->changeTab(MailboxPanel::TAB_DIMENSION_STONE);
    DimensionStonePanel* stones = m.stones();
    ASSERT_EQ(stones->listedMails(), (Ids{4, 2, 1}));
    m.t.mark();
    ASSERT_TRUE(m.t.tap("receiveAll"));
    // One tap sends one request. The others wait for their answers, so there is a single request
    // outstanding at a time.
    EXPECT_EQ(m.receives(), Ids{4});
    EXPECT_TRUE(stones->IsReceivingAll());
    EXPECT_TRUE(stones->IsReceivePending());
    // A single receive during the run does nothing, not even its click.
    ASSERT_TRUE(m.t.h().tap(eng::test::FindNode<eng::ui::Button>(stones->List()->itemAt(0), "receive")));
    m.t.frame();
    EXPECT_EQ(m.receives(), Ids{4});
    EXPECT_EQ(m.t.sounds(), Lines{m.t.sound("SOUND_EFFECT_BUTTON")});
    // The answer for mail 4 removes its row, and the run then asks for the next stone in the
    // mailbox, which is mail 2.
    Mailbox::send(mail_bodies::Received(4, kStone, 5, 0, false));
    m.t.frame();
    EXPECT_EQ(stones->listedMails(), (Ids{2, 1}));
    EXPECT_EQ(m.receives(), (Ids{4, 2}));
    // A mail not used up is asked for again; its row goes all the same.
    Mailbox::send(mail_bodies::Received(2, kStone, 5, 0, true));
    m.t.frame();
    EXPECT_EQ(stones->listedMails(), (Ids{1}));
    // Mail 2 is no longer listed but is still in the mailbox, and it is asked for again. The run
    // therefore picks its next mail from the mailbox, not from the rows.
    EXPECT_EQ(m.receives(), (Ids{4, 2, 2}));
    Mailbox::send(mail_bodies::Received(2, kStone, 5, 0, false));
    m.t.frame();
    Mailbox::send(mail_bodies::Received(1, kStone, 5, 0, false));
    m.t.frame();
    EXPECT_EQ(m.receives(), (Ids{4, 2, 2, 1}));
    // Both flags have to fall when no stone is left, because either one left set would keep later
    // receives or the expiry pass from working.
    EXPECT_FALSE(stones->IsReceivingAll());
    EXPECT_FALSE(stones->IsReceivePending());
    EXPECT_TRUE(stones->listedMails().empty());
    EXPECT_EQ(m.gifts()->listedMails(), Ids{3}) << "the gift stays";
}

// With no stone in the mailbox no request goes out, so no answer would come to clear the flags.
// They must therefore be clear straight after the tap, though the button still makes its sound.
TEST(DimensionStones, ReceiveAllWithNothingToReceiveSendsNothingAndLeavesTheTabUsable) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    Mailbox::deliver({mailLeft(3, kGift, 3600)});
    m.w()->changeTab(MailboxPanel::TAB_DIMENSION_STONE);
    m.t.mark();
    ASSERT_TRUE(m.t.tap("receiveAll"));
    EXPECT_TRUE(m.receives().empty());
    EXPECT_FALSE(m.stones()->IsReceivingAll());
    EXPECT_FALSE(m.stones()->IsReceivePending());
    EXPECT_EQ(m.t.sounds(), Lines{m.t.sound("SOUND_EFFECT_BUTTON")});
}

TEST(DimensionStones, AGiftAnswerContinuesARunARefusalStalled) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    Mailbox::deliver({mailLeft(1, kStone, 3600), mailLeft(3, kGift, 3600)});
    m.t.mark();
    // Called directly because the window is still on the notices and the button's page is hidden.
    m.stones()->receiveAll();
    m.t.frame();
    ASSERT_EQ(m.receives(), Ids{1});
    PacketBuilder refused(GameMessage::ReceiveMailAttachmentFail);
    refused.i16(372);
    Mailbox::send(refused);
    // A refusal neither ends the run nor sends the next request, so the run stands still with its
    // flag set until another receive answer arrives.
    EXPECT_TRUE(m.stones()->IsReceivingAll());
    // The stone tab hears the answer to the gift as well. It has no row for mail 3, so its list
    // stays as it is, but it sends the next request, which is for mail 1 again.
    Mailbox::send(mail_bodies::Received(3, kGift, 100, 0, false));
    m.t.frame();
    EXPECT_EQ(m.stones()->listedMails(), Ids{1}) << "no row of its own goes";
    EXPECT_EQ(m.receives(), (Ids{1, 1})) << "the run goes on";
    EXPECT_TRUE(m.stones()->IsReceivingAll());
}

TEST(DimensionStones, TheReceiveAllButtonSitsByLanguage) {
    struct Case {
        int32_t language;
        float x, labelSize, noteX, noteSize;
    };
    for (const Case& c : {Case{TEXT_LANGUAGE_KOREAN, 0.824f, 21, 0.05f, 22}, Case{TEXT_LANGUAGE_CHINESE, 0.824f, 21, 0.05f, 22},
                          Case{TEXT_LANGUAGE_CHINESE_TRADITIONAL, 0.824f, 21, 0.05f, 22},
                          Case{TEXT_LANGUAGE_ENGLISH, 0.85f, 15, 0.02f, 18}, Case{TEXT_LANGUAGE_JAPANESE, 0.85f, 15, 0.02f, 18},
                          Case{TEXT_LANGUAGE_THAI, 0.85f, 15, 0.02f, 18}}) {
        SCOPED_TRACE(c.language);
        Mailbox m;
        ASSERT_TRUE(m.t.ready()) << m.t.error();
        // The language is switched after the window was built, and the layout is chosen in Init.
        // The window's own stone page therefore keeps its first layout, and a second panel is made
        // to see the new one.
        eng::test::TextLanguage textLanguage{int8_t(c.language)};
        auto* stones = eng::create<DimensionStonePanel>();
        eng::Node* window = m.w()->Named("window");
        stones->Init(window);
        eng::Node* content = stones->Named("content");
        eng::Node* button = stones->Named("receiveAll");
        EXPECT_FLOAT_EQ(button->position().x, content->contentSize().width * c.x);
        EXPECT_EQ(stones->Named<eng::Label>("receiveAllLabel")->fontSize(), c.labelSize);
        auto* note = stones->Named<eng::Label>("expiryNote");
        EXPECT_FLOAT_EQ(note->position().x, content->contentSize().width * c.noteX);
        EXPECT_EQ(note->fontSize(), c.noteSize);
        // The extra panel is not one of the window's own pages, so the test takes it out of the
        // window itself before the fixture is torn down.
        stones->removeFromParent(true);
    }
}

// --- rows without a mail ---

// A fill that lists fewer mails leaves no number on the rows past them, so a
// late answer for one of those mails takes nothing out past the list's end,
// and an expired mail that was never listed stops no pass.
TEST(MailRows, RowsOutOfTheListHoldNoMailAndAreNeverRemovedPastTheEnd) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    GiftPanel* gifts = m.gifts();
    Mailbox::deliver({mailLeft(1, kGift, 3600), mailLeft(2, kGift, 3600), mailLeft(3, kGift, 3600)});
    ASSERT_EQ(gifts->listedMails(), (Ids{3, 2, 1}));
    // The mails are deleted from the mailbox behind the page's back, so its rows still carry 3 and
    // 2 until the next delivery refills them.
    m.box()->DeleteMail(3);
    m.box()->DeleteMail(2);
    // An expired mail delivered now is not listed, behind the one that is.
    Mailbox::deliver({mailLeft(9, kGift, -10)});
    ASSERT_EQ(gifts->listedMails(), Ids{1});
    for (size_t i = 1; i < gifts->rowMails().size(); ++i) EXPECT_EQ(gifts->rowMails()[i], 0) << i;
    // The log may already hold such lines from earlier, so the counts are taken before the calls
    // and compared afterwards, not checked against 0.
    const size_t pastEnd = eng::test::logCount("mail row past the list", eng::test::Match::Part);
    const size_t nullMail = eng::test::logCount("ERROR,mail is null", eng::test::Match::Part);
    // Mails 3 and 2 had rows before the refill, and 9 never had one. In either case no row carries
    // the number now, so removeMail has to leave the list as it is.
    for (long long late : {3LL, 2LL, 9LL}) gifts->removeMail(late);
    EXPECT_EQ(gifts->listedMails(), Ids{1});
    // Mail 9 is expired but unlisted and stays in the mailbox during these passes. Each step of
    // 1.5 seconds is long enough to run one.
    for (int second = 0; second < 3; ++second) gifts->UpdateUi(1.5f);
    EXPECT_EQ(gifts->listedMails(), Ids{1});
    EXPECT_EQ(eng::test::logCount("mail row past the list", eng::test::Match::Part), pastEnd);
    EXPECT_EQ(eng::test::logCount("ERROR,mail is null", eng::test::Match::Part), nullMail);
    gifts->removeMail(1);
    EXPECT_TRUE(gifts->listedMails().empty());
    EXPECT_EQ(gifts->List()->count(), 0u);
}

// The rows are made as mails fill them, each receive button knowing its row:
// the mailbox of a few mails does not make the whole pool.
TEST(MailRows, OnlyTheRowsMailsFillAreMadeAndEachReceiveKnowsItsRow) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    GiftPanel* gifts = m.gifts();
    Mailbox::deliver({mailLeft(1, kGift, 3600), mailLeft(2, kGift, 3600), mailLeft(3, kGift, 3600)});
    ASSERT_EQ(gifts->listedMails(), (Ids{3, 2, 1}));
    EXPECT_EQ(gifts->RowsMade(), 3u);
    const auto& rows = gifts->List()->items();
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* receive = FindNamed<eng::ui::Button>(rows[i], "receive");
        ASSERT_NE(receive, nullptr) << i;
        // The tag is the row's index, not the mail's id. A receive button has to be matched with
        // the mail its row holds at the time of the tap.
        EXPECT_EQ(receive->tag(), int(i)) << i;
    }
    // Three rows are filled again and two are made, which gives five. Mail 5 now sits in row 0,
    // where mail 3 was, so the tags must stay with the rows while the mails move down.
    Mailbox::deliver({mailLeft(4, kGift, 3600), mailLeft(5, kGift, 3600)});
    EXPECT_EQ(gifts->listedMails(), (Ids{5, 4, 3, 2, 1}));
    EXPECT_EQ(gifts->RowsMade(), 5u);
    for (size_t i = 0; i < gifts->List()->items().size(); ++i)
        EXPECT_EQ(FindNamed<eng::ui::Button>(gifts->List()->items()[i], "receive")->tag(), int(i)) << i;
}

// --- the notices ---

ClientGamePacket::NoticeInfo serverNotice(const std::string& title) {
    ClientGamePacket::NoticeInfo n;
    n.SetTitle(title);
    n.SetBody(title + " in full");
    return n;
}

// The list holds a fixed number of rows and hides those without a notice, which is why visible
// rows are counted instead of list items. Notices are shown newest first.
TEST(NoticeTab, ShowsATitleARowAndOpensEachInTheDetailDialog) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    Notice* notices = World::GetInstance()->GetNotice();
    NoticePanel* tab = m.w()->Notices();
    auto* list = eng::test::FindNode<eng::ui::ListView>(tab, "noticeList");
    ASSERT_NE(list, nullptr);
    auto shownRows = [&] {
        size_t n = 0;
        for (eng::ui::Widget* row : list->items()) n += row->isVisible();
        return n;
    };
    EXPECT_EQ(list->count(), size_t(NoticePanel::kRowCount));
    EXPECT_EQ(shownRows(), size_t(notices->GetNoticeCount()));
    ASSERT_TRUE(notices->LoadNotice(serverNotice("Older")));
    ASSERT_TRUE(notices->LoadNotice(serverNotice("Newest")));
    // Loading a notice does not go through the panels here, so the tab is left and chosen again to
    // make it fill its rows from the stored notices.
    m.w()->changeTab(MailboxPanel::TAB_GIFT);
    m.w()->changeTab(MailboxPanel::TAB_NOTICE);
    EXPECT_EQ(shownRows(), size_t(notices->GetNoticeCount()));
    EXPECT_EQ(Mailbox::label(list->itemAt(0), "title"), "Newest");
    EXPECT_EQ(Mailbox::label(list->itemAt(1), "title"), "Older");
    // Ten more notices push the two older ones off the rows. UpdateUi then refreshes the tab in
    // place, without a change of tab and with no time passed.
    for (int i = 0; i < 10; ++i) notices->LoadNotice(serverNotice("Notice " + std::to_string(i)));
    tab->UpdateUi(0);
    EXPECT_EQ(shownRows(), 10u);

    m.t.mark();
    // Row 0 holds Notice 9 and row 1 Notice 8, so the button of row 2 opens Notice 7.
    ASSERT_TRUE(m.t.h().tap(eng::test::FindNode<eng::ui::Button>(list->itemAt(2), "detail")));
    m.t.frame();
    const std::vector<ShowNoticeDetailPanel*> dialogs = m.t.h().byType<ShowNoticeDetailPanel>();
    ASSERT_EQ(dialogs.size(), 1u) << "the tab's own dialog, on the UI root";
    ShowNoticeDetailPanel* dialog = dialogs[0];
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(eng::test::FindNode<eng::Label>(dialog, "title")->text(), "Notice 7");
    EXPECT_TRUE(m.t.sounds().empty()) << "the detail button plays nothing itself";
    // The tab builds the dialog in its own tall window, not another picture.
    auto* window = eng::test::FindNode<eng::NineSliceSprite>(dialog, "window");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->frameName(), "equipment_accbox.png");
    EXPECT_EQ(window->contentSize(), eng::Size(423, 600));
}

// The detail dialog lives on the scene: closing the window takes it away,
// and every new window makes only its own.
TEST(NoticeTab, TheDetailDialogGoesWithTheMailbox) {
    Mailbox m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    auto dialogsOnScene = [&] { return m.t.h().byType<ShowNoticeDetailPanel>().size(); };
    // The dialog is made together with the window and is there before any notice has been opened.
    EXPECT_EQ(dialogsOnScene(), 1u);
    m.w()->Notices()->showDetail(0);
    // The order is read while the dialog is shown, so the value includes the step that showing it
    // took. A close that kept this step would leave the number climbing with every window.
    const int32_t z = PanelManager::GetInstance()->GetZOrder();
    PanelManager::GetInstance()->HidePanel(PanelType::MailboxPanel);
    m.t.frame(2);
    EXPECT_EQ(dialogsOnScene(), 0u);
    EXPECT_LT(PanelManager::GetInstance()->GetZOrder(), z) << "the shown dialog's step given back";
    // Repeated rounds bring out a dialog left behind: the count after opening would rise above 1
    // instead of returning to it. The two frames after each close give the removal time to finish.
    for (int round = 0; round < 3; ++round) {
        ShowMailbox();
        m.t.frame();
        EXPECT_EQ(dialogsOnScene(), 1u);
        PanelManager::GetInstance()->HidePanel(PanelType::MailboxPanel);
        m.t.frame(2);
        EXPECT_EQ(dialogsOnScene(), 0u);
    }
}

}  // namespace mailbox_test
