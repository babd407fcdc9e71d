// The guild model as the guild messages change it: the guild record, the
// member list kinds and their order, the player's own member copy, the
// contribution notice, invitations and applicants with their badges,
// leaving, the list bounds, and the rows that carry these messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Guild/Guild.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/RowKit.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldTablesGame;

// The player's own number. SetUp hands it to Guild::Init, and records carrying it are the ones
// copied to GetMyMemberProp; deleting it from the member list makes the player leave.
constexpr int64_t kMe = 880011;
constexpr int64_t kGuildNo = 4242;
// The member bound of the fixture rules.
constexpr int kFixtureMaxMembers = 30;

// Braced lists in the tests fill these fields in order, so {10, 6, 5} is member 10 of grade 6 with
// contribution 5, and {10} alone is grade 6 with contribution 0. A lower grade sorts nearer the
// top of the list.
struct MemberSpec {
    int64_t userNo;
    int8_t grade = 6;
    int64_t contribution = 0;
    int64_t lastWeek = 0;
    uint32_t level = 10;
    // Left empty, the name is written as "M" and the number, so member 10 is called "M10".
    std::string name = "";
};

// One 84-byte member record: numbers, grade, contributions, 16 reserved
// bytes, level, online flag, last logout, name.
void putMember(PacketBuilder& b, const MemberSpec& m) {
    // These five numbers take 8 + 8 + 1 + 8 + 8 = 33 bytes, which puts the reserved bytes at
    // offsets 33 to 48 and the level at 49. The own-copy test depends on these offsets.
    b.i64(m.userNo).i64(kGuildNo).i8(m.grade).i64(m.contribution).i64(m.lastWeek);
    // Counting up from 0xA0 rather than writing zeros makes the reserved bytes recognisable, so a
    // test can tell whether they were copied.
    for (int i = 0; i < 16; ++i) b.u8(uint8_t(0xA0 + i));
    b.u32(m.level).i8(1).i32(1700000000).text(m.name.empty() ? "M" + std::to_string(m.userNo) : m.name, 26);
}

// The body is the kind, a 16-bit count and the records, 3 + 84 * n bytes in all. The count is
// taken from the vector, so a list built here agrees with itself; tests that need a mismatch
// change the bytes afterwards.
PacketBuilder memberList(int8_t type, const std::vector<MemberSpec>& members) {
    PacketBuilder b(GameMessage::GuildMemberListNotify);
    b.i8(type).i16(int16_t(members.size()));
    for (const MemberSpec& m : members) putMember(b, m);
    return b;
}

// The 332-byte guild record.
PacketBuilder guildInfo(int64_t guildNo, const std::string& name, const std::string& notice) {
    PacketBuilder b(GameMessage::GuildInfoNotify);
    // Each field read back by the record test has its own value, so a read at a wrong offset shows
    // up. 9876543210 does not fit in 32 bits, so the funds must be read at full width.
    b.i64(guildNo).zeros(12).i16(7).zeros(8).i8(1).i8(0).i64(123456).i8(3).i64(9876543210LL);
    b.zeros(1).zeros(2);
    // The name is cut or padded by hand to exactly 37 bytes, so that a name of 37 letters leaves
    // no terminating zero in its field.
    std::string nameField = name.substr(0, 37);
    nameField.resize(37, '\0');
    // X and Y sit directly behind the name field, at offsets 89 and 90. A reader that looked for a
    // terminator past the field would return a name ending in "XY". The notice then fills the
    // record up to 332 bytes.
    b.bytes(nameField.data(), nameField.size()).u8('X').u8('Y').text(notice, 241);
    return b;
}

// One invitation takes 8 + 8 + 4 + 2 + 2 + 37 = 61 bytes. The guild's name is made from its
// number, so guild 6 reads back as "G6".
void putInvitation(PacketBuilder& b, int64_t guildNo, int16_t emblem = 3) {
    b.i64(-1).i64(guildNo).zeros(4).i16(emblem).zeros(2).text("G" + std::to_string(guildNo), 37);
}
PacketBuilder invitations(const std::vector<int64_t>& guilds) {
    PacketBuilder b(GameMessage::GuildInvitationListNotify);
    b.i16(int16_t(guilds.size()));
    for (int64_t g : guilds) putInvitation(b, g);
    return b;
}

