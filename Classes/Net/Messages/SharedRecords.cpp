/*
 * Turns a length field plus a fixed-width char field into a text view, and trims outgoing text to
 * its field.
 */
#include "Classes/Net/Messages/SharedRecords.h"

#include <cstring>

#include "framework/Base/PacketBase.h"

bool ReadLengthText(const PacketBase& p, size_t lengthOff, int lengthBytes, size_t fieldOff, int maxLength,
                    std::string_view& text, int& length) {
    text = {};
    length = 0;
    // The whole field must be present even for a short text: a maxLength of 24 needs 25 bytes.
    if (!p.has(lengthOff, size_t(lengthBytes)) || !p.has(fieldOff, size_t(maxLength) + 1)) return false;
    length = lengthBytes == 2 ? int(p.i16(lengthOff)) : int(p.i8(lengthOff));
    if (length < 0 || length > maxLength) return false;
    // The view points into the packet's body, so it must not outlive the packet.
    text = std::string_view(reinterpret_cast<const char*>(p.body() + fieldOff), size_t(length));
    return true;
}

std::string_view SendableText(const char* text, int length, int maxLength) {
    if (!text || length <= 0 || maxLength <= 0) return {};
    size_t n = size_t(length < maxLength ? length : maxLength);
    // Never past the text's own terminator.
    const void* z = std::memchr(text, 0, n);
    if (z) n = size_t(static_cast<const char*>(z) - text);
    return std::string_view(text, n);
}
