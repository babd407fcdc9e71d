// The battle potion row on the logged-in world after a region enter: what
// the deck slots show, the effect length with the creature's bonus, the
// slot's upgrade and the booster, the countdown and the used-up look, and
// which presses reach the arena server.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Battle/Creature.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/IngamePotionSlot.h"
#include "Classes/Hud/UiDuelPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Shops/PotionSlot.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/SkillTables.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace potion_row_test {

using namespace battle_bodies;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;

// No creature with id 9 is ever put in the region by enter(), so an effect carried by kOther
// belongs to someone other than the row's owner.
constexpr int16_t kMine = 5, kOther = 9;
// 11: ten seconds of attack; 12: the vampire potion; 13: an instant heal
// (no effect time).
constexpr int16_t kAttack = 11, kVampire = 12, kHeal = 13, kNoRow = 77;
// Ties two places together: loadUpgrade() gives the upgrade row this group, and enter() writes the
// same number into the creature's body. If they differed, the 1.5 factor expected in the effect
// length test would be lost.
constexpr int16_t kUpgradeGroup = 900;

// Gives the potion table rows 11, 12 and 13. No row 77 is made, which is what lets kNoRow stand
// for a potion the table does not know.
void loadPotions() {
    fixtures::XmlTable t;
    t.record({{"data_id", "11"}, {"enable", "y"}, {"effect_type1", "EFFECT_ATTACK_UP"}, {"duration_time", "10"},
              {"icon_img", "potion_attack.png"}});
    t.version(5);
    t.record({{"data_id", "12"}, {"enable", "y"}, {"effect_type1", "EFFECT_VAMPIRE"}, {"duration_time", "5"},
              {"icon_img", "potion_vampire.png"}});
    t.record({{"data_id", "13"}, {"enable", "y"}, {"effect_type1", "EFFECT_INSTANT_HEAL"}, {"icon_img", "potion_hp.png"}});
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    // A fatal assertion leaves only this helper, so enter() would go on with the next step; the
    // test is still marked as failed.
    ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
    GameData::GetInstance()->GetCommonData()->LoadPotion(doc, false);
}

// One upgrade: the group's level 1 lengthens its potion by half.
void loadUpgrade() {
    SkillUpgradeData upgrade;
    // The record is appended below as the raw bytes of the struct. Padding or a changed field
    // would shift what the loader reads, so the sizes are compared while compiling.
    static_assert(sizeof upgrade == kSkillUpgradeRecordSize, "the binary form is the record");
    upgrade.skillGroupId = kUpgradeGroup;
    upgrade.level = 1;
    // A percentage added to the length: 50 turns 12 seconds into 18.
    upgrade.potionDuration = 50;
    // The table's header comes first and the record follows it directly, so the blob holds one
    // row.
    std::string blob = fixtures::Bytes::table(5, 1).str();
    blob.append(reinterpret_cast<const char*>(&upgrade), sizeof upgrade);
    GameData::GetInstance()->GetCommonData()->LoadRowsFromBinary<COMMON_DATA_TYPE_SKILL_UPGRADE>(blob.data(),
                                                                                             blob.size(), false);
}

// An empty slot is written as potion 0 with count 0.
struct DeckSlot {
    int16_t potion, count;
};

// Holds the logged-in world and a potion row of its own. The row reads the world's creature and
// sits in the world's scene, so it is declared after the fixture and released before it.
struct PotionRow : ::testing::Test {
    std::unique_ptr<WorldFixture> w;
    std::unique_ptr<IngamePotionSlot> made;

