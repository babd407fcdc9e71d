// The character screen on the world scene of a logged-in player, opened as
// the game opens it (CharacterTabOpenEvent through the controller): the tab
// menu's switches, slide, currency frames, badges and close; the messages it
// passes on; the inventory grid by tab and filter; the items tab with a
// consumable missing its row; the doll's slots, take-off and decks against
// the peer, and its figure's facing through refreshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/GameController.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Character/CharacterChildPanels.h"
#include "Classes/Character/CharacterEquipmentPanel.h"
#include "Classes/Character/CharacterInventoryPanel.h"
#include "Classes/Character/CharacterStatusPanel.h"
#include "Classes/Character/CharacterStatusUpgradePanel.h"
#include "Classes/Character/ReincarnationPanel.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Upgrade/EnhancementTabPanel.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Core.h"
#include "platform/engine/Label.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/PhonePlatform.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace character_screen_test {

namespace G = GameMessage;
namespace C = ClientEvent;
namespace rows = fixtures::world_rows;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;
using Tab = CharacterTabMenuPanel::TabType;

// The screen of a player standing in the lobby.
struct Screen {
    std::unique_ptr<WorldFixture> w;
    // Index into the requests sent to "game"; requests() returns what lies past it. It stays 0,
    // meaning from the beginning, until startRequests() is called.
    size_t mark = 0;

    explicit Screen(WorldPlayer p = WorldPlayer::Default())
        : w(std::make_unique<WorldFixture>(std::move(p), eng::test::WorldStage::InWorld)) {}
    bool ready() const { return w->ready(); }
    std::string error() const { return w->error(); }

    // Null while the scene or its HUD is missing. The two getters below pass that null on, so a
    // test can check a single pointer.
    CharacterTabMenuPanel* menu() const {
        UiWorld* hud = w->scene() ? w->scene()->GetUiWorld() : nullptr;
        return hud ? hud->characterTabMenuPanel() : nullptr;
    }
    CharacterInventoryPanel* inventory() const { return menu() ? menu()->GetInventoryPanel() : nullptr; }
    CharacterEquipmentPanel* doll() const { return menu() ? menu()->GetEquipmentPanel() : nullptr; }
    // As the tutorial scripts and the HUD's links open it; -1 keeps the tab.
    void open(int tab) {
        // The body is one signed byte: -1 travels as 0xFF.
        const uint8_t body = uint8_t(int8_t(tab));
        PostClientEvent(C::CharacterTabOpenEvent, &body, 1);
        settle();
    }
    // Long enough for a tab button's slide (0.2 s) to end.
    void settle() {
        for (int i = 0; i < 15; ++i) w->frame();
    }
    // Finds a node by name among those on display, under the menu unless another root is given.
    // Names such as "count" or "cell0" belong to one panel, so tests pass that panel as the root.
    eng::Node* shown(const std::string& name, const eng::Node* under = nullptr) const {
        return eng::test::FindShownByName(w->h(), under ? under : menu(), name);
    }
    // False when the node is not on display or the touch is not taken. After a touch one frame
    // runs, so that its effects can be read at once.
    bool tap(const std::string& name, const eng::Node* under = nullptr) {
        eng::Node* n = shown(name, under);
        if (!n || !w->h().tap(n)) return false;
        w->frame();
        return true;
    }
    void startRequests() { mark = w->sent("game").size(); }
    // Reading does not move the mark, so the same list can be checked more than once.
    Lines requests() const { return eng::test::SentRequests(*w, "game", mark); }
    // A system message may still be queued or already be on a label, so either place counts. The
    // alias is looked up first, which makes the check independent of the wording.
    bool said(const std::string& alias) const {
        const std::string text = TextManager::GetInstance()->GetTextData(alias);
        return GameController::GetInstance()->checkSameSystemMessage(text) || !w->h().labelsWithText(text).empty();
    }
    // The response-waiting overlay is up.
    bool waiting() const {
        const PanelBase* overlay = GameController::GetInstance()->responseWaitingPanel();
        return overlay && overlay->isVisible();
    }
    // Gives -1 when the tab has no record or no button. The menu itself must exist.
    float tabX(int tab) const {
        const auto* record = menu()->GetTabButton(tab);
        return record && record->button ? record->button->position().x : -1;
    }
    bool currencyShown(int kind) const {
        const eng::Node* frame = w->scene()->currencyFrame(kind);
        return frame && frame->isVisible();
    }
};

// "<id> <body hex>" of a request whose body is these little-endian values.
std::string hex64(int64_t v) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 8; ++i) {
        // Lowest byte first, high digit before low digit: 70001 is 0x11171, which comes out as
        // "7111010000000000". The unsigned cast keeps the shift well defined for negative ids too.
        const unsigned b = unsigned((uint64_t(v) >> (8 * i)) & 0xff);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// --- the tab menu ---

TEST(CharacterTabMenu, FirstShowOpensTheStatusTabWithItsFramesAndSlide) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    // -1 asks for no particular tab; on a menu that has not been shown before this gives the
    // status tab.
    s.open(-1);
    CharacterTabMenuPanel* menu = s.menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->GetCurrentTab(), Tab::TAB_STATUS);
    // Tab 1 is at rest and serves as the reference, so the difference between the two buttons is
    // the slide itself.
    EXPECT_FLOAT_EQ(s.tabX(0) - s.tabX(1), CharacterTabMenuPanel::kSlide) << "the chosen button stands out";
    EXPECT_TRUE(s.currencyShown(CURRENCY_FRAME_SOUL_STONE));
    EXPECT_FALSE(s.currencyShown(CURRENCY_FRAME_EQUIPMENT_COIN));
    const eng::Node* inner = s.shown("rightInnerBg");
    ASSERT_NE(inner, nullptr);
    EXPECT_FLOAT_EQ(inner->contentSize().height, 550);
    const PanelBase* status = menu->GetTabPanel(Tab::TAB_STATUS);
    ASSERT_NE(dynamic_cast<const CharacterStatusPanel*>(status), nullptr) << "the status tab is made on the first show";
    EXPECT_TRUE(status->isVisible());
    EXPECT_FALSE(eng::test::logged("not hosted yet, panel:CharacterStatusPanel", eng::test::Match::Part));
    EXPECT_EQ(menu->GetInventoryPanel(), nullptr) << "made on the first equipment tab only";
    // The frames every tab reads.
    EXPECT_FLOAT_EQ(CharacterTabMenuPanel::BaseFrameSize.width, 1160);
    EXPECT_FLOAT_EQ(CharacterTabMenuPanel::LeftFrameSize.width, 527);
    EXPECT_FLOAT_EQ(CharacterTabMenuPanel::RightFrameSize.width, 606);
}

// The rows are one continuous walk: each starts on the tab the row before left open. Equipment
// comes twice, the second time from another inventory tab, to show that the doll returns and the
// inventory is not made again.
TEST(CharacterTabMenu, EachSwitchShowsItsPanelsFramesAndBackground) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_STATUS);
    struct Switch {
        int to;
        bool soulStone, equipmentCoin, inventory, doll;
        float innerHeight;
    };
    const Switch switches[] = {
        {Tab::TAB_EQUIPMENT, false, false, true, true, 474},
        {Tab::TAB_ENHANCEMENT, false, true, true, false, 474},
        {Tab::TAB_ENCHANT, false, false, true, false, 474},
        {Tab::TAB_EQUIPMENT, false, false, true, true, 474},
        {Tab::TAB_SKILL, false, false, false, false, 474},
        {Tab::TAB_STATUS, true, false, false, false, 550},
    };
    CharacterInventoryPanel* first = nullptr;
    int before = Tab::TAB_STATUS;
    for (const Switch& sw : switches) {
        SCOPED_TRACE(std::to_string(before) + " to " + std::to_string(sw.to));
        // Taken while the target button is still at rest; after the switch it must stand exactly
        // one slide further.
        const float out = s.tabX(sw.to);
        s.menu()->ChangeTabMenu(sw.to);
        s.settle();
        EXPECT_EQ(s.menu()->GetCurrentTab(), sw.to);
        EXPECT_FLOAT_EQ(s.tabX(sw.to) - out, CharacterTabMenuPanel::kSlide);
        // The button left behind is compared with one that has not moved. Tab 6 serves for that,
        // or tab 5 if 6 is the target; no row opens either of them, so both are at rest.
        EXPECT_NEAR(s.tabX(before), s.tabX(sw.to == 6 ? 5 : 6), 0.01f) << "the last tab slid back";
        EXPECT_EQ(s.currencyShown(CURRENCY_FRAME_SOUL_STONE), sw.soulStone);
        EXPECT_EQ(s.currencyShown(CURRENCY_FRAME_EQUIPMENT_COIN), sw.equipmentCoin);
        EXPECT_TRUE(s.currencyShown(CURRENCY_FRAME_GOLD));
        EXPECT_EQ(s.inventory() && s.inventory()->isVisible(), sw.inventory);
        EXPECT_EQ(s.doll() && s.doll()->isVisible(), sw.doll);
        const eng::Node* inner = s.shown("rightInnerBg");
        ASSERT_NE(inner, nullptr);
        EXPECT_FLOAT_EQ(inner->contentSize().height, sw.innerHeight);
        if (s.inventory()) {
            // The first equipment row fills this. Later rows compare against it, the skill and
            // status rows too, where the inventory is hidden but still exists.
            if (!first) first = s.inventory();
            EXPECT_EQ(s.inventory(), first) << "one inventory serves the three tabs";
        }
        before = sw.to;
    }
}

