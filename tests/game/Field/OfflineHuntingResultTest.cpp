// The offline hunting result on the logged-in player, from wire-exact
// result notifications the test peer sends and the game connection keeps:
// the sums, the equipment lines from the top, the materials that have both
// an id and a count, the time texts, the field, what is not reported and
// what a short or unknown entry does; and the first arrival in the lobby
// showing it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Field/OfflineHuntingResultPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/TutorialScripts.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Field/OfflineHuntingTables.h"
#include "tests/support/LabelStyle.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace offline_hunting_result_test {

using namespace offline_hunting_tables;
using eng::test::FindNode;
using eng::test::WorldPlayer;
using Result = eng::test::PanelTest<OfflineHuntingResultPanel>;

// The 40 bytes of the result notification, field by field.
struct Body {
    // The members stand in wire order: 8 + 4 + 6 + 6 + 8 + 2 + 4 + 2 = 40 bytes. Those a test
    // leaves alone go out as zero.
    int64_t gold = 0;
    int32_t exp = 0;
    // Parallel arrays: counts[i] belongs to materials[i]. On the wire the three ids come first,
    // then the three counts, not pair by pair.
    int16_t materials[3] = {}, counts[3] = {};
    // Counts by grade: index 1 is shown as Normal, 2 as Rare and 3 as Unique. Index 0 has no line
    // in the report.
    int16_t equipment[4] = {};
    int16_t unread = 0;
    int32_t minutes = 0;
    int16_t further = 0;

    // The result as one line of the test peer's script, ended by a newline so that further steps
    // can be appended. The inner function writes one array with spaces between its values: 2010,
    // 0, 2050 becomes "i16:2010 i16:0 i16:2050".
    std::string step() const {
        auto run = [](const int16_t* v, int n) {
            std::string s;
            for (int i = 0; i < n; ++i) s += (i ? " i16:" : "i16:") + std::to_string(v[i]);
            return s;
        };
        return "send 411 i64:" + std::to_string(gold) + " i32:" + std::to_string(exp) + " " + run(materials, 3) +
               " " + run(counts, 3) + " " + run(equipment, 4) + " i16:" + std::to_string(unread) +
               " i32:" + std::to_string(minutes) + " i16:" + std::to_string(further) + "\n";
    }
};

// A returning player whose game server reported that result, and whose
// offline field is offlineRegion.
WorldPlayer returning(const Body& body, int16_t offlineRegion = 0) {
    WorldPlayer p = WorldPlayer::Default();
    p.afterLists = body.step();
    // The region message follows the result in the script. With 0 no such message is sent, and the
    // report then shows its text for no offline field.
    if (offlineRegion) p.afterLists += "send 409 i16:" + std::to_string(offlineRegion) + "\n";
    return p;
}

// Has to run before the panel is filled, as the refresh formats its lines from these texts.
void resultTexts() {
    AddFieldPopupTexts();
    AddTexts({{"OFFLINE_FIELD_RESULT", "Hunted %d minutes"},
              {"OFFLINE_FIELD_RESULT_TIME", "%d min"},
              {"OFFLINE_FIELD_INFO_NOT_SELECTED", "No offline field"},
              {"CHARACTER_TAB_EQUIPMENT", "Equipment"},
              {"COMMON_COUNTING_FORMAT", "x%d"},
              {"FIELD_DIFFICULTY_2", "Hard"},
              {"REGION_NAME_102", "Old Mill"}});
}

// Opens the report from the notification the controller kept when it came in, not from one built
// here, so the way through the connection is tested too. The local packet lives until the call
// returns.
void openKept() {
    resultTexts();
    const PacketBase kept = GameController::GetInstance()->GetOfflineHuntingResultPacket();
    ShowOfflineHuntingResult(&kept);
}

// Searches below the node given. The material rows share the names "name" and "count", so a row
// has to be passed to read its own texts.
std::string text(const eng::Node* p, const std::string& name) {
    const auto* l = FindNode<eng::Label>(p, name);
    return l ? l->text() : "(none)";
}

// The shown equipment lines, top first, with their colours.
std::vector<std::string> lines(Result& t) {
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i) {
        // The label is used without a null check: equip0 to equip3 have to exist even when hidden.
        // Numbers run from the top, so equip0 holds the highest grade reported.
        const auto* l = FindNode<eng::Label>(t.panel(), "equip" + std::to_string(i));
        if (!l->isVisible()) continue;
        const eng::Color4B c = l->textColor();
        // Text and colour in one string, as in "[Rare]Equipment x2 0,153,255"; alpha is left out.
        out.push_back(l->text() + " " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
    }
    return out;
}

