// The party panel inside the HUD's community box on the world scene, fed the
// party notifications through the game connection's rows as the server's
// bytes arrive: the cells and the invitation box per party, each member's
// level, league, leader mark and whereabouts, the actions of a touched cell
// per role with the requests they send, and the plus button in and outside
// the lobby.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Social/BattleGroup.h"
#include "Classes/Social/CommunityTabPanel.h"
#include "Classes/Social/PartyPanel.h"
#include "Server/CommonData/FieldTables.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/MessageDispatch.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/CommonData.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/PanelTest.h"
#include "tests/support/PartyBodies.h"
#include "tests/support/RowKit.h"

namespace party_panel_test {

using Lines = std::vector<std::string>;
// Turns short member lists into party notifications, runs them through the game connection's
// message table and reads the outcome from the panel's cells, captions and buttons. deliver() ends
// with a frame, so the redraw can be checked straight after join(), memberInfo() or disband().
// Requests are the ones sent since the last markRequests(), which therefore has to come before the
// tap. In most tests nothing answers a request and the party stays as it was; PartyThroughThePeer
// scripts the peer to answer a leave.
constexpr int64_t kMe = 880011;  // the default player's user number

using party_bodies::Mate;

// Expected captions come from the same text table as the game's, so the tests do not depend on the
// wording or the language.
std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

struct PartyOnScreen : ::testing::Test {
    // Built in SetUp and not as a plain member, because player() is virtual: during construction
    // of the base the call would not reach the override in PartyThroughThePeer.
    std::unique_ptr<eng::test::WorldFixture> w;
    PartyPanel* party = nullptr;
    // How many game requests had been sent when markRequests() was last called; reading starts
    // from there.
    size_t mark = 0;