// Two requests must not start a slide: one made while a button is still moving, and one for the
// tab that is already open. The first is dropped rather than queued, as the skill tab is still
// current after everything has settled.
TEST(CharacterTabMenu, ASwitchDuringTheSlideIsDroppedAndTheOpenTabOnlyShowsAgain) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    s.menu()->ChangeTabMenu(Tab::TAB_SKILL);
    // One frame is too short for the slide to end, so the next request falls in the middle of it.
    s.w->frame();
    s.menu()->ChangeTabMenu(Tab::TAB_STAMP);
    EXPECT_EQ(s.menu()->GetCurrentTab(), Tab::TAB_SKILL) << "the skill button still slides";
    s.settle();
    const float x = s.tabX(Tab::TAB_SKILL);
    ASSERT_TRUE(s.tap("tab4"));
    s.settle();
    EXPECT_EQ(s.menu()->GetCurrentTab(), Tab::TAB_SKILL);
    EXPECT_FLOAT_EQ(s.tabX(Tab::TAB_SKILL), x) << "no slide for the open tab";
    ASSERT_TRUE(s.tap("tab1"));
    s.settle();
    EXPECT_EQ(s.menu()->GetCurrentTab(), Tab::TAB_EQUIPMENT) << "a tab button's touch switches";
    EXPECT_TRUE(s.doll()->isVisible());
}

// The menu is hidden before the counters change, so the badges are seen to follow through the
// lobby's frames and not through a show of the panel.
TEST(CharacterTabMenu, BadgesFollowTheCountersEveryLobbyFrameEvenWhileHidden) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_STATUS);
    s.menu()->HidePanel(false);
    World* world = s.w->world();
    // The three counters start from nothing, so that the first check in each pass can expect a
    // hidden badge.
    for (NotificationType n : {NOTIFICATION_FREE_REINCARNATION, NOTIFICATION_NEW_EQUIPMENT, NOTIFICATION_SKILL_UPGRADE})
        world->ClearNotification(n);
    struct Badge {
        NotificationType counter;
        int tab;
    };
    for (const Badge& b : {Badge{NOTIFICATION_FREE_REINCARNATION, 0}, Badge{NOTIFICATION_NEW_EQUIPMENT, 1},
                           Badge{NOTIFICATION_SKILL_UPGRADE, 4}}) {
        SCOPED_TRACE(b.counter);
        // The record is fetched once and its badge node watched through the whole pass: off, on
        // after the counter rises, off after it is cleared.
        const auto* record = s.menu()->GetTabButton(b.tab);
        ASSERT_TRUE(record && record->badge);
        s.w->frame();
        EXPECT_FALSE(record->badge->isVisible());
        world->AddNotification(b.counter);
        s.w->frame();
        EXPECT_TRUE(record->badge->isVisible()) << "within one frame";
        world->ClearNotification(b.counter);
        s.w->frame();
        EXPECT_FALSE(record->badge->isVisible());
    }
    // A counter of the equipment guide must not light the badge of these four tabs; the three tabs
    // with a counter of their own were covered above.
    world->AddNotification(NOTIFICATION_WEAPON_GUIDE_FIRST);
    s.w->frame();
    for (int tab : {2, 3, 5, 6}) EXPECT_FALSE(s.menu()->GetTabButton(tab)->badge->isVisible()) << tab;
}

// Five languages widen the tab buttons to 180 x 82 and re-place the names
// on them; the icons and badges keep the places the picture's own size gave.
TEST(CharacterTabMenu, TheResizedTabsMoveOnlyTheirNames) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    eng::test::TextLanguage shown;
    // The language is set before Init because the layout depends on it. The menus built here are
    // separate from the HUD's own one, and each is released after its checks.
    auto build = [&](int8_t language) {
        shown.Set(language);
        auto* menu = eng::create<CharacterTabMenuPanel>();
        menu->Init(s.w->scene());
        return menu;
    };
    CharacterTabMenuPanel* korean = build(TEXT_LANGUAGE_KOREAN);
    // Korean keeps the tab picture's own size, so this menu supplies the reference for the resized
    // ones.
    const eng::Size picture = korean->GetTabButton(0)->button->contentSize();
    eng::releaseAtFrameEnd(korean);
    // If the picture already measured 180 x 82, the resized and the untouched languages could not
    // be told apart below.
    ASSERT_NE(picture, eng::Size(180, 82));
    const struct {
        int8_t language;
        bool resized;
        float nameX;
    } cases[] = {
        {TEXT_LANGUAGE_ENGLISH, true, 0.57f},  {TEXT_LANGUAGE_INDONESIAN, true, 0.57f},
        {TEXT_LANGUAGE_MALAY, true, 0.57f},    {TEXT_LANGUAGE_THAI, true, 0.57f},
        {TEXT_LANGUAGE_JAPANESE, true, 0.55f}, {TEXT_LANGUAGE_CHINESE, false, 0.57f},
        {TEXT_LANGUAGE_KOREAN, false, 0.57f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        CharacterTabMenuPanel* menu = build(c.language);
        for (int tab = 0; tab < 7; ++tab) {
            const auto* r = menu->GetTabButton(tab);
            ASSERT_TRUE(r && r->button && r->icon && r->name && r->badge);
            const eng::Size button = r->button->contentSize();
            EXPECT_EQ(button, c.resized ? eng::Size(180, 82) : picture);
            // The name is placed by the button's present size, the icon and badge by the
            // picture's. For English the name lies at 0.57 * 180 = 102.6 across and 0.5 * 82 = 41
            // up; for Japanese at 0.55 * 180 = 99 across.
            EXPECT_FLOAT_EQ(r->name->position().x, c.nameX * button.width);
            EXPECT_FLOAT_EQ(r->name->position().y, 0.5f * button.height);
            EXPECT_FLOAT_EQ(r->icon->position().x, 0.57f * picture.width);
            EXPECT_FLOAT_EQ(r->icon->position().y, 0.5f * picture.height);
            EXPECT_FLOAT_EQ(r->badge->position().x, 0.85f * picture.width);
            EXPECT_FLOAT_EQ(r->badge->position().y, 0.81f * picture.height);
        }
        eng::releaseAtFrameEnd(menu);
    }
}

// Closing sends the stored settings if they changed since the last send and clears the changed
// flag with it. The second round therefore closes the screen with nothing to send.
TEST(CharacterTabMenu, CloseHidesTheDollAndSendsUnsentSettingsOnce) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    ASSERT_TRUE(s.doll() && s.doll()->isVisible());
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    // Saving a setting raises the changed flag, which the next line makes sure of; without it the
    // count of one below would prove nothing about closing.
    stored->SaveAutoDashEnable(1);
    ASSERT_TRUE(stored->IsChanged());
    s.startRequests();
    ASSERT_TRUE(s.tap("close"));
    EXPECT_FALSE(s.menu()->isVisible());
    EXPECT_FALSE(s.doll()->isVisible());
    EXPECT_FALSE(s.inventory()->isVisible());
    int saves = 0;
    // Matches at position 0 with the space after the id, so that a longer id beginning with the
    // same digits is not counted. The comparison adds 0 or 1 per request.
    for (const std::string& r : s.requests()) saves += r.rfind(std::to_string(G::SaveClientDataReq) + " ", 0) == 0;
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(stored->IsChanged());
    s.open(-1);
    EXPECT_EQ(s.menu()->GetCurrentTab(), Tab::TAB_EQUIPMENT) << "reopens on the last tab";
    // The mark moves to here, so both the plain hide and the later tap on close fall under the
    // check that no settings go out.
    s.startRequests();
    s.menu()->HidePanel(false);
    s.open(-1);
    ASSERT_TRUE(s.tap("close"));
    for (const std::string& r : s.requests())
        EXPECT_NE(r.rfind(std::to_string(G::SaveClientDataReq) + " ", 0), 0u) << "nothing unsent";
}

// A tab panel of later work, hosted through its row: it writes what it hears.
Lines* heard = nullptr;
template <int N>
class HeardTab : public PanelBase {
public:
    // Starts hidden, as the menu decides when a tab panel is shown; the panel is its own root
    // node.
    void Init(eng::Node* parent) override {
        AttachAt(parent, 120);
        rootNode = this;
        HidePanel(false);
    }
    void ShowPanel() override { ShowEmbedded(); }
    void UpdateUi(float) override {}
    void ProcessPacket(const PacketBase* packet) override {
        // Nothing is written while the list pointer is null. The body is not read, so packets
        // without one can be sent.
        if (heard) heard->push_back(std::to_string(N) + " " + std::to_string(packet->type()));
    }
};
// Factory with the signature a child row wants. The menu argument is not needed and stays unnamed.
template <int N>
PanelBase* makeHeard(CharacterTabMenuPanel*) {
    return eng::create<HeardTab<N>>();
}

