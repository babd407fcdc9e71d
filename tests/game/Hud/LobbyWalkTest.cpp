// Every screen the lobby region opens, reached and left by touch as a player
// does on the shipped pictures: each building of the lobby map brought to
// the middle of the screen, each icon of the lobby display and each entry
// of its menu touched at its centre, the screen it opens found on the
// screen, and its own close button touched at its centre; the button must
// take that touch (no other widget over it, not off the screen), and the
// touch must take the screen away and leave the lobby display as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Hud/DropDownMenuListPanel.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelType.h"
#include "Classes/Scenes/TutorialScripts.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace lobby_walk_test {

using eng::test::Headless;
using eng::test::WorldFixture;

// How a screen is reached from the lobby: a building of the map, a node of
// the lobby display, or an entry of the display's menu.
enum class Reach { Building, Display, Menu };

struct Door {
    const char* name;     // the building's area, the display's button, or the menu entry's tag as text
    Reach reach;
    PanelType screen;     // PanelType::None: the character screen, which sits in no slot
    const char* close;    // the name of the screen's own close button
};

const Door kDoors[] = {
    {"castleArea", Reach::Building, PanelType::CastlePanel, "back"},
    {"arenaArea", Reach::Building, PanelType::ArenaPanel, "back"},
    {"templeArea", Reach::Building, PanelType::TemplePanel, "back"},
    {"petArea", Reach::Building, PanelType::MyPetPanel, "back"},
    {"dungeonArea", Reach::Building, PanelType::DungeonEntrancePanel, "close"},
    {"stampMachineArea", Reach::Building, PanelType::StampMachinePanel, "close"},
    {"potionShopArea", Reach::Building, PanelType::PotionShopPanel, "back"},
    {"groceryShopArea", Reach::Building, PanelType::GroceryShopPanel, "back"},
    {"guildArea", Reach::Building, PanelType::GuildPanel, "back"},
    {"forgeArea", Reach::Building, PanelType::ForgePanel, "back"},
    {"miniGameArea", Reach::Building, PanelType::MiniGamePanel, "back"},
    {"hunting", Reach::Display, PanelType::WorldMapPanel, "back"},
    {"RANKING_TAB_EVENT_button", Reach::Display, PanelType::EventTabPanel, "eventClose"},
    {"CHARACTER_TAB_SKIN_button", Reach::Display, PanelType::CostumeShopPanel, "close"},
    {"LOBBY_RANKING_TEXT_button", Reach::Display, PanelType::RankingTabMenuPanel, "close"},
    {"LOBBY_MAIL_TEXT_button", Reach::Display, PanelType::MailboxPanel, "close"},
    {"LOBBY_IAP_SHOP_TEXT_button", Reach::Display, PanelType::IapShopPanel, "close"},
    {"banner", Reach::Display, PanelType::PackageShopPanel, "back"},
    {"LOBBY_CHARACTER_TEXT_button", Reach::Display, PanelType::None, "close"},
    // The menu's entries by their tags (the log-out restarts the game, and
    // the withdrawal and the newbie attendance are not shown to this player).
    {"0", Reach::Menu, PanelType::OptionPanel, "close"},
    {"1", Reach::Menu, PanelType::EquipmentGuidePanel, "close"},
    {"2", Reach::Menu, PanelType::GuideLinkPanel, "close"},
    {"3", Reach::Menu, PanelType::FriendPanel, "friendClose"},
    {"4", Reach::Menu, PanelType::OfflineRewardPanel, "close"},
};

struct LobbyWalk : ::testing::Test {
    WorldFixture w{eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld};

    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        // The first-visit tutorials would hold the screens they start on.
        StoredData* stored = GameManager::GetInstance()->GetStoredData();
        for (int t = TUTORIAL_CHARACTER_INTRO; t <= TUTORIAL_RANDOM_QUEST_DIALOG; ++t) stored->SaveTutorial(t);
        frames(30);
    }
    UiLobbyPanel* lobby() const { return w.scene()->GetUiWorld()->lobbyPanel(); }
    CharacterTabMenuPanel* characterScreen() const { return w.scene()->GetUiWorld()->characterTabMenuPanel(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.frame();
    }

    // The screen a door opens, while it is up.
    PanelBase* screenOf(const Door& d) const {
        if (d.screen == PanelType::None) return characterScreen();
        return PanelManager::GetInstance()->GetPanel(d.screen);
    }
    bool screenShown(const Door& d) {
        PanelBase* s = screenOf(d);
        return s && s->isVisible() && w.h().isShown(s);
    }

    // A touch at the centre of a button: "" when the button took it, else why not.
    std::string touch(eng::Node* node) {
        auto* button = dynamic_cast<eng::ui::Button*>(node);
        if (!button) return "no button";
        if (!w.h().isShown(button)) return "not shown";
        const eng::Vec2 at = Headless::worldCentre(button);
        if (!w.h().screenArea().containsPoint(at)) return "off the screen";
        w.h().touchDown(0, at);
        const bool took = button->isHighlighted();
        w.frame();
        w.h().touchUp(0, at);
        frames(30);
        return took ? "" : "another widget took the touch";
    }

    // The door's button, on the screen.
    eng::Node* doorButton(const Door& d) {
        if (d.reach == Reach::Menu) {
            // The menu is built by its button's first touch.
            DropDownMenuListPanel* menu = lobby()->dropDownMenuPanel();
            if ((!menu || !menu->isVisible()) && touch(eng::test::FindNode(lobby(), "menu")) != "") return nullptr;
            menu = lobby()->dropDownMenuPanel();
            if (!menu || !menu->isVisible()) return nullptr;
            for (const DropDownMenuItem& e : menu->Entries())
                if (e.button && std::to_string(e.button->tag()) == d.name) return e.button;
            return nullptr;
        }
        eng::Node* n = eng::test::FindShownByName(w.h(), lobby(), d.name);
        if (n && d.reach == Reach::Building) {
            // The map brought under the player's finger: the areas trail it by their ratio.
            for (int i = 0; i < 4; ++i) {
                lobby()->updateParallaxNode(640 - Headless::worldCentre(n).x);
                lobby()->UpdateUi(0);
                w.frame();
            }
        }
        return n;
    }
};

TEST_F(LobbyWalk, EveryScreenOpensByTouchAndItsOwnCloseButtonTakesItAway) {
    for (const Door& d : kDoors) {
        SCOPED_TRACE(d.name);
        ASSERT_TRUE(lobby()->isVisible()) << "the walk goes on from the lobby";
        eng::Node* door = doorButton(d);
        ASSERT_NE(door, nullptr) << "no door on the lobby";
        EXPECT_EQ(touch(door), "") << "the door";
        // A request the fixture's peer does not answer leaves its waiting cover.
        if (GameController* gc = GameController::GetInstance()) gc->HideResponseWaiting();
        frames(2);
        ASSERT_TRUE(screenShown(d)) << "the screen did not open";

        eng::Node* close = eng::test::FindShownByName(w.h(), screenOf(d), d.close);
        ASSERT_NE(close, nullptr) << "no shown close button";
        EXPECT_EQ(touch(close), "") << "its close button";
        frames(30);
        EXPECT_FALSE(screenShown(d)) << "the close button left the screen up";
        if (screenShown(d)) {
            PanelManager::GetInstance()->HideAllPanel();
            if (CharacterTabMenuPanel* c = characterScreen()) c->HidePanel(false);
            frames(30);
        }
        EXPECT_FALSE(PanelManager::GetInstance()->IsVisible()) << "a panel is still up";
    }
}

}  // namespace lobby_walk_test
