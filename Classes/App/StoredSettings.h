// The 384-byte settings record of "option_setting": the player's options and
// progress flags. Flags are 0 off, 1 on. The record is read and written field
// by field at fixed offsets (little-endian, packed), never laid over bytes,
// and reserved bytes are carried through unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

struct StoredSettings {
    static constexpr size_t kSize = 384;
    static constexpr int32_t kTutorialCount = 50;
    static constexpr int32_t kRewardAdSlots = 10;
    static constexpr int32_t kStatKinds = 5;
    static constexpr int32_t kDisassembleKinds = 2;
    static constexpr int32_t kTodayWorkCount = 100;

    uint8_t oldUserId[16] = {};  // account id of old records, read by the migration only
    int8_t attackMode = 0;
    int8_t fieldDifficulty = 0;
    int8_t reserved12 = 0;
    int8_t reserved13 = 0;
    int8_t tutorial[kTutorialCount] = {};  // tutorial[t - 1]: type t done
    int8_t fieldRegion = 0;
    int8_t requestReview = 0;
    int32_t rewardAdCooltime[kRewardAdSlots] = {};  // by reward-ad type; 1 to 3 used
    int32_t regionEntranceLevel = 0;
    int8_t autoEntrance = 0;
    int8_t pushEnable = 0;
    int8_t lowQualityEnable = 0;
    int8_t autoPotionEnable = 0;
    int8_t autoDuelEntrance = 0;
    int8_t autoDashEnable = 0;
    uint8_t reserved7a[2] = {};
    int32_t minigameFlappyBirdBestScore = 0;
    int32_t minigameDiceGameBestScore = 0;
    int32_t newbiePackageLastTime = 0;
    int8_t reserved88 = 0;
    int8_t languageType = 0;
    int8_t isSelectLanguage = 0;
    int8_t clientDataToGameServer = 0;
    int8_t selectedHeroNo = 0;
    int8_t playChallengeTowerPrologue = 0;
    int16_t clientUpdateNo = 0;
    int8_t clientDataLoadingNeeded = 0;
    int8_t updateNoticeVersionNo = 0;
    int8_t updateEventVersionNo = 0;
    int8_t isSetPotionAutoOn = 0;
    int8_t isSetStatAutoOn = 0;
    int8_t autoStatPercent[kStatKinds] = {};
    int8_t isSimpleChatOn = 0;
    int8_t isSaveId = 0;
    int8_t selectedRegionType = 0;
    int8_t selectedFieldIndex = 0;
    uint8_t reserved9e[2] = {};
    int32_t minigameAvoidPooBestScore = 0;
    int32_t minigameMissileWarBestScore = 0;
    int8_t autoSkillEnable = 0;
    int8_t receivePartyInvitation = 0;
    int8_t isAdsBoostOn = 0;
    int8_t lastDuelGrade = 0;
    int32_t lastFreeReincarnationTime = 0;
    int8_t equipmentDisassembleGrade[kDisassembleKinds] = {};
    uint8_t reservedB2[2] = {};
    int32_t randomStoreLastOpened = 0;
    int8_t todayWorkNotify[kTodayWorkCount] = {};
    int8_t todayWorkDeleted[kTodayWorkCount] = {};

    // Reads the record from kSize bytes at data; false (record unchanged)
    // when fewer than kSize bytes are given.
    bool Decode(const uint8_t* data, size_t size);
    // Writes the record into kSize bytes at out; false when out is shorter.
    bool Encode(uint8_t* out, size_t size) const;
};
