// The friend answers that end a request's wait: the failure codes and their
// texts (the deletion quota's text filled from its table row), the refusal
// notice that is only checked, and the delete answer that reaches the friend
// model and closes the player's detail popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Social/FriendManager.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/MessageDispatch.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace {

using namespace rowkit;

// The tail that ends each recorded text or alias call. The number texts already end in a space of
// their own, so those expected lines have two spaces in a row.
const std::string t = " 0 0.85";

// Each message has its own set of known codes: 8 is the quota text for a failed request but just a
// number for a failed confirmation. A code without a text still ends the wait and shows its
// number, and -3 must keep its sign through the 16-bit body. The log line carries the code in
// either case.
TEST(FriendRows, FailureCodesShowTheirTextsAndAnyOtherItsNumber) {
    struct Case {
        uint16_t id;
        int code;
        std::vector<std::string> calls;
    } cases[] = {
        {GameMessage::RequestFriendFail, 8, {"unwait", "alias ERROR_CONTENT_QUOTA_LIMIT" + t}},
        {GameMessage::RequestFriendFail, 272, {"unwait", "alias ERROR_REQUEST_FRIEND_FAIL_ALREADY_RECEIVED_FROM_TARGET" + t}},
        {GameMessage::RequestFriendFail, 275, {"unwait", "alias WARNING_SHOP_UNAVAILABLE" + t}},
        {GameMessage::RequestFriendFail, 276, {"unwait", "text errorcode 276 " + t}},
        {GameMessage::ConfirmFriendFail, 280, {"unwait", "alias ERROR_CONFIRM_FRIEND_FAIL_FRIEND_LIST_IS_FULL" + t}},
        {GameMessage::ConfirmFriendFail, 282, {"unwait", "alias ERROR_CONFIRM_FRIEND_FAIL_NOT_IN_REQUEST_LIST" + t}},
        {GameMessage::ConfirmFriendFail, 8, {"unwait", "text errorcode 8 " + t}},
        {GameMessage::DeleteFriendFail, 300, {"unwait", "alias ERROR_DELETE_FRIEND_FAIL_NOT_IN_FRIEND_LIST" + t}},
        {GameMessage::DeleteFriendFail, -3, {"unwait", "text errorcode -3 " + t}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " code " + std::to_string(c.code));
        expectArrival(c.id, code16(c.code), c.calls, "ERROR,errorCode:" + std::to_string(c.code));
    }
}

TEST(FriendRows, TheDeletionQuotaTextIsFilledWithTheQuotaOfItsRow) {
    Offline o(Conn::Game);
    o.rx.texts["ERROR_DELETE_FRIEND_CONTENT_QUOTA_LIMIT"] = "at most %d deletions a day";
    // Two rows of the same type differ only in sub-type, so the 3 in the text proves that sub-type
    // 1 was read and not 2.
    o.rx.contentQuotas[{CONTENT_QUOTA_DELETE_FRIEND, 1}] = 3;
    o.rx.contentQuotas[{CONTENT_QUOTA_DELETE_FRIEND, 2}] = 9;
    o.deliver(GameMessage::DeleteFriendFail, code16(8));
    EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"unwait", "text at most 3 deletions a day" + t}));

    // No row of that type and sub-type: nothing is shown.
    Offline none(Conn::Game);
    // With only the sub-type 2 row present there is no fallback to it. The wait ends all the same,
    // so the player isn't left waiting.
    none.rx.contentQuotas[{CONTENT_QUOTA_DELETE_FRIEND, 2}] = 9;
    none.deliver(GameMessage::DeleteFriendFail, code16(8));
    EXPECT_EQ(none.rx.calls, (std::vector<std::string>{"unwait"}));
}

// The body is a length byte and a 25-byte name field, 26 bytes in all. A length of 24 passes and
// 25 is refused, although the field is 25 bytes wide. Neither a good nor a bad notice makes any
// call, not even to end a wait; only the log tells them apart.
TEST(FriendRows, ARefusalNoticeIsCheckedAndGoesNoFurther) {
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
        const char* line;  // the only ERROR line, or none
    } cases[] = {
        {"longest name", bytesOf(PacketBuilder(0).i8(24).text(std::string(24, 'n'), 25)), nullptr},
        {"name length 25", bytesOf(PacketBuilder(0).i8(25).text("abc", 25)), "ERROR,invalid userName length:25"},
        {"one byte short", std::vector<uint8_t>(25), "ERROR,invalid body, packetBodySize:26, receivedBodySize:25"},
        {"one byte long", std::vector<uint8_t>(27), "ERROR,invalid body, packetBodySize:26, receivedBodySize:27"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is shared state that outlives a case, so it is emptied first; otherwise the
        // counts below would include earlier errors.
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(GameMessage::RefuseFriendNotify, c.body);
        EXPECT_TRUE(o.rx.calls.empty());
        EXPECT_EQ(logCount("ERROR,", eng::test::Match::Prefix), c.line ? 1u : 0u);
        if (c.line) { EXPECT_EQ(logCount(c.line), 1u); }
    }
}

