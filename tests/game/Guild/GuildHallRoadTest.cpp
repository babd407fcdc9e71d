// The guild hall's roads against the test peer, each a row of what the
// server sends and expects: founding a guild, applying to one and coming
// back to a member's actions, accepting an invitation, and the leader
// changing the settings; the request bytes as the peer recorded them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildAdmissionPanel.h"
#include "Classes/Guild/GuildInfoPanel.h"
#include "Classes/Guild/GuildInvitationListPanel.h"
#include "Classes/Guild/GuildLeaderPanel.h"
#include "Classes/Guild/GuildManagementPanel.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Guild/GuildPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "tests/game/Guild/GuildHallBodies.h"
#include "tests/game/Guild/GuildLeaderTables.h"
#include "tests/game/Guild/GuildWindowBodies.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace guild_hall_road_test {

namespace hb = guild_hall_bodies;
namespace gb = guild_window_bodies;
namespace lt = guild_leader_tables;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

// Bodies enter the peer's script as hex text after "hex:", so rows can paste the result straight
// into a send or expect line.
std::string hexOf(const PacketBuilder& b) { return rowkit::hex(rowkit::bytesOf(b)); }

// The player's own member record with his grade, and one more member.
std::string members(int8_t grade) {
    // The player's grade is what varies between roads: 1 makes him the leader, 6 a plain member,
    // and that decides the action list the hall must end on. Bo stays at grade 6, so with grade 6
    // for the player too this list has no leader.
    return hexOf(gb::memberList(1, {{hb::kPlayerUserNo, "Hero", grade, 900, 5, 31}, {1002, "Bo", 6, 10, 2, 12}}));
}

// What the peer sends once the player is in a guild: the models first.
std::string joined(const hb::Settings& s, int8_t grade) {
    // Two script lines, the guild record and then its members. Callers put them ahead of the
    // answer (329 or 334), so the models already hold the new standing when the hall hears that
    // answer and picks its list.
    return "send 331 hex:" + hexOf(hb::guildInfo(s)) + "\nsend 332 hex:" + members(grade) + "\n";
}

const std::string kName = "Lanterns", kNotice = "Hunt at dusk";

// Each text follows its own length: 8 and then "Lanterns" in a field of 37, 12 and then "Hunt at
// dusk" in a field of 241. The row uses this body twice, as what the peer expects and as what it
// must have recorded.
std::string createBody() {
    return rowkit::h16(1) + rowkit::h64(1) + "0000" + rowkit::h16(int64_t(kName.size())) + rowkit::textField(kName, 37) +
           rowkit::h16(int64_t(kNotice.size())) + rowkit::textField(kNotice, 241);
}

// The settings request carries the notice but no name. The notice is not typed on this road: the
// form opens with kNotice already in it, and saving sends the same text back.
std::string settingsBody() {
    return rowkit::h16(3) + "0000" + rowkit::h16(int64_t(kNotice.size())) + rowkit::textField(kNotice, 241);
}

// Handed to each row's play function. It holds a reference to the fixture, so it must not outlive
// it, and it looks the panels up again on each call instead of keeping pointers that a closed
// panel would leave dangling.
struct Road {
    WorldFixture& w;
    PanelManager* pm = PanelManager::GetInstance();

    GuildPanel* hall() const { return dynamic_cast<GuildPanel*>(pm->GetPanel(PanelType::GuildPanel)); }
    const Guild* guild() const { return World::GetInstance()->GetUser()->GetGuild(); }
    // A missing overlay counts as not waiting, so this can be polled at any moment.
    bool waiting() const {
        ResponseWaitingPanel* overlay = GameController::GetInstance()->responseWaitingPanel();
        return overlay && overlay->isVisible();
    }
    bool tap(const eng::Node* under, const std::string& name) { return eng::test::TapShownAndStep(w, under, name); }
    bool confirm() { return tap(pm->GetPanel(PanelType::ConfirmActionPanel), "confirm"); }
    // True when the hall is open, on its list, and its first three buttons carry these actions in
    // this order. The vector needs at least three entries, since places 0 to 2 are read from it
    // without a check.
    bool onList(std::vector<int32_t> actions) const {
        GuildPanel* h = hall();
        if (!h || h->actionState() != GuildPanel::ACTION_LIST) return false;
        for (int i = 0; i < 3; ++i)
            if (h->actionType(i) != actions[size_t(i)]) return false;
        return true;
    }
    // Queued, or on the screen.
    bool toasted(const char* alias) const {
        // The message may still be in the queue or already drawn as a label, and it moves from one
        // to the other between frames, so both places are searched.
        const std::string text = TextManager::GetInstance()->GetTextData(alias);
        return GameController::GetInstance()->checkSameSystemMessage(text) || !w.h().labelsWithText(text).empty();
    }
    // A recorded request reads "id body". The id is cut at the first space; a request without a
    // body has none, and substr then gives the whole string. Order is kept, so the caller's
    // comparison also checks which request went first.
    Lines guildRequests() {
        Lines out;
        for (const std::string& r : eng::test::SentRequests(w, "game")) {
            const std::string id = r.substr(0, r.find(' '));
            for (const char* g : {"328", "333", "349", "352", "355", "362", "371", "374"})
                if (id == g) out.push_back(r);
        }
        return out;
    }
};