// One applicant takes 8 + 13 + 4 + 26 = 51 bytes. Level and name both follow from the number:
// applicant 32 has level 32 and the name "A32".
void putApplicant(PacketBuilder& b, int64_t userNo) {
    b.i64(userNo).zeros(13).u32(uint32_t(userNo % 100)).text("A" + std::to_string(userNo), 26);
}
PacketBuilder applicants(const std::vector<int64_t>& users) {
    PacketBuilder b(GameMessage::GuildAdmissionWaitingListNotify);
    b.i16(int16_t(users.size()));
    for (int64_t u : users) putApplicant(b, u);
    return b;
}

// Messages go straight into the world's packet handling and the results are read from the player's
// Guild. No connection stands between them, so the body length checks of the rows are not part of
// these tests; GuildRows covers those.
struct GuildModel : ::testing::Test {
    WorldTablesGame game;
    // Borrowed from the game's user and fetched again for each test in SetUp.
    Guild* guild = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        guild = game.user()->GetGuild();
        ASSERT_NE(guild, nullptr);
        guild->Init(kMe);
    }
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    // For the answers whose body is a single 64-bit number: accepting or refusing an applicant,
    // and refusing an invitation.
    void sendId(uint16_t type, int64_t id) { send(PacketBuilder(type).i64(id)); }
    // Walks the list by index instead of looking numbers up, so the result shows the order and
    // keeps repeated members visible.
    std::vector<int64_t> members() const {
        std::vector<int64_t> ids;
        for (int i = 0; i < guild->GetMemberCount(); ++i) ids.push_back(guild->GetMemberByIndex(i)->userNo());
        return ids;
    }
    std::vector<int64_t> invited() const {
        std::vector<int64_t> ids;
        for (int i = 0; i < guild->GetInvitationCount(); ++i) ids.push_back(guild->GetInvitationByIndex(i)->guildNo());
        return ids;
    }
    std::vector<int64_t> waiting() const {
        std::vector<int64_t> ids;
        for (int i = 0; i < guild->GetAdmissionWaitingCount(); ++i)
            ids.push_back(guild->GetAdmissionWaitingByIndex(i)->userNo());
        return ids;
    }
    int badge(NotificationType t) const { return game.world()->GetNotificationCount(t); }
};

// Besides filling the guild's own record, the message sets the guild number on the user and makes
// the guild count as joined.
TEST_F(GuildModel, TheGuildRecordIsReadAtItsOffsetsAndNamesTheGuildNumber) {
    const std::string longName(37, 'n');  // fills the field, no terminator
    send(guildInfo(kGuildNo, longName, "hello all"));
    const GuildProperty& g = guild->GetProp();
    EXPECT_EQ(g.guildNo(), kGuildNo);
    EXPECT_EQ(g.emblemId(), 7);
    EXPECT_EQ(g.openType(), 1);
    EXPECT_EQ(g.joinType(), 0);
    EXPECT_EQ(g.contribution(), 123456);
    EXPECT_EQ(g.guildGrade(), 3);
    EXPECT_EQ(g.funds(), 9876543210LL);
    EXPECT_EQ(g.name(), longName) << "the name stops at its field, not in the bytes after it";
    EXPECT_EQ(g.notice(), "hello all");
    EXPECT_EQ(game.user()->GetGuildNo(), kGuildNo);
    EXPECT_TRUE(guild->IsJoined());
}

