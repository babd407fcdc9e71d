// The party model as the party notifications change it: joins that add only
// new members and forget a party of one, leader changes, members banished or
// leaving (the player among them), member records replaced, the invitation
// queue, and the rows that check the bodies and the invitation before the
// model sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Social/BattleGroup.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/MessageDispatch.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;
using eng::test::WorldTablesGame;
using rowkit::bytesOf;

// This number is written into the login record, and the model's answer to a removal depends on it:
// taking this member out empties the whole party.
constexpr int64_t kMe = 5001;

// A number of 0 makes an empty slot. Grade 1 is the leader and 2, the default, an ordinary member.
struct MemberCase {
    int64_t id = 0;
    int8_t grade = 2;
    int16_t level = 10;
    std::string name = "";
};

// One 42-byte member record as the server lays it out.
void putMember(PacketBuilder& b, const MemberCase& m) {
    // A member without a name gets one from the number, so 7 becomes "M7". An empty slot keeps an
    // empty name and a length of 0.
    const std::string name = m.name.empty() && m.id ? "M" + std::to_string(m.id) : m.name;
    // The fields add up to 8 + 1 + 1 + 1 + 2 + 1 + 2 + 1 + 25 = 42 bytes. The fixed values (online
    // 1, league 3, game type 7, region 1201) are read back by the test of the wire layout, so a
    // change here must be made there as well.
    b.i64(m.id).i8(m.grade).i8(1).i8(3).i16(m.level).i8(7).i16(1201).i8(int8_t(name.size())).text(name, 25);
}

// All three records are written even when fewer members are given, because the body has a fixed
// size of 3 * 42 = 126 bytes and another length is refused.
PacketBuilder joinBody(const MemberCase& a, const MemberCase& b = {}, const MemberCase& c = {}) {
    PacketBuilder p(GameMessage::JoinBattleGroupNotify);
    putMember(p, a);
    putMember(p, b);
    putMember(p, c);
    return p;
}

// The length is passed apart from the name so that a test can make the two disagree. The body is 8
// + 1 + 25 = 34 bytes.
PacketBuilder invitationBody(int64_t inviter, const std::string& name, int8_t length) {
    PacketBuilder p(GameMessage::InviteBattleGroupNotify);
    p.i64(inviter).i8(length).text(name, 25);
    return p;
}

// Each test drives the model by notifications sent through the connection's message table, then
// reads the result from the party of the game's user. The length and name checks in the rows are
// thus part of what is tested.
struct Party : ::testing::Test {
    WorldTablesGame game;
    BattleGroup* party = nullptr;

    void SetUp() override {
        ASSERT_TRUE(game.ready());
        party = game.user()->GetBattleGroup();
        ASSERT_NE(party, nullptr);
        // The player's own number comes with the login record.
        std::vector<uint8_t> login(4607, 0);
        // The number is written low byte first: 5001 is 0x1389, so the body starts with 89 13 and
        // six zero bytes. The rest of the record stays zero.
        for (int i = 0; i < 8; ++i) login[size_t(i)] = uint8_t(uint64_t(kMe) >> (8 * i));
        deliver(GameMessage::ConnectServerRes, login);
        // Without this the tests that remove the player would run against a stranger's number and
        // fail for a misleading reason.
        ASSERT_EQ(game.user()->GetUserId(), kMe);
    }
    // Through the game connection's rows, as the server's bytes arrive.
    void deliver(uint16_t id, const std::vector<uint8_t>& body) {
        // An empty body is passed as a null pointer with size 0, since what data() returns for an
        // empty vector is not fixed.
        NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
        DispatchMessage(net->GetGameTable(), id, body.empty() ? nullptr : body.data(), body.size(), nullptr, *net,
                        nullptr);
    }
    void send(const PacketBuilder& b) { deliver(b.packet().type(), bytesOf(b)); }
    void sendId(uint16_t id, int64_t userNo) { send(PacketBuilder(id).i64(userNo)); }
    // Sends a single join notification, with slots left out filled as empty. It takes at most
    // three members; any further ones in the list would not be sent.
    void form(const std::vector<MemberCase>& members) {
        send(joinBody(members.size() > 0 ? members[0] : MemberCase{}, members.size() > 1 ? members[1] : MemberCase{},
                      members.size() > 2 ? members[2] : MemberCase{}));
    }
    // Keeps the order of the model's list, so the comparisons in the tests check order as well as
    // membership.
    std::vector<int64_t> members() const {
        std::vector<int64_t> ids;
        for (int i = 0; i < party->GetMemberCount(); ++i) ids.push_back(party->GetMemberInfoByIndex(i)->userNo());
        return ids;
    }
    // Gives 0 when nobody leads, which no listed member can be mistaken for, as 0 marks an empty
    // slot.
    int64_t leader() const {
        const auto* l = party->GetPartyLeaderInfo();
        return l ? l->userNo() : 0;
    }
};

