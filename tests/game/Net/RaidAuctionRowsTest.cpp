// The raid loot auction and the content notifications, by their message
// table: sizes and refusal spellings, receivers in order, the name checks,
// the bid failure texts and the bid request's bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/RaidAuctionMessages.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

namespace raid_auction_rows {

// W world, C controller, U unwait, T the bid toast, B the ranker-cut
// badge evaluated again; in order. As the message table gives them; the
// name-carrying notifications are below.
const LetterRow kRows[] = {
    {438, 36, "WC"},  {439, 22, "WC"},  {441, 9, "CUT"},  {445, 226, "WC"}, {449, 1, "WC"},
    {450, 660, "W"},  {451, 3, "WC"},   {452, 0, "BWC"},  {453, 6, "C"},    {512, 0, "WC"},
    {516, 3, "WC", false, "inalid"},    {520, 252, "W", false, "inalid"},   {542, 1, "WC"},
    {561, 8, "WC"},
};

// The refusals of the rows above, of the bid failure and of the three
// name-carrying notifications.
const LetterRow kRefused[] = {
    {442, 2, "U"}, {443, 47, ""}, {444, 51, ""}, {543, 30, ""},
};

// A valid body: 1, 2, 3, ... except that the progress record's three name
// lengths (byte 44 of each 70-byte item) must stay within 0 to 24.
std::vector<uint8_t> validBody(const LetterRow& r) {
    std::vector<uint8_t> b = pattern(size_t(r.size));
    if (r.id == 445)
        for (size_t item = 0; item < 3; ++item) b[item * 70 + 44] = uint8_t(item * 12);
    return b;
}

TEST(RaidAuctionRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    expectLetterRowsArrive(kRows, {{'T', {"alias TEXT_RAID_BID_YOU_SUCCESS 4 1.00"}}, {'B', {"badge update 33"}}},
                           validBody);
}

TEST(RaidAuctionRows, ABodyOneByteShortOrLongIsRefusedWithItsSpelling) {
    std::vector<LetterRow> all(std::begin(kRows), std::end(kRows));
    all.insert(all.end(), std::begin(kRefused), std::end(kRefused));
    expectRowsRefused(all);
}

TEST(RaidAuctionRows, TheBidFailureShowsItsCodesText) {
    checkCodes({
        {442, 2, 940, {"unwait", "alias TEXT_RAID_BID_ERROR_NOT_MATCH_INDEX" + kToast}},
        {442, 2, 941, {"unwait", "alias TEXT_RAID_BID_ERROR_NOT_MATCH_PRICE" + kToast}},
        {442, 2, 942, {"unwait", "alias TEXT_RAID_BID_ERROR_NOT_ENOUGH_MONEY" + kToast}},
        {442, 2, 7, {"unwait", "text error code 7" + kToast}},
    });
}

// A name field: the length byte, then 25 bytes that hold whatever came.
std::vector<uint8_t> named(std::vector<uint8_t> before, int length, size_t total) {
    before.push_back(uint8_t(length));
    while (before.size() < total) before.push_back(uint8_t('a' + before.size() % 26));
    return before;
}
// The same record as it is handed on: the name's bytes, zeros after them.
std::vector<uint8_t> cleaned(std::vector<uint8_t> body, size_t lengthAt, int length) {
    for (size_t i = lengthAt + 1 + size_t(length); i < body.size(); ++i) body[i] = 0;
    return body;
}

TEST(RaidAuctionRows, NamesAreCheckedAndHandedOnWithZerosAfterThem) {
    // 443: index, highest bid, next price, seconds; 444: index, final price,
    // gold and diamond totals; 543: the end time.
    const std::vector<uint8_t> bid(21, 1), end(25, 1), buff = {0x10, 0x20, 0x30, 0x40};
    struct Case {
        uint16_t id;
        std::vector<uint8_t> lead;
        size_t size;
        int length;
        bool kept;
    } cases[] = {
        {443, bid, 47, 24, true}, {443, bid, 47, 3, true},  {443, bid, 47, 0, true},
        {443, bid, 47, 25, false}, {443, bid, 47, -128, false}, {443, bid, 47, -1, false},
        {444, end, 51, 5, true},  {444, end, 51, 25, false},
        {543, buff, 30, 1, true}, {543, buff, 30, 0, true}, {543, buff, 30, 24, true},
        {543, buff, 30, 25, false}, {543, buff, 30, -5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " with length " + std::to_string(c.length));
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        const std::vector<uint8_t> body = named(c.lead, c.length, c.size);
        o.deliver(c.id, body);
        if (c.kept) {
            const std::string record = recordOf(c.id, cleaned(body, c.lead.size(), c.length));
            EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"world " + record, "controller " + record}));
            EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
        } else {
            EXPECT_TRUE(o.rx.calls.empty());
            EXPECT_EQ(logCount("ERROR,invalid userName length:" + std::to_string(c.length)), 1u);
        }
    }
}

TEST(RaidAuctionRows, TheBidLeavesAsIndexAndPriceAndWaits) {
    Offline o(Conn::Game, Sends::Caught);
    GameChannel& ch = o.game();
    EXPECT_TRUE(ch.Send(kBidRaidAuctionItemReq, 2, 0x0102030405060708LL));
    EXPECT_TRUE(ch.Send(kBidRaidAuctionItemReq, 0, 150));
    EXPECT_EQ(o.take(), frameHex(440, "02" + le(0x0102030405060708ULL, 8)) + frameHex(440, "00" + le(150, 8)));
    EXPECT_EQ(o.rx.calls, std::vector<std::string>(2, "wait"));
}

}  // namespace raid_auction_rows
