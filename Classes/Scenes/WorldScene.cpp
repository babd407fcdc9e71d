#include "Classes/Scenes/WorldScene.h"

#include <cstdlib>
#include <ctime>
#include <unordered_map>

#include "Classes/App/GameController.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Hud/UiTouchEffect.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/engine/EventDispatcher.h"

namespace {

constexpr float kWorldTouchEffectScale = 0.5f;
constexpr int16_t kWorldLobbyRegion = 0;
constexpr size_t kWorldMoneyReasonOffset = 0;
constexpr size_t kWorldPremiumNameLengthOffset = 4;

// Where the scene sends a message of its lists.
enum class WorldSceneTo : uint8_t { ViewThenHud, View, Hud };

// View, then HUD.
const uint16_t kWorldViewAndHud[] = {
    GameMessage::CreateUserNameRes, GameMessage::ChangeEquipmentRes, GameMessage::CloseRaidNotify,
    GameMessage::RaidStatusNotify, GameMessage::ChangePetRes, GameMessage::ChangeCostumeRes,
    GameMessage::CloseRegionNotify, GameMessage::RegionRewardNotify, GameMessage::FinishTowerNotify,
    GameMessage::GuildInfoNotify, GameMessage::GuildMemberListNotify, GameMessage::LeaveGuildRes,
    GameMessage::ChangeEquipmentDeckRes, GameMessage::FinishRankerCutNotify, GameMessage::BossChallengeClearNotify,
    GameMessage::FinishDungeonNotify, ArenaMessage::RegionUserEnterNotify, ArenaMessage::RegionUserLeaveNotify,
    ArenaMessage::PlayInfoNotify, ArenaMessage::ChangeCreatureStateNotify, ArenaMessage::SkillNotify,
    ArenaMessage::EffectNotify, ArenaMessage::LevelUpNotify, ArenaMessage::HpInfoNotify,
};

// View only.
const uint16_t kWorldViewOnly[] = {
    ArenaMessage::RaidUserEnterNotify, ArenaMessage::RaidUserLeaveNotify, ArenaMessage::MoveNotify,
    ArenaMessage::EmoticonNotify, ArenaMessage::CreatureEquipmentChangedNotify, ArenaMessage::PetChangedNotify,
};

// HUD only: server messages, then client events.
const uint16_t kWorldHudOnly[] = {
    GameMessage::RetrievePrivateStoreRes, GameMessage::RefreshPrivateStoreRes, GameMessage::BuyEquipmentRes,
    GameMessage::SellEquipmentListRes, GameMessage::EnhanceEquipmentRes, GameMessage::FinishTrainingNotify,
    GameMessage::LevelUpNotify, GameMessage::EquipmentUpdateSyncNotify, GameMessage::BattleParameterSyncNotify,
    GameMessage::MessageNotify, GameMessage::UpdateMissionNotify, GameMessage::MailNotify,
    GameMessage::ReceiveMailAttachmentRes, GameMessage::EquipmentListNotify, GameMessage::BuyShopItemRes,
    GameMessage::SendEnergyRes, GameMessage::ChangeChannelRes, GameMessage::ReceiveMissionRewardRes,
    GameMessage::ReceiveAdRewardRes, GameMessage::ExchangeCraftItemRes, GameMessage::FeverNotify,
    GameMessage::SellGroceryRes, GameMessage::OpenRaidNotify, GameMessage::RaidRewardNotify,
    GameMessage::ChangeLockStateRes, GameMessage::BuyCostumeRes, GameMessage::ContentsResetTimeNotify,
    GameMessage::ChangeEquipmentOptionRes, GameMessage::OpenRegionNotify, GameMessage::ReincarnationRes,
    GameMessage::SkillListNotify, GameMessage::UpgradeSkillRes, GameMessage::DisassembleEquipmentListRes,
    GameMessage::ChangeAppearanceRes, GameMessage::RequestAttendanceRes, GameMessage::RequestAttendanceFail,
    GameMessage::RetrieveRandomStoreRes, GameMessage::RefreshRandomStoreRes, GameMessage::BuyRandomStoreItemRes,
    GameMessage::PartyRewardNotify, GameMessage::ReportChattingViolationRes, GameMessage::CreateGuildRes,
    GameMessage::ApplyGuildRes, GameMessage::RefuseGuildInvitationRes, GameMessage::DisbandGuildRes,
    GameMessage::BanishGuildMemberRes, GameMessage::BanishGuildMemberNotify, GameMessage::UpdateGuildInfoRes,
    GameMessage::ChangeGuildMemberGradeRes, GameMessage::GetGuildRecommendationRes, GameMessage::SearchGuildRes,
    GameMessage::GuildContributionNotify, GameMessage::SendAllEnergyRes, GameMessage::GetGuildOccupationInfoNotify,
    GameMessage::TransformEquipmentRes, GameMessage::EquipmentGuideListNotify,
    GameMessage::ReceiveEquipmentGuideRewardRes, GameMessage::StrengthenSoulRes, GameMessage::EnhancementBonusNotify,
    GameMessage::ChangeActionSkillRes, GameMessage::RaidAuctionItemListNotify, GameMessage::RaidAuctionEndNotify,
    GameMessage::RaidAuctionProgressInfoNotify, GameMessage::RankerKillCountNotify, GameMessage::BuyAllEquipmentRes,
    GameMessage::KingdomQuestListNotify, GameMessage::KingdomTaxNotify, GameMessage::GuildAccountBookNotify,
    GameMessage::FinishTutorialRes, GameMessage::InviteBattleGroupNotify, GameMessage::JoinBattleGroupNotify,
    GameMessage::DisbandBattleGroupNotify, GameMessage::DelegateBattleGroupNotify,
    GameMessage::BanishBattleGroupMemberNotify, GameMessage::LeaveBattleGroupNotify,
    GameMessage::SendBattleGroupMemberInfoNotify, GameMessage::ChangeActionSkillDeckRes,
    GameMessage::MissionCompleteImmediatelyRes, GameMessage::UpgradeTranscendRes, GameMessage::GetDonationRankingRes,
    GameMessage::WarehouseEquipmentRes, GameMessage::RandomQuestNotify, GameMessage::EquipmentComposeRes,
    GameMessage::TotalEventRankingValueNotify, ArenaMessage::SkillFail, ArenaMessage::UsePotionRes,
    ArenaMessage::ChangeAttackModeRes, ArenaMessage::UsePetRes, ArenaMessage::ReviveRes,
    ClientEvent::CharacterTabOpenEvent, ClientEvent::CreatureReturnCompletedEvent,
    ClientEvent::CreatureAddedToWorldEvent, ClientEvent::CreatureDeadEffectEvent, ClientEvent::PackageShopOpenEvent,
    ClientEvent::IapShopOpenEvent, ClientEvent::GoldShopOpenEvent, ClientEvent::RubyShopOpenEvent,
    ClientEvent::PotionShopOpenEvent, ClientEvent::WorldMapOpenEvent, ClientEvent::ChattingPanelHiddenEvent,
    ClientEvent::ChattingNotificationEvent, ClientEvent::GuildEmblemSelectedEvent, ClientEvent::RankingLoadedEvent,
    ClientEvent::AutoEnhancementEvent, ClientEvent::EnhancementEffectDoneEvent, ClientEvent::DuelStartBattleEvent,
    ClientEvent::TranscendEnhancementEvent, ClientEvent::TranscendPanelUpdatedEvent,
    ClientEvent::ComposeEnhancementEvent, ClientEvent::ForgeOpenEvent, ClientEvent::ChatMessageActionEvent,
    ClientEvent::AutoStatSavedEvent, ClientEvent::UserActionMenuEvent, ClientEvent::ReincarnationOpenEvent,
    ClientEvent::PartyUpdateEvent, ClientEvent::PartyPanelVisibilityEvent, ClientEvent::WarehouseEquipmentEvent,
    ClientEvent::RandomQuestDialogOpenEvent, ClientEvent::RandomQuestDialogCloseEvent,
    ClientEvent::TodayWorkGoEvent, ClientEvent::RandomQuestGoEvent,
};

using WorldRouteTable = std::unordered_map<uint16_t, WorldSceneTo>;

WorldRouteTable buildWorldRoutes() {
    WorldRouteTable t;
    for (uint16_t id : kWorldViewAndHud) t.emplace(id, WorldSceneTo::ViewThenHud);
    for (uint16_t id : kWorldViewOnly) t.emplace(id, WorldSceneTo::View);
    for (uint16_t id : kWorldHudOnly) t.emplace(id, WorldSceneTo::Hud);
    return t;
}

const WorldRouteTable& worldRoutes() {
    static const WorldRouteTable table = buildWorldRoutes();
    return table;
}

// The game types whose view and HUD run.
bool worldIsPlayType(GameType t) {
    switch (t) {
        case GameType::Training:
        case GameType::Raid:
        case GameType::Region:
        case GameType::Tower:
        case GameType::GuildOccupation:
        case GameType::RankerCut:
        case GameType::Dungeon: return true;
        default: return false;
    }
}

bool worldInPlay() { return worldIsPlayType(World::GetInstance()->GetGameType()); }

}  // namespace

