#include "Classes/Shops/RandomStore.h"

#include <cstring>

#include "framework/Base/Log.h"

bool RandomStore::Load(const RandomStoreProperty& property) {
    loadedType_ = property.storeType();
    if (property.storeType() != kTakenType) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid random store type, type:%d", LOG_SRC, int(property.storeType()));
        return false;
    }
    prop_ = property;
    return true;
}

void RandomStore::ResetSlot(int8_t storeType, int8_t slot) {
    if (storeType != kTakenType || slot < 0 || slot >= RandomStoreProperty::kSlots) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid random store slot, type:%d, slot:%d", LOG_SRC, int(storeType),
                   int(slot));
        return;
    }
    uint8_t bytes[RandomStoreProperty::kSize];
    std::memcpy(bytes, prop_.data(), sizeof bytes);
    std::memset(bytes + RandomStoreProperty::kFirstSlot + size_t(slot) * RandomStoreProperty::kSlotSize, 0,
                RandomStoreProperty::kSlotSize);
    prop_.LoadBytes(bytes, sizeof bytes);
}
