/*
 * Links the game with the platform's Java helper in both directions. Requests go out through
 * helper_, which needs the class path that Init sets; answers come in through the exported native
 * functions, which pass them to the ExternalManager singleton. There they become messages on
 * screen, requests to the game server, restored account data or the end of the waiting display. A
 * rewarded ad spans both directions: ShowRewardedAds notes its kind in pendingRewardAdType_, and
 * RewardPlayer reads it when the result arrives, because the result itself names no kind.
 */
#include "framework/External/ExternalManager.h"
#include "Classes/Net/Messages/ShopCouponMessages.h"
#include "framework/External/NativeExports.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/PlayerReads.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/app/Jni.h"
#include "platform/app/NativeCallbacks.h"
#include "platform/app/Platform.h"

namespace external_manager {

// Settings of the build.
constexpr const char* kHelperClassPath = "app/platform/AndroidHelper";
constexpr const char* kLeaderboardId = "leaderboard_duel_score";

// Agreed between nativeShowAdsResult, which passes it for a watched video, and RewardPlayer, which
// refuses any other text.
constexpr const char* kRewardedVideoKind = "rewardedVideo";
constexpr float kMessageSeconds = 0.85f;
constexpr int kMessageType = 0;
constexpr int32_t kNoInternetCode = -1;

// The text of each cloud failure code.
constexpr const char* kStoreErrorAliases[] = {
    "ERROR_STORE_ERROR_LOAD_EMPTY",              // 0
    "ERROR_STORE_ERROR_LOAD_CONTENTS_UNAVAILABLE",  // 1
    "ERROR_STORE_ERROR_LOAD_FOLDER_UNAVAILABLE",    // 2
    "ERROR_STORE_ERROR_LOAD_CANCEL",                // 3
    "ERROR_STORE_ERROR_SAVE_FAIL",                  // 4
};
// An index into kStoreErrorAliases, used by LoadDataResult to report a failed restore as an empty
// load.
constexpr int32_t kStoreErrorLoadEmpty = 0;

// The badges of the three ad kinds, re-evaluated after a reward.
constexpr NotificationType kAdBadges[] = {NOTIFICATION_GOLD_ADS, NOTIFICATION_DIAMOND_ADS,
                                          NOTIFICATION_EQUIPMENT_RANDOMBOX_ADS};

void showText(const char* alias) {
    GameController* gc = GameController::GetInstance();
    if (!gc) return;
    gc->ShowSystemMessage(TextManager::GetInstance()->GetTextData(alias), kMessageType, kMessageSeconds);
}

void hideWaiting() {
    if (GameController* gc = GameController::GetInstance()) gc->HideResponseWaiting();
}

NetworkConnector* connector() {
    // Exists is asked first because GetInstance would make a GameManager, and an answer from Java
    // may arrive before the game has one or after it is gone.
    return Singleton<GameManager>::Exists() ? GameManager::GetInstance()->GetNetworkConnector() : nullptr;
}

// Null when the manager, its connector or the channel is absent, so callers need just one test
// before sending.
GameChannel* gameChannel() {
    NetworkConnector* net = connector();
    return net && net->HasGameChannel() ? net->GetGameChannel() : nullptr;
}

StoredData* storedData() {
    return Singleton<GameManager>::Exists() ? GameManager::GetInstance()->GetStoredData() : nullptr;
}

bool ownsAdBoost() { return PlayerOwnsAdBoost(); }

// The type indexes reward_ad_cooltime directly, so it must have passed validAdType. Without loaded
// rules the result is 0, which makes the cooldown end at the moment it starts.
int32_t adCooldown(int32_t type) {
    const CommonData* tables = GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
    const CommonRuleData* rule = tables ? tables->GetCommonRuleData() : nullptr;
    if (!rule) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no common rule for the reward ad cooldown, type:%d", LOG_SRC, type);
        return 0;
    }
    return rule->reward_ad_cooltime[type];
}

// Accepts a range, so a further kind has to lie between these two bounds or move one of them, and
// needs its own entry in reward_ad_cooltime.
bool validAdType(int32_t type) { return type >= REWARD_AD_GOLD && type <= REWARD_AD_EQUIPMENT_RANDOMBOX; }

}  // namespace external_manager

