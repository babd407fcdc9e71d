// The client's data store: keeps the 81 server tables current and parsed.
// The game server's hello answer gives the version it holds of each table;
// stale tables are downloaded one at a time, kept scrambled and compressed in
// the engine's key-value store between runs, and parsed into the one
// CommonData container.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Data/GameDataLists.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "framework/Base/Singleton.h"

class CommonData;
struct CommonRuleData;
struct SpriteInfoData;
struct WeaponData;
struct ArmorData;
struct AccessoryData;
struct WeaponEnhanceValueData;
struct ArmorEnhanceValueData;
struct PotionData;
struct GroceryData;
struct MissionData;
struct MonsterData;
namespace tinyxml2 {
class XMLDocument;
}

// The version of a table in the cache (0: none, or rejected) and the one the
// game server announced (0 before its hello answer). Stale when they differ.
struct CommonDataInfo {
    int16_t storedVersion = 0;
    int16_t serverVersion = 0;
};

// Where the store reaches the game connection and the screens. The game
// channel, the panel manager and the controller plug in here; a call with
// nothing plugged in sends and shows nothing.
struct GameDataLinks {
    std::function<void(int16_t type)> sendDownloadDataReq;  // the game channel's kDownloadDataReq
    std::function<void()> showUpdateNotice;                 // ShowUpdateNotice (DialogsOpeners.h)
    std::function<void()> showServerMaintenanceNotice;      // ShowServerMaintenanceNotice (DialogsOpeners.h)
    std::function<void()> hideResponseWaiting;              // GameController::HideResponseWaiting
};

// The settings of this build of the client, from "rule_client.xml".
struct ClientRule {
    int8_t initial_language = 0;
    int16_t package_shop_weapon_dagger = 0, package_shop_weapon_sword = 0, package_shop_weapon_axe = 0,
            package_shop_weapon_mace = 0, package_shop_weapon_spear = 0, package_shop_weapon_bow = 0,
            package_shop_weapon_gun = 0, package_shop_weapon_wand = 0, package_shop_armor_helmet = 0,
            package_shop_armor_body = 0, package_shop_armor_shield = 0, package_shop_equipment_transform = 0,
            recommend_region_diffcult_low = 0, recommend_region_diffcult_mid = 0, recommend_region_diffcult_high = 0;
};

class GameData : public Singleton<GameData> {
public:
    // The first step of start-up: the client rule file.
    bool Init();
    bool loadClientRule();
    const ClientRule& GetClientRule() const { return clientRule_; }
    // "sound_list.xml": one SoundManager::Add per record.
    bool loadSoundList();
    // One client text file of the app's assets into TextManager, in the
    // current language; false on an element it does not know.
    bool loadTextClient(std::string fileName);
    // One server text table into TextManager; its version, 0 when rejected.
    int loadTextRef(tinyxml2::XMLDocument& document);

    // The client lists; each false on an element its file does not name.
    bool loadHelp();
    bool loadSpeechBubble();
    bool loadEmoticon();
    bool loadEmoticonTalk();
    bool loadTip();
    bool loadPotionRecommend();
    bool loadTodayWork();
    // Random choices use rand(); "" when there is nothing to choose from.
    std::string GetRandomSpeechBubble(CreatureType type) const;
    std::string GetRandomTip() const;
    // Null when not found or out of range.
    const EmoticonData* GetEmoticonData(short dataId) const;
    const EmoticonData* GetEmoticonDataByIndex(short index) const;
    const EmoticonTalkData* GetEmoticonTalkData(short dataId) const;
    const EmoticonTalkData* GetEmoticonTalkDataByIndex(short index) const;
    const HelpData* GetHelpDataByIndex(int index) const;
    const PotionRecommendData* GetPotionRecommendDataByIndex(int index) const;
    const TodayWorkData* GetTodayWorkDataByIndex(int index) const;
    // The 53 sprite-sheet lists by TextureSet, and the 7 frame animations by
    // SpriteType; built once, they live to the end of the process. Handing
    // one out sets its count, which a restart sets back to 0.
    const std::vector<std::string>& GetTextureData();
    const std::vector<SpriteInfoData>& GetSpriteInfoData();
    uint32_t GetTextureCount() const { return textureCount_; }
    uint32_t GetSpriteInfoCount() const { return spriteInfoCount_; }
    // Appends the seven scenes of the challenge-tower prologue; always true.
    bool loadContentsAnimationSceneInfo();
    // The scene at that position, null outside the list.
    const SceneInfoData* GetSceneInfoDataByIndex(long index) const;

    // The most used table lookups, as CommonData answers them; null before
    // Load.
    const WeaponData* GetWeaponData(int16_t dataId) const;
    const ArmorData* GetArmorData(int16_t dataId) const;
    const AccessoryData* GetAccessoryData(int16_t dataId) const;
    const WeaponEnhanceValueData* GetWeaponEnhanceValueData(WeaponType type, bool oneHand) const;
    const ArmorEnhanceValueData* GetArmorEnhanceValueData(EquipmentType slot, ArmorType type) const;
    const PotionData* GetPotionData(int16_t dataId) const;
    const PotionData* GetPotionDataByIndex(int16_t index) const;
    const GroceryData* GetGroceryData(int16_t dataId) const;
    const MissionData* GetMissionData(int16_t dataId) const;
    const MissionData* GetMissionData(int16_t dataId, int16_t linkId) const;
    const MonsterData* GetMonsterData(int16_t dataId) const;
    // The pets: the runs of rows of one pet id in the pet table (the first
    // row is compared with 0). 0 before Load.
    int GetPetCountByGroup() const;

