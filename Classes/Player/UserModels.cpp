// The player's models: made in order, stepped each frame, freed in the
// order they were made, and the values the player reads across them; so the
// player's own file (User.cpp) includes none of the feature models' headers.
#include "Classes/Player/User.h"

#include <memory>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/StoredSettings.h"
#include "Classes/Arena/BattleRecord.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Character/StampManager.h"
#include "Classes/Costume/CostumeManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/Bingo.h"
#include "Classes/Events/KingdomQuestManager.h"
#include "Classes/Events/MissionManager.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildAccountBook.h"
#include "Classes/Guild/GuildOccupationManager.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/BossChallenge.h"
#include "Classes/Raid/RaidAuction.h"
#include "Classes/Shops/PotionSlot.h"
#include "Classes/Shops/PrivateStore.h"
#include "Classes/Shops/RandomStore.h"
#include "Classes/Social/BattleGroup.h"
#include "Classes/Social/FriendManager.h"
#include "Classes/Social/MailBox.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "framework/Base/Log.h"

// Named, not anonymous: the unity build puts the player's other files beside it.
namespace user_models {

// The kingdom quest quota levels by the guild value.
constexpr int kKingdomQuestPending = 3;
// One row of the quota table: a contribution of at least from earns level, unless a row with a
// higher from matches first.
struct KingdomStep {
    int64_t from;
    int level;  // 1..6
};
// Kept from the highest from to the lowest, because the scan takes the first row that fits; in
// rising order every positive value would stop at level 1. The last row starts at 1, so it catches
// any positive contribution below 5000.
constexpr KingdomStep kKingdomSteps[] = {{30000, 6}, {20000, 5}, {15000, 4}, {10000, 3}, {5000, 2}, {1, 1}};

// Turns a table level into that level's quota in the rule data; a level outside 1..6 gives 0.
int16_t kingdomQuota(const CommonRuleData& r, int level) {
    switch (level) {
        case 1: return r.kingdom_quest_quota_level_1;
        case 2: return r.kingdom_quest_quota_level_2;
        case 3: return r.kingdom_quest_quota_level_3;
        case 4: return r.kingdom_quest_quota_level_4;
        case 5: return r.kingdom_quest_quota_level_5;
        case 6: return r.kingdom_quest_quota_level_6;
        default: return 0;
    }
}

}  // namespace user_models

// Defined here and not in the header, which only forward-declares the models: unique_ptr needs the
// complete type wherever it may have to destroy one. The model pointers stay null until Init.
User::User() = default;

// Frees the models explicitly, since the members' own destruction would run in the reverse of
// their declaration order.
User::~User() { freeModels(); }

// Has to finish before messages are handed to the player: ProcessPacket tests only inventory,
// which is made first, while the message rows use other models without a null test.
void User::Init() {
    inventory = std::make_unique<Inventory>();
    potionSlot = std::make_unique<PotionSlot>();
    // A model whose own Init fails is logged and kept, so its pointer is still non-null
    // afterwards; the same holds for the four others below that have an Init.
    if (!potionSlot->Init()) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to allocate potion slot", LOG_SRC);
    equipmentManager = std::make_unique<EquipmentManager>();
    skillUpgradeManager = std::make_unique<SkillUpgradeManager>();
    privateStore = std::make_unique<PrivateStore>();
    mailBox = std::make_unique<MailBox>();
    ranking = std::make_unique<Ranking>();
    missionManager = std::make_unique<MissionManager>();
    randomStore = std::make_unique<RandomStore>();
    friendManager = std::make_unique<FriendManager>();
    battleRecord = std::make_unique<BattleRecord>();
    contentQuotaManager = std::make_unique<ContentQuotaManager>();
    guild = std::make_unique<Guild>();
    guildOccupationManager = std::make_unique<GuildOccupationManager>();
    stampManager = std::make_unique<StampManager>();
    costumeManager = std::make_unique<CostumeManager>();
    petManager = std::make_unique<PetManager>();
    equipmentGuideManager = std::make_unique<EquipmentGuideManager>();
    actionSkillSlot = std::make_unique<ActionSkillSlot>();
    raidAuction = std::make_unique<RaidAuction>();
    kingdomQuestManager = std::make_unique<KingdomQuestManager>();
    if (!kingdomQuestManager->Init())
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to allocate kingdom quest manager", LOG_SRC);
    guildAccountBook = std::make_unique<GuildAccountBook>();
    if (!guildAccountBook->Init()) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,fail to allocate guild account book", LOG_SRC);
    battleGroup = std::make_unique<BattleGroup>();
    bossChallenge = std::make_unique<BossChallenge>();
    randomQuest = std::make_unique<RandomQuest>();
    if (!randomQuest->Init()) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to allocate random quest", LOG_SRC);
    bingo = std::make_unique<Bingo>();
    if (!bingo->Init()) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to allocate bingo", LOG_SRC);

    // Without stored data the three values keep their defaults of 0. They are copies, so a later
    // change of the stored settings does not alter them by itself.
    if (const StoredData* stored = CurrentStoredData()) {
        attackMode = stored->GetSettings().attackMode;
        autoPotion = stored->GetSettings().autoPotionEnable;
        autoSkill = stored->GetSettings().autoSkillEnable;
    }
}

