// The mailbox as the world's messages fill it: delivery order in and out of
// the lobby, the receive answer, the count that falls to zero, the two mail
// badges, and the rows that refuse a body before the mailbox sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Social/MailBox.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;
using eng::test::WorldTablesGame;

// Describes one mail for the builders below. The defaults make {1} a gold mail with a count of 1,
// so a test names just the fields it cares about.
struct MailSpec {
    int64_t id;
    int8_t type = REWARD_ATTACHMENT_GOLD;
    int64_t count = 1;
    int16_t dataId = 0;
};

// One 450-byte record as the server lays it out.
void putMail(PacketBuilder& b, const MailSpec& m) {
    // The texts are fixed-width fields. This line writes 8 + 27 + 123 + 243 = 401 bytes.
    b.i64(m.id).zeros(27).text("title " + std::to_string(m.id), 123).text("body", 243);
    // Adds 1 + 8 + 8 + 1 + 2 + 25 + 4 = 49 bytes, which completes the 450. The size checks in the
    // MailRows tests depend on this total. The last field is the send time, the same for all mails
    // built here.
    b.i8(m.type).i64(m.count).zeros(8).i8(0).i16(m.dataId).zeros(25).i32(1700000000);
}

// A 16-bit count comes first, then the records, so the whole body has 2 + 450 * n bytes.
PacketBuilder mailNotify(const std::vector<MailSpec>& mails) {
    PacketBuilder b(GameMessage::MailNotify);
    b.i16(int16_t(mails.size()));
    for (const MailSpec& m : mails) putMail(b, m);
    return b;
}

// Builds the answer to a receive request in 8 + 1 + 8 + 8 + 1 = 26 bytes. With keep at 1 the mail
// stays and its count goes down by one; with 0 the mail is removed.
PacketBuilder received(int64_t id, int8_t type, int64_t amount, int8_t keep) {
    PacketBuilder b(GameMessage::ReceiveMailAttachmentRes);
    b.i64(id).i8(type).i64(amount).i64(0).i8(keep);
    return b;
}

// Feeds messages to the world and reads the result from the player's mailbox and the notification
// counts. No window and no network take part.
struct Mailbox : ::testing::Test {
    WorldTablesGame game;
    MailBox* box = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        box = game.user()->GetMailBox();
        ASSERT_NE(box, nullptr);
    }
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    // The mail ids from front to back, which is what the tests on delivery order compare.
    std::vector<int64_t> order() const {
        std::vector<int64_t> ids;
        for (int i = 0; i < box->GetMailCount(); ++i) ids.push_back(box->GetMail(i)->mailId());
        return ids;
    }
    int badge(NotificationType t) const { return game.world()->GetNotificationCount(t); }
    // Has to run before the first delivery to have an effect on it, because the order is decided
    // as the mails arrive.
    void enterLobby() {
        game.world()->SetLobbyHudReady();
        game.world()->SetGameType(GameType::Region);
        ASSERT_TRUE(game.world()->IsInLobby());
    }
};