    // Creates the version pairs and the container and reads the version of
    // every cached table.
    virtual bool Load();
    // Frees the version pairs and the container; the cache stays.
    void Release();

    // From the hello answer: the table count and its 82 version slots
    // (`versions` points at slot 0, which is not read). A count other than 81
    // changes no version and marks the client as needing an update.
    void SetCommonDataServerVersion(short count, const short* versions);
    // True when no table is stale. Otherwise asks for the first stale one and
    // returns false; a table that stays stale after its retry stops the series
    // with a notice instead.
    bool CheckCommonDataVersions();
    // Stores one downloaded table (the zlib stream as the server sent it;
    // `data` is scrambled in place) and re-reads its version.
    bool UpdateCommonData(short type, int size, char* data);
    // Parses every cached table in full.
    bool LoadAllCommonData();

    // Every version pair back to (0, 0).
    void ClearCommonDataInfos();
    // Empties the cached contents release, raid info and raid schedule tables
    // so the next check downloads them again.
    void ClearContentsRelease();

    // The last hello answer announced another table count than this client's.
    bool IsCommonDataUpdateRequired() const { return updateRequired_; }
    // Tables that differed at the last hello answer, and the ones downloaded
    // since; the title scene shows them as progress.
    uint32_t GetStaleTableCount() const { return staleTableCount; }
    uint32_t GetDownloadedTableCount() const { return downloadedTableCount; }
    // The version pair of a type 1..81; null before Load or for another type.
    const CommonDataInfo* GetCommonDataInfo(int type) const;
    CommonData* GetCommonData() const { return tables_.get(); }

    void SetLinks(GameDataLinks links) { links_ = std::move(links); }

    // The cached table under a key, unscrambled and inflated; "" when absent
    // or unreadable.
    std::string getCommonData(const char* key) const;
    // A zlib stream inflated; "" (and an ERROR line) when it is not complete.
    static std::string decompressString(const unsigned char* data, long size);

    // At most this many downloads of one table per hello answer.
    static constexpr int kMaxDownloadsPerTable = 2;

protected:
    GameData();
    virtual ~GameData();

private:
    ClientRule clientRule_;
    friend class Singleton<GameData>;

    bool loadCommonData(int type, bool versionOnly);
    struct InflatedTable;
    // The cached table under a key, unscrambled and inflated into `out`;
    // false when absent or unreadable.
    bool readCommonData(const char* key, InflatedTable& out) const;
    static bool inflateTable(const unsigned char* data, long size, InflatedTable& out);
    bool loadClientFiles();
    void releaseClientLists();
    // A refused answer to the table asked for (a type outside the list, a
    // table left unreadable): go on with the series here, since the handler
    // asks for nothing after a failed update.
    void downloadFailed(short type);
    void stopDownloads(int type);
    // Ends the series: the overlay goes and the maintenance notice shows.
    void stopSeries();
    void resetDownloadSeries();

    // Where the store calls out (see GameDataLinks).
    void SendDownloadDataReq(int16_t type);
    void ShowUpdateNotice();
    void ShowServerMaintenanceNotice();
    void HideResponseWaiting();

    std::unique_ptr<CommonData> tables_;
    std::unique_ptr<CommonDataInfo[]> infos_;  // by CommonDataType - 1
    uint32_t textureCount_ = 0;
    uint32_t spriteInfoCount_ = 0;
    uint32_t staleTableCount = 0;
    uint32_t downloadedTableCount = 0;

    // The download series of the last hello answer.
    uint8_t downloads_[82] = {};  // requests sent per type
    bool counted_[82] = {};       // types already counted as downloaded
    int16_t pendingType_ = 0;     // the type last asked for, 0 when none
    bool seriesStopped_ = false;
    bool updateRequired_ = false;
    bool updateNoticeShown_ = false;

    std::string cacheKey_;  // 22 letters and digits and a zero byte
    GameDataLinks links_;

    std::vector<HelpData> helps_;
    std::vector<SpeechBubbleData> speechBubbles_;  // groups in file order
    std::vector<EmoticonData> emoticons_;
    std::vector<EmoticonTalkData> emoticonTalks_;
    std::vector<std::string> tips_;
    std::vector<SceneInfoData> sceneInfos_;  // scenes 1 to 7 in order
    std::vector<PotionRecommendData> potionRecommends_;
    std::vector<TodayWorkData> todayWorks_;
};

// The running game's tables; null before the game data exists.
inline const CommonData* CurrentTables() {
    return GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
}
// What a lookup finds in the running tables (FromTables(GetPotionData, id)
// for GetPotionData(tables, id)); null before the game data exists. The
// lookup's name must not be overloaded.
template <class Row, class... Params, class... Args>
const Row* FromTables(const Row* (*lookup)(const CommonData&, Params...), Args&&... args) {
    const CommonData* tables = CurrentTables();
    return tables ? lookup(*tables, std::forward<Args>(args)...) : nullptr;
}
// The common rules of the running tables; null before they are loaded.
const CommonRuleData* CurrentCommonRules();
