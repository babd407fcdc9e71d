// The potion shop's deck editor on the world scene: which slot a purchase
// goes to and how many it asks for, the deck buttons, the automatic switch,
// the row texts from the player's skill upgrades; and the recommended decks
// with the counts their shares give.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/App/Controller.h"
#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameDataLists.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/PotionSettingPanel.h"
#include "Classes/Shops/PotionSlot.h"
#include "Classes/Shops/RecommendPotionDeckPanel.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/PotionTables.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Shops/PotionBodies.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"

namespace potion_setting_test {

using Lines = std::vector<std::string>;

// 701 heals at once and weighs 10; 702 speeds attacks, weighs 3; 703
// weighs nothing; 704 needs level 99; 705 heals but its effect has no
// knight skill. Skill 31 carries healing (step 4: +2.5 weight, +10 power),
// skill 32 attack speed.
constexpr int16_t kHeal = 701, kSpeed = 702, kFeather = 703, kLocked = 704, kNoSkill = 705;

// The rows and texts that the editor tests share. The numbers asserted in the tests (weights 10
// and 3, power 10, the level 99) come from here, so a change to a row changes those expectations
// too.
void addTables() {
    fixtures::XmlTable p;
    // The order of the records matters: the list test expects the rows of the panel in the order
    // 701 to 705.
    p.record({{"data_id", "701"}, {"enable", "y"}, {"equipment_user_level_min", "1"}, {"weight", "10"},
              {"effect_type1", "EFFECT_INSTANT_HEAL"}, {"value1", "300"}, {"desc_alias", "DESC_701"}});
    p.record({{"data_id", "702"}, {"enable", "y"}, {"equipment_user_level_min", "1"}, {"weight", "3"},
              {"effect_type1", "EFFECT_ATTACK_SPEED_UP"}, {"value1", "0.15"}, {"duration_time", "20"},
              {"desc_alias", "DESC_702"}});
    p.record({{"data_id", "703"}, {"enable", "y"}, {"equipment_user_level_min", "1"}, {"weight", "0"},
              {"effect_type1", "EFFECT_INSTANT_HEAL"}, {"value1", "5"}});
    p.record({{"data_id", "704"}, {"enable", "y"}, {"equipment_user_level_min", "99"}, {"weight", "1"},
              {"effect_type1", "EFFECT_INSTANT_HEAL"}});
    // No skill row below names EFFECT_POISON, so 705 has a weight in its row but no skill to carry
    // it, which the purchase test relies on.
    p.record({{"data_id", "705"}, {"enable", "y"}, {"equipment_user_level_min", "1"}, {"weight", "2"},
              {"effect_type1", "EFFECT_POISON"}});
    eng::test::AddTableRows(&CommonData::LoadPotion, p);
    fixtures::XmlTable s;
    s.record({{"data_id", "31"}, {"group_id", "31"}, {"creature_type", "CREATURE_KNIGHT"},
              {"potion_effect", "EFFECT_INSTANT_HEAL"}});
    s.record({{"data_id", "32"}, {"group_id", "32"}, {"creature_type", "CREATURE_KNIGHT"},
              {"potion_effect", "EFFECT_ATTACK_SPEED_UP"}});
    eng::test::AddTableRows(COMMON_DATA_TYPE_SKILL, s);
    fixtures::XmlTable up;
    // Step 4 of skill 31 is the only upgrade row added here; a test that wants a changed weight or
    // value has to send that step.
    up.record({{"skill_group_id", "31"}, {"level", "4"}, {"weight", "2.5"}, {"potion_power", "10"}});
    eng::test::AddTableRows(COMMON_DATA_TYPE_SKILL_UPGRADE, up);
    TextManager* tm = TextManager::GetInstance();
    // These are printf formats, so their placeholders must fit the kind of value the effect shows:
    // a whole number for the heal, two floats for the speed potion's percentage and seconds.
    tm->Add({"DESC_701", "Heals %d"});
    tm->Add({"DESC_702", "+%.0f%% for %.0f s"});
    tm->Add({"POTION_WEIGHT", "Weight"});
    tm->Add({"POTION_DECK", "Deck"});
    tm->Add({"ERROR_WEIGHT_EXCEEDED", "Too heavy"});
}

using potion_bodies::Slot;

// The mask keeps the low byte, so a negative value also gives exactly two digits (-1 gives ff),
// which with the terminator fill the three chars.
std::string hex8(int v) {
    char b[3];
    std::snprintf(b, sizeof b, "%02x", unsigned(v) & 0xff);
    return b;
}
// Low byte first, as in the packet: 701 is 0x02bd and gives bd02.
std::string hex16(int v) { return hex8(v) + hex8(v >> 8); }
// A buy (21) or sell (24) request as the peer records it.
std::string potionRequest(int id, int slot, int potion, int count) {
    // The message id in decimal, a space, then the body in hex: one byte of slot, two of potion,
    // two of count. Buying three of 701 into slot 0 gives "21 00bd020300".
    return std::to_string(id) + " " + hex8(slot) + hex16(potion) + hex16(count);
}
std::string buyRequest(int slot, int potion, int count) { return potionRequest(21, slot, potion, count); }

// Drives the open editor panel: server messages go in through the world, touches go straight to
// the panel, and the results are read from its nodes and from the requests the peer recorded.
// Tests check t.ready() before they use p().
struct Editor {
    eng::test::PanelTest<PotionSettingPanel> t{[] { addTables(); }};
    PotionSettingPanel* p() { return t.panel(); }
    void send(const PacketBuilder& b) {
        PacketBase packet = b.packet();
        World::GetInstance()->ProcessPacket(&packet);
    }
    void limit(int32_t weight) { send(potion_bodies::weightLimit(weight)); }
    // The deck in use (deck 0) and the others empty.
    void deck(const std::vector<Slot>& slots, int8_t current = 0) {
        // Sized to reach just the deck in use; the decks before it are empty vectors, and
        // deckNotify fills those after it with empty slots.
        std::vector<std::vector<Slot>> decks(size_t(current) + 1);
        decks[size_t(current)] = slots;
        // The list goes first and the change of deck second, so the deck chosen already has its
        // slots; the panel is then updated by hand to show both.
        send(potion_bodies::deckNotify(decks));
        PacketBuilder c(GameMessage::ChangePotionDeckRes);
        c.i8(current);
        send(c);
        p()->UpdateUi(0);
    }
    void skillStep(int16_t step) { send(potion_bodies::skillStep(31, step)); }
    // The system messages shown and gone.
    void drainMessages() {
        // The limit of 600 frames keeps a message that never leaves the queue from hanging the
        // test.
        for (int i = 0; i < 600 && !GameController::GetInstance()->systemMessageQueue().empty(); ++i) t.frame();
    }
    Lines requests() {
        // Two frames run first to give the touches time to reach the peer. The result covers what
        // was sent since the last mark(), so tests also call this just to flush before they mark.
        t.frame(2);
        return t.requests();
    }
    // The slot whose selection frame shows; -1 for none.
    int selectedSlot() {
        // A missing selection node counts as not shown, and the lowest visible one wins.
        for (int s = 0; s < PotionSettingPanel::kSlots; ++s) {
            eng::Node* frame = p()->Named("slotSelection" + std::to_string(s));
            if (frame && frame->isVisible()) return s;
        }
        return -1;
    }
    std::string label(const std::string& name) {
        auto* l = p()->Named<eng::Label>(name);
        return l ? l->text() : "<none>";
    }
};

// The cases together give the order of the slot rule: the selected slot if it is empty, else the
// slot that already holds the potion, else the first empty one, else no purchase. The selection
// follows the slot chosen. The count is the smaller of what was asked for and what the free weight
// holds.
TEST(PotionSetting, APurchaseGoesToTheSlotItsRuleChoosesWithTheCountThatFits) {
    struct Case {
        const char* what;
        std::vector<Slot> deck;
        int selected;
        int32_t limit;
        int16_t potion;
        bool five;
        Lines sent;
        int selectedAfter;
        bool tooHeavy;
    };
    // With 701 weighing 10, a limit of 30 holds 3, 120 holds 12 but only five are asked for, and 9
    // holds none. Five speed potions weigh 15 of 100, so the full deck is refused for its slots
    // and not its weight, and shows no message. 703 weighs 0, so the room is never divided by its
    // weight: five go out.
    const Case cases[] = {
        {"buy-five with room for 3 sends 3", {}, 0, 30, kHeal, true, {buyRequest(0, kHeal, 3)}, 0, false},
        {"buy-five with room for 12 sends 5", {}, 0, 120, kHeal, true, {buyRequest(0, kHeal, 5)}, 0, false},
        {"no room: too heavy, nothing sent", {}, 0, 0, kHeal, true, {}, 0, true},
        {"room below one unit: too heavy", {}, 0, 9, kHeal, false, {}, 0, true},
        {"the empty selected slot takes it though slot 0 holds the potion", {{kHeal, 1}}, 2, 100, kHeal, false,
         {buyRequest(2, kHeal, 1)}, 2, false},
        {"a held selected slot moves to the slot holding the potion", {{0, 0}, {0, 0}, {kSpeed, 1}, {0, 0}, {kHeal, 1}},
         2, 100, kHeal, false, {buyRequest(4, kHeal, 1)}, 4, false},
        {"a held selected slot moves to the first empty slot", {{0, 0}, {0, 0}, {kSpeed, 1}}, 2, 100, kHeal, false,
         {buyRequest(0, kHeal, 1)}, 0, false},
        {"every slot holds another potion: nothing at all",
         {{kSpeed, 1}, {kSpeed, 1}, {kSpeed, 1}, {kSpeed, 1}, {kSpeed, 1}}, 3, 100, kHeal, true, {}, 3, false},
        {"a potion weighing nothing is held back by the count alone", {}, 0, 5, kFeather, true,
         {buyRequest(0, kFeather, 5)}, 0, false},
        {"a potion without its skill has no count", {}, 0, 100, kNoSkill, false, {}, 0, true},
        {"a potion above the level does not react", {}, 0, 100, kLocked, true, {}, 0, false},
    };
    Editor e;
    ASSERT_TRUE(e.t.ready()) << e.t.error();
    // One panel serves the whole table, so each round sets limit, deck and selection anew rather
    // than relying on what the last purchase left.
    for (const Case& c : cases) {
        e.limit(c.limit);
        e.deck(c.deck);
        e.p()->TouchSlot(c.selected);
        e.requests();
        // A "Too heavy" left from the case before would still be found by the check below and fail
        // a case that expects none.
        e.drainMessages();
        e.t.mark();
        e.p()->TouchBuy(c.potion, c.five);
        // Checked right after the touch, before requests() runs further frames in which the
        // message could go.
        EXPECT_EQ(GameController::GetInstance()->checkSameSystemMessage("Too heavy"), c.tooHeavy) << c.what;
        EXPECT_EQ(e.requests(), c.sent) << c.what;
        EXPECT_EQ(e.selectedSlot(), c.selectedAfter) << c.what;
    }
}

// A deck button sends a request only; the panel stays on its deck until deck() sends the server's
// answer. That is why both ends of the range, deck 0 and deck 4, are set up by message here.
TEST(PotionSetting, TheDeckButtonsActOnlyWhereTheyCan) {
    Editor e;
    ASSERT_TRUE(e.t.ready()) << e.t.error();
    e.limit(500);
    e.deck({{kHeal, 7}}, 0);
    EXPECT_EQ(e.label("deckLabel"), "Deck 1");
    // Seven potions of 10 against the limit of 500; the deck label above counts from 1 while the
    // index counts from 0.
    EXPECT_EQ(e.label("weightLabel"), "Weight : 70/500");
    // Slot 1 is empty, so the sale below has nothing to sell. The flush and mark that follow keep
    // the sound and requests of this selection out of the checks.
    e.p()->TouchSlot(1);
    e.requests();
    e.t.mark();
    e.p()->TouchPreviousDeck();
    e.p()->TouchSell();  // slot 1 is empty
    EXPECT_EQ(e.requests(), Lines{});
    EXPECT_EQ(e.t.sounds(), Lines{}) << "neither the first deck's back button nor an empty sale sounds";
    e.p()->TouchSlot(0);
    e.p()->TouchSell();
    e.p()->TouchNextDeck();
    e.p()->TouchEmpty();
    // The sale asks for one potion although the slot holds seven. 189 carries the index of the
    // deck wanted, here 1, and 192 has no body, which leaves the string ending in its space.
    EXPECT_EQ(e.requests(), Lines({potionRequest(24, 0, kHeal, 1), "189 01", "192 "}));
    e.deck({}, 4);
    EXPECT_EQ(e.label("deckLabel"), "Deck 5");
    e.requests();
    e.t.mark();
    e.p()->TouchNextDeck();
    e.p()->TouchPreviousDeck();
    // On the last deck the next button sends nothing, so the one request is the step back from 4
    // to 3.
    EXPECT_EQ(e.requests(), Lines({"189 03"}));
}

TEST(PotionSetting, TheAutomaticSwitchStoresTheSettingAndFillsAtOnceWhenTurnedOn) {
    Editor e;
    ASSERT_TRUE(e.t.ready()) << e.t.error();
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    // The switch toggles, so the test has to begin with it off for the first touch to turn it on.
    ASSERT_NE(stored->GetSettings().isSetPotionAutoOn, 1);
    // One potion of 10 is held under a limit of 30, which leaves 20: the switch is expected to ask
    // for 2 more of it.
    e.limit(30);
    e.deck({{kHeal, 1}});
    e.requests();
    e.t.mark();
    // The flag is cleared first so that IsChanged() below shows the touch itself marked the
    // settings as changed.
    stored->SetChanged(false);
    e.p()->TouchAutoSwitch();
    EXPECT_EQ(stored->GetSettings().isSetPotionAutoOn, 1);
    EXPECT_TRUE(stored->IsChanged());
    EXPECT_EQ(e.requests(), Lines({buyRequest(0, kHeal, 2)}));
    EXPECT_FALSE(e.p()->Named("autoOff")->isVisible());
    // A new mark separates the two touches: turning the switch off stores 0 and must buy nothing.
    e.t.mark();
    e.p()->TouchAutoSwitch();
    EXPECT_EQ(stored->GetSettings().isSetPotionAutoOn, 0);
    EXPECT_EQ(e.requests(), Lines{});
    EXPECT_TRUE(e.p()->Named("autoOff")->isVisible());
}

// The display is recorded, then spoiled, then rebuilt by Refresh() alone. This holds the panel to
// filling its nodes from its own state and not from what they last showed.
TEST(PotionSetting, ARefreshShowsTheDeckSlotsTheSelectionAndTheSwitchFromWhatThePanelHolds) {
    Editor e;
    ASSERT_TRUE(e.t.ready()) << e.t.error();
    e.limit(500);
    // Slot 1 stays empty between two filled ones, so filled and empty slots are both checked.
    e.deck({{kHeal, 7}, {0, 0}, {kSpeed, 2}});
    e.p()->TouchSlot(2);
    PotionSettingPanel* p = e.p();
    // The order here is the order of the expected flags near the end of the test; change the two
    // together.
    const std::vector<std::string> nodes = {"slotFilled0", "slotIcon0", "slotCount0", "slotFilled1", "slotIcon1",
                                            "slotCount1", "slotSelection0", "slotSelection2", "autoOff"};
    std::vector<bool> shown;
    for (const std::string& n : nodes) shown.push_back(p->Named(n)->isVisible());
    const std::string count = e.label("slotCount2"), autoText = e.label("autoLabel");
    const std::string icon = p->Named<eng::Sprite>("slotIcon2")->frameName();
    // Whatever else touched the nodes, the panel's state fills them again.
    for (const std::string& n : nodes) p->Named(n)->setVisible(!p->Named(n)->isVisible());
    p->Named<eng::Label>("slotCount2")->setText("stale");
    p->Named<eng::Label>("autoLabel")->setText("stale");
    p->Named<eng::Sprite>("slotIcon2")->setFrame("icon_exit.png");
    p->Refresh();
    for (size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(p->Named(nodes[i])->isVisible(), shown[i]) << nodes[i];
    EXPECT_EQ(e.label("slotCount2"), count);
    EXPECT_EQ(e.label("autoLabel"), autoText);
    EXPECT_EQ(p->Named<eng::Sprite>("slotIcon2")->frameName(), icon);
    EXPECT_EQ(count, "2");
    // Guards the icon check: had the slot's own icon been the one used to spoil it, the comparison
    // above would prove nothing.
    EXPECT_NE(icon, "icon_exit.png");
    // Checks the recorded state itself, since a wrong display rebuilt the same way would pass the
    // loop above. Slot 0 is filled, slot 1 is not, slot 2 has the selection, and autoOff shows
    // because the switch is off.
    EXPECT_EQ(shown, std::vector<bool>({true, true, true, false, false, false, false, true, true}));
    EXPECT_FLOAT_EQ(p->Named("arrow")->position().x, p->Named("slot2")->position().x)
        << "the arrow marks the selection";
    EXPECT_GT(p->Named("arrow")->position().y, p->Named("slot2")->position().y);
}

TEST(PotionSetting, RowTextsFollowTheSkillUpgradeAndTheLevelCoverTheLevel) {
    Editor e;
    ASSERT_TRUE(e.t.ready()) << e.t.error();
    PotionSettingPanel* p = e.p();
    // Labels have the same names in each row, so the search starts from the one node whose name
    // carries the potion's id, its buyOne button, and stays inside that button's parent.
    auto text = [&](int16_t id, const char* name) {
        eng::Node* row = p->Named("buyOne" + std::to_string(id));
        eng::Node* layout = row ? row->parent() : nullptr;
        auto* l = layout ? FindNamed<eng::Label>(layout, name) : nullptr;
        return l ? l->text() : std::string("<none>");
    };
    // No skill step has been sent yet, so the level reads 0 and weight and value are those of the
    // potion's row.
    EXPECT_EQ(text(kHeal, "level"), "lv.0");
    EXPECT_EQ(text(kHeal, "weight"), "Weight: 10");
    EXPECT_EQ(text(kHeal, "description"), "Heals 300");
    // The speed value is a share: 0.15 is shown as 15%, followed by the duration of 20.
    EXPECT_EQ(text(kSpeed, "description"), "+15% for 20 s");
    EXPECT_TRUE(p->Named("cover" + std::to_string(kLocked))->isVisible());
    EXPECT_FALSE(p->Named("cover" + std::to_string(kHeal))->isVisible());
    // The cover alone is not enough: on the locked potion both buy buttons must be disabled too.
    for (const char* buy : {"buyOne", "buyFive"}) {
        EXPECT_FALSE(p->Named<eng::ui::Button>(buy + std::to_string(kLocked))->isEnabled()) << buy;
        EXPECT_TRUE(p->Named<eng::ui::Button>(buy + std::to_string(kHeal))->isEnabled()) << buy;
    }
    // Step 4: the weight takes the share cut to a whole number, the value the power.
    e.skillStep(4);
    // The panel is hidden and shown again before the texts are read, so they are those of a panel
    // opened with the new step.
    p->HidePanel(false);
    p->ShowPanel();
    EXPECT_EQ(text(kHeal, "level"), "lv.4");
    // 10 + 2.5 is 12.5, cut to 12.
    EXPECT_EQ(text(kHeal, "weight"), "Weight: 12");
    // The power of 10 acts as a percentage: 300 and a tenth of it make 330.
    EXPECT_EQ(text(kHeal, "description"), "Heals 330");
}

TEST(PotionSetting, TheListHoldsEachPotionInTheTablesOrderUnderAScrollBarKeptShown) {
    Editor e;
    ASSERT_TRUE(e.t.ready()) << e.t.error();
    auto* list = e.p()->Named<eng::ui::ListView>("potionList");
    ASSERT_NE(list, nullptr);
    std::vector<int> ids;
    // The rows are the outer loop, so ids takes the order of the list and not that of the
    // constants; the comparison below then checks order and completeness at once.
    for (eng::ui::Widget* row : list->items())
        for (int16_t id : {kHeal, kSpeed, kFeather, kLocked, kNoSkill})
            if (FindNamed(row, "buyOne" + std::to_string(id))) ids.push_back(id);
    EXPECT_EQ(ids, std::vector<int>({kHeal, kSpeed, kFeather, kLocked, kNoSkill}));
    const eng::ui::ScrollBarLook& bar = list->scrollBar();
    EXPECT_TRUE(bar.enabled);
    EXPECT_FALSE(bar.autoHide);
    EXPECT_FLOAT_EQ(bar.width, 5);
    EXPECT_EQ(bar.colour, eng::Color3B(245, 239, 223));
    const eng::Size frame = list->parent()->contentSize();
    // The bar's offsets are shares of the size of the list's parent, so they are compared with
    // that size, while the width of 5 above is fixed.
    EXPECT_FLOAT_EQ(bar.fromCorner.x, frame.width * 0.0015f);
    EXPECT_FLOAT_EQ(bar.fromCorner.y, frame.height * 0.001f);
}

// Japanese rows are laid out again: the name and weight move and take
// their own sizes, as do the description and the buy captions.
TEST(PotionSetting, JapaneseRowsTakeTheirOwnPlacesAndSizes) {
    // The four floats are font sizes; the two points are shares of the row's size, not pixels.
    struct Case {
        int32_t language;
        float name, description, weight, caption;
        eng::Vec2 nameAt, weightAt;
    };
    const Case cases[] = {{TEXT_LANGUAGE_ENGLISH, 22, 19, 19, 19, {0.227f, 0.81f}, {0.227f, 0.27f}},
                          {TEXT_LANGUAGE_JAPANESE, 18, 17, 18, 15, {0.232f, 0.82f}, {0.232f, 0.2f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the tables add their texts, and each case builds a new panel
        // because the rows are laid out for the language in force.
        eng::test::PanelTest<PotionSettingPanel> t{[&] {
            TextManager::GetInstance()->Init(int8_t(c.language));
            addTables();
        }};
        ASSERT_TRUE(t.ready()) << t.error();
        eng::Node* buy = t.panel()->Named("buyOne" + std::to_string(kHeal));
        eng::Node* row = buy ? buy->parent() : nullptr;
        ASSERT_NE(row, nullptr);
        const auto size = [&](const char* name) { return FindNamed<eng::Label>(row, name)->fontSize(); };
        EXPECT_FLOAT_EQ(size("name"), c.name);
        EXPECT_FLOAT_EQ(size("description"), c.description);
        EXPECT_FLOAT_EQ(size("weight"), c.weight);
        // The caption has no name to search for; it is the first child of the buy button, and the
        // cast gives null if that child is not a label.
        auto* caption = dynamic_cast<eng::Label*>(buy->children().front());
        ASSERT_NE(caption, nullptr);
        EXPECT_FLOAT_EQ(caption->fontSize(), c.caption);
        const eng::Size s = row->contentSize();
        EXPECT_FLOAT_EQ(FindNamed(row, "name")->position().x, s.width * c.nameAt.x);
        EXPECT_FLOAT_EQ(FindNamed(row, "name")->position().y, s.height * c.nameAt.y);
        EXPECT_FLOAT_EQ(FindNamed(row, "weight")->position().x, s.width * c.weightAt.x);
        EXPECT_FLOAT_EQ(FindNamed(row, "weight")->position().y, s.height * c.weightAt.y);
    }
}

// Heals and poison show their value as a plain number; attack speed, penetration and the two
// defense effects hold a share and show it as a percentage.
TEST(PotionSetting, EffectValuesByType) {
    struct Case {
        int type;
        float value;
        int shown;
    };
    // The fraction is cut, not rounded: 300.7 gives 300 and 7.9 gives 7. Effects without a number
    // to show, type 0 among them, give -1.
    const Case cases[] = {{EFFECT_INSTANT_HEAL, 300.7f, 300}, {EFFECT_DOT_HEAL, 12.0f, 12}, {EFFECT_POISON, 7.9f, 7},
                          {EFFECT_ATTACK_SPEED_UP, 0.15f, 15}, {EFFECT_PENETRATION_UP, 0.5f, 50},
                          {EFFECT_DEFENSE_MAX_UP, 0.25f, 25}, {EFFECT_DEFENSE_DOWN, 0.1f, 10},
                          {EFFECT_CANCEL_TARGET_BUFF, 1.0f, -1}, {EFFECT_IMMOLATION, 1.0f, -1}, {0, 1.0f, -1}};
    for (const Case& c : cases) {
        PotionEffectData d;
        d.type = c.type;
        d.value = c.value;
        EXPECT_EQ(PotionSettingPanel::getPotionValueExpress(d), c.shown) << "type " << c.type;
    }
}

// The recommended decks' counts for a weight limit.
TEST(RecommendedDeck, CountsFillTheLimitInTheSharesProportions) {
    // The counts are computed by a static method, so only a game with its tables is needed here
    // and no panel.
    eng::test::WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    fixtures::XmlTable p;
    const struct {
        int id, weight;
        const char* effect;
    } potions[] = {{801, 2, "EFFECT_INSTANT_HEAL"}, {802, 3, "EFFECT_INSTANT_HEAL"}, {803, 5, "EFFECT_INSTANT_HEAL"},
                   {804, 1, "EFFECT_INSTANT_HEAL"}, {805, 1, "EFFECT_INSTANT_HEAL"}, {806, 4, "EFFECT_POISON"}};
    for (const auto& q : potions)
        p.record({{"data_id", std::to_string(q.id)}, {"weight", std::to_string(q.weight)}, {"effect_type1", q.effect}});
    eng::test::AddTableRows(&CommonData::LoadPotion, p);
    // Only healing has a skill, so 806 with its poison effect weighs nothing despite the 4 in its
    // row.
    eng::test::AddTableRow(COMMON_DATA_TYPE_SKILL, {{"data_id", "31"}, {"group_id", "31"},
                                                    {"creature_type", "CREATURE_KNIGHT"},
                                                    {"potion_effect", "EFFECT_INSTANT_HEAL"}});
    // ratios are shares out of 1000, slot by slot beside ids. In counts, -1 marks a slot that buys
    // nothing because its id is 0 or has no row, and 0 a known potion whose count came out as
    // none.
    struct Case {
        const char* what;
        std::vector<int16_t> ids;
        std::vector<int32_t> ratios;
        int32_t limit;
        std::vector<int32_t> counts;
    };
    // The factor is the limit divided by the sum of weight x share, and each count is share x
    // factor, cut. First case: 800 + 900 + 1000 + 50 + 50 = 2800, 700 / 2800 = 0.25, so 400 gives
    // 100 and 50 gives 12.5, cut to 12; the deck weighs 699. In the case with 899, three slots of
    // 2 x 250 make 1500, and 250 x 100 / 1500 is 16.67, cut to 16. A sum of 0 gives no factor and
    // so counts of 0.
    const Case cases[] = {
        {"the worked example", {801, 802, 803, 804, 805}, {400, 300, 200, 50, 50}, 700, {100, 75, 50, 12, 12}},
        {"a share of 0 buys 0", {801, 802, 803, 804, 805}, {400, 300, 0, 300, 0}, 1000, {200, 150, 0, 150, 0}},
        {"a potion without its skill weighs nothing but is bought from the factor", {806, 801, 0, 0, 0},
         {500, 500, 0, 0, 0}, 100, {50, 50, -1, -1, -1}},
        {"shares that weigh nothing fill nothing", {806, 806, 806, 806, 806}, {200, 200, 200, 200, 200}, 700,
         {0, 0, 0, 0, 0}},
        {"a potion without its row is not bought", {801, 899, 801, 801, 801}, {250, 250, 250, 250, 0}, 100,
         {16, -1, 16, 16, 0}},
        {"counts stop at what 16 bits hold", {804, 0, 0, 0, 0}, {1000, 0, 0, 0, 0}, 2000000000,
         {32767, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        PotionRecommendData row;
        // Each case must list five ids and five ratios, since they are indexed here without a
        // check.
        for (int j = 0; j < 5; ++j) {
            row.potionIds[j] = c.ids[size_t(j)];
            row.ratios[j] = c.ratios[size_t(j)];
        }
        EXPECT_EQ(RecommendPotionDeckPanel::RecommendedCounts(row, c.limit), c.counts) << c.what;
    }
}

// The player at a content level inside the table's one row (1 to 30), or
// above it; the shown level stays the fixture's 31.
eng::test::WorldPlayer playerAtLevel(int32_t level) {
    eng::test::WorldPlayer p = eng::test::WorldPlayer::Default();
    p.userLevel = level;
    return p;
}

// Level 30 is the last one the row covers, so this also checks that the upper end of the range is
// included.
TEST(RecommendedDeck, TheListHoldsTheRowsOfThePlayersLevelAndApplySendsInOrder) {
    eng::test::PanelTest<RecommendPotionDeckPanel> t(PanelType::RecommendPotionDeckPanel,
                                                     [](PanelManager&) { ShowRecommendPotionDeckPanel(); },
                                                     playerAtLevel(30));
    ASSERT_TRUE(t.ready()) << t.error();
    RecommendPotionDeckPanel* p = t.panel();
    ASSERT_EQ(p->CellCount(), 1u);
    EXPECT_EQ(p->ShownCells(), std::vector<int>({0}));
    ASSERT_TRUE(t.tap("cell0"));
    EXPECT_TRUE(p->Named("selection")->isVisible());
    ASSERT_TRUE(t.tap("apply"));
    // The popup is gone from here on, so p is not used again; what follows reads only the requests
    // and the log.
    EXPECT_EQ(t.panel(), nullptr) << "applying closes the popup";
    t.frame(2);
    // The table's row names potions 1 and 2, which the world's potions lack.
    const Lines sent = t.requests();
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(sent.empty());
    // The clearing request must go out first; sent after the purchases it would empty the deck
    // they had filled.
    EXPECT_EQ(sent.front(), "192 ");
    // At least one line and not exactly one, because the test doesn't fix how often the missing
    // potion is looked up.
    EXPECT_GE(eng::test::logCount("ERROR,invalid potion data, dataId:1"), 1u);
}

// One level above the row's last. With no cell to select, apply must send nothing and leave the
// popup open.
TEST(RecommendedDeck, AboveEveryRangeTheListIsEmptyAndApplyAsksForASelection) {
    eng::test::PanelTest<RecommendPotionDeckPanel> t(PanelType::RecommendPotionDeckPanel,
                                                     [](PanelManager&) { ShowRecommendPotionDeckPanel(); },
                                                     playerAtLevel(31));
    ASSERT_TRUE(t.ready()) << t.error();
    // The text has to be there before the touch, as the check below looks for the message by its
    // wording.
    TextManager::GetInstance()->Add({"NO_SELECTED_RECOMMEND_POTION_DECK", "Choose a deck"});
    EXPECT_TRUE(t.panel()->ShownCells().empty());
    t.panel()->TouchApply();
    EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage("Choose a deck"));
    t.frame(2);
    EXPECT_EQ(t.requests(), Lines{});
    EXPECT_NE(t.panel(), nullptr);
}

}  // namespace potion_setting_test
