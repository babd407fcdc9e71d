// The player's costumes and which one is worn.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/Base/WireRecord.h"

struct CostumeProperty : WireRecord<3> {
    int16_t dataId() const { return get<0, int16_t>(); }
    int8_t equipped() const { return get<2, int8_t>(); }
};

class CostumeManager {
public:
    CostumeManager() = default;
    ~CostumeManager() = default;
    CostumeManager(const CostumeManager&) = delete;
    CostumeManager& operator=(const CostumeManager&) = delete;

    // Replaces that costume's record, or adds it.
    void Update(const CostumeProperty& property) {
        for (auto& c : costumes_)
            if (c.dataId() == property.dataId()) {
                c = property;
                return;
            }
        costumes_.push_back(property);
    }
    int GetCount() const { return int(costumes_.size()); }

private:
    std::vector<CostumeProperty> costumes_;
};
