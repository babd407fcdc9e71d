// The deck setting panel on the world scene of a logged-in player: the
// three rows with their buttons, slots and current deck, the change each
// row's buttons send, and the rows the answers redraw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tinyxml2.h>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/DeckSettingPanel.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldTables.h"

namespace deck_setting_test {

namespace G = GameMessage;
namespace rows = fixtures::world_rows;
using eng::test::logCount;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

// Skills of the action deck: 810 a melee cut, 811 a bow shot, 812 a wand
// bolt, 813 a ranged throw of any weapon.
constexpr int16_t kCut = 810, kShot = 811, kBolt = 812, kThrow = 813;

// Each skill is its own group, since data_id and group_id carry the same number. The rows differ
// only in weapon type, range and icon, so a difference in the mismatch marks comes from the weapon
// columns alone.
void loadDeckSkills() {
    fixtures::XmlTable t;
    auto skill = [&](int16_t id, const char* weapon, const char* range) {
        t.record({{"data_id", std::to_string(id)}, {"group_id", std::to_string(id)},
                  {"creature_type", "CREATURE_KNIGHT"}, {"skill_type", "SKILL_DOUBLE_ATTACK"},
                  {"weapon_type", weapon}, {"weapon_range", range}, {"icon_img", "skill_" + std::to_string(id) + ".png"}});
        // The table version is written once, while the first record is the only one; the three
        // later skills add none.
        if (t.records() == 1) t.version(fixtures::kWorldTableVersion);
    };
    skill(kCut, "WEAPON_SWORD", "WEAPON_RANGE_MELEE");
    skill(kShot, "WEAPON_BOW", "WEAPON_RANGE_RANGED");
    skill(kBolt, "WEAPON_WAND", "WEAPON_RANGE_RANGED");
    // Sword type with ranged reach is the pairing that suits more than one weapon: in the tests
    // below this skill stays unmarked with both the sword and the bow, and is marked only when no
    // weapon is worn.
    skill(kThrow, "WEAPON_SWORD", "WEAPON_RANGE_RANGED");
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    // A failed parse returns from this helper only. The panel would still open, but without the
    // skill rows and the three titles added below.
    ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
    GameData::GetInstance()->GetCommonData()->LoadRows<COMMON_DATA_TYPE_SKILL>(doc, false);
    TextManager* tm = TextManager::GetInstance();
    tm->Add({"TEXT_CHARACTER_EQUIPMENT_DECK", "Gear"});
    tm->Add({"POTION_DECK", "Potions"});
    tm->Add({"TEXT_CHARACTER_SKILL_DECK", "Skills"});
}

// Deck 0 wears the sword and the helmet, deck 1 the bow (from the
// warehouse) and the ring, deck 2 nothing.
WorldPlayer deckPlayer() {
    // setPiece takes the deck, the slot and the piece's id. Slots count from 1 while the panel's
    // nodes count from 0, so the ring in slot 5 shows at index 4, as in "1...1...". The sword of
    // deck 0 is not set here; it comes with the default player.
    WorldPlayer p = WorldPlayer::Default();
    p.decks.setPiece(0, 2, 70002);
    p.decks.setPiece(1, 1, 70004);
    p.decks.setPiece(1, 5, 70003);
    return p;
}

// Opens the panel over a chosen player and turns each row into a short string, so that a test
// compares a whole row at once. The deck change answers redraw their rows by themselves; after a
// deck notify the tests call UpdateUi(0) before they read the slots.
struct Decks : eng::test::PanelTest<DeckSettingPanel> {
    explicit Decks(const WorldPlayer& player = deckPlayer())
        : PanelTest(PanelType::DeckSettingPanel, [](PanelManager&) {
              // The tables and texts go in before the panel opens, so its first drawing already
              // finds the skill rows and the titles.
              loadDeckSkills();
              ShowDeckSettingPanel();
          }, player) {}