// Each case: messages of member lists in turn, then the list order.
TEST_F(GuildModel, MemberListKindsAndTheirOrder) {
    // One member list message. The kinds used below are 1 replace, 2 add, 3 delete and 4 update.
    struct Step {
        int8_t type;
        std::vector<MemberSpec> records;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        // The user numbers expected at the end. In the first case grades 1 and 2 put 11 and 13 in
        // front, then the two of grade 6 follow by contribution, 12 with 50 before 10 with 5.
        std::vector<int64_t> order;
    } cases[] = {
        {"replace sorts by grade, then contribution downwards",
         {{1, {{10, 6, 5}, {11, 1, 0}, {12, 6, 50}, {13, 2, 7}}}},
         {11, 13, 12, 10}},
        {"a second replace empties the list first", {{1, {{10}, {11}}}, {1, {{12}}}}, {12}},
        {"add appends and sorts", {{1, {{10, 6, 1}}}, {2, {{11, 1}, {12, 6, 9}}}}, {11, 12, 10}},
        {"add repeats a listed member", {{1, {{10, 6, 1}}}, {2, {{10, 6, 1}}}}, {10, 10}},
        {"update overwrites the first record and re-sorts", {{1, {{10, 6, 1}, {11, 6, 2}}}, {4, {{10, 2, 0}}}}, {10, 11}},
        {"update skips a number not listed", {{1, {{10}}}, {4, {{99, 1}}}}, {10}},
        {"delete removes the first record only", {{1, {{10, 6, 5}, {11, 6, 1}}}, {2, {{10, 6, 0}}}, {3, {{10}}}}, {11, 10}},
        {"delete skips a number not listed", {{1, {{10}, {11}}}, {3, {{99}, {11}}}}, {10}},
        {"an unknown kind changes nothing", {{1, {{10}}}, {5, {{11}}}, {0, {{12}}}}, {10}},
        {"a record numbered 0 ends the message", {{1, {{10}, {0}, {11}}}}, {10}},
    };
    // The log is counted after the loop, so lines from earlier must not be in it.
    plat::state().platformLog.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the list back to empty between cases: the replace drops whatever the last case
        // left, so that member 1 is alone, and the delete then takes him out.
        send(memberList(1, {{1}}));
        send(memberList(3, {{1}}));
        ASSERT_EQ(guild->GetMemberCount(), 0);
        for (const Step& s : c.steps) send(memberList(s.type, s.records));
        EXPECT_EQ(members(), c.order);
    }
    // One line for the whole table, from the case whose second record is numbered 0. Unlisted
    // numbers and unknown kinds are passed over without this line.
    EXPECT_EQ(eng::test::logCount("ERROR,invalid member info"), 1u);
}

// The three records share number, grade and contribution and differ in level alone. Two delete
// records in one message take one copy each, which leaves a single record for the update to
// overwrite.
TEST_F(GuildModel, UpdateAndDeleteFindTheFirstOfRepeatedNumbers) {
    send(memberList(1, {{10, 6, 1, 0, 1}, {10, 6, 1, 0, 2}, {10, 6, 1, 0, 3}}));
    send(memberList(3, {{10}, {10}}));
    ASSERT_EQ(guild->GetMemberCount(), 1);
    send(memberList(4, {{10, 6, 1, 0, 77}}));
    EXPECT_EQ(guild->GetMember(10)->level(), 77u);
}

// The player's own record is kept a second time, apart from the list, and as a shorter piece of
// the message: it reaches into the reserved bytes but stops before the level. Code that needs the
// player's level or name has to take them from the list.
TEST_F(GuildModel, TheOwnCopyKeepsTheLeadingBytesOfThePlayersRecord) {
    send(memberList(1, {{10, 1, 500}, {kMe, 2, 40, 300, 55, "Me"}}));
    const GuildMemberProperty& me = guild->GetMyMemberProp();
    EXPECT_EQ(me.userNo(), kMe);
    EXPECT_EQ(me.guildNo(), kGuildNo);
    EXPECT_EQ(me.grade(), 2);
    EXPECT_EQ(me.contribution(), 40);
    EXPECT_EQ(me.lastWeekContribution(), 300);
    // Offset 33 is the first reserved byte, written as 0xA0 by putMember.
    EXPECT_EQ(me.data()[33], 0xA0) << "the reserved bytes belong to the copy";
    EXPECT_EQ(me.level(), 0u) << "level and name lie past the copied bytes";
    EXPECT_EQ(me.name(), "");
    EXPECT_EQ(guild->GetMember(kMe)->name(), "Me");

    // An update refreshes the own copy as well, not just the listed record.
    send(memberList(4, {{kMe, 6, 41, 301}}));
    EXPECT_EQ(guild->GetMyMemberProp().grade(), 6);
    // A list without the player leaves the copy as it was.
    send(memberList(1, {{10, 1}}));
    EXPECT_EQ(guild->GetMyMemberProp().userNo(), kMe);
    EXPECT_EQ(guild->GetMyMemberProp().contribution(), 41);
}

