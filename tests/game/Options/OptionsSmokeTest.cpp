// The option and service panels of Classes/Options/OptionsPanels.cpp once
// through their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h), a row per slot and state.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Options/MemoryCheckPanel.h"
#include "Classes/Options/OptionPanel.h"
#include "Classes/Options/OptionsOpeners.h"
#include "Classes/Options/TesterListPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Options/OptionsPanels.h"
#include "tests/support/PanelSmoke.h"

namespace options_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

void optionsOnTab(int tab) {
    ShowOption();
    if (auto* p = dynamic_cast<OptionPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::OptionPanel))) p->changeTab(tab);
}

const std::vector<SlotSmokeRow> kOptionsSmokeRows = {
    {PanelType::CouponPanel, "empty", [](PanelManager&) { ShowCoupon(); }},
    {PanelType::GuideLinkPanel, "guides", [](PanelManager&) { ShowGuide(); }},
    {PanelType::OptionPanel, "function", [](PanelManager&) { optionsOnTab(0); }},
    {PanelType::OptionPanel, "community", [](PanelManager&) { optionsOnTab(1); }},
    {PanelType::OptionPanel, "game", [](PanelManager&) { optionsOnTab(2); }},
    {PanelType::MacroCheckPanel, "check", [](PanelManager&) { ShowMacroCheck(); }},
};

// The panels in no slot, built on the scene as their hosts build them.
template <class P>
eng::Node* made(eng::Node* scene) {
    P* p = eng::create<P>();
    if (!p) return nullptr;
    p->Init(scene);
    p->ShowPanel();
    return p;
}
const std::vector<HostSmokeRow> kOptionsSmokeHosts = {
    {"MemoryCheckPanel", "shown", made<MemoryCheckPanel>, {}, {}},
    {"TesterListPanel", "shown", made<TesterListPanel>, {}, {}},
};

struct OptionsSmoke : eng::test::SmokeInWorld {};

TEST_F(OptionsSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kOptionsSmokeRows); }
TEST_F(OptionsSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) { walk(kOptionsSmokeHosts); }

TEST(OptionsSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kOptionsSmokeRows, OptionsPanelRows());
    eng::test::ExpectHostRowsDistinct(kOptionsSmokeHosts);
}

}  // namespace options_smoke_test
