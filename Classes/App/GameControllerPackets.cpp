// Fan-out of decoded messages and client events to the scene and the panels,
// the response-waiting overlay, the reward pacing and the touch-rate check.
#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "Classes/App/GameController.h"
#include "Classes/App/FanOutRoutes.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Net/NetHandler.h"
#include "Classes/App/TextManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/Clock.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "framework/External/ExternalManager.h"

namespace {

// Which scenes a record type goes to; the panels say themselves what they
// hear (Classes/Panels/PanelSteps.h).
enum : uint8_t {
    kStampGate = 1,  // the scene only after a stamp list came in the lobby
};
struct Route {
    uint8_t flags = 0;
    uint8_t sceneMask = 0;  // bit n: scene type n takes it
};
static_assert(kSceneTypeCount <= 8, "scene masks are 8 bits");

constexpr uint8_t scenes(std::initializer_list<SceneType> types) {
    uint8_t m = 0;
    for (SceneType t : types) m |= uint8_t(1u << int(t));
    return m;
}

// To the world scene only.
const uint16_t kWorldSceneList[] = {
    GameMessage::UpdateMoneyNotify, GameMessage::CreateUserNameRes, GameMessage::ChangeEquipmentRes,
    GameMessage::ChargeEnergyRes, GameMessage::RetrievePrivateStoreRes, GameMessage::RefreshPrivateStoreRes,
    GameMessage::BuyEquipmentRes, GameMessage::SellEquipmentListRes, GameMessage::EnhanceEquipmentRes,
    GameMessage::LevelUpNotify, GameMessage::EquipmentUpdateSyncNotify, GameMessage::BattleParameterSyncNotify,
    GameMessage::MessageNotify, GameMessage::UpdateMissionNotify, GameMessage::MailNotify,
    GameMessage::ReceiveMailAttachmentRes, GameMessage::EquipmentListNotify, GameMessage::BuyShopItemRes,
    GameMessage::ItemListNotify, GameMessage::ChangeChannelRes, GameMessage::ReceiveMissionRewardRes,
    GameMessage::ReceiveAdRewardRes, GameMessage::ExchangeCraftItemRes, GameMessage::FeverNotify,
    GameMessage::SellGroceryRes, GameMessage::OpenRaidNotify, GameMessage::CloseRaidNotify,
    GameMessage::RaidStatusNotify, GameMessage::RaidRewardNotify, GameMessage::ChangeLockStateRes,
    GameMessage::BuyCostumeRes, GameMessage::ChangeCostumeRes, GameMessage::ContentsResetTimeNotify,
    GameMessage::ChangeEquipmentOptionRes, GameMessage::OpenRegionNotify, GameMessage::CloseRegionNotify,
    GameMessage::RegionRewardNotify, GameMessage::SkillListNotify, GameMessage::UpgradeSkillRes,
    GameMessage::DisassembleEquipmentListRes, GameMessage::RequestAttendanceRes, GameMessage::RequestAttendanceFail,
    GameMessage::RetrieveRandomStoreRes, GameMessage::RefreshRandomStoreRes, GameMessage::BuyRandomStoreItemRes,
    GameMessage::PartyRewardNotify, GameMessage::FinishTowerNotify, GameMessage::ReportChattingViolationRes,
    GameMessage::CreateGuildRes, GameMessage::GuildInfoNotify, GameMessage::ApplyGuildRes,
    GameMessage::RefuseGuildInvitationRes, GameMessage::LeaveGuildRes, GameMessage::DisbandGuildRes,
    GameMessage::BanishGuildMemberRes, GameMessage::UpdateGuildInfoRes, GameMessage::ChangeGuildMemberGradeRes,
    GameMessage::GetGuildRecommendationRes, GameMessage::SearchGuildRes, GameMessage::GuildContributionNotify,
    GameMessage::TransformEquipmentRes, GameMessage::EquipmentGuideListNotify, GameMessage::StrengthenSoulRes,
    GameMessage::ChangeActionSkillRes, GameMessage::RaidAuctionProgressInfoNotify,
    GameMessage::ChangeEquipmentDeckRes, GameMessage::RankerKillCountNotify, GameMessage::FinishRankerCutNotify,
    GameMessage::BuyAllEquipmentRes, GameMessage::KingdomQuestListNotify, GameMessage::KingdomTaxNotify,
    GameMessage::FinishTutorialRes, GameMessage::InviteBattleGroupNotify, GameMessage::JoinBattleGroupNotify,
    GameMessage::DisbandBattleGroupNotify, GameMessage::DelegateBattleGroupNotify,
    GameMessage::BanishBattleGroupMemberNotify, GameMessage::LeaveBattleGroupNotify,
    GameMessage::SendBattleGroupMemberInfoNotify, GameMessage::ChangeActionSkillDeckRes,
    GameMessage::MissionCompleteImmediatelyRes, GameMessage::BossChallengeClearNotify,
    GameMessage::UpgradeTranscendRes, GameMessage::WarehouseEquipmentRes, GameMessage::FinishDungeonNotify,
    GameMessage::PremiumBuffNotify, GameMessage::RandomQuestNotify, GameMessage::EquipmentComposeRes,
    ArenaMessage::EnterRegionBattleNotify, ArenaMessage::RegionUserEnterNotify, ArenaMessage::RegionUserLeaveNotify,
    ArenaMessage::EnterRaidBattleNotify, ArenaMessage::RaidUserEnterNotify, ArenaMessage::RaidUserLeaveNotify,
    ArenaMessage::EnterDuelBattleNotify, ArenaMessage::PlayInfoNotify, ArenaMessage::ChangeCreatureStateNotify,
    ArenaMessage::SkillNotify, ArenaMessage::SkillFail, ArenaMessage::EffectNotify, ArenaMessage::MoveNotify,
    ArenaMessage::EmoticonNotify, ArenaMessage::UsePotionRes, ArenaMessage::ChangeAttackModeRes,
    ArenaMessage::LevelUpNotify, ArenaMessage::CreatureEquipmentChangedNotify, ArenaMessage::HpInfoNotify,
    ArenaMessage::UsePetRes, ArenaMessage::PetChangedNotify, ArenaMessage::ReviveRes,
    ClientEvent::CharacterTabOpenEvent, ClientEvent::CreatureReturnCompletedEvent,
    ClientEvent::CreatureAddedToWorldEvent, ClientEvent::CreatureDeadEffectEvent, ClientEvent::PackageShopOpenEvent,
    ClientEvent::IapShopOpenEvent, ClientEvent::Event10006, ClientEvent::GoldShopOpenEvent,
    ClientEvent::RubyShopOpenEvent, ClientEvent::WorldMapOpenEvent, ClientEvent::ChattingPanelHiddenEvent,
    ClientEvent::ChattingNotificationEvent, ClientEvent::GuildEmblemSelectedEvent, ClientEvent::RankingLoadedEvent,
    ClientEvent::AutoEnhancementEvent, ClientEvent::EnhancementEffectDoneEvent, ClientEvent::DuelStartBattleEvent,
    ClientEvent::TranscendEnhancementEvent, ClientEvent::TranscendPanelUpdatedEvent,
    ClientEvent::ComposeEnhancementEvent, ClientEvent::ForgeOpenEvent, ClientEvent::ChatMessageActionEvent,
    ClientEvent::AutoStatSavedEvent, ClientEvent::ReincarnationOpenEvent, ClientEvent::PartyUpdateEvent,
    ClientEvent::PartyPanelVisibilityEvent, ClientEvent::WarehouseEquipmentEvent,
    ClientEvent::RandomQuestDialogOpenEvent, ClientEvent::RandomQuestDialogCloseEvent,
};

// To the world scene too, after the panels that hear them.
const uint16_t kAlsoWorldSceneList[] = {
    GameMessage::FinishTrainingNotify, GameMessage::SendEnergyRes, GameMessage::ChangePetRes,
    GameMessage::ReincarnationRes, GameMessage::GuildMemberListNotify, GameMessage::BanishGuildMemberNotify,
    GameMessage::SendAllEnergyRes, GameMessage::GetGuildOccupationInfoNotify,
    GameMessage::ReceiveEquipmentGuideRewardRes, GameMessage::EnhancementBonusNotify,
    GameMessage::RaidAuctionItemListNotify, GameMessage::RaidAuctionEndNotify, GameMessage::GuildAccountBookNotify,
    GameMessage::GetDonationRankingRes, GameMessage::TotalEventRankingValueNotify, ArenaMessage::StartDuelFail,
    ClientEvent::UserActionMenuEvent,
};

// Types that go to the scene only, in the scene types given.
struct SceneRoute {
    uint16_t type;
    uint8_t sceneMask;
};
const SceneRoute kSceneOnlyRoutes[] = {
    {GameMessage::HelloRes, scenes({SceneType::Title})},
    {GameMessage::DownloadDataRes, scenes({SceneType::Title})},
    {GameMessage::GetUserInfoRes, scenes({SceneType::Title})},
    {ClientEvent::ServerListReadyEvent, scenes({SceneType::Title})},
    {GameMessage::LoadClientDataRes, scenes({SceneType::Lobby})},
    // The lobby lets the player try entering again.
    {GameMessage::ConnectServerFail, scenes({SceneType::Lobby})},
    {GameMessage::LoadClientDataFail, scenes({SceneType::Lobby})},
    {ClientEvent::PrologueActionEvent, scenes({SceneType::Prologue})},
    {GameMessage::CreateUserRes, scenes({SceneType::CharacterMaking})},
    {GameMessage::CreateUserFail, scenes({SceneType::CharacterMaking})},
    {ClientEvent::TutorialFinishedEvent1, scenes({SceneType::CharacterMaking})},
    {ClientEvent::TutorialFinishedEvent2, scenes({SceneType::CharacterMaking})},
    {ClientEvent::TutorialFinishedEvent3, scenes({SceneType::CharacterMaking})},
    {GameMessage::ConnectServerRes, scenes({SceneType::Lobby, SceneType::CharacterMaking})},
    {ArenaMessage::JoinArenaRes, scenes({SceneType::Lobby, SceneType::CharacterMaking})},
    {GameMessage::ChangeAppearanceRes, scenes({SceneType::CharacterMaking, SceneType::World})},
};

using RouteTable = std::unordered_map<uint16_t, Route>;

RouteTable buildRoutes() {
    RouteTable t;
    auto scene = [&](uint16_t type, uint8_t mask) { t[type].sceneMask |= mask; };
    for (const SceneRoute& r : kSceneOnlyRoutes) scene(r.type, r.sceneMask);
    for (uint16_t type : kWorldSceneList) scene(type, scenes({SceneType::World}));
    for (uint16_t type : kAlsoWorldSceneList) scene(type, scenes({SceneType::World}));
    t[GameMessage::StampListNotify].flags |= kStampGate;
    scene(GameMessage::StampListNotify, scenes({SceneType::World}));
    return t;
}

const RouteTable& routes() {
    static const RouteTable table = buildRoutes();
    return table;
}

constexpr size_t kHelloSkipDataCheck = 169;  // last byte of the 170-byte hello body
constexpr size_t kOfflineResultBytes = 40;
constexpr size_t kTouchSlots = 31;

bool sceneTakes(uint16_t type, SceneType scene, bool stampListInLobby) {
    auto it = routes().find(type);
    if (it == routes().end() || !IsValidSceneType(scene)) return false;
    const Route& r = it->second;
    if ((r.flags & kStampGate) && !stampListInLobby) return false;
    return (r.sceneMask & (1u << int(scene))) != 0;
}

}  // namespace

