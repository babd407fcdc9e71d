// The community box on the world scene with a recording mini chat: which
// child shows on each tab and after each battle notice, the party tab taken
// on a join with its marker, the chat badge by the unread counters and the
// party, the messages the mini chat is handed, and which buttons act on
// touch down.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Social/BattleGroup.h"
#include "Classes/Social/ChatLineRules.h"
#include "Classes/Social/CommunityTabPanel.h"
#include "Classes/Social/PartyPanel.h"
#include "Classes/Social/WholeChattingPanel.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/support/PanelTest.h"
#include "tests/support/PartyBodies.h"

namespace community_box_test {

using Lines = std::vector<std::string>;
namespace G = GameMessage;
namespace A = ArenaMessage;
namespace C = ClientEvent;
constexpr int64_t kBoxMe = 880011;

// A mini chat that writes what it is handed.
class RecordingMiniChat : public PanelBase {
public:
    // Keeps the pointer without a null check, and every packet handled later writes through it.
    explicit RecordingMiniChat(Lines* heard) : heard_(heard) {}
    void Init(eng::Node* parent) override {
        AttachAt(parent, 110);
        BuildNodes(this, {GroupRow(Points(326, 158), {0, 0}, 110).Name("miniWindow").Keep(rootNode)});
        // Starts hidden, so a mini chat seen on screen was shown by a later call and not by being
        // built.
        HidePanel(false);
    }
    void ShowPanel() override { ShowEmbedded(); }
    void UpdateUi(float) override {}
    // Only the type is kept, as a decimal string. The body is dropped, so tests can check which
    // messages arrive and in what order, but not what they carry.
    void ProcessPacket(const PacketBase* p) override { heard_->push_back(std::to_string(p->type())); }

private:
    // Borrowed from the fixture. There miniHeard is declared after w and so is destroyed before
    // it; TearDown releases the box while both still exist.
    Lines* heard_;
};

// Made with constructor arguments, then the engine's init, as eng::create does.
template <class T, class Arg>
T* madeWith(Arg arg) {
    // The nothrow form gives null when memory runs out, which is why both later steps test p
    // first.
    T* p = new (std::nothrow) T(arg);
    if (p && !p->init()) {
        // No pool holds the object yet at this point, so a failed init is cleaned up with a plain
        // delete.
        delete p;
        return nullptr;
    }
    // The pool now owns the first reference. A caller has to attach or retain the node before the
    // pool drains; SetUp calls Init with the scene before it runs a frame.
    if (p) p->autorelease();
    return p;
}

// Three members, the player leading, as a join's body.
std::vector<uint8_t> joinOfThree() {
    // Three entries fill the party panel up to partyCell2, the name the tests look for to tell
    // that the panel was drawn from this group.
    return party_bodies::Join({{kBoxMe, 1, 31, "A"}, {7, 2, 20, "B"}, {8, 2, 22, "C"}});
}

// The box and the party model are fed separately here: hand() reaches only the box, party() only
// the player's battle group. A test that needs both in step has to feed both, the model first,
// because the box draws from it.
struct Box : ::testing::Test {
    std::unique_ptr<eng::test::WorldFixture> w;
    // Stays null until SetUp has made the world, so TearDown has to test it.
    CommunityTabPanel* box = nullptr;
    Lines miniHeard;

