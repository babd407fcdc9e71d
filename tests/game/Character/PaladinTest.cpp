// The temple's paladin view on the world scene of a logged-in player, opened
// as a player opens it (the temple, then its paladin entry): the levels and
// their looks, the total and the cost of the next step, the top total, the
// pop-ups, missing rows, and the upgrade road from the button through the
// confirmation to the answer with the bytes at the peer.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/PaladinPanel.h"
#include "Classes/Character/TemplePanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Character/TempleTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"

namespace paladin_test {

namespace G = GameMessage;
using eng::test::logCount;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;
using temple_tables::LevelsOfTotal;
using temple_tables::SetPaladinLevels;

// Expected label colours in the level test: green marks a level that has reached its last step,
// gray an icon level that stands at zero.
const eng::Color4B kGreen{0, 255, 0, 255};
const eng::Color4B kGray{128, 128, 128, 255};

// Opens the view and gives the tests short ways to read it, touch it and feed it. It owns the
// world but keeps no panel pointer: temple(), panel() and confirm() ask the panel manager again on
// each call, so a panel that was closed or rebuilt in between is never reached through an old
// pointer.
struct PaladinView {
    std::unique_ptr<WorldFixture> w;
    // How many messages had gone out to the game peer when startRequests() ran; requests() reads
    // from there on, so the traffic of opening the world stays out of the comparison.
    size_t mark = 0;

    // A constructor cannot carry a fatal assertion, so when the world fails to start it returns
    // early and leaves no view. Every test therefore has to assert ready() before it touches the
    // panel.
    explicit PaladinView(const std::set<int16_t>& missingSkills = {}, WorldPlayer p = WorldPlayer::Default())
        : w(std::make_unique<WorldFixture>(std::move(p), eng::test::WorldStage::InWorld)) {
        if (!w->ready()) return;
        // The tables have to be in place before the temple opens: the errors about missing skill
        // rows are already expected in the log when this constructor is done.
        temple_tables::LoadPaladinTables(missingSkills);
        GameController::GetInstance()->ShowTutorialType(-1);
        ShowTemplePanel();
        w->frame();
        tap("menu0", temple());
    }
    // The order matters: the world is asked first, and the panel lookups run only when it came up.
    bool ready() const { return w->ready() && panel() && panel()->isVisible(); }
    TemplePanel* temple() const {
        return dynamic_cast<TemplePanel*>(PanelManager::GetInstance()->GetPanel(PanelType::TemplePanel));
    }
    // Null while there is no temple, since the view is reached through it and not through a panel
    // type of its own.
    PaladinPanel* panel() const { return temple() ? temple()->paladinPanel() : nullptr; }
    // Puts the steps into the player's skills, slot by slot from slot 0, and refreshes the view by
    // hand, with no message involved. The panel is not checked for null here.
    void levels(const std::vector<int16_t>& steps) {
        SetPaladinLevels(steps);
        panel()->UpdateUi(0);
    }
    // Finds a node only while it is on show, so a null result is how the tests see that a pop-up
    // is closed. Without a root of its own the search covers the paladin view; the temple's
    // buttons and the confirmation need theirs passed in.
    eng::Node* shown(const std::string& name, const eng::Node* under = nullptr) const {
        return eng::test::FindShownByName(w->h(), under ? under : static_cast<const eng::Node*>(panel()), name);
    }
    // Unlike shown(), this also reaches labels that are hidden, which is why the tests can read
    // the pop-up texts with no pop-up open.
    eng::Label* label(const std::string& name) const { return eng::test::FindNode<eng::Label>(panel(), name); }
    // A missing label gives a marker text, so a comparison fails with a readable difference
    // instead of a null access.
    std::string text(const std::string& name) const {
        eng::Label* l = label(name);
        return l ? l->text() : "<none>";
    }
    std::string frame(const std::string& name) const {
        auto* s = eng::test::FindNode<eng::Sprite>(panel(), name);
        return s ? s->frameName() : "<none>";
    }
    // False when the node is not on show or the touch is not taken. After a touch that landed one
    // frame runs, so the next check sees its effect.
    bool tap(const std::string& name, const eng::Node* under = nullptr) {
        eng::Node* n = shown(name, under);
        if (!n || !w->h().tap(n)) return false;
        w->frame();
        return true;
    }
    // Hands the message straight to the panels, without the peer or the connection, and runs a
    // frame. The packet is a local, valid for the length of the call.
    void hear(const PacketBuilder& b) {
        PacketBase p = b.packet();
        PanelManager::GetInstance()->ProcessPacket(&p);
        w->frame();
    }
    // Null once the confirmation is closed, which the tests use as the proof of closing.
    PanelBase* confirm() const { return PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel); }
    void startRequests() { mark = w->sent("game").size(); }
    Lines requests() const { return eng::test::SentRequests(*w, "game", mark); }
    // Accepts the text either as the controller's system message or as a label on the scene, so a
    // test need not know which of the two carries it.
    bool said(const std::string& text) const {
        return GameController::GetInstance()->checkSameSystemMessage(text) || !w->h().labelsWithText(text).empty();
    }
};

