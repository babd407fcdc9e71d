// Every level gate compares the content level with its limit, never the
// level shown as "Lv.": each gate tried with the content level one below
// its limit and the shown level at it (refused), then the other way round
// (let through), on the logged-in player in the lobby or in a battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Arena/ArenaPanel.h"
#include "Classes/Events/CastlePanel.h"
#include "Classes/Events/EventTabPanel.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Events/QuestInProgressInfoPanel.h"
#include "Classes/Hud/ActionSkillSlotWidget.h"
#include "Classes/Hud/DropDownMenuListPanel.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/TutorialScripts.h"
#include "Classes/Scenes/WorldScene.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Events/CastleTables.h"
#include "tests/game/Events/EventWindowTables.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/GameInScene.h"
#include "tests/support/HudSkillTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace content_level_gates_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

// The creature id of the logged-in player in the battle. The entry message and the skill widget
// must use the same one.
constexpr int16_t kMine = 5;

std::string text(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

// The logged-in world together with what a gate can be judged by: the calls that opened panels
// and, in a battle, the skill widget. The gates use it for both of their tries, so what the first
// leaves behind is still there for the second.
struct GateWorld {
    std::unique_ptr<WorldFixture> w;
    std::vector<std::string> opened;
    std::unique_ptr<ActionSkillSlotWidget> skills;

    // The observer captures this object, so it must stay at one address while it is registered.
    // When the world is not ready the constructor stops early, and the test has to check ready()
    // before using anything else.
    GateWorld() : w(std::make_unique<WorldFixture>(WorldPlayer::Default(), WorldStage::InWorld)) {
        if (!w->ready()) return;
        PanelManager::GetInstance()->SetOpenerObserver([this](const std::string& c) { opened.push_back(c); });
    }
    // The widget goes first, while the world it was built in still stands. The observer is removed
    // before the list it writes to is destroyed; otherwise a panel opened during the world's
    // teardown would write into a dead list. Asking Exists() first avoids reaching for a manager
    // that is already gone.
    ~GateWorld() {
        skills.reset();
        if (PanelManager::Exists()) PanelManager::GetInstance()->SetOpenerObserver(nullptr);
    }

    // Both levels as the server's level-up notice carries them.
    void levels(int16_t shown, int32_t content) {
        // The message carries the content level first and the shown level second, the reverse of
        // this method's parameters. The skill point level is read from the player's record and
        // sent back, so that it does not change with the levels.
        PacketBuilder b(GameMessage::LevelUpNotify);
        b.i32(content).i16(shown).i64(0).i64(100).i32(0).i16(w->user()->GetRecord().spLevel()).i32(0).i32(100).i32(0);
        PacketBase p = b.packet();
        w->world()->ProcessPacket(&p);
    }
    // Compares the whole text of the call, arguments included, so "ShowKingdomQuestPanel(false)"
    // does not match the same opener called with true. It finds a call anywhere since the list was
    // last cleared.
    bool openedOne(const std::string& call) const {
        return std::find(opened.begin(), opened.end(), call) != opened.end();
    }
    bool told(const std::string& message) const {
        return GameController::GetInstance()->checkSameSystemMessage(message);
    }

    UiLobbyPanel* lobby() const { return w->scene()->GetUiWorld()->lobbyPanel(); }
    // A building area brought to the middle of the screen, then tapped.
    bool tapArea(const char* name) {
        eng::Node* area = eng::test::FindNode(lobby(), name);
        if (!area) return false;
        // Each round measures how far the area's centre is from 640, the middle of a screen 1280
        // wide, and scrolls by that distance: a centre at 900 gives -260. It is repeated because
        // the area need not move by exactly the distance asked, and the next round corrects what
        // remains.
        for (int i = 0; i < 4; ++i) {
            lobby()->updateParallaxNode(640 - eng::test::Headless::worldCentre(area).x);
            lobby()->UpdateUi(0);
            w->h().step(1);
        }
        return w->h().tap(area);
    }
    bool tap(const char* name) { return w->h().tap(eng::test::FindNode(lobby(), name)); }

    // In a hunting battle with the HUD's skill deck and the skill buttons.
    void enterBattle() {
        // The tables are loaded before the deck is given, since the deck's skills refer to their
        // rows.
        fixtures::hud_skills::LoadHudSkillTables();
        fixtures::hud_skills::GiveHudSkillDeck(*w->user());
        battle_bodies::UserSpec me;
        // The user number is that of the logged-in player, so the entry message describes this
        // player and not a stranger.
        me.userNo = w->player().userId;
        me.name = "Hero";
        me.creature.play = battle_bodies::PlayInfo{kMine, 2, 100, 0, 100, 300, 300};
        const battle_bodies::WireBody body = battle_bodies::regionEnter(11, 3, {me}, {});
        // The body is kept in a variable of its own so that it lives until the packet made from it
        // has been processed.
        PacketBase enter = body.view(ArenaMessage::EnterRegionBattleNotify);
        w->world()->ProcessPacket(&enter);
        eng::Node* parent = eng::create<eng::Node>();
        parent->setContentSize(eng::Size(1280, 720));
        eng::test::gc()->currentScene()->addChild(parent, 10000);
        skills = std::make_unique<ActionSkillSlotWidget>();
        skills->Init(parent, eng::Vec2(640, 360), false);
        skills->ownerCreatureId = kMine;
    }
    // Builds the slots anew from the player's present levels. The gates call it on each try,
    // because the widget was created before the levels were changed.
    void refreshSkills() {
        skills->ClearAll();
        skills->UpdateActionSkillSlot();
        skills->UpdatePaladinActionSkillSlot();
    }
    size_t skillRequests() const {
        // The frames are hex text, two characters to a byte. The message id is in the third and
        // fourth bytes, low byte first, so the pairs are swapped before reading: "2c" then "01"
        // gives "012c", which is 300. Frames shorter than 8 characters have no full id and are
        // passed over.
        size_t n = 0;
        for (const std::string& f : w->sent("arena"))
            if (f.size() >= 8 && unsigned(std::stoul(f.substr(6, 2) + f.substr(4, 2), nullptr, 16)) ==
                                     unsigned(ArenaMessage::SkillReq))
                ++n;
        return n;
    }
    // Looked up afresh on each call, as the panel is hidden between the two tries. The result is
    // null when no castle panel is there, so callers check it.
    CastlePanel* castle() const {
        return dynamic_cast<CastlePanel*>(PanelManager::GetInstance()->GetPanel(PanelType::CastlePanel));
    }
};

// One level gate: how to set its limit, what it needs beforehand and how to try it. The test runs
// prepare once, then pass twice with the two levels exchanged, so pass must give a true answer
// again after an earlier try.
struct Gate {
    const char* name;
    // The rule set to the limit; null for a gate on a fixed level.
    const char* rule;
    // The lowest level let through.
    int32_t limit;
    void (*prepare)(GateWorld&);
    // Tries the gate once; true when the player was let through.
    bool (*pass)(GateWorld&);
};

// Stands in for gates that need no preparation, so the test can call prepare without checking for
// null.
void nothing(GateWorld&) {}

// The tap must land and the panel's opener must be called. A tap that misses also counts as
// refused, which is why the second try, where the gate must open, is needed to give the first its
// meaning.
bool arena(GateWorld& g) { return g.tapArea("arenaArea") && g.openedOne("ShowArenaPanel()"); }
bool temple(GateWorld& g) { return g.tapArea("templeArea") && g.openedOne("ShowTemplePanel()"); }
bool pet(GateWorld& g) { return g.tapArea("petArea") && g.openedOne("ShowMyPetPanel()"); }
bool guildHall(GateWorld& g) { return g.tapArea("guildArea") && g.openedOne("ShowGuildPanel()"); }
// A player whose data is not saved to the cloud yet; the world map's
// tutorials, which would hold the screen after the hunting button, are
// behind the player.
void notSavedToCloud(GateWorld&) {
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    stored->SaveisSaveId(0);
    stored->SaveTutorial(TUTORIAL_WORLD_MAP);
    stored->SaveTutorial(TUTORIAL_REGION_SELECTION);
}
// Being let through means that the invitation comes in place of the world map, so the map's opener
// must not have been called as well.
bool cloudInvitation(GateWorld& g) {
    return g.tap("hunting") && g.openedOne("ShowSaveDataToCloudPopupPanel()") && !g.openedOne("ShowWorldMap()");
}
// The friend icon is built hidden; shown, its touch area takes the tap.
bool friendIcon(GateWorld& g) {
    eng::Node* icon = eng::test::FindNode(g.lobby(), "icon_friend.png");
    if (!icon) return false;
    icon->setVisible(true);
    return g.tap("LOBBY_FRIEND_TEXT_button") && g.openedOne("ShowFriend()");
}
// Chooses the friends entry by calling the menu's handler, not by a tap, so the position of the
// entry on the screen plays no part.
bool menuFriends(GateWorld& g) {
    g.lobby()->showDropDownMenuListPanel();
    DropDownMenuListPanel* menu = g.lobby()->dropDownMenuPanel();
    if (!menu) return false;
    menu->showMenuListPanel(DropDownMenuListPanel::ENTRY_FRIEND);
    g.lobby()->showDropDownMenuListPanel();
    return g.openedOne("ShowFriend()");
}
// The box is updated first so that it reflects the levels just set. The check button must lead to
// the kingdom quests; opening the castle panel counts as refused.
bool questBox(GateWorld& g) {
    g.lobby()->updateQuestInProgressInfoPanel();
    QuestInProgressInfoPanel* box = g.lobby()->questInProgressPanel();
    if (!box || !g.w->h().tap(eng::test::FindNode(box, "check"))) return false;
    return g.openedOne("ShowKingdomQuestPanel(false)") && !g.openedOne("ShowCastlePanel()");
}
// Marks the content as released, so that only the level can refuse the player.
void rankerCutReleased(GateWorld&) {
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENTS_RELEASE,
                           {{"contents_type", "CONTENTS_RANKER_CUT"}, {"release", "y"}});
}
// The entry is touched directly and no further panel is looked for: the gate is open when the
// arena panel has taken on the ranker cut as its action state.
bool rankerCut(GateWorld& g) {
    ShowArenaPanel();
    auto* panel = dynamic_cast<ArenaPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ArenaPanel));
    if (!panel) return false;
    panel->TouchEntry(ArenaPanel::kRankerCut);
    return panel->GetActionState() == ArenaPanel::kRankerCut;
}
// The growth-support package and the tutorial after which it is offered.
void growthSupportOffered(GateWorld&) {
    eng::test::AddTableRows(&CommonData::LoadPackage,
                            eng::test::OneRecord({{"iap_data_id", "500"}, {"purchase_limit", "1"}}));
    GameManager::GetInstance()->GetStoredData()->SaveTutorial(TUTORIAL_FIRST_REINCARNATION);
}
// A reincarnated player arriving in the lobby, not offered the package today.
bool growthSupportOffer(GateWorld& g) {
    g.w->world()->AddNotification(NotificationType(5));
    // Set back to 0 on each try, so that an offer made in an earlier one does not count as
    // today's.
    GameManager::GetInstance()->GetStoredData()->SaveNewbiePackageLastTime(0);
    battle_bodies::UserSpec me;
    me.userNo = g.w->player().userId;
    const battle_bodies::WireBody body = battle_bodies::regionEnter(7, 0, {me}, {});
    PacketBase enter = body.view(ArenaMessage::EnterRegionBattleNotify);
    // The entry message goes to the lobby panel itself, unlike in enterBattle, where the world
    // receives it.
    g.lobby()->ProcessPacket(&enter);
    return g.openedOne("ShowNewbieGrowthSupportPackage()");
}
void castleTables(GateWorld&) {
    castle_tables::AddCastleTables();
    castle_tables::AddCastleTexts();
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENTS_RELEASE,
                           {{"contents_type", "CONTENTS_KINGDOM_QUEST"}, {"release", "y"}});
}
bool castleKingdomQuests(GateWorld& g) {
    ShowCastlePanel();
    CastlePanel* c = g.castle();
    if (!c) return false;
    c->TouchMenu(CastlePanel::ACTION_KINGDOM_QUEST);
    return c->actionState() == CastlePanel::ACTION_KINGDOM_QUEST;
}
// The review request is tied to leaving the castle, so the panel is opened only to be closed with
// its back button.
bool storeReview(GateWorld& g) {
    ShowCastlePanel();
    if (!g.castle()) return false;
    g.castle()->TouchBack();
    return g.openedOne("ShowRequestStar()");
}
void eventTables(GateWorld&) {
    eng::test::AddEventScheduleTables();
    eng::test::AddEventRankingTables();
}
// Past the growth support the daily tab counts down to the bonus's end
// instead of offering the all-day buff.
bool pastGrowthSupport(GateWorld& g) {
    ShowEventTabPanel();
    // One frame passes before the window's contents are looked at.
    g.w->frame();
    auto* window = dynamic_cast<EventTabPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::EventTabPanel));
    // Each step down to the label may be missing, and a null at any of them ends in false. The box
    // and the label share the name "dailyTime", so the label is searched for by type inside the
    // box.
    EventDailyPanel* daily = window ? window->DailyTab() : nullptr;
    eng::Node* box = daily ? daily->Named("dailyTime") : nullptr;
    auto* time = box ? eng::test::FindNode<eng::Label>(box, "dailyTime") : nullptr;
    return time && time->isVisible();
}
// Let through here means that the check acts on the player: 410 touches bring the warning at
// content level 5001 and must not at 5000.
bool touchRateCheck(GateWorld& g) {
    // Each touch elsewhere: the same place touched fast is another check.
    for (int i = 0; i < 410; ++i) GameController::GetInstance()->AddTouchInfo(eng::Vec2(float(i), 7));
    return g.openedOne("ShowMacroWarning()");
}
void battle(GateWorld& g) { g.enterBattle(); }
bool fourthSkillSlot(GateWorld& g) {
    g.refreshSkills();
    // Slots are counted from 0, so 3 is the fourth.
    return !g.skills->Slot(3).lock->isVisible();
}
bool paladinLock(GateWorld& g) {
    g.refreshSkills();
    return !g.skills->PaladinSlot().lock->isVisible();
}
bool paladinMask(GateWorld& g) {
    g.refreshSkills();
    // The timer is set to full by hand, so any value below 100 a moment later shows that RunAction
    // started it. On a locked slot it stays at 100.
    g.skills->PaladinSlot().maskTimer->setPercentage(100);
    g.skills->RunAction();
    g.w->h().advance(1);
    return g.skills->PaladinSlot().maskTimer->percentage() < 100;
}
bool paladinPress(GateWorld& g) {
    g.refreshSkills();
    g.skills->ClearAll();
    // The sent frames include those of earlier tries, so the press is judged by the growth in
    // requests and not by their number.
    const size_t before = g.skillRequests();
    if (!g.w->h().tap(g.skills->PaladinSlot().button)) return false;
    // Two frames give the pressed button time to send its request before the count is taken again.
    g.w->frame();
    g.w->frame();
    return g.skillRequests() > before;
}

