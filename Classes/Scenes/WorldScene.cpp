#include "Classes/Scenes/WorldScene.h"

#include <cstdlib>
#include <ctime>

#include "Classes/App/GameController.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Hud/UiTouchEffect.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/Listeners.h"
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
    if (GameChannel* game = net ? net->GetGameChannel() : nullptr) game->Send(kEnterRegionReq, kWorldLobbyRegion, false);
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

// What the scene hears when the controller hands it on: its own steps, then
// the battle-field view and the HUD root in that order.
const Hears<WorldScene> WorldScene::kHears[] = {
    {GameMessage::UpdateMoneyNotify, &WorldScene::moneyChanged},
    {GameMessage::ChargeEnergyRes, &WorldScene::dimensionStoneChanged},
    {GameMessage::ItemListNotify, &WorldScene::itemsArrived},
    {GameMessage::PremiumBuffNotify, &WorldScene::premiumBuffStarted},
    {ArenaMessage::EnterRegionBattleNotify, &WorldScene::regionEntered},
    {ArenaMessage::EnterRaidBattleNotify, &WorldScene::battleEntered},
    {ArenaMessage::EnterDuelBattleNotify, &WorldScene::battleEntered},
    {GameMessage::CreateUserNameRes, &WorldScene::toViewThenHud},
    {GameMessage::ChangeEquipmentRes, &WorldScene::toViewThenHud},
    {GameMessage::CloseRaidNotify, &WorldScene::toViewThenHud},
    {GameMessage::RaidStatusNotify, &WorldScene::toViewThenHud},
    {GameMessage::ChangePetRes, &WorldScene::toViewThenHud},
    {GameMessage::ChangeCostumeRes, &WorldScene::toViewThenHud},
    {GameMessage::CloseRegionNotify, &WorldScene::toViewThenHud},
    {GameMessage::RegionRewardNotify, &WorldScene::toViewThenHud},
    {GameMessage::FinishTowerNotify, &WorldScene::toViewThenHud},
    {GameMessage::GuildInfoNotify, &WorldScene::toViewThenHud},
    {GameMessage::GuildMemberListNotify, &WorldScene::toViewThenHud},
    {GameMessage::LeaveGuildRes, &WorldScene::toViewThenHud},
    {GameMessage::ChangeEquipmentDeckRes, &WorldScene::toViewThenHud},
    {GameMessage::FinishRankerCutNotify, &WorldScene::toViewThenHud},
    {GameMessage::BossChallengeClearNotify, &WorldScene::toViewThenHud},
    {GameMessage::FinishDungeonNotify, &WorldScene::toViewThenHud},
    {ArenaMessage::RegionUserEnterNotify, &WorldScene::toViewThenHud},
    {ArenaMessage::RegionUserLeaveNotify, &WorldScene::toViewThenHud},
    {ArenaMessage::PlayInfoNotify, &WorldScene::toViewThenHud},
    {ArenaMessage::ChangeCreatureStateNotify, &WorldScene::toViewThenHud},
    {ArenaMessage::SkillNotify, &WorldScene::toViewThenHud},
    {ArenaMessage::EffectNotify, &WorldScene::toViewThenHud},
    {ArenaMessage::LevelUpNotify, &WorldScene::toViewThenHud},
    {ArenaMessage::HpInfoNotify, &WorldScene::toViewThenHud},
    {ArenaMessage::RaidUserEnterNotify, &WorldScene::toView},
    {ArenaMessage::RaidUserLeaveNotify, &WorldScene::toView},
    {ArenaMessage::MoveNotify, &WorldScene::toView},
    {ArenaMessage::EmoticonNotify, &WorldScene::toView},
    {ArenaMessage::CreatureEquipmentChangedNotify, &WorldScene::toView},
    {ArenaMessage::PetChangedNotify, &WorldScene::toView},
    {GameMessage::RetrievePrivateStoreRes, &WorldScene::toHud},
    {GameMessage::RefreshPrivateStoreRes, &WorldScene::toHud},
    {GameMessage::BuyEquipmentRes, &WorldScene::toHud},
    {GameMessage::SellEquipmentListRes, &WorldScene::toHud},
    {GameMessage::EnhanceEquipmentRes, &WorldScene::toHud},
    {GameMessage::FinishTrainingNotify, &WorldScene::toHud},
    {GameMessage::LevelUpNotify, &WorldScene::toHud},
    {GameMessage::EquipmentUpdateSyncNotify, &WorldScene::toHud},
    {GameMessage::BattleParameterSyncNotify, &WorldScene::toHud},
    {GameMessage::MessageNotify, &WorldScene::toHud},
    {GameMessage::UpdateMissionNotify, &WorldScene::toHud},
    {GameMessage::MailNotify, &WorldScene::toHud},
    {GameMessage::ReceiveMailAttachmentRes, &WorldScene::toHud},
    {GameMessage::EquipmentListNotify, &WorldScene::toHud},
    {GameMessage::BuyShopItemRes, &WorldScene::toHud},
    {GameMessage::SendEnergyRes, &WorldScene::toHud},
    {GameMessage::ChangeChannelRes, &WorldScene::toHud},
    {GameMessage::ReceiveMissionRewardRes, &WorldScene::toHud},
    {GameMessage::ReceiveAdRewardRes, &WorldScene::toHud},
    {GameMessage::ExchangeCraftItemRes, &WorldScene::toHud},
    {GameMessage::FeverNotify, &WorldScene::toHud},
    {GameMessage::SellGroceryRes, &WorldScene::toHud},
    {GameMessage::OpenRaidNotify, &WorldScene::toHud},
    {GameMessage::RaidRewardNotify, &WorldScene::toHud},
    {GameMessage::ChangeLockStateRes, &WorldScene::toHud},
    {GameMessage::BuyCostumeRes, &WorldScene::toHud},
    {GameMessage::ContentsResetTimeNotify, &WorldScene::toHud},
    {GameMessage::ChangeEquipmentOptionRes, &WorldScene::toHud},
    {GameMessage::OpenRegionNotify, &WorldScene::toHud},
    {GameMessage::ReincarnationRes, &WorldScene::toHud},
    {GameMessage::SkillListNotify, &WorldScene::toHud},
    {GameMessage::UpgradeSkillRes, &WorldScene::toHud},
    {GameMessage::DisassembleEquipmentListRes, &WorldScene::toHud},
    {GameMessage::ChangeAppearanceRes, &WorldScene::toHud},
    {GameMessage::RequestAttendanceRes, &WorldScene::toHud},
    {GameMessage::RequestAttendanceFail, &WorldScene::toHud},
    {GameMessage::RetrieveRandomStoreRes, &WorldScene::toHud},
    {GameMessage::RefreshRandomStoreRes, &WorldScene::toHud},
    {GameMessage::BuyRandomStoreItemRes, &WorldScene::toHud},
    {GameMessage::PartyRewardNotify, &WorldScene::toHud},
    {GameMessage::ReportChattingViolationRes, &WorldScene::toHud},
    {GameMessage::CreateGuildRes, &WorldScene::toHud},
    {GameMessage::ApplyGuildRes, &WorldScene::toHud},
    {GameMessage::RefuseGuildInvitationRes, &WorldScene::toHud},
    {GameMessage::DisbandGuildRes, &WorldScene::toHud},
    {GameMessage::BanishGuildMemberRes, &WorldScene::toHud},
    {GameMessage::BanishGuildMemberNotify, &WorldScene::toHud},
    {GameMessage::UpdateGuildInfoRes, &WorldScene::toHud},
    {GameMessage::ChangeGuildMemberGradeRes, &WorldScene::toHud},
    {GameMessage::GetGuildRecommendationRes, &WorldScene::toHud},
    {GameMessage::SearchGuildRes, &WorldScene::toHud},
    {GameMessage::GuildContributionNotify, &WorldScene::toHud},
    {GameMessage::SendAllEnergyRes, &WorldScene::toHud},
    {GameMessage::GetGuildOccupationInfoNotify, &WorldScene::toHud},
    {GameMessage::TransformEquipmentRes, &WorldScene::toHud},
    {GameMessage::EquipmentGuideListNotify, &WorldScene::toHud},
    {GameMessage::ReceiveEquipmentGuideRewardRes, &WorldScene::toHud},
    {GameMessage::StrengthenSoulRes, &WorldScene::toHud},
    {GameMessage::EnhancementBonusNotify, &WorldScene::toHud},
    {GameMessage::ChangeActionSkillRes, &WorldScene::toHud},
    {GameMessage::RaidAuctionItemListNotify, &WorldScene::toHud},
    {GameMessage::RaidAuctionEndNotify, &WorldScene::toHud},
    {GameMessage::RaidAuctionProgressInfoNotify, &WorldScene::toHud},
    {GameMessage::RankerKillCountNotify, &WorldScene::toHud},
    {GameMessage::BuyAllEquipmentRes, &WorldScene::toHud},
    {GameMessage::KingdomQuestListNotify, &WorldScene::toHud},
    {GameMessage::KingdomTaxNotify, &WorldScene::toHud},
    {GameMessage::GuildAccountBookNotify, &WorldScene::toHud},
    {GameMessage::FinishTutorialRes, &WorldScene::toHud},
    {GameMessage::InviteBattleGroupNotify, &WorldScene::toHud},
    {GameMessage::JoinBattleGroupNotify, &WorldScene::toHud},
    {GameMessage::DisbandBattleGroupNotify, &WorldScene::toHud},
    {GameMessage::DelegateBattleGroupNotify, &WorldScene::toHud},
    {GameMessage::BanishBattleGroupMemberNotify, &WorldScene::toHud},
    {GameMessage::LeaveBattleGroupNotify, &WorldScene::toHud},
    {GameMessage::SendBattleGroupMemberInfoNotify, &WorldScene::toHud},
    {GameMessage::ChangeActionSkillDeckRes, &WorldScene::toHud},
    {GameMessage::MissionCompleteImmediatelyRes, &WorldScene::toHud},
    {GameMessage::UpgradeTranscendRes, &WorldScene::toHud},
    {GameMessage::GetDonationRankingRes, &WorldScene::toHud},
    {GameMessage::WarehouseEquipmentRes, &WorldScene::toHud},
    {GameMessage::RandomQuestNotify, &WorldScene::toHud},
    {GameMessage::EquipmentComposeRes, &WorldScene::toHud},
    {GameMessage::TotalEventRankingValueNotify, &WorldScene::toHud},
    {ArenaMessage::SkillFail, &WorldScene::toHud},
    {ArenaMessage::UsePotionRes, &WorldScene::toHud},
    {ArenaMessage::ChangeAttackModeRes, &WorldScene::toHud},
    {ArenaMessage::UsePetRes, &WorldScene::toHud},
    {ArenaMessage::ReviveRes, &WorldScene::toHud},
    {ClientEvent::CharacterTabOpenEvent, &WorldScene::toHud},
    {ClientEvent::CreatureReturnCompletedEvent, &WorldScene::toHud},
    {ClientEvent::CreatureAddedToWorldEvent, &WorldScene::toHud},
    {ClientEvent::CreatureDeadEffectEvent, &WorldScene::toHud},
    {ClientEvent::PackageShopOpenEvent, &WorldScene::toHud},
    {ClientEvent::IapShopOpenEvent, &WorldScene::toHud},
    {ClientEvent::GoldShopOpenEvent, &WorldScene::toHud},
    {ClientEvent::RubyShopOpenEvent, &WorldScene::toHud},
    {ClientEvent::WorldMapOpenEvent, &WorldScene::toHud},
    {ClientEvent::ChattingPanelHiddenEvent, &WorldScene::toHud},
    {ClientEvent::ChattingNotificationEvent, &WorldScene::toHud},
    {ClientEvent::GuildEmblemSelectedEvent, &WorldScene::toHud},
    {ClientEvent::RankingLoadedEvent, &WorldScene::toHud},
    {ClientEvent::AutoEnhancementEvent, &WorldScene::toHud},
    {ClientEvent::EnhancementEffectDoneEvent, &WorldScene::toHud},
    {ClientEvent::DuelStartBattleEvent, &WorldScene::toHud},
    {ClientEvent::TranscendEnhancementEvent, &WorldScene::toHud},
    {ClientEvent::TranscendPanelUpdatedEvent, &WorldScene::toHud},
    {ClientEvent::ComposeEnhancementEvent, &WorldScene::toHud},
    {ClientEvent::ForgeOpenEvent, &WorldScene::toHud},
    {ClientEvent::ChatMessageActionEvent, &WorldScene::toHud},
    {ClientEvent::AutoStatSavedEvent, &WorldScene::toHud},
    {ClientEvent::UserActionMenuEvent, &WorldScene::toHud},
    {ClientEvent::ReincarnationOpenEvent, &WorldScene::toHud},
    {ClientEvent::PartyUpdateEvent, &WorldScene::toHud},
    {ClientEvent::PartyPanelVisibilityEvent, &WorldScene::toHud},
    {ClientEvent::WarehouseEquipmentEvent, &WorldScene::toHud},
    {ClientEvent::RandomQuestDialogOpenEvent, &WorldScene::toHud},
    {ClientEvent::RandomQuestDialogCloseEvent, &WorldScene::toHud},
    {ClientEvent::RandomQuestGoEvent, &WorldScene::toHud},
    {ArenaMessage::StartDuelFail, &WorldScene::heardOnly},
    {ClientEvent::Event10006, &WorldScene::heardOnly},
    {GameMessage::StampListNotify, &WorldScene::heardOnly},
};

