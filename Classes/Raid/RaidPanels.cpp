// The raid and challenge panels; each says what it hears in its own rows.
#include "Classes/Panels/PanelRow.h"
#include "Classes/Raid/BossChallengeClearPanel.h"
#include "Classes/Raid/BossChallengeRankingTabMenuPanel.h"
#include "Classes/Raid/ChallengeTowerPanel.h"
#include "Classes/Raid/DungeonEntrancePanel.h"
#include "Classes/Raid/RaidAuctionPanel.h"
#include "Classes/Raid/ChallengeTowerSweepResultPanel.h"
#include "Classes/Raid/ChallengeRankingTabMenuPanel.h"
#include "Classes/Raid/RaidContributionRewardPanel.h"
#include "Classes/Raid/RaidPanel.h"
#include "Classes/Raid/RaidRankingTabMenuPanel.h"

namespace raid_panels {

const PanelRow kRaidPanels[] = {
    PANEL(RaidPanel),
    PANEL(RaidContributionRewardPanel),
    PANEL(BossChallengeRankingTabMenuPanel),
    PANEL(RaidRankingTabMenuPanel),
    PANEL(ChallengeRankingTabMenuPanel),
    // The tower, its sweep result, the boss clear and the party dungeon.
    PANEL(ChallengeTowerPanel),
    PANEL(ChallengeTowerSweepResultPanel),
    PANEL(BossChallengeClearPanel),
    PANEL(DungeonEntrancePanel),
    PANEL(RaidAuctionPanel),
};

}  // namespace raid_panels

PanelRowSpan RaidPanelRows() { return RowsOf(raid_panels::kRaidPanels); }
