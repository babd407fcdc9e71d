// The world scene on recording doubles of its battle-field view and HUD
// root: the routing lists, the order on the battle-enter notifications, the
// frame updates by game type; the currency frames by preset and by game
// type, the money feedback, the acquired items and the premium banner.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/UiTouchEffect.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/SceneFactory.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/WorldFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Both recording parts write into the same vector, so one comparison shows what was called and in
// which order across view and HUD. Init is overridden to do nothing and adds no line, which keeps
// the journal empty when the parts are installed. The journal is held by reference and has to
// outlive the calls made on the part.
class RecView : public PTWorld {
public:
    explicit RecView(Lines& j) : j_(j) {}
    // The line holds the type alone, not the body, so a message of type 2038 becomes "view 2038".
    // The packet is dereferenced without a check, which means a null packet has to be stopped by
    // the scene before it gets here.
    void ProcessPacket(const PacketBase* p) override { j_.push_back("view " + std::to_string(p->type())); }
    void Init(WorldScene*) override {}
    void Update(float) override { j_.push_back("view update"); }
    void SetVisible(bool v) override { j_.push_back(v ? "view shown" : "view hidden"); }

private:
    Lines& j_;
};

// The HUD half of the pair. Besides the calls the view records too, it logs the released key's
// code, because key input reaches the HUD root through the scene.
class RecHud : public UiWorld {
public:
    explicit RecHud(Lines& j) : j_(j) {}
    void ProcessPacket(const PacketBase* p) override { j_.push_back("hud " + std::to_string(p->type())); }
    void Init(WorldScene*) override {}
    void UpdateUi(float) override { j_.push_back("hud update"); }
    void SetVisible(bool v) override { j_.push_back(v ? "hud shown" : "hud hidden"); }
    void OnKeyReleased(int code, eng::Event*) override { j_.push_back("hud key " + std::to_string(code)); }

private:
    Lines& j_;
};

// Writes the low n bytes of v, lowest byte first: 1205 in four bytes becomes B5 04 00 00. The cast
// to unsigned makes the shift well defined for negative amounts, and higher bytes beyond n are
// dropped. The caller must keep off + n within the vector, since the index is not checked.
void worldPut(std::vector<uint8_t>& b, size_t off, int64_t v, size_t n) {
    for (size_t i = 0; i < n; ++i) b[off + i] = uint8_t(uint64_t(v) >> (8 * i));
}

// The login record with these amounts, applied to the player.
void login(int64_t gold, int64_t ruby, int32_t stones) {
    // Fields other than the three amounts stay zero. The record goes to the World and not to the
    // scene, so a test that wants labels or gain messages has to call the scene's update
    // afterwards; the scene then compares the new amounts with those it last knew.
    std::vector<uint8_t> body(4607, 0);
    worldPut(body, 54, gold, 8);
    worldPut(body, 62, ruby, 8);
    worldPut(body, 92, stones, 4);
    PacketBase p(GameMessage::ConnectServerRes, body.data(), body.size());
    World::GetInstance()->ProcessPacket(&p);
}

// One record of an item list message. The tests use kind 1 for an added item, 2 for a changed one,
// 3 for a removed one, and 0 for a record that updates the inventory without a display. An added
// item is announced with count, a changed one with gained.
struct AcquiredRecord {
    int8_t kind;
    int8_t type;
    int16_t dataId;
    int32_t count, gained;
};
// Builds the message body: a two-byte record count, then 24 bytes for each record. Two records
// give 50 bytes, with the second starting at offset 26. Bytes 16 to 19 of a record are not written
// and stay zero.
std::vector<uint8_t> itemList(std::initializer_list<AcquiredRecord> items) {
    std::vector<uint8_t> b(2 + 24 * items.size(), 0);
    worldPut(b, 0, int64_t(items.size()), 2);
    size_t at = 2;
    int64_t instance = 900;
    for (const AcquiredRecord& i : items) {
        worldPut(b, at, i.kind, 1);
        // The increment comes first, so the instance ids run 901, 902 and so on within one list
        // and no two of its records share an id. The numbering starts again with the next call.
        worldPut(b, at + 1, ++instance, 8);
        worldPut(b, at + 9, i.type, 1);
        worldPut(b, at + 10, i.dataId, 2);
        worldPut(b, at + 12, i.count, 4);
        worldPut(b, at + 20, i.gained, 4);
        at += 24;
    }
    return b;
}

