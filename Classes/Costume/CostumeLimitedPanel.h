// The costume shop's paid costume products (tab 1): each costume or set on
// the player's own figure, at its store price.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Costume/CostumeShopTab.h"

class UiCreature;

class CostumeLimitedPanel : public CostumeShopTab {
public:
    ~CostumeLimitedPanel() override;
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowEmbedded(); }
    void UpdateUi(float dt) override;
    PANEL_HEARS(CostumeLimitedPanel)
    UiCreature* Figure(size_t i) const { return i < figures_.size() ? figures_[i].get() : nullptr; }

private:
    void onCostumes(const PacketBase& packet);
    void onItemList(const PacketBase& packet);

    std::vector<std::unique_ptr<UiCreature>> figures_;
};
