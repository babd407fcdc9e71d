// The transform pop-up on the logged-in world over the fixture's pieces: the
// name, the transforms left and the material held against the need of each
// piece, with their colours; the button's checks (gold, some material) and
// its request, sent also where the server will refuse; the answer that
// opens the new piece; the wide and narrow windows by language; a missing
// material row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/EquipmentDialogs.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Upgrade/TransformEquipmentPanel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Upgrade/EquipmentPanelsFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"

namespace transform_equipment_test {

using eng::test::PanelTest;
using eng::test::WorldPlayer;
namespace ef = equipment_fixtures;
namespace uf = upgrade_fixtures;
using Lines = std::vector<std::string>;

// Materials default to one, so a test that passes only the gold still holds enough to get past the
// material check.
WorldPlayer withGold(int64_t gold, int32_t materials = 1) {
    WorldPlayer p = ef::player(materials);
    p.gold = gold;
    return p;
}

// Both arguments go to PanelTest: `before` loads the tables, `player` is the account logged in.
// The derived fixtures below differ only in these two. Googletest builds a new fixture for each
// TEST_F, so pieces removed or panels left open in one test don't reach the next.
struct Transform : ::testing::Test {
    explicit Transform(WorldPlayer player = ef::player(), std::function<void()> before = [] { ef::loadAll(); })
        : t(before, std::move(player)) {}
    PanelTest<TransformEquipmentPanel> t;
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    TransformEquipmentPanel* p() { return t.panel(); }
    // Opened afresh on the piece, as the detail opens it.
    void open(int64_t id) {
        // Hidden first, so a visible panel afterwards is the work of this Show and not left over
        // from the piece before.
        p()->HidePanel(false);
        p()->Show(id);
    }
    eng::Label* label(const std::string& name) { return p()->Named<eng::Label>(name); }
    // Looks at the green channel alone: a colour with no green counts as red, white does not.
    bool red(const std::string& name) { return label(name)->textColor().g == 0; }
    // Taps the transform button with no toast waiting and no request
    // outstanding; the toasts it queued.
    Lines transform() {
        // A request sent by an earlier tap may still be unanswered, as in the test that sends for
        // two pieces in a row.
        if (GameController* gc = GameController::GetInstance()) gc->HideResponseWaiting();
        t.frame(120);
        t.mark();
        eng::Node* n = t.node("transform");
        if (!n || !t.h().tap(n)) return {"(no button)"};
        // Read straight after the tap and before the next frame, since queuedToasts returns
        // whatever is in the queue at that moment. The frames run above are there to let older
        // toasts leave it.
        Lines toasts = uf::queuedToasts();
        t.frame();
        return toasts;
    }
};

TEST_F(Transform, EachPieceShowsItsNameTransformsLeftAndMaterials) {
    struct Case {
        int64_t id;
        std::string name, remaining;
        bool remainingRed;
        std::string count;
        bool countRed;
    };
    // The count is held/needed, and it is red only when held is below needed: 1/3 is red, while
    // 1/1 and 1/0 are not. The transforms left turn red only at none.
    const Case cases[] = {
        {1, "+3 Sword", "3 left", false, "1/3", true},
        {23, "+0 Sword", "None left", true, "1/3", true},
        {4, "+6 Helm", "3 left", false, "1/2", true},
        {9, "+0 Dagger", "3 left", false, "1/1", false},
        {6, "+0 Ring", "3 left", false, "1/0", false},
        // No table for the type: no name, one material.
        {24, "+0 ", "3 left", false, "1/1", false},
    };
    // One panel serves all rows, so the order also checks that colours are reset: piece 4 must
    // lose the red that piece 23 gave to "remaining", and piece 9 the red of the count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        open(c.id);
        ASSERT_TRUE(p()->isVisible());
        EXPECT_EQ(p()->Icon().Shown().instanceId(), c.id);
        EXPECT_EQ(label("name")->text(), c.name);
        EXPECT_EQ(label("remaining")->text(), c.remaining);
        EXPECT_EQ(red("remaining"), c.remainingRed);
        EXPECT_EQ(label("materialCount")->text(), c.count);
        EXPECT_EQ(red("materialCount"), c.countRed);
    }
    // Checked once, with the last piece still open.
    EXPECT_EQ(label("price")->text(), "120,000");
    EXPECT_EQ(label("materialName")->text(), "Catalyst");
    EXPECT_EQ(p()->Named<eng::Sprite>("materialIcon")->frameName(), "grocery_2060.png");
}

