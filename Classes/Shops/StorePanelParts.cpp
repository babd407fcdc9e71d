/*
 * Tells the store panels when to redraw: when an item list touches premium items, and when another
 * second of a reset countdown has passed.
 */
#include "Classes/Shops/StorePanelParts.h"

#include <algorithm>

#include "Classes/Player/GameLogic.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"

namespace store_parts {

// ItemListNotify: an int16 count, then 24-byte entries: the change kind,
// then the item record, whose ItemType is at 8.
constexpr size_t kItemListCountAt = 0;
constexpr size_t kItemEntrySize = 24;
// The kind byte comes first, so the record starts at 1 and its type lies at 1 + 8 = 9.
constexpr size_t kItemEntryTypeAt = 9;
constexpr int8_t kPremiumItem = 1;

}  // namespace store_parts

bool PremiumItemsChanged(const PacketBase& itemList) {
    const PacketList list = itemList.list(store_parts::kItemListCountAt, store_parts::kItemEntrySize);
    for (int i = 0; i < list.count(); ++i) {
        const PacketBase e = list.entry(i);
        const int8_t kind = e.i8(0);
        if (kind >= 1 && kind <= 3 && e.i8(store_parts::kItemEntryTypeAt) == store_parts::kPremiumItem) return true;
    }
    return false;
}

int64_t StoreResetLeft(int resetIndex) {
    // Without a world the answer is 0, which Tick still takes as a running countdown.
    return World::Exists() ? World::GetInstance()->GetResetCountdown(resetIndex) : 0;
}

std::string StoreResetText(int resetIndex) {
    const int64_t left = std::clamp<int64_t>(StoreResetLeft(resetIndex), 0, INT32_MAX);
    return GameLogic::GetTimeInfo(left);
}

bool StoreCountdown::Tick(float dt, int resetIndex) {
    // The second waits in pending_ while the countdown is below 0, so it is reported late rather
    // than lost; a frame of three seconds still reports once.
    if (seconds_.Tick(dt) > 0) pending_ = true;
    if (StoreResetLeft(resetIndex) < 0 || !pending_) return false;
    pending_ = false;
    return true;
}
