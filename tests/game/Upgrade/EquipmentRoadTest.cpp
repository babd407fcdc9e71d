// The detail and enchant roads end to end on the logged-in world against
// the peer, on the character screen opened as the game opens it, so every
// answer reaches the pop-ups through the screen and its inventory: a
// two-handed sword put on over a one-handed sword and a shield (three
// requests, each after the answer before), a lock, a transform that opens
// the new piece, and an enchant through its confirmation; each with the
// bytes the peer expects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Dialogs/EquipmentDialogs.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Upgrade/EquipmentDetailPanel.h"
#include "Classes/Upgrade/EquipmentEnchantPanel.h"
#include "Classes/Upgrade/TransformEquipmentPanel.h"
#include "platform/engine/CheckBox.h"
#include "platform/engine/Label.h"
#include "tests/game/Upgrade/EquipmentPanelsFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace equipment_road_test {

using eng::test::WorldPlayer;
namespace ef = equipment_fixtures;
namespace uf = upgrade_fixtures;

std::string hexOf(const std::vector<uint8_t>& bytes) {
    std::string s = ef::request(0, bytes);
    return s.substr(2);
}

WorldPlayer roadPlayer() {
    WorldPlayer p = ef::player();
    std::vector<uint8_t> made;
    uf::put16(made, 1);
    const EquipmentProperty newPiece = ef::piece(90, 3, ef::kPlainBody);
    made.insert(made.end(), newPiece.data(), newPiece.data() + EquipmentProperty::kSize);
    p.afterLists =
        // the two-handed sword: shield off, sword off, then it goes on
        "expect 39 i64:3 i8:0\n"
        "send 40 i8:4 i64:3\n"
        "expect 39 i64:1 i8:0\n"
        "send 40 i8:1 i64:1\n"
        "expect 39 i64:2 i8:1\n"
        "send 40 i8:1 i64:2\n"
        // the helmet locked: the sync brings the lock, the answer reads it
        "expect 226 i64:4\n"
        "send 77 i64:4 i8:6 i8:0 i8:1\n"
        "send 227 i64:4\n"
        // the body transformed into piece 90
        "expect 395 i64:5\n"
        "send 128 hex:" + hexOf(made) + "\n"
        "send 396 i64:5 i64:90\n"
        // new options for the sword at step 5
        "expect 274 i64:25\n"
        "send 275 hex:" + hexOf(ef::optionAnswer(25, 2, 1.5f, 1)) + "\n";
    return p;
}

struct EquipmentRoad : ::testing::Test {
    ef::OnCharacterTab t{CharacterTabMenuPanel::TAB_EQUIPMENT, [] { ef::loadAll(); }, roadPlayer()};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    EquipmentManager* pieces() { return t.world().user()->GetEquipmentManager(); }
    bool worn(int64_t id) {
        const Equipment* e = pieces()->GetEquipment(uint64_t(id));
        return e && e->IsEquipped();
    }
    bool until(const std::function<bool()>& done) { return t.world().until(done, 600); }
};

TEST_F(EquipmentRoad, AHandRuleChainALockATransformAndAnEnchantReachThePeerAndShow) {
    // The two-handed sword, touched in the inventory.
    ASSERT_TRUE(t.tapPiece(2));
    auto* detail = t.hosted<EquipmentDetailPanel>(CharacterChild::EquipmentDetail);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->InstanceId(), 2);
    ASSERT_TRUE(t.tapIn(detail, "equip"));
    ASSERT_TRUE(until([&] { return worn(2); })) << t.world().peer().where();
    EXPECT_FALSE(worn(1));
    EXPECT_FALSE(worn(3));
    EXPECT_EQ(detail->PendingEquipId(), 0);
    EXPECT_EQ(eng::test::FindNode<eng::Label>(detail, "equipLabel")->text(), "Take off");

    // The helmet, on the armor tab, locked.
    ASSERT_TRUE(t.tapIn(t.inventory(), "invTab1"));
    ASSERT_TRUE(t.tapPiece(4));
    EXPECT_EQ(detail->InstanceId(), 4);
    auto* lock = eng::test::FindNode<eng::ui::CheckBox>(detail, "lock");
    ASSERT_TRUE(t.tapIn(detail, "lock"));
    ASSERT_TRUE(until([&] { return pieces()->GetEquipment(4)->IsLocked(); })) << t.world().peer().where();
    t.frame(2);
    EXPECT_TRUE(lock->isSelected());

    // The body transformed: the new piece shown, both pop-ups closed.
    ASSERT_TRUE(t.tapPiece(5));
    ASSERT_TRUE(t.tapIn(detail, "transform"));
    TransformEquipmentPanel* transform = detail->TransformPanel();
    ASSERT_TRUE(transform && transform->isVisible());
    ASSERT_TRUE(t.tapIn(transform, "transform"));
    ASSERT_TRUE(until([&] { return !transform->isVisible(); })) << t.world().peer().where();
    EXPECT_EQ(pieces()->GetEquipment(5), nullptr) << "used up";
    EXPECT_FALSE(detail->isVisible());
    auto* info = dynamic_cast<ShowEquipmentPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ShowEquipmentPanel));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Shown().instanceId(), 90);
    PanelManager::GetInstance()->HidePanel(PanelType::ShowEquipmentPanel);

    // On the enchant tab, the sword at the first option step.
    t.screen()->ChangeTabMenu(CharacterTabMenuPanel::TAB_ENCHANT);
    t.frame(30);
    ASSERT_EQ(t.screen()->GetCurrentTab(), CharacterTabMenuPanel::TAB_ENCHANT);
    ASSERT_TRUE(t.tapIn(t.inventory(), "invTab0"));
    ASSERT_TRUE(t.tapPiece(25));
    auto* enchant = t.hosted<EquipmentEnchantPanel>(CharacterChild::EquipmentEnchant);
    ASSERT_TRUE(enchant && enchant->isVisible());
    EXPECT_EQ(enchant->InstanceId(), 25);
    ASSERT_TRUE(t.tapIn(enchant, "enchant"));
    PanelBase* confirm = PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel);
    ASSERT_TRUE(t.tapIn(confirm, "confirm"));
    ASSERT_TRUE(until([&] { return pieces()->GetEquipment(25)->GetProp().optionValue() == 1; }))
        << t.world().peer().where();
    t.frame(2);
    EXPECT_EQ(enchant->Option().Shown().options().optionType(0), 2) << "the new option drawn";
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel), nullptr)
        << "the answer closed the confirmation";
    EXPECT_EQ(t.world().peer().where(), "") << "every step of the scenario taken";
}

}  // namespace equipment_road_test