// The fixture's shown level and content level are 31 and 40; each gate's
// limit is set between or away from them so that either level may be the
// one at the limit.
const Gate kGates[] = {
    {"LobbyArena", "training_entrance_level_limit", 36, nothing, arena},
    {"LobbyTemple", "paladin_level_limit", 36, nothing, temple},
    {"LobbyPet", "pet_entrance_level_limit", 36, nothing, pet},
    {"LobbyGuild", "guild_admission_level_limit", 36, nothing, guildHall},
    {"LobbyCloudInvitation", nullptr, 100, notSavedToCloud, cloudInvitation},
    {"LobbyFriendIcon", nullptr, 30, nothing, friendIcon},
    {"MenuFriendsEntry", nullptr, 30, nothing, menuFriends},
    {"LobbyGrowthSupportOffer", nullptr, 30, growthSupportOffered, growthSupportOffer},
    {"QuestBoxCheck", "kingdom_quest_level_limit", 36, nothing, questBox},
    {"ArenaRankerCut", "ranker_cut_entrance_level_limit", 36, rankerCutReleased, rankerCut},
    {"CastleKingdomQuests", "kingdom_quest_level_limit", 36, castleTables, castleKingdomQuests},
    {"CastleStoreReview", nullptr, 60, castleTables, storeReview},
    {"EventDailyGrowthSupport", "growing_support_level", 36, eventTables, pastGrowthSupport},
    {"TouchRateCheck", nullptr, 5001, nothing, touchRateCheck},
    {"FourthSkillSlot", "action_skill_slot_4_level_limit", 36, battle, fourthSkillSlot},
    {"PaladinLock", "paladin_level_limit", 36, battle, paladinLock},
    {"PaladinMask", "paladin_level_limit", 36, battle, paladinMask},
    {"PaladinPress", "paladin_level_limit", 36, battle, paladinPress},
};

