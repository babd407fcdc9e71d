// The recommended region power on the logged-in player: the bonus of the
// worn weapon, the difficulty classes at their edges, the colours of the
// bonus, the potions, and what a region or field without its row does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/Util.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Field/RecommendRegionPowerPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/FieldTables.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Field/OfflineHuntingTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldTables.h"

namespace recommend_region_power_test {

using namespace offline_hunting_tables;
using eng::test::FindNode;
using eng::test::WorldPlayer;
using Power = eng::test::PanelTest<RecommendRegionPowerPanel>;
using Panel = RecommendRegionPowerPanel;

// A label that isn't found gives "(none)", so a missing or renamed node fails as a readable
// mismatch instead of a null dereference.
std::string text(const Panel* p, const char* name) {
    const auto* l = FindNode<eng::Label>(p, name);
    return l ? l->text() : "(none)";
}
// A label that isn't found gives a default-built colour here, so the lookup itself doesn't crash
// the test.
eng::Color4B colour(const Panel* p, const char* name) {
    const auto* l = FindNode<eng::Label>(p, name);
    return l ? l->textColor() : eng::Color4B();
}
// Green marks a gain, yellow no difference and red a loss. Green also serves the "(Easy)" rating.
// The comparison covers alpha too, so these must match the panel's colours in full.
const eng::Color4B kGreen(57, 239, 33, 255), kYellow(255, 251, 18, 255), kRed(255, 0, 0, 255);

// Each share includes its lower edge. Against a region of 10000, a player of 15000 reaches 1.5 and
// gets class 1, while 14999 falls to class 2. Below 7000, the last share, class 4 takes everything
// down to 0.
TEST(RecommendRegionPower, TheClassIsTheFirstShareOfTheRegionsPowerThePlayerReaches) {
    // The rules in thousandths: 1500, 1000 and 700 of a region of 10000.
    struct Case {
        float player;
        int level;
    };
    const Case cases[] = {{15000, 1}, {14999, 2}, {10000, 2}, {9999, 3}, {7000, 3}, {6999, 4}, {0, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(Panel::DifficultyClass(c.player, 10000, 1.5f, 1.0f, 0.7f), c.level) << c.player;
}

// The eight bonuses are all different, so a weapon that reads another weapon's field gives a wrong
// number rather than a lucky match. A new bonus field needs its own value here to keep that true.
TEST(RecommendRegionPower, EachWeaponTakesItsOwnBonusOfTheField) {
    FieldData f;
    f.weaponBonusOneHandSword = 1;
    f.weaponBonusTwoHandSword = 2;
    f.weaponBonusAxe = 3;
    f.weaponBonusMace = 4;
    f.weaponBonusSpear = 5;
    f.weaponBonusBow = 6;
    f.weaponBonusGun = 7;
    f.weaponBonusWand = 8;
    struct Case {
        // A plain integer, so that the table can also hold 0 and 9, two kinds that match no bonus
        // field and give 0.
        int32_t kind;
        bool oneHand;
        float bonus;
    };
    // The hand flag decides between two fields for the sword: true gives 1, false gives 2. A
    // dagger shares the one-hand sword's bonus with either flag. The other kinds are tried with
    // one flag each, so this table doesn't show whether the flag matters to them.
    const Case cases[] = {{WEAPON_TYPE_SWORD, true, 1}, {WEAPON_TYPE_SWORD, false, 2}, {WEAPON_TYPE_DAGGER, true, 1},
                          {WEAPON_TYPE_DAGGER, false, 1}, {WEAPON_TYPE_AXE, false, 3},   {WEAPON_TYPE_MACE, true, 4},
                          {WEAPON_TYPE_SPEAR, true, 5},   {WEAPON_TYPE_BOW, false, 6},   {WEAPON_TYPE_GUN, false, 7},
                          {WEAPON_TYPE_WAND, false, 8},   {0, false, 0},                 {9, false, 0}};
    for (const Case& c : cases) {
        WeaponData w;
        w.weaponType = c.kind;
        w.oneHand = c.oneHand;
        EXPECT_EQ(Panel::WeaponBonus(f, &w), c.bonus) << "kind " << c.kind << " one hand " << c.oneHand;
    }
    // A null weapon is valid input and means an empty hand, so WeaponBonus has to test the pointer
    // before it reads the kind.
    EXPECT_EQ(Panel::WeaponBonus(f, nullptr), 0) << "no weapon worn";
}

// The player in deck 0 wears that piece (0: none).
WorldPlayer wearing(int64_t piece) {
    WorldPlayer p = WorldPlayer::Default();
    // The spear joins the player's pieces in every case, worn or not, because the deck names a
    // piece by its id and 70005 has to exist before a deck can point to it.
    p.equipment.push_back(WorldPlayer::Piece(70005, 1, fixtures::world_rows::kSpear));
    p.decks.setPiece(0, 1, piece);
    return p;
}

// The expected power comes from the same CalcBattlePower the game uses, so this test checks which
// factor the panel picks and how it prints the result. The formula itself is pinned down by the
// fixed 990 below.
TEST(RecommendRegionPower, ThePlayersPowerCountsTheWornWeaponsBonusInItsColour) {
    struct Case {
        const char* worn;
        int64_t piece;
        // One plus the bonus in percent: the sword's 10 gives 1.1, the spear's -5 gives 0.95, and
        // an empty hand leaves 1.0.
        float factor;
        // Kept apart from the number because the panel prints the size of the difference without
        // its own minus. A difference of zero takes the plus.
        char sign;
        eng::Color4B colour;
    };
    // The region's bonuses: one-hand sword 10, spear -5, bow 20.
    const Case cases[] = {
        {"one-hand sword", 70001, 1.1f, '+', kGreen},
        {"bow", 70004, 1.2f, '+', kGreen},
        {"spear", 70005, 0.95f, '-', kRed},
        {"nothing", 0, 1.0f, '+', kYellow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worn);
        Power t(PanelType::RecommendRegionPowerPanel, [](PanelManager&) {
            AddFieldPopupWorld();
            // The 9000 hit points bring 900 and a hit brings 90, which makes the base of 990. This
            // has to run before the panel is shown, since no later refresh is asked for.
            SetBattleValues(9000, 100, 80, 1, 1);
            ShowRecommendRegionPowerPanel(kRegion);
        }, wearing(c.piece));
        ASSERT_TRUE(t.ready()) << t.error();
        const Panel* p = t.panel();
        const auto& battle = World::GetInstance()->GetUser()->GetBattleParameter();
        // Both powers are cut to whole numbers before they are subtracted. Cutting the difference
        // instead could be off by one: 1090.4 and 990.6 give 1090 - 990 = 100 this way, but 99.8
        // cut to 99 the other way.
        const int64_t base = int64_t(GameLogic::CalcBattlePower(battle, 1.0f));
        const int64_t power = int64_t(GameLogic::CalcBattlePower(battle, c.factor));
        // Stops the case if the battle values did not take effect. With a base of 0 the texts
        // below could agree without proving anything.
        ASSERT_EQ(base, 990) << "90 a hit and a tenth of the hit points";
        EXPECT_EQ(text(p, "playerPower"), Util::numberToCurrency(power));
        const int64_t d = power - base;
        EXPECT_EQ(text(p, "bonusDifference"),
                  std::string("(") + c.sign + Util::numberToCurrency(d < 0 ? -d : d) + ")");
        EXPECT_EQ(colour(p, "bonusDifference"), c.colour);
        EXPECT_EQ(colour(p, "bonusCaption"), c.colour);
        // The region's own figure takes no weapon factor, so it is the same in each of the four
        // cases.
        EXPECT_EQ(text(p, "recommendPower"),
                  Util::numberToCurrency(int64_t(GameLogic::CalcRecommendRegionPower(kRegion))));
    }
}

TEST(RecommendRegionPower, TheNameTheDifficultyBesideItAndThePotionsThatHaveRows) {
    Power t(PanelType::RecommendRegionPowerPanel, [](PanelManager&) {
        AddFieldPopupWorld();
        // The third monster stands for the region: a weak one, so the
        // player is far above it.
        AddMonster(1251, 0);
        FieldRow f;
        f.dataId = 1151;
        f.monsters = {1201, 1202, 1251};
        // Two potions, of which 9610 gets a table row below and 9699 gets none.
        f.potions[0] = 9610;
        f.potions[1] = 9699;
        AddField(f);
        AddRegion(151, 1151);
        AddTableRows(&CommonData::LoadPotion,
                     eng::test::OneRecord({{"data_id", "9610"}, {"icon_img", "potion_9610.png"}, {"enable", "y"}}));
        ShowRecommendRegionPowerPanel(151);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    const Panel* p = t.panel();
    EXPECT_EQ(text(p, "fieldName"), "Invalid : REGION_NAME_151") << "the text table has no such name";
    EXPECT_EQ(text(p, "difficulty"), "(Easy)");
    EXPECT_EQ(colour(p, "difficulty"), kGreen);
    EXPECT_EQ(colour(p, "playerPower"), kGreen);
    const eng::Node* name = FindNode(p, "fieldName");
    // The difficulty is placed from the name's measured width, five percent past it: a name 200
    // wide puts it 210 to the right of the name's position. The product is made in double and then
    // narrowed to float, which affects the last digits.
    EXPECT_FLOAT_EQ(FindNode(p, "difficulty")->position().x,
                    name->position().x + float(double(name->contentSize().width) * 1.05));
    EXPECT_EQ(FindNode<eng::Sprite>(p, "potion0")->frameName(), "potion_9610.png");
    EXPECT_EQ(FindNode<eng::Sprite>(p, "potion1")->frameName(), "transparent_10x10.png") << "no row, no change";
}

// A region or field without its row is logged and the refresh stops; the
// pop-up still shows its first look and closes.
TEST(RecommendRegionPower, AMissingRowIsLoggedAndThePopUpStillCloses) {
    struct Case {
        const char* what;
        int region;
        std::string line;
    };
    // The two cases stop at different lookups. 9790 has no region row. 9791 has one, added below,
    // but it names field 9791, for which no row is added. The spelling of the log lines is
    // compared letter by letter.
    const Case cases[] = {{"region", 9790, "ERROR,invaild region map data, dataId:9790"},
                          {"field", 9791, "ERROR,invalid field data, fieldId:9791"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Power t(PanelType::RecommendRegionPowerPanel, [&](PanelManager&) {
            AddRegion(9791, 9791);
            ShowRecommendRegionPowerPanel(c.region);
        });
        ASSERT_TRUE(t.ready()) << t.error();
        // Exactly one line: a refresh that ran again, or carried on to report the same row twice,
        // would fail here.
        EXPECT_EQ(eng::test::logCount(c.line), 1u);
        // The text the label holds before a refresh writes to it, which shows that the refresh
        // stopped before the power was set.
        EXPECT_EQ(text(t.panel(), "recommendPower"), "99999999");
        ASSERT_TRUE(t.tap("close"));
        EXPECT_EQ(t.sounds(), std::vector<std::string>{Power::sound("SOUND_EFFECT_POPUP")});
        EXPECT_EQ(t.panel(), nullptr);
    }
}

}  // namespace recommend_region_power_test
