#include "Classes/Player/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/StoredSettings.h"
#include "Classes/App/TimerManager.h"
#include "Classes/Battle/Battle.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/EventImage.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Net/CheckNotificationsTimerEvent.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/CraftingMessages.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Raid/Raid.h"
#include "Classes/Social/Notice.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/RaidTables.h"
#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

namespace {

// The tutorial after which finished plays may show an ad.
constexpr int32_t kWorldAdsTutorial = 14;
// The bought ad boost: a premium item.
constexpr int8_t kWorldAdBoostItemType = ITEM_TYPE_PREMIUM;
constexpr int16_t kWorldAdBoostItemId = 3;
// At most this many full-screen ads shown before no more are offered.
constexpr int32_t kWorldMaxFullAds = 2;
// The region kind whose open state the world keeps.
constexpr int8_t kWorldKeptRegionKind = 9;
// The anti-macro report goes out at the third failure.
constexpr int32_t kWorldMacroFailuresBeforeReport = 2;
constexpr int8_t kWorldMacroReportValue = 1;
// The enhancement bonus refreshes this daily to-do item.
constexpr int kWorldTodayWorkEnhanceBonus = 1;
// Record sizes of the notice lists.
constexpr size_t kWorldNoticeSize = ClientGamePacket::NoticeInfo::kSize;
constexpr size_t kWorldFlowNoticeSize = ClientGamePacket::FlowNoticeInfo::kSize;
// ConnectServerRes: the costume schedule and the event ranking in force.
constexpr size_t kWorldLoginCostumeSchedule = 4605;
constexpr size_t kWorldLoginEventRanking = 4606;
// ContentsResetTimeNotify: the reset times from offset 4.
constexpr size_t kWorldResetTimesAt = 4;

NetworkConnector* worldConnector() {
    return Singleton<GameManager>::Exists() ? GameManager::GetInstance()->GetNetworkConnector() : nullptr;
}

int64_t worldServerTime() {
    const NetworkConnector* c = worldConnector();
    return c ? c->GetServerTime() : Clock::GetCurrentTimeS();
}

GameChannel* worldGameChannel() {
    NetworkConnector* c = worldConnector();
    return c ? c->GetGameChannel() : nullptr;
}

StoredData* worldStored() {
    return Singleton<GameManager>::Exists() ? GameManager::GetInstance()->GetStoredData() : nullptr;
}

bool worldBattleOn(GameType t) {
    return t == GameType::Training || (t >= GameType::Raid && t <= GameType::Dungeon);
}

bool worldRaidTypeInRange(int t) { return t >= 0 && t < World::kRaidTypes; }

}  // namespace

// --- the router's rows ---

enum class WorldTo : uint8_t { None, User, Battle, Raid };

// A hook returns false to stop the row there.
using WorldHook = bool (*)(World& world, const PacketBase& packet);

struct World::Route {
    uint16_t id;
    WorldHook before;
    WorldTo to[2];
    WorldHook after;
};

