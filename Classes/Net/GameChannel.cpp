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

// --- attendance, install reward, missions, game events and chat reports ---

bool GameChannel::SendRequestAttendanceReq() { return Send(GameMessage::RequestAttendanceReq, {}); }

bool GameChannel::SendReceiveInstallRewardReq(int64_t value) {
    const uint64_t v = uint64_t(value);
    const uint64_t combined = (v & ~uint64_t(UINT32_MAX)) | uint64_t(uint32_t(v) ^ installRewardConstant_);
    return Send(GameMessage::ReceiveInstallRewardReq, {int64_t(combined)});
}

bool GameChannel::SendAchieveMissionReq(int16_t missionId) {
    return Send(GameMessage::AchieveMissionReq, {missionId});
}

// The data field takes the first length bytes (at most its size), zeros after.
bool GameChannel::SendGameEventReq(int16_t eventId, const char* data, int length) {
    size_t take = data && length > 0 ? size_t(length) : 0;
    if (take > kGameEventDataSize) take = kGameEventDataSize;
    return Send(GameMessage::GameEventReq, {eventId, std::string_view(data ? data : "", take)});
}

bool GameChannel::SendReportChattingViolationReq(const char* name, int8_t length) {
    std::string_view text = SendableText(name, length, kUserNameMaxLength);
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
    return Send(GameMessage::ChangeAppearanceReq,
                {look[0], look[1], look[2], look[3], look[4], look[5], look[6], look[7], look[8], look[9]});
}

bool GameChannel::SendUpdateEquipmentHideReq(int8_t equipmentType) {
    return Send(GameMessage::UpdateEquipmentHideReq, {equipmentType});
}

// --- equipment lock, enchant, disassembly and growth ---

bool GameChannel::SendChangeLockStateReq(int64_t equipmentId) {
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
    uint8_t list[kDisassembleListSize * sizeof(int64_t)];
    ByteWriter w(list, sizeof list);
    for (size_t i = 0; i < kDisassembleListSize; ++i) w.u64(uint64_t(ids[i]));
    return Send(GameMessage::DisassembleEquipmentListReq,
                {std::string_view(reinterpret_cast<const char*>(list), sizeof list)});
}

// --- region entry ---

bool GameChannel::SendEnterRegionReq(int16_t regionId, bool autoEntry) {
    return Send(GameMessage::EnterRegionReq, {regionId, autoEntry ? 1 : 0});
}

bool GameChannel::SendLeaveRegionReq() { return Send(GameMessage::LeaveRegionReq, {}); }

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