    // The player in a battle of gameType with the deck and the creature's
    // potion bonus; slot 0's potion upgraded.
    void enter(int8_t gameType, const std::vector<DeckSlot>& deck, float bonus, bool booster) {
        WorldPlayer p = WorldPlayer::Default();
        // The booster has to be among the player's items before the fixture is built from them. It
        // accounts for the step from 18 to 27 seconds in game type 7.
        if (booster) p.items.push_back({0, WorldPlayer::Item(600, 5, 2, 1)});
        // A test may enter more than once. The old row goes before its world, and the old world
        // before the new one is built; a plain assignment would construct the second fixture while
        // the first still lives.
        made.reset();
        w.reset();
        // The new fixture starts its own list of sent frames, so the reading position goes back to
        // the start with it.
        seen_ = 0;
        w = std::make_unique<WorldFixture>(p, eng::test::WorldStage::InWorld);
        ASSERT_TRUE(w->ready()) << w->error();
        loadPotions();
        loadUpgrade();
        // Five decks of 20 bytes, each with five slots of 4 bytes: the potion id, then the count.
        // Slot 2 of deck 0 therefore lies at bytes 8 and 10.
        WireBody decks(5 * 20);
        for (size_t i = 0; i < deck.size(); ++i) decks.i16(4 * i, deck[i].potion).i16(4 * i + 2, deck[i].count);
        PotionSlotProperty all[5];
        // Each deck is read from its own 20 bytes. The test's slots all land in deck 0, as long as
        // there are no more than five of them.
        for (int d = 0; d < 5; ++d) all[d].LoadBytes(decks.b.data() + 20 * d, 20);
        w->user()->GetPotionSlot()->Load(0, all);

        UserSpec me;
        // The number must be the logged-in player's own: it is how the world recognises which
        // user's creature it controls, and GetControlledCreature() is checked for that below.
        me.userNo = w->player().userId;
        me.name = "Hero";
        me.creature.play = PlayInfo{kMine, 2, 100, 0, 100, 300, 300};
        WireBody body = regionEnter(gameType, 3, {me}, {});
        const size_t creatureAt = kRegionHeader + kCreatureAt;
        // The bonus is a fraction written straight into the creature's bytes: 0.2 lengthens an
        // effect by the factor 1.2.
        body.f32(creatureAt + 33 + 68, bonus);
        // Group and level of the upgrade on slot 0's potion. They name the row loadUpgrade() made,
        // level 1 of the group.
        body.i16(creatureAt + 172, kUpgradeGroup).i16(creatureAt + 174, 1);
        feed(ArenaMessage::EnterRegionBattleNotify, body);
        ASSERT_NE(w->world()->GetControlledCreature(), nullptr);

        // A parent of the row's own keeps it apart from the potion rows the scene's display may
        // hold. The high order puts it on top, so that taps meet its buttons first.
        eng::Node* parent = eng::create<eng::Node>();
        parent->setContentSize(eng::Size(1280, 720));
        eng::test::gc()->currentScene()->addChild(parent, 10000);
        made = std::make_unique<IngamePotionSlot>();
        made->Init(parent, eng::Vec2(640, 360), true);
        // Set before any effect is applied, because the row compares the creature of an effect
        // with this id and ignores the others.
        made->ownerCreatureId = kMine;
        // The updates leave an empty slot untouched, so its hidden icon and count come from this
        // call. It has to run before them.
        made->ClearAll();
        made->UpdatePotionSlot();
        made->UpdatePetPotionSlot();
    }
    // Hands the message to the world and to nothing else. The creature changes but the row does
    // not, so a test calls the matching update itself before it looks at the labels.
    void feed(uint16_t type, const WireBody& body) {
        PacketBase packet = body.view(type);
        w->world()->ProcessPacket(&packet);
    }
    // The use requests the arena connection carried since the last call.
    std::vector<std::string> uses() {
        // Each entry is the message id in decimal, a space and the body in hex. "2041 02" is a use
        // request for slot 2.
        std::vector<std::string> out;
        const std::vector<std::string> frames = w->sent("arena");
        for (size_t i = seen_; i < frames.size(); ++i) {
            const std::string& f = frames[i];
            // Four bytes, or eight hex digits, come before the body. A shorter frame holds no
            // complete id, and cutting digits out of it could throw.
            if (f.size() < 8) continue;
            // The id lies low byte first, so its two halves are swapped before parsing: the digits
            // "f907" are read as 07f9, which is 2041.
            const unsigned id = unsigned(std::stoul(f.substr(6, 2) + f.substr(4, 2), nullptr, 16));
            if (id == unsigned(ArenaMessage::UsePotionReq) || id == unsigned(ArenaMessage::UsePetReq))
                out.push_back(std::to_string(id) + " " + f.substr(8));
        }
        // Moves past every frame, the ones that did not match included, so a later call reports
        // only what came after this one.
        seen_ = frames.size();
        return out;
    }
    // A negative slot stands for the pet's button. The tap itself must succeed even for a slot
    // that sends nothing, so an empty uses() afterwards means the row declined the press, not that
    // the touch missed.
    void press(int slot) {
        eng::ui::Button* b = slot < 0 ? made->PetSlot().button : made->Slot(slot).button;
        ASSERT_TRUE(w->h().tap(b));
        // Two frames let the press run through and its request reach the connection before uses()
        // is asked.
        w->frame();
        w->frame();
    }
    void TearDown() override {
        made.reset();
        w.reset();
    }
    // Index of the first arena frame uses() has not looked at yet.
    size_t seen_ = 0;
};

