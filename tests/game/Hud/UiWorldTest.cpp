// The HUD root on the world scene of a logged-in player, built with
// recording displays: the message table (id and game type in, the
// displays and the panels handed it, in order), the raid notice that is
// not out, the tab events, the battle enters switching displays and
// buttons, and, with the game's own displays, every row of the table
// handled in every game type without a missing display.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/QuestNotificationPanel.h"
#include "Classes/Hud/UiDuelPanel.h"
#include "Classes/Hud/UiFieldPanel.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiRaidPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Hud/UserInfoWidget.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Social/CommunityTabPanel.h"
#include "Classes/Social/WholeChattingPanel.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace ui_world_test {

using Lines = std::vector<std::string>;
namespace G = GameMessage;
namespace A = ArenaMessage;
namespace C = ClientEvent;

Lines* journal = nullptr;
void note(const std::string& line) {
    if (journal) journal->push_back(line);
}

template <class Base>
class Rec : public Base {
public:
    explicit Rec(const char* name) : name_(name) {}
    void ProcessPacket(const PacketBase* packet) override { note(name_ + " " + std::to_string(packet->type())); }

private:
    std::string name_;
};

template <class T>
std::function<T*()> recording(const char* name) {
    return [name]() -> T* {
        auto* made = new (std::nothrow) Rec<T>(name);
        if (made && !made->init()) {
            delete made;
            return nullptr;
        }
        if (made) made->autorelease();
        return made;
    };
}

// The panels' road: a slot no class fills hears every id of the table on
// the HUD's road and writes "panels <id>".
void panelsHeard(PanelManager&, const PacketBase& packet) { note("panels " + std::to_string(packet.type())); }

// What the root takes: its rows and its displays' and boxes'.
std::vector<uint16_t> hudIds() { return UiWorld::HeardIds(); }

struct Root : ::testing::Test {
    std::unique_ptr<eng::test::WorldFixture> w;
    std::unique_ptr<UiWorld> hud;
    Lines lines;
    std::vector<panel_steps::PanelHears> hears;
    PanelRow spy;
    const PanelRow* replaced = nullptr;

    void SetUp() override {
        w = std::make_unique<eng::test::WorldFixture>(eng::test::WorldPlayer::Default(),
                                                       eng::test::WorldStage::InWorld);
        ASSERT_TRUE(w->ready()) << w->error();
        journal = &lines;
        panel_steps::PanelHears all;
        for (uint16_t id : hudIds()) all.messages.push_back(panel_steps::ByHud(id));
        all.messages.push_back(panel_steps::ByHud(9999));
        all.steps = {panel_steps::Call(panelsHeard)};
        hears.push_back(all);
        spy = PANEL_SPY_ROW();
        spy.hears = hears.data();
        spy.hearsCount = 1;
        replaced = PanelManager::GetInstance()->PutPanelRow(PanelType::OptionPanel, &spy);
    }
    static PanelRow PANEL_SPY_ROW() {
        PanelRow r;
        r.type = PanelType::OptionPanel;
        r.className = "PanelsHeard";
        return r;
    }
    void TearDown() override {
        hud.reset();
        PanelManager::GetInstance()->PutPanelRow(PanelType::OptionPanel, replaced);
        journal = nullptr;
        w.reset();
    }
    void build(bool recordingDisplays = true) {
        UiWorld::Makers m;
        if (recordingDisplays) {
            m.lobby = recording<UiLobbyPanel>("lobby");
            m.field = recording<UiFieldPanel>("field");
            m.duel = recording<UiDuelPanel>("duel");
            m.raid = recording<UiRaidPanel>("raid");
            m.character = recording<CharacterTabMenuPanel>("character");
            m.wholeChat = recording<WholeChattingPanel>("chat");
            m.community = recording<CommunityTabPanel>("community");
            m.quest = recording<QuestNotificationPanel>("quest");
        }
        hud = std::make_unique<UiWorld>(m);
        hud->Init(w->scene());
        lines.clear();
    }
    // Game type and region as a battle enter leaves them; region 0 of type 7
    // is the lobby.
    void place(GameType g, int16_t region = 3) {
        World* world = w->world();
        world->SetGameType(g);
        world->SetRegionId(region);
        world->SetLobbyHudReady();
    }
    Lines feed(uint16_t id, const std::vector<uint8_t>& body = {}) {
        lines.clear();
        PacketBase p(id, body.empty() ? nullptr : body.data(), body.size());
        hud->ProcessPacket(&p);
        return lines;
    }
};

