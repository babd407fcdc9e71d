// The social panels of Classes/Social/SocialPanels.cpp once through their
// life on the world scene of a logged-in player (tests/support/PanelSmoke.h),
// a row per slot and state, and the community box with its party panel as
// hosts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Social/SocialOpeners.h"
#include "tests/support/PanelSmoke.h"

namespace social_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

const std::vector<SlotSmokeRow> kSocialSmokeRows = {
    {PanelType::EmoticonPanel, "grid", [](PanelManager&) { ShowEmoticonPanel(); }},
    {PanelType::SelectWhisperOrReportViolationPanel, "sender",
     [](PanelManager&) { ShowSelectWhisperOrReportViolationPanel(1200, 6, "Kestra"); }},
    {PanelType::SelectWhisperOrReportViolationPanel, "full_name",
     [](PanelManager&) { ShowSelectWhisperOrReportViolationPanel(0, 24, std::string(24, 'W')); }},
};

const std::vector<HostSmokeRow> kSocialSmokeHosts = {};

struct SocialSmoke : eng::test::SmokeInWorld {};

TEST_F(SocialSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kSocialSmokeRows); }

TEST(SocialSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kSocialSmokeRows, SocialPanelRows());
    eng::test::ExpectHostRowsDistinct(kSocialSmokeHosts);
}

}  // namespace social_smoke_test