TEST_F(PotionRow, TheDeckAsTheCreatureHoldsItAndEmptySlotsStayEmpty) {
    enter(7, {{kAttack, 3}, {0, 0}, {kHeal, 1}}, 0, false);
    const auto& first = made->Slot(0);
    EXPECT_EQ(first.icon->frameName(), "potion_attack.png");
    EXPECT_FLOAT_EQ(first.icon->scaleX(), 0.8f);
    EXPECT_TRUE(first.icon->isVisible());
    EXPECT_EQ(first.countLabel->text(), "3");
    EXPECT_TRUE(first.countLabel->isVisible());
    EXPECT_FALSE(first.blockedMark->isVisible());
    // The text is written even for an empty slot; it is the label's visibility that keeps the zero
    // off the screen.
    EXPECT_EQ(made->Slot(1).countLabel->text(), "0");
    EXPECT_FALSE(made->Slot(1).icon->isVisible()) << "emptied by ClearAll, left so";
    EXPECT_FALSE(made->Slot(1).countLabel->isVisible());
    EXPECT_EQ(made->Slot(2).icon->frameName(), "potion_hp.png");
    // With no pet potion known the pet's slot shows a lock, drawn at 1.5 where potion icons use
    // 0.8.
    EXPECT_EQ(made->PetSlot().icon->frameName(), "equipment_lockicon2.png");
    EXPECT_FLOAT_EQ(made->PetSlot().icon->scaleX(), 1.5f);
}

TEST_F(PotionRow, AMissingPotionRowIsLoggedAndEndsTheUpdateThere) {
    // The unknown potion stands between two known ones, so the test can tell what is updated
    // before it from what is skipped after it.
    enter(7, {{kAttack, 3}, {kNoRow, 2}, {kHeal, 1}}, 0, false);
    EXPECT_TRUE(eng::test::logged("ERROR,invalid potion data, dataId:77"));
    EXPECT_TRUE(made->Slot(0).icon->isVisible());
    EXPECT_NE(made->Slot(1).countLabel->text(), "2") << "the slot without its row shows nothing new";
    EXPECT_FALSE(made->Slot(1).countLabel->isVisible());
    EXPECT_FALSE(made->Slot(2).icon->isVisible()) << "the slots after it stay as they were";
}

