#include "Classes/Net/GameChannel.h"

#include <uuid/uuid.h>

#include <string>
#include <string_view>

#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "framework/Main/GameManager.h"

namespace {

// The account and login requests say which kind of client they come from.
constexpr uint8_t kGameChannelClientKind = 1;
constexpr int kGameChannelFirstAccountSlot = 1;

StoredData* gameChannelStored() { return GameManager::GetInstance()->GetStoredData(); }

// The 16 bytes of a slot's account; zero for an empty slot or no settings.
std::string gameChannelAccount(int slot) {
    uuid_t id = {};
    if (StoredData* stored = gameChannelStored()) stored->GetUserId(slot, id);
    return std::string(reinterpret_cast<const char*>(id), sizeof id);
}

int8_t gameChannelLanguage() { return int8_t(TextManager::GetInstance()->GetLanguageType()); }

}  // namespace

// --- hello, ping, accounts and login ---

bool GameChannel::SendHelloReq() {
    return Send(GameMessage::HelloReq, {helloValues_[0], helloValues_[1], helloValues_[2], helloValues_[3]});
}

bool GameChannel::SendPingReq() { return Send(GameMessage::PingReq, {}); }

bool GameChannel::SendCreateUserReq(int8_t nameLength, const char* name) {
    std::string_view text = SendableText(name, nameLength, kUserNameMaxLength);
    return Send(GameMessage::CreateUserReq, {kGameChannelClientKind, gameChannelLanguage(), text.size(), text});
}

bool GameChannel::SendConnectServerReq() {
    StoredData* stored = gameChannelStored();
    int slot = stored ? stored->GetSettings().selectedHeroNo : 0;
    return Send(GameMessage::ConnectServerReq, {kGameChannelClientKind, gameChannelLanguage(), gameChannelAccount(slot)});
}

bool GameChannel::SendStopPlayReq() { return Send(GameMessage::StopPlayReq, {}); }

bool GameChannel::SendResumePlayReq() { return Send(GameMessage::ResumePlayReq, {}); }

bool GameChannel::SendGetUserInfoReq() {
    int s = kGameChannelFirstAccountSlot;
    return Send(GameMessage::GetUserInfoReq,
                {gameChannelAccount(s), gameChannelAccount(s + 1), gameChannelAccount(s + 2)});
}

bool GameChannel::SendDeleteUserReq() {
    int s = kGameChannelFirstAccountSlot;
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
    std::string_view text = SendableText(name, length, kGuildNameMaxLength);
    return Send(GameMessage::ChangeGuildNameReq, {text.size(), text});
}

// --- backups and ad rewards ---

bool GameChannel::SendSaveUserIdOk() { return Send(GameMessage::SaveUserIdOk, {}); }

bool GameChannel::SendReceiveAdRewardReq(int8_t adType) { return Send(GameMessage::ReceiveAdRewardReq, {adType}); }
// --- money and potion trade, potion decks ---

// The count leaves as its low 16 bits.
bool GameChannel::SendBuyPotionReq(int8_t slot, int16_t potionId, int count) {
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
    return Send(GameMessage::BuyEquipmentReq, {paymentKind, slotIndex});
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

// --- region entry ---

bool GameChannel::SendEnterRegionReq(int16_t regionId, bool autoEntry) {
    return Send(GameMessage::EnterRegionReq, {regionId, autoEntry ? 1 : 0});
}

bool GameChannel::SendLeaveRegionReq() { return Send(GameMessage::LeaveRegionReq, {}); }

// --- guild membership ---

bool GameChannel::SendCreateGuildReq(int16_t emblemId, int64_t value, int8_t openType, int8_t joinType,
                                     int16_t guildNameLength, const char* guildName, int16_t noticeLength,
                                     const char* notice) {
    std::string_view name = SendableText(guildName, guildNameLength, kGuildNameMaxLength);
    std::string_view text = SendableText(notice, noticeLength, kGuildNoticeMaxLength);
    return Send(GameMessage::CreateGuildReq,
                {emblemId, value, openType, joinType, name.size(), name, text.size(), text});
}

bool GameChannel::SendApplyGuildReq(int64_t guildId, bool invited) {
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
    return Send(GameMessage::UpdateGuildInfoReq, {emblemId, openType, joinType, text.size(), text});
}

bool GameChannel::SendChangeGuildMemberGradeReq(int64_t userId, int8_t grade) {
    return Send(GameMessage::ChangeGuildMemberGradeReq, {userId, grade});
}

bool GameChannel::SendGetGuildMemberDetailReq(int64_t guildId, int64_t userId) {
    return Send(GameMessage::GetGuildMemberDetailReq, {guildId, userId});
}

bool GameChannel::SendGetGuildRecommendationListReq(int32_t cursor) {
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
    return Send(GameMessage::ExtractEquipmentAppearanceReq, {equipmentType, dataId});
}

bool GameChannel::SendEquipEquipmentAppearanceReq(int8_t equipmentType, int16_t dataId) {
    return Send(GameMessage::EquipEquipmentAppearanceReq, {equipmentType, dataId});
}

bool GameChannel::SendChangeEquipmentDeckReq(int8_t deck) { return Send(GameMessage::ChangeEquipmentDeckReq, {deck}); }

bool GameChannel::SendUpgradeTranscendReq(int64_t targetId, int64_t materialId, int16_t groceryId,
                                          int32_t groceryCount) {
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
    std::string block;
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
    if (!stored) return false;
    const auto& block = stored->GetServerDataBuffer();
    bool sent = Send(GameMessage::SaveClientDataReq,
                     {std::string_view(reinterpret_cast<const char*>(block.data()), block.size())});
    stored->SetChanged(false);
    return sent;
}
