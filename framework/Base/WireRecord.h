// A record of fixed size that a message carries, kept as the bytes it
// arrived in and read by offset. Models keep such records whole and read
// the fields they need; a record is only ever filled from a view that holds
// all of it, and every field offset is checked against the record's size
// when it is compiled, so no read can leave the record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "framework/Base/ByteReader.h"
#include "framework/Base/PacketBase.h"

template <size_t N>
class WireRecord {
public:
    static constexpr size_t kSize = N;

    // The record at off of a view; false, with a zero record, when the view
    // does not hold all of it.
    bool Load(const PacketBase& p, size_t off = 0) {
        if (p.has(off, N)) {
            std::memcpy(bytes_, p.body() + off, N);
            return true;
        }
        std::memset(bytes_, 0, N);
        return false;
    }
    bool LoadBytes(const uint8_t* p, size_t n) {
        if (p && n >= N) {
            std::memcpy(bytes_, p, N);
            return true;
        }
        std::memset(bytes_, 0, N);
        return false;
    }
    const uint8_t* data() const { return bytes_; }
    // The record as a view (the given type), for offset reads and hand-ons.
    PacketBase view(uint16_t type = 0) const { return PacketBase(type, bytes_, N); }

    bool operator==(const WireRecord& o) const { return std::memcmp(bytes_, o.bytes_, N) == 0; }
    bool operator!=(const WireRecord& o) const { return !(*this == o); }

protected:
    template <size_t Off, class T>
    T get() const {
        static_assert(Off + sizeof(T) <= N, "field lies past the record");
        if constexpr (std::is_floating_point_v<T>) {
            using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
            Bits bits = Bits(ByteReader::load(bytes_ + Off, sizeof(T)));
            T v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        } else {
            return T(ByteReader::load(bytes_ + Off, sizeof(T)));
        }
    }
    template <size_t Off, class T>
    void set(T v) {
        static_assert(Off + sizeof(T) <= N, "field lies past the record");
        uint64_t bits = 0;
        if constexpr (std::is_floating_point_v<T>) {
            std::memcpy(&bits, &v, sizeof v);
        } else {
            bits = uint64_t(v);
        }
        for (size_t i = 0; i < sizeof(T); ++i) bytes_[Off + i] = uint8_t(bits >> (8 * i));
    }
    // A char[Len] field: its text up to the first zero byte, at most Len.
    template <size_t Off, size_t Len>
    std::string_view text() const {
        static_assert(Off + Len <= N, "field lies past the record");
        const char* s = reinterpret_cast<const char*>(bytes_ + Off);
        const void* z = std::memchr(s, 0, Len);
        return std::string_view(s, z ? size_t(static_cast<const char*>(z) - s) : Len);
    }
    // The record R at Off.
    template <size_t Off, class R>
    R record() const {
        static_assert(Off + R::kSize <= N, "record lies past the record");
        R r;
        r.LoadBytes(bytes_ + Off, R::kSize);
        return r;
    }
    // Entry i of Count records R from Off; a zero record for an index
    // outside 0..Count-1.
    template <size_t Off, class R, size_t Count>
    R entry(int i) const {
        static_assert(Off + R::kSize * Count <= N, "records lie past the record");
        R r;
        if (i >= 0 && size_t(i) < Count) r.LoadBytes(bytes_ + Off + size_t(i) * R::kSize, R::kSize);
        return r;
    }

    uint8_t bytes_[N] = {};
};
