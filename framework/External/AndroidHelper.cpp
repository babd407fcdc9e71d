/*
 * Turns each AndroidHelper operation into one static Java call through JNI. The operation names a
 * row of kHelperMethods, a JavaCall on the stack looks that method up in the class at classPath_,
 * makes the Java arguments, runs the call and releases its references when it goes out of scope.
 * callVoid, callText1 and callText3 cover the common argument shapes; operations with mixed
 * arguments or a result use JavaCall directly. No lookup is kept between calls, so the path set by
 * initialize is the only state and has to be there first.
 */
#include "framework/External/AndroidHelper.h"

#include <cstring>
#include <vector>

#include "framework/Base/Log.h"
#include "platform/app/Jni.h"

// Named rather than anonymous: the game is built in unity chunks.
namespace android_jni {

// Each value is the index of its row in kHelperMethods, so both lists must keep the same order.
// kHelperMethodCount stays last, since it serves as the number of rows.
enum HelperMethod {
    kVibrate,
    kCancelVibrate,
    kAppFinish,
    kLoadWeb,
    kGoGooglePlay,
    kGoOneStore,
    kSignInGameCenter,
    kUpdateLeaderboard,
    kShowLeaderboard,
    kUnlockAchievement,
    kIncrementAchievement,
    kSetMarketType,
    kShareApp,
    kInitAds,
    kShowAds,
    kDisplayInterstitialAds,
    kSaveData,
    kLoadData,
    kSaveImage,
    kShare,
    kStartWebView,
    kInitIGAWorks,
    kSetIGAWorksPushOn,
    kShowIGAWorksPopupNotice,
    kRegistPush,
    kShowAchievements,
    kCancelPush,
    kWriteEventLog,
    kGetMemoryInfo,
    kGetVersionStr,
    kIsInternetConnected,
    kSendEmail,
    kHelperMethodCount
};

// Joined with its neighbours by literal concatenation: "(" JSTRING "I)V" becomes
// "(Ljava/lang/String;I)V", a method taking a String and an int and returning nothing.
#define JSTRING "Ljava/lang/String;"
// Name and JNI signature of each method. The signature must agree with the Java declaration, or
// the lookup fails, and with the argument types its caller below passes.
constexpr AndroidHelper::JavaMethod kHelperMethods[] = {
    {"vibrate", "(J)V"},
    {"cancelVibrate", "()V"},
    {"appFinish", "()V"},
    {"loadWeb", "(" JSTRING ")V"},
    {"goGooglePlay", "()V"},
    {"goOneStore", "()V"},
    {"signInGameCenter", "()V"},
    {"updateLeaderboard", "(" JSTRING "I)V"},
    {"showLeaderboard", "()V"},
    {"unlockAchievement", "(" JSTRING ")V"},
    {"incrementAchievement", "(" JSTRING "I)V"},
    {"setMarketType", "(I)V"},
    {"shareApp", "()V"},
    {"initAds", "()V"},
    {"showAds", "()V"},
    {"displayInterstitialAds", "()V"},
    {"saveData", "([B)V"},
    {"loadData", "()V"},
    {"saveImage", "(" JSTRING "Z)V"},
    {"share", "(" JSTRING JSTRING JSTRING ")V"},
    {"startWebView", "(" JSTRING ")V"},
    {"initIGAWorks", "(" JSTRING ")V"},
    {"setIGAWorksPushOn", "(Z)V"},
    {"showIGAWorksPopupNotice", "()V"},
    {"registPush", "(" JSTRING JSTRING "J)V"},
    {"showAchievements", "()V"},
    {"cancelPush", "()V"},
    {"writeEventLog", "(" JSTRING JSTRING JSTRING ")V"},
    {"getMemoryInfo", "()" JSTRING},
    {"getVersionStr", "()" JSTRING},
    {"isInternetConnected", "()Z"},
    {"sendEmail", "(" JSTRING JSTRING JSTRING ")V"},
};
#undef JSTRING
// Catches a missing or surplus row, but not two rows in the wrong order; those would make one
// operation call the other's Java method.
static_assert(sizeof kHelperMethods / sizeof kHelperMethods[0] == kHelperMethodCount, "one row per method");

// One static call: the lookup, the Java values made for its arguments, and
// their release when it goes out of scope.
class JavaCall {
public:
    // A null or empty path skips the lookup. method_ is usable only after a successful one, so
    // callers test found() before they make arguments or call.
    JavaCall(const char* classPath, HelperMethod m) {
        const AndroidHelper::JavaMethod& jm = kHelperMethods[m];
        found_ = classPath && classPath[0] &&
                 plat::JniBridge::findStaticMethod(method_, classPath, jm.name, jm.signature);
    }
    // Local references otherwise last until control returns to Java, so repeated calls from a
    // long-running native loop would fill the VM's reference table. After a failed lookup there is
    // nothing to release.
    ~JavaCall() {
        if (!found_) return;
        for (jobject o : locals_) method_.env->DeleteLocalRef(o);
        method_.env->DeleteLocalRef(method_.classID);
    }
    // A copy would delete the same references a second time.
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    bool found() const { return found_; }

