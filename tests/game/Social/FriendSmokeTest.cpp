// The friend panels of Classes/Social/FriendPanels.cpp once through their
// life on the world scene of a logged-in player (tests/support/PanelSmoke.h):
// the friends window on each tab with a full model, the recommender in each
// of its states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/NetServices.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Social/FriendPanels.h"
#include "Classes/Player/World.h"
#include "Classes/Social/FriendPanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "framework/Base/PacketBase.h"
#include "tests/game/Social/FriendRecords.h"
#include "tests/support/PanelSmoke.h"

namespace friend_smoke_test {

using eng::test::SlotSmokeRow;
using friend_records::AskerRecord;

// Fifty friends, three requests and two recommended players.
void fullModel() {
    // The logout times count back from the current server time, one hour more per friend, so F50
    // left 50 hours ago. All sort values are 0, so the points, 10 per number, decide the order and
    // F50 leads.
    friend_records::SetFriends(friend_records::ManyMates(50, int32_t(CurrentServerTime())),
                               {AskerRecord(501, "Asker One", 120), AskerRecord(502, "Asker Two", -4),
                                AskerRecord(503, "Asker Three", 0)},
                               {AskerRecord(601, "Recommended", 300), AskerRecord(602, "Another", 20)});
}

// The tab is captured by value because the row runs long after this call returns. The model is
// filled before the window opens, and the tab is changed only once the window exists.
SlotSmokeRow friendTab(const char* state, int tab) {
    return {PanelType::FriendPanel, state, [tab](PanelManager& pm) {
                fullModel();
                ShowFriend();
                if (auto* w = dynamic_cast<FriendPanel*>(pm.GetPanel(PanelType::FriendPanel))) w->changeTab(tab);
            }};
}

// The player's three recommendation values as 146 brings them.
void recommendValues(int8_t count, int8_t unrewarded, int8_t registered) {
    // The bytes must stay in this order, since the message has no other structure.
    const uint8_t body[3] = {uint8_t(count), uint8_t(unrewarded), uint8_t(registered)};
    const PacketBase values(GameMessage::ReceiveRecommendRewardRes, body, sizeof body);
    World::GetInstance()->ProcessPacket(&values);
}

SlotSmokeRow recommender(const char* state, int8_t count, int8_t unrewarded, int8_t registered) {
    // The values go in before the panel opens, so it is first built in the state the row names.
    return {PanelType::RecommenderPanel, state, [=](PanelManager&) {
                recommendValues(count, unrewarded, registered);
                ShowRecommender();
            }};
}

// Built during static initialisation, when there is no world yet. That works because the rows only
// store their openers, and walk calls them later.
const std::vector<SlotSmokeRow> kFriendSmokeRows = {
    friendTab("friend_list", FriendPanel::kTabFriendList),
    friendTab("requests", FriendPanel::kTabRequest),
    friendTab("recommended", FriendPanel::kTabRecommend),
    {PanelType::FriendPanel, "register",
     [](PanelManager&) {
         fullModel();
         // Reaches the register tab through its own opener, which also brings a name.
         ShowFriendRegisterWithName("Carol");
     }},
    recommender("nothing_to_claim", 1, 0, 0),
    recommender("rewards_waiting", 3, 3, 1),
    recommender("limit_reached", 5, 2, 1),
};

struct FriendSmoke : eng::test::SmokeInWorld {
    // The other two lists default to empty, so this clears requests and recommendations as well as
    // friends.
    void TearDown() override { friend_records::SetFriends({}); }
};

TEST_F(FriendSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kFriendSmokeRows); }

// Needs no world: it only compares the smoke rows with the folder's panel table.
TEST(FriendSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kFriendSmokeRows, FriendPanelRows());
}

}  // namespace friend_smoke_test
