// The lobby display on the world scene of a logged-in player in the lobby:
// the drop-down menu's entries and marks, the badges following the counters
// within a frame, the banner's rotation on the virtual clock with each
// language's suffix, the drag bounds of the lobby map and the areas trailing
// it by their ratio, the level gates, and the ids it hands on to the panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Battle/WorldMap.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Events/QuestInProgressInfoPanel.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Hud/DropDownMenuListPanel.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace ui_lobby_panel_test {

using eng::test::WorldFixture;
namespace G = GameMessage;

// The common ground for the lobby tests. A fresh logged-in world is built for each test, and
// `opened` collects, in call order, the text the panel manager reports for its openers, so a test
// can tell which panel a press asked for without looking at the panel itself.
struct Lobby : ::testing::Test {
    std::unique_ptr<WorldFixture> w;
    std::vector<std::string> opened;

    void SetUp() override {
        w = std::make_unique<WorldFixture>(eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld);
        ASSERT_TRUE(w->ready()) << w->error();
        ASSERT_NE(lobby(), nullptr);
        // The lambda holds this fixture's address and is kept by the panel manager's single
        // instance, so it has to be taken out again in TearDown.
        PanelManager::GetInstance()->SetOpenerObserver([this](const std::string& call) { opened.push_back(call); });
    }
    void TearDown() override {
        // Cleared before the world goes: the manager would otherwise keep a callback into a
        // fixture that is about to be destroyed.
        PanelManager::GetInstance()->SetOpenerObserver(nullptr);
        w.reset();
    }
    // Looked up through the scene on every call and not kept, so it is usable only once the
    // fixture reports ready.
    UiLobbyPanel* lobby() const { return w->scene()->GetUiWorld()->lobbyPanel(); }
    template <class T = eng::Node>
    T* node(const std::string& name) const {
        return eng::test::FindNode<T>(lobby(), name);
    }
    // Badge nodes are found by number: type 12 is the node "badge12". A type with no such node
    // gives null, and the badge test relies on that for the types that have no badge.
    eng::Node* badge(NotificationType t) const { return node("badge" + std::to_string(t)); }
    // Gives null when the view or its map is missing, so a caller has to check the result before
    // dragging.
    eng::Node* mapNode() const {
        PTWorld* view = w->scene()->GetPTWorld();
        return view && view->GetWorldMap() ? view->GetWorldMap()->GetMapNode() : nullptr;
    }
    // Hands the packet straight to the lobby display and skips the HUD root, so what a test sees
    // is the display's own handling. An empty body goes in as null with length 0.
    void feed(uint16_t id, const std::vector<uint8_t>& body = {}) {
        PacketBase p(id, body.empty() ? nullptr : body.data(), body.size());
        lobby()->ProcessPacket(&p);
    }
};

TEST_F(Lobby, TheRealRoadMarksTheLobbyReady) {
    EXPECT_TRUE(lobby()->IsInitDone());
    EXPECT_TRUE(w->world()->IsLobbyHudReady());
    EXPECT_TRUE(w->world()->IsInLobby());
    EXPECT_TRUE(lobby()->isVisible());
    EXPECT_FALSE(lobby()->isSwallowingTouches()) << "touches go on to the scene";
}

