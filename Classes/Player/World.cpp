/*
 * Holds the session state that belongs to no single model, owns the player, battle, raid and
 * notice, and passes each server message to whoever listens for it. ProcessPacket hands a message
 * to the listener index, which finds each listener's object at that moment and calls its rows;
 * buildListeners fixes the order, with the world's own rows first and a second set after the
 * models. Init creates the models, Play advances them and the countdowns, and Release drops them
 * and clears the values. Several rows rely on an earlier listener having stored its part, so the
 * registration order matters.
 */
#include "Classes/Player/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/StoredSettings.h"
#include "Classes/App/TimerManager.h"
#include "Classes/Arena/BattleRecord.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Battle/Battle.h"
#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Character/StampManager.h"
#include "Classes/Costume/CostumeManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/Bingo.h"
#include "Classes/Events/EventImage.h"
#include "Classes/Events/KingdomQuestManager.h"
#include "Classes/Events/MissionManager.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildAccountBook.h"
#include "Classes/Guild/GuildOccupationManager.h"
#include "Classes/Net/CheckNotificationsTimerEvent.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/CraftingMessages.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Raid/BossChallenge.h"
#include "Classes/Raid/Raid.h"
#include "Classes/Raid/RaidAuction.h"
#include "Classes/Shops/PotionSlot.h"
#include "Classes/Shops/PrivateStore.h"
#include "Classes/Shops/RandomStore.h"
#include "Classes/Social/BattleGroup.h"
#include "Classes/Social/FriendManager.h"
#include "Classes/Social/MailBox.h"
#include "Classes/Social/Notice.h"
#include "Server/CommonData/RaidTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"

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
// ConnectServerRes: the costume schedule and the event ranking in force.
constexpr size_t kWorldLoginCostumeSchedule = 4605;
constexpr size_t kWorldLoginEventRanking = 4606;
// ContentsResetTimeNotify: the reset times from offset 4.
constexpr size_t kWorldResetTimesAt = 4;

// The range test depends on the order of the GameType values: a type added between Raid and
// Dungeon counts as a battle without any change here. Training lies outside the range test and is
// named on its own.
bool worldBattleOn(GameType t) {
    return t == GameType::Training || (t >= GameType::Raid && t <= GameType::Dungeon);
}

// Guards each index into openRaidDataId and raidOpen, since raid types come from data tables and
// from the raid model.
bool worldRaidTypeInRange(int t) { return t >= 0 && t < World::kRaidTypes; }

}  // namespace

// --- what the world itself hears ---

