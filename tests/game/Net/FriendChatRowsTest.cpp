// The game messages of friends, chat, channels, energy gifts and the
// server's announcements, by their tables: sizes, receivers in order, the
// chat buffer, the announcement toast, failure texts and the requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/FriendChatMessages.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

namespace friend_rows {

// The tail of a toast entry as the recorder writes it, shared by the alias and text entries below.
// It begins with its own space, so it follows the alias or text directly. The announcement's toast
// has another tail, " 4 1.50", and does not use it.
const std::string t = " 0 0.85";

// T the request toast, W world, C controller, U unwait, D the player
// detail popup closes; in order.
const LetterRow kRows[] = {
    {89, 8, "TWCU"}, {90, 41, "WC"},  {93, 47, "WCU"},  {94, 47, "WC"},  {97, 8, "WCU"},  {98, 26, ""},
    {101, 8, "WCUD"}, {102, 8, "WC"}, {105, 490, "CU"}, {161, 8, "WCU"}, {164, 4, "WCU"},
};

// Each row delivers a patterned body of its own size, and callsOf turns the row's letters into the
// expected entries. The comparison is of whole lists, so a receiver too many or in the wrong order
// fails as well as a missing one. Row 98 has no letters and so must reach nobody.
TEST(FriendChatRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    for (const LetterRow& r : kRows) {
        SCOPED_TRACE(r.id);
        // The log belongs to plat::state() and not to the Offline made in this pass, so it is
        // emptied here. Otherwise an entry from an earlier row would fail the check for an empty
        // log.
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        std::vector<uint8_t> body = pattern(size_t(r.size));
        // A refusal's name of 10 bytes.
        if (r.id == 98) body[0] = 10;
        o.deliver(r.id, body);
        EXPECT_EQ(o.rx.calls,
                  callsOf(r.words, r.id, body, {{'T', {"alias FRIEND_REQUEST_OK" + t}}, {'D', {"hide panel 24"}}}));
        // None of these writes a line.
        EXPECT_TRUE(plat::state().platformLog.entries().empty());
    }
}

TEST(FriendChatRows, ABodyOneByteShortOrLongIsRefusedAndReachesNobody) {
    // The rows of the first test serve again, with the failure answers and the announcement added.
    // Those cannot stand in kRows, whose test expects no log line, while a failure code writes
    // one.
    std::vector<LetterRow> rows(std::begin(kRows), std::end(kRows));
    // These failures are a bare 16-bit code, hence 2 bytes, and their one receiver is the unwait.
    for (uint16_t id : {91, 95, 99, 103, 106}) rows.push_back({id, 2, "U"});
    // The chat failure belongs to a request that shows no overlay.
    rows.push_back({109, 2, ""});
    // The failures of the energy gift and of the channel change carry a 32-bit code, hence 4
    // bytes.
    rows.push_back({162, 4, "U"});
    rows.push_back({165, 4, "U"});
    // An announcement is 183 bytes: a 16-bit length and a field of 181. It has no letters because
    // it unwaits nothing and reaches neither world nor controller.
    rows.push_back({127, 183, ""});
    expectRowsRefused(rows);
}

// A case holds the message id, the code's bytes, the calls in order and the log line. Where the
// overlay is released, that comes before the toast. A code without a text of its own shows its
// number for 91, 95, 103, 109 and 165, while 99, 106 and 162 just unwait.
TEST(FriendChatRows, FailureCodesShowTheirTexts) {
    // The last two cases belong together: 65536 + 460 = 65996 has the same low 16 bits as 460. A
    // handler that cut the code to 16 bits would announce a full channel instead of showing the
    // number 65996.
    const std::vector<Failure> cases = {
        {91, code16(8), {"unwait", "alias ERROR_CONTENT_QUOTA_LIMIT" + t}, "ERROR,errorCode:8"},
        {91, code16(270), {"unwait", "alias ERROR_REQUEST_FRIEND_FAIL_FRIEND_REQUEST_LIST_IS_FULL" + t}, "ERROR,errorCode:270"},
        {91, code16(271), {"unwait", "alias ERROR_REQUEST_FRIEND_FAIL_ALREADY_REQUESTED" + t}, "ERROR,errorCode:271"},
        {91, code16(272), {"unwait", "alias ERROR_REQUEST_FRIEND_FAIL_ALREADY_RECEIVED_FROM_TARGET" + t}, "ERROR,errorCode:272"},
        {91, code16(273), {"unwait", "alias ERROR_REQUEST_FRIEND_FAIL_INVALID_USER_NAME" + t}, "ERROR,errorCode:273"},
        {91, code16(274), {"unwait", "alias ERROR_REQUEST_FRIEND_FAIL_ALREADY_FRIEND" + t}, "ERROR,errorCode:274"},
        {91, code16(275), {"unwait", "alias WARNING_SHOP_UNAVAILABLE" + t}, "ERROR,errorCode:275"},
        {91, code16(276), {"unwait", "text errorcode 276 " + t}, "ERROR,errorCode:276"},
        {95, code16(280), {"unwait", "alias ERROR_CONFIRM_FRIEND_FAIL_FRIEND_LIST_IS_FULL" + t}, "ERROR,errorCode:280"},
        {95, code16(281), {"unwait", "alias ERROR_CONFIRM_FRIEND_FAIL_TARGET_FRIEND_LIST_IS_FULL" + t}, "ERROR,errorCode:281"},
        {95, code16(282), {"unwait", "alias ERROR_CONFIRM_FRIEND_FAIL_NOT_IN_REQUEST_LIST" + t}, "ERROR,errorCode:282"},
        {95, code16(283), {"unwait", "text errorcode 283 " + t}, "ERROR,errorCode:283"},
        {99, code16(290), {"unwait"}, "ERROR,errorCode:290"},
        {103, code16(300), {"unwait", "alias ERROR_DELETE_FRIEND_FAIL_NOT_IN_FRIEND_LIST" + t}, "ERROR,errorCode:300"},
        {103, code16(301), {"unwait", "text errorcode 301 " + t}, "ERROR,errorCode:301"},
        {106, code16(1), {"unwait"}, "ERROR,errorCode:1"},
        // The chat failure leaves the overlay alone.
        {109, code16(320), {"alias ERROR_MESSAGE_FAIL_NOT_IN_FRIEND_LIST" + t}, "ERROR,errorCode:320"},
        {109, code16(321), {"alias REPORT_CHATTING_VIOLATION_FAIL_INVALID_USER_NAME" + t}, "ERROR,errorCode:321"},
        {109, code16(322), {"text errorcode 322 " + t}, "ERROR,errorCode:322"},
        {162, code32(70000), {"unwait"}, "DEBUG,errorCode:70000"},
        {165, code32(460), {"unwait", "alias ERROR_CHANGE_CHANNEL_FAIL_CHANNEL_FULL" + t}, "DEBUG,errorCode:460"},
        {165, code32(65536 + 460), {"unwait", "text error code 65996" + t}, "DEBUG,errorCode:65996"},
    };
    checkFailures(cases);
}

// The deletion quota's text is a format of the quota of its row.
TEST(FriendChatRows, TheDeletionQuotaFailureShowsTheQuotaOrNothingWithoutItsRow) {
    {
        // Code 8 on message 103 needs two things from the receiver: the format text and the quota
        // row under {2, 1}. With 5 in that row, the %d becomes 5.
        Offline o(Conn::Game);
        o.rx.texts["ERROR_DELETE_FRIEND_CONTENT_QUOTA_LIMIT"] = "only %d deletions a day";
        o.rx.contentQuotas[{2, 1}] = 5;
        o.deliver(103, code16(8));
        EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"unwait", "text only 5 deletions a day" + t}));
    }
    {
        Offline o(Conn::Game);
        // The quota stands under {2, 2}, which is not the key of the deletion. The overlay still
        // goes, but no toast follows, as there is no number to show.
        o.rx.contentQuotas[{2, 2}] = 5;
        o.deliver(103, code16(8));
        EXPECT_EQ(o.rx.calls, std::vector<std::string>{"unwait"});
    }
}

