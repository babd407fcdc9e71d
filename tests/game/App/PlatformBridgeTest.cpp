// The static calls into the app's Java helper class: every facade operation
// and every helper operation reaches its Java method under the name and
// signature the platform part declares, with its arguments as the fake VM
// decodes them; a method the platform part lacks is a silent no-op.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/External/AndroidHelper.h"
#include "framework/External/ExternalManager.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"

namespace {

using eng::test::Headless;

// The platform part of these tests registers only what the cases name, so
// a wrong name or signature in the bridge is not found and records nothing.
eng::test::HeadlessConfig bridgeVm() {
    // The usual game configuration with the phone platform switched off, since that one would
    // register Java methods of its own.
    eng::test::HeadlessConfig c = eng::test::gameConfig();
    c.phonePlatform = false;
    return c;
}

// Joins the decoded arguments with ", " into one text, such as "b" in quotes followed by -1, to be
// compared with the expected column of the table. A call without arguments gives an empty text.
std::string bridgeArgs(const plat::JniCall& c) {
    std::string s;
    for (size_t i = 0; i < c.args.size(); ++i) s += (i ? ", " : "") + c.args[i].toString();
    return s;
}

// One row of the table: an operation and the Java call it must lead to. Each action gets both the
// facade and the helper and uses one of them. The signature is the JNI descriptor, where for
// example (Ljava/lang/String;I)V takes a string and an int and returns nothing.
struct BridgeCall {
    const char* what;
    std::function<void(ExternalManager&, AndroidHelper&)> call;
    const char* method;
    const char* signature;
    std::string args;  // as the fake VM prints them
};

// In quotes, because the fake VM prints string arguments that way; the score is appended to it in
// the table.
const std::string kBridgeLeaderboard = std::string("\"") + ExternalManager::LeaderboardId() + "\"";

// Several tests walk this table, with the methods registered and without, so a new row must hold
// in both cases: one recorded call with these arguments, or no call and no log line.
const std::vector<BridgeCall>& bridgeCalls() {
    // Some values would expose a wrong conversion: 5000000000 does not fit in 32 bits, so a long
    // cut to an int would show, and the delay of -2 must keep its sign. 4294967295 has all 32 bits
    // set, which a Java int reads as -1.
    static const std::vector<BridgeCall> cases = {
        {"FinishApp", [](ExternalManager& e, AndroidHelper&) { e.FinishApp(); }, "appFinish", "()V", ""},
        {"LoadWeb", [](ExternalManager& e, AndroidHelper&) { e.LoadWeb("https://example.org/a"); }, "loadWeb",
         "(Ljava/lang/String;)V", "\"https://example.org/a\""},
        {"GoReviewPage", [](ExternalManager& e, AndroidHelper&) { e.GoReviewPage(); }, "goGooglePlay", "()V", ""},
        {"SignInGameCenter", [](ExternalManager& e, AndroidHelper&) { e.SignInGameCenter(); }, "signInGameCenter",
         "()V", ""},
        {"UpdateLeaderBoard", [](ExternalManager& e, AndroidHelper&) { e.UpdateLeaderBoard(98765); },
         "updateLeaderboard", "(Ljava/lang/String;I)V", kBridgeLeaderboard + ", 98765"},
        {"ShowLeaderBoard", [](ExternalManager& e, AndroidHelper&) { e.ShowLeaderBoard(); }, "showLeaderboard", "()V",
         ""},
        {"UnlockAchievement", [](ExternalManager& e, AndroidHelper&) { e.UnlockAchievement("ach_first_boss"); },
         "unlockAchievement", "(Ljava/lang/String;)V", "\"ach_first_boss\""},
        // The float is not handed on.
        {"IncrementAchievement",
         [](ExternalManager& e, AndroidHelper&) { e.IncrementAchievement("ach_hunter", 7, 0.25f); },
         "incrementAchievement", "(Ljava/lang/String;I)V", "\"ach_hunter\", 7"},
        {"InitRewardedAds", [](ExternalManager& e, AndroidHelper&) { e.InitRewardedAds(); }, "initAds", "()V", ""},
        {"ShowRewardedAds", [](ExternalManager& e, AndroidHelper&) { e.ShowRewardedAds(2); }, "showAds", "()V", ""},
        {"ShowFullAds", [](ExternalManager& e, AndroidHelper&) { e.ShowFullAds(); }, "displayInterstitialAds", "()V",
         ""},
        {"SaveData",
         [](ExternalManager& e, AndroidHelper&) {
             // The array is gone when the action returns, and the arguments are compared after
             // that, so the recorded call must hold its own copy. The bytes ff and 80 are negative
             // as Java bytes but are printed unsigned.
             const uint8_t bytes[] = {0x13, 0x00, 0x00, 0x00, 0xff, 0x80};
             e.SaveData(bytes, 6);
         },
         "saveData", "([B)V", "[13 00 00 00 ff 80]"},
        {"LoadData", [](ExternalManager& e, AndroidHelper&) { e.LoadData(); }, "loadData", "()V", ""},
        {"SaveToAlbum", [](ExternalManager& e, AndroidHelper&) { e.SaveToAlbum("/sdcard/shot.png", true); },
         "saveImage", "(Ljava/lang/String;Z)V", "\"/sdcard/shot.png\", true"},
        {"ShareApp", [](ExternalManager& e, AndroidHelper&) { e.ShareApp("Title", "Come and play", "https://l.ink"); },
         "share", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         "\"Title\", \"Come and play\", \"https://l.ink\""},
        {"ShowWebView", [](ExternalManager& e, AndroidHelper&) { e.ShowWebView("https://example.org/notice"); },
         "startWebView", "(Ljava/lang/String;)V", "\"https://example.org/notice\""},
        {"InitPushService", [](ExternalManager& e, AndroidHelper&) { e.InitPushService("Hero"); }, "initIGAWorks",
         "(Ljava/lang/String;)V", "\"Hero\""},
        {"EnablePush off", [](ExternalManager& e, AndroidHelper&) { e.EnablePush(false); }, "setIGAWorksPushOn",
         "(Z)V", "false"},
        {"EnablePush on", [](ExternalManager& e, AndroidHelper&) { e.EnablePush(true); }, "setIGAWorksPushOn", "(Z)V",
         "true"},
        {"ShowAchievements", [](ExternalManager& e, AndroidHelper&) { e.ShowAchievements(); }, "showAchievements",
         "()V", ""},
        {"CancelPush", [](ExternalManager& e, AndroidHelper&) { e.CancelPush(); }, "cancelPush", "()V", ""},
        {"WriteEventLog", [](ExternalManager& e, AndroidHelper&) { e.WriteEventLog("newbie_test_2_step_7", "", ""); },
         "writeEventLog", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         "\"newbie_test_2_step_7\", \"\", \"\""},
        {"IsInternetConnected", [](ExternalManager& e, AndroidHelper&) { e.IsInternetConnected(); },
         "isInternetConnected", "()Z", ""},
        {"SendMail",
         [](ExternalManager& e, AndroidHelper&) { e.SendMail("help@example.org", "Report", "line one\nline two"); },
         "sendEmail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         "\"help@example.org\", \"Report\", \"line one\\nline two\""},
        // The helper's calls that no facade operation makes.
        {"vibrateJNI", [](ExternalManager&, AndroidHelper& a) { a.vibrateJNI(5000000000LL); }, "vibrate", "(J)V",
         "5000000000"},
        {"cancelVibrateJNI", [](ExternalManager&, AndroidHelper& a) { a.cancelVibrateJNI(); }, "cancelVibrate", "()V",
         ""},
        {"goOneStore", [](ExternalManager&, AndroidHelper& a) { a.goOneStore(); }, "goOneStore", "()V", ""},
        {"setMarketType", [](ExternalManager&, AndroidHelper& a) { a.setMarketType(3); }, "setMarketType", "(I)V",
         "3"},
        {"shareAppJNI", [](ExternalManager&, AndroidHelper& a) { a.shareAppJNI(); }, "shareApp", "()V", ""},
        {"showIGAWorksPopupNotice", [](ExternalManager&, AndroidHelper& a) { a.showIGAWorksPopupNotice(); },
         "showIGAWorksPopupNotice", "()V", ""},
        {"registPush", [](ExternalManager&, AndroidHelper& a) { a.registPush("Energy", "Full again", -2); },
         "registPush", "(Ljava/lang/String;Ljava/lang/String;J)V", "\"Energy\", \"Full again\", -2"},
        {"getMemoryInfo", [](ExternalManager&, AndroidHelper& a) { a.getMemoryInfo(); }, "getMemoryInfo",
         "()Ljava/lang/String;", ""},
        {"getVersionStr", [](ExternalManager&, AndroidHelper& a) { a.getVersionStr(); }, "getVersionStr",
         "()Ljava/lang/String;", ""},
        // A score above the int range goes as the Java int of the same bits.
        {"updateLeaderboardJNI", [](ExternalManager&, AndroidHelper& a) { a.updateLeaderboardJNI("b", 4294967295u); },
         "updateLeaderboard", "(Ljava/lang/String;I)V", "\"b\", -1"},
    };
    return cases;
}

// Members are built in the order they are written, so the headless game with its fake VM exists
// before the facade is fetched. The separate helper serves the calls that the facade does not
// offer.
struct Bridge : ::testing::Test {
    Headless h{bridgeVm()};
    ExternalManager* ext = ExternalManager::GetInstance();
    AndroidHelper helper;
    const std::string cls = ExternalManager::HelperClassPath();
    void SetUp() override {
        // Init also asks for the ads to be set up, but no method is registered yet, so it leaves
        // no recorded call and the tests start from an empty list.
        ext->Init();
        // The helper needs the class path before it can call anything; without one its calls do
        // nothing.
        ASSERT_TRUE(helper.initialize(ExternalManager::HelperClassPath()));
    }
};

TEST_F(Bridge, EachCallReachesItsJavaMethodWithItsArgumentsDecoded) {
    for (const BridgeCall& c : bridgeCalls()) {
        SCOPED_TRACE(c.what);
        // Methods stay registered from row to row, and some rows share one, such as push on and
        // off. The recorded calls are cleared each time, so the single call found below belongs to
        // this row.
        h.jni().registerStaticMethod(cls, c.method, c.signature);
        h.jni().clearCalls();
        c.call(*ext, helper);
        // ASSERT, because the next line reads the first entry and must not run on an empty list.
        ASSERT_EQ(h.jni().calls().size(), 1u);
        const plat::JniCall& got = h.jni().calls()[0];
        EXPECT_EQ(got.className, cls);
        EXPECT_EQ(got.method, c.method);
        EXPECT_EQ(got.signature, c.signature);
        EXPECT_EQ(bridgeArgs(got), c.args);
        // Each call makes local references in the VM for its class, strings and arrays. Leftovers
        // would pile up over the rows, so the count must be back at zero after every one.
        EXPECT_EQ(h.jni().liveLocalRefs(), 0u) << "strings, arrays and the class reference are released";
    }
}

TEST_F(Bridge, AMethodThePlatformLacksIsASilentNoOp) {
    // The number of log lines before the calls; it must not have grown after the whole table has
    // run.
    const size_t lines = h.platformLog().size();
    for (const BridgeCall& c : bridgeCalls()) {
        SCOPED_TRACE(c.what);
        c.call(*ext, helper);
    }
    EXPECT_TRUE(h.jni().calls().empty());
    EXPECT_EQ(h.platformLog().size(), lines) << "nothing is logged";
    // Without the method a question gets a plain default: false for a yes or no, an empty text for
    // a string.
    EXPECT_FALSE(ext->IsInternetConnected());
    EXPECT_EQ(helper.getVersionStr(), "");
    EXPECT_EQ(h.jni().liveLocalRefs(), 0u);
    // The right name under another signature is another method.
    h.jni().registerStaticMethod(cls, "isInternetConnected", "()I", plat::JniValue::integer(1));
    // One string parameter here, while the facade's share call passes three.
    h.jni().registerStaticMethod(cls, "share", "(Ljava/lang/String;)V");
    EXPECT_FALSE(ext->IsInternetConnected());
    ext->ShareApp("a", "b", "c");
    EXPECT_TRUE(h.jni().calls().empty());
}

TEST_F(Bridge, ResultsComeBackFromThePlatform) {
    h.jni().registerStaticMethod(cls, "isInternetConnected", "()Z", plat::JniValue::boolean(true));
    // The last two bytes are one accented letter in UTF-8, so the text is longer in bytes than in
    // characters; a length counted in characters would cut it.
    h.jni().registerStaticMethod(cls, "getVersionStr", "()Ljava/lang/String;", plat::JniValue::string("2.31.0 \xc3\xa9"));
    // Registered without an answer, so the VM returns null, which must reach the caller as an
    // empty text.
    h.jni().registerStaticMethod(cls, "getMemoryInfo", "()Ljava/lang/String;");  // answers null
    EXPECT_TRUE(ext->IsInternetConnected());
    EXPECT_EQ(helper.getVersionStr(), "2.31.0 \xc3\xa9") << "the whole UTF-8 text";
    EXPECT_EQ(helper.getMemoryInfo(), "");
    // Registering the same name and signature again replaces the answer, so this also shows that
    // the earlier true was not kept.
    h.jni().registerStaticMethod(cls, "isInternetConnected", "()Z", plat::JniValue::boolean(false));
    EXPECT_FALSE(ext->IsInternetConnected());
    EXPECT_EQ(h.jni().liveLocalRefs(), 0u);
}

TEST_F(Bridge, OperationsThatDoNothingCallNothing) {
    // Every method of the table is registered, so a call made by one of the operations below would
    // be found and recorded. The empty list then means that no call was tried, not that a lookup
    // failed.
    for (const BridgeCall& c : bridgeCalls()) h.jni().registerStaticMethod(cls, c.method, c.signature);
    h.jni().clearCalls();
    ext->InitFullAds();
    ext->InitExternalReward("offer");
    ext->ShowExternalReward();
    // The facade's operation does nothing, while the helper's method of the same purpose does call
    // Java, as its row in the table shows.
    ext->RegistPush("a", "b", 60);
    ext->ShowPopupNotice();
    ext->ScreenEnable(true);
    ext->OnDestroy();
    EXPECT_FALSE(ext->IsAdsReady(1));
    EXPECT_FALSE(ext->IsLowQualityMode());
    EXPECT_EQ(ext->GetDeviceInfo(), "");
    EXPECT_TRUE(h.jni().calls().empty());
}

TEST_F(Bridge, BeforeInitEveryCallIsANoOp) {
    for (const BridgeCall& c : bridgeCalls()) h.jni().registerStaticMethod(cls, c.method, c.signature);
    h.jni().clearCalls();
    // This helper has never been given a class path. All methods are registered under the real
    // class, so the missing path alone is what stops the calls: one without arguments, one with
    // strings and one with a result.
    AndroidHelper fresh;
    EXPECT_STREQ(fresh.classPath(), "");
    fresh.appFinishJNI();
    fresh.share("a", "b", "c");
    EXPECT_FALSE(fresh.isInternetConnected());
    EXPECT_TRUE(h.jni().calls().empty());
}

TEST_F(Bridge, InitSetsTheMarketClearsThePendingAdAndSetsUpTheAds) {
    h.jni().registerStaticMethod(cls, "initAds", "()V");
    h.jni().registerStaticMethod(cls, "showAds", "()V");
    // Market and pending ad are first set to values that differ from what Init leaves, so that the
    // reset can be seen.
    ext->SetMarketType(MARKET_IOS);
    EXPECT_TRUE(ext->ShowRewardedAds(3));
    EXPECT_EQ(ext->GetPendingRewardAdType(), 3);
    // Drops the showAds call from the list, so what is found after Init comes from Init alone.
    h.jni().clearCalls();
    // SetUp has already run Init once, so this also shows that a second Init starts over instead
    // of being skipped.
    EXPECT_TRUE(ext->Init());
    EXPECT_EQ(ext->GetMarketType(), MARKET_ANDROID);
    EXPECT_EQ(ext->GetPendingRewardAdType(), 0);
    ASSERT_EQ(h.jni().calls().size(), 1u);
    EXPECT_EQ(h.jni().calls()[0].method, "initAds");
}

TEST_F(Bridge, AClassPathTooLongForItsFieldIsRefusedWhole) {
    h.jni().registerStaticMethod(cls, "appFinish", "()V");
    // 49 characters is the longest path that fits; one more makes 50 and is refused.
    const std::string longest(49, 'a');
    AndroidHelper a;
    EXPECT_TRUE(a.initialize(longest.c_str()));
    EXPECT_EQ(std::string(a.classPath()), longest);
    // The refusal also drops the good path set just before. The helper is then as if never
    // initialised, and does not go on calling the earlier class.
    EXPECT_FALSE(a.initialize((longest + "b").c_str()));
    EXPECT_STREQ(a.classPath(), "") << "no cut path that names another class";
    EXPECT_TRUE(eng::test::logged("ERROR,helper class path too long, length:50"));
    // The same method exists under the usual class as well, so the class name in the recorded call
    // tells which path was used.
    h.jni().registerStaticMethod(longest, "appFinish", "()V");
    // A refusal is not final: the same helper takes a path that fits and works again.
    EXPECT_TRUE(a.initialize(longest.c_str()));
    a.appFinishJNI();
    ASSERT_EQ(h.jni().calls().size(), 1u);
    EXPECT_EQ(h.jni().calls()[0].className, longest);
}

TEST_F(Bridge, SaveDataWithoutBytesSendsNothing) {
    h.jni().registerStaticMethod(cls, "saveData", "([B)V");
    // Three unusable pairs: no bytes with a positive length, no bytes with a negative length, and
    // a real byte with a negative length. None of them may reach Java.
    ext->SaveData(nullptr, 16);
    ext->SaveData(nullptr, -1);
    const uint8_t one = 7;
    ext->SaveData(&one, -5);
    EXPECT_TRUE(h.jni().calls().empty());
    // A length of 0 is valid even without a pointer, since nothing has to be read: the call goes
    // out with an empty array, printed as [].
    ext->SaveData(nullptr, 0);
    ASSERT_EQ(h.jni().calls().size(), 1u);
    EXPECT_EQ(bridgeArgs(h.jni().calls()[0]), "[]");
}

TEST_F(Bridge, RewardedAdsOfAnUnknownKindAreNotShown) {
    h.jni().registerStaticMethod(cls, "showAds", "()V");
    // The known kinds are 1 to 3, so 0 and 4 are the nearest values outside. A refused kind must
    // not become the pending one either, or a later result would be counted for it.
    for (int32_t type : {0, 4, -1}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(ext->ShowRewardedAds(type));
        EXPECT_EQ(ext->GetPendingRewardAdType(), 0);
    }
    EXPECT_TRUE(h.jni().calls().empty());
    EXPECT_TRUE(ext->ShowRewardedAds(1));
    EXPECT_TRUE(ext->ShowRewardedAds(2));
    EXPECT_EQ(ext->GetPendingRewardAdType(), 2) << "a second show replaces the kind";
    // Both shows reach Java although one kind is pending at a time, so the next result is counted
    // for kind 2.
    EXPECT_EQ(h.jni().calls().size(), 2u);
}

}  // namespace
