// One offer of the private store as an unenhanced piece: its icon, its
// values against the piece worn in its slot, its options, and two buy
// buttons, for equipment coin and for ruby, each through the confirmation
// whose confirm sends the purchase. A purchase answer is announced (the
// piece comes by mail) and closes the popup.
#pragma once

#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/EquipmentSheet.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"

struct PrivateStoreProperty;
class BuyEquipmentPanel : public PanelBase {
public:
    static constexpr int8_t kPriceRuby = 3, kPriceCoin = 4;  // PriceType
    static constexpr int8_t kConfirmRuby = 16, kConfirmCoin = 17;

    BuyEquipmentPanel() = default;

    // On the parent at z 120, hidden.
    void Init(eng::Node* parent) override;
    // Opens the popup on the offer at place index of the record; a kind
    // without its table row is logged and nothing opens.
    void Show(const PrivateStoreProperty& record, int index);
    void ShowPanel() override { ShowAsModal(); }
    // The piece, its name and the prices, computed once per opening.
    void UpdateUi(float dt) override;
    // 57 and 461, shown or not: the announcement, then hidden.
    PANEL_HEARS(BuyEquipmentPanel)

    void TouchCoinBuy();
    void TouchRubyBuy();

    int64_t GetCoinPrice() const { return coinPrice_; }
    int64_t GetRubyPrice() const { return rubyPrice_; }
    int32_t GetOfferIndex() const { return offerIndex_; }
    const EquipmentProperty& GetOfferPiece() const { return piece_; }

private:
    // Each message's handler.
    void onBought(const PacketBase& packet);
    EquipmentProperty piece_;
    EquipmentSheet sheet_;
    // What the title and the price labels show, as the last opening read them.
    std::string title_;
    std::string coinText_;
    std::string rubyText_;
    int32_t offerIndex_ = 0;
    int64_t rubyPrice_ = 0;
    int64_t coinPrice_ = 0;
};