// With the deck's potion of 10 seconds, a bonus of 0.2 gives 12 and the upgrade 18. Game type 7
// multiplies by the booster's 1.5 as well and reaches 27, while game type 11 stays at 18 although
// the player holds the same booster.
TEST_F(PotionRow, TheEffectLengthTakesEveryBonusInTheRegionAndNoBoosterElsewhere) {
    struct Case {
        int8_t gameType;
        float want;
    } cases[] = {{7, 27.0f}, {11, 18.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.gameType));
        // Both slots hold the same potion, so the effect could match either; the first one takes
        // it.
        enter(c.gameType, {{kAttack, 3}, {kAttack, 2}}, 0.2f, true);
        made->ApplyPotionMaskTimer(kOther, 0, 0, kAttack, true);
        EXPECT_FLOAT_EQ(made->Slot(0).remainingTime, 0) << "another creature's effect";
        made->ApplyPotionMaskTimer(kMine, 0, 0, kAttack, true);
        EXPECT_NEAR(made->Slot(0).remainingTime, c.want, 1e-4f) << "10 x 1.2 x 1.5 (upgrade) x 1.5 (booster)";
        EXPECT_FLOAT_EQ(made->Slot(1).remainingTime, 0) << "the first slot holding the potion counts";
        made->ApplyPotionMaskTimer(kMine, 0, 0, kHeal, true);
        // The last argument false ends the effect: the remaining seconds and their text are
        // cleared at once instead of running down.
        made->ApplyPotionMaskTimer(kMine, 0, 0, kAttack, false);
        EXPECT_FLOAT_EQ(made->Slot(0).remainingTime, 0);
        EXPECT_EQ(made->Slot(0).timeLabel->text(), "");
    }
}

TEST_F(PotionRow, TheCountdownShowsTenthsAndAUsedUpPotionDimsOnceItsEffectEnds) {
    enter(11, {{kAttack, 1}}, 0.2f, false);
    made->ApplyPotionMaskTimer(kMine, 0, 0, kAttack, true);
    ASSERT_NEAR(made->Slot(0).remainingTime, 18.0f, 1e-4f);
    // The label is written before the time is taken off. This call shows 18.0 and leaves 12; the
    // next one shows 12.0 and leaves 11.5.
    made->UpdatePotionLeftTime(6.0f);
    EXPECT_EQ(made->Slot(0).timeLabel->text(), "18.0s") << "the value before this frame";
    made->UpdatePotionLeftTime(0.5f);
    EXPECT_EQ(made->Slot(0).timeLabel->text(), "12.0s");

    // The answer says that slot 0 has no potions left, while 11.5 seconds of the effect still run.
    feed(ArenaMessage::UsePotionRes, potionUsed(kMine, 0, kAttack, 0));
    made->UpdatePotionSlot();
    EXPECT_EQ(made->Slot(0).countLabel->text(), "0");
    EXPECT_EQ(made->Slot(0).icon->opacity(), 255) << "full until its effect ends";
    // Twenty seconds overrun the 11.5 that are left. As the display trails the value by one call,
    // a second short call follows before the ended state is checked.
    made->UpdatePotionLeftTime(20.0f);
    made->UpdatePotionLeftTime(0.1f);
    EXPECT_EQ(made->Slot(0).timeLabel->text(), "");
    EXPECT_EQ(made->Slot(0).icon->opacity(), 170);
    EXPECT_FALSE(made->Slot(0).countLabel->isVisible());
}

// Game type 6 is the raid here. The mark is a display matter: the press is still sent, with slot 0
// as its body.
TEST_F(PotionRow, InARaidTheVampirePotionShowsItsMarkAndStillSends) {
    enter(6, {{kVampire, 2}}, 0, false);
    EXPECT_TRUE(made->Slot(0).blockedMark->isVisible());
    press(0);
    EXPECT_EQ(uses(), std::vector<std::string>({"2041 00"}));
}

TEST_F(PotionRow, PressesSendOnlyForAFilledSlotNotCountingOfALivingCharacter) {
    enter(11, {{kAttack, 2}, {0, 0}, {kHeal, 1}}, 0, false);
    press(2);
    EXPECT_EQ(uses(), std::vector<std::string>({"2041 02"}));
    press(1);
    EXPECT_TRUE(uses().empty()) << "an empty slot";

    // The slot still holds two potions, so the running effect is what holds the press back. Once
    // it is ended, the same press goes through.
    made->ApplyPotionMaskTimer(kMine, 0, 0, kAttack, true);
    press(0);
    EXPECT_TRUE(uses().empty()) << "counting";
    made->ApplyPotionMaskTimer(kMine, 0, 0, kAttack, false);
    press(0);
    EXPECT_EQ(uses(), std::vector<std::string>({"2041 00"}));

    // State 5 is death. Slot 2 sent its request at the start of the test and its count has not
    // changed since, so only the state can explain the silence.
    feed(ArenaMessage::ChangeCreatureStateNotify, stateNotify(kMine, 5));
    press(2);
    EXPECT_TRUE(uses().empty()) << "dead";
}

