// What rows say beyond their nodes: bindings filled from the panel's state
// on every show and refresh (and from the row's index in a pool), looks by
// display-language type and looks laid on again at refill time, named text
// looks, and timelines that set their start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelTexts.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Classes/Panels/TextEntry.h"
#include "Classes/Scenes/SceneType.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/RecordingPanels.h"

namespace {

using eng::test::GameInScene;

// Rows that describe nodes are turned into real ones either once, by BuildNodes, or per index, by
// a RowPool, and these tests pin down when the bindings on them are read. Building reads none of
// them. Nodes built for a panel are filled when it is shown or refreshed, and pool rows on a
// refill or on Reapply. Most bindings refer to local variables of the test, so a test changes a
// variable and then asks for a fill to see the change. The language belongs to the shared
// TextManager, so the fixture remembers it and puts it back after each test.
struct Vocabulary : ::testing::Test {
    GameInScene game{SceneType::World};
    eng::test::RecordingPanels rec;
    int32_t language = 0;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        language = TextManager::GetInstance()->GetLanguageType();
    }
    void TearDown() override { TextManager::GetInstance()->Init(int8_t(language)); }
    // Several tests need a shown panel to hold their rows. The slot is filled through rec before
    // ShowSlot asks for it, and callers assert the result because they build on it at once.
    PanelBase* showCoupon() {
        rec.fill({PanelType::CouponPanel});
        return PanelManager::GetInstance()->ShowSlot(PanelType::CouponPanel);
    }
};

TEST_F(Vocabulary, BoundRowsAreFilledFromThePanelsStateOnEveryShowAndRefresh) {
    PanelBase* panel = showCoupon();
    ASSERT_NE(panel, nullptr);
    std::string title = "first", icon = "icon_gold.png", button = "public_button4.png";
    bool badge = false;
    // The panel is passed twice: first as the parent of the nodes, and last as the panel whose
    // show and refresh fill them. Without the last argument the caller has to run Bound().Apply()
    // itself, as the test of enabled buttons does.
    BuiltNodes n = BuildNodes(panel, {
        LabelRow("as built", 20, {0.5f, 0.5f}, 1).Name("title").Text([&] { return title; }),
        SpriteRow("icon_ruby.png", {0.2f, 0.5f}, 1).Name("icon").Image([&] { return icon; }),
        SpriteRow("icon_new.png", {0.8f, 0.5f}, 1).Name("badge").Shown([&] { return badge; }),
        ButtonRow("public_button10.png", {0.5f, 0.1f}, 1).Disabled("public_button3.png").Name("ok")
            .Image([&] { return button; }),
    }, panel);
    auto* label = n.Get<eng::Label>("title");
    auto* sprite = n.Get<eng::Sprite>("icon");
    auto* ok = n.Get<eng::ui::Button>("ok");
    ASSERT_TRUE(label && sprite && ok && n.Get("badge"));
    EXPECT_EQ(label->text(), "as built") << "the build fills nothing";
    EXPECT_EQ(n.Bound().empty(), false);
    panel->Refresh();
    EXPECT_EQ(label->text(), "first");
    EXPECT_EQ(sprite->frameName(), "icon_gold.png");
    EXPECT_FALSE(n.Get("badge")->isVisible());
    EXPECT_EQ(ok->normalImage(), "public_button4.png");
    EXPECT_EQ(ok->disabledImage(), "public_button3.png") << "the other pictures stay the row's";

    title = "second";
    badge = true;
    // The values have changed without a Refresh, so the show alone has to pick them up.
    panel->HidePanel(false);
    panel->ShowPanel();
    EXPECT_EQ(label->text(), "second") << "filled again on the next show";
    EXPECT_TRUE(n.Get("badge")->isVisible());
    // The bindings refer to the local variables above, so the panel is taken down while those are
    // still alive.
    PanelManager::GetInstance()->HidePanel(PanelType::CouponPanel);
    game.h.step(1);
}

TEST_F(Vocabulary, APoolRowIsFilledByItsIndexAfterItsFill) {
    RowPool pool;
    // The first entry is the widget that At returns for each index. Under(0) names the parent by
    // its place in this list, so moving entries means changing these numbers.
    pool.Build(4, {
        LayoutRow("", Points(300, 60), {0, 0}, 0),
        LabelRow("", 20, {0.5f, 0.5f}, 1).Under(0).Name("text"),
        LabelRow("", 20, {0.5f, 0.5f}, 1).Under(0).Name("count").Text([](size_t i) { return std::to_string(i); }),
        SpriteRow("icon_new.png", {0.9f, 0.5f}, 1).Under(0).Name("badge").Shown([](size_t i) { return i % 2 == 1; }),
    });
    std::vector<std::string> items{"a", "b", "c"};
    // The fill makes the badge visible on all three rows. The binding then hides it on rows 0 and
    // 2, so only row 1 showing it proves that bindings run after the fill.
    pool.Refill(items.size(), [&](eng::ui::Widget* row, size_t i) {
        FindNamed<eng::Label>(row, "text")->setText(items[i]);
        FindNamed(row, "badge")->setVisible(true);  // the binding comes after the fill
    });
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FindNamed<eng::Label>(pool.At(i), "text")->text(), items[i]);
        EXPECT_EQ(FindNamed<eng::Label>(pool.At(i), "count")->text(), std::to_string(i));
        EXPECT_EQ(FindNamed(pool.At(i), "badge")->isVisible(), i % 2 == 1);
    }
    // Refill stopped at row 2, so At makes row 3 on demand here, and its label still has the empty
    // text it was built with.
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(3), "count")->text(), "") << "a row not filled is not bound either";
}

TEST_F(Vocabulary, APoolRefilledAtTheTopShowsItsListFromTheFirstRow) {
    eng::ui::ListView* list = nullptr;
    BuildNodes(game.scene(), {ListRow(Points(400, 200), {0.5f, 0.5f}, 10).Keep(list)});
    ASSERT_NE(list, nullptr);
    RowPool pool;
    pool.Build(6, {LayoutRow("", Points(380, 80), {0, 0}, 0)});
    pool.Into(list);
    // Six rows of 80 points make at least 480 in a list 200 high, so there is something to scroll.
    // Four rows still make 320, so the zero at the end means the list was moved to its top and not
    // merely that everything fits.
    ASSERT_EQ(pool.RefillAtTop(6, {}), 6u);
    list->jumpToBottom();
    ASSERT_GT(list->scrolledPercent(eng::ui::ScrollView::Direction::VERTICAL), 0);
    EXPECT_EQ(pool.RefillAtTop(4, {}), 4u);
    EXPECT_EQ(list->count(), 4u);
    EXPECT_EQ(list->scrolledPercent(eng::ui::ScrollView::Direction::VERTICAL), 0);
}