struct WorldRouteHooks {
    static bool login(World& w, const PacketBase& p) {
        w.costumeScheduleId = p.i8(kWorldLoginCostumeSchedule);
        w.eventRankingDataId = p.i8(kWorldLoginEventRanking);
        return true;
    }
    static bool notices(World& w, const PacketBase& p) {
        PacketList list = p.list(0, kWorldNoticeSize);
        for (int i = 0; i < list.count() && w.notice; ++i) {
            ClientGamePacket::NoticeInfo info;
            if (info.Load(list.entry(i))) w.notice->LoadNotice(info);
        }
        return true;
    }
    static bool flowNotices(World& w, const PacketBase& p) {
        PacketList list = p.list(0, kWorldFlowNoticeSize);
        for (int i = 0; i < list.count() && w.notice; ++i) {
            ClientGamePacket::FlowNoticeInfo info;
            if (info.Load(list.entry(i))) w.notice->LoadFlowNotice(info);
        }
        return true;
    }
    static bool fever(World& w, const PacketBase& p) {
        w.feverDataId = p.i16(0);
        w.feverEndTime = p.i32(2);
        return true;
    }
    static const RaidInfoData* raidInfo(int16_t id) {
        const CommonData* tables = GameData::GetInstance()->GetCommonData();
        return tables ? tables->GetRaidInfoData(id) : nullptr;
    }
    static bool raidOpenState(World& w, const PacketBase& p, bool open) {
        int16_t id = p.i16(0);
        const RaidInfoData* raid = raidInfo(id);
        if (!raid) return true;
        if (!worldRaidTypeInRange(raid->raidType)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid raid type, raidId:%d, raidType:%d", LOG_SRC, int(id),
                       int(raid->raidType));
            return true;
        }
        w.openRaidDataId[raid->raidType] = id;
        w.raidOpen[raid->raidType] = open;
        return true;
    }
    static bool openRaid(World& w, const PacketBase& p) { return raidOpenState(w, p, true); }
    static bool closeRaid(World& w, const PacketBase& p) { return raidOpenState(w, p, false); }
    static bool raidInfoRes(World& w, const PacketBase& p) {
        int16_t id = p.i16(0);
        const RaidInfoData* raid = raidInfo(id);
        if (!raid) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,raid info data is null, raid id: %d", LOG_SRC, int(id));
            return false;
        }
        if (!worldRaidTypeInRange(raid->raidType)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid raid type, raidId:%d, raidType:%d", LOG_SRC, int(id),
                       int(raid->raidType));
            return false;
        }
        w.raidOpen[raid->raidType] = p.i8(2) == 1;
        return true;
    }
    static bool resetTimes(World& w, const PacketBase& p) {
        const int64_t now = worldServerTime();
        for (int i = 0; i < World::kResetCountdowns; ++i)
            w.resetCountdown[i] = int64_t(p.i32(kWorldResetTimesAt + 4 * size_t(i))) - now;
        return true;
    }
    static bool openRegion(World& w, const PacketBase& p) {
        if (p.i8(0) != kWorldKeptRegionKind) return false;
        w.region9Open = true;
        return true;
    }
    static bool closeRegion(World& w, const PacketBase& p) {
        if (p.i8(0) != kWorldKeptRegionKind) return false;
        w.region9Open = false;
        return true;
    }
    static bool showAds(World& w, const PacketBase& p) {
        if (w.CheckShowAdsNotification(p.type())) w.AddNotification(NOTIFICATION_SHOW_ADS);
        return true;
    }
    static bool enhanceBonus(World& w, const PacketBase& p) {
        w.enhanceBonusScheduleId = p.i16(0);
        w.enhanceBonusEndTime = p.i32(2);
        ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_MINI_GAME);
        TodayWork::GetInstance()->UpdateState(kWorldTodayWorkEnhanceBonus);
        return true;
    }
    static bool topRankers(World& w, const PacketBase& p) {
        std::memset(w.topRankerList, 0, sizeof w.topRankerList);
        p.copy(0, w.topRankerList, std::min(sizeof w.topRankerList, p.bodyLength()));
        return true;
    }
    static bool characterSlots(World& w, const PacketBase& p) {
        std::memset(w.characterSlotInfo, 0, sizeof w.characterSlotInfo);
        p.copy(0, w.characterSlotInfo, std::min(sizeof w.characterSlotInfo, p.bodyLength()));
        return true;
    }
    static bool premiumBuff(World& w, const PacketBase& p) {
        w.premiumBuffEndTime = p.i32(0);
        return true;
    }
    static bool totalEventRanking(World& w, const PacketBase& p) {
        w.totalEventRankingValue = p.i64(0);
        return true;
    }
    static bool enterRegion(World& w, const PacketBase& p) {
        w.eventImage = std::make_unique<EventImage>();
        w.eventImage->Init();
        w.SetGameType(GameType(p.i8(0)));
        w.regionId = p.i16(1);
        return true;
    }
    static bool saveChangedSettings(World&, const PacketBase&) {
        StoredData* stored = worldStored();
        if (stored && stored->IsChanged())
            if (GameChannel* channel = worldGameChannel()) SendSaveClientDataReq(*channel);
        return true;
    }
    static bool enterRaid(World& w, const PacketBase&) {
        w.SetGameType(GameType::Raid);
        w.regionId = 0;
        return true;
    }
    static bool enterDuel(World& w, const PacketBase&) {
        w.SetGameType(GameType::Training);
        w.regionId = 0;
        return true;
    }
};

