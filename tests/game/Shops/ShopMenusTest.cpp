// The three shop menus of the lobby on the world scene: each shop's state
// under its entries, the back button and the to-do and random-quest links;
// the forge's private-store mark; the potion shop's first visit, release
// and skill-book conditions, and what stepping out of it sends and posts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Social/CommunityTabPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/NpcMenuPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Shops/ForgePanel.h"
#include "Classes/Shops/GroceryShopPanel.h"
#include "Classes/Shops/PotionShopPanel.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"

namespace shop_menus_test {

using Lines = std::vector<std::string>;
// Lies apart from the states the cases expect (-1, 0 and 1), so a closed shop can't pass for an
// open one.
constexpr int kClosed = 99;

StoredData* stored() { return GameManager::GetInstance()->GetStoredData(); }
PanelManager* pm() { return PanelManager::GetInstance(); }

struct Step {
    char kind;  // E entry a, B back, T to-do link a, Q random-quest link of type a and data id b
    int a = 0, b = 0;
};
Step E(int i) { return {'E', i}; }
Step B() { return {'B'}; }
Step T(int type) { return {'T', type}; }
Step Q(int type, int dataId) { return {'Q', type, dataId}; }

// Sends a menu link as the client event the panel manager handles, without the panel that would
// normally post it.
void link(uint16_t event, const std::vector<int16_t>& fields) {
    std::vector<uint8_t> body;
    for (int16_t f : fields) {
        // Each field goes out as two bytes, the low one first: 118 becomes 0x76 0x00.
        body.push_back(uint8_t(f & 0xff));
        body.push_back(uint8_t((f >> 8) & 0xff));
    }
    // The packet is built on the body's buffer, which lives until after the call below.
    PacketBase p(event, body.data(), body.size());
    pm()->ProcessPacket(&p);
}

void openShop(PanelType shop) {
    switch (shop) {
        case PanelType::ForgePanel: ShowForgePanel(); break;
        case PanelType::GroceryShopPanel: ShowGroceryShopPanel(); break;
        // Any other panel type opens the potion shop, so pass only the three shops here.
        default: ShowPotionShopPanel(); break;
    }
}

// The shop's state after the steps, kClosed once it left its slot.
int run(eng::test::WorldFixture& w, PanelType shop, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        // Looked up again for each step, since the step before may have opened or closed the shop.
        // A touch on a closed shop is skipped, while a link works without one, which is how a case
        // can start with the shop shut.
        auto* menu = dynamic_cast<NpcMenuPanel*>(pm()->GetPanel(shop));
        switch (s.kind) {
            case 'E':
                if (menu) menu->TouchEntry(s.a);
                break;
            case 'B':
                if (menu) menu->TouchBack();
                break;
            case 'T': link(ClientEvent::TodayWorkGoEvent, {int16_t(s.a)}); break;
            case 'Q': link(ClientEvent::RandomQuestGoEvent, {int16_t(s.a), int16_t(s.b)}); break;
        }
        // A frame after each step lets the panels settle before the next lookup.
        w.frame();
    }
    auto* menu = dynamic_cast<NpcMenuPanel*>(pm()->GetPanel(shop));
    return menu ? menu->GetActionState() : kClosed;
}

