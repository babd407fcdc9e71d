// The settings kept on the phone between runs, as binary values of the
// engine's key-value store:
//   "option_setting"      512 bytes: int32 version (19), the settings record, zeros
//   "client_data"         512 bytes: the account record (int32 version, ten
//                         16-byte account ids, slots 0 to 9), then zeros
//   "chatting_block_list" 1300 bytes: 50 entries of int8 length, char[25] name
// Older settings records are migrated on load, and the cloud and server
// backups are built and restored here. Every setter writes at once.
//
// Everything read back (the store, a cloud or server backup) is checked
// before any of it is used: a value of the wrong size or a settings blob of a
// negative version is logged as an ERROR and replaced by the values of a
// first run, never applied in part. A cloud backup that fails is refused
// whole. A block list, stored or restored, counts its leading entries of a
// length above 0; an entry that breaks the layout is logged, and a name is
// read up to its zero byte within its field. A record of a newer
// client (version above 19) is read as it is, apart from the clamps of the
// mode flags, so a phone that goes back to this client keeps its settings.
#pragma once

#include <uuid/uuid.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/StoredSettings.h"

class StoredData {
public:
    static constexpr int32_t kVersion = 19;
    static constexpr size_t kSettingsBlobSize = 512;
    static constexpr int32_t kUserIdSlots = 10;
    static constexpr size_t kAccountRecordSize = 4 + 16 * kUserIdSlots;  // 164
    static constexpr size_t kAccountBlobSize = 512;
    static constexpr int32_t kBlockUserMax = 50;
    static constexpr size_t kBlockNameField = 25;
    static constexpr size_t kBlockEntrySize = 1 + kBlockNameField;  // 26
    static constexpr size_t kBlockListSize = kBlockEntrySize * kBlockUserMax;  // 1300
    static constexpr size_t kBackupSize = 4096;

    StoredData();

    // load(true), loadChattingBlockUserList(true), loadServerUserId; always true.
    bool Init();
    // Loads the settings blob (from the store when read is true), migrates
    // it to the current version and saves it.
    void load(bool read);
    void save();
    // The stored "option_setting" value as it is.
    std::vector<uint8_t> GetData() const;
    void firstRunLanguage();
    void setDefaultLanguage();

    // --- account ids ---
    void loadServerUserId();
    void saveServerUserId();
    void SaveUserId(int32_t slot, const uuid_t id);
    bool HasUserId() const;
    // The id of a slot; false (and a zero id) for a slot outside 0 to 9.
    bool GetUserId(int32_t slot, uuid_t out) const;

    // --- chat block list ---
    void loadChattingBlockUserList(bool read);
    void saveChattinbBlockUserList();
    // Adds the first length bytes of name. False when the list is full, the
    // name is in any of the 50 entries already (behind a gap too), or length
    // is outside 1 to 24 or longer than name.
    bool AddChattingBlockUserList(int8_t length, const char* name);
    // Removes entry index (0 to count - 1); any other index changes nothing.
    void DeleteChattingBlockUserList(int32_t index);
    bool GetBlockUserExist(const char* name) const;
    int32_t GetChattingBlockCount() const { return blockCount_; }
    // The name of entry index, "" outside the list.
    std::string GetChattingBlockUserName(int32_t index) const;

    // --- backups ---
    // int32 19, the account record, zeros.
    const std::array<uint8_t, kBackupSize>& GetCloudDataBuffer();
    // Saves, then: the settings blob, the block list, zeros.
    const std::array<uint8_t, kBackupSize>& GetServerDataBuffer();
    // The game server's backup (size bytes at data). Version 0 or less, or a
    // backup that is short or of a negative version, gives the values of a
    // first run and leaves the block list as it is. Always clears the
    // loading-needed flag.
    void LoadAllDataFromServer(int32_t version, const uint8_t* data, size_t size);
    // The platform's cloud backup (size bytes at data). On success the stored
    // settings are replaced and the game restarts. False, with nothing
    // changed, for data shorter than its version's layout or failing its
    // checks; the caller reports it as an empty load.
    bool LoadDataFromCloud(const uint8_t* data, size_t size);

    // --- resets ---
    void ResetStoredData();
    void ResetTutorial();
    void SkipTutorial();

