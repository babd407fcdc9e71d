#include "Classes/Pet/MyPetPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Pet/MyPetTabMenuPanel.h"

namespace my_pet_panel {

constexpr int kSheet = 14;
constexpr size_t kLinkTypeAt = 0;    // 10054, 10055: int16 TodayWorkType or RandomQuestType
constexpr size_t kQuestDataAt = 2;   // 10055: int16 data id of the random quest record
constexpr int16_t kToDoPets = 5;

bool questLeadsToPets(int16_t dataId) { return dataId >= 99 && dataId <= 102; }

NpcMenuPanel::Layout layout() {
    NpcMenuPanel::Layout l;
    l.background = "bg_pet_shop.png";
    l.npcId = MyPetPanel::kNpcId;
    l.backZ = 100;
    l.firstEntryY = 0.7f;
    l.entries = {{"LOBBY_PET", false, {}}};
    l.children = {ChildPanel<MyPetTabMenuPanel>("tabMenu")};
    return l;
}

}  // namespace my_pet_panel

namespace mpp = my_pet_panel;

MyPetPanel::MyPetPanel() : NpcMenuPanel(mpp::layout()) {}

void MyPetPanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning({mpp::kSheet});
    NpcMenuPanel::Init(parent);
}

MyPetTabMenuPanel* MyPetPanel::TabMenu() const { return dynamic_cast<MyPetTabMenuPanel*>(Child(kTabMenu)); }

void MyPetPanel::ShowPanel() {
    if (!IsBuilt() || isVisible()) return;
    NpcMenuPanel::ShowPanel();
    // The first-visit tutorial of this number is the potion shop's (its
    // character and texts), so the hall does not start it.
    SetWorldCurrencyFramePet();
}

void MyPetPanel::leaveMenu() {
    SetWorldCurrencyFrame(CurrencyFrame::Lobby);
    // Frees the slot: the next hall is new and starts on the shop tab.
    PanelManager::GetInstance()->HidePanel(PanelType::MyPetPanel);
}

const PanelHear<MyPetPanel> MyPetPanel::kHears[] = {
    {ByHud(GameMessage::ItemListNotify), &MyPetPanel::handMenu},
    {ByHud(GameMessage::BuyShopItemRes), &MyPetPanel::handMenu},
    {ByController(GameMessage::PetListNotify), &MyPetPanel::handMenu},
    {ByController(GameMessage::ChangePetRes), &MyPetPanel::handMenu},
    {ByController(GameMessage::UpgradePetRes), &MyPetPanel::handMenu},
    {ByController(GameMessage::ItemAcquisitionNotify), &MyPetPanel::handMenu},
    {ByController(ClientEvent::PetShopEvent), &MyPetPanel::handMenu},
    // The to-do and quest links open the hall themselves, then hand it these
    // (Classes/Panels/ContentLinks.cpp).
    {Asked(ClientEvent::TodayWorkGoEvent), &MyPetPanel::followToDoLink},
    {Asked(ClientEvent::RandomQuestGoEvent), &MyPetPanel::followQuestLink},
};

PanelHearsSpan MyPetPanel::Hearing() { return PanelHearsOf(kHears); }

void MyPetPanel::handMenu(const PacketBase& packet) {
    if (MyPetTabMenuPanel* menu = TabMenu()) menu->ProcessPacket(&packet);
}

void MyPetPanel::followToDoLink(const PacketBase& packet) {
    if (!BodyHolds(packet, mpp::kLinkTypeAt, 2, "to-do link too short", LOG_SRC)) return;
    if (packet.i16(mpp::kLinkTypeAt) != mpp::kToDoPets) return;
    changeActionState(kTabMenu);
    handMenu(packet);
}

void MyPetPanel::followQuestLink(const PacketBase& packet) {
    if (!BodyHolds(packet, mpp::kQuestDataAt, 2, "quest link too short", LOG_SRC)) return;
    if (!mpp::questLeadsToPets(packet.i16(mpp::kQuestDataAt))) return;
    changeActionState(kTabMenu);
    handMenu(packet);
}