WorldScene::WorldScene() = default;

WorldScene::~WorldScene() = default;

bool WorldScene::init() {
    if (!eng::ColourLayer::init()) return false;
    setColor(eng::Color3B::BLACK);
    if (eng::KeyListener* keys = eng::KeyListener::create()) {
        keys->onKeyReleased = [this](int code, eng::Event* e) { onKeyReleased(code, e); };
        eng::dispatcher().addListener(keys, this);
    }
    std::srand(unsigned(Clock::GetCurrentTimeS()));
    ptWorld_ = std::make_unique<PTWorld>();
    ptWorld_->Init(this);
    ptWorld_->SetVisible(false);
    uiWorld_ = std::make_unique<UiWorld>();
    uiWorld_->Init(this);
    uiWorld_->SetVisible(false);
    touchEffect_ = std::make_unique<UiTouchEffect>();
    touchEffect_->Init(this, kWorldTouchEffectScale);
    User* user = World::GetInstance()->GetUser();
    if (!user) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no player for the world scene", LOG_SRC);
        return false;
    }
    lastGold_ = user->GetGold();
    lastRuby_ = user->GetRuby();
    lastDimensionStone_ = user->GetRecord().energy();
    NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    if (GameChannel* game = net ? net->GetGameChannel() : nullptr) game->SendEnterRegionReq(kWorldLobbyRegion, false);
    else Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,no game connection to enter the lobby", LOG_SRC);
    buildCurrencyFrames();
    initPremiumBuffNotification();
    return true;
}

