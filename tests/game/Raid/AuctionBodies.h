// The raid loot auction's notifications as the server writes them, for the
// model's, the rows' and the panel's tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "framework/Base/PacketBuilder.h"

namespace auction_bodies {

// The 25-byte name field after its length byte, with what the body holds
// past the name.
inline PacketBuilder& named(PacketBuilder& b, const std::string& name, int8_t length, uint8_t filler = 0) {
    // The length is written as given and not checked against the name, so a test can send one that
    // disagrees. The field itself keeps its size: a longer name is cut and a shorter one filled up
    // with `filler`.
    b.i8(length);
    for (size_t i = 0; i < kUserNameFieldSize; ++i) b.u8(i < name.size() ? uint8_t(name[i]) : filler);
    return b;
}

struct Listed {
    int8_t kind;
    int16_t dataId;
    int64_t count;
};
inline PacketBuilder itemList(const std::vector<Listed>& items) {
    PacketBuilder b(GameMessage::RaidAuctionItemListNotify);
    // Twelve bytes an item, with a fixed 9 between the kind and the data id. No count is written,
    // so the number of items follows from the body's size, and an empty list gives an empty body.
    for (const Listed& i : items) b.i8(i.kind).i8(9).i16(i.dataId).i64(i.count);
    return b;
}
inline PacketBuilder start(int8_t index, int8_t priceType, int64_t bidPrice, int64_t second, int32_t seconds) {
    PacketBuilder b(GameMessage::RaidAuctionStartNotify);
    // The price type takes one byte here, but four in a progress record.
    b.i8(index).i8(priceType).i64(bidPrice).i64(second).i32(seconds);
    return b;
}
inline PacketBuilder bid(int8_t index, int64_t highest, int64_t next, int32_t seconds, const std::string& name,
                         uint8_t filler = 0) {
    PacketBuilder b(GameMessage::BidRaidAuctionItemNotify);
    b.i8(index).i64(highest).i64(next).i32(seconds);
    return named(b, name, int8_t(name.size()), filler);
}
inline PacketBuilder end(int8_t index, int64_t finalPrice, int64_t gold, int64_t ruby, const std::string& name) {
    PacketBuilder b(GameMessage::RaidAuctionEndNotify);
    b.i8(index).i64(finalPrice).i64(gold).i64(ruby);
    return named(b, name, int8_t(name.size()));
}
// A record left at its defaults is an all-zero one with an empty name.
struct Record {
    int8_t state = 0, kind = 0;
    int16_t dataId = 0;
    int64_t count = 0;
    int32_t priceType = 0;
    int64_t highest = 0, next = 0, second = 0;
    int32_t seconds = 0;
    std::string name;
    int8_t length = -100;  // -100: the name's own length
};
// Each record takes 44 bytes and then 26 for the name with its length; gold and ruby follow once,
// after the last record. Two records make 2 * 70 + 16 = 156 bytes.
inline PacketBuilder progress(const std::vector<Record>& records, int64_t gold, int64_t ruby) {
    PacketBuilder b(GameMessage::RaidAuctionProgressInfoNotify);
    for (const Record& r : records) {
        b.i8(r.state).i8(r.kind).i16(r.dataId).i64(r.count).i32(r.priceType).i64(r.highest).i64(r.next).i64(r.second);
        b.i32(r.seconds);
        named(b, r.name, r.length == -100 ? int8_t(r.name.size()) : r.length);
    }
    b.i64(gold).i64(ruby);
    return b;
}

}  // namespace auction_bodies