TEST_F(Vocabulary, ATextByAliasIsTheLanguagesTextOrThatTextFilledAsAFormat) {
    TextManager* tm = TextManager::GetInstance();
    // The text holds format marks on purpose. Without arguments they must come back untouched, and
    // with 3 and "five" they must be filled. A missing alias gives whatever the table answers for
    // it, and the argument is ignored.
    tm->Add({"WON_OF", "%d of %s won"});
    EXPECT_EQ(TextFor("WON_OF"), "%d of %s won");
    EXPECT_EQ(TextFor("WON_OF", 3, std::string("five")), "3 of five won");
    EXPECT_EQ(TextFor("NO_SUCH_ALIAS", 3), tm->GetTextData("NO_SUCH_ALIAS")) << "the gap shows as the table has it";
}

TEST_F(Vocabulary, LooksFollowTheStateOfThePanelAndOfEachRow) {
    PanelBase* panel = showCoupon();
    ASSERT_NE(panel, nullptr);
    eng::Color3B mark(1, 2, 3);
    // The look is made anew by the callback on each refresh, so it follows the current value of
    // mark and not the one it had at build time.
    BuiltNodes n = BuildNodes(panel, {
        SpriteRow("icon_new.png", {0.8f, 0.5f}, 1).Name("mark").LookOf([&] { return Look().Color(mark); }),
    }, panel);
    ASSERT_NE(n.Get("mark"), nullptr);
    panel->Refresh();
    EXPECT_EQ(n.Get("mark")->color().b, 3) << "a node that is no label takes the colour itself";
    mark = eng::Color3B(4, 5, 6);
    panel->Refresh();
    EXPECT_EQ(n.Get("mark")->color().b, 6);

    std::vector<bool> won{true, false, true};
    RowPool pool;
    pool.Build(3, {
        LayoutRow("", Points(300, 60), {0, 0}, 0),
        LabelRow("", 20, {0.2f, 0.5f}, 1).Under(0).Name("result").Color(9, 9, 9)
            .LookOf([&](size_t i) { return won.at(i) ? Look().Color(255, 181, 0) : Look().Color(200, 200, 200); }),
    });
    // The green value alone tells the three states apart: 9 is the row's own colour, 181 a win and
    // 200 a loss.
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(0), "result")->textColor().g, 9) << "the row's own until filled";
    ASSERT_EQ(pool.Refill(3, {}), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(FindNamed<eng::Label>(pool.At(i), "result")->textColor().g, won[i] ? 181 : 200) << i;
    won[1] = true;
    // Reapply with an index runs the bindings of that one row without a refill, so row 1 goes from
    // 200 to 181.
    pool.Reapply(1);
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(1), "result")->textColor().g, 181);
    PanelManager::GetInstance()->HidePanel(PanelType::CouponPanel);
    game.h.step(1);
}

TEST_F(Vocabulary, ARowTakesTheLookItsStateGivesAtEachRefillAndKeepsWhatTheLookDoesNotSay) {
    struct Line {
        bool success;
    };
    std::vector<Line> lines{{false}, {true}};
    // Sizes 22 and 25 both differ from the 23 the row is built with, so each check can tell a
    // failed line, a successful line and a row never filled from one another.
    const Look fail = Look().Color(214, 219, 223).FontSize(22), success = Look().Color(255, 215, 0).FontSize(25);
    RowPool pool;
    // The pool may hold three rows but there are only two lines. The looks read lines through at,
    // which would throw for row 2, so the test also depends on unfilled rows not being asked.
    pool.Build(3, {
        LayoutRow("", Points(300, 60), {0, 0}, 0),
        LabelRow("", 23, {0.5f, 0.5f}, 1).Under(0).Color(1, 2, 3).Name("text")
            .LookOf([&](size_t i) { return lines.at(i).success ? success : fail; }),
        LabelRow("", 23, {0.5f, 0.5f}, 1).Under(0).Color(1, 2, 3).Name("plain")
            .LookOf([](size_t) { return Look().FontSize(30); }),
    });
    const auto colour = [](uint8_t r, uint8_t g, uint8_t b) { return eng::Color4B(r, g, b, 255); };
    ASSERT_EQ(pool.Refill(2, {}), 2u);
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(0), "text")->textColor(), colour(214, 219, 223));
    EXPECT_FLOAT_EQ(FindNamed<eng::Label>(pool.At(0), "text")->fontSize(), 22);
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(1), "text")->textColor(), colour(255, 215, 0));
    EXPECT_FLOAT_EQ(FindNamed<eng::Label>(pool.At(1), "text")->fontSize(), 25);
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(1), "plain")->textColor(), colour(1, 2, 3)) << "no colour said: the row's";
    EXPECT_FLOAT_EQ(FindNamed<eng::Label>(pool.At(1), "plain")->fontSize(), 30);
    EXPECT_FLOAT_EQ(FindNamed<eng::Label>(pool.At(2), "text")->fontSize(), 23) << "a row not filled keeps its look";
    // The two results are swapped, so row 0 has to go from size 22 to 25 and row 1 from 25 to 22.
    // A look that stuck to the widget after its first use would fail here.
    lines = {{true}, {false}};
    pool.Refill(2, {});
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(0), "text")->textColor(), colour(255, 215, 0)) << "chosen again";
    EXPECT_FLOAT_EQ(FindNamed<eng::Label>(pool.At(1), "text")->fontSize(), 22);
}