TEST_F(Mailbox, TheFirstDeliveryOutsideTheLobbyKeepsItsOrderLaterOnesGoInFront) {
    send(mailNotify({{1}, {2}, {3}}));
    EXPECT_EQ(order(), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_TRUE(game.user()->IsMailListReceived());
    // Later mails are put in front one by one: 4 goes before 1, then 5 goes before 4.
    send(mailNotify({{4}, {5}}));
    EXPECT_EQ(order(), (std::vector<int64_t>{5, 4, 1, 2, 3}));
    EXPECT_EQ(box->FindMail(2)->title(), "title 2");
    EXPECT_EQ(box->FindMail(2)->message(), "body");
    EXPECT_EQ(box->FindMail(9), nullptr);
    // With five mails the last index is 4, so 5 is the first one past the end. It gives null, as a
    // negative index does.
    EXPECT_EQ(box->GetMail(5), nullptr);
    EXPECT_EQ(box->GetMail(-1), nullptr);
}

// In the lobby even the first list is put in front mail by mail: 1, then 2 before it, then 3
// before both.
TEST_F(Mailbox, AFirstDeliveryInTheLobbyAlreadyPutsEachMailInFront) {
    enterLobby();
    send(mailNotify({{1}, {2}, {3}}));
    EXPECT_EQ(order(), (std::vector<int64_t>{3, 2, 1}));
}

// Both zero and a negative id count as no number. The valid record between them must still be
// read, so a skipped record has to be stepped over in full.
TEST_F(Mailbox, RecordsWithoutAnInstanceNumberAreSkipped) {
    send(mailNotify({{0}, {7}, {-3}}));
    EXPECT_EQ(order(), (std::vector<int64_t>{7}));
}

// Two mails share the id 6 and differ in type and count. The answer lowers the first from 3 to 2
// and leaves the second at 9, while the lookup by type goes past the first and finds the second.
TEST_F(Mailbox, AMailDeliveredTwiceStandsTwiceAndLookupsTakeTheFirst) {
    send(mailNotify({{6, REWARD_ATTACHMENT_GOLD, 3}, {6, REWARD_ATTACHMENT_ENERGY, 9}}));
    EXPECT_EQ(box->GetMailCount(), 2);
    send(received(6, REWARD_ATTACHMENT_GOLD, 1, 1));
    EXPECT_EQ(box->GetMail(0)->attachmentCount(), 2);
    EXPECT_EQ(box->GetMail(1)->attachmentCount(), 9);
    EXPECT_EQ(box->GetMailByAttachmentType(REWARD_ATTACHMENT_ENERGY), box->GetMail(1));
    EXPECT_EQ(box->GetMailByAttachmentType(REWARD_ATTACHMENT_SKILL_POINT), nullptr);
}

TEST_F(Mailbox, TheReceiveAnswerLowersOrRemovesAndTheBadgesFollow) {
    // One mail for each badge: an energy attachment counts for the dimension-stone badge and not
    // for the gift badge.
    send(mailNotify({{1, REWARD_ATTACHMENT_GOLD, 2}, {2, REWARD_ATTACHMENT_ENERGY, 1}}));
    EXPECT_EQ(badge(NOTIFICATION_GIFT_MAIL), 1);
    EXPECT_EQ(badge(NOTIFICATION_DIMENSION_STONE_MAIL), 1);

    send(received(1, REWARD_ATTACHMENT_GOLD, 1, 1));
    ASSERT_NE(box->FindMail(1), nullptr);
    EXPECT_EQ(box->FindMail(1)->attachmentCount(), 1);

    // The mail still has a count of 1, yet keep at 0 removes it and doesn't merely lower it.
    send(received(1, REWARD_ATTACHMENT_GOLD, 1, 0));
    EXPECT_EQ(box->FindMail(1), nullptr);
    EXPECT_EQ(badge(NOTIFICATION_GIFT_MAIL), 0) << "only a dimension-stone mail is left";
    EXPECT_EQ(badge(NOTIFICATION_DIMENSION_STONE_MAIL), 1);

    send(received(2, REWARD_ATTACHMENT_ENERGY, 1, 0));
    EXPECT_EQ(box->GetMailCount(), 0);
    EXPECT_EQ(badge(NOTIFICATION_GIFT_MAIL), 0);
    EXPECT_EQ(badge(NOTIFICATION_DIMENSION_STONE_MAIL), 0);

    // An answer for an id that isn't in the box must change nothing, with either value of keep.
    send(received(99, REWARD_ATTACHMENT_GOLD, 1, 1));  // not in the box
    send(received(99, REWARD_ATTACHMENT_GOLD, 1, 0));
    EXPECT_EQ(box->GetMailCount(), 0);
}

TEST_F(Mailbox, LoweringACountOfOneLogsAndKeepsTheMail) {
    send(mailNotify({{41, REWARD_ATTACHMENT_GOLD, 1}}));
    // The log may already hold such a line, so the test compares the increase and not the total.
    const size_t before = logCount("ERROR,invalid mail count, instanceId:41");
    send(received(41, REWARD_ATTACHMENT_GOLD, 1, 1));
    EXPECT_EQ(logCount("ERROR,invalid mail count, instanceId:41"), before + 1);
    ASSERT_NE(box->FindMail(41), nullptr);
    // The count goes down to 0, but the mail stays in the box until an answer with keep at 0
    // removes it.
    EXPECT_EQ(box->FindMail(41)->attachmentCount(), 0);
}

TEST_F(Mailbox, SkillPointsReceivedAddToThePlayer) {
    const int32_t before = game.user()->GetRecord().skillPoint();
    // The mail's own count is 1 while the answer says 25. The player gains 25, so the points come
    // from the answer.
    send(mailNotify({{3, REWARD_ATTACHMENT_SKILL_POINT, 1}}));
    send(received(3, REWARD_ATTACHMENT_SKILL_POINT, 25, 0));
    EXPECT_EQ(game.user()->GetRecord().skillPoint(), before + 25);
    send(received(3, REWARD_ATTACHMENT_GOLD, 25, 0));
    EXPECT_EQ(game.user()->GetRecord().skillPoint(), before + 25) << "other kinds leave the points";
}

// The end of a mail's time is formed in 32 bits as the server forms it: past
// 2038 it wraps to a negative second, and the mail has expired.
TEST_F(Mailbox, TheExpiryEndWrapsInThirtyTwoBitsAsTheServerFormsIt) {
    struct Case {
        int8_t type;
        int32_t sendTime;
        int64_t now;
    };
    // The two energy cases near the limit lie on either side of it. With three days (259200
    // seconds) added, the one sent 259100 seconds before the last 32-bit second ends 100 past it
    // and wraps to -2147483549. The one sent 259300 before ends 100 short of it and stays
    // positive.
    const Case cases[] = {
        {REWARD_ATTACHMENT_GOLD, 1800000000, 1800000000},
        {REWARD_ATTACHMENT_ENERGY, 1800000000, 1800000000},
        {REWARD_ATTACHMENT_GOLD, 2147483647 - 100, 2147483000},
        {REWARD_ATTACHMENT_ENERGY, 2147483647 - 259100, 2147400000},
        {REWARD_ATTACHMENT_ENERGY, 2147483647 - 259300, 2147400000},
        {REWARD_ATTACHMENT_GOLD, -5, 0},
    };
    int64_t id = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sendTime));
        // Empties the box so that the new mail is the single one and can be read at index 0.
        box->clearAll();
        PacketBuilder b(GameMessage::MailNotify);
        b.i16(1);
        // Writes the record by hand because putMail has a fixed send time.
        b.i64(++id).zeros(27).text("t", 123).text("m", 243).i8(c.type).i64(1).zeros(8).i8(0).i16(0).zeros(25)
            .i32(c.sendTime);
        send(b);
        ASSERT_EQ(box->GetMailCount(), 1);
        // The fixture keeps a gift 7 days and a dimension stone 3.
        const int64_t days = c.type == REWARD_ATTACHMENT_ENERGY ? 3 : 7;
        int64_t end = int64_t(c.sendTime) + days * 86400;
        // The sum is made in 64 bits and then brought into the 32-bit range by taking off 2^32,
        // which gives the wrapped value without overflowing a signed number in the test.
        if (end > 2147483647) end -= int64_t(1) << 32;
        // The remaining time is 60 seconds shorter than the plain difference. A gift sent exactly
        // at now has 604800 - 60 = 604740 seconds left.
        EXPECT_EQ(box->GetMail(0)->GetRemainSeconds(c.now), end - c.now - 60);
    }
}

