// The client data backup, the user settings, the decks and the warehouse, by
// their message table: sizes and refusal spellings, receivers in order, the
// failure texts, the requests' bytes; and the backup's round trip through the
// launched game's stored settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/StoredData.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"

using namespace rowkit;
using namespace rowtables;

namespace client_data_rows {

// LoadClientDataRes: version 3, then a block whose first bytes are 1, 2, 3...
std::vector<uint8_t> clientDataBody() {
    std::vector<uint8_t> b(4100);
    b[0] = 3;
    for (size_t i = 4; i < 516; ++i) b[i] = uint8_t(i - 3);
    return b;
}

// W world, C controller, P the player record directly, U unwait, S the
// backup recorded as held, R the backup restored; in order.
const LetterRow kRows[] = {
    {455, 0, "US"},
    {458, 4100, "URPC"},
    {473, 2, "WCU"},
    {480, 1, "CU"},
    {506, 5, "WCU"},
    {508, 577, "WC"},
    {510, 1, "WCU", false, "inalid"},
    {531, 9, "WCU", true},
    {534, 1, "WCU"},
};

std::vector<uint8_t> bodyOf(const LetterRow& r) {
    if (r.id == 458) return clientDataBody();
    return pattern(size_t(r.size));
}

TEST(ClientDataRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    expectEachArrives(
        kRows,
        [](const LetterRow& r, const std::vector<uint8_t>& body) {
            return callsOf(r.words, r.id, body,
                           {{'P', {"user " + recordOf(r.id, body)}},
                            {'S', {"client data saved"}},
                            {'R', {"restore client data 3 4096 0102030405060708"}}});
        },
        bodyOf);
    // The restore's version line.
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    o.deliver(458, clientDataBody());
    EXPECT_EQ(logCount("DEBUG,clientDataVersion:3"), 1u);
}

TEST(ClientDataRows, ABodyOneByteShortOrLongIsRefusedWithItsSpellingAndEndsTheWait) {
    // The failure answers, and the rows above; every answer here ends a wait
    // but the deck notify's.
    std::vector<LetterRow> all(std::begin(kRows), std::end(kRows));
    for (uint16_t id : {456, 459, 474, 481, 507}) all.push_back({id, 2, "U"});
    for (uint16_t id : {511, 519, 532, 535}) all.push_back({id, 2, "U", false, "inalid"});
    expectRowsRefused(all);
}

TEST(ClientDataRows, TheRecoverAnswerIsLeftAsItCame) {
    for (size_t length : {size_t(0), size_t(3), size_t(200)}) {
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(518, pattern(length));
        EXPECT_TRUE(o.rx.calls.empty()) << length;
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
    }
}

TEST(ClientDataRows, FailureCodesShowTheirTexts) {
    struct Case {
        uint16_t id;
        int code;
        std::string shown;
        // The refused settings load also reaches the lobby, so its enter
        // button can be pressed again.
        bool toLobby = false;
    } cases[] = {
        // No texts of their own: every code by its number.
        {456, 3, "text error code 3" + kToast},
        {459, 1070, "text error code 1070" + kToast, true},
        {474, 4, "text error code 4" + kToast},
        {481, 5, "text error code 5" + kToast},
        {507, 6, "text error code 6" + kToast},
        {511, 7, "text error code 7" + kToast},
        {535, 1110, "text error code 1110" + kToast},
        {519, 1070, "alias RECOVER_USER_FAIL_SERVER_NOT_RUNNING" + kToast},
        {519, 1071, "alias RECOVER_USER_FAIL_NO_USER" + kToast},
        {519, 1072, "alias RECOVER_USER_FAIL_ALREADY_RECOVERED" + kToast},
        {519, 1073, "text error code 1073" + kToast},
        {532, 1110, "alias WAREHOUSE_EQUIPMENT_FAIL_EQUIPPED" + kToast},
        {532, 1111, "alias WAREHOUSE_EQUIPMENT_FAIL_INVENTORY_FULL" + kToast},
        {532, 1112, "alias WAREHOUSE_EQUIPMENT_FAIL_WAREHOUSE_FULL" + kToast},
        {532, 1113, "alias WAREHOUSE_EQUIPMENT_FAIL_NOT_AVAILABLE" + kToast},
        {532, 1114, "text error code 1114" + kToast},
    };
    std::vector<Code> codes;
    for (const Case& c : cases) {
        codes.push_back({c.id, 2, c.code, {"unwait", c.shown}});
        if (c.toLobby) codes.back().calls.push_back("controller " + std::to_string(c.id) + " " + hex(code16(c.code)));
    }
    checkCodes(codes);
}

TEST(ClientDataRows, TheRequestsLeaveAsLaidOutAndWait) {
    Offline o(Conn::Game, Sends::Caught);
    GameChannel& ch = o.game();
    EXPECT_TRUE(ch.Send(kLoadClientDataReq));
    EXPECT_TRUE(ch.Send(kChangeUserSettingsReq, 2, 1));
    EXPECT_TRUE(ch.Send(kFinishTutorialReq, 10));
    EXPECT_TRUE(ch.Send(kChangeAdsBoostingSettingReq, 1));
    EXPECT_TRUE(ch.Send(kChangeActionSkillDeckReq, 4));
    EXPECT_TRUE(SendRecoverUserReq(ch, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 36));
    EXPECT_TRUE(SendRecoverUserReq(ch, "hello", 5));
    // Held to the field and to the text's end.
    EXPECT_TRUE(SendRecoverUserReq(ch, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789xyz", 40));
    EXPECT_TRUE(SendRecoverUserReq(ch, "abc", 9));
    EXPECT_TRUE(SendRecoverUserReq(ch, "abc", -2));
    EXPECT_TRUE(ch.Send(kWarehouseEquipmentReq, 0x1122334455667788LL, 1));
    EXPECT_TRUE(ch.Send(kChangeTranslationOptionReq, 0));
    const std::string full = textField("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 36);
    EXPECT_EQ(o.take(), frameHex(457, "") + frameHex(472, "0201") + frameHex(479, "0a") + frameHex(505, "01") +
                               frameHex(509, "04") + frameHex(517, "24" + full) +
                               frameHex(517, "05" + textField("hello", 36)) + frameHex(517, "24" + full) +
                               frameHex(517, "03" + textField("abc", 36)) + frameHex(517, "00" + zeroHex(36)) +
                               frameHex(530, le(0x1122334455667788ULL, 8) + "01") + frameHex(533, "00"));
    EXPECT_EQ(o.rx.calls, std::vector<std::string>(12, "wait"));
}

// The launched game: the backup leaves as the stored-settings buffer byte for
// byte, and the answer restores it through the stored settings.
struct ClientDataRoundTrip : ::testing::Test {
    std::unique_ptr<eng::test::Headless> h;
    FreeingManager manager;
    int beats = 0;
    std::unique_ptr<BeatingHandler> handler;
    Session* session = nullptr;

    void SetUp() override {
        h = std::make_unique<eng::test::Headless>(eng::test::gameConfig());
        h->launch(&AppInitEntry);
        NetworkConnector* n = net();
        handler = std::make_unique<BeatingHandler>(n->GetGameTable(), *n, manager, nullptr, &beats);
        session = handler->Accept(-1, nullptr);
    }
    void TearDown() override {
        handler.reset();
        h.reset();
    }
    static NetworkConnector* net() { return GameManager::GetInstance()->GetNetworkConnector(); }
    static StoredData* stored() { return GameManager::GetInstance()->GetStoredData(); }
    void deliver(uint16_t id, const std::vector<uint8_t>& body) { handler->Handle(id, session, body.data(), body.size()); }
};

TEST_F(ClientDataRoundTrip, TheBackupIsTheStoredBufferAndItsAnswerRestoresIt) {
    StoredData* sd = stored();
    ASSERT_NE(sd, nullptr);
    sd->SaveAttackMode(1);
    sd->SaveFieldDifficulty(2);
    sd->SaveClientDataLoadingNeeded(1);
    ASSERT_TRUE(sd->IsChanged());
    const auto expected = sd->GetServerDataBuffer();
    std::vector<uint8_t> block(expected.begin(), expected.end());
    ASSERT_EQ(block.size(), 4096u);

    fixtures::GameRecorder rx;
    GameChannel ch(net()->GetGameTable(), &rx, nullptr);
    SentCatch sent(ch);
    ASSERT_TRUE(sent.ready());
    ASSERT_TRUE(SendSaveClientDataReq(ch));
    EXPECT_EQ(sent.take(), frameHex(454, hex(block)));
    EXPECT_FALSE(sd->IsChanged());
    EXPECT_EQ(rx.calls, std::vector<std::string>{"wait"});

    deliver(455, {});
    EXPECT_EQ(sd->GetSettings().clientDataToGameServer, 1);
    EXPECT_FALSE(sd->IsChanged()) << "the answer is no change to send again";

    // Other values now; the answer brings the backup's back.
    sd->SaveAttackMode(0);
    sd->SaveFieldDifficulty(0);
    std::vector<uint8_t> answer = {3, 0, 0, 0};
    answer.insert(answer.end(), block.begin(), block.end());
    plat::state().platformLog.clear();
    deliver(458, answer);
    EXPECT_EQ(logCount("DEBUG,clientDataVersion:3"), 1u);
    EXPECT_EQ(sd->GetSettings().attackMode, 1);
    EXPECT_EQ(sd->GetSettings().fieldDifficulty, 2);
    EXPECT_EQ(sd->GetSettings().clientDataLoadingNeeded, 0);
}

TEST_F(ClientDataRoundTrip, VersionZeroTakesTheDefaultsAndAShortAnswerChangesNothing) {
    StoredData* sd = stored();
    ASSERT_NE(sd, nullptr);
    sd->SaveAttackMode(1);
    sd->SaveClientDataLoadingNeeded(1);

    std::vector<uint8_t> shortAnswer(4099, 0x33);
    plat::state().platformLog.clear();
    deliver(458, shortAnswer);
    EXPECT_EQ(logCount("ERROR,invalid body, packetBodySize:4100, receivedBodySize:4099"), 1u);
    EXPECT_EQ(sd->GetSettings().attackMode, 1);
    EXPECT_EQ(sd->GetSettings().clientDataLoadingNeeded, 1);

    std::vector<uint8_t> none(4100, 0x44);
    none[0] = none[1] = none[2] = none[3] = 0;
    deliver(458, none);
    EXPECT_EQ(sd->GetSettings().attackMode, 0);
    EXPECT_EQ(sd->GetSettings().clientDataLoadingNeeded, 0);
}

// A backup that could not leave keeps the changed flag, so it is sent later.
TEST_F(ClientDataRoundTrip, ABackupWithoutASessionKeepsTheChangedFlag) {
    StoredData* sd = stored();
    ASSERT_NE(sd, nullptr);
    sd->SaveAttackMode(1);
    fixtures::GameRecorder rx;
    GameChannel ch(net()->GetGameTable(), &rx, nullptr);
    EXPECT_FALSE(SendSaveClientDataReq(ch));
    EXPECT_TRUE(sd->IsChanged());
}


// A backup restored on another phone brings the to-do switches back at once,
// not at the next launch; a server without a backup clears them.
TEST_F(ClientDataRoundTrip, TheRestoredToDoSwitchesReachTheToDoList) {
    StoredData* sd = stored();
    ASSERT_NE(sd, nullptr);
    TodayWork* work = TodayWork::GetInstance();
    ASSERT_EQ(work->GetCount(), 36);
    sd->SaveTodayWorkNotify(3, 0);
    sd->SaveTodayWorkDeleted(5, 1);
    sd->SaveTodayWorkDeleted(35, 1);
    const auto saved = sd->GetServerDataBuffer();
    std::vector<uint8_t> answer = {3, 0, 0, 0};
    answer.insert(answer.end(), saved.begin(), saved.end());
    ASSERT_EQ(answer.size(), 4100u);
    // The phone the backup lands on: every switch as a fresh phone has it.
    sd->SaveTodayWorkNotify(3, 1);
    sd->SaveTodayWorkDeleted(5, 0);
    sd->SaveTodayWorkDeleted(35, 0);
    ASSERT_TRUE(work->GetTodayWorkState(3)->notify);
    ASSERT_FALSE(work->IsDeleted(5));

    deliver(458, answer);
    EXPECT_FALSE(work->GetTodayWorkState(3)->notify);
    EXPECT_TRUE(work->IsDeleted(5));
    EXPECT_TRUE(work->IsDeleted(35));
    EXPECT_TRUE(work->GetTodayWorkState(4)->notify);
    EXPECT_FALSE(work->IsDeleted(4));

    std::vector<uint8_t> none(4100, 0);
    deliver(458, none);
    EXPECT_TRUE(work->GetTodayWorkState(3)->notify);
    EXPECT_FALSE(work->IsDeleted(5));
    EXPECT_FALSE(work->IsDeleted(35));
}

}  // namespace client_data_rows
