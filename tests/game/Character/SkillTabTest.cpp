// The skill tab of the character screen on the world scene of a logged-in
// player, opened as the game opens it (CharacterTabOpenEvent): the skills
// listed by kind and class, the lock lines, the deck board's slots by level
// and the equip decision, the detail's costs and limits, the requests the
// buttons send and the answers shown.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/CharacterSkillPanel.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace skill_tab_test {

namespace G = GameMessage;
using eng::test::logCount;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;
using Ids = std::vector<int16_t>;

// --- the rules ---

TEST(SkillTabRules, EachKindGoesToItsListTab) {
    // Each pair is a skill kind and the list tab expected for it. A result of -1 means the kind
    // goes to no list, so a skill of that kind should not turn up on the screen at all.
    const int cases[][2] = {{1, 0},  {2, 0},  {7, 0},  {14, 1}, {22, 1}, {30, 1}, {9, 2},
                            {8, 3},  {0, -1}, {3, -1}, {4, -1}, {13, -1}, {31, -1}, {10, -1}};
    for (const auto& c : cases) EXPECT_EQ(CharacterSkillPanel::TabOfSkillType(c[0]), c[1]) << "kind " << c[0];
}

// OpenSlots compares the level with the three limits one by one. Reaching a limit exactly is
// enough: level 10 with limit 10 opens slot 1. In every row here openIndex equals the number of
// limits met. The rows out of order show that each lock depends on its own limit: level 15 with
// limits 20, 10, 31 meets just the middle one, so openIndex is 1 while slot 1 is locked and slot 2
// is not.
TEST(SkillTabRules, SlotsOpenByLevelAndLockedOnesSayTheirLevel) {
    const struct {
        int level, s2, s3, s4, open;
        bool l1, l2, l3;
    } cases[] = {
        {5, 10, 20, 31, 0, true, true, true},    {10, 10, 20, 31, 1, false, true, true},
        {20, 10, 20, 31, 2, false, false, true}, {31, 10, 20, 31, 3, false, false, false},
        {99, 10, 20, 31, 3, false, false, false},
        // Limits out of order follow the steps as they stand.
        {15, 20, 10, 31, 1, true, false, true},  {25, 10, 30, 20, 2, false, true, false},
    };
    for (const auto& c : cases) {
        const auto o = CharacterSkillPanel::OpenSlots(c.level, c.s2, c.s3, c.s4);
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(o.openIndex, c.open);
        // Slot 0 has no limit among the arguments, so its lock must stay false even at level 5,
        // where the other three are locked.
        EXPECT_FALSE(o.locked[0]) << "slot 0 is always open";
        EXPECT_EQ(o.locked[1], c.l1);
        EXPECT_EQ(o.locked[2], c.l2);
        EXPECT_EQ(o.locked[3], c.l3);
    }
}

