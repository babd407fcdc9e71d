// The next skill level dialog on the logged-in player: the levels at the
// bottom, below the top, at the top and past it, the greyed action skill,
// the description lines as the skill rules give them, a skill without its
// row, and the wide form.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/NextSkillInfoPanel.h"
#include "Classes/Player/GameLogic.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/PanelTest.h"

namespace {

using eng::test::PanelTest;

// The constructor of SkillDialog below gives this skill a row and a name. It is the one kind that
// the colour test expects to turn grey when the player has not learned it.
constexpr short kActionSkill = 14001;   // SKILL_DOUBLE_ATTACK
constexpr short kPassiveSkill = 7001;   // SKILL_PASSIVE
constexpr short kWordlessSkill = 7002;  // no upgrade rows: no description
// The orange belongs to the level labels and the grey to an action skill at level 0; the names of
// a learned skill are expected in plain white.
const eng::Color4B kSkillOrange(255, 155, 5, 255), kSkillGrey(123, 116, 114, 255);

// The dialog of that skill at that level (negative: no record).
struct SkillDialog {
    PanelTest<NextSkillInfoPanel> t;
    // The lambda holds its own copies of the three arguments and does everything in order:
    // language, skill rows, names, the player's level, and the opening last. The dialog takes its
    // layout, texts and level from what is in place when it opens, so new preparation belongs
    // above the ShowNextSkillInfoPanel call. A negative level writes no record, and a negative
    // language leaves the current one.
    SkillDialog(short skill, int16_t level, int32_t language = -1)
        : t(PanelType::NextSkillInfoPanel, [=](PanelManager&) {
              if (language >= 0) TextManager::GetInstance()->Init(int8_t(language));
              eng::test::AddSkill(kActionSkill, "SKILL_DOUBLE_ATTACK", true);
              eng::test::AddSkill(kPassiveSkill, "SKILL_PASSIVE", true);
              // The third skill gets a row but, with false, no upgrade rows, so the rules have
              // nothing to describe it with. It gets no name text either, and the test that uses
              // it compares no names.
              eng::test::AddSkill(kWordlessSkill, "SKILL_PASSIVE", false);
              TextManager::GetInstance()->Add({"SKILL_NAME_14001", "Double attack"});
              TextManager::GetInstance()->Add({"SKILL_NAME_7001", "Iron skin"});
              if (level >= 0) eng::test::SetSkillLevel(skill, level);
              ShowNextSkillInfoPanel(skill);
          }) {}
    // This finds a label even when it is hidden. The tests rely on that to read the text "LV.0" of
    // a next level that is not on show.
    eng::Label* label(const std::string& name) const { return eng::test::FindNode<eng::Label>(t.panel(), name); }
    std::string text(const std::string& name) const {
        const eng::Label* l = label(name);
        return l ? l->text() : "<none>";
    }
    // Unlike label(), t.node() has to give null for a node that is hidden, not just for one that
    // is absent. At the top level the first test expects text("nextLevel") to be "LV.0" and
    // shown("nextLevel") to be false for the same label.
    bool shown(const std::string& name) const { return t.node(name) != nullptr; }
};

// The cases stand on both sides of each limit. No record counts as level 0 and offers 1; level 24
// still offers 25; at 25 the next half gives way to the "max" mark, and 30 behaves as 25 does,
// though its own number is shown unclamped.
TEST(NextSkillInfo, LevelsAtTheBottomBelowTheTopAtItAndPastIt) {
    struct Case {
        int16_t level;  // negative: the player has no record
        const char* current;
        const char* next;
        bool top;
    } cases[] = {
        {-1, "Lv.0", "LV.1", false},
        {1, "Lv.1", "LV.2", false},
        {24, "Lv.24", "LV.25", false},
        {25, "Lv.25", "LV.0", true},
        {30, "Lv.30", "LV.0", true},  // past the top is the top, not a level 0 to come
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SkillDialog d(kPassiveSkill, c.level);
        ASSERT_TRUE(d.t.ready()) << d.t.error();
        EXPECT_EQ(d.text("currentLevel"), c.current);
        EXPECT_EQ(d.text("nextLevel"), c.next);
        EXPECT_EQ(d.shown("max"), c.top);
        // The four nodes of the next half must go together, and always opposite to "max", so a
        // half-hidden state fails with the name of the node.
        for (const char* next : {"nextLevel", "nextName", "arrow0", "arrow1"}) EXPECT_EQ(d.shown(next), !c.top) << next;
        EXPECT_EQ(d.text("currentName"), "Iron skin");
        EXPECT_EQ(d.text("nextName"), "Iron skin");
    }
}

// Both boxes' lines are what the skill rules write for their levels; the
// next box stays empty at the top, and a level without lines hides both.
TEST(NextSkillInfo, TheDescriptionLinesAreTheSkillRulesOfEachLevel) {
    // Level 3 fills both boxes, from levels 3 and 4. Level 25 fills only the first. The wordless
    // skill covers a row with no lines to give.
    struct Case {
        short skill;
        int16_t level;
    } cases[] = {{kPassiveSkill, 3}, {kPassiveSkill, 25}, {kWordlessSkill, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skill) + " at " + std::to_string(c.level));
        SkillDialog d(c.skill, c.level);
        ASSERT_TRUE(d.t.ready()) << d.t.error();
        const bool top = c.level >= NextSkillInfoPanel::kTopLevel;
        for (int box = 0; box < 2; ++box) {
            std::string want[2];
            // Box 0 describes the current level and box 1 the one after it, so level 3 asks the
            // rules for 3 and then 4. At the top box 1 asks for level 0, as the dialog's own
            // "LV.0" does, but its lines are expected hidden whatever the rules answer.
            const int16_t level = box == 0 ? c.level : top ? 0 : int16_t(c.level + 1);
            const int32_t count = GameLogic::GetSkillIDetailAbility(c.skill, level, want[0], want[1]);
            // Without this check, a rule that returned 0 lines for the passive skill would let the
            // test pass with every line hidden and no text compared.
            if (c.skill == kPassiveSkill && box == 0) {
                EXPECT_GT(count, 0) << "a level that has lines";
            }
            for (int line = 0; line < 2; ++line) {
                const std::string name = "detail" + std::to_string(box) + std::to_string(line);
                const bool shown = !(box == 1 && top) && line < count;
                EXPECT_EQ(d.shown(name), shown) << name;
                if (shown) {
                    EXPECT_EQ(d.text(name), want[line]) << name;
                }
            }
        }
    }
}

