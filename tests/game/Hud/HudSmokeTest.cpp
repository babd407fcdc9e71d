// The HUDs' pop-ups of Classes/Hud/HudPanels.cpp once through their life on
// the world scene of a logged-in player (tests/support/PanelSmoke.h), a row
// per slot and state.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Battle/WorldMap.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Hud/DropDownMenuListPanel.h"
#include "Classes/Hud/HudOpeners.h"
#include "Classes/Hud/UiDuelPanel.h"
#include "Classes/Hud/UiRaidPanel.h"
#include "Classes/Hud/UiFieldPanel.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Hud/UserInfoWidget.h"
#include "Classes/Hud/HudPanels.h"
#include "Classes/Scenes/TutorialScripts.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Main/GameManager.h"
#include "Classes/Social/CommunityTabPanel.h"
#include "Classes/Social/WholeChattingPanel.h"
#include "Classes/Events/QuestInProgressInfoPanel.h"
#include "Classes/Events/QuestNotificationPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "framework/Base/Clock.h"
#include "tests/game/Hud/HudBattleBodies.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/FieldRegions.h"
#include "tests/support/PanelFind.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/PanelSmoke.h"

namespace hud_smoke_test {

using eng::test::SlotSmokeRow;

// The player and two more of the side, alive, in hunting region 3.
void partyOfThree() {
    std::vector<battle_bodies::UserSpec> side(3);
    for (int i = 0; i < 3; ++i) {
        side[size_t(i)].userNo = 880011 + i;
        side[size_t(i)].name = "Member" + std::to_string(i);
        side[size_t(i)].creature.play = battle_bodies::PlayInfo{int16_t(5 + i), 2, 100, 0, 100, 300, 300};
    }
    const battle_bodies::WireBody body = battle_bodies::regionEnter(7, 3, side, {});
    PacketBase packet = body.view(uint16_t(ArenaMessage::EnterRegionBattleNotify));
    World::GetInstance()->ProcessPacket(&packet);
}

// The requests a row's world sends (the attack modes a battle enter sends
// the arena, the lobby's own) wait on the walk's peer, which answers none:
// their waiting cover taken away, as the answers would.
void answeredByTheWalk() { GameController::GetInstance()->HideResponseWaiting(); }

std::string textOf(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

const std::vector<SlotSmokeRow> kHudSmokeRows = {
    {PanelType::BuffItemInfoPanel, "booster",
     [](PanelManager&) {
         ShowBuffItemInfo(textOf("BUFF_EXP_UP"), eng::Vec2(400, 620), int(Clock::GetCurrentTimeS() + 5400),
                          BUFF_ITEM_TYPE_EXP_BOOSTER);
     }},
    {PanelType::BuffItemInfoPanel, "no-time",
     [](PanelManager&) { ShowBuffItemInfo(textOf("TEXT_ADS_BOOST_REWARD"), eng::Vec2(400, 620), 0,
                                          BUFF_ITEM_TYPE_ADS_BOOST); }},
    {PanelType::BuffPartyInfoPanel, "three",
     [](PanelManager&) {
         // The server's rule for a party of three: a tenth more reward.
         eng::test::SetRules({{"field_party_additional_reward_scale_3", "0.1"}});
         partyOfThree();
         ShowBuffPartyInfoPanel();
     }},
};

eng::test::HostSmokeRow FieldHost(const char* state, int8_t gameType, int16_t region, std::string stage) {
    return {"UiFieldPanel", state,
            [gameType, region](eng::Node* scene) -> eng::Node* {
                fixtures::field_regions::LoadFieldTables();
                eng::Node* host = eng::create<eng::Node>();
                host->setContentSize(scene->contentSize());
                scene->addChild(host, 100);
                UiFieldPanel* field = eng::create<UiFieldPanel>();
                field->Init(host);
                battle_bodies::UserSpec me, monster;
                me.userNo = World::GetInstance()->GetUser()->GetUserId();
                me.creature.play = battle_bodies::PlayInfo{5, 2, 100, 0, 0, 300, 300};
                monster.creature.type = 2;
                monster.creature.play = battle_bodies::PlayInfo{20, 2, 100, 0, 0, 900, 300};
                const battle_bodies::WireBody body = battle_bodies::regionEnter(gameType, region, {me}, {monster});
                PacketBase enter = body.view(uint16_t(ArenaMessage::EnterRegionBattleNotify));
                World::GetInstance()->ProcessPacket(&enter);
                field->ProcessPacket(&enter);
                field->ShowPanel();
                answeredByTheWalk();
                return host;
            },
            [stage](eng::test::Headless& h, eng::Node* host) {
                auto* field = dynamic_cast<UiFieldPanel*>(host->children().front());
                ASSERT_NE(field, nullptr);
                EXPECT_TRUE(field->isVisible());
                EXPECT_EQ(field->stageLabel()->text(), stage);
                for (int i = 0; i < 60; ++i) {
                    field->UpdateUi(h.dt());
                    h.step(1);
                }
            },
            [](eng::Node* host) { host->removeFromParent(); }};
}


// --- the displays' buttons, each tapped once ---

// The walk's world, whose frames pump the peer too.
eng::test::WorldFixture* gWalked = nullptr;
// The openers the taps called, in order.
std::vector<std::string> gOpened;

void walkedFrames(eng::test::Headless& h, int n) {
    for (int i = 0; i < n; ++i) {
        if (gWalked) gWalked->frame();
        else h.step(1);
    }
}

// What a tap left behind taken away: the panels it opened, the character
// screen, the waiting cover of a request the walk's peer does not answer,
// and its toasts let run out.
void afterTap(eng::test::Headless& h, eng::Node* scene) {
    PanelManager::GetInstance()->HideAllPanel();
    auto* world = dynamic_cast<WorldScene*>(scene);
    UiWorld* hud = world ? world->GetUiWorld() : nullptr;
    if (CharacterTabMenuPanel* c = hud ? hud->characterTabMenuPanel() : nullptr; c && c->isVisible())
        c->HidePanel(false);
    if (GameController* gc = GameController::GetInstance()) gc->HideResponseWaiting();
    walkedFrames(h, 200);
}

// Taps the button at its centre, once; "" when the touch went to it, else
// why not.
std::string tapOnce(eng::test::Headless& h, eng::Node* scene, eng::Node* node) {
    auto* button = dynamic_cast<eng::ui::Button*>(node);
    if (!button) return "not built";
    if (!h.isShown(button)) return "not shown";
    const eng::Vec2 at = eng::test::Headless::worldCentre(button);
    if (!h.screenArea().containsPoint(at)) return "off the screen";
    h.touchDown(0, at);
    const bool took = button->isHighlighted();
    h.step(1);
    h.touchUp(0, at);
    h.step(1);
    afterTap(h, scene);
    return took ? "" : "the touch went elsewhere";
}

// Every shown button under root that takes touches, in tree order, but
// those named in skip.
std::vector<eng::ui::Button*> shownButtons(eng::test::Headless& h, eng::Node* root,
                                           const std::set<std::string>& skip = {}) {
    std::vector<eng::ui::Button*> out;
    std::vector<eng::Node*> stack{root};
    while (!stack.empty()) {
        eng::Node* n = stack.back();
        stack.pop_back();
        if (auto* b = dynamic_cast<eng::ui::Button*>(n); b && h.isShown(b) && b->isTouchEnabled() && b->isEnabled() &&
                                                      !skip.count(b->name()))
            out.push_back(b);
        const auto& kids = n->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    return out;
}

void tapEach(eng::test::Headless& h, eng::Node* scene, const std::vector<eng::ui::Button*>& buttons) {
    for (eng::ui::Button* b : buttons) {
        const std::string name = b->name().empty() ? "tag " + std::to_string(b->tag()) : b->name();
        EXPECT_EQ(tapOnce(h, scene, b), "") << name;
    }
}

eng::Node* hostOnScene(eng::Node* scene) {
    eng::Node* host = eng::create<eng::Node>();
    host->setContentSize(scene->contentSize());
    scene->addChild(host, 150);
    return host;
}

// The lobby's map as the scene's view holds it.
WorldMap* sceneMap(eng::Node* scene) {
    auto* world = dynamic_cast<WorldScene*>(scene);
    PTWorld* view = world ? world->GetPTWorld() : nullptr;
    return view ? view->GetWorldMap() : nullptr;
}

const char* const kBuildingAreas[] = {"castleArea", "arenaArea", "templeArea", "petArea", "dungeonArea",
                                      "stampMachineArea", "potionShopArea", "groceryShopArea", "guildArea",
                                      "forgeArea", "miniGameArea"};

eng::test::HostSmokeRow LobbyHost() {
    return {"UiLobbyPanel", "every-button",
            [](eng::Node* scene) -> eng::Node* {
                World* world = World::GetInstance();
                battle_bodies::UserSpec me;
                me.userNo = world->GetUser()->GetUserId();
                const battle_bodies::WireBody body = battle_bodies::regionEnter(7, 0, {me}, {});
                PacketBase enter = body.view(uint16_t(ArenaMessage::EnterRegionBattleNotify));
                world->ProcessPacket(&enter);
                // The world map's tutorial, which would hold the screen after
                // the hunting button, is behind the player.
                StoredData* stored = GameManager::GetInstance()->GetStoredData();
                stored->SaveTutorial(TUTORIAL_WORLD_MAP);
                stored->SaveTutorial(TUTORIAL_REGION_SELECTION);
                // So is the potion shop's, which its first visit would start.
                stored->SaveTutorial(TUTORIAL_POTION_SHOP_AND_PETS);
                // The offline reward's button shows while its count is up.
                world->AddNotification(NOTIFICATION_OFFLINE_REWARD);
                eng::Node* host = hostOnScene(scene);
                UiLobbyPanel* lobby = eng::create<UiLobbyPanel>();
                lobby->SetSceneReach({[scene] { return sceneMap(scene); }, [scene] { return scene; }});
                lobby->Init(host);
                lobby->ShowPanel();
                answeredByTheWalk();
                return host;
            },
            [](eng::test::Headless& h, eng::Node* host) {
                auto* lobby = dynamic_cast<UiLobbyPanel*>(host->children().front());
                ASSERT_NE(lobby, nullptr);
                ASSERT_TRUE(lobby->IsInitDone());
                eng::Node* scene = host->parent();
                afterTap(h, scene);
                gOpened.clear();
                PanelManager::GetInstance()->SetOpenerObserver([](const std::string& c) { gOpened.push_back(c); });

                // The bottom row and the corner buttons; the menu's own below.
                std::set<std::string> skip(std::begin(kBuildingAreas), std::end(kBuildingAreas));
                skip.insert("menu");
                const std::vector<eng::ui::Button*> buttons = shownButtons(h, lobby, skip);
                EXPECT_GE(buttons.size(), size_t(10));
                tapEach(h, scene, buttons);

                // Each building area brought to the middle of the screen first.
                for (const char* name : kBuildingAreas) {
                    SCOPED_TRACE(name);
                    eng::Node* area = eng::test::FindNode(lobby, name);
                    ASSERT_NE(area, nullptr);
                    // The areas trail the map by their ratio: a few steps.
                    for (int i = 0; i < 4; ++i) {
                        lobby->updateParallaxNode(640 - eng::test::Headless::worldCentre(area).x);
                        lobby->UpdateUi(0);
                        h.step(1);
                    }
                    EXPECT_EQ(tapOnce(h, scene, area), "");
                }
                lobby->updateParallaxNode(0);

                // The menu, then each of its entries but the log-out, which
                // restarts the game under the walk.
                EXPECT_EQ(tapOnce(h, scene, eng::test::FindNode(lobby, "menu")), "");
                DropDownMenuListPanel* menu = lobby->dropDownMenuPanel();
                ASSERT_NE(menu, nullptr);
                for (const DropDownMenuItem& e : menu->Entries()) {
                    if (e.button->tag() == DropDownMenuListPanel::ENTRY_LOG_OUT || !h.isShown(e.button)) continue;
                    if (!menu->isVisible()) menu->ShowPanel();
                    EXPECT_EQ(tapOnce(h, scene, e.button), "") << "entry " << e.button->tag();
                }
                if (!menu->isVisible()) menu->ShowPanel();
                h.step(1);
                EXPECT_EQ(tapOnce(h, scene, eng::test::FindNode(menu, "close")), "");
                EXPECT_FALSE(menu->isVisible()) << "a touch that ends outside the entries closes it";
                PanelManager::GetInstance()->SetOpenerObserver(nullptr);
                const std::set<std::string> opened(gOpened.begin(), gOpened.end());
                for (const char* call : {"ShowWorldMap()", "ShowRanking()", "ShowMailbox()", "ShowCastlePanel()",
                                         "ShowForgePanel()", "ShowPotionShopPanel()", "ShowOption()", "ShowGuide()"})
                    EXPECT_TRUE(opened.count(call)) << call;
            },
            [](eng::Node* host) {
                World::GetInstance()->DeleteNotification(NOTIFICATION_OFFLINE_REWARD);
                host->removeFromParent();
            }};
}

// A battle display alone on a host of the visible size: the world entered
// by enter, the display fed the same and then the server's first status
// when there is one, then each of its shown buttons (potions, skills,
// auto-play) tapped once.
template <class D>
eng::test::HostSmokeRow BattleDisplayHost(const char* name, uint16_t enterId,
                                          std::function<battle_bodies::WireBody()> enter, int minButtons,
                                          uint16_t statusId = 0,
                                          std::function<battle_bodies::WireBody()> status = nullptr) {
    return {name, "every-button",
            [enterId, enter, statusId, status](eng::Node* scene) -> eng::Node* {
                eng::Node* host = hostOnScene(scene);
                D* display = eng::create<D>();
                display->Init(host);
                const battle_bodies::WireBody body = enter();
                PacketBase p = body.view(enterId);
                World::GetInstance()->ProcessPacket(&p);
                display->ProcessPacket(&p);
                answeredByTheWalk();
                if (status) {
                    const battle_bodies::WireBody first = status();
                    PacketBase s = first.view(statusId);
                    World::GetInstance()->ProcessPacket(&s);
                    display->ProcessPacket(&s);
                }
                return host;
            },
            [minButtons](eng::test::Headless& h, eng::Node* host) {
                auto* display = dynamic_cast<D*>(host->children().front());
                ASSERT_NE(display, nullptr);
                EXPECT_TRUE(display->isVisible()) << "the enter shows it";
                eng::Node* scene = host->parent();
                afterTap(h, scene);
                const std::vector<eng::ui::Button*> buttons = shownButtons(h, display);
                EXPECT_GE(int(buttons.size()), minButtons);
                tapEach(h, scene, buttons);
                for (int i = 0; i < 60; ++i) {
                    display->UpdateUi(h.dt());
                    h.step(1);
                }
            },
            [](eng::Node* host) {
                host->removeFromParent();
                // The duel display builds the intro and the result in their
                // slots; they go with it, so each pass starts without them.
                PanelManager::GetInstance()->HidePanel(PanelType::DuelStartEffectPanel);
                PanelManager::GetInstance()->HidePanel(PanelType::DuelResultPanel);
            }};
}

battle_bodies::WireBody duelEnterBody() { return hud_battle_bodies::DuelEnter(); }
// Three of the raid fighting the boss, the player among them, in the
// silver group.
battle_bodies::WireBody raidStatusBody() {
    return hud_battle_bodies::RaidStatus(3200, {"Aria", "Hero", "Borin"}, 2);
}
battle_bodies::WireBody raidEnterBody() {
    hud_battle_bodies::AddRaidBoss();
    return hud_battle_bodies::RaidEnter(World::GetInstance()->GetUser()->GetUserId());
}

// The lobby's kingdom-quest box, shown through the display as nothing in
// the game does yet, and each of its buttons tapped with it shown.
eng::test::HostSmokeRow QuestBoxHost() {
    return {"QuestInProgressInfoPanel", "not-accepted",
            [](eng::Node* scene) -> eng::Node* {
                eng::Node* host = hostOnScene(scene);
                UiLobbyPanel* lobby = eng::create<UiLobbyPanel>();
                lobby->SetSceneReach({[scene] { return sceneMap(scene); }, [scene] { return scene; }});
                lobby->Init(host);
                lobby->ShowPanel();
                lobby->updateQuestInProgressInfoPanel();
                return host;
            },
            [](eng::test::Headless& h, eng::Node* host) {
                auto* lobby = dynamic_cast<UiLobbyPanel*>(host->children().front());
                ASSERT_NE(lobby, nullptr);
                QuestInProgressInfoPanel* box = lobby->questInProgressPanel();
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(box->isVisible());
                eng::Node* scene = host->parent();
                for (const char* name : {"blocker", "check", "close"}) {
                    lobby->updateQuestInProgressInfoPanel();
                    h.step(1);
                    EXPECT_EQ(tapOnce(h, scene, eng::test::FindNode(box, name)), "") << name;
                    EXPECT_EQ(box->isVisible(), std::string(name) == "blocker") << name;
                }
            },
            [](eng::Node* host) { host->removeFromParent(); }};
}

// A second root beside the scene's own, built, entered into a hunting
// region and taken down again.
std::unique_ptr<UiWorld> root;

const std::vector<eng::test::HostSmokeRow> kHudSmokeHosts = {
    // The lobby display first, while the world is still in the lobby.
    LobbyHost(),
    QuestBoxHost(),
    {"UiWorld", "field",
     [](eng::Node* scene) -> eng::Node* {
         root = std::make_unique<UiWorld>();
         root->Init(static_cast<WorldScene*>(scene));
         partyOfThree();
         const battle_bodies::WireBody body = battle_bodies::regionEnter(7, 3, {}, {});
         PacketBase enter = body.view(uint16_t(ArenaMessage::EnterRegionBattleNotify));
         root->ProcessPacket(&enter);
         answeredByTheWalk();
         root->SetVisible(true);
         return root->rootNode();
     },
     [](eng::test::Headless& h, eng::Node*) {
         EXPECT_TRUE(root->fieldPanel()->isVisible());
         EXPECT_FALSE(root->lobbyPanel()->isVisible());
         EXPECT_TRUE(h.isShown(root->optionButton()));
         EXPECT_TRUE(h.isShown(root->userInfoWidget()->rootNode()));
         EXPECT_TRUE(root->communityTabPanel()->isVisible());
         EXPECT_TRUE(root->questNotificationPanel()->isVisible());
         for (int i = 0; i < 30; ++i) {
             root->UpdateUi(h.dt());
             h.step(1);
         }
     },
     [](eng::Node* host) {
         if (WholeChattingPanel* chat = root->wholeChattingPanel()) chat->removeFromParent();
         host->removeFromParent();
         root.reset();
     }},
    // The field display alone in each game mode: on a host of the visible
    // size, the player entered with a monster, shown and run a second.
    FieldHost("hunting", 7, fixtures::field_regions::kHunting, "Meadow"),
    FieldHost("tower", 8, fixtures::field_regions::kTowerFirst, "Tower 1F"),
    FieldHost("ranker-cut", 10, fixtures::field_regions::kRankerCut, "Left : 100"),
    FieldHost("guild-territory", 9, fixtures::field_regions::kOccupation, "Wave : 1"),
    FieldHost("dungeon", 11, fixtures::field_regions::kDungeonTimed, "Cave"),
    BattleDisplayHost<UiDuelPanel>("UiDuelPanel", ArenaMessage::EnterDuelBattleNotify, duelEnterBody, 1),
    BattleDisplayHost<UiRaidPanel>("UiRaidPanel", ArenaMessage::EnterRaidBattleNotify, raidEnterBody, 2,
                                   GameMessage::RaidStatusNotify, raidStatusBody),
};

struct HudSmoke : eng::test::SmokeInWorld {};

TEST_F(HudSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kHudSmokeRows); }

TEST_F(HudSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) {
    eng::test::ExpectHostRowsDistinct(kHudSmokeHosts);
    gWalked = &w;
    // The displays' taps once before the walk, so that what the game keeps
    // for the run (the character screen, skeleton templates) is there when
    // the walk counts.
    for (const eng::test::HostSmokeRow& row : kHudSmokeHosts) {
        if (!row.play) continue;
        eng::Node* host = row.make(scene());
        w.h().step(1);
        row.play(w.h(), host);
        if (row.close) row.close(host);
        w.h().step(2);
    }
    walk(kHudSmokeHosts);
    gWalked = nullptr;
}

TEST(HudSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kHudSmokeRows, HudPanelRows());
}

}  // namespace hud_smoke_test
