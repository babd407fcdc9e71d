// The player's random store: the record of store type 1 and its six slots.
#pragma once

#include <cstdint>

#include "framework/Base/WireRecord.h"

struct RandomStoreProperty : WireRecord<127> {
    static constexpr int kSlots = 6;
    static constexpr size_t kSlotSize = 20;
    static constexpr size_t kFirstSlot = 7;
    int8_t storeType() const { return get<0, int8_t>(); }
};

class RandomStore {
public:
    static constexpr int8_t kTakenType = 1;

    RandomStore() = default;
    RandomStore(const RandomStore&) = delete;
    RandomStore& operator=(const RandomStore&) = delete;

    // Takes a record of store type 1 only; another type is refused with an
    // ERROR line. The type is remembered either way.
    bool Load(const RandomStoreProperty& property);
    // Empties a slot after a purchase; a slot outside 0..5 or another store
    // type is refused with an ERROR line.
    void ResetSlot(int8_t storeType, int8_t slot);
    void Update(float) {}

    int8_t GetLoadedType() const { return loadedType_; }
    const RandomStoreProperty& GetProp() const { return prop_; }

private:
    RandomStoreProperty prop_;
    int8_t loadedType_ = 0;
};