// Runs the real scene with its view and HUD root swapped for the recorders. The tests drive it by
// changing the World's state, handing packets straight to the scene and stepping frames, then read
// the journal, the frames and the message queue.
struct WorldSceneTest : ::testing::Test {
    eng::test::WorldTablesGame game;
    Lines j;
    WorldScene* scene = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        // The amounts are set before the scene is opened, so it starts from 1000 gold, 50 ruby and
        // 5 stones. The gains expected later count from these: 1500 gold reads as "+500", 1205
        // stones as "+1,200".
        login(1000, 50, 5);
        ASSERT_TRUE(eng::test::bringToScene(game.h, SceneType::World));
        // The cast gives null when another scene is current. The fatal assertion after it then
        // ends SetUp, and gtest skips the test body, so the tests can use the pointer without
        // checking it.
        scene = dynamic_cast<WorldScene*>(GameController::GetInstance()->currentScene());
        ASSERT_NE(scene, nullptr);
        scene->ReplaceParts(std::make_unique<RecView>(j), std::make_unique<RecHud>(j));
    }
    // Bypasses the controller and the World, so nothing but the scene reacts: the player's
    // amounts, inventory, game type and region have to be set separately. An empty body is passed
    // as a null pointer with size 0.
    void hand(uint16_t type, std::vector<uint8_t> body = {}) {
        PacketBase p(type, body.empty() ? nullptr : body.data(), body.size());
        scene->ProcessPacket(&p);
    }
    // The world as a region battle notification leaves it.
    void inRegion(GameType type, int16_t region) {
        // Changes the World's state without sending anything. Region 0 counts as the lobby; the
        // tests use 12, 3 and 5 for places outside it.
        World::GetInstance()->SetGameType(type);
        World::GetInstance()->SetRegionId(region);
        World::GetInstance()->SetLobbyHudReady();
    }
    bool shown(int kind) { return scene->currencyFrame(kind)->isVisible(); }
    eng::Vec2 at(int kind) { return scene->currencyFrame(kind)->position(); }
    // The tests compare this count before and after a step, so messages queued earlier do not
    // disturb them.
    size_t messages() { return GameController::GetInstance()->systemMessageQueue().size(); }
    // Calling back() on an empty queue is undefined, so a test may use this only once a message is
    // known to be queued.
    std::string lastMessage() { return GameController::GetInstance()->systemMessageQueue().back().text; }
};

// The whole journal is compared for each type, so a missing receiver, an extra one or a swapped
// order fails alike. No region battle has been entered here, which shows that messages reach the
// parts before they are shown or updated.
TEST_F(WorldSceneTest, EachListedMessageReachesItsTargetsInOrder) {
    struct Case {
        uint16_t type;
        Lines to;
    } cases[] = {
        {GameMessage::CreateUserNameRes, {"view 37", "hud 37"}},
        {ArenaMessage::HpInfoNotify, {"view 2049", "hud 2049"}},
        {ArenaMessage::LevelUpNotify, {"view 2047", "hud 2047"}},
        {ArenaMessage::MoveNotify, {"view 2038"}},
        {ArenaMessage::PetChangedNotify, {"view 2053"}},
        {GameMessage::RetrievePrivateStoreRes, {"hud 48"}},
        {GameMessage::LevelUpNotify, {"hud 73"}},
        {ArenaMessage::ReviveRes, {"hud 2055"}},
        {ClientEvent::CharacterTabOpenEvent, {"hud 10000"}},
        {ClientEvent::RandomQuestGoEvent, {"hud 10055"}},
        {ClientEvent::Event10006, {}},
        {10056, {}},
        {9999, {}},
        // Only the dimension-stone frame; the money only to the panels.
        {GameMessage::ChargeEnergyRes, {}},
        {GameMessage::UpdateMoneyNotify, {}},
        {GameMessage::ItemListNotify, {"hud 141"}},
        // Each goes on only to the receivers that hear it: the view ignores
        // the region's close, the HUD a pet change and a creature's play info.
        {GameMessage::CloseRegionNotify, {"hud 283"}},
        {GameMessage::ChangePetRes, {"view 237"}},
        {ArenaMessage::PlayInfoNotify, {"view 2030"}},
        // Posted to the scene by the to-do list.
        {ClientEvent::TodayWorkGoEvent, {"hud 10054"}},
        // The duel display hears its failure from elsewhere.
        {ArenaMessage::StartDuelFail, {}},
    };
    for (const Case& c : cases) {
        j.clear();
        // The item list needs a well-formed body, here two zero bytes for a count of 0, because
        // the scene parses it before passing it on. The other types get a single zero byte.
        hand(c.type, c.type == GameMessage::ItemListNotify ? itemList({}) : std::vector<uint8_t>(1, 0));
        EXPECT_EQ(j, c.to) << "type " << c.type;
    }
    j.clear();
    // A null packet must be dropped by the scene itself, as both recorders would dereference it.
    scene->ProcessPacket(nullptr);
    EXPECT_TRUE(j.empty());
}