struct WorldHandlers {
    static void login(World& w, const PacketBase& p) {
        w.costumeScheduleId = p.i8(kWorldLoginCostumeSchedule);
        w.eventRankingDataId = p.i8(kWorldLoginEventRanking);
    }
    static void fever(World& w, const PacketBase& p) {
        w.feverDataId = p.i16(0);
        w.feverEndTime = p.i32(2);
    }
    // Null when the common tables are not there, so callers test one pointer for both a missing
    // table and a missing raid.
    static const RaidInfoData* raidInfo(int16_t id) {
        const CommonData* tables = GameData::GetInstance()->GetCommonData();
        return tables ? GetRaidInfoData(*tables, id) : nullptr;
    }
    // Opening and closing share this path, and both store the id. After a close, openRaidDataId
    // therefore still names the last raid heard for that type, and only raidOpen tells whether it
    // is open.
    static void raidOpenState(World& w, const PacketBase& p, bool open) {
        int16_t id = p.i16(0);
        const RaidInfoData* raid = raidInfo(id);
        // An id without data is dropped here without a log line, while raidInfoRes logs the same
        // case.
        if (!raid) return;
        if (!worldRaidTypeInRange(raid->raidType)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid raid type, raidId:%d, raidType:%d", LOG_SRC, int(id),
                       int(raid->raidType));
            return;
        }
        w.openRaidDataId[raid->raidType] = id;
        w.raidOpen[raid->raidType] = open;
    }
    static void openRaid(World& w, const PacketBase& p) { raidOpenState(w, p, true); }
    static void closeRaid(World& w, const PacketBase& p) { raidOpenState(w, p, false); }
    static void raidInfoRes(World& w, const PacketBase& p) {
        int16_t id = p.i16(0);
        const RaidInfoData* raid = raidInfo(id);
        if (!raid) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,raid info data is null, raid id: %d", LOG_SRC, int(id));
            return;
        }
        if (!worldRaidTypeInRange(raid->raidType)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid raid type, raidId:%d, raidType:%d", LOG_SRC, int(id),
                       int(raid->raidType));
            return;
        }
        // Only the value 1 means open; any other value closes the type. The stored raid id is not
        // touched by this answer.
        w.raidOpen[raid->raidType] = p.i8(2) == 1;
    }
    // The message carries points in server time, and the world keeps the seconds left. With a
    // reset at 1000 and a server time of 940 the countdown starts at 60, and Play counts it down
    // from there. A time already past gives a negative value.
    static void resetTimes(World& w, const PacketBase& p) {
        // Read once, so all countdowns of one message are measured from the same moment.
        const int64_t now = CurrentServerTime();
        for (int i = 0; i < World::kResetCountdowns; ++i)
            w.resetCountdown[i] = int64_t(p.i32(kWorldResetTimesAt + 4 * size_t(i))) - now;
    }
    static void openRegion(World& w, const PacketBase& p) {
        // Messages about other region kinds are ignored, because the world keeps one flag for this
        // kind alone.
        if (p.i8(0) != kWorldKeptRegionKind) return;
        w.region9Open = true;
    }
    static void closeRegion(World& w, const PacketBase& p) {
        if (p.i8(0) != kWorldKeptRegionKind) return;
        w.region9Open = false;
    }
    static void showAds(World& w, const PacketBase& p) {
        // The message type goes along because the check accepts only certain messages as a moment
        // for an ad.
        if (w.CheckShowAdsNotification(p.type())) w.AddNotification(NOTIFICATION_SHOW_ADS);
    }
    static void enhanceBonus(World& w, const PacketBase& p) {
        w.enhanceBonusScheduleId = p.i16(0);
        w.enhanceBonusEndTime = p.i32(2);
        // The badge and the to-do item are refreshed after both fields are stored, so anything
        // they read from the world belongs to this message.
        ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_MINI_GAME);
        TodayWork::GetInstance()->UpdateState(kWorldTodayWorkEnhanceBonus);
    }
    static void topRankers(World& w, const PacketBase& p) {
        // Cleared first, so a body shorter than the list leaves zeros in the rest and not entries
        // of the previous list. The copy is capped at the smaller of the two sizes, so a longer
        // body cannot run past the array.
        std::memset(w.topRankerList, 0, sizeof w.topRankerList);
        p.copy(0, w.topRankerList, std::min(sizeof w.topRankerList, p.bodyLength()));
    }
    static void characterSlots(World& w, const PacketBase& p) {
        // Cleared and capped in the same way as the ranker list: a short answer leaves the
        // remaining slots zero.
        std::memset(w.characterSlotInfo, 0, sizeof w.characterSlotInfo);
        p.copy(0, w.characterSlotInfo, std::min(sizeof w.characterSlotInfo, p.bodyLength()));
    }
    static void premiumBuff(World& w, const PacketBase& p) {
        w.premiumBuffEndTime = p.i32(0);
    }
    static void totalEventRanking(World& w, const PacketBase& p) {
        w.totalEventRankingValue = p.i64(0);
    }
    static void enterRegion(World& w, const PacketBase& p) {
        // The fetcher replaced lives on while its downloads run (they share it).
        w.eventImage = std::make_shared<EventImage>();
        w.eventImage->Init();
        // SetGameType also moves the old type to previousGameType, so it is called once per entry;
        // a second call would lose the type the player came from.
        w.SetGameType(GameType(p.i8(0)));
        w.regionId = p.i16(1);
    }
    // Registered only in kWorldHearsLast, so it runs once the battle and the potions have dealt
    // with the region entry.
    static void saveChangedSettings(World&, const PacketBase&) { SendChangedClientData(); }
    static void enterRaid(World& w, const PacketBase&) {
        w.SetGameType(GameType::Raid);
        // A raid has no region id, so the one left from the last region is cleared.
        w.regionId = 0;
    }
    static void enterDuel(World& w, const PacketBase&) {
        // A duel runs under the Training type, which worldBattleOn accepts, so the party and the
        // controlled creature can be reached during it.
        w.SetGameType(GameType::Training);
        w.regionId = 0;
    }
};

