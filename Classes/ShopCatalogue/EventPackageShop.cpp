/*
 * Builds the cards of an event shop and refills them from the packages on sale. A refill copies
 * each package into the state of its card, lets the derived shop add its own part through
 * fillCard, and then reapplies the card's rows, which read that state. The number of built cards
 * caps the list, so a refill before buildCards fills nothing.
 */
#include "Classes/ShopCatalogue/EventPackageShop.h"

#include "Classes/App/PlatformServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Costume/PaidPrice.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/ShopCatalogue/EventPackages.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/ShopTables.h"

void EventPackageShop::buildCards(eng::Node* background, const std::vector<NodeRow>& rows,
                                  const std::vector<eng::Vec2>& places) {
    if (!background) return;
    // Cards no product fills keep the sign of the player's language and store.
    const std::string sign = PaidSign(TextManager::GetInstance()->GetLanguageType(), CurrentMarketType());
    // Set before the pool is built, because the card rows read their sign from this state.
    for (CardState& s : states_) s.sign = sign;
    cards_.Build(places.size(), rows);
    for (size_t i = 0; i < cards_.Size(); ++i) {
        background->addChild(cards_.At(i), 100);
        PlaceInParent(cards_.At(i), places[i].x, places[i].y);
        SetShopPicture(FindNamed(cards_.At(i), "sign"), sign);
    }
}

void EventPackageShop::ShowPanel() {
    // Visibility has to be asked before ShowAsModal changes it; showing an open shop again does
    // not refill it.
    if (IsBuilt() && !isVisible()) updateList();
    ShowAsModal();
}

const PanelHear<EventPackageShop> EventPackageShop::kHears[] = {
    {ByHud(GameMessage::BuyShopItemRes), &Runs<&EventPackageShop::updateList>},
    {ByHud(GameMessage::ItemListNotify), &EventPackageShop::onItemList},
};

PanelHearsSpan EventPackageShop::Hearing() { return PanelHearsOf(kHears); }

void EventPackageShop::closeShop(std::initializer_list<TextureSet> sheets) {
    if (!PanelManager::GetInstance()->GetPanel(PanelType::IapShopPanel)) {
        SetWorldCurrencyFrame(CurrencyFrame::Lobby);
        SpriteCache::ClearRunning(sheets);
    }
    CloseSlot();
}

void EventPackageShop::onItemList(const PacketBase& packet) {
    // One refill per changed entry of a followed type.
    for (int8_t t : followed_)
        for (int i = CountChangedItems(packet, t); i > 0; --i) updateList();
}

void EventPackageShop::updateList() {
    const CommonData* data = CurrentTables();
    if (!rootNode || !data) return;
    ++refills_;
    const auto rows = EventPackagesOnSale(*data, CurrentMarketType(), cards_.Size(), checkedRewards_);
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    for (size_t i = 0; i < rows.size() && i < states_.size(); ++i) {
        const EventPackage& row = rows[i];
        CardState& card = states_[i];
        card.title = TextFor(row.product->nameAlias);
        const int32_t limit = row.package->purchaseLimit;
        // With a limit of 5 and 2 bought the text names 3. A bought-up card keeps its earlier
        // text.
        if (row.bought >= limit) card.boughtUp = true;
        else card.remaining = TextFor("INAPP_PACKAGE_DESC_REPEAT", limit - row.bought);
        fillCard(i, row);
        TakePaidPrice(*row.product, language, CurrentMarketType(), card.price, card.sign);
        // Last, so that the rows pick up the title, the derived shop's part and the price
        // together.
        cards_.Reapply(i);
    }
}