TEST_F(Vocabulary, APoolRowsLookMovesItsAnchorBeforeItsPlace) {
    // A header row centres the text its other rows start at their place.
    RowPool pool;
    pool.Build(2, {
        LayoutRow("", Points(300, 60), {0, 0}, 0),
        LabelRow("", 20, {0.1f, 0.5f}, 1).Under(0).Anchor(0, 0.5f).Name("name")
            .LookOf([](size_t i) { return i == 0 ? Look().Anchor(0.5f, 0.5f).At(0.5f, 0.5f) : Look(); }),
    });
    // Places are fractions of the 300 by 60 row. The header's (0.5, 0.5) becomes (150, 30), while
    // the other row keeps its own (0.1, 0.5), which is (30, 30).
    ASSERT_EQ(pool.Refill(2, {}), 2u);
    const eng::Node* header = FindNamed(pool.At(0), "name");
    const eng::Node* rank = FindNamed(pool.At(1), "name");
    EXPECT_EQ(header->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(header->position(), eng::Vec2(150, 30));
    EXPECT_EQ(rank->anchorPoint(), eng::Vec2(0, 0.5f)) << "a look that says no anchor keeps the row's";
    EXPECT_EQ(rank->position(), eng::Vec2(30, 30));

    // Looks chosen by language can move the anchor too. InLanguage gives back the row as that
    // language has it and leaves the row passed in unchanged, so the same row can be asked for
    // English and then for Korean.
    const NodeRow row = LabelRow("", 20, {0.1f, 0.5f}, 1).Anchor(0, 0.5f)
        .Lang({TEXT_LANGUAGE_ENGLISH}, Look().Anchor(1, 0.5f));
    EXPECT_EQ(InLanguage(row, TEXT_LANGUAGE_ENGLISH).anchor, eng::Vec2(1, 0.5f));
    EXPECT_EQ(InLanguage(row, TEXT_LANGUAGE_KOREAN).anchor, eng::Vec2(0, 0.5f));
}

TEST_F(Vocabulary, ANodeAfterAnotherFollowsThatTextsLengthAtEachRefill) {
    std::vector<std::string> names{"ab", "a much longer name"};
    RowPool pool;
    // The nodes form a chain: the icon starts where the name ends, and the count 4 points after
    // the icon. Each place depends on the one before it, and the name's width is known only once
    // its binding has set the text.
    pool.Build(2, {
        LayoutRow("", Points(600, 60), {0, 0}, 0),
        LabelRow("", 20, {0.1f, 0.5f}, 1).Under(0).Anchor(0, 0.5f).Name("name")
            .Text([&](size_t i) { return names.at(i); }),
        SpriteRow("icon_new.png", {0.1f, 0.5f}, 1).Under(0).Anchor(0.5f, 0.5f).Scale(0.5f).Name("icon")
            .After("name"),
        LabelRow("x3", 20, {0.9f, 0.5f}, 1).Under(0).Anchor(0, 0.5f).Name("count").After("icon", 4),
    });
    // Where a node stands when it follows prev: prev's right edge, plus its
    // own scaled width left of its anchor.
    const auto rightOf = [](const eng::Node* n) {
        return n->position().x + n->contentSize().width * n->scaleX() * (1 - n->anchorPoint().x);
    };
    // The left edge is worked out the same way with the other part of the width. A node 40 wide at
    // scale 0.5 and anchor 0.5, standing at x 100, spans 90 to 110.
    const auto leftOf = [](const eng::Node* n) {
        return n->position().x - n->contentSize().width * n->scaleX() * n->anchorPoint().x;
    };
    ASSERT_EQ(pool.Refill(2, {}), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const eng::Node* name = FindNamed(pool.At(i), "name");
        const eng::Node* icon = FindNamed(pool.At(i), "icon");
        const eng::Node* count = FindNamed(pool.At(i), "count");
        ASSERT_GT(name->contentSize().width, 0) << i;
        EXPECT_FLOAT_EQ(leftOf(icon), rightOf(name)) << "the icon starts where the name ends, row " << i;
        EXPECT_FLOAT_EQ(leftOf(count), rightOf(icon) + 4) << "the count 4 points after the icon, row " << i;
        // The row is 60 high, so a y of 0.5 stays at 30 whatever happens to the x.
        EXPECT_FLOAT_EQ(count->position().y, 30) << "only the x moves";
    }
    EXPECT_GT(FindNamed(pool.At(1), "icon")->position().x, FindNamed(pool.At(0), "icon")->position().x);
    names[0] = "a name longer than both";
    // Only row 0 is refilled. Its icon has to be placed from the new text's width, so the text
    // must be set before the icon moves.
    pool.Refill(1, {});
    EXPECT_FLOAT_EQ(leftOf(FindNamed(pool.At(0), "icon")), rightOf(FindNamed(pool.At(0), "name")))
        << "placed again after the new text";
}

TEST_F(Vocabulary, APoolSetsUpEachRowAsItIsMadeWithItsIndex) {
    RowPool pool;
    pool.Build(5, {
        LayoutRow("", Points(300, 60), {0, 0}, 0),
        LabelRow("", 20, {0.5f, 0.5f}, 1).Under(0).Name("place"),
    });
    ASSERT_NE(pool.At(0), nullptr);  // made before the hook: it gets it too
    std::vector<size_t> seen;
    // The hook writes the index plus one, so row 4 reads "5". It is for work done once per row,
    // whereas a binding runs again at each refill.
    pool.OnMade([&](eng::ui::Widget* row, size_t i) {
        seen.push_back(i);
        FindNamed<eng::Label>(row, "place")->setText(std::to_string(i + 1));
    });
    ASSERT_EQ(pool.Refill(3, {}), 3u);
    // Row 0 was made before the hook was set and is filled after it, yet it is listed only once.
    EXPECT_EQ(seen, std::vector<size_t>({0, 1, 2}));
    EXPECT_EQ(pool.Made(), 3u) << "only the rows filled are made";
    // Asking for row 4 makes row 3 first, so rows are made without gaps and the hook sees their
    // indices in rising order.
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(4), "place")->text(), "5");
    EXPECT_EQ(seen, std::vector<size_t>({0, 1, 2, 3, 4})) << "each row once, in order";
}

TEST_F(Vocabulary, APoolAppliesItsFilledRowsBindingsAgainWithoutARefill) {
    RowPool pool;
    std::vector<std::string> levels{"Lv. 1", "Lv. 2", "Lv. 3"};
    // std::vector<bool> hands out a proxy object and not a bool, so the binding below converts the
    // value before returning it.
    std::vector<bool> locked{false, true, false};
    pool.Build(4, {
        LayoutRow("", Points(300, 60), {0, 0}, 0),
        LabelRow("", 20, {0.5f, 0.5f}, 1).Under(0).Name("level").Text([&](size_t i) { return levels.at(i); }),
        SpriteRow("public_box1.png", {0.5f, 0.5f}, 1).Under(0).Name("lock").Shown([&](size_t i) { return bool(locked.at(i)); }),
    });
    ASSERT_EQ(pool.Refill(2, {}), 2u);
    levels = {"Lv. 4", "Lv. 5", "Lv. 6"};
    locked = {true, false, true};
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(0), "level")->text(), "Lv. 1") << "nothing changes before it is asked";
    // Without an index, Reapply covers the rows of the last refill, here 0 and 1. It leaves rows 2
    // and 3 unmade, which keeps it cheap to call after any change of state.
    pool.Reapply();
    EXPECT_EQ(pool.Made(), 2u) << "the pool makes no row to reapply it";
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FindNamed<eng::Label>(pool.At(i), "level")->text(), levels[i]);
        EXPECT_EQ(FindNamed(pool.At(i), "lock")->isVisible(), locked[i]);
    }
    // At makes row 2 but does not run its bindings, so its text stays empty until a refill or a
    // Reapply(2) reaches it.
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(2), "level")->text(), "") << "a row not filled stays unbound";
    pool.Reapply(2);
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(2), "level")->text(), "Lv. 6") << "one row is applied when asked, filled or not";
    EXPECT_TRUE(FindNamed(pool.At(2), "lock")->isVisible());
    pool.Reapply(7);  // past the rows: nothing
}