// Before the models hear it.
const Hears<World> kWorldHears[] = {
    {GameMessage::ConnectServerRes, &WorldHandlers::login},
    {GameMessage::FeverNotify, &WorldHandlers::fever},
    {GameMessage::OpenRaidNotify, &WorldHandlers::openRaid},
    {GameMessage::CloseRaidNotify, &WorldHandlers::closeRaid},
    {GameMessage::RaidInfoRes, &WorldHandlers::raidInfoRes},
    {GameMessage::ContentsResetTimeNotify, &WorldHandlers::resetTimes},
    {GameMessage::OpenRegionNotify, &WorldHandlers::openRegion},
    {GameMessage::CloseRegionNotify, &WorldHandlers::closeRegion},
    {GameMessage::FinishTowerNotify, &WorldHandlers::showAds},
    {GameMessage::EnhancementBonusNotify, &WorldHandlers::enhanceBonus},
    {GameMessage::FinishMiniGameRes, &WorldHandlers::showAds},
    {GameMessage::FinishRankerCutNotify, &WorldHandlers::showAds},
    {GameMessage::TopRankerListNotify, &WorldHandlers::topRankers},
    {GameMessage::GetUserInfoRes, &WorldHandlers::characterSlots},
    {GameMessage::FinishDungeonNotify, &WorldHandlers::showAds},
    {GameMessage::PremiumBuffNotify, &WorldHandlers::premiumBuff},
    {GameMessage::TotalEventRankingValueNotify, &WorldHandlers::totalEventRanking},
    {ArenaMessage::EnterRegionBattleNotify, &WorldHandlers::enterRegion},
    {ArenaMessage::EnterRaidBattleNotify, &WorldHandlers::enterRaid},
    {ArenaMessage::EnterDuelBattleNotify, &WorldHandlers::enterDuel},
};

// After the models heard it.
const Hears<World> kWorldHearsLast[] = {
    {ArenaMessage::EnterRegionBattleNotify, &WorldHandlers::saveChangedSettings},
    {ArenaMessage::EnterRaidBattleNotify, &WorldHandlers::showAds},
};

namespace {

// Where each listener lives when a message comes.
World* listenWorld(World& w, User*) { return &w; }
// The model is asked for at each message and not remembered, so a model swapped by ReplaceModels
// hears the next message without a rebuild of the index.
Notice* listenNotice(World& w, User*) { return w.GetNotice(); }
Raid* listenRaid(World& w, User*) { return w.GetRaid(); }
Battle* listenBattle(World& w, User*) { return w.GetBattle(); }
// A player not yet made up (Init) hears nothing.
User* listenPlayer(World&, User* u) { return u && u->GetInventory() ? u : nullptr; }
// This and the next two ask only for a player, not for its inventory as listenPlayer does, so
// these models can hear messages before the player is fully made up.
RaidAuction* listenRaidAuction(World&, User* u) { return u ? u->GetRaidAuction() : nullptr; }
BattleGroup* listenBattleGroup(World&, User* u) { return u ? u->GetBattleGroup() : nullptr; }
KingdomQuestManager* listenKingdomQuests(World&, User* u) { return u ? u->GetKingdomQuestManager() : nullptr; }
// The player's badges, once the player is made up.
ContentsNotification* listenBadges(World& w, User* u) {
    // ContentsNotification is a single shared object, but it stays silent until the player has an
    // inventory.
    return listenPlayer(w, u) ? ContentsNotification::GetInstance() : nullptr;
}
// The feature models the player owns hear nothing before it is made up.
template <class M, M* (User::*Get)() const>
M* listenFeature(World& w, User* u) {
    // The getter is a template argument, so each feature gets its own plain finder function, all
    // with the same test for a finished player.
    User* player = listenPlayer(w, u);
    return player ? (player->*Get)() : nullptr;
}
// A feature model the player owns, heard by its own rows.
template <class M, M* (User::*Get)() const>
void addFeature(ListenIndex& index, const char* name) {
    // The flag is true for listeners reached through the player; World, Notice, Raid and Battle
    // are added with false. HandToPlayer dispatches with the same flag set.
    index.Add<M, &listenFeature<M, Get>>(name, true, M::Hearing());
}

}  // namespace