    // A server message as the game receiver hands it on: the world first,
    // then the controller's fan-out.
    void hear(const PacketBuilder& b) {
        // The world must take the packet before the controller does, so that whatever redraws on
        // the controller's call reads the new deck and not the old one. The frame afterwards lets
        // the result settle before a test looks.
        PacketBase p = b.packet();
        world().world()->ProcessPacket(&p);
        GameController::GetInstance()->ProcessPacket(&p);
        frame();
    }
    void answer(uint16_t id, int8_t deck) { hear(std::move(PacketBuilder(id).i8(deck))); }
    // The five decks' twenty ids from deck 0 on, and the deck in use.
    void actionDeck(const std::vector<int16_t>& ids, int8_t current = 0) {
        // Twenty ids are five decks of four, so slot s of deck d is ids[4 * d + s]; ids[4] and
        // ids[5] are the first two of deck 1. A short list is padded with 0, the empty slot. The
        // panel is not refreshed here, which lets a caller read the log between the message and
        // the redraw.
        PacketBuilder b(G::ActionSkillSlotNotify);
        for (int i = 0; i < 20; ++i) b.i16(i < int(ids.size()) ? ids[size_t(i)] : int16_t(0));
        b.i8(current);
        hear(b);
    }
    struct PotionEntry {
        int16_t id, count;
    };
    void potions(const std::vector<PotionEntry>& deck0) {
        // Twenty-five pairs of id and count are five decks of five. Only deck 0 can be filled, and
        // the message names no deck in use, so the result shows as long as the potion row stands
        // on deck 0.
        PacketBuilder b(G::PotionDeckNotify);
        for (int i = 0; i < 25; ++i) {
            const PotionEntry e = i < int(deck0.size()) ? deck0[size_t(i)] : PotionEntry{0, 0};
            b.i16(e.id).i16(e.count);
        }
        hear(b);
        panel()->UpdateUi(0);
    }
    bool shownNode(const std::string& name) {
        eng::Node* n = eng::test::FindNode(panel(), name);
        // A node that does not exist and one that is hidden both read as false, so the strings
        // below do not tell them apart.
        return n && h().isShown(n);
    }
    std::string count(const std::string& prefix, const std::string& what) {
        int n = 0;
        // Each shown node adds 1. The numbers tried stop at kMaxButtons, so a box numbered beyond
        // that would go uncounted.
        for (int j = 0; j < DeckSettingPanel::kMaxButtons; ++j) n += shownNode(prefix + what + std::to_string(j));
        return std::to_string(n);
    }
    // "e" an enabled button, "d" the disabled one, "-" hidden; a mark after
    // the button that shows it.
    std::string buttons(const std::string& prefix) {
        std::string out;
        for (int j = 0; j < DeckSettingPanel::kMaxButtons; ++j) {
            auto* b = eng::test::FindNode<eng::ui::Button>(panel(), prefix + "Deck" + std::to_string(j));
            // A hidden button skips the mark check, so a mark left showing beside it would not
            // appear in the string. With deck 2 of five in use the result is "eed*ee---": the star
            // belongs to the "d" before it, and the last three buttons are hidden.
            if (!b || !h().isShown(b)) {
                out += "-";
                continue;
            }
            out += b->isEnabled() ? "e" : "d";
            if (shownNode(prefix + "Mark" + std::to_string(j))) out += "*";
        }
        return out;
    }
    // The slots of a row that show a piece ("1"), and those with the
    // mismatch mark ("x").
    std::string slots(const std::string& prefix, int n) {
        // The frame is asked first: a slot without one reads "." even if its mismatch mark is
        // shown. Each slot gives exactly one character, so the position in the string is the
        // slot's index.
        std::string out;
        for (int j = 0; j < n; ++j)
            out += !shownNode(prefix + "Frame" + std::to_string(j))     ? "."
                   : shownNode(prefix + "Mismatch" + std::to_string(j)) ? "x"
                                                                       : "1";
        return out;
    }
    bool waiting() const {
        ResponseWaitingPanel* overlay = GameController::GetInstance()->responseWaitingPanel();
        // An overlay that was never made counts as not waiting.
        return overlay && overlay->isVisible();
    }
};

TEST(DeckSetting, RowsOfferTheirDeckButtonsAndSlotsAndMarkTheCurrentDeck) {
    Decks t;
    ASSERT_TRUE(t.ready()) << t.error();
    const struct {
        const char* prefix;
        const char* title;
        const char* buttons;
        const char* boxes;
    } cases[] = {
        {"equipment", "Gear", "d*eeeeeee", "8"},
        {"potion", "Potions", "d*eeee---", "5"},
        {"skill", "Skills", "d*eeee---", "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(t.buttons(c.prefix), c.buttons);
        EXPECT_EQ(t.count(c.prefix, "Box"), c.boxes);
        auto* title = eng::test::FindNode<eng::Label>(t.panel(), std::string(c.prefix) + "Title");
        // This ends the whole test, not just the case, so the rows after a missing title go
        // unchecked.
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), c.title);
    }
    EXPECT_EQ(t.slots("equipment", 8), "11......") << "deck 0's sword and helmet";
    EXPECT_EQ(t.slots("skill", 4), "....") << "no skill equipped";
}