// Replaces four rows of the child table by the listening panels for one test. The table is handed
// pointers to the rows in this fixture, so they must stay in place until TearDown puts the former
// ones back.
struct HostedTabs : ::testing::Test {
    // The template numbers equal the tabs' own numbers, so a heard line tells directly which tab
    // got the message.
    const CharacterChildRow rowsOf[4] = {
        {CharacterChild::StatusTab, "status", &makeHeard<0>, nullptr},
        {CharacterChild::SkillTab, "skill", &makeHeard<4>, nullptr},
        {CharacterChild::CostumeTab, "costume", &makeHeard<5>, nullptr},
        {CharacterChild::StampTab, "stamp", &makeHeard<6>, nullptr},
    };
    const CharacterChildRow* before[4] = {};
    Lines lines;
    void SetUp() override {
        // The replaced row comes back as the result and is kept for TearDown. This happens before
        // the test body builds its screen, so the menu finds the listening rows when it makes its
        // tabs.
        for (int i = 0; i < 4; ++i) before[i] = PutCharacterChildRow(rowsOf[i].kind, &rowsOf[i]);
        heard = &lines;
    }
    void TearDown() override {
        heard = nullptr;
        for (int i = 0; i < 4; ++i) PutCharacterChildRow(rowsOf[i].kind, before[i]);
    }
};

// Follows one panel through its life: absent until its tab is first opened, hidden when another
// tab or the closing takes over, and the same object when its tab comes back.
TEST_F(HostedTabs, EachTabPanelIsMadeOnceShownAndHiddenWithItsTab) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_STATUS);
    PanelBase* status = s.menu()->GetTabPanel(Tab::TAB_STATUS);
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(s.menu()->GetTabPanel(Tab::TAB_SKILL), nullptr) << "made on first use";
    s.menu()->ChangeTabMenu(Tab::TAB_SKILL);
    s.settle();
    EXPECT_FALSE(status->isVisible());
    EXPECT_TRUE(s.menu()->GetTabPanel(Tab::TAB_SKILL)->isVisible());
    s.menu()->ChangeTabMenu(Tab::TAB_STATUS);
    s.settle();
    EXPECT_EQ(s.menu()->GetTabPanel(Tab::TAB_STATUS), status) << "kept for the screen's life";
    EXPECT_TRUE(status->isVisible());
    s.menu()->HidePanel(false);
    EXPECT_FALSE(status->isVisible()) << "a child panel hides with the screen";
}

TEST_F(HostedTabs, MessagesGoToTheTabsThatHearThemInOrder) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_STATUS);
    // A tab panel exists only after its first show, so each tab is visited before messages are
    // sent. The walk ends on the status tab; the others hear their messages while hidden.
    for (int tab : {4, 5, 6, 0}) {
        s.menu()->ChangeTabMenu(tab);
        s.settle();
    }
    struct Forward {
        uint16_t id;
        Lines heard;
    };
    // Each list gives the panels in the order they must hear the message: {"0 40", "6 40"} means
    // status before stamp. An empty list means none of the four tabs may hear it, though other
    // panels may.
    const Forward forwards[] = {
        {G::ChangeEquipmentRes, {"0 40", "6 40"}},
        {G::ReincarnationRes, {"0 286", "6 286"}},
        {G::StrengthenSoulRes, {"0 416", "6 416"}},
        {G::LevelUpNotify, {"0 73", "6 73"}},
        {G::ChangeCostumeRes, {"5 255"}},
        {G::SkillListNotify, {"4 288"}},
        {G::ChangeActionSkillDeckRes, {"4 510"}},
        {C::AutoStatSavedEvent, {"0 10040"}},
        {C::ReincarnationPanelOpenEvent, {"0 " + std::to_string(C::ReincarnationPanelOpenEvent)}},
        {G::EquipmentGuideListNotify, {}},
        {C::WarehouseEquipmentEvent, {}},
        {G::UpdateMoneyNotify, {}},
    };
    for (const Forward& f : forwards) {
        SCOPED_TRACE(f.id);
        lines.clear();
        PacketBase p(f.id, nullptr, 0);
        s.menu()->ProcessPacket(&p);
        EXPECT_EQ(lines, f.heard);
    }
}

// --- the inventory grid ---

// Each piece's step is its number, so a cell's step label names the piece.
WorldPlayer gridPlayer() {
    WorldPlayer p;
    using P = WorldPlayer;
    // Thirteen pieces over all tabs. Two are special: the last argument of piece 12 puts it in the
    // warehouse, and piece 13 has a data id without a weapon row. Twelve therefore count as
    // carried.
    p.equipment = {
        P::Piece(1, 1, rows::kSword, 1, true),  P::Piece(2, 1, rows::kTwoHandSword, 2),
        P::Piece(3, 1, rows::kBow, 3),          P::Piece(4, 1, rows::kDagger, 4),
        P::Piece(5, 1, rows::kSpear, 5),        P::Piece(6, 1, rows::kTranscendedSword, 6),
        P::Piece(7, 2, rows::kHelmet, 7),       P::Piece(8, 3, rows::kBody, 8),
        P::Piece(9, 2, rows::kHelmet2, 9),      P::Piece(10, 5, rows::kRing, 10),
        P::Piece(11, 8, rows::kBelt, 11),       P::Piece(12, 1, rows::kBow, 12, false, 1),
        P::Piece(13, 1, 199, 13),
    };
    // Deck 0 names piece 1 as its weapon, in agreement with the worn flag given above.
    p.decks.setPiece(0, 1, 1);
    p.items = {
        {0, P::Item(600, 3, 2000, 12)},                     // no row
        {0, P::Item(601, 3, rows::kEquipmentCoin, 7)},
        {0, P::Item(602, 3, rows::kGuildCoin, 3)},
        {0, P::Item(603, 3, 2080, 5)},                       // no row
    };
    return p;
}

// A part of a grid cell, by its row's name ("step", "picture", "new", ...).
template <class T = eng::Node>
T* cellPart(const CharacterInventoryPanel* inv, int cell, const char* name) {
    // The search is limited to one cell's button, because the same part names occur in every cell.
    // The cell must exist; the part may come back null.
    return eng::test::FindNode<T>(inv->GetCell(cell)->button, name);
}

// The step labels of the enabled cells from the first, "" for step 0.
Lines gridSteps(const CharacterInventoryPanel* inv) {
    Lines out;
    for (int i = 0; i < CharacterInventoryPanel::kCellCount; ++i) {
        const auto* cell = inv->GetCell(i);
        // Stops at the first cell that is off, so a gap in the grid would shorten the list.
        // Comparing its length with enabledCells() reveals pieces behind such a gap.
        if (!cell || !cell->button || !cell->button->isEnabled()) break;
        const auto* step = cellPart<eng::Label>(inv, i, "step");
        // "?" stands for a missing or hidden step label, which keeps it apart from the empty text
        // of a piece at step 0.
        out.push_back(step && step->isVisible() ? step->text() : "?");
    }
    return out;
}

// Looks at the whole grid without stopping at a gap, and needs each cell to have its button.
int enabledCells(const CharacterInventoryPanel* inv) {
    int n = 0;
    for (int i = 0; i < CharacterInventoryPanel::kCellCount; ++i) n += inv->GetCell(i)->button->isEnabled();
    return n;
}

// A growth answer reaches the inventory after the status tab and before the
// stamp tab, and the inventory hands it on to the piece detail it hosts.
TEST_F(HostedTabs, TheInventoryHearsAGrowthAnswerBetweenTheStatusAndTheStampTabs) {
    const CharacterChildRow detailRow{CharacterChild::EquipmentDetail, "detail", &makeHeard<1>, nullptr};
    // The row lives in this test, so the former one goes back at the end. That happens after the
    // inner block, whose end destroys the screen while its row is still valid.
    const CharacterChildRow* detailBefore = PutCharacterChildRow(CharacterChild::EquipmentDetail, &detailRow);
    {
        Screen s(gridPlayer());
        ASSERT_TRUE(s.ready()) << s.error();
        // Opening the stamp tab and then the status tab makes both listeners. The equipment tab
        // comes last, since the inventory has to be the one on display for the touch below.
        s.open(Tab::TAB_STAMP);
        s.menu()->ChangeTabMenu(Tab::TAB_STATUS);
        s.settle();
        s.menu()->ChangeTabMenu(Tab::TAB_EQUIPMENT);
        s.settle();
        ASSERT_NE(s.inventory(), nullptr);
        // Touching a piece makes the detail panel. Without it the inventory would have nobody to
        // hand the answer on to, and no "1 ..." line could appear.
        ASSERT_TRUE(s.tap("cell0", s.inventory()));
        ASSERT_NE(s.inventory()->GetHostedPanel(CharacterChild::EquipmentDetail), nullptr);
        const struct {
            uint16_t id;
            // The place of the "1 ..." line shows when the inventory had its turn. LevelUpNotify
            // lacks one: the two tabs hear it, but it does not reach the detail.
            Lines heard;
        } cases[] = {
            {G::ChangeEquipmentRes, {"0 40", "1 40", "6 40"}},
            {G::ChangeLockStateRes, {"0 227", "1 227", "6 227"}},
            {G::LevelUpNotify, {"0 73", "6 73"}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.id);
            lines.clear();
            PacketBase p(c.id, nullptr, 0);
            s.menu()->ProcessPacket(&p);
            EXPECT_EQ(lines, c.heard);
        }
    }
    PutCharacterChildRow(CharacterChild::EquipmentDetail, detailBefore);
}