// The event buttons follow the rules the display is built under: the
// special event's caption is the bingo's, in its pink, while the bingo is
// open, else "1+1" in white; the limited shop shows while one of its two
// shops is open.
TEST_F(Lobby, TheEventButtonsFollowTheRulesTheyAreBuiltUnder) {
    // The display reads its rules from the shared game data, which gives them out as const. The
    // cast lets the test change the very object that Init will look at.
    auto* rules = const_cast<CommonRuleData*>(GameData::GetInstance()->GetCommonData()->GetCommonRuleData());
    ASSERT_NE(rules, nullptr);
    // The whole record is copied, so the assignment at the end puts back the three switches
    // changed here along with everything else in it.
    const CommonRuleData saved = *rules;
    struct Case {
        bool bingo, shop3, shop4;
        std::string text;
        eng::Color4B color;
        bool limited;
    };
    // The expected caption is taken from the text table, so the check does not depend on the
    // wording of one language.
    const std::string bingoText = TextManager::GetInstance()->GetTextData("LOBBY_EVENT_BINGO_TEXT");
    // One switch is on at a time after the all-off case. The last two rows show that either shop
    // alone is enough for the limited button, and that neither shop touches the caption.
    const Case cases[] = {
        {false, false, false, "1+1", eng::Color4B(255, 255, 255, 255), false},
        {true, false, false, bingoText, eng::Color4B(255, 146, 173, 255), false},
        {false, true, false, "1+1", eng::Color4B(255, 255, 255, 255), true},
        {false, false, true, "1+1", eng::Color4B(255, 255, 255, 255), true},
    };
    // A separate parent with the scene's size, so the displays made below stand apart from the
    // lobby the fixture already built.
    eng::Node* host = eng::create<eng::Node>();
    ASSERT_NE(host, nullptr);
    host->setContentSize(w->scene()->contentSize());
    w->scene()->addChild(host);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bingo) + std::to_string(c.shop3) + std::to_string(c.shop4));
        rules->ui_lobby_event_btn_bingo_open = c.bingo;
        rules->ui_lobby_event_btn_shop_3_open = c.shop3;
        rules->ui_lobby_event_btn_shop_4_open = c.shop4;
        // A new display per case, made after the switches are set, because the buttons take their
        // look while the display is being built.
        UiLobbyPanel* made = eng::create<UiLobbyPanel>();
        ASSERT_NE(made, nullptr);
        made->Init(host);
        auto* special = dynamic_cast<eng::Label*>(eng::test::FindNode(made, "specialText"));
        ASSERT_NE(special, nullptr);
        EXPECT_EQ(special->text(), c.text);
        EXPECT_EQ(special->textColor(), c.color);
        ASSERT_NE(eng::test::FindNode(made, "limited"), nullptr);
        EXPECT_EQ(eng::test::FindNode(made, "limited")->isVisible(), c.limited);
        made->removeFromParent();
    }
    host->removeFromParent();
    *rules = saved;
}

TEST_F(Lobby, TheQuestBoxIsBuiltHiddenUnderItAndShowsOnlyWhenAsked) {
    QuestInProgressInfoPanel* box = lobby()->questInProgressPanel();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parent(), lobby());
    EXPECT_FALSE(box->isVisible());
    // A full frame is run to prove that the regular update leaves the box hidden; only the
    // explicit call below shows it.
    w->frame();
    EXPECT_FALSE(box->isVisible()) << "the lobby's frame does not show it";
    lobby()->updateQuestInProgressInfoPanel();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->ShownMissionId(), 0) << "the player holds no kingdom quest";
    EXPECT_EQ(lobby()->questInProgressPanel(), box) << "made once";
}

TEST_F(Lobby, BadgesFollowTheirCountersWithinAFrame) {
    World* world = w->world();
    const NotificationType types[] = {12, 15, 18, 19, 20, 21, 26, 27, 28, 33, 34, 36, 37, 38, 41, 42, 43};
    // Types are taken one by one and cleared before the next. The frame after each change is
    // needed because the badge picks up its counter in the frame's update, not in the call that
    // changes it.
    for (NotificationType t : types) {
        SCOPED_TRACE(t);
        ASSERT_NE(badge(t), nullptr);
        world->AddNotification(t);
        w->frame();
        EXPECT_TRUE(badge(t)->isVisible());
        world->ClearNotification(t);
        w->frame();
        EXPECT_FALSE(badge(t)->isVisible());
    }
    for (NotificationType t : {1, 5, 24, 30, 39, 44, 63}) EXPECT_EQ(badge(t), nullptr) << t;
    world->AddNotification(NOTIFICATION_OFFLINE_REWARD);
    w->frame();
    EXPECT_TRUE(node("offlineReward")->isVisible());
    EXPECT_TRUE(node("offlineRewardButton")->isVisible());
    world->DeleteNotification(NOTIFICATION_OFFLINE_REWARD);
    w->frame();
    EXPECT_FALSE(node("offlineReward")->isVisible()) << "hidden in the next frame";
    EXPECT_FALSE(node("offlineRewardButton")->isVisible());

    ASSERT_TRUE(TodayWork::Exists());
    TodayWork* work = TodayWork::GetInstance();
    // Everything is switched off first, so a badge seen later can come only from item 4.
    for (int i = 0; i < work->GetCount(); ++i) work->Refresh(i, false);
    w->frame();
    ASSERT_NE(node("toDoBadge"), nullptr);
    EXPECT_FALSE(node("toDoBadge")->isVisible());
    work->Refresh(4, true);
    w->frame();
    EXPECT_TRUE(node("toDoBadge")->isVisible()) << "a pending, notified item";
    work->DeleteTodayWork(4, true);
    w->frame();
    EXPECT_FALSE(node("toDoBadge")->isVisible()) << "hidden with its item";
}