TEST(DeckSetting, EachRowsButtonsSendTheirKindsChangeAndTheCurrentDeckNothing) {
    Decks t;
    ASSERT_TRUE(t.ready()) << t.error();
    // A request reads as the message id and then the deck as a two-digit byte: button 7 of the
    // equipment row gives "446 07".
    const struct {
        const char* button;
        const char* request;
        bool waits;
    } cases[] = {
        {"equipmentDeck7", "446 07", false},
        {"potionDeck4", "189 04", true},
        {"skillDeck1", "509 01", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The potion case leaves the overlay up. Without this the skill case would find it already
        // showing and its wait check would prove nothing.
        GameController::GetInstance()->HideResponseWaiting();
        t.mark();
        ASSERT_TRUE(t.tap(c.button));
        EXPECT_EQ(t.requests(), Lines{c.request});
        EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_POPUP")});
        EXPECT_EQ(t.waiting(), c.waits) << "the equipment change raises no overlay";
    }
    GameController::GetInstance()->HideResponseWaiting();
    t.mark();
    // The taps above only sent requests and no answer was fed in, so deck 0 is still in use in all
    // three rows. The result of the tap is ignored, because only the absence of a request matters.
    for (const char* current : {"equipmentDeck0", "potionDeck0", "skillDeck0"}) t.tap(current);
    EXPECT_TRUE(t.requests().empty()) << "the current deck's button is disabled";
}

TEST(DeckSetting, AnEquipmentDeckAnswerRedrawsThePiecesAndTheSkillsMismatchMarks) {
    Decks t;
    ASSERT_TRUE(t.ready()) << t.error();
    t.actionDeck({kCut, kShot, kBolt, kThrow});
    t.panel()->UpdateUi(0);
    EXPECT_EQ(t.slots("skill", 4), "1xx1") << "a melee sword: the bow and wand skills do not suit it";
    // No UpdateUi call follows: this one answer has to redraw the skill row as well as the
    // equipment row, since the marks depend on the weapon of the deck in use.
    t.answer(G::ChangeEquipmentDeckRes, 1);
    EXPECT_EQ(t.buttons("equipment"), "ed*eeeeee");
    EXPECT_EQ(t.slots("equipment", 8), "1...1...") << "deck 1's bow and ring";
    EXPECT_EQ(t.slots("skill", 4), "x1x1") << "a bow: melee and wand skills carry the mark";
    t.answer(G::ChangeEquipmentDeckRes, 2);
    EXPECT_EQ(t.slots("equipment", 8), "........");
    EXPECT_EQ(t.slots("skill", 4), "xxxx") << "no weapon worn: every skill carries the mark";
}

// Deck 2 wears a weapon, a helmet and a necklace whose table rows are
// missing, and the ring of deck 0 that has its row.
TEST(DeckSetting, AWornPieceWithoutItsRowIsLoggedByItsKindAndLeavesItsSlotEmpty) {
    // The pieces must be in the player before the fixture is built, as the world starts from that
    // player. Ids 5551 to 5553 are the table rows looked up in vain, and they return in the log
    // lines. Ring 70003 is also worn in deck 1; one piece may sit in several decks.
    WorldPlayer p = deckPlayer();
    p.equipment.push_back(WorldPlayer::Piece(70101, 1, 5551));
    p.equipment.push_back(WorldPlayer::Piece(70102, 2, 5552));
    p.equipment.push_back(WorldPlayer::Piece(70103, 6, 5553));
    p.decks.setPiece(2, 1, 70101);
    p.decks.setPiece(2, 2, 70102);
    p.decks.setPiece(2, 5, 70003);
    p.decks.setPiece(2, 6, 70103);
    Decks t(p);
    ASSERT_TRUE(t.ready()) << t.error();
    t.answer(G::ChangeEquipmentDeckRes, 2);
    for (const char* line : {"ERROR,weapon data is null, dataId:5551", "ERROR,armor data is null, dataId:5552",
                             "ERROR,accessory data is null, dataId:5553"})
        EXPECT_GE(logCount(line), 1u) << line;
    // Slots 1, 2 and 6 stay empty and slot 5 still draws, so a missing equipment row skips its own
    // slot only, unlike the potion and skill rows, which stop there.
    EXPECT_EQ(t.slots("equipment", 8), "....1...") << "only the ring with its row shows";
}

TEST(DeckSetting, TheSkillAndPotionAnswersRedrawTheirRows) {
    Decks t;
    ASSERT_TRUE(t.ready()) << t.error();
    t.answer(G::ChangeActionSkillDeckRes, 3);
    // The mark moves from button 0 to button 3, and button 0 can be pressed again: "d*eeee---" has
    // become "eeed*e---".
    EXPECT_EQ(t.buttons("skill"), "eeed*e---");
    EXPECT_EQ(t.panel()->DeckIndex(DeckSettingPanel::DECK_ACTION_SKILL), 3);
    t.answer(G::ChangePotionDeckRes, 2);
    EXPECT_EQ(t.buttons("potion"), "eed*ee---");
    // A deck past the buttons is refused by the player model; the rows keep theirs.
    t.answer(G::ChangeActionSkillDeckRes, 9);
    EXPECT_EQ(t.buttons("skill"), "eeed*e---");
}

TEST(DeckSetting, PotionsWithoutCountAreEmptyAndAPotionWithoutItsRowEndsTheRow) {
    Decks t;
    ASSERT_TRUE(t.ready()) << t.error();
    // Slot 1 has an id but no count and slot 2 a count but no id; either one alone leaves the slot
    // empty. The same potion in slots 3 and 4 shows twice and is not merged.
    t.potions({{rows::kDeckPotion, 3}, {rows::kDeckPotion, 0}, {0, 4}, {610, 1}, {610, 2}});
    EXPECT_EQ(t.slots("potion", 5), "1..11");
    // Slot 0 is redrawn and 999 in slot 1 stops the row. Drawn to the end, it would read "1.1..":
    // slot 2 now holds a potion, and slots 3 and 4 are empty.
    t.potions({{610, 1}, {999, 2}, {rows::kDeckPotion, 1}, {0, 0}, {0, 0}});
    EXPECT_EQ(logCount("ERROR,invalid potion data, dataId:999"), 1u);
    EXPECT_EQ(t.slots("potion", 5), "1..11") << "the slots after the missing row keep what they showed";
}

TEST(DeckSetting, AMissingSkillRowIsLoggedAndEndsTheSkillRow) {
    Decks t;
    ASSERT_TRUE(t.ready()) << t.error();
    // An id of 0 leaves its slot empty but does not end the row, so the throw in slot 2 still
    // shows.
    t.actionDeck({kCut, 0, kThrow, 0});
    t.panel()->UpdateUi(0);
    EXPECT_EQ(t.slots("skill", 4), "1.1.");
    t.actionDeck({kCut, 4444, kThrow, kCut});
    // The lobby's skill buttons hear the deck too and log it themselves.
    const size_t before = logCount("ERROR,invalid skill data, dataId:4444");
    t.panel()->UpdateUi(0);
    EXPECT_EQ(logCount("ERROR,invalid skill data, dataId:4444"), before + 1);
    // The string equals the one before on purpose: the last slot now holds the cut, which would
    // show as "1" had the row gone on past 4444.
    EXPECT_EQ(t.slots("skill", 4), "1.1.");
}

// A deck in use past the five decks is refused by the model, which keeps
// the one before: the row never reads past the twenty ids.
TEST(DeckSetting, ADeckInUsePastTheFiveKeepsTheSkillRowOnTheDeckBefore) {
    Decks t;
    ASSERT_TRUE(t.ready()) << t.error();
    // Deck 0 holds one skill that suits the sword, so falling back to it would read "1..." and not
    // "xx..".
    const std::vector<int16_t> ids = {kCut, 0, 0, 0, kShot, kShot, 0, 0};
    t.actionDeck(ids, 1);
    t.panel()->UpdateUi(0);
    EXPECT_EQ(t.slots("skill", 4), "xx..") << "deck 1's two bow shots";
    // Five is the first deck past the end, where the ids would start at index 20; -1 tries the
    // other side, as the deck travels as a signed byte.
    for (int8_t past : {int8_t(5), int8_t(7), int8_t(-1)}) {
        SCOPED_TRACE(int(past));
        t.actionDeck(ids, past);
        t.panel()->UpdateUi(0);
        EXPECT_EQ(t.slots("skill", 4), "xx..");
    }
}

TEST(DeckSetting, TheCloseButtonEmptiesTheSlot) {
    Decks t;
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_TRUE(t.tap("close"));
    // The slot is read a frame after the tap, once the closing has run.
    t.frame();
    EXPECT_EQ(t.panel(), nullptr);
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::DeckSettingPanel), nullptr);
}

}  // namespace deck_setting_test