    // --- the settings record ---
    const StoredSettings& GetSettings() const { return settings_; }
    int8_t GetLanguageType() const { return settings_.languageType; }
    // Above 0 once the player was asked for a store review.
    int8_t GetRequestReview() const { return settings_.requestReview; }
    bool IsTutorialDone(int32_t type) const;
    bool IsRandomStoreRefresh(int32_t time) const;
    // Set by every save; cleared once the client data reached the game server.
    bool IsChanged() const { return changed_; }
    void SetChanged(bool changed) { changed_ = changed; }

    void SaveAttackMode(int8_t v);
    void SaveFieldDifficulty(int8_t v);
    void SaveTutorial(int32_t type);
    void SaveFieldRegion(int8_t v);
    void SaveRequestReview(int8_t v);
    void SaveRewardAdCooltime(int8_t type, int32_t endTime);
    // Once after login: a diamond or equipment-box ad cooldown that ends more
    // than 10 s after the server time plus that kind's cooldown rule is set
    // to end then. The gold ad's is left alone.
    void ResetWrongRewardTime();
    void SaveRegionEntranceLevel(int32_t v);
    void SaveAutoEntrance(int8_t v);
    void SavePushEnable(int8_t v);
    void SaveLowQualityEnable(int8_t v);
    void SaveAutoPotionEnable(int8_t v);
    void SaveAutoDuelEntrance(int8_t v);
    void SaveAutoDashEnable(int8_t v);
    void SaveMinigameFlappyBirdBestScore(int32_t v);
    void SaveMinigameDiceGameBestScore(int32_t v);
    void SaveNewbiePackageLastTime(int32_t v);
    void SaveLanguageType(int8_t v);
    void SaveIsSelectLanguage();
    void SaveClientDataToGameServer();
    void SaveSelectedHeroNo(int8_t v);
    void SavePlayChallengeTowerPrologue(int8_t v);
    void SaveClientUpdateNo(int16_t v);
    void SaveClientDataLoadingNeeded(int8_t v);
    void SaveUpdateNoticeVersionNo(int8_t v);
    void SaveUpdateEventVersionNo(int8_t v);
    void SaveIsSetPotionAutoOn(int8_t v);
    void SaveIsSetStatAutoOn(int8_t v);
    void SaveAutoStatPercentByType(int8_t kind, int8_t percent);
    void SaveIsSimpleChatOn(int8_t v);
    void SaveisSaveId(int8_t v);
    void SaveSelectedRegionType(int8_t v);
    void SaveSelectedFieldIndex(int8_t v);
    void SaveMinigameAvoidPooBestScore(int32_t v);
    void SaveMinigameMissileWarBestScore(int32_t v);
    void SaveAutoSkillEnable(int8_t v);
    void SaveReceivePartyInvitation(int8_t v);
    void SaveIsAdsBoostOn(int8_t v);
    void SaveLastDuelGrade(int8_t v);
    void SaveLastFreeReincarnationTime(int32_t v);
    void SaveEquipmentDisassembleGrade(int8_t kind, int8_t grade);
    void SaveRandomStoreLastOpened(int32_t v);
    void SaveTodayWorkNotify(int32_t index, int8_t flag);
    void SaveTodayWorkDeleted(int32_t index, int8_t flag);
    void ResetTodayWorkDeleted();

private:
    using BlockList = std::array<uint8_t, kBlockListSize>;

    void applyFirstRun();
    void migrate(int32_t version);
    void setTutorialDone(int32_t type);
    void decodeAccountRecord();
    void encodeAccountRecord();
    // Sets the block count from the list; from names the list's source in
    // the line logged for an entry that breaks the layout.
    void countBlockList(const char* from);
    static size_t blockNameLength(const uint8_t* entry);

    StoredSettings settings_;
    std::array<uint8_t, kSettingsBlobSize> settingsBlob_{};
    BlockList blockList_{};
    int32_t accountVersion_ = 0;
    uuid_t userIds_[kUserIdSlots] = {};
    std::array<uint8_t, kAccountBlobSize> accountBlob_{};
    std::array<uint8_t, kBackupSize> cloudBuffer_{};
    std::array<uint8_t, kBackupSize> serverBuffer_{};
    int32_t blockCount_ = 0;
    bool changed_ = false;
};
