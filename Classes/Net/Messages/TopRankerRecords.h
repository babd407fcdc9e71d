// The three top rankers of the server as TopRankerListNotify carries them
// (the world keeps the 252 bytes as they came): 84 bytes per ranker.
#pragma once

#include <cstdint>
#include <string_view>

#include "Classes/Net/Messages/SharedRecords.h"
#include "framework/Base/WireRecord.h"

struct TopRankerInfo : WireRecord<84> {
    static constexpr int kWornPieces = 9;
    AppearanceProperty appearance() const { return record<12, AppearanceProperty>(); }
    int16_t costumeId() const { return get<32, int16_t>(); }
    int16_t weaponLookId() const { return get<34, int16_t>(); }
    int16_t shieldLookId() const { return get<36, int16_t>(); }
    // Worn equipment data ids by equipment type (entry 0 is no slot); 0
    // outside the nine.
    int16_t worn(int i) const {
        return i >= 0 && i < kWornPieces ? int16_t(ByteReader::load(bytes_ + 40 + 2 * size_t(i), 2)) : int16_t(0);
    }
    // The name field runs to the end of the entry: a name that fills it has
    // no zero byte and is read no further.
    std::string_view nickname() const { return text<59, kUserNameFieldSize>(); }
};

struct TopRankerList : WireRecord<252> {
    static constexpr int kRankers = 3;
    // A zero entry outside the three.
    TopRankerInfo ranker(int i) const { return entry<0, TopRankerInfo, kRankers>(i); }
};
