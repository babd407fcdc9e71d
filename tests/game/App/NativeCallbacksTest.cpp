// The platform part's answers: each native callback, fired by its exported
// name as the platform part (or the host's `native` command) fires it, and
// what follows from it: the ad reward request and cooldown, the cloud save
// and load with their error codes, the no-internet notice.
#include <gtest/gtest.h>
#include <uuid/uuid.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/app/NativeCallbacks.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/PhonePlatform.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace {

using eng::test::GameInScene;
using eng::test::gc;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;

// Callbacks are looked up by their full JNI export name, so the bare method name given to
// nativeFire is joined to this prefix.
const std::string kNativeExport = "Java_com_quarvel_jnihelper_JniHelper_";

// Fires a callback as the platform part does; false (with the reason) when
// it is not exported under that name or the words do not fit.
bool nativeFire(const std::string& name, std::vector<std::string> words = {}) {
    // Filled by the call with the reason for a refusal. EXPECT is used because ASSERT needs a
    // function that returns void; a test stops on a refusal by wrapping nativeFire in ASSERT_TRUE.
    std::string error;
    const bool ok = plat::NativeCallbacks::call(kNativeExport + name, words, error);
    EXPECT_TRUE(ok) << error;
    return ok;
}

// Expected texts are looked up by alias in the same table the game uses, so the tests do not
// depend on the wording.
std::string nativeText(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

// The system messages waiting to be shown, oldest first.
std::vector<std::string> nativeQueued() {
    // The texts are copied out, so a list taken before a step can be compared with the queue after
    // it.
    std::vector<std::string> out;
    for (const auto& m : gc()->systemMessageQueue()) out.push_back(m.text);
    return out;
}

// A panel that does not exist counts as not waiting, so this can be asked in any scene.
bool nativeWaiting() { return gc()->responseWaitingPanel() && gc()->responseWaitingPanel()->isVisible(); }

// Writes bytes as the word form of a Java byte array: two lowercase digits per byte, high half
// first, so 0xa8 becomes "a8". A length of 0 gives an empty word, which stands for an empty array
// and not for null.
std::string nativeHex(const uint8_t* b, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[b[i] >> 4];
        s += digits[b[i] & 15];
    }
    return s;
}

// Besides the names, this checks that a call is refused when its words do not fit: "yes" is no
// integer, and the error callback needs one word but gets none.
TEST(NativeExports, TheSixCallbacksAreExportedUnderTheirNames) {
    for (const char* name : {"nativeShowAdsResult", "nativeSaveDataOk", "nativeLoadDataResult", "nativeStoreDataError",
                             "nativeActionFailResult", "nativeOnDestroy"})
        EXPECT_TRUE(plat::NativeCallbacks::has(kNativeExport + name)) << name;
    std::string error;
    EXPECT_FALSE(plat::NativeCallbacks::call(kNativeExport + "nativeShowAdsResult", {"yes"}, error));
    EXPECT_FALSE(plat::NativeCallbacks::call(kNativeExport + "nativeStoreDataError", {}, error));
}

// --- the rewarded video ---

const std::string kNativeGameConn = "game";

// The player's items must be known before the world is built, so there is no SetUp: each test
// calls start() first, with its own player if needed. Until then w, ext and stored are null.
struct AdReward : ::testing::Test {
    std::unique_ptr<WorldFixture> w;
    ExternalManager* ext = nullptr;
    StoredData* stored = nullptr;

    void start(WorldPlayer p = WorldPlayer::Default()) {
        w = std::make_unique<WorldFixture>(std::move(p));
        ASSERT_TRUE(w->ready()) << w->error();
        ext = ExternalManager::GetInstance();
        stored = GameManager::GetInstance()->GetStoredData();
    }
    // Counts the frames on the game connection that equal this hex text as a whole, so a test can
    // tell one request from two, or from none.
    size_t sent(const std::string& frame) {
        std::vector<std::string> frames = w->peer().framesOf(kNativeGameConn);
        return size_t(std::count(frames.begin(), frames.end(), frame));
    }
    // ReceiveAdRewardReq: size 5, id 170, the kind.
    static std::string rewardRequest(int type) {
        // Size and id are 16-bit with the low byte first: 5 gives "0500" and 170, which is 0xaa,
        // gives "aa00". The kind follows as one byte, so kind 2 reads "0500aa0002". The size
        // counts the four header bytes too.
        static const char* digits = "0123456789abcdef";
        return std::string("0500aa00") + digits[type >> 4] + digits[type & 15];
    }
    // The stored value is the moment the cooldown ends, in seconds of server time, not a duration.
    // It is indexed by the kind itself, 1 to 3, and 0 means none was started.
    int32_t cooldownEnd(int type) const { return stored->GetSettings().rewardAdCooltime[type]; }
};

