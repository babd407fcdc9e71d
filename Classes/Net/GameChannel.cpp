/*
 * Builds the game connection's requests: each sender picks a GameMessage descriptor, lists the
 * field values and returns what Channel::Send reports. Names, notices, chat lines and coupon codes
 * pass through SendableText and go out behind their own length, while id lists and rewards are
 * packed into one block of bytes. Account ids and the backup block are taken from the stored data
 * at the moment of the call. The hello values and the install reward constant come from the
 * channel's setters, which must therefore run before the requests that use them. A missing id
 * list, look or duel value ends the call with false before anything is sent.
 */
#include "Classes/Net/GameChannel.h"

#include <uuid/uuid.h>

#include <string>
#include <string_view>

#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "framework/Base/ByteWriter.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"

namespace {

// The account and login requests say which kind of client they come from.
constexpr uint8_t kGameChannelClientKind = 1;
// The user-info and delete requests count on from here, so they read slots 1, 2 and 3.
constexpr int kGameChannelFirstAccountSlot = 1;

// Can be null, so each caller here tests the result before using it.
StoredData* gameChannelStored() { return GameManager::GetInstance()->GetStoredData(); }

// The 16 bytes of a slot's account; zero for an empty slot or no settings.
std::string gameChannelAccount(int slot) {
    // The zero fill is what goes out when there are no settings: GetUserId is then not called, and
    // without the initializer the request would carry whatever was on the stack.
    uuid_t id = {};
    if (StoredData* stored = gameChannelStored()) stored->GetUserId(slot, id);
    // The length is given explicitly because a binary UUID may contain zero bytes, at which a
    // constructor taking only the pointer would stop. The string is a copy, so it outlives the
    // local array.
    return std::string(reinterpret_cast<const char*>(id), sizeof id);
}

// Read at each call rather than kept, so the create and connect requests carry the language in
// force when they are sent.
int8_t gameChannelLanguage() { return int8_t(TextManager::GetInstance()->GetLanguageType()); }

}  // namespace

// --- hello, ping, accounts and login ---

bool GameChannel::SendHelloReq() {
    // These are the values given to SetHelloValues, in the same order. Until that call they are
    // all zero, so it has to come before the first hello.
    return Send(GameMessage::HelloReq, {helloValues_[0], helloValues_[1], helloValues_[2], helloValues_[3]});
}

bool GameChannel::SendPingReq() { return Send(GameMessage::PingReq, {}); }

bool GameChannel::SendCreateUserReq(int8_t nameLength, const char* name) {
    std::string_view text = SendableText(name, nameLength, kUserNameMaxLength);
    // The length field comes from the clipped text, not from nameLength. With the name "abc" and a
    // nameLength of 10, the text is three bytes long and the length sent is 3; sending 10 would
    // announce bytes that were not copied.
    return Send(GameMessage::CreateUserReq, {kGameChannelClientKind, gameChannelLanguage(), text.size(), text});
}

bool GameChannel::SendConnectServerReq() {
    StoredData* stored = gameChannelStored();
    // Slot 0 is a fallback that only keeps the call going: with no stored data gameChannelAccount
    // finds none either and gives 16 zero bytes, so the request is still sent but names no
    // account.
    int slot = stored ? stored->GetSettings().selectedHeroNo : 0;
    return Send(GameMessage::ConnectServerReq, {kGameChannelClientKind, gameChannelLanguage(), gameChannelAccount(slot)});
}

bool GameChannel::SendStopPlayReq() { return Send(GameMessage::StopPlayReq, {}); }

bool GameChannel::SendResumePlayReq() { return Send(GameMessage::ResumePlayReq, {}); }

bool GameChannel::SendGetUserInfoReq() {
    int s = kGameChannelFirstAccountSlot;
    // An empty slot still takes its place with 16 zero bytes, so the second id is always that of
    // slot 2. The temporary strings last until the end of this statement, which covers the call,
    // but no view of them may be kept after it.
    return Send(GameMessage::GetUserInfoReq,
                {gameChannelAccount(s), gameChannelAccount(s + 1), gameChannelAccount(s + 2)});
}