    // The player and what the game connection's peer does after the lists.
    virtual eng::test::WorldPlayer player() const { return eng::test::WorldPlayer::Default(); }
    void SetUp() override {
        w = std::make_unique<eng::test::WorldFixture>(player(), eng::test::WorldStage::InWorld);
        ASSERT_TRUE(w->ready()) << w->error();
        // The member lists name the player by kMe. With another number the panel would take the
        // player's own entry for somebody else's, and the role checks would mean nothing.
        ASSERT_EQ(w->user()->GetUserId(), kMe);
        UiWorld* hud = w->scene()->GetUiWorld();
        ASSERT_NE(hud, nullptr);
        CommunityTabPanel* box = hud->communityTabPanel();
        ASSERT_NE(box, nullptr);
        party = box->Party();
        ASSERT_NE(party, nullptr);
        // shown() and tap() find only nodes on screen, so the party tab has to be in front before
        // a test looks at the panel.
        box->changeTab(CommunityTabPanel::TAB_PARTY);
        w->frame();
    }
    // Through the game connection's rows, as the server's bytes arrive.
    void deliver(uint16_t id, const std::vector<uint8_t>& body) {
        NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
        // Disbanding has no body, and an empty vector is passed as null with size 0.
        DispatchMessage(net->GetGameTable(), id, body.empty() ? nullptr : body.data(), body.size(), nullptr, *net,
                        nullptr);
        w->frame();
    }
    // Adds to the party that stands and does not replace it, so a test that needs an exact line-up
    // calls disband() first.
    void join(const std::vector<Mate>& mates) { deliver(GameMessage::JoinBattleGroupNotify, party_bodies::Join(mates)); }
    // Updates one member, found by the user number; the tests use it for members who have already
    // joined.
    void memberInfo(const Mate& m) { deliver(GameMessage::SendBattleGroupMemberInfoNotify, party_bodies::Member(m)); }
    void disband() { deliver(GameMessage::DisbandBattleGroupNotify, {}); }
    // Null when the node is missing or hidden, which is how the tests check that a button is not
    // offered.
    eng::Node* shown(const std::string& name) const { return eng::test::FindShownByName(w->h(), party, name); }
    int cellsShown() const {
        int n = 0;
        for (int i = 0; i < 3; ++i) n += shown("partyCell" + std::to_string(i)) ? 1 : 0;
        return n;
    }
    eng::Label* label(const std::string& name) const { return eng::test::FindNode<eng::Label>(party, name); }
    bool tap(const std::string& name) {
        eng::Node* n = shown(name);
        if (!n || !w->h().tap(n)) return false;
        w->frame();
        return true;
    }
    void markRequests() { mark = w->sent("game").size(); }
    // Does not move the mark, so a second request in the same test needs its own markRequests().
    // Taking the overlay down here lets the next tap reach the panel, as no answer comes to do it.
    Lines requests() {
        Lines out = eng::test::SentRequests(*w, "game", mark);
        // Each leaves the waiting overlay up until its answer.
        GameController::GetInstance()->HideResponseWaiting();
        w->frame();
        return out;
    }
};

TEST_F(PartyOnScreen, CellsAndTheInvitationBoxFollowTheParty) {
    // The second value is the role: 1 leads and 2 follows. me and meMember are the same player in
    // the two roles, as a and aLeads are for Aria.
    const Mate me{kMe, 1, 31, "Hero"}, meMember{kMe, 2, 31, "Hero"}, a{7, 2, 20, "Aria"}, aLeads{7, 1, 20, "Aria"},
        b{8, 2, 22, "Brann"};
    // boxY is the height of the invitation box as a share of its parent's height. It is left at 0
    // and never read in the cases without a box.
    struct Case {
        const char* what;
        std::vector<Mate> mates;
        int cells;
        bool box;
        float boxY;
    };
    const Case cases[] = {
        {"no party", {}, 0, true, 0.682f},
        {"two, I lead", {me, a}, 2, true, 0.481f},
        {"two, I follow", {aLeads, meMember}, 2, false, 0},
        {"three", {me, a, b}, 3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        disband();
        // With no mates nothing is sent, and the case looks at what the disbanding left.
        if (!c.mates.empty()) join(c.mates);
        EXPECT_EQ(cellsShown(), c.cells);
        eng::Node* box = shown("partyInvitation");
        // Fails in both directions, when the box is missing and when it shows although the party
        // is full or led by someone else.
        ASSERT_EQ(box != nullptr, c.box);
        if (box) {
            EXPECT_NEAR(box->position().y, box->parent()->contentSize().height * c.boxY, 0.5f);
            EXPECT_NEAR(box->position().x, box->parent()->contentSize().width * 0.003f, 0.5f);
        }
    }
    // The model takes new numbers without a bound; the panel shows three cells.
    join({{21, 2, 5, "C"}, {22, 2, 5, "D"}, {23, 2, 5, "E"}});
    // The three members of the last case still stand, so 3 + 3 = 6. The new ones go behind them,
    // which is why the third cell still reads Brann below.
    ASSERT_EQ(w->user()->GetBattleGroup()->GetMemberCount(), 6);
    EXPECT_EQ(cellsShown(), 3);
    EXPECT_EQ(label("partyName2")->text(), "Brann");
}

TEST_F(PartyOnScreen, EachCellShowsItsMembersLevelLeagueLeaderAndWhereabouts) {
    const CommonData* tables = CurrentTables();
    // Taken from the loaded tables, so the id sent to the panel and the place text expected from
    // it belong to the same region.
    const RegionMapData* region = tables ? GetRegionMapDataByIndex(*tables, 0) : nullptr;
    ASSERT_NE(region, nullptr);
    const std::string place =
        text("FIELD_DIFFICULTY_" + std::to_string(region->difficulty)) + " / " + text(region->nameAlias);
    // A league whose picture a sheet holds: it replaces the placeholder.
    fixtures::XmlTable leagues;
    leagues.record({{"data_id", "4"}, {"entrance_level", "0"}, {"name_alias", "LEAGUE_GOLD"},
                    {"icon_name", "pvp_gold.png"}});
    {
        CommonData* all = GameData::GetInstance()->GetCommonData();
        tinyxml2::XMLDocument doc;
        const std::string xml = leagues.text();
        ASSERT_EQ(doc.Parse(xml.c_str(), xml.size()), tinyxml2::XML_SUCCESS);
        // Cleared before loading, so that league 4 from the small table is the one looked up
        // below.
        all->ClearData(COMMON_DATA_TYPE_DUEL_LEAGUE);
        all->LoadDuelLeague(doc, false);
    }
    const std::string icon = GameLogic::GetLeagueIconName(4);
    ASSERT_EQ(icon, "pvp_gold.png");
    // The sprite can take the icon only if a frame of that name is known, so it is registered
    // before the member info arrives. Without it the placeholder would stay.
    eng::SpriteFrameCache::get().addFrame(icon, eng::Size(40, 40));
    // The region counts only for game type 7: a known id gives difficulty and name, and 31999,
    // which no region has, gives an empty text. Offline comes before both, so the same region with
    // online 0 shows the offline text.
    struct Case {
        int8_t online;
        int8_t gameType;
        int16_t region;
        std::string area;
    };
    const Case cases[] = {
        {1, 1, 0, text("TEXT_AREA_VILLAGE")},
        {1, 2, 0, text("TEXT_AREA_TRAINING")},
        {1, 6, 0, text("TEXT_AREA_RAID")},
        {1, 7, region->regionId, place},
        {1, 7, 31999, ""},
        {1, 8, 0, text("TEXT_AREA_TOWER")},
        {1, 9, 0, text("TEXT_AREA_GUILD_OCCUPATION")},
        {1, 10, 0, text("TEXT_AREA_RANKER_CUT")},
        {1, 11, 0, text("LOBBY_DUNGEON_TEXT")},
        {0, 7, region->regionId, text("OFFLINE_STATE")},
        {0, 4, 0, text("OFFLINE_STATE")},
    };
    join({{kMe, 1, 31, "Hero"}, {7, 2, 20, "Aria"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gameType) + (c.online ? " online" : " offline"));
        // The member joined at level 20 and is sent at 44, so the level check shows that the cell
        // was redrawn from this message and not from the join.
        memberInfo({7, 2, 44, "Aria", c.online, c.gameType, c.region});
        EXPECT_EQ(label("partyArea1")->text(), c.area);
        EXPECT_EQ(label("partyLevel1")->text(), "Lv.44");
    }
    // The arenas and the field keep what the cell showed before.
    memberInfo({7, 2, 44, "Aria", 1, 1, 0, 4});
    // The level goes from 44 to 45 in the same message that leaves the area alone. This proves
    // that the message was taken in and only the area text was kept.
    memberInfo({7, 2, 45, "Aria", 1, 4, 0, 4});
    EXPECT_EQ(label("partyArea1")->text(), text("TEXT_AREA_VILLAGE"));
    EXPECT_EQ(label("partyLevel1")->text(), "Lv.45");
    EXPECT_EQ(label("partyName0")->text(), "Hero");
    EXPECT_NE(shown("partyLeader0"), nullptr);
    // Exactly one of the two cells carries the mark: the hero joined with role 1, Aria with role
    // 2.
    EXPECT_EQ(shown("partyLeader1"), nullptr);
    auto* league = eng::test::FindNode<eng::Sprite>(party, "partyLeague1");
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->frameName(), icon);
    // The longest name (24 bytes, the builder keeps the field's zero) is shown whole.
    memberInfo({7, 2, 44, std::string(24, 'N'), 1, 1, 0});
    EXPECT_EQ(label("partyName1")->text(), std::string(24, 'N'));
}

TEST_F(PartyOnScreen, ATouchedCellOffersWhatThePlayersRoleAllowsAndSendsItsRequest) {
    // cell is the index of the touched cell and request the one line expected from its get-out
    // button. authority tells whether the button handing over the lead shows too, which only the
    // leader gets, on another member.
    struct Case {
        const char* what;
        std::vector<Mate> mates;
        int cell;
        const char* caption;  // nullptr: no actions
        bool authority;
        std::string request;
    };
    const Mate me{kMe, 1, 31, "Hero"}, meMember{kMe, 2, 31, "Hero"}, a{7, 2, 20, "Aria"}, aLeads{7, 1, 20, "Aria"},
        b{8, 2, 22, "Brann"};
    // A request reads as its message id, a space and its body in hex. Disbanding and leaving have
    // no body, so their lines end with the space.
    const std::string disbandReq = std::to_string(GameMessage::DisbandBattleGroupReq) + " ";
    const std::string leaveReq = std::to_string(GameMessage::LeaveBattleGroupReq) + " ";
    // The body is the user number of the touched member, 8 for Brann in cell 2, so a request
    // naming the wrong member would fail.
    const std::string banishReq = std::to_string(GameMessage::BanishBattleGroupMemberReq) + " " + rowkit::h64(8);
    const Case cases[] = {
        {"the leader on himself", {me, a, b}, 0, "TEXT_PARTY_DISBAND", false, disbandReq},
        {"the leader on another", {me, a, b}, 2, "TEXT_PARTY_BANISH", true, banishReq},
        {"a member on himself", {aLeads, meMember, b}, 1, "TEXT_PARTY_LEAVE", false, leaveReq},
        {"a member on another", {aLeads, meMember, b}, 2, nullptr, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        disband();
        join(c.mates);
        const std::string n = std::to_string(c.cell);
        ASSERT_TRUE(tap("partyCell" + n));
        EXPECT_EQ(shown("partyArrow" + n) != nullptr, c.caption != nullptr);
        EXPECT_EQ(shown("partyAuthority" + n) != nullptr, c.authority);
        // A member touching another member gets no arrow and no buttons, so there is nothing to
        // send and the case ends here.
        if (!c.caption) {
            EXPECT_EQ(shown("partyGetOut" + n), nullptr);
            continue;
        }
        EXPECT_EQ(label("partyGetOutCaption" + n)->text(), text(c.caption));
        markRequests();
        ASSERT_TRUE(tap("partyGetOut" + n));
        EXPECT_EQ(requests(), Lines{c.request});
        if (c.authority) {
            // Marked again because requests() leaves the mark alone; otherwise the banish request
            // would be read a second time along with this one.
            markRequests();
            ASSERT_TRUE(tap("partyAuthority" + n));
            EXPECT_EQ(requests(), Lines{std::to_string(GameMessage::DelegateBattleGroupReq) + " " + rowkit::h64(8)});
        }
        // The request changes nothing until the server's notification does.
        EXPECT_EQ(w->user()->GetBattleGroup()->GetMemberCount(), 3);
    }
}

TEST_F(PartyOnScreen, TouchingTheSelectedCellAgainTogglesItsActionsAndARedrawClearsThem) {
    join({{kMe, 1, 31, "Hero"}, {7, 2, 20, "Aria"}});
    // The taps on this cell run on, off and on again, and the third leaves its actions showing so
    // that the next cell has something to take over.
    ASSERT_TRUE(tap("partyCell1"));
    EXPECT_NE(shown("partyAuthority1"), nullptr);
    ASSERT_TRUE(tap("partyCell1"));
    EXPECT_EQ(shown("partyArrow1"), nullptr);
    EXPECT_EQ(shown("partyGetOut1"), nullptr);
    EXPECT_EQ(shown("partyAuthority1"), nullptr);
    ASSERT_TRUE(tap("partyCell1"));
    EXPECT_NE(shown("partyArrow1"), nullptr);
    // Another cell takes the selection.
    ASSERT_TRUE(tap("partyCell0"));
    EXPECT_EQ(shown("partyArrow1"), nullptr);
    EXPECT_NE(shown("partyArrow0"), nullptr);
    // A notification redraws: the shown actions go, the selected index stays.
    memberInfo({7, 2, 21, "Aria"});
    EXPECT_EQ(shown("partyArrow0"), nullptr);
    // Cell 0 was touched last, so the index is still 0 although its arrow has gone.
    EXPECT_EQ(party->SelectedIndex(), 0);
}

TEST_F(PartyOnScreen, ThePlusButtonOpensTheInvitationOnlyInTheLobby) {
    PanelManager* pm = PanelManager::GetInstance();
    ASSERT_TRUE(w->world()->IsInLobby());
    ASSERT_TRUE(tap("partyPlus"));
    EXPECT_NE(pm->GetPanel(PanelType::InvitePartyMemberPanel), nullptr);
    // Closed again, because the null check after the second tap would fail on a panel left open
    // from the first.
    pm->HidePanel(PanelType::InvitePartyMemberPanel);
    w->frame();
    // A region other than 0 takes the player out of the lobby while the scene and the panel stay
    // as they are.
    w->world()->SetRegionId(3);
    ASSERT_TRUE(tap("partyPlus"));
    EXPECT_EQ(pm->GetPanel(PanelType::InvitePartyMemberPanel), nullptr);
    const std::string refusal = text("ERROR_PARTY_SEND_INVITATION_IN_LOBBY");
    // The refusal may still be held as the current system message or already stand on screen as a
    // label, so either one counts.
    EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage(refusal) ||
                !w->h().labelsWithText(refusal).empty());
    w->world()->SetRegionId(0);
}

// The peer answers a leave as the server does: the answer, then the leave
// notification naming the player, which ends the party on the screen.
struct PartyThroughThePeer : PartyOnScreen {
    eng::test::WorldPlayer player() const override {
        eng::test::WorldPlayer p = eng::test::WorldPlayer::Default();
        // The script waits for a leave request with any body, then sends the answer and the
        // notification, whose body is the player's number in eight bytes. SetUp gets it through
        // player(), before the connection is made.
        p.afterLists = "expect " + std::to_string(GameMessage::LeaveBattleGroupReq) + " any\nsend " +
                       std::to_string(GameMessage::LeaveBattleGroupRes) + "\nsend " +
                       std::to_string(GameMessage::LeaveBattleGroupNotify) + " i64:" + std::to_string(kMe) + "\n";
        return p;
    }
};

TEST_F(PartyThroughThePeer, LeavingSendsTheRequestAndOnlyTheServersNoticeEndsTheParty) {
    join({{7, 1, 20, "Aria"}, {kMe, 2, 31, "Hero"}, {8, 2, 22, "Brann"}});
    ASSERT_EQ(cellsShown(), 3);
    ASSERT_TRUE(tap("partyCell1"));
    EXPECT_EQ(label("partyGetOutCaption1")->text(), text("TEXT_PARTY_LEAVE"));
    markRequests();
    ASSERT_TRUE(tap("partyGetOut1"));
    // Read directly and not through requests(), which would take down the waiting overlay and
    // leave the check further down with nothing to prove.
    EXPECT_EQ(eng::test::SentRequests(*w, "game", mark), Lines{std::to_string(GameMessage::LeaveBattleGroupReq) + " "});
    // The answer and the notification come over the connection some frames later, so the test
    // waits up to a limit instead of looking at once.
    EXPECT_TRUE(w->until([&] { return w->user()->GetBattleGroup()->GetMemberCount() == 0; }, 120));
    // The notification names only the player, yet Aria and Brann go as well: leaving empties the
    // player's own view of the party.
    EXPECT_EQ(cellsShown(), 0);
    EXPECT_NE(shown("partyInvitation"), nullptr);
    ResponseWaitingPanel* waiting = GameController::GetInstance()->responseWaitingPanel();
    // The overlay is made on demand, so a null panel also means that nothing is waiting.
    EXPECT_TRUE(!waiting || !w->h().isShown(waiting)) << "the answer ends the wait";
    // The closing message may come up later than the change to the party, so it has a wait of its
    // own.
    EXPECT_TRUE(w->until([&] { return !w->h().labelsWithText(text("SYSTEM_MSG_PARTY_LEAVE_COMPLETE")).empty(); }, 180));
}

}  // namespace party_panel_test