struct TableCase {
    uint16_t id;
    GameType g;
    int16_t region;
    Lines expected;
};

TEST_F(Root, EachMessageReachesItsDisplaysThenThePanelsInOrder) {
    build();
    hud->initCharacterTabPanel();
    const GameType R = GameType::Region, D = GameType::Training, X = GameType::Raid;
    const TableCase cases[] = {
        // The character rows: the screen, then the panels; the lobby display
        // hears the skill answer in the lobby only and hands it on itself.
        {G::ChangeEquipmentRes, R, 0, {"character 40", "panels 40"}},
        {G::ChangeEquipmentRes, R, 3, {"character 40", "panels 40"}},
        {G::UpgradeSkillRes, R, 0, {"character 290", "lobby 290"}},
        {G::UpgradeSkillRes, R, 3, {"character 290", "panels 290"}},
        // Items: lobby and panels, and then the field since the lobby is type 7.
        {G::ItemListNotify, R, 0, {"character 141", "lobby 141", "field 141"}},
        {G::ItemListNotify, R, 3, {"character 141", "field 141", "panels 141"}},
        {G::ItemListNotify, D, 3, {"character 141", "duel 141", "panels 141"}},
        {G::FeverNotify, X, 3, {"panels 199"}},
        {G::FeverNotify, R, 3, {"field 199", "panels 199"}},
        {G::FeverNotify, D, 3, {"duel 199", "panels 199"}},
        // Scene-only answers reach the lobby display whatever the type; it
        // hands them on to the panels itself.
        {G::RetrievePrivateStoreRes, R, 3, {"lobby 48"}},
        {G::CreateGuildRes, D, 3, {"lobby 329"}},
        {G::FinishTrainingNotify, D, 3, {"duel 72", "community 72", "panels 72"}},
        {A::StartDuelFail, D, 3, {"duel 2019", "community 2019", "panels 2019"}},
        {A::HpInfoNotify, D, 3, {"panels 2049"}},
        // The battle's events: the field, raid and duel displays, the chat
        // and the community box in this order, none of them in the lobby.
        {A::SkillNotify, R, 3, {"field 2033", "raid 2033", "duel 2033", "panels 2033"}},
        {A::SkillNotify, R, 0, {"panels 2033"}},
        {G::RegionRewardNotify, R, 3, {"field 284", "chat 284", "community 284", "panels 284"}},
        {G::RegionRewardNotify, R, 0, {"panels 284"}},
        {C::CreatureDeadEffectEvent, R, 0, {"panels 10003"}},
        {G::MessageNotify, R, 0, {"chat 110", "community 110", "panels 110"}},
        {G::UpdateMissionNotify, R, 3, {"lobby 118"}},
        // The lists: the lobby display, the field display, then the screen.
        {G::EquipmentListNotify, R, 3, {"lobby 128", "field 128", "character 128"}},
        {G::OpenRegionNotify, R, 0, {"lobby 282"}},
        {G::CloseRegionNotify, R, 0, {"field 283", "panels 283"}},
        {A::RegionUserEnterNotify, R, 0, {"panels 2012"}},
        // In a field the field display hands the members' messages on itself
        // (a recording one does not); in the lobby the root still does.
        {A::RegionUserEnterNotify, R, 3, {"field 2012"}},
        {C::PartyUpdateEvent, R, 3, {"field 10045"}},
        {A::RegionUserLeaveNotify, R, 0, {"panels 2013"}},
        {G::GuildMemberListNotify, R, 0, {"lobby 332", "chat 332"}},
        {G::JoinBattleGroupNotify, R, 3, {"community 487", "panels 487"}},
        // A party's loss: the community box before the field display.
        {G::LeaveBattleGroupNotify, R, 3, {"community 503", "field 503", "panels 503"}},
        {G::DisbandBattleGroupNotify, R, 0, {"community 491", "field 491", "panels 491"}},
        {G::PremiumBuffNotify, R, 3, {"chat 543", "panels 543"}},
        {G::RandomQuestNotify, R, 0, {"quest 544", "panels 544"}},
        {G::RaidStatusNotify, X, 3, {"raid 220", "panels 220"}},
        {A::EffectNotify, D, 3, {"duel 2036", "panels 2036"}},
        {A::EffectNotify, X, 3, {"raid 2036", "panels 2036"}},
        {A::UsePotionRes, R, 3, {"field 2042", "panels 2042"}},
        {A::UsePotionRes, GameType::Dungeon, 3, {"field 2042", "panels 2042"}},
        {A::UsePotionRes, X, 3, {"raid 2042", "panels 2042"}},
        {A::SkillFail, X, 3, {"panels 2034"}},
        {G::StrengthenSoulRes, R, 0, {"character 416", "panels 416"}},
        {C::DuelStartBattleEvent, D, 3, {"duel 10028", "panels 10028"}},
        {G::RaidAuctionEndNotify, R, 0, {"panels 444"}},
        // Heard by no display: the lobby display is not handed what it has no row for.
        {G::FinishTutorialRes, R, 0, {}},
        {C::PotionShopOpenEvent, R, 0, {}},
        // No row: only the panels.
        {9999, R, 3, {"panels 9999"}},
    };
    for (const TableCase& c : cases) {
        place(c.g, c.region);
        EXPECT_EQ(feed(c.id), c.expected) << "message " << c.id << " in type " << int(c.g) << " region " << c.region;
    }
}