// The body has the right size, 1 length byte and 25 name bytes, so the refusal comes from the
// length alone: 25 is too long even though 25 bytes are there.
TEST(FriendChatRows, ARefusalNoticeWithANameTooLongIsOnlyLogged) {
    std::vector<uint8_t> body(26, 0x41);
    body[0] = 25;
    expectArrival(98, body, {}, "ERROR,invalid userName length:25");
}

// count lines of 344 bytes after the count byte; each line's kind is its
// first byte.
std::vector<uint8_t> chatBody(int count, const std::vector<int8_t>& kinds, size_t lines) {
    // The count byte and the number of lines are separate arguments, so a test can build a body
    // whose count is a lie. A count of -1 is stored as 255, which the handler reads back as
    // signed.
    std::vector<uint8_t> body(1 + 344 * lines);
    body[0] = uint8_t(count);
    // The filler differs from byte to byte, so a line copied to a wrong offset shows up in the
    // comparison. It also gives a first byte to lines for which no kind is passed.
    for (size_t i = 1; i < body.size(); ++i) body[i] = uint8_t(i * 7);
    // Line i starts at 1 + 344 * i, so the second line's kind is at 345. Kinds beyond the number
    // of lines are dropped, which keeps the write inside the body.
    for (size_t i = 0; i < kinds.size() && i < lines; ++i) body[1 + 344 * i] = uint8_t(kinds[i]);
    return body;
}

