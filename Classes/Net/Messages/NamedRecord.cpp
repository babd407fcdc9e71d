/*
 * Checks the name and size of a received record, then hands on a cleaned local copy under the same
 * message type, leaving the packet's own body as it came.
 */
#include "Classes/Net/Messages/NamedRecord.h"

#include <cstring>
#include <string_view>

#include "Classes/Net/Messages/SharedRecords.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Network/MessageReceiver.h"
#include "framework/Network/MessageRow.h"

namespace {
// The longest of these records (the searched target).
constexpr size_t kNamedRecordLongest = 123;
}  // namespace

bool HandOnNamedRecord(RowCall& c, size_t nameLengthAt, const char* file, int line) {
    std::string_view name;
    int length = 0;
    const size_t size = c.packet.bodyLength();
    // The size limit keeps the copy below inside the 123-byte buffer.
    if (!ReadLengthText(c.packet, nameLengthAt, 1, nameLengthAt + 1, kUserNameMaxLength, name, length) ||
        size > kNamedRecordLongest) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid userName length:%d", Log::BaseName(file), c.fn, line,
                   int(c.packet.i8(nameLengthAt)));
        // A dropped answer still ends the wait its request started.
        c.receiver.HideResponseWaiting();
        return false;
    }
    uint8_t record[kNamedRecordLongest] = {};
    std::memcpy(record, c.packet.body(), size);
    // Clears the rest of the name field: a length of 5 keeps five bytes and zeroes the other 20 of
    // 25, so no leftover bytes reach the controller.
    std::memset(record + nameLengthAt + 1 + size_t(length), 0, kUserNameFieldSize - size_t(length));
    c.receiver.ToController(PacketBase(c.packet.type(), record, size));
    c.receiver.HideResponseWaiting();
    return false;
}