// The shown material rows: "name count".
std::vector<std::string> materials(Result& t) {
    std::vector<std::string> out;
    for (int i = 0; i < OfflineHuntingResultPanel::kMaterialRows; ++i) {
        const eng::Node* row = FindNode(t.panel(), "material" + std::to_string(i));
        // Hidden rows are skipped, so the result lists the visible ones without gaps. A visible
        // row whose texts are empty still counts, as " ".
        if (row->isVisible()) out.push_back(text(row, "name") + " " + text(row, "count"));
    }
    return out;
}

TEST(OfflineHuntingResult, TheReportShowsWhatTheResultHolds) {
    struct Case {
        const char* what;
        Body body;
        std::string gold, exp;
        std::vector<std::string> lines, materials;
    };
    // Has a gap in both lists: the second material has no id and the Normal grade no count. The
    // report has to close up, with Rare and Unique one above the other and "Guild coin x2" right
    // after "Soul stone x5".
    Body full;
    full.gold = 1234567;
    full.exp = 500;
    full.materials[0] = 2010, full.counts[0] = 5;
    full.materials[1] = 0, full.counts[1] = 3;  // no id: skipped
    full.materials[2] = 2050, full.counts[2] = 2;
    full.equipment[0] = 9;  // index 0 is not shown
    full.equipment[2] = 2;
    full.equipment[3] = 1;
    full.minutes = 95;
    Body unique;
    unique.exp = 300;
    unique.equipment[3] = 4;
    unique.materials[0] = 1400;  // no count: skipped
    // The same id twice, once without a count and once with 7, has to give one row, so the count
    // decides and not the id alone.
    unique.materials[1] = 1400, unique.counts[1] = 7;
    unique.minutes = 12;
    Body further;
    further.further = 3;
    further.equipment[1] = 6;
    // Ten hours stay "600 min": the time texts take plain minutes.
    further.minutes = 600;
    const Case cases[] = {
        {"sums, two grades, two materials", full, "1,234,567", "500",
         {"[Rare]Equipment x2 0,153,255", "[Unique]Equipment x1 247,178,57"},
         {"Soul stone x5", "Guild coin x2"}},
        {"only unique, experience without gold", unique, "0", "300", {"[Unique]Equipment x4 247,178,57"},
         {"Equipment coin x7"}},
        {"nothing earned but the further count", further, "0", "0", {"[Normal]Equipment x6 255,255,255"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case logs in anew, since the result reaches the game through the peer's script for
        // that player.
        Result t(PanelType::OfflineHuntingResultPanel, [](PanelManager&) { openKept(); }, returning(c.body));
        ASSERT_TRUE(t.ready()) << t.error();
        EXPECT_TRUE(t.panel()->HasReported());
        EXPECT_EQ(text(t.panel(), "title"), "Hunted " + std::to_string(c.body.minutes) + " minutes");
        EXPECT_EQ(text(t.panel(), "timeValue"), std::to_string(c.body.minutes) + " min");
        EXPECT_EQ(text(t.panel(), "gold"), c.gold);
        EXPECT_EQ(text(t.panel(), "exp"), c.exp);
        EXPECT_EQ(lines(t), c.lines);
        EXPECT_EQ(materials(t), c.materials);
        EXPECT_EQ(FindNode<eng::ui::ListView>(t.panel(), "materials")->scrolledPercent(
                      eng::ui::ScrollView::Direction::VERTICAL), 0)
            << "the list at its top, the first rows in view";
        // returning got no region here, so there is no offline field, and the text and the default
        // picture stand in for it.
        EXPECT_EQ(text(t.panel(), "fieldValue"), "No offline field");
        EXPECT_EQ(FindNode<eng::Sprite>(t.panel(), "fieldImage")->frameName(), "stage_beginnermap.png");
        ASSERT_TRUE(t.tap("confirm"));
        EXPECT_EQ(t.sounds(), std::vector<std::string>{Result::sound("SOUND_EFFECT_BUTTON")});
        // Confirm closes the panel and empties its slot, so nothing may be read from the panel
        // after the tap.
        EXPECT_EQ(t.panel(), nullptr);
    }
}

// The title and the material rows in the plain black outline, the boxes'
// texts in the brown one.
TEST(OfflineHuntingResult, EachTextTakesTheSizeAndOutlineItsLayoutGives) {
    // Filled so that the labels below have something to show: gold, one material, one Unique
    // piece, which takes equip0, and a time.
    Body body;
    body.gold = 10;
    body.materials[0] = 2010, body.counts[0] = 5;
    body.equipment[3] = 1;
    body.minutes = 30;
    Result t(PanelType::OfflineHuntingResultPanel, [](PanelManager&) { openKept(); }, returning(body));
    ASSERT_TRUE(t.ready()) << t.error();
    // The form TextStyleOf gives: the outline's red, green, blue and alpha, then its width after
    // the slash. The font size goes before it as "fs=".
    const std::string black = "outline=0,0,0,255/1", brown = "outline=73,29,17,255/1";
    const eng::Node* row = FindNode(t.panel(), "material0");
    ASSERT_NE(row, nullptr);
    // Each label is named with the node to search under, because "name", "count" and "fatigue"
    // belong to a material row.
    const struct {
        const eng::Node* under;
        const char* name;
        std::string style;
    } labels[] = {
        {t.panel(), "title", "fs=30 " + black},
        {row, "name", "fs=23 " + black},
        {row, "count", "fs=23 " + black},
        {row, "fatigue", "fs=27 " + black},
        {t.panel(), "timeValue", "fs=25 " + brown},
        {t.panel(), "fieldValue", "fs=25 " + brown},
        {t.panel(), "equip0", "fs=25 " + brown},
        {t.panel(), "gold", "fs=25 " + brown},
        {t.panel(), "exp", "fs=25 " + brown},
    };
    for (const auto& l : labels) EXPECT_EQ(eng::test::TextStyleOf(FindNode<eng::Label>(l.under, l.name)), l.style) << l.name;
}

// The zero-filled copy before any notification, or a result of nothing.
TEST(OfflineHuntingResult, NothingToReportLeavesANewPanelHiddenWithOnlyItsTitleChanged) {
    // The panel is expected to stay hidden, so the test runs the world itself and takes the panel
    // from its slot.
    eng::test::WorldFixture w(returning(Body{}), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    openKept();
    w.frame();
    auto* p = dynamic_cast<OfflineHuntingResultPanel*>(
        PanelManager::GetInstance()->GetPanel(PanelType::OfflineHuntingResultPanel));
    ASSERT_NE(p, nullptr) << "built and kept in its slot";
    EXPECT_FALSE(p->isVisible());
    EXPECT_FALSE(p->HasReported());
    EXPECT_EQ(text(p, "title"), "Hunted 0 minutes");
    // The title is written before the check for something to report and the rest after it, so the
    // gold is still empty and the equipment line still has the text it was built with.
    EXPECT_EQ(text(p, "gold"), "");
    EXPECT_EQ(text(p, "equip0"), "grade xN");
    // The next result that reports something fills the same panel and shows it.
    PacketBuilder b(GameMessage::OfflineHuntingResultNotify);
    // Written out in wire order to the full 40 bytes: 10 gold, no experience, eleven 16-bit zeros
    // for materials, counts, equipment and the unread field, 3 minutes, and the last count.
    b.i64(10).i32(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i32(3).i16(0);
    const PacketBase next = b.packet();
    ShowOfflineHuntingResult(&next);
    w.frame();
    // The same pointer as before: the hidden panel is used again, not replaced by a second one.
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::OfflineHuntingResultPanel), p);
    EXPECT_TRUE(w.h().isShown(p));
    EXPECT_EQ(text(p, "gold"), "10");
}

TEST(OfflineHuntingResult, TheOfflineFieldShowsItsPicturesDifficultyAndName) {
    Body body;
    body.gold = 77;
    body.minutes = 30;
    Result t(PanelType::OfflineHuntingResultPanel, [](PanelManager&) {
        // The region row has to be there before the report opens, because the refresh looks up the
        // offline field in it for pictures, difficulty and name.
        AddRegion(102, kField, "FIELD_DIFFICULTY_HARD");
        openKept();
    }, returning(body, 102));
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(text(t.panel(), "fieldValue"), "[Hard] Old Mill");
    EXPECT_EQ(FindNode<eng::Sprite>(t.panel(), "fieldImage")->frameName(), "map_102.png");
    EXPECT_EQ(FindNode<eng::Sprite>(t.panel(), "bossIcon")->frameName(), "boss_102.png");
}

// An offline field without a region row stops the refresh after the time
// texts; a material without a grocery row keeps its row as it was.
TEST(OfflineHuntingResult, MissingRowsAreLoggedAndTheReportStillShowsAndCloses) {
    Body body;
    body.gold = 5;
    body.minutes = 40;
    // 9876 has no grocery row, while 2010 after it has one. One bad material must not stop those
    // that follow.
    body.materials[0] = 9876, body.counts[0] = 2;
    body.materials[1] = 2010, body.counts[1] = 1;
    Result t(PanelType::OfflineHuntingResultPanel, [](PanelManager&) { openKept(); }, returning(body, 1999));
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(eng::test::logCount("ERROR,invalid grocery data, groceryId:9876"), 1u);
    EXPECT_EQ(eng::test::logCount("ERROR,invalid region id, regionId:1999"), 1u);
    // The first row is visible with empty name and count, which materials() joins to a single
    // space.
    EXPECT_EQ(materials(t), (std::vector<std::string>{" ", "Soul stone x1"}));
    EXPECT_EQ(text(t.panel(), "timeValue"), "40 min");
    EXPECT_EQ(text(t.panel(), "fieldValue"), "Time") << "the field texts stay as built";
    ASSERT_TRUE(t.tap("confirm"));
    EXPECT_EQ(t.panel(), nullptr);
}

TEST(OfflineHuntingResult, AResultShorterThanItsFortyBytesIsLoggedAndDropped) {
    eng::test::WorldFixture w(WorldPlayer::Default(), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    resultTexts();
    PacketBuilder b(GameMessage::OfflineHuntingResultNotify);
    // 8 + 4 + 4 * 2 = 20 bytes, half of a full result. It carries gold and experience, so a reader
    // that took what is there would have something to show.
    b.i64(1000).i32(50).i16(2010).i16(0).i16(0).i16(4);
    const PacketBase shortResult = b.packet();
    ShowOfflineHuntingResult(&shortResult);
    w.frame();
    EXPECT_EQ(eng::test::logCount("ERROR,short offline hunting result, size:20"), 1u);
    const PanelBase* p = PanelManager::GetInstance()->GetPanel(PanelType::OfflineHuntingResultPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isVisible());
    // Unlike a complete result of nothing, which sets the title to "Hunted 0 minutes", a short one
    // is refused before the title is touched.
    EXPECT_EQ(text(p, "title"), "") << "not refreshed";
}

TEST(OfflineHuntingResult, InJapaneseTheTitleSitsALittleLeft) {
    for (int8_t language : {TEXT_LANGUAGE_ENGLISH, TEXT_LANGUAGE_JAPANESE}) {
        Body body;
        // One gold is enough for the panel to count as having something to report and be shown.
        body.gold = 1;
        Result t(PanelType::OfflineHuntingResultPanel, [&](PanelManager&) {
            // Before openKept, since that call adds the texts and builds the panel, and the
            // title's place depends on the language.
            TextManager::GetInstance()->Init(language);
            openKept();
        }, returning(body));
        ASSERT_TRUE(t.ready()) << t.error();
        // On a width of 895 the title stands at 447.5, and in Japanese at 443.025, about four and
        // a half units further left.
        EXPECT_FLOAT_EQ(FindNode(t.panel(), "title")->position().x,
                        float(895 * (language == TEXT_LANGUAGE_JAPANESE ? 0.495 : 0.5)));
    }
}

// A returning player whose game server reported a result before the lobby
// sees it on the first arrival in the lobby, once the region tutorial is
// behind them; before that tutorial the arrival shows nothing.
TEST(OfflineHuntingResult, TheFirstArrivalInTheLobbyShowsTheResultOnceTheRegionTutorialIsDone) {
    Body body;
    body.gold = 5000;
    body.exp = 120;
    body.minutes = 95;
    for (bool tutorialDone : {true, false}) {
        SCOPED_TRACE(tutorialDone ? "region tutorial done" : "region tutorial ahead");
        WorldPlayer player = WorldPlayer::Default();
        // The result goes into the script before the world is entered, not after the lists as in
        // returning, so that the controller already keeps it when the lobby appears.
        player.beforeWorld = body.step();
        eng::test::WorldOptions options;
        // Texts and tutorial state are set before the world is entered, because the arrival itself
        // opens the report. This test does not call openKept.
        options.beforeWorld = [tutorialDone](eng::test::Headless&) {
            resultTexts();
            StoredData* stored = GameManager::GetInstance()->GetStoredData();
            // The other case saves nothing and relies on the player starting with this tutorial
            // still ahead.
            if (tutorialDone) stored->SaveTutorial(TUTORIAL_REGION_SELECTION);
        };
        eng::test::WorldFixture w(player, eng::test::WorldStage::InWorld, options);
        ASSERT_TRUE(w.ready()) << w.error();
        w.frame();
        auto* panel = dynamic_cast<OfflineHuntingResultPanel*>(
            PanelManager::GetInstance()->GetPanel(PanelType::OfflineHuntingResultPanel));
        if (!tutorialDone) {
            // Either way will do before the tutorial: no panel in the slot, or one that is built
            // but hidden.
            EXPECT_TRUE(panel == nullptr || !panel->isVisible());
            continue;
        }
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(text(panel, "title"), "Hunted 95 minutes");
        EXPECT_EQ(text(panel, "gold"), "5,000");
        EXPECT_EQ(text(panel, "exp"), "120");
    }
}

}  // namespace offline_hunting_result_test
