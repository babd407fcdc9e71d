// What the row tests of several message groups check alike, on top of the
// row kit: rows named by their receivers' letters, messages of a fixed size
// with their calls spelled out, failure codes by code, a code of the wrong
// width, a counted list's good and bad bodies, and a record whose name is
// held to its length byte.
//
//   const LetterRow kRows[] = {{396, 16, "WCU", true}, {418, 6, "WC"}};
//   expectLetterRowsArrive(kRows, {{'G', {"hide panel 26"}}});
//   expectRowsRefused(kRows);
//   checkCodes({{397, 2, 864, {"unwait", "alias ERROR_NOT_ENOUGH_MATERIAL 0 0.85"}}});
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/RowKit.h"

namespace rowtables {

// The toast's type and seconds as the recorder writes them.
inline const std::string kToast = " 0 0.85";

// --- rows by their letters ---

// A message's body size and what a body of it causes in callsOf's letters
// (W world, C controller, U unwait, and the table's own), whether it writes
// the "received" line, and how its refusal spells "invalid".
struct LetterRow {
    uint16_t id;
    int size;
    const char* words;
    bool received = false;
    const char* spelling = "invalid";
};

// The answer of a waited request: a refused body still ends the wait.
inline bool endsWait(const char* words) { return std::strchr(words, 'U') != nullptr; }

// Bytes 1, 2, 3, ... of the row's size.
struct OfItsSize {
    template <class R>
    std::vector<uint8_t> operator()(const R& r) const {
        return rowkit::pattern(size_t(r.size));
    }
};

// Each row's body (bodyOf's) on a fresh game connection reaches the calls
// `want` gives for it, in order, writes the "received" line where the row
// says so and no error.
template <class Rows, class Want, class BodyOf = OfItsSize>
void expectEachArrives(const Rows& rows, Want want, BodyOf bodyOf = {}) {
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        plat::state().platformLog.clear();
        rowkit::Offline o(rowkit::Conn::Game);
        const std::vector<uint8_t> body = bodyOf(r);
        o.deliver(r.id, body);
        EXPECT_EQ(o.rx.calls, want(r, body));
        EXPECT_EQ(rowkit::logCount("DEBUG,received"), r.received ? 1u : 0u);
        EXPECT_EQ(rowkit::logCount("ERROR,", rowkit::Match::Prefix), 0u);
    }
}

// The same with the calls the row's letters stand for; `own` gives the
// table's own letters.
template <class Rows, class BodyOf = OfItsSize>
void expectLetterRowsArrive(const Rows& rows, const rowkit::OwnLetters& own = {}, BodyOf bodyOf = {}) {
    expectEachArrives(
        rows, [&](const LetterRow& r, const std::vector<uint8_t>& body) { return rowkit::callsOf(r.words, r.id, body, own); },
        bodyOf);
}

inline const char* spellingOf(const LetterRow& r) { return r.spelling; }
template <class R>
const char* spellingOf(const R&) {
    return "invalid";
}

// Each row's body one byte short and one byte long is refused with the
// row's spelling and reaches nobody, apart from the end of a wait.
template <class Rows>
void expectRowsRefused(const Rows& rows) {
    for (const auto& r : rows) rowkit::expectRefusedBothWays(r.id, r.size, endsWait(r.words), spellingOf(r));
}

// --- rows by their calls ---

// A message of a fixed size: the calls a body of bytes 1, 2, 3, ... causes
// (callsOf's words), and whether it answers a request that waits.
struct Fixed {
    uint16_t id;
    int size;
    std::vector<std::string> calls;
    bool waited;
};

// None of them writes the "received" line.
inline void expectFixedArrive(const std::vector<Fixed>& rows) {
    for (const Fixed& r : rows) {
        SCOPED_TRACE(r.id);
        plat::state().platformLog.clear();
        rowkit::Offline o(rowkit::Conn::Game);
        const std::vector<uint8_t> body = rowkit::pattern(size_t(r.size));
        o.deliver(r.id, body);
        EXPECT_EQ(o.rx.calls, rowkit::callsOf(r.calls, r.id, body));
        EXPECT_EQ(rowkit::logCount("DEBUG,received"), 0u);
    }
}

inline void expectFixedRefused(const std::vector<Fixed>& rows) {
    for (const Fixed& r : rows) rowkit::expectRefusedBothWays(r.id, r.size, r.waited);
}

// --- failure codes ---

// A failure answer by its code: the code's width in bytes and the calls it
// makes. It writes "<level>,errorCode:<code>" once and no other line.
struct Code {
    uint16_t id;
    int width;
    int32_t code;
    std::vector<std::string> calls;
};

