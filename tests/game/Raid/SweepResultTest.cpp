// The tower's sweep result on the logged-in player in the world scene: made
// by the first GetSweepRewardRes and filled from it; a bad equipment record
// or type loses only its own row.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Raid/ChallengeTowerSweepResultPanel.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Label.h"
#include "platform/engine/Widget.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldTables.h"

namespace sweep_result_test {

using eng::test::Match;
using Lines = std::vector<std::string>;

struct Reward {
    int32_t exp = 0;
    int64_t gold = 0;
    int16_t ids[3] = {};
    int16_t counts[3] = {};
    int8_t equipmentType = 0;
    int16_t equipmentId = 0;
};

PacketBase answer(PacketBuilder& b, const Reward& r) {
    b.i16(1).i8(2).i8(1).i32(r.exp).i64(r.gold);
    for (int16_t id : r.ids) b.i16(id);
    for (int16_t c : r.counts) b.i16(c);
    b.i8(r.equipmentType).i16(r.equipmentId);
    return b.packet();
}

struct Sweep : ::testing::Test {
    PanelManager* pm = PanelManager::GetInstance();
    // Any panel in no slot stands the world up; the result comes by its answer.
    eng::test::PanelTest<ChallengeTowerSweepResultPanel> t{[] {
        TextManager* tm = TextManager::GetInstance();
        tm->Add({"COMMON_COUNTING_FORMAT", "x%d"});
        tm->Add({"GROCERY_NAME_2050", "Guild coin"});
        tm->Add({"MONEY_GOLD", "Gold"});
        tm->Add({"COMMON_TEXT_EXP", "Exp"});
    }};
    void SetUp() override { ASSERT_TRUE(t.world().ready()) << t.world().error(); }
    ChallengeTowerSweepResultPanel* result() const {
        return dynamic_cast<ChallengeTowerSweepResultPanel*>(pm->GetPanel(PanelType::ChallengeTowerSweepResultPanel));
    }
    void send(const Reward& r) {
        PacketBuilder b(GameMessage::GetSweepRewardRes);
        const PacketBase p = answer(b, r);
        pm->ProcessPacket(&p);
        t.frame();
    }
    // "name value" of the filled rows.
    Lines rows() const {
        Lines out;
        for (const eng::ui::Widget* row : eng::test::ListItemsOf(result(), "list"))
            if (row->isVisible())
                out.push_back(eng::test::LabelTextOf(row, "name") + " " + eng::test::LabelTextOf(row, "value"));
        return out;
    }
};

TEST_F(Sweep, TheFirstAnswerMakesAndShowsThePanelWithGoldExpAndTheItemsGiven) {
    Reward r;
    r.gold = 1234567;
    r.ids[0] = 2010;  // count 0: no row
    r.ids[1] = 2050;
    r.counts[1] = 3;
    r.counts[2] = 5;  // id 0: no row
    send(r);
    ASSERT_NE(result(), nullptr);
    EXPECT_TRUE(t.h().isShown(result()));
    EXPECT_EQ(rows(), Lines({"Gold 1,234,567", "Exp 0", "Guild coin x3"}));

    // A second answer with fewer rows leaves out the ones no longer used.
    send(Reward{});
    EXPECT_EQ(rows(), Lines({"Gold 0", "Exp 0"}));
}

// A named helmet with no icon, added to the world's armor.
constexpr int16_t kHelmetWithoutIcon = 299;
void addHelmetWithoutIcon() {
    fixtures::XmlTable t;
    t.record({{"data_id", std::to_string(kHelmetWithoutIcon)}, {"equipment_type", "EQUIPMENT_HELMET"},
              {"armor_type", "ARMOR_PLATE"}, {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"},
              {"name_alias", "ARMOR_NAME_201"}});
    t.version(fixtures::kWorldTableVersion);
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    doc.Parse(text.c_str(), text.size());
    GameData::GetInstance()->GetCommonData()->LoadRows(COMMON_DATA_TYPE_ARMOR, doc, false);
}

TEST_F(Sweep, ABadEquipmentRecordOrTypeLosesOnlyItsRow) {
    addHelmetWithoutIcon();
    ASSERT_NE(GameData::GetInstance()->GetArmorData(kHelmetWithoutIcon), nullptr);
    const struct {
        int8_t type;
        int16_t id;
    } cases[] = {
        {2, kHelmetWithoutIcon},
        {9, 101},   // past the eight types
        {-3, 101},  // negative types are no types either
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        pm->HidePanel(PanelType::ChallengeTowerSweepResultPanel);
        t.frame();
        const size_t before = eng::test::logCount("invalid iconImg or nameAlias", Match::Part);
        Reward r;
        r.gold = 50;
        r.equipmentType = c.type;
        r.equipmentId = c.id;
        send(r);
        ASSERT_NE(result(), nullptr);
        EXPECT_TRUE(t.h().isShown(result())) << "what the server granted is still shown";
        EXPECT_EQ(rows(), Lines({"Gold 50", "Exp 0"}));
        EXPECT_GT(eng::test::logCount("invalid iconImg or nameAlias", Match::Part), before);
    }
}

TEST_F(Sweep, AShortAnswerIsDroppedWithALine) {
    const uint8_t body[10] = {};
    PacketBase p(GameMessage::GetSweepRewardRes, body, sizeof body);
    pm->ProcessPacket(&p);
    t.frame();
    const auto* panel = result();
    EXPECT_TRUE(!panel || !t.h().isShown(panel));
}

}  // namespace sweep_result_test