TEST_F(AdReward, AWatchedVideoAsksForTheRewardAndStartsTheKindsCooldown) {
    start();
    struct Case {
        int type;
        const char* result;  // as the platform reports it
        int32_t cooldown;    // the common rule of the kind
    };
    const Case cases[] = {
        {1, "1", 600},
        {2, "37", 1800},
        {3, "-1000", 3600},  // counts as watched
    };
    World* world = w->world();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Each badge is given a count first; without it a count of 0 after the callback would not
        // show that anything was cleared. Badge 22 belongs to kind 1, 23 to kind 2 and 24 to kind
        // 3.
        for (int badge = 22; badge <= 24; ++badge) world->AddNotification(badge);
        ASSERT_TRUE(ext->ShowRewardedAds(c.type));
        // The recorded calls add up over the loop and the kinds run 1, 2, 3, so the number of
        // shows so far equals the kind.
        EXPECT_EQ(eng::test::helperCalls(w->h().jni(), "showAds").size(), size_t(c.type));
        // Read just before the callback with no frame in between, so the end of the cooldown can
        // be compared exactly.
        const int64_t now = WorldFixture::net()->GetServerTime();
        const size_t queued = nativeQueued().size();
        ASSERT_TRUE(nativeFire("nativeShowAdsResult", {c.result}));
        EXPECT_EQ(nativeQueued().size(), queued) << "no failure text";
        EXPECT_EQ(cooldownEnd(c.type), int32_t(now + c.cooldown));
        // The kind is used up by the reward, so a second result without a new show would find
        // nothing pending.
        EXPECT_EQ(ext->GetPendingRewardAdType(), 0);
        EXPECT_TRUE(nativeWaiting()) << "the reward request waits for its answer";
        // Each badge is evaluated again: the kinds whose cooldown runs are
        // cleared, the others keep their count.
        for (int badge = 22; badge <= 24; ++badge) {
            // Cooldowns of earlier passes still run. In the pass for kind 2, badges 22 and 23
            // (kinds 1 and 2) are cleared, while 24 (kind 3) keeps its count.
            const bool cooling = badge - 21 <= c.type;
            EXPECT_EQ(world->GetNotificationCount(badge) == 0, cooling) << "badge " << badge << " evaluated again";
        }
        // The kind is part of the frame, so requests of earlier passes are not counted here.
        ASSERT_TRUE(w->until([&] { return sent(rewardRequest(c.type)) == 1; }, 30));
        // Taken down by hand, so that the next pass sees the overlay raised by its own callback
        // and not left over from this one.
        gc()->HideResponseWaiting();
    }
}

TEST_F(AdReward, TheCooldownEndsOnTheServerClock) {
    start();
    const int64_t first = WorldFixture::net()->GetServerTime();
    ASSERT_TRUE(ext->ShowRewardedAds(1));
    ASSERT_TRUE(nativeFire("nativeShowAdsResult", {"1"}));
    EXPECT_EQ(cooldownEnd(1), int32_t(first + 600));
    // 30 s later (within the keep-alive's limit) the next gold video ends its
    // cooldown from then.
    w->h().advanceWallClock(30);
    w->frame();
    ASSERT_TRUE(ext->ShowRewardedAds(1));
    ASSERT_TRUE(nativeFire("nativeShowAdsResult", {"1"}));
    // The new end replaces the old one: 30 + 600 = 630 seconds after the first video, not 1200 as
    // it would be if the second cooldown were added to the first.
    EXPECT_EQ(cooldownEnd(1) - first, 30 + 600);
    // Both requests have the same bytes, so the second one shows only as a count of 2.
    ASSERT_TRUE(w->until([&] { return sent(rewardRequest(1)) == 2; }, 30));
}

TEST_F(AdReward, WithTheBoughtAdBoostThereIsNoCooldown) {
    WorldPlayer p = WorldPlayer::Default();
    // The item has to be in the player's data before start() builds the world from it.
    p.items.push_back({0, WorldPlayer::Item(600, 1, 3, 1)});  // the ad boost
    start(p);
    ASSERT_TRUE(ext->ShowRewardedAds(2));
    const int64_t now = WorldFixture::net()->GetServerTime();
    ASSERT_TRUE(nativeFire("nativeShowAdsResult", {"1"}));
    // The end is still written, as the current server time plus nothing, so it is not 0 but has
    // already been reached. The reward itself is requested as usual.
    EXPECT_EQ(cooldownEnd(2), int32_t(now));
    ASSERT_TRUE(w->until([&] { return sent(rewardRequest(2)) == 1; }, 30));
}

