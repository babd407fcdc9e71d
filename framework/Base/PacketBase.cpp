/*
 * Reads fields, texts and nested records out of a body, checking offset and length against len_
 * first; a failed check logs and gives an empty result. list() reads the count and hands it to
 * PacketList, which checks the whole list once, so entry() has only the index to check.
 * Sub-records and entries are views into the same bytes and carry the packet's type for their log
 * lines.
 */
#include "framework/Base/PacketBase.h"

#include <cstring>

#include "framework/Base/Log.h"

void PacketBase::readPastEnd(size_t off, size_t n) const {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,read past the end, type:%d, offset:%zu, length:%zu, bodySize:%zu", LOG_SRC,
               type_, off, n, len_);
}

float PacketBase::f32(size_t off) const {
    uint32_t bits = u32(off);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double PacketBase::f64(size_t off) const {
    uint64_t bits = u64(off);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::string_view PacketBase::text(size_t off, size_t n) const {
    if (!has(off, n)) {
        readPastEnd(off, n);
        return {};
    }
    const char* s = reinterpret_cast<const char*>(body_ + off);
    // A field without a zero byte is full: all n bytes are its text.
    const void* z = n ? std::memchr(s, 0, n) : nullptr;
    return std::string_view(s, z ? size_t(static_cast<const char*>(z) - s) : n);
}

std::string_view PacketBase::cstr(size_t off, size_t max) const {
    if (off > len_) {
        readPastEnd(off, max);
        return {};
    }
    // The search stops at the body's end: with 10 bytes, offset 7 and max 16, it covers 3.
    size_t reach = len_ - off < max ? len_ - off : max;
    const char* s = reinterpret_cast<const char*>(body_ + off);
    const void* z = reach ? std::memchr(s, 0, reach) : nullptr;
    if (!z) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,text without its terminator, type:%d, offset:%zu, max:%zu, bodySize:%zu",
                   LOG_SRC, type_, off, max, len_);
        return {};
    }
    return std::string_view(s, size_t(static_cast<const char*>(z) - s));
}

PacketBase PacketBase::sub(size_t off, size_t n) const {
    if (!has(off, n)) {
        readPastEnd(off, n);
        // Keeps the type but has no bytes, so reading a field from it gives 0 and logs again.
        return PacketBase(type_, nullptr, 0);
    }
    return PacketBase(type_, body_ + off, n);
}

PacketList PacketBase::list(size_t countOffset, size_t entrySize) const {
    return list(countOffset, entrySize, countOffset + 2);
}

PacketList PacketBase::list(size_t countOffset, size_t entrySize, size_t entriesOffset) const {
    if (!has(countOffset, 2)) {
        readPastEnd(countOffset, 2);
        return PacketList();
    }
    // The list copies the view, not the bytes, so it must not outlive the body.
    return PacketList(*this, i16(countOffset), entriesOffset, entrySize);
}

PacketList::PacketList(const PacketBase& packet, long count, size_t entriesOffset, size_t entrySize)
    : packet_(packet), entriesOffset_(entriesOffset), entrySize_(entrySize) {
    size_t len = packet.bodyLength();
    // Checked at full width: count x entry size must fit what the body holds
    // after the list's start.
    bool fits = count >= 0 && entriesOffset <= len &&
                (entrySize == 0 ? count == 0 : uint64_t(count) <= (len - entriesOffset) / entrySize);
    // With a 20-byte body, entries from 2 and size 6, 18 / 6 allows a count of 3 but not 4.
    // Returning here leaves count_ at 0, so entry() refuses every index.
    if (!fits) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,counted list past its entries, type:%d, count:%ld, entrySize:%zu, bodySize:%zu",
                   LOG_SRC, packet.type(), count, entrySize, len);
        return;
    }
    count_ = int(count);
    valid_ = true;
}

PacketBase PacketList::entry(int i) const {
    if (i < 0 || i >= count_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,list entry out of range, type:%d, index:%d, count:%d", LOG_SRC,
                   packet_.type(), i, count_);
        return PacketBase(packet_.type(), nullptr, 0);
    }
    return PacketBase(packet_.type(), packet_.body() + entriesOffset_ + size_t(i) * entrySize_, entrySize_);
}
