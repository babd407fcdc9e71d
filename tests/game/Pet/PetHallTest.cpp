// The pet hall and its tab menu on the logged-in player in the world scene:
// the character and its talk box, back stepping and freeing the slot, the
// currency frames, the links that lead to pets, and the coin counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Pet/MyPetPanel.h"
#include "Classes/Pet/MyPetTabMenuPanel.h"
#include "Classes/Pet/PetOpeners.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"

namespace pet_hall_test {

using eng::test::logCount;

// Opens the hall in a world scene, sends it links, item lists and shop events, and reads back its
// action state, its menu's tab and the coin label. The action state decides whether the menu is
// visible, while the tab belongs to the menu and outlives a step back to the character. Item lists
// go through the world before the hall, so the hall redraws from values already stored. The coin
// tests need a second opening, because the base fixture opens the hall before the coin's row
// exists.
PanelManager* pm() { return PanelManager::GetInstance(); }
// The cast gives null both for an empty slot and for a panel of another class, so null means that
// no hall is there.
MyPetPanel* hallInSlot() { return dynamic_cast<MyPetPanel*>(pm()->GetPanel(PanelType::MyPetPanel)); }

// Goes to the hall alone and leaves the world's data untouched, unlike holdCoins(). A null hall is
// skipped.
void send(PanelBase* hall, uint16_t type, const std::vector<uint8_t>& body = {}) {
    PacketBase packet(type, body.data(), body.size());
    if (hall) hall->ProcessPacket(&packet);
}

// A link's body: its kind, then the quest's data id when given.
std::vector<uint8_t> link(int16_t kind, int dataId = -1) {
    std::vector<uint8_t> b = rowkit::code16(kind);
    // A negative id leaves only the kind in the body, which the hall refuses for a quest link as
    // too short. An id of 0 would still be written.
    if (dataId >= 0) {
        const std::vector<uint8_t> id = rowkit::code16(dataId);
        b.insert(b.end(), id.begin(), id.end());
    }
    return b;
}

// The player's pet coins as an item list changes them (action 1 adds the
// item, 2 updates it), the world first.
void holdCoins(PanelBase* hall, int32_t count, int8_t action = 2) {
    PacketBuilder items(GameMessage::ItemListNotify);
    // The list has one record, and its id 9300 is the same in every call, so a later action 2
    // updates the very item that action 1 added.
    items.i16(1).i8(action).i64(9300).i8(3).i16(MyPetTabMenuPanel::kPetCoin).i32(count).i32(0).i32(count);
    PacketBase p = items.packet();
    World::GetInstance()->ProcessPacket(&p);
    if (hall) hall->ProcessPacket(&p);
}

// The id here is text while holdCoins() uses kPetCoin; the coin label works only as long as both
// name the same item.
void addPetCoinRow() {
    eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY,
                           {{"data_id", "1300"}, {"icon_img", "icon_pet_coin.png"}, {"title_alias", "PET_COIN"}});
}

struct Hall : ::testing::Test {
    // The hall opens while the fixture is being constructed, before SetUp() and before the
    // constructor of a derived fixture runs.
    eng::test::PanelTest<MyPetPanel> t{PanelType::MyPetPanel, [](PanelManager&) { ShowMyPetPanel(); }};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    MyPetPanel* hall() const { return t.panel(); }
    // Null when the hall is closed, so a test can ask for the menu at any time.
    MyPetTabMenuPanel* menu() const { return hall() ? hall()->TabMenu() : nullptr; }
    bool guildCoinShown() { return t.world().scene()->currencyFrame(CURRENCY_FRAME_GUILD_COIN)->isVisible(); }
};

// From the menu it takes two backs to leave: the first returns to the character, the second closes
// the hall and frees its slot. The guild coin frame stands for the currency preset, being visible
// in the hall and hidden after it.
TEST_F(Hall, TheTalkBoxOpensTheMenuAndBackStepsOutFreeingTheSlot) {
    EXPECT_EQ(hall()->GetActionState(), MyPetPanel::kTalk);
    ASSERT_NE(menu(), nullptr);
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_TRUE(guildCoinShown()) << "the pet preset";
    // A real tap checks that the first entry is wired up; later steps call TouchEntry(0) directly.
    ASSERT_TRUE(t.tap("entry0"));
    EXPECT_EQ(hall()->GetActionState(), MyPetPanel::kTabMenu);
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_EQ(menu()->CurrentTab(), MyPetTabMenuPanel::kShop);
    // The setting tab is chosen because a new menu starts on the shop; otherwise a kept tab could
    // not be told from a reset one.
    menu()->changeTab(MyPetTabMenuPanel::kSetting);

    hall()->TouchBack();
    EXPECT_EQ(hall()->GetActionState(), MyPetPanel::kTalk);
    EXPECT_FALSE(menu()->isVisible());
    ASSERT_NE(hallInSlot(), nullptr) << "the first back stays in the hall";
    // Back at the character the menu keeps its tab.
    hall()->TouchEntry(0);
    EXPECT_EQ(menu()->CurrentTab(), MyPetTabMenuPanel::kSetting);
    hall()->TouchBack();

    hall()->TouchBack();
    t.frame();
    EXPECT_EQ(hallInSlot(), nullptr);
    EXPECT_FALSE(guildCoinShown()) << "the lobby preset";

    // The slot was freed, so this builds a new hall with a new menu, and the tab chosen before is
    // gone.
    ShowMyPetPanel();
    t.frame();
    MyPetPanel* again = hallInSlot();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetActionState(), MyPetPanel::kTalk);
    again->TouchEntry(0);
    ASSERT_NE(again->TabMenu(), nullptr);
    EXPECT_EQ(again->TabMenu()->CurrentTab(), MyPetTabMenuPanel::kShop) << "a new hall starts on the shop";
    EXPECT_TRUE(guildCoinShown());
}

