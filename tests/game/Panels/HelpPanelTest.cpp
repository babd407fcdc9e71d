// The help pop-up over a help list of its own: the rows of exactly the
// topic in file order, icon rows scaled to a longer side of 60 without a
// title, the title fit and fixed scales, the font sizes given, the left
// titles of the raid auction, the per-language rows and the 30 rows kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Panels/HelpPanel.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Scenes/SceneType.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Sprite.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelFind.h"
#include "tests/support/TextLanguage.h"

namespace {

using eng::test::GameInScene;

// 35 rows of "many", more than the pop-up keeps.
constexpr int kManyRows = 35;

// Runs the help pop-up in a headless game whose assets carry a help list written by the test, and
// reads back the rows it shows. The asset copy is made while the fixture is constructed, so the
// game starts with that list; SetUp then fixes the language and adds the texts the rows refer to.
// ShowHelp names the topic, title scale and font sizes, and the pop-up fills rows from a fixed
// pool and lists the ones it needs. An open pop-up does not change its rows, so tests that need
// new ones close it first. This function builds one entry of the list.
std::string helpEntry(const std::string& scene, const std::string& name, const std::string& desc,
                      const std::string& icon) {
    return "<entry><scene>" + scene + "</scene><name_alias>" + name + "</name_alias><desc_alias>" + desc +
           "</desc_alias><icon_img>" + icon + "</icon_img></entry>";
}

// The run's assets with a help list of this test's rows.
std::string assetsWithHelp(const eng::test::TempDir& dir) {
    // The game takes a single asset root, so the full assets are copied and not just the help
    // list. The copy comes before the write, so the help.xml left in place is the test's own.
    std::filesystem::copy(eng::test::sourceDir() + "/assets/", dir.path, std::filesystem::copy_options::recursive);
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><help>";
    // Rows of "raid" are mixed with "raid_auction" and with "raid " ending in a space. A match by
    // prefix or with trimmed names would let those in and show up in the first test.
    xml += helpEntry("raid", "HELP_RAID_SHORT", "HELP_RAID_DESC_1", "");
    xml += helpEntry("raid_auction", "HELP_AUCTION", "HELP_AUCTION_DESC", "");
    xml += helpEntry("raid", "HELP_RAID_ICON", "HELP_RAID_DESC_2", "icon_raid.png");
    xml += helpEntry("raid", "HELP_RAID_LONG", "HELP_RAID_DESC_LONG", "");
    xml += helpEntry("raid ", "HELP_NOT_RAID", "HELP_NOT_RAID", "");
    for (int i = 0; i < kManyRows; ++i)
        xml += helpEntry("many", "HELP_MANY_" + std::to_string(i), "HELP_MANY_DESC", "");
    xml += "</help>";
    dir.write("help.xml", xml);
    return dir.path;
}

eng::test::HeadlessConfig helpConfig(const eng::test::TempDir& dir) {
    eng::test::HeadlessConfig c = eng::test::gameConfig();
    c.assetRoot = assetsWithHelp(dir);
    return c;
}

struct Help : ::testing::Test {
    eng::test::TempDir dir;
    // Built from dir, which is declared above it: the directory must exist before the game starts
    // and is removed only after the game is gone.
    GameInScene game{SceneType::World, helpConfig(dir)};
    eng::test::TextLanguage language;
    PanelManager* pm = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        pm = PanelManager::GetInstance();
        TextManager* tm = TextManager::GetInstance();
        // Row widths and font sizes differ by language, and the fitted scales expected below
        // depend on them, so the language is fixed before anything is shown.
        language.Set(TEXT_LANGUAGE_KOREAN);
        tm->Add({"HELP_RAID_SHORT", "Raid"});
        tm->Add({"HELP_RAID_LONG", "The raid boss and its rewards explained at length"});
        tm->Add({"HELP_RAID_ICON", "Icon row title"});
        tm->Add({"HELP_AUCTION", "Auction"});
        tm->Add({"HELP_RAID_DESC_1", "First raid text"});
        tm->Add({"HELP_RAID_DESC_2", "Second raid text"});
        // One long word without spaces, wide enough to make the description shrink.
        tm->Add({"HELP_RAID_DESC_LONG", std::string(400, 'w')});
    }
    // Looked up afresh on each call, because the pop-up is gone after it is closed and the result
    // is null then.
    HelpPanel* help() const { return dynamic_cast<HelpPanel*>(pm->GetPanel(PanelType::HelpPanel)); }
    // Closes the pop-up and runs one frame before showing it again, since a ShowHelp on an open
    // pop-up would leave the old rows in place.
    void reopen(const std::string& topic, float titleScale, int16_t titleSize, int16_t descSize) {
        pm->HidePanel(PanelType::HelpPanel);
        game.h.step(1);
        ShowHelp(topic, titleScale, titleSize, descSize);
        ASSERT_NE(help(), nullptr);
    }
    eng::ui::ListView* list() const { return eng::test::FindNode<eng::ui::ListView>(help(), "list"); }
    // The nodes of the pool's row i, listed or not.
    struct Row {
        eng::ui::Widget* row;
        eng::Sprite* icon;
        eng::Label* title;
        eng::Label* description;
    };
    Row rowAt(size_t i) const {
        // Reads from the pool and not from the list, so it also works for rows that the current
        // topic does not use.
        eng::ui::Widget* w = help()->Rows().At(i);
        return {w, eng::test::FindNode<eng::Sprite>(w, "icon"), eng::test::FindNode<eng::Label>(w, "title"),
                eng::test::FindNode<eng::Label>(w, "description")};
    }
    // The rows in the list, by their description text.
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        // The list holds bare widgets, so each is matched by pointer against the pool to find its
        // description. The outer loop follows the list, which keeps the result in display order.
        for (eng::ui::Widget* w : list()->items()) {
            for (size_t i = 0; i < HelpPanel::kRowCount; ++i)
                if (rowAt(i).row == w) out.push_back(rowAt(i).description->text());
        }
        return out;
    }
};