namespace {

using H = WorldRouteHooks;
constexpr WorldTo kToUser[2] = {WorldTo::User, WorldTo::None};

constexpr World::Route worldRoute(uint16_t id, WorldHook before, WorldTo a = WorldTo::None, WorldTo b = WorldTo::None,
                                  WorldHook after = nullptr) {
    return World::Route{id, before, {a, b}, after};
}
constexpr World::Route worldToUser(uint16_t id) { return worldRoute(id, nullptr, WorldTo::User); }

}  // namespace

// Sorted by id: the router finds a row by halving.
static constexpr World::Route kWorldRoutes[] = {
    worldRoute(GameMessage::ConnectServerRes, H::login, WorldTo::User),
    worldToUser(GameMessage::UpdateMoneyNotify),
    worldToUser(GameMessage::BuyPotionRes),
    worldToUser(GameMessage::SellPotionRes),
    worldToUser(GameMessage::CreateUserNameRes),
    worldRoute(GameMessage::ChangeEquipmentRes, nullptr, WorldTo::User, WorldTo::Battle),
    worldToUser(GameMessage::ChargeEnergyRes),
    worldToUser(GameMessage::RetrievePrivateStoreRes),
    worldToUser(GameMessage::RefreshPrivateStoreRes),
    worldToUser(GameMessage::BuyEquipmentRes),
    worldToUser(GameMessage::SellEquipmentListRes),
    worldToUser(GameMessage::FinishTrainingNotify),
    worldToUser(GameMessage::LevelUpNotify),
    worldToUser(GameMessage::EquipmentUpdateSyncNotify),
    worldRoute(GameMessage::BattleParameterSyncNotify, nullptr, WorldTo::User, WorldTo::Battle),
    worldToUser(GameMessage::GetRankingListRes),
    worldToUser(GameMessage::RequestFriendRes),
    worldToUser(GameMessage::RequestFriendNotify),
    worldToUser(GameMessage::ConfirmFriendRes),
    worldToUser(GameMessage::ConfirmFriendNotify),
    worldToUser(GameMessage::RefuseFriendRes),
    worldToUser(GameMessage::DeleteFriendRes),
    worldToUser(GameMessage::DeleteFriendNotify),
    worldToUser(GameMessage::MissionListNotify),
    worldToUser(GameMessage::UpdateMissionNotify),
    worldRoute(GameMessage::NoticeNotify, H::notices),
    worldToUser(GameMessage::MailNotify),
    worldToUser(GameMessage::ReceiveMailAttachmentRes),
    worldToUser(GameMessage::EquipmentListNotify),
    worldToUser(GameMessage::ItemListNotify),
    worldToUser(GameMessage::ReceiveRecommendRewardRes),
    worldToUser(GameMessage::SendEnergyRes),
    worldToUser(GameMessage::ChangeChannelRes),
    worldToUser(GameMessage::ContentQuotaNotify),
    worldToUser(GameMessage::ChangePotionDeckRes),
    worldToUser(GameMessage::ClearPotionDeckRes),
    worldRoute(GameMessage::FlowNoticeNotify, H::flowNotices),
    worldRoute(GameMessage::FeverNotify, H::fever),
    worldToUser(GameMessage::UpgradeScarecrowRes),
    worldRoute(GameMessage::OpenRaidNotify, H::openRaid),
    worldRoute(GameMessage::CloseRaidNotify, H::closeRaid),
    worldRoute(GameMessage::RaidStatusNotify, nullptr, WorldTo::Battle),
    worldRoute(GameMessage::RaidInfoRes, H::raidInfoRes),
    worldToUser(GameMessage::PetListNotify),
    worldToUser(GameMessage::CostumeListNotify),
    worldRoute(GameMessage::ChangeCostumeRes, nullptr, WorldTo::Battle),
    worldRoute(GameMessage::ContentsResetTimeNotify, H::resetTimes, WorldTo::User),
    worldToUser(GameMessage::ChangeEquipmentOptionRes),
    worldRoute(GameMessage::OpenRegionNotify, H::openRegion, WorldTo::User),
    worldRoute(GameMessage::CloseRegionNotify, H::closeRegion, WorldTo::User),
    worldToUser(GameMessage::ReincarnationRes),
    worldToUser(GameMessage::SkillListNotify),
    worldToUser(GameMessage::UpgradeSkillRes),
    worldToUser(GameMessage::DisassembleEquipmentListRes),
    worldRoute(GameMessage::ChangeAppearanceRes, nullptr, WorldTo::User, WorldTo::Battle),
    worldToUser(GameMessage::RequestAttendanceRes),
    worldToUser(GameMessage::UpdateEquipmentHideRes),
    worldToUser(GameMessage::RetrieveRandomStoreRes),
    worldToUser(GameMessage::RefreshRandomStoreRes),
    worldToUser(GameMessage::BuyRandomStoreItemRes),
    worldToUser(GameMessage::RankingNotify),
    worldToUser(GameMessage::ChallengeClearStageNotify),
    worldRoute(GameMessage::FinishTowerNotify, H::showAds, WorldTo::Battle),
    worldToUser(GameMessage::PotionDeckNotify),
    worldToUser(GameMessage::BlockStateNotify),
    worldToUser(GameMessage::GuildInfoNotify),
    worldRoute(GameMessage::GuildMemberListNotify, nullptr, WorldTo::User, WorldTo::Battle),
    worldToUser(GameMessage::ApplyGuildRes),
    worldToUser(GameMessage::GuildAdmissionWaitingListNotify),
    worldToUser(GameMessage::AcceptGuildAdmissionRes),
    worldToUser(GameMessage::AcceptGuildAdmissionNotify),
    worldToUser(GameMessage::RefuseGuildAdmissionRes),
    worldToUser(GameMessage::RefuseGuildAdmissionNotify),
    worldToUser(GameMessage::GuildInvitationListNotify),
    worldToUser(GameMessage::RefuseGuildInvitationRes),
    worldRoute(GameMessage::LeaveGuildRes, nullptr, WorldTo::User, WorldTo::Battle),
    worldToUser(GameMessage::DisbandGuildRes),
    worldToUser(GameMessage::GuildContributionNotify),
    worldToUser(GameMessage::SendAllEnergyRes),
    worldToUser(GameMessage::GetGuildOccupationInfoRes),
    worldToUser(GameMessage::GetGuildOccupationInfoNotify),
    worldToUser(GameMessage::GetGuildOccupationRankingRes),
    worldToUser(GameMessage::StampListNotify),
    worldToUser(GameMessage::TransformEquipmentRes),
    worldToUser(GameMessage::EquipmentGuideListNotify),
    worldToUser(GameMessage::ChangeOfflineRegionRes),
    worldToUser(GameMessage::StrengthenSoulRes),
    worldRoute(GameMessage::EnhancementBonusNotify, H::enhanceBonus),
    worldRoute(GameMessage::FinishMiniGameRes, H::showAds),
    worldToUser(GameMessage::ActionSkillSlotNotify),
    worldToUser(GameMessage::RaidAuctionItemListNotify),
    worldToUser(GameMessage::RaidAuctionStartNotify),
    worldToUser(GameMessage::BidRaidAuctionItemNotify),
    worldToUser(GameMessage::RaidAuctionEndNotify),
    worldToUser(GameMessage::RaidAuctionProgressInfoNotify),
    worldRoute(GameMessage::ChangeEquipmentDeckRes, nullptr, WorldTo::User, WorldTo::Battle),
    worldToUser(GameMessage::MiniAttendanceRewardNotify),
    worldToUser(GameMessage::BattleRecordNotify),
    worldToUser(GameMessage::RankerKillCountNotify),
    worldRoute(GameMessage::FinishRankerCutNotify, H::showAds, WorldTo::Battle),
    worldToUser(GameMessage::LoadClientDataRes),
    worldToUser(GameMessage::BuyAllEquipmentRes),
    worldToUser(GameMessage::KingdomQuestListNotify),
    worldToUser(GameMessage::KingdomTaxNotify),
    worldToUser(GameMessage::GuildAccountBookNotify),
    worldToUser(GameMessage::ChangeUserSettingsRes),
    worldToUser(GameMessage::ItemAcquisitionNotify),
    worldToUser(GameMessage::InviteBattleGroupNotify),
    worldToUser(GameMessage::JoinBattleGroupNotify),
    worldToUser(GameMessage::DisbandBattleGroupNotify),
    worldToUser(GameMessage::DelegateBattleGroupNotify),
    worldToUser(GameMessage::BanishBattleGroupMemberNotify),
    worldToUser(GameMessage::LeaveBattleGroupNotify),
    worldToUser(GameMessage::SendBattleGroupMemberInfoNotify),
    worldToUser(GameMessage::ChangeAdsBoostingRes),
    worldToUser(GameMessage::EquipmentDeckNotify),
    worldToUser(GameMessage::ChangeActionSkillDeckRes),
    worldToUser(GameMessage::FriendEnergyChargingNotify),
    worldToUser(GameMessage::BossChallengeClearNotify),
    worldRoute(GameMessage::TopRankerListNotify, H::topRankers),
    worldToUser(GameMessage::UpgradeTranscendRes),
    worldToUser(GameMessage::WarehouseEquipmentRes),
    worldToUser(GameMessage::ChangeTranslationOptionRes),
    worldRoute(GameMessage::GetUserInfoRes, H::characterSlots),
    worldRoute(GameMessage::FinishDungeonNotify, H::showAds, WorldTo::Battle),
    worldRoute(GameMessage::PremiumBuffNotify, H::premiumBuff),
    worldToUser(GameMessage::RandomQuestNotify),
    worldToUser(GameMessage::DrawRandomBingoRes),
    worldToUser(GameMessage::GuildDonationNotify),
    worldToUser(GameMessage::EquipmentComposeRes),
    worldRoute(GameMessage::TotalEventRankingValueNotify, H::totalEventRanking),
    // The arena connection.
    worldRoute(ArenaMessage::EnterRegionBattleNotify, H::enterRegion, WorldTo::Battle, WorldTo::User, H::saveChangedSettings),
    worldRoute(ArenaMessage::RegionUserEnterNotify, nullptr, WorldTo::Battle),
    worldRoute(ArenaMessage::EnterRaidBattleNotify, H::enterRaid, WorldTo::Raid, WorldTo::Battle, H::showAds),
    worldRoute(ArenaMessage::RaidUserEnterNotify, nullptr, WorldTo::Raid, WorldTo::Battle),
    worldRoute(ArenaMessage::RaidUserLeaveNotify, nullptr, WorldTo::Raid, WorldTo::Battle),
    worldRoute(ArenaMessage::EnterDuelBattleNotify, H::enterDuel, WorldTo::Battle),
    worldRoute(ArenaMessage::PlayInfoNotify, nullptr, WorldTo::Battle),
    worldRoute(ArenaMessage::ChangeCreatureStateNotify, nullptr, WorldTo::Battle),
    worldRoute(ArenaMessage::SkillNotify, nullptr, WorldTo::Battle),
    worldRoute(ArenaMessage::MoveNotify, nullptr, WorldTo::Battle),
    worldRoute(ArenaMessage::UsePotionRes, nullptr, WorldTo::Battle),
    worldRoute(ArenaMessage::ChangeAttackModeRes, nullptr, WorldTo::User),
    worldRoute(ArenaMessage::CreatureEquipmentChangedNotify, nullptr, WorldTo::Battle),
    worldRoute(ArenaMessage::HpInfoNotify, nullptr, WorldTo::Battle),
    worldRoute(ArenaMessage::UsePetRes, nullptr, WorldTo::Battle),
    worldRoute(ArenaMessage::PetChangedNotify, nullptr, WorldTo::Battle),
};

