// The results list of an automatic run, fed answers as its owner hands them
// on: the rows of each step (failures, then the success), the gold and the
// scrolls in the cost box with its slots arranged by what was spent, the
// fill ended at an unknown scroll, a body that holds fewer records, and a
// refill that reuses the rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Upgrade/EnhancementResultPanel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Upgrade/UpgradeFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace {

using eng::test::PanelTest;
namespace uf = upgrade_fixtures;
using Lines = std::vector<std::string>;

struct ResultList : ::testing::Test {
    PanelTest<EnhancementResultPanel> t{[] { uf::addTexts(); }};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }

    // Runs no frame. Some tests read the rows straight after it, so SetData itself has to fill the
    // list.
    void feed(const std::vector<uint8_t>& body) {
        PacketBase p(GameMessage::EnhanceEquipmentRes, body.data(), body.size());
        t.panel()->SetData(&p);
    }
    Lines rows() const {
        Lines out;
        for (const eng::ui::Widget* row : eng::test::ListItemsOf(t.panel(), "list"))
            if (auto* l = eng::test::FindNode<eng::Label>(row, "text")) out.push_back(l->text());
        return out;
    }
    std::string label(const std::string& name) const {
        auto* l = t.node<eng::Label>(name);
        return l ? l->text() : "(hidden)";
    }
    // Each shown scroll slot as "picture count@place".
    Lines slots() const {
        // Places are fractions of the parent's width, so the expected figures do not depend on the
        // size of the box. A slot that is not shown is left out; a missing count gives "?" and -1.
        Lines out;
        for (const char* slot : {"scroll1", "scroll2"}) {
            auto* icon = t.node<eng::Sprite>(slot);
            if (!icon) continue;
            auto* count = t.node<eng::Label>(std::string(slot) + "Count");
            const float w = icon->parent()->contentSize().width;
            char place[32];
            std::snprintf(place, sizeof place, "@%.3f/%.3f", icon->position().x / w,
                          count ? count->position().x / w : -1.0f);
            out.push_back(icon->frameName() + " " + (count ? count->text() : "?") + place);
        }
        return out;
    }
};

TEST_F(ResultList, RowsAndCostsFollowTheRecords) {
    struct Case {
        const char* what;
        std::vector<uf::Step> steps;
        Lines rows;
        std::string gold;
        Lines slots;
    };
    // In the first case step 6 has 3 failures and a success and gives two rows, while step 7 has 2
    // failures and no success and gives one. Gold is 400 + 500 = 900 and scrolls 6 + 7 = 13. A
    // record with neither failure nor success gives no row, as in the accessory run. A single kind
    // of scroll takes the place 0.400/0.575, also when it is the high one; the second kind goes to
    // 0.740/0.870.
    const Case cases[] = {
        {"a step won after three failures, then one lost",
         {{6, 3, 1, 400, 2000, 6}, {7, 2, 0, 500, 2000, 7}},
         {"+6 failed (3 times)", "+6 success", "+7 failed (2 times)"},
         "900",
         {"enhancement_scroll.png 13@0.400/0.575"}},
        {"scrolls of both kinds",
         {{19, 0, 1, 1900, 2000, 19}, {20, 1, 1, 4000, 2120, 40}},
         {"+19 success", "+20 failed (1 times)", "+20 success"},
         "5900",
         {"enhancement_scroll.png 19@0.400/0.575", "enhancement_scroll_high.png 40@0.740/0.870"}},
        {"high scrolls alone",
         {{21, 0, 1, 2100, 2120, 21}},
         {"+21 success"},
         "2100",
         {"enhancement_scroll_high.png 21@0.400/0.575"}},
        {"an accessory run",
         {{3, 0, 1, 300, 2080, 3}, {4, 0, 0, 0, 2080, 0}},
         {"+3 success"},
         "300",
         {"icon_accessory_enhancement_scroll.png 3@0.400/0.575"}},
        {"an unknown scroll in the third record ends the fill there",
         {{6, 0, 1, 600, 2000, 6}, {7, 0, 1, 700, 2000, 7}, {8, 1, 1, 800, 2222, 8}, {9, 0, 1, 900, 2000, 9}},
         {"+6 success", "+7 success"},
         "2100",
         {"enhancement_scroll.png 13@0.400/0.575"}},
    };
    // The same panel is refilled for each case, so rows and totals must start from nothing. In the
    // last case the gold is 600 + 700 + 800 = 2100: the record with the unknown scroll still adds
    // its gold but no scrolls and no rows, and the fourth record is not reached.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        feed(uf::enhanceAnswer(true, c.steps));
        t.frame();
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(label("gold"), c.gold);
        EXPECT_EQ(slots(), c.slots);
        EXPECT_TRUE(t.panel()->isVisible());
    }
    EXPECT_EQ(eng::test::logCount("ERROR,invalid scroll id, 2222"), 1u);
}