TEST_F(Help, TheTopicsRowsOnlyInFileOrderWithIconRowsScaledAndUntitled) {
    ShowHelp("raid", 1.0f, 0, 0);
    ASSERT_NE(help(), nullptr);
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(listed(), (std::vector<std::string>{"First raid text", "Second raid text", std::string(400, 'w')}))
        << "not raid_auction, not \"raid \"";
    // Index 1 because the auction row between the two raid rows is skipped and takes no place in
    // the pool.
    const Row icon = rowAt(1);
    EXPECT_TRUE(icon.icon->isVisible());
    // Its name does have a text, "Icon row title", so the blank proves that an icon row drops its
    // title.
    EXPECT_EQ(icon.title->text(), "");
    EXPECT_EQ(icon.icon->frameName(), "icon_raid.png");
    const eng::Size s = icon.icon->contentSize();
    // The longer side decides the scale: a 120 by 80 picture would be scaled by 0.5 to reach 60.
    EXPECT_FLOAT_EQ(std::max(s.width, s.height) * icon.icon->scaleX(), HelpPanel::kIconSide);
    const Row plain = rowAt(0);
    EXPECT_FALSE(plain.icon->isVisible());
    EXPECT_EQ(plain.title->text(), "Raid");
}

TEST_F(Help, TitleFitAndFixedScaleAndTheFontSizesGiven) {
    struct Case {
        float titleScale;
        int16_t titleSize, descSize;
        float shortScale, longScale;  // of the titles "Raid" and the long one
        float descScale;              // of the long description
    };
    // A title scale of 1 means fit to the column, and another value is applied as it stands. A
    // title font size overrides both, so 0.8 with size 28 leaves the scale at 1. The description
    // does not follow the title scale: it shrinks to 0.9 unless it has a font size of its own.
    const Case cases[] = {
        {1.0f, 0, 0, 1.0f, 0.9f, 0.9f},     // fit: only the wide title shrinks
        {0.87f, 0, 0, 0.87f, 0.87f, 0.9f},  // fixed, whatever the width
        {1.0f, 0, 20, 1.0f, 0.9f, 1.0f},    // a description size keeps scale 1
        {0.8f, 28, 0, 1.0f, 1.0f, 0.9f},    // a title size, no scaling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.titleScale) + " " + std::to_string(c.titleSize) + " " + std::to_string(c.descSize));
        reopen("raid", c.titleScale, c.titleSize, c.descSize);
        const Row shortRow = rowAt(0);
        const Row longRow = rowAt(2);
        EXPECT_FLOAT_EQ(shortRow.title->scaleX(), c.shortScale);
        EXPECT_FLOAT_EQ(longRow.title->scaleX(), c.longScale);
        EXPECT_FLOAT_EQ(longRow.description->scaleX(), c.descScale);
        // Zero means that no size was given, so there is nothing to compare the font size with.
        if (c.titleSize > 0) { EXPECT_FLOAT_EQ(longRow.title->fontSize(), c.titleSize); }
        if (c.descSize > 0) { EXPECT_FLOAT_EQ(longRow.description->fontSize(), c.descSize); }
        // A title in the middle of its column.
        EXPECT_EQ(shortRow.title->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    }
}

TEST_F(Help, AHelpButtonOpensItsTopicAtTheTitleScaleItWasGiven) {
    // "Raid" is short enough to stay at scale 1 when fitted, so finding 0.87 on it later shows
    // that the button passed its own scale on.
    BuiltNodes n = BuildNodes(game.scene(), {HelpButtonRow("raid", {0.5f, 0.5f}, 10000, 0.87f)});
    auto* button = n.Get<eng::ui::Button>("help");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->localZOrder(), 10000);
    EXPECT_EQ(help(), nullptr);
    ASSERT_TRUE(game.h.tap(button));
    ASSERT_NE(help(), nullptr);
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(listed(), (std::vector<std::string>{"First raid text", "Second raid text", std::string(400, 'w')}));
    EXPECT_FLOAT_EQ(rowAt(0).title->scaleX(), 0.87f) << "the scale given, not a fit";
    // The button was added to the game's scene, not to the pop-up, so the test takes it out
    // itself.
    button->removeFromParent();
}