// Walks the three equipment tabs with and without a filter and compares the grid by the pieces'
// steps, then counts the filter buttons of each tab.
TEST(CharacterInventoryGrid, TabsAndFiltersShowTheirPiecesInListOrder) {
    Screen s(gridPlayer());
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    CharacterInventoryPanel* inv = s.inventory();
    ASSERT_NE(inv, nullptr);
    struct Case {
        int tab, filter;
        Lines steps;
    };
    // Worn first, then kinds from belt down, then data id from high to low;
    // the warehouse bow (+12) never shows.
    const Case cases[] = {
        {0, 0, {"+1", "+13", "+5", "+6", "+4", "+3", "+2"}},
        {0, 1, {"+1", "+6"}},  // one-handed swords
        {0, 2, {"+2"}},        // two-handed sword
        {0, 5, {"+5"}},        // one-handed spear
        {0, 6, {"+3"}},        // bow
        {0, 8, {}},            // wand
        {1, 0, {"+8", "+9", "+7"}},
        {1, 1, {"+9", "+7"}},  // helmets
        {1, 3, {}},            // shields
        {2, 0, {"+11", "+10"}},
        {2, 4, {"+11"}},       // belts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " filter " + std::to_string(c.filter));
        // The tab goes first, because changing it sets the filter back to ALL and would undo a
        // filter chosen earlier.
        inv->changeTab(c.tab);
        inv->selectEquipmentFilter(c.filter);
        // On the weapon tab +1 leads because it is worn; the rest run down by data id, so +13,
        // whose id is 199, comes next although it has no row.
        EXPECT_EQ(gridSteps(inv), c.steps);
        EXPECT_EQ(enabledCells(inv), int(c.steps.size())) << "every other cell is empty";
        // The count covers all tabs and ignores the filter: seven weapons, three pieces of armor
        // and two accessories make 12. The warehouse bow is left out, the piece without a row is
        // not.
        EXPECT_EQ(s.shown("count", inv) ? static_cast<eng::Label*>(s.shown("count", inv))->text() : "", "12 / 180");
    }
    EXPECT_TRUE(eng::test::logged("ERROR,weapon data is null, dataId:199", eng::test::Match::Part));
    // Filter buttons by tab: all nine, "ALL" and three, "ALL" and four.
    for (const auto& [tab, count] : std::vector<std::pair<int, int>>{{0, 9}, {1, 4}, {2, 5}}) {
        inv->changeTab(tab);
        EXPECT_EQ(inv->GetFilterIndex(), 0) << "a tab change resets to ALL";
        // Counts the buttons on display among the full set, as the tabs use a different number of
        // them.
        int shownButtons = 0;
        for (int i = 0; i < CharacterInventoryPanel::kFilterCount; ++i)
            shownButtons += s.shown("filter" + std::to_string(i), inv) != nullptr;
        EXPECT_EQ(shownButtons, count) << tab;
    }
}

// The cell numbers follow the weapon order of the test above: 0 is +1, 1 is +13, 3 is +6 and 6 is
// +2.
TEST(CharacterInventoryGrid, CellsShowHandsTranscendAndWornMarks) {
    Screen s(gridPlayer());
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    CharacterInventoryPanel* inv = s.inventory();
    inv->changeTab(0);
    struct Marks {
        int cell;
        bool equipped, oneHand, twoHand, breakLimit;
    };
    const Marks marks[] = {
        {0, true, true, false, false},    // the worn one-handed sword
        {1, false, false, false, false},  // no row: the blank picture, no marks
        {3, false, true, false, true},    // the transcended sword
        {6, false, false, true, false},   // the two-handed sword
    };
    for (const Marks& m : marks) {
        SCOPED_TRACE(m.cell);
        EXPECT_EQ(cellPart(inv, m.cell, "equipped")->isVisible(), m.equipped);
        EXPECT_EQ(cellPart(inv, m.cell, "oneHand")->isVisible(), m.oneHand);
        EXPECT_EQ(cellPart(inv, m.cell, "twoHand")->isVisible(), m.twoHand);
        EXPECT_EQ(cellPart(inv, m.cell, "breakLimit")->isVisible(), m.breakLimit);
        EXPECT_FALSE(cellPart(inv, m.cell, "empty")->isVisible());
    }
    // A transcended piece also writes its level beside the mark; here that is 1.
    EXPECT_EQ(cellPart<eng::Label>(inv, 3, "breakLimitLevel")->text(), "1");
    EXPECT_EQ(cellPart<eng::Sprite>(inv, 1, "picture")->frameName(), "public_equipbox3.png");
    // Seven weapons fill cells 0 to 6, so cell 7 is the first one that must show the empty
    // picture.
    EXPECT_TRUE(cellPart(inv, 7, "empty")->isVisible());
}

TEST(CharacterInventoryGrid, TheItemsTabSkipsAConsumableWithoutItsRowAndTouchesTheShownOne) {
    Screen s(gridPlayer());
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    CharacterInventoryPanel* inv = s.inventory();
    inv->changeTab(INVENTORY_TAB_ITEM);
    EXPECT_TRUE(eng::test::logged("ERROR,grocery data is null, dataId:2000", eng::test::Match::Part));
    EXPECT_TRUE(eng::test::logged("ERROR,grocery data is null, dataId:2080", eng::test::Match::Part));
    // Four items are carried and two of them have no row, which leaves two cells. The shown items
    // close up from cell 0 instead of keeping their places in the list.
    EXPECT_EQ(enabledCells(inv), 2);
    EXPECT_EQ(cellPart<eng::Label>(inv, 0, "itemCount")->text(), "x7");
    EXPECT_EQ(cellPart<eng::Label>(inv, 1, "itemCount")->text(), "x3");
    EXPECT_EQ(cellPart<eng::Sprite>(inv, 1, "picture")->frameName(), "grocery_" + std::to_string(rows::kGuildCoin) + ".png");
    EXPECT_FALSE(cellPart<eng::Label>(inv, 2, "itemCount")->isVisible()) << "the cell the skip freed is empty";
    EXPECT_EQ(s.shown("filterBar", inv), nullptr);
    EXPECT_EQ(s.shown("amountBox", inv), nullptr);
    // In the item list index 1 is the equipment coin, number 601, but cell 1 shows the guild coin,
    // number 602. Touching this cell tells the two ways of counting apart.
    ASSERT_TRUE(s.tap("cell1", inv));
    SellGroceryPanel* sale = inv->GetSellGroceryPanel();
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(sale->isVisible());
    EXPECT_EQ(sale->InstanceId(), 602) << "the guild coin the cell shows, not the item at index 1";
}

}  // namespace character_screen_test

namespace character_screen_test {

// --- the equipment doll ---

WorldPlayer answeringPlayer() {
    WorldPlayer p = WorldPlayer::Default();
    // Script for the peer, one line per request: the request's id, the answer's id, then the
    // body's values. The bodies are fixed, so a test using this player has to take off piece 70001
    // and to choose deck 2 for the answers to fit.
    p.afterLists = "answer game " + std::to_string(G::ChangeEquipmentReq) + " " +
                   std::to_string(G::ChangeEquipmentRes) + " i8:1 i64:70001\n" + "answer game " +
                   std::to_string(G::ChangeEquipmentDeckReq) + " " + std::to_string(G::ChangeEquipmentDeckRes) +
                   " i8:2\n";
    return p;
}

// What a slot shows at one moment. A worn slot reads {true, false, true}, an empty one {false,
// true, false}.
struct SlotState {
    bool enabled, defaultShown, pieceShown;
};
// Combines the button, found by its name, with the two icons of the slot's record. A missing node
// reads as false, so a broken slot fails the comparison instead of crashing. Types count from 1.
SlotState slotState(const CharacterEquipmentPanel* doll, int type) {
    const auto& slot = doll->GetSlot(type);
    const auto* button = eng::test::FindNode<eng::ui::Button>(doll, "slot" + std::to_string(type));
    return {button && button->isEnabled(), slot.defaultIcon && slot.defaultIcon->isVisible(),
            slot.equipmentIcon && slot.equipmentIcon->isVisible()};
}

// Every slot is checked, the empty ones too: a piece shown in a wrong slot would fail as surely as
// a missing one.
TEST(CharacterDoll, SlotsShowTheWornPiecesOfTheCurrentDeck) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    CharacterEquipmentPanel* doll = s.doll();
    ASSERT_TRUE(doll && doll->isVisible());
    for (int t = 1; t <= CharacterEquipmentPanel::kSlotCount; ++t) {
        SCOPED_TRACE(t);
        const SlotState st = slotState(doll, t);
        const bool worn = t == 1;  // the default player wears the sword only
        EXPECT_EQ(st.enabled, worn);
        EXPECT_EQ(st.defaultShown, !worn);
        EXPECT_EQ(st.pieceShown, worn);
    }
    EXPECT_EQ(doll->GetSelectedDeck(), 0);
    const eng::Node* marker = s.shown("deckMarker", doll);
    const eng::Node* deck0 = s.shown("deck0", doll);
    ASSERT_TRUE(marker && deck0);
    // The marker is a node of its own laid over the deck buttons, so equal x positions tell which
    // deck it marks.
    EXPECT_EQ(marker->position().x, deck0->position().x);
    EXPECT_FALSE(static_cast<const eng::ui::Button*>(deck0)->isEnabled()) << "the selected deck is disabled";
    // The values, in their formats.
    const auto* hp = static_cast<const eng::Label*>(s.shown("value1", doll));
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->text(), std::to_string(s.w->user()->GetBattleParameter().hitPoints()));
}