TEST_F(Vocabulary, APoolRowsButtonActsForItsRowAndOneOutsideAPoolForNone) {
    std::vector<int> asked;
    const auto ask = [&](int i) { asked.push_back(i); };
    // The loose button stands in the lower left corner, clear of the centred list, so a tap on it
    // cannot land on a pool row.
    BuiltNodes n = BuildNodes(game.scene(), {
        ListRow(Points(400, 400), {0.5f, 0.5f}, 1).Anchor(0.5f, 0.5f).Name("list"),
        ButtonRow("public_button4.png", {0.05f, 0.05f}, 1).ActsOnRow(ask).Name("loose"),
    });
    auto* list = n.Get<eng::ui::ListView>("list");
    ASSERT_TRUE(list && n.Get("loose"));
    RowPool pool;
    pool.Build(4, {LayoutRow("", Points(300, 60), {0, 0}, 0),
                   ButtonRow("public_button4.png", {0.5f, 0.5f}, 1).Under(0).ActsOnRow(ask).Name("ask")});
    // The rows have to hang in a list that is on the scene before a tap can reach their buttons.
    pool.Into(list);
    ASSERT_EQ(pool.Refill(3, {}), 3u);
    game.h.step(1);
    ASSERT_TRUE(game.h.tap(FindNamed(pool.At(2), "ask")));
    ASSERT_TRUE(game.h.tap(FindNamed(pool.At(0), "ask")));
    ASSERT_TRUE(game.h.tap(n.Get("loose")));
    // The callback gets the index of the pool row its button belongs to. The loose button belongs
    // to none and reports -1, so a handler shared by both kinds must not use the number as an
    // index unchecked.
    EXPECT_EQ(asked, (std::vector<int>{2, 0, -1}));
    EXPECT_EQ(FindNamed(pool.At(3), "ask")->tag(), 3) << "a row made after the refill is tagged too";
}

TEST_F(Vocabulary, AButtonTakesTouchesOnlyWhileItsStateSaysSo) {
    std::vector<int> asked;
    const auto ask = [&](int i) { asked.push_back(i); };
    bool open = false;
    std::vector<bool> locked{true, false};
    BuiltNodes n = BuildNodes(game.scene(), {
        ListRow(Points(400, 400), {0.5f, 0.5f}, 1).Anchor(0.5f, 0.5f).Name("list"),
        ButtonRow("public_button4.png", {0.05f, 0.05f}, 1).ActsOnRow(ask).Name("loose").Enabled([&] { return open; }),
    });
    auto* list = n.Get<eng::ui::ListView>("list");
    auto* loose = n.Get<eng::ui::Button>("loose");
    ASSERT_TRUE(list && loose);
    EXPECT_TRUE(loose->isEnabled()) << "the build fills nothing";
    RowPool pool;
    pool.Build(2, {LayoutRow("", Points(300, 60), {0, 0}, 0),
                   ButtonRow("public_button4.png", {0.5f, 0.5f}, 1).Under(0).ActsOnRow(ask).Name("buy")
                       .Enabled([&](size_t i) { return !locked.at(i); })});
    pool.Into(list);
    ASSERT_EQ(pool.Refill(2, {}), 2u);
    // The loose button was built without a panel, so nothing fills it until this call. The pool's
    // buttons got their state from the refill, so the two kinds of row need separate calls after
    // each change.
    n.Bound().Apply();
    game.h.step(1);
    // Each round taps row 0, row 1 and then the loose button, so the order of the recorded numbers
    // shows which of them acted.
    const auto tapAll = [&] {
        for (size_t i : {0u, 1u}) game.h.tap(FindNamed(pool.At(i), "buy"));
        game.h.tap(loose);
    };
    tapAll();
    EXPECT_EQ(asked, (std::vector<int>{1})) << "the locked row and the closed button do not act";
    open = true;
    locked = {false, true};
    n.Bound().Apply();
    pool.Reapply();
    tapAll();
    // The list is not cleared between rounds. The 1 comes from the first, when row 0 was locked
    // and the loose button closed. The second adds 0 and -1, and row 1 is now the locked one.
    EXPECT_EQ(asked, (std::vector<int>{1, 0, -1}));
    EXPECT_FALSE(FindNamed<eng::ui::Button>(pool.At(1), "buy")->isEnabled());
}

TEST_F(Vocabulary, APoolRowsTextFollowsItsPanelsPerRowStateAndReadsNothingPastIt) {
    struct Mail {
        std::string title;
    };
    // OfRow refers to this vector and does not copy it, which is why the titles set after the
    // build are the ones shown. The vector therefore has to live as long as the rows are filled
    // from it.
    std::vector<Mail> mails(2);
    RowPool pool;
    pool.Build(3, {
        LayoutRow("", Points(300, 60), {0, 0}, 0),
        LabelRow("old", 20, {0.5f, 0.5f}, 1).Under(0).Name("title").Text(OfRow(mails, &Mail::title)),
    });
    mails = {{"First"}, {"Second"}};  // the states replaced after the build are the ones read
    ASSERT_EQ(pool.Refill(3, {}), 3u);
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(0), "title")->text(), "First");
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(1), "title")->text(), "Second");
    // The label was built with "old". The binding replaces that with an empty text when there is
    // no state for the row, so neither the built text nor one from an earlier fill is left
    // standing.
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(2), "title")->text(), "") << "a row past the states reads none";
    mails[1].title = "Changed";
    pool.Reapply(1);
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(1), "title")->text(), "Changed");
    EXPECT_EQ(FindNamed<eng::Label>(pool.At(0), "title")->text(), "First");
}
TEST_F(Vocabulary, APoolRowsShownStatePictureAndLookFollowTheirFieldsAndDefaultPastThem) {
    struct Place {
        bool top = false;
        std::string icon;
        Look look;
    };
    std::vector<Place> places(2);
    RowPool pool;
    pool.Build(3, {
        LayoutRow("", Points(300, 60), {0, 0}, 0),
        SpriteRow("icon_new.png", {0.1f, 0.5f}, 1).Under(0).Name("icon").Image(OfRow(places, &Place::icon))
            .Shown(OfRow(places, &Place::top)).LookOf(OfRow(places, &Place::look)),
    });
    // The states get their values only now, after the rows were built. Row 0 sets all three
    // fields, while row 1 has a picture but stays hidden and has an empty look.
    places = {{true, "ranking_icon1.png", Look().Scale(0.5f)}, {false, "ranking_icon2.png", Look()}};
    ASSERT_EQ(pool.Refill(2, {}), 2u);
    auto* first = FindNamed<eng::Sprite>(pool.At(0), "icon");
    auto* second = FindNamed<eng::Sprite>(pool.At(1), "icon");
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->frameName(), "ranking_icon1.png");
    EXPECT_FLOAT_EQ(first->scaleX(), 0.5f);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->frameName(), "ranking_icon2.png");
    EXPECT_FLOAT_EQ(second->scaleX(), 1) << "an empty look changes nothing";
    // A hidden row still gets its picture, so turning on the flag is enough to show the right one.
    places[1].top = true;
    pool.Reapply(1);
    EXPECT_TRUE(second->isVisible());
    // The binding can be called directly, which lets the test ask for index 5 with only two
    // states. It gives false and an empty string and does not read past the vector.
    EXPECT_FALSE(OfRow(places, &Place::top)(5)) << "past the states: the field's default";
    EXPECT_EQ(OfRow(places, &Place::icon)(5), "");
}