// What the controller hands the world scene: what it, the view or the HUD
// hears, but not the events panels post to the scene alone.
TEST_F(WorldSceneTest, TheSceneTakesFromTheControllerWhatItsPartsHear) {
    // Being taken from the controller and being routed are separate questions. TodayWorkGoEvent is
    // refused here, yet the routing test shows it reaching the HUD once it is handed to the scene
    // directly.
    struct Case {
        uint16_t id;
        bool takes;
    } cases[] = {
        {GameMessage::UpdateMoneyNotify, true},        {ArenaMessage::MoveNotify, true},
        {GameMessage::RetrievePrivateStoreRes, true},  {ArenaMessage::StartDuelFail, true},
        {ClientEvent::RandomQuestGoEvent, true},       {ClientEvent::TodayWorkGoEvent, false},
        {ClientEvent::PotionShopOpenEvent, false},     {GameMessage::BuyPotionRes, false},
        {GameMessage::OfflineHuntingResultNotify, false}, {10056, false},
    };
    for (const Case& c : cases) EXPECT_EQ(WorldScene::Takes(c.id), c.takes) << c.id;
}

// The types the controller hands the world scene: its own list, the
// panels-then-scene list, the look answer (character making or world) and
// the stamp list (once in the lobby).
const uint16_t kWorldSceneTypes[] = {
    20, 37, 40, 45, 48, 51, 57, 60, 63, 73, 77, 81, 110, 118, 123, 125, 128, 139, 141, 164, 167, 171, 187,
    199, 210, 218, 219, 220, 224, 227, 252, 255, 267, 275, 282, 283, 284, 288, 290, 293, 299, 300, 311, 314,
    317, 319, 322, 325, 329, 331, 334, 350, 353, 356, 359, 363, 366, 372, 375, 377, 396, 398, 416, 433, 445,
    447, 451, 452, 461, 463, 467, 480, 485, 487, 491, 495, 499, 503, 504, 510, 514, 516, 522, 531, 542, 543,
    544, 559, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2030, 2031, 2033, 2034, 2036, 2038, 2039, 2042, 2045,
    2047, 2048, 2049, 2051, 2053, 2055, 10000, 10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10010,
    10013, 10014, 10020, 10021, 10023, 10024, 10028, 10029, 10030, 10031, 10035, 10039, 10040, 10044, 10045,
    10046, 10048, 10052, 10053,
    72, 161, 237, 286, 332, 360, 382, 390, 400, 418, 438, 444, 471, 525, 561, 2019, 10041,
    296, 394,
};

// The scene takes what the scene, its view or its HUD hears, and that is
// one of those types and no other; the tutorial's answer and the piece's
// sync (which the HUD's displays do nothing with) reach none of them, so
// the scene is no longer handed them. The random quest's link is posted to
// the scene by its dialogue, never through the controller.
TEST_F(WorldSceneTest, TheSceneTakesTheTypesTheControllerHandsItAndNoOthers) {
    // The expected set is the list above with two types removed and one added; the order of the
    // list does not matter.
    std::set<uint16_t> takes(std::begin(kWorldSceneTypes), std::end(kWorldSceneTypes));
    takes.erase(GameMessage::FinishTutorialRes);
    takes.erase(GameMessage::EquipmentUpdateSyncNotify);
    takes.insert(ClientEvent::RandomQuestGoEvent);
    // The whole 16-bit range is tried, so a type heard by mistake fails as surely as one that is
    // missing. The counter is 32 bits wide because a 16-bit one would wrap to 0 after 65535 and
    // the loop would not end.
    for (uint32_t id = 0; id < 65536; ++id)
        EXPECT_EQ(SceneOfTypeHears(SceneType::World, uint16_t(id)), takes.count(uint16_t(id)) > 0) << id;
}

TEST_F(WorldSceneTest, TheFirstRegionBattleShowsViewAndHudAndStartsTheUpdates) {
    game.h.step(3);
    EXPECT_TRUE(j.empty()) << "nothing runs before the first region battle";
    inRegion(GameType::Region, 0);
    j.clear();
    hand(ArenaMessage::EnterRegionBattleNotify);
    // The order matters: both parts process the notification while still hidden and are shown
    // afterwards, the view before the HUD in both steps.
    EXPECT_EQ(j, Lines({"view 2011", "hud 2011", "view shown", "hud shown"}));
    EXPECT_TRUE(scene->IsReady());
    j.clear();
    game.h.step(1);
    // One frame gives one update to each part, the view first.
    EXPECT_EQ(j, Lines({"view update", "hud update"}));
    EXPECT_NE(scene->GetPTWorld(), nullptr);
    EXPECT_NE(scene->GetUiWorld(), nullptr);
    // Outside the play types nothing runs and nothing is handed out.
    for (GameType t : {GameType::Lobby, GameType::Arena, GameType::Field, GameType::ShadowArena}) {
        // Only the game type changes; the region stays 0. GameType::Lobby is therefore not the
        // same as the lobby region: region 0 under GameType::Region runs the updates, while under
        // GameType::Lobby they stop and both getters return null.
        World::GetInstance()->SetGameType(t);
        j.clear();
        game.h.step(1);
        EXPECT_TRUE(j.empty()) << int(t);
        EXPECT_EQ(scene->GetPTWorld(), nullptr);
        EXPECT_EQ(scene->GetUiWorld(), nullptr);
    }
}