TEST(NextSkillInfo, AnActionSkillNotLearnedIsGreyAndOnceLearnedOrangeAndWhite) {
    struct Case {
        short skill;
        int16_t level;
        eng::Color4B level0, name0;
    } cases[] = {
        {kActionSkill, -1, kSkillGrey, kSkillGrey},
        {kActionSkill, 2, kSkillOrange, eng::Color4B::WHITE},
        {kPassiveSkill, -1, kSkillOrange, eng::Color4B::WHITE},  // other kinds keep the layout's colours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skill) + " at " + std::to_string(c.level));
        SkillDialog d(c.skill, c.level);
        ASSERT_TRUE(d.t.ready()) << d.t.error();
        EXPECT_EQ(d.label("currentLevel")->textColor(), c.level0);
        // The detail lines are read through label(), so their colour is checked even where the
        // skill has too few lines to show them.
        for (const char* n : {"currentName", "detail00", "detail01"}) EXPECT_EQ(d.label(n)->textColor(), c.name0) << n;
        EXPECT_EQ(d.label("nextLevel")->textColor(), kSkillOrange) << "the next frame never greys";
        EXPECT_EQ(d.label("nextName")->textColor(), eng::Color4B::WHITE);
    }
}

TEST(NextSkillInfo, ASkillWithoutItsRowShowsTheLevelsAndKeepsThePlaceholders) {
    // No row or name was added for 31337, but level 4 is still recorded for it. The level labels
    // therefore work from the record alone, while the names stay as the layout wrote them.
    SkillDialog d(31337, 4);
    ASSERT_TRUE(d.t.ready()) << d.t.error();
    EXPECT_EQ(d.text("currentLevel"), "Lv.4");
    EXPECT_EQ(d.text("nextLevel"), "LV.5");
    EXPECT_EQ(d.text("currentName"), "Current Level Skill Name");
    EXPECT_EQ(d.text("nextName"), "Next Level Skill Name");
    for (const char* n : {"detail00", "detail01", "detail10", "detail11"}) EXPECT_EQ(d.text(n), "") << n;
}