// Posted to the scene itself, never handed on by the controller.
const Hears<WorldScene> WorldScene::kHearsPosted[] = {
    {ClientEvent::PotionShopOpenEvent, &WorldScene::toHud},
    {ClientEvent::TodayWorkGoEvent, &WorldScene::toHud},
};

HearsSpan<WorldScene> WorldScene::Hearing() { return HearsOf(kHears); }

void WorldScene::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    if (!HearOwn(*this, Hearing(), *packet)) HearOwn(*this, HearsOf(kHearsPosted), *packet);
}

void WorldScene::toView(const PacketBase& packet) {
    if (ptWorld_) ptWorld_->ProcessPacket(&packet);
}

void WorldScene::toHud(const PacketBase& packet) {
    if (uiWorld_) uiWorld_->ProcessPacket(&packet);
}

void WorldScene::toViewThenHud(const PacketBase& packet) {
    toView(packet);
    toHud(packet);
}

// Handed to the scene, which has nothing to do with it yet.
void WorldScene::heardOnly(const PacketBase&) {}

void WorldScene::moneyChanged(const PacketBase& packet) {
    updateMoney(UpdateMoneyReason(packet.i8(kWorldMoneyReasonOffset)));
    PanelManager::GetInstance()->HandOn(packet, panel_steps::Road::Hud, false, false);
}

void WorldScene::dimensionStoneChanged(const PacketBase&) { updateDimensionStone(); }

void WorldScene::itemsArrived(const PacketBase& packet) {
    showAcquiredItem(packet);
    toHud(packet);
}

void WorldScene::premiumBuffStarted(const PacketBase& packet) {
    if (packet.i8(kWorldPremiumNameLengthOffset) <= 0) return;
    showPremiumBanner(packet);
    toViewThenHud(packet);
}

void WorldScene::regionEntered(const PacketBase& packet) {
    updateAll();
    placeFramesForRegion();
    toViewThenHud(packet);
    setVisibleByGameMode();
    ready_ = true;
    if (GameController* gc = GameController::GetInstance()) gc->ResetTouchInfoList();
}

void WorldScene::battleEntered(const PacketBase& packet) {
    updateAll();
    toViewThenHud(packet);
    setVisibleByGameMode();
    for (int kind : {CURRENCY_FRAME_GOLD, CURRENCY_FRAME_RUBY, CURRENCY_FRAME_DIMENSION_STONE})
        if (eng::Node* f = currencyFrame(kind)) f->setVisible(false);
}
