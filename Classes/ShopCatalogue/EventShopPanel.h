// The special event package shop (slot 16): up to four event packages on
// four cards under the title, each with its rewards listed and laid on its
// goods box, its price for the player's language and store, and how many
// more times it may be bought; a package bought up to its limit shows the
// purchased overlay. The back button frees the panel, so each opening
// builds and fills it anew. Nodes: "window", "background", "back"; on each
// card "title", "goodsBox", "reward0".."reward5", "listIcon0".."listIcon5",
// "listLabel0".."listLabel5", "repeatBox", "repeat", "plate", "sign",
// "price", "purchased".
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "Classes/App/SpriteInfoData.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

struct EventPackage;

class EventShopPanel : public PanelBase {
public:
    static constexpr size_t kCards = 4;
    static constexpr int kRewards = 6;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float) override {}
    void ProcessPacket(const PacketBase* packet) override;

    void updateList();
    void updateIconListPos(size_t card, int count);

    eng::ui::Widget* Card(size_t i) const { return cards_.At(i); }
    size_t FilledCards() const { return cards_.Filled(); }
    // How many refills ran since the panel was built.
    int Refills() const { return refills_; }

private:
    void fillCard(eng::Node* card, const EventPackage& row, int32_t language, int32_t market);

    eng::Node* window_ = nullptr;
    RowPool cards_;
    float listIconScale_ = 0.46f;
    int refills_ = 0;
};

// The back button of both event shops: with no paid shop in slot 14 the
// lobby's currency bar comes back and the shop's sprite sheets go; then the
// slot closes, its panel freed at the frame's end.
void CloseEventShop(PanelType slot, std::initializer_list<TextureSet> sheets);

// A frame on a sprite; a name no sheet has leaves the sprite as it is, logged.
bool SetShopPicture(eng::Node* sprite, const std::string& frame);
