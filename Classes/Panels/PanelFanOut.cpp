// The panel manager's fan-out: each message and client event handed to the
// manager-held panels that need it, creating some of them first. The model
// has applied the message already; this only refreshes and opens panels.
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Events/EventImage.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/ContentLinks.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/World.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"

namespace panel_steps {

void Run(PanelManager& pm, const PacketBase& packet, const Steps& steps) {
    for (const Step& s : steps) {
        switch (s.verb) {
            case Verb::Hand:
                if (PanelBase* p = pm.GetPanel(s.slot)) p->ProcessPacket(&packet);
                break;
            case Verb::HandWhileVisible:
                if (PanelBase* p = pm.GetPanel(s.slot); p && p->isVisible()) p->ProcessPacket(&packet);
                break;
            case Verb::Create:
                pm.InitSlot(s.slot, nullptr);
                break;
            case Verb::Open:
                pm.ShowSlot(s.slot, nullptr);
                break;
            case Verb::Refresh:
                if (PanelBase* p = pm.GetPanel(s.slot)) p->UpdateUi(0);
                break;
            case Verb::Region:
                ShowRegion(s.arg);
                break;
            case Verb::StoredRegion: {
                StoredData* stored = GameManager::GetInstance()->GetStoredData();
                int8_t regionType = stored ? stored->GetSettings().selectedRegionType : 0;
                ShowRegion(regionType < 0 ? 0 : regionType);
                break;
            }
            case Verb::KingdomQuest:
                ShowKingdomQuestPanel(s.arg != 0);
                break;
            case Verb::EquipmentGuide:
                ShowEquipmentGuide(int8_t(s.arg));
                break;
            case Verb::Call:
                if (s.fn) s.fn(pm, packet);
                break;
        }
    }
}

}  // namespace panel_steps

// Named, not anonymous: the unity build puts other files' private names beside these.
namespace panel_fan_out {

using namespace panel_steps;

constexpr int kAnotherDuelBadge = 2;
constexpr int kEventPopupTutorial = 14;  // TutorialType
constexpr int32_t kKorean = 1;           // TextLanguageType

// 2011: the event pop-up once per new event version, only in the lobby, only
// in Korean and only after tutorial 14; then the repeated duel.
void enterRegionBattle(PanelManager& pm, const PacketBase& packet) {
    World* world = World::GetInstance();
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    const bool inLobby = world->GetRegionId() == 0;
    InitEventPopup();
    const char* const where = __func__;
    [&] {
        if (!stored || !stored->IsTutorialDone(kEventPopupTutorial)) {
            pm.HidePanel(PanelType::EventImagePanel);
            return;
        }
        if (!inLobby) {
            Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,Not in Lobby", LOG_SRC_IN(where));
            pm.HidePanel(PanelType::EventImagePanel);
            return;
        }
        if (TextManager::GetInstance()->GetLanguageType() != kKorean) {
            Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,Text Language is English", LOG_SRC_IN(where));
            pm.HidePanel(PanelType::EventImagePanel);
            return;
        }
        if (!pm.GetPanel(PanelType::EventImagePanel)) {
            Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,EVENT_POPUP Panel is NULL", LOG_SRC_IN(where));
            return;
        }
        // No banner state means no event to show.
        const EventImage* event = world->GetEventImage();
        if (!event || int32_t(stored->GetSettings().updateEventVersionNo) >= event->GetEventVersion()) {
            pm.HidePanel(PanelType::EventImagePanel);
            return;
        }
        if (event->IsShow()) {
            ShowEventPopup();
            stored->SaveUpdateEventVersionNo(int8_t(event->GetEventVersion()));
        }
    }();
    if (inLobby) {
        // A pending repeat opens the arena on its search: made when missing,
        // shown again when it was left hidden in its slot.
        if (world->GetNotificationCount(kAnotherDuelBadge) > 0) Run(pm, packet, {Open(PanelType::ArenaPanel)});
        Run(pm, packet, {Hand(PanelType::ArenaPanel)});
    }
}

void todayWorkGo(PanelManager& pm, const PacketBase& packet) { RunTodayWorkLink(pm, packet); }
void randomQuestGo(PanelManager& pm, const PacketBase& packet) { RunRandomQuestLink(pm, packet); }

bool heardBy(const Heard& h, Road road, bool costume, bool stamp) {
    if (h.road != road) return false;
    switch (h.gate) {
        case Gate::None: return true;
        case Gate::CostumeListInLobby: return costume;
        case Gate::StampListInLobby: return stamp;
    }
    return false;
}

void run(PanelManager& pm, const PacketBase& packet, const PanelCatalogue::Hearer& h) {
    if (h.steps) {
        Run(pm, packet, *h.steps);
        return;
    }
    if (h.when & kCreateFirst) pm.InitSlot(h.slot, nullptr);
    PanelBase* panel = pm.GetPanel(h.slot);
    if (!panel || ((h.when & kWhileVisible) && !panel->isVisible())) return;
    panel->ProcessPacket(&packet);
}

// Calls visit(hearer) for each row that hears the message, in the
// catalogue's order (PanelCatalogue::HearersOf). A row heard only when
// asked is no hearer here.
template <class Visit>
void eachHearing(const PanelCatalogue& catalogue, uint16_t id, Visit visit) {
    if (const auto* hearers = catalogue.HearersOf(id))
        for (const PanelCatalogue::Hearer& h : *hearers) visit(h);
}

}  // namespace panel_fan_out