void WorldScene::update(float dt) {
    if (!ready_ || !worldInPlay()) return;
    if (ptWorld_) ptWorld_->Update(dt);
    if (uiWorld_) uiWorld_->UpdateUi(dt);
}

PTWorld* WorldScene::GetPTWorld() const { return worldInPlay() ? ptWorld_.get() : nullptr; }

UiWorld* WorldScene::GetUiWorld() const { return worldInPlay() ? uiWorld_.get() : nullptr; }

void WorldScene::setVisibleByGameMode() {
    if (!worldInPlay()) return;
    if (ptWorld_) ptWorld_->SetVisible(true);
    if (uiWorld_) uiWorld_->SetVisible(true);
}

void WorldScene::onKeyReleased(int keyCode, eng::Event* event) {
    if (uiWorld_) uiWorld_->OnKeyReleased(keyCode, event);
}

void WorldScene::TouchBackKey(int keyCode, eng::Event* event) { onKeyReleased(keyCode, event); }

void WorldScene::ShowTouchEffect(const eng::Vec2& point) {
    if (ready_ && touchEffect_) touchEffect_->ShowTouchEffect(point);
}

void WorldScene::ReplaceParts(std::unique_ptr<PTWorld> view, std::unique_ptr<UiWorld> hud) {
    if (view) ptWorld_ = std::move(view);
    if (hud) uiWorld_ = std::move(hud);
}

void WorldScene::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    auto view = [&] {
        if (ptWorld_) ptWorld_->ProcessPacket(packet);
    };
    auto hud = [&] {
        if (uiWorld_) uiWorld_->ProcessPacket(packet);
    };
    switch (packet->type()) {
        case GameMessage::UpdateMoneyNotify:
            updateMoney(UpdateMoneyReason(packet->i8(kWorldMoneyReasonOffset)));
            PanelManager::GetInstance()->ProcessPacket(packet);
            return;
        case GameMessage::ChargeEnergyRes: updateDimensionStone(); return;
        case GameMessage::ItemListNotify:
            showAcquiredItem(*packet);
            hud();
            return;
        case GameMessage::PremiumBuffNotify:
            if (packet->i8(kWorldPremiumNameLengthOffset) <= 0) return;
            showPremiumBanner(*packet);
            view();
            hud();
            return;
        case ArenaMessage::EnterRegionBattleNotify:
            updateAll();
            placeFramesForRegion();
            view();
            hud();
            setVisibleByGameMode();
            ready_ = true;
            if (GameController* gc = GameController::GetInstance()) gc->ResetTouchInfoList();
            return;
        case ArenaMessage::EnterRaidBattleNotify:
        case ArenaMessage::EnterDuelBattleNotify:
            updateAll();
            view();
            hud();
            setVisibleByGameMode();
            for (int kind : {CURRENCY_FRAME_GOLD, CURRENCY_FRAME_RUBY, CURRENCY_FRAME_DIMENSION_STONE})
                if (eng::Node* f = currencyFrame(kind)) f->setVisible(false);
            return;
        default: break;
    }
    auto it = worldRoutes().find(packet->type());
    if (it == worldRoutes().end()) return;
    switch (it->second) {
        case WorldSceneTo::ViewThenHud:
            view();
            hud();
            break;
        case WorldSceneTo::View: view(); break;
        case WorldSceneTo::Hud: hud(); break;
    }
}