TEST_F(Help, RaidAuctionTitlesStandAtTheLeftEdge) {
    ShowHelp("raid_auction", 1.0f, 0, 0);
    ASSERT_NE(help(), nullptr);
    const Row r = rowAt(0);
    const eng::Size row = r.row->contentSize();
    EXPECT_EQ(r.title->anchorPoint(), eng::Vec2(0, 0.5f));
    // The other topics centre their titles; here the anchor is on the left edge and the title
    // starts at half a percent of the row width, 4.55 for a row of 910.
    EXPECT_FLOAT_EQ(r.title->position().x, row.width * 0.005f);
    EXPECT_EQ(r.title->text(), "Auction");
}

TEST_F(Help, AnOpenPopupKeepsItsRowsAndTheSameTopicGivesTheSameRows) {
    ShowHelp("raid", 1.0f, 0, 0);
    ASSERT_NE(help(), nullptr);
    const std::vector<std::string> first = listed();
    // On an open pop-up this only records the new topic; the rows on screen stay as they were.
    ShowHelp("raid_auction", 1.0f, 0, 0);
    EXPECT_EQ(listed(), first) << "nothing changes until it is shown again";
    // Hidden this way the panel can still be found on the next line, so the same object is shown
    // again and fills its rows from the topic recorded above.
    help()->HidePanel(false);
    help()->ShowPanel();
    EXPECT_EQ(rowAt(0).title->text(), "Auction") << "the topic kept for the next show";
    reopen("raid", 1.0f, 0, 0);
    EXPECT_EQ(listed(), first);
    // A topic without entries is no error: the pop-up opens with an empty list.
    reopen("nothing", 1.0f, 0, 0);
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(help()->isVisible());
}