using G = GuildPanel;
// The position in these three lists is the button's place, the number the roads pass to
// TouchAction: here 0 founds a guild, 1 opens the finder and 2 the invitations.
const std::vector<int32_t> kNoGuildList = {G::ACTION_CREATE_GUILD, G::ACTION_APPLY_GUILD, G::ACTION_ADMISSION_WAITING};
const std::vector<int32_t> kLeaderList = {G::ACTION_GUILD_LEADER, G::ACTION_GUILD_NOTICE, G::ACTION_GUILD_MEMBER};
const std::vector<int32_t> kMemberList = {G::ACTION_GUILD_NOTICE, G::ACTION_APPLY_GUILD, G::ACTION_GUILD_MEMBER};

// One road: the server's side, what the player does in the hall, what the
// hall shows at the end and the requests the peer saw.
struct RoadRow {
    // The fields are used in this order: the script is given to the peer before login, play runs
    // once the hall is open, and the last three are compared after the script has run out.
    const char* name;
    std::string server;
    // A void function because the ASSERT macros inside return from it on failure. That leaves only
    // the lambda, so the test must ask for fatal failures itself afterwards.
    std::function<void(Road&)> play;
    std::vector<int32_t> endList;
    const char* toast;
    Lines requests;
};

// The rows are built when the test runs, as their bodies come from the helpers above. In the two
// joining roads the 334 answer ends in 02, which means joined at once; that is why the models are
// sent just before it.
std::vector<RoadRow> roads() {
    const std::vector<hb::Found> found = hb::guilds(2);
    return {
        {"found a guild",
         "expect 328 hex:" + createBody() + "\n" + joined({}, 1) + "send 329 i64:4242\n",
         [](Road& r) {
             r.hall()->TouchAction(0);
             GuildManagementPanel* form = r.hall()->managementPanel();
             // The tap on the field comes first so that the typed text goes into it; the same is
             // done for the notice. Creating then sends 328 directly, without a confirmation in
             // between.
             ASSERT_TRUE(r.tap(form, "name"));
             ASSERT_TRUE(r.w.h().typeText(kName));
             ASSERT_TRUE(r.tap(form, "notice"));
             ASSERT_TRUE(r.w.h().typeText(kNotice));
             ASSERT_TRUE(r.tap(form, "create"));
         },
         kLeaderList, "GUILD_CREATION_COMPLITED", {"328 " + createBody()}},
        {"apply to a guild and come back to a member's actions",
         "expect 371 i32:0\nsend 372 hex:" + hexOf(hb::recommendations(12, found)) + "\n" +
             "expect 333 hex:" + rowkit::h64(7002) + "00\n" + joined({}, 6) + "send 334 hex:" + rowkit::h64(7002) + "02\n",
         [](Road& r) {
             r.hall()->TouchAction(1);
             GuildAdmissionPanel* finder = r.hall()->admissionPanel();
             // Opening the finder sends 371 and puts up the waiting overlay. Both conditions are
             // needed before the tap: the two rows filled from 372, and the overlay gone.
             ASSERT_TRUE(r.w.until([&] { return finder->ListRows().Filled() == 2 && !r.waiting(); }))
                 << "the peer waits at " << r.w.peer().where();
             // Row 1 is the second guild found, number 7002, the one named in the expected 333
             // request.
             ASSERT_TRUE(r.w.h().tap(finder->ListRows().At(1)));
             r.w.frame();
             ASSERT_EQ(finder->SelectedIndex(), 1);
             ASSERT_TRUE(r.tap(finder, "apply"));
             // The request leaves on the confirmation, not on the apply button. Its body ends in
             // 00 here, while accepting an invitation sends the same message ending in 01.
             ASSERT_TRUE(r.confirm());
         },
         kMemberList, "GUILD_ADMISSION_OK", {"371 " + rowkit::h32(0), "333 " + rowkit::h64(7002) + "00"}},
        {"accept an invitation",
         "send 345 hex:" + hexOf(lt::invitations({{7001, "Ravens"}})) + "\n" + "expect 333 hex:" + rowkit::h64(7001) +
             "01\n" + joined({}, 6) + "send 334 hex:" + rowkit::h64(7001) + "02\n",
         [](Road& r) {
             // The invitation was sent ahead of the hall's opening; without it the list behind
             // button 2 would have no row to accept.
             ASSERT_EQ(r.guild()->GetInvitationCount(), 1);
             r.hall()->TouchAction(2);
             ASSERT_TRUE(r.tap(r.hall()->invitationPanel(), "accept"));
             ASSERT_TRUE(r.confirm());
         },
         kMemberList, "GUILD_ADMISSION_OK", {"333 " + rowkit::h64(7001) + "01"}},
        {"the leader changes the settings",
         joined({}, 1) + "expect 362 hex:" + settingsBody() + "\nsend 363\n",
         [](Road& r) {
             ASSERT_EQ(r.guild()->GetMyMemberProp().grade(), 1);
             r.hall()->TouchAction(0);
             GuildManagementPanel* settings = r.hall()->leaderPanel()->Settings();
             ASSERT_TRUE(settings->isVisible());
             // Shows that the form was filled from the guild record, which the expected 362 body
             // relies on.
             EXPECT_EQ(settings->NoticeText(), kNotice);
             ASSERT_TRUE(r.tap(settings, "public"));
             ASSERT_TRUE(r.tap(settings, "free"));
             ASSERT_TRUE(r.tap(settings, "save"));
         },
         kLeaderList, "GUILD_INFO_UPDATED", {"362 " + settingsBody()}},
    };
}