void loadRelease(const char* contents, const char* released) {
    fixtures::XmlTable t;
    t.record({{"contents_type", contents}, {"release", released}});
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
    CommonData* data = GameData::GetInstance()->GetCommonData();
    data->ClearData(COMMON_DATA_TYPE_CONTENTS_RELEASE);
    data->LoadRows<COMMON_DATA_TYPE_CONTENTS_RELEASE>(doc, false);
}

TEST_F(Root, ARaidNoticeGoesOnOnlyWhenTheRaidIsOut) {
    build();
    place(GameType::Region, 0);
    loadRelease("CONTENTS_RANKER_CUT", "y");
    EXPECT_EQ(feed(G::OpenRaidNotify, {1, 0}), Lines{});
    EXPECT_TRUE(eng::test::logged("ERROR,data is null, data type, 2", eng::test::Match::Part));
    loadRelease("CONTENTS_RAID", "n");
    EXPECT_EQ(feed(G::OpenRaidNotify, {1, 0}), Lines{});
    EXPECT_TRUE(eng::test::logged("ERROR,raid, not released", eng::test::Match::Part));
    loadRelease("CONTENTS_RAID", "y");
    EXPECT_EQ(feed(G::OpenRaidNotify, {}), Lines{}) << "a body without its raid";
    EXPECT_EQ(feed(G::OpenRaidNotify, {1, 0}), (Lines{"lobby 218"}));
}

// Every row of every display and box is reached through the root in some
// state (the lobby, a field, a duel, a raid): no row waits for a message
// the root never hands it. The raid's opening needs its release row.
TEST_F(Root, EveryRowOfEveryReceiverIsReachedThroughTheRoot) {
    build();
    hud->initCharacterTabPanel();
    loadRelease("CONTENTS_RAID", "y");
    const std::vector<uint8_t> body(8, 0);
    struct State {
        GameType g;
        int16_t region;
    };
    const State states[] = {{GameType::Region, 0}, {GameType::Region, 3}, {GameType::Training, 3},
                            {GameType::Raid, 3}};
    int rows = 0;
    for (const char* name : UiWorld::ReceiverNames()) {
        for (uint16_t id : UiWorld::HeardIds()) {
            if (!UiWorld::ReceiverHears(name, id)) continue;
            ++rows;
            const std::string line = std::string(name) + " " + std::to_string(id);
            bool reached = false;
            for (const State& st : states) {
                place(st.g, st.region);
                const Lines got = feed(id, body);
                reached = reached || std::find(got.begin(), got.end(), line) != got.end();
            }
            EXPECT_TRUE(reached) << line;
        }
    }
    EXPECT_GT(rows, 100);
}

