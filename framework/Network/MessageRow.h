// The rows of a connection's messages, in the words its message tables use:
// id, name, direction, body rule (fixed size, header plus entries times a
// count, or any), the "received" log line, the refusal line's spelling, what
// the handling does in order (receivers, unwait, toast, failure codes, and a
// hook for whatever the row says in plain words), and for requests their
// field list and wait flag. Rows are constant data; one dispatcher and one
// sender act on them.
//
// A row names its message once: S2C and C2S take the id's name in the
// connection's id list (in scope, unqualified) and make both the id and the
// row's name from it.
//
//   S2C(BuyPotionRes).Fixed(5).Received().ToWorld().ToController().Unwait()
//   C2S(BuyPotionReq).Fields("i8 i16 i16").Wait()
//
// ServerRow and ClientRow take the id and the name apart, for a row whose
// name is not its id's name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

class MessageReceiver;
class Channel;
class PacketBase;
class Session;
struct MessageRow;

enum class MessageDir : uint8_t { ToServer, ToClient };

enum class BodyRule : uint8_t {
    Unfilled,  // no handler yet: received as an unknown id
    Fixed,     // body length must equal size
    Counted,   // size bytes of leading fields, then count x entrySize
    Any,       // not checked
};

enum class ReceivedLog : uint8_t { None, Received, Empty, Text };

// What a failure code without a row of its own shows.
enum class Unlisted : uint8_t {
    Nothing,
    ErrorCodeText,   // the text "error code %d"
    ErrorcodeText,   // the text "errorcode %d"
    ErrorCodeAlias,  // the alias "ErrorCode %d", looked up
    ErrorCodeShown,  // the text "ErrorCode %d", shown as it is
    FixedAlias,      // one alias for every other code
    ErrorcodeBlank,  // the text "errorcode %d " (a blank after the number)
};

enum class Word : uint8_t {
    Hook,            // the row's plain words
    World,           // World::ProcessPacket
    Controller,      // GameController::ProcessPacket
    User,            // User::ProcessPacket
    Unwait,          // hide the response-waiting overlay
    Toast,           // the row's toast alias as a system message
    ErrorCode,       // ERROR "errorCode:%d"
    ErrorCodeDebug,  // DEBUG "errorCode:%d"
    FailCodes,       // the code's alias by the row's failure-code table
};

struct FailCode {
    int32_t code;
    const char* alias;
};

struct FailTable {
    const FailCode* codes = nullptr;
    uint16_t count = 0;
    Unlisted unlisted = Unlisted::Nothing;
    const char* fixedAlias = nullptr;
};

template <size_t N>
constexpr FailTable Fails(const FailCode (&codes)[N], Unlisted unlisted, const char* fixedAlias = nullptr) {
    return FailTable{codes, uint16_t(N), unlisted, fixedAlias};
}

// What a hook is given. The packet is the decoded body; the channel is the
// connection's sender (null when there is none).
struct RowCall {
    const MessageRow& row;
    Session* session;
    const PacketBase& packet;
    MessageReceiver& receiver;
    Channel* channel;
    // "Handle" and the message name, for log lines.
    const char* fn;
};

// Returns false to stop the words after it.
using RowHook = bool (*)(RowCall& call);

struct RowAction {
    Word word = Word::Hook;
    RowHook hook = nullptr;
};

constexpr const char* kInvalidBodyLine = "invalid body, packetBodySize:%d, receivedBodySize:%d";
constexpr const char* kInalidBodyLine = "inalid body, packetBodySize:%d, receivedBodySize:%d";

// Called only when a row is given more words than it can hold, which makes
// the row's constant initialisation fail to compile.
void MessageRowHasTooManyWords();

struct MessageRow {
    static constexpr int kMaxActions = 10;

    uint16_t id = 0;
    const char* name = "";
    MessageDir dir = MessageDir::ToClient;

    BodyRule rule = BodyRule::Unfilled;
    // Fixed: the body length. Counted: the length of the leading fields.
    uint16_t size = 0;
    // Counted: where the count lies among the leading fields, its width, and
    // the size of one entry; entries begin after the leading fields.
    uint16_t countOffset = 0;
    uint16_t entrySize = 0;
    uint8_t countBytes = 2;
    // The list's own refusal line, with the count, count x entry size and the
    // body length less the leading fields.
    const char* listLine = nullptr;
    // Largest count the receivers can take (0: only the 32,767-byte bound).
    int16_t maxCount = 0;

    ReceivedLog received = ReceivedLog::None;
    const char* receivedText = nullptr;
    const char* refusal = kInvalidBodyLine;

    RowAction actions[kMaxActions] = {};
    uint8_t actionCount = 0;

    const char* toast = nullptr;
    int8_t toastType = 0;
    float toastSeconds = 0.85f;
    FailTable fails = {};
    // Width of the failure code at body offset 0 (2 as a rule, some 4).
    uint8_t codeBytes = 2;

    // Travels unscrambled on a scrambled connection.
    bool clear = false;
    // A body refused for its length still hides the waiting overlay (set
    // for rows whose hook hides it, as Unwait among the words does).
    bool refusedUnwaits = false;
    // What a body refused for its length still does (its hook is given an
    // empty body): the state its request set that any answer must undo.
    RowHook refusedStill = nullptr;