TEST(MailArrivals, RandomBoxesAreAnnouncedOnlyAfterTheFirstList) {
    auto shown = [](const char* alias) {
        return GameController::GetInstance()->checkSameSystemMessage(TextManager::GetInstance()->GetTextData(alias));
    };
    // The attachment type is tested before the box number: gold with 20002 shows nothing. Among
    // the random boxes, 20002 and 999 give the general message, 10001 the stamp message and 3000
    // none.
    struct Case {
        bool afterFirstList;
        int8_t type;
        int16_t box;
        const char* alias;  // null: nothing shown
    } cases[] = {
        {false, REWARD_ATTACHMENT_RANDOM_BOX, 20002, nullptr},
        {true, REWARD_ATTACHMENT_RANDOM_BOX, 20002, "RECEIVE_RANDOM_BOX"},
        {true, REWARD_ATTACHMENT_RANDOM_BOX, 999, "RECEIVE_RANDOM_BOX"},
        {true, REWARD_ATTACHMENT_RANDOM_BOX, 10001, "RECEIVE_RANDOM_STAMP_BOX"},
        {true, REWARD_ATTACHMENT_RANDOM_BOX, 3000, nullptr},
        {true, REWARD_ATTACHMENT_GOLD, 20002, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + (c.afterFirstList ? " later" : " first"));
        // A new game for each case, since having received the first list would otherwise carry
        // over into the next one.
        WorldTablesGame game;
        ASSERT_TRUE(game.ready());
        auto deliver = [&](const PacketBuilder& b) {
            PacketBase p = b.packet();
            game.world()->ProcessPacket(&p);
        };
        // A plain gold mail serves as the first list, so that the box below arrives as a later
        // delivery.
        if (c.afterFirstList) deliver(mailNotify({{1}}));
        deliver(mailNotify({{2, c.type, 1, c.box}}));
        // Both messages are checked in every case, so the wrong one showing up is caught too. The
        // null test comes first because a string can't be built from a null alias.
        EXPECT_EQ(shown("RECEIVE_RANDOM_BOX"), c.alias && std::string(c.alias) == "RECEIVE_RANDOM_BOX");
        EXPECT_EQ(shown("RECEIVE_RANDOM_STAMP_BOX"), c.alias && std::string(c.alias) == "RECEIVE_RANDOM_STAMP_BOX");
    }
}