// The manager's own steps, heard before any slot's: the event pop-up and
// the repeated duel, the content links. Each message stands in one row.
const std::vector<panel_steps::PanelHears>& FanOutRows() {
    using namespace panel_steps;
    static const std::vector<PanelHears> rows = {
        {{ByHud(ArenaMessage::EnterRegionBattleNotify)}, {Call(panel_fan_out::enterRegionBattle)}},
        {{ByHud(ClientEvent::TodayWorkGoEvent)}, {Call(panel_fan_out::todayWorkGo)}},
        {{ByHud(ClientEvent::RandomQuestGoEvent)}, {Call(panel_fan_out::randomQuestGo)}},
    };
    return rows;
}

// Where several slots hear one message in another order than theirs.
const std::vector<PanelHearingOrder>& FanOutOrders() {
    namespace G = GameMessage;
    using P = PanelType;
    static const std::vector<PanelHearingOrder> orders = {
        {{G::UpdateMoneyNotify, G::ItemListNotify, G::ContentQuotaNotify},
         {P::RegionPanel, P::ChallengeTowerPanel, P::MiniGamePanel, P::IapShopPanel, P::PackageShopPanel,
          P::EventShopPanel, P::EventShop3GoodsPanel, P::ForgePanel, P::GroceryShopPanel, P::CostumeShopPanel,
          P::CastlePanel, P::MailboxPanel, P::MyPetPanel}},
        {{G::BuyShopItemRes, G::ReceiveAdRewardRes},
         {P::IapShopPanel, P::PackageShopPanel, P::EventShopPanel, P::EventShop3GoodsPanel, P::CostumeShopPanel,
          P::MyPetPanel}},
        {{G::UpdateMissionNotify, G::ReceiveMissionRewardRes, G::KingdomQuestListNotify, G::KingdomTaxNotify,
          G::MissionCompleteImmediatelyRes, ClientEvent::RankingLoadedEvent},
         {P::ChallengeTowerPanel, P::CastlePanel}},
        {{G::EnhancementBonusNotify}, {P::EventTabPanel, P::MiniGamePanel}},
        {{G::ChangeEquipmentDeckRes},
         {P::DeckSettingPanel, P::RegionPanel, P::RaidPanel, P::ChallengeTowerPanel, P::GuildOccupationPanel}},
    };
    return orders;
}

void PanelManager::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    panel_fan_out::eachHearing(*catalogue_, packet->type(),
                               [&](const PanelCatalogue::Hearer& h) { panel_fan_out::run(*this, *packet, h); });
}

bool PanelManager::HandOn(const PacketBase& packet, panel_steps::Road road, bool costumeListInLobby,
                          bool stampListInLobby) {
    bool heard = false;
    panel_fan_out::eachHearing(*catalogue_, packet.type(), [&](const PanelCatalogue::Hearer& h) {
        if (!panel_fan_out::heardBy(*h.heard, road, costumeListInLobby, stampListInLobby)) return;
        heard = true;
        panel_fan_out::run(*this, packet, h);
    });
    return heard;
}

bool PanelManager::Hears(uint16_t id, panel_steps::Road road, bool costumeListInLobby, bool stampListInLobby) const {
    bool heard = false;
    panel_fan_out::eachHearing(*catalogue_, id, [&](const PanelCatalogue::Hearer& h) {
        heard = heard || panel_fan_out::heardBy(*h.heard, road, costumeListInLobby, stampListInLobby);
    });
    return heard;
}

std::vector<uint16_t> PanelManager::HeardIds() const { return catalogue_->HeardIds(); }
