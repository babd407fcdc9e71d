// The panels of the panel framework's own table once through their life on
// the world scene of a logged-in player (tests/support/PanelSmoke.h), the hosts of this folder that
// sit in no slot, and the walk's own checks. Each folder with panels keeps
// its table in tests/game/<Folder>/<Folder>SmokeTest.cpp; a panel that comes
// into the game adds its rows there: its slot, the state it is seen in and a
// call of its opener with arguments a player could give it.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/BackButtonPanel.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelsPanels.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/SceneType.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::GameInScene;
using eng::test::HostSmokeRow;
using eng::test::RecordingPanels;
using eng::test::SlotSmokeRow;

void goldReceived(PanelManager&) { ShowItemReceiveEffectPanel(1, 0, 0, 1234567); }

// A piece of no equipment type plays with an empty frame.
void noTypeUnique(PanelManager&) {
    EquipmentManager* equipment = World::GetInstance()->GetUser()->GetEquipmentManager();
    if (!equipment->GetEquipment(7001)) equipment->Add(eng::test::WorldPlayer::Piece(7001, 0, 0), false);
    ShowGetUniqueAnimationPanel(7001, false);
}

// The panels of Classes/Panels/PanelsPanels.cpp, a row per state.
const std::vector<SlotSmokeRow> kPanelsSmokeRows = {
    {PanelType::ItemReceiveEffectPanel, "gold", goldReceived},
    {PanelType::RequestStarPanel, "asked",
     [](PanelManager& pm) {
         // Asked once a phone: the row asks again on a phone not yet asked.
         eng::test::ClearReviewAsked();
         ShowRequestStar();
     }},
    {PanelType::HelpPanel, "potion", [](PanelManager& pm) { ShowHelp("potion", 1.0f, 0, 0); }},
    {PanelType::RandomProbInfoPanel, "costume", [](PanelManager& pm) { ShowRandomProbInfoPanel("costume_group_set", 1); }},
    // The soul stone, a grocery row of the fixture tables with its texts.
    {PanelType::ItemSimpleInfoPanel, "item",
     [](PanelManager& pm) { ShowItemInfo(fixtures::world_rows::kSoulStone, eng::Vec2(640, 360)); }},
    {PanelType::GetUniqueAnimationPanel, "no-type", noTypeUnique},
    {PanelType::PrologueAnimationPanel, "start", [](PanelManager& pm) { ShowProloguePanel(); }},
};

