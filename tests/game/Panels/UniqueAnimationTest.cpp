// The unique and transcendence celebrations on the virtual clock: the frame
// after 0.4 s, the name 1.9 s later and the close 2.2 s after that; the
// transcendence's mark with the frame and its name when the effect has
// ended; and the pieces that cannot be shown, which close the panel at once
// rather than leaving a screen that swallows every touch.
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Panels/GetUniqueAnimationPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/User.h"
#include "Classes/Scenes/SceneType.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::WorldPlayer;
using eng::test::WorldTablesGame;
namespace rows = fixtures::world_rows;
using P = GetUniqueAnimationPanel;

// These are ids of owned pieces, not table rows. The odd piece borrows the sword's row but has no
// equipment type, and the last one points at row 999, which the weapon table lacks.
constexpr int64_t kSwordId = 9101, kTranscendedId = 9106, kRingId = 9301, kOddTypeId = 9400, kNoRowId = 9999;

// The pieces and name texts are put in place before a panel opens, because opening looks the piece
// up by id and fills the name label straight away, long before that label is shown.
struct Unique : ::testing::Test {
    WorldTablesGame game;
    PanelManager* pm = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        ASSERT_TRUE(eng::test::bringToScene(game.h, SceneType::World));
        pm = PanelManager::GetInstance();
        EquipmentManager* em = game.user()->GetEquipmentManager();
        em->Add(WorldPlayer::Piece(kSwordId, EQUIPMENT_TYPE_WEAPON, rows::kSword), false);
        em->Add(WorldPlayer::Piece(kTranscendedId, EQUIPMENT_TYPE_WEAPON, rows::kTranscendedSword), false);
        em->Add(WorldPlayer::Piece(kRingId, EQUIPMENT_TYPE_RING, rows::kRing), false);
        em->Add(WorldPlayer::Piece(kOddTypeId, EQUIPMENT_TYPE_NONE, rows::kSword), false);
        em->Add(WorldPlayer::Piece(kNoRowId, EQUIPMENT_TYPE_WEAPON, 999), false);
        TextManager::GetInstance()->Add({"WEAPON_NAME_101", "Long Sword"});
        TextManager::GetInstance()->Add({"ACCESSORY_NAME_301", "Ring"});
        game.h.step(1);
    }
    // Null once the panel has closed, so the tests use this both to fetch the panel and to see
    // that it is gone. After a close the earlier pointer must not be followed.
    P* panel() const { return dynamic_cast<P*>(pm->GetPanel(PanelType::GetUniqueAnimationPanel)); }
    // A missing node counts as not shown, so a false result alone does not prove that the node
    // exists.
    bool shown(const eng::Node* n) const { return n && n->isVisible(); }
};

TEST_F(Unique, UniqueWeaponFrameThenNameThenGone) {
    pm->ShowGetUniqueAnimationPanel(kSwordId, false);
    P* p = panel();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->isSwallowingTouches());
    ASSERT_NE(p->Effect(), nullptr);
    ASSERT_NE(p->Effect()->current(0), nullptr);
    EXPECT_EQ(p->Effect()->current(0)->name, "effect_unique");
    EXPECT_EQ(p->Name()->text(), "Long Sword");
    // The clock is checked on both sides of each moment. The frame is due at 0.4 s and looked for
    // at 0.35 and 0.45; the name is due at 2.3 and looked for at 2.25 and 2.35; the close is due
    // at 4.5 and looked for at 4.45 and 4.6. A changed step here shifts all the later ones.
    game.h.advance(P::kFrameDelay - 0.05f);
    EXPECT_FALSE(shown(p->Frame()));
    game.h.advance(0.1f);
    EXPECT_TRUE(shown(p->Frame()));
    EXPECT_TRUE(shown(p->Icon()));
    EXPECT_FALSE(shown(p->Name()));
    EXPECT_FALSE(shown(p->TranscendMark()));
    game.h.advance(P::kNameDelay - 0.1f);
    EXPECT_FALSE(shown(p->Name()));
    game.h.advance(0.1f);
    EXPECT_TRUE(shown(p->Name()));
    EXPECT_FALSE(shown(p->Success()));
    game.h.advance(P::kCloseDelay - 0.1f);
    ASSERT_EQ(panel(), p);
    game.h.advance(0.15f);
    EXPECT_EQ(panel(), nullptr) << "gone 4.5 s after it opened";
}