TEST_F(AdReward, AVideoNotWatchedShowsTheFailureAndKeepsTheKindPending) {
    start();
    ASSERT_TRUE(ext->ShowRewardedAds(3));
    // The values sit around the edges of what counts as watched: 0 and below fail, except -1000,
    // whose neighbours -999 and -1001 are both tried here. The last value is the smallest 32-bit
    // integer.
    for (const char* result : {"0", "-1", "-999", "-1001", "-2147483648"}) {
        SCOPED_TRACE(result);
        const size_t before = nativeQueued().size();
        ASSERT_TRUE(nativeFire("nativeShowAdsResult", {result}));
        const std::vector<std::string> q = nativeQueued();
        ASSERT_FALSE(q.empty());
        EXPECT_EQ(q.back(), nativeText("ADS_FAIL_NOTI"));
        EXPECT_LE(q.size(), before + 1);
        // ShowRewardedAds is not called again in this loop, so kind 3 has to survive every failure
        // for the final watched result to be able to reward it.
        EXPECT_EQ(ext->GetPendingRewardAdType(), 3);
        EXPECT_EQ(cooldownEnd(3), 0);
        EXPECT_FALSE(nativeWaiting());
        w->frame();
    }
    w->frame();
    // Checked after several frames, so a request sent by mistake would have had time to reach the
    // peer.
    EXPECT_EQ(sent(rewardRequest(3)), 0u);
    // Watched at last: the kind still pending is the one rewarded.
    ASSERT_TRUE(nativeFire("nativeShowAdsResult", {"2"}));
    EXPECT_EQ(ext->GetPendingRewardAdType(), 0);
    ASSERT_TRUE(w->until([&] { return sent(rewardRequest(3)) == 1; }, 30));
}

// The result carries no kind. The kind comes from the pending one, and with 0 pending even a
// watched video cannot be turned into a request.
TEST_F(AdReward, AWatchedVideoWithNothingPendingShowsTheFailureAndSendsNothing) {
    start();
    ASSERT_EQ(ext->GetPendingRewardAdType(), 0);
    ASSERT_TRUE(nativeFire("nativeShowAdsResult", {"1"}));
    ASSERT_FALSE(nativeQueued().empty());
    EXPECT_EQ(nativeQueued().back(), nativeText("ADS_FAIL_NOTI"));
    // A few frames let a wrongly sent request arrive before its absence is checked for all three
    // kinds.
    for (int i = 0; i < 5; ++i) w->frame();
    for (int type = 1; type <= 3; ++type) {
        EXPECT_EQ(sent(rewardRequest(type)), 0u);
        EXPECT_EQ(cooldownEnd(type), 0);
    }
}

// Without the game connection no reward can be asked for: no cooldown
// starts and the kind stays pending for the next video.
TEST(AdRewardOffline, NoConnectionMeansNoCooldown) {
    GameInScene game(SceneType::Title);
    ASSERT_TRUE(game.ready());
    ExternalManager* ext = ExternalManager::GetInstance();
    ASSERT_TRUE(ext->ShowRewardedAds(1));
    ASSERT_TRUE(nativeFire("nativeShowAdsResult", {"1"}));
    EXPECT_EQ(ext->GetPendingRewardAdType(), 1);
    EXPECT_EQ(GameManager::GetInstance()->GetStoredData()->GetSettings().rewardAdCooltime[1], 0);
    ASSERT_FALSE(nativeQueued().empty());
    EXPECT_EQ(nativeQueued().back(), nativeText("ADS_FAIL_NOTI"));
    // The player sees the same text as for a video not watched; this log line shows that the
    // result did count as watched and that it was the request that could not go out.
    EXPECT_TRUE(eng::test::logged("ERROR,ad reward request not sent, type:1"));
}

// --- cloud save ---

TEST(CloudSave, ASavedBackupIsToldToTheServerAndReleasesTheOverlay) {
    WorldFixture w;
    ASSERT_TRUE(w.ready()) << w.error();
    // Raised by hand in place of the save that would be running, so that the callback has
    // something to release.
    gc()->ShowResponseWaiting();
    ASSERT_TRUE(nativeWaiting());
    ASSERT_TRUE(nativeFire("nativeSaveDataOk"));
    EXPECT_FALSE(nativeWaiting());
    ASSERT_FALSE(nativeQueued().empty());
    EXPECT_EQ(nativeQueued().back(), nativeText("SAVE_DATA_OK"));
    EXPECT_TRUE(eng::test::logged("nativeSaveDataOk"));
    // SaveUserIdOk: size 4, id 169, no body.
    auto told = [&] {
        // The frame is a header alone: its size of 4 counts the header itself, and id 169 is 0xa9,
        // hence "a900" with the low byte first.
        std::vector<std::string> f = w.peer().framesOf("game");
        return std::count(f.begin(), f.end(), std::string("0400a900"));
    };
    ASSERT_TRUE(w.until([&] { return told() == 1; }, 30));
    EXPECT_FALSE(nativeWaiting()) << "the notice to the server waits for nothing";
}