// Listeners are added in the order in which they should hear a message, then Order gives two
// messages an order of their own, and Build comes last. The names passed to Add are the ones Order
// lists, so renaming a listener means changing both places.
void World::buildListeners() {
    // Starting from an empty index keeps a second call from adding each listener twice.
    listeners_.Clear();
    listeners_.Add<World, &listenWorld>("World", false, HearsOf(kWorldHears));
    listeners_.Add<Notice, &listenNotice>("Notice", false, Notice::Hearing());
    listeners_.Add<Raid, &listenRaid>("Raid", false, Raid::Hearing());
    // The player is added four times under different names, each with its own rows, so other
    // models can be placed between its steps.
    listeners_.Add<User, &listenPlayer>("User", true, User::Hearing());
    addFeature<EquipmentGuideManager, &User::GetEquipmentGuideManager>(listeners_, "EquipmentGuideManager");
    addFeature<FriendManager, &User::GetFriendManager>(listeners_, "FriendManager");
    addFeature<PetManager, &User::GetPetManager>(listeners_, "PetManager");
    // After the player's row of the attachment answer.
    addFeature<MailBox, &User::GetMailBox>(listeners_, "MailBox");
    addFeature<CostumeManager, &User::GetCostumeManager>(listeners_, "CostumeManager");
    addFeature<PrivateStore, &User::GetPrivateStore>(listeners_, "PrivateStore");
    addFeature<Ranking, &User::GetRanking>(listeners_, "Ranking");
    addFeature<RandomStore, &User::GetRandomStore>(listeners_, "RandomStore");
    addFeature<BattleRecord, &User::GetBattleRecord>(listeners_, "BattleRecord");
    addFeature<BossChallenge, &User::GetBossChallenge>(listeners_, "BossChallenge");
    addFeature<Bingo, &User::GetBingo>(listeners_, "Bingo");
    addFeature<Guild, &User::GetGuild>(listeners_, "Guild");
    addFeature<GuildOccupationManager, &User::GetGuildOccupationManager>(listeners_, "GuildOccupationManager");
    // Placed after the player's feature models above and before the slots and skill models below.
    listeners_.Add<User, &listenPlayer>("User features", true, User::FeatureHearing());
    // After the player's rows, which take the deck bytes first.
    addFeature<PotionSlot, &User::GetPotionSlot>(listeners_, "PotionSlot");
    addFeature<ActionSkillSlot, &User::GetActionSkillSlot>(listeners_, "ActionSkillSlot");
    addFeature<SkillUpgradeManager, &User::GetSkillUpgradeManager>(listeners_, "SkillUpgradeManager");
    addFeature<StampManager, &User::GetStampManager>(listeners_, "StampManager");
    addFeature<GuildAccountBook, &User::GetGuildAccountBook>(listeners_, "GuildAccountBook");
    // Comes long after "World", which matters for the reset times: the countdowns are already set
    // when the player's row refreshes the badge and the to-do item.
    listeners_.Add<User, &listenPlayer>("User records", true, User::RecordHearing());
    addFeature<RandomQuest, &User::GetRandomQuest>(listeners_, "RandomQuest");
    addFeature<MissionManager, &User::GetMissionManager>(listeners_, "MissionManager");
    listeners_.Add<RaidAuction, &listenRaidAuction>("RaidAuction", true, RaidAuction::Hearing());
    listeners_.Add<BattleGroup, &listenBattleGroup>("BattleGroup", true, BattleGroup::Hearing());
    listeners_.Add<KingdomQuestManager, &listenKingdomQuests>("KingdomQuestManager", true,
                                                              KingdomQuestManager::Hearing());
    // After the models whose state the badges read.
    listeners_.Add<ContentsNotification, &listenBadges>("ContentsNotification", true,
                                                        ContentsNotification::Hearing());
    listeners_.Add<User, &listenPlayer>("User after the models", true, User::AfterModelsHearing());
    // The battle is added near the end, after PotionSlot. Region entry needs it earlier, which is
    // why that message has its own order below.
    listeners_.Add<Battle, &listenBattle>("Battle", false, Battle::Hearing());
    // Added last, so the ad check on entering a raid runs after the other listeners.
    listeners_.Add<World, &listenWorld>("World after the models", false, HearsOf(kWorldHearsLast));
    // The region's battle is set up before the potions refill.
    listeners_.Order(ArenaMessage::EnterRegionBattleNotify,
                     {"World", "Battle", "PotionSlot", "World after the models"});
    // The login record: the player's own values, then the models' pieces in
    // the record's order, the badges that read them, and the player's last
    // steps (the stores asked for, the to-do item, push, the guide).
    listeners_.Order(GameMessage::ConnectServerRes,
                     {"World", "User", "PotionSlot", "FriendManager", "BossChallenge", "Guild", "Bingo",
                      "ContentsNotification", "User after the models"});
    listeners_.Build();
}

