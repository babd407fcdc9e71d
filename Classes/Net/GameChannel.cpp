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

// --- client data backup ---

bool GameChannel::SendSaveClientDataReq() {
    StoredData* stored = gameChannelStored();
    if (!stored) return false;
    const auto& block = stored->GetServerDataBuffer();
    bool sent = Send(GameMessage::SaveClientDataReq,
                     {std::string_view(reinterpret_cast<const char*>(block.data()), block.size())});
    // A block that never left keeps the flag, so the next moment sends it.
    if (sent) stored->SetChanged(false);
    return sent;
}
