// The pet card draw on the virtual clock: each step of the egg and the
// cards, SKIP at every step, a card that cannot flip, a draw without the pet
// coin's row, and closing, which frees the slot and tells the hall.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Pet/MyPetShopCardPanel.h"
#include "Classes/Pet/PetOpeners.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RecordingPanels.h"

namespace pet_card_draw_test {

using eng::test::logCount;
using eng::test::Match;

// Plays the draw by calling the panel's own touch handlers and running counted frames, then reads
// its step number, next card index and named nodes. The rewards reach the world as an acquisition
// packet before the panel opens, so the panel shows what the world already holds. The derived
// fixtures only swap the coin's row or the reward list. Played to its end, by touches or by SKIP,
// a draw must reach the one end state that expectComplete() describes. Steps are seen here as 0,
// 2, 3, 4 and 5, where 5 covers the card flips.
struct Reward {
    int8_t type;
    int16_t dataId;
    int64_t count;
};
// The log check for the stamp spells its type as the digit 9, so kStamp and that text must change
// together.
constexpr int8_t kPet = REWARD_ATTACHMENT_PET, kGrocery = REWARD_ATTACHMENT_GROCERY, kStamp = 9;
// A unique pet, pet coins, a normal pet, and 25 extra coins.
const std::vector<Reward> kDraw = {{kPet, 14, 1}, {kGrocery, 1300, 30}, {kPet, 12, 2}, {kGrocery, 1300, 25}};
// Turns seconds into frames for seconds() and runOut(); if the test clock ticked at another rate,
// every wait in these tests would be too short or too long.
constexpr int kFramesPerSecond = 60;

// The data ids 12, 14 and 1300 match the ones in kDraw. The two grades differ on purpose: the
// unique pet must glow and the normal one must not. Only the two names that a test reads get a
// text.
void tables(bool coinRow) {
    fixtures::XmlTable t;
    for (const auto& [id, grade] : {std::pair<int, const char*>{12, "EQUIPMENT_GRADE_NORMAL"},
                                    {14, "EQUIPMENT_GRADE_UNIQUE"}})
        t.record({{"data_id", std::to_string(id)}, {"level", "1"}, {"required_piece", "10"}, {"grade", grade},
                  {"name_alias", "PET_NAME_" + std::to_string(id)}, {"icon_img", "pet.png"},
                  {"spine_card", "flip_pet_" + std::to_string(id)}});
    eng::test::AddTableRows(&CommonData::LoadPet, t);
    // Leaving this row out makes the lookup of item 1300 fail, which the test without the coin's
    // row counts in the log.
    if (coinRow)
        eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY,
                               {{"data_id", "1300"}, {"icon_img", "icon_pet_coin.png"}, {"title_alias", "PET_COIN"}});
    TextManager::GetInstance()->Add({"PET_NAME_14", "Griffin"});
    TextManager::GetInstance()->Add({"PET_COIN", "Pet coin"});
}

// The body is a 16-bit count, then 12 bytes a record: type, a zero byte, 16-bit data id, 64-bit
// count. The four records of kDraw make 2 + 4 x 12 = 50 bytes. It goes to the world alone, since
// no draw panel is needed to store rewards.
void drawn(const std::vector<Reward>& rewards) {
    PacketBuilder b(GameMessage::ItemAcquisitionNotify);
    b.i16(int16_t(rewards.size()));
    for (const Reward& r : rewards) b.i8(r.type).i8(0).i16(r.dataId).i64(r.count);
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
}

