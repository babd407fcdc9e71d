// A grocery craft on the road to the test peer: the logged-in player in the
// lobby opens the forge's crafting page, makes three of a grocery recipe,
// confirms, the gauge fills and sends the craft, and the peer's answer comes
// back to the page through the forge's slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelShapes.h"
#include "Classes/Shops/CraftPanels.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "tests/game/Shops/CraftTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace craft_road_test {

namespace ct = craft_tables;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

// The forge's slot holding the crafting page as its child, passing it the
// craft answer as the forge does.
class ForgeStandIn : public PanelBase {
public:
    void Init(eng::Node* parent) override {
        AttachAt(parent, 110);
        BuiltNodes n = BuildNodes(this, {GroupRow(VisibleSize(), {0, 0}, 110).Anchor(0, 0).Name("background")});
        rootNode = n[0];
        const std::vector<PanelBase*> made = BuildChildPanels(this, {ChildPanel<CraftPanel>("crafting", "background")});
        craft_ = made.empty() ? nullptr : dynamic_cast<CraftPanel*>(made[0]);
        HidePanel(false);
    }
    void ShowPanel() override {
        ShowAsModal();
        if (craft_) craft_->ShowPanel();
    }
    void UpdateUi(float) override {}
    void ProcessPacket(const PacketBase* packet) override {
        if (craft_ && packet && packet->type() == GameMessage::ExchangeCraftItemRes) craft_->ProcessPacket(packet);
    }
    CraftPanel* craft() const { return craft_; }

private:
    CraftPanel* craft_ = nullptr;
};

const PanelRow kStandInRow{PanelType::ForgePanel, "ForgeStandIn", &MakePanel<ForgeStandIn>};

WorldPlayer crafter() {
    WorldPlayer p = WorldPlayer::Default();
    p.items.push_back({0, WorldPlayer::Item(9400, 3, ct::kIron, 20)});
    p.items.push_back({0, WorldPlayer::Item(9401, 3, ct::kGem, 5)});
    // The craft (186: grocery, recipe 22001, three), its answer (187: no
    // equipment).
    p.afterLists = "expect 186 i8:5 i16:22001 i32:3\n"
                   "send 187 i64:0\n";
    return p;
}

TEST(CraftRoad, AGroceryCraftGoesThroughTheConfirmationAndTheGaugeAndItsAnswerComesBack) {
    WorldFixture w{crafter(), WorldStage::InWorld};
    ASSERT_TRUE(w.ready()) << w.error();
    ct::loadCraftTables(ct::forgeRecipes());
    PanelManager* pm = PanelManager::GetInstance();
    const PanelRow* forge = pm->PutPanelRow(PanelType::ForgePanel, &kStandInRow);
    const size_t sentBefore = w.sent("game").size();

    ShowForgePanel();
    auto* standIn = dynamic_cast<ForgeStandIn*>(pm->GetPanel(PanelType::ForgePanel));
    ASSERT_NE(standIn, nullptr);
    CraftPanel* page = standIn->craft();
    ASSERT_NE(page, nullptr);
    w.frame();
    ASSERT_TRUE(page->isVisible());
    auto tap = [&](const char* name) {
        eng::Node* n = eng::test::FindShownByName(w.h(), page, name);
        const bool hit = n && w.h().tap(n);
        w.frame();
        return hit;
    };
    ASSERT_TRUE(tap("tab2"));
    ASSERT_TRUE(tap("plus"));
    ASSERT_TRUE(tap("plus"));
    ASSERT_EQ(page->MakingCount(), 3);
    ASSERT_TRUE(page->CraftButton()->isEnabled());
    ASSERT_TRUE(tap("craftButton"));
    // The dialog pops in before its button takes touches.
    for (int i = 0; i < 30; ++i) w.frame();
    PanelBase* dialog = pm->GetPanel(PanelType::ConfirmActionPanel);
    ASSERT_NE(dialog, nullptr);
    eng::Node* confirm = eng::test::FindShownByName(w.h(), dialog, "confirm");
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(w.h().tap(confirm));
    w.frame();
    PanelBase* gauge = pm->GetPanel(PanelType::ActionProgressEffectPanel);
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(gauge->isVisible());
    EXPECT_EQ(eng::test::SentRequests(w, "game", sentBefore), std::vector<std::string>{})
        << "nothing goes before the gauge is full";

    // The gauge sends after two seconds; the answer resets the count and
    // closes the gauge.
    ASSERT_TRUE(w.until([&] { return w.peer().where().empty(); })) << w.peer().where();
    ASSERT_TRUE(w.until([&] {
        PanelBase* g = pm->GetPanel(PanelType::ActionProgressEffectPanel);
        return page->MakingCount() == 1 && (!g || !g->isVisible());
    }));
    EXPECT_EQ(eng::test::SentRequests(w, "game", sentBefore), std::vector<std::string>{"186 05f15503000000"});
    EXPECT_EQ(page->CellText(CraftPanel::kGroceryTab, 0), "22001 x5");

    pm->HidePanel(PanelType::ForgePanel);
    w.frame();
    pm->PutPanelRow(PanelType::ForgePanel, forge);
}

}  // namespace craft_road_test