    // Requests: the body fields (i8 u8 i16 u16 i32 u32 i64 u64 f32 f64, cN a
    // zero-padded char[N], bN raw bytes[N]); null while no sender exists.
    const char* fields = nullptr;
    bool wait = false;
    // DEBUG line the sender logs after sending.
    const char* sendLog = nullptr;

    // --- builders ---
    // A copy with one field set; the value takes the field's type.
    template <class T>
    constexpr MessageRow With(T MessageRow::*field, typename std::common_type<T>::type value) const {
        MessageRow r = *this;
        r.*field = value;
        return r;
    }
    constexpr MessageRow Fixed(uint16_t n) const {
        MessageRow r = *this;
        r.rule = BodyRule::Fixed;
        r.size = n;
        return r;
    }
    constexpr MessageRow AnyBody() const { return With(&MessageRow::rule, BodyRule::Any); }
    // header: length of the leading fields; the count is a signed int16 at
    // countOffset among them; entries follow the leading fields.
    constexpr MessageRow Counted(uint16_t header, uint16_t countAt, uint16_t entry, const char* line) const {
        MessageRow r = *this;
        r.rule = BodyRule::Counted;
        r.size = header;
        r.countOffset = countAt;
        r.entrySize = entry;
        r.listLine = line;
        return r;
    }
    constexpr MessageRow CountIsByte() const { return With(&MessageRow::countBytes, 1); }
    constexpr MessageRow MaxCount(int16_t n) const { return With(&MessageRow::maxCount, n); }
    constexpr MessageRow Received() const { return With(&MessageRow::received, ReceivedLog::Received); }
    constexpr MessageRow ReceivedEmpty() const { return With(&MessageRow::received, ReceivedLog::Empty); }
    constexpr MessageRow ReceivedText(const char* text) const {
        MessageRow r = *this;
        r.received = ReceivedLog::Text;
        r.receivedText = text;
        return r;
    }
    constexpr MessageRow Inalid() const { return With(&MessageRow::refusal, kInalidBodyLine); }
    constexpr MessageRow Then(Word w, RowHook hook = nullptr) const {
        MessageRow r = *this;
        if (r.actionCount >= kMaxActions) {
            MessageRowHasTooManyWords();
            return r;
        }
        r.actions[r.actionCount].word = w;
        r.actions[r.actionCount].hook = hook;
        ++r.actionCount;
        return r;
    }
    constexpr MessageRow Hook(RowHook hook) const { return Then(Word::Hook, hook); }
    constexpr MessageRow ToWorld() const { return Then(Word::World); }
    constexpr MessageRow ToController() const { return Then(Word::Controller); }
    constexpr MessageRow ToUser() const { return Then(Word::User); }
    constexpr MessageRow Unwait() const { return Then(Word::Unwait); }
    constexpr MessageRow ErrorCode() const { return Then(Word::ErrorCode); }
    constexpr MessageRow ErrorCodeDebug() const { return Then(Word::ErrorCodeDebug); }
    constexpr MessageRow Toast(const char* alias, int8_t type = 0, float seconds = 0.85f) const {
        MessageRow r = Then(Word::Toast);
        r.toast = alias;
        r.toastType = type;
        r.toastSeconds = seconds;
        return r;
    }
    constexpr MessageRow FailCodes(FailTable table, uint8_t bytes = 2) const {
        MessageRow r = Then(Word::FailCodes);
        r.fails = table;
        r.codeBytes = bytes;
        return r;
    }
    constexpr MessageRow CodeBytes(uint8_t bytes) const { return With(&MessageRow::codeBytes, bytes); }
    constexpr MessageRow RefusedUnwaits() const { return With(&MessageRow::refusedUnwaits, true); }
    constexpr MessageRow RefusedStill(RowHook hook) const { return With(&MessageRow::refusedStill, hook); }
    constexpr MessageRow Clear() const { return With(&MessageRow::clear, true); }
    constexpr MessageRow Fields(const char* f) const { return With(&MessageRow::fields, f); }
    constexpr MessageRow Wait() const { return With(&MessageRow::wait, true); }
    constexpr MessageRow SendLog(const char* text) const { return With(&MessageRow::sendLog, text); }

    constexpr bool HasWord(Word w) const {
        for (int i = 0; i < actionCount; ++i)
            if (actions[i].word == w) return true;
        return false;
    }
};

// A server message (S>C) and a request (C>S).
constexpr MessageRow ServerRow(uint16_t id, const char* name) {
    MessageRow r;
    r.id = id;
    r.name = name;
    r.dir = MessageDir::ToClient;
    return r;
}
constexpr MessageRow ClientRow(uint16_t id, const char* name) {
    MessageRow r;
    r.id = id;
    r.name = name;
    r.dir = MessageDir::ToServer;
    return r;
}

#define S2C(message) ServerRow(message, #message)
#define C2S(message) ClientRow(message, #message)

struct MessageRowSpan {
    const MessageRow* rows;
    size_t count;
};

template <size_t N>
constexpr MessageRowSpan RowSpan(const MessageRow (&rows)[N]) {
    return MessageRowSpan{rows, N};
}