TEST_F(Vocabulary, ANodeBoundToTheOppositeOfAFlagShowsWhileTheOtherHides) {
    struct Friend {
        bool online = false;
    };
    std::vector<Friend> friends(2);
    RowPool pool;
    // Both labels read the same flag, one of them through Not, so exactly one of the two shows on
    // a row and no second flag has to be kept in step.
    pool.Build(2, {
        LayoutRow("", Points(300, 60), {0, 0}, 0),
        LabelRow("ON", 20, {0.2f, 0.5f}, 1).Under(0).Name("on").Shown(OfRow(friends, &Friend::online)),
        LabelRow("away", 20, {0.8f, 0.5f}, 1).Under(0).Name("away").Shown(Not(OfRow(friends, &Friend::online))),
    });
    friends[0].online = true;
    ASSERT_EQ(pool.Refill(2, {}), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(FindNamed(pool.At(i), "on")->isVisible(), i == 0) << i;
        EXPECT_EQ(FindNamed(pool.At(i), "away")->isVisible(), i == 1) << i;
    }
    friends[0].online = false;
    pool.Reapply(0);
    EXPECT_FALSE(FindNamed(pool.At(0), "on")->isVisible());
    EXPECT_TRUE(FindNamed(pool.At(0), "away")->isVisible());
    // Past the states the flag reads as false, so its opposite is true. If this pool were filled
    // beyond its friends, the extra rows would show "away", so the refill count should match the
    // states.
    EXPECT_TRUE(Not(OfRow(friends, &Friend::online))(5)) << "past the states: the opposite of the default";
    EXPECT_TRUE(Not({})(0)) << "no flag: never set";
}

TEST_F(Vocabulary, APoolRowsTaggedNodesCarryTheRowsIndexHoweverLateTheRowIsMade) {
    RowPool pool;
    // TagByRow() gives the index and TagByRow(1) the index plus one, so row 2 carries 2 and 3.
    // Tag(7) is the same on each row.
    pool.Build(3, {
        LayoutRow("", Points(300, 60), {0, 0}, 0),
        ButtonRow("public_button2.png", {0.2f, 0.5f}, 1).Under(0).Name("open").TagByRow(),
        ButtonRow("public_button2.png", {0.8f, 0.5f}, 1).Under(0).Name("channel").TagByRow(1),
        ButtonRow("public_button2.png", {0.5f, 0.5f}, 1).Under(0).Name("plain").Tag(7),
    });
    ASSERT_EQ(pool.Refill(1, {}), 1u);
    EXPECT_EQ(pool.Made(), 1u);
    // The loop starts at the highest index, so rows 1 and 2 are made by At and not by the refill.
    // Their tags must be set when the row is made, because no binding has run for them.
    for (size_t i : {2u, 1u, 0u}) {  // the later rows made only when asked for
        SCOPED_TRACE(i);
        ASSERT_NE(pool.At(i), nullptr);
        EXPECT_EQ(FindNamed(pool.At(i), "open")->tag(), int(i));
        EXPECT_EQ(FindNamed(pool.At(i), "channel")->tag(), int(i) + 1);
        EXPECT_EQ(FindNamed(pool.At(i), "plain")->tag(), 7) << "a fixed tag stays the row's";
    }
    // The row's own widget asked for no tag, so it keeps the value -1 that marks an untagged node.
    EXPECT_EQ(pool.At(0)->tag(), -1) << "only the rows that say so";
}

// A reward icon shows the frame its row names when the sheets have it; an
// unknown name keeps the frame shown and logs, no reward (an empty name)
// keeps it without a line; the info button's tag follows the same rows.
TEST_F(Vocabulary, APoolRowsRewardIconAndTagFollowTheirRowsAndAnUnknownIconKeepsTheFrame) {
    // The two frames are added by the test itself, so it knows which names exist and how wide each
    // one is, 40 and 50 points.
    eng::SpriteFrameCache::get().addFrame("vocabulary_gold.png", eng::Size(40, 30));
    eng::SpriteFrameCache::get().addFrame("vocabulary_box.png", eng::Size(50, 50));
    struct Prize {
        std::string icon;
        int id = 0;
    };
    std::vector<Prize> prizes = {{"vocabulary_gold.png", 7}, {"vocabulary_box.png", 0}};
    RowPool pool;
    pool.Build(2, {
        LayoutRow("", Points(300, 60), {0, 0}, 0),
        SpriteRow("icon_new.png", {0.1f, 0.5f}, 1).Under(0).Name("icon")
            .RewardIcon(OfRow(prizes, &Prize::icon), "vocab"),
        ButtonRow("public_button2.png", {0.8f, 0.5f}, 1).Under(0).Name("info").TagOf(OfRow(prizes, &Prize::id)),
    });
    ASSERT_EQ(pool.Refill(2, {}), 2u);
    auto* first = FindNamed<eng::Sprite>(pool.At(0), "icon");
    auto* second = FindNamed<eng::Sprite>(pool.At(1), "icon");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->frameName(), "vocabulary_gold.png");
    EXPECT_FLOAT_EQ(first->contentSize().width, 40) << "the frame's own size";
    EXPECT_EQ(second->frameName(), "vocabulary_box.png");
    EXPECT_EQ(FindNamed(pool.At(0), "info")->tag(), 7);
    EXPECT_EQ(FindNamed(pool.At(1), "info")->tag(), 0);

    const char* unknown = "ERROR,no reward icon frame, name: vocabulary_none.png, in: vocab";
    // Earlier steps may have logged the same line, so the count is taken first and only the
    // increase is checked.
    const size_t lines = eng::test::logCount(unknown, eng::test::Match::Part);
    // Row 0 now names a frame that does not exist, and row 1 names none. Both icons must keep
    // their pictures, but only row 0 may write to the log.
    prizes[0] = {"vocabulary_none.png", 3};
    prizes[1] = {"", 9};
    pool.Reapply();
    EXPECT_EQ(first->frameName(), "vocabulary_gold.png") << "an unknown name keeps the frame shown";
    EXPECT_EQ(eng::test::logCount(unknown, eng::test::Match::Part), lines + 1);
    EXPECT_EQ(second->frameName(), "vocabulary_box.png") << "no reward keeps the frame";
    EXPECT_EQ(eng::test::logCount("ERROR,no reward icon frame, name: , in: vocab", eng::test::Match::Part), 0u);
    // The tags move on to 3 and 9 although both icons stayed as they were, so a picture that
    // cannot be shown does not hold back the row's other bindings.
    EXPECT_EQ(FindNamed(pool.At(0), "info")->tag(), 3);
    EXPECT_EQ(FindNamed(pool.At(1), "info")->tag(), 9);
}