// The percentage is count times 100 over required, held between 0 and 100: 5 of 10 gives 50, 25 of
// 10 stops at 100 and -4 of 10 stays at 0. A requirement of zero or less gives 0, which also keeps
// the division from being reached with a zero.
TEST(SkillTabRules, TheActionCountBarIsEmptyWithoutARequirementAndNeverPastFull) {
    const struct {
        int count, required;
        float percent;
    } cases[] = {{0, 0, 0}, {5, 0, 0}, {5, -3, 0}, {0, 10, 0}, {-4, 10, 0}, {5, 10, 50}, {10, 10, 100}, {25, 10, 100}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(CharacterSkillPanel::ActionCountPercent(c.count, c.required), c.percent)
            << c.count << " of " << c.required;
}

// --- on the screen ---

// The knight's skills: 501 a hit (two rows of its group, then once more
// after 502), 502 a passive locked by level 50 and by 501 at step 3, 510 an
// action dash (melee), 511 an action bow shot, 520 a potion upgrade, 530 an
// assist; 590 a monster's hit. The player is level 40 with a sword worn.
constexpr int16_t kHit = 501, kPassive = 502, kDash = 510, kBowShot = 511, kPotion = 520, kAssist = 530,
                  kMonster = 590, kBook = 2010;

// The ASSERT needs a function returning void, and on failure it leaves this helper alone: the
// caller carries on with a document that did not parse. tinyxml2 copies the text it is given, so
// the local string may go when this returns.
void parse(tinyxml2::XMLDocument& doc, const fixtures::XmlTable& t) {
    const std::string text = t.text();
    ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
}

// Fills the shared game data and texts with a small set of rows whose numbers the tests below rely
// on. It has to run before the tab is opened, so that the panel finds these skills when it builds
// its lists.
void loadSkillTables() {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    tinyxml2::XMLDocument ruleDoc;
    parse(ruleDoc, fixtures::RuleTable({{"action_skill_slot_2_level_limit", "10"},
                                        {"action_skill_slot_3_level_limit", "30"},
                                        {"action_skill_slot_4_level_limit", "50"}}));
    data->LoadCommonRule(ruleDoc, false);
    fixtures::XmlTable skills;
    // Name, description and icon are derived from the group and not from the row's own id. Rows
    // 501, 5011 and 5012 therefore all carry SKILL_NAME_501 and skill_501.png and look like one
    // skill to the player.
    auto skill = [&](int16_t dataId, int16_t group, const char* type, const char* creature, const char* weapon,
                     const char* range) {
        skills.record({{"data_id", std::to_string(dataId)}, {"group_id", std::to_string(group)},
                       {"creature_type", creature}, {"skill_type", type}, {"weapon_type", weapon},
                       {"weapon_range", range}, {"manual_use", "y"},
                       {"icon_img", "skill_" + std::to_string(group) + ".png"},
                       {"name_alias", "SKILL_NAME_" + std::to_string(group)},
                       {"desc_alias", "SKILL_DESC_" + std::to_string(group)}});
        // The version is set once, as soon as the first record exists; later calls skip it.
        if (skills.records() == 1) skills.version(5);
    };
    const char* knight = "CREATURE_KNIGHT";
    skill(kHit, kHit, "SKILL_HIT", knight, "WEAPON_SWORD", "WEAPON_RANGE_MELEE");
    // The dash stands between two rows of the hit's group on purpose of the run rule: it belongs
    // to another list, so it must not split the hit's run in the first list.
    skill(kDash, kDash, "SKILL_DOUBLE_ATTACK", knight, "WEAPON_SWORD", "WEAPON_RANGE_MELEE");
    skill(5011, kHit, "SKILL_HIT", knight, "WEAPON_SWORD", "WEAPON_RANGE_MELEE");
    skill(kPassive, kPassive, "SKILL_PASSIVE", knight, "WEAPON_SWORD", "WEAPON_RANGE_MELEE");
    // Same group as the hit, but now a listed row of another group, the passive, stands in
    // between. This row starts a new run and the hit appears a second time in the list.
    skill(5012, kHit, "SKILL_THROW", knight, "WEAPON_SWORD", "WEAPON_RANGE_MELEE");
    skill(kBowShot, kBowShot, "SKILL_MULTI_SHOT", knight, "WEAPON_BOW", "WEAPON_RANGE_RANGED");
    // Same kind as the knight's hit but another creature type. It must stay out of the lists,
    // which the exact id lists in the first screen test check.
    skill(kMonster, kMonster, "SKILL_HIT", "CREATURE_GREEN_SLIME", "WEAPON_SWORD", "WEAPON_RANGE_MELEE");
    skill(kPotion, kPotion, "SKILL_POTION_UPGRADE", knight, "WEAPON_SWORD", "WEAPON_RANGE_MELEE");
    skill(kAssist, kAssist, "SKILL_PASSIVE_ASSIST", knight, "WEAPON_SWORD", "WEAPON_RANGE_MELEE");
    tinyxml2::XMLDocument skillDoc;
    parse(skillDoc, skills);
    data->LoadRows<COMMON_DATA_TYPE_SKILL>(skillDoc, false);

    fixtures::XmlTable ups;
    // One row gives the price of reaching that level from the one below. Each row names the book
    // as its grocery, even with a count of 0, so it is the count that tells whether books are
    // asked. Levels 21 to 25 also carry gold, 21,000 for level 21, yet the detail is expected to
    // show the three books.
    auto up = [&](int16_t group, int level, int userLevel, int pre, int preStep, int sp, long long gold,
                  long long books, int uses) {
        ups.record({{"skill_group_id", std::to_string(group)}, {"level", std::to_string(level)},
                    {"user_level_cond", std::to_string(userLevel)}, {"pre_skill_id", std::to_string(pre)},
                    {"pre_skill_step", std::to_string(preStep)}, {"required_sp", std::to_string(sp)},
                    {"required_gold", std::to_string(gold)}, {"required_grocery", std::to_string(kBook)},
                    {"required_g_count", std::to_string(books)}, {"required_count", std::to_string(uses)}});
        if (ups.records() == 1) ups.version(5);
    };
    // Levels 1 to 25: gold below level 21 (12,345 for level 20), three books
    // from there; level 2 wants 10 uses.
    for (int level = 1; level <= 25; ++level)
        up(kHit, level, 1, 0, 0, 2, level == 20 ? 12345 : 1000LL * level, level > 20 ? 3 : 0, level == 2 ? 10 : 0);
    // The one upgrade row of the passive. It sets two locks at once, user level 50 and the hit at
    // step 3, and having no row for level 2 is what the missing row test depends on.
    up(kPassive, 1, 50, kHit, 3, 1, 10, 0, 0);
    up(kDash, 1, 1, 0, 0, 1, 10, 0, 0);
    up(kBowShot, 1, 1, 0, 0, 1, 10, 0, 0);
    up(kPotion, 1, 1, 0, 0, 1, 10, 0, 0);
    up(kAssist, 1, 1, 0, 0, 1, 10, 0, 0);
    tinyxml2::XMLDocument upDoc;
    parse(upDoc, ups);
    data->LoadRows<COMMON_DATA_TYPE_SKILL_UPGRADE>(upDoc, false);

    TextManager* tm = TextManager::GetInstance();
    // The formats are filled by the panel: "Needs Lv. %d %s" with 3 and Slash becomes "Needs Lv. 3
    // Slash". Skill 511 is left without a name text, because the deck board test expects its alias
    // to be shown instead.
    for (const auto& e : std::vector<std::pair<std::string, std::string>>{
             {"SKILL_NAME_501", "Slash"}, {"SKILL_NAME_502", "Guard"}, {"SKILL_NAME_510", "Twin Cut"},
             {"SKILL_UPGRADE_LEVEL_LIMIT", "Needs level %d"}, {"SKILL_UPGRADE_PRE_SKILL_CONDITION", "Needs Lv. %d %s"},
             {"USER_HERO_LEVEL", "Lv."}, {"TEXT_OPEN", "opens"}, {"TEXT_CHARACTER_SKILL_DECK", "Deck"},
             {"SKILL_UPGRADE_REQUIRED_SP", "SP %d"}, {"SKILL_UPGRADE_REMAINED_SP", "SP left"},
             {"SKILL_EQUIP_LIMIT_LEVEL", "Learn it to level %d first"}, {"ERROR_ACTION_SKILL_SLOT_FULL", "No free slot"},
             {"SKILL_UPGRADE_COMPLETE", "Skill upgraded"}, {"COMMON_EQUIP_BUTTON", "Equip"},
             {"COMMON_UNEQUIP_BUTTON", "Remove"}, {"UPGRADE_SKILL_FAIL_SP_NOT_ENOUGH", "Not enough SP"},
         })
        tm->Add(e);
}

// One skill as SkillListNotify carries it. The id is the group id, the step is the level learned
// so far and the count is the number of uses towards the next level. The field widths must match
// what skills() writes.
struct Entry {
    int16_t id, step;
    int32_t count;
};

// Holds a running world with the skill tab open, plus the helpers to feed it server messages, read
// its nodes and collect what it sends. Tests must assert ready() first, since several helpers use
// panel() without a null check.
struct SkillScreen {
    std::unique_ptr<WorldFixture> w;
    // Index into the list of messages sent to the game server; requests() reports from here on.
    // Until startRequests() is called it is 0, which means everything since the login.
    size_t mark = 0;

    explicit SkillScreen(WorldPlayer p = WorldPlayer::Default())
        : w(std::make_unique<WorldFixture>(std::move(p), eng::test::WorldStage::InWorld)) {
        // A world that failed to start leaves the tables and the tab alone. ready() is then false
        // and the test can print the fixture's error.
        if (!w->ready()) return;
        loadSkillTables();
        // The order counts: tables first, then the tab, then the tutorial is put away, with frames
        // run after each change that the screen has to take in.
        open();
        // No tutorial's dialogue over the lower half of the screen.
        GameController::GetInstance()->ShowTutorialType(-1);
        settle();
    }
    bool ready() const { return w->ready() && panel(); }
    // Null when there is no scene or no HUD, so ready() can call it on a half started world
    // without a crash.
    CharacterTabMenuPanel* menu() const {
        UiWorld* hud = w->scene() ? w->scene()->GetUiWorld() : nullptr;
        return hud ? hud->characterTabMenuPanel() : nullptr;
    }
    // The cast yields null when the tab holds no panel or one of another type, which ready() turns
    // into a failed start.
    CharacterSkillPanel* panel() const {
        return menu() ? dynamic_cast<CharacterSkillPanel*>(menu()->GetTabPanel(CharacterTabMenuPanel::TAB_SKILL))
                      : nullptr;
    }
    void open() {
        // The event's body is a single byte with the tab's number, hence the cast of the enum
        // before its address is taken.
        const uint8_t body = uint8_t(CharacterTabMenuPanel::TAB_SKILL);
        PostClientEvent(ClientEvent::CharacterTabOpenEvent, &body, 1);
        settle();
    }
    void settle() {
        // A fixed number of frames and not a wait for a condition: whatever a test checks after
        // settle() has to be finished within fifteen frames.
        for (int i = 0; i < 15; ++i) w->frame();
    }
    // A server message as the game receiver hands it on: the world first,
    // then the controller's fan-out to the screen.
    void hear(const PacketBuilder& b) {
        // Both receivers get the same packet object. The world stores the new values in the
        // player's data, and the panel then draws from that data, so the other order would leave
        // the screen one message behind.
        PacketBase p = b.packet();
        w->world()->ProcessPacket(&p);
        GameController::GetInstance()->ProcessPacket(&p);
        w->frame();
    }
    // The body is a 16-bit number of entries followed by eight bytes for each: id, step, count.
    // For {{kHit, 2, 0}} that is 1, 501, 2, 0, ten bytes in all.
    void skills(const std::vector<Entry>& entries) {
        PacketBuilder b(G::SkillListNotify);
        b.i16(int16_t(entries.size()));
        for (const Entry& e : entries) b.i16(e.id).i16(e.step).i32(e.count);
        hear(b);
    }
    // Borrows the answer to an upgrade, with skill id 0, to set the player's points. It goes to
    // the world and not to the controller, so the panel does not take it for a finished upgrade.
    // The new number reaches the screen with the next refresh, for instance through skills().
    void skillPoints(int32_t sp) {
        PacketBuilder b(G::UpgradeSkillRes);
        b.i16(0).i32(sp);
        PacketBase p = b.packet();
        w->world()->ProcessPacket(&p);
    }
    // The message has room for five decks of four slots, twenty ids, and then the number of the
    // current deck. Pass at most four ids, as a fifth would land in the second deck. Ids left out
    // become 0, an empty slot: {kDash} is sent as 510 and nineteen zeros.
    void decks(const std::vector<int16_t>& deck0, int8_t current = 0) {
        PacketBuilder b(G::ActionSkillSlotNotify);
        for (int i = 0; i < 20; ++i) b.i16(i < int(deck0.size()) ? deck0[size_t(i)] : int16_t(0));
        b.i8(current);
        hear(b);
        // The board is asked to redraw directly, so the tests read the new deck without depending
        // on the message alone to do it.
        panel()->updateActionSkillSlot();
    }
    // Finds a node by name if it is on screen, below the given node or else anywhere in the panel.
    // Null covers both a hidden node and one that does not exist.
    eng::Node* shown(const std::string& name, const eng::Node* under = nullptr) const {
        return eng::test::FindShownByName(w->h(), under ? under : static_cast<const eng::Node*>(panel()), name);
    }
    // A hidden or missing label gives "<hidden>", while a shown label without text gives an empty
    // string. The tests need the difference: lockLine2 is expected to be empty, costLabel to be
    // gone.
    std::string label(const std::string& name, const eng::Node* under = nullptr) const {
        auto* l = dynamic_cast<eng::Label*>(shown(name, under));
        return l ? l->text() : "<hidden>";
    }
    // Returns false when the node is not shown or the touch could not be delivered, so callers
    // assert it. One frame runs afterwards to let the panel react.
    bool tap(const std::string& name, const eng::Node* under = nullptr) {
        eng::Node* n = shown(name, under);
        if (!n || !w->h().tap(n)) return false;
        w->frame();
        return true;
    }
    // The list row of a skill on the open tab.
    eng::Node* row(int16_t id) const {
        // The "select" node of a row carries the skill id as its tag, and its parent is the row
        // itself. Rows of closed tabs are passed over because they are not shown. For the hit,
        // listed twice, this gives the first row found.
        eng::Node* select = eng::test::FindNamedWhere(panel(), "select", [&](const eng::Node* n) {
            return n->tag() == id && w->h().isShown(n);
        });
        return select ? select->parent() : nullptr;
    }
    // Every shown list row of a skill, in list order.
    std::vector<eng::Node*> rows(int16_t id) const {
        std::vector<eng::Node*> out;
        // The predicate collects matches but answers false each time, which keeps the search going
        // through the whole panel instead of stopping at the first hit.
        eng::test::FindNamedWhere(panel(), "select", [&](const eng::Node* n) {
            if (n->tag() == id && w->h().isShown(n)) out.push_back(n->parent());
            return false;
        });
        return out;
    }
    // Call this right before the action under test, so that login traffic and earlier steps do not
    // show up in requests().
    void startRequests() { mark = w->sent("game").size(); }
    Lines requests() const { return eng::test::SentRequests(*w, "game", mark); }
    bool said(const std::string& alias) const { return saidText(TextManager::GetInstance()->GetTextData(alias)); }
    // A message counts as said if the controller holds it as its system message or if a label on
    // the screen shows the exact text.
    bool saidText(const std::string& text) const {
        return GameController::GetInstance()->checkSameSystemMessage(text) || !w->h().labelsWithText(text).empty();
    }
};

// Rows are taken in table order, sorted by kind, and neighbours of one group in the same list
// merge. List 0 receives 501, 5011, 502 and 5012: the first two become one 501, then comes 502,
// then 501 again.
TEST(SkillTab, ListsTheCharactersSkillsByKindOneRowPerRunOfAGroup) {
    SkillScreen s;
    ASSERT_TRUE(s.ready()) << s.w->error();
    CharacterSkillPanel* p = s.panel();
    EXPECT_EQ(p->listedSkills(0), (Ids{kHit, kPassive, kHit})) << "the throw row after the passive starts a new run";
    EXPECT_EQ(p->listedSkills(1), (Ids{kDash, kBowShot}));
    EXPECT_EQ(p->listedSkills(2), (Ids{kPotion}));
    EXPECT_EQ(p->listedSkills(3), (Ids{kAssist}));
    EXPECT_EQ(p->selectedSkillId(), kHit) << "the first row of the first list";
    EXPECT_EQ(p->currentTab(), 0);
    EXPECT_EQ(s.label("detailName"), "Slash");
}

TEST(SkillTab, RowsShowTheirLevelAndWhatLocksTheNextOne) {
    SkillScreen s;
    ASSERT_TRUE(s.ready()) << s.w->error();
    s.skills({{kHit, 2, 0}});
    const eng::Node* hit = s.row(kHit);
    const eng::Node* passive = s.row(kPassive);
    // Both rows must exist before anything is read under them: a null node would make the helpers
    // search the whole panel and return another row's label.
    ASSERT_TRUE(hit && passive);
    EXPECT_EQ(s.label("level", hit), "Lv. 2");
    EXPECT_EQ(s.shown("lock", hit), nullptr);
    EXPECT_EQ(s.label("level", passive), "Lv. 0");
    ASSERT_NE(s.shown("lock", passive), nullptr) << "level 40 of 50 and the hit at step 2 of 3";
    EXPECT_EQ(s.label("lockLine1", passive), "Needs level 50");
    EXPECT_EQ(s.label("lockLine2", passive), "Needs Lv. 3 Slash");
    // Step 3 of the hit lifts the prerequisite line; the level line stays alone.
    s.skills({{kHit, 3, 0}});
    // The row taken before the second message is still used here, so a new skill list has to
    // refill the existing rows and not build new ones.
    EXPECT_EQ(s.label("lockLine1", passive), "Needs level 50");
    EXPECT_EQ(s.label("lockLine2", passive), "");
    EXPECT_EQ(s.label("level", s.row(kHit)), "Lv. 3");
}

TEST(SkillTab, AMissingUpgradeRowIsLoggedAndEndsTheRefreshThere) {
    SkillScreen s;
    ASSERT_TRUE(s.ready()) << s.w->error();
    // The first message gives all rows a known level. Without it, "unchanged" could not be told
    // apart from "not yet filled" after the second one.
    s.skills({{kHit, 2, 0}});
    // The passive at step 1 has no row 2: the hit's second row after it and
    // the detail keep what they showed.
    s.skills({{kHit, 3, 0}, {kPassive, 1, 0}});
    // The lookup is for the next level, step 1 plus 1, which is why the log line names level 2.
    // Exactly one line means the refresh met the gap once and did not go on to try again.
    EXPECT_EQ(logCount("ERROR,invalid skill upgrade data, skill id: 502, level: 2"), 1u);
    // The list is hit, passive, hit. The refresh fills the first row with step 3, stops at the
    // passive and so leaves the last row at step 2.
    const std::vector<eng::Node*> hits = s.rows(kHit);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(s.label("level", hits[0]), "Lv. 3");
    EXPECT_EQ(s.label("level", hits[1]), "Lv. 2");
    EXPECT_EQ(s.label("detailLevel"), "Lv. 2") << "the detail is not refreshed either";
}

// The detail prices the next level, not the current one: at step 0 it shows level 1 for 1,000
// gold, at step 19 level 20 for 12,345, at step 20 level 21 for three books. The bar shows at step
// 1 alone, since level 2 is the one row that wants uses.
TEST(SkillTab, TheDetailShowsGoldOrBooksTheCountBarAndTheHighestLevel) {
    SkillScreen s;
    ASSERT_TRUE(s.ready()) << s.w->error();
    const struct {
        int16_t step;
        int32_t count;
        std::string cost, icon;
        bool help, bar, max;
    } cases[] = {
        {0, 0, "1,000", "ingame_gold.png", false, false, false},
        {1, 4, "2,000", "ingame_gold.png", false, true, false},
        {19, 0, "12,345", "ingame_gold.png", false, false, false},
        {20, 0, "3", "grocery_2010.png", true, false, false},
        {24, 0, "3", "grocery_2010.png", true, false, false},
        // The highest level: the boxes go, the help stays as it was.
        {25, 0, "<hidden>", "", true, false, true},
    };
    // The cases share one screen and must stay in this order. At step 25 the help is expected to
    // be visible merely because the book case before it switched it on.
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        s.skills({{kHit, c.step, c.count}});
        EXPECT_EQ(s.label("detailLevel"), "Lv. " + std::to_string(c.step));
        EXPECT_EQ(s.label("costLabel"), c.cost);
        if (!c.icon.empty()) {
            auto* icon = dynamic_cast<eng::Sprite*>(s.shown("costIcon"));
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->frameName(), c.icon);
            // Gold and grocery pictures are drawn at different scales, so changing from one to the
            // other has to reset the scale as well as the picture.
            EXPECT_FLOAT_EQ(icon->scaleX(), c.icon == "ingame_gold.png" ? 0.7f : 0.6f);
        }
        // This search starts at the menu, wider than the others, which start at the skill panel.
        EXPECT_EQ(s.shown("help", s.menu()) != nullptr, c.help);
        EXPECT_EQ(s.shown("actionCount") != nullptr, c.bar);
        EXPECT_EQ(s.shown("maxLabel") != nullptr, c.max);
        auto* up = dynamic_cast<eng::ui::Button*>(s.shown("upgrade"));
        ASSERT_NE(up, nullptr);
        // The button's state is checked at the highest level alone; the other cases make no
        // statement about it.
        if (c.max) {
            EXPECT_FALSE(up->isEnabled()) << "nothing left to buy";
        }
    }
}