// In the order they were made.
void User::freeModels() {
    // reset() clears the pointer before it deletes the model, so a getter called from a model's
    // destructor returns null for that model and for those freed earlier, while the later ones are
    // still alive. On a player that never ran Init each call does nothing.
    inventory.reset();
    potionSlot.reset();
    equipmentManager.reset();
    skillUpgradeManager.reset();
    privateStore.reset();
    mailBox.reset();
    ranking.reset();
    missionManager.reset();
    randomStore.reset();
    friendManager.reset();
    battleRecord.reset();
    contentQuotaManager.reset();
    guild.reset();
    guildOccupationManager.reset();
    stampManager.reset();
    costumeManager.reset();
    petManager.reset();
    equipmentGuideManager.reset();
    actionSkillSlot.reset();
    raidAuction.reset();
    kingdomQuestManager.reset();
    guildAccountBook.reset();
    battleGroup.reset();
    bossChallenge.reset();
    randomQuest.reset();
    bingo.reset();
}

// The null tests allow a frame to run before Init has made the models.
void User::Update(float dt) {
    if (privateStore) privateStore->Update(dt);
    if (randomStore) randomStore->Update(dt);
    if (raidAuction) raidAuction->Update(dt);
    if (kingdomQuestManager) kingdomQuestManager->UpdateLeftTime(dt);
}

// Reads the guild model's number, not the guild id in the player record, which the guild messages
// set separately.
int64_t User::GetGuildNo() const { return guild ? guild->GetProp().guildNo() : 0; }

// Last week's guild contribution picks the quota level; without one, the count held by the mission
// manager can stand in. Without rule data the answer is 0.
int16_t User::GetKingdomQuestMaxQuota() const {
    const CommonRuleData* rules = CurrentCommonRules();
    if (!rules) return 0;
    const int64_t v = guild ? guild->GetMyMemberProp().lastWeekContribution() : 0;
    // No contribution, or no guild model: a quest count above 3 is itself the quota, otherwise
    // level 1 applies. A count of 5 gives 5, a count of 3 gives the level 1 quota.
    if (v <= 0) {
        const int pending = missionManager ? missionManager->GetKingdomQuestCount() : 0;
        return pending > user_models::kKingdomQuestPending ? int16_t(pending) : rules->kingdom_quest_quota_level_1;
    }
    // For example, 12000 fails 30000, 20000 and 15000 and stops at 10000, so level 3; exactly
    // 20000 is level 5 and 19999 is level 4.
    for (const user_models::KingdomStep& s : user_models::kKingdomSteps)
        if (v >= s.from) return user_models::kingdomQuota(*rules, s.level);
    return rules->kingdom_quest_quota_level_1;
}

bool User::IsMailListReceived() const { return mailBox && mailBox->IsListReceived(); }
bool User::IsEquipmentGuideListReceived() const {
    return equipmentGuideManager && equipmentGuideManager->IsListReceived();
}
bool User::IsRandomQuestReceived() const { return randomQuest && randomQuest->IsReceived(); }
bool User::IsCostumeListReceived() const { return costumeManager && costumeManager->IsListReceived(); }
// Without the model the flag is dropped, and IsCostumeListReceived goes on answering false.
void User::SetCostumeListReceived(bool received) {
    if (costumeManager) costumeManager->SetListReceived(received);
}
bool User::IsStampListReceived() const { return stampManager && stampManager->IsListReceived(); }
void User::SetStampListReceived(bool received) {
    if (stampManager) stampManager->SetListReceived(received);
}
// The opposite default to the flags above: a missing ledger counts as pending.
bool User::IsGuildAccountBookPending() const { return !guildAccountBook || guildAccountBook->IsPending(); }

// --- the player's reads through the world ---

namespace player_reads {

const User* worldPlayer() { return World::CurrentUser(); }

// Get is a template argument, so each reader below names its getter at compile time. Null means
// either no current player or a player whose models are not made yet; callers have to test for it.
// The model stays the player's: it must not be deleted, nor used after the player is gone.
template <class M, M* (User::*Get)() const>
M* model() {
    const User* u = worldPlayer();
    return u ? (u->*Get)() : nullptr;
}

}  // namespace player_reads

// Points into the player itself. A new login answer assigns over the same record, so the pointer
// stays good and shows the new values for as long as the player lives.
const PlayerBaseRecord* PlayerRecord() {
    const User* u = player_reads::worldPlayer();
    return u ? &u->GetRecord() : nullptr;
}
const AppearanceProperty* PlayerAppearance() {
    const User* u = player_reads::worldPlayer();
    return u ? &u->GetAppearance() : nullptr;
}
Inventory* PlayerInventory() { return player_reads::model<Inventory, &User::GetInventory>(); }
EquipmentManager* PlayerEquipment() { return player_reads::model<EquipmentManager, &User::GetEquipmentManager>(); }
ContentQuotaManager* PlayerQuotas() { return player_reads::model<ContentQuotaManager, &User::GetContentQuotaManager>(); }
CostumeManager* PlayerCostumes() { return player_reads::model<CostumeManager, &User::GetCostumeManager>(); }
StampManager* PlayerStamps() { return player_reads::model<StampManager, &User::GetStampManager>(); }
PetManager* PlayerPets() { return player_reads::model<PetManager, &User::GetPetManager>(); }
RandomQuest* PlayerRandomQuest() { return player_reads::model<RandomQuest, &User::GetRandomQuest>(); }
// Needs no player test, as the level is read through a static method.
int PlayerPremiumLevel() { return User::GetPreminumLevel(); }
bool PlayerOwnsAdBoost() {
    const User* u = player_reads::worldPlayer();
    return u && u->IsBuyAdsBoosting();
}
// Not taken through worldPlayer, which gives a const player, while ProcessPacket changes it. Null
// when there is no current player.
NetHandler* PlayerHandler() { return World::CurrentUser(); }