// Removed from the member list, the player leaves as by leaving himself:
// the player record's guild number, which the to-do list reads, goes too.
TEST_F(GuildModel, DeletingThePlayerLeavesTheGuild) {
    send(guildInfo(kGuildNo, "Ours", ""));
    // A rank other than 0 is set first, so that the last check can tell a kept rank from one that
    // was reset.
    send(PacketBuilder(GameMessage::GuildDonationNotify).i16(4));
    send(memberList(1, {{10}, {kMe}, {11}, {12}}));
    send(invitations({77}));
    // Removing somebody else must not count as leaving, so the guild number is checked before the
    // player's own turn comes.
    send(memberList(3, {{12}}));
    EXPECT_EQ(game.user()->GetRecord().guildId(), kGuildNo) << "another member's removal";
    // The message names the player and 10, yet 11 is gone afterwards too: the player's removal
    // empties the whole list instead of taking out one record.
    send(memberList(3, {{kMe}, {10}}));
    EXPECT_EQ(guild->GetMemberCount(), 0);
    EXPECT_EQ(guild->GetProp().guildNo(), 0);
    EXPECT_EQ(guild->GetMyMemberProp().userNo(), 0);
    EXPECT_EQ(game.user()->GetGuildNo(), 0);
    EXPECT_EQ(game.user()->GetRecord().guildId(), 0);
    EXPECT_EQ(invited(), std::vector<int64_t>{77});
    EXPECT_EQ(game.user()->GetGuildDonation(), 4) << "only leaving and disbanding reset the rank";
}

// Both answers must have the same effect, so the loop runs one body for each on the same model.
// The members, the own copy, the guild number and the donation rank go; the guild's contribution,
// the applicants and their badge stay.
TEST_F(GuildModel, LeavingAndDisbandingForgetTheGuildButNotTheLists) {
    for (uint16_t id : {GameMessage::LeaveGuildRes, GameMessage::DisbandGuildRes}) {
        SCOPED_TRACE(id);
        send(guildInfo(kGuildNo, "Ours", "n"));
        send(memberList(1, {{kMe, 1}, {10}}));
        send(PacketBuilder(GameMessage::GuildContributionNotify).i64(900).i64(10).i64(1).i64(2));
        send(PacketBuilder(GameMessage::GuildDonationNotify).i16(3));
        send(applicants({31}));
        EXPECT_EQ(game.user()->GetRecord().guildId(), kGuildNo) << "the record keeps the guild's number";
        // Neither answer carries a body; the message's id alone is enough.
        send(PacketBuilder(id));
        EXPECT_EQ(game.user()->GetRecord().guildId(), 0);
        EXPECT_EQ(guild->GetMemberCount(), 0);
        EXPECT_FALSE(guild->IsJoined());
        EXPECT_EQ(guild->GetMyMemberProp().userNo(), 0);
        EXPECT_EQ(game.user()->GetGuildDonation(), 0);
        EXPECT_EQ(guild->GetGuildContribution(), 900);
        EXPECT_EQ(guild->GetAdmissionWaitingCount(), 1);
        EXPECT_EQ(badge(NOTIFICATION_GUILD_ADMISSION), 1);
        // Applicants outlive the guild, and a new list is appended to the old one. Without this
        // removal the second round would find two applicants instead of one.
        sendId(GameMessage::AcceptGuildAdmissionRes, 31);
    }
}

