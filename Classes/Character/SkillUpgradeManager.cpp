#include "Classes/Character/SkillUpgradeManager.h"

void SkillUpgradeManager::Update(const SkillProperty& property) {
    for (auto& s : skills_)
        if (s.dataId() == property.dataId()) {
            s = property;
            return;
        }
    skills_.push_back(property);
}

const SkillProperty* SkillUpgradeManager::Get(int16_t dataId) const {
    for (const auto& s : skills_)
        if (s.dataId() == dataId) return &s;
    return nullptr;
}