// The hosts of this folder that sit in no slot.
const std::vector<HostSmokeRow> kPanelsSmokeHosts = {
    // The on-screen back button, built on the world scene in the lobby, is
    // shown at once; its tap is the world scene's back key (the quit popup
    // shown and hidden again).
    {"BackButtonPanel", "lobby",
     [](eng::Node* scene) -> eng::Node* {
         World* world = World::GetInstance();
         world->SetGameType(GameType::Region);
         world->SetRegionId(0);
         world->SetLobbyHudReady();
         BackButtonPanel* panel = eng::create<BackButtonPanel>();
         if (!panel) return nullptr;
         panel->Init(scene);
         panel->ShowPanel();
         panel->UpdateUi(0);
         return panel;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         auto* panel = static_cast<BackButtonPanel*>(host);
         eng::Node* back = eng::test::FindNode(panel, "back");
         ASSERT_NE(back, nullptr);
         EXPECT_TRUE(h.isShown(back));
         GameController* gc = GameController::GetInstance();
         // The player's plate of the HUD lies over the button's place: the
         // button is tapped with the HUD put away.
         UiWorld* hud = static_cast<WorldScene*>(gc->currentScene())->GetUiWorld();
         if (hud) hud->SetVisible(false);
         ASSERT_TRUE(h.tap(back));
         EXPECT_TRUE(gc->IsClosePopupShowing());
         ASSERT_TRUE(h.tap(back));
         EXPECT_FALSE(gc->IsClosePopupShowing());
         if (hud) hud->SetVisible(true);
         panel->OnKeyReleased(eng::KeyCode::BACK, nullptr);
         EXPECT_EQ(panel->lastKeyCode(), eng::KeyCode::BACK);
     },
     {}},
    // The NPC talk box, with its page typed out.
    {"NpcDialoguePanel", "talking",
     [](eng::Node* scene) -> eng::Node* {
         NpcDialoguePanel* talk = eng::create<NpcDialoguePanel>();
         if (!talk) return nullptr;
         talk->Init(scene);
         EXPECT_FALSE(talk->isVisible()) << "built hidden";
         talk->SetNpcId(1);
         talk->AddText("Welcome, traveller.");
         talk->ShowPanel();
         return talk;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         auto* talk = static_cast<NpcDialoguePanel*>(host);
         for (int i = 0; i < 60; ++i) {
             talk->UpdateUi(1.0f / 60);
             h.step(1);
         }
         EXPECT_TRUE(talk->isVisible());
         EXPECT_TRUE(h.isShown(eng::test::FindNode(talk, "window")));
         EXPECT_EQ(eng::test::FindNode<eng::Label>(talk, "text")->text(), "Welcome, traveller.");
         h.panelScreenshot(eng::test::SmokePictureName("NpcDialoguePanel", "typed-out"));
     },
     [](eng::Node* host) {
         static_cast<NpcDialoguePanel*>(host)->HidePanel(false);
         eng::releaseAtFrameEnd(host);
     }},
    // The page read out to its end: the next mark up. A host that queues
    // pages types them on every frame, as the tutorial does.
    eng::test::AnimatedHost<NpcDialoguePanel>(
        "NpcDialoguePanel", "page-ended", 1.2f,
        [](NpcDialoguePanel* talk) {
            talk->SetNpcId(1);
            talk->AddText("Welcome, traveller.");
            talk->ShowPanel();
            talk->schedule([talk](float dt) { talk->UpdateUi(dt); }, 0, "typing");
        },
        {},
        [](eng::test::Headless& h, eng::Node* host) {
            EXPECT_TRUE(h.isShown(eng::test::FindNode(host, "next")));
            EXPECT_EQ(eng::test::FindNode<eng::Label>(host, "text")->text(), "Welcome, traveller.");
        }),
    // The one-shot effects of this folder's slots once their pieces stand:
    // the unique piece's frame (0.4 s), the reward's title, icon and line
    // (0.17 s), the prologue's first caption (0.2 s into its first scene)
    // and the talk window of its sixth scene (40.5 s and 0.2 s).
    eng::test::AnimatedSlot(PanelType::GetUniqueAnimationPanel, "no-type-framed", 0.5f, noTypeUnique,
                            [](eng::test::Headless& h, eng::Node* host) {
                                EXPECT_TRUE(h.isShown(eng::test::FindNode(host, "frame")));
                                EXPECT_FALSE(h.isShown(eng::test::FindNode(host, "name")));
                            }),
    eng::test::AnimatedSlot(PanelType::ItemReceiveEffectPanel, "gold-revealed", 0.3f, goldReceived,
                            [](eng::test::Headless& h, eng::Node* host) {
                                for (const char* piece : {"title", "icon", "description"})
                                    EXPECT_TRUE(h.isShown(eng::test::FindNode(host, piece))) << piece;
                            }),
    eng::test::AnimatedSlot(PanelType::PrologueAnimationPanel, "first-caption", 0.5f,
                            [](PanelManager&) { ShowProloguePanel(); },
                            [](eng::test::Headless& h, eng::Node* host) {
                                EXPECT_TRUE(h.isShown(eng::test::FindNode(host, "caption")));
                                EXPECT_FALSE(h.isShown(eng::test::FindNode(host, "talkWindow")));
                            }),
    eng::test::AnimatedSlot(PanelType::PrologueAnimationPanel, "talk-window", 41.0f,
                            [](PanelManager&) { ShowProloguePanel(); },
                            [](eng::test::Headless& h, eng::Node* host) {
                                EXPECT_TRUE(h.isShown(eng::test::FindNode(host, "caption")));
                                EXPECT_TRUE(h.isShown(eng::test::FindNode(host, "talkWindow")));
                            }),
};

// The walk's own tests run on the world scene with no server.
struct PanelSmoke : ::testing::Test {
    GameInScene game{SceneType::World};
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        game.h.step(1);
    }
};