TEST_F(Lobby, TheBannerTurnsEvery5Point3SecondsWithItsLanguagesSuffix) {
    const int shown = lobby()->bannerIndex();
    // Stops 0.1 s short of the time left; the 0.2 s that follow then pass the turn by 0.1 s.
    w->h().advance(lobby()->bannerTime() - 0.1f);
    EXPECT_EQ(lobby()->bannerIndex(), shown) << "not yet";
    w->h().advance(0.2f);
    // The index is 1 or 2, so 3 minus it names the other banner: 1 gives 2 and 2 gives 1.
    EXPECT_EQ(lobby()->bannerIndex(), 3 - shown);
    lobby()->UpdateUi(20.0f);
    EXPECT_EQ(lobby()->bannerIndex(), shown) << "a long frame turns it once";
    // With a period of 5.3 s, 20 s would hold three turns, which end on the same banner as one
    // turn does. The full period left on the clock is what proves a single turn with no time
    // carried over.
    EXPECT_FLOAT_EQ(lobby()->bannerTime(), UiLobbyPanel::kBannerSeconds);

    // The fixture's language is English; its sheets hold no banners, so the
    // banner shows nothing until the picture is there.
    eng::SpriteFrameCache::get().addFrame("package_banner01_en.png", eng::Size(220, 90));
    eng::SpriteFrameCache::get().addFrame("package_banner02_en.png", eng::Size(220, 90));
    for (int turn = 0; turn < 2; ++turn) {
        lobby()->updatePackageBanner();
        // The name is built from the index after the call, so the loop does not depend on which
        // banner stands first.
        const std::string picture = "package_banner0" + std::to_string(lobby()->bannerIndex()) + "_en.png";
        EXPECT_EQ(node<eng::Sprite>("bannerPicture")->frameName(), picture);
        EXPECT_TRUE(node<eng::Sprite>("bannerPicture")->isVisible());
        EXPECT_FLOAT_EQ(node<eng::Sprite>("bannerPicture")->scaleY(), 0) << "it unfolds from its centre line";
    }
    w->h().advance(0.2f);
    EXPECT_GT(node<eng::Sprite>("bannerPicture")->scaleY(), 0.7f) << "eased out: most of it at once";
    EXPECT_LT(node<eng::Sprite>("bannerPicture")->scaleY(), 1);
    w->h().advance(1.0f);
    EXPECT_FLOAT_EQ(node<eng::Sprite>("bannerPicture")->scaleY(), 1);
}

TEST_F(Lobby, TheDragKeepsTheMapInsideItsBoundsAndTheAreasTrailByTheirRatio) {
    eng::Node* map = mapNode();
    ASSERT_NE(map, nullptr);
    const float width = map->contentSize().width;
    // The map must be wider than the 1280 view to have room to move. A map 2000 wide, for
    // instance, may stand anywhere from x = -720 to x = -2.
    ASSERT_GT(width, 1280);
    // Starts on the left bound: a drag of 50 would give 48 and is held at -2, while -100 stays
    // within bounds and gives -102.
    map->setPosition(eng::Vec2(-2, map->position().y));
    lobby()->updateParallaxNode(50);
    EXPECT_FLOAT_EQ(map->position().x, -2) << "the left edge stays at -2";
    lobby()->updateParallaxNode(-100);
    EXPECT_FLOAT_EQ(map->position().x, -102);
    lobby()->updateParallaxNode(-100000);
    EXPECT_FLOAT_EQ(map->position().x, 1280 - width) << "the right edge stays at 1280";
    lobby()->updateParallaxNode(0);
    EXPECT_FLOAT_EQ(map->position().x, 1280 - width);
    map->setPosition(eng::Vec2(40, map->position().y));
    lobby()->updateParallaxNode(0);
    EXPECT_FLOAT_EQ(map->position().x, -2) << "0 puts a map outside back inside";

    eng::Node* castle = eng::test::FindNode<eng::Node>(lobby(), "castleArea");
    eng::Node* forge = eng::test::FindNode<eng::Node>(lobby(), "forgeArea");
    ASSERT_NE(castle, nullptr);
    ASSERT_NE(forge, nullptr);
    // The map was just moved back to -2, so a frame lets the areas catch up before their starting
    // places are noted.
    w->frame();
    const float castleAt = eng::test::Headless::worldCentre(castle).x;
    const float forgeAt = eng::test::Headless::worldCentre(forge).x;
    lobby()->updateParallaxNode(-200);
    w->frame();
    // For a drag of -200 the castle moves by -182 and the forge by the full -200. World centres
    // are compared, so it does not matter which parent node carried the movement.
    EXPECT_NEAR(eng::test::Headless::worldCentre(castle).x - castleAt, -200 * 0.91f, 0.5f);
    EXPECT_NEAR(eng::test::Headless::worldCentre(forge).x - forgeAt, -200.0f, 0.5f);
}

