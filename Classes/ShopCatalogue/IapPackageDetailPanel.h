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
#include <cstdint>
#include <string>

#include "Classes/Panels/PanelBase.h"
#include "platform/engine/Fwd.h"

struct PackageData;

class IapPackageDetailPanel : public PanelBase {
public:
    static constexpr int kSlots = 6;

    struct Slot {
        eng::Node* frame = nullptr;
        eng::Node* iconFrame = nullptr;
        eng::Sprite* icon = nullptr;
        eng::Label* nameLabel = nullptr;
        eng::Label* amountLabel = nullptr;
    };

    void Init(eng::Node* parent) override;
    void SetData(int32_t iapType, int32_t market, int16_t dataId) {
        iapType_ = iapType;
        market_ = market;
        dataId_ = dataId;
    }
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float dt) override;

    const Slot& SlotAt(int k) const { return slots_[size_t(k)]; }

private:
    void clearSlots();
    // False when a piece's row is missing (logged): the filling ends there.
    bool fillEquipment(const PackageData& package, int& k);
    void fillSlot(int k, const std::string& name, const std::string& amount);

    int32_t iapType_ = 0;
    int32_t market_ = 0;
    int16_t dataId_ = 0;
    eng::Node* window_ = nullptr;
    eng::Label* title_ = nullptr;
    eng::Sprite* sign_ = nullptr;
    eng::Label* price_ = nullptr;
    eng::Node* randomBoxNote_ = nullptr;
    std::array<Slot, kSlots> slots_{};
};