TEST(FriendRows, WrongSizesAreRefusedAndStillEndTheWait) {
    struct Case {
        uint16_t id;
        size_t size;
    } cases[] = {
        {GameMessage::RequestFriendFail, 2}, {GameMessage::ConfirmFriendFail, 2},
        {GameMessage::DeleteFriendRes, 8},   {GameMessage::DeleteFriendFail, 2},
    };
    for (const Case& c : cases) {
        // No row here has size 0, so size - 1 can't wrap: a 2-byte body is tried with 1 and 3, the
        // 8-byte one with 7 and 9.
        for (size_t length : {c.size - 1, c.size + 1}) {
            SCOPED_TRACE(std::to_string(c.id) + " with " + std::to_string(length));
            plat::state().platformLog.clear();
            Offline o(Conn::Game);
            o.deliver(c.id, std::vector<uint8_t>(length, 0));
            // The whole call list is compared, so ending the wait must be the only effect: no
            // error text and nothing handed on.
            EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"unwait"}));
            EXPECT_EQ(logCount("ERROR,invalid body, packetBodySize:" + std::to_string(c.size) +
                               ", receivedBodySize:" + std::to_string(length)),
                      1u);
        }
    }
}

TEST(FriendRows, TheDeleteAnswerGoesOnThenEndsTheWaitAndClosesTheDetailPopup) {
    Offline o(Conn::Game);
    o.deliver(GameMessage::DeleteFriendRes, bytesOf(PacketBuilder(0).i64(0x0102030405060708)));
    // The id shows in wire order, low byte first. The comparison also fixes the order of steps:
    // the world and the controller get the message before the wait ends and the panel is hidden.
    EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"world 101 0807060504030201", "controller 101 0807060504030201",
                                                     "unwait", "hide panel 24"}));
}

// Sends messages through the dispatcher with the game's own connector and table instead of the
// recording receiver used above, so their effect on the real friend model can be checked.
struct FriendRoad : ::testing::Test {
    eng::test::WorldTablesGame game;
    void SetUp() override { ASSERT_TRUE(game.ready()); }
    NetworkConnector* net() const { return GameManager::GetInstance()->GetNetworkConnector(); }
    void deliver(uint16_t id, const std::vector<uint8_t>& body) {
        DispatchMessage(net()->GetGameTable(), id, body.data(), body.size(), nullptr, *net(), nullptr);
    }
    // A full 47-byte friend record, online and with no energy to send; a body of another length
    // would be refused before it reached the model.
    static std::vector<uint8_t> friendBody(int64_t id) {
        PacketBuilder b(0);
        b.i64(id).i32(0).i8(1).i16(10).u8(1).u8(0).i32(1700000000).text("F" + std::to_string(id), 25).u8(0);
        return bytesOf(b);
    }
};

TEST_F(FriendRoad, TheDeleteAnswerRemovesTheFriendFromTheModel) {
    FriendManager* fm = game.user()->GetFriendManager();
    deliver(GameMessage::ConfirmFriendNotify, friendBody(40));
    deliver(GameMessage::ConfirmFriendNotify, friendBody(41));
    ASSERT_EQ(fm->GetFriendCount(), 2);
    deliver(GameMessage::DeleteFriendRes, bytesOf(PacketBuilder(0).i64(40)));
    // Stops the test on a wrong count, since the next line dereferences the first friend.
    ASSERT_EQ(fm->GetFriendCount(), 1);
    EXPECT_EQ(fm->GetFriendByIndex(0)->userNo(), 41);
    // The failures and the refusal notice leave the model as it was.
    deliver(GameMessage::DeleteFriendFail, code16(300));
    // The notice names F41, who is still in the list, so an unchanged count shows that a refusal
    // doesn't remove a friend by name.
    deliver(GameMessage::RefuseFriendNotify, bytesOf(PacketBuilder(0).i8(3).text("F41", 25)));
    deliver(GameMessage::RequestFriendFail, code16(270));
    deliver(GameMessage::ConfirmFriendFail, code16(280));
    EXPECT_EQ(fm->GetFriendCount(), 1);
}

TEST_F(FriendRoad, TheConnectorReadsTheQuotaOfATableRow) {
    // One pair gives its limit and the other gives -1 with the tables loaded here, so callers must
    // tell -1 from a real limit.
    EXPECT_EQ(net()->GetContentQuota(CONTENT_QUOTA_ENTER_RAID, 1), 4);
    EXPECT_EQ(net()->GetContentQuota(CONTENT_QUOTA_DELETE_FRIEND, 1), -1);
}

}  // namespace