// The upgrade answer: the risen skill as int16, then the skill points left as int32, the same
// layout as the peer's "i16:21003 i32:7".
PacketBuilder risen(int16_t skillId, int32_t points = 7) {
    PacketBuilder b(G::UpgradeSkillRes);
    b.i16(skillId).i32(points);
    return b;
}

TEST(PaladinView, EachSkillShowsItsLevelTheLastLevelInGreenAndTheEffectsOfThisLevelAndTheNext) {
    PaladinView v;
    ASSERT_TRUE(v.ready()) << v.w->error();
    // The slots follow the skill ids from 21001 on, so slot 2 is skill 21003. The values sit
    // around the last step: 19 is just below it, 20 is on it and 25 is past it.
    v.levels({3, 0, 19, 20, 25});
    const struct {
        int slot;
        std::string level;
        // Two colours, because a level of zero grays the label at the icon while the one in the
        // pop-up stays white.
        eng::Color4B iconColour, popupColour;
        bool max;
    } cases[] = {
        {0, "Lv.3", eng::Color4B::WHITE, eng::Color4B::WHITE, false},
        {1, "Lv.0", kGray, eng::Color4B::WHITE, false},
        {2, "Lv.19", eng::Color4B::WHITE, eng::Color4B::WHITE, false},
        {3, "Lv.20 (Max)", kGreen, kGreen, true},
        {4, "Lv.25 (Max)", kGreen, kGreen, true},
        {11, "Lv.0", kGray, eng::Color4B::WHITE, false},  // no record at all
    };
    for (const auto& c : cases) {
        const std::string s = std::to_string(c.slot);
        SCOPED_TRACE("slot " + s);
        EXPECT_EQ(v.text("iconLevel" + s), c.level);
        EXPECT_EQ(v.text("popupLevel" + s), c.level);
        EXPECT_EQ(v.label("iconLevel" + s)->textColor(), c.iconColour);
        EXPECT_EQ(v.label("popupLevel" + s)->textColor(), c.popupColour);
        EXPECT_EQ(v.panel()->isMaxLevel(c.slot), c.max);
        if (c.max) {
            EXPECT_EQ(v.text("nextEffect" + s), "Max");
        }
    }
    // Skill 21003 lists its HP gain: this level's and the next one's rows.
    EXPECT_EQ(v.text("currentEffect2"), "HP +190");
    // Level 19 shows 190 now and 200 next, and slot 3 at level 20 shows that same 200 as its
    // current effect, so the two labels read neighbouring rows.
    EXPECT_EQ(v.text("nextEffect2"), "HP +200");
    EXPECT_EQ(v.text("currentEffect3"), "HP +200");
    // A skill once at its last level stays there until the temple is rebuilt.
    v.levels({3, 0, 19, 5});
    EXPECT_EQ(v.text("iconLevel3"), "Lv.5 (Max)");
}