TEST_F(ResultList, AnEmptyRunKeepsTheFirstSlotAsItStood) {
    // Leaves 4 accessory scrolls in the slot. The run after it spends nothing, so the rows and the
    // gold are emptied but the slot is not arranged again and keeps this picture and count.
    feed(uf::enhanceAnswer(true, {{4, 0, 1, 400, 2080, 4}}));
    feed(uf::enhanceAnswer(true, {{0, 0, 0, 0, 0, 0}}));
    t.frame();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(label("gold"), "0");
    EXPECT_EQ(slots(), Lines{"icon_accessory_enhancement_scroll.png 4@0.400/0.575"});
}

TEST_F(ResultList, FiftyRowsHoldTwentyFiveStepsAndARefillMakesNoNode) {
    std::vector<uf::Step> all;
    // Each step has one failure and a success, so 25 steps make 50 rows, and 25 times 10 gold
    // makes 250.
    for (int s = 1; s <= 25; ++s) all.push_back({int8_t(s), 1, 1, 10, 2000, 1});
    feed(uf::enhanceAnswer(true, all));
    t.frame();
    ASSERT_EQ(rows().size(), 50u);
    EXPECT_EQ(rows().back(), "+25 success");
    EXPECT_EQ(label("gold"), "250");
    int before = 0;
    // Adds up the objects of all types, so a new node of whatever type raises the figure. No frame
    // runs before the second count, so objects released at a frame's end cannot offset new ones.
    for (auto& [type, count] : t.h().liveObjects()) before += count;
    feed(uf::enhanceAnswer(true, {{2, 0, 1, 5, 2000, 1}}));
    int after = 0;
    for (auto& [type, count] : t.h().liveObjects()) after += count;
    EXPECT_EQ(after, before) << "the rows are reused";
    EXPECT_EQ(rows(), Lines{"+2 success"}) << "the rows of the first run are gone";
}

TEST_F(ResultList, ABodyThatHoldsFewerRecordsGivesFewerAndTheExitCloses) {
    // The flag, one record and half of the next.
    std::vector<uint8_t> body = uf::enhanceAnswer(true, {{6, 0, 1, 600, 2000, 6}, {7, 0, 1, 700, 2000, 7}});
    // One flag byte, 18 bytes for the first record and 9 of the next one's 18. The fill takes
    // whole records, so step 7 and its 700 gold are left out.
    body.resize(1 + 18 + 9);
    feed(body);
    EXPECT_EQ(rows(), Lines{"+6 success"});
    EXPECT_EQ(label("gold"), "600");
    // An empty body lacks even the flag; it still has to clear the rows of the fill before.
    feed({});
    EXPECT_TRUE(rows().empty());
    feed(uf::enhanceAnswer(true, {{3, 0, 1, 300, 2000, 3}}));
    t.panel()->UpdateUi(0);
    EXPECT_EQ(rows(), Lines{"+3 success"}) << "nothing pending: nothing changes";
    ASSERT_TRUE(t.tap("exit"));
    EXPECT_FALSE(t.panel()->isVisible());
    EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_POPUP")});
}

}  // namespace