// Runs in the title scene without a world. An account is put in slot 1 beforehand, so each test
// can check whether a cloud answer kept or overwrote it.
struct Cloud : ::testing::Test {
    GameInScene game{SceneType::Title};
    StoredData* stored = nullptr;
    uuid_t account{};
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        stored = GameManager::GetInstance()->GetStoredData();
        uuid_parse("6f1c2d3e-4a5b-4c6d-8e7f-0123456789ab", account);
        stored->SaveUserId(1, account);
    }
    // False both for a slot without an account and for one with a different account. The id is
    // compared only after GetUserId succeeds, since got is not set before that.
    bool slotHolds(int slot, const uuid_t id) const {
        uuid_t got;
        return stored->GetUserId(slot, got) && uuid_compare(got, id) == 0;
    }
};

TEST_F(Cloud, EachStoreErrorCodeShowsItsTextAndReleasesTheOverlay) {
    struct Case {
        const char* code;
        const char* alias;  // null: no message
    };
    const Case cases[] = {
        {"0", "ERROR_STORE_ERROR_LOAD_EMPTY"},
        {"1", "ERROR_STORE_ERROR_LOAD_CONTENTS_UNAVAILABLE"},
        {"2", "ERROR_STORE_ERROR_LOAD_FOLDER_UNAVAILABLE"},
        {"3", "ERROR_STORE_ERROR_LOAD_CANCEL"},
        {"4", "ERROR_STORE_ERROR_SAVE_FAIL"},
        {"5", nullptr},
        {"-1", nullptr},
        {"2147483647", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Raised again in every pass, because the previous code has already released it. Codes
        // without a text must release it too, or the player would stay locked behind the overlay.
        gc()->ShowResponseWaiting();
        const size_t before = nativeQueued().size();
        ASSERT_TRUE(nativeFire("nativeStoreDataError", {c.code}));
        EXPECT_FALSE(nativeWaiting());
        EXPECT_TRUE(eng::test::logged(std::string("DEBUG,error:") + c.code));
        const std::vector<std::string> q = nativeQueued();
        if (c.alias) {
            ASSERT_EQ(q.size(), before + 1);
            EXPECT_EQ(q.back(), nativeText(c.alias));
            // Both sides of the comparison above come from the same lookup, so a missing text
            // would still compare equal; this check rules out its placeholder.
            EXPECT_EQ(q.back().rfind("Invalid : ", 0), std::string::npos) << "the client has the text";
        } else {
            EXPECT_EQ(q.size(), before);
        }
        game.h.advance(1.2f);  // each text leaves the queue before the next
    }
    EXPECT_TRUE(slotHolds(1, account));
}

TEST_F(Cloud, AWholeBackupRestoresTheAccountsAndRestarts) {
    // The backup of another phone: its account in slot 2.
    uuid_t other;
    uuid_parse("00112233-4455-6677-8899-aabbccddeeff", other);
    stored->SaveUserId(2, other);
    // Taken while slot 2 holds the other account. The slot is then overwritten with a null id, so
    // finding that account later proves it came from the backup.
    const std::array<uint8_t, StoredData::kBackupSize> backup = stored->GetCloudDataBuffer();
    uuid_t none{};
    stored->SaveUserId(2, none);
    ASSERT_FALSE(slotHolds(2, other));
    gc()->ShowResponseWaiting();
    // The record only: version and account record, 168 bytes.
    const size_t whole = 4 + StoredData::kAccountRecordSize;
    ASSERT_TRUE(nativeFire("nativeLoadDataResult", {nativeHex(backup.data(), whole)}));
    EXPECT_TRUE(eng::test::logged("nativeLoadDataResult, len:168"));
    EXPECT_TRUE(slotHolds(2, other));
    EXPECT_TRUE(slotHolds(1, account));
    EXPECT_EQ(stored->GetSettings().clientDataLoadingNeeded, 1) << "the settings then come from the game server";
    EXPECT_FALSE(nativeWaiting());
    EXPECT_TRUE(gc()->restartPending());
    // The callback only marks the restart as pending; the change to the logo scene happens in the
    // frames that follow.
    game.h.step(2);
    EXPECT_EQ(gc()->currentSceneType(), int(SceneType::Logo));
}

TEST_F(Cloud, AShortBackupIsAnEmptyLoadAndRestoresNothing) {
    std::array<uint8_t, StoredData::kBackupSize> backup = stored->GetCloudDataBuffer();
    // What a cut backup would put over the slots.
    std::fill(backup.begin() + 4, backup.end(), 0);
    // Nothing at all, less than the version, a cut inside the record, and 167 bytes, one short of
    // a whole backup. The check is on length, so even one missing byte must stop the restore
    // before a slot is touched.
    for (size_t length : {size_t(0), size_t(3), size_t(100), size_t(4 + StoredData::kAccountRecordSize - 1)}) {
        SCOPED_TRACE(length);
        gc()->ShowResponseWaiting();
        const size_t before = nativeQueued().size();
        ASSERT_TRUE(nativeFire("nativeLoadDataResult", {nativeHex(backup.data(), length)}));
        EXPECT_TRUE(slotHolds(1, account)) << "the accounts are kept";
        EXPECT_FALSE(gc()->restartPending());
        EXPECT_FALSE(nativeWaiting());
        const std::vector<std::string> q = nativeQueued();
        ASSERT_EQ(q.size(), before + 1);
        EXPECT_EQ(q.back(), nativeText("ERROR_STORE_ERROR_LOAD_EMPTY"));
        // A short backup logs the same line and shows the same text as store error 0.
        EXPECT_TRUE(eng::test::logged("DEBUG,error:0"));
        game.h.advance(1.2f);
    }
}

TEST_F(Cloud, NoArrayOnlyReleasesTheOverlay) {
    gc()->ShowResponseWaiting();
    const size_t before = nativeQueued().size();
    // The word "null" passes a null array. Unlike an empty array, which is reported as an empty
    // load, it brings no message.
    ASSERT_TRUE(nativeFire("nativeLoadDataResult", {"null"}));
    EXPECT_FALSE(nativeWaiting());
    EXPECT_EQ(nativeQueued().size(), before);
    EXPECT_FALSE(gc()->restartPending());
    EXPECT_TRUE(slotHolds(1, account));
}

// Telling the server is a separate step: without a connection the player still gets the text and
// the overlay still goes.
TEST_F(Cloud, ASaveOkWithoutAConnectionStillReleasesTheOverlay) {
    gc()->ShowResponseWaiting();
    ASSERT_TRUE(nativeFire("nativeSaveDataOk"));
    EXPECT_FALSE(nativeWaiting());
    ASSERT_FALSE(nativeQueued().empty());
    EXPECT_EQ(nativeQueued().back(), nativeText("SAVE_DATA_OK"));
}

// --- the other answers ---

TEST(ActionFail, OnlyNoInternetShowsItsNotice) {
    GameInScene game(SceneType::Title);
    ASSERT_TRUE(game.ready());
    // Values on both sides of -1, the one code with a notice. -1000 counts as watched for an ad
    // result but has no meaning of that kind here.
    for (const char* code : {"0", "1", "-2", "-1000"}) {
        SCOPED_TRACE(code);
        const size_t before = nativeQueued().size();
        ASSERT_TRUE(nativeFire("nativeActionFailResult", {code}));
        EXPECT_EQ(nativeQueued().size(), before);
    }
    ASSERT_TRUE(nativeFire("nativeActionFailResult", {"-1"}));
    ASSERT_FALSE(nativeQueued().empty());
    EXPECT_EQ(nativeQueued().back(), nativeText("TEXT_MESSAGE_INTERNET_NOT_CONNECTED"));
    // Shown on the screen within the next frames.
    EXPECT_TRUE(game.h.advanceUntil(
        [&] {
            // Looks at what is drawn, not at the queue, so the message is followed all the way to
            // the screen.
            for (const auto& t : game.h.visibleTexts())
                if (t.text == nativeText("TEXT_MESSAGE_INTERNET_NOT_CONNECTED")) return true;
            return false;
        },
        1.0f));
}

TEST(OnDestroy, TheGameGoesOn) {
    GameInScene game(SceneType::Title);
    ASSERT_TRUE(game.ready());
    const size_t before = nativeQueued().size();
    ASSERT_TRUE(nativeFire("nativeOnDestroy"));
    // Two frames give a scene change or shutdown the chance to show before the scene is checked.
    game.h.step(2);
    EXPECT_EQ(gc()->currentSceneType(), int(SceneType::Title));
    EXPECT_EQ(nativeQueued().size(), before);
}

}  // namespace
