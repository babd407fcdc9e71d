// The game connection's sender: requests leave scrambled with the game key
// (the hello in clear) on the game session the player keeps.
//
// One sender per request row, grouped as the message files are. A sender
// without a definition yet is defined with its group's handlers; none is
// called before then.
#pragma once

#include <cstdint>

#include "framework/Network/Channel.h"

namespace ClientGamePacket {
struct RewardAttachmentInfo;
}

class GameChannel : public Channel {
public:
    // table: the game rows; key: the game key, which outlives the channel.
    GameChannel(const MessageTable& table, MessageReceiver* receiver, const char* key)
        : Channel(table, receiver, key) {}
    ~GameChannel() override = default;

    // The four values of the hello that the game server checks (a shared
    // setting).
    static constexpr int kHelloValues = 4;
    void SetHelloValues(const int16_t (&values)[kHelloValues]) {
        for (int i = 0; i < kHelloValues; ++i) helloValues_[i] = values[i];
    }

    // The number the install reward value is combined with (a shared setting).
    void SetInstallRewardConstant(uint32_t constant) { installRewardConstant_ = constant; }

    // Hello, ping, accounts and login.
    bool SendHelloReq();
    bool SendPingReq();
    bool SendCreateUserReq(int8_t nameLength, const char* name);
    bool SendConnectServerReq();
    bool SendStopPlayReq();
    bool SendResumePlayReq();
    bool SendGetUserInfoReq();
    bool SendDeleteUserReq();

    // Money and potion trade.
    bool SendBuyPotionReq(int8_t slot, int16_t potionId, int count);
    bool SendSellPotionReq(int8_t slot, int16_t potionId, int count);

    // Duel queue and training duels.
    bool SendJoinDuelReq(const int8_t* value);
    bool SendCancelWatingReq();
    bool SendReadyToArenaReq();
    bool SendSearchTrainingTargetReq(bool another);
    bool SendStartTrainingReq(int8_t mode, bool autoEntry);

    // Name changes, equipment change, data download and energy.
    bool SendCreateUserNameReq(int8_t length, const char* name);
    bool SendChangeEquipmentReq(int64_t instanceId, int8_t equip);
    bool SendDownloadDataReq(int16_t tableType);
    bool SendChargeEnergyReq();
    bool SendChangeGuildNameReq(int8_t length, const char* name);

    // Private store, equipment purchase, sale and enhancement.
    bool SendRetrievePrivateStoreReq();
    bool SendRefreshPrivateStoreReq();
    bool SendBuyEquipmentReq(int8_t paymentKind, int8_t slotIndex);
    bool SendSellEquipmentListReq(const int64_t* instanceIds);  // 180 ids, 0 for an empty entry
    bool SendEnhanceEquipmentReq(int64_t instanceId, int16_t step, bool autoEnhance);
    bool SendBuyAllEquipmentReq();

    // Rankings, revenge and duel requests.
    bool SendGetRankingListReq(int8_t ranking, int16_t subKey);  // RankingType
    bool SendGetRankerDetailReq(int8_t ranking, int16_t subKey, int64_t userId);
    bool SendRevengeReq(int64_t target);
    bool SendRequestDuelReq(int64_t targetUserId, const int8_t* value);
    bool SendRequestDeulOk(int64_t requesterUserId, const int8_t* second, int8_t first);
    bool SendCancelDuelReq();

    // Friends, chat, channels and energy gifts.
    bool SendRequestFriendReq(int64_t userId, const char* name, int8_t nameLength);
    bool SendConfirmFriendReq(int64_t userId);
    bool SendRefuseFriendReq(int64_t userId);
    bool SendDeleteFriendReq(int64_t userId);
    bool SendGetFriendDetailReq(int64_t userId);
    bool SendMessageReq(int8_t kind, int64_t targetUserId, int8_t targetNameLength, const char* targetName,
                        int8_t textLength, const char* text);  // kind: ChatMessageType
    bool SendSendEnergyReq(int64_t friendUserId);
    bool SendChangeChannelReq(int32_t channel);

    // Owned lists, missions and mail.
    bool SendExpandInventoryReq();
    bool SendReceiveMailAttachmentReq(int64_t mailInstanceNo);
    bool SendReceiveMissionRewardReq(int16_t missionId);
    bool SendRetrieveContentQuotaReq();