TEST(SkillTab, TheDeckBoardOpensSlotsByLevelMarksTheNextSlotAndTheWeaponMismatch) {
    SkillScreen s;
    ASSERT_TRUE(s.ready()) << s.w->error();
    // The board belongs to the action tab, so that tab has to be opened before any slot can be
    // found.
    ASSERT_TRUE(s.tap("skillTab1"));
    CharacterSkillPanel* p = s.panel();
    ASSERT_NE(s.shown("deckBoard"), nullptr);
    s.decks({kDash, 0, kBowShot, 0});
    // Level 40 with limits 10, 30, 50: slots 0 to 2 open, slot 3 says its level.
    EXPECT_EQ(s.label("slotLock3"), "Lv.\n50\nopens");
    EXPECT_EQ(s.shown("slotLock1"), nullptr);
    // The first slot holding 0 is the next one to fill. Slot 1 is within the open slots 0 to 2, so
    // it counts as free and gets the marker.
    EXPECT_EQ(p->emptySlotIndex(), 1);
    EXPECT_FALSE(p->noFreeSlot());
    EXPECT_NE(s.shown("slotNext1"), nullptr);
    EXPECT_EQ(s.shown("slotMismatch0"), nullptr) << "a melee skill suits the sword";
    EXPECT_NE(s.shown("slotMismatch2"), nullptr) << "a bow skill with a sword worn";
    EXPECT_NE(s.shown("equipped", s.row(kDash)), nullptr);
    EXPECT_NE(s.shown("equipped", s.row(kBowShot)), nullptr);
    EXPECT_EQ(s.label("deckTitle"), "Deck 1");
    // Slot 2 filled, slot 3 empty but locked: no free slot.
    s.decks({kDash, kBowShot, kDash, 0});
    // The index still points to the empty slot 3 although the player cannot use it yet. Code that
    // wants to fill a slot therefore has to ask noFreeSlot() as well and not go by the index
    // alone.
    EXPECT_EQ(p->emptySlotIndex(), 3);
    EXPECT_TRUE(p->noFreeSlot());
    for (const char* next : {"slotNext0", "slotNext1", "slotNext2", "slotNext3"}) EXPECT_EQ(s.shown(next), nullptr);
    // Tapping a filled slot selects its skill for the detail; an empty one
    // does nothing. (The slot box's stand-in picture is small, so the four
    // slots overlap and the last one takes the touch.)
    s.decks({kDash, 0, 0, 0});
    ASSERT_TRUE(s.tap("deckSlot3"));
    // The selection is still the hit chosen when the screen opened, which shows that the touch on
    // the empty slot changed nothing.
    EXPECT_EQ(p->selectedSkillId(), kHit);
    // Slot 3 is locked at level 40, but a skill stored in it can still be selected by touch. The
    // lock stops filling the slot, not looking at it.
    s.decks({kDash, 0, 0, kBowShot});
    ASSERT_TRUE(s.tap("deckSlot3"));
    EXPECT_EQ(p->selectedSkillId(), kBowShot);
    EXPECT_EQ(s.label("detailName"), "Invalid : SKILL_NAME_511") << "a name without its text shows its alias";
    EXPECT_EQ(p->currentTab(), 1) << "the open tab stays";
}