bool GameChannel::SendDeleteUserReq() {
    int s = kGameChannelFirstAccountSlot;
    // There is no slot argument: the ids of all three slots go out together, so a caller cannot
    // single out one of them here.
    return Send(GameMessage::DeleteUserReq,
                {gameChannelAccount(s), gameChannelAccount(s + 1), gameChannelAccount(s + 2)});
}

// --- names, equipment change, data download and energy ---

bool GameChannel::SendCreateUserNameReq(int8_t length, const char* name) {
    std::string_view text = SendableText(name, length, kUserNameMaxLength);
    return Send(GameMessage::CreateUserNameReq, {text.size(), text});
}

bool GameChannel::SendChangeEquipmentReq(int64_t instanceId, int8_t equip) {
    return Send(GameMessage::ChangeEquipmentReq, {instanceId, equip});
}

bool GameChannel::SendDownloadDataReq(int16_t tableType) { return Send(GameMessage::DownloadDataReq, {tableType}); }

bool GameChannel::SendChargeEnergyReq() { return Send(GameMessage::ChargeEnergyReq, {}); }

bool GameChannel::SendReportMacroReq(int8_t result) { return Send(GameMessage::ReportMacroReq, {result}); }

bool GameChannel::SendChangeGuildNameReq(int8_t length, const char* name) {
    // Guild names have their own limit, separate from the one for user names, so the two constants
    // must not be swapped when a sender is copied.
    std::string_view text = SendableText(name, length, kGuildNameMaxLength);
    return Send(GameMessage::ChangeGuildNameReq, {text.size(), text});
}

// --- backups and ad rewards ---

bool GameChannel::SendSaveUserIdOk() { return Send(GameMessage::SaveUserIdOk, {}); }

bool GameChannel::SendReceiveAdRewardReq(int8_t adType) { return Send(GameMessage::ReceiveAdRewardReq, {adType}); }
// --- money and potion trade, potion decks ---

// The count leaves as its low 16 bits.
bool GameChannel::SendBuyPotionReq(int8_t slot, int16_t potionId, int count) {
    // A count of 70000 would go out as 4464 (70000 - 65536). Nothing checks it here, so the caller
    // has to keep it within 16 bits.
    return Send(GameMessage::BuyPotionReq, {slot, potionId, count});
}

bool GameChannel::SendSellPotionReq(int8_t slot, int16_t potionId, int count) {
    return Send(GameMessage::SellPotionReq, {slot, potionId, count});
}

bool GameChannel::SendChangePotionDeckReq(int8_t deckIndex) {
    return Send(GameMessage::ChangePotionDeckReq, {deckIndex});
}

bool GameChannel::SendClearPotionDeckReq() { return Send(GameMessage::ClearPotionDeckReq, {}); }

// --- private and random store ---

bool GameChannel::SendRetrievePrivateStoreReq() { return Send(GameMessage::RetrievePrivateStoreReq, {}); }

bool GameChannel::SendRefreshPrivateStoreReq() { return Send(GameMessage::RefreshPrivateStoreReq, {}); }

bool GameChannel::SendBuyEquipmentReq(int8_t paymentKind, int8_t slotIndex) {
    // The item is named by its slot index alone, so the request does not tell which equipment the
    // caller saw in that slot. The random store's buy request works the same way.
    return Send(GameMessage::BuyEquipmentReq, {paymentKind, slotIndex});
}

bool GameChannel::SendBuyAllEquipmentReq() { return Send(GameMessage::BuyAllEquipmentReq, {}); }

// The 180 ids little-endian, one after another; no list, nothing sent.
bool GameChannel::SendSellEquipmentListReq(const int64_t* instanceIds) {
    if (!instanceIds) return false;
    constexpr int kIds = 180;
    // 180 ids of 8 bytes make 1440 bytes, which the loop fills exactly. There is no count
    // argument, so the caller's array must hold 180 readable entries even when fewer items are to
    // be sold.
    uint8_t bytes[kIds * 8];
    ByteWriter w(bytes, sizeof bytes);
    for (int i = 0; i < kIds; ++i) w.i64(instanceIds[i]);
    // The view borrows the local array, which is gone once this function returns. Its explicit
    // size matters too, since the ids contain zero bytes.
    return Send(GameMessage::SellEquipmentListReq, {std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes)});
}

