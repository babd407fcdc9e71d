// The stamp tab of the character screen on the world scene of a logged-in
// player, opened as the game opens it (CharacterTabOpenEvent): the cells in
// order of arrival, the bonus totals of all 21 kinds without gaps, the
// collected count, the kinds it cannot draw, the cell touch and the
// refresh on a level up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/CharacterStampPanel.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Character/StampDetailPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Character/StampWorld.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace stamp_tab_test {

using eng::test::WorldFixture;
using Lines = std::vector<std::string>;

struct StampScreen {
    std::unique_ptr<WorldFixture> w;

    // The table and the player's stamps are there before the tab is first
    // shown, as a player's are.
    // language: the text language the tab is built in (-1 the fixture's).
    explicit StampScreen(const std::vector<stamp_world::StampRow>& kinds = {},
                         const std::vector<stamp_world::Owned>& owned = {}, int8_t language = -1)
        : w(std::make_unique<WorldFixture>(eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld)) {
        if (!w->ready()) return;
        TextManager* tm = TextManager::GetInstance();
        if (language >= 0) tm->Init(language);
        tm->Add({"STAMP_TOTAL_ACQUISITION", "%d kinds"});
        if (!kinds.empty()) stamp_world::LoadStamps(kinds);
        if (!owned.empty()) stamp_world::GiveStamps(owned);
        GameController::GetInstance()->ShowTutorialType(-1);
        const uint8_t body = uint8_t(CharacterTabMenuPanel::TAB_STAMP);
        PostClientEvent(ClientEvent::CharacterTabOpenEvent, &body, 1);
        settle();
    }
    bool ready() const { return w->ready() && tab(); }
    void settle() {
        for (int i = 0; i < 15; ++i) w->frame();
    }
    CharacterTabMenuPanel* menu() const {
        UiWorld* hud = w->scene() ? w->scene()->GetUiWorld() : nullptr;
        return hud ? hud->characterTabMenuPanel() : nullptr;
    }
    CharacterStampPanel* tab() const {
        return menu() ? dynamic_cast<CharacterStampPanel*>(menu()->GetTabPanel(CharacterTabMenuPanel::TAB_STAMP))
                      : nullptr;
    }
    std::string text(const std::string& name) const {
        auto* l = eng::test::FindNode<eng::Label>(tab(), name);
        return l ? l->text() : "<none>";
    }
    // "<icon> <count>" of cell j.
    std::string cell(int j) const {
        auto* icon = eng::test::FindNode<eng::Sprite>(tab(), "cellIcon" + std::to_string(j));
        return (icon ? icon->frameName() : "<none>") + " " + text("cellCount" + std::to_string(j));
    }
    // The filled bonus lines, "<name>=<value>".
    Lines lines() const {
        Lines out;
        for (int k = 0; k < CharacterStampPanel::kAbilityLines; ++k) {
            const std::string name = text("abilityName" + std::to_string(k));
            const std::string value = text("abilityValue" + std::to_string(k));
            if (!name.empty() || !value.empty()) out.push_back(name + "=" + value);
        }
        return out;
    }
    void levelUp() {
        PacketBuilder b(GameMessage::LevelUpNotify);
        b.zeros(40);
        PacketBase p = b.packet();
        GameController::GetInstance()->ProcessPacket(&p);
        w->frame();
    }
};

const std::string kEmpty = "public_equipbox3.png ";

// A filled line: the name of bonus kind k and its total.
std::string line(int k, const std::string& value) {
    return GameLogic::GetStampAbilityStr(StampAbilityType(k)) + "=" + value;
}

TEST(StampTab, WithNoStampEveryCellIsEmptyEveryLineEmptyAndTheCountZero) {
    StampScreen s;
    ASSERT_TRUE(s.ready()) << s.w->error();
    EXPECT_TRUE(s.w->h().isShown(s.tab()));
    for (int j : {0, 1, 40, 79}) EXPECT_EQ(s.cell(j), kEmpty) << j;
    EXPECT_TRUE(s.lines().empty());
    EXPECT_EQ(s.text("acquisition"), "0 kinds");
}

TEST(StampTab, CellsShowTheKindsInTheOrderTheyFirstCame) {
    StampScreen s(stamp_world::StampKinds(5), {{103, 2}, {101, 9}, {105, 1}});
    ASSERT_TRUE(s.ready()) << s.w->error();
    EXPECT_EQ(s.cell(0), "stamp_103.png x2");
    EXPECT_EQ(s.cell(1), "stamp_101.png x9");
    EXPECT_EQ(s.cell(2), "stamp_105.png x1");
    EXPECT_EQ(s.cell(3), kEmpty);
    EXPECT_EQ(s.cell(79), kEmpty);
    EXPECT_EQ(s.text("acquisition"), "3 kinds");
}