TEST_F(WorldSceneTest, AHiddenSceneShowsNoTouchEffectUntilReady) {
    UiTouchEffect* effect = scene->touchEffect();
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->animation(), nullptr);
    scene->ShowTouchEffect(eng::Vec2(100, 200));
    // The effect node exists from the start, but the request has no visible result until the scene
    // is ready. The same position is passed again below, so readiness is the one thing that
    // differs.
    EXPECT_FALSE(effect->animation()->isVisible());
    inRegion(GameType::Region, 0);
    hand(ArenaMessage::EnterRegionBattleNotify);
    scene->ShowTouchEffect(eng::Vec2(100, 200));
    EXPECT_TRUE(effect->animation()->isVisible());
    EXPECT_EQ(effect->rootNode()->position(), eng::Vec2(100, 200));
}

TEST_F(WorldSceneTest, ThePremiumBannerNeedsANameAndRestartsWithTheNext) {
    // A record of zeros has a name length of 0. The scene drops it before routing, so neither part
    // hears it and no banner action starts.
    std::vector<uint8_t> none(30, 0);
    hand(GameMessage::PremiumBuffNotify, none);
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(scene->premiumBanner()->runningActionCount(), 0);
    TextManager::GetInstance()->Add({"TEXT_VIP_FEVER_TITLE", "%s pays for all"});
    std::vector<uint8_t> named(30, 0);
    // The name's length is the byte at offset 4 and its characters follow from offset 5. "Mike"
    // takes bytes 5 to 8, and the title puts it in place of the %s.
    worldPut(named, 4, 4, 1);
    std::memcpy(named.data() + 5, "Mike", 4);
    hand(GameMessage::PremiumBuffNotify, named);
    EXPECT_EQ(j, Lines({"view 543", "hud 543"}));
    EXPECT_EQ(scene->premiumTitle()->text(), "Mike pays for all");
    EXPECT_FLOAT_EQ(scene->premiumBanner()->scale(), 0.5f);
    // The second name arrives while the first banner is still running. It has the same four
    // letters' length, so the length byte can stay as it is.
    game.h.advance(3);
    std::memcpy(named.data() + 5, "Tama", 4);
    hand(GameMessage::PremiumBuffNotify, named);
    EXPECT_EQ(scene->premiumTitle()->text(), "Tama pays for all");
    EXPECT_FLOAT_EQ(scene->premiumBanner()->scale(), 0.5f) << "it starts over";
    // The time counts from the second notification, 9.2 after the first, and by then the restarted
    // banner has faded out completely.
    game.h.advance(6.2f);
    EXPECT_EQ(scene->premiumBanner()->displayedOpacity(), 0);
}

TEST_F(WorldSceneTest, TheBackButtonIsTheBackKey) {
    // The first line comes from calling the scene directly, the second from a back press sent
    // through the test harness. Equal lines show that the press arrives with key code 6.
    scene->TouchBackKey(6, nullptr);
    game.h.back();
    EXPECT_EQ(j, Lines({"hud key 6", "hud key 6"}));
}

// The real HUD root takes the back key: in the lobby with no panel shown the
// quit popup comes and goes; a panel shown, or a panel that took the press,
// keeps it away, and the taken mark is cleared either way.
TEST(WorldSceneBackKey, TheHudRootShowsTheQuitPopupInTheLobbyOnly) {
    // This test does not use the fixture, because the recording HUD would only log the key and not
    // open the popup.
    eng::test::GameInScene game(SceneType::World);
    ASSERT_TRUE(game.ready());
    World* world = World::GetInstance();
    world->SetGameType(GameType::Region);
    world->SetRegionId(0);
    world->SetLobbyHudReady();
    GameController* gc = GameController::GetInstance();
    game.h.back();
    EXPECT_TRUE(gc->IsClosePopupShowing());
    game.h.back();
    EXPECT_FALSE(gc->IsClosePopupShowing());
    // Stands for a panel that has already used this press. The HUD reads the mark, leaves the
    // popup closed and clears the mark, so the count is back to 0 for the next press.
    world->AddNotification(1);
    game.h.back();
    EXPECT_FALSE(gc->IsClosePopupShowing()) << "a panel took this press";
    EXPECT_EQ(world->GetNotificationCount(1), 0);
    eng::test::RecordingPanels rec;
    rec.fill({PanelType::HelpPanel});
    PanelManager::GetInstance()->ShowSlot(PanelType::HelpPanel);
    game.h.back();
    EXPECT_FALSE(gc->IsClosePopupShowing()) << "a panel is shown";
    // The panel has to be gone before the region check below; otherwise it would keep the popup
    // away by itself and the test would prove nothing about region 12.
    PanelManager::GetInstance()->HidePanel(PanelType::HelpPanel);
    world->SetRegionId(12);
    game.h.back();
    EXPECT_FALSE(gc->IsClosePopupShowing()) << "outside the lobby";
}