namespace em = external_manager;

const char* ExternalManager::HelperClassPath() { return em::kHelperClassPath; }
const char* ExternalManager::LeaderboardId() { return em::kLeaderboardId; }

bool ExternalManager::Init() {
    // Must come before InitRewardedAds, whose Java call would otherwise find no class and do
    // nothing. The path has 26 characters, within the 49 that initialize accepts.
    helper_.initialize(em::kHelperClassPath);
    marketType_ = MARKET_ANDROID;
    pendingRewardAdType_ = 0;
    InitRewardedAds();
    return true;
}

void ExternalManager::InitRewardedAds() { helper_.initAds(); }

// True says that the kind was valid and the request was made, not that an ad appeared: a Java
// method that cannot be found goes unnoticed here.
bool ExternalManager::ShowRewardedAds(int32_t rewardAdType) {
    if (!em::validAdType(rewardAdType)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid reward ad type, %d", LOG_SRC, int(rewardAdType));
        return false;
    }
    // Stored before showAds, so that the kind is in place however soon the result comes. A further
    // call replaces it.
    pendingRewardAdType_ = rewardAdType;
    helper_.showAds();
    return true;
}

void ExternalManager::ShowFullAds() { helper_.displayInterstitialAds(); }

void ExternalManager::ShareApp(const char* title, const char* message, const char* link) {
    helper_.share(title, message, link);
}

void ExternalManager::GoReviewPage() { helper_.goGooglePlay(); }
void ExternalManager::SignInGameCenter() { helper_.signInGameCenterJNI(); }

void ExternalManager::UpdateLeaderBoard(int32_t score) {
    // The cast to unsigned is undone by the cast to jint in the helper, so a score keeps its sign:
    // -1 becomes 4294967295 and reaches Java as -1 again.
    helper_.updateLeaderboardJNI(em::kLeaderboardId, uint32_t(score));
}

// The unnamed float is accepted and ignored; just the step count goes to Java.
void ExternalManager::IncrementAchievement(const char* id, int32_t steps, float) {
    helper_.incrementAchievementJNI(id, uint32_t(steps));
}

void ExternalManager::UnlockAchievement(const char* id) { helper_.unlockAchievementJNI(id); }
void ExternalManager::ShowLeaderBoard() { helper_.showLeaderboard(); }
void ExternalManager::ShowAchievements() { helper_.showAchievements(); }
void ExternalManager::SaveData(const uint8_t* bytes, int32_t length) { helper_.saveData(bytes, length); }
void ExternalManager::LoadData() { helper_.loadData(); }
void ExternalManager::LoadWeb(const char* url) { helper_.loadWebJNI(url); }
void ExternalManager::ShowWebView(const std::string& url) { helper_.startWeb(url.c_str()); }
void ExternalManager::SaveToAlbum(const char* path, bool flag) { helper_.saveImage(path, flag); }
void ExternalManager::CancelPush() { helper_.cancelPush(); }
void ExternalManager::InitPushService(const char* text) { helper_.initIGAWorks(text); }
void ExternalManager::EnablePush(bool on) { helper_.setIGAWorksPushOn(on); }

void ExternalManager::SendMail(const char* address, const char* subject, const char* body) {
    helper_.sendEmail(address, subject, body);
}

bool ExternalManager::IsInternetConnected() { return helper_.isInternetConnected(); }

void ExternalManager::WriteEventLog(const char* name, const char* value1, const char* value2) {
    helper_.writeEventLog(name, value1, value2);
}

void ExternalManager::FinishApp() { helper_.appFinishJNI(); }

// --- answers of the platform part ---