// The order each message is handed in names every receiver that hears it
// once; a message given its own order names only receivers that hear it,
// and leaves one out only when the root's step alone places it.
TEST_F(Root, EachMessagesOrderNamesItsReceiversOnce) {
    for (uint16_t id : UiWorld::HeardIds()) {
        const std::vector<const char*> order = UiWorld::ReceiversOf(id);
        std::vector<std::string> named(order.begin(), order.end());
        const bool rootAlone = named == std::vector<std::string>{"root"};
        for (const std::string& n : named) {
            EXPECT_EQ(std::count(named.begin(), named.end(), n), 1) << n << " twice for " << id;
            EXPECT_TRUE(UiWorld::ReceiverHears(n.c_str(), id)) << n << " is named for " << id << " but has no row";
        }
        if (rootAlone) continue;
        for (const char* r : UiWorld::ReceiverNames()) {
            if (UiWorld::ReceiverHears(r, id)) {
                EXPECT_NE(std::find(named.begin(), named.end(), std::string(r)), named.end())
                    << r << " hears " << id << " but is left out of its order";
            }
        }
    }
    using Names = std::vector<std::string>;
    auto of = [](uint16_t id) {
        const std::vector<const char*> o = UiWorld::ReceiversOf(id);
        return Names(o.begin(), o.end());
    };
    EXPECT_EQ(of(G::OpenRaidNotify), (Names{"root", "lobby"})) << "a raid not out stops before the lobby display";
    EXPECT_EQ(of(C::TodayWorkGoEvent), (Names{"root", "lobby"}));
    EXPECT_EQ(of(G::StrengthenSoulRes), (Names{"character", "root"}));
    EXPECT_EQ(of(A::EnterRegionBattleNotify), (Names{"root"}));
}

TEST_F(Root, TabEventsOpenTheCharacterScreen) {
    build();
    place(GameType::Region, 0);
    EXPECT_EQ(hud->characterTabMenuPanel(), nullptr);
    feed(C::CharacterTabOpenEvent, {uint8_t(-1)});
    CharacterTabMenuPanel* screen = hud->characterTabMenuPanel();
    ASSERT_NE(screen, nullptr) << "made on first need";
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->GetCurrentTab(), CharacterTabMenuPanel::TAB_STATUS);
    EXPECT_TRUE(hud->IsVisibleCharacterStatusPanel());
    // A tab change waits for the chosen tab's button to finish its slide.
    auto slideDone = [this] {
        for (int i = 0; i < 15; ++i) w->frame();  // 0.25 s at 60 frames a second
    };
    slideDone();
    feed(C::CharacterTabOpenEvent, {4});
    EXPECT_EQ(screen->GetCurrentTab(), CharacterTabMenuPanel::TAB_SKILL) << "changed while shown";
    screen->HidePanel(false);

    struct Go {
        uint16_t id;
        std::vector<uint8_t> body;
        int tab;  // -1: no tab opened
    };
    const Go goes[] = {
        {C::TodayWorkGoEvent, {29, 0}, CharacterTabMenuPanel::TAB_EQUIPMENT},
        {C::TodayWorkGoEvent, {24, 0}, CharacterTabMenuPanel::TAB_SKILL},
        {C::TodayWorkGoEvent, {99, 0}, -1},
        {C::RandomQuestGoEvent, {12, 0, 72, 0}, CharacterTabMenuPanel::TAB_SKILL},
        {C::RandomQuestGoEvent, {12, 0, 73, 0}, -1},
        {C::RandomQuestGoEvent, {53, 0, 1, 0}, CharacterTabMenuPanel::TAB_STAMP},
    };
    for (const Go& g : goes) {
        SCOPED_TRACE(std::to_string(g.id) + " " + std::to_string(g.body[0]));
        screen->HidePanel(false);
        slideDone();
        const Lines got = feed(g.id, g.body);
        EXPECT_EQ(screen->isVisible(), g.tab >= 0);
        if (g.tab >= 0) {
            EXPECT_EQ(screen->GetCurrentTab(), g.tab);
        }
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.front(), "lobby " + std::to_string(g.id)) << "the lobby display hears it either way";
    }
    screen->HidePanel(false);
    feed(C::RandomQuestGoEvent, {14, 0, 1, 0});
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(hud->wholeChattingPanel()->isVisible()) << "the chat quest opens the whole chat";
}

