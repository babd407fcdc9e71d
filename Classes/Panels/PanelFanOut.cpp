// The panel manager's fan-out: each message and client event handed to the
// manager-held panels that need it, creating some of them first. The model
// has applied the message already; this only refreshes and opens panels.
#include <string>
#include <unordered_map>

#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Events/EventImage.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/ContentLinks.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"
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
                pm.ShowRegion(s.arg);
                break;
            case Verb::StoredRegion: {
                StoredData* stored = GameManager::GetInstance()->GetStoredData();
                int8_t regionType = stored ? stored->GetSettings().selectedRegionType : 0;
                pm.ShowRegion(regionType < 0 ? 0 : regionType);
                break;
            }
            case Verb::KingdomQuest:
                pm.ShowKingdomQuestPanel(s.arg != 0);
                break;
            case Verb::EquipmentGuide:
                pm.ShowEquipmentGuide(int8_t(s.arg));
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

// Body offsets the fan-out reads.
constexpr size_t kRankingTypeAt = 0;     // 83, 379: int8 RankingType
constexpr size_t kStampListCountAt = 0;  // 394: int16 count, then the entries
constexpr size_t kStampEntrySize = 4;    // StampProperty, int16 data id first
constexpr size_t kUserSettingAt = 0;     // 473: int8 changed setting
constexpr size_t kActionAt = 0;          // 10041: int8 action, then the name
constexpr size_t kActionNameAt = 1;

constexpr int kOnlineOfflineSetting = 2;
constexpr int kActionInviteToParty = 3;
constexpr int kActionAddFriend = 4;
constexpr int kOfflineRewardBadge = NOTIFICATION_OFFLINE_REWARD;
constexpr int kAnotherDuelBadge = 2;
constexpr int kEventPopupTutorial = 14;  // TutorialType
constexpr int32_t kKorean = 1;           // TextLanguageType

// 83, 379: the ranking window by the list's ranking type.
void rankingList(PanelManager& pm, const PacketBase& packet) {
    PanelType window;
    switch (packet.i8(kRankingTypeAt)) {
        case 2: window = PanelType::ChallengeRankingTabMenuPanel; break;
        case 8: window = PanelType::RankerCutRankingTabMenuPanel; break;
        case 10: window = PanelType::BossChallengeRankingTabMenuPanel; break;
        default: window = PanelType::RankingTabMenuPanel; break;
    }
    Run(pm, packet, {Create(window), Hand(window)});
    if (packet.type() == GameMessage::GetRankingListRes) Run(pm, packet, {Hand(PanelType::ArenaPanel)});
}

void offlineRewardTaken(PanelManager&, const PacketBase&) {
    World::GetInstance()->DeleteNotification(kOfflineRewardBadge);
}

// 394: the detail of the list's first stamp; an empty list opens nothing.
void stampList(PanelManager& pm, const PacketBase& packet) {
    PacketList stamps = packet.list(kStampListCountAt, kStampEntrySize);
    if (stamps.count() < 1) return;
    pm.ShowStampDetailPanel(stamps.entry(0).i16(0));
}

void onlineOfflineSetting(PanelManager& pm, const PacketBase& packet) {
    if (packet.i8(kUserSettingAt) != kOnlineOfflineSetting) return;
    if (PanelBase* p = pm.GetPanel(PanelType::OnlineOfflineModePanel)) p->UpdateUi(0);
}