// A null packet is ignored. The index is built on the first message if Init has not done it, and
// the player may still be null, which the finder functions allow for.
void World::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    if (listeners_.Empty()) buildListeners();
    listeners_.Dispatch(*this, user.get(), *packet, false);
}

// Delivers to the player given, which need not be the one the world owns, and asks for player
// listeners only. It does not build the index, so Init or ProcessPacket must have run before.
void World::HandToPlayer(User& player, const PacketBase& packet) {
    listeners_.Dispatch(*this, &player, packet, true);
}

// --- the world itself ---

World::World() = default;
// Release fixes the order of destruction; the members' own destructors would follow the order of
// declaration instead.
World::~World() { Release(); }

// Each model is stored in its member before its own Init runs, so code called from there already
// finds it through the world. The player comes first, when a first Init has no battle, raid or
// notice yet.
bool World::Init() {
    if (listeners_.Empty()) buildListeners();
    user = std::make_unique<User>();
    user->Init();
    battle = std::make_unique<Battle>();
    battle->Init();
    raid = std::make_unique<Raid>();
    raid->Init();
    notice = std::make_unique<Notice>();
    notice->Init();
    // Without a game manager or its timer manager no notification timer is added, and Init still
    // returns true.
    if (Singleton<GameManager>::Exists())
        if (TimerManager* timers = GameManager::GetInstance()->GetTimerManager())
            timers->Add(new CheckNotificationsTimerEvent());
    return true;
}

// Resets the plain values and leaves the owned models alone. A new value field needs a line here,
// or it keeps its old value after Release.
void World::zero() {
    gameType = previousGameType = GameType::None;
    regionId = 0;
    std::fill(std::begin(openRaidDataId), std::end(openRaidDataId), int16_t(0));
    costumeScheduleId = 0;
    totalEventRankingValue = 0;
    eventRankingDataId = 0;
    std::fill(std::begin(resetCountdown), std::end(resetCountdown), int64_t(0));
    // Reset together with the countdowns, so no time gathered for the old ones is taken off the
    // new ones.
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
    // Zero means undecided, so the next ProcessLoginState reads the stored facts again.
    loginState = 0;
    lobbyHudReady = false;
}

void World::Release() {
    // The player first: its models may still look at the world.
    user.reset();
    battle.reset();
    raid.reset();
    notice.reset();
    // Gives up only the world's share; a fetcher still held by its downloads lives until they let
    // go.
    eventImage.reset();
    // Comes last, so models being destroyed can still read the world's values.
    zero();
}

