/*
 * Puts the four-byte header, size then type, low byte first, before the body collected in w_.
 */
#include "framework/Base/PacketBuilder.h"

std::vector<uint8_t> PacketBuilder::frame() const {
    // A size set by hand wins, even 0.
    uint16_t s = sized_ ? size_ : uint16_t(4 + w_.size());
    std::vector<uint8_t> f;
    f.reserve(4 + w_.size());
    f.push_back(uint8_t(s));
    f.push_back(uint8_t(s >> 8));
    f.push_back(uint8_t(type_));
    f.push_back(uint8_t(type_ >> 8));
    f.insert(f.end(), w_.data(), w_.data() + w_.size());
    return f;
}
