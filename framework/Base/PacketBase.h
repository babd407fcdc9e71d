// A received message or a client event as one record: the header (size,
// type) and a bounded view of the decoded body. Fields are read by offset
// through checked little-endian accessors; a read past the end of the body
// returns 0 or "" and logs one ERROR line, so a short or hostile body never
// leads to an overread. The view does not own its bytes: receivers use it
// during the call only and copy what they keep.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "framework/Base/ByteReader.h"

class PacketList;

class PacketBase {
public:
    // Types from here up are client-side events, below are server messages.
    static constexpr uint16_t kClientEventType = 10000;

    PacketBase() = default;
    // Size is 4 + the body length, as on the wire.
    PacketBase(uint16_t type, const void* body, size_t length)
        : PacketBase(uint16_t(4 + length), type, body, length) {}
    // With an explicit header size (some client events carry 0).
    PacketBase(uint16_t size, uint16_t type, const void* body, size_t length)
        : size_(size), type_(type), body_(static_cast<const uint8_t*>(body)), len_(body ? length : 0) {}

    uint16_t size() const { return size_; }
    uint16_t type() const { return type_; }
    const uint8_t* body() const { return body_; }
    size_t bodyLength() const { return len_; }
    bool isClientEvent() const { return type_ >= kClientEventType; }
    // True when n bytes at off lie inside the body.
    bool has(size_t off, size_t n) const { return off <= len_ && n <= len_ - off; }

    int8_t i8(size_t off) const { return int8_t(get(off, 1)); }
    uint8_t u8(size_t off) const { return uint8_t(get(off, 1)); }
    int16_t i16(size_t off) const { return int16_t(get(off, 2)); }
    uint16_t u16(size_t off) const { return uint16_t(get(off, 2)); }
    int32_t i32(size_t off) const { return int32_t(get(off, 4)); }
    uint32_t u32(size_t off) const { return uint32_t(get(off, 4)); }
    int64_t i64(size_t off) const { return int64_t(get(off, 8)); }
    uint64_t u64(size_t off) const { return get(off, 8); }
    float f32(size_t off) const;
    double f64(size_t off) const;
    // A fixed char[n] field: its text up to the first zero byte.
    std::string_view text(size_t off, size_t n) const;
    // A zero-terminated text of at most max bytes (the terminator included);
    // "" and an ERROR line when no terminator lies within reach.
    std::string_view cstr(size_t off, size_t max) const;
    // Copies n bytes at off; on a short body copies nothing and logs.
    bool copy(size_t off, void* out, size_t n) const {
        if (!has(off, n)) {
            readPastEnd(off, n);
            return false;
        }
        if (n) std::memcpy(out, body_ + off, n);
        return true;
    }
    // The n bytes at off as a view of the same type (a record inside a body).
    PacketBase sub(size_t off, size_t n) const;
    // The counted list whose signed int16 count lies at countOffset and whose
    // entries of entrySize bytes follow the count (or begin at entriesOffset).
    PacketList list(size_t countOffset, size_t entrySize) const;
    PacketList list(size_t countOffset, size_t entrySize, size_t entriesOffset) const;

private:
    uint64_t get(size_t off, size_t n) const {
        if (!has(off, n)) {
            readPastEnd(off, n);
            return 0;
        }
        return ByteReader::load(body_ + off, n);
    }
    void readPastEnd(size_t off, size_t n) const;

    uint16_t size_ = 4;
    uint16_t type_ = 0;
    const uint8_t* body_ = nullptr;
    size_t len_ = 0;
};

// The entries of a counted list. A count that is negative or whose entries
// would run past the body makes an empty list (and one ERROR line), so no
// entry is ever read beyond the body.
class PacketList {
public:
    PacketList() = default;
    PacketList(const PacketBase& packet, long count, size_t entriesOffset, size_t entrySize);

    bool valid() const { return valid_; }
    int count() const { return count_; }
    size_t entrySize() const { return entrySize_; }
    // Entry i as a view of entrySize bytes; an index outside 0..count-1 gives
    // an empty view and an ERROR line.
    PacketBase entry(int i) const;

private:
    PacketBase packet_;
    int count_ = 0;
    size_t entriesOffset_ = 0;
    size_t entrySize_ = 0;
    bool valid_ = false;
};