TEST(PaladinView, TheTotalPicksTheCostRowOfTheNextLevelAndShowsItsKind) {
    PaladinView v;
    ASSERT_TRUE(v.ready()) << v.w->error();
    const struct {
        int total;
        std::string icon, amount;
        // Type 1 goes with the gold picture and type 7 with a grocery's; type and value are both 0
        // when the total gives no usable cost.
        int32_t type;
        int64_t value;
        std::string logged;
    } cases[] = {
        {0, "ingame_gold.png", "100", 1, 100, ""},
        {4, "grocery_2010.png", "3", 7, 3, ""},
        // A grocery without a row keeps the gold picture; the amount stands.
        {5, "ingame_gold.png", "4", 7, 4, "ERROR,grocery data is null, dataId:2999"},
        {6, "ingame_gold.png", "0", 0, 0, "ERROR,invalid cost reward attachement type, 2"},
        {7, "ingame_gold.png", "0", 0, 0, "ERROR,invalid upgrade cost, totalLevel:7"},
        {42, "ingame_gold.png", "4,300", 1, 4300, ""},
        {239, "ingame_gold.png", "1,234,567", 1, 1234567, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("total " + std::to_string(c.total));
        // The row read is the one after the total: total 0 costs the 100 of level 1, and total 42
        // the 4,300 of level 43, shown with a thousands separator.
        v.levels(LevelsOfTotal(c.total));
        EXPECT_EQ(v.text("totalLevel"), "Total Lv. " + std::to_string(c.total));
        EXPECT_EQ(v.frame("costIcon"), c.icon);
        EXPECT_EQ(v.text("costAmount"), c.amount);
        EXPECT_EQ(v.panel()->upgradeCost().type, c.type);
        EXPECT_EQ(v.panel()->upgradeCost().value, c.value);
        if (!c.logged.empty()) {
            EXPECT_EQ(logCount(c.logged), 1u);
        }
        // Cleared after each case so that the count of exactly one holds for the line of that case
        // alone.
        plat::state().platformLog.clear();
    }
}

TEST(PaladinView, AtTheTopTotalTheButtonOnlySaysSoAndThePlateIsNoLongerRewritten) {
    PaladinView v;
    ASSERT_TRUE(v.ready()) << v.w->error();
    // 240 is the first total without a next step; 239 still finds its cost row in the test above.
    v.levels(LevelsOfTotal(240));
    EXPECT_TRUE(v.panel()->isMaxTotal());
    EXPECT_EQ(v.text("totalLevel"), "Total Lv. 240");
    EXPECT_EQ(v.frame("costIcon"), "ingame_gold.png");
    EXPECT_EQ(v.text("costAmount"), "0");
    // Marked just before the touch, so the empty list below speaks for the button alone.
    v.startRequests();
    ASSERT_TRUE(v.tap("upgrade"));
    EXPECT_TRUE(v.said("Already at the top"));
    EXPECT_EQ(v.confirm(), nullptr);
    EXPECT_TRUE(v.requests().empty());
    // Reaching the top is kept as state: after the total falls to 10 the plate still shows 240 and
    // a cost of 0.
    v.levels(LevelsOfTotal(10));
    EXPECT_EQ(v.text("totalLevel"), "Total Lv. 240");
    EXPECT_EQ(v.text("costAmount"), "0");
}

TEST(PaladinView, OnePopUpAtATimeAndEveryShowAndUpgradeTouchClosesIt) {
    PaladinView v;
    ASSERT_TRUE(v.ready()) << v.w->error();
    ASSERT_TRUE(v.tap("icon2"));
    EXPECT_NE(v.shown("popup2"), nullptr);
    EXPECT_EQ(v.text("popupName2"), "Paladin skill 3");
    ASSERT_TRUE(v.tap("icon0"));
    EXPECT_EQ(v.shown("popup2"), nullptr);
    ASSERT_NE(v.shown("popup0"), nullptr);
    ASSERT_TRUE(v.tap("popup0"));
    EXPECT_EQ(v.shown("popup0"), nullptr) << "touching the open pop-up closes it";
    ASSERT_TRUE(v.tap("icon4"));
    // The touch on the button closes pop-up 4 and opens the confirmation in one go; the
    // confirmation is then hidden directly so that the icons can be touched again.
    ASSERT_TRUE(v.tap("upgrade"));
    EXPECT_EQ(v.shown("popup4"), nullptr);
    PanelManager::GetInstance()->HidePanel(PanelType::ConfirmActionPanel);
    // Leaves pop-up 4 open on purpose, or the return to the view would have nothing to clear.
    ASSERT_TRUE(v.tap("icon4"));
    // Back to the menu and into the view again: it opens with none shown.
    ASSERT_TRUE(v.tap("back", v.temple()));
    ASSERT_TRUE(v.tap("menu0", v.temple()));
    for (int i = 0; i < PaladinPanel::kSkillCount; ++i) EXPECT_EQ(v.shown("popup" + std::to_string(i)), nullptr);
}

TEST(PaladinView, MissingSkillRowsKeepTheirSlotsWithAPlaceholderAndAreLogged) {
    // Skill 21005 belongs to slot 4 and 21012 to slot 11, one in the middle and one further on;
    // 21006 is the neighbour that must not be logged.
    PaladinView v({21005, 21012});
    ASSERT_TRUE(v.ready()) << v.w->error();
    EXPECT_EQ(logCount("ERROR,skill data is null, 21005"), 1u);
    EXPECT_EQ(logCount("ERROR,skill data is null, 21012"), 1u);
    EXPECT_EQ(logCount("ERROR,skill data is null, 21006"), 0u);
    for (int i = 0; i < PaladinPanel::kSkillCount; ++i)
        EXPECT_NE(v.shown("icon" + std::to_string(i)), nullptr) << "slot " << i;
    // The placeholder for the name is the skill id itself.
    EXPECT_EQ(v.text("popupName4"), "21005");
    EXPECT_EQ(v.text("popupName5"), "Paladin skill 6");
    // The slots after a missing one keep their skills.
    v.levels({0, 0, 0, 0, 2, 3});
    EXPECT_EQ(v.text("iconLevel4"), "Lv.2");
    EXPECT_EQ(v.text("iconLevel5"), "Lv.3");
    // The skill without a row still counts: 2 from slot 4 and 3 from slot 5 make 5.
    EXPECT_EQ(v.text("totalLevel"), "Total Lv. 5");
}

TEST(PaladinView, TheConfirmationSaysTheKindOfTheCostAndIsEmptyWithoutACostRow) {
    PaladinView v;
    ASSERT_TRUE(v.ready()) << v.w->error();
    // Gold has a text of its own and the grocery cost takes the general one; %lld receives the
    // value of the cost, so total 1 gives 200 and total 4 gives 3.
    TextManager::GetInstance()->Add({"TEXT_PALADIN_UPGRADE_CONFIRM_GOLD", "Spend %lld gold?"});
    TextManager::GetInstance()->Add({"TEXT_PALADIN_UPGRADE_CONFIRM", "Spend %lld stones?"});
    const struct {
        int total;
        std::string message;
    } cases[] = {{1, "Spend 200 gold?"}, {4, "Spend 3 stones?"}, {7, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE("total " + std::to_string(c.total));
        v.levels(LevelsOfTotal(c.total));
        // Even at total 7, which has no cost row, the confirmation opens, only with an empty
        // message.
        ASSERT_TRUE(v.tap("upgrade"));
        PanelBase* confirm = v.confirm();
        ASSERT_NE(confirm, nullptr);
        auto* title = eng::test::FindNode<eng::Label>(confirm, "title");
        auto* message = eng::test::FindNode<eng::Label>(confirm, "message");
        ASSERT_TRUE(title && message);
        EXPECT_EQ(title->text(), "Paladin");
        EXPECT_EQ(message->text(), c.message);
        // Closed before the next case, so that its touch reaches the button and its message is
        // read from a newly opened confirmation.
        PanelManager::GetInstance()->HidePanel(PanelType::ConfirmActionPanel);
        v.w->frame();
    }
}

// A player whose upgrade request the peer answers with that message.
WorldPlayer upgradeAnswered(uint16_t answer, const std::string& fields) {
    WorldPlayer p = WorldPlayer::Default();
    // One line of the peer's script: on the game connection, the request id, the id to answer
    // with, then the typed fields of the answer.
    p.afterLists = "answer game " + std::to_string(G::UpgradeSkillReq) + " " + std::to_string(answer) + " " + fields +
                   "\n";
    return p;
}

TEST(PaladinView, AnUpgradeGoesThroughTheConfirmAndTheAnswerCongratulatesAndPlaysOnTheRisenSkill) {
    PaladinView v({}, upgradeAnswered(G::UpgradeSkillRes, "i16:21003 i32:7"));
    ASSERT_TRUE(v.ready()) << v.w->error();
    v.levels({2, 1});
    ASSERT_TRUE(v.tap("upgrade"));
    ASSERT_NE(v.confirm(), nullptr);
    // Marked with the confirmation already open, so the list holds what the confirm button sends
    // and nothing from opening it.
    v.startRequests();
    ASSERT_TRUE(v.tap("confirm", v.confirm()));
    // Kind 11 and skill 0: the server picks the skill.
    EXPECT_EQ(v.requests(), Lines{"289 0b0000"});
    // The levels the server sends beside its answer.
    SetPaladinLevels({2, 1, 1});
    ASSERT_TRUE(v.w->until([&] { return v.said("The paladin grew"); }));
    EXPECT_EQ(v.w->user()->GetRecord().skillPoint(), 7);
    EXPECT_EQ(v.confirm(), nullptr) << "the confirmation closed";
    // The request named no skill, so the slot can come only from the 21003 in the answer.
    skel::SkeletonNode* effect = v.panel()->levelUpAnimation(2);
    ASSERT_NE(effect, nullptr) << "on the slot of 21003";
    EXPECT_EQ(v.panel()->levelUpAnimation(0), nullptr);
    EXPECT_EQ(v.text("iconLevel2"), "Lv.1") << "the view read the new levels";
    EXPECT_EQ(v.text("totalLevel"), "Total Lv. 4");
    // The next rise of the same skill plays on the same node.
    v.hear(risen(21003));
    // The same pointer as before: the node is reused, so repeated rises do not pile up effects on
    // a slot.
    EXPECT_EQ(v.panel()->levelUpAnimation(2), effect);
}

TEST(PaladinView, AFailedUpgradeClosesTheConfirmSaysWhyAndChangesNothing) {
    // The answer carries just a reason code, and 651 has to lead to the text key added below.
    PaladinView v({}, upgradeAnswered(G::UpgradeSkillFail, "i16:651"));
    ASSERT_TRUE(v.ready()) << v.w->error();
    TextManager::GetInstance()->Add({"UPGRADE_SKILL_FAIL_SP_NOT_ENOUGH", "Not enough SP"});
    v.levels({2, 1});
    ASSERT_TRUE(v.tap("upgrade"));
    ASSERT_TRUE(v.tap("confirm", v.confirm()));
    ASSERT_TRUE(v.w->until([&] { return v.said("Not enough SP"); }));
    EXPECT_EQ(v.confirm(), nullptr) << "the confirmation closed";
    EXPECT_FALSE(v.said("The paladin grew"));
    for (int i = 0; i < PaladinPanel::kSkillCount; ++i) EXPECT_EQ(v.panel()->levelUpAnimation(i), nullptr);
    // Still 2 + 1, the total from before the attempt.
    EXPECT_EQ(v.text("totalLevel"), "Total Lv. 3");
    // The waiting overlay went with the answer: the view takes touches again.
    ASSERT_TRUE(v.tap("icon1"));
    EXPECT_NE(v.shown("popup1"), nullptr);
}

TEST(PaladinView, AnAnswerWithoutASkillChangesNothingAndAnUnknownSkillIsLogged) {
    PaladinView v;
    ASSERT_TRUE(v.ready()) << v.w->error();
    // Zero and a negative id both count as no skill, and neither brings the congratulation.
    for (int16_t none : {int16_t(0), int16_t(-4)}) {
        v.hear(risen(none));
        EXPECT_FALSE(v.said("The paladin grew")) << none;
    }
    // A positive id that no slot holds still congratulates, but it is logged and no slot plays the
    // effect.
    v.hear(risen(500));
    EXPECT_TRUE(v.said("The paladin grew"));
    EXPECT_EQ(logCount("ERROR,invalid skill data id: 500"), 1u);
    for (int i = 0; i < PaladinPanel::kSkillCount; ++i) EXPECT_EQ(v.panel()->levelUpAnimation(i), nullptr);
}

}  // namespace paladin_test