// Found by gtest through the argument's namespace, so a failing test prints the gate's name and
// not the bytes of the struct.
void PrintTo(const Gate& gate, std::ostream* os) { *os << gate.name; }

struct ContentLevelGate : ::testing::TestWithParam<Gate> {};

// With a limit of 36 the first try has shown level 36 and content level 35, the second 35 and 36.
// A gate that read the shown level would fail both expectations, and one that ignored levels would
// fail one of them.
TEST_P(ContentLevelGate, OpensAtTheContentLevelWhateverTheShownLevel) {
    const Gate& gate = GetParam();
    GateWorld g;
    ASSERT_TRUE(g.w->ready()) << g.w->error();
    gate.prepare(g);
    // A gate on a fixed level has no rule to set; its limit must then equal the level fixed in the
    // game's code.
    if (gate.rule) eng::test::SetRules({{gate.rule, std::to_string(gate.limit)}});

    g.levels(int16_t(gate.limit), gate.limit - 1);
    // Cleared after the levels are sent, since the level-up itself may open panels that must not
    // be taken for the gate's answer.
    g.opened.clear();
    EXPECT_FALSE(gate.pass(g)) << "refused with the content level below the limit, shown at it";
    // Closes whatever the refused try opened and lets a frame pass, so that nothing of it covers
    // the screen or is mistaken for the result of the second try.
    PanelManager::GetInstance()->HideAllPanel();
    g.w->frame();

    g.levels(int16_t(gate.limit - 1), gate.limit);
    g.opened.clear();
    EXPECT_TRUE(gate.pass(g)) << "let through with the content level at the limit, shown below";
    PanelManager::GetInstance()->HideAllPanel();
}

INSTANTIATE_TEST_SUITE_P(EveryGate, ContentLevelGate, ::testing::ValuesIn(kGates),
                         [](const ::testing::TestParamInfo<Gate>& info) { return std::string(info.param.name); });

}  // namespace content_level_gates_test