inline void checkCodes(const std::vector<Code>& cases, const std::string& level = "ERROR") {
    std::vector<rowkit::Failure> failures;
    for (const Code& c : cases)
        failures.push_back({c.id, c.width == 4 ? rowkit::code32(c.code) : rowkit::code16(c.code), c.calls,
                            level + ",errorCode:" + std::to_string(c.code)});
    rowkit::checkFailures(failures);
}

// What a code shows: its alias, or "error code <code>" as it stands when it
// has none.
inline std::string shownText(int32_t code, const char* alias) {
    return alias ? std::string("alias ") + alias + kToast : "text error code " + std::to_string(code) + kToast;
}

// A body the answer of a waited request refuses for its length: the row's
// length line and no other error, and only the end of the wait.
inline void expectOnlyTheWaitEnds(uint16_t id, int size, const std::vector<uint8_t>& body) {
    rowkit::expectArrival(id, body, {"unwait"},
                          "ERROR,invalid body, packetBodySize:" + std::to_string(size) +
                              ", receivedBodySize:" + std::to_string(body.size()));
    EXPECT_EQ(rowkit::logCount("ERROR,", rowkit::Match::Prefix), 1u);
}

// A failure's code size; its code in the other width (four bytes for two,
// two for four) is refused.
struct Width {
    uint16_t id;
    int size;
};

inline void checkOtherWidths(const std::vector<Width>& rows, uint8_t fill) {
    for (const Width& w : rows) {
        SCOPED_TRACE(w.id);
        expectOnlyTheWaitEnds(w.id, w.size, std::vector<uint8_t>(w.size == 2 ? 4u : 2u, fill));
    }
}

// --- counted lists ---

// Each good list body reaches the calls its words give (callsOf's), writes
// the empty debug line where the list does and no other line.
inline void expectListsReach(uint16_t id, const std::vector<std::vector<uint8_t>>& bodies,
                             const std::vector<std::string>& words, bool emptyDebugLine) {
    for (const std::vector<uint8_t>& body : bodies) {
        SCOPED_TRACE(std::to_string(id) + " of " + std::to_string(body.size()) + " bytes");
        rowkit::expectArrival(id, body, rowkit::callsOf(words, id, body));
        EXPECT_EQ(rowkit::logCount("DEBUG,", rowkit::Match::Prefix), emptyDebugLine ? 1u : 0u);
        if (emptyDebugLine) {
            EXPECT_EQ(rowkit::logCount("DEBUG,"), 1u);
        }
        EXPECT_EQ(rowkit::logCount("ERROR,", rowkit::Match::Prefix), 0u);
    }
}

// A body that reaches nobody, and the line it writes.
struct Dropped {
    std::vector<uint8_t> body;
    std::string line;
};

inline void expectDropped(uint16_t id, const std::vector<Dropped>& cases) {
    for (const Dropped& c : cases) {
        SCOPED_TRACE(c.line);
        rowkit::expectArrival(id, c.body, {}, c.line);
    }
}

// --- names held to their length ---

// A record of bytes 1, 2, 3, ... that carries a name: its length byte at
// lengthAt, then the name's char[25]; the panels alone take it, and it ends
// the wait.
struct NamedRecord {
    uint16_t id;
    size_t size;
    size_t lengthAt;
};

inline std::vector<uint8_t> withNameLength(const NamedRecord& n, int length) {
    std::vector<uint8_t> body = rowkit::pattern(n.size);
    body[n.lengthAt] = uint8_t(int8_t(length));
    return body;
}

// For each length the field holds the record reaches the panels with the
// name's bytes past its length as zeros.
inline void expectNameHeldToLength(const NamedRecord& n, std::initializer_list<int> lengths, bool receivedLine) {
    for (int length : lengths) {
        SCOPED_TRACE(length);
        plat::state().platformLog.clear();
        rowkit::Offline o(rowkit::Conn::Game);
        const std::vector<uint8_t> body = withNameLength(n, length);
        o.deliver(n.id, body);
        ASSERT_EQ(o.rx.calls, (std::vector<std::string>{"controller " + std::to_string(n.id) + " " +
                                                            std::to_string(n.size) + " bytes",
                                                        "unwait"}));
        std::vector<uint8_t> want = body;
        for (size_t i = n.lengthAt + 1 + size_t(length); i < n.lengthAt + 26; ++i) want[i] = 0;
        EXPECT_EQ(rowkit::hex(o.rx.kept.at(0)), rowkit::hex(want));
        EXPECT_EQ(rowkit::logCount("DEBUG,received"), receivedLine ? 1u : 0u);
    }
}

// A length past the field drops the record with its line; the wait ends, or
// the overlay would stay up for good.
inline void expectLongNameDropped(const NamedRecord& n, std::initializer_list<int> lengths) {
    for (int length : lengths) {
        SCOPED_TRACE(length);
        rowkit::expectArrival(n.id, withNameLength(n, length), {"unwait"},
                              "ERROR,invalid userName length:" + std::to_string(length));
    }
}

}  // namespace rowtables
