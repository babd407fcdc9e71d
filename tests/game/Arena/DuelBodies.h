// The duel search's and the revenge list's bodies as their handlers hand
// them on, written at the offsets the server uses: the searched target
// (66), the revenge target (112) and a battle record of 450.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Arena/BattleRecord.h"
#include "tests/support/BattleBodies.h"

namespace duel_bodies {

using battle_bodies::WireBody;

struct Opponent {
    int16_t level = 33;
    std::string name = "Rival";
    int16_t points = 1410;
    // Five {potion, count}.
    std::vector<std::pair<int16_t, int16_t>> deck = {{610, 3}, {0, 0}, {620, 1}, {0, 0}, {0, 0}};
};

inline void putDeck(WireBody& b, size_t at, const Opponent& o) {
    for (size_t i = 0; i < o.deck.size() && i < 5; ++i) b.i16(at + 4 * i, o.deck[i].first).i16(at + 4 * i + 2, o.deck[i].second);
}

// SearchTrainingTargetRes (123 bytes) as its handler hands it on.
inline WireBody searched(const Opponent& o = {}) {
    WireBody b(123);
    putDeck(b, 0, o);
    b.i16(42, 101).i16(78, o.level).i8(86, int8_t(o.name.size())).text(87, o.name).i16(113, o.points);
    return b;
}

// RevengeRes (111 bytes).
inline WireBody revenged(int64_t recordId, const Opponent& o = {}) {
    WireBody b(111);
    b.i64(0, recordId);
    putDeck(b, 8, o);
    b.i16(66, o.level).i8(74, int8_t(o.name.size())).text(75, o.name).i16(101, o.points);
    return b;
}

inline BattleRecordProperty record(int64_t id, const std::string& name, bool won, int32_t time, int8_t league = 2) {
    WireBody b(BattleRecordProperty::kSize);
    b.i64(0, id).i8(26, league).text(27, name.substr(0, 26)).i8(53, won ? 1 : 0).i32(62, time);
    BattleRecordProperty r;
    r.LoadBytes(b.b.data(), b.b.size());
    return r;
}

}  // namespace duel_bodies
