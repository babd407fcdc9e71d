// The lobby's kingdom-quest box over the player's missions: which quest it
// names (only accepted ones still open, at most eight, by the process's
// random numbers), the notice when none is accepted, a box that stays as it
// was when every quest is done, and where its check
// button leads by the player's level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/QuestInProgressInfoPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace quest_in_progress_test {

// The parts of a mission record these tests vary; hold() fills in link 1 and end time 0 for the
// rest.
struct Quest {
    int16_t id;
    int32_t count = 0;
    int8_t achieved = 0;
    int8_t rewarded = 0;
};

// Kingdom rows 601 to 612, each done after 3 + (id - 600) steps; 701 is a
// daily one.
void loadMissions() {
    // The goals show up as the second number of the box's text: 601 needs 4 steps, 602 needs 5 and
    // 605 needs 8, as in "Q605 (3/8)".
    fixtures::XmlTable missions;
    for (int id = 601; id <= 612; ++id)
        missions.record({{"data_id", std::to_string(id)}, {"link_id", "1"}, {"available", "y"},
                         {"repeat_type", "MISSION_REPEAT_KINGDOM"}, {"repeat_count", std::to_string(3 + id - 600)}});
    missions.record({{"data_id", "701"}, {"link_id", "1"}, {"available", "y"}, {"repeat_type", "MISSION_REPEAT_DAILY"},
                     {"repeat_count", "1"}});
    eng::test::AddTableRows(&CommonData::LoadMission, missions);
}

// A player with no missions yet, the box built on the running scene.
struct BoxWorld {
    // Declared first and so destroyed last, after the other members.
    eng::test::WorldTablesGame game;
    QuestInProgressInfoPanel* box = nullptr;
    std::vector<std::string> opened;

