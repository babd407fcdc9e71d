// The player's random store: the last record of each store type (only the
// grocery store, type 1, is ever filled), the slot emptied after a purchase,
// the per-frame check that asks for new stock once the reset time has come,
// and the prices its panel shows.
#pragma once

#include <cstdint>

#include "Classes/Shops/PrivateStore.h"
#include "framework/Base/WireRecord.h"

// One slot: RewardAttachmentType (4 dimension stones, 7 a grocery item, 0
// sold out), data id, PriceType (2 gold, any other ruby), price before the
// discount and count.
struct RandomStoreSlot : WireRecord<20> {
    int8_t kind() const { return get<0, int8_t>(); }
    int16_t dataId() const { return get<1, int16_t>(); }
    int8_t currency() const { return get<3, int8_t>(); }
    int64_t price() const { return get<4, int64_t>(); }
    int64_t count() const { return get<12, int64_t>(); }
};

struct RandomStoreProperty : WireRecord<127> {
    static constexpr int kSlots = 6;
    int8_t storeType() const { return get<0, int8_t>(); }  // RandomStoreType
    // When the stock came, in seconds; the to-do list compares it with the
    // last opening of the store.
    int32_t stockTime() const { return get<1, int32_t>(); }
    int16_t refreshCount() const { return get<5, int16_t>(); }
    // An empty slot outside 0..5.
    RandomStoreSlot slot(int i) const { return entry<7, RandomStoreSlot, kSlots>(i); }
};

class RandomStore {
public:
    // The grocery store, the only type loaded, asked for, refreshed or
    // bought from.
    static constexpr int8_t kTakenType = 1;
    static constexpr int kTypes = 2;
    // The check runs once more than this much lobby time has passed.
    static constexpr float kCheckSeconds = 5.0f;

    RandomStore() = default;
    RandomStore(const RandomStore&) = delete;
    RandomStore& operator=(const RandomStore&) = delete;

    // Keeps a record of type 1 and takes the store's reset time from the
    // world's countdown as the next refresh time. Another type is logged and
    // refused, and nothing changes.
    bool Load(const RandomStoreProperty& property);
    // The record of type 0 or 1; an empty record for any other type.
    const RandomStoreProperty& GetProp(int8_t storeType) const;
    // Empties a bought slot; false for a type other than 0 or 1, a slot
    // outside 0..5 or a slot already empty.
    bool ResetSlot(int8_t storeType, int8_t slot);
    // In the lobby, asks for new stock at each check at or after the next
    // refresh time.
    void Update(float dt);

    // The store type of the last record taken; 0 before the first.
    int8_t GetLoadedType() const { return loadedType_; }
    int64_t GetNextRefreshTime() const { return refresh_.time; }
    // A slot's price of the grocery store after the random store discount;
    // 0 for a slot outside 0..5.
    int64_t GetSlotPrice(int slot) const;
    // 0 while a free refresh is left, else the ruby price of a refresh.
    int64_t GetRefreshPrice() const;
    bool IsFreeRefreshLeft() const;

    // The store's stock answers and the buy answer.
    static HearsSpan<RandomStore> Hearing();

private:
    static const Hears<RandomStore> kHears[];
    void retrieved(const PacketBase& p);
    void refreshed(const PacketBase& p);
    void bought(const PacketBase& p);

    RandomStoreProperty records_[kTypes];
    RandomStoreProperty empty_;
    int8_t loadedType_ = 0;
    float checkTimer_ = 0;
    PrivateStore::Refresh refresh_;
};