struct PanelsSmoke : eng::test::SmokeInWorld {};

TEST_F(PanelsSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kPanelsSmokeRows); }

TEST_F(PanelsSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) { walk(kPanelsSmokeHosts); }

TEST(PanelSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kPanelsSmokeRows, PanelsPanelRows());
    eng::test::ExpectHostRowsDistinct(kPanelsSmokeHosts);
}

// The table functions a text names ("ShopsPanelRows()"), each once.
std::set<std::string> tableCalls(const std::string& text) {
    std::set<std::string> out;
    static const std::regex call(R"(\b([A-Z]\w*PanelRows)\(\))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1].str());
    return out;
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each folder's table of the game has its smoke table: the tables
// GamePanelTables() lists (Classes/Panels/PanelCatalogue.cpp) are the ones
// the folders' smoke tests hold their rows to (ExpectRowsCoverTable in
// tests/game/<Folder>/*SmokeTest.cpp), read from the sources, so a folder
// table that joins the game needs its smoke table and nothing else.
TEST(PanelSmokeTable, EveryFolderTableOfTheGameHasItsSmokeTable) {
    const std::filesystem::path root = eng::test::sourceDir();
    const std::string catalogue = readText(root / "Classes/Panels/PanelCatalogue.cpp");
    const size_t body = catalogue.find("std::vector<PanelRowSpan> GamePanelTables() {");
    ASSERT_NE(body, std::string::npos);
    const std::set<std::string> game = tableCalls(catalogue.substr(body, catalogue.find("\n}", body) - body));
    EXPECT_EQ(game.size(), GamePanelTables().size()) << "each table of the game read from its list once";
    std::set<std::string> smoked;
    static const std::regex guard(R"(ExpectRowsCoverTable\([^;]*?\b([A-Z]\w*PanelRows)\(\)\))");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "tests/game")) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 13 || name.compare(name.size() - 13, 13, "SmokeTest.cpp") != 0) continue;
        const std::string text = readText(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), guard); it != std::sregex_iterator(); ++it)
            smoked.insert((*it)[1].str());
    }
    EXPECT_EQ(game, smoked) << "a folder table of the game needs its smoke table, and a smoke table its folder";
    // And those tables fill every slot the game fills.
    std::set<int> rows;
    for (const PanelRowSpan& t : GamePanelTables())
        for (size_t i = 0; i < t.count; ++i) rows.insert(int(t.rows[i].type));
    GameInScene game2{SceneType::World};
    ASSERT_TRUE(game2.ready());
    std::set<int> filled;
    for (PanelType t : PanelManager::GetInstance()->Catalogue().Filled()) filled.insert(int(t));
    EXPECT_EQ(rows, filled);
}

// The walk itself, over recording panels of each kind of stacking: counted,
// the NPC panels' fixed 110, the party bonus panel's fixed 120, opened by
// plain and by data openers.
TEST_F(PanelSmoke, TheWalkPassesEveryKindOfStacking) {
    RecordingPanels rec;
    rec.fill({PanelType::HelpPanel, PanelType::ForgePanel, PanelType::BuffPartyInfoPanel,
              PanelType::ServerMaintenaceNoticePanel, PanelType::StampDetailPanel});
    const SlotSmokeRow walks[] = {
        {PanelType::HelpPanel, "recording", [](PanelManager& pm) { pm.ShowSlot(PanelType::HelpPanel); }},
        {PanelType::ForgePanel, "recording", [](PanelManager& pm) { pm.ShowSlot(PanelType::ForgePanel); }},
        {PanelType::BuffPartyInfoPanel, "recording", [](PanelManager& pm) { pm.ShowSlot(PanelType::BuffPartyInfoPanel); }},
        {PanelType::ServerMaintenaceNoticePanel, "recording", [](PanelManager& pm) { ShowServerMaintenanceNotice(); }},
        {PanelType::StampDetailPanel, "recording", [](PanelManager& pm) { ShowStampDetailPanel(2); }},
    };
    for (const SlotSmokeRow& w : walks) {
        eng::test::SmokeSlot(game.h, game.scene(), w);
        EXPECT_FALSE(HasFailure());
    }
    std::vector<std::string> taps;
    for (const std::string& l : rec.lines())
        if (l.rfind("tap ", 0) == 0) taps.push_back(l);
    EXPECT_EQ(taps.size(), 10u) << "each panel's centre button was hit, warming up and checked";
}