// Two round trips with the peer. Taking a piece off changes the doll when the answer comes;
// choosing a deck moves the marker at once, and the player's current deck follows with the answer.
TEST(CharacterDoll, TakingOffAndChangingDecksSendTheirRequestsAndFollowTheAnswers) {
    Screen s(answeringPlayer());
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    CharacterEquipmentPanel* doll = s.doll();
    ASSERT_NE(doll, nullptr);
    s.startRequests();
    ASSERT_TRUE(s.tap("slot1", doll));
    // The body is the piece's 64-bit id followed by one zero byte for taking off.
    EXPECT_EQ(s.requests(), Lines{std::to_string(G::ChangeEquipmentReq) + " " + hex64(70001) + "00"});
    ASSERT_TRUE(s.w->until([&] { return !slotState(doll, 1).enabled; })) << "the answer empties the slot";
    EXPECT_TRUE(slotState(doll, 1).defaultShown);
    // The doll shows the player's equipment, so the manager must have lost the piece as well and
    // not just the slot's picture.
    EXPECT_FALSE(s.w->user()->GetEquipmentManager()->GetEquipped(EQUIPMENT_TYPE_WEAPON));
    EXPECT_FALSE(s.waiting()) << "the answer takes the overlay down";
    // A touch on an empty slot sends nothing.
    s.startRequests();
    // Holds whether the touch is refused or taken without effect; what counts is that no request
    // goes out.
    EXPECT_FALSE(s.tap("slot2", doll) && !s.requests().empty());
    EXPECT_TRUE(s.requests().empty());

    s.startRequests();
    ASSERT_TRUE(s.tap("deck2", doll));
    EXPECT_EQ(doll->GetSelectedDeck(), 2) << "marked at once";
    EXPECT_EQ(s.shown("deckMarker", doll)->position().x, s.shown("deck2", doll)->position().x);
    EXPECT_EQ(s.requests(), Lines{std::to_string(G::ChangeEquipmentDeckReq) + " 02"});
    ASSERT_TRUE(s.w->until([&] { return s.w->user()->GetEquipmentManager()->GetCurrentDeck() == 2; }));
    // The answer may change the manager before the doll has drawn itself, so one frame passes
    // before the marker is read again.
    s.w->frame();
    EXPECT_EQ(doll->GetSelectedDeck(), 2);
    s.startRequests();
    ASSERT_TRUE(s.tap("deck2", doll));
    EXPECT_TRUE(s.requests().empty()) << "the selected deck sends nothing";
}

// The figure is mirrored by a negative x scale. Dressing it again must not lose that, or it would
// turn round after a costume or deck answer.
TEST(CharacterDoll, TheFigureKeepsFacingTheOtherWayThroughItsRefreshes) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    CharacterEquipmentPanel* doll = s.doll();
    ASSERT_TRUE(doll && doll->GetFigure() && doll->GetFigure()->skeleton());
    EXPECT_EQ(doll->GetFigure()->skeleton()->scaleX(), -1.0f);
    // A costume answer and a deck answer each dress the figure again.
    for (uint16_t type : {G::ChangeCostumeRes, G::ChangeEquipmentDeckRes}) {
        SCOPED_TRACE(type);
        PacketBase answer(type, nullptr, 0);
        doll->ProcessPacket(&answer);
        EXPECT_EQ(doll->GetFigure()->skeleton()->scaleX(), -1.0f);
    }
}

// The default player's peer has no line for the deck request, so the mark stays ahead of the real
// deck until a refresh reads the player's deck again. The button of deck 3 must then be free to be
// chosen once more.
TEST(CharacterDoll, AnUnansweredDeckChangeKeepsNoWrongMarkAfterARefresh) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    CharacterEquipmentPanel* doll = s.doll();
    ASSERT_TRUE(s.tap("deck3", doll));
    EXPECT_EQ(doll->GetSelectedDeck(), 3);
    // The parameters' sync refreshes the doll; the player still wears deck 0.
    PacketBase sync(G::BattleParameterSyncNotify, nullptr, 0);
    doll->ProcessPacket(&sync);
    EXPECT_EQ(doll->GetSelectedDeck(), 0);
    EXPECT_EQ(s.shown("deckMarker", doll)->position().x, s.shown("deck0", doll)->position().x);
    EXPECT_TRUE(static_cast<eng::ui::Button*>(s.shown("deck3", doll))->isEnabled());
}

TEST(CharacterDoll, AWornPieceWithoutItsRowIsLoggedAndShownEmpty) {
    WorldPlayer p;
    // Piece 80001 is worn in slot 5 of deck 0, with a data id that has no accessory row. The
    // player's data is complete; the lookup of the row is what fails.
    p.equipment = {WorldPlayer::Piece(80001, 5, 399, 0, true)};
    p.decks.setPiece(0, 5, 80001);
    Screen s(p);
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    const SlotState ring = slotState(s.doll(), 5);
    // A slot whose piece cannot be looked up looks like an empty one: not touchable and with its
    // default icon.
    EXPECT_FALSE(ring.enabled);
    EXPECT_TRUE(ring.defaultShown);
    EXPECT_TRUE(eng::test::logged("ERROR,accessory data is null, dataId:399", eng::test::Match::Part));
}

}  // namespace character_screen_test

namespace character_screen_test {

// --- the inventory's modes ---

// The weapons tab shows, by cell: 0 the worn sword (#1), 1 a unique spear
// (#6), 2 a bow worn in deck 1 only (#7), 3 a rare sword (#3), 4 a locked
// rare sword (#4), 5 a normal sword (#2), 6 a sword at step 10 (#5).
WorldPlayer disassemblyPlayer(bool premium = false) {
    using P = WorldPlayer;
    WorldPlayer p;
    // The lock is set on a copy before the piece joins the list; apart from it this piece matches
    // the rare sword number 3.
    EquipmentProperty locked = P::Piece(4, 1, rows::kTwoHandSword, 0);
    locked.setLocked(1);
    p.equipment = {P::Piece(1, 1, rows::kSword, 1, true), P::Piece(2, 1, rows::kSword), P::Piece(3, 1, rows::kTwoHandSword),
                   locked, P::Piece(5, 1, rows::kSword, 10), P::Piece(6, 1, rows::kSpear),
                   P::Piece(7, 1, rows::kBow), P::Piece(8, 2, rows::kHelmet)};
    p.decks.setPiece(0, 1, 1);
    // Deck 0 is in use, so the bow counts as worn in another deck only. Automatic choice passes
    // over it while a touch may still take it.
    p.decks.setPiece(1, 1, 7);
    // The premium item is the only difference between the two players; the warehouse opens with it
    // and refuses without it.
    if (premium) p.items = {{0, P::Item(700, ITEM_TYPE_PREMIUM, 1, 1)}};
    // Both answers are fixed. The warehouse one names piece 2 whatever was asked, so a test has to
    // move that piece.
    p.afterLists = "answer game " + std::to_string(G::WarehouseEquipmentReq) + " " +
                   std::to_string(G::WarehouseEquipmentRes) + " i64:2 i8:1\n" + "answer game " +
                   std::to_string(G::DisassembleEquipmentListReq) + " " +
                   std::to_string(G::DisassembleEquipmentListRes) + " zeros:1514\n";
    return p;
}

bool checked(const CharacterInventoryPanel* inv, int cell) { return cellPart(inv, cell, "check")->isVisible(); }

// Returns the first n places of the target list. A zero is a free place, and a freed place is not
// closed up: {2, 3, 7} without piece 2 becomes {0, 3, 7}. n must not exceed the list's length.
std::vector<int64_t> targets(const CharacterInventoryPanel* inv, size_t n) {
    const auto& all = inv->GetActionTargets();
    return std::vector<int64_t>(all.begin(), all.begin() + long(n));
}

// The tests call start() themselves, because some need the premium player and others need one
// without it.
struct Modes : ::testing::Test {
    std::unique_ptr<Screen> s;
    CharacterInventoryPanel* inv = nullptr;
    void start(bool premium = false) {
        s = std::make_unique<Screen>(disassemblyPlayer(premium));
        ASSERT_TRUE(s->ready()) << s->error();
        s->open(Tab::TAB_EQUIPMENT);
        inv = s->inventory();
        ASSERT_NE(inv, nullptr);
    }
    // Looks under the inventory only, so a node of the same name elsewhere on the screen does not
    // count.
    bool shown(const std::string& name) const { return s->shown(name, inv) != nullptr; }
};

// Each row names a mode and the complete set of controls that must or must not be on display. The
// rows run on one panel, so a control left over from the mode before is noticed.
TEST_F(Modes, EachModeShowsItsButtonsAndTakesTouchesAsItsTableSays) {
    start(true);
    struct Row {
        int mode;
        bool swallow, mask, tabsEnabled, grades, tools, confirm, filterBar;
    };
    const Row table[] = {
        {CharacterInventoryPanel::ACTION_NORMAL, false, false, true, false, true, false, true},
        {CharacterInventoryPanel::ACTION_DISASSEMBLE, true, true, false, true, false, true, true},
        {CharacterInventoryPanel::ACTION_WAREHOUSE, false, false, true, false, false, false, false},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.mode);
        inv->setInventoryAction(r.mode);
        EXPECT_EQ(inv->GetInventoryAction(), r.mode);
        EXPECT_EQ(inv->isSwallowingTouches(), r.swallow);
        EXPECT_EQ(shown("mask"), r.mask);
        // Tab 1 stands for the others: while pieces are chosen for disassembly it cannot be
        // touched, so the selection stays within one tab.
        EXPECT_EQ(static_cast<eng::ui::Button*>(s->shown("invTab1", inv))->isEnabled(), r.tabsEnabled);
        EXPECT_EQ(shown("gradeBox0") && shown("gradeBox1") && shown("gradeLabel0"), r.grades);
        EXPECT_EQ(shown("disassembleAll"), r.tools);
        EXPECT_EQ(shown("warehouse"), r.tools);
        EXPECT_EQ(shown("guide"), r.tools);
        EXPECT_EQ(shown("confirm") && shown("cancel"), r.confirm);
        EXPECT_EQ(shown("filterBar"), r.filterBar);
    }
    // The tools need three things together: the normal mode, an equipment kind on the inventory's
    // tab, and the screen's equipment tab. The mode comes back first, and the other two are then
    // broken one at a time.
    inv->setInventoryAction(CharacterInventoryPanel::ACTION_NORMAL);
    inv->changeTab(INVENTORY_TAB_ITEM);
    EXPECT_FALSE(shown("disassembleAll")) << "no tools on the items tab";
    inv->changeTab(INVENTORY_TAB_WEAPON);
    s->menu()->ChangeTabMenu(Tab::TAB_ENHANCEMENT);
    s->settle();
    EXPECT_FALSE(shown("disassembleAll")) << "tools on the equipment tab only";
}

