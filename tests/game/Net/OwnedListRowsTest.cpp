// The game messages of the owned lists, missions, notices and mail, by their
// tables: sizes, counted lists and their own lines, receivers in order,
// failure texts and the request bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/OwnedListMailMessages.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

namespace owned_rows {

// Feeds bodies to an offline game channel and compares two records: the calls its receivers got
// and the lines in the platform log. Two tables drive the checks, one for bodies of a set size and
// one for lists whose size follows from a 16-bit count. The calls belong to one Offline object,
// but the log outlives it, so the tests that count log lines clear the log first. The last test
// goes the other way, sending requests and comparing their bytes and waits.
const std::vector<Fixed> kFixed = {
    {115, 2, {}, false},
    {116, 2, {"unwait"}, true},
    {118, 13, {"W", "C"}, false},
    {125, 26, {"W", "C", "unwait"}, true},
    {126, 2, {"unwait", "text errorcode 513 " + kToast}, true},
    {167, 0, {"unwait", "C", "badge update 18"}, true},
    {168, 4, {"unwait"}, true},
    {179, 0, {}, false},
    {180, 4, {}, false},
};

// The body of 126 is filled with 01 02, read low byte first as 0x0201, which gives the 513 in its
// expected text. No text is listed for that number, so the number itself is shown.
TEST(OwnedListRows, AFixedBodyReachesItsReceiversInOrder) {
    expectFixedArrive(kFixed);
}

// Nothing but the end of the wait of a waiting request.
TEST(OwnedListRows, AFixedBodyOneByteShortOrLongIsRefused) {
    // The last column of kFixed is true on exactly the rows whose calls include unwait. So 116
    // with 1 or 3 bytes must still end the wait, while 118 with 12 or 14 must leave no call at
    // all.
    expectFixedRefused(kFixed);
}

// A valid body is header + count * entry bytes long: two pieces of equipment take 2 + 2 * 36 = 74.
struct List {
    uint16_t id;
    // Bytes before the first entry. The count is the last two of them, so it starts at header - 2:
    // offset 0 for most lists, 1 for the quota list.
    int header;
    int entry;
    const char* countName;  // the word of the list's own line
    bool debugFirst;        // the empty debug line before the checks
    // Calls in the order they must happen, with W and C standing for the body handed to the world
    // and the controller.
    std::vector<std::string> calls;
};

// Tests below pick rows by position, [0] for the mission list and [2] for the mail list, so a new
// row belongs at the end.
const List kLists[] = {
    {117, 2, 13, "propCount", true, {"W"}},
    {122, 2, 1086, "noticeCount", true, {"W", "C"}},
    {123, 2, 450, "mailCount", true, {"W", "C"}},
    {128, 2, 36, "equipmentCount", true, {"W", "C"}},
    {141, 2, 24, "itemCount", false, {"W", "C"}},
    {177, 3, 8, "count", false,
     {"W", "C", "today work update 1", "today work update 8", "today work update 9",
      "today work update 10", "today work update 12", "today work update 14", "today work update 11"}},
    {198, 2, 306, "noticeCount", false, {"W", "C"}},
};

// The leading fields (the quota list's operation byte first) and count
// entries of bytes 1, 2, 3, ...
std::vector<uint8_t> listBody(const List& l, int count, int entries) {
    const size_t lead = size_t(l.header);
    // The stated count and the number of entries written are separate arguments, so a body can lie
    // about its length: count 2 with 1 entry makes a mail list of 452 bytes that claims 902.
    std::vector<uint8_t> b = countedList({lead, lead - 2, 2, size_t(l.entry), 0x01, true}, count, entries);
    if (l.header == 3) b[0] = 1;
    return b;
}

TEST(OwnedListRows, ACountedListOfOneOrTwoEntriesReachesItsReceivers) {
    for (const List& l : kLists) {
        for (int n : {1, 2}) {
            SCOPED_TRACE(std::to_string(l.id) + " x" + std::to_string(n));
            plat::state().platformLog.clear();
            Offline o(Conn::Game);
            std::vector<uint8_t> body = listBody(l, n, n);
            o.deliver(l.id, body);
            EXPECT_EQ(o.rx.calls, callsOf(l.calls, l.id, body));
            EXPECT_EQ(logCount("DEBUG,"), l.debugFirst ? 1u : 0u);
            EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
        }
    }
}

// The lengths are nothing, the header alone and one byte less than a whole entry; for the mail
// list 0, 2 and 451. All three stop at the minimum length, before the count is compared, and log
// -4 in place of an expected size.
TEST(OwnedListRows, AListWithoutOneWholeEntryIsRefusedWithMinusFour) {
    for (const List& l : kLists) {
        for (int length : {0, l.header, l.header + l.entry - 1}) {
            SCOPED_TRACE(std::to_string(l.id) + " with " + std::to_string(length));
            plat::state().platformLog.clear();
            Offline o(Conn::Game);
            std::vector<uint8_t> body(size_t(length), 0);
            // Sets the low byte of the count, so the refusal comes from the missing bytes and not
            // from a count of zero. The empty body has no such byte and must not be indexed.
            if (length > l.header - 1) body[size_t(l.header - 2)] = 1;  // count 1
            o.deliver(l.id, body);
            EXPECT_TRUE(o.rx.calls.empty());
            EXPECT_EQ(logCount("ERROR,invalid body, packetBodySize:-4, receivedBodySize:" + std::to_string(length)),
                      1u);
            // The empty debug line is expected although the body is refused, which fixes its place
            // before the length check.
            EXPECT_EQ(logCount("DEBUG,"), l.debugFirst ? 1u : 0u);
        }
    }
}

// A count that does not match the entries, a negative one and one whose
// entries pass the 32,767-byte bound log the list's own line, and none
// reaches anybody.
TEST(OwnedListRows, ACountThatDoesNotFitTheBodyLogsTheListsLine) {
    for (const List& l : kLists) {
        struct Bad {
            int count, entries;
        };
        // The smallest count whose entries pass the bound: for mails 32767 / 450 + 1 = 73, and 73
        // * 450 = 32,850. Even the smallest entry, 8 bytes, gives 4,096, which still fits the
        // signed 16-bit count.
        const int huge = 32767 / l.entry + 1;
        // Each body holds at least one whole entry, so it passes the minimum length and gets as
        // far as the count.
        for (Bad b : {Bad{2, 1}, Bad{1, 2}, Bad{3, 2}, Bad{-1, 1}, Bad{huge, 1}}) {
            SCOPED_TRACE(std::to_string(l.id) + " count " + std::to_string(b.count));
            plat::state().platformLog.clear();
            Offline o(Conn::Game);
            o.deliver(l.id, listBody(l, b.count, b.entries));
            EXPECT_TRUE(o.rx.calls.empty());
            // Both sizes leave out the header, and the product keeps its sign: count -1 on one
            // mail logs expectedBodySize:-450, bodySize:450.
            const std::string line = std::string("ERROR,invalid body size, ") + l.countName + ":" +
                                     std::to_string(b.count) + ", expectedBodySize:" +
                                     std::to_string(b.count * l.entry) + ", bodySize:" + std::to_string(b.entries * l.entry);
            EXPECT_EQ(logCount(line), 1u) << line;
        }
    }
}

TEST(OwnedListRows, TheListEdgesOfTheMailAndEquipmentLists) {
    plat::state().platformLog.clear();
    {
        Offline o(Conn::Game);
        // One byte less than the 2 + 450 that a single mail needs; the byte pushed below completes
        // it on the same channel.
        std::vector<uint8_t> mail(451, 0);
        mail[0] = 1;
        o.deliver(123, mail);
        EXPECT_TRUE(o.rx.calls.empty());
        EXPECT_EQ(logCount("ERROR,invalid body, packetBodySize:-4, receivedBodySize:451"), 1u);
        mail.push_back(0);
        o.deliver(123, mail);
        // The recorder notes a body of this length by its size instead of its hex.
        EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"world 123 452 bytes", "controller 123 452 bytes"}));
        // 145 whole mails pass the 32,767 bytes a list holds (72 mails): the
        // list's own line, with the sizes that match.
        o.rx.calls.clear();
        std::vector<uint8_t> full = listBody(kLists[2], 145, 145);
        o.deliver(123, full);
        EXPECT_TRUE(o.rx.calls.empty());
        EXPECT_EQ(logCount("ERROR,invalid body size, mailCount:145, expectedBodySize:65250, bodySize:65250"), 1u);
    }
    {
        Offline o(Conn::Game);
        // Room for the count and two entries of 36 bytes. Raising only the count to 3 then asks
        // for 108 bytes where 72 are present.
        std::vector<uint8_t> pieces(74, 0);
        pieces[0] = 2;
        o.deliver(128, pieces);
        EXPECT_EQ(o.rx.calls.size(), 2u);
        pieces[0] = 3;
        o.rx.calls.clear();
        o.deliver(128, pieces);
        EXPECT_TRUE(o.rx.calls.empty());
        EXPECT_EQ(logCount("ERROR,invalid body size, equipmentCount:3, expectedBodySize:108, bodySize:72"), 1u);
    }
}