TEST_F(Unique, TranscendenceShowsTheMarkWithTheFrameAndTheNameWhenTheEffectEnds) {
    pm->ShowGetUniqueAnimationPanel(kTranscendedId, true);
    P* p = panel();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->Effect(), nullptr);
    EXPECT_EQ(p->Effect()->current(0)->name, "effect_transcendence");
    EXPECT_EQ(p->TranscendLevel()->text(), "1");
    // The stand-in skeleton has no such animation: the fallback times it.
    const float effect = p->Effect()->duration("effect_transcendence") > 0
                             ? p->Effect()->duration("effect_transcendence")
                             : P::kTranscendFallback;
    game.h.advance(P::kFrameDelay + 0.05f);
    EXPECT_TRUE(shown(p->Frame()));
    EXPECT_TRUE(shown(p->TranscendMark()));
    EXPECT_FALSE(shown(p->Name()));
    EXPECT_FALSE(shown(p->Success()));
    // The effect's length is waited out from the frame at 0.4 s, not from the opening. The clock
    // now stands at 0.45 s plus that length, just past the name.
    game.h.advance(effect);
    EXPECT_TRUE(shown(p->Name()));
    EXPECT_TRUE(shown(p->Success()));
    // The close is due 2.6 s plus the effect's length after opening: 0.4 for the frame, then the
    // effect, then 2.2. The panel is checked 0.1 s before that and 0.1 s after it.
    game.h.advance(P::kCloseDelay - 0.15f);
    ASSERT_EQ(panel(), p);
    game.h.advance(0.2f);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(Unique, ATranscendedAccessoryShowsTheMarkWithoutANumber) {
    pm->ShowGetUniqueAnimationPanel(kRingId, true);
    P* p = panel();
    ASSERT_NE(p, nullptr);
    game.h.advance(P::kFrameDelay + 0.05f);
    EXPECT_TRUE(shown(p->TranscendMark()));
    // The label exists but is left empty, unlike the transcended sword's, which reads "1".
    EXPECT_EQ(p->TranscendLevel()->text(), "");
    EXPECT_EQ(p->Name()->text(), "Ring");
}

TEST_F(Unique, APieceOfNoEquipmentTypePlaysWithAnEmptyFrameAndNoName) {
    pm->ShowGetUniqueAnimationPanel(kOddTypeId, false);
    P* p = panel();
    ASSERT_NE(p, nullptr);
    // With no type there is no table to take an icon or name from, even though the row number is a
    // valid sword's. The panel falls back to a transparent picture and still runs its full 4.5 s.
    EXPECT_EQ(p->Icon()->frameName(), "transparent_10x10.png");
    EXPECT_EQ(p->Name()->text(), "");
    game.h.advance(P::kFrameDelay + P::kNameDelay + P::kCloseDelay + 0.1f);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(Unique, PiecesThatCannotBeShownCloseAtOnce) {
    // An id of 0 closes the panel silently, while an unknown id and a missing row each log an
    // error that carries the offending number.
    struct Case {
        const char* what;
        int64_t id;
        const char* log;  // null: nothing logged
    };
    const Case cases[] = {
        {"no piece", 0, nullptr},
        {"not the player's", 123456, "ERROR,equipment not found, id:123456"},
        {"no table row", kNoRowId, "ERROR,weapon data is null, dataId:999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pm->ShowGetUniqueAnimationPanel(c.id, false);
        // No time passes between the opening and this check, so the close has to happen inside the
        // show call itself.
        EXPECT_EQ(panel(), nullptr);
        EXPECT_FALSE(pm->IsVisible());
        if (c.log) { EXPECT_TRUE(eng::test::logged(c.log)); }
        game.h.step(2);
    }
}

TEST_F(Unique, ASecondOpeningReplaysTheFirstPieceAndTheFirstCloseStillEndsIt) {
    pm->ShowGetUniqueAnimationPanel(kSwordId, false);
    P* p = panel();
    ASSERT_NE(p, nullptr);
    // The second opening comes 1 s in, after the frame and before the name, while the first
    // sequence is still running.
    game.h.advance(1.0f);
    pm->ShowGetUniqueAnimationPanel(kRingId, true);
    ASSERT_EQ(panel(), p);
    EXPECT_EQ(p->Name()->text(), "Long Sword") << "the arguments are not used";
    EXPECT_EQ(p->Effect()->current(0)->name, "effect_unique");
    // The first sequence closes it 4.5 s after the first opening.
    game.h.advance(P::kFrameDelay + P::kNameDelay + P::kCloseDelay - 1.0f + 0.1f);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(Unique, TapsAndTheBackKeyWaitForTheEnd) {
    pm->ShowGetUniqueAnimationPanel(kSwordId, false);
    P* p = panel();
    ASSERT_NE(p, nullptr);
    // At 0.5 s the frame is up and the close is still 4 s away, so a panel missing below could
    // only have been closed by the input.
    game.h.advance(0.5f);
    const eng::Rect area = game.h.screenArea();
    game.h.tap(area.origin + eng::Vec2(area.size.width / 2, area.size.height / 2));
    game.h.back();
    // The key also goes straight to the manager, so the result does not rest on how the harness
    // routes it. The handler has to cope with a null event.
    pm->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    game.h.step(1);
    EXPECT_EQ(panel(), p);
    EXPECT_TRUE(p->isVisible());
}

}  // namespace