// 2011: the event pop-up once per new event version, only in the lobby, only
// in Korean and only after tutorial 14; then the repeated duel.
void enterRegionBattle(PanelManager& pm, const PacketBase& packet) {
    World* world = World::GetInstance();
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    const bool inLobby = world->GetRegionId() == 0;
    pm.InitEventPopup();
    [&] {
        if (!stored || !stored->IsTutorialDone(kEventPopupTutorial)) {
            pm.HidePanel(PanelType::EventImagePanel);
            return;
        }
        if (!inLobby) {
            Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,Not in Lobby", LOG_SRC);
            pm.HidePanel(PanelType::EventImagePanel);
            return;
        }
        if (TextManager::GetInstance()->GetLanguageType() != kKorean) {
            Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,Text Language is English", LOG_SRC);
            pm.HidePanel(PanelType::EventImagePanel);
            return;
        }
        if (!pm.GetPanel(PanelType::EventImagePanel)) {
            Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,EVENT_POPUP Panel is NULL", LOG_SRC);
            return;
        }
        // No banner state means no event to show.
        const EventImage* event = world->GetEventImage();
        if (!event || int32_t(stored->GetSettings().updateEventVersionNo) >= event->GetEventVersion()) {
            pm.HidePanel(PanelType::EventImagePanel);
            return;
        }
        if (event->IsShow()) {
            pm.ShowEventPopup();
            stored->SaveUpdateEventVersionNo(int8_t(event->GetEventVersion()));
        }
    }();
    if (inLobby) {
        if (world->GetNotificationCount(kAnotherDuelBadge) > 0 && !pm.GetPanel(PanelType::ArenaPanel))
            Run(pm, packet, {Open(PanelType::ArenaPanel)});
        Run(pm, packet, {Hand(PanelType::ArenaPanel)});
    }
    Run(pm, packet, {Hand(PanelType::DungeonEntrancePanel)});
}

void partyChanged(PanelManager& pm, const PacketBase& packet) {
    Run(pm, packet, {Refresh(PanelType::BuffPartyInfoPanel)});
}

// 10041: the action a player's menu chose, with that player's name. A name
// without its terminator inside the body is dropped (cstr logs it).
void userActionMenu(PanelManager& pm, const PacketBase& packet) {
    const int action = packet.i8(kActionAt);
    if (action != kActionInviteToParty && action != kActionAddFriend) return;
    if (!packet.has(kActionNameAt, 1)) return;
    const size_t room = packet.bodyLength() - kActionNameAt;
    std::string_view name = packet.cstr(kActionNameAt, room);
    if (name.empty() && packet.u8(kActionNameAt) != 0) return;
    const std::string text(name);
    if (action == kActionInviteToParty) {
        // The invitation dialog is built as its opener builds it and shown by
        // InvitePartyMemberPanel::SetData with the name.
        pm.TellOpener("InvitePartyMemberPanel::SetData(" + text + ")");
        Run(pm, packet, {Open(PanelType::InvitePartyMemberPanel)});
    } else {
        pm.TellOpener("FriendPanel::ShowTabRegisterWithFriendName(" + text + ")");
        Run(pm, packet, {Open(PanelType::FriendPanel)});
    }
}

void packageShopOpen(PanelManager& pm, const PacketBase& packet) {
    pm.ShowPackageShopPanel(0);
    Run(pm, packet, {Hand(PanelType::PackageShopPanel)});
}

void todayWorkGo(PanelManager& pm, const PacketBase& packet) { RunTodayWorkLink(pm, packet); }
void randomQuestGo(PanelManager& pm, const PacketBase& packet) { RunRandomQuestLink(pm, packet); }

struct FanOutRow {
    std::vector<uint16_t> messages;
    Steps steps;
};

using P = PanelType;
namespace G = GameMessage;
namespace A = ArenaMessage;
namespace C = ClientEvent;