// A panel that takes a z-order the manager cannot give back, and one that
// leaves a node behind when it goes: the walk reports both.
class KeepsItsZOrder : public PanelBase {
public:
    void Init(eng::Node* parent) override {
        AttachAt(parent, PanelManager::GetInstance()->GetCurrentZOrder());
        BuildNodes(this, {NineSliceRow("popup_window.png", Points(300, 200), {0.5f, 0.5f}, 1)});
        rootNode = children()[0];
        HidePanel(false);
    }
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float) override {}
};
class LeavesANode : public KeepsItsZOrder {
public:
    void Init(eng::Node* parent) override {
        AttachCounted(parent);
        BuildNodes(this, {NineSliceRow("popup_window.png", Points(300, 200), {0.5f, 0.5f}, 1)});
        rootNode = children()[0];
        // Left on the scene, not on the panel.
        parent->addChild(eng::create<eng::Sprite>(), 1);
        HidePanel(false);
    }
};
const PanelRow kKeepsRow{PanelType::CouponPanel, "KeepsItsZOrder", &MakePanel<KeepsItsZOrder>};
const PanelRow kLeavesRow{PanelType::CouponPanel, "LeavesANode", &MakePanel<LeavesANode>};

TEST_F(PanelSmoke, TheWalkCatchesACounterNotGivenBackAndAnObjectLeftAlive) {
    PanelManager* pm = PanelManager::GetInstance();
    const PanelRow* old = pm->PutPanelRow(PanelType::CouponPanel, &kKeepsRow);
    const SlotSmokeRow row{PanelType::CouponPanel, "walk", [](PanelManager& p) { p.ShowSlot(PanelType::CouponPanel); }};
    EXPECT_NONFATAL_FAILURE(eng::test::SmokeSlot(game.h, game.scene(), row), "back where it was");
    pm->PutPanelRow(PanelType::CouponPanel, &kLeavesRow);
    EXPECT_NONFATAL_FAILURE(eng::test::SmokeSlot(game.h, game.scene(), row), "left alive");
    pm->PutPanelRow(PanelType::CouponPanel, old);
}

// A host that leaves a node on the scene when it goes, and one that never
// shows: the host walk reports both.
TEST_F(PanelSmoke, TheHostWalkCatchesAnObjectLeftAliveAndAHostNotShown) {
    const HostSmokeRow leaves{"LeavesANodeOnTheScene", "walk",
                              [](eng::Node* scene) -> eng::Node* {
                                  eng::Node* host = eng::create<eng::Node>();
                                  scene->addChild(host, 1);
                                  scene->addChild(eng::create<eng::Sprite>(), 1);
                                  return host;
                              },
                              {},
                              [](eng::Node* host) { host->removeFromParent(); }};
    EXPECT_NONFATAL_FAILURE(eng::test::SmokeHost(game.h, game.scene(), leaves), "left alive");
    const HostSmokeRow hidden{"StaysHidden", "walk",
                              [](eng::Node* scene) -> eng::Node* {
                                  eng::Node* host = eng::create<eng::Node>();
                                  host->setVisible(false);
                                  scene->addChild(host, 1);
                                  return host;
                              },
                              {},
                              [](eng::Node* host) { host->removeFromParent(); }};
    EXPECT_NONFATAL_FAILURE(eng::test::SmokeHost(game.h, game.scene(), hidden), "shown on the scene");
}

// What reads as a format's placeholder left in a shown text, and what reads
// as text.
TEST(PanelSmokeTexts, APlaceholderIsAConversionLeftInTheText) {
    const std::pair<const char*, bool> cases[] = {
        {"Left today: %d/%d", true}, {"%lld gold earned", true}, {"Lv.%02d", true},  {"%.1f%%", true},
        {"Hi %s", true},             {"100%", false},            {"50% off", false}, {"%% done", false},
        {"5 min", false},            {"", false},                {"%", false},       {"80%.", false},
    };
    for (const auto& [text, unfilled] : cases) EXPECT_EQ(eng::test::HasUnfilledFormat(text), unfilled) << text;
}

