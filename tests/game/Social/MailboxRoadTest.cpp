// The mailbox of a logged-in player against the test peer: two gifts and
// three dimension-stone mails arrive in the lobby, the gifts are received one
// by one from their rows and the dimension stones all at once, each request
// (124) waiting for the answer (125) of the one before; the lists shrink with
// each answer and the peer's record holds the requests in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Social/MailBox.h"
#include "Classes/Social/DimensionStonePanel.h"
#include "Classes/Social/GiftPanel.h"
#include "Classes/Social/MailboxPanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/engine/Button.h"
#include "platform/engine/ListView.h"
#include "tests/support/MailBodies.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace mailbox_road_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using mail_bodies::MailSpec;
using Ids = std::vector<long long>;

// A fixed clock for the whole test. The mails are sent an hour before it, so their remaining time
// doesn't depend on when the test runs.
constexpr int64_t kNow = 1800000000;
constexpr int32_t kSent = int32_t(kNow - 3600);
constexpr int8_t kGift = mail_bodies::kGold;
constexpr int8_t kStone = mail_bodies::kDimensionStone;

// One line of the peer's script: it waits here until the client sends a receive request with this
// id.
std::string expectReceive(long long id) {
    return "expect " + std::to_string(GameMessage::ReceiveMailAttachmentReq) + " i64:" + std::to_string(id) + "\n";
}
// The script line that answers the request. The last argument is the keep flag; false removes the
// mail from the box, so each answer shortens a list by one.
std::string answer(long long id, int8_t type, long long amount) {
    return "send " + std::to_string(GameMessage::ReceiveMailAttachmentRes) + " " +
           mail_bodies::ReceivedFields(id, type, amount, 0, false) + "\n";
}

// The first delivery keeps the server's order: 11, 12, 21, 22, 23.
WorldPlayer player() {
    // Builds the default player and gives the peer its script: deliver five mails, then alternate
    // between expecting a request and answering it. The order of the steps fixes the order in
    // which the client has to ask.
    WorldPlayer p = WorldPlayer::Default();
    p.afterLists = mail_bodies::NotifyStep({mail_bodies::Mail(11, kGift, 1000, kSent),
                                            mail_bodies::Mail(12, kGift, 2000, kSent),
                                            mail_bodies::Mail(21, kStone, 5, kSent),
                                            mail_bodies::Mail(22, kStone, 5, kSent),
                                            mail_bodies::Mail(23, kStone, 5, kSent)});
    p.afterLists += expectReceive(11) + answer(11, kGift, 1000);
    p.afterLists += expectReceive(12) + answer(12, kGift, 2000);
    for (long long id : {21, 22, 23}) p.afterLists += expectReceive(id) + answer(id, kStone, 5);
    return p;
}

TEST(MailboxRoad, GiftsOneByOneThenTheDimensionStonesAllAtOnce) {
    WorldFixture w(player(), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    MailBox* box = World::GetInstance()->GetUser()->GetMailBox();
    // Runs the world until the delivery has arrived. If it doesn't, the message names the script
    // step at which the peer stands.
    ASSERT_TRUE(w.until([&] { return box->GetMailCount() == 5; })) << "the peer waits at " << w.peer().where();
    // Two gifts are waiting but the value is 1: it tells that there are some, not how many.
    EXPECT_EQ(World::GetInstance()->GetNotificationCount(NOTIFICATION_GIFT_MAIL), 1);
    EXPECT_EQ(World::GetInstance()->GetNotificationCount(NOTIFICATION_DIMENSION_STONE_MAIL), 1);
    // Set before the mailbox opens, so that its rows are built against the fixed clock.
    WorldFixture::net()->UpdateServerTime(kNow);

    ShowMailbox();
    w.frame();
    auto* mailbox = dynamic_cast<MailboxPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::MailboxPanel));
    ASSERT_NE(mailbox, nullptr);
    eng::Node* giftTab = eng::test::FindShownByName(w.h(), mailbox, "tab1");
    ASSERT_TRUE(giftTab && w.h().tap(giftTab));
    w.frame();
    GiftPanel* gifts = mailbox->Gifts();
    ASSERT_TRUE(gifts->isVisible());
    ASSERT_EQ(gifts->listedMails(), (Ids{11, 12}));

    // Each gift from the first row's button, once the answer before came.
    for (const Ids& after : {Ids{12}, Ids{}}) {
        // Fetched again in each round, since the answer changes the list and the next mail has
        // moved up to the first row.
        eng::ui::Widget* first = gifts->List()->itemAt(0);
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(w.h().tap(eng::test::FindNode<eng::ui::Button>(first, "receive")));
        // Waits for both the shorter list and the end of the pending request, so that the next tap
        // doesn't come while an answer is still outstanding.
        ASSERT_TRUE(w.until([&] { return gifts->listedMails() == after && !gifts->IsReceivePending(); }))
            << "the peer waits at " << w.peer().where();
    }
    EXPECT_EQ(World::GetInstance()->GetNotificationCount(NOTIFICATION_GIFT_MAIL), 0);

    eng::Node* stoneTab = eng::test::FindShownByName(w.h(), mailbox, "tab2");
    ASSERT_TRUE(stoneTab && w.h().tap(stoneTab));
    w.frame();
    DimensionStonePanel* stones = mailbox->DimensionStones();
    ASSERT_EQ(stones->listedMails(), (Ids{21, 22, 23}));
    eng::Node* all = eng::test::FindShownByName(w.h(), stones, "receiveAll");
    // A single tap starts the whole series; the requests for 22 and 23 have to follow without any
    // further input.
    ASSERT_TRUE(all && w.h().tap(all));
    std::vector<size_t> sizes;
    size_t before = stones->listedMails().size();
    ASSERT_TRUE(w.until([&] {
        // Notes the length whenever it differs from the last one seen. The assignment inside the
        // call updates that last length at the same time.
        if (stones->listedMails().size() != before) sizes.push_back(before = stones->listedMails().size());
        return !stones->IsReceivingAll() && stones->listedMails().empty();
    })) << "the peer waits at " << w.peer().where();
    // Starting from three mails, the lengths 2, 1, 0 show that the list shrank with each answer. A
    // list emptied in one go would give just 0.
    EXPECT_EQ(sizes, (std::vector<size_t>{2, 1, 0}));
    EXPECT_FALSE(stones->IsReceivePending());
    EXPECT_EQ(box->GetMailCount(), 0);
    EXPECT_EQ(World::GetInstance()->GetNotificationCount(NOTIFICATION_DIMENSION_STONE_MAIL), 0);
    w.frame();
    // An empty position means that the script has run to its end, with no step left waiting.
    EXPECT_EQ(w.peer().where(), "") << "every answer was asked for";
    // The ids taken from the sent requests confirm the order and that no mail was asked for twice.
    EXPECT_EQ(mail_bodies::ReceiveRequests(eng::test::SentRequests(w, "game")), (Ids{11, 12, 21, 22, 23}));
}

}  // namespace mailbox_road_test