const std::vector<FanOutRow>& fanOutRows() {
    static const std::vector<FanOutRow> rows = {
        {{G::UpdateMoneyNotify, G::ItemListNotify, G::ContentQuotaNotify},
         {Hand(P::RegionPanel), Hand(P::ChallengeTowerPanel), Hand(P::MiniGamePanel), Hand(P::IapShopPanel),
          Hand(P::PackageShopPanel), Hand(P::EventShopPanel), Hand(P::EventShop3GoodsPanel), Hand(P::ForgePanel),
          Hand(P::GroceryShopPanel), Hand(P::CostumeShopPanel), Hand(P::CastlePanel), Hand(P::MailboxPanel),
          Hand(P::MyPetPanel)}},
        {{G::BuyPotionRes, G::SellPotionRes, G::ChangePotionDeckRes, G::ClearPotionDeckRes},
         {Hand(P::PotionShopPanel), Hand(P::DeckSettingPanel)}},
        {{G::RetrievePrivateStoreRes, G::RefreshPrivateStoreRes, G::BuyEquipmentRes, G::ExchangeCraftItemRes,
          G::ContentsResetTimeNotify, G::BuyAllEquipmentRes},
         {Hand(P::ForgePanel), Hand(P::GroceryShopPanel), Hand(P::PotionShopPanel)}},
        {{G::SearchTrainingTargetRes, G::StartTrainingFail, G::RevengeRes, C::AutoEntranceEvent},
         {Hand(P::ArenaPanel)}},
        {{G::FinishTrainingNotify, A::StartDuelFail}, {Hand(P::ArenaPanel), Hand(P::DuelResultPanel)}},
        {{G::GetRankingListRes, G::GetGuildRankingListRes}, {Call(rankingList)}},
        {{G::GetRankerDetailRes, G::GetFriendDetailRes, G::GetGuildMemberDetailRes, A::GetOnlineUserDetailRes},
         {Create(P::ShowRankerDetailPanel), Hand(P::ShowRankerDetailPanel)}},
        {{G::RequestFriendRes, G::RequestFriendNotify, G::ConfirmFriendRes, G::ConfirmFriendNotify,
          G::RefuseFriendRes, G::DeleteFriendRes, G::DeleteFriendNotify, G::SendEnergyRes, G::SendAllEnergyRes,
          G::FriendEnergyChargingNotify},
         {Hand(P::FriendPanel)}},
        {{G::UpdateMissionNotify, G::ReceiveMissionRewardRes, G::KingdomQuestListNotify, G::KingdomTaxNotify,
          G::MissionCompleteImmediatelyRes, C::RankingLoadedEvent},
         {Hand(P::ChallengeTowerPanel), Hand(P::CastlePanel)}},
        {{G::MailNotify, G::ReceiveMailAttachmentRes, G::ChangeAppearanceRes}, {Hand(P::MailboxPanel)}},
        {{G::EquipmentListNotify}, {Hand(P::IapShopPanel)}},
        {{G::BuyShopItemRes, G::ReceiveAdRewardRes},
         {Hand(P::IapShopPanel), Hand(P::PackageShopPanel), Hand(P::EventShopPanel), Hand(P::EventShop3GoodsPanel),
          Hand(P::CostumeShopPanel), Hand(P::MyPetPanel)}},
        {{G::ReceiveRecommendRewardRes}, {Hand(P::RecommenderPanel)}},
        {{G::SellGroceryRes}, {Hand(P::DungeonEntrancePanel)}},
        {{G::RetrieveOfflineRewardRes},
         {Create(P::OfflineRewardPanel), Hand(P::OfflineRewardPanel), Call(offlineRewardTaken)}},
        {{G::RetrieveOfflineRewardFail, G::UpgradeScarecrowRes},
         {Create(P::OfflineRewardPanel), Hand(P::OfflineRewardPanel)}},
        {{G::OpenRaidNotify, G::CloseRaidNotify, G::RaidInfoRes}, {Hand(P::RaidPanel)}},
        {{G::PetListNotify, G::ChangePetRes, G::UpgradePetRes, G::ItemAcquisitionNotify, C::PetShopEvent},
         {Hand(P::MyPetPanel)}},
        {{G::CostumeListNotify, G::CostumeExtractionNotify},
         {Create(P::ReceiveCostumeInfoPanel), Hand(P::ReceiveCostumeInfoPanel), Hand(P::CostumeShopPanel)}},
        {{G::BuyCostumeRes}, {Hand(P::CostumeShopPanel)}},
        {{G::GetRaidRankingListRes, C::RaidRankingOpenEvent},
         {Create(P::RaidRankingTabMenuPanel), Hand(P::RaidRankingTabMenuPanel)}},
        {{G::OpenRegionNotify, G::CloseRegionNotify, C::FirstRegionOpenEvent, C::WorldMapSelectionResetEvent},
         {Create(P::WorldMapPanel), Hand(P::WorldMapPanel)}},
        {{G::UpgradeSkillRes, G::GetDonationRankingRes, G::DonateMoneyRes, G::GetGuildMemberDonationRankingRes,
          G::GuildDonationNotify},
         {Hand(P::TemplePanel)}},
        {{G::UpdateEquipmentHideRes, G::ChangeAdsBoostingRes, G::ChangeTranslationOptionRes},
         {Hand(P::OptionPanel)}},
        {{G::RetrieveRandomStoreRes, G::RefreshRandomStoreRes, G::BuyRandomStoreItemRes},
         {Hand(P::GroceryShopPanel)}},
        {{G::CreateGuildRes, G::GuildInfoNotify, G::ApplyGuildRes, G::RefuseGuildInvitationRes, G::LeaveGuildRes,
          G::DisbandGuildRes, G::BanishGuildMemberRes, G::UpdateGuildInfoRes, G::ChangeGuildMemberGradeRes,
          G::GetGuildRecommendationRes, G::SearchGuildRes, G::GuildContributionNotify, C::GuildEmblemSelectedEvent},
         {Hand(P::GuildPanel)}},
        {{G::GuildMemberListNotify, G::GuildAdmissionWaitingListNotify, G::AcceptGuildAdmissionRes,
          G::AcceptGuildAdmissionNotify, G::RefuseGuildAdmissionRes, G::RefuseGuildAdmissionNotify,
          G::BanishGuildMemberNotify},
         {Hand(P::GuildTabMenuPanel), Hand(P::GuildPanel)}},
        {{G::GetSimpleGuildMemberListRes},
         {Create(P::SimpleGuildMemberListPanel), Hand(P::SimpleGuildMemberListPanel)}},
        {{G::GetGuildOccupationInfoRes, G::GetGuildOccupationInfoNotify}, {Hand(P::GuildOccupationPanel)}},
        {{G::GetGuildOccupationRankingRes}, {HandWhileVisible(P::GuildOccupationPanel)}},
        {{G::StampListNotify}, {Call(stampList)}},
        {{G::ReceiveEquipmentGuideRewardRes, G::ExtractEquipmentAppearanceRes, G::EquipEquipmentAppearanceRes,
          C::EquipmentTypeChosenEvent, C::EquipmentGradeChosenEvent, C::EquipmentDropListClosedEvent},
         {Hand(P::EquipmentGuidePanel)}},
        {{G::ChangeOfflineRegionRes}, {Hand(P::RegionPanel), Hand(P::WorldMapPanel)}},
        {{G::GetSweepRewardRes},
         {Create(P::ChallengeTowerSweepResultPanel), Hand(P::ChallengeTowerSweepResultPanel)}},
        {{G::EnhancementBonusNotify}, {Hand(P::EventTabPanel), Hand(P::MiniGamePanel)}},
        {{G::StartMiniGameRes}, {Hand(P::MiniGamePanel), Hand(P::AvoidPooMapPanel)}},
        {{G::FinishMiniGameRes},
         {Hand(P::DiceGameMapPanel), Hand(P::FlappyBirdMapPanel), Hand(P::MiniGamePanel), Hand(P::AvoidPooMapPanel),
          Hand(P::MissileWarMapPanel)}},
        {{G::GetMiniGameRandomValueRes, C::DollIdleEvent, C::DollDeadEvent, C::DollWinEvent},
         {Hand(P::DiceGameMapPanel)}},
        {{G::GetMiniGameRankingListRes, C::MinigameRankingOpenEvent},
         {Create(P::MinigameRankingTabMenuPanel), Hand(P::MinigameRankingTabMenuPanel)}},
        {{G::RaidAuctionItemListNotify, G::RaidAuctionStartNotify, G::BidRaidAuctionItemRes,
          G::BidRaidAuctionItemNotify, G::RaidAuctionEndNotify, G::RaidAuctionProgressInfoNotify},
         {Hand(P::RaidAuctionPanel)}},
        {{G::ChangeEquipmentDeckRes},
         {Hand(P::DeckSettingPanel), Hand(P::RegionPanel), Hand(P::RaidPanel), Hand(P::ChallengeTowerPanel),
          Hand(P::GuildOccupationPanel)}},
        {{G::MiniAttendanceRewardNotify}, {Create(P::MiniAttendancePanel), Hand(P::MiniAttendancePanel)}},
        {{G::SupportGuildMemberRes}, {Hand(P::GuildFundsDistributionPanel)}},
        {{G::GuildAccountBookNotify}, {Hand(P::GuildAccountBookPanel)}},
        {{G::ChangeUserSettingsRes}, {Hand(P::ArenaPanel), Call(onlineOfflineSetting)}},
        {{G::ChangeActionSkillDeckRes}, {Hand(P::DeckSettingPanel)}},
        {{G::DrawRandomBingoRes}, {Hand(P::EventBingoPanel)}},
        {{A::EnterRegionBattleNotify}, {Call(enterRegionBattle)}},
        {{A::RegionUserEnterNotify, A::RegionUserLeaveNotify, C::PartyUpdateEvent}, {Call(partyChanged)}},
        {{A::EnterDuelBattleNotify}, {Hand(P::DuelStartEffectPanel)}},
        {{C::PackageShopOpenEvent}, {Call(packageShopOpen)}},
        {{C::IapShopOpenEvent, C::GoldShopOpenEvent, C::RubyShopOpenEvent},
         {Create(P::IapShopPanel), Hand(P::IapShopPanel)}},
        {{C::PotionShopOpenEvent}, {Open(P::PotionShopPanel)}},
        {{C::EnterSelectedRegionEvent}, {Hand(P::RegionPanel)}},
        {{C::ChallengeRankingOpenEvent},
         {Create(P::ChallengeRankingTabMenuPanel), Hand(P::ChallengeRankingTabMenuPanel)}},
        {{C::BossChallengeRankingOpenEvent},
         {Create(P::BossChallengeRankingTabMenuPanel), Hand(P::BossChallengeRankingTabMenuPanel)}},
        {{C::RankerCutRankingOpenEvent},
         {Create(P::RankerCutRankingTabMenuPanel), Hand(P::RankerCutRankingTabMenuPanel)}},
        {{C::UserActionMenuEvent}, {Call(userActionMenu)}},
        {{C::UserLeagueInfoOpenEvent}, {Open(P::UserLeagueInfoPanel)}},
        {{C::TodayWorkGoEvent}, {Call(todayWorkGo)}},
        {{C::RandomQuestGoEvent}, {Call(randomQuestGo)}},
        {{C::WeeklyEventRankingOpenEvent}, {Create(P::RankingTabMenuPanel), Hand(P::RankingTabMenuPanel)}},
    };
    return rows;
}

// Message type to its row; a type in two rows is a fault of the table.
const std::unordered_map<uint16_t, const FanOutRow*>& fanOutIndex() {
    static const std::unordered_map<uint16_t, const FanOutRow*> index = [] {
        std::unordered_map<uint16_t, const FanOutRow*> m;
        for (const FanOutRow& row : fanOutRows())
            for (uint16_t type : row.messages) m.emplace(type, &row);
        return m;
    }();
    return index;
}

}  // namespace panel_fan_out

void PanelManager::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    const auto& index = panel_fan_out::fanOutIndex();
    auto it = index.find(packet->type());
    if (it == index.end()) return;
    panel_steps::Run(*this, *packet, it->second->steps);
}