TEST(FriendChatRows, ChatLinesGoToTheChatBufferAndOnlyTheControllerHearsOfThem) {
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    std::vector<uint8_t> three = chatBody(3, {1, 2, 4}, 3);
    o.deliver(110, three);
    // Three lines make 1 + 3 x 344 = 1033 bytes. ASSERT stops the test here if nothing arrived,
    // before kept.at(0) is read.
    ASSERT_EQ(o.rx.calls, std::vector<std::string>{"controller 110 size 0 1033 bytes"});
    EXPECT_EQ(hex(o.rx.kept.at(0)), hex(three));
    // The next notification clears the buffer before its lines go in.
    std::vector<uint8_t> two = chatBody(2, {15, 13}, 2);
    // The first line's kind, 15, decides for the whole notification. The 13 behind it would keep
    // the controller out if it came first, as the next test shows.
    o.deliver(110, two);
    ASSERT_EQ(o.rx.kept.size(), 2u);
    EXPECT_EQ(hex(o.rx.kept.at(1)), hex(two));
    const uint8_t* buffer = o.rx.ChatBuffer();
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 689), two);
    // Bytes 689 to 1032 held the third line of the first notification. They have to be zero now,
    // or an old line would still stand behind the two new ones.
    EXPECT_EQ(std::vector<uint8_t>(buffer + 689, buffer + 1033), std::vector<uint8_t>(344, 0));
    EXPECT_TRUE(plat::state().platformLog.entries().empty());
}

// The second line has kind 1, which does reach the controller when it comes first. So these cases
// prove that later lines are not searched for a fitting kind, and that the lines are stored all
// the same.
TEST(FriendChatRows, ChatLinesWhoseFirstKindIsNotForTheChatStayInTheBufferOnly) {
    for (int8_t kind : {0, 5, 6, 13, 16, -1}) {
        SCOPED_TRACE(int(kind));
        Offline o(Conn::Game);
        std::vector<uint8_t> body = chatBody(2, {kind, 1}, 2);
        o.deliver(110, body);
        EXPECT_TRUE(o.rx.calls.empty());
        EXPECT_EQ(std::vector<uint8_t>(o.rx.ChatBuffer(), o.rx.ChatBuffer() + body.size()), body);
    }
}

