// The emoticon picker on the world scene: its grids from the two client
// tables, the arena request each choice sends (kind, the player's creature,
// the data id) while the picker stays open, a choice without a controlled
// creature, and a touch beside the buttons closing it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/Social/EmoticonPanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"

namespace emoticon_panel_test {

using Lines = std::vector<std::string>;

// 2035's body: kind, creature id (int16), data id.
std::string emotionBytes(int kind, int16_t creature, int dataId) {
    return std::to_string(ArenaMessage::EmotionReq) + " " + rowkit::h8(kind) + rowkit::h16(creature) +
           rowkit::h8(dataId);
}

struct Emoticons : ::testing::Test {
    eng::test::PanelTest<EmoticonPanel> t{PanelType::EmoticonPanel, [](PanelManager&) { ShowEmoticonPanel(); }};
    size_t arenaMark = 0;
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    void markArena() { arenaMark = t.world().sent("arena").size(); }
    Lines emotions() {
        Lines out;
        for (const std::string& r : eng::test::SentRequests(t.world(), "arena", arenaMark))
            if (r.rfind(std::to_string(ArenaMessage::EmotionReq) + " ", 0) == 0) out.push_back(r);
        return out;
    }
    // Play as in a region, where the player's creature is the controlled one.
    const Creature* inRegion() {
        t.world().world()->SetGameType(GameType::Region);
        return t.world().world()->GetControlledCreature();
    }
};

TEST_F(Emoticons, TheGridsHoldEveryRecordOfBothTablesInTableOrder) {
    const GameData* data = GameData::GetInstance();
    for (int i = 0; i < EmoticonPanel::kPictureCells; ++i) {
        SCOPED_TRACE(i);
        const EmoticonData* e = data->GetEmoticonDataByIndex(short(i));
        ASSERT_NE(e, nullptr);
        auto* b = t.node<eng::ui::Button>("emoticon" + std::to_string(i));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->tag(), e->dataId);
    }
    for (int i = 0; i < EmoticonPanel::kTalkCells; ++i) {
        SCOPED_TRACE(i);
        const EmoticonTalkData* e = data->GetEmoticonTalkDataByIndex(short(i));
        ASSERT_NE(e, nullptr);
        auto* b = t.node<eng::ui::Button>("emoticonTalk" + std::to_string(i));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->tag(), e->dataId);
        const std::string text = TextManager::GetInstance()->GetTextData(e->textAlias);
        EXPECT_FALSE(t.h().labelsWithText(text).empty()) << text;
    }
    // The first picture sits at the frame's top left, the last phrase at the right of the lower row.
    const eng::Rect frame = t.h().worldRect(t.node("emoticonFrame"));
    const eng::Rect first = t.h().worldRect(t.node("emoticon0"));
    EXPECT_NEAR(first.midX(), frame.minX() + 0.2f * frame.size.width, 1.0f);
    EXPECT_NEAR(first.midY(), frame.minY() + 0.8f * frame.size.height, 1.0f);
    const eng::Rect lastTalk = t.h().worldRect(t.node("emoticonTalk5"));
    const eng::Rect area = t.h().screenArea();
    EXPECT_NEAR(lastTalk.midX(), area.minX() + 0.8f * area.size.width, 1.0f);
    EXPECT_NEAR(lastTalk.midY(), area.minY() + 0.62f * area.size.height, 1.0f);
}

