// The bridge to the app's platform part. Start-up, the frame loop and the end
// of the game reach it so far; the platform calls come with the bridge work.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Server/CommonData/ShopTables.h"
#include "framework/Base/Singleton.h"

class ExternalManager : public Singleton<ExternalManager> {
public:
    bool Init() {
        marketType_ = MARKET_ANDROID;
        return true;
    }
    int32_t GetMarketType() const { return marketType_; }
    void SetMarketType(int32_t t) { marketType_ = t; }
    void ScreenEnable(bool) {}
    // No phone reports a low-quality mode.
    bool IsLowQualityMode() const { return false; }
    void FinishApp() {}
    // The analytics events go to the phone's service; the host keeps the
    // names of the last ones.
    void WriteEventLog(const char* name, const char* value1, const char* value2) {
        if (eventLog_.size() >= kKeptEvents) eventLog_.erase(eventLog_.begin());
        eventLog_.push_back(name ? name : "");
    }
    const std::vector<std::string>& EventLog() const { return eventLog_; }
    // The store page and the in-app web view belong to the phone; the host
    // keeps what was asked, for the unattended runs to show.
    void GoReviewPage() { ++reviewPageRequests_; }
    void ShowWebView(const std::string& url) {
        ++webViewRequests_;
        lastWebViewUrl_ = url;
    }
    // The cloud backup; its arrival replaces the stored settings.
    void LoadData() { ++loadDataRequests_; }
    int32_t LoadDataRequests() const { return loadDataRequests_; }
    // The platform's achievements; the host keeps the ids asked for.
    void UnlockAchievement(const std::string& id) {
        if (unlockedAchievements_.size() >= kKeptEvents) unlockedAchievements_.erase(unlockedAchievements_.begin());
        unlockedAchievements_.push_back(id);
    }
    const std::vector<std::string>& UnlockedAchievements() const { return unlockedAchievements_; }
    int32_t ReviewPageRequests() const { return reviewPageRequests_; }
    int32_t WebViewRequests() const { return webViewRequests_; }
    const std::string& LastWebViewUrl() const { return lastWebViewUrl_; }

private:
    static constexpr size_t kKeptEvents = 64;
    int32_t marketType_ = MARKET_ANDROID;
    std::vector<std::string> eventLog_;
    std::vector<std::string> unlockedAchievements_;
    int32_t reviewPageRequests_ = 0;
    int32_t loadDataRequests_ = 0;
    int32_t webViewRequests_ = 0;
    std::string lastWebViewUrl_;
};
