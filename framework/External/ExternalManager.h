// The facade of the app's platform part: ads, the platform's game service,
// web views, push, sharing, mail, the album, the store page, cloud backup of
// the settings, the internet check, analytics events and finishing the app.
// It calls the Java helper class through AndroidHelper; the platform part
// answers through the native callbacks (NativeExports.h), which hand the
// results to the operations at the end of this class.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Server/CommonData/ShopTables.h"
#include "framework/Base/Singleton.h"
#include "framework/External/AndroidHelper.h"

class ExternalManager : public Singleton<ExternalManager> {
public:
    // Settings of the build: the Java helper class and the identifier of the
    // platform game service's leaderboard.
    static const char* HelperClassPath();
    static const char* LeaderboardId();
    // The size of the cloud backup the callers hand to SaveData; a loaded
    // backup is handed on in a buffer no shorter.
    static constexpr size_t kCloudRecordSize = 4096;

    // The helper class, market type 1, no pending ad, then the ads set up.
    bool Init();
    void InitRewardedAds();
    bool IsAdsReady(int32_t rewardAdType) const { return false; }
    // Remembers the kind and plays a rewarded video; the outcome comes back
    // through RewardPlayer. A kind outside 1 to 3 is refused (false): no
    // reward could be asked for it.
    bool ShowRewardedAds(int32_t rewardAdType);
    void InitFullAds() {}
    void ShowFullAds();
    void InitExternalReward(const char*) {}
    void ShowExternalReward() {}
    void ShareApp(const char* title, const char* message, const char* link);
    void GoReviewPage();
    void SignInGameCenter();
    void UpdateLeaderBoard(int32_t score);
    void IncrementAchievement(const char* id, int32_t steps, float unused);
    void UnlockAchievement(const char* id);
    void ShowLeaderBoard();
    void ShowAchievements();
    // The outcome comes back through SaveDataOk or SaveDataFail.
    void SaveData(const uint8_t* bytes, int32_t length);
    // The outcome comes back through LoadDataResult or SaveDataFail.
    void LoadData();
    void LoadWeb(const char* url);
    void ShowWebView(const std::string& url);
    void SaveToAlbum(const char* path, bool flag);
    void RegistPush(const char*, const char*, int64_t) {}
    void CancelPush();
    void InitPushService(const char* text);
    void EnablePush(bool on);
    void ShowPopupNotice() {}
    void SendMail(const char* address, const char* subject, const char* body);
    // False when the platform part cannot tell.
    bool IsInternetConnected();
    void ScreenEnable(bool) {}
    std::string GetDeviceInfo() const { return ""; }
    // No phone reports a low-quality mode.
    bool IsLowQualityMode() const { return false; }
    void OnDestroy() {}
    void WriteEventLog(const char* name, const char* value1, const char* value2);
    void FinishApp();

    // --- answers of the platform part ---
    // kind "rewardedVideo" grants the pending kind: the reward is asked of
    // the game server and the kind's cooldown starts.
    void RewardPlayer(const char* kind);
    void SaveDataOk(bool ok);
    // A cloud save or load failed with a code of the platform part (0 to 4).
    void SaveDataFail(int32_t code);
    // size bytes of a loaded backup; a backup shorter than its version's
    // layout is reported as an empty load and restores nothing.
    void LoadDataResult(const uint8_t* bytes, size_t size);
    void ActionFailResult(int32_t code);

    int32_t GetMarketType() const { return marketType_; }
    void SetMarketType(int32_t t) { marketType_ = t; }
    int32_t GetPendingRewardAdType() const { return pendingRewardAdType_; }
    const AndroidHelper& GetAndroidHelper() const { return helper_; }

private:
    AndroidHelper helper_;
    int32_t marketType_ = MARKET_ANDROID;
    int32_t pendingRewardAdType_ = 0;
};
