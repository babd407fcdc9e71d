/*
 * Runs the smith's menu as an NpcMenuPanel set up by layout(), with the private store and crafting
 * as its two child pages. The ActionState values double as indexes of the entries and children, so
 * one number names a page everywhere. Messages come in through kHears: store and craft answers go
 * on to their page, while the links switch pages through changeActionState(). Showing the menu
 * sets the forge's currency frame, and leaving it restores the lobby's.
 */
#include "Classes/Shops/ForgePanel.h"

#include "Classes/App/WorldFrames.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Shops/CraftPanel.h"
#include "Classes/Shops/PrivateStorePanel.h"

namespace forge_menu {

constexpr NotificationType kPrivateStoreBadge = NOTIFICATION_PRIVATE_STORE;
constexpr int16_t kToDoPrivateStore = 0, kToDoCraft = 22, kToDoCraftAgain = 23;
constexpr int16_t kQuestPrivateStore = 2;
constexpr int16_t kQuestCraft[] = {9, 41, 77, 109, 118};

// Entries and children must keep the same order, that of ActionState: entry 0 opens child 0, the
// private store, and entry 1 opens child 1, crafting.
NpcMenuPanel::Layout layout() {
    NpcMenuPanel::Layout l;
    l.background = "bg_forge.png";
    l.npcId = ForgePanel::kNpcId;
    l.backZ = 110;
    l.entries = {{"PRIVATE_STORE_TITLE", true, eng::Vec2(0.06f, 0.85f)}, {"CRAFT_TITLE", false, {}}};
    l.children = {ChildPanel<PrivateStorePanel>("privateStore"), ChildPanel<CraftPanel>("craft")};
    return l;
}

bool isCraftQuest(int16_t dataId) {
    for (int16_t id : kQuestCraft)
        if (id == dataId) return true;
    return false;
}

}  // namespace forge_menu

namespace fm = forge_menu;

ForgePanel::ForgePanel() : NpcMenuPanel(fm::layout()) {}

bool ForgePanel::entryAllowed(int i) {
    if (Child(i)) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,forge entry without its page, entry:%d", LOG_SRC, i);
    return false;
}

void ForgePanel::ShowPanel() {
    // A second call while visible returns here, so the currency frame is set once per showing.
    if (!IsBuilt() || isVisible()) return;
    NpcMenuPanel::ShowPanel();
    SetWorldShopCurrencyFrame(ShopCurrencyFrame::Forge);
}

void ForgePanel::UpdateUi(float dt) {
    UpdateChildren(dt);
    // Read again on each update, so the mark goes out as soon as the count drops to 0; without a
    // World it stays hidden.
    if (eng::Sprite* mark = EntryMark(kPrivateStore))
        mark->setVisible(World::Exists() && World::GetInstance()->GetNotificationCount(fm::kPrivateStoreBadge) > 0);
}

void ForgePanel::leaveMenu() {
    // The child is hidden along with the menu, so the store is not left open for the next visit.
    if (PanelBase* store = Child(kPrivateStore)) store->HidePanel(false);
    SetWorldCurrencyFrame(CurrencyFrame::Lobby);
    PanelManager::GetInstance()->HidePanel(PanelType::ForgePanel);
}

// The store's answers and the item list reach the private store, the
// craft answer crafting; the to-do and quest links open either.
const PanelHear<ForgePanel> ForgePanel::kHears[] = {
    {ByHud(GameMessage::ItemListNotify), &ForgePanel::onStore},
    {ByHud(GameMessage::RetrievePrivateStoreRes), &ForgePanel::onStore},
    {ByHud(GameMessage::RefreshPrivateStoreRes), &ForgePanel::onStore},
    {ByHud(GameMessage::BuyEquipmentRes), &ForgePanel::onStore},
    {ByHud(GameMessage::ContentsResetTimeNotify), &ForgePanel::onStore},
    {ByHud(GameMessage::BuyAllEquipmentRes), &ForgePanel::onStore},
    {ByHud(GameMessage::ExchangeCraftItemRes), &ForgePanel::onCrafted},
    {Asked(ClientEvent::TodayWorkGoEvent), &ForgePanel::onTodayWorkGo},
    {Asked(ClientEvent::RandomQuestGoEvent), &ForgePanel::onRandomQuestGo},
};

PanelHearsSpan ForgePanel::Hearing() { return PanelHearsOf(kHears); }

void ForgePanel::onStore(const PacketBase& packet) {
    PassToChild(kPrivateStore, packet);
}

void ForgePanel::onCrafted(const PacketBase& packet) {
    PassToChild(kCraft, packet);
}

void ForgePanel::onTodayWorkGo(const PacketBase& packet) {
    int16_t type = 0;
    if (!ReadLink(packet, &type)) return;
    if (type == fm::kToDoPrivateStore) changeActionState(kPrivateStore);
    else if (type == fm::kToDoCraft || type == fm::kToDoCraftAgain) changeActionState(kCraft);
}

void ForgePanel::onRandomQuestGo(const PacketBase& packet) {
    int16_t type = 0, dataId = 0;
    if (!ReadLink(packet, &type, &dataId)) return;
    // Crafting opens first and then gets the link itself, since five quest ids lead to the same
    // page. The private store has a single quest id and needs only the switch.
    if (fm::isCraftQuest(dataId)) {
        changeActionState(kCraft);
        PassToChild(kCraft, packet);
    } else if (dataId == fm::kQuestPrivateStore) {
        changeActionState(kPrivateStore);
    }
}