struct Draw : ::testing::Test {
    // The lambda copies both arguments, so it stays valid even if it runs after the constructor's
    // parameters are gone.
    explicit Draw(bool coinRow = true, std::vector<Reward> rewards = kDraw)
        : t{PanelType::MyPetShopCardPanel, [coinRow, rewards](PanelManager&) {
                // Tables first, then rewards, then the panel: no later packet brings the rewards,
                // so an opening draw must find them in place.
                tables(coinRow);
                drawn(rewards);
                ShowMyPetShopCardPanel(3);
            }} {}
    eng::test::PanelTest<MyPetShopCardPanel> t;
    // A fatal failure here keeps the test body from running on a panel that did not open.
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    // Asks for the panel on every call instead of keeping a pointer, because tests close and
    // reopen it; after a close this is null.
    MyPetShopCardPanel* draw() const { return t.panel(); }
    eng::Node* named(const std::string& name) const { return FindNamed(draw(), name); }
    // A missing node counts as not shown, so a false result does not prove that the node exists.
    // Where that matters a test checks named() as well.
    bool shown(const std::string& name) const {
        eng::Node* n = named(name);
        return n && n->isVisible();
    }
    std::string label(const std::string& name) const {
        auto* l = dynamic_cast<eng::Label*>(named(name));
        return l ? l->text() : "<none>";
    }
    // The extra frame carries the clock past the boundary: seconds(1) runs 61 frames, so a step
    // that lasts exactly one second has ended.
    void seconds(float s) { t.frame(int(s * kFramesPerSecond) + 1); }
    // Frames until the reveal ends, at most ten seconds.
    void runOut() {
        // There are three cards, so a next card of 3 means that all are done. After 600 frames the
        // loop gives up without failing; expectComplete() then reports the stuck draw.
        for (int i = 0; i < 10 * kFramesPerSecond && draw()->NextCard() < 3; ++i) t.frame();
    }
    void expectComplete(const std::string& extra) {
        EXPECT_EQ(draw()->NextCard(), 3);
        EXPECT_TRUE(shown("close"));
        EXPECT_TRUE(shown("extraStrip"));
        EXPECT_EQ(label("extraCount"), extra);
        EXPECT_FALSE(shown("skip"));
        EXPECT_FALSE(shown("touchText"));
        EXPECT_FALSE(draw()->Busy());
    }
};

// A touch acts at two points only, the waiting egg and the waiting cards. In between, the steps
// move on by the clock alone, so the test touches once too often on purpose to see that nothing
// changes.
TEST_F(Draw, EachStepOnTheClockAndTouchesOnlyWhereTheyAct) {
    EXPECT_EQ(draw()->Step(), 0);
    EXPECT_TRUE(shown("touchText"));
    EXPECT_TRUE(shown("skip"));
    EXPECT_FALSE(shown("close"));
    draw()->touchAreaTouched();
    EXPECT_EQ(draw()->Step(), 2) << "the egg hatches";
    EXPECT_GT(draw()->EggTimer(), 0);
    draw()->touchAreaTouched();
    EXPECT_EQ(draw()->Step(), 2) << "touches wait while the egg hatches";
    seconds(1);
    EXPECT_EQ(draw()->Step(), 3) << "it flies";
    seconds(1);
    EXPECT_EQ(draw()->Step(), 4) << "the cards came down";
    EXPECT_TRUE(shown("card0") && shown("card1") && shown("card2"));
    EXPECT_FALSE(shown("egg"));
    // Step 4 begins when the cards are down; a second later the touch text must be back, now with
    // the wording for cards.
    seconds(1);
    EXPECT_TRUE(shown("touchText"));
    EXPECT_EQ(label("touchText"), TextManager::GetInstance()->GetTextData("MYPET_TOUCH_CARD"));

    for (int card = 0; card < 3; ++card) {
        SCOPED_TRACE(card);
        // The touch starts the flip, but NextCard() rises only when the flip ends. It therefore
        // still equals card in mid flip and is card + 1 a second later, when the banner shows too.
        draw()->touchAreaTouched();
        EXPECT_EQ(draw()->Step(), 5);
        EXPECT_TRUE(draw()->Busy());
        EXPECT_FALSE(shown("banner" + std::to_string(card)));
        draw()->touchAreaTouched();
        EXPECT_EQ(draw()->NextCard(), card) << "a touch while a card flips does nothing";
        seconds(1);
        EXPECT_TRUE(shown("banner" + std::to_string(card)));
        EXPECT_EQ(draw()->NextCard(), card + 1);
    }
    // The three cards take the first three records; the strip shows the fourth, 25 coins.
    expectComplete("x25");
    EXPECT_EQ(label("name0"), "Griffin");
    EXPECT_EQ(label("count0"), "x1");
    EXPECT_EQ(label("name1"), "Pet coin");
    EXPECT_EQ(label("count1"), "x30");
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(named("banner0"))->frameName(), "banner_unique.png");
    EXPECT_TRUE(shown("effect0")) << "a unique pet glows";
    EXPECT_FALSE(shown("effect2")) << "a normal pet does not";
}