TEST_F(Help, ATopicWithMoreRowsThanPreparedShowsThePreparedOnes) {
    ShowHelp("many", 1.0f, 0, 0);
    ASSERT_NE(help(), nullptr);
    // The list has 35 matching entries, and those beyond the pool's size are left out.
    EXPECT_EQ(list()->count(), HelpPanel::kRowCount);
}

TEST_F(Help, RowsAndTextSizesByLanguage) {
    struct Case {
        int8_t language;
        eng::Size row;
        float titleSize, titleX, descSize, descX;
        eng::Size descBox;  // fractions of the row
        eng::Size titleBox;
    };
    // Positions and the description box are fractions of the row, while the title box is given in
    // units. For English the title stands at 840 * 0.095 = 79.8. The Japanese description box, at
    // 1.05, is slightly taller than its row.
    const Case cases[] = {
        {TEXT_LANGUAGE_KOREAN, {910, 95}, 32, 0.1f, 25, 0.24f, {0.82f, 0.98f}, {0, 0}},
        {TEXT_LANGUAGE_JAPANESE, {910, 98}, 23, 0.09f, 18, 0.26f, {0.74f, 1.05f}, {0, 0}},
        {TEXT_LANGUAGE_CHINESE, {910, 95}, 23, 0.09f, 22, 0.28f, {0.82f, 0.98f}, {0, 0}},
        {TEXT_LANGUAGE_CHINESE_TRADITIONAL, {910, 95}, 23, 0.09f, 22, 0.28f, {0.82f, 0.98f}, {0, 0}},
        {TEXT_LANGUAGE_ENGLISH, {840, 90}, 22, 0.095f, 20, 0.27f, {0.78f, 0.98f}, {250, 80}},
        {TEXT_LANGUAGE_THAI, {840, 90}, 22, 0.095f, 20, 0.27f, {0.78f, 0.98f}, {250, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        // The sizes are taken when the pop-up is built, so the old one is closed and a frame is
        // run before the language changes.
        pm->HidePanel(PanelType::HelpPanel);
        game.h.step(1);
        language.Set(c.language);
        // A topic without rows leaves the templates as built.
        ShowHelp("nothing", 1.0f, 0, 0);
        ASSERT_NE(help(), nullptr);
        const Row r = rowAt(0);
        EXPECT_EQ(r.row->contentSize(), c.row);
        EXPECT_FLOAT_EQ(r.title->fontSize(), c.titleSize);
        EXPECT_FLOAT_EQ(r.title->position().x, c.row.width * c.titleX);
        EXPECT_EQ(r.title->box(), c.titleBox);
        EXPECT_FLOAT_EQ(r.description->fontSize(), c.descSize);
        EXPECT_FLOAT_EQ(r.description->position().x, c.row.width * c.descX);
        EXPECT_FLOAT_EQ(r.description->box().width, c.row.width * c.descBox.width);
        EXPECT_FLOAT_EQ(r.description->box().height, c.row.height * c.descBox.height);
        EXPECT_FLOAT_EQ(r.title->position().y, c.row.height * 0.5f);
        // Not tied to the row width: the icon stays at 91 even in the rows that are 840 wide.
        EXPECT_FLOAT_EQ(r.icon->position().x, 910 * 0.1f) << "the icon keeps its place";
    }
}

TEST_F(Help, ATouchBesideTheListClosesIt) {
    ShowHelp("raid", 1.0f, 0, 0);
    ASSERT_NE(help(), nullptr);
    game.h.step(1);
    const eng::Rect area = game.h.screenArea();
    // Two percent in from the corner of the screen area, well away from the list in the middle.
    game.h.tap(area.origin + eng::Vec2(area.size.width * 0.02f, area.size.height * 0.02f));
    // A frame is run so that the closing is finished before the pop-up is looked up.
    game.h.step(1);
    EXPECT_EQ(help(), nullptr);
}

}  // namespace