// The step leaves as its low 8 bits.
bool GameChannel::SendEnhanceEquipmentReq(int64_t instanceId, int16_t step, bool autoEnhance) {
    // A step of 300 would go out as 44 (300 - 256), so the caller has to keep it within 8 bits.
    return Send(GameMessage::EnhanceEquipmentReq, {instanceId, step, autoEnhance ? 1 : 0});
}

bool GameChannel::SendRetrieveRandomStoreReq(int8_t storeType) {
    return Send(GameMessage::RetrieveRandomStoreReq, {storeType});
}

bool GameChannel::SendRefreshRandomStoreReq(int8_t storeType) {
    return Send(GameMessage::RefreshRandomStoreReq, {storeType});
}

bool GameChannel::SendBuyRandomStoreItemReq(int8_t storeType, int8_t slot) {
    return Send(GameMessage::BuyRandomStoreItemReq, {storeType, slot});
}

// --- attendance, install reward, missions, game events and chat reports ---

bool GameChannel::SendRequestAttendanceReq() { return Send(GameMessage::RequestAttendanceReq, {}); }

// Keeps the upper 32 bits of the value and XORs the lower 32 with the constant from
// SetInstallRewardConstant. With 0x0000000100000005 and a constant of 3, the lower half becomes 5
// ^ 3 = 6 and 0x0000000100000006 is sent. XOR undoes itself, so the same constant gives the value
// back; the initial constant of 0 leaves the value unchanged.
bool GameChannel::SendReceiveInstallRewardReq(int64_t value) {
    const uint64_t v = uint64_t(value);
    // UINT32_MAX is widened before it is inverted: inverted as a 32-bit number it would be 0, and
    // the mask would wipe the upper half. The XOR is done in 32 bits and then zero-extended, so it
    // cannot touch that half.
    const uint64_t combined = (v & ~uint64_t(UINT32_MAX)) | uint64_t(uint32_t(v) ^ installRewardConstant_);
    return Send(GameMessage::ReceiveInstallRewardReq, {int64_t(combined)});
}

bool GameChannel::SendAchieveMissionReq(int16_t missionId) {
    return Send(GameMessage::AchieveMissionReq, {missionId});
}

// The data field takes the first length bytes (at most its size), zeros after.
bool GameChannel::SendGameEventReq(int16_t eventId, const char* data, int length) {
    // The sign is tested before the cast, because a negative length turned into size_t would be
    // huge and then be cut to the full field size, reading bytes the caller never offered. A
    // length of -1, or null data, gives 0 bytes instead.
    size_t take = data && length > 0 ? size_t(length) : 0;
    if (take > kGameEventDataSize) take = kGameEventDataSize;
    // The length alone decides how much is read, with no stop at a zero byte. Binary data
    // therefore gets through, but it must be readable for all of those bytes.
    return Send(GameMessage::GameEventReq, {eventId, std::string_view(data ? data : "", take)});
}

bool GameChannel::SendReportChattingViolationReq(const char* name, int8_t length) {
    std::string_view text = SendableText(name, length, kUserNameMaxLength);
    // The request carries a user name and nothing else: no user id and no chat line.
    return Send(GameMessage::ReportChattingViolationReq, {text.size(), text});
}

// --- raids ---

bool GameChannel::SendEnterRaidReq(int16_t raidId) { return Send(GameMessage::EnterRaidReq, {raidId}); }

bool GameChannel::SendRaidInfoReq(int16_t raidId) { return Send(GameMessage::RaidInfoReq, {raidId}); }

bool GameChannel::SendGetRaidRankingListReq(int16_t raidId) {
    return Send(GameMessage::GetRaidRankingListReq, {raidId});
}