namespace {

constexpr bool worldRoutesSorted() {
    for (size_t i = 1; i < sizeof kWorldRoutes / sizeof kWorldRoutes[0]; ++i)
        if (kWorldRoutes[i - 1].id >= kWorldRoutes[i].id) return false;
    return true;
}
static_assert(worldRoutesSorted(), "the world's routes are sorted by id, each id once");

}  // namespace

const World::Route* World::FindRoute(uint16_t id) {
    const Route* begin = std::begin(kWorldRoutes);
    const Route* end = std::end(kWorldRoutes);
    const Route* r = std::lower_bound(begin, end, id, [](const Route& a, uint16_t v) { return a.id < v; });
    return r != end && r->id == id ? r : nullptr;
}

void World::route(const Route& r, const PacketBase& packet) {
    if (r.before && !r.before(*this, packet)) return;
    for (WorldTo to : r.to) {
        switch (to) {
            case WorldTo::User:
                if (user) user->ProcessPacket(&packet);
                break;
            case WorldTo::Battle:
                if (battle) battle->ProcessPacket(&packet);
                break;
            case WorldTo::Raid:
                if (raid) raid->ProcessPacket(&packet);
                break;
            case WorldTo::None:
                break;
        }
    }
    if (r.after) r.after(*this, packet);
}