TEST_F(GuildModel, ContributionNoticeChangesTheMemberAndThePlayersCopy) {
    send(memberList(1, {{10, 6, 100, 7}, {kMe, 6, 50, 8}, {12, 6, 10, 9}}));
    struct Case {
        // The four numbers of the notice in the order they are sent: the guild's total, then the
        // member, his total and his amount for last week.
        int64_t guildValue, userNo, contribution, lastWeek;
        std::vector<int64_t> contributions;  // of 10, me, 12
        int64_t myContribution, myLastWeek;
    } cases[] = {
        {1000, 12, 999, 5, {100, 50, 999}, 50, 8},
        {1001, kMe, 2000, 600, {100, 2000, 999}, 2000, 600},
        {1002, 4444, 1, 1, {100, 2000, 999}, 2000, 600},
    };
    // The cases build on each other. The 999 given to member 12 in the first is still expected in
    // the other two, and 4444, who is not listed, changes nothing but the guild's own total.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userNo);
        send(PacketBuilder(GameMessage::GuildContributionNotify).i64(c.guildValue).i64(c.userNo).i64(c.contribution).i64(c.lastWeek));
        EXPECT_EQ(guild->GetGuildContribution(), c.guildValue);
        EXPECT_EQ(guild->GetMember(10)->contribution(), c.contributions[0]);
        EXPECT_EQ(guild->GetMember(kMe)->contribution(), c.contributions[1]);
        EXPECT_EQ(guild->GetMember(12)->contribution(), c.contributions[2]);
        EXPECT_EQ(guild->GetMyMemberProp().contribution(), c.myContribution);
        EXPECT_EQ(guild->GetMyMemberProp().lastWeekContribution(), c.myLastWeek);
        // With 999 against 100, member 12 would move to the front if the list were sorted here. He
        // stays last.
        EXPECT_EQ(members(), (std::vector<int64_t>{10, kMe, 12})) << "the notice never re-sorts";
    }
    // The notice changes the total alone in the list, while last week's amount reaches just the
    // player's copy: that copy now says 600 and the listed record still says 8.
    EXPECT_EQ(guild->GetMember(kMe)->lastWeekContribution(), 8) << "the list keeps last week's value";
    EXPECT_EQ(guild->GetMember(12)->lastWeekContribution(), 9);
}

// Several members may hold grade 1. List order decides between them, so 11 with contribution 50
// comes before 10 with 5. With no grade 1 in the list there is no leader and the result is null.
TEST_F(GuildModel, TheLeaderIsTheFirstGradeOneInListOrder) {
    send(memberList(1, {{10, 2}, {11, 6}}));
    EXPECT_EQ(guild->GetLeader(), nullptr);
    send(memberList(1, {{10, 1, 5}, {11, 1, 50}, {12, 2}}));
    ASSERT_NE(guild->GetLeader(), nullptr);
    EXPECT_EQ(guild->GetLeader()->userNo(), 11);
    // An index below 0 or at the count gives null, and so does a number that is not listed, so
    // callers have to check before they use the result.
    EXPECT_EQ(guild->GetMemberByIndex(-1), nullptr);
    EXPECT_EQ(guild->GetMemberByIndex(3), nullptr);
    EXPECT_EQ(guild->GetMember(99), nullptr);
}

// Code may hold a pointer to a member while lists arrive. Here member 10 goes from index 2 to 1
// when 12 is deleted, then to 3 when 13 and 14 sort in front. Storage that moved the records
// themselves would leave the pointer dangling.
TEST_F(GuildModel, ARecordStaysWhereItIsWhileOthersMoveOrGo) {
    send(memberList(1, {{10, 6, 1}, {11, 6, 2}, {12, 6, 3}}));
    const GuildMemberProperty* kept = guild->GetMember(10);
    ASSERT_NE(kept, nullptr);
    send(memberList(3, {{12}}));
    send(memberList(2, {{13, 1}, {14, 2}}));
    EXPECT_EQ(kept->userNo(), 10);
    // Compares addresses: another record with the same number would not be enough.
    EXPECT_EQ(kept, guild->GetMember(10));
}