// A host that shows a text with its placeholder, and one that names a
// missing alias: the host walk reports both; a table row that names no
// alias (the bare "Invalid : ") and a hidden text are no fault of the
// picture.
TEST_F(PanelSmoke, TheHostWalkCatchesAnUnfilledFormatAndAMissingAlias) {
    auto showing = [](std::vector<std::pair<std::string, bool>> texts) {
        return [texts](eng::Node* scene) -> eng::Node* {
            eng::Node* host = eng::create<eng::Node>();
            scene->addChild(host, 1);
            for (const auto& [text, shown] : texts) {
                eng::Label* l = eng::Label::create(text, "", 20);
                l->setPosition(eng::Vec2(640, 360));
                l->setVisible(shown);
                host->addChild(l, 1);
            }
            return host;
        };
    };
    const auto gone = [](eng::Node* host) { host->removeFromParent(); };
    const HostSmokeRow format{"ShowsAFormat", "walk", showing({{"Left today: %d/%d", true}}), {}, gone};
    EXPECT_NONFATAL_FAILURE(eng::test::SmokeHost(game.h, game.scene(), format), "Left today: %d/%d");
    const HostSmokeRow missing{"ShowsAnAlias", "walk", showing({{"Invalid : SOME_TEXT", true}}), {}, gone};
    EXPECT_NONFATAL_FAILURE(eng::test::SmokeHost(game.h, game.scene(), missing), "SOME_TEXT");
    const HostSmokeRow fine{"ShowsNoFault", "walk",
                            showing({{"Invalid :  x2", true}, {"Left today: %d/%d", false}, {"3 of 5 left", true}}),
                            {}, gone};
    eng::test::SmokeHost(game.h, game.scene(), fine);
    EXPECT_FALSE(HasFailure());
}

// A text revealed with a placeholder a while after the start, a host that
// hides before its pieces stand and an effect that has closed itself by
// the time asked: the first frame sees no fault, the picture once it
// stands reports each.
TEST_F(PanelsSmoke, ThePictureOnceItStandsCatchesALateFaultAndAnEffectGoneBeforeItsTime) {
    auto revealing = [](std::function<void(eng::Node* host, eng::Node* text)> reveal) {
        return [reveal](eng::Node* scene) -> eng::Node* {
            eng::Node* host = eng::create<eng::Node>();
            scene->addChild(host, 1);
            eng::Label* l = eng::Label::create("Lv.%d", "", 20);
            l->setPosition(eng::Vec2(640, 360));
            l->setVisible(false);
            host->addChild(l, 1);
            host->scheduleOnce([host, l, reveal](float) { reveal(host, l); }, 0.2f, "reveal");
            return host;
        };
    };
    const auto gone = [](eng::Node* host) { host->removeFromParent(); };
    const HostSmokeRow late = eng::test::PicturedOnceItStands(
        {"RevealsAFormat", "late", revealing([](eng::Node*, eng::Node* text) { text->setVisible(true); }), {}, gone},
        0.5f);
    EXPECT_NONFATAL_FAILURE(eng::test::SmokeHost(w.h(), scene(), late), "Lv.%d");
    const HostSmokeRow early = eng::test::PicturedOnceItStands(
        {"HidesEarly", "late", revealing([](eng::Node* host, eng::Node*) { host->setVisible(false); }), {}, gone},
        0.5f);
    EXPECT_NONFATAL_FAILURE(eng::test::SmokeHost(w.h(), scene(), early), "still shown");
    // The unique effect closes its slot 4.5 s after it starts.
    const HostSmokeRow closed =
        eng::test::AnimatedSlot(PanelType::GetUniqueAnimationPanel, "past-its-close", 5.0f, noTypeUnique);
    EXPECT_NONFATAL_FAILURE(eng::test::SmokeHost(w.h(), scene(), closed), "closed before");
}

}  // namespace
