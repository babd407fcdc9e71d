// The battle skill cluster on the logged-in world after a battle enter: the
// open slots by level with one lock per closed button, what each deck slot
// shows for its skill and the worn weapon, the used skill's cooldown with
// the shared one, the paladin button's duration and cooldown, and which
// presses reach the arena server.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/ActionSkillSlotWidget.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/SkillTables.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/GameInScene.h"
#include "tests/support/HudSkillTables.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace skill_cluster_test {

using namespace battle_bodies;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;

// Creature ids: enter gives kMine to the player's own creature and to the widget as owner, while
// kOther belongs to nobody here and stands for someone else's skill use.
constexpr int16_t kMine = 5, kOther = 9;
using namespace fixtures::hud_skills;

// Each test calls enter first, which builds the logged-in world and then the widget inside its
// scene. Teardown runs the other way round, widget before world, because the widget's parent node
// hangs in that world's scene.
struct SkillCluster : ::testing::Test {
    std::unique_ptr<WorldFixture> w;
    std::unique_ptr<ActionSkillSlotWidget> made;
    // How many of the arena frames skillRequests has already gone through; it goes back to 0 with
    // every new world, whose list of sent frames is a new one.
    size_t seen = 0;

    // The player at that content level; the shown level stays 31.
    void enter(int32_t contentLevel, int8_t gameType = 11) {
        made.reset();
        w.reset();
        seen = 0;
        WorldPlayer p = WorldPlayer::Default();
        p.userLevel = contentLevel;
        w = std::make_unique<WorldFixture>(p, eng::test::WorldStage::InWorld);
        ASSERT_TRUE(w->ready()) << w->error();
        LoadHudSkillTables();
        GiveHudSkillDeck(*w->user());

        UserSpec me;
        // The creature is entered under the logged-in player's own user number, and the check
        // below confirms that the world took it as the controlled one.
        me.userNo = w->player().userId;
        me.name = "Hero";
        me.creature.play = PlayInfo{kMine, 2, 100, 0, 100, 300, 300};
        feed(ArenaMessage::EnterRegionBattleNotify, regionEnter(gameType, 3, {me}, {}));
        ASSERT_NE(w->world()->GetControlledCreature(), nullptr);

        eng::Node* parent = eng::create<eng::Node>();
        parent->setContentSize(eng::Size(1280, 720));
        eng::test::gc()->currentScene()->addChild(parent, 10000);
        made = std::make_unique<ActionSkillSlotWidget>();
        made->Init(parent, eng::Vec2(640, 360), false);
        made->ownerCreatureId = kMine;
        // The order matters: ClearAll sets the remaining times to 0 and the two updates then put
        // in the starting ones, 3 s for slot 0 and 5 s for the paladin. Clearing last would leave
        // every slot ready.
        made->ClearAll();
        made->UpdateActionSkillSlot();
        made->UpdatePaladinActionSkillSlot();
    }
    void TearDown() override {
        made.reset();
        w.reset();
    }
    void feed(uint16_t type, const WireBody& body) {
        PacketBase packet = body.view(type);
        w->world()->ProcessPacket(&packet);
    }
    std::vector<std::string> skillRequests() {
        std::vector<std::string> out;
        const std::vector<std::string> frames = w->sent("arena");
        for (size_t i = seen; i < frames.size(); ++i) {
            const std::string& f = frames[i];
            // Frames are hex text, two characters a byte, so 8 characters are the four bytes in
            // front of the payload; anything shorter has no id to read.
            if (f.size() < 8) continue;
            // The id is in the third and fourth bytes, low byte first, so the pairs are swapped
            // before parsing: characters 4 to 7 reading "3412" give 0x1234.
            const unsigned id = unsigned(std::stoul(f.substr(6, 2) + f.substr(4, 2), nullptr, 16));
            if (id == unsigned(ArenaMessage::SkillReq)) out.push_back(f.substr(8));
        }
        // Moves past every frame, other message types included, so a call reports only what was
        // sent since the previous call. The checks for an empty result depend on the earlier
        // requests having been read.
        seen = frames.size();
        return out;
    }
    // The texts the press queued as system messages (read before a frame
    // shows and takes them).
    std::vector<std::string> press(const ActionSkillSlotWidget::SkillButtonSlot& slot) {
        // Messages already waiting are skipped by position: with 2 queued before the tap and 3
        // after it, only the one at index 2 is returned.
        const size_t before = eng::test::gc()->systemMessageQueue().size();
        // A tap that does not land fails here, so a press that sends nothing is not mistaken for
        // one the widget refused.
        EXPECT_TRUE(w->h().tap(slot.button));
        std::vector<std::string> told;
        size_t i = 0;
        for (const auto& m : eng::test::gc()->systemMessageQueue())
            if (i++ >= before) told.push_back(m.text);
        w->frame();
        w->frame();
        return told;
    }
    // Counts direct children by their frame name whether visible or not, so an open button with
    // its lock hidden still counts 1.
    static size_t locksOn(const eng::Node* button) {
        size_t n = 0;
        for (const eng::Node* c : button->children())
            if (auto* s = dynamic_cast<const eng::Sprite*>(c); s && s->frameName() == "equipment_lockicon2.png") ++n;
        return n;
    }
};