    BoxWorld() {
        // gtest's fatal assertions cannot be used in a constructor, so a failed start just leaves
        // the box null and fresh() reports it.
        if (!game.ready()) return;
        loadMissions();
        TextManager* t = TextManager::GetInstance();
        t->Add({"TEXT_QUEST_PROGRESS_INFO_TITLE", "In progress"});
        t->Add({"TEXT_KINDOM_MISSION_NOT_ACCEPTED", "No kingdom quest accepted"});
        for (int id = 601; id <= 612; ++id) t->Add({"MISSION_KINGDOM_NAME_" + std::to_string(id), "Q" + std::to_string(id)});
        box = eng::create<QuestInProgressInfoPanel>();
        box->Init(game.h.scene());
        // The observer captures this object, so it must not stay registered beyond the object's
        // life; the destructor takes it away.
        PanelManager::GetInstance()->SetOpenerObserver([this](const std::string& c) { opened.push_back(c); });
    }
    ~BoxWorld() {
        if (PanelManager::Exists()) PanelManager::GetInstance()->SetOpenerObserver(nullptr);
    }
    // Sends the quests as a mission list message. Quests held earlier and not named here stay with
    // the player, and named ones are updated.
    void hold(const std::vector<Quest>& quests) {
        PacketBuilder b(GameMessage::MissionListNotify);
        b.i16(int16_t(quests.size()));
        for (const Quest& q : quests) b.i16(q.id).i8(1).i32(q.count).i8(q.achieved).i8(q.rewarded).i32(0);
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    std::string notice() const { return eng::test::FindNode<eng::Label>(box, "notice")->text(); }
    std::string quest() const { return eng::test::FindNode<eng::Label>(box, "quest")->text(); }
};

struct QuestBox : ::testing::Test {
    std::unique_ptr<BoxWorld> w;
    void SetUp() override { fresh(); }
    // Missions only add up: each case starts on a new player.
    void fresh() {
        // The old world has to be gone before the new one is built. Assigning directly would build
        // the second while the first still lives, and the first's destructor would then clear the
        // observer the second had just set.
        w.reset();
        w = std::make_unique<BoxWorld>();
        ASSERT_TRUE(w->game.ready());
        ASSERT_NE(w->box, nullptr);
    }
};

TEST_F(QuestBox, BuiltHiddenAndNamesAnOpenQuestWithItsCount) {
    EXPECT_FALSE(w->box->isVisible());
    EXPECT_EQ(w->box->parent(), w->game.h.scene());
    struct Case {
        const char* what;
        std::vector<Quest> quests;
        // Zero stands for no accepted kingdom quest, which is also when the notice text changes
        // and the quest label is empty.
        int16_t shown;
        const char* notice;
        const char* quest;
    };
    // The last two cases leave exactly one quest open, so the random choice has a single outcome.
    // 604 is achieved with a count of 0 and still counts as done: the flag decides, not the count
    // against the goal.
    const Case cases[] = {
        {"nothing held", {}, 0, "No kingdom quest accepted", ""},
        {"only a daily one", {{701}}, 0, "No kingdom quest accepted", ""},
        {"one open among done ones", {{601, 4, 1}, {602, 2}, {603, 7, 1, 1}}, 602, "In progress", "Q602 (2/5)"},
        {"achieved but not rewarded is done", {{604, 0, 1}, {605, 3}}, 605, "In progress", "Q605 (3/8)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        w->hold(c.quests);
        w->box->ShowPanel();
        EXPECT_TRUE(w->box->isVisible());
        EXPECT_FALSE(w->box->isSwallowingTouches()) << "only the box itself stops touches";
        EXPECT_EQ(w->box->ShownMissionId(), c.shown);
        EXPECT_EQ(w->box->IsMissionShown(), c.shown != 0);
        EXPECT_EQ(w->notice(), c.notice);
        EXPECT_EQ(w->quest(), c.quest);
    }
}

TEST_F(QuestBox, EveryQuestDoneLeavesTheBoxAsItWas) {
    w->hold({{601, 1}});
    w->box->ShowPanel();
    ASSERT_EQ(w->quest(), "Q601 (1/4)");
    w->box->HidePanel(false);
    // 601 is the quest shown before, now achieved, and 602 is already rewarded, so quests are held
    // but none is open.
    w->hold({{601, 4, 1}, {602, 5, 1, 1}});
    w->box->ShowPanel();
    EXPECT_FALSE(w->box->isVisible()) << "hidden it stays hidden";
    // -1 for all done is kept apart from 0 for none accepted: the first leaves the box alone, the
    // second shows the notice.
    EXPECT_EQ(w->box->ShownMissionId(), -1);
    EXPECT_EQ(w->quest(), "Q601 (1/4)") << "the labels are not rewritten";
}

TEST_F(QuestBox, TheChoiceIsAmongTheFirstEightOpenQuestsOnly) {
    std::vector<Quest> quests;
    // Only 603 is achieved, so eleven quests are open and three of them, 610 to 612, must never be
    // chosen.
    for (int16_t id = 601; id <= 612; ++id) quests.push_back({id, 1, int8_t(id == 603)});
    w->hold(quests);
    // Open, in list order: 601, 602, 604 ... 609 are the first eight.
    const std::set<int16_t> firstEight = {601, 602, 604, 605, 606, 607, 608, 609};
    std::set<int16_t> seen;
    // A fixed seed makes the draws repeatable. With eight equal chances, 200 draws miss a given
    // quest with odds of (7/8)^200, so every one should come up.
    std::srand(7);
    for (int i = 0; i < 200; ++i) {
        // Despite its name the call returns the id of the chosen mission, and it draws anew each
        // time.
        const int16_t id = w->box->isOngoingKingdomMissionExist();
        EXPECT_TRUE(firstEight.count(id)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen, firstEight) << "each of them comes up";
}

TEST_F(QuestBox, TheCheckButtonLeadsByThePlayersLevelAndHidesTheBox) {
    const int level = w->game.user()->GetUserLevel();
    struct Case {
        long long limit;
        bool questShown;
        const char* opener;
    };
    // A limit one above the player's level leads to the castle, and a limit equal to it already
    // opens the quest panel, so the level has to reach the limit, not pass it. The argument tells
    // whether the box was naming a quest.
    const Case cases[] = {{level + 1, true, "ShowCastlePanel()"},
                          {level, true, "ShowKingdomQuestPanel(true)"},
                          {level, false, "ShowKingdomQuestPanel(false)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        fresh();
        fixtures::XmlTable rules;
        rules.record({{"key", "kingdom_quest_level_limit"}, {"value", std::to_string(c.limit)}});
        eng::test::AddTableRows(&CommonData::LoadCommonRule, rules);
        w->hold(c.questShown ? std::vector<Quest>{{601, 1}} : std::vector<Quest>{});
        w->box->ShowPanel();
        ASSERT_TRUE(w->box->isVisible());
        // Drops whatever was opened while the case was set up, so the first entry comes from the
        // tap.
        w->opened.clear();
        ASSERT_TRUE(w->game.h.tap(eng::test::FindNode(w->box, "check")));
        w->game.h.step(1);
        EXPECT_FALSE(w->box->isVisible());
        ASSERT_FALSE(w->opened.empty());
        EXPECT_EQ(w->opened.front(), c.opener);
        PanelManager::GetInstance()->HideAllPanel();
    }
    // Runs on the last case's player, who holds no quest; the box still opens with its notice, so
    // there is something to close.
    w->box->ShowPanel();
    w->opened.clear();
    ASSERT_TRUE(w->game.h.tap(eng::test::FindNode(w->box, "close")));
    w->game.h.step(1);
    EXPECT_FALSE(w->box->isVisible());
    EXPECT_TRUE(w->opened.empty()) << "the close button only hides it";
}

}  // namespace quest_in_progress_test