TEST(FriendChatRows, ChatCountsThatDoNotMatchTheBodyOrPassTheBufferAreRefused) {
    // An empty line marks a body that must be accepted. The sizes in the log leave out the count
    // byte: two lines are 688, and with the last byte taken off 687.
    struct Case {
        std::vector<uint8_t> body;
        std::string line;
    } cases[] = {
        {chatBody(2, {1}, 2), ""},
        {[] { auto b = chatBody(2, {1}, 2); b.pop_back(); return b; }(),
         "ERROR,invalid body size, messageCount:2, expectedBodySize:688, bodySize:687"},
        {chatBody(1, {1}, 2), "ERROR,invalid body size, messageCount:1, expectedBodySize:344, bodySize:688"},
        {chatBody(0, {1}, 1), "ERROR,invalid body size, messageCount:0, expectedBodySize:0, bodySize:344"},
        {chatBody(-1, {1}, 1), "ERROR,invalid body size, messageCount:-1, expectedBodySize:-344, bodySize:344"},
        // Eleven lines match their count but the buffer holds ten.
        {chatBody(11, {1}, 11), "ERROR,invalid body size, messageCount:11, expectedBodySize:3784, bodySize:3784"},
        {chatBody(10, {1}, 10), ""},
        // One line's worth or less is refused before the count is read.
        {std::vector<uint8_t>(344, 1), "ERROR,invalid body, packetBodySize:-4, receivedBodySize:344"},
        {std::vector<uint8_t>(), "ERROR,invalid body, packetBodySize:-4, receivedBodySize:0"},
    };
    // An accepted body makes one call and no error. A refused one makes no call and writes its
    // line once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.size());
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(110, c.body);
        if (c.line.empty()) {
            EXPECT_EQ(o.rx.calls.size(), 1u);
            EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
        } else {
            EXPECT_TRUE(o.rx.calls.empty());
            EXPECT_EQ(logCount(c.line), 1u);
        }
    }
}

// Even an empty body counts as valid here: neither a call nor a log entry follows, whatever the
// size.
TEST(FriendChatRows, TheChatAnswerOfAnyBodyDoesNothing) {
    for (size_t length : {size_t(0), size_t(3), size_t(500)}) {
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(108, std::vector<uint8_t>(length, 9));
        EXPECT_TRUE(o.rx.calls.empty());
        EXPECT_TRUE(plat::state().platformLog.entries().empty());
    }
}

// Builds the fixed 183 bytes, with the length independent of the text so that the two can
// disagree. Text beyond the 181 bytes of the field is cut off.
std::vector<uint8_t> announcementBody(int16_t length, const std::string& text) {
    std::vector<uint8_t> body(183, 0);
    // The length goes in low byte first: 180 becomes b4 00 and -1 becomes ff ff.
    body[0] = uint8_t(length);
    body[1] = uint8_t(uint16_t(length) >> 8);
    for (size_t i = 0; i < text.size() && i < 181; ++i) body[2 + i] = uint8_t(text[i]);
    return body;
}

TEST(FriendChatRows, AnAnnouncementShowsTheServersTextForItsLength) {
    const std::string full(180, 'a');
    struct Case {
        std::vector<uint8_t> body;
        std::string shown;
    } cases[] = {
        {announcementBody(180, full), full},
        // Only the length's bytes, whatever follows them.
        {announcementBody(6, "Server restarts soon"), "Server"},
        {announcementBody(0, "xyz"), ""},
    };
    // A length of 0 still shows a toast, with an empty text. The 180 bytes of the first case are
    // the longest length accepted, one less than the field.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(127, c.body);
        EXPECT_EQ(o.rx.calls, std::vector<std::string>{"text " + c.shown + " 4 1.50"});
        EXPECT_EQ(logCount("DEBUG,announcement:" + c.shown), 1u);
    }
}

