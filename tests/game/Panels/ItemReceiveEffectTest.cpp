// The item receive effect on the virtual clock: the controller's queue opens
// one receipt at a time, the reveal comes 0.17 s after the burst, only a tap
// after it closes the effect (not the back key), the pet coin is dropped
// while the pet card draw is open, and amounts are grouped by commas.
#include <gtest/gtest.h>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Panels/ItemReceiveEffectPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Scenes/SceneType.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelFind.h"
#include "tests/support/RecordingPanels.h"

namespace {

using eng::test::GameInScene;

struct ReceiveEffect : ::testing::Test {
    GameInScene game{SceneType::World};
    PanelManager* pm = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        pm = PanelManager::GetInstance();
        TextManager::GetInstance()->Add({"REWARD_ACQUIRE_GROCERY", "%s x %s"});
    }
    ItemReceiveEffectPanel* effect() const {
        return dynamic_cast<ItemReceiveEffectPanel*>(pm->GetPanel(PanelType::ItemReceiveEffectPanel));
    }
    void tapCentre() {
        auto& h = game.h;
        h.tap(h.screenArea().origin + eng::Vec2(h.screenArea().size.width / 2, h.screenArea().size.height / 2));
        h.step(1);
    }
};

TEST_F(ReceiveEffect, QueuePlaysOneReceiptAtATimeAndOnlyARevealedTapCloses) {
    GameController* gc = eng::test::gc();
    gc->ShowItemReceiveEffect(1, 0, 0, 100);
    gc->ShowItemReceiveEffect(2, 0, 0, 1234567);
    gc->ShowItemReceiveEffect(1, 0, 0, 5);
    for (int receipt = 0; receipt < 3; ++receipt) {
        SCOPED_TRACE(receipt);
        ASSERT_TRUE(game.h.advanceUntil([&] { return effect() && effect()->isVisible(); }, 0.5f));
        ItemReceiveEffectPanel* e = effect();
        EXPECT_FALSE(eng::test::FindNode<eng::Label>(e, "title")->isVisible());
        EXPECT_FALSE(eng::test::FindNode<eng::ui::Button>(e, "close")->isEnabled());
        // A tap and the back key during the burst leave it open.
        tapCentre();
        game.h.back();
        game.h.step(1);
        ASSERT_EQ(effect(), e);
        game.h.advance(ItemReceiveEffectPanel::kRevealDelay + 0.05f);
        EXPECT_TRUE(eng::test::FindNode<eng::Label>(e, "title")->isVisible());
        EXPECT_TRUE(eng::test::FindNode<eng::Label>(e, "description")->isVisible());
        EXPECT_TRUE(eng::test::FindNode<eng::Sprite>(e, "icon")->isVisible());
        EXPECT_TRUE(eng::test::FindNode<eng::ui::Button>(e, "close")->isEnabled());
        if (receipt == 1) { EXPECT_NE(eng::test::FindNode<eng::Label>(e, "description")->text().find("1,234,567"), std::string::npos); }
        // The next receipt waits while this one is on screen.
        game.h.advance(0.5f);
        ASSERT_EQ(effect(), e);
        tapCentre();
        game.h.step(1);
        EXPECT_EQ(effect(), nullptr);
    }
    game.h.advance(0.5f);
    EXPECT_EQ(effect(), nullptr);
}

TEST_F(ReceiveEffect, PetCoinIsDroppedWhileThePetCardDrawIsOpen) {
    eng::test::RecordingPanels rec;
    rec.fill({PanelType::MyPetShopCardPanel});
    pm->ShowSlot(PanelType::MyPetShopCardPanel);
    ASSERT_TRUE(pm->IsVisible(PanelType::MyPetShopCardPanel));
    ShowItemReceiveEffectPanel(7, 0, ItemReceiveEffectPanel::kPetCoinGrocery, 3);
    EXPECT_EQ(effect(), nullptr);
    ShowItemReceiveEffectPanel(7, 0, 1301, 3);
    ASSERT_NE(effect(), nullptr);
    EXPECT_EQ(effect()->GroceryDataId(), 1301);
    pm->HidePanel(PanelType::ItemReceiveEffectPanel);
    pm->HidePanel(PanelType::MyPetShopCardPanel);
    game.h.step(1);
}

}  // namespace
