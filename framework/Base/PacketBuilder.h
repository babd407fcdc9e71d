// Builds a PacketBase: client events (types 10000 and above) that scenes and
// panels post, and message bodies for tests. The builder owns the bytes; the
// packet it hands out is a view that lives as long as the builder.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/Base/ByteWriter.h"
#include "framework/Base/PacketBase.h"

class PacketBuilder {
public:
    explicit PacketBuilder(uint16_t type) : type_(type) {}

    PacketBuilder& i8(int8_t v) { w_.i8(v); return *this; }
    PacketBuilder& u8(uint8_t v) { w_.u8(v); return *this; }
    PacketBuilder& i16(int16_t v) { w_.i16(v); return *this; }
    PacketBuilder& u16(uint16_t v) { w_.u16(v); return *this; }
    PacketBuilder& i32(int32_t v) { w_.i32(v); return *this; }
    PacketBuilder& u32(uint32_t v) { w_.u32(v); return *this; }
    PacketBuilder& i64(int64_t v) { w_.i64(v); return *this; }
    PacketBuilder& u64(uint64_t v) { w_.u64(v); return *this; }
    PacketBuilder& f32(float v) { w_.f32(v); return *this; }
    PacketBuilder& f64(double v) { w_.f64(v); return *this; }
    // A fixed char[n] field, zero-padded, at most n - 1 characters.
    PacketBuilder& text(std::string_view s, size_t n) { w_.text(s, n); return *this; }
    PacketBuilder& bytes(const void* p, size_t n) { w_.bytes(p, n); return *this; }
    PacketBuilder& zeros(size_t n) { w_.zeros(n); return *this; }
    // The header's size field; by default 4 + the body length.
    PacketBuilder& size(uint16_t s) { size_ = s; sized_ = true; return *this; }

    uint16_t type() const { return type_; }
    size_t bodyLength() const { return w_.size(); }
    PacketBase packet() const {
        uint16_t s = sized_ ? size_ : uint16_t(4 + w_.size());
        return PacketBase(s, type_, w_.size() ? w_.data() : nullptr, w_.size());
    }
    // The whole frame, header and body, as it travels unscrambled.
    std::vector<uint8_t> frame() const;

private:
    uint16_t type_;
    uint16_t size_ = 0;
    bool sized_ = false;
    ByteWriter w_;
};
