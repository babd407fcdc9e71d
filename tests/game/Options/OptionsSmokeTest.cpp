// The option and service panels of Classes/Options/OptionsPanels.cpp once
// through their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h), a row per slot and state.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Options/OptionsOpeners.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "tests/support/PanelSmoke.h"

namespace options_smoke_test {

using eng::test::SlotSmokeRow;

const std::vector<SlotSmokeRow> kOptionsSmokeRows = {
    {PanelType::CouponPanel, "empty", [](PanelManager&) { ShowCoupon(); }},
    {PanelType::GuideLinkPanel, "guides", [](PanelManager&) { ShowGuide(); }},
    {PanelType::MacroCheckPanel, "check", [](PanelManager&) { ShowMacroCheck(); }},
};

struct OptionsSmoke : eng::test::SmokeInWorld {};

TEST_F(OptionsSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kOptionsSmokeRows); }

TEST(OptionsSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kOptionsSmokeRows, OptionsPanelRows());
}

}  // namespace options_smoke_test