// In the third row 7 and the player are already known, so only 8 is added, and it goes to the end:
// the order stays that of the first join, not of the second. A join that leaves a single member
// leaves no party.
TEST_F(Party, JoinsAddNewMembersOnlyAndForgetAPartyOfOne) {
    struct Case {
        const char* what;
        std::vector<MemberCase> before;
        std::vector<MemberCase> join;
        std::vector<int64_t> after;
    } cases[] = {
        {"the leader alone", {}, {{kMe, 1}}, {}},
        {"leader and one member", {}, {{kMe, 1}, {0}, {7}}, {kMe, 7}},
        {"two known and a third", {{kMe, 1}, {7}}, {{7, 2, 99}, {kMe, 1, 99}, {8}}, {kMe, 7, 8}},
        {"three empty slots keep a party", {{kMe, 1}, {7}}, {{0}, {0}, {0}}, {kMe, 7}},
        {"three empty slots and no party", {}, {{0}, {0}, {0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Joins only add, so members of the row before would remain without this.
        send(PacketBuilder(GameMessage::DisbandBattleGroupNotify));
        // An empty start sends no join at all; form would otherwise deliver three empty slots
        // first.
        if (!c.before.empty()) form(c.before);
        form(c.join);
        EXPECT_EQ(members(), c.after);
        // The join does not refresh a known member's record (level 99).
        if (const auto* seven = party->GetMemberInfoByUserNo(7)) { EXPECT_EQ(seven->level(), 10); }
    }
}

// The values within the record differ from one another, so a field read at a wrong offset shows up
// as a wrong number.
TEST_F(Party, TheMemberRecordIsReadAsItsBytesLieOnTheWire) {
    form({{kMe, 1, 45, "Leader"}, {7, 2, 12, "Second"}});
    const auto* m = party->GetMemberInfoByUserNo(7);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->grade(), 2);
    EXPECT_TRUE(m->online());
    EXPECT_EQ(m->league(), 3);
    EXPECT_EQ(m->level(), 12);
    EXPECT_EQ(m->gameType(), 7);
    EXPECT_EQ(m->regionId(), 1201);
    EXPECT_EQ(m->userName(), "Second");
    EXPECT_EQ(leader(), kMe);
}

// The steps build on each other. Delegating to 8 lowers the player to grade 2, the unknown number
// 404 then lowers 8, and only after that is the party without a leader for the last step.
TEST_F(Party, LeaderChanges) {
    form({{kMe, 1}, {7}, {8}});
    sendId(GameMessage::DelegateBattleGroupNotify, 8);
    EXPECT_EQ(leader(), 8);
    EXPECT_EQ(party->GetMemberInfoByUserNo(kMe)->grade(), 2);
    // A number not listed: the old leader steps down, nobody takes over.
    sendId(GameMessage::DelegateBattleGroupNotify, 404);
    EXPECT_EQ(party->GetPartyLeaderInfo(), nullptr);
    // No leader: only the named member is promoted.
    sendId(GameMessage::DelegateBattleGroupNotify, 7);
    EXPECT_EQ(leader(), 7);
    // 8 was lowered by the step with 404 and must not get its grade back when 7 is promoted.
    EXPECT_EQ(party->GetMemberInfoByUserNo(8)->grade(), 2);
}

// Three rules meet here: removing the player empties the list even when two others remain,
// removing one of two leaves a single member and so empties it too, and an unknown number changes
// nothing. Banishing and leaving are expected to do the same.
TEST_F(Party, MembersBanishedOrLeaving) {
    struct Case {
        const char* what;
        uint16_t message;
        std::vector<MemberCase> party;
        int64_t removed;
        std::vector<int64_t> after;
    } cases[] = {
        {"the player banished from three", GameMessage::BanishBattleGroupMemberNotify, {{kMe}, {7, 1}, {8}}, kMe, {}},
        {"the player leaving three", GameMessage::LeaveBattleGroupNotify, {{kMe}, {7, 1}, {8}}, kMe, {}},
        {"one of three banished", GameMessage::BanishBattleGroupMemberNotify, {{kMe, 1}, {7}, {8}}, 7, {kMe, 8}},
        {"one of three leaving", GameMessage::LeaveBattleGroupNotify, {{kMe, 1}, {7}, {8}}, 8, {kMe, 7}},
        {"one of two leaving", GameMessage::LeaveBattleGroupNotify, {{kMe, 1}, {7}}, 7, {}},
        {"a number not listed", GameMessage::BanishBattleGroupMemberNotify, {{kMe, 1}, {7}}, 404, {kMe, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the party of the row before, because the join that follows would only add to it.
        send(PacketBuilder(GameMessage::DisbandBattleGroupNotify));
        form(c.party);
        sendId(c.message, c.removed);
        EXPECT_EQ(members(), c.after);
    }
}

// Unlike a join, which leaves a known member's record alone, this message overwrites it: level 10
// becomes 33, grade 2 becomes 1 and the name changes with them.
TEST_F(Party, AMemberRecordIsReplacedWhole) {
    form({{kMe, 1}, {7, 2, 10, "Old"}});
    PacketBuilder update(GameMessage::SendBattleGroupMemberInfoNotify);
    putMember(update, {7, 1, 33, "New"});
    send(update);
    const auto* m = party->GetMemberInfoByUserNo(7);
    EXPECT_EQ(m->level(), 33);
    EXPECT_EQ(m->grade(), 1);
    EXPECT_EQ(m->userName(), "New");

    // A record for a number not in the party is dropped; it must not bring in a new member.
    PacketBuilder stranger(GameMessage::SendBattleGroupMemberInfoNotify);
    putMember(stranger, {404, 1, 50});
    send(stranger);
    EXPECT_EQ(members(), (std::vector<int64_t>{kMe, 7}));

    send(PacketBuilder(GameMessage::DisbandBattleGroupNotify));
    EXPECT_EQ(party->GetMemberCount(), 0);
}

// Index 0 is out of range while the party is empty, and 2 is the first one past the end once it
// has two members. Callers get null for these and must check for it.
TEST_F(Party, LookupsOutsideTheListAreNull) {
    for (int i : {-1, 0}) EXPECT_EQ(party->GetMemberInfoByIndex(i), nullptr) << i;
    form({{kMe, 1}, {7}});
    EXPECT_EQ(party->GetMemberInfoByIndex(-1), nullptr);
    EXPECT_EQ(party->GetMemberInfoByIndex(2), nullptr);
    EXPECT_NE(party->GetMemberInfoByIndex(1), nullptr);
    EXPECT_EQ(party->GetMemberInfoByUserNo(404), nullptr);
}

// Each join notification carries three slots; joins with new numbers add
// up, and the party holds them all (the panel fills only its cells).
TEST_F(Party, JoinsWithNewNumbersAddUpPastThreeMembers) {
    form({{kMe, 1}, {7}, {8}});
    form({{9}, {10}, {11}});
    EXPECT_EQ(members(), (std::vector<int64_t>{kMe, 7, 8, 9, 10, 11}));
    EXPECT_EQ(party->GetMemberInfoByIndex(5)->userNo(), 11);
    EXPECT_EQ(party->GetMemberInfoByIndex(6), nullptr);
    // 7 and 8 are known and only 12 is new, so it is appended although it arrives between them.
    form({{7}, {12}, {8}});
    EXPECT_EQ(members(), (std::vector<int64_t>{kMe, 7, 8, 9, 10, 11, 12})) << "known numbers are skipped";
    // Growing past three members is ordinary and must not log an error.
    EXPECT_EQ(logCount("ERROR,", eng::test::Match::Prefix), 0u);
}

// Invitations from the same inviter are not merged. The two from 70 take two places, so after one
// pop Alice is still at the front, and Bob comes up only after the second.
TEST_F(Party, InvitationsQueueInArrivalOrder) {
    EXPECT_EQ(party->GetFirstInvitation(), nullptr);
    send(invitationBody(70, "Alice", 5));
    send(invitationBody(70, "Alice", 5));
    send(invitationBody(71, "Bob", 3));
    ASSERT_EQ(party->GetInvitationCount(), 3);
    EXPECT_EQ(party->GetFirstInvitation()->userNo, 70);
    party->PopFirstInvitation();
    EXPECT_EQ(party->GetFirstInvitation()->userName, "Alice");
    party->PopFirstInvitation();
    EXPECT_EQ(party->GetFirstInvitation()->userNo, 71);
    EXPECT_EQ(party->GetFirstInvitation()->userName, "Bob");
    party->ClearInvitation();
    EXPECT_EQ(party->GetInvitationCount(), 0);
    party->PopFirstInvitation();  // nothing to pop
    EXPECT_EQ(party->GetFirstInvitation(), nullptr);
}

// A field filled to its last byte still gives a name the dialog can show.
TEST_F(Party, AnInvitationNameWithoutATerminatorIsCutToTheLongestName) {
    // All 25 bytes are letters, so no zero ends the name within the field. The length byte says
    // 24, the longest that is accepted, and the name must stop there and not run on to the 25th
    // letter.
    send(invitationBody(70, std::string(25, 'x'), 24));
    ASSERT_EQ(party->GetInvitationCount(), 1);
    EXPECT_EQ(party->GetFirstInvitation()->userName, std::string(24, 'x'));
}

// Lengths from 0 to 24 pass, and 25 is the first one refused. The byte 0x80 is read as signed, so
// it must be refused as -128. An invitation turned away by the player's setting is no error and
// logs nothing.
TEST_F(Party, InvitationsAreCheckedBeforeTheyAreQueued) {
    struct Case {
        const char* what;
        int8_t length;
        bool accepting;
        int queued;
        const char* line;
    } cases[] = {
        {"longest name", 24, true, 1, nullptr},
        {"empty name", 0, true, 1, nullptr},
        {"name length 25", 25, true, 0, "ERROR,invalid userName length:25"},
        {"length byte 0x80", int8_t(0x80), true, 0, "ERROR,invalid userName length:-128"},
        {"invitations refused", 3, false, 0, nullptr},
    };
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log and the queue carry over from row to row, and both are counted below.
        plat::state().platformLog.clear();
        party->ClearInvitation();
        stored->SaveReceivePartyInvitation(c.accepting ? 1 : 0);
        send(invitationBody(70, "Abc", c.length));
        EXPECT_EQ(party->GetInvitationCount(), c.queued);
        // The count of all error lines and the count of the exact text together prove that the
        // expected line is the only error.
        EXPECT_EQ(logCount("ERROR,", eng::test::Match::Prefix), c.line ? 1u : 0u);
        if (c.line) { EXPECT_EQ(logCount(c.line), 1u); }
    }
}

TEST_F(Party, BodiesOfAnotherLengthNeverReachTheModel) {
    // A party of three gives the refused messages something to damage, which the check at the end
    // would show.
    form({{kMe, 1}, {7}, {8}});
    struct Case {
        uint16_t id;
        size_t size;
    } cases[] = {
        {GameMessage::InviteBattleGroupNotify, 34}, {GameMessage::JoinBattleGroupNotify, 126},
        {GameMessage::DisbandBattleGroupNotify, 0}, {GameMessage::DelegateBattleGroupNotify, 8},
        {GameMessage::BanishBattleGroupMemberNotify, 8}, {GameMessage::LeaveBattleGroupNotify, 8},
        {GameMessage::SendBattleGroupMemberInfoNotify, 42},
    };
    for (const Case& c : cases) {
        // Tries one byte too many and one too few, 127 and 125 for a join. An empty body has no
        // shorter length, and 0 - 1 would wrap to a huge size, so disband is tried with 1 and 2.
        for (size_t length : {c.size + 1, c.size ? c.size - 1 : c.size + 2}) {
            SCOPED_TRACE(std::to_string(c.id) + " with " + std::to_string(length));
            plat::state().platformLog.clear();
            // Zero bytes name the player: banish, leave or disband would
            // empty the party if they got through.
            deliver(c.id, std::vector<uint8_t>(length, 0));
            // The line names the expected size first and the received one second, and it must
            // appear once for each delivery.
            EXPECT_EQ(logCount("ERROR,invalid body, packetBodySize:" + std::to_string(c.size) +
                               ", receivedBodySize:" + std::to_string(length)),
                      1u);
        }
    }
    EXPECT_EQ(members(), (std::vector<int64_t>{kMe, 7, 8}));
    EXPECT_EQ(party->GetInvitationCount(), 0);
}

// Successes show their text before the waiting overlay is lifted, failures lift it first, and the
// calls are listed in that order. A code without a text of its own is shown as its number, as with
// 9 or 1020. Each failure that is read also logs its code.
TEST(PartyRows, AnswersAndFailuresShowTheirTexts) {
    using namespace rowkit;
    // The same ending is expected on the call for each text shown, so it is written once.
    const std::string t = " 0 0.85";
    struct Case {
        uint16_t id;
        std::vector<uint8_t> body;
        std::vector<std::string> calls;
        const char* line;  // "" for no errorCode line
    };
    const Case cases[] = {
        {GameMessage::InviteBattleGroupRes, {},
         {"hide panel 103", "hide panel 88", "alias SYSTEM_MSG_PARTY_SEND_INVITATION" + t, "unwait"}, ""},
        {GameMessage::InviteBattleGroupFail, code16(1014), {"unwait", "alias ERROR_PARTY_IS_FULL" + t},
         "ERROR,errorCode:1014"},
        {GameMessage::InviteBattleGroupFail, code16(1010),
         {"unwait", "alias SYSTEM_MSG_USER_NOT_FOUND" + t}, "ERROR,errorCode:1010"},
        {GameMessage::InviteBattleGroupFail, code16(9), {"unwait", "text error code 9" + t},
         "ERROR,errorCode:9"},
        {GameMessage::DisbandBattleGroupRes, {},
         {"alias SYSTEM_MSG_PARTY_DISBAND_COMPLETE" + t, "unwait"}, ""},
        {GameMessage::DisbandBattleGroupFail, code16(1020), {"unwait", "text error code 1020" + t},
         "ERROR,errorCode:1020"},
        {GameMessage::DelegateBattleGroupRes, {}, {"unwait"}, ""},
        {GameMessage::DelegateBattleGroupFail, code16(1031),
         {"unwait", "alias ERROR_PARTY_FAIL_NOT_MEMBER" + t}, "ERROR,errorCode:1031"},
        {GameMessage::DelegateBattleGroupFail, code16(1040), {"unwait", "text error code 1040" + t},
         "ERROR,errorCode:1040"},
        {GameMessage::BanishBattleGroupMemberRes, {},
         {"alias SYSTEM_MSG_PARTY_BANISH_MEMBER_COMPLETE" + t, "unwait"}, ""},
        {GameMessage::BanishBattleGroupMemberFail, code16(1042),
         {"unwait", "alias ERROR_PARTY_BANISH_FAIL_SELF_BANISHMENT" + t}, "ERROR,errorCode:1042"},
        {GameMessage::LeaveBattleGroupRes, {}, {"alias SYSTEM_MSG_PARTY_LEAVE_COMPLETE" + t, "unwait"},
         ""},
        {GameMessage::LeaveBattleGroupFail, code16(1051),
         {"unwait", "alias ERROR_PARTY_LEAVE_FAIL_LEADER_NOT_ALLOWED" + t}, "ERROR,errorCode:1051"},
        {GameMessage::LeaveBattleGroupFail, code16(1030), {"unwait", "text error code 1030" + t},
         "ERROR,errorCode:1030"},
        // A refused length: the waiting overlay still goes.
        {GameMessage::LeaveBattleGroupFail, {1, 2, 3}, {"unwait"}, ""},
        {GameMessage::InviteBattleGroupRes, {0}, {"unwait"}, ""},
    };
    for (const Case& c : cases) {
        // The body is part of the trace because several rows share a message id and differ only in
        // the code.
        SCOPED_TRACE(std::to_string(c.id) + " " + hex(c.body));
        expectArrival(c.id, c.body, c.calls, c.line ? c.line : "");
    }
}

// The world comes first, so the party has already changed when the controller hears the same
// message.
TEST(PartyRows, NotificationsGoToTheWorldThenTheController) {
    using namespace rowkit;
    for (uint16_t id : {GameMessage::JoinBattleGroupNotify, GameMessage::DisbandBattleGroupNotify,
                        GameMessage::DelegateBattleGroupNotify, GameMessage::SendBattleGroupMemberInfoNotify}) {
        SCOPED_TRACE(id);
        // The size has to match what the row expects for each id, or the message would be refused
        // before it reached either receiver.
        const size_t size = id == GameMessage::JoinBattleGroupNotify             ? 126
                            : id == GameMessage::DisbandBattleGroupNotify        ? 0
                            : id == GameMessage::SendBattleGroupMemberInfoNotify ? 42
                                                                                 : 8;
        // A new connection for each id starts with an empty list of calls.
        Offline o(Conn::Game);
        o.deliver(id, std::vector<uint8_t>(size, 0));
        // Stops the test before the two entries are read if fewer arrived.
        ASSERT_EQ(o.rx.calls.size(), 2u);
        // Searching backwards from position 0 can match only at the start, so this checks the
        // beginning of the call and leaves the rest of it open.
        EXPECT_EQ(o.rx.calls[0].rfind("world " + std::to_string(id), 0), 0u);
        EXPECT_EQ(o.rx.calls[1].rfind("controller " + std::to_string(id), 0), 0u);
    }
    // An invitation while they are refused reaches nobody.
    Offline o(Conn::Game);
    // The body that follows has the right size and a valid name length, so only the player's
    // setting can be what holds it back.
    o.rx.partyInvitationAccepted = false;
    o.deliver(GameMessage::InviteBattleGroupNotify, bytesOf(invitationBody(70, "Abc", 3)));
    EXPECT_TRUE(o.rx.calls.empty());
}

}  // namespace
