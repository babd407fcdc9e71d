// The auto-play switches: each box's toggle rule on the stored byte, the
// marks, the report to the arena server with all three reported switches
// (dash never reported), attack and dash locked in a raid, and a new dialog
// after closing that follows the stored values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/ShowAutoOptionPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "framework/Main/GameManager.h"
#include "tests/game/Dialogs/DialogTestParts.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"

namespace {

using Lines = std::vector<std::string>;
using eng::test::PanelTest;

// Stores four switch bytes, opens the dialog, taps a box and compares the bytes, the marks and
// what reached the arena server. The order matters: the bytes are stored before the opening, the
// raid is set after it, and the count of sent requests is taken just before the tap. The expected
// report is built from the switches after the tap.
StoredData& autoStored() { return *GameManager::GetInstance()->GetStoredData(); }

// attack, potion, dash, skill.
struct Switches {
    // A byte above 0 counts as on and anything else as off, so 5 and 7 are on and -3 is off.
    int8_t attack, potion, dash, skill;
};
void store(const Switches& s) {
    autoStored().SaveAttackMode(s.attack);
    autoStored().SaveAutoPotionEnable(s.potion);
    autoStored().SaveAutoDashEnable(s.dash);
    autoStored().SaveAutoSkillEnable(s.skill);
}
Switches stored() {
    const StoredSettings& v = autoStored().GetSettings();
    return {v.attackMode, v.autoPotionEnable, v.autoDashEnable, v.autoSkillEnable};
}
// The dash keeps its place in the body but is written as 00 whatever its value: {1, 1, 1, 1} gives
// the bytes 01 01 00 01.
std::string report(const Switches& s) {
    return std::to_string(ArenaMessage::ChangeAttackModeReq) + " " + rowkit::h8(s.attack) + rowkit::h8(s.potion) +
           "00" + rowkit::h8(s.skill);
}

TEST(AutoOption, EachBoxTogglesItsStoredByteShowsItsMarkAndReports) {
    // A toggle writes 0 for a byte above 0 and 1 otherwise, so 5 becomes 0 and -3 becomes 1. The
    // other three bytes must stay as they were.
    struct Case {
        const char* box;
        bool raid;
        Switches before, after;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"attack", false, {5, 1, 0, 0}, {0, 1, 0, 0}, true},
        {"attack", false, {-3, 0, 1, 1}, {1, 0, 1, 1}, true},
        {"potion", false, {1, 0, 0, 1}, {1, 1, 0, 1}, true},
        {"dash", false, {1, 1, 0, 1}, {1, 1, 1, 1}, false},
        {"skill", false, {0, 0, 0, 7}, {0, 0, 0, 0}, true},
        {"attack", true, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {"dash", true, {0, 0, 1, 0}, {0, 0, 1, 0}, false},
        {"potion", true, {0, 0, 0, 0}, {0, 1, 0, 0}, true},
        {"skill", true, {0, 0, 0, 0}, {0, 0, 0, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + (c.raid ? " in a raid" : ""));
        PanelTest<ShowAutoOptionPanel> t(PanelType::ShowAutoOptionPanel, [&](PanelManager&) {
            store(c.before);
            ShowAutoAttackOption();
        });
        ASSERT_TRUE(t.ready()) << t.error();
        // The dialog is already open at this point, so the lock has to be judged when the box is
        // tapped and not when the dialog is built.
        if (c.raid) World::GetInstance()->SetGameType(GameType::Raid);
        // Requests sent before the tap are skipped by starting the comparison at this count.
        const size_t from = t.world().sent("arena").size();
        ASSERT_TRUE(t.tap(c.box));
        t.frame(3);
        const Switches now = stored();
        // Compared as ints, because int8_t values would print as characters in a failure.
        EXPECT_EQ(std::vector<int>({now.attack, now.potion, now.dash, now.skill}),
                  std::vector<int>({c.after.attack, c.after.potion, c.after.dash, c.after.skill}));
        const Switches shown = c.after;
        // A mark that is off is absent from the panel, not merely hidden.
        EXPECT_EQ(t.node("attackMark") != nullptr, shown.attack > 0);
        EXPECT_EQ(t.node("potionMark") != nullptr, shown.potion > 0);
        EXPECT_EQ(t.node("dashMark") != nullptr, shown.dash > 0);
        EXPECT_EQ(t.node("skillMark") != nullptr, shown.skill > 0);
        EXPECT_EQ(eng::test::SentRequests(t.world(), "arena", from), c.reported ? Lines{report(c.after)} : Lines{});
        // In a raid the potion and skill boxes still work, so the notice must appear for attack
        // and dash and for neither of the others.
        const bool locked = c.raid && (std::string(c.box) == "attack" || std::string(c.box) == "dash");
        EXPECT_EQ(dialog_test::Said(t.h(), "RAID_AUTO_MODE_DESC"), locked);
    }
}

TEST(AutoOption, ClosedItIsBuiltAnewAndItsMarksFollowTheStoredValues) {
    PanelTest<ShowAutoOptionPanel> t(PanelType::ShowAutoOptionPanel, [](PanelManager&) {
        store({1, 0, 0, 0});
        ShowAutoAttackOption();
    });
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_TRUE(t.tap("confirm"));
    EXPECT_EQ(t.panel(), nullptr);
    // The new values reverse attack, potion and dash, so a dialog that had kept its old marks
    // would fail below.
    store({0, 1, 1, 0});
    ShowAutoAttackOption();
    t.frame();
    ASSERT_NE(t.panel(), nullptr);
    EXPECT_EQ(t.node("attackMark"), nullptr);
    EXPECT_NE(t.node("potionMark"), nullptr);
    EXPECT_NE(t.node("dashMark"), nullptr);
    EXPECT_EQ(t.node("skillMark"), nullptr);
}

}  // namespace