// The rule's member count sizes the panels' rows, not the model: every
// record the server sends is kept, the player's own among them.
TEST_F(GuildModel, TheMemberListKeepsEveryRecordPastTheRulesMemberCount) {
    plat::state().platformLog.clear();
    ASSERT_EQ(Guild::GetMaxMemberCount(), kFixtureMaxMembers);
    std::vector<MemberSpec> many;
    // Two records more than the rule's 30, numbered 100 to 131.
    for (int i = 0; i < kFixtureMaxMembers + 2; ++i) many.push_back({100 + i});
    send(memberList(1, many));
    EXPECT_EQ(guild->GetMemberCount(), kFixtureMaxMembers + 2);
    EXPECT_NE(guild->GetMember(100 + kFixtureMaxMembers + 1), nullptr);
    // The player arrives when the list is already past the rule's count. Grade 1 sorts him to
    // index 0, and his own copy has to be filled as well.
    send(memberList(2, {{kMe, 1, 7}}));
    EXPECT_EQ(guild->GetMemberCount(), kFixtureMaxMembers + 3);
    EXPECT_EQ(guild->GetMemberByIndex(0)->userNo(), kMe);
    EXPECT_EQ(guild->GetMyMemberProp().userNo(), kMe);
    EXPECT_EQ(guild->GetMyMemberProp().grade(), 1);
    EXPECT_EQ(eng::test::logCount("ERROR,", eng::test::Match::Prefix), 0u);
}

// The records end with the body: a count past them reads nothing beyond it.
TEST_F(GuildModel, ACountPastItsRecordsReadsNothingBeyondTheBody) {
    plat::state().platformLog.clear();
    send(memberList(1, {{10}}));
    // Straight to the world, past the connection's size check: dropped whole.
    std::vector<uint8_t> body = rowkit::bytesOf(memberList(2, {{11}, {12}}));
    // Byte 0 is the kind and bytes 1 and 2 are the count, low byte first. The body now claims
    // three records and holds two.
    body[1] = 3;
    PacketBase p(GameMessage::GuildMemberListNotify, body.data(), body.size());
    game.world()->ProcessPacket(&p);
    // The world refuses the message as a whole; not even the two complete records are taken.
    EXPECT_EQ(members(), std::vector<int64_t>{10});
    EXPECT_EQ(eng::test::logCount("ERROR,counted list past its entries", eng::test::Match::Prefix), 1u);
    // Handed to the model with a count past its records: those there are
    // taken, the first missing one ends the list.
    const std::vector<uint8_t> records(body.begin() + 3, body.end());
    guild->UdpateMemberList(Guild::kMembersAdd, 3, PacketBase(0, records.data(), records.size()));
    EXPECT_EQ(members(), (std::vector<int64_t>{10, 11, 12}));
    // A record that is missing is logged with the same line as a record numbered 0.
    EXPECT_EQ(eng::test::logCount("ERROR,invalid member info"), 1u);
}

TEST_F(GuildModel, InvitationsAppendInArrivalOrderAndRaiseTheirBadge) {
    EXPECT_EQ(badge(NOTIFICATION_GUILD_INVITATION), 0);
    send(invitations({5, 6}));
    send(invitations({5}));
    EXPECT_EQ(invited(), (std::vector<int64_t>{5, 6, 5}));
    // Two lists with three invitations raise the badge to 1, so it tells that invitations are
    // there and not how many.
    EXPECT_EQ(badge(NOTIFICATION_GUILD_INVITATION), 1);
    EXPECT_EQ(guild->GetInvitationByIndex(1)->emblemId(), 3);
    EXPECT_EQ(guild->GetInvitationByIndex(1)->guildName(), "G6");
    // ApplyGuildRes: only a joined answer (2) removes the invitation.
    send(PacketBuilder(GameMessage::ApplyGuildRes).i64(6).i8(1));
    EXPECT_EQ(invited(), (std::vector<int64_t>{5, 6, 5}));
    send(PacketBuilder(GameMessage::ApplyGuildRes).i64(6).i8(2));
    EXPECT_EQ(invited(), (std::vector<int64_t>{5, 5}));
    // A refusal takes out one copy of the invitation, so the second 5 remains. Refusing 99, which
    // is not listed, changes nothing.
    sendId(GameMessage::RefuseGuildInvitationRes, 5);
    EXPECT_EQ(invited(), std::vector<int64_t>{5});
    sendId(GameMessage::RefuseGuildInvitationRes, 99);
    EXPECT_EQ(invited(), std::vector<int64_t>{5});
    EXPECT_EQ(guild->GetInvitationByIndex(1), nullptr);
    EXPECT_EQ(guild->GetInvitationByIndex(-1), nullptr);
}