TEST_F(Lobby, TheMenuButtonTogglesTheMenuAndItsEntriesAct) {
    EXPECT_EQ(lobby()->dropDownMenuPanel(), nullptr);
    lobby()->showDropDownMenuListPanel();
    DropDownMenuListPanel* menu = lobby()->dropDownMenuPanel();
    ASSERT_NE(menu, nullptr) << "made on the first press";
    EXPECT_TRUE(menu->isVisible());
    lobby()->showDropDownMenuListPanel();
    EXPECT_FALSE(menu->isVisible());
    lobby()->showDropDownMenuListPanel();

    // The entry constants index this list directly, so its size is checked before the first
    // lookup.
    ASSERT_EQ(menu->Entries().size(), size_t(DropDownMenuListPanel::kEntryCount));
    EXPECT_FALSE(menu->Entries()[DropDownMenuListPanel::ENTRY_WITHDRAWAL].button->isVisible())
        << "not on this market";
    EXPECT_FALSE(menu->Entries()[DropDownMenuListPanel::ENTRY_NEWBIE_ATTENDANCE].button->isVisible());

    struct Case {
        int entry;
        const char* opener;
    };
    const Case cases[] = {{DropDownMenuListPanel::ENTRY_OPTION, "ShowOption()"},
                          {DropDownMenuListPanel::ENTRY_BOOK, "ShowEquipmentGuide(0)"},
                          {DropDownMenuListPanel::ENTRY_GUIDE, "ShowGuide()"},
                          {DropDownMenuListPanel::ENTRY_FRIEND, "ShowFriend()"},
                          {DropDownMenuListPanel::ENTRY_OFFLINE_REWARD, "ShowOfflineReward()"},
                          {DropDownMenuListPanel::ENTRY_NEWBIE_ATTENDANCE, "ShowNewbieAttendance(true)"}};
    // The entry is called by number and not through its button, which is why the newbie attendance
    // opens here although its button is hidden.
    for (const Case& c : cases) {
        opened.clear();
        menu->showMenuListPanel(c.entry);
        ASSERT_FALSE(opened.empty()) << c.opener;
        // Only the first recorded call is compared, since opening a panel may report further ones.
        EXPECT_EQ(opened.front(), c.opener);
        // Closes what the case opened, so the next one starts with no panel up.
        PanelManager::GetInstance()->HideAllPanel();
    }
    opened.clear();
    // A number outside the entries must be ignored and open nothing.
    menu->showMenuListPanel(99);
    EXPECT_TRUE(opened.empty());
}

TEST_F(Lobby, TheMenuMarksShowTheGuideRewardsAndTheFriendsEnergy) {
    lobby()->showDropDownMenuListPanel();
    DropDownMenuListPanel* menu = lobby()->dropDownMenuPanel();
    ASSERT_NE(menu, nullptr);
    World* world = w->world();
    // The player may come with marks already set; the whole range, its last type included, is
    // emptied so that only the marks added below count.
    for (NotificationType t = NOTIFICATION_WEAPON_GUIDE_FIRST; t <= kLastNotificationType; ++t)
        world->ClearNotification(t);
    world->ClearNotification(NOTIFICATION_FRIEND_ENERGY);
    // A step of zero seconds refreshes the marks without moving any clock.
    menu->UpdateUi(0);
    EXPECT_FALSE(menu->CheckDropMenuNotification());
    world->AddNotification(63);
    menu->UpdateUi(0);
    EXPECT_TRUE(menu->Badge(DropDownMenuListPanel::ENTRY_BOOK)->isVisible());
    EXPECT_FALSE(menu->Badge(DropDownMenuListPanel::ENTRY_FRIEND)->isVisible());
    w->frame();
    EXPECT_TRUE(node("menuBadge")->isVisible()) << "the lobby's menu button follows";
    world->ClearNotification(63);
    world->AddNotification(NOTIFICATION_FRIEND_ENERGY);
    menu->UpdateUi(0);
    EXPECT_FALSE(menu->Badge(DropDownMenuListPanel::ENTRY_BOOK)->isVisible());
    EXPECT_TRUE(menu->Badge(DropDownMenuListPanel::ENTRY_FRIEND)->isVisible());
    for (int i : {0, 2, 4, 5, 6, 7}) EXPECT_FALSE(menu->Badge(i)->isVisible()) << i;
}