TEST_F(WorldSceneTest, ThePlusButtonsOpenTheirShopsOnATouch) {
    eng::test::RecordingPanels rec;
    rec.fill({PanelType::IapShopPanel, PanelType::PackageShopPanel});
    // This preset brings up the frames whose buttons are touched below.
    scene->SetCurrencyFrame_CharacterStatus();
    auto plus = [&](int kind) {
        // Searches the frame's nodes for a button and gives null when there is none, as with the
        // dimension stone frame, which has no shop to open.
        return eng::test::Headless::find(scene->currencyFrame(kind),
                                         [](eng::Node* n) { return dynamic_cast<eng::ui::Button*>(n) != nullptr; });
    };
    ASSERT_NE(plus(CURRENCY_FRAME_GOLD), nullptr);
    ASSERT_NE(plus(CURRENCY_FRAME_SOUL_STONE), nullptr);
    EXPECT_EQ(plus(CURRENCY_FRAME_DIMENSION_STONE), nullptr);
    // Outside the lobby the gold shop is refused with a message.
    TextManager::GetInstance()->Add({"WARNING_SHOP_UNAVAILABLE", "not here"});
    inRegion(GameType::Region, 12);
    j.clear();
    // The checks stand between the touch down and the touch up because the button acts on the
    // press, not on the release. Each touch is released before the next one starts with the same
    // id.
    game.h.touchDown(0, eng::test::Headless::worldCentre(plus(CURRENCY_FRAME_GOLD)));
    EXPECT_EQ(lastMessage(), "not here");
    EXPECT_TRUE(j.empty());
    game.h.touchUp(0, eng::test::Headless::worldCentre(plus(CURRENCY_FRAME_GOLD)));
    // In the lobby it is the gold shop's event, to the panels and the HUD.
    inRegion(GameType::Region, 0);
    j.clear();
    game.h.touchDown(0, eng::test::Headless::worldCentre(plus(CURRENCY_FRAME_GOLD)));
    EXPECT_EQ(j, Lines({"hud 10007"}));
    game.h.touchUp(0, eng::test::Headless::worldCentre(plus(CURRENCY_FRAME_GOLD)));
    j.clear();
    game.h.touchDown(0, eng::test::Headless::worldCentre(plus(CURRENCY_FRAME_SOUL_STONE)));
    EXPECT_EQ(j, Lines({"hud 10004"}));
    game.h.touchUp(0, eng::test::Headless::worldCentre(plus(CURRENCY_FRAME_SOUL_STONE)));
}

// --- the currency frames ---