TEST_F(GuildModel, ApplicantsAppendAndEachAnswerRemovesTheFirstCopy) {
    send(applicants({31, 32}));
    send(applicants({31}));
    EXPECT_EQ(badge(NOTIFICATION_GUILD_ADMISSION), 1);
    EXPECT_EQ(guild->GetAdmissionWaitingByIndex(1)->level(), 32u);
    EXPECT_EQ(guild->GetAdmissionWaitingByIndex(1)->name(), "A32");
    // The four messages have the same effect on the list: the first applicant with that number
    // goes, whether he was accepted or refused. From 31, 32, 31 the first answer leaves 32, 31;
    // the second names 99 and removes nobody.
    const uint16_t answers[] = {GameMessage::AcceptGuildAdmissionRes, GameMessage::AcceptGuildAdmissionNotify,
                                GameMessage::RefuseGuildAdmissionRes, GameMessage::RefuseGuildAdmissionNotify};
    std::vector<std::vector<int64_t>> after = {{32, 31}, {32, 31}, {31}, {}};
    const int64_t who[] = {31, 99, 32, 31};
    for (int i = 0; i < 4; ++i) {
        sendId(answers[i], who[i]);
        EXPECT_EQ(waiting(), after[size_t(i)]) << answers[i];
    }
}

// The lists hold every record of the largest list a frame can carry, and
// the next list adds to them; the panels show what their rows hold.
TEST_F(GuildModel, InvitationAndApplicantListsHoldEveryRecordTheirMessagesCarry) {
    // The room for a body in the largest frame. Taking off the 2 bytes of the count and dividing
    // by the record size, rounded down, gives the most whole records one message can carry.
    constexpr size_t kLargestBody = size_t(Session::kMaxFrameSize) - 4;
    const int mostInvitations = int((kLargestBody - 2) / ClientGamePacket::GuildInvitationInfo::kSize);
    const int mostApplicants = int((kLargestBody - 2) / ClientGamePacket::GuildAdmissionWaitingInfo::kSize);
    std::vector<int64_t> many;
    for (int i = 0; i < mostInvitations; ++i) many.push_back(1 + i);
    // Makes sure that the list built for the test could really travel in one frame.
    ASSERT_LE(rowkit::bytesOf(invitations(many)).size(), kLargestBody);
    send(invitations(many));
    EXPECT_EQ(guild->GetInvitationCount(), mostInvitations);
    EXPECT_EQ(invited().back(), mostInvitations);
    send(invitations({5000}));
    EXPECT_EQ(guild->GetInvitationCount(), mostInvitations + 1);
    // The first list fills indexes 0 to mostInvitations - 1, so this index holds the record that
    // the second message appended.
    EXPECT_EQ(guild->GetInvitationByIndex(mostInvitations)->guildNo(), 5000);
    EXPECT_EQ(guild->GetInvitationByIndex(mostInvitations + 1), nullptr);

    many.clear();
    for (int i = 0; i < mostApplicants; ++i) many.push_back(1 + i);
    ASSERT_LE(rowkit::bytesOf(applicants(many)).size(), kLargestBody);
    send(applicants(many));
    EXPECT_EQ(guild->GetAdmissionWaitingCount(), mostApplicants);
    send(applicants({77}));
    EXPECT_EQ(waiting().back(), 77);
    EXPECT_EQ(guild->GetAdmissionWaitingByIndex(mostApplicants + 1), nullptr);
    sendId(GameMessage::RefuseGuildAdmissionRes, 1);
    EXPECT_EQ(guild->GetAdmissionWaitingCount(), mostApplicants);
    EXPECT_EQ(eng::test::logCount("ERROR,", eng::test::Match::Prefix), 0u);
}