TEST_F(Draw, SkipAtEveryStepRevealsTheRestByItself) {
    // Where SKIP is pressed: what happens before it, a touch (0) or seconds.
    const struct {
        const char* when;
        std::vector<float> before;
    } cases[] = {
        {"egg waiting", {}},
        {"egg hatching", {0}},
        {"egg flying", {0, 1.1f}},
        {"cards down", {0, 2.1f}},
        {"cards waiting", {0, 3.1f}},
        {"first card flipping", {0, 3.1f, 0}},
        {"second card flipping", {0, 3.1f, 0, 1.1f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // Opens a new draw over the finished one of the previous case. No rewards are sent again,
        // so each case shows the same four records from the world.
        ShowMyPetShopCardPanel(1);
        t.frame();
        ASSERT_NE(draw(), nullptr);
        for (float step : c.before) {
            // Comparing a float with 0 is exact here, because the touches are written as a literal
            // 0 in the table.
            if (step == 0) draw()->touchAreaTouched();
            else seconds(step);
        }
        // From the egg steps this jumps straight to step 5, leaving out the rest of the egg. In
        // the two flipping cases the step is 5 already.
        draw()->skipTouched();
        EXPECT_TRUE(draw()->Skipping());
        EXPECT_FALSE(shown("skip")) << "SKIP goes at once";
        EXPECT_EQ(draw()->Step(), 5) << "the first flip follows at once";
        runOut();
        expectComplete("x25");
        // SKIP is hidden by now, so its handler is called directly to show that the handler itself
        // ignores a finished draw.
        draw()->skipTouched();
        draw()->touchAreaTouched();
        EXPECT_EQ(draw()->NextCard(), 3) << "only the close button acts";
    }
}

// With two records, the third card and the extra strip have nothing to show, hence "x0" and a type
// of 0 in the log for slot 2.
struct DrawWithAStamp : Draw {
    // The second card is a stamp, which has no card; the third slot is empty.
    DrawWithAStamp() : Draw(true, {{kPet, 14, 1}, {kStamp, 7, 4}}) {}
};

TEST_F(DrawWithAStamp, ACardThatCannotFlipShowsAtOnceAndTheDrawEnds) {
    draw()->skipTouched();
    runOut();
    expectComplete("x0");
    // The stamp's count is still written although its card never flips.
    EXPECT_EQ(label("count1"), "x4");
    EXPECT_FALSE(shown("banner1")) << "no banner for a card that did not flip";
    EXPECT_EQ(logCount("ERROR,card cannot flip, slot: 1, type: 9, animation: ", Match::Line), 1u);
    EXPECT_EQ(logCount("ERROR,card cannot flip, slot: 2, type: 0, animation: ", Match::Line), 1u);
}

struct DrawWithoutCoinRow : Draw {
    DrawWithoutCoinRow() : Draw(false) {}
};

TEST_F(DrawWithoutCoinRow, SkipAndCloseStillExistAndTheDrawCanBeLeft) {
    // This first line comes from opening the panel, before any card is turned; the coin icon is
    // then left out, while SKIP and close must still be built.
    EXPECT_EQ(logCount("ERROR,grocery data is null, data id: 1300"), 1u);
    EXPECT_EQ(named("coinIcon"), nullptr);
    ASSERT_NE(named("skip"), nullptr);
    ASSERT_NE(named("close"), nullptr);
    draw()->skipTouched();
    runOut();
    // The second line comes from the card in slot 1, whose item is 1300 as well. The draw has to
    // go on past it to the end.
    EXPECT_EQ(logCount("ERROR,grocery data is null, data id: 1300"), 2u) << "the coin card shows at once";
    expectComplete("x25");
    draw()->closeTouched();
    t.frame();
    EXPECT_EQ(draw(), nullptr);
}

TEST_F(Draw, EveryOpeningIsANewDrawAndClosingFreesItAndTellsTheHall) {
    eng::test::RecordingPanels rec;
    // Puts a recording panel in the hall's slot, so whatever the draw sends to the hall is written
    // down instead of acted on.
    rec.fill({PanelType::MyPetPanel});
    PanelManager::GetInstance()->ShowSlot(PanelType::MyPetPanel);
    draw()->skipTouched();
    runOut();
    // Kept for comparing addresses only; it is not used as a panel once the next draw opens.
    MyPetShopCardPanel* first = draw();
    ShowMyPetShopCardPanel(2);
    t.frame();
    ASSERT_NE(draw(), nullptr);
    EXPECT_NE(draw(), first);
    EXPECT_EQ(draw()->Step(), 0);
    EXPECT_EQ(draw()->NextCard(), 0);
    draw()->skipTouched();
    runOut();
    // Drops what the first draw and the reopening recorded, so the count below covers the closing
    // alone.
    rec.clear();
    draw()->closeTouched();
    t.frame();
    EXPECT_EQ(draw(), nullptr);
    const std::vector<std::string> lines = rec.take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "packet 20 10043"), 1) << "10043 once";
    // Takes the recording panel off its slot while rec still exists.
    PanelManager::GetInstance()->HidePanel(PanelType::MyPetPanel);
}

}  // namespace pet_card_draw_test
