// The local player: the player record of the login answer, the look and the
// battle values, a few progress values of later messages, the settings of
// automatic play, and the 26 per-player models, which the player makes,
// owns and frees. World makes exactly one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Net/NetHandler.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/GameType.h"
#include "framework/Network/Session.h"

class Inventory;
class PotionSlot;
class EquipmentManager;
class SkillUpgradeManager;
class PrivateStore;
class MailBox;
class Ranking;
class MissionManager;
class RandomStore;
class FriendManager;
class BattleRecord;
class ContentQuotaManager;
class Guild;
class GuildOccupationManager;
class StampManager;
class CostumeManager;
class PetManager;
class EquipmentGuideManager;
class ActionSkillSlot;
class RaidAuction;
class KingdomQuestManager;
class GuildAccountBook;
class BattleGroup;
class BossChallenge;
class RandomQuest;
class Bingo;
enum ContentQuotaType : int32_t;
enum PremiumBenefitsType : int32_t;

template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class User : public NetHandler {
public:
    // The fever items the fever bonus looks at: data ids 1 to 24.
    static constexpr int16_t kFeverItemCount = 24;

    User();
    ~User() override;
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    // Makes the 26 models in order, then takes the attack mode and the
    // automatic potion and skill switches from the stored settings.
    void Init();

    // The sessions the game and arena senders use; each gets the player's
    // number as its owner. Forgotten when the session is freed.
    void SetGameSession(Session* session);
    void SetArenaSession(Session* session);
    Session* GetGameSession() const { return gameSession.get(); }
    Session* GetArenaSession() const { return arenaSession.get(); }

    // The per-frame step of the stores, the raid auction and the kingdom
    // quests.
    void Update(float dt);
    // Applies one of the player's server messages: every listener that
    // lives in the player hears it.
    void ProcessPacket(const PacketBase* packet) override;
    // The messages the player hears, beside their handlers: its record, look
    // and equipment; its feature models; its single record fields, missions
    // and quests.
    static HearsSpan<User> Hearing();
    static HearsSpan<User> FeatureHearing();
    static HearsSpan<User> RecordHearing();
    // The login answer's last steps, after the models and the badges.
    static HearsSpan<User> AfterModelsHearing();

    // Raises bonus[1..4] (gold, item, enhance scroll and exp ratios) to the
    // fever rows of that game type the player's fever items name; returns
    // the largest value of those items, 0 when none matched.
    int32_t GetFeverBonus(GameType game, float* bonus) const;
    // The kind of the worn weapon (a sword without one) and whether it is a
    // melee weapon (so without one).
    WeaponType GetEquipedWeaponType() const;
    bool GetEquipedWeapeonIsMelee() const;
    bool IsAdsBoosting() const;
    bool IsBuyAdsBoosting() const;
    // 0 to 3 by the number of premium items held.
    static int GetPreminumLevel();
    bool IsQuotaRemainedForPremiumBenefits(ContentQuotaType quota, PremiumBenefitsType benefit) const;
    int16_t GetKingdomQuestMaxQuota() const;
    // The server time of the next free reincarnation, 0 when one is possible
    // now; none without the free reincarnation quota (no free one to count
    // down to, and the price stands), logged once until the quota comes.
    std::optional<int64_t> GetNextReincarnationFreeTime() const;

    // --- the record and the values ---
    const PlayerBaseRecord& GetRecord() const { return record; }
    int64_t GetUserId() const { return record.userNo(); }
    // The level shown as "Lv." beside the name; never compared with a limit.
    int32_t GetHeroLevel() const { return record.heroLevel(); }
    // The content level: the one level every gate compares with its limit
    // (content and table limits, the friend limit), that the league grade is
    // read from and that the detail popup is handed.
    int32_t GetUserLevel() const { return record.userLevel(); }
    int64_t GetGold() const { return record.gold(); }
    int64_t GetRuby() const { return record.diamonds(); }
    std::string_view GetName() const { return record.name(); }
    const AppearanceProperty& GetAppearance() const { return appearance; }
    const BattleParameter& GetBattleParameter() const { return battleParameter; }
    int8_t GetRecommenderCount() const { return recommenderCount; }
    int8_t GetRecommendRewardCount() const { return recommendRewardCount; }
    int8_t GetRecommenderRegistered() const { return recommenderRegistered; }
    int64_t GetHeroExp() const { return heroExp; }
    int64_t GetHeroNextExp() const { return heroNextExp; }
    int32_t GetSpExp() const { return spExp; }
    int32_t GetSpNextExp() const { return spNextExp; }
    int32_t GetChatChannel() const { return chatChannel; }
    int64_t GetKingdomTax() const { return kingdomTax; }
    int64_t GetRankingListValue() const { return rankingListValue; }
    int16_t GetGuildDonation() const { return guildDonation; }
    // The guild number the last guild record gave; 0 once the guild is left.
    int64_t GetGuildNo() const;
    int32_t GetAttackMode() const { return attackMode; }
    int32_t GetAutoPotion() const { return autoPotion; }
    int32_t GetAutoSkill() const { return autoSkill; }

    bool IsEquipmentListReceived() const { return equipmentListReceived; }
    // The mails', costumes', stamps', the guide's, the random quest's and
    // the ledger's own flags: no list received and the ledger pending while
    // there is no model.
    bool IsMailListReceived() const;
    bool IsCostumeListReceived() const;
    void SetCostumeListReceived(bool received);
    bool IsStampListReceived() const;
    void SetStampListReceived(bool received);
    bool IsGuildAccountBookPending() const;
    bool IsEquipmentGuideListReceived() const;
    bool IsRandomQuestReceived() const;

    // --- the models ---
    Inventory* GetInventory() const { return inventory.get(); }
    PotionSlot* GetPotionSlot() const { return potionSlot.get(); }
    EquipmentManager* GetEquipmentManager() const { return equipmentManager.get(); }
    SkillUpgradeManager* GetSkillUpgradeManager() const { return skillUpgradeManager.get(); }
    PrivateStore* GetPrivateStore() const { return privateStore.get(); }
    MailBox* GetMailBox() const { return mailBox.get(); }
    Ranking* GetRanking() const { return ranking.get(); }
    MissionManager* GetMissionManager() const { return missionManager.get(); }
    RandomStore* GetRandomStore() const { return randomStore.get(); }
    FriendManager* GetFriendManager() const { return friendManager.get(); }
    BattleRecord* GetBattleRecord() const { return battleRecord.get(); }
    ContentQuotaManager* GetContentQuotaManager() const { return contentQuotaManager.get(); }
    Guild* GetGuild() const { return guild.get(); }
    GuildOccupationManager* GetGuildOccupationManager() const { return guildOccupationManager.get(); }
    StampManager* GetStampManager() const { return stampManager.get(); }
    CostumeManager* GetCostumeManager() const { return costumeManager.get(); }
    PetManager* GetPetManager() const { return petManager.get(); }
    EquipmentGuideManager* GetEquipmentGuideManager() const { return equipmentGuideManager.get(); }
    ActionSkillSlot* GetActionSkillSlot() const { return actionSkillSlot.get(); }
    RaidAuction* GetRaidAuction() const { return raidAuction.get(); }
    KingdomQuestManager* GetKingdomQuestManager() const { return kingdomQuestManager.get(); }
    GuildAccountBook* GetGuildAccountBook() const { return guildAccountBook.get(); }
    BattleGroup* GetBattleGroup() const { return battleGroup.get(); }
    BossChallenge* GetBossChallenge() const { return bossChallenge.get(); }
    RandomQuest* GetRandomQuest() const { return randomQuest.get(); }
    Bingo* GetBingo() const { return bingo.get(); }

private:
    friend struct UserPacketRows;
    friend struct UserFeatureRows;
    friend struct UserRecordRows;
    void freeModels();

    SessionRef gameSession;
    SessionRef arenaSession;
    PlayerBaseRecord record;
    AppearanceProperty appearance;
    int8_t recommenderCount = 0;
    int8_t recommendRewardCount = 0;
    int8_t recommenderRegistered = 0;
    BattleParameter battleParameter;

    std::unique_ptr<Inventory> inventory;
    std::unique_ptr<PotionSlot> potionSlot;
    std::unique_ptr<EquipmentManager> equipmentManager;
    std::unique_ptr<SkillUpgradeManager> skillUpgradeManager;
    std::unique_ptr<PrivateStore> privateStore;
    std::unique_ptr<MailBox> mailBox;
    std::unique_ptr<Ranking> ranking;
    std::unique_ptr<MissionManager> missionManager;
    std::unique_ptr<RandomStore> randomStore;
    std::unique_ptr<FriendManager> friendManager;
    std::unique_ptr<BattleRecord> battleRecord;
    std::unique_ptr<ContentQuotaManager> contentQuotaManager;
    std::unique_ptr<Guild> guild;
    std::unique_ptr<GuildOccupationManager> guildOccupationManager;
    std::unique_ptr<StampManager> stampManager;
    std::unique_ptr<CostumeManager> costumeManager;
    std::unique_ptr<PetManager> petManager;
    std::unique_ptr<EquipmentGuideManager> equipmentGuideManager;
    std::unique_ptr<ActionSkillSlot> actionSkillSlot;
    std::unique_ptr<RaidAuction> raidAuction;
    std::unique_ptr<KingdomQuestManager> kingdomQuestManager;
    std::unique_ptr<GuildAccountBook> guildAccountBook;
    std::unique_ptr<BattleGroup> battleGroup;
    std::unique_ptr<BossChallenge> bossChallenge;
    std::unique_ptr<RandomQuest> randomQuest;
    std::unique_ptr<Bingo> bingo;

    int64_t heroExp = 0;
    int64_t heroNextExp = 0;
    int32_t spExp = 0;
    int32_t spNextExp = 0;
    int32_t chatChannel = 0;
    int64_t kingdomTax = 0;
    int64_t rankingListValue = 0;
    int16_t guildDonation = 0;
    int32_t attackMode = 0;
    int32_t autoPotion = 0;
    int32_t autoSkill = 0;
    bool equipmentListReceived = false;
    // The missing free reincarnation quota was logged (asked every frame).
    mutable bool freeQuotaMissingLogged = false;
};
