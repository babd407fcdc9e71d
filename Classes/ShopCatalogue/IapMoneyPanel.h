// The paid shop's free-goods tab (tab 2): one cell per good earned by
// watching a rewarded ad (gold, then diamonds of the current store, then the
// equipment box), each with today's uses left and, for the diamond and box
// cells, the time before the next ad. A player holding the bought ad boost
// asks for the reward at once, without an ad. The server grants it; its
// answer (171) refills the cells.
#pragma once

#include <cstddef>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/ShopCatalogue/IapPanelCells.h"
#include "framework/Base/Countdown.h"

enum IAPType : int32_t;
enum ShopType : int32_t;

class IapMoneyPanel : public PanelBase {
public:
    // No cell of a kind.
    static constexpr size_t kNone = size_t(-1);

    void Init(eng::Node* parent) override;
    // Refills the cells, visible or not, and shows the tab letting touches
    // through; takes one count off badges 23 and 22.
    void ShowPanel() override;
    // The diamond and box cells' countdowns, once a second each.
    void UpdateUi(float dt) override;
    PANEL_HEARS(IapMoneyPanel)

    void updateList();
    // The cells from first on with the switched-on rows of that type (of
    // the current store for IAP rows); the index after the last filled.
    size_t updateShopType(ShopType type, size_t first);
    size_t updateIapType(IAPType type, size_t first);
    // The price label and buy button of the diamond (kind 2) or box (3)
    // cell, and of the gold cell.
    void updateAdWidget(float dt, int8_t kind, size_t cell);
    void updateGoldAdWidget(size_t cell);
    // The buy button's handler of cell i, after its click.
    void buyTouched(size_t cell);

    const IapPanelCells& Cells() const { return cells_; }
    size_t GoldCell() const { return goldCell_; }
    size_t DiamondCell() const { return diamondCell_; }
    size_t BoxCell() const { return boxCell_; }

private:
    // Each message's handler.
    void onAdReward(const PacketBase& packet);
    void onEquipmentList(const PacketBase& packet);
    void rewardRoad(int8_t kind);

    IapPanelCells cells_;
    size_t goldCell_ = kNone;
    size_t diamondCell_ = kNone;
    size_t boxCell_ = kNone;
    SecondTicker diamondTicker_;
    SecondTicker boxTicker_;
};