TEST_F(Transform, AMissingRowIsLoggedAndTheLabelsBeforeStay) {
    open(1);
    // Piece 18 refers to data id 999, which has no row. The name and count expected below are
    // therefore still those of piece 1.
    open(18);
    EXPECT_TRUE(eng::test::logged("ERROR,weapon data is null, dataId:999"));
    EXPECT_EQ(label("name")->text(), "+3 Sword");
    EXPECT_EQ(label("materialCount")->text(), "1/3");
}

TEST_F(Transform, APieceNotHeldIsLoggedAndNotOpened) {
    p()->HidePanel(false);
    p()->Show(4242);
    EXPECT_TRUE(eng::test::logged("ERROR,equipment is null, instanceId:4242"));
    EXPECT_FALSE(p()->isVisible());
}

TEST_F(Transform, TheButtonSendsWithSomeMaterialAndEnoughGoldLeavingTheRestToTheServer) {
    // One material of three needed, and a piece out of transforms: both asked.
    for (int64_t id : {1, 23}) {
        SCOPED_TRACE(id);
        open(id);
        EXPECT_EQ(transform(), Lines{});
        EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_BUTTON")});
        // The request carries just the piece's id.
        EXPECT_EQ(t.requests(), Lines{ef::request(395, ef::ids({id}))});
        EXPECT_TRUE(p()->isVisible()) << "open until the answer";
    }
}

TEST_F(Transform, APieceGoneMeanwhileMakesTheButtonDoNothing) {
    open(4);
    // This goes to the world and not to the panel, which stays open on an id the player no longer
    // holds. The tap must then end without toast, sound or request.
    uf::toWorld(GameMessage::DisassembleEquipmentListRes, ef::ids({4}, 1514));
    EXPECT_EQ(transform(), Lines{});
    EXPECT_TRUE(t.sounds().empty());
    EXPECT_TRUE(t.requests().empty());
}

TEST_F(Transform, TheAnswerOpensTheNewPieceAndClosesAndAnEmptyOneOnlyCloses) {
    for (int64_t made : {int64_t(90), int64_t(0), int64_t(-1)}) {
        SCOPED_TRACE(made);
        // The round for 90 leaves this panel open; without hiding it, the rounds for 0 and -1
        // would find it and fail.
        PanelManager::GetInstance()->HidePanel(PanelType::ShowEquipmentPanel);
        // The answer carries only ids, so the new piece has to be among the player's equipment
        // before it arrives.
        if (made > 0) uf::addPieces({ef::piece(made, 2, ef::kBody)});
        open(4);
        // Lets the completion toast of the round before leave the queue, which is compared whole
        // below.
        t.frame(120);
        const std::vector<uint8_t> body = ef::ids({4, made});
        PacketBase answer(GameMessage::TransformEquipmentRes, body.data(), body.size());
        p()->ProcessPacket(&answer);
        EXPECT_FALSE(p()->isVisible());
        EXPECT_EQ(uf::queuedToasts(), made > 0 ? Lines{ef::text("TRANSFORM_COMPLETE")} : Lines{});
        auto* info = dynamic_cast<ShowEquipmentPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ShowEquipmentPanel));
        EXPECT_EQ(info != nullptr, made > 0);
        // The expectation above doesn't stop the test, so a null panel must not be dereferenced
        // here.
        if (info) {
            EXPECT_EQ(info->Shown().instanceId(), made);
        }
    }
    // Other messages are not its own.
    open(4);
    // The body has the same form as a successful answer, so only the message type can keep the
    // panel open. A null packet must be ignored as well.
    const std::vector<uint8_t> body = ef::ids({4, 90});
    PacketBase other(GameMessage::ChangeLockStateRes, body.data(), body.size());
    p()->ProcessPacket(&other);
    p()->ProcessPacket(nullptr);
    EXPECT_TRUE(p()->isVisible());
}

TEST_F(Transform, ReopenedForAnotherPieceItTakesTheHeldMaterialAfresh) {
    open(9);
    EXPECT_EQ(label("materialCount")->text(), "1/1");
    // Takes the held material from one to none. Piece 1 then shows 0/3, where the earlier tests
    // see 1/3.
    uf::toWorld(GameMessage::ItemListNotify, uf::itemChanges({{3, uf::item(510, 3, ef::kMaterial, 1)}}));
    open(1);
    EXPECT_EQ(label("materialCount")->text(), "0/3");
    EXPECT_TRUE(red("materialCount"));
    EXPECT_EQ(transform(), Lines{ef::text("ERROR_NOT_ENOUGH_MATERIAL")});
    EXPECT_TRUE(t.requests().empty());
}