    // Shop items, recommenders, coupons, backups and ad rewards.
    bool SendBuyShopItemReq(int8_t shopType, int16_t itemId, int32_t count);  // ShopType
    bool SendRegisterRecommenderReq(const char* name, int8_t length);
    bool SendReceiveRecommendRewardReq();
    bool SendRegisterCouponReq(const char* code, int8_t length);
    bool SendSaveUserIdOk();
    bool SendReceiveAdRewardReq(int8_t adType);  // RewardAdType
    bool SendRequestExerciseRewardReq();
    bool SendLoadUserIdOk();

    // Crafting, potion decks, macro report, time saving, groceries, offline
    // reward and scarecrow.
    bool SendExchangeCraftItemReq(int8_t craftType, int16_t recipeId, int32_t count);  // CraftType
    bool SendChangePotionDeckReq(int8_t deckIndex);
    bool SendClearPotionDeckReq();
    bool SendReportMacroReq(int8_t result);
    bool SendChangeTimeSavingMode();
    bool SendSellGroceryReq(int64_t itemInstanceNo, int32_t count);
    bool SendRetrieveOfflineRewardReq();
    bool SendUpgradeScarecrowReq();

    // Region entry.
    bool SendEnterRegionReq(int16_t regionId, bool autoEntry);
    bool SendLeaveRegionReq();

    // Raids.
    bool SendEnterRaidReq(int16_t raidId);
    bool SendRaidInfoReq(int16_t raidId);
    bool SendGetRaidRankingListReq(int16_t raidId);

    // Pets, costumes and appearance.
    bool SendChangePetReq(int16_t petId, int8_t accompany);
    bool SendUpgradePetReq(int16_t petId);
    bool SendBuyPetReq(int16_t petId);
    bool SendBuyCostumeReq(int16_t costumeId);
    bool SendChangeCostumeReq(int16_t costumeId, int8_t wear);
    bool SendChangeAppearanceReq(const int16_t* look);  // the ten values of an AppearanceProperty
    bool SendUpdateEquipmentHideReq(int8_t equipmentType);

    // Equipment lock, enchant, disassembly and growth.
    bool SendChangeLockStateReq(int64_t equipmentId);
    bool SendChangeEquipmentOptionReq(int64_t equipmentId);
    bool SendReincarnationReq();
    bool SendUpgradeSkillReq(int8_t upgradeKind, int16_t skillId);
    static constexpr size_t kDisassembleListSize = 180;
    bool SendDisassembleEquipmentListReq(const int64_t* ids);  // kDisassembleListSize ids

    // Random store, attendance, events and reports.
    bool SendRetrieveRandomStoreReq(int8_t storeType);
    bool SendRefreshRandomStoreReq(int8_t storeType);
    bool SendBuyRandomStoreItemReq(int8_t storeType, int8_t slot);
    bool SendRequestAttendanceReq();
    bool SendReceiveInstallRewardReq(int64_t value);
    bool SendAchieveMissionReq(int16_t missionId);
    static constexpr size_t kGameEventDataSize = 128;
    bool SendGameEventReq(int16_t eventId, const char* data, int length);
    bool SendReportChattingViolationReq(const char* name, int8_t length);

    // Guild membership.
    bool SendCreateGuildReq(int16_t emblemId, int64_t value, int8_t openType, int8_t joinType,
                            int16_t guildNameLength, const char* guildName, int16_t noticeLength, const char* notice);
    bool SendApplyGuildReq(int64_t guildId, bool invited);
    bool SendAcceptGuildAdmissionReq(int64_t userId);
    bool SendRefuseGuildAdmissionReq(int64_t userId);
    bool SendInviteGuildReq(int8_t nameLength, const char* userName);
    bool SendRefuseGuildInvitationReq(int64_t guildId);
    bool SendLeaveGuildReq();
    bool SendDisbandGuildReq();
    bool SendBanishGuildMemberReq(int64_t userId);