// A table with no record to read ends the buttons of its kind with a line;
// the other kind is built in full.
TEST_F(Emoticons, ATableRecordThatCannotBeReadEndsItsKindWithItsLine) {
    const struct {
        const char* what;
        bool pictures, talks;
        const char* line;
    } cases[] = {
        {"no phrases", true, false, "ERROR,invalid emoticon talk data, index:0"},
        {"no pictures", false, true, "ERROR,invalid emoticon data, index:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PanelManager::GetInstance()->HidePanel(PanelType::EmoticonPanel);
        t.frame();
        GameData* data = GameData::GetInstance();
        data->Release();
        if (c.pictures) data->loadEmoticon();
        if (c.talks) data->loadEmoticonTalk();
        const size_t before = eng::test::logCount(c.line);
        const size_t any = eng::test::logCount("ERROR,invalid emoticon", eng::test::Match::Part);
        ShowEmoticonPanel();
        ASSERT_NE(t.panel(), nullptr);
        EXPECT_EQ(eng::test::logCount(c.line), before + 1);
        EXPECT_EQ(eng::test::logCount("ERROR,invalid emoticon", eng::test::Match::Part), any + 1)
            << "one line, for the empty kind";
        for (int i = 0; i < EmoticonPanel::kPictureCells; ++i)
            EXPECT_EQ(t.panel()->Named("emoticon" + std::to_string(i)) != nullptr, c.pictures) << i;
        for (int i = 0; i < EmoticonPanel::kTalkCells; ++i)
            EXPECT_EQ(t.panel()->Named("emoticonTalk" + std::to_string(i)) != nullptr, c.talks) << i;
    }
}

TEST_F(Emoticons, EachChoiceSendsItsRequestAndThePickerStaysOpen) {
    const Creature* own = inRegion();
    ASSERT_NE(own, nullptr);
    const int16_t creature = own->GetCreatureId();
    const GameData* data = GameData::GetInstance();
    markArena();
    t.mark();
    ASSERT_TRUE(t.tap("emoticon4"));
    ASSERT_TRUE(t.tap("emoticon4"));
    ASSERT_TRUE(t.tap("emoticonTalk2"));
    t.frame(2);
    const int picture = data->GetEmoticonDataByIndex(4)->dataId;
    const int talk = data->GetEmoticonTalkDataByIndex(2)->dataId;
    EXPECT_EQ(emotions(), (Lines{emotionBytes(0, creature, picture), emotionBytes(0, creature, picture),
                                 emotionBytes(1, creature, talk)}));
    const std::string popup = t.sound("SOUND_EFFECT_POPUP");
    EXPECT_EQ(t.sounds(), (Lines{popup, popup, popup}));
    EXPECT_NE(t.panel(), nullptr);
    EXPECT_TRUE(t.panel()->isVisible());
}

TEST_F(Emoticons, WithoutAControlledCreatureAChoiceOnlyPlaysItsSound) {
    // Before any battle of the run there is no controlled creature.
    t.world().world()->SetGameType(GameType::None);
    ASSERT_EQ(t.world().world()->GetControlledCreature(), nullptr);
    markArena();
    t.mark();
    ASSERT_TRUE(t.tap("emoticon0"));
    ASSERT_TRUE(t.tap("emoticonTalk0"));
    t.frame(2);
    EXPECT_EQ(emotions(), Lines{});
    EXPECT_EQ(t.sounds(), (Lines{t.sound("SOUND_EFFECT_POPUP"), t.sound("SOUND_EFFECT_POPUP")}));
    EXPECT_NE(t.panel(), nullptr);
}

TEST_F(Emoticons, ATouchBesideTheButtonsClosesThePickerAndTheNextOpeningBuildsItAnew) {
    // The frame's corner, which no picture covers, and the screen's lower middle, far from the picker.
    const eng::Rect frame = t.h().worldRect(t.node("emoticonFrame"));
    const eng::Rect area = t.h().screenArea();
    const eng::Vec2 beside[] = {frame.origin + eng::Vec2(2, 2),
                                area.origin + eng::Vec2(area.size.width / 2, area.size.height * 0.1f)};
    markArena();
    for (const eng::Vec2& at : beside) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        if (!t.panel()) {
            ShowEmoticonPanel();
            t.frame();
        }
        ASSERT_NE(t.panel(), nullptr);
        ASSERT_TRUE(t.h().isShown(t.panel()));
        t.h().tap(at);
        t.frame(2);
        EXPECT_EQ(t.panel(), nullptr);
    }
    EXPECT_EQ(emotions(), Lines{}) << "a close sends nothing";
}

}  // namespace emoticon_panel_test