TEST_F(WorldSceneTest, EveryPresetShowsItsFramesWhereItSays) {
    // Pairs a setter with the number of the preset it must apply. Castle, grocery, guild and
    // potion share preset 4, so a change to that preset moves the frames on four screens.
    struct Op {
        void (WorldScene::*fn)();
        int preset;
    } ops[] = {
        {&WorldScene::SetCurrencyFrame_DefaultLobby, 0}, {&WorldScene::SetCurrencyFrame_CharacterStatus, 1},
        {&WorldScene::SetCurrencyFrame_CharacterEnhancement, 2}, {&WorldScene::SetCurrencyFrame_Arena, 3},
        {&WorldScene::SetCurrencyFrame_Castle, 4}, {&WorldScene::SetCurrencyFrame_Grocery, 4},
        {&WorldScene::SetCurrencyFrame_Guild, 4}, {&WorldScene::SetCurrencyFrame_Potion, 4},
        {&WorldScene::SetCurrencyFrame_Forge, 5}, {&WorldScene::SetCurrencyFrame_Pet, 6},
        {&WorldScene::SetCurrencyFrame_IapShop, 8}, {&WorldScene::SetCurrencyFrame_Empty, 9},
        {&WorldScene::SetCurrencyFrame_Costume, 11},
    };
    for (const Op& op : ops) {
        (scene->*op.fn)();
        // The expected values are read from the scene's own table, so this loop proves that a
        // setter applies the right preset, not that the numbers in it are right. The literal
        // positions further down cover some of those.
        const GameCurrencyFrameSetting* p = WorldScene::CurrencyPreset(op.preset);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(scene->maskNode()->isVisible(), p->maskVisible) << op.preset;
        for (const auto& e : p->entries) {
            EXPECT_EQ(shown(e.kind), e.visible) << op.preset << " kind " << e.kind;
            EXPECT_EQ(at(e.kind), GameManager::GetVisiblePos(e.position.x, e.position.y)) << op.preset;
        }
    }
    scene->SetCurrencyFrame_PackageShop(false);
    EXPECT_TRUE(scene->maskNode()->isVisible());
    EXPECT_TRUE(shown(CURRENCY_FRAME_GUILD_COIN));
    EXPECT_EQ(at(CURRENCY_FRAME_GUILD_COIN), GameManager::GetVisiblePos(0.33f, 0.934f));
    scene->SetCurrencyFrame_Temple(false);
    EXPECT_TRUE(shown(CURRENCY_FRAME_SOUL_STONE));
    // The flag decides whether the soul stone frame is shown: false shows it, true hides it.
    scene->SetCurrencyFrame_Temple(true);
    EXPECT_FALSE(shown(CURRENCY_FRAME_SOUL_STONE));
    EXPECT_EQ(WorldScene::CurrencyPreset(12), nullptr);
    // The presets' own words: the lobby's gold and ruby, the empty one.
    const GameCurrencyFrameSetting* lobby = WorldScene::CurrencyPreset(0);
    EXPECT_EQ(lobby->entries[CURRENCY_FRAME_GOLD].position, eng::Vec2(0.667f, 0.934f));
    EXPECT_EQ(lobby->entries[CURRENCY_FRAME_RUBY].position, eng::Vec2(0.84f, 0.934f));
    EXPECT_EQ(WorldScene::CurrencyPreset(2)->entries[CURRENCY_FRAME_SOUL_STONE].position, eng::Vec2(0.461f, 0.934f));
    EXPECT_FALSE(WorldScene::CurrencyPreset(2)->entries[CURRENCY_FRAME_SOUL_STONE].visible);
    EXPECT_EQ(WorldScene::CurrencyPreset(3)->entries[CURRENCY_FRAME_SOUL_STONE].position, eng::Vec2(0.5f, 0.5f));
    // A kind outside the six is skipped.
    GameCurrencyFrameSetting odd = *lobby;
    // The preset is copied first, so the shared table stays unchanged. Entry 0 gets a kind with no
    // frame and entry 1, the ruby's, is switched off. That the ruby disappears shows that the
    // entries after a skipped one are still applied.
    odd.entries[0].kind = 7;
    odd.entries[1].visible = false;
    scene->SetCurrencyFrame(odd);
    EXPECT_FALSE(shown(CURRENCY_FRAME_RUBY));
}

TEST_F(WorldSceneTest, TheBattleEnterPlacesTheFramesByGameType) {
    // Starting from another preset makes the change visible: the battle enter must move the gold
    // frame and hide the soul stone.
    scene->SetCurrencyFrame_CharacterStatus();
    inRegion(GameType::RankerCut, 0);
    hand(ArenaMessage::EnterRegionBattleNotify);
    EXPECT_TRUE(shown(CURRENCY_FRAME_GOLD)) << "region 0 is the lobby whatever the game type";
    EXPECT_EQ(at(CURRENCY_FRAME_GOLD), GameManager::GetVisiblePos(0.667f, 0.934f));
    EXPECT_FALSE(shown(CURRENCY_FRAME_SOUL_STONE));

    // Outside the lobby a region battle places gold and hides ruby but leaves the other frames
    // alone, so the dimension stone keeps what the arena preset gave it.
    scene->SetCurrencyFrame_Arena();
    inRegion(GameType::Region, 12);
    hand(ArenaMessage::EnterRegionBattleNotify);
    EXPECT_TRUE(shown(CURRENCY_FRAME_GOLD));
    EXPECT_EQ(at(CURRENCY_FRAME_GOLD), GameManager::GetVisiblePos(0.82f, 0.934f));
    EXPECT_FALSE(shown(CURRENCY_FRAME_RUBY));
    EXPECT_TRUE(shown(CURRENCY_FRAME_DIMENSION_STONE)) << "the others keep their state";

    // With a region other than 0 the game type counts again, and RankerCut hides gold, ruby and
    // dimension stone together.
    inRegion(GameType::RankerCut, 3);
    hand(ArenaMessage::EnterRegionBattleNotify);
    EXPECT_FALSE(shown(CURRENCY_FRAME_GOLD));
    EXPECT_FALSE(shown(CURRENCY_FRAME_RUBY));
    EXPECT_FALSE(shown(CURRENCY_FRAME_DIMENSION_STONE));

    for (uint16_t type : {ArenaMessage::EnterRaidBattleNotify, ArenaMessage::EnterDuelBattleNotify}) {
        // Set again on each pass, because the previous message has hidden three of the frames. The
        // guild coin and the mask are not touched by the battle enter, so they keep the package
        // shop's state.
        scene->SetCurrencyFrame_PackageShop(false);
        inRegion(GameType::Raid, 5);
        j.clear();
        hand(type);
        EXPECT_EQ(j, Lines({"view " + std::to_string(type), "hud " + std::to_string(type), "view shown", "hud shown"}));
        EXPECT_FALSE(shown(CURRENCY_FRAME_GOLD));
        EXPECT_FALSE(shown(CURRENCY_FRAME_RUBY));
        EXPECT_FALSE(shown(CURRENCY_FRAME_DIMENSION_STONE));
        EXPECT_TRUE(shown(CURRENCY_FRAME_GUILD_COIN));
        EXPECT_TRUE(scene->maskNode()->isVisible());
    }
}