// Runs one selection from the stored grades through refusals, changes by hand and the request to
// its answer, then starts new ones to see what was remembered. The target list and the check marks
// must agree throughout.
TEST_F(Modes, DisassemblyChoosesByStoredGradesRefusesWhatCannotGoAndSendsTheList) {
    start();
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    // Grades 0 and 1 are switched on before the mode starts, since the first choice is made from
    // them at that moment.
    stored->SaveEquipmentDisassembleGrade(0, 1);
    stored->SaveEquipmentDisassembleGrade(1, 1);
    // A filter is chosen on purpose, so that the check below shows the mode setting it back to
    // ALL.
    inv->selectEquipmentFilter(2);
    ASSERT_TRUE(s->tap("disassembleAll", inv));
    EXPECT_EQ(inv->GetInventoryAction(), CharacterInventoryPanel::ACTION_DISASSEMBLE);
    EXPECT_EQ(inv->GetFilterIndex(), 0) << "the whole tab";
    // The normal and the rare sword; not the worn, locked, unique, step-10
    // pieces nor the bow another deck wears.
    EXPECT_EQ(targets(inv, 3), (std::vector<int64_t>{2, 3, 0}));
    for (int cell = 0; cell < 7; ++cell) EXPECT_EQ(checked(inv, cell), cell == 3 || cell == 5) << cell;

    struct Refusal {
        int cell;
        const char* alias;
    };
    for (const Refusal& r : {Refusal{0, "ERROR_EQUIPPED_EQUIPMENT"}, Refusal{4, "ERROR_LOCKED_EQUIPMENT"},
                             Refusal{6, "ERROR_UPPER_ENHANCEMENT_EQUIPMENT"}, Refusal{1, "ERROR_UNIQUE_EQUIPMENT"}}) {
        SCOPED_TRACE(r.alias);
        ASSERT_TRUE(s->tap("cell" + std::to_string(r.cell), inv));
        EXPECT_TRUE(s->said(r.alias));
        EXPECT_FALSE(checked(inv, r.cell));
    }
    // Four refused touches lie behind this line; the targets are compared as a whole, so neither
    // an added nor a dropped piece would go unnoticed.
    EXPECT_EQ(targets(inv, 3), (std::vector<int64_t>{2, 3, 0})) << "a refusal changes nothing";
    ASSERT_TRUE(s->tap("cell2", inv));
    EXPECT_TRUE(checked(inv, 2)) << "a touch takes the bow of another deck";
    ASSERT_TRUE(s->tap("cell5", inv));
    EXPECT_FALSE(checked(inv, 5));
    EXPECT_EQ(targets(inv, 3), (std::vector<int64_t>{0, 3, 7}));
    // The box is stored as soon as it is touched, not at the confirmation. The bow, chosen by
    // hand, stays in the list.
    ASSERT_TRUE(s->tap("gradeBox1", inv));
    EXPECT_FALSE(checked(inv, 3)) << "unchecking the rare box drops the rare sword";
    EXPECT_TRUE(checked(inv, 2));
    EXPECT_EQ(stored->GetSettings().equipmentDisassembleGrade[1], 0);
    EXPECT_EQ(stored->GetSettings().equipmentDisassembleGrade[0], 1);

    s->startRequests();
    ASSERT_TRUE(s->tap("confirm", inv));
    // The request carries one 64-bit id for each cell, with zeros in the free places. The two
    // dropped swords leave the first two places empty and the bow stays in the third.
    std::string body = hex64(0) + hex64(0) + hex64(7);
    for (int i = 3; i < CharacterInventoryPanel::kCellCount; ++i) body += hex64(0);
    EXPECT_EQ(s->requests(), Lines{std::to_string(G::DisassembleEquipmentListReq) + " " + body});
    EXPECT_EQ(inv->GetInventoryAction(), CharacterInventoryPanel::ACTION_DISASSEMBLE) << "until the answer";
    // The answer is what ends the mode. Waiting for it first makes sure that the cleared targets
    // below result from the answer and not from the confirm button.
    ASSERT_TRUE(s->w->until([&] { return inv->GetInventoryAction() == CharacterInventoryPanel::ACTION_NORMAL; }))
        << "the answer refreshes the grid, which ends the selection";
    EXPECT_FALSE(s->waiting());
    EXPECT_EQ(targets(inv, 3), (std::vector<int64_t>{0, 0, 0}));
    EXPECT_FALSE(checked(inv, 2));

    // The next selection starts from the stored choice: normal only.
    ASSERT_TRUE(s->tap("disassembleAll", inv));
    EXPECT_EQ(targets(inv, 2), (std::vector<int64_t>{2, 0}));
    // Cancelling returns to the normal mode and clears both targets and check marks, without any
    // answer from the peer.
    ASSERT_TRUE(s->tap("cancel", inv));
    EXPECT_EQ(inv->GetInventoryAction(), CharacterInventoryPanel::ACTION_NORMAL);
    EXPECT_EQ(targets(inv, 2), (std::vector<int64_t>{0, 0}));
    EXPECT_FALSE(checked(inv, 5));
    ASSERT_TRUE(s->tap("disassembleAll", inv));
    s->startRequests();
    // Piece 2 was the one target chosen from the stored grades, so touching it empties the list.
    // Confirming then gives a message, sends nothing and stays in the mode.
    ASSERT_TRUE(s->tap("cell5", inv));
    ASSERT_TRUE(s->tap("confirm", inv));
    EXPECT_TRUE(s->said("NO_SELECTED_EQUIPOMENT"));
    EXPECT_TRUE(s->requests().empty());
    EXPECT_EQ(inv->GetInventoryAction(), CharacterInventoryPanel::ACTION_DISASSEMBLE);
}

TEST_F(Modes, EnhancementAnswersRefreshOnlyWhenATrySucceeded) {
    start();
    auto answer = [](std::vector<std::pair<int8_t, int8_t>> tries) {
        // One leading byte and 25 records of 18 bytes make 451. Record i starts at 1 + 18 * i, so
        // the last one starts at 433.
        std::vector<uint8_t> body(451, 0);
        for (size_t i = 0; i < tries.size(); ++i) {
            // The pair fills the bytes 0 and 3 of a record; the second one marks a success. For
            // the 25th record that is byte 436, still inside the body.
            body[1 + 18 * i] = uint8_t(tries[i].first);
            body[1 + 18 * i + 3] = uint8_t(tries[i].second);
        }
        return body;
    };
    struct Case {
        std::vector<std::pair<int8_t, int8_t>> tries;
        bool refreshed;
    };
    // One try, then unused records up to a success in the 25th.
    std::vector<std::pair<int8_t, int8_t>> lastOfAll(25, {0, 0});
    lastOfAll.front() = {3, 0};
    lastOfAll.back() = {0, 1};
    const Case cases[] = {
        {{{3, 0}, {4, 0}}, false},
        {{{3, 0}, {4, 1}}, true},
        // All 25 records are read, the unused ones too.
        {{{0, 1}}, true},
        {{{3, 0}, {0, 0}, {5, 1}}, true},
        {lastOfAll, true},
        {{}, false},
    };
    for (const Case& c : cases) {
        // The disassembly mode serves as a probe: a refresh ends it, so finding the normal mode
        // afterwards means the grid was refreshed. It has to be set again for each case, as a
        // refresh of the case before would have left it.
        inv->setInventoryAction(CharacterInventoryPanel::ACTION_DISASSEMBLE);
        const std::vector<uint8_t> body = answer(c.tries);
        PacketBase p(G::EnhanceEquipmentRes, body.data(), body.size());
        inv->ProcessPacket(&p);
        EXPECT_EQ(inv->GetInventoryAction() == CharacterInventoryPanel::ACTION_NORMAL, c.refreshed) << c.tries.size();
    }
    // A short body refreshes nothing and reads nothing past its end.
    inv->setInventoryAction(CharacterInventoryPanel::ACTION_DISASSEMBLE);
    // The five bytes would hold a first record with a success, 3 at byte 1 and 1 at byte 4. A
    // refusal therefore shows that the length of the body is checked and not just the fields.
    const uint8_t shortBody[5] = {1, 3, 0, 0, 1};
    PacketBase shortAnswer(G::EnhanceEquipmentRes, shortBody, sizeof shortBody);
    inv->ProcessPacket(&shortAnswer);
    EXPECT_EQ(inv->GetInventoryAction(), CharacterInventoryPanel::ACTION_DISASSEMBLE);
}