// --- pets, costumes and appearance ---

bool GameChannel::SendChangePetReq(int16_t petId, int8_t accompany) {
    return Send(GameMessage::ChangePetReq, {petId, accompany});
}

bool GameChannel::SendUpgradePetReq(int16_t petId) { return Send(GameMessage::UpgradePetReq, {petId}); }

bool GameChannel::SendBuyPetReq(int16_t petId) { return Send(GameMessage::BuyPetReq, {petId}); }

bool GameChannel::SendBuyCostumeReq(int16_t costumeId) { return Send(GameMessage::BuyCostumeReq, {costumeId}); }

bool GameChannel::SendChangeCostumeReq(int16_t costumeId, int8_t wear) {
    return Send(GameMessage::ChangeCostumeReq, {costumeId, wear});
}

bool GameChannel::SendChangeAppearanceReq(const int16_t* look) {
    if (!look) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no appearance to send", LOG_SRC);
        return false;
    }
    // The look must have ten values, which go out in array order. Only the pointer is checked, so
    // a shorter array would be read past its end.
    return Send(GameMessage::ChangeAppearanceReq,
                {look[0], look[1], look[2], look[3], look[4], look[5], look[6], look[7], look[8], look[9]});
}

bool GameChannel::SendUpdateEquipmentHideReq(int8_t equipmentType) {
    // Only the type goes out, with no hide or show state, so the caller cannot ask for one or the
    // other here.
    return Send(GameMessage::UpdateEquipmentHideReq, {equipmentType});
}

// --- equipment lock, enchant, disassembly and growth ---

bool GameChannel::SendChangeLockStateReq(int64_t equipmentId) {
    // The wanted lock state is not part of the request; the id is all the caller can give.
    return Send(GameMessage::ChangeLockStateReq, {equipmentId});
}

bool GameChannel::SendChangeEquipmentOptionReq(int64_t equipmentId) {
    return Send(GameMessage::ChangeEquipmentOptionReq, {equipmentId});
}

bool GameChannel::SendReincarnationReq() { return Send(GameMessage::ReincarnationReq, {}); }

bool GameChannel::SendUpgradeSkillReq(int8_t upgradeKind, int16_t skillId) {
    return Send(GameMessage::UpgradeSkillReq, {upgradeKind, skillId});
}

bool GameChannel::SendDisassembleEquipmentListReq(const int64_t* ids) {
    if (!ids) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no equipment list to send", LOG_SRC);
        return false;
    }
    // The request has a fixed number of ids and no count, so the caller has to supply
    // kDisassembleListSize readable entries, whatever number it wants taken apart.
    uint8_t list[kDisassembleListSize * sizeof(int64_t)];
    ByteWriter w(list, sizeof list);
    // The cast keeps all 64 bits of the id as they are, a negative one included.
    for (size_t i = 0; i < kDisassembleListSize; ++i) w.u64(uint64_t(ids[i]));
    return Send(GameMessage::DisassembleEquipmentListReq,
                {std::string_view(reinterpret_cast<const char*>(list), sizeof list)});
}

// --- region entry ---

bool GameChannel::SendEnterRegionReq(int16_t regionId, bool autoEntry) {
    // The flag becomes the number 1 or 0, as the other bool arguments of these senders do.
    return Send(GameMessage::EnterRegionReq, {regionId, autoEntry ? 1 : 0});
}

bool GameChannel::SendLeaveRegionReq() { return Send(GameMessage::LeaveRegionReq, {}); }

// --- guild membership ---

bool GameChannel::SendCreateGuildReq(int16_t emblemId, int64_t value, int8_t openType, int8_t joinType,
                                     int16_t guildNameLength, const char* guildName, int16_t noticeLength,
                                     const char* notice) {
    std::string_view name = SendableText(guildName, guildNameLength, kGuildNameMaxLength);
    std::string_view text = SendableText(notice, noticeLength, kGuildNoticeMaxLength);
    // Name and notice are clipped separately, each to its own limit, and each length stands
    // directly before its text. Changing one pair must not disturb the other.
    return Send(GameMessage::CreateGuildReq,
                {emblemId, value, openType, joinType, name.size(), name, text.size(), text});
}