TEST_F(WorldSceneTest, MoneyGainsAreAnnouncedByReasonOnceEach) {
    GameController* gc = GameController::GetInstance();
    TextManager::GetInstance()->Add({"UPDATE_MONEY_COMMON_GOLD", "+%lld gold"});
    TextManager::GetInstance()->Add({"UPDATE_MONEY_COMMON_DIA", "+%lld ruby"});
    TextManager::GetInstance()->Add({"OFFLINE_REWARD_PAYING", "away %lld"});
    eng::Node* gold = scene->currencyFrame(CURRENCY_FRAME_GOLD);
    const size_t goldChildren = gold->children().size();

    // Reason 3: the floating gain on the gold frame; a ruby gain alone shows nothing.
    login(1500, 50, 5);
    scene->updateMoney(3);
    EXPECT_EQ(scene->currencyLabel(CURRENCY_FRAME_GOLD)->text(), "1,500");
    ASSERT_EQ(gold->children().size(), goldChildren + 1);
    EXPECT_EQ(dynamic_cast<eng::Label*>(gold->children().back())->text(), "+500");
    game.h.advance(1.4f);
    EXPECT_EQ(gold->children().size(), goldChildren) << "the label goes after its rise";
    login(1500, 80, 5);
    scene->updateMoney(3);
    EXPECT_EQ(gold->children().size(), goldChildren);
    EXPECT_EQ(scene->currencyLabel(CURRENCY_FRAME_RUBY)->text(), "80");

    // Reason 14 says so even without a gain.
    const size_t m = messages();
    // Nothing has changed since the last update, so the gain is 0, and this reason announces it
    // all the same.
    scene->updateMoney(14);
    ASSERT_EQ(messages(), m + 1);
    EXPECT_EQ(lastMessage(), "away 0");

    // Elsewhere two messages, gold first; the second gain is only the difference.
    inRegion(GameType::Region, 12);
    // Gold rises from 1500 to 2000 and ruby from 80 to 100. Two messages join the one from reason
    // 14, hence m + 3. Walking back from the end of the queue meets the ruby first, as it was
    // queued last.
    login(2000, 100, 5);
    scene->updateMoney(5);
    ASSERT_EQ(messages(), m + 3);
    auto it = gc->systemMessageQueue().end();
    EXPECT_EQ((--it)->text, "+20 ruby");
    EXPECT_EQ((--it)->text, "+500 gold");
    // The previous update has moved the base to 2000, so 2100 is a gain of 100 and not of 1100.
    login(2100, 100, 5);
    scene->updateMoney(18);
    EXPECT_EQ(lastMessage(), "+100 gold");
    // In the lobby, two fly-in effects instead; the silent reasons show nothing.
    inRegion(GameType::Region, 0);
    const size_t effects = gc->itemReceiveQueueSize();
    login(2200, 110, 5);
    // Gold gains 100 and ruby 10, so each currency adds one effect to the queue.
    scene->updateMoney(5);
    EXPECT_EQ(gc->itemReceiveQueueSize(), effects + 2);
    const size_t after = messages();
    for (UpdateMoneyReason silent : {0, 1, 2, 17, 21}) {
        // Adding the reason number makes the gold rise on every pass, 2300, 2301, 2302, 2317 and
        // 2321. The silence is then due to the reason and not to a missing gain.
        login(2300 + silent, 110, 5);
        scene->updateMoney(silent);
    }
    EXPECT_EQ(messages(), after);
    EXPECT_EQ(gc->itemReceiveQueueSize(), effects + 2);
}

TEST_F(WorldSceneTest, DimensionStoneGainsAreToldAndChargedOnTheAnswer) {
    TextManager::GetInstance()->Add({"REWARD_ACQUIRE_GROCERY", "%s +%s"});
    TextManager::GetInstance()->Add({"DIMENSION_STONE", "stones"});
    const size_t m = messages();
    login(1000, 50, 1205);
    // The body is all zeros, yet the label below reads 1,205: the amount is taken from the player,
    // and the message merely triggers the update. The gain is 1205 - 5, written with a thousands
    // separator.
    hand(GameMessage::ChargeEnergyRes, std::vector<uint8_t>(8, 0));
    ASSERT_EQ(messages(), m + 1);
    EXPECT_EQ(lastMessage(), "stones +1,200");
    EXPECT_EQ(scene->currencyLabel(CURRENCY_FRAME_DIMENSION_STONE)->text(), "1,205");
    scene->updateDimensionStone();
    EXPECT_EQ(messages(), m + 1) << "nothing new";
}