// Uses the player without the premium item; the button is on display for him, but the touch ends
// in a message and the mode does not change.
TEST_F(Modes, TheWarehouseWantsPremium) {
    start();
    ASSERT_TRUE(s->tap("warehouse", inv));
    EXPECT_TRUE(s->said("WAREHOUSE_EQUIPMENT_FAIL_NOT_AVAILABLE"));
    EXPECT_EQ(inv->GetInventoryAction(), CharacterInventoryPanel::ACTION_NORMAL);
}

// In this mode a touch sends its request straight away, with no selection and no confirmation. The
// filter bar goes, the items tab is refused, and the mode lasts until its closing event.
TEST_F(Modes, InTheWarehouseATouchMovesThePieceAndTheAnswerTakesItOffTheGrid) {
    start(true);
    // As with disassembly, a filter is set first to show that entering the mode clears it.
    inv->selectEquipmentFilter(2);
    ASSERT_TRUE(s->tap("warehouse", inv));
    EXPECT_EQ(inv->GetInventoryAction(), CharacterInventoryPanel::ACTION_WAREHOUSE);
    EXPECT_EQ(inv->GetFilterIndex(), 0);
    EXPECT_FALSE(shown("filterBar"));
    inv->changeTab(INVENTORY_TAB_ITEM);
    EXPECT_TRUE(s->said("SYSTEM_MSG_ONLY_EQUIPMENTS_STORED_IN_WAREHOUSE"));
    EXPECT_EQ(inv->GetInventoryTab(), INVENTORY_TAB_WEAPON);
    s->startRequests();
    // The worn sword is refused before anything is sent, so the message comes without an answer
    // from the peer.
    ASSERT_TRUE(s->tap("cell0", inv));
    EXPECT_TRUE(s->said("WAREHOUSE_EQUIPMENT_FAIL_EQUIPPED"));
    EXPECT_TRUE(s->requests().empty());
    ASSERT_TRUE(s->tap("cell5", inv));
    // Cell 5 holds piece 2. The body is its 64-bit id and a byte 1 for moving it into the
    // warehouse.
    EXPECT_EQ(s->requests(), Lines{std::to_string(G::WarehouseEquipmentReq) + " " + hex64(2) + "01"});
    // Seven weapons were on the grid; the answer for piece 2 leaves six.
    ASSERT_TRUE(s->w->until([&] { return enabledCells(inv) == 6; })) << "the moved sword leaves the grid";
    EXPECT_FALSE(s->waiting());
    EXPECT_EQ(inv->GetInventoryAction(), CharacterInventoryPanel::ACTION_WAREHOUSE) << "a refresh keeps the mode";
    const uint8_t none = 0;
    // The event has no body: the length is 0, and the byte gives the packet a valid address.
    PacketBase closed(C::WarehouseEquipmentEvent, &none, 0);
    inv->ProcessPacket(&closed);
    EXPECT_EQ(inv->GetInventoryAction(), CharacterInventoryPanel::ACTION_NORMAL);
    EXPECT_TRUE(shown("filterBar"));
}

// Touching a consumable has a different result on each screen tab: on the equipment tab it opens
// the sale, on these two it gives a message and no sale panel is made.
TEST(CharacterInventoryModes, ConsumablesCannotBeEnhancedOrEnchanted) {
    Screen s(gridPlayer());
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    struct Case {
        int screenTab;
        const char* alias;
    };
    for (const Case& c : {Case{Tab::TAB_ENHANCEMENT, "SYSTEM_MSG_ENHANCEMENT_NOT_POSSIBLE"},
                          Case{Tab::TAB_ENCHANT, "SYSTEM_MSG_ENCHANT_NOT_POSSIBLE"}}) {
        SCOPED_TRACE(c.alias);
        s.menu()->ChangeTabMenu(c.screenTab);
        s.settle();
        CharacterInventoryPanel* inv = s.inventory();
        inv->changeTab(INVENTORY_TAB_ITEM);
        // Opening the items tab alone must stay silent, so that the message after the touch can be
        // put down to the touch.
        EXPECT_FALSE(s.said(c.alias));
        ASSERT_TRUE(s.tap("cell0", inv));
        EXPECT_TRUE(s.said(c.alias));
        EXPECT_EQ(inv->GetSellGroceryPanel(), nullptr) << "no sale outside the equipment tab";
        s.settle();
        for (int i = 0; i < 60; ++i) s.w->frame();  // the message goes
    }
}

}  // namespace character_screen_test

namespace character_screen_test {

// --- tutorials, the guide and the marks ---

size_t analytics(Screen& s, const std::string& name) {
    // The log keeps growing through a test, so callers take a count before an action and look at
    // the difference. Names are compared whole.
    const auto log = eng::test::helperTexts(s.w->h().jni(), "writeEventLog");
    return size_t(std::count(log.begin(), log.end(), name));
}

// --- the hosted status and enhancement tabs ---

TEST(CharacterHostedTabs, TheStatusTabLiesOnTheScreensFramesAndHearsItsEventsThroughIt) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_STATUS);
    // The cast also checks the type: a different panel behind the tab would give null here.
    auto* status = dynamic_cast<CharacterStatusPanel*>(s.menu()->GetTabPanel(Tab::TAB_STATUS));
    ASSERT_NE(status, nullptr);
    CharacterStatusUpgradePanel* upgrade = status->upgradePanel();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(upgrade->isVisible());
    // Its right frame is the screen's, so it covers the screen's right frame.
    const eng::Node* right = eng::test::FindNode(status, "right");
    ASSERT_NE(right, nullptr);
    EXPECT_FLOAT_EQ(right->contentSize().width, CharacterTabMenuPanel::RightFrameSize.width);
    EXPECT_FLOAT_EQ(right->position().x, CharacterTabMenuPanel::RightFramePos.x);

    // The event the tutorial scripts post reaches the tab through the HUD
    // root and the screen.
    EXPECT_EQ(upgrade->reincarnationPanel(), nullptr);
    PostClientEvent(C::ReincarnationPanelOpenEvent, nullptr, 0);
    s.w->frame();
    ASSERT_NE(upgrade->reincarnationPanel(), nullptr);
    EXPECT_TRUE(upgrade->reincarnationPanel()->isVisible());
    upgrade->reincarnationPanel()->HidePanel(false);

    s.menu()->ChangeTabMenu(Tab::TAB_SKILL);
    s.settle();
    EXPECT_FALSE(status->isVisible());
    EXPECT_FALSE(upgrade->isVisible()) << "its upgrade panel goes with it";
}

// The HUD ticks the screen on every lobby frame and the screen ticks its status tab, so a
// countdown keeps running behind a closed screen and is right when it is opened again.
TEST(CharacterHostedTabs, TheScreenTicksTheStatusTabEveryLobbyFrameAlsoWhileClosed) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    // A free reincarnation used a minute ago: its countdown runs.
    s.w->user()->GetContentQuotaManager()->Update(
        WorldPlayer::Quota(CONTENT_QUOTA_REINCARNATION, 2, 5, int32_t(CurrentServerTime() - 60)));
    s.open(Tab::TAB_STATUS);
    auto* status = dynamic_cast<CharacterStatusPanel*>(s.menu()->GetTabPanel(Tab::TAB_STATUS));
    ASSERT_NE(status, nullptr);
    auto* countdown = dynamic_cast<eng::Label*>(eng::test::FindNode(status->upgradePanel(), "freeCountdown"));
    ASSERT_NE(countdown, nullptr);
    ASSERT_TRUE(s.tap("close"));
    ASSERT_FALSE(s.menu()->isVisible());
    // Used as a probe: the text can change back only if somebody still ticks the panel while the
    // screen is closed.
    countdown->setText("stale");
    // Over a second of lobby frames, nobody but the HUD root ticking it.
    for (int i = 0; i < 90; ++i) s.w->frame();
    EXPECT_NE(countdown->text(), "stale");
    EXPECT_TRUE(countdown->isVisible()) << "the countdown, not the free state";
}