void ExternalManager::RewardPlayer(const char* kind) {
    // Null stands for an ad that was not watched and is tested before strcmp, which may not be
    // given null. The pending kind is checked again because a result can come without a preceding
    // ShowRewardedAds. A refusal here leaves that kind unchanged.
    if (!kind || std::strcmp(kind, em::kRewardedVideoKind) != 0 || !em::validAdType(pendingRewardAdType_)) {
        em::showText("ADS_FAIL_NOTI");
        return;
    }
    const int32_t type = pendingRewardAdType_;
    GameChannel* channel = em::gameChannel();
    // Without the request the server grants nothing; starting the cooldown
    // then would only lock the player out. The kind stays pending.
    if (!channel || !channel->Send(kReceiveAdRewardReq, int8_t(type))) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,ad reward request not sent, type:%d", LOG_SRC, int(type));
        em::showText("ADS_FAIL_NOTI");
        return;
    }
    // connector() needs no null test here, since the channel used just above was reached through
    // it.
    const int64_t now = em::connector()->GetServerTime();
    // The time from which the next ad of this kind is allowed, on the server's clock. With now at
    // 1000 and a cooldown of 300 it is 1300; a player with the ad boost gets 1000, so no wait at
    // all.
    const int64_t next = em::ownsAdBoost() ? now : now + em::adCooldown(type);
    if (StoredData* stored = em::storedData()) stored->SaveRewardAdCooltime(int8_t(type), int32_t(next));
    pendingRewardAdType_ = 0;
    // Runs after the new time is stored. All three badges are refreshed, whichever kind was
    // rewarded.
    for (NotificationType badge : em::kAdBadges) ContentsNotification::GetInstance()->UpdateNotification(badge);
}

// Tells the player and the server about a finished save. False shows no text and just ends the
// waiting display; the texts for failures come from SaveDataFail.
void ExternalManager::SaveDataOk(bool ok) {
    if (ok) {
        em::showText("SAVE_DATA_OK");
        if (GameChannel* channel = em::gameChannel()) channel->Send(kSaveUserIdOk);
    }
    em::hideWaiting();
}

// Serves failed loads as well as failed saves: codes 0 to 3 are load errors, 4 is the save error.
void ExternalManager::SaveDataFail(int32_t code) {
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,error:%d", LOG_SRC, int(code));
    constexpr int32_t kCodes = int32_t(sizeof em::kStoreErrorAliases / sizeof em::kStoreErrorAliases[0]);
    // The table has five rows, so -1 or 5 shows no text. The waiting display is still hidden, or
    // the player would be left behind it.
    if (code >= 0 && code < kCodes) em::showText(em::kStoreErrorAliases[code]);
    em::hideWaiting();
}

// Null means that there is no backup to restore: no message is shown and the waiting display ends.
void ExternalManager::LoadDataResult(const uint8_t* bytes, size_t size) {
    if (bytes) {
        StoredData* stored = em::storedData();
        // A backup that cannot be restored whole is an empty load: the
        // account slots stay as they are.
        if (!stored || !stored->LoadDataFromCloud(bytes, size)) {
            // Ends the waiting display too, so the early return skips nothing.
            SaveDataFail(em::kStoreErrorLoadEmpty);
            return;
        }
    }
    em::hideWaiting();
}

// Reacts to code -1 alone; other codes are dropped without a message or a log line. The waiting
// display is left as it is.
void ExternalManager::ActionFailResult(int32_t code) {
    if (code == em::kNoInternetCode) em::showText("TEXT_MESSAGE_INTERNET_NOT_CONNECTED");
}

// --- native callbacks of the platform part ---
// Exported under the names the platform part's Java class declares; the
// stand-in of the platform part finds them by those names.

#define NATIVE_EXPORT(method) Java_com_quarvel_jnihelper_JniHelper_##method
// The exported name as a string, where NATIVE_EXPORT forms the identifier. The prefix is written
// out in both macros and must be changed in both, or the table below would list names that differ
// from the functions.
#define NATIVE_EXPORT_NAME(method) "Java_com_quarvel_jnihelper_JniHelper_" #method