void World::ReplaceModels(std::unique_ptr<User> newUser, std::unique_ptr<Battle> newBattle,
                          std::unique_ptr<Raid> newRaid) {
    // A null argument keeps the present model; a non-null one takes its place and destroys the old
    // one. Pointers taken from the old model before this call must not be used afterwards.
    if (newUser) user = std::move(newUser);
    if (newBattle) battle = std::move(newBattle);
    if (newRaid) raid = std::move(newRaid);
}

void World::SetGameType(GameType type) {
    // Only one step back is remembered. Setting Raid twice after Region leaves both fields at
    // Raid, and Region is forgotten.
    previousGameType = gameType;
    gameType = type;
    // Posted after both fields are set, and also when the type did not change.
    PostClientEvent(ClientEvent::ChattingPanelHiddenEvent);
}

namespace {

// What the phone remembers that decides the login state.
struct WorldLoginFacts {
    // The defaults describe a phone that remembers nothing, which leads to login state 1.
    bool languageChosen = false;
    bool firstTutorialDone = false;
    bool accountStored = false;
};

constexpr int32_t kWorldFirstTutorial = 1;

WorldLoginFacts worldLoginFacts(const StoredData* stored) {
    WorldLoginFacts f;
    // No stored data is treated like a first start: all three facts stay false.
    if (!stored) return f;
    f.languageChosen = stored->GetSettings().isSelectLanguage != 0;
    f.firstTutorialDone = stored->IsTutorialDone(kWorldFirstTutorial);
    f.accountStored = stored->HasUserId();
    return f;
}

}  // namespace

// The language comes before everything else: until it is chosen the answer is 1. After that, a
// finished first tutorial or a stored account is enough for 3, and only a player with neither gets
// 2. It depends on its arguments alone, so the rule can be tried without stored data.
int World::DecideLoginState(bool languageChosen, bool firstTutorialDone, bool accountStored) {
    if (!languageChosen) return 1;
    if (firstTutorialDone) return 3;
    return accountStored ? 3 : 2;
}

int World::ProcessLoginState() {
    // The state is decided once and then kept. Choosing a language or finishing the tutorial later
    // does not change it until loginState is zero again.
    if (loginState != 0) return loginState;
    WorldLoginFacts f = worldLoginFacts(CurrentStoredData());
    loginState = DecideLoginState(f.languageChosen, f.firstTutorialDone, f.accountStored);
    return loginState;
}

// The battle is updated before the player, and either may be missing. The countdowns drop by the
// count Tick returns, so with 2 a countdown of 60 becomes 58. They are not stopped at zero and can
// go negative.
void World::Play(float dt) {
    if (battle) battle->Update(dt);
    if (user) user->Update(dt);
    if (const int64_t n = countdownSeconds.Tick(dt))
        for (int64_t& c : resetCountdown) c -= n;
}

// Null outside a battle, even while a battle object exists, so callers must test the result.
PartyManager* World::GetPartyManager() const {
    return battle && worldBattleOn(gameType) ? battle->GetPartyManager() : nullptr;
}

Creature* World::GetControlledCreature() const {
    return battle && worldBattleOn(gameType) ? battle->GetControlledCreature() : nullptr;
}

namespace {

// Both ends belong to the range. The badge functions below use it before they index
// notificationCount.
bool worldBadgeInRange(NotificationType t) { return t >= kFirstNotificationType && t <= kLastNotificationType; }

}  // namespace

void World::AddNotification(NotificationType type) {
    // An unknown type is ignored without a log line; only ClearNotification reports one.
    if (worldBadgeInRange(type)) ++notificationCount[type];
}

void World::DeleteNotification(NotificationType type) {
    // The count stops at zero, so one removal too many does not cancel a later AddNotification.
    if (worldBadgeInRange(type) && notificationCount[type] > 0) --notificationCount[type];
}

int32_t World::GetNotificationCount(NotificationType type) const {
    // An unknown type reads as 0, the same as a badge that is not raised.
    return worldBadgeInRange(type) ? notificationCount[type] : 0;
}

void World::ClearNotification(NotificationType type) {
    if (!worldBadgeInRange(type)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid notification type, type:%d", LOG_SRC, int(type));
        return;
    }
    notificationCount[type] = 0;
}

void World::SetEventImage(std::shared_ptr<EventImage> image) { eventImage = std::move(image); }

