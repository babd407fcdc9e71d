// What one package product holds, as a popup: its name, its price with the
// currency sign and up to six slots (the equipment pieces, then the
// rewards), each with its icon, name and amount, and a note when a random
// box repeats. A caller gives SetData the product, then ShowPanel; the
// contents are read from the tables on every showing. The cancel button
// hides it. Nodes: "shade", "window", "title", "sign", "price", "cancel",
// "randomBoxNote", "slot0".."slot5" (with "iconFrame", "icon", "name",
// "amount").
#pragma once

#include <array>

#include "Classes/Costume/CostumePackageDetailPanel.h"
#include "Classes/Panels/PanelBase.h"

class IapPackageDetailPanel : public PanelBase {
public:
    static constexpr int kSlots = 6;

    void Init(eng::Node* parent) override;
    void SetData(int32_t iapType, int32_t market, int16_t dataId) {
        iapType_ = iapType;
        market_ = market;
        dataId_ = dataId;
    }
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float dt) override;

private:
    // What the popup shows of the package; the slots end at a piece whose
    // row is missing.
    void fill(const IAPData& product, const PackageData& package);
    // The slot shows the item from now on; false when its icon has no picture.
    bool fillSlot(int k, const std::string& name, const std::string& amount, const std::string& icon, float scale);

    int32_t iapType_ = 0;
    int32_t market_ = 0;
    int16_t dataId_ = 0;
    std::string title_, price_;
    std::array<PackageRowShown, kSlots> shown_{};
    bool randomBoxNote_ = false;
};
