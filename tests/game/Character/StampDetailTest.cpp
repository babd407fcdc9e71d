// The stamp detail pop-up on the world scene of a logged-in player: the
// stamp's icon, name, bonus and count, the fly-in of a stamp won in the
// lobby, the list that opens it, and the stamps it cannot show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/StampDetailPanel.h"
#include "Classes/Character/StampManager.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Character/StampWorld.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace stamp_detail_test {

using eng::test::WorldFixture;
using eng::test::WorldStage;

// 101 field attack 0.5 %, 102 raid defence 2 % and dungeon attack 1 %,
// 103 no bonus.
void loadKinds() {
    // Each entry is a stamp id with its bonuses, a bonus being a kind number and a percentage as
    // text. The order of the bonuses matters for 102, where the detail shows the first positive
    // one.
    stamp_world::LoadStamps({{101, {{6, "0.5"}}}, {102, {{1, "2"}, {18, "1"}}}, {103, {}}});
    TextManager* tm = TextManager::GetInstance();
    // Texts are added for the two bonuses that the tests expect to see. The dungeon attack of 102
    // has none because it must not be displayed.
    tm->Add({"STAMP_ABILITY_FIELD_ATK", "Field attack"});
    tm->Add({"STAMP_ABILITY_RAID_DEF", "Raid defence"});
    tm->Add({"STAMP_ABILITY_PLUS", "per stamp"});
}

// Runs a logged-in world and reads the pop-up through the panel manager. The panel is looked up
// again on each call, because the tests close and reopen it.
struct Detail {
    WorldFixture w{eng::test::WorldPlayer::Default(), WorldStage::InWorld};
    size_t effects = 0;

    Detail() {
        if (w.ready()) loadKinds();
    }
    // Null while the pop-up is closed, which the tests use to check that it is gone or was not
    // opened.
    StampDetailPanel* panel() const {
        return dynamic_cast<StampDetailPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::StampDetailPanel));
    }
    std::string label(const std::string& name) {
        auto* l = eng::test::FindNode<eng::Label>(panel(), name);
        return l ? l->text() : "<none>";
    }
    std::string icon() {
        auto* s = eng::test::FindNode<eng::Sprite>(panel(), "stampIcon");
        return s ? s->frameName() : "<none>";
    }
    void settle(int frames = 3) {
        for (int i = 0; i < frames; ++i) w.frame();
    }
    // The openers called from now on.
    std::vector<std::string> calls;
    // Start this before the action under test. Each opener is recorded as text with its arguments,
    // such as "ShowStampDetailPanel(101)", so both the calls and their order can be compared.
    void watchOpeners() {
        PanelManager::GetInstance()->SetOpenerObserver([this](const std::string& c) { calls.push_back(c); });
    }
    ~Detail() {
        // The observer holds a pointer to this object, while the panel manager outlives it. It has
        // to be taken out before the object goes, or a later opener would write into a dead list.
        if (w.ready()) PanelManager::GetInstance()->SetOpenerObserver(nullptr);
    }
    // Null for a stamp the player does not own, so check the result before using it.
    Stamp* stamp(int16_t id) const { return World::GetInstance()->GetUser()->GetStampManager()->FindStamp(id); }
};

