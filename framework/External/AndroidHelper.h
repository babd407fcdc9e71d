// Static calls into the app's Java helper class. Each call looks its method
// up by name and signature every time; a method that cannot be found makes
// the call a silent no-op (false, or the empty text, for calls with a result).
// Before initialize the class path is empty, so every lookup fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class AndroidHelper {
public:
    // The Java method behind one operation.
    struct JavaMethod {
        const char* name;
        const char* signature;
    };
    // Every method the bridge calls, for the platform part to provide.
    static const JavaMethod* Methods(size_t& count);

    static constexpr size_t kClassPathField = 50;

    AndroidHelper() {}
    ~AndroidHelper() {}

    // A path that does not fit the field (49 characters) is refused whole and
    // leaves the class path empty: a cut path would name another class.
    bool initialize(const char* classPath);
    const char* classPath() const { return classPath_; }

    void vibrateJNI(int64_t milliseconds);
    void cancelVibrateJNI();
    void appFinishJNI();
    void loadWebJNI(const char* url);
    void goGooglePlay();
    void goOneStore();
    void signInGameCenterJNI();
    void updateLeaderboardJNI(const char* id, uint32_t score);
    void showLeaderboard();
    void unlockAchievementJNI(const char* id);
    void incrementAchievementJNI(const char* id, uint32_t steps);
    void setMarketType(int32_t type);
    void shareAppJNI();
    void initAds();
    void showAds();
    void displayInterstitialAds();
    // A negative length, or bytes missing for a positive one, sends nothing.
    void saveData(const uint8_t* bytes, int32_t length);
    void loadData();
    void saveImage(const char* path, bool flag);
    void share(const char* title, const char* message, const char* link);
    void startWeb(const char* url);
    void initIGAWorks(const char* text);
    void setIGAWorksPushOn(bool on);
    void showIGAWorksPopupNotice();
    void registPush(const char* title, const char* text, int64_t time);
    void showAchievements();
    void cancelPush();
    void writeEventLog(const char* name, const char* value1, const char* value2);
    std::string getMemoryInfo();
    std::string getVersionStr();
    bool isInternetConnected();
    void sendEmail(const char* address, const char* subject, const char* body);

private:
    char classPath_[kClassPathField] = {};
};
