// The friend panels of Classes/Social/FriendPanels.cpp once through their
// life on the world scene of a logged-in player (tests/support/PanelSmoke.h):
// the friends window on each tab with a full model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameServices.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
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
    friend_records::SetFriends(friend_records::ManyMates(50, int32_t(CurrentServerTime())),
                               {AskerRecord(501, "Asker One", 120), AskerRecord(502, "Asker Two", -4),
                                AskerRecord(503, "Asker Three", 0)},
                               {AskerRecord(601, "Recommended", 300), AskerRecord(602, "Another", 20)});
}

SlotSmokeRow friendTab(const char* state, int tab) {
    return {PanelType::FriendPanel, state, [tab](PanelManager& pm) {
                fullModel();
                ShowFriend();
                if (auto* w = dynamic_cast<FriendPanel*>(pm.GetPanel(PanelType::FriendPanel))) w->changeTab(tab);
            }};
}

const std::vector<SlotSmokeRow> kFriendSmokeRows = {
    friendTab("friend_list", FriendPanel::kTabFriendList),
    friendTab("requests", FriendPanel::kTabRequest),
    friendTab("recommended", FriendPanel::kTabRecommend),
    {PanelType::FriendPanel, "register",
     [](PanelManager&) {
         fullModel();
         ShowFriendRegisterWithName("Carol");
     }},
};

struct FriendSmoke : eng::test::SmokeInWorld {
    void TearDown() override { friend_records::SetFriends({}); }
};

TEST_F(FriendSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kFriendSmokeRows); }

TEST(FriendSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kFriendSmokeRows, FriendPanelRows());
}

}  // namespace friend_smoke_test
