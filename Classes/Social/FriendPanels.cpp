// The friend panels: the friends window and the recommender.
#include "Classes/Panels/PanelRow.h"
#include "Classes/Social/FriendPanel.h"
#include "Classes/Social/RecommenderPanel.h"

namespace friend_panels {

// Each window says what it hears in its own rows (FriendPanel.cpp, RecommenderPanel.cpp).
const PanelRow kFriendPanels[] = {
    PANEL(FriendPanel),
    PANEL(RecommenderPanel),
};

}  // namespace friend_panels

PanelRowSpan FriendPanelRows() { return RowsOf(friend_panels::kFriendPanels); }