TEST(FriendChatRows, AnAnnouncementLengthOutsideItsFieldShowsNothing) {
    // 181 is the first length refused although the field has that many bytes. -1 and 32767 guard
    // against a negative length and one far past the body.
    for (int16_t length : {181, -1, 32767}) {
        SCOPED_TRACE(length);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(127, announcementBody(length, std::string(181, 'b')));
        EXPECT_TRUE(o.rx.calls.empty());
        EXPECT_EQ(logCount("ERROR,invalid message length:" + std::to_string(length)), 1u);
    }
}

TEST(FriendChatRows, RequestsAsTheTablesLayThemOut) {
    Offline s(Conn::Game, Sends::Caught);
    // The length wins over the string: with 4, "Nekoyama" leaves as "Neko".
    EXPECT_TRUE(SendRequestFriendReq(s.game(), 0, "Nekoyama", 4));
    // A null name is allowed together with a length of 0 and gives an empty field.
    EXPECT_TRUE(SendRequestFriendReq(s.game(), 77, nullptr, 0));
    // A length past the field is held to it.
    EXPECT_TRUE(SendRequestFriendReq(s.game(), 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 30));
    // Requests that consist of one number go out through Send and their row. The row sets the
    // width: 8 bytes for these ids, 4 for the channel further down.
    EXPECT_TRUE(s.game().Send(kConfirmFriendReq, 1));
    EXPECT_TRUE(s.game().Send(kRefuseFriendReq, 2));
    EXPECT_TRUE(s.game().Send(kDeleteFriendReq, 3));
    EXPECT_TRUE(s.game().Send(kGetFriendDetailReq, 4));
    // The name's length is one byte before its field, the text's length two bytes before its own.
    // The arguments follow the order of the frame.
    EXPECT_TRUE(SendMessageReq(s.game(), 11, 5, 4, "Tama", 5, "hello"));
    // No name for a length of 0; a text held to 120 bytes.
    const std::string longText(130, 'z');
    // The length of 0 leaves the name empty although "Tama" is passed. 127 is cut to 120, which
    // leaves one byte of the 121-byte text field for a closing zero.
    EXPECT_TRUE(SendMessageReq(s.game(), 1, 0, 0, "Tama", 127, longText.c_str()));
    // A negative length copies nothing.
    EXPECT_TRUE(SendMessageReq(s.game(), 1, 0, -3, "Tama", -1, "hi"));
    EXPECT_TRUE(s.game().Send(kSendEnergyReq, 6));
    EXPECT_TRUE(s.game().Send(kChangeChannelReq, 70000));
    // The frames are compared as one list, so their order must match the calls above. Of the
    // twelve, the three with id 107 are chat lines, which leaves the nine waits checked at the
    // end.
    EXPECT_EQ(s.frames(), (std::vector<std::string>{
                              frameHex(88, le(0, 8) + "04" + textField("Neko", 25)),
                              frameHex(88, le(77, 8) + "00" + textField("", 25)),
                              frameHex(88, le(0, 8) + "18" + textField("ABCDEFGHIJKLMNOPQRSTUVWX", 25)),
                              frameHex(92, le(1, 8)),
                              frameHex(96, le(2, 8)),
                              frameHex(100, le(3, 8)),
                              frameHex(104, le(4, 8)),
                              frameHex(107, "0b" + le(5, 8) + "04" + textField("Tama", 25) + le(5, 2) + textField("hello", 121)),
                              frameHex(107, "01" + le(0, 8) + "00" + textField("", 25) + le(120, 2) +
                                               textField(std::string(120, 'z'), 121)),
                              frameHex(107, "01" + le(0, 8) + "00" + textField("", 25) + le(0, 2) + textField("", 121)),
                              frameHex(160, le(6, 8)),
                              frameHex(163, le(70000, 4)),
                          }));
    // Every friend request and the channel change wait; chat lines do not.
    EXPECT_EQ(s.rx.calls, std::vector<std::string>(9, "wait"));
}

}  // namespace friend_rows