// The button first checks that the skill is learned, then whether it is in the deck, then whether
// an open slot is free. A sent line is the message number and the body in hex: fe01 is 510 with
// the low byte first, followed by 00 to remove or 01 to add.
TEST(SkillTab, EquipSendsAddOrRemoveOnlyWhenItMay) {
    SkillScreen s;
    ASSERT_TRUE(s.ready()) << s.w->error();
    ASSERT_TRUE(s.tap("skillTab1"));
    ASSERT_TRUE(s.tap("select", s.row(kDash)));
    ASSERT_NE(s.shown("equip"), nullptr) << "an action skill on the action tab";
    const struct {
        const char* what;
        int16_t step;
        std::vector<int16_t> deck;
        Lines sent;
        const char* toast;
    } cases[] = {
        {"never learned", 0, {}, {}, "Learn it to level 1 first"},
        {"in the deck", 1, {kDash}, {"432 fe0100"}, nullptr},
        {"a free open slot", 1, {kBowShot}, {"432 fe0101"}, nullptr},
        {"the open slots full", 1, {kBowShot, kBowShot, kBowShot}, {}, "No free slot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The skill list and the deck are set before the mark is taken, so the compared requests
        // come from the tap alone.
        s.skills({{kDash, c.step, 0}});
        s.decks(c.deck);
        s.startRequests();
        ASSERT_TRUE(s.tap("equip"));
        EXPECT_EQ(s.requests(), c.sent);
        if (c.toast) {
            EXPECT_TRUE(s.saidText(c.toast));
        }
        // What the answer would do: the overlay goes.
        GameController::GetInstance()->HideResponseWaiting();
    }
}

TEST(SkillTab, OnlyTheActionTabShowsTheBoardAndTheEquipButtonAndTheSelectionStays) {
    SkillScreen s;
    ASSERT_TRUE(s.ready()) << s.w->error();
    EXPECT_EQ(s.shown("deckBoard"), nullptr);
    ASSERT_TRUE(s.tap("skillTab1"));
    // Selecting on the action tab first gives the later part its point: the dash stays selected
    // while a tab that does not list it is opened.
    ASSERT_TRUE(s.tap("select", s.row(kDash)));
    EXPECT_NE(s.shown("deckBoard"), nullptr);
    EXPECT_NE(s.shown("equip"), nullptr);
    EXPECT_NE(s.shown("highlight", s.row(kDash)), nullptr);
    auto* open = dynamic_cast<eng::ui::Button*>(s.shown("skillTab1"));
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->isEnabled()) << "the open tab's button does nothing";
    ASSERT_TRUE(s.tap("skillTab0"));
    EXPECT_EQ(s.panel()->currentTab(), 0);
    EXPECT_EQ(s.shown("deckBoard"), nullptr);
    EXPECT_EQ(s.shown("equip"), nullptr) << "hidden although an action skill stays selected";
    EXPECT_EQ(s.panel()->selectedSkillId(), kDash);
    // The detail follows the selected skill and not the open tab, so it still names the dash while
    // the first list is on screen.
    EXPECT_EQ(s.label("detailName"), "Twin Cut");
    EXPECT_EQ(s.shown("highlight", s.row(kHit)), nullptr) << "no row of this list is the selected one";
}

