// The limited-time three-goods package shop (slot 17): beside its NPC, up
// to three event packages on tall cards, each with its icon and title, the
// amount of its first reward, its price for the player's language and
// store, how many more times it may be bought and the event's end date; a
// package bought up to its limit shows the purchased overlay. The back
// button frees the panel, so each opening builds and fills it anew. Nodes:
// "background", "npc", "back"; on each card "icon", "title", "amount",
// "plate", "sign", "price", "limit", "date", "purchased".
#pragma once

#include <cstddef>
#include <cstdint>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

struct EventPackage;

class EventShop3GoodsPanel : public PanelBase {
public:
    static constexpr size_t kCards = 3;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float) override {}
    void ProcessPacket(const PacketBase* packet) override;

    void updateList();

    eng::ui::Widget* Card(size_t i) const { return cards_.At(i); }
    size_t FilledCards() const { return cards_.Filled(); }
    eng::Node* Npc() const { return npc_; }
    // How many refills ran since the panel was built.
    int Refills() const { return refills_; }

private:
    void fillCard(eng::Node* card, const EventPackage& row, int32_t language, int32_t market);

    eng::Node* background_ = nullptr;
    RowPool cards_;
    eng::Node* npc_ = nullptr;
    int refills_ = 0;
};
