// The player's private store: its record and the per-frame refresh check.
#pragma once

#include <cstdint>

#include "framework/Base/WireRecord.h"

struct PrivateStoreProperty : WireRecord<18> {
    int16_t refreshCount() const { return get<0, int16_t>(); }  // the refreshes used
};

class PrivateStore {
public:
    PrivateStore() = default;
    PrivateStore(const PrivateStore&) = delete;
    PrivateStore& operator=(const PrivateStore&) = delete;

    void Load(const PrivateStoreProperty& property) { prop_ = property; }
    // The refresh time is the store panel's; nothing is due here yet.
    void Update(float) {}
    const PrivateStoreProperty& GetProp() const { return prop_; }

private:
    PrivateStoreProperty prop_;
};