bool GameChannel::SendApplyGuildReq(int64_t guildId, bool invited) {
    // One request serves both a plain application and one that follows an invitation; the flag
    // tells them apart.
    return Send(GameMessage::ApplyGuildReq, {guildId, invited ? 1 : 0});
}

bool GameChannel::SendAcceptGuildAdmissionReq(int64_t userId) {
    return Send(GameMessage::AcceptGuildAdmissionReq, {userId});
}

bool GameChannel::SendRefuseGuildAdmissionReq(int64_t userId) {
    return Send(GameMessage::RefuseGuildAdmissionReq, {userId});
}

bool GameChannel::SendInviteGuildReq(int8_t nameLength, const char* userName) {
    std::string_view name = SendableText(userName, nameLength, kUserNameMaxLength);
    // The player to invite is given by name, while accepting, refusing and banishing take a user
    // id.
    return Send(GameMessage::InviteGuildReq, {name.size(), name});
}

bool GameChannel::SendRefuseGuildInvitationReq(int64_t guildId) {
    return Send(GameMessage::RefuseGuildInvitationReq, {guildId});
}

bool GameChannel::SendLeaveGuildReq() { return Send(GameMessage::LeaveGuildReq, {}); }

bool GameChannel::SendDisbandGuildReq() { return Send(GameMessage::DisbandGuildReq, {}); }

bool GameChannel::SendBanishGuildMemberReq(int64_t userId) { return Send(GameMessage::BanishGuildMemberReq, {userId}); }

// --- guild management, guild lists and territory ---

bool GameChannel::SendUpdateGuildInfoReq(int16_t emblemId, int8_t openType, int8_t joinType, int16_t noticeLength,
                                         const char* notice) {
    std::string_view text = SendableText(notice, noticeLength, kGuildNoticeMaxLength);
    // All four settings go out each time, and none can be marked as unchanged. A caller that
    // changes only the notice therefore has to pass the current emblem and types as well. The
    // guild's name is not among them; it has its own request, SendChangeGuildNameReq.
    return Send(GameMessage::UpdateGuildInfoReq, {emblemId, openType, joinType, text.size(), text});
}

bool GameChannel::SendChangeGuildMemberGradeReq(int64_t userId, int8_t grade) {
    return Send(GameMessage::ChangeGuildMemberGradeReq, {userId, grade});
}

bool GameChannel::SendGetGuildMemberDetailReq(int64_t guildId, int64_t userId) {
    return Send(GameMessage::GetGuildMemberDetailReq, {guildId, userId});
}

bool GameChannel::SendGetGuildRecommendationListReq(int32_t cursor) {
    // The channel keeps no position in the list: the caller holds the cursor and passes it with
    // each request.
    return Send(GameMessage::GetGuildRecommendationListReq, {cursor});
}

bool GameChannel::SendSearchGuildReq(int16_t guildNameLength, const char* guildName) {
    std::string_view name = SendableText(guildName, guildNameLength, kGuildNameMaxLength);
    return Send(GameMessage::SearchGuildReq, {name.size(), name});
}

bool GameChannel::SendGetGuildRankingListReq() { return Send(GameMessage::GetGuildRankingListReq, {}); }

bool GameChannel::SendSendAllEnergyReq() { return Send(GameMessage::SendAllEnergyReq, {}); }

bool GameChannel::SendGetSimpleGuildMemberListReq(int64_t guildId) {
    return Send(GameMessage::GetSimpleGuildMemberListReq, {guildId});
}

bool GameChannel::SendGetGuildOccupationInfoReq(int16_t regionId) {
    return Send(GameMessage::GetGuildOccupationInfoReq, {regionId});
}

bool GameChannel::SendGetGuildOccupationRankingReq(int16_t regionId) {
    return Send(GameMessage::GetGuildOccupationRankingReq, {regionId});
}

// --- equipment transform, guide, transcend, compose and decks ---