FanOutTargets FanOutTargetsOf(uint16_t type, SceneType scene, bool costumeListInLobby, bool stampListInLobby) {
    FanOutTargets to;
    to.panels = PanelManager::GetInstance()->Hears(type, panel_steps::Road::Controller, costumeListInLobby,
                                                   stampListInLobby);
    to.scene = sceneTakes(type, scene, stampListInLobby);
    return to;
}

void GameController::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    uint16_t type = packet->type();
    if (type == GameMessage::HelloRes) sceneLocked_ = packet->u8(kHelloSkipDataCheck) != 0;
    if (type == GameMessage::OfflineHuntingResultNotify) {
        offlineHuntingResult_.assign(kOfflineResultBytes, 0);
        size_t n = std::min(kOfflineResultBytes, packet->bodyLength());
        if (n) packet->copy(0, offlineHuntingResult_.data(), n);
        return;
    }
    const User* user = World::GetInstance()->GetUser();
    const bool costume = user && user->IsCostumeListReceived(), stamp = user && user->IsStampListReceived();
    if (PanelManager::GetInstance()->HandOn(*packet, panel_steps::Road::Controller, costume, stamp) &&
        packetObserver_)
        packetObserver_(PacketReceiver::Panels, *packet);
    if (sceneTakes(type, currentSceneType_, stamp) && currentScene_) {
        if (NetHandler* handler = dynamic_cast<NetHandler*>(currentScene_)) {
            handler->ProcessPacket(packet);
            if (packetObserver_) packetObserver_(PacketReceiver::Scene, *packet);
        }
    }
}