// The kind alone does not decide: quest kind 29 opens the shop with ids 99 and 100 but does
// nothing with 103. The last two rows have bodies that are too short and must change nothing
// either.
TEST_F(Hall, LinksToPetsOpenTheMenuOnTheirTab) {
    const struct {
        uint16_t type;
        std::vector<uint8_t> body;
        int32_t state;
        int32_t tab;
    } cases[] = {
        {ClientEvent::TodayWorkGoEvent, link(5), MyPetPanel::kTabMenu, MyPetTabMenuPanel::kShop},
        {ClientEvent::TodayWorkGoEvent, link(4), MyPetPanel::kTalk, MyPetTabMenuPanel::kSetting},
        {ClientEvent::RandomQuestGoEvent, link(29, 99), MyPetPanel::kTabMenu, MyPetTabMenuPanel::kShop},
        {ClientEvent::RandomQuestGoEvent, link(29, 100), MyPetPanel::kTabMenu, MyPetTabMenuPanel::kShop},
        {ClientEvent::RandomQuestGoEvent, link(51, 101), MyPetPanel::kTabMenu, MyPetTabMenuPanel::kSetting},
        {ClientEvent::RandomQuestGoEvent, link(52, 102), MyPetPanel::kTabMenu, MyPetTabMenuPanel::kSetting},
        {ClientEvent::RandomQuestGoEvent, link(29, 103), MyPetPanel::kTalk, MyPetTabMenuPanel::kSetting},
        {ClientEvent::RandomQuestGoEvent, link(29), MyPetPanel::kTalk, MyPetTabMenuPanel::kSetting},
        {ClientEvent::TodayWorkGoEvent, {5}, MyPetPanel::kTalk, MyPetTabMenuPanel::kSetting},
    };
    for (const auto& c : cases) {
        // Every row starts from the character with the setting tab chosen. A row that expects
        // exactly this pair is therefore a link that was ignored, a shop row must change both
        // values, and a setting row only the state.
        hall()->changeActionState(MyPetPanel::kTalk);
        menu()->changeTab(MyPetTabMenuPanel::kSetting);
        send(hall(), c.type, c.body);
        EXPECT_EQ(hall()->GetActionState(), c.state) << c.type << " " << c.body.size();
        EXPECT_EQ(menu()->CurrentTab(), c.tab) << c.type << " " << c.body.size();
    }
    // One row causes each line: the quest link without an id, and the to-do link of a single byte.
    EXPECT_EQ(logCount("ERROR,quest link too short", eng::test::Match::Prefix), 1);
    EXPECT_EQ(logCount("ERROR,to-do link too short", eng::test::Match::Prefix), 1);
}

TEST_F(Hall, WithoutAPetCoinRowThereIsNoCoinBox) {
    hall()->TouchEntry(0);
    EXPECT_EQ(FindNamed<eng::Label>(menu(), "petCoins"), nullptr);
    // The player does hold 40 coins and the shop event does arrive, yet without the label the
    // shown amount must stay 0.
    holdCoins(hall(), 40, 1);
    send(hall(), ClientEvent::PetShopEvent);
    EXPECT_EQ(menu()->ShownPetCoins(), 0);
    EXPECT_EQ(FindNamed<eng::Label>(menu(), "eventItems"), nullptr) << "the rules leave the event item off";
}

struct HallWithCoins : Hall {
    HallWithCoins() {
        // The base fixture has already opened a hall without the coin's row. From the character a
        // single back closes it, and the row and 50 coins are put in place before the next
        // opening.
        t.panel()->TouchBack();
        t.frame();
        addPetCoinRow();
        // No hall is open at this point, so only the world takes the list.
        holdCoins(nullptr, 50, 1);
        ShowMyPetPanel();
        t.frame();
    }
    // The base versions are not virtual, so these hide them and read the slot, where the second
    // hall is. menu() is repeated because the base one would call the base hall().
    MyPetPanel* hall() const { return hallInSlot(); }
    MyPetTabMenuPanel* menu() const { return hall() ? hall()->TabMenu() : nullptr; }
    std::string coins() const {
        auto* l = FindNamed<eng::Label>(menu(), "petCoins");
        return l ? l->text() : "<none>";
    }
};

// Starting at 50, a gain to 70 leaves the label at 50 until the shop event, then a drop to 20
// shows without any event.
TEST_F(HallWithCoins, TheCoinLabelFollowsSpendingAtOnceAndGainsAtTheShopEvent) {
    ASSERT_NE(hall(), nullptr);
    hall()->TouchEntry(0);
    EXPECT_EQ(coins(), "50");
    holdCoins(hall(), 70);
    EXPECT_EQ(coins(), "50") << "a gain waits for the shop event";
    send(hall(), ClientEvent::PetShopEvent);
    EXPECT_EQ(coins(), "70");
    holdCoins(hall(), 20);
    EXPECT_EQ(coins(), "20");
    EXPECT_EQ(menu()->ShownPetCoins(), 20);
}

}  // namespace pet_hall_test
