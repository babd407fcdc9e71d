// What the paid shop's goods tabs share: their content node over the
// frame's window (touches pass through to the frame around it), the card
// strip built once at Init and only refilled, and the refills an item list
// asks for.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "Classes/Panels/CardStrip.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/Panels/PanelNodes.h"

struct ShopData;
class IapGoodsTab : public PanelBase {
public:
    // Refilled, shown, the touches left to the frame.
    void ShowPanel() override;
    // The purchase answer (139) refills the cards, and so does an item list
    // (141) with an entry that changes what the tab shows, once however
    // many such entries it holds.
    PANEL_HEARS(IapGoodsTab)
    // Fills the cards from the tables and the player, then writes the
    // times (UpdateUi(1)).
    void updateList();

    const CardStrip& Strip() const { return strip_; }
    size_t ShownCards() const { return strip_.Filled(); }
    // The list refills since the tab was built.
    int Refills() const { return refills_; }

protected:
    virtual void refill() = 0;
    // The entries of an item list that change what the tab shows.
    virtual int changedEntries(const PacketBase& itemList) const = 0;
    // Back key left to the frame; the content node ("content") over the
    // whole of parent, which rootNode holds.
    eng::Node* buildContent(eng::Node* parent);
    // The switched-on rows of the shop tab, in table order, no more than
    // there are cards.
    std::vector<const ShopData*> rowsOnSale(int32_t shopType) const;
    // The row a card showed, looked up again when it is pressed; logged
    // when the table no longer has it.
    static const ShopData* pressedRow(int32_t shopType, int16_t dataId);
    CardStrip strip_;

private:
    // Each message's handler.
    void onBought(const PacketBase& packet);
    void onItemList(const PacketBase& packet);
    int refills_ = 0;
};

// The strip the tabs lay their cards in: 305 wide, side by side from 0.65
// goods boxes, 1.5 goods boxes of inner width each.
CardStripLook IapShopStripLook();
// The text of an alias in the player's language.
std::string IapShopText(const std::string& alias);
// Tags the buttons so named under card with the card's index, for their
// shared handlers.
void IapTagCard(const eng::Node* card, size_t index, std::initializer_list<const char*> buttons);
// The card index a button was tagged with (0 for none).
size_t IapCardOf(const eng::Node* sender);

// A card's description (under "desc", centred, aligned to the top), in the
// card's language: dark text without outline in Japanese (japaneseSize)
// and Thai (19), white with a black outline in the others, the Chinese ones
// at chineseSize and height chineseY.
struct IapDescLook {
    float size = 20;
    float japaneseSize = 22;
    float chineseSize = 19;
    float chineseY = 0.33f;
};
NodeRow IapDescRow(const IapDescLook& look, int32_t language);