    void SetUp() override {
        w = std::make_unique<eng::test::WorldFixture>(eng::test::WorldPlayer::Default(),
                                                       eng::test::WorldStage::InWorld);
        // A fatal failure here leaves SetUp and skips the test body, but TearDown still runs, with
        // box null and the world not ready.
        ASSERT_TRUE(w->ready()) << w->error();
        CommunityTabPanel::Makers makers;
        // Whatever mini chat the box asks for writes to the same miniHeard, so the list covers the
        // whole test from SetUp on.
        makers.miniChat = [this]() -> PanelBase* { return madeWith<RecordingMiniChat>(&miniHeard); };
        box = madeWith<CommunityTabPanel>(makers);
        ASSERT_NE(box, nullptr);
        box->Init(w->scene());
        box->ShowPanel();
        w->frame();
    }
    void TearDown() override {
        // The release is put off to the end of a frame, so the frame run on the next line is what
        // carries it out.
        if (box) eng::releaseAtFrameEnd(box);
        if (w && w->ready()) w->frame();
    }
    // Delivers a message to the box alone, then runs one frame. The packet and its body live only
    // for this call. An empty body goes in as null with size 0, since data() of an empty vector
    // has no dependable value.
    void hand(uint16_t type, const std::vector<uint8_t>& body = {}) {
        PacketBase p(type, body.empty() ? nullptr : body.data(), body.size());
        box->ProcessPacket(&p);
        w->frame();
    }
    // A child that was not made counts as not shown, so a false result does not tell a missing
    // mini chat from a hidden one.
    bool miniShown() const { return box->MiniChat() && w->h().isShown(box->MiniChat()); }
    bool partyShown() const { return box->Party() && w->h().isShown(box->Party()); }
    // Asked apart from the box itself, because the frame can be hidden while the mini chat, a
    // child of the same box, stays on screen.
    bool frameShown() const { return eng::test::FindShownByName(w->h(), box, "communityFrame") != nullptr; }
    bool shown(const std::string& name) const { return eng::test::FindShownByName(w->h(), box, name) != nullptr; }
    void party(bool in) {
        BattleGroup* g = w->user()->GetBattleGroup();
        // Cleared in both cases, so a repeated party(true) starts from an empty group and
        // party(false) leaves one.
        g->clearMemberInfoList();
        if (in) {
            const std::vector<uint8_t> bytes = joinOfThree();
            const PacketBase join(G::JoinBattleGroupNotify, bytes.data(), bytes.size());
            g->ProcessPacket(&join);
        }
    }
};

TEST_F(Box, ABuiltBoxShowsTheChatTabWithItsMiniChat) {
    EXPECT_TRUE(w->h().isShown(box));
    EXPECT_TRUE(frameShown());
    EXPECT_EQ(box->CurrentTab(), CommunityTabPanel::TAB_CHAT);
    EXPECT_TRUE(miniShown());
    EXPECT_FALSE(partyShown());
    EXPECT_FALSE(box->isSwallowingTouches()) << "the world below keeps its touches";
    // The open tab's caption is white, the other grey; the underline stands under the open tab.
    const eng::Color4B white(255, 255, 255, 255), grey(192, 192, 192, 255);
    auto caption = [&](const char* name) { return eng::test::FindNode<eng::Label>(box, name)->textColor(); };
    auto underlineX = [&] { return eng::test::FindNode(box, "communityUnderline")->position().x; };
    EXPECT_EQ(caption("communityTabCaption0"), white);
    EXPECT_EQ(caption("communityTabCaption1"), grey);
    EXPECT_FLOAT_EQ(underlineX(), eng::test::FindNode(box, "communityTab0")->position().x);
    // No frame runs between this call and the checks below, so the colours and the underline have
    // to change inside changeTab itself.
    box->changeTab(CommunityTabPanel::TAB_PARTY);
    EXPECT_EQ(caption("communityTabCaption0"), grey);
    EXPECT_EQ(caption("communityTabCaption1"), white);
    EXPECT_FLOAT_EQ(underlineX(), eng::test::FindNode(box, "communityTab1")->position().x);
}

TEST_F(Box, AJoinTakesThePartyTabWithTheMarkerAndLeavingKeepsTheTab) {
    const std::vector<uint8_t> bytes = joinOfThree();
    const PacketBase join(G::JoinBattleGroupNotify, bytes.data(), bytes.size());
    w->user()->GetBattleGroup()->ProcessPacket(&join);  // the model first, as the road runs
    box->ProcessPacket(&join);
    w->frame();
    EXPECT_EQ(box->CurrentTab(), CommunityTabPanel::TAB_PARTY);
    EXPECT_TRUE(partyShown());
    EXPECT_FALSE(miniShown());
    EXPECT_TRUE(shown("communityPartyMarker"));
    EXPECT_TRUE(shown("partyCell2")) << "the party panel was redrawn from the model";
    // While the party tab shows, the HUD's show of the mini chat changes nothing.
    box->SetVisibleChattingPanel(true);
    w->frame();
    EXPECT_FALSE(miniShown());
    for (uint16_t gone : {G::DisbandBattleGroupNotify, G::BanishBattleGroupMemberNotify, G::LeaveBattleGroupNotify}) {
        SCOPED_TRACE(gone);
        // The round before left the group empty and the marker gone, so each notice needs a fresh
        // join in both model and box to have something to undo.
        w->user()->GetBattleGroup()->ProcessPacket(&join);
        box->ProcessPacket(&join);
        // The model is emptied by hand before the box hears the notice; the redraw then finds no
        // members, and even partyCell0 is gone.
        w->user()->GetBattleGroup()->clearMemberInfoList();
        hand(gone, gone == G::DisbandBattleGroupNotify ? std::vector<uint8_t>{} : std::vector<uint8_t>(8, 0));
        EXPECT_FALSE(shown("communityPartyMarker"));
        EXPECT_EQ(box->CurrentTab(), CommunityTabPanel::TAB_PARTY);
        EXPECT_FALSE(shown("partyCell0"));
    }
    // The tab touched goes back to the chat.
    w->h().tap(eng::test::FindShownByName(w->h(), box, "communityTab0"));
    w->frame();
    EXPECT_EQ(box->CurrentTab(), CommunityTabPanel::TAB_CHAT);
    EXPECT_TRUE(miniShown());
}

// A touch on the open tab selects it again: the party panel is drawn anew
// from the model.
TEST_F(Box, TouchingTheOpenPartyTabRedrawsTheParty) {
    box->changeTab(CommunityTabPanel::TAB_PARTY);
    w->frame();
    party(true);  // the model only; the box is told nothing
    // Shows that the third cell is absent before the tap, although the group already has three
    // members. Without this check the one at the end could pass on a cell that was there all
    // along.
    EXPECT_FALSE(shown("partyCell2"));
    ASSERT_TRUE(w->h().tap(eng::test::FindShownByName(w->h(), box, "communityTab1")));
    w->frame();
    EXPECT_EQ(box->CurrentTab(), CommunityTabPanel::TAB_PARTY);
    EXPECT_TRUE(partyShown());
    EXPECT_TRUE(shown("partyCell2"));
}

TEST_F(Box, TheChatBadgeShowsForUnreadChatOnlyWhileInAParty) {
    struct Case {
        NotificationType counter;  // 0: none
        bool inParty;
        bool badge;
    };
    const Case cases[] = {
        {0, true, false},
        {NOTIFICATION_CHAT_WHISPER, false, false},
        {NOTIFICATION_CHAT_GUILD, false, false},
        {NOTIFICATION_CHAT_WHISPER, true, true},
        {NOTIFICATION_CHAT_GUILD, true, true},
        {NOTIFICATION_CHAT_PARTY, true, true},
    };
    World* world = w->world();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.counter) + (c.inParty ? " in a party" : ""));
        // The world is kept across the cases, so counters must be reset. Otherwise the whisper
        // added in the fourth case would still be unread in the fifth, and the badge would show
        // even if guild chat were ignored.
        for (NotificationType t : {NOTIFICATION_CHAT_WHISPER, NOTIFICATION_CHAT_GUILD, NOTIFICATION_CHAT_PARTY})
            world->ClearNotification(t);
        if (c.counter) world->AddNotification(c.counter);
        party(c.inParty);
        // The event has no body: it only tells the box to look again. Counters and party must
        // therefore be set before it is handed over.
        hand(C::ChattingNotificationEvent);
        EXPECT_EQ(shown("communityBadge"), c.badge);
    }
}