PacketBase GameController::GetOfflineHuntingResultPacket() const {
    return PacketBase(GameMessage::OfflineHuntingResultNotify, offlineHuntingResult_.data(),
                      offlineHuntingResult_.size());
}

void GameController::ShowResponseWaiting() {
    if (responseWaitingPanel_) responseWaitingPanel_->ShowPanel();
}

void GameController::HideResponseWaiting() {
    if (responseWaitingPanel_) responseWaitingPanel_->HidePanel(false);
}

void GameController::ShowTutorialType(int type) {
    if (tutorialPanel_) tutorialPanel_->SetTutorialType(type);
    char name[32];
    std::snprintf(name, sizeof name, "newbie_test_2_step_%d", type + 10);
    ExternalManager::GetInstance()->WriteEventLog(name, "", "");
}

bool GameController::IsTutorialVisible() const { return tutorialPanel_ && tutorialPanel_->isVisible(); }

void GameController::ShowItemReceiveEffect(int32_t attachmentType, int32_t equipmentType, int16_t dataId,
                                           int64_t amount) {
    itemReceiveQueue_.push_back(ItemReceiveEffectInfo{attachmentType, equipmentType, dataId, amount});
}

void GameController::processItemReceiveEffect(float dt) {
    if (itemReceiveQueue_.empty()) {
        itemReceiveSeconds_ = 1.0f;
        return;
    }
    itemReceiveSeconds_ += dt;
    if (itemReceiveSeconds_ < 0.1f) return;
    itemReceiveSeconds_ = 0;
    PanelManager* pm = PanelManager::GetInstance();
    if (pm->IsVisible(PanelType::ItemReceiveEffectPanel)) return;
    ItemReceiveEffectInfo info = itemReceiveQueue_.front();
    itemReceiveQueue_.pop_front();
    pm->ShowItemReceiveEffectPanel(info.attachmentType, info.equipmentType, info.dataId, info.amount);
}