    // Guild management, guild lists and territory.
    bool SendUpdateGuildInfoReq(int16_t emblemId, int8_t openType, int8_t joinType, int16_t noticeLength,
                                const char* notice);
    bool SendChangeGuildMemberGradeReq(int64_t userId, int8_t grade);
    bool SendGetGuildMemberDetailReq(int64_t guildId, int64_t userId);
    bool SendGetGuildRecommendationListReq(int32_t cursor);
    bool SendSearchGuildReq(int16_t guildNameLength, const char* guildName);
    bool SendGetGuildRankingListReq();
    bool SendSendAllEnergyReq();
    bool SendGetSimpleGuildMemberListReq(int64_t guildId);
    bool SendGetGuildOccupationInfoReq(int16_t regionId);
    bool SendGetGuildOccupationRankingReq(int16_t regionId);

    // Equipment transform, guide, transcend, compose and decks.
    bool SendTransformEquipmentReq(int64_t instanceId);
    bool SendReceiveEquipmentGuideRewardReq(int8_t equipmentType, int16_t dataId);
    bool SendExtractEquipmentAppearanceReq(int8_t equipmentType, int16_t dataId);
    bool SendEquipEquipmentAppearanceReq(int8_t equipmentType, int16_t dataId);
    bool SendChangeEquipmentDeckReq(int8_t deck);
    bool SendUpgradeTranscendReq(int64_t targetId, int64_t materialId, int16_t groceryId, int32_t groceryCount);
    bool SendEquipmentComposeReq(int64_t targetId, int64_t materialId);

    // Offline hunting, sweep, soul strengthening, mini-games and action skills.
    bool SendChangeOfflineRegionReq(int16_t regionId);
    bool SendGetSweepResultReq(int16_t fieldId, int8_t contentsType, int8_t difficulty);
    bool SendStrengthenSoulReq();
    bool SendStartMiniGameReq(int8_t gameType);
    // rewards: kMiniGameRewardCount entries, or null for none.
    static constexpr int kMiniGameRewardCount = 20;
    bool SendFinishMiniGameReq(int8_t gameType, int32_t score, const ClientGamePacket::RewardAttachmentInfo* rewards);
    bool SendGetMiniGameRandomValueReq(int8_t gameType);
    bool SendGetMiniGameRankingListReq(int8_t gameType);
    bool SendChangeActionSkillReq(int16_t skillId, int8_t equip);

    // Raid loot auction.
    bool SendBidRaidAuctionItemReq(int8_t itemIndex, int64_t price);

    // Client data backup, user settings, decks and warehouse.
    // The client-data block of the stored settings, as the server keeps it
    // for this player; the settings' changed flag is cleared after sending.
    bool SendSaveClientDataReq();
    bool SendLoadClientDataReq();
    bool SendChangeUserSettingsReq(int8_t kind, int8_t value);
    bool SendFinishTutorialReq(int8_t tutorial);  // TutorialType
    bool SendChangeAdsBoostingSettingReq(int8_t on);
    bool SendChangeActionSkillDeckReq(int8_t deck);
    bool SendRecoverUserReq(const char* text, int length);
    bool SendWarehouseEquipmentReq(int64_t instanceId, int8_t into);
    bool SendChangeTranslationOptionReq(int8_t on);

    // Party (battle group).
    bool SendInviteBattleGroupReq(int8_t nameLength, const char* name);
    bool SendInviteBattleGroupOk(int64_t inviterUserNo, int8_t accept);
    bool SendDisbandBattleGroupReq();
    bool SendDelegateBattleGroupReq(int64_t memberUserNo);
    bool SendBanishBattleGroupMemberReq(int64_t memberUserNo);
    bool SendLeaveBattleGroupReq();

    // Kingdom quests, guild funds and donations, random quests and bingo.
    bool SendAcceptKingdomQuestReq(int16_t questId);
    bool SendSupportGuildMemberReq(int64_t memberUserNo, int64_t amount);
    bool SendMissionCompleteImmediatelyReq(int16_t questId, int64_t price);
    bool SendGetDonationRankingListReq();
    bool SendDonateMoneyReq(int64_t amount);
    bool SendRequestRandomQuestCompletionReq(int16_t questId);
    bool SendReceiveRandomQuestRewardReq();
    bool SendDrawRandomBingoReq();
    bool SendGetGuildMemberDonationRankingReq();

private:
    int16_t helloValues_[kHelloValues] = {};
    uint32_t installRewardConstant_ = 0;
};