TEST_F(SkillCluster, OpenSlotsFollowTheLevelLimits) {
    enter(31);
    // The pairs stand on both sides of each limit: 9 and 10, 19 and 20, then 30 and 31, so the
    // fourth slot opens one level later than the pattern of tens suggests.
    const std::pair<int32_t, int> cases[] = {{1, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {30, 3}, {31, 4}, {90, 4}};
    for (const auto& c : cases) EXPECT_EQ(ActionSkillSlotWidget::OpenSlotCount(c.first), c.second) << c.first;
}

TEST_F(SkillCluster, ClosedButtonsCarryOneLockThroughRepeatedUpdates) {
    enter(10);
    // enter has already updated once, so these make three runs; a lock added on each run would be
    // counted as 3.
    made->UpdateActionSkillSlot();
    made->UpdateActionSkillSlot();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(locksOn(made->Slot(i).button), 1u);
        EXPECT_EQ(made->Slot(i).lock->isVisible(), i >= 2) << "two open at level 10";
    }
    EXPECT_TRUE(made->PaladinSlot().lock->isVisible()) << "level 10 is below the paladin's 30";
}

TEST_F(SkillCluster, EachSlotShowsItsSkillForTheWornWeapon) {
    enter(31);
    const auto& dash = made->Slot(0);
    EXPECT_EQ(dash.icon->frameName(), "skill_4001.png");
    EXPECT_TRUE(dash.icon->isVisible());
    EXPECT_FLOAT_EQ(dash.remainingTime, 3);
    EXPECT_EQ(dash.timeLabel->text(), "3.0");
    EXPECT_FALSE(dash.autoLabel->isVisible());
    EXPECT_FALSE(dash.blockedMark->isVisible());
    EXPECT_TRUE(made->Slot(2).autoLabel->isVisible()) << "a skill the character uses by itself";
    const auto& bow = made->Slot(3);
    // Blocked and locked are separate states: this slot is open and keeps its icon, but has the
    // mark, an empty time text and no starting time.
    EXPECT_TRUE(bow.blockedMark->isVisible()) << "a bow skill with a sword worn";
    EXPECT_TRUE(bow.icon->isVisible());
    EXPECT_EQ(bow.timeLabel->text(), "");
    EXPECT_FLOAT_EQ(bow.remainingTime, 0);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(made->Slot(i).lock->isVisible());
    EXPECT_FLOAT_EQ(made->Slot(0).maskTimer->percentage(), 100) << "masks stand full until the battle starts";
}

TEST_F(SkillCluster, AUsedSkillCoolsAndHoldsBackTheOtherReadyManualSkills) {
    enter(31);
    // Drops the starting times, so any time seen below comes from the calls under test. The first
    // two must change nothing: one has another creature's id, the other a skill outside the deck.
    made->ClearAll();
    made->ApplyActiveSkillMaskTimer(kOther, kDash);
    made->ApplyActiveSkillMaskTimer(kMine, kNotInDeck);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(made->Slot(i).remainingTime, 0) << i;

    made->ApplyActiveSkillMaskTimer(kMine, kDash);
    EXPECT_FLOAT_EQ(made->Slot(0).remainingTime, 8);
    EXPECT_EQ(made->Slot(0).timeLabel->text(), "8.0") << "without the s until the next frame";
    EXPECT_FLOAT_EQ(made->Slot(1).remainingTime, 1) << "the shared cooldown";
    EXPECT_FLOAT_EQ(made->Slot(2).remainingTime, 0) << "an automatic skill is not held back";
    EXPECT_FLOAT_EQ(made->Slot(3).remainingTime, 1);

    // Slot 1 still has the shared 1 s, and its own 6 s replaces it. Slot 0, with 8 s left, is not
    // cut down to the shared second.
    made->ApplyActiveSkillMaskTimer(kMine, kThrow);
    EXPECT_FLOAT_EQ(made->Slot(1).remainingTime, 6);
    EXPECT_FLOAT_EQ(made->Slot(0).remainingTime, 8) << "a skill still cooling keeps its own time";
    // The label shows the time from before the step is taken off, so after 0.5 s it reads 8.0s
    // while 7.5 remain.
    made->UpdateActiveSkillLeftTime(0.5f);
    EXPECT_EQ(made->Slot(0).timeLabel->text(), "8.0s");
    EXPECT_FLOAT_EQ(made->Slot(0).remainingTime, 7.5f);
}

TEST_F(SkillCluster, BattleStartRunsTheMasksOverTheirTimes) {
    enter(31);
    made->RunAction();
    // Half of slot 0's 3 s, hence 50 percent, with a margin of 3 for the frame steps. The
    // paladin's 5 s are still running, so its mask only has to have left 100.
    w->h().advance(1.5f);
    EXPECT_NEAR(made->Slot(0).maskTimer->percentage(), 50, 3) << "3 s from full to empty";
    EXPECT_FLOAT_EQ(made->Slot(1).maskTimer->percentage(), 0) << "a ready slot clears at once";
    EXPECT_LT(made->PaladinSlot().maskTimer->percentage(), 100);
}