TEST_F(Lobby, TheAttendanceAnswerMakesTheMenuUnderTheSceneAndSetsTheNewbieEntry) {
    EXPECT_EQ(lobby()->dropDownMenuPanel(), nullptr);
    // No press came before, so the message itself makes the menu. The flag is read from the fifth
    // byte, here 1.
    feed(G::RequestAttendanceRes, {0, 0, 0, 0, 1, 0, 0, 0});
    DropDownMenuListPanel* menu = lobby()->dropDownMenuPanel();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parent(), w->scene()) << "a menu made by a message hangs under the scene";
    EXPECT_TRUE(menu->IsNewbieAttendanceOn());
    EXPECT_TRUE(menu->Entries()[DropDownMenuListPanel::ENTRY_NEWBIE_ATTENDANCE].button->isVisible());
    // Here the fifth byte is 0 and the sixth is 1. Read as a wider little-endian number this would
    // be 256 and count as on, so the check pins the reading to one byte.
    feed(G::RequestAttendanceRes, {0, 0, 0, 0, 0, 1, 0, 0});
    EXPECT_FALSE(menu->IsNewbieAttendanceOn()) << "the low byte only";
    // Three bytes end before the flag, and the answer is reported in the log.
    feed(G::RequestAttendanceRes, {0, 0, 0});
    EXPECT_TRUE(eng::test::logged("ERROR,short attendance answer, length:3", eng::test::Match::Part));
}

// A plain counter outside the test, because the spy is an ordinary function and can carry no state
// of its own.
int spyHeard = 0;
void spy(PanelManager&, const PacketBase&) { ++spyHeard; }

// Through the root, in the lobby: each id the display hands on reaches a
// panel on the HUD's road exactly once, whichever row brought it.
TEST_F(Lobby, EachIdItHandsOnReachesThePanelsOnce) {
    std::vector<panel_steps::PanelHears> hears(1);
    const uint16_t ids[] = {G::RetrievePrivateStoreRes, G::MailNotify, G::ItemListNotify, G::UpgradeSkillRes,
                            G::EquipmentListNotify, G::OpenRegionNotify, G::GuildMemberListNotify,
                            G::UpdateMissionNotify, G::CreateGuildRes, ClientEvent::PackageShopOpenEvent};
    for (uint16_t id : ids) {
        // Keeps the list honest: an id the display does not hand on would prove nothing about its
        // handing on.
        ASSERT_TRUE(UiLobbyPanel::HandsOnToPanels(id)) << id;
        hears[0].messages.push_back(panel_steps::ByHud(id));
    }
    hears[0].steps = {panel_steps::Call(spy)};
    PanelRow row;
    row.type = PanelType::OptionPanel;
    row.className = "Spy";
    // The row only points at the list, so `hears` must stay alive and unchanged in size while the
    // row is in place.
    row.hears = hears.data();
    row.hearsCount = 1;
    PanelManager* pm = PanelManager::GetInstance();
    // The spy takes the option panel's slot, and the row that stood there is kept for putting
    // back.
    const PanelRow* was = pm->PutPanelRow(PanelType::OptionPanel, &row);
    UiWorld* root = w->scene()->GetUiWorld();
    for (uint16_t id : ids) {
        // Reset for each id, so 0 means the message got lost and 2 means both the root and the
        // display passed it on.
        spyHeard = 0;
        PacketBase p(id, nullptr, 0);
        root->ProcessPacket(&p);
        EXPECT_EQ(spyHeard, 1) << id;
    }
    // Has to happen before the test returns: the manager lives on, while the spy's row and its
    // list are locals of this test.
    pm->PutPanelRow(PanelType::OptionPanel, was);
}

}  // namespace ui_lobby_panel_test