TEST_F(WorldSceneTest, AcquiredItemsAreShownAndTheCoinFramesFollow) {
    int16_t grocery = 0;
    // Takes the first id that has a row, so the test does not depend on a particular grocery. The
    // bound keeps the id within the 16-bit field of the record.
    for (int id = 1; id < 32767 && !grocery; ++id)
        if (GameData::GetInstance()->GetGroceryData(int16_t(id))) grocery = int16_t(id);
    ASSERT_GT(grocery, 0);
    TextManager::GetInstance()->Add({"REWARD_ACQUIRE_GROCERY", "%s +%s"});
    inRegion(GameType::Region, 12);
    const size_t m = messages();
    // Added: its count; changed: the gain; a gain of 0 or a removal shows nothing.
    hand(GameMessage::ItemListNotify,
         itemList({{1, 3, grocery, 1200, 0}, {2, 3, grocery, 50, 7}, {2, 3, grocery, 50, 0}, {3, 3, grocery, 0, 0}}));
    // Of the four records the first is announced with its count of 1200 and the second with its
    // gain of 7, although 50 are held. The other two add nothing.
    ASSERT_EQ(messages(), m + 2);
    EXPECT_NE(lastMessage().find("+7"), std::string::npos) << lastMessage();

    // A record without a table row is logged and skipped; the next one shows.
    const size_t errors = eng::test::logCount("ERROR,invalid grocery data, dataId:31000");
    hand(GameMessage::ItemListNotify, itemList({{1, 3, 31000, 2, 0}, {1, 3, grocery, 3, 0}}));
    EXPECT_EQ(eng::test::logCount("ERROR,invalid grocery data, dataId:31000"), errors + 1);
    EXPECT_EQ(messages(), m + 3);

    // The coin frames follow their items, even when nothing is shown: the
    // player's inventory takes the list first, then the scene.
    std::vector<uint8_t> coins = itemList({{0, 3, 2050, 1234, 0}, {0, 3, 2010, 7, 0}, {0, 3, 1400, 9, 0}});
    PacketBase p(GameMessage::ItemListNotify, coins.data(), coins.size());
    // The order is needed: the scene fills the coin labels from the inventory, so handing it the
    // list first would leave the old amounts on them.
    World::GetInstance()->ProcessPacket(&p);
    scene->ProcessPacket(&p);
    EXPECT_EQ(scene->currencyLabel(CURRENCY_FRAME_GUILD_COIN)->text(), "1,234");
    EXPECT_EQ(scene->currencyLabel(CURRENCY_FRAME_SOUL_STONE)->text(), "7");
    EXPECT_EQ(scene->currencyLabel(CURRENCY_FRAME_EQUIPMENT_COIN)->text(), "9");
    // A list whose count runs past its records is refused whole.
    std::vector<uint8_t> shortList = itemList({{1, 3, grocery, 5, 0}});
    // The count now says two records while the body holds 24 bytes for one. Nothing is shown, not
    // even the first record, which is complete.
    worldPut(shortList, 0, 2, 2);
    const size_t before = messages();
    hand(GameMessage::ItemListNotify, shortList);
    EXPECT_EQ(messages(), before);
}

TEST_F(WorldSceneTest, PetFoodWithTheMyPetPanelOpenSkipsOnlyItsRecord) {
    int16_t grocery = 0;
    // Id 1300 is the pet food under test, so the search for an ordinary grocery has to pass over
    // it.
    for (int id = 1; id < 32767 && !grocery; ++id)
        if (id != 1300 && GameData::GetInstance()->GetGroceryData(int16_t(id))) grocery = int16_t(id);
    ASSERT_GT(grocery, 0);
    eng::test::RecordingPanels rec;
    rec.fill({PanelType::MyPetPanel});
    PanelManager::GetInstance()->ShowSlot(PanelType::MyPetPanel);
    ASSERT_TRUE(PanelManager::GetInstance()->IsVisible(PanelType::MyPetPanel));
    inRegion(GameType::Region, 12);
    const size_t m = messages();
    // The pet food comes first on purpose: if the scene stopped at it instead of moving on, the
    // second record's message would be lost and the count would stay at m.
    hand(GameMessage::ItemListNotify, itemList({{1, 3, 1300, 4, 0}, {1, 3, grocery, 2, 0}}));
    EXPECT_EQ(messages(), m + 1) << "the record after the pet food keeps its display";
    PanelManager::GetInstance()->HidePanel(PanelType::MyPetPanel);
}

}  // namespace