TEST_F(SkillCluster, ThePaladinFormsDurationFillsTheMaskThenItsCooldownRuns) {
    enter(31);
    EXPECT_FLOAT_EQ(made->PaladinSlot().remainingTime, 5);
    EXPECT_FALSE(made->PaladinSlot().lock->isVisible());
    made->ShowPaladinActivationTimer(kMine, kDash);
    EXPECT_FLOAT_EQ(made->PaladinSlot().remainingTime, 5) << "only the paladin skill";
    made->ShowPaladinActivationTimer(kMine, ActionSkillSlotWidget::kPaladinSkill);
    EXPECT_FLOAT_EQ(made->PaladinSlot().remainingTime, 12);
    EXPECT_EQ(made->PaladinSlot().timeLabel->text(), "12.0");
    w->h().advance(6);
    EXPECT_NEAR(made->PaladinSlot().maskTimer->percentage(), 50, 3) << "filling over the form's 12 s";
    // Called halfway through the form's 12 s: the 30 s cooldown takes over at once and does not
    // wait for the rest.
    made->ApplyPaladinActiveSkillMaskTimer(kMine, ActionSkillSlotWidget::kPaladinSkill);
    EXPECT_FLOAT_EQ(made->PaladinSlot().remainingTime, 30);
}

TEST_F(SkillCluster, PressesSendTheSkillTypeAndSlotOnlyWhenReady) {
    enter(31);
    // Without this, slot 0 would still have its starting 3 s and the first press would send
    // nothing.
    made->ClearAll();
    press(made->Slot(0));
    EXPECT_EQ(skillRequests(), std::vector<std::string>({"040000"})) << "dash, slot 0";
    press(made->Slot(2));
    EXPECT_TRUE(skillRequests().empty()) << "an automatic skill";
    made->ApplyActiveSkillMaskTimer(kMine, kDash);
    press(made->Slot(0));
    EXPECT_TRUE(skillRequests().empty()) << "cooling";
    // The dash also put the shared second on slot 3, which has to be ready again for the next
    // press to send.
    made->ClearAll();
    press(made->Slot(3));
    // The first byte is the skill type and the second the slot, so 010300 is type 1 from slot 3.
    // The blocked mark does not stop the request.
    EXPECT_EQ(skillRequests(), std::vector<std::string>({"010300"})) << "a blocked skill still sends";

    press(made->PaladinSlot());
    EXPECT_EQ(skillRequests(), std::vector<std::string>({"060000"})) << "the paladin form, slot 0";

    feed(ArenaMessage::ChangeAttackModeRes, WireBody(4).i8(3, 1));
    // Confirms that the mode has changed before the press, since otherwise the empty result would
    // prove nothing about it.
    ASSERT_EQ(w->user()->GetAutoSkill(), 1);
    press(made->Slot(1));
    EXPECT_TRUE(skillRequests().empty()) << "automatic skills on";

    feed(ArenaMessage::ChangeCreatureStateNotify, stateNotify(kMine, 6));
    press(made->PaladinSlot());
    EXPECT_TRUE(skillRequests().empty()) << "down";
}

TEST_F(SkillCluster, BelowItsLevelThePaladinButtonSaysFromWhichLevel) {
    // One level under the limit of 30. The content level decides here, as the shown level is still
    // 31.
    enter(29);
    EXPECT_TRUE(made->PaladinSlot().lock->isVisible());
    const std::vector<std::string> told = press(made->PaladinSlot());
    EXPECT_TRUE(skillRequests().empty());
    ASSERT_EQ(told.size(), 1u);
    // The expected text is built from the loaded format, so the test checks the level filled in
    // and not the wording.
    const std::string format = TextManager::GetInstance()->GetTextData("TEXT_CONTENT_AVALIABLE_OVER_HERO_LEVEL");
    EXPECT_EQ(told[0], TextFormat::Format(format, 30)) << "the paladin's level";
}

TEST_F(SkillCluster, InADuelThePaladinIsBlockedAndSaysSo) {
    // Level 31 is enough for the paladin, so the refusal can only come from the game type, 2 in
    // place of the default 11.
    enter(31, 2);
    EXPECT_TRUE(made->PaladinSlot().blockedMark->isVisible());
    made->RunAction();
    w->h().advance(1);
    // In the default game type the same RunAction starts this mask moving; here it still stands
    // full after a second.
    EXPECT_FLOAT_EQ(made->PaladinSlot().maskTimer->percentage(), 100) << "no mask at battle start";
    const std::vector<std::string> told = press(made->PaladinSlot());
    EXPECT_TRUE(skillRequests().empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], TextManager::GetInstance()->GetTextData("TEXT_PALADIN_NOT_AVAILABLE_PVP"));
}

}  // namespace skill_cluster_test
