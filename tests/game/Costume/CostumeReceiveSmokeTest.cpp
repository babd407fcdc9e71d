// The received costume popup of Classes/Costume/CostumeReceivePanels.cpp
// once through its life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h), a duplicate; the wardrobe and the
// costume ability list and the package detail as host rows.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Costume/CharacterCostumePanel.h"
#include "Classes/Costume/CostumeAbilityInfoPanel.h"
#include "Classes/Costume/CostumeOpeners.h"
#include "Classes/Costume/CostumePackageDetailPanel.h"
#include "Classes/Costume/ReceiveCostumeInfoPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Costume/CostumeReceivePanels.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/WorldTables.h"

namespace costume_receive_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;
namespace world_rows = fixtures::world_rows;

void received(ReceiveCostumeInfoPanel::CostumeReceiveState state, int16_t count) {
    InitReceiveCostumeInfo();
    auto* popup = dynamic_cast<ReceiveCostumeInfoPanel*>(
        PanelManager::GetInstance()->GetPanel(PanelType::ReceiveCostumeInfoPanel));
    if (popup && popup->updateCostumeInfo(world_rows::kFirstCostume, state, count)) popup->ShowPanel();
}

// The new state queues the fly-in, which opens its own receipt over the
// walk; it is seen in ReceiveCostumeTest.cpp.
const std::vector<SlotSmokeRow> kCostumeReceiveSmokeRows = {
    {PanelType::ReceiveCostumeInfoPanel, "duplicate",
     [](PanelManager&) { received(ReceiveCostumeInfoPanel::RECEIVE_DUPLICATE, 30); }},
};

template <class P>
eng::Node* hosted(eng::Node* scene) {
    P* panel = eng::create<P>();
    if (!panel) return nullptr;
    panel->Init(scene);
    EXPECT_FALSE(panel->isVisible()) << "built hidden";
    panel->ShowPanel();
    return panel;
}

template <class P>
void release(eng::Node* host) {
    static_cast<P*>(host)->HidePanel(false);
    eng::releaseAtFrameEnd(host);
}

const std::vector<HostSmokeRow> kCostumeReceiveSmokeHosts = {
    {"CharacterCostumePanel", "grid", &hosted<CharacterCostumePanel>, {}, &release<CharacterCostumePanel>},
    {"CostumeAbilityInfoPanel", "list", &hosted<CostumeAbilityInfoPanel>, {}, &release<CostumeAbilityInfoPanel>},
    // No product set: logged, the placeholders shown.
    {"CostumePackageDetailPanel", "empty", &hosted<CostumePackageDetailPanel>, {},
     &release<CostumePackageDetailPanel>},
};

struct CostumeReceiveSmoke : eng::test::SmokeInWorld {};

TEST_F(CostumeReceiveSmoke, EveryPanelOfThisTableOpensShowsClosesAndLeavesNothing) {
    walk(kCostumeReceiveSmokeRows);
}

TEST_F(CostumeReceiveSmoke, EveryHostOfThisTableShowsAndLeavesNothing) { walk(kCostumeReceiveSmokeHosts); }

TEST(CostumeReceiveSmokeTable, EveryPanelOfThisTableHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kCostumeReceiveSmokeRows, CostumeReceivePanelRows());
    eng::test::ExpectHostRowsDistinct(kCostumeReceiveSmokeHosts);
}

}  // namespace costume_receive_smoke_test