// MailNotify bodies the row refuses: nothing reaches the world.
TEST(MailRows, BodiesThatDoNotMatchTheirCountAreRefused) {
    using namespace rowkit;
    // The size in the log leaves out the two count bytes. Two mails make 902 bytes; with one
    // removed, 899 remain after the count, where 900 are expected. The first case has 451 bytes,
    // one short of a count and a single record.
    struct Case {
        std::vector<uint8_t> body;
        const char* line;
    } cases[] = {
        {std::vector<uint8_t>(451, 0), "ERROR,invalid"},
        {[] {
             auto b = bytesOf(mailNotify({{1}, {2}}));
             b.pop_back();
             return b;
         }(),
         "ERROR,invalid body size, mailCount:2, expectedBodySize:900, bodySize:899"},
        {[] {
             auto b = bytesOf(mailNotify({{1}}));
             // Changes the low byte of the count, so the body claims two mails but holds one.
             b[0] = 2;
             return b;
         }(),
         "ERROR,invalid body size, mailCount:2, expectedBodySize:900, bodySize:450"},
        {[] {
             auto b = bytesOf(mailNotify({{1}}));
             // Both bytes set make the count -1, and the expected size becomes -450. A negative
             // count must be refused and not read as a large one.
             b[0] = 0xff;
             b[1] = 0xff;
             return b;
         }(),
         "ERROR,invalid body size, mailCount:-1, expectedBodySize:-450, bodySize:450"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        rowkit::expectHandedOnToNobody(GameMessage::MailNotify, c.body, c.line);
    }
    // The counterpart to the cases above: a body whose size fits its count is handed on.
    Offline o(Conn::Game);
    o.deliver(GameMessage::MailNotify, bytesOf(mailNotify({{1}, {2}})));
    EXPECT_EQ(o.rx.handOns().size(), 2u) << "world, then controller";
}

TEST(MailRows, TheReceiveAnswersEndTheWaitAndShowTheirCodes) {
    using namespace rowkit;
    // The expected calls are the complete list, so an extra call fails as well. Codes with a text
    // of their own show its alias, and another code such as 5 is shown as a number. Answers of 25
    // and 27 bytes, one off the right 26, are not handed on but still end the wait.
    struct Case {
        std::vector<uint8_t> body;
        uint16_t id;
        std::vector<std::string> tail;
    } cases[] = {
        {code16(370), GameMessage::ReceiveMailAttachmentFail,
         {"unwait", "alias ERROR_RECEIVE_MAIL_ATTACHMENT_FAIL_NO_MAIL 0 0.85"}},
        {code16(373), GameMessage::ReceiveMailAttachmentFail,
         {"unwait", "alias ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_GROCERY_FULL 0 0.85"}},
        {code16(5), GameMessage::ReceiveMailAttachmentFail, {"unwait", "text errorcode 5  0 0.85"}},
        {std::vector<uint8_t>(25, 0), GameMessage::ReceiveMailAttachmentRes, {"unwait"}},
        {std::vector<uint8_t>(27, 0), GameMessage::ReceiveMailAttachmentRes, {"unwait"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.body.size()));
        Offline o(Conn::Game);
        o.deliver(c.id, c.body);
        EXPECT_EQ(o.rx.calls, c.tail);
    }
    Offline o(Conn::Game);
    o.deliver(GameMessage::ReceiveMailAttachmentRes, bytesOf(received(8, REWARD_ATTACHMENT_GOLD, 3, 1)));
    // A valid answer makes two calls before the wait ends. The size check is fatal because index 2
    // is read next.
    ASSERT_EQ(o.rx.calls.size(), 3u);
    EXPECT_EQ(o.rx.calls[2], "unwait");
}

}  // namespace