extern "C" {

// C linkage keeps the name unmangled, as JNI's lookup by name requires. Like the other callbacks,
// it runs on the thread that Java calls from, and so does the work it starts.
void NATIVE_EXPORT(nativeShowAdsResult)(JNIEnv*, jclass, jint result) {
    // -1000 counts as a watched video as well.
    constexpr jint kWatchedWithoutCount = -1000;
    // Results 1 and 7 count as watched, and so does -1000; 0 and -1 do not, which makes
    // RewardPlayer show the failure text.
    const bool watched = result > 0 || result == kWatchedWithoutCount;
    ExternalManager::GetInstance()->RewardPlayer(watched ? em::kRewardedVideoKind : nullptr);
}

void NATIVE_EXPORT(nativeSaveDataOk)(JNIEnv*, jclass) {
    plat::logPrint(plat::LOG_DEBUG, "AndroidHelper", "nativeSaveDataOk");
    ExternalManager::GetInstance()->SaveDataOk(true);
}

void NATIVE_EXPORT(nativeLoadDataResult)(JNIEnv* env, jclass, jbyteArray data) {
    if (!data) {
        ExternalManager::GetInstance()->LoadDataResult(nullptr, 0);
        return;
    }
    const jsize length = env->GetArrayLength(data);
    // Zero-filled and never shorter than a whole backup; the restore is told
    // how many bytes really came.
    std::vector<uint8_t> buffer(std::max<size_t>(size_t(length > 0 ? length : 0), ExternalManager::kCloudRecordSize), 0);
    // Copies as many bytes as the array holds, which fit because the buffer is at least that long;
    // the rest stays zero.
    if (length > 0) env->GetByteArrayRegion(data, 0, length, reinterpret_cast<jbyte*>(buffer.data()));
    plat::logPrint(plat::LOG_DEBUG, "AndroidHelper", "nativeLoadDataResult, len:%d", int(length));
    // An empty array arrives as a valid pointer with size 0 and so goes through the restore,
    // whereas a null array skips it.
    ExternalManager::GetInstance()->LoadDataResult(buffer.data(), size_t(length > 0 ? length : 0));
}

void NATIVE_EXPORT(nativeStoreDataError)(JNIEnv*, jclass, jint code) {
    ExternalManager::GetInstance()->SaveDataFail(code);
}

void NATIVE_EXPORT(nativeActionFailResult)(JNIEnv*, jclass, jint code) {
    ExternalManager::GetInstance()->ActionFailResult(code);
}

void NATIVE_EXPORT(nativeOnDestroy)(JNIEnv*, jclass) { ExternalManager::GetInstance()->OnDestroy(); }

}  // extern "C"

namespace external_manager {

// A missing argument reads as 0: an ad not watched for nativeShowAdsResult, the empty-load text
// for nativeStoreDataError.
jint intArg(const std::vector<plat::JniValue>& args) { return args.empty() ? 0 : jint(args[0].i); }

// Lists each callback by name and signature, with a lambda that unpacks the general argument list
// into the typed parameters. A new callback needs its function above and a row here whose
// signature matches.
const plat::NativeRegistrar kNativeExports[] = {
    {NATIVE_EXPORT_NAME(nativeShowAdsResult), "(I)V",
     [](JNIEnv* env, jclass cls, const std::vector<plat::JniValue>& a) {
         NATIVE_EXPORT(nativeShowAdsResult)(env, cls, intArg(a));
     }},
    {NATIVE_EXPORT_NAME(nativeSaveDataOk), "()V",
     [](JNIEnv* env, jclass cls, const std::vector<plat::JniValue>&) { NATIVE_EXPORT(nativeSaveDataOk)(env, cls); }},
    {NATIVE_EXPORT_NAME(nativeLoadDataResult), "([B)V",
     [](JNIEnv* env, jclass cls, const std::vector<plat::JniValue>& a) {
         // A missing argument is treated like a null array, which means no backup.
         NATIVE_EXPORT(nativeLoadDataResult)(env, cls, a.empty() ? nullptr : a[0].ref);
     }},
    {NATIVE_EXPORT_NAME(nativeStoreDataError), "(I)V",
     [](JNIEnv* env, jclass cls, const std::vector<plat::JniValue>& a) {
         NATIVE_EXPORT(nativeStoreDataError)(env, cls, intArg(a));
     }},
    {NATIVE_EXPORT_NAME(nativeActionFailResult), "(I)V",
     [](JNIEnv* env, jclass cls, const std::vector<plat::JniValue>& a) {
         NATIVE_EXPORT(nativeActionFailResult)(env, cls, intArg(a));
     }},
    {NATIVE_EXPORT_NAME(nativeOnDestroy), "()V",
     [](JNIEnv* env, jclass cls, const std::vector<plat::JniValue>&) { NATIVE_EXPORT(nativeOnDestroy)(env, cls); }},
};

}  // namespace external_manager

#undef NATIVE_EXPORT_NAME
#undef NATIVE_EXPORT