// The deck slot's own time never starts here. The wait comes from the pet's slot, which counts the
// same potion, and it ends together with the pet's effect.
TEST_F(PotionRow, WhileThePetsSamePotionCountsTheDeckButtonWaits) {
    enter(11, {{kAttack, 2}}, 0, false);
    feed(ArenaMessage::UsePetRes, petPotionUsed(kMine, kAttack, 3));
    made->UpdatePetPotionSlot();
    EXPECT_EQ(made->PetSlot().countLabel->text(), "3");
    made->ApplyPetPotionMaskTimer(kMine, kAttack, true);
    EXPECT_NEAR(made->PetSlot().remainingTime, 10.0f, 1e-4f) << "the pet's potion has no upgrade here";
    press(0);
    EXPECT_TRUE(uses().empty());
    made->ApplyPetPotionMaskTimer(kMine, kAttack, false);
    press(0);
    EXPECT_EQ(uses(), std::vector<std::string>({"2041 00"}));
}

TEST_F(PotionRow, WithoutAPetOfThePlayerThePetButtonSendsNothing) {
    enter(11, {{kAttack, 2}}, 0, false);
    // The pet's slot is filled with three potions first, so the missing request cannot be put down
    // to an empty slot.
    feed(ArenaMessage::UsePetRes, petPotionUsed(kMine, kAttack, 3));
    made->UpdatePetPotionSlot();
    press(-1);
    EXPECT_TRUE(uses().empty()) << "no pet of the player: nothing sent";
}

// The duel display's answers: a potion taken refills the deck's row, the
// pet's potion its own button, each only its own.
TEST_F(PotionRow, TheDuelDisplayRefillsTheRowOfEachAnswerOnly) {
    enter(2, {{kAttack, 2}}, 0, false);
    UiWorld* hud = w->scene()->GetUiWorld();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->duelPanel(), nullptr);
    // This is the row inside the duel display, not the one enter() made.
    IngamePotionSlot* row = hud->duelPanel()->potionSlot();
    ASSERT_NE(row, nullptr);
    // enter() handed its messages to the world alone, so the display's row is filled by hand
    // before its first count is read.
    row->UpdatePotionSlot();
    row->UpdatePetPotionSlot();
    const std::string deckBefore = row->Slot(0).countLabel->text();
    ASSERT_EQ(deckBefore, "2");
    // The world hears both answers before the display hears either, so the creature already holds
    // one potion. A row that refreshed everything on the pet's answer would show "1" too early,
    // and the check between the two answers would catch it.
    feed(ArenaMessage::UsePetRes, petPotionUsed(kMine, kAttack, 3));
    feed(ArenaMessage::UsePotionRes, potionUsed(kMine, 0, kAttack, 1));
    // Reaches the duel display directly, past the world, which has already taken these messages.
    auto toDuel = [&](uint16_t id, const WireBody& body) {
        PacketBase p = body.view(id);
        hud->duelPanel()->ProcessPacket(&p);
    };
    toDuel(ArenaMessage::UsePetRes, petPotionUsed(kMine, kAttack, 3));
    EXPECT_EQ(row->PetSlot().countLabel->text(), "3");
    EXPECT_EQ(row->Slot(0).countLabel->text(), deckBefore) << "the deck waits for its own answer";
    toDuel(ArenaMessage::UsePotionRes, potionUsed(kMine, 0, kAttack, 1));
    EXPECT_EQ(row->Slot(0).countLabel->text(), "1");
}

}  // namespace potion_row_test