bool GameChannel::SendTransformEquipmentReq(int64_t instanceId) {
    return Send(GameMessage::TransformEquipmentReq, {instanceId});
}

bool GameChannel::SendReceiveEquipmentGuideRewardReq(int8_t equipmentType, int16_t dataId) {
    return Send(GameMessage::ReceiveEquipmentGuideRewardReq, {equipmentType, dataId});
}

bool GameChannel::SendExtractEquipmentAppearanceReq(int8_t equipmentType, int16_t dataId) {
    // The appearance is named by equipment type and data id, not by the instance id that the
    // transform and lock requests use.
    return Send(GameMessage::ExtractEquipmentAppearanceReq, {equipmentType, dataId});
}

bool GameChannel::SendEquipEquipmentAppearanceReq(int8_t equipmentType, int16_t dataId) {
    return Send(GameMessage::EquipEquipmentAppearanceReq, {equipmentType, dataId});
}

bool GameChannel::SendChangeEquipmentDeckReq(int8_t deck) { return Send(GameMessage::ChangeEquipmentDeckReq, {deck}); }

bool GameChannel::SendUpgradeTranscendReq(int64_t targetId, int64_t materialId, int16_t groceryId,
                                          int32_t groceryCount) {
    // Target and material have the same type, so swapped arguments would compile without an error.
    // The order is target first, both here and in the compose request.
    return Send(GameMessage::UpgradeTranscendReq, {targetId, materialId, groceryId, groceryCount});
}

bool GameChannel::SendEquipmentComposeReq(int64_t targetId, int64_t materialId) {
    return Send(GameMessage::EquipmentComposeReq, {targetId, materialId});
}

// --- offline hunting, sweep, soul strengthening, mini-games and action skills ---

bool GameChannel::SendChangeOfflineRegionReq(int16_t regionId) {
    return Send(GameMessage::ChangeOfflineRegionReq, {regionId});
}

bool GameChannel::SendGetSweepResultReq(int16_t fieldId, int8_t contentsType, int8_t difficulty) {
    return Send(GameMessage::GetSweepResultReq, {fieldId, contentsType, difficulty});
}

bool GameChannel::SendStrengthenSoulReq() { return Send(GameMessage::StrengthenSoulReq, {}); }

bool GameChannel::SendStartMiniGameReq(int8_t gameType) { return Send(GameMessage::StartMiniGameReq, {gameType}); }

// No rewards leave as a zero-filled block.
bool GameChannel::SendFinishMiniGameReq(int8_t gameType, int32_t score,
                                        const ClientGamePacket::RewardAttachmentInfo* rewards) {
    // The string serves as a byte buffer; appending with an explicit size copies zero bytes too.
    // It has to stay alive until Send returns. With rewards it grows to kMiniGameRewardCount times
    // kSize bytes, without them it stays empty.
    std::string block;
    // No count comes with the pointer, so it must lead to kMiniGameRewardCount records, the unused
    // ones included.
    if (rewards)
        for (int i = 0; i < kMiniGameRewardCount; ++i)
            block.append(reinterpret_cast<const char*>(rewards[i].data()), ClientGamePacket::RewardAttachmentInfo::kSize);
    return Send(GameMessage::FinishMiniGameReq, {gameType, score, block});
}

bool GameChannel::SendGetMiniGameRandomValueReq(int8_t gameType) {
    return Send(GameMessage::GetMiniGameRandomValueReq, {gameType});
}

bool GameChannel::SendGetMiniGameRankingListReq(int8_t gameType) {
    return Send(GameMessage::GetMiniGameRankingListReq, {gameType});
}

bool GameChannel::SendChangeActionSkillReq(int16_t skillId, int8_t equip) {
    return Send(GameMessage::ChangeActionSkillReq, {skillId, equip});
}

// --- client data backup ---