std::string GameController::GetTimeInfo(int64_t seconds) {
    const DateInfo t = GameLogic::GetDateInfo(int32_t(seconds));
    const int32_t d = t.days, h = t.hours, m = t.minutes, s = t.seconds;
    char buf[64];
    if (d >= 1) std::snprintf(buf, sizeof buf, "%dd %02d:%02d:%02d", d, h, m, s);
    else std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    return buf;
}

std::string GameController::GetTimeInfo2(int64_t seconds) {
    const DateInfo t = GameLogic::GetDateInfo(int32_t(seconds));
    const int32_t d = t.days, h = t.hours, m = t.minutes, s = t.seconds;
    TextManager* tm = TextManager::GetInstance();
    // The texts are formats from the text tables: filled as data, never handed to printf.
    if (d > 0) return TextFormat::Format(tm->GetTextData("LEFT_TIME_DAY_HOUR"), d, h);
    if (h > 0) return TextFormat::Format(tm->GetTextData("LEFT_TIME_HOUR_MIN"), h, m);
    if (m > 0) return TextFormat::Format(tm->GetTextData("LEFT_TIME_MIN_SEC"), m, s);
    return TextFormat::Format(tm->GetTextData("LEFT_TIME_SEC"), s);
}

void GameController::AddTouchInfo(const eng::Vec2& pos) {
    int64_t now = Clock::GetCurrentTimeMS();
    World* world = World::GetInstance();
    if (world->GetGameType() == GameType::Region && world->GetUser() && world->GetUser()->GetHeroLevel() > 5000) {
        if (now - lastTouchTimeMs_ > 2500) {
            touchCounter_ = 1;
            lastTouchTimeMs_ = now;
        } else {
            lastTouchTimeMs_ = now;
            if (touchCounter_ + 1 > 400) {
                touchCounter_ = 0;
                PanelManager::GetInstance()->ShowMacroWarning();
                return;
            }
            ++touchCounter_;
        }
    }
    if (touchList_.size() >= kTouchSlots) touchList_.pop_front();
    for (TouchInfo& t : touchList_) {
        if (t.x == pos.x && t.y == pos.y) {
            if (t.times.size() >= kTouchSlots) t.times.pop_front();
            t.times.push_back(now);
            checkTouchInterval();
            return;
        }
    }
    TouchInfo t;
    t.x = pos.x;
    t.y = pos.y;
    t.times.push_back(now);
    touchList_.push_back(std::move(t));
    checkTouchInterval();
}

void GameController::checkTouchInterval() {
    for (const TouchInfo& t : touchList_) {
        int regular = 0;
        bool haveRef = false;
        int64_t ref = 0, prev = 0;
        bool havePrev = false;
        for (int64_t time : t.times) {
            if (time <= 0) continue;
            if (havePrev) {
                int64_t gap = time > prev ? time - prev : prev - time;
                if (!haveRef) {
                    ref = gap;
                    haveRef = true;
                } else if ((gap > ref ? gap - ref : ref - gap) <= 49) {
                    ++regular;
                }
            }
            prev = time;
            havePrev = true;
        }
        if (regular > 10) {
            touchList_.clear();
            PanelManager* pm = PanelManager::GetInstance();
            if (!pm->IsVisible() && World::GetInstance()->GetGameType() == GameType::Region)
                pm->ShowMacroWarning();
            return;
        }
    }
}

void GameController::ResetTouchInfoList() { touchList_.clear(); }