TEST_F(Root, BattleEntersSwitchTheDisplaysAndButtons) {
    build();
    using battle_bodies::regionEnter;
    auto enter = [&](uint16_t id, const battle_bodies::WireBody& body) {
        PacketBase p = body.view(id);
        w->world()->ProcessPacket(&p);
        hud->ProcessPacket(&p);
    };
    battle_bodies::UserSpec me;
    me.userNo = w->player().userId;
    me.creature.play = battle_bodies::PlayInfo{5, 2, 100, 0, 0, 0, 0};

    enter(A::EnterRegionBattleNotify, regionEnter(7, 3, {me}, {}));
    EXPECT_TRUE(hud->fieldPanel()->isVisible());
    EXPECT_FALSE(hud->lobbyPanel()->isVisible());
    ASSERT_NE(hud->optionButton(), nullptr);
    EXPECT_TRUE(hud->optionButton()->isVisible());
    const eng::Vec2 fieldPlace = GameManager::GetVisiblePos(0.955f, 0.934f) - GameManager::GetVisiblePos(0, 0);
    EXPECT_EQ(hud->optionButton()->position(), fieldPlace);
    EXPECT_TRUE(hud->userInfoWidget()->rootNode()->isVisible());

    enter(A::EnterRegionBattleNotify, regionEnter(7, 0, {me}, {}));
    EXPECT_TRUE(hud->lobbyPanel()->isVisible());
    EXPECT_FALSE(hud->fieldPanel()->isVisible());
    EXPECT_FALSE(hud->optionButton()->isVisible());
    EXPECT_FALSE(hud->auctionButton()->isVisible()) << "no auction running";
    EXPECT_TRUE(hud->questNotificationPanel()->isVisible());

    battle_bodies::DuelSpec mine, theirs;
    mine.creature.play = battle_bodies::PlayInfo{5, 2, 100, 0, 0, 0, 0};
    theirs.creature.play = battle_bodies::PlayInfo{6, 2, 100, 0, 0, 0, 0};
    enter(A::EnterDuelBattleNotify, battle_bodies::duelEnter(mine, theirs));
    EXPECT_FALSE(hud->optionButton()->isVisible());
    EXPECT_FALSE(hud->lobbyPanel()->isVisible() || hud->fieldPanel()->isVisible());
    EXPECT_FALSE(hud->questNotificationPanel()->isVisible());
    EXPECT_TRUE(hud->communityTabPanel()->isVisible());
    EXPECT_TRUE(hud->userInfoWidget()->rootNode()->isVisible());
}

// The player's plate is formatted again only when what it shows changed: a
// monster's hit and the frames leave its texts as they stand, a level-up
// rewrites them at once.
TEST_F(Root, ThePlateIsRewrittenOnlyWhenWhatItShowsChanges) {
    build();
    battle_bodies::UserSpec me;
    me.userNo = w->player().userId;
    me.creature.play = battle_bodies::PlayInfo{5, 2, 100, 0, 0, 0, 0};
    auto deliver = [&](uint16_t id, const battle_bodies::WireBody& body) {
        PacketBase p = body.view(id);
        w->world()->ProcessPacket(&p);
        hud->ProcessPacket(&p);
    };
    deliver(A::EnterRegionBattleNotify, battle_bodies::regionEnter(7, 3, {me}, {}));
    UserInfoWidget* plate = hud->userInfoWidget();
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(plate->expBar(), nullptr);
    for (eng::Label* l : {plate->levelLabel(), plate->expBar()->label(), plate->nameLabel()}) l->setText("as shown");

    deliver(A::HpInfoNotify, battle_bodies::hitNotify(99, 10, -5, 0));
    for (int i = 0; i < 3; ++i) hud->UpdateUi(1 / 60.f);
    for (eng::Label* l : {plate->levelLabel(), plate->expBar()->label(), plate->nameLabel()})
        EXPECT_EQ(l->text(), "as shown") << "nothing the plate shows changed";

    battle_bodies::WireBody up(36);
    up.i32(0, 5).i16(4, 9).i64(6, 50).i64(14, 200).i16(26, 3).i32(28, 1).i32(32, 10);
    deliver(G::LevelUpNotify, up);
    EXPECT_EQ(plate->expBar()->label()->text(), "HERO EXP / 25%");
    EXPECT_NE(plate->levelLabel()->text().find(" 9"), std::string::npos) << plate->levelLabel()->text();
    EXPECT_NE(plate->nameLabel()->text(), "as shown");
    plate->expBar()->label()->setText("as shown");
    hud->UpdateUi(1 / 60.f);
    EXPECT_EQ(plate->expBar()->label()->text(), "as shown") << "the frame after finds it shown";

    // A level the frame's exp line showed first still reaches the whole plate.
    up.i16(4, 10);
    PacketBase record = up.view(G::LevelUpNotify);
    w->world()->ProcessPacket(&record);
    hud->UpdateUi(1 / 60.f);
    plate->nameLabel()->setText("as shown");
    hud->ProcessPacket(&record);
    EXPECT_NE(plate->nameLabel()->text(), "as shown") << "the whole plate is written for the new level";
}