// Each row gets its own world and peer. The peer first sends what comes unasked, then stops at an
// expect line; the hall is opened at that point, the player's part is played, and the end is
// checked once the script is used up.
TEST(GuildHallRoad, EachRoadAgainstThePeerEndsOnTheListOfTheNewStanding) {
    for (const RoadRow& row : roads()) {
        SCOPED_TRACE(row.name);
        WorldPlayer p = WorldPlayer::Default();
        p.afterLists = row.server;
        WorldFixture w(p, eng::test::WorldStage::InWorld);
        ASSERT_TRUE(w.ready()) << w.error();
        Road r{w};
        hb::LoadEmblems(7);
        // What the server sends first has arrived when it waits for the player.
        ASSERT_TRUE(w.until([&] { return w.peer().where().find(": expect") != std::string::npos; }))
            << "the peer waits at " << w.peer().where();
        // Opened after the first messages have arrived, so the hall is built for the standing they
        // set: in the leader's road the guild is already there.
        ShowGuildPanel();
        w.frame();
        ASSERT_NE(r.hall(), nullptr);
        row.play(r);
        // A failed ASSERT in play has only left the lambda. Going on would wait for answers that
        // will not come, so the whole test ends here, without the remaining rows.
        if (testing::Test::HasFatalFailure()) return;
        // The toast shows for a moment: looked for on every frame.
        bool told = false;
        // Three things must hold in the same frame: the right list, no overlay, and an empty
        // where(), meaning that the peer has no script line left. The toast may be gone by then,
        // so told keeps its value once it is true.
        ASSERT_TRUE(w.until([&] {
            told = told || r.toasted(row.toast);
            return r.onList(row.endList) && !r.waiting() && w.peer().where().empty();
        })) << "the peer waits at " << w.peer().where();
        EXPECT_TRUE(told);
        EXPECT_EQ(r.pm->GetPanel(PanelType::ConfirmActionPanel), nullptr) << "the answer closed the confirmation";
        EXPECT_TRUE(r.guild()->IsJoined());
        // Matters for the invitation road, which starts with one: joining has to empty the list.
        EXPECT_EQ(r.guild()->GetInvitationCount(), 0);
        EXPECT_TRUE(r.hall()->infoPanel()->isVisible());
        EXPECT_EQ(r.guildRequests(), row.requests);
    }
}

}  // namespace guild_hall_road_test