// One below the price with one material held, so the gold is the only thing that stops the
// request.
struct TransformShortOfGold : Transform {
    TransformShortOfGold() : Transform(withGold(ef::kTransformPrice - 1)) {}
};

TEST_F(TransformShortOfGold, IsRefusedBeforeTheMaterialIsLookedAt) {
    open(1);
    EXPECT_EQ(transform(), Lines{ef::text("ERROR_NOT_ENOUGH_MONEY")});
    EXPECT_TRUE(t.requests().empty());
}

// Gold equal to the price and no material: the toast about material shows that the exact price is
// enough.
struct TransformAtThePrice : Transform {
    TransformAtThePrice() : Transform(withGold(ef::kTransformPrice, 0)) {}
};

TEST_F(TransformAtThePrice, PassesTheGoldButNotWithoutMaterial) {
    open(9);
    EXPECT_EQ(label("materialCount")->text(), "0/1");
    EXPECT_EQ(transform(), Lines{ef::text("ERROR_NOT_ENOUGH_MATERIAL")});
    EXPECT_TRUE(t.requests().empty());
}

// The groceries are loaded after loadAll so that this table is the one left in force, and inside
// `before` so that it is in place when the panel is made.
struct TransformWithoutMaterialRow : Transform {
    TransformWithoutMaterialRow()
        : Transform(ef::player(), [] {
              ef::loadAll();
              ef::loadGroceries(false, true);
          }) {}
};

TEST_F(TransformWithoutMaterialRow, HasNoMaterialPictureNorNameAndWorksOn) {
    // Checked before any piece is opened: the two nodes are absent from the panel as built, not
    // removed by Show.
    EXPECT_EQ(p()->Named("materialIcon"), nullptr);
    EXPECT_EQ(p()->Named("materialName"), nullptr);
    open(1);
    // The count needs no material row; neither does the request.
    EXPECT_EQ(label("materialCount")->text(), "1/3");
    EXPECT_EQ(transform(), Lines{});
    EXPECT_EQ(t.requests(), Lines{ef::request(395, ef::ids({1}))});
}

// The window by language: wide where the texts are displayed as English,
// narrow elsewhere.
TEST(TransformWindow, IsWideInTheLanguagesShownAsEnglishAndNarrowElsewhere) {
    struct Case {
        int8_t language;
        float width;
    };
    const Case cases[] = {{TEXT_LANGUAGE_ENGLISH, 795}, {5, 795}, {7, 795}, {TEXT_LANGUAGE_KOREAN, 495},
                          {TEXT_LANGUAGE_JAPANESE, 495}, {4, 495}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        // A new panel for each language, with the language set in `before`, ahead of the panel's
        // making. The shared fixture would give only one panel, hence the plain TEST.
        PanelTest<TransformEquipmentPanel> t(
            [&c] {
                ef::loadAll();
                TextManager::GetInstance()->Init(c.language);
            },
            ef::player());
        ASSERT_TRUE(t.ready()) << t.error();
        auto* window = t.panel()->Named<eng::NineSliceSprite>("window");
        ASSERT_NE(window, nullptr);
        EXPECT_FLOAT_EQ(window->contentSize().width, c.width);
        // The frame follows the window's width: 795 gives an edge of 811 and an inner part of 781,
        // 495 gives 511 and 481.
        EXPECT_FLOAT_EQ(t.panel()->Named("edge")->contentSize().width, c.width + 16);
        EXPECT_FLOAT_EQ(t.panel()->Named("inner")->contentSize().width, c.width - 14);
        // 500 merely separates the two expected widths, 795 and 495.
        const bool wide = c.width > 500;
        const eng::Size button = t.panel()->Named<eng::ui::Button>("transform")->contentSize();
        // The size is pinned for the wide window only; in the narrow one the button just has to
        // differ from 125 by 56.
        EXPECT_EQ(button.width == 125 && button.height == 56, wide);
        const eng::Vec2 title = t.panel()->Named("title")->position();
        EXPECT_FLOAT_EQ(title.y, window->contentSize().height * (wide ? 0.9f : 0.88f));
    }
}

}  // namespace transform_equipment_test
