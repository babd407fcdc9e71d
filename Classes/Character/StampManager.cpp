#include "Classes/Character/StampManager.h"

void StampManager::Update(const StampProperty& property, bool initialLoad) {
    for (auto& s : stamps_)
        if (s.prop.dataId() == property.dataId()) {
            s.prop = property;
            s.isNew = true;
            return;
        }
    stamps_.push_back(Stamp{property, !initialLoad});
}

const StampManager::Stamp* StampManager::Get(int16_t dataId) const {
    for (const auto& s : stamps_)
        if (s.prop.dataId() == dataId) return &s;
    return nullptr;
}