// Records what is shown, spoils it and expects Refresh() to bring it all back. This holds only if
// the panel sets each text and each visibility outright, in both directions, and does not rely on
// what the nodes happen to hold.
TEST(SkillTab, ARefreshShowsTheDetailAndTheBoardFromWhatThePanelHoldsAgain) {
    SkillScreen s;
    ASSERT_TRUE(s.ready()) << s.w->error();
    ASSERT_TRUE(s.tap("skillTab1"));
    ASSERT_TRUE(s.tap("select", s.row(kDash)));
    s.decks({kDash, 0, kBowShot, 0});
    CharacterSkillPanel* p = s.panel();
    const Lines labels = {"detailName", "detailLevel", "costLabel", "deckTitle", "slotLock3", "slotWeapon2",
                          "equipLabel", "remainingSp"};
    const Lines nodes = {"deckBoard", "equip", "maxLabel", "slotNext1", "slotIcon2", "slotMismatch2", "costBox"};
    Lines before;
    for (const std::string& l : labels) before.push_back(s.label(l));
    std::vector<bool> shownBefore;
    for (const std::string& n : nodes) shownBefore.push_back(s.shown(n) != nullptr);
    // Whatever else touched the nodes, the panel's state fills them again.
    for (const std::string& l : labels) eng::test::FindNode<eng::Label>(p, l)->setText("stale");
    for (const std::string& n : nodes) {
        eng::Node* node = eng::test::FindNode<eng::Node>(p, n);
        // Flipping makes hidden nodes visible and visible ones hidden, so a refresh that can only
        // show, or only hide, would fail on one of them.
        node->setVisible(!node->isVisible());
    }
    // The visibility check would miss a wrong picture, so the icon also gets another frame that
    // the refresh has to replace.
    dynamic_cast<eng::Sprite*>(eng::test::FindNode<eng::Node>(p, "slotIcon2"))->setFrame("icon_exit.png");
    p->Refresh();
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(s.label(labels[i]), before[i]) << labels[i];
    for (size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(s.shown(nodes[i]) != nullptr, shownBefore[i]) << nodes[i];
    auto* icon = dynamic_cast<eng::Sprite*>(s.shown("slotIcon2"));
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->frameName(), "icon_exit.png");
    // Comparing before with after would also succeed if nothing had been shown at all. These two
    // lines pin the starting state: the dash's name, the board and the equip button visible, the
    // highest level label not.
    EXPECT_EQ(before[0], "Twin Cut");
    EXPECT_TRUE(shownBefore[0] && shownBefore[1] && !shownBefore[2]);
}

