/*
 * Takes a received message from its id to its effects: it finds the row, checks the body against
 * the row's rule, then runs the row's words in order on one shared RowCall. The checks come before
 * the words, so hooks of Fixed rows can rely on the exact length, while Any rows promise nothing
 * about theirs. A refused body runs none of the words, but the receiver is still told, and the row
 * may have the waiting overlay hidden or an undo hook run.
 */
#include "framework/Network/MessageDispatch.h"

#include <cstdio>
#include <string>

#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Network/MessageReceiver.h"

namespace {

// Bounds the entries alone; the leading fields are not counted in it.
constexpr long kMaxListBytes = 32767;

// The row's refusal text is itself the format string, so it must take exactly two ints, expected
// size first.
void refuse(const MessageRow& row, const char* fn, long expected, long received) {
    char msg[160];
    std::snprintf(msg, sizeof msg, row.refusal, int(expected), int(received));
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,%s", Log::BaseName(__FILE__), fn, __LINE__, msg);
}

// A refused answer still ends the wait its request started, and undoes what
// its row says any answer undoes; the receiver is told of the refusal.
void unwaitRefused(const MessageRow& row, MessageReceiver& receiver, Session* session, Channel* channel,
                   const char* fn) {
    receiver.MessageRefused(row);
    // The row's words do not run for a refused body, so an Unwait among them is honoured here
    // instead.
    if (row.refusedUnwaits || row.HasWord(Word::Unwait)) receiver.HideResponseWaiting();
    if (!row.refusedStill) return;
    // The undo hook sees the row's id with a zero-length body, so it must not depend on message
    // fields. Its return value is ignored, as no words follow.
    PacketBase empty(row.id, nullptr, 0);
    RowCall call{row, session, empty, receiver, channel, fn};
    row.refusedStill(call);
}

// The first matching entry wins, so a later duplicate of a code is never reached. Codes without an
// entry fall to the row's unlisted choice: code 12 under ErrorCodeText shows "error code 12".
void showFailure(const MessageRow& row, int32_t code, MessageReceiver& receiver) {
    const FailTable& t = row.fails;
    for (uint16_t i = 0; i < t.count; ++i) {
        if (t.codes[i].code == code) {
            receiver.ShowAlias(t.codes[i].alias, row.toastType, row.toastSeconds);
            return;
        }
    }
    char text[48];
    switch (t.unlisted) {
    case Unlisted::Nothing:
        return;
    case Unlisted::ErrorCodeText:
        std::snprintf(text, sizeof text, "error code %d", int(code));
        receiver.ShowText(text, row.toastType, row.toastSeconds);
        return;
    case Unlisted::ErrorcodeText:
        std::snprintf(text, sizeof text, "errorcode %d", int(code));
        receiver.ShowText(text, row.toastType, row.toastSeconds);
        return;
    case Unlisted::ErrorcodeBlank:
        std::snprintf(text, sizeof text, "errorcode %d ", int(code));
        receiver.ShowText(text, row.toastType, row.toastSeconds);
        return;
    // Here the built text is an alias to look up, so its exact spelling and capitals matter.
    case Unlisted::ErrorCodeAlias:
        std::snprintf(text, sizeof text, "ErrorCode %d", int(code));
        receiver.ShowAlias(text, row.toastType, row.toastSeconds);
        return;
    case Unlisted::ErrorCodeShown:
        std::snprintf(text, sizeof text, "ErrorCode %d", int(code));
        receiver.ShowText(text, row.toastType, row.toastSeconds);
        return;
    case Unlisted::FixedAlias:
        if (t.fixedAlias) receiver.ShowAlias(t.fixedAlias, row.toastType, row.toastSeconds);
        return;
    }
}

}  // namespace

// Only a width of 4 reads an int32; any other codeBytes value reads an int16.
int32_t FailureCode(const MessageRow& row, const PacketBase& packet) {
    return row.codeBytes == 4 ? packet.i32(0) : packet.i16(0);
}

