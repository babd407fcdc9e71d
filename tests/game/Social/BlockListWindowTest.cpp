// The block list window on the world scene: the count label and one cell per
// stored name, unblocking by a cell's button (the stored list changes at
// once, the others keep their order), and the exit button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Social/ViolationBlockUserListPanel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace block_list_window_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

// SetUp leaves the panel built but not shown, with an empty stored list. Each test therefore fills
// the list and calls ShowPanel itself, then runs a frame before it reads the label or the cells.
struct BlockWindow : ::testing::Test {
    WorldFixture w{WorldPlayer::Default(), WorldStage::InWorld};
    StoredData* stored = nullptr;
    ViolationBlockUserListPanel* panel = nullptr;
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        stored = CurrentStoredData();
        // A fatal failure here ends SetUp before the pointer is used below, and gtest then skips
        // the test body.
        ASSERT_NE(stored, nullptr);
        while (stored->GetChattingBlockCount() > 0) stored->DeleteChattingBlockUserList(0);
        panel = eng::create<ViolationBlockUserListPanel>();
        panel->Init(w.scene());
        w.frame();
    }
    // The length goes in as an int8_t, so a name must stay under 128 bytes. A failed ASSERT
    // returns from this helper only; the calling test runs on with the failure recorded.
    void add(const std::string& name) { ASSERT_TRUE(stored->AddChattingBlockUserList(int8_t(name.size()), name.c_str())); }
    std::string count() const { return panel->Named<eng::Label>("blockCount")->text(); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (eng::ui::Widget* cell : panel->Named<eng::ui::ListView>("blockList")->items())
            out.push_back(eng::test::FindNode<eng::Label>(cell, "blockName")->text());
        return out;
    }
    // The cells are fetched anew on each call, so an index counts the cells left after earlier
    // unblocks. A missing cell or button gives false instead of a crash.
    bool tapCancel(size_t cell) {
        auto items = panel->Named<eng::ui::ListView>("blockList")->items();
        if (cell >= items.size()) return false;
        eng::Node* b = eng::test::FindNode<eng::ui::Button>(items[cell], "blockCancel");
        const bool tapped = b && w.h().tap(b);
        w.frame();
        return tapped;
    }
};

TEST_F(BlockWindow, ShowsEveryStoredNameAndUnblocksByCell) {
    panel->ShowPanel();
    w.frame();
    EXPECT_EQ(count(), "(0/50)");
    EXPECT_TRUE(names().empty());
    // The names go straight into the stored data while the panel is hidden, so the next ShowPanel
    // has to pick them up.
    panel->HidePanel(false);
    for (const char* n : {"Ann", "Bo", "Cy"}) add(n);
    panel->ShowPanel();
    w.frame();
    EXPECT_EQ(count(), "(3/50)");
    EXPECT_EQ(names(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    ASSERT_TRUE(tapCancel(0));
    EXPECT_EQ(count(), "(2/50)");
    EXPECT_EQ(names(), (std::vector<std::string>{"Bo", "Cy"}));
    EXPECT_EQ(stored->GetChattingBlockCount(), 2);
    EXPECT_EQ(stored->GetChattingBlockUserName(0), "Bo");
    EXPECT_FALSE(stored->GetBlockUserExist("Ann"));
    // Only Bo and Cy are left: index 1 takes Cy, and index 0 then still means Bo.
    ASSERT_TRUE(tapCancel(1));
    ASSERT_TRUE(tapCancel(0));
    EXPECT_EQ(count(), "(0/50)");
    EXPECT_TRUE(names().empty());
}

TEST_F(BlockWindow, AFullListShowsFiftyCellsAndTheExitHides) {
    for (int i = 0; i < 50; ++i) add("name" + std::to_string(i));
    // Names name0 to name49 fill all 50 places, so this one is refused. The 6 is the length of
    // "name50".
    EXPECT_FALSE(stored->AddChattingBlockUserList(6, "name50"));
    panel->ShowPanel();
    w.frame();
    EXPECT_EQ(count(), "(50/50)");
    const std::vector<std::string> shown = names();
    // This must be fatal, because front and back on an empty vector are undefined.
    ASSERT_EQ(shown.size(), 50u);
    EXPECT_EQ(shown.front(), "name0");
    EXPECT_EQ(shown.back(), "name49");
    ASSERT_TRUE(w.h().tap(panel->Named("blockExit")));
    w.frame();
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace block_list_window_test