bool GameChannel::SendSaveClientDataReq() {
    StoredData* stored = gameChannelStored();
    // This false leaves the changed flag alone, just as a failed Send does, so a caller can treat
    // both results alike.
    if (!stored) return false;
    const auto& block = stored->GetServerDataBuffer();
    bool sent = Send(GameMessage::SaveClientDataReq,
                     {std::string_view(reinterpret_cast<const char*>(block.data()), block.size())});
    // A block that never left keeps the flag, so the next moment sends it.
    if (sent) stored->SetChanged(false);
    return sent;
}

// --- owned lists, missions and mail ---

bool GameChannel::SendExpandInventoryReq() { return Send(GameMessage::ExpandInventoryReq, {}); }

bool GameChannel::SendReceiveMailAttachmentReq(int64_t mailInstanceNo) {
    return Send(GameMessage::ReceiveMailAttachmentReq, {mailInstanceNo});
}

bool GameChannel::SendReceiveMissionRewardReq(int16_t missionId) {
    return Send(GameMessage::ReceiveMissionRewardReq, {missionId});
}

// --- player progress, rankings, revenge and duel requests ---

bool GameChannel::SendGetRankingListReq(int8_t ranking, int16_t subKey) {
    return Send(GameMessage::GetRankingListReq, {ranking, subKey});
}

bool GameChannel::SendGetRankerDetailReq(int8_t ranking, int16_t subKey, int64_t userId) {
    return Send(GameMessage::GetRankerDetailReq, {ranking, subKey, userId});
}

bool GameChannel::SendRevengeReq(int64_t target) { return Send(GameMessage::RevengeReq, {target}); }

// A missing value is not sent rather than read through.
bool GameChannel::SendRequestDuelReq(int64_t targetUserId, const int8_t* value) {
    if (!value) return false;
    // Only the one byte at the pointer is read; unlike the look and the id lists, it is not an
    // array.
    return Send(GameMessage::RequestDuelReq, {targetUserId, *value});
}

// The fields do not follow the argument order: first goes out before the byte at second, although
// second comes earlier in the parameter list. Only second can be missing, since first is passed by
// value.
bool GameChannel::SendRequestDeulOk(int64_t requesterUserId, const int8_t* second, int8_t first) {
    if (!second) return false;
    return Send(GameMessage::RequestDeulOk, {requesterUserId, first, *second});
}

bool GameChannel::SendCancelDuelReq() { return Send(GameMessage::CancelDuelReq, {}); }

// --- duel queue and training duels ---

// A missing value is not sent rather than read through.
bool GameChannel::SendJoinDuelReq(const int8_t* value) {
    if (!value) return false;
    return Send(GameMessage::JoinDuelReq, {*value});
}

bool GameChannel::SendCancelWatingReq() { return Send(GameMessage::CancelWatingReq, {}); }

bool GameChannel::SendReadyToArenaReq() { return Send(GameMessage::ReadyToArenaReq, {}); }

bool GameChannel::SendSearchTrainingTargetReq(bool another) {
    return Send(GameMessage::SearchTrainingTargetReq, {another ? 1 : 0});
}

bool GameChannel::SendStartTrainingReq(int8_t mode, bool autoEntry) {
    return Send(GameMessage::StartTrainingReq, {mode, autoEntry ? 1 : 0});
}

// --- friends, chat, channels and energy gifts ---

// Names and texts are held to their fields (and to the text's own end), and
// the length sent is the length of what was copied.
bool GameChannel::SendRequestFriendReq(int64_t userId, const char* name, int8_t nameLength) {
    std::string_view text = SendableText(name, nameLength, kUserNameMaxLength);
    // This request gives the user both by id and by name; confirming, refusing, deleting and
    // asking for details take the id alone.
    return Send(GameMessage::RequestFriendReq, {userId, text.size(), text});
}

bool GameChannel::SendConfirmFriendReq(int64_t userId) { return Send(GameMessage::ConfirmFriendReq, {userId}); }

bool GameChannel::SendRefuseFriendReq(int64_t userId) { return Send(GameMessage::RefuseFriendReq, {userId}); }

bool GameChannel::SendDeleteFriendReq(int64_t userId) { return Send(GameMessage::DeleteFriendReq, {userId}); }

