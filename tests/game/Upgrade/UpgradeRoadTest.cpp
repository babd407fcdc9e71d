// The upgrading roads end to end on the logged-in world against the peer,
// the enhance bonus (418) sent first, on the character screen's enhancement
// tab opened as the game opens it, so every answer reaches the tabs through
// the screen and its inventory: one enhancement step through the confirmation and the gauge
// with its bytes at the peer and the answer's toast and effect; an automatic
// run to its list; a transcend and a compose through the gauge, each answer
// applied to the player and shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/User.h"
#include "Classes/Upgrade/AutoEnhancementPanel.h"
#include "Classes/Upgrade/ComposeEnhancementPanel.h"
#include "Classes/Upgrade/EnhancementEffectPanel.h"
#include "Classes/Upgrade/EnhancementResultPanel.h"
#include "Classes/Upgrade/EnhancementTabPanel.h"
#include "Classes/Upgrade/EquipmentEnhancementPanel.h"
#include "Classes/Upgrade/TranscendEnhancementPanel.h"
#include "platform/engine/Label.h"
#include "tests/game/Upgrade/UpgradeFixture.h"
#include "tests/support/PanelFind.h"
#include "tools/testpeer/lib/Peer.h"

namespace {

using eng::test::WorldPlayer;
namespace uf = upgrade_fixtures;

// Writes each byte as two lower-case hex digits, high half first, so 0x4b becomes "4b" and an
// empty vector gives an empty string. The peer script takes binary bodies in this form after
// "hex:".
std::string hexOf(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (uint8_t b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

// Builds the player and the script the peer follows once its login lists are out. The script's
// lines stand in the order of the test body below, so a step moved, added or given another target
// there needs the same change here.
WorldPlayer roadPlayer() {
    WorldPlayer p = WorldPlayer::Default();
    p.userLevel = 60;
    p.equipment = {WorldPlayer::Piece(1, 1, uf::kSword, 3), WorldPlayer::Piece(21, 1, uf::kUnique, 2),
                   WorldPlayer::Piece(22, 1, uf::kUnique, 1), WorldPlayer::Piece(25, 1, uf::kUnique4),
                   WorldPlayer::Piece(37, 1, uf::kUnique4, 3)};
    p.items = {{0, WorldPlayer::Item(500, 3, 2000, 40)}};
    // The first answer brings piece 1 from +3 to +4; the second is a run of two steps, 5 and 6,
    // costing 500 and 600. The test later reads their sum, 1100, from the results list.
    const std::string one = hexOf(uf::enhanceAnswer(false, {{4, 0, 1, 400, 2000, 4}}));
    const std::string run = hexOf(uf::enhanceAnswer(true, {{5, 2, 1, 500, 2000, 5}, {6, 0, 1, 600, 2000, 6}}));
    p.afterLists = "send 418 i16:" + std::to_string(uf::kBonusSchedule) + " i32:0\n"
                   "expect 62 i64:1 i8:4 u8:0\n"
                   "send 77 i64:1 i8:4 i8:0 i8:0\n"
                   "send 63 hex:" + one + "\n"
                   "expect 62 i64:1 i8:6 u8:1\n"
                   "send 77 i64:1 i8:6 i8:0 i8:0\n"
                   "send 63 hex:" + run + "\n"
                   "expect 521 i64:21 i64:22 i16:0 i32:0\n"
                   "send 522 i64:21 i64:22 i16:" + std::to_string(uf::kUnique1) + "\n"
                   "expect 558 i64:25 i64:37\n"
                   "send 559 i64:25 i64:37 i16:" + std::to_string(uf::kUnique5) + " i8:3 i8:1\n";
    return p;
}

// Holds the logged-in world with the enhancement tab open and the helpers that drive it by taps.
// The tab pointer is set only once the world is ready; a failed SetUp keeps the test body from
// running, so the body can use it unchecked.
struct Road : ::testing::Test {
    uf::OnEnhancementTab t{[] { uf::loadAll(); }, roadPlayer()};
    EnhancementTabPanel* tabs = nullptr;
    void SetUp() override {
        ASSERT_TRUE(t.ready()) << t.error();
        tabs = t.panel();
    }
    // Looks the slot up afresh on each call, because panels open and close between steps; null is
    // taken to mean that nothing is open there.
    PanelBase* slot(PanelType type) { return PanelManager::GetInstance()->GetPanel(type); }
    // Taps a shown node by name and runs one frame so that the tap takes effect. A null panel, a
    // node that isn't shown and a refused tap all give false, so callers may pass slot() straight
    // in.
    bool tapIn(PanelBase* p, const char* name) {
        eng::Node* n = p ? eng::test::FindShownByName(t.h(), p, name) : nullptr;
        if (!n || !t.h().tap(n)) return false;
        t.frame();
        return true;
    }
    // Confirms the open action confirmation, then waits out the gauge and
    // the answer.
    bool confirmAndWait(const std::function<bool()>& answered) {
        // The gauge has to be up in the frame right after the confirming tap. If it isn't, this
        // returns false at once instead of spending the long wait on an answer that no request
        // would bring.
        if (!tapIn(slot(PanelType::ConfirmActionPanel), "confirm")) return false;
        if (!slot(PanelType::ActionProgressEffectPanel)) return false;
        return t.world().until(answered, 600);
    }
    void tapThroughEffect() {
        // At most ten rounds, so an effect that never closes ends in a failed expectation and not
        // in an endless loop. The tap's result is ignored because the effect may close by itself
        // during the twelve frames, and tapIn then gets null.
        for (int i = 0; i < 10 && slot(PanelType::EnhancementEffectPanel); ++i) {
            t.frame(12);
            tapIn(slot(PanelType::EnhancementEffectPanel), "tap");
        }
    }
};

// The three roads share one world and run in sequence: the sword goes from +3 to +4 and then to
// +6, and the later roads use pieces of their own, 21 with 22 and 25 with 37.
TEST_F(Road, EnhanceRunTranscendAndComposeReachThePeerAndTheirAnswersShow) {
    tabs->Show(1);
    EquipmentEnhancementPanel* enhance = tabs->EnhanceTab();
    EXPECT_EQ(FindNamed<eng::Label>(enhance, "prob")->text(), "100.0%") << "the bonus of the 418 sent first";

    // One step: confirmation, gauge, request, sync, answer.
    ASSERT_TRUE(tapIn(enhance, "enhance"));
    ASSERT_TRUE(confirmAndWait([&] { return slot(PanelType::EnhancementEffectPanel) != nullptr; }))
        << t.world().peer().where();
    auto* effect = dynamic_cast<EnhancementEffectPanel*>(slot(PanelType::EnhancementEffectPanel));
    EXPECT_EQ(effect->TargetStep(), 4);
    EXPECT_EQ(FindNamed<eng::Label>(enhance, "name")->text(), "+4 Sword");
    tapThroughEffect();
    EXPECT_EQ(slot(PanelType::EnhancementEffectPanel), nullptr);

    // An automatic run to step 6: its effect over 4 -> 6, then its list.
    ASSERT_TRUE(tapIn(enhance, "auto"));
    AutoEnhancementPanel* autoPanel = enhance->AutoPanel();
    ASSERT_NE(autoPanel, nullptr);
    // The sword is now +4, so the panel opens on target 5, and one plus makes it 6, the step the
    // script expects in its second request 62.
    ASSERT_TRUE(tapIn(autoPanel, "plus"));
    ASSERT_TRUE(tapIn(autoPanel, "start"));
    // The run asks for no confirmation, so the wait starts directly after the start button and
    // confirmAndWait isn't used.
    ASSERT_TRUE(t.world().until([&] { return slot(PanelType::EnhancementEffectPanel) != nullptr; }, 600))
        << t.world().peer().where();
    EXPECT_FALSE(autoPanel->isVisible()) << "target 6 reached";
    ASSERT_NE(enhance->ResultPanel(), nullptr);
    // The list already exists but stays hidden under the effect; it may show only after the effect
    // has been tapped away.
    EXPECT_FALSE(enhance->ResultPanel()->isVisible());
    tapThroughEffect();
    EXPECT_TRUE(enhance->ResultPanel()->isVisible());
    EXPECT_EQ(eng::test::LabelTextOf(enhance->ResultPanel(), "gold"), "1100");
    enhance->ResultPanel()->HidePanel(false);

    // Transcend with a material piece.
    tabs->changeTab(EnhancementTabPanel::TRANSCEND, true);
    // The order of the picks matters: the first becomes the target and the second the material,
    // which gives the ids 21 and 22 in request 521.
    tabs->Show(21);
    tabs->Show(22);
    TranscendEnhancementPanel* transcend = tabs->TranscendTab();
    ASSERT_EQ(transcend->Material(), 22);
    ASSERT_TRUE(tapIn(transcend, "transcend"));
    ASSERT_TRUE(confirmAndWait([&] { return slot(PanelType::GetUniqueAnimationPanel) != nullptr; }))
        << t.world().peer().where();
    EquipmentManager* pieces = t.world().user()->GetEquipmentManager();
    // The piece keeps its id 21 and changes its data id, so it's found under the old id.
    EXPECT_EQ(pieces->GetEquipment(21)->GetDataId(), uf::kUnique1);
    EXPECT_EQ(pieces->GetEquipment(22), nullptr) << "the material used up";
    EXPECT_EQ(transcend->Target(), 0);
    EXPECT_EQ(slot(PanelType::ActionProgressEffectPanel), nullptr);
    PanelManager::GetInstance()->HidePanel(PanelType::GetUniqueAnimationPanel);

    // Compose two level-4 uniques.
    tabs->changeTab(EnhancementTabPanel::COMPOSE, true);
    // Again the target comes first: 25 is kept and 37 is the source that the answer uses up.
    tabs->Show(25);
    tabs->Show(37);
    ComposeEnhancementPanel* compose = tabs->ComposeTab();
    ASSERT_EQ(compose->Source(), 37);
    EXPECT_EQ(FindNamed<eng::Label>(compose, "gold")->text(), "40,000");
    ASSERT_TRUE(tapIn(compose, "compose"));
    // The end is read from the tab itself, whose target falls back to 0 when the answer has been
    // applied; the transcend above waited for its animation panel instead.
    ASSERT_TRUE(confirmAndWait([&] { return compose->Target() == 0; })) << t.world().peer().where();
    EXPECT_EQ(pieces->GetEquipment(25)->GetDataId(), uf::kUnique5);
    EXPECT_EQ(pieces->GetEquipment(37), nullptr);
    EXPECT_NE(slot(PanelType::ShowEquipmentPanel), nullptr) << "the composed piece's information";
}

}  // namespace