TEST(NextSkillInfo, TheWideFormForJapaneseAndTheLongTexts) {
    struct Case {
        int32_t language;
        eng::Size window, box;
        float levelFont, detailFont;
        float confirmLabelY;  // of the button's height
    } cases[] = {
        {TEXT_LANGUAGE_KOREAN, {540, 420}, {490, 94}, 24, 24, 0.5f},
        {TEXT_LANGUAGE_JAPANESE, {570, 420}, {510, 94}, 24, 24, 0.5f},
        {TEXT_LANGUAGE_ENGLISH, {570, 420}, {510, 94}, 23, 20, 0.5f},
        {TEXT_LANGUAGE_THAI, {570, 420}, {510, 94}, 23, 20, 0.5f},
        {TEXT_LANGUAGE_CHINESE, {540, 420}, {490, 94}, 24, 24, 0.515f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SkillDialog d(kPassiveSkill, 3, c.language);
        ASSERT_TRUE(d.t.ready()) << d.t.error();
        const NextSkillInfoPanel* p = d.t.panel();
        EXPECT_EQ(eng::test::FindNode(p, "window")->contentSize(), c.window);
        // The inner frame is 28 narrower than the window: 512 in the narrow form and 542 in the
        // wide one.
        EXPECT_EQ(eng::test::FindNode(p, "inner")->contentSize().width, c.window.width - 28);
        EXPECT_EQ(d.t.node("box1")->contentSize(), c.box);
        EXPECT_EQ(d.label("currentName")->fontSize(), c.levelFont);
        EXPECT_EQ(d.label("detail10")->fontSize(), c.detailFont);
        // The labels and the button keep the narrow form's places.
        EXPECT_NEAR(d.label("currentLevel")->position().x, 0.105f * 512, 0.01);
        // The factor is applied to 512 in every language, so "max" stays at 435.2 even where the
        // inner frame is 542 wide.
        EXPECT_NEAR(d.label("max")->position().x, 0.85f * 512, 0.01);
        EXPECT_NEAR(eng::test::FindNode(p, "confirm")->position().x, 0.5f * 540, 0.01);
        // The boxes do follow the wider frame: their centre moves from 256 to 271, while the
        // confirm button stays at 270 in both forms.
        EXPECT_NEAR(d.t.node("box1")->position().x, 0.5f * (c.window.width - 28), 0.01) << "the boxes placed again";
        EXPECT_EQ(eng::test::FindNode(p, "confirm")->contentSize(), eng::Size(110, 48));
        // On the 48-high button the label sits at 24, and for Chinese at 0.515 * 48 = 24.72.
        EXPECT_FLOAT_EQ(eng::test::FindNode<eng::Label>(p, "confirmLabel")->position().y, c.confirmLabelY * 48);
    }
}

TEST(NextSkillInfo, CloseEndsTheDialogSoTheNextOpeningTakesItsOwnSkill) {
    SkillDialog d(kPassiveSkill, 3);
    ASSERT_TRUE(d.t.ready()) << d.t.error();
    EXPECT_EQ(d.text("confirmLabel"), TextManager::GetInstance()->GetTextData("CLOSE"));
    ASSERT_TRUE(d.t.tap("confirm"));
    // The whole list is compared, so a second sound or a different one fails as well.
    EXPECT_EQ(d.t.sounds(), std::vector<std::string>({d.t.sound("SOUND_EFFECT_BUTTON")}));
    EXPECT_EQ(d.t.panel(), nullptr);
    ShowNextSkillInfoPanel(kActionSkill);
    d.t.frame();
    ASSERT_NE(d.t.panel(), nullptr);
    EXPECT_EQ(d.t.panel()->SkillId(), kActionSkill);
    EXPECT_EQ(d.text("currentName"), "Double attack");
    // Opening while the dialog is up must not swap its skill. A caller that wants another skill
    // has to close it first, as the tap on confirm did above.
    ShowNextSkillInfoPanel(kPassiveSkill);
    EXPECT_EQ(d.t.panel()->SkillId(), kActionSkill) << "an open dialog is only shown";
}

}  // namespace