// The hosted tabs belong to the inventory, which makes them once and shows or hides them with the
// screen's enhancement tab. They keep the picked piece while hidden.
TEST(CharacterHostedTabs, TheEnhancementTabHostsTheTabsBesideTheInventoryAndPutsTheLobbyCurrencyBack) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_ENHANCEMENT);
    CharacterInventoryPanel* inv = s.inventory();
    ASSERT_NE(inv, nullptr);
    auto* tabs = dynamic_cast<EnhancementTabPanel*>(inv->GetHostedPanel(CharacterChild::EnhancementTabs));
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_TRUE(s.currencyShown(CURRENCY_FRAME_EQUIPMENT_COIN));
    // Laid over the screen's base frame.
    const eng::Node* base = eng::test::FindNode(tabs, "base");
    ASSERT_NE(base, nullptr);
    EXPECT_FLOAT_EQ(base->contentSize().width, CharacterTabMenuPanel::BaseFrameSize.width);
    EXPECT_FLOAT_EQ(base->position().x, CharacterTabMenuPanel::BaseFramePos.x);

    // A picked weapon goes to the open tab.
    const CharacterInventoryPanel::InventoryCell* first = inv->GetCell(0);
    ASSERT_NE(first, nullptr);
    // Cell 0 holds the default player's sword, number 70001. On this screen tab the touch goes to
    // the hosted tabs, which remember the piece for the enhancement page.
    ASSERT_TRUE(s.w->h().tap(first->button));
    s.w->frame();
    EXPECT_EQ(tabs->Remembered(EnhancementTabPanel::ENHANCE), 70001u);
    s.w->h().panelScreenshot("CharacterTabMenuPanel-enhancementPiece");

    // Back on the equipment tab the tabs hide and the lobby's frames return.
    s.menu()->ChangeTabMenu(Tab::TAB_EQUIPMENT);
    s.settle();
    EXPECT_FALSE(tabs->isVisible());
    // The coin frame was added for the enhancement tab; leaving must take it away again without
    // touching the gold frame.
    EXPECT_FALSE(s.currencyShown(CURRENCY_FRAME_EQUIPMENT_COIN));
    EXPECT_TRUE(s.currencyShown(CURRENCY_FRAME_GOLD));
    s.menu()->ChangeTabMenu(Tab::TAB_ENHANCEMENT);
    s.settle();
    EXPECT_EQ(inv->GetHostedPanel(CharacterChild::EnhancementTabs), tabs) << "made once";
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_EQ(tabs->Remembered(EnhancementTabPanel::ENHANCE), 70001u) << "the piece kept across the switch";
}

// The closing starts the next tutorial when 14 is done and 19 is not. The four cases are the
// combinations of the two, and {14} is the one that counts.
TEST(CharacterTabMenu, ClosingAfterTheStatusUpgradeTutorialStartsTheTabButtonOne) {
    Screen s;
    ASSERT_TRUE(s.ready()) << s.error();
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    stored->ResetTutorial();
    const std::string tabButtonTutorial = "newbie_test_2_step_29";
    struct Case {
        std::vector<int32_t> done;
        size_t started;
    };
    const Case cases[] = {{{}, 0}, {{14}, 1}, {{14, 19}, 0}, {{19}, 0}};
    for (const Case& c : cases) {
        // Each case starts from no finished tutorials; otherwise {19} would still carry the 14 of
        // the case before.
        stored->ResetTutorial();
        for (int32_t t : c.done) stored->SaveTutorial(t);
        // Marks the stored data as unchanged, so that closing does not also send the settings.
        stored->SetChanged(false);
        s.open(Tab::TAB_STATUS);
        const size_t before = analytics(s, tabButtonTutorial);
        ASSERT_TRUE(s.tap("close"));
        EXPECT_EQ(analytics(s, tabButtonTutorial) - before, c.started) << c.done.size();
        if (GameController* gc = GameController::GetInstance()) gc->ShowTutorialType(-1);
        s.settle();
    }
}

// Opening the guide under a chosen filter also posts the kind to show; under ALL there is no kind,
// so nothing is posted.
TEST(CharacterInventoryGuide, TheGuideOpensOnTheTabAndNamesTheChosenKind) {
    Screen s(gridPlayer());
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    CharacterInventoryPanel* inv = s.inventory();
    std::vector<std::vector<uint8_t>> chosen;
    // The observer keeps a copy of each matching body, since it is read after the call has ended.
    // It refers to a local list, so it has to be removed before the test returns.
    GameController::GetInstance()->SetPacketObserver([&](GameController::PacketReceiver, const PacketBase& p) {
        if (p.type() == C::EquipmentTypeChosenEvent) chosen.emplace_back(p.body(), p.body() + p.bodyLength());
    });
    inv->selectEquipmentFilter(3);  // axes
    ASSERT_TRUE(s.tap("guide", inv));
    ASSERT_EQ(chosen.size(), 1u);
    // Filter 3 arrives as the bytes 2 and 0. Index 0 is ALL and no kind, so the kinds count from
    // the filter after it.
    EXPECT_EQ(chosen[0], (std::vector<uint8_t>{2, 0}));
    PanelManager::GetInstance()->HidePanel(PanelType::EquipmentGuidePanel);
    s.w->frame();
    inv->selectEquipmentFilter(0);
    ASSERT_TRUE(s.tap("guide", inv));
    EXPECT_EQ(chosen.size(), 1u) << "no kind under ALL";
    GameController::GetInstance()->SetPacketObserver(nullptr);
}

// Takes the first and the last counter of each tab's range, where an error in the limits would
// show: 49 and 56 for weapons, 57 and 59 for armor, 60 and 63 for accessories.
TEST(CharacterInventoryGuide, TheGuideMarkFollowsTheTabsRewardCounters) {
    Screen s(gridPlayer());
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    CharacterInventoryPanel* inv = s.inventory();
    World* world = s.w->world();
    // All counters of the guide are cleared first, so that each case has just its own one raised.
    for (NotificationType n = NOTIFICATION_WEAPON_GUIDE_FIRST; n <= NOTIFICATION_ACCESSORY_GUIDE_LAST; ++n)
        world->ClearNotification(n);
    struct Case {
        NotificationType counter;
        bool weapons, armor, accessories;
    };
    const Case cases[] = {{49, true, false, false}, {56, true, false, false}, {57, false, true, false},
                          {59, false, true, false}, {60, false, false, true}, {63, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        world->AddNotification(c.counter);
        const PacketBase guide(G::EquipmentGuideListNotify, nullptr, 0);
        const bool expected[3] = {c.weapons, c.armor, c.accessories};
        for (int tab = 0; tab < 3; ++tab) {
            inv->changeTab(tab);
            // The notification makes the panel read the counters again. Its body is empty, so the
            // mark can come from the counters alone.
            inv->ProcessPacket(&guide);
            EXPECT_EQ(s.shown("guideMark", inv) != nullptr, expected[tab]) << tab;
        }
        world->ClearNotification(c.counter);
    }
}

// A new piece marks two places: its cell, once its tab is open, and the tab's button, even while
// another tab is shown.
TEST(CharacterInventoryGrid, NewPiecesMarkTheirCellAndTheirTabWhicheverTabIsShown) {
    Screen s(gridPlayer());
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    CharacterInventoryPanel* inv = s.inventory();
    inv->changeTab(INVENTORY_TAB_WEAPON);
    EXPECT_EQ(s.shown("invTabMark1", inv), nullptr);
    // Shields belong to the armor tab while the weapon tab is open. The second argument marks the
    // piece as new; an added piece without it gets no mark by this route.
    s.w->user()->GetEquipmentManager()->Add(WorldPlayer::Piece(90, 4, rows::kShield, 14), true);
    inv->updateInventory();
    EXPECT_NE(s.shown("invTabMark1", inv), nullptr) << "the armor tab's mark while the weapons show";
    EXPECT_EQ(s.shown("invTabMark0", inv), nullptr);
    EXPECT_EQ(s.shown("invTabMark3", inv), nullptr);
    inv->changeTab(INVENTORY_TAB_ARMOR);
    EXPECT_EQ(cellPart<eng::Label>(inv, 0, "step")->text(), "+14") << "the shield sorts first";
    EXPECT_TRUE(cellPart(inv, 0, "new")->isVisible());
    EXPECT_FALSE(cellPart(inv, 1, "new")->isVisible());
}

// A list that arrives while the grid is hidden is shown when the grid comes
// back; one that arrives while it shows is shown at once.
TEST(CharacterInventoryGrid, AListWhileHiddenShowsWhenTheGridComesBack) {
    Screen s(gridPlayer());
    ASSERT_TRUE(s.ready()) << s.error();
    s.open(Tab::TAB_EQUIPMENT);
    CharacterInventoryPanel* inv = s.inventory();
    ASSERT_NE(inv, nullptr);
    inv->changeTab(INVENTORY_TAB_ARMOR);
    ASSERT_EQ(gridSteps(inv), (Lines{"+8", "+9", "+7"}));
    const uint8_t none = 0;
    PacketBase list(G::ItemListNotify, &none, 0);

    s.open(Tab::TAB_STATUS);
    ASSERT_FALSE(inv->isVisible());
    // The piece enters the player's equipment before the message comes, so a grid that was
    // refreshed too early would already show +14 in the next check.
    s.w->user()->GetEquipmentManager()->Add(WorldPlayer::Piece(90, 4, rows::kShield, 14), true);
    inv->ProcessPacket(&list);
    EXPECT_EQ(gridSteps(inv), (Lines{"+8", "+9", "+7"})) << "the hidden grid waits for its show";
    s.open(Tab::TAB_EQUIPMENT);
    ASSERT_TRUE(inv->isVisible());
    // The shield is of kind 4 and stands before the body armor of kind 3 and the helmets of kind
    // 2.
    EXPECT_EQ(gridSteps(inv), (Lines{"+14", "+8", "+9", "+7"}));
    EXPECT_TRUE(cellPart(inv, 0, "new")->isVisible());

    // This helmet has the same kind and data id as +7, so neither rule of the order separates them
    // and it comes after the earlier one.
    s.w->user()->GetEquipmentManager()->Add(WorldPlayer::Piece(91, 2, rows::kHelmet, 15), false);
    inv->ProcessPacket(&list);
    EXPECT_EQ(gridSteps(inv), (Lines{"+14", "+8", "+9", "+7", "+15"})) << "the shown grid follows at once";
}

}  // namespace character_screen_test
