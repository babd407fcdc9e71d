#include "Classes/Events/MissionManager.h"

// The mission rows come with the mission tables; until then every mission
// is kept in list 0 and no row is bound.
int MissionManager::listOf(const Mission&) const { return 0; }

void MissionManager::Update(const MissionProperty& property) {
    for (auto& list : lists_)
        for (auto& m : list)
            if (m->GetProp().dataId() == property.dataId() && m->GetProp().linkId() == property.linkId()) {
                m->Update(property);
                return;
            }
    auto m = std::make_unique<Mission>();
    m->Init(property, nullptr);
    int list = listOf(*m);
    lists_[list].push_back(std::move(m));
}

// The order of the lists is the mission screens'; arrival order stands.
void MissionManager::Sort() {}

Mission* MissionManager::GetByIndex(int repeatType, int index) const {
    if (repeatType < 0 || repeatType >= kLists) return nullptr;
    const auto& list = lists_[repeatType];
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)].get() : nullptr;
}

int MissionManager::GetCount(int repeatType) const {
    return repeatType >= 0 && repeatType < kLists ? int(lists_[repeatType].size()) : 0;
}

int MissionManager::GetKingdomQuestCount() const {
    int n = 0;
    for (const auto& m : lists_[kKingdomList]) n += m->GetData() != nullptr;
    return n;
}
