/*
 * Runs the grocer's menu as an NpcMenuPanel whose only entry and only child is the random store,
 * both at index kRandomStore. Store answers, the reset time and the item list are passed on to
 * that child, and a to-do link opens it. Showing the menu sets the grocery's currency frame, and
 * leaving it hides the store and restores the lobby's.
 */
#include "Classes/Shops/GroceryShopPanel.h"

#include "Classes/App/WorldFrames.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Shops/RandomStoreGroceryPanel.h"

namespace grocery_menu {

constexpr int16_t kToDoRandomStore = 7, kToDoRandomStoreAgain = 30;

// Entry i belongs to child i, so a new page needs its entry, its child and its ActionState value
// at the same position.
NpcMenuPanel::Layout layout() {
    NpcMenuPanel::Layout l;
    l.background = "bg_grocery_shop.png";
    l.npcId = GroceryShopPanel::kNpcId;
    l.backZ = 110;
    l.entries = {{"GROCERY_RANDOM_STORE", false, {}}};
    l.children = {ChildPanel<RandomStoreGroceryPanel>("randomStore")};
    return l;
}

}  // namespace grocery_menu

namespace gm = grocery_menu;

GroceryShopPanel::GroceryShopPanel() : NpcMenuPanel(gm::layout()) {}

// Refuses an entry whose child is null and logs its index, so a page that was not created cannot
// be opened.
bool GroceryShopPanel::entryAllowed(int i) {
    if (Child(i)) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,grocery entry without its page, entry:%d", LOG_SRC, i);
    return false;
}

void GroceryShopPanel::ShowPanel() {
    // Returning while visible keeps the currency frame from being set twice.
    if (!IsBuilt() || isVisible()) return;
    NpcMenuPanel::ShowPanel();
    SetWorldShopCurrencyFrame(ShopCurrencyFrame::Grocery);
}

void GroceryShopPanel::UpdateUi(float dt) {
    UpdateChildren(dt);
}

void GroceryShopPanel::leaveMenu() {
    if (PanelBase* store = Child(kRandomStore)) store->HidePanel(false);
    SetWorldCurrencyFrame(CurrencyFrame::Lobby);
    PanelManager::GetInstance()->HidePanel(PanelType::GroceryShopPanel);
}

// The store's answers, the reset time and the item list reach the random
// store; the to-do link opens it.
const PanelHear<GroceryShopPanel> GroceryShopPanel::kHears[] = {
    {ByHud(GameMessage::ItemListNotify), &GroceryShopPanel::onStore},
    {ByHud(GameMessage::ContentsResetTimeNotify), &GroceryShopPanel::onStore},
    {ByHud(GameMessage::RetrieveRandomStoreRes), &GroceryShopPanel::onStore},
    {ByHud(GameMessage::RefreshRandomStoreRes), &GroceryShopPanel::onStore},
    {ByHud(GameMessage::BuyRandomStoreItemRes), &GroceryShopPanel::onStore},
    {Asked(ClientEvent::TodayWorkGoEvent), &GroceryShopPanel::onTodayWorkGo},
};

PanelHearsSpan GroceryShopPanel::Hearing() { return PanelHearsOf(kHears); }

void GroceryShopPanel::onStore(const PacketBase& packet) {
    PassToChild(kRandomStore, packet);
}

void GroceryShopPanel::onTodayWorkGo(const PacketBase& packet) {
    int16_t type = 0;
    // A link that cannot be read is dropped; otherwise both to-do types, 7 and 30, lead to the
    // random store.
    if (!ReadLink(packet, &type)) return;
    if (type == gm::kToDoRandomStore || type == gm::kToDoRandomStoreAgain) changeActionState(kRandomStore);
}