// The lobby is region 0 of the Region type, and it counts only once its HUD is ready. Until then
// neither this nor IsInHuntingField is true for region 0.
bool World::IsInLobby() const { return lobbyHudReady && gameType == GameType::Region && regionId == 0; }

bool World::IsInHuntingField() const { return gameType == GameType::Region && regionId > 0; }

bool World::IsRaidOpen() const {
    if (!raid) return false;
    // The type comes from the raid model, so it is checked before it indexes the array.
    // GetRaidOpen answers the same question for a type the caller names.
    int t = raid->GetRaidType();
    return worldRaidTypeInRange(t) && raidOpen[t];
}

// The first two failures only count. The third makes 3 > 2, sends the report and starts again from
// 0, so the next report takes another three. The count starts again even when there is no channel
// to send on.
void World::AddMacroCheckingCount() {
    ++macroCheckingCount;
    if (macroCheckingCount > kWorldMacroFailuresBeforeReport) {
        if (GameChannel* channel = CurrentGameChannel()) channel->Send(kReportMacroReq, kWorldMacroReportValue);
        macroCheckingCount = 0;
    }
}

// The first entry with the number wins. A number not in the list gives 0, which a caller cannot
// tell from an entry whose status is 0.
int World::GetSelectedServerStatus(int number) const {
    for (const GameServerDescInfo& s : serverList)
        if (s.serverNo == number) return s.status;
    return 0;
}

void World::SetServerList(const GameServerDescInfo* servers, int count) {
    // The old list is wiped first, so a shorter new list leaves no entries behind, and a null
    // pointer simply empties it.
    std::fill(std::begin(serverList), std::end(serverList), GameServerDescInfo());
    if (!servers) return;
    // A negative count copies nothing, and a count above kListCount is cut to it, so the copy
    // stays within the list.
    std::copy(servers, servers + std::clamp(count, 0, GameServerDescInfo::kListCount), serverList);
}

// Each test can only refuse, and all must pass for an ad to be offered. The function changes no
// badge itself; showAds raises it after a true answer.
bool World::CheckShowAdsNotification(int messageId) {
    const StoredData* stored = CurrentStoredData();
    if (!stored || !stored->IsTutorialDone(kWorldAdsTutorial)) return false;
    const Inventory* inventory = user ? user->GetInventory() : nullptr;
    // Owning the bought boost item ends the offers. A player without an inventory is treated as
    // not owning it.
    if (inventory && inventory->GetItemByDataId(kWorldAdBoostItemType, kWorldAdBoostItemId)) return false;
    if (stored->GetSettings().isAdsBoostOn == 0) return false;
    // Turns down about half of the calls at random, so two calls in the same state can give
    // different answers.
    if ((std::rand() & 1) == 0) return false;
    if (GetNotificationCount(NOTIFICATION_FULL_ADS_SHOWN) > kWorldMaxFullAds) return false;
    // These are the messages whose rows lead to showAds. A further message given that row needs a
    // case here too, or the default refuses it.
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
    // An offer still waiting blocks the next one, so the badge is not raised a second time from
    // here.
    return GetNotificationCount(NOTIFICATION_SHOW_ADS) <= 0;
}

// The buff is already off in the second its end time names, and an end time of 0 means no buff.
bool World::IsPremiumBuffOn() const { return CurrentServerTime() < premiumBuffEndTime; }

// Gives the seconds left, not a point in time. An index outside the range gives 0, which looks the
// same as a countdown that has just run out.
int64_t World::GetResetCountdown(int index) const {
    return index >= 0 && index < kResetCountdowns ? resetCountdown[index] : 0;
}

// The id stays after the raid closes, so a value other than 0 does not mean the raid is open;
// GetRaidOpen tells that.
int16_t World::GetOpenRaidDataId(int raidType) const {
    return worldRaidTypeInRange(raidType) ? openRaidDataId[raidType] : int16_t(0);
}

// A type outside the range reads as closed.
bool World::GetRaidOpen(int raidType) const { return worldRaidTypeInRange(raidType) && raidOpen[raidType]; }