TEST_F(Vocabulary, LooksKeyOnTheDisplayTypeAndAnOnRefillLookIsLaidOnAfterTheFill) {
    TextManager* tm = TextManager::GetInstance();
    struct Case {
        int8_t language;
        float built, refilled;
        float x;
    };
    // Indonesian, Malay and Thai are shown as English.
    const Case cases[] = {
        {TEXT_LANGUAGE_KOREAN, 25, 40, 0.5f},
        {TEXT_LANGUAGE_ENGLISH, 18, 18, 0.25f},
        {TEXT_LANGUAGE_INDONESIAN, 18, 18, 0.25f},
        {TEXT_LANGUAGE_THAI, 18, 18, 0.25f},
        {TEXT_LANGUAGE_JAPANESE, 20, 40, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        // The language is set before the pool is built, because the build already chooses among
        // the looks.
        tm->Init(c.language);
        RowPool pool;
        pool.Build(1, {
            LayoutRow("", Points(1000, 100), {0, 0}, 0),
            LabelRow("", 25, {0.5f, 0.5f}, 1).Under(0).Name("name").Offset(3, 0)
                .Lang(DisplayedAs({TEXT_LANGUAGE_ENGLISH}), Look().FontSize(18).At(0.25f, 0.5f).OnRefill())
                .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(20)),
        });
        auto* name = FindNamed<eng::Label>(pool.At(0), "name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->fontSize(), c.built);
        // The fill changes both size and place on purpose, to show whether the row's look is laid
        // on again afterwards.
        pool.Refill(1, [](eng::ui::Widget* row, size_t) {
            auto* l = FindNamed<eng::Label>(row, "name");
            l->setFontSize(40);
            PlaceInParent(l, 0.5f, 0.5f);
        });
        EXPECT_EQ(name->fontSize(), c.refilled);
        // The row is 1000 wide. A look laid on again gives 0.25 * 1000 plus the row's offset of 3,
        // which is 253. Otherwise the fill's own place stands, 0.5 * 1000 = 500 with no offset.
        EXPECT_EQ(name->position().x, c.x == 0.25f ? 253.0f : 500.0f) << "placed as the row places it, offset too";
        // A dialog's changes key the same way.
        DialogRow d = DialogRow().MessageSize(25).Lang(DisplayedAs({TEXT_LANGUAGE_ENGLISH}), [](DialogRow& f) {
            f.MessageSize(18);
        }).In(c.language);
        // Only languages displayed as English change the dialog. Japanese has a label look of its
        // own but no dialog change, so its message stays at 25.
        EXPECT_EQ(d.messageSize, c.built == 18 ? 18 : 25);
    }
}

TEST_F(Vocabulary, ANamedLookSetsWhatItSaysAndTheRowMaySayMoreAfterIt) {
    // The calls on a row apply in the order they are written. A colour after Looks replaces the
    // look's colour, and a look replaces what came before it. A named look can itself be changed
    // before it is used, as Count() is with Size(16).
    BuiltNodes n = BuildNodes(game.scene(), {
        LabelRow("caption", 20, {0.5f, 0.5f}, 1).Name("caption").Looks(Caption()),
        LabelRow("count", 20, {0.5f, 0.5f}, 1).Name("count").Looks(Count().Size(16)).Color(255, 0, 0),
        LabelRow("title", 20, {0.5f, 0.5f}, 1).Name("title").Looks(Title()),
        LabelRow("centred", 20, {0.5f, 0.5f}, 1).Name("centred").Looks(CentredCaption()),
        LabelRow("bar", 20, {0.5f, 0.5f}, 1).Name("bar").Anchor(0, 0.5f).Looks(BarTitle()),
    });
    auto* caption = n.Get<eng::Label>("caption");
    auto* count = n.Get<eng::Label>("count");
    auto* title = n.Get<eng::Label>("title");
    ASSERT_TRUE(caption && count && title);
    EXPECT_EQ(caption->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(caption->hasOutline());
    EXPECT_EQ(caption->outlineColor(), eng::Color4B::BLACK);
    EXPECT_EQ(caption->textColor(), eng::Color4B::WHITE);
    EXPECT_EQ(count->anchorPoint(), eng::Vec2(1, 0.5f));
    EXPECT_EQ(count->fontSize(), 16);
    EXPECT_EQ(count->textColor(), eng::Color4B(255, 0, 0, 255)) << "the row's own colour after the look";
    EXPECT_EQ(title->outlineWidth(), 2);
    auto* centred = n.Get<eng::Label>("centred");
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->hAlign(), eng::TextHAlignment::CENTER);
    EXPECT_EQ(caption->hAlign(), eng::TextHAlignment::LEFT) << "a caption keeps the row's alignment";
    EXPECT_EQ(centred->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(centred->hasOutline());
    auto* bar = n.Get<eng::Label>("bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->textColor(), eng::Color4B(243, 228, 216, 255));
    EXPECT_EQ(bar->outlineColor(), eng::Color4B(72, 29, 13, 255));
    EXPECT_EQ(bar->outlineWidth(), 1);
    // The anchor is set before Looks here, so it survives only because BarTitle sets none. A look
    // that carried an anchor would have replaced it.
    EXPECT_EQ(bar->anchorPoint(), eng::Vec2(0, 0.5f)) << "a bar title stands where its row places it";
    // Text entries take the same looks as labels. Their colour has no alpha, so it is compared as
    // a Color3B.
    TextEntry::Spec spec = TextEntry::Spec("HINT", "font.ttf", 20).Looks(TextLook().Size(24).Color(1, 2, 3));
    EXPECT_EQ(spec.fontSize, 24);
    EXPECT_EQ(spec.color, eng::Color3B(1, 2, 3));
    EXPECT_EQ(TextEntry::Spec("HINT", "font.ttf", 20).Looks(Caption()).fontSize, 20) << "a look without a size keeps it";
}

TEST_F(Vocabulary, AWindowHeadingAndAGoldenTextTakeTheirColoursAndOutlinesWhereTheRowPlacesThem) {
    // The table gives each look its text colour and its outline colour. The anchor is again set
    // before Looks, so these two looks must leave it alone.
    const struct {
        const char* name;
        TextLook look;
        eng::Color4B colour, outline;
    } cases[] = {
        {"heading", WindowHeading(), eng::Color4B(248, 232, 189, 255), eng::Color4B(73, 29, 17, 255)},
        {"gold", Golden(), eng::Color4B(255, 187, 0, 255), eng::Color4B::BLACK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BuiltNodes n = BuildNodes(game.scene(), {
            LabelRow(c.name, 20, {0.5f, 0.5f}, 1).Name(c.name).Anchor(0, 0.5f).Looks(c.look),
        });
        auto* label = n.Get<eng::Label>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textColor(), c.colour);
        EXPECT_TRUE(label->hasOutline());
        EXPECT_EQ(label->outlineColor(), c.outline);
        EXPECT_EQ(label->outlineWidth(), 1);
        EXPECT_EQ(label->anchorPoint(), eng::Vec2(0, 0.5f));
    }
}

TEST_F(Vocabulary, ANameLabelKeepsTheCharacterNameFontInEveryLanguage) {
    TextManager* tm = TextManager::GetInstance();
    for (int8_t language : {TEXT_LANGUAGE_KOREAN, TEXT_LANGUAGE_JAPANESE, TEXT_LANGUAGE_ENGLISH}) {
        SCOPED_TRACE(int(language));
        // The font is chosen when the node is built, so the language comes first. Nodes of the
        // earlier rounds stay in the scene under the same names, and each round reads its own
        // through n.
        tm->Init(language);
        BuiltNodes n = BuildNodes(game.scene(), {
            LabelRow("Ann", 20, {0.5f, 0.5f}, 1).Name("name").CharacterNameFont(),
            LabelRow("Lv. 3", 20, {0.5f, 0.5f}, 1).Name("level"),
        });
        auto* name = n.Get<eng::Label>("name");
        auto* level = n.Get<eng::Label>("level");
        ASSERT_TRUE(name && level);
        EXPECT_EQ(name->fontFile(), tm->GetCharacterNameFont());
        EXPECT_EQ(level->fontFile(), tm->GetFont()) << "a row that says no font takes the language's";
    }
    tm->Init(TEXT_LANGUAGE_KOREAN);
    // If both fonts were the same file for Korean, the checks in the loop could pass there without
    // the row having asked for anything.
    EXPECT_NE(tm->GetFont(), tm->GetCharacterNameFont()) << "the languages above tell the two fonts apart";
}

TEST_F(Vocabulary, ATimelineSetsItsStartBeforeItsMovesAndFades) {
    PanelBase* panel = showCoupon();
    ASSERT_NE(panel, nullptr);
    // A panel of 1000 by 1000 turns the fractions into round numbers: (0.5, 1.3) is the point
    // (500, 1300), above the panel's top edge.
    panel->setContentSize(eng::Size(1000, 1000));
    BuiltNodes n = BuildNodes(panel, {
        GroupRow(Points(1000, 1000), {0, 0}, 1).Anchor(0, 0),
        SpriteRow("icon_gold.png", {0.5f, 0.5f}, 1).Under(0).Name("coin"),
    }, panel);
    eng::Node* coin = n.Get("coin");
    ASSERT_NE(coin, nullptr);
    auto run = [&] {
        // From sets a value at its step without any movement. Two floats set the place, and the
        // uint8_t sets the opacity. The move and the fade each last one second, and the move ends
        // at y 300.
        Timeline().At(0).From("coin", 0.5f, 1.3f).From("coin", uint8_t(0)).Move("coin", 1.0f, 0.5f, 0.3f)
            .Fade("coin", 1.0f, 255).Run(panel);
    };
    run();
    EXPECT_EQ(coin->position(), eng::Vec2(500, 1300)) << "at its start at once";
    EXPECT_EQ(coin->opacity(), 0);
    // The time is a little longer than the one second the moves take, so both have finished when
    // they are checked.
    game.h.advance(1.1f);
    EXPECT_NEAR(coin->position().y, 300, 1);
    EXPECT_EQ(coin->opacity(), 255);
    run();
    EXPECT_EQ(coin->position(), eng::Vec2(500, 1300)) << "a replay starts from the start again";
    // This timeline replaces the one still running, but its only step comes at 0.5 seconds. Until
    // then the move already started goes on from 1300 towards 300.
    Timeline().At(0.5f).From("coin", 0.1f, 0.1f).Run(panel);
    game.h.advance(0.3f);
    EXPECT_LT(coin->position().y, 1300) << "the move the replaced run started goes on";
    game.h.advance(0.3f);
    EXPECT_EQ(coin->position(), eng::Vec2(100, 100)) << "a later start comes with its step";
    // By now the old move would have reached y 300 had it still been running. Staying at (100,
    // 100) shows that the later start stopped it.
    game.h.advance(0.5f);
    EXPECT_EQ(coin->position(), eng::Vec2(100, 100)) << "and ends the move before it";
    PanelManager::GetInstance()->HidePanel(PanelType::CouponPanel);
    game.h.step(1);
}

TEST_F(Vocabulary, AGaugeRowIsTheWidgetAtTheRowsPlaceFilledFromThePanelsState) {
    PanelBase* panel = showCoupon();
    ASSERT_NE(panel, nullptr);
    float percent = 40;
    std::string text = "4/10";
    eng::Color3B tint(10, 20, 30);
    // The gauge and the sprite after it share the order 7, so only their places in this list
    // decide which is drawn first. The gauge is made of several nodes, but it has to take a single
    // place among its siblings.
    BuildNodes(panel, {
        GroupRow(Points(400, 100), {0.5f, 0.5f}, 1).Name("box"),
        SpriteRow("icon_new.png", {0.1f, 0.5f}, 5).Under(0).Name("before"),
        GaugeRow("gauge_bg.png", "gauge_bar.png", 17, {0.5f, 0.25f}, 7).Under(0).GaugeFrame("gauge_frame.png")
            .Name("bar").Percent([&] { return percent; }).Text([&] { return text; })
            .LookOf([&] { return Look().Color(tint); }),
        SpriteRow("icon_new.png", {0.9f, 0.5f}, 7).Under(0).Name("after"),
    }, panel);
    auto* bar = eng::test::FindNode<eng::Sprite>(panel, "bar");
    eng::Node* box = eng::test::FindNode(panel, "box");
    ASSERT_TRUE(bar && box);
    EXPECT_EQ(bar->parent(), box);
    EXPECT_EQ(bar->localZOrder(), 7);
    // The place is a fraction of the 400 by 100 box: 0.5 * 400 = 200 and 0.25 * 100 = 25.
    EXPECT_EQ(bar->position(), eng::Vec2(200, 25));
    EXPECT_EQ(bar->frameName(), "gauge_bg.png");
    // Drawn among its siblings where its row stands: after the row before it, before the next.
    const std::vector<eng::Node*>& siblings = box->children();
    ASSERT_EQ(siblings.size(), 3u);
    EXPECT_EQ(siblings[1], bar);
    // Children are kept in drawing order, so the fill covers the frame picture and the text stays
    // on top of both.
    ASSERT_EQ(bar->children().size(), 3u) << "frame, fill and text";
    EXPECT_EQ(static_cast<eng::Sprite*>(bar->children()[0])->frameName(), "gauge_frame.png");
    eng::ProgressTimer* fill = eng::test::GaugeFillOf(panel, "bar");
    eng::Label* label = eng::test::GaugeTextOf(panel, "bar");
    ASSERT_TRUE(fill && label);
    EXPECT_EQ(bar->children()[1], fill);
    EXPECT_EQ(bar->children()[2], label);
    EXPECT_FLOAT_EQ(label->fontSize(), 17);
    EXPECT_EQ(label->textColor(), eng::Color4B(255, 255, 255, 255));
    EXPECT_EQ(label->outlineColor(), eng::Color4B::BLACK);
    // The build reads no binding, so the gauge stands full with an empty text even though percent
    // is already 40.
    EXPECT_FLOAT_EQ(fill->percentage(), 100) << "full until the panel fills it";
    EXPECT_EQ(label->text(), "");

    panel->Refresh();
    EXPECT_FLOAT_EQ(fill->percentage(), 40);
    EXPECT_EQ(label->text(), "4/10");
    // The look goes to the background sprite, which is the node that carries the row's name. The
    // label inside keeps its own colour.
    EXPECT_EQ(bar->color(), tint) << "the row's look is laid on too";
    // The binding passes 250 on as it is, and the widget limits it. The fill stood at 40 before,
    // so a result of 100 cannot be a leftover.
    percent = 250;
    text = "done";
    tint = eng::Color3B(40, 50, 60);
    panel->Refresh();
    EXPECT_FLOAT_EQ(fill->percentage(), 100) << "the widget keeps it within 0..100";
    EXPECT_EQ(label->text(), "done");
    EXPECT_EQ(bar->color(), tint);
    PanelManager::GetInstance()->HidePanel(PanelType::CouponPanel);
    game.h.step(1);
}

TEST_F(Vocabulary, APoolsGaugesFollowTheirRowsStateAndAGaugeWithoutTextTakesNone) {
    struct Bar {
        float percent = 100;
        std::string text;
    };
    std::vector<Bar> bars{{10, "1/10"}, {70, "7/10"}, {0, "0/10"}};
    RowPool pool;
    // The number after the two pictures is the size of the gauge's text. With 0 no label is made,
    // so the Text binding on "plain" has nothing to write to and is ignored. Its percentages are
    // 20, 40 and 60 for the three filled rows.
    pool.Build(4, {
        LayoutRow("", Points(300, 60), {0, 0}, 0),
        GaugeRow("gauge_bg.png", "gauge_bar.png", 17, {0.5f, 0.5f}, 1).Under(0).Name("bar")
            .Percent(OfRow(bars, &Bar::percent)).Text(OfRow(bars, &Bar::text)),
        GaugeRow("gauge_bg.png", "gauge_bar.png", 0, {0.5f, 0.2f}, 1).Under(0).Name("plain").GaugeVertical()
            .Percent([](size_t i) { return 20.0f * float(i + 1); }).Text([](size_t) { return "never shown"; }),
    });
    ASSERT_EQ(pool.Refill(3, {}), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(eng::test::GaugeFillOf(pool.At(i), "bar")->percentage(), bars[i].percent);
        EXPECT_EQ(eng::test::GaugeTextOf(pool.At(i), "bar")->text(), bars[i].text);
        EXPECT_FLOAT_EQ(eng::test::GaugeFillOf(pool.At(i), "plain")->percentage(), 20.0f * float(i + 1));
        EXPECT_EQ(eng::test::GaugeTextOf(pool.At(i), "plain"), nullptr);
        EXPECT_EQ(eng::test::FindNode(pool.At(i), "plain")->children().size(), 1u) << "no frame, no text";
        // The midpoint is the side the fill grows from: (0, 1) for the vertical gauge and (0, 0.5)
        // for the usual one.
        EXPECT_EQ(eng::test::GaugeFillOf(pool.At(i), "plain")->midpoint(), eng::Vec2(0, 1)) << "hangs from the top";
        EXPECT_EQ(eng::test::GaugeFillOf(pool.At(i), "bar")->midpoint(), eng::Vec2(0, 0.5f)) << "fills from the left";
    }
    // There are only three states for the four rows. Row 3 is made by At without its bindings
    // being run, so 100 is the widget's own starting value.
    EXPECT_FLOAT_EQ(eng::test::GaugeFillOf(pool.At(3), "bar")->percentage(), 100) << "a row not filled stays full";
    bars[1] = {100, "done"};
    pool.Reapply(1);
    EXPECT_EQ(eng::test::GaugeTextOf(pool.At(1), "bar")->text(), "done");
    EXPECT_EQ(eng::test::GaugeTextOf(pool.At(0), "bar")->text(), "1/10") << "the other rows keep theirs";
}

TEST(VocabularyStrict, AGaugeWithoutItsBackgroundIsLoggedAndLeavesNoNode) {
    // The asset policy has to be set before the game starts, so this test builds its own game from
    // a changed configuration and does not use the shared fixture.
    eng::test::HeadlessConfig cfg = eng::test::gameConfig();
    cfg.assets = eng::AssetPolicy::Strict;
    GameInScene game(SceneType::Title, cfg);
    ASSERT_TRUE(game.ready());
    // The children are counted before the build, so the equal count afterwards shows that no
    // half-built part of the gauge stayed in the scene.
    const size_t before = game.scene()->children().size();
    const BuiltNodes n = BuildNodes(game.scene(), {
        GaugeRow("no_gauge_bg.png", "no_gauge_bar.png", 14, {0.5f, 0.5f}, 1).Name("bar")
            .Percent([] { return 50.0f; }),
    });
    EXPECT_EQ(n.Get("bar"), nullptr);
    EXPECT_EQ(game.scene()->children().size(), before);
    EXPECT_TRUE(eng::test::logged("ERROR,gauge image missing:no_gauge_bg.png"));
    // The failure leaves two lines, one naming the picture and one naming the row by its place in
    // the list, counted from 0.
    EXPECT_TRUE(eng::test::logged("ERROR,failed to build node row 0 (gauge \"no_gauge_bg.png\")"));
}

}  // namespace