TEST(ShopMenus, EachShopsStateUnderEntriesBackAndLinks) {
    struct Case {
        const char* what;
        PanelType shop;
        bool openFirst;
        std::vector<Step> steps;
        int state;
    };
    const PanelType forge = PanelType::ForgePanel, grocery = PanelType::GroceryShopPanel,
                    potion = PanelType::PotionShopPanel;
    // State -1 is the talk menu, 0 the first page and 1 the second. For the forge's quest links
    // the data id decides, not the type: type 41 with data id 2 gives the private store, although
    // data id 41 would give crafting.
    const Case cases[] = {
        {"the forge opens in its talk menu", forge, true, {}, -1},
        {"the forge's entry 0 opens the private store", forge, true, {E(0)}, 0},
        {"back from a page is the talk menu", forge, true, {E(0), B()}, -1},
        {"back from the talk menu leaves", forge, true, {B()}, kClosed},
        {"crafting's entry without its page stays in the menu", forge, true, {E(1)}, -1},
        {"to-do 0 opens the forge on the private store", forge, false, {T(0)}, 0},
        {"to-do 22 opens crafting", forge, false, {T(22)}, 1},
        {"to-do 23 opens crafting", forge, false, {T(23)}, 1},
        {"a quest of data id 41 opens crafting", forge, false, {Q(2, 41)}, 1},
        {"a quest of data id 118 opens crafting", forge, false, {Q(7, 118)}, 1},
        {"a quest of data id 2 opens the private store", forge, false, {Q(41, 2)}, 0},
        {"a quest of data id 5 leaves the forge in its menu", forge, false, {Q(2, 5)}, -1},
        {"a link between the pages moves the open forge", forge, true, {E(0), T(22)}, 1},
        {"the grocery opens in its talk menu", grocery, true, {}, -1},
        {"the grocery's entry opens the random store", grocery, true, {E(0)}, 0},
        {"back from the random store is the talk menu", grocery, true, {E(0), B()}, -1},
        {"to-do 7 opens the random store", grocery, false, {T(7)}, 0},
        {"to-do 30 opens the random store", grocery, false, {T(30)}, 0},
        {"a quest of type 35 opens the grocery in its menu", grocery, false, {Q(35, 9)}, -1},
        {"back from the grocery's menu leaves", grocery, true, {B()}, kClosed},
        {"a potion quest opens the decks", potion, false, {Q(3, 7)}, 0},
        {"back from the decks is the talk menu", potion, false, {Q(18, 7), B()}, -1},
        {"back twice leaves the potion shop", potion, false, {Q(18, 7), B(), B()}, kClosed},
        {"skill books while no skill needs them stay in the menu", potion, true, {E(1)}, -1},
    };
    // One world serves all the cases, so whatever a case leaves open has to be cleared before the
    // next.
    eng::test::WorldFixture w(eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    // Without this the first opening of the potion shop would go to the decks, and the skill-book
    // case would not start in the talk menu.
    stored()->SaveTutorial(PotionShopPanel::kTutorialType);
    for (const Case& c : cases) {
        // Closes what an earlier case left open; the frame after it completes that before the new
        // case begins.
        pm()->HidePanel(c.shop);
        w.frame();
        // Cases without this start from a closed shop, so the link alone must bring it up.
        if (c.openFirst) {
            openShop(c.shop);
            w.frame();
        }
        EXPECT_EQ(run(w, c.shop, c.steps), c.state) << c.what;
    }
    // The log covers the whole run, so this asks for at least one line; the case that touches the
    // forge's entry 1 supplies it.
    EXPECT_GE(eng::test::logCount("ERROR,forge entry without its page, entry:1"), 1u);
}

TEST(ShopMenus, TheForgesMarkShowsWhileTheFreeRefreshBadgeCounts) {
    eng::test::WorldFixture w(eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    ShowForgePanel();
    w.frame();
    auto* forge = dynamic_cast<ForgePanel*>(pm()->GetPanel(PanelType::ForgePanel));
    ASSERT_NE(forge, nullptr);
    // The badge is a count and each delete takes one away, so the loop below brings it to 0
    // whatever number the world started with.
    World* world = World::GetInstance();
    while (world->GetNotificationCount(NOTIFICATION_PRIVATE_STORE) > 0) world->DeleteNotification(NOTIFICATION_PRIVATE_STORE);
    w.frame();
    EXPECT_FALSE(forge->EntryMark(0)->isVisible());
    world->AddNotification(NOTIFICATION_PRIVATE_STORE);
    w.frame();
    EXPECT_TRUE(forge->EntryMark(0)->isVisible()) << "the manager refreshes the forge every frame";
    EXPECT_EQ(forge->EntryMark(1), nullptr) << "crafting has no mark";
    forge->TouchEntry(0);
    w.frame();
    // The search is for a mark that is shown on screen rather than for its own visible flag,
    // because here it is the entry that gets hidden.
    EXPECT_FALSE(eng::test::FindShownByName(w.h(), forge, "mark0")) << "the mark goes with the hidden entry";
}

// The world is built as a member, so each test must assert that it is ready before touching
// anything in it.
struct PotionShop : ::testing::Test {
    eng::test::WorldFixture w{eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld};
    // Null once the shop has left its slot; ask again after each frame instead of keeping the
    // pointer.
    PotionShopPanel* shop() { return dynamic_cast<PotionShopPanel*>(pm()->GetPanel(PanelType::PotionShopPanel)); }
    size_t mark = 0;
    void open() {
        // Taken before the shop opens, so requests sent by the opening itself count as well. The
        // mark moves only here, which makes uploads() cumulative from one opening to the next.
        mark = w.sent("game").size();
        ShowPotionShopPanel();
        w.frame();
    }
    // Keeps only the id of each settings upload, so the tests compare how many went out and not
    // what they carried. The space in the prefix keeps a longer id that starts with the same
    // digits from matching.
    Lines uploads() {
        Lines out;
        for (const std::string& r : eng::test::SentRequests(w, "game", mark))
            if (r.rfind("454 ", 0) == 0) out.push_back(r.substr(0, 3));
        return out;
    }
    // Null while there is no world scene or no HUD on it.
    eng::Node* party() {
        WorldScene* scene = w.scene();
        UiWorld* hud = scene ? scene->GetUiWorld() : nullptr;
        return hud ? static_cast<eng::Node*>(hud->communityTabPanel()) : nullptr;
    }
};

TEST_F(PotionShop, TheFirstVisitOpensTheDecksWithItsTutorialAndTheSecondBackLeaves) {
    ASSERT_TRUE(w.ready()) << w.error();
    // Makes this a first visit whatever the stored data held before.
    stored()->ResetTutorial();
    ASSERT_FALSE(stored()->IsTutorialDone(PotionShopPanel::kTutorialType));
    open();
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->GetActionState(), PotionShopPanel::kPotionDeck);
    EXPECT_TRUE(shop()->Child(0)->isVisible());
    ASSERT_NE(GameController::GetInstance()->tutorialPanel(), nullptr) << "tutorial 5 starts";
    // Although the visit began on the decks, the first back press leads to the talk menu and only
    // the second leaves the shop.
    shop()->TouchBack();
    w.frame();
    EXPECT_EQ(shop()->GetActionState(), PotionShopPanel::kMenu);
    shop()->TouchBack();
    w.frame();
    EXPECT_EQ(shop(), nullptr);
}

TEST_F(PotionShop, SkillBooksShowOnceReleasedAndOpenOnlyWhenASkillNeedsThem) {
    ASSERT_TRUE(w.ready()) << w.error();
    // With the tutorial done the shop opens in its talk menu, where the entries can be checked.
    stored()->SaveTutorial(PotionShopPanel::kTutorialType);
    // Gives the refusal a known text that can be matched below.
    TextManager::GetInstance()->Add({"SKILL_BOOK_NOT_AVAILABLE", "No skill needs books"});
    for (const char* release : {"n", "y"}) {
        // The shop is closed and opened anew in each round, so that it is built under the release
        // row of that round.
        pm()->HidePanel(PanelType::PotionShopPanel);
        w.frame();
        fixtures::XmlTable t;
        t.record({{"contents_type", "CONTENTS_FIELD_HELL"}, {"release", release}});
        // The row of the round before has to go first, or "n" and "y" would both be in the table.
        GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_CONTENTS_RELEASE);
        eng::test::AddTableRows(COMMON_DATA_TYPE_CONTENTS_RELEASE, t);
        open();
        ASSERT_NE(shop(), nullptr);
        EXPECT_EQ(shop()->GetActionState(), PotionShopPanel::kMenu);
        EXPECT_TRUE(shop()->EntryButton(0)->isVisible());
        EXPECT_EQ(shop()->EntryButton(1)->isVisible(), release[0] == 'y') << "released: " << release;
    }
    // The shop of the "y" round is still open here. The entry is visible by now, yet touching it
    // only brings the message, since being released and being needed are separate conditions.
    shop()->TouchEntry(1);
    EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage("No skill needs books"));
    EXPECT_EQ(shop()->GetActionState(), PotionShopPanel::kMenu);
}