void World::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    if (const Route* r = FindRoute(packet->type())) route(*r, *packet);
}

// --- the world itself ---

World::World() = default;
World::~World() { Release(); }

bool World::Init() {
    user = std::make_unique<User>();
    user->Init();
    battle = std::make_unique<Battle>();
    battle->Init();
    raid = std::make_unique<Raid>();
    raid->Init();
    notice = std::make_unique<Notice>();
    notice->Init();
    if (Singleton<GameManager>::Exists())
        if (TimerManager* timers = GameManager::GetInstance()->GetTimerManager())
            timers->Add(new CheckNotificationsTimerEvent());
    return true;
}

void World::zero() {
    gameType = previousGameType = GameType::None;
    regionId = 0;
    std::fill(std::begin(openRaidDataId), std::end(openRaidDataId), int16_t(0));
    costumeScheduleId = 0;
    totalEventRankingValue = 0;
    eventRankingDataId = 0;
    std::fill(std::begin(resetCountdown), std::end(resetCountdown), int64_t(0));
    countdownSeconds.Reset();
    enhanceBonusScheduleId = 0;
    enhanceBonusEndTime = 0;
    std::fill(std::begin(notificationCount), std::end(notificationCount), 0);
    feverDataId = 0;
    feverEndTime = 0;
    heroDiedInField = false;
    region9Open = false;
    std::fill(std::begin(raidOpen), std::end(raidOpen), false);
    lobbyVisited = false;
    lastEnteredRegionId = 0;
    macroCheckingCount = 0;
    premiumBuffEndTime = 0;
    std::memset(characterSlotInfo, 0, sizeof characterSlotInfo);
    std::memset(topRankerList, 0, sizeof topRankerList);
    std::fill(std::begin(serverList), std::end(serverList), GameServerDescInfo());
    loginState = 0;
    lobbyHudReady = false;
}