    // A missing text goes as the empty one.
    jstring text(const char* s) { return keep(method_.env->NewStringUTF(s ? s : "")); }
    // Copies the bytes into a new Java array, so the caller's buffer may go after the call. Length
    // 0 gives an empty array; null means that the array could not be made. The length must not be
    // negative, which saveData checks.
    jbyteArray bytes(const uint8_t* data, int32_t length) {
        jbyteArray a = keep(method_.env->NewByteArray(length));
        if (a && length > 0) method_.env->SetByteArrayRegion(a, 0, length, reinterpret_cast<const jbyte*>(data));
        return a;
    }

    // The arguments are passed on as they are, without a check against the signature. That is why
    // callers cast first, such as jlong for a J parameter and jint for an I.
    template <class... A>
    void callVoid(A... args) {
        method_.env->CallStaticVoidMethod(method_.classID, method_.methodID, args...);
    }
    template <class... A>
    bool callBoolean(A... args) {
        return method_.env->CallStaticBooleanMethod(method_.classID, method_.methodID, args...) != JNI_FALSE;
    }
    // The returned Java string as UTF-8, whole.
    template <class... A>
    std::string callText(A... args) {
        // The result is a local reference too, so it is kept and released together with the
        // arguments.
        jobject r = keep(method_.env->CallStaticObjectMethod(method_.classID, method_.methodID, args...));
        if (!r) return "";
        const char* chars = method_.env->GetStringUTFChars(r, nullptr);
        if (!chars) return "";
        // Copied before the release below, after which chars is no longer valid.
        std::string out(chars, size_t(method_.env->GetStringUTFLength(r)));
        method_.env->ReleaseStringUTFChars(r, chars);
        return out;
    }

private:
    // Records a reference for the destructor and hands it back, so that it can be used directly as
    // an argument. Null is passed through unrecorded.
    jobject keep(jobject o) {
        if (o) locals_.push_back(o);
        return o;
    }
    plat::JniStaticMethod method_;
    std::vector<jobject> locals_;
    bool found_ = false;
};

// For methods whose arguments are plain JNI values, or that take none; texts need a JavaCall to
// own their Java strings.
template <class... A>
void callVoid(const char* classPath, HelperMethod m, A... args) {
    JavaCall c(classPath, m);
    if (c.found()) c.callVoid(args...);
}

void callText1(const char* classPath, HelperMethod m, const char* a) {
    JavaCall c(classPath, m);
    if (c.found()) c.callVoid(c.text(a));
}

// C++ leaves the order in which the three strings are made open. That does no harm: each is just
// recorded for release, and its place in the argument list is fixed.
void callText3(const char* classPath, HelperMethod m, const char* a, const char* b, const char* d) {
    JavaCall c(classPath, m);
    if (c.found()) c.callVoid(c.text(a), c.text(b), c.text(d));
}

}  // namespace android_jni

namespace aj = android_jni;

// Hands out the static table itself, so the pointer stays valid for the whole run and the caller
// must not free it.
const AndroidHelper::JavaMethod* AndroidHelper::Methods(size_t& count) {
    count = aj::kHelperMethodCount;
    return aj::kHelperMethods;
}

bool AndroidHelper::initialize(const char* classPath) {
    const size_t n = classPath ? std::strlen(classPath) : 0;
    // Cleared before the length check, so a refused path also removes an earlier one. The zeros
    // supply the terminator as well: 49 characters leave one zero byte in the field of 50, while
    // 50 characters are refused.
    std::memset(classPath_, 0, sizeof classPath_);
    if (n >= sizeof classPath_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,helper class path too long, length:%d", LOG_SRC, int(n));
        return false;
    }
    // A null or empty path copies nothing and still returns true; later lookups then fail.
    if (n) std::memcpy(classPath_, classPath, n);
    return true;
}

void AndroidHelper::vibrateJNI(int64_t milliseconds) { aj::callVoid(classPath_, aj::kVibrate, jlong(milliseconds)); }
void AndroidHelper::cancelVibrateJNI() { aj::callVoid(classPath_, aj::kCancelVibrate); }
void AndroidHelper::appFinishJNI() { aj::callVoid(classPath_, aj::kAppFinish); }
void AndroidHelper::loadWebJNI(const char* url) { aj::callText1(classPath_, aj::kLoadWeb, url); }
void AndroidHelper::goGooglePlay() { aj::callVoid(classPath_, aj::kGoGooglePlay); }
void AndroidHelper::goOneStore() { aj::callVoid(classPath_, aj::kGoOneStore); }
void AndroidHelper::signInGameCenterJNI() { aj::callVoid(classPath_, aj::kSignInGameCenter); }