// The value is the bonus of one stamp times the number owned, with one decimal: 0.5 times 7 is
// "+3.5%" and 2 times 3 is "+6.0%". The second bonus of 102 adds nothing to it.
TEST(StampDetail, ShowsTheStampsIconNameFirstBonusAndCount) {
    Detail d;
    ASSERT_TRUE(d.w.ready()) << d.w.error();
    stamp_world::GiveStamps({{101, 7}, {102, 3}});
    const struct {
        int16_t id;
        const char *name, *ability, *value, *count;
    } cases[] = {
        {101, "Stamp 101", "Field attack", "+3.5%", "(per stamp x7)"},
        // Only the first positive bonus of a row counts.
        {102, "Stamp 102", "Raid defence", "+6.0%", "(per stamp x3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ShowStampDetailPanel(c.id);
        d.settle();
        ASSERT_NE(d.panel(), nullptr);
        EXPECT_TRUE(d.w.h().isShown(d.panel()));
        EXPECT_EQ(d.label("stampName"), c.name);
        EXPECT_EQ(d.label("stampDesc"), "What stamp " + std::to_string(c.id) + " is");
        EXPECT_EQ(d.label("abilityName"), c.ability);
        EXPECT_EQ(d.label("abilityValue"), c.value);
        EXPECT_EQ(d.label("stampCount"), c.count);
        EXPECT_EQ(d.icon(), "stamp_" + std::to_string(c.id) + ".png");
        auto* name = eng::test::FindNode<eng::Label>(d.panel(), "abilityName");
        auto* value = eng::test::FindNode<eng::Label>(d.panel(), "abilityValue");
        ASSERT_TRUE(name && value);
        // The value's place depends on the width of the name, so it has to be set after the name's
        // text and differs from stamp to stamp.
        EXPECT_FLOAT_EQ(value->position().x, name->contentSize().width + 20) << "20 points right of the name";
        // The pop-up must be closed between the cases. While it is open, another opening takes the
        // new id but leaves the old stamp's texts in place.
        PanelManager::GetInstance()->HidePanel(PanelType::StampDetailPanel);
        d.settle();
        EXPECT_EQ(d.panel(), nullptr);
    }
}

TEST(StampDetail, AStampWithoutItsRowOrNotOwnedKeepsThePlaceholders) {
    Detail d;
    ASSERT_TRUE(d.w.ready()) << d.w.error();
    stamp_world::GiveStamps({{777, 4}});
    // Owning a stamp without a row is reported once, when the list arrives, and not again for each
    // opening.
    EXPECT_EQ(eng::test::logCount("ERROR,stamp data is null, dataId:777"), 1u);
    // 777 is owned but has no row, 555 is neither owned nor known. Both end the same way, and the
    // four owned pieces of 777 are not counted on the label.
    for (int16_t id : {int16_t(777), int16_t(555)}) {
        SCOPED_TRACE(id);
        ShowStampDetailPanel(id);
        d.settle();
        ASSERT_NE(d.panel(), nullptr);
        EXPECT_TRUE(d.w.h().isShown(d.panel())) << "shown all the same";
        EXPECT_EQ(d.icon(), "stamp_field_atk_n.png");
        EXPECT_EQ(d.label("stampName"), "");
        EXPECT_EQ(d.label("stampCount"), "");
        PanelManager::GetInstance()->HidePanel(PanelType::StampDetailPanel);
        d.settle();
    }
}

using Lines = std::vector<std::string>;

TEST(StampDetail, AListInTheLobbyOpensItsFirstStampWithOneFlyInTheOthersStayNew) {
    Detail d;
    ASSERT_TRUE(d.w.ready()) << d.w.error();
    d.watchOpeners();
    // Given with true, the list opens the pop-up on its own; the test calls no opener here. Two
    // stamps arrive, and the first of them is the one shown.
    stamp_world::GiveStamps({{101, 2}, {102, 1}}, true);
    d.settle(20);
    ASSERT_NE(d.panel(), nullptr);
    EXPECT_EQ(d.panel()->GetStampDataId(), 101);
    EXPECT_EQ(d.label("stampCount"), "(per stamp x2)");
    // The order matters as well: the detail opens first and then starts the fly-in for the same
    // stamp.
    EXPECT_EQ(d.calls, (Lines{"ShowStampDetailPanel(101)", "ShowItemReceiveEffectPanel(9, 0, 101, 1)"}));
    EXPECT_TRUE(d.stamp(102)->IsNewItem()) << "the second stamp keeps its mark until its own detail";
    // While shown a second opening only takes the id: the widgets and the
    // first stamp stay, no fly-in for the second.
    d.calls.clear();
    ASSERT_TRUE(d.stamp(102));
    stamp_world::GiveStamps({{102, 4}}, true);
    d.settle(20);
    // The id and the texts now differ: the panel holds 102 while the label still names 101. Until
    // the pop-up is reopened, its id does not tell which stamp is on display.
    EXPECT_EQ(d.panel()->GetStampDataId(), 102);
    EXPECT_EQ(d.label("stampName"), "Stamp 101");
    EXPECT_EQ(d.calls, (Lines{"ShowStampDetailPanel(102)"}));
    EXPECT_TRUE(d.stamp(102)->IsNewItem());
    // Closed and opened again on the same stamp: shown, no second fly-in.
    PanelManager::GetInstance()->HidePanel(PanelType::StampDetailPanel);
    d.settle();
    d.calls.clear();
    // The first showing used up the new mark of 101, so this opening is expected to record the
    // detail alone.
    ShowStampDetailPanel(101);
    d.settle(20);
    EXPECT_EQ(d.label("stampName"), "Stamp 101");
    EXPECT_EQ(d.calls, (Lines{"ShowStampDetailPanel(101)"}));
}

TEST(StampDetail, AStampOfTheLoginListOpensWithoutAFlyIn) {
    Detail d;
    ASSERT_TRUE(d.w.ready()) << d.w.error();
    // Owned before the lobby: Update(..., initialLoad) never marked it.
    World::GetInstance()->GetUser()->GetStampManager()->Update(
        [] {
            StampProperty p;
            // Two 16-bit numbers, low byte first: stamp 101, then a count of 5.
            const uint8_t b[4] = {101, 0, 5, 0};
            p.LoadBytes(b, sizeof b);
            return p;
        }(),
        true);
    d.watchOpeners();
    ShowStampDetailPanel(101);
    d.settle(20);
    EXPECT_EQ(d.label("stampCount"), "(per stamp x5)");
    // The fly-in depends on the new mark, and a stamp from the initial load has none, so just the
    // opening is recorded.
    EXPECT_EQ(d.calls, (Lines{"ShowStampDetailPanel(101)"}));
}

// Only a list with a stamp opens the slot: an empty one (refused for its
// size by the message row) and one handed on without entries open nothing.
TEST(StampDetail, OnlyAListWithAStampOpensTheSlot) {
    Detail d;
    ASSERT_TRUE(d.w.ready()) << d.w.error();
    // Both bodies start with a 16-bit count. The first says 0. The second says 3 but holds just
    // two more bytes, less than the four that one stamp takes, so no entry can be read from it.
    const std::vector<std::vector<uint8_t>> bodies = {{0, 0}, {3, 0, 101, 0}};
    for (const auto& body : bodies) {
        // The size given to the packet is the body plus four bytes, so 6 and 8 for these two.
        PacketBase p(uint16_t(4 + body.size()), GameMessage::StampListNotify, body.data(), body.size());
        World::GetInstance()->ProcessPacket(&p);
        GameController::GetInstance()->ProcessPacket(&p);
        d.settle();
        EXPECT_EQ(d.panel(), nullptr) << body.size();
    }
}

// The description's look by text language: the long and the Japanese texts
// take a wider box centred on its line, the others the plain one.
TEST(StampDetail, TheDescriptionsLookFollowsTheTextLanguage) {
    Detail d;
    ASSERT_TRUE(d.w.ready()) << d.w.error();
    // Three looks are expected: Korean and traditional Chinese share the plain one, English and
    // Thai the wide one, and Japanese takes the wide box with a slightly larger font. The y value
    // is a share of the pop-up's height.
    const struct {
        int8_t language;
        float size, boxW, boxH, y;
        eng::TextVAlignment v;
    } cases[] = {
        {TEXT_LANGUAGE_KOREAN, 27, 560, 150, 0.5f, eng::TextVAlignment::TOP},
        {TEXT_LANGUAGE_CHINESE_TRADITIONAL, 27, 560, 150, 0.5f, eng::TextVAlignment::TOP},
        {TEXT_LANGUAGE_ENGLISH, 21, 570, 200, 0.53f, eng::TextVAlignment::CENTER},
        {TEXT_LANGUAGE_THAI, 21, 570, 200, 0.53f, eng::TextVAlignment::CENTER},
        {TEXT_LANGUAGE_JAPANESE, 22, 570, 200, 0.53f, eng::TextVAlignment::CENTER},
    };
    eng::test::TextLanguage textLanguage;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        // The language is set while the pop-up is closed, since the look is chosen on opening. For
        // the same reason each case closes it again at the end.
        textLanguage.Set(c.language);
        // A stamp that is not owned will do, because the description's look is set even when there
        // is no stamp to describe.
        ShowStampDetailPanel(555);
        d.settle();
        auto* desc = eng::test::FindNode<eng::Label>(d.panel(), "stampDesc");
        auto* popup = eng::test::FindNode(d.panel(), "popup");
        ASSERT_TRUE(desc && popup);
        EXPECT_FLOAT_EQ(desc->fontSize(), c.size);
        EXPECT_FLOAT_EQ(desc->box().width, c.boxW);
        EXPECT_FLOAT_EQ(desc->box().height, c.boxH);
        EXPECT_EQ(desc->vAlign(), c.v);
        // The position is measured against the pop-up's real height: 0.5 is its middle and 0.53
        // lies a little above it.
        EXPECT_FLOAT_EQ(desc->position().y, popup->contentSize().height * c.y);
        PanelManager::GetInstance()->HidePanel(PanelType::StampDetailPanel);
        d.settle();
    }
}

}  // namespace stamp_detail_test