TEST_F(PotionShop, LeavingUploadsChangedSettingsOnceAndShowsThePartyPanelAgain) {
    ASSERT_TRUE(w.ready()) << w.error();
    stored()->SaveTutorial(PotionShopPanel::kTutorialType);
    // Clears what the set-up may have marked as changed, so that only the setting saved further
    // down can cause an upload.
    stored()->SetChanged(false);
    ASSERT_NE(party(), nullptr);
    const uint8_t hidden = 0;
    // A single byte of 0 hides the party panel. The assertion below confirms it, so the panel
    // being visible at the end can only come from leaving the shop.
    PacketBase hide(ClientEvent::PartyPanelVisibilityEvent, &hidden, 1);
    GameController::GetInstance()->ProcessPacket(&hide);
    w.frame();
    ASSERT_FALSE(party()->isVisible());

    // Nothing changed: stepping out sends nothing.
    open();
    shop()->TouchEntry(0);
    w.frame();
    shop()->TouchBack();
    w.frame();
    EXPECT_EQ(uploads(), Lines{});
    // A setting saved on the deck page: the next back press sends it once.
    stored()->SaveIsSetPotionAutoOn(1);
    // Saving alone is not enough for the upload: it goes out when the player steps back from the
    // page.
    shop()->TouchEntry(0);
    w.frame();
    shop()->TouchBack();
    w.frame();
    EXPECT_EQ(uploads(), Lines({"454"}));
    // The upload clears the changed flag, and that is why the back press from the talk menu sends
    // no second one.
    EXPECT_FALSE(stored()->IsChanged());
    ASSERT_NE(shop(), nullptr);
    shop()->TouchBack();  // leaves from the talk menu
    w.frame();
    EXPECT_EQ(shop(), nullptr);
    // Still counted from the single opening above, so one entry in the list means that nothing was
    // added.
    EXPECT_EQ(uploads(), Lines({"454"})) << "a further back press sends nothing";
    EXPECT_TRUE(party()->isVisible()) << "leaving the potion shop shows the party panel again";
}

TEST_F(PotionShop, LeavingTheForgeOrTheGroceryPostsNothing) {
    ASSERT_TRUE(w.ready()) << w.error();
    const uint8_t hidden = 0;
    PacketBase hide(ClientEvent::PartyPanelVisibilityEvent, &hidden, 1);
    for (PanelType t : {PanelType::ForgePanel, PanelType::GroceryShopPanel}) {
        // Hidden again in each round, so the second shop's result does not depend on the first.
        GameController::GetInstance()->ProcessPacket(&hide);
        openShop(t);
        w.frame();
        auto* menu = dynamic_cast<NpcMenuPanel*>(pm()->GetPanel(t));
        ASSERT_NE(menu, nullptr);
        menu->TouchBack();
        w.frame();
        EXPECT_EQ(pm()->GetPanel(t), nullptr);
        // Showing the party panel belongs to leaving the potion shop; after these two it must stay
        // hidden.
        EXPECT_FALSE(party()->isVisible()) << int(t);
    }
}

}  // namespace shop_menus_test