void AndroidHelper::updateLeaderboardJNI(const char* id, uint32_t score) {
    aj::JavaCall c(classPath_, aj::kUpdateLeaderboard);
    if (c.found()) c.callVoid(c.text(id), jint(score));
}

void AndroidHelper::showLeaderboard() { aj::callVoid(classPath_, aj::kShowLeaderboard); }
void AndroidHelper::unlockAchievementJNI(const char* id) { aj::callText1(classPath_, aj::kUnlockAchievement, id); }

void AndroidHelper::incrementAchievementJNI(const char* id, uint32_t steps) {
    aj::JavaCall c(classPath_, aj::kIncrementAchievement);
    if (c.found()) c.callVoid(c.text(id), jint(steps));
}

void AndroidHelper::setMarketType(int32_t type) { aj::callVoid(classPath_, aj::kSetMarketType, jint(type)); }
void AndroidHelper::shareAppJNI() { aj::callVoid(classPath_, aj::kShareApp); }
void AndroidHelper::initAds() { aj::callVoid(classPath_, aj::kInitAds); }
void AndroidHelper::showAds() { aj::callVoid(classPath_, aj::kShowAds); }
void AndroidHelper::displayInterstitialAds() { aj::callVoid(classPath_, aj::kDisplayInterstitialAds); }

void AndroidHelper::saveData(const uint8_t* bytes, int32_t length) {
    // Tested before the lookup, so bad input is logged even when the Java method is absent. Null
    // with length 0 passes and sends an empty array.
    if (length < 0 || (length > 0 && !bytes)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no bytes to save, length:%d", LOG_SRC, int(length));
        return;
    }
    aj::JavaCall c(classPath_, aj::kSaveData);
    if (!c.found()) return;
    jbyteArray a = c.bytes(bytes, length);
    // If the array could not be made, the Java method is not called at all rather than handed a
    // null.
    if (a) c.callVoid(a);
}

void AndroidHelper::loadData() { aj::callVoid(classPath_, aj::kLoadData); }

void AndroidHelper::saveImage(const char* path, bool flag) {
    aj::JavaCall c(classPath_, aj::kSaveImage);
    if (c.found()) c.callVoid(c.text(path), jboolean(flag ? JNI_TRUE : JNI_FALSE));
}

void AndroidHelper::share(const char* title, const char* message, const char* link) {
    aj::callText3(classPath_, aj::kShare, title, message, link);
}

void AndroidHelper::startWeb(const char* url) { aj::callText1(classPath_, aj::kStartWebView, url); }
void AndroidHelper::initIGAWorks(const char* text) { aj::callText1(classPath_, aj::kInitIGAWorks, text); }

void AndroidHelper::setIGAWorksPushOn(bool on) {
    aj::callVoid(classPath_, aj::kSetIGAWorksPushOn, jboolean(on ? JNI_TRUE : JNI_FALSE));
}

void AndroidHelper::showIGAWorksPopupNotice() { aj::callVoid(classPath_, aj::kShowIGAWorksPopupNotice); }

void AndroidHelper::registPush(const char* title, const char* text, int64_t time) {
    aj::JavaCall c(classPath_, aj::kRegistPush);
    if (c.found()) c.callVoid(c.text(title), c.text(text), jlong(time));
}

void AndroidHelper::showAchievements() { aj::callVoid(classPath_, aj::kShowAchievements); }
void AndroidHelper::cancelPush() { aj::callVoid(classPath_, aj::kCancelPush); }

void AndroidHelper::writeEventLog(const char* name, const char* value1, const char* value2) {
    aj::callText3(classPath_, aj::kWriteEventLog, name, value1, value2);
}

// The empty text can mean that the method was not found or that Java returned null; the caller
// cannot tell which.
std::string AndroidHelper::getMemoryInfo() {
    aj::JavaCall c(classPath_, aj::kGetMemoryInfo);
    return c.found() ? c.callText() : std::string();
}

std::string AndroidHelper::getVersionStr() {
    aj::JavaCall c(classPath_, aj::kGetVersionStr);
    return c.found() ? c.callText() : std::string();
}

bool AndroidHelper::isInternetConnected() {
    aj::JavaCall c(classPath_, aj::kIsInternetConnected);
    // A failed lookup also gives false, so false does not prove that the device is offline.
    // found() goes first because callBoolean needs the looked-up method.
    return c.found() && c.callBoolean();
}

void AndroidHelper::sendEmail(const char* address, const char* subject, const char* body) {
    aj::callText3(classPath_, aj::kSendEmail, address, subject, body);
}
