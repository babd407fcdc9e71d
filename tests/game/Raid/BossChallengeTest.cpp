// The record of cleared boss challenge stages: the login record's list and
// the clear notification, as the server sends them, and the cleared-stage
// question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/BossChallenge.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;

// The login answer: 4607 bytes, the 72 cleared stages from byte 4425.
constexpr size_t kLoginSize = 4607;
// The stages are 16-bit, low byte first, so 72 of them fill bytes 4425 to 4568, and 38 more bytes
// follow the list.
constexpr size_t kLoginStagesAt = 4425;
constexpr int kLoginStages = 72;

// Three bytes, the stage low byte first and then the flag: stage 301 with flag 1 gives 2d 01 01,
// the body the row test spells out.
PacketBuilder clearNotify(int16_t stage, int8_t cleared) {
    PacketBuilder b(GameMessage::BossChallengeClearNotify);
    b.i16(stage).i8(cleared);
    return b;
}

// Copies the record in index order. GetByIndex gives a null pointer outside the list, so the index
// has to stay below GetCount before it is dereferenced.
std::vector<int16_t> entries(const BossChallenge& c) {
    std::vector<int16_t> out;
    for (int i = 0; i < c.GetCount(); ++i) out.push_back(*c.GetByIndex(i));
    return out;
}

TEST(BossChallengeRows, TheClearReachesItsReceiversAndAWrongLengthNobody) {
    using namespace rowkit;
    struct Case {
        std::vector<uint8_t> body;
        std::vector<std::string> calls;
        std::string line;
    } cases[] = {
        {{0x2d, 0x01, 0x01}, {"world 516 2d0101", "controller 516 2d0101"}, ""},
        {{0x2d, 0x01}, {}, "ERROR,inalid body, packetBodySize:3, receivedBodySize:2"},
        {{0x2d, 0x01, 0x01, 0x00}, {}, "ERROR,inalid body, packetBodySize:3, receivedBodySize:4"},
    };
    // The expected calls are in order, the world before the controller. A body of the wrong length
    // expects no call and one logged line with both lengths.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.size());
        expectArrival(GameMessage::BossChallengeClearNotify, c.body, c.calls, c.line);
    }
}

TEST(BossChallengeRecord, TheQuestionComparesSigned16BitStages) {
    BossChallenge c;
    EXPECT_FALSE(c.DepeatBoss(0)) << "an empty list";
    // The -1 catches a comparison that widens one side without its sign: 65535 would not equal -1.
    for (int16_t s : {int16_t(301), int16_t(-1), int16_t(302)}) c.Add(BossChallengeProperty(s));
    struct Case {
        int16_t asked;
        bool cleared;
    } cases[] = {{301, true}, {302, true}, {-1, true}, {0, false}, {303, false}, {-2, false}};
    for (const Case& q : cases) EXPECT_EQ(c.DepeatBoss(q.asked), q.cleared) << q.asked;
    // Three entries take the indexes 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(c.GetByIndex(3), nullptr);
    EXPECT_EQ(c.GetByIndex(-1), nullptr);
}

void sendTo(eng::test::WorldTablesGame& game, const PacketBuilder& b) {
    PacketBase p = b.packet();
    game.world()->ProcessPacket(&p);
}

// Entries not given stay 0, which ends the list for the reader. Stage -7 is 0xfff9 and is written
// as f9, then ff. Stages past the 72nd are dropped, as they would overwrite the bytes behind the
// list.
void loginTo(eng::test::WorldTablesGame& game, const std::vector<int16_t>& stages) {
    std::vector<uint8_t> body(kLoginSize, 0);
    for (size_t i = 0; i < stages.size() && i < size_t(kLoginStages); ++i) {
        body[kLoginStagesAt + 2 * i] = uint8_t(uint16_t(stages[i]));
        body[kLoginStagesAt + 2 * i + 1] = uint8_t(uint16_t(stages[i]) >> 8);
    }
    PacketBuilder b(GameMessage::ConnectServerRes);
    b.bytes(body.data(), body.size());
    sendTo(game, b);
}

TEST(BossChallengeLogin, TheLoginListStopsAtTheFirstEmptyEntry) {
    struct Case {
        const char* what;
        std::vector<int16_t> sent, kept;
    } cases[] = {
        {"the first entry empty", {0, 301, 302}, {}},
        {"two, then empty, then one more", {301, -7, 0, 303}, {301, -7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so that stages kept from one login cannot show up in the next.
        eng::test::WorldTablesGame game;
        ASSERT_TRUE(game.ready());
        loginTo(game, c.sent);
        EXPECT_EQ(entries(*game.user()->GetBossChallenge()), c.kept);
    }
}

struct BossChallengeWorld : ::testing::Test {
    eng::test::WorldTablesGame game;
    void SetUp() override { ASSERT_TRUE(game.ready()); }
    void send(const PacketBuilder& b) { sendTo(game, b); }
    void login(const std::vector<int16_t>& stages) { loginTo(game, stages); }
    const BossChallenge& record() const { return *game.user()->GetBossChallenge(); }
};

TEST_F(BossChallengeWorld, AFullLoginListThenClearsGrowItPast72) {
    std::vector<int16_t> all;
    // Stages 1000 to 1071, none of them 0, since a 0 would end the login list early.
    for (int i = 0; i < kLoginStages; ++i) all.push_back(int16_t(1000 + i));
    login(all);
    EXPECT_EQ(record().GetCount(), kLoginStages);
    send(clearNotify(5000, 1));
    send(clearNotify(5001, 0));
    send(clearNotify(1000, -3));
    // 72 from the login, plus 5000 and the second 1000: a flag of -3 counts as cleared just as 1
    // does.
    EXPECT_EQ(record().GetCount(), kLoginStages + 2) << "a cleared flag of 0 adds nothing";
    EXPECT_EQ(*record().GetByIndex(kLoginStages), 5000);
    EXPECT_EQ(*record().GetByIndex(kLoginStages + 1), 1000) << "a stage cleared again is added again";
    EXPECT_TRUE(record().DepeatBoss(1000));
    EXPECT_TRUE(record().DepeatBoss(5000));
    EXPECT_FALSE(record().DepeatBoss(5001));
}

TEST_F(BossChallengeWorld, AZeroStageIsClearedOnlyThroughAClear) {
    // With no stages given, the first entry is already 0, so nothing is kept. The 0 in a clear
    // notification is stored as a stage like the others.
    login({});
    EXPECT_FALSE(record().DepeatBoss(0));
    send(clearNotify(0, 1));
    EXPECT_TRUE(record().DepeatBoss(0));
}

}  // namespace
