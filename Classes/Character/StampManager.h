// The player's stamps, each with its "new" mark.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/Base/WireRecord.h"

struct StampProperty : WireRecord<4> {
    int16_t dataId() const { return get<0, int16_t>(); }
    int16_t count() const { return get<2, int16_t>(); }
};

class StampManager {
public:
    struct Stamp {
        StampProperty prop;
        bool isNew = false;
    };

    StampManager() = default;
    ~StampManager() = default;
    StampManager(const StampManager&) = delete;
    StampManager& operator=(const StampManager&) = delete;

    // A stamp held takes the record and is marked new; one not held yet is
    // added, marked new unless this is the initial load.
    void Update(const StampProperty& property, bool initialLoad);

    int GetCount() const { return int(stamps_.size()); }
    const Stamp* Get(int16_t dataId) const;

private:
    std::vector<Stamp> stamps_;
};
