// The paid shop's consumables tab (tab 1): energy and groceries in table
// order (groceries within their daily quota, energy for gold at a price
// that doubles with each use of its purchase quota), then the diamond
// products of the current store, then gold for rubies. Game-currency goods
// are bought through the action confirmation, which sends the purchase; a
// product's price button sends nothing. The purchase answer (139) and
// changed boost items (141) refill the cells.
#pragma once

#include <cstddef>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/ShopCatalogue/IapPanelCells.h"

enum IAPType : int32_t;
enum ShopType : int32_t;
struct ShopData;

class IapProductPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    // Refills the cells, visible or not, and shows the tab letting touches
    // through.
    void ShowPanel() override;
    PANEL_HEARS(IapProductPanel)

    void updateList();
    // The cells from first on with the products or the gold rows; the index
    // after the last filled.
    size_t updateIapType(IAPType type, size_t first);
    size_t updateShopType(ShopType type, size_t first);
    // The buy button's handler of cell i, after its click.
    void buyTouched(size_t cell);

    const IapPanelCells& Cells() const { return cells_; }

private:
    // Each message's handler.
    void onBought(const PacketBase& packet);
    void onItemList(const PacketBase& packet);
    // One energy or grocery row into cell i; false when the whole filling
    // ends there.
    enum class Fill : uint8_t { Done, EndShopRows, EndAll };
    Fill fillGoods(const ShopData& row, size_t i);
    void fillGrocery(const ShopData& row, size_t i);
    void fillEnergy(const ShopData& row, size_t i);

    IapPanelCells cells_;
};