// What the root hands the lobby display whatever the game type and the
// display keeps to itself: the menu's and attendance answers, the party
// invitation, the billboard, the events it opens a panel for, and the raid
// closing, which goes nowhere while the raid has no release row.
bool lobbyKeeps(uint16_t id) {
    const uint16_t kept[] = {G::SendEnergyRes, G::RequestAttendanceRes, G::RequestAttendanceFail,
                             G::SendAllEnergyRes, G::ReceiveEquipmentGuideRewardRes, G::InviteBattleGroupNotify,
                             G::GetDonationRankingRes, C::WorldMapOpenEvent, C::ForgeOpenEvent, G::CloseRaidNotify};
    for (uint16_t k : kept)
        if (k == id) return true;
    return false;
}

// The game's own displays: every row in every game type reaches a display
// that is there, with bodies empty and short.
TEST_F(Root, EveryRowWithTheGamesDisplaysInEveryGameType) {
    build(false);
    for (GameType g : {GameType::Region, GameType::Training, GameType::Raid, GameType::Tower, GameType::None}) {
        for (int16_t region : {int16_t(0), int16_t(3)}) {
            place(g, region);
            for (uint16_t id : hudIds()) {
                if (id == A::EnterRegionBattleNotify || id == A::EnterRaidBattleNotify ||
                    id == A::EnterDuelBattleNotify)
                    continue;
                for (const std::vector<uint8_t>& body : {std::vector<uint8_t>{}, std::vector<uint8_t>{1}}) {
                    const Lines got = feed(id, body);
                    if (id == G::OpenRaidNotify) continue;
                    // The lobby display keeps some of what it takes to itself.
                    if (lobbyKeeps(id)) continue;
                    EXPECT_EQ(got.back(), "panels " + std::to_string(id)) << id << " type " << int(g);
                }
            }
        }
    }
}

// The alarm on the skeleton stand-in: the animation of the text language,
// the raid's at once, the territory's after its delay, each from
// transparent again when it comes while one runs.
TEST_F(Root, TheAlarmsPlayTheAnimationOfTheTextLanguage) {
    build();
    place(GameType::Region, 0);
    // Frames of the game with the peer pumped, so the connection lives on.
    auto run = [&](float seconds) {
        for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) w->frame();
    };
    struct Case {
        int8_t language;
        const char* raid;
        const char* territory;
    };
    const Case cases[] = {
        {1, "idle_raid", "idle"},
        {2, "idle_raid_japan", "idle_japan"},
        {3, "idle_raid_china", "idle_china"},
        {4, "idle_raid_taiwan", "idle_taiwan"},
        {0, "idle_raid_english", "idle_english"},
        {5, "idle_raid_english", "idle_english"},
        {7, "idle_raid_english", "idle_english"},
    };
    eng::test::TextLanguage textLanguage;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        textLanguage.Set(c.language);
        hud->ShowRaidAlarm(5.0f);
        skel::SkeletonNode* alarm = hud->alarmAnimation();
        ASSERT_NE(alarm, nullptr);
        ASSERT_NE(alarm->current(0), nullptr);
        EXPECT_EQ(alarm->current(0)->name, c.raid);
        EXPECT_FALSE(alarm->current(0)->loop);
        run(0.6f);
        EXPECT_EQ(alarm->opacity(), 255) << "the argument is not read: at once";
        hud->ShowGuildOccupationAlarm(1.0f);
        EXPECT_EQ(alarm->current(0)->name, c.territory);
        EXPECT_EQ(alarm->opacity(), 0) << "a new alarm starts transparent";
        run(0.9f);
        EXPECT_EQ(alarm->opacity(), 0) << "still waiting";
        run(0.7f);
        EXPECT_EQ(alarm->opacity(), 255);
        run(4.0f);
        EXPECT_EQ(alarm->opacity(), 0) << "faded out";
    }
}

}  // namespace ui_world_test