TEST(StampTab, BonusTotalsAddEveryBonusOfEveryKindAndLeaveNoGaps) {
    // Each line: a bonus kind and its total; named once the screen's game
    // has its texts.
    const struct {
        std::vector<stamp_world::StampRow> kinds;
        std::vector<stamp_world::Owned> owned;
        std::vector<std::pair<int, std::string>> lines;
    } cases[] = {
        // Raid attack 1.5 % x 2 and 0.5 % x 4 make one line.
        {{{201, {{0, "1.5"}}}, {202, {{0, "0.5"}}}}, {{201, 2}, {202, 4}}, {{0, "5.0%"}}},
        // Only kinds 3 and 17: the first row's two columns.
        {{{201, {{17, "2"}}}, {202, {{3, "1"}}}}, {{201, 1}, {202, 3}}, {{3, "3.0%"}, {17, "2.0%"}}},
        // Every bonus of a row counts here, not only the first.
        {{{201, {{1, "2"}, {20, "1"}}}}, {{201, 3}}, {{1, "6.0%"}, {20, "3.0%"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.size());
        StampScreen s(c.kinds, c.owned);
        ASSERT_TRUE(s.ready()) << s.w->error();
        Lines expected;
        for (const auto& [kind, total] : c.lines) expected.push_back(line(kind, total));
        EXPECT_EQ(s.lines(), expected);
    }
}

TEST(StampTab, AllTwentyOneKindsHaveTheirLine) {
    // Kind 101 + k gives bonus k at 1 %; k + 1 of it are owned.
    std::vector<stamp_world::Owned> owned;
    for (int k = 0; k < 21; ++k) owned.push_back({int16_t(101 + k), int16_t(k + 1)});
    StampScreen s(stamp_world::StampKinds(21), owned);
    ASSERT_TRUE(s.ready()) << s.w->error();
    Lines want;
    for (int k = 0; k < 21; ++k) {
        want.push_back(line(k, std::to_string(k + 1) + ".0%"));
        EXPECT_FLOAT_EQ(s.tab()->AbilityTotal(k), float(k + 1));
    }
    EXPECT_EQ(s.lines(), want);
}

TEST(StampTab, KindsPastTheEightyCellsAreCountedNotDrawn) {
    std::vector<stamp_world::Owned> owned;
    for (int k = 0; k < 85; ++k) owned.push_back({int16_t(101 + k), 1});
    StampScreen s(stamp_world::StampKinds(85), owned);
    ASSERT_TRUE(s.ready()) << s.w->error();
    EXPECT_EQ(s.cell(79), "stamp_180.png x1");
    EXPECT_EQ(s.text("acquisition"), "85 kinds");
    // 85 stamps over 21 bonus kinds: kind 0 has five, the others four.
    EXPECT_EQ(s.lines().front(), line(0, "5.0%"));
    EXPECT_EQ(s.lines().back(), line(20, "4.0%"));
}

TEST(StampTab, AKindWithoutItsRowShowsItsCountOnTheEmptyBoxAndAddsNoBonus) {
    StampScreen s({{101, {{6, "1"}}}}, {{999, 7}, {101, 2}});
    ASSERT_TRUE(s.ready()) << s.w->error();
    EXPECT_EQ(s.cell(0), "public_equipbox3.png x7");
    EXPECT_EQ(s.cell(1), "stamp_101.png x2");
    EXPECT_EQ(s.lines(), (Lines{line(6, "2.0%")}));
    EXPECT_EQ(s.text("acquisition"), "2 kinds");
}

TEST(StampTab, ATouchedCellOpensItsStampsDetailAnEmptyOneOnlyClicks) {
    StampScreen s(stamp_world::StampKinds(3), {{101, 1}, {102, 2}});
    ASSERT_TRUE(s.ready()) << s.w->error();
    PanelManager* pm = PanelManager::GetInstance();
    ASSERT_TRUE(s.w->h().tap(eng::test::FindShownByName(s.w->h(), s.tab(), "stampCell2")));
    s.settle();
    EXPECT_EQ(pm->GetPanel(PanelType::StampDetailPanel), nullptr) << "two kinds owned: cell 2 is empty";
    ASSERT_TRUE(s.w->h().tap(eng::test::FindShownByName(s.w->h(), s.tab(), "stampCell1")));
    s.settle();
    auto* detail = dynamic_cast<StampDetailPanel*>(pm->GetPanel(PanelType::StampDetailPanel));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetStampDataId(), 102);
}

// The tab keeps what it showed until the next show or a level up: a new
// list alone does not redraw it.
TEST(StampTab, ItRefreshesOnShowingAndOnALevelUpOnly) {
    StampScreen s(stamp_world::StampKinds(3), {{101, 1}});
    ASSERT_TRUE(s.ready()) << s.w->error();
    stamp_world::GiveStamps({{101, 4}, {102, 1}});
    s.settle();
    EXPECT_EQ(s.cell(0), "stamp_101.png x1");
    EXPECT_EQ(s.cell(1), kEmpty);
    s.levelUp();
    EXPECT_EQ(s.cell(0), "stamp_101.png x4");
    EXPECT_EQ(s.cell(1), "stamp_102.png x1");
    EXPECT_EQ(s.text("acquisition"), "2 kinds");
}

TEST(StampTab, ShowingScrollsTheGridToItsTop) {
    StampScreen s(stamp_world::StampKinds(3), {{101, 1}});
    ASSERT_TRUE(s.ready()) << s.w->error();
    auto* scroll = eng::test::FindNode<eng::ui::ScrollView>(s.tab(), "stampScroll");
    ASSERT_NE(scroll, nullptr);
    const eng::Vec2 top = scroll->inner()->position();
    scroll->jumpToBottom();
    ASSERT_NE(scroll->inner()->position().y, top.y);
    s.tab()->HidePanel(false);
    s.tab()->ShowPanel();
    EXPECT_EQ(scroll->inner()->position().y, top.y);
}

// The bonus lines' look by display language: Indonesian, Malay and Thai
// look as English does.
TEST(StampTab, TheBonusLinesLookFollowsTheDisplayLanguage) {
    const struct {
        int8_t language;
        float size, boxW, nameX, y;
    } cases[] = {
        {TEXT_LANGUAGE_KOREAN, 23, 0, 0.04f, 0.8f},
        {TEXT_LANGUAGE_CHINESE, 23, 0, 0.04f, 0.8f},
        {TEXT_LANGUAGE_ENGLISH, 15, 180, 0.04f, 0.78f},
        {TEXT_LANGUAGE_MALAY, 15, 180, 0.04f, 0.78f},
        {TEXT_LANGUAGE_JAPANESE, 17, 180, 0.02f, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        StampScreen s({}, {}, c.language);
        ASSERT_TRUE(s.ready()) << s.w->error();
        // Line 3: the second column of the second row.
        auto* name = eng::test::FindNode<eng::Label>(s.tab(), "abilityName3");
        auto* value = eng::test::FindNode<eng::Label>(s.tab(), "abilityValue3");
        ASSERT_TRUE(name && value && name->parent());
        const eng::Size window = name->parent()->contentSize();
        EXPECT_FLOAT_EQ(name->fontSize(), c.size);
        EXPECT_FLOAT_EQ(name->box().width, c.boxW);
        EXPECT_FLOAT_EQ(name->position().x, window.width * (c.nameX + 0.495f));
        EXPECT_FLOAT_EQ(name->position().y, window.height * (c.y - 0.075f));
        EXPECT_FLOAT_EQ(value->position().y, name->position().y);
        EXPECT_FLOAT_EQ(value->position().x, window.width * 0.955f);
    }
}

// The help's sizes follow the text language, not the display language:
// Thai, like English, takes 21 and 18; Korean keeps the defaults.
TEST(StampTab, TheHelpsSizesFollowTheTextLanguage) {
    StampScreen s;
    ASSERT_TRUE(s.ready()) << s.w->error();
    PanelManager* pm = PanelManager::GetInstance();
    const struct {
        int8_t language;
        const char* call;
    } cases[] = {
        {TEXT_LANGUAGE_THAI, "ShowHelp(character_stamp, 1.000000, 21, 18)"},
        {TEXT_LANGUAGE_KOREAN, "ShowHelp(character_stamp, 0.870000, 0, 0)"},
        {TEXT_LANGUAGE_ENGLISH, "ShowHelp(character_stamp, 1.000000, 21, 18)"},
    };
    eng::test::TextLanguage textLanguage;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        textLanguage.Set(c.language);
        Lines calls;
        pm->SetOpenerObserver([&](const std::string& call) { calls.push_back(call); });
        ASSERT_TRUE(s.w->h().tap(eng::test::FindShownByName(s.w->h(), s.tab(), "help")));
        s.w->frame();
        pm->SetOpenerObserver(nullptr);
        EXPECT_EQ(calls, Lines{c.call});
        pm->HidePanel(PanelType::HelpPanel);
        s.w->frame();
    }
}

}  // namespace stamp_tab_test