TEST(SkillTab, TheDeckButtonsStepWithinTheFiveDecks) {
    SkillScreen s;
    ASSERT_TRUE(s.ready()) << s.w->error();
    ASSERT_TRUE(s.tap("skillTab1"));
    s.startRequests();
    ASSERT_TRUE(s.tap("deckPrev"));
    EXPECT_TRUE(s.requests().empty()) << "no deck before the first";
    ASSERT_TRUE(s.tap("deckNext"));
    // The body is the wanted deck counted from 0, so 01 asks for the second deck. The title
    // changes with the server's answer, not with the tap.
    EXPECT_EQ(s.requests(), Lines{"509 01"});
    GameController::GetInstance()->HideResponseWaiting();
    PacketBuilder answer(G::ChangeActionSkillDeckRes);
    // Deck index 4 is the fifth and last, shown as "Deck 5" because the title counts from 1. From
    // there the previous button asks for index 3.
    answer.i8(4);
    s.hear(answer);
    EXPECT_EQ(s.label("deckTitle"), "Deck 5");
    s.startRequests();
    ASSERT_TRUE(s.tap("deckNext"));
    EXPECT_TRUE(s.requests().empty()) << "no deck after the fifth";
    ASSERT_TRUE(s.tap("deckPrev"));
    EXPECT_EQ(s.requests(), Lines{"509 03"});
}