// The rows of the guild's messages: lengths, and what each does in order.
TEST(GuildRows, BodiesAreCheckedAndHandedOnInOrder) {
    using namespace rowkit;
    // The id 0 given to the builder does not matter, because just the bytes of the body are used.
    auto member = [](int64_t id) {
        PacketBuilder b(0);
        putMember(b, {id});
        return bytesOf(b);
    };
    // Kind 1 and a count of 1, low byte first. The loop below adds the 84 bytes of the record, 87
    // in all; the case that drops the last byte must be refused.
    std::vector<uint8_t> oneMember = {1, 1, 0};
    for (uint8_t v : member(5)) oneMember.push_back(v);
    struct Case {
        uint16_t id;
        std::vector<uint8_t> body;
        // What the receiver is expected to be told, in order; an empty list means the message was
        // dropped. Two of the answers show that a body of the wrong length still brings "unwait",
        // so the waiting overlay does not stay up after a bad answer.
        std::vector<std::string> calls;
    } cases[] = {
        {GameMessage::GuildInfoNotify, std::vector<uint8_t>(332, 0), {"world", "controller"}},
        {GameMessage::GuildInfoNotify, std::vector<uint8_t>(331, 0), {}},
        {GameMessage::GuildMemberListNotify, oneMember, {"world", "controller"}},
        {GameMessage::GuildMemberListNotify, std::vector<uint8_t>(oneMember.begin(), oneMember.end() - 1), {}},
        {GameMessage::GuildMemberListNotify, {1, 0, 0}, {}},
        {GameMessage::GuildAdmissionWaitingListNotify, bytesOf(applicants({3})), {"world", "controller"}},
        {GameMessage::GuildInvitationListNotify, bytesOf(invitations({3})), {"world", "controller"}},
        {GameMessage::GuildInvitationListNotify, std::vector<uint8_t>(62, 0), {}},
        {GameMessage::ApplyGuildRes, std::vector<uint8_t>(9, 0), {"world", "controller", "hide panel 0", "unwait"}},
        {GameMessage::ApplyGuildRes, std::vector<uint8_t>(8, 0), {"unwait"}},
        {GameMessage::LeaveGuildRes, {}, {"world", "controller", "hide panel 0", "unwait"}},
        {GameMessage::DisbandGuildRes, {}, {"world", "controller", "hide panel 0", "unwait"}},
        {GameMessage::AcceptGuildAdmissionNotify, std::vector<uint8_t>(8, 0), {"world", "controller", "unwait"}},
        {GameMessage::RefuseGuildAdmissionRes, std::vector<uint8_t>(7, 0), {"unwait"}},
        {GameMessage::RefuseGuildInvitationRes, std::vector<uint8_t>(8, 0), {"world", "controller", "unwait"}},
        {GameMessage::GuildContributionNotify, std::vector<uint8_t>(32, 0), {"world", "controller"}},
        {GameMessage::GuildContributionNotify, std::vector<uint8_t>(24, 0), {}},
        {GameMessage::GuildDonationNotify, {4, 0}, {"world", "controller"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.body.size()));
        // A new connection for each case, so that the recorded calls belong to that case alone.
        Offline o(Conn::Game);
        o.deliver(c.id, c.body);
        // The first word of each call; a panel call whole.
        std::vector<std::string> calls;
        for (const std::string& s : o.rx.calls) {
            std::string head = s.substr(0, s.find(' '));
            calls.push_back(head == "hide" ? s : head);
        }
        EXPECT_EQ(calls, c.calls);
    }
}

TEST(GuildRows, AMemberListThatDoesNotMatchItsCountIsRefusedWithItsLine) {
    using namespace rowkit;
    plat::state().platformLog.clear();
    std::vector<uint8_t> body = bytesOf(memberList(2, {{5}, {6}}));
    // Cuts off the second record while the count still says 2. The logged sizes leave out the 3
    // leading bytes: 2 * 84 = 168 expected, 84 there.
    body.resize(body.size() - 84);
    Offline o(Conn::Game);
    o.deliver(GameMessage::GuildMemberListNotify, body);
    EXPECT_TRUE(o.rx.handOns().empty());
    EXPECT_EQ(logCount("ERROR,invalid body size, count:2, expectedBodySize:168, bodySize:84"), 1u);
}

}  // namespace
