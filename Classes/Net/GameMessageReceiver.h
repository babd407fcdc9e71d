// Where the words of the game and arena rows lead, beyond those every
// connection shares: the connector's flags and server clock, the stored
// accounts and settings, the data store, the controller's quit popup and
// texts, the world's badges and region, the panels and the daily lists. The
// connector implements it by reaching the game's objects; tests record it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Classes/Panels/PanelType.h"
#include "framework/Network/MessageReceiver.h"

struct MessageRow;
struct RowCall;

class GameMessageReceiver : public MessageReceiver {
public:
    static constexpr int kAccountIdSize = 16;

    ~GameMessageReceiver() override = default;

    // --- the connector ---
    virtual void SetGameReady(bool ready) = 0;
    virtual void SetArenaReady(bool ready) = 0;
    virtual void UpdateServerTime(int64_t seconds) = 0;  // NetworkConnector::UpdateServerTime
    virtual int64_t GetServerTime() const = 0;           // NetworkConnector::GetServerTime

    // --- the stored settings ---
    virtual int16_t GetStoredClientUpdateNo() = 0;
    virtual void SaveClientUpdateNo(int16_t number) = 0;
    virtual bool HasStoredAccount() = 0;  // StoredData::HasUserId
    // The slot StoredData records as selected.
    virtual int GetSelectedAccountSlot() = 0;
    virtual void SaveAccount(int slot, const uint8_t (&id)[kAccountIdSize]) = 0;  // StoredData::SaveUserId
    virtual void SaveAdsBoostOn(bool on) = 0;                                      // StoredData::SaveIsAdsBoostOn
    // The stored setting that accepts party invitations is on.
    virtual bool IsPartyInvitationAccepted() = 0;
    virtual void ResetTodayWorkDeleted() = 0;  // StoredData::ResetTodayWorkDeleted
    virtual void SaveClientDataToGameServer() = 0;  // StoredData::SaveClientDataToGameServer
    // StoredData::LoadAllDataFromServer with the block of the answer, then
    // the daily to-do list reads the restored flags.
    virtual void LoadAllDataFromServer(int32_t version, const uint8_t* data, size_t size) = 0;

    // --- the data store (GameData) ---
    // versions: the 82 slots of the hello answer, slot 0 unused.
    virtual void SetCommonDataServerVersion(int16_t count, const int16_t* versions) = 0;
    virtual bool CheckCommonDataVersions() = 0;
    // The announced table list is not this client's: no download is asked for.
    virtual bool IsCommonDataUpdateRequired() = 0;
    // data: the table's bytes, which the store may change in place.
    virtual bool UpdateCommonData(int16_t type, int32_t size, char* data) = 0;
    virtual bool LoadAllCommonData() = 0;
    // The contents type (FieldContentsType) of a region's row; -1 for a
    // region without a row.
    virtual int GetRegionContentsType(int16_t regionId) = 0;
    // The quota of the content-quota row of that type and sub-type; -1 for
    // no row.
    virtual int GetContentQuota(int type, int subType) = 0;
    // The common rule soul_strengthening_reincarnation_limit; 0 without the
    // rules table.
    virtual int GetSoulStrengtheningReincarnationLimit() = 0;
    // The common rule chatting_violation_level_limit; 0 without the rules.
    virtual int64_t GetChattingViolationLevelLimit() = 0;
    // The rule value "kingdom_quest_level_limit"; 0 without the rule table.
    virtual int64_t GetKingdomQuestLevelLimit() = 0;

    // --- the controller and the texts ---
    virtual void SetNewPlayerBlocked(bool blocked) = 0;  // newAccountsClosed of the game hello
    virtual void ShowClosePopup(const std::string& window, const std::string& button, const std::string& text,
                                int type) = 0;  // Controller::ShowClosePopup
    virtual std::string GetText(const std::string& alias) = 0;  // TextManager::GetTextData

    // --- the world ---
    virtual int GetNotificationCount(int type) = 0;  // World::GetNotificationCount
    virtual void AddNotification(int type) = 0;      // World::AddNotification
    virtual void UpdateNotification(int type) = 0;   // ContentsNotification::UpdateNotification
    virtual void DeleteNotification(int type) = 0;   // World::DeleteNotification
    virtual int16_t GetCurrentRegion() = 0;

    // --- the panels and the world scene ---
    virtual void HidePanel(PanelType type) = 0;  // PanelManager::HidePanel
    virtual void HideAllPanel() = 0;       // PanelManager::HideAllPanel
    virtual void ShowUserInfoErrorMessagePanel(const std::string& text) = 0;
    virtual void ShowMacroCheck() = 0;
    virtual void SetCurrencyFrameDefaultLobby() = 0;  // WorldScene::SetCurrencyFrame_DefaultLobby

    // --- the daily to-do list and the random quest ---
    virtual void RefreshTodayWork(int type, bool pending) = 0;  // TodayWork::Refresh
    virtual void UpdateTodayWork(int type) = 0;                 // TodayWork::UpdateState
    virtual void AchieveRandomQuest(int type, int32_t parameter) = 0;  // RandomQuest::AchieveQuest

    // --- the chat buffer ---
    // The lines of the last chat notification: its count byte, then up to
    // ten lines; the record handed on views it, so it lives as long as the
    // receiver.
    static constexpr size_t kChatLineSize = 344;
    static constexpr int kChatLines = 10;
    static constexpr size_t kChatBufferSize = 1 + kChatLineSize * kChatLines;
    uint8_t* ChatBuffer() { return chatBuffer_; }

private:
    uint8_t chatBuffer_[kChatBufferSize] = {};
};

// The game receiver behind a row's call; null (with an ERROR line) when the
// rows were given a receiver of another connection.
GameMessageReceiver* GameReceiverOf(RowCall& call);

// A row hook's log source: the file, the row's handler name and the line.
#define ROW_LOG_SRC(call) ::Log::BaseName(__FILE__), (call).fn, __LINE__
