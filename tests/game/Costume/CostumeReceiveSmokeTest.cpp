// The received costume popup of Classes/Costume/CostumeReceivePanels.cpp
// once through its life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h), a duplicate; the wardrobe and the
// costume ability list and the package detail as host rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Costume/CharacterCostumePanel.h"
#include "Classes/Costume/CostumeAbilityInfoPanel.h"
#include "Classes/Costume/CostumeOpeners.h"
#include "Classes/Costume/CostumePackageDetailPanel.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Costume/ReceiveCostumeInfoPanel.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Costume/CostumeReceivePanels.h"
#include "Classes/Scenes/WorldScene.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/External/ExternalManager.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/game/Costume/CostumeRows.h"
#include "tests/game/ShopCatalogue/EventShopTables.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/WorldTables.h"

namespace costume_receive_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;
namespace world_rows = fixtures::world_rows;

// The extraction coin a duplicate is paid in, named.
void extractionCoin() {
    if (!GameData::GetInstance()->GetGroceryData(1100))
        eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY,
                               {{"data_id", "1100"}, {"title_alias", "GROCERY_1100"}, {"icon_img", "grocery_1100.png"}});
    TextManager::GetInstance()->Add({"GROCERY_1100", "Extraction Coin"});
}

void received(ReceiveCostumeInfoPanel::CostumeReceiveState state, int16_t count) {
    extractionCoin();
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

// The switched-on costumes of CostumeRows.h, named, 3 and 9 held, 9 worn.
// Loaded once: the held costumes keep their rows.
void costumes() {
    if (!GetCostumeData(*GameData::GetInstance()->GetCommonData(), 9)) costume_rows::costumeRows();
    for (int id : {1, 3, 5, 7, 9})
        TextManager::GetInstance()->Add({"COSTUME_NAME_" + std::to_string(id), "Costume " + std::to_string(id)});
    costume_rows::costumeList({{3, 0}, {9, 1}});
}

// The wardrobe lays itself over the character screen's frames, which the
// screen writes when the HUD first makes it.
eng::Node* wardrobe(eng::Node* scene) {
    costumes();
    if (auto* world = dynamic_cast<WorldScene*>(scene))
        if (UiWorld* hud = world->GetUiWorld()) hud->initCharacterTabPanel();
    EXPECT_GT(CharacterTabMenuPanel::BaseFrameSize.width, 0) << "the screen's frames";
    return hosted<CharacterCostumePanel>(scene);
}

// A costume set of the paid shop: costume 1 in the box, a weapon and a body
// and one further reward in the rows.
eng::Node* packageDetail(eng::Node* scene) {
    namespace est = event_shop_tables;
    est::load();
    costumes();
    eng::SpriteFrameCache::get().addFrame("costume_1.png", eng::Size(60, 60));
    est::Product set{850, "IAP_DISPLAY_LIMITED"};
    set.rewards = {{"REWARD_ATTACHMENT_COSTUME", 1, 1}, {"REWARD_ATTACHMENT_DIAMOND", 0, 300},
                   {"REWARD_ATTACHMENT_GOLD", 0, 50000}};
    set.weapon = est::kWeapon;
    set.body = est::kBody;
    est::addProduct(set);
    auto* popup = eng::create<CostumePackageDetailPanel>();
    if (!popup) return nullptr;
    popup->Init(scene);
    EXPECT_FALSE(popup->isVisible()) << "built hidden";
    popup->SetData(IAP_EVENT_PACKAGE, ExternalManager::GetInstance()->GetMarketType(), set.id);
    popup->ShowPanel();
    return popup;
}

const std::vector<HostSmokeRow> kCostumeReceiveSmokeHosts = {
    {"CharacterCostumePanel", "grid", wardrobe, {}, &release<CharacterCostumePanel>},
    {"CostumeAbilityInfoPanel", "list",
     [](eng::Node* scene) {
         costumes();
         return hosted<CostumeAbilityInfoPanel>(scene);
     },
     {}, &release<CostumeAbilityInfoPanel>},
    {"CostumePackageDetailPanel", "set", packageDetail, {}, &release<CostumePackageDetailPanel>},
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