void World::Release() {
    // The player first: its models may still look at the world.
    user.reset();
    battle.reset();
    raid.reset();
    notice.reset();
    eventImage.reset();
    zero();
}

void World::ReplaceModels(std::unique_ptr<User> newUser, std::unique_ptr<Battle> newBattle,
                          std::unique_ptr<Raid> newRaid) {
    if (newUser) user = std::move(newUser);
    if (newBattle) battle = std::move(newBattle);
    if (newRaid) raid = std::move(newRaid);
}

void World::SetGameType(GameType type) {
    previousGameType = gameType;
    gameType = type;
    PostClientEvent(ClientEvent::ChattingPanelHiddenEvent);
}

namespace {

// What the phone remembers that decides the login state.
struct WorldLoginFacts {
    bool languageChosen = false;
    bool firstTutorialDone = false;
    bool accountStored = false;
};

constexpr int32_t kWorldFirstTutorial = 1;

WorldLoginFacts worldLoginFacts(const StoredData* stored) {
    WorldLoginFacts f;
    if (!stored) return f;
    f.languageChosen = stored->GetSettings().isSelectLanguage != 0;
    f.firstTutorialDone = stored->IsTutorialDone(kWorldFirstTutorial);
    f.accountStored = stored->HasUserId();
    return f;
}

}  // namespace

int World::DecideLoginState(bool languageChosen, bool firstTutorialDone, bool accountStored) {
    if (!languageChosen) return 1;
    if (firstTutorialDone) return 3;
    return accountStored ? 3 : 2;
}

int World::ProcessLoginState() {
    if (loginState != 0) return loginState;
    WorldLoginFacts f = worldLoginFacts(worldStored());
    loginState = DecideLoginState(f.languageChosen, f.firstTutorialDone, f.accountStored);
    return loginState;
}

