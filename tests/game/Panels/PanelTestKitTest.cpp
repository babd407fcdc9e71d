// The panel test kit (tests/support/PanelTest.h) over a panel of its own: the
// world stands, the panel shows, its nodes are found and tapped by name, and
// the sounds and requests since it showed are the ones its taps caused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/NameDataMessages.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelRow.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RecordingPanels.h"

namespace {

using eng::test::Lines;
using eng::test::PanelTest;

// A window, a button that asks for an energy charge, one that closes the
// panel, and a page not shown yet.
class ChargePanel : public PanelBase {
public:
    void Init(eng::Node* parent) override {
        AttachCounted(parent);
        // The order of the rows matters: Under(0) hangs a row on the first one, and n[0] below is
        // taken as the root, so the window has to stay first.
        std::vector<eng::Node*> n = BuildNodes(
            this,
            {
                NineSliceRow("popup_window.png", Points(400, 300), {0.5f, 0.5f}, 1).Name("window"),
                ButtonRow("btn_ok.png", {0.3f, 0.2f}, 2, [](eng::ui::Button*) {
                    WorldFixtureNet()->GetGameChannel()->Send(kChargeEnergyReq);
                }).Under(0).Name("charge"),
                ButtonRow("btn_close.png", {0.9f, 0.9f}, 2).Under(0).Closes().Name("close"),
                LabelRow("later", 20, {0.5f, 0.5f}, 2).Under(0).Hidden().Name("later-page"),
            },
            this);
        rootNode = n[0];
        HidePanel(false);
    }
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float) override {}

private:
    // Static, so that the button's lambda, which captures nothing, can call it.
    static NetworkConnector* WorldFixtureNet() { return eng::test::WorldFixture::net(); }
};

const PanelRow kChargeRow{PanelType::CouponPanel, "ChargePanel", &MakePanel<ChargePanel>};

// The row goes in before the slot is shown, so that the slot builds a ChargePanel and not whatever
// its earlier row would make.
void openCharge(PanelManager& pm) {
    pm.PutPanelRow(PanelType::CouponPanel, &kChargeRow);
    pm.ShowSlot(PanelType::CouponPanel);
}

TEST(PanelTestKit, ASlotPanelIsFoundTappedAndHeardByName) {
    PanelTest<ChargePanel> t(PanelType::CouponPanel, &openCharge);
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_TRUE(t.sounds().empty());
    EXPECT_TRUE(t.requests().empty()) << "nothing is asked by showing it";
    EXPECT_NE(t.node("window"), nullptr);
    // node() looks among shown nodes only, while FindByName also reaches hidden ones; the pair
    // tells a hidden page from one never built.
    EXPECT_EQ(t.node("later-page"), nullptr) << "a hidden node is not found among the shown";
    EXPECT_NE(eng::test::FindByName(t.panel(), "later-page"), nullptr);
    EXPECT_FALSE(t.tap("no-such-node"));
    EXPECT_TRUE(t.sounds().empty()) << "a name that is not there touches nothing";

    ASSERT_TRUE(t.tap("charge"));
    t.frame(2);
    // A request reads as its message id, a space and then its body; this one was sent with the id
    // alone, so nothing follows the space.
    EXPECT_EQ(t.requests(), Lines({std::to_string(GameMessage::ChargeEnergyReq) + " "}));
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));

    // Starts the record afresh: without it the charge tap's sound would make two entries below,
    // and its request would still be listed.
    t.mark();
    ASSERT_TRUE(t.tap("close"));
    EXPECT_EQ(t.panel(), nullptr) << "closed through its slot";
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
    EXPECT_TRUE(t.requests().empty());
    // The manager outlives this test, so the test's own row is taken out of the slot again.
    PanelManager::GetInstance()->PutPanelRow(PanelType::CouponPanel, nullptr);
}

TEST(PanelTestKit, APanelInNoSlotIsMadeOnTheWorldScene) {
    PanelTest<ChargePanel> t;
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.panel()->parent(), t.world().scene());
    // Init ends hidden and node() finds only what is shown, so this also proves that the kit
    // showed the panel without an opener.
    EXPECT_NE(t.node<eng::ui::Button>("charge"), nullptr);
}

}  // namespace