bool GameChannel::SendGetFriendDetailReq(int64_t userId) { return Send(GameMessage::GetFriendDetailReq, {userId}); }

bool GameChannel::SendMessageReq(int8_t kind, int64_t targetUserId, int8_t targetNameLength, const char* targetName,
                                 int8_t textLength, const char* text) {
    // An int8_t length can reach 127, so the limit still matters: a line of 125 bytes is cut to
    // 120. The target's name is cut separately, to the user name limit.
    constexpr int kChatTextMaxLength = 120;
    std::string_view name = SendableText(targetName, targetNameLength, kUserNameMaxLength);
    std::string_view line = SendableText(text, textLength, kChatTextMaxLength);
    // Id and name of the target both go out whatever the kind is, and nothing here checks that
    // they fit it.
    return Send(GameMessage::MessageReq, {kind, targetUserId, name.size(), name, line.size(), line});
}

bool GameChannel::SendSendEnergyReq(int64_t friendUserId) { return Send(GameMessage::SendEnergyReq, {friendUserId}); }

bool GameChannel::SendChangeChannelReq(int32_t channel) { return Send(GameMessage::ChangeChannelReq, {channel}); }
bool GameChannel::SendRetrieveContentQuotaReq() { return Send(GameMessage::RetrieveContentQuotaReq, {}); }

// --- shop items, recommenders, coupons and exercise rewards ---

namespace {

// The coupon code's field keeps its last byte zero.
constexpr int kGameChannelCouponCodeMaxLength = 20;

}  // namespace

bool GameChannel::SendBuyShopItemReq(int8_t shopType, int16_t itemId, int32_t count) {
    // Nothing is checked here: a zero or negative count is passed to Send as given, so any limit
    // has to be applied before the call.
    return Send(GameMessage::BuyShopItemReq, {shopType, itemId, count});
}

bool GameChannel::SendRegisterRecommenderReq(const char* name, int8_t length) {
    std::string_view text = SendableText(name, length, kUserNameMaxLength);
    return Send(GameMessage::RegisterRecommenderReq, {text.size(), text});
}

bool GameChannel::SendReceiveRecommendRewardReq() { return Send(GameMessage::ReceiveRecommendRewardReq, {}); }

bool GameChannel::SendRegisterCouponReq(const char* code, int8_t length) {
    // A code that is too long is shortened, not refused: of 24 bytes the first 20 go out, and the
    // result does not tell the caller about the cut.
    std::string_view text = SendableText(code, length, kGameChannelCouponCodeMaxLength);
    return Send(GameMessage::RegisterCouponReq, {text.size(), text});
}

bool GameChannel::SendRequestExerciseRewardReq() { return Send(GameMessage::RequestExerciseRewardReq, {}); }

bool GameChannel::SendLoadUserIdOk() { return Send(GameMessage::LoadUserIdOk, {}); }

// --- crafting, time saving, groceries, offline reward and scarecrow ---

bool GameChannel::SendExchangeCraftItemReq(int8_t craftType, int16_t recipeId, int32_t count) {
    return Send(GameMessage::ExchangeCraftItemReq, {craftType, recipeId, count});
}

// No mode value is sent, so the request is the same whichever way the caller wants to switch.
bool GameChannel::SendChangeTimeSavingMode() { return Send(GameMessage::ChangeTimeSavingMode, {}); }

bool GameChannel::SendSellGroceryReq(int64_t itemInstanceNo, int32_t count) {
    // The grocery is named by its 64-bit instance number, whereas the transcend request takes a
    // 16-bit grocery id; one cannot stand in for the other.
    return Send(GameMessage::SellGroceryReq, {itemInstanceNo, count});
}

bool GameChannel::SendRetrieveOfflineRewardReq() { return Send(GameMessage::RetrieveOfflineRewardReq, {}); }

// Neither the current nor the wanted level is sent, so calling this twice sends the same request
// twice.
bool GameChannel::SendUpgradeScarecrowReq() { return Send(GameMessage::UpgradeScarecrowReq, {}); }