TEST(OwnedListRows, TheMissionListReachesTheWorldAloneItsUpdateThePanelsToo) {
    Offline o(Conn::Game);
    o.deliver(117, listBody(kLists[0], 1, 1));
    o.deliver(118, pattern(13));
    // 0100 is the count 1, low byte first. The 13 bytes after it are the same as the whole body of
    // the update.
    EXPECT_EQ(o.rx.handOns(), (std::vector<std::string>{"world 117 0100" + hex(pattern(13)),
                                                        "world 118 " + hex(pattern(13)),
                                                        "controller 118 " + hex(pattern(13))}));
}

// Codes are signed, so the bytes fe ff must show as -2 and not 65534. An unlisted code shows its
// number for 126 but nothing for 168, and the wait ends before a toast appears.
TEST(OwnedListRows, FailureCodesShowTheirTexts) {
    const std::vector<Failure> cases = {
        {126, code16(370), {"unwait", "alias ERROR_RECEIVE_MAIL_ATTACHMENT_FAIL_NO_MAIL" + kToast},
         "ERROR,errorCode:370"},
        {126, code16(371), {"unwait", "alias ERROR_RECEIVE_MAIL_ATTACHMENT_FAIL_EQUIP_INVENTORY_EXCEEDED" + kToast},
         "ERROR,errorCode:371"},
        {126, code16(372), {"unwait", "alias ERROR_BUY_SHOP_ITEM_FAIL_ENERGY_ALREADY_FULL" + kToast},
         "ERROR,errorCode:372"},
        {126, code16(373), {"unwait", "alias ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_GROCERY_FULL" + kToast},
         "ERROR,errorCode:373"},
        // An unlisted code: its number, with a blank after it.
        {126, code16(-2), {"unwait", "text errorcode -2 " + kToast}, "ERROR,errorCode:-2"},
        {168, code32(470), {"unwait", "alias ERROR_RECEIVE_MISSION_REWARD_FAIL_NOT_COMPLETED_MISSION" + kToast},
         "DEBUG,errorCode:470"},
        {168, code32(471), {"unwait", "alias ERROR_RECEIVE_MISSION_REWARD_FAIL_FINISHED" + kToast},
         "DEBUG,errorCode:471"},
        {168, code32(472), {"unwait", "alias ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_GROCERY_FULL" + kToast},
         "DEBUG,errorCode:472"},
        {168, code32(999), {"unwait"}, "DEBUG,errorCode:999"},
        // The whole 32-bit code: 470 plus 65,536 is another code.
        {168, code32(470 + 65536), {"unwait"}, "DEBUG,errorCode:66006"},
        // The expansion failure ends a wait it never started and shows nothing.
        {116, code16(7), {"unwait"}, "ERROR,errorCode:7"},
        // The quota retrieval failure only logs.
        {180, code32(100000), {}, "DEBUG,errorCode:100000"},
    };
    checkFailures(cases);
}