// The region enter notice is passed on as well; that is checked at the end of
// BattleNoticesLeaveOnlyTheMiniChatOrNothing.
TEST_F(Box, TheMiniChatIsHandedTheChatMessagesAndNothingElse) {
    const uint16_t handed[] = {G::MessageNotify, G::ChangeChannelRes, G::RegionRewardNotify, G::PartyRewardNotify,
                               A::LevelUpNotify};
    for (uint16_t id : handed) hand(id);
    hand(G::JoinBattleGroupNotify, std::vector<uint8_t>(126, 0));
    hand(C::ChattingNotificationEvent);
    hand(G::ItemListNotify);
    // The whole list is compared, so a lost, repeated or reordered message fails, as does any
    // trace of the join, the chat event or the item list.
    EXPECT_EQ(miniHeard, (Lines{std::to_string(G::MessageNotify), std::to_string(G::ChangeChannelRes),
                                std::to_string(G::RegionRewardNotify), std::to_string(G::PartyRewardNotify),
                                std::to_string(A::LevelUpNotify)}));
}

TEST_F(Box, BattleNoticesLeaveOnlyTheMiniChatOrNothing) {
    World* world = w->world();
    struct Case {
        const char* what;
        // Runs after everything is hidden and before the notice is handed over, to set up the game
        // type the box will find.
        std::function<void()> before;
        uint16_t id;
        bool frame, mini, party;
    };
    // The last two rows hand over the same notice with Region as the current type and differ only
    // in the type set just before it: after Training nothing shows, after Field the frame and the
    // mini chat return. Both SetGameType calls and their order matter.
    const Case cases[] = {
        {"a raid starts", [] {}, A::EnterRaidBattleNotify, false, true, false},
        {"a duel starts", [] {}, A::EnterDuelBattleNotify, false, true, false},
        {"a training ends", [] {}, G::FinishTrainingNotify, false, false, false},
        {"a duel fails to start", [] {}, A::StartDuelFail, false, false, false},
        {"back from a duel", [world] { world->SetGameType(GameType::Training); world->SetGameType(GameType::Region); },
         A::EnterRegionBattleNotify, false, false, false},
        {"back from a field", [world] { world->SetGameType(GameType::Field); world->SetGameType(GameType::Region); },
         A::EnterRegionBattleNotify, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hand(G::FinishTrainingNotify);  // everything hidden first
        c.before();
        hand(c.id);
        EXPECT_EQ(frameShown(), c.frame);
        EXPECT_EQ(miniShown(), c.mini);
        EXPECT_EQ(partyShown(), c.party);
    }
    // Relies on the last row of the table being a region enter, whose type then ends the list.
    EXPECT_EQ(miniHeard.back(), std::to_string(A::EnterRegionBattleNotify)) << "a region enter reaches the mini chat";
}

TEST_F(Box, TheWholeChatClosingShowsWhatTheGameTypeAllows) {
    World* world = w->world();
    // The frame shown: the current tab again.
    box->changeTab(CommunityTabPanel::TAB_PARTY);
    hand(C::ChattingPanelHiddenEvent);
    EXPECT_TRUE(partyShown());
    // Frame hidden in a raid, a duel or the ranker cut: the mini chat alone, on the chat tab.
    for (GameType g : {GameType::Raid, GameType::Training, GameType::RankerCut}) {
        SCOPED_TRACE(int(g));
        // Set anew each round, so that finding the chat tab afterwards proves a switch.
        box->changeTab(CommunityTabPanel::TAB_PARTY);
        // Used here for its effect of hiding the frame, whatever the game type. The type is set by
        // the next line, since hand() tells the world nothing.
        hand(A::EnterRaidBattleNotify);
        world->SetGameType(g);
        hand(C::ChattingPanelHiddenEvent);
        EXPECT_EQ(box->CurrentTab(), CommunityTabPanel::TAB_CHAT);
        EXPECT_TRUE(miniShown());
        EXPECT_FALSE(partyShown());
        EXPECT_FALSE(frameShown());
    }
    // Elsewhere with the frame hidden: nothing.
    world->SetGameType(GameType::Region);
    // This notice leaves the mini chat showing, so its absence below is the work of the closing
    // event.
    hand(A::EnterRaidBattleNotify);
    hand(C::ChattingPanelHiddenEvent);
    EXPECT_FALSE(miniShown());
    EXPECT_FALSE(partyShown());
}

TEST_F(Box, TheChatAndEmoticonButtonsActOnTouchDownAndTheTabsOnRelease) {
    UiWorld* hud = w->scene()->GetUiWorld();
    ASSERT_NE(hud, nullptr);
    // Closed first, so that seeing it visible later can only come from the touch.
    hud->wholeChattingPanel()->HidePanel(false);
    w->frame();
    eng::Node* chat = eng::test::FindShownByName(w->h(), box, "communityChat");
    ASSERT_NE(chat, nullptr);
    const eng::Rect r = w->h().worldRect(chat);
    const eng::Vec2 mid(r.midX(), r.midY());
    // The checks come before the release and before any frame, so the button has to act within the
    // touch down itself.
    w->h().touchDown(0, mid);
    EXPECT_TRUE(hud->wholeChattingPanel()->isVisible()) << "opened on touch down";
    EXPECT_FALSE(miniShown());
    w->h().touchUp(0, mid);
    w->frame();
    EXPECT_EQ(box->CurrentTab(), CommunityTabPanel::TAB_CHAT);

    eng::Node* emoticon = eng::test::FindShownByName(w->h(), box, "communityEmoticon");
    ASSERT_NE(emoticon, nullptr);
    const eng::Rect e = w->h().worldRect(emoticon);
    w->h().touchDown(0, eng::Vec2(e.midX(), e.midY()));
    EXPECT_NE(PanelManager::GetInstance()->GetPanel(PanelType::EmoticonPanel), nullptr);
    w->h().touchUp(0, eng::Vec2(e.midX(), e.midY()));
    // The picker closes on a touch beside its buttons, so it is put away before the party tab is
    // touched.
    PanelManager::GetInstance()->HidePanel(PanelType::EmoticonPanel);
    w->frame();

    eng::Node* partyTab = eng::test::FindShownByName(w->h(), box, "communityTab1");
    ASSERT_NE(partyTab, nullptr);
    const eng::Rect p = w->h().worldRect(partyTab);
    w->h().touchDown(0, eng::Vec2(p.midX(), p.midY()));
    EXPECT_EQ(box->CurrentTab(), CommunityTabPanel::TAB_CHAT) << "a tab waits for the release";
    w->h().touchUp(0, eng::Vec2(p.midX(), p.midY()));
    w->frame();
    EXPECT_EQ(box->CurrentTab(), CommunityTabPanel::TAB_PARTY);
}

}  // namespace community_box_test