void DispatchMessage(const MessageTable& table, uint16_t id, const uint8_t* body, size_t length, Session* session,
                     MessageReceiver& receiver, Channel* channel) {
    const MessageRow* row = table.Find(id);
    // Unknown ids, request ids and rows without a body rule all end here, before anything reaches
    // the receiver.
    if (!row || row->dir != MessageDir::ToClient || row->rule == BodyRule::Unfilled) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid packet command:%d", LOG_SRC, int(id));
        return;
    }
    const char* fn = table.HandlerName(id);

    // Logged before the body check, so a message that is then refused still leaves its received
    // line.
    if (row->received != ReceivedLog::None && Log::DebugEnabled()) {
        const char* what = row->received == ReceivedLog::Received ? "received"
                           : row->received == ReceivedLog::Text   ? (row->receivedText ? row->receivedText : "")
                                                                  : "";
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,%s", Log::BaseName(__FILE__), fn, __LINE__, what);
    }

    long len = long(length);
    switch (row->rule) {
    case BodyRule::Fixed:
        if (len != row->size) {
            refuse(*row, fn, row->size, len);
            unwaitRefused(*row, receiver, session, channel, fn);
            return;
        }
        break;
    case BodyRule::Counted: {
        long header = row->size, entry = row->entrySize;
        // The count is read straight from the body below, so its bytes must lie inside it; the
        // body must also have room for the leading fields and one entry.
        if (entry <= 0 || len < header + entry || long(row->countOffset) + row->countBytes > len) {
            refuse(*row, fn, -4, len);
            unwaitRefused(*row, receiver, session, channel, fn);
            return;
        }
        // The count is little-endian and signed: bytes 03 00 give 3, while FF FF give -1, which
        // the range check refuses.
        long count = row->countBytes == 1 ? long(int8_t(body[row->countOffset]))
                                          : long(int16_t(body[row->countOffset] | (body[row->countOffset + 1] << 8)));
        long long expected = (long long)count * entry;
        // A negative count never matches; the list holds at most 32,767
        // bytes of entries, and no more than the receivers can take where the
        // row says so. Each refusal is the list's own line.
        const bool fits = count >= 0 && expected <= kMaxListBytes && (row->maxCount <= 0 || count <= row->maxCount);
        // The entries must fill the rest of the body exactly. With a 2-byte header, 8-byte entries
        // and a count of 3, only a body of 26 bytes passes; one byte more or less is refused.
        if (!fits || expected != len - header) {
            char msg[200];
            const char* line = row->listLine ? row->listLine : "invalid body size, count:%d, expectedBodySize:%d, bodySize:%d";
            std::snprintf(msg, sizeof msg, line, int(count), int(expected), int(len - header));
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,%s", Log::BaseName(__FILE__), fn, __LINE__, msg);
            unwaitRefused(*row, receiver, session, channel, fn);
            return;
        }
        break;
    }
    case BodyRule::Any:
    case BodyRule::Unfilled:
        break;
    }

    PacketBase packet(id, body, length);
    RowCall call{*row, session, packet, receiver, channel, fn};
    for (int i = 0; i < row->actionCount; ++i) {
        const RowAction& a = row->actions[i];
        switch (a.word) {
        case Word::Hook:
            // A hook that returns false ends the whole message: in a row of Hook, ToWorld, Unwait,
            // neither the world nor the overlay is reached. Word order in the row therefore
            // matters.
            if (a.hook && !a.hook(call)) return;
            break;
        case Word::World:
            receiver.ToWorld(packet);
            break;
        case Word::Controller:
            receiver.ToController(packet);
            break;
        case Word::User:
            receiver.ToUser(packet);
            break;
        case Word::Unwait:
            receiver.HideResponseWaiting();
            break;
        case Word::Toast:
            if (row->toast) receiver.ShowAlias(row->toast, row->toastType, row->toastSeconds);
            break;
        case Word::ErrorCode:
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,errorCode:%d", Log::BaseName(__FILE__), fn, __LINE__,
                       int(FailureCode(*row, packet)));
            break;
        case Word::ErrorCodeDebug:
            if (Log::DebugEnabled())
                Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,errorCode:%d", Log::BaseName(__FILE__), fn, __LINE__,
                           int(FailureCode(*row, packet)));
            break;
        case Word::FailCodes:
            showFailure(*row, FailureCode(*row, packet), receiver);
            break;
        }
    }
}