TEST(OwnedListRows, TheMailAttachmentAnswerLogsTheMailTypeAndObject) {
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    std::vector<uint8_t> body;
    // Appends the low n bytes of v, lowest first. The cast to unsigned before the shift lets -5 go
    // out as fb followed by seven ff.
    auto put = [&](int64_t v, int n) {
        for (int i = 0; i < n; ++i) body.push_back(uint8_t(uint64_t(v) >> (8 * i)));
    };
    // Needs more than 32 bits: cut to its low half it would log 878082202 instead of 78187493530.
    put(0x123456789aLL, 8);
    put(13, 1);
    put(250, 8);
    put(-5, 8);
    put(1, 1);
    ASSERT_EQ(body.size(), 26u);
    o.deliver(125, body);
    // The second 8-byte field, 250, and the closing byte are not part of the line.
    EXPECT_EQ(logCount("DEBUG,78187493530 13 -5"), 1u);
    EXPECT_EQ(o.rx.calls, callsOf(std::vector<std::string>{"W", "C", "unwait"}, 125, body));
}

TEST(OwnedListRows, RequestsAsTheTablesLayThemOut) {
    Offline o(Conn::Game, Sends::Caught);
    GameChannel& ch = o.game();
    EXPECT_TRUE(ch.Send(kExpandInventoryReq));
    EXPECT_TRUE(ch.Send(kReceiveMailAttachmentReq, 0x0102030405060708LL));
    EXPECT_TRUE(ch.Send(kReceiveMissionRewardReq, -300));
    EXPECT_TRUE(ch.Send(kRetrieveContentQuotaReq));
    // -300 is 0xfed4 in 16 bits and leaves as d4 fe. The two requests without fields are frames
    // with an empty body.
    EXPECT_EQ(o.take(), frameHex(114, "") + frameHex(124, "0807060504030201") + frameHex(166, le(-300, 2)) +
                               frameHex(178, ""));
    // The attachment and the mission reward wait for their answers.
    EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"wait", "wait"}));
}

}  // namespace owned_rows