void World::Play(float dt) {
    if (battle) battle->Update(dt);
    if (user) user->Update(dt);
    if (const int64_t n = countdownSeconds.Tick(dt))
        for (int64_t& c : resetCountdown) c -= n;
}

PartyManager* World::GetPartyManager() const {
    return battle && worldBattleOn(gameType) ? battle->GetPartyManager() : nullptr;
}

Creature* World::GetControlledCreature() const {
    return battle && worldBattleOn(gameType) ? battle->GetControlledCreature() : nullptr;
}

namespace {

bool worldBadgeInRange(NotificationType t) { return t >= kFirstNotificationType && t <= kLastNotificationType; }

}  // namespace

void World::AddNotification(NotificationType type) {
    if (worldBadgeInRange(type)) ++notificationCount[type];
}

void World::DeleteNotification(NotificationType type) {
    if (worldBadgeInRange(type) && notificationCount[type] > 0) --notificationCount[type];
}

int32_t World::GetNotificationCount(NotificationType type) const {
    return worldBadgeInRange(type) ? notificationCount[type] : 0;
}

void World::ClearNotification(NotificationType type) {
    if (!worldBadgeInRange(type)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid notification type, type:%d", LOG_SRC, int(type));
        return;
    }
    notificationCount[type] = 0;
}

void World::SetEventImage(std::unique_ptr<EventImage> image) { eventImage = std::move(image); }

bool World::IsInLobby() const { return lobbyHudReady && gameType == GameType::Region && regionId == 0; }

bool World::IsInHuntingField() const { return gameType == GameType::Region && regionId > 0; }

bool World::IsRaidOpen() const {
    if (!raid) return false;
    int t = raid->GetRaidType();
    return worldRaidTypeInRange(t) && raidOpen[t];
}

void World::AddMacroCheckingCount() {
    ++macroCheckingCount;
    if (macroCheckingCount > kWorldMacroFailuresBeforeReport) {
        if (GameChannel* channel = worldGameChannel()) channel->Send(kReportMacroReq, kWorldMacroReportValue);
        macroCheckingCount = 0;
    }
}

int World::GetSelectedServerStatus(int number) const {
    for (const GameServerDescInfo& s : serverList)
        if (s.serverNo == number) return s.status;
    return 0;
}

void World::SetServerList(const GameServerDescInfo* servers, int count) {
    std::fill(std::begin(serverList), std::end(serverList), GameServerDescInfo());
    if (!servers) return;
    std::copy(servers, servers + std::clamp(count, 0, GameServerDescInfo::kListCount), serverList);
}

bool World::CheckShowAdsNotification(int messageId) {
    const StoredData* stored = worldStored();
    if (!stored || !stored->IsTutorialDone(kWorldAdsTutorial)) return false;
    const Inventory* inventory = user ? user->GetInventory() : nullptr;
    if (inventory && inventory->GetItemByDataId(kWorldAdBoostItemType, kWorldAdBoostItemId)) return false;
    if (stored->GetSettings().isAdsBoostOn == 0) return false;
    if ((std::rand() & 1) == 0) return false;
    if (GetNotificationCount(NOTIFICATION_FULL_ADS_SHOWN) > kWorldMaxFullAds) return false;
    switch (messageId) {
        case ArenaMessage::EnterRaidBattleNotify:
        case GameMessage::FinishMiniGameRes:
        case GameMessage::FinishRankerCutNotify:
        case GameMessage::FinishTowerNotify:
        case GameMessage::FinishDungeonNotify:
            break;
        default:
            return false;
    }
    return GetNotificationCount(NOTIFICATION_SHOW_ADS) <= 0;
}

bool World::IsPremiumBuffOn() const { return worldServerTime() < premiumBuffEndTime; }

int64_t World::GetResetCountdown(int index) const {
    return index >= 0 && index < kResetCountdowns ? resetCountdown[index] : 0;
}

int16_t World::GetOpenRaidDataId(int raidType) const {
    return worldRaidTypeInRange(raidType) ? openRaidDataId[raidType] : int16_t(0);
}

bool World::GetRaidOpen(int raidType) const { return worldRaidTypeInRange(raidType) && raidOpen[raidType]; }