// A player whose upgrade request the peer answers with that message and
// fields, holding 5 skill points and the hit at step 1 with its 10 uses.
WorldPlayer upgradeAnswered(uint16_t answer, const std::string& fields) {
    WorldPlayer p = WorldPlayer::Default();
    // Builds one line of the peer's script: on this request, send that message with these fields.
    // For the success test the fields are "i16:501 i32:3", the skill and the points left
    // afterwards. It must be in the player's setup before the world starts.
    p.afterLists = "answer game " + std::to_string(G::UpgradeSkillReq) + " " + std::to_string(answer) + " " + fields +
                   "\n";
    return p;
}
void readyToUpgrade(SkillScreen& s) {
    // Points come first because skillPoints() does not redraw the panel; the skill list that
    // follows does. Level 2 costs 2 points and 10 uses, so 5 points and a count of 10 are enough,
    // and 3 points remain after the upgrade.
    s.skillPoints(5);
    s.skills({{kHit, 1, 10}});
}

TEST(SkillTab, UpgradeGoesThroughTheConfirmAndTheAnswerShowsTheToastAndEffect) {
    SkillScreen s(upgradeAnswered(G::UpgradeSkillRes, "i16:501 i32:3"));
    ASSERT_TRUE(s.ready()) << s.w->error();
    readyToUpgrade(s);
    auto* up = dynamic_cast<eng::ui::Button*>(s.shown("upgrade"));
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(up->isEnabled()) << "gold, points, level and uses are enough";
    EXPECT_EQ(s.label("remainingSp"), "SP left: 5");
    ASSERT_TRUE(s.tap("upgrade"));
    // The tap on upgrade opens a confirm panel, and the request goes out when that is confirmed.
    // The mark is therefore set between the two taps.
    PanelBase* confirm = PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel);
    ASSERT_NE(confirm, nullptr);
    s.startRequests();
    ASSERT_TRUE(s.tap("confirm", confirm));
    // The last two bytes are the skill id with the low byte first: f501 is 0x01f5, which is 501.
    EXPECT_EQ(s.requests(), Lines{"289 00f501"});
    // The peer's answer comes over the connection some frames later, so the test waits for the
    // toast before it reads the points and the effect.
    ASSERT_TRUE(s.w->until([&] { return s.said("SKILL_UPGRADE_COMPLETE"); }));
    EXPECT_EQ(s.w->user()->GetRecord().skillPoint(), 3);
    EXPECT_EQ(s.label("remainingSp"), "SP left: 3");
    ASSERT_NE(s.panel()->upgradeEffect(), nullptr);
    // The node is kept to compare it after the second success: the panel creates the effect once
    // and plays it again, so repeated upgrades do not pile up nodes.
    skel::SkeletonNode* effect = s.panel()->upgradeEffect();
    // A second success replays on the same node.
    PacketBuilder again(G::UpgradeSkillRes);
    again.i16(kHit).i32(3);
    s.hear(again);
    EXPECT_EQ(s.panel()->upgradeEffect(), effect);
}

TEST(SkillTab, AFailedUpgradeSaysWhyAndChangesNothing) {
    SkillScreen s(upgradeAnswered(G::UpgradeSkillFail, "i16:651"));
    ASSERT_TRUE(s.ready()) << s.w->error();
    readyToUpgrade(s);
    ASSERT_TRUE(s.tap("upgrade"));
    PanelBase* confirm = PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(s.tap("confirm", confirm));
    // The answer carries the reason 651, which the game turns into this text. The checks below
    // must wait for it, since before the answer they would hold without proving anything.
    ASSERT_TRUE(s.w->until([&] { return s.said("UPGRADE_SKILL_FAIL_SP_NOT_ENOUGH"); }));
    EXPECT_FALSE(s.said("SKILL_UPGRADE_COMPLETE"));
    // The effect node is created on the first success, so after a failure alone there is none.
    EXPECT_EQ(s.panel()->upgradeEffect(), nullptr);
    EXPECT_EQ(s.w->user()->GetRecord().skillPoint(), 5);
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel), nullptr) << "the confirm closed";
}

}  // namespace skill_tab_test
