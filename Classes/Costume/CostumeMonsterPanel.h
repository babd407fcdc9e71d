// The costume shop's monster costumes (tab 3): the costumes a mission earns,
// for rubies, with the player's progress on the linked mission.
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Costume/CostumeShopTab.h"

class CostumeMonsterPanel : public CostumeShopTab {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowEmbedded(); }
    void UpdateUi(float dt) override;
    PANEL_HEARS(CostumeMonsterPanel)
    int16_t CardDataId(size_t i) const { return i < cardIds_.size() ? cardIds_[i] : 0; }
    // The buy button of card i.
    void buyTouched(size_t card);

private:
    void onBuyCostume(const PacketBase& packet);

    std::vector<int16_t> cardIds_;
};
