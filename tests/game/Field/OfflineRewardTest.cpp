// The scarecrow's offline reward on the logged-in player: the values of its
// level and the next, the gold cost by the scale's powers, the next
// scarecrow for rubies behind the player's level, the last scarecrow; the
// upgrade through the action confirmation; the lobby entry collecting a
// waiting reward through the test peer, the answers on the panel's own
// catalogue row and the badge.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Field/OfflineRewardPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Field/OfflineHuntingTables.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/ShownAliases.h"

namespace offline_reward_test {

using namespace offline_hunting_tables;
using eng::test::FindNode;
using eng::test::WorldPlayer;
using Reward = eng::test::PanelTest<OfflineRewardPanel>;

// A scarecrow whose level n yields 100 n gold, 10 n experience and 60 n
// minutes (plus the offset), costing base times the scale's powers.
void addScarecrow(int id, int next, int userLevel, int price, int base, const char* scale, int offset = 0) {
    fixtures::XmlTable t;
    // A next id of 0 marks the last scarecrow. The level and the ruby price belong to this
    // scarecrow as something to buy, so they count when another one leads to it.
    t.record({{"data_id", std::to_string(id)}, {"next_data_id", std::to_string(next)},
              {"available_user_level", std::to_string(userLevel)}, {"purchase_price", std::to_string(price)},
              {"base_upgrade_price", std::to_string(base)}, {"upgrade_price_scale", scale}});
    // The first letter of the list picks the factor. With the offset 5000 of scarecrow 32, level 1
    // gives 5100 gold, 5010 experience and 5060 minutes, values that no level of a scarecrow
    // without an offset has.
    for (const char* list : {"g_", "e_", "m_"})
        for (int n = 1; n <= 20; ++n)
            t.field(list + std::to_string(n), (list[0] == 'g' ? 100 : list[0] == 'e' ? 10 : 60) * n + offset);
    AddTableRows(&CommonData::LoadScarecrow, t);
}

// 31 leads to 32 (level 30, 300 rubies), 35 to 33 (level 50), 36 to 34
// (500 rubies); 37 is the last. The player: level 40, 150,000 gold, 320 rubies.
void addScarecrows() {
    // The base is chosen so that level 3 costs exactly the gold held: 9375 times 2 to the 4th is
    // 150,000.
    addScarecrow(31, 32, 0, 0, 9375, "2");
    addScarecrow(32, 0, 30, 300, 1, "1", 5000);
    // Scarecrow 33 costs 100 rubies, which the player has, so the level 50 alone stands in the
    // way.
    addScarecrow(35, 33, 0, 0, 1, "1");
    addScarecrow(33, 0, 50, 100, 1, "1");
    // The other way round: level 10 is met, and the 500 rubies alone are too many for the 320
    // held.
    addScarecrow(36, 34, 0, 0, 1, "1");
    addScarecrow(34, 0, 10, 500, 1, "1");
    addScarecrow(37, 0, 0, 0, 1, "1");
    // The formats carry their numbers into the labels, so the checks can read the values a panel
    // was given from its text. The gold is 64 bits wide and takes %lld.
    AddTexts({{"OFFLINE_REWARD_TITLE_INFO", "Scarecrow %d Lv.%d"},
              {"OFFLINE_REWARD_MAX_LIMIT_TIME", "Up to %d min"},
              {"OFFLINE_REWARD_CURRENT_TIME", "%d min"},
              {"OFFLINE_REWARD_LEVEL_LIMIT", "Needs Lv.%d"},
              {"OFFLINE_REWARD_PAYING", "%lld gold earned while away"},
              {"TEXT_PENSION_UPGRADE_TITLE_GOLD", "Upgrade for gold"},
              {"TEXT_PENSION_UPGRADE_TITLE_RUBY", "Upgrade for rubies"}});
}

// The player's scarecrow as the upgrade answer sets it.
void setScarecrow(int16_t id, int16_t level) {
    PacketBuilder b(GameMessage::UpgradeScarecrowRes);
    b.i16(id).i16(level);
    const PacketBase p = b.packet();
    // The packet goes straight to the user, without the server or an open panel. The fields are
    // signed 16-bit numbers, so a test can also hand in a negative level.
    World::GetInstance()->GetUser()->ProcessPacket(&p);
}

// A missing label gives "(none)", which keeps it apart from a label with an empty text and lets
// the comparison fail with a readable value.
std::string text(const eng::Node* p, const char* name) {
    const auto* l = FindNode<eng::Label>(p, name);
    return l ? l->text() : "(none)";
}
// The name must be that of a node in the panel, since the result is used without a null check. A
// hidden node is still found; that is what lets the checks ask for false.
bool shown(const eng::Node* p, const char* name) { return FindNode(p, name)->isVisible(); }

TEST(OfflineReward, TheLevelsValuesTheNextAndTheirCost) {
    struct Case {
        const char* what;
        // The level is the one held now. The values expected under next belong to the level above
        // it or, from level 20, to level 1 of the next scarecrow.
        int16_t id, level;
        std::vector<std::string> now, next;  // gold, experience, time; next empty: hidden
        bool goldIcon, rubyIcon;
        std::string cost, limit;  // "" hidden
        bool enabled;
    };
    // The gold cost at level n is the base times the scale to the power n + 1. For scarecrow 31
    // that is 9375 x 16 = 150,000 at level 3, 9375 x 32 = 300,000 at level 4 and 9375 x 1,048,576
    // = 9,830,400,000 at level 19, which no longer fits 32 bits. At level 20 the ruby price of the
    // next scarecrow takes its place.
    const Case cases[] = {
        {"gold exactly the cost: power entry 3 is the scale to the 4th", 31, 3, {"300", "30", "180"},
         {"400", "40", "240"}, true, false, "150,000G", "", true},
        {"one level more costs twice as much", 31, 4, {"400", "40", "240"}, {"500", "50", "300"}, true, false,
         "300,000G", "", false},
        {"level 19: the next is 20, the scale to the 20th", 31, 19, {"1900", "190", "1140"},
         {"2000", "200", "1200"}, true, false, "9,830,400,000G", "", false},
        {"the last level: the next scarecrow's first, for rubies", 31, 20, {"2000", "200", "1200"},
         {"5100", "5010", "5060"}, false, true, "300", "", true},
        {"the next scarecrow asks a higher player level", 35, 20, {"2000", "200", "1200"}, {"100", "10", "60"},
         false, false, "", "Needs Lv.50", false},
        {"the next scarecrow costs more rubies than held", 36, 20, {"2000", "200", "1200"}, {"100", "10", "60"},
         false, true, "500", "", false},
        {"the last scarecrow", 37, 20, {"2000", "200", "1200"}, {}, false, false, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens a panel of its own. The rows and the player's scarecrow are in place
        // before it opens, because the checks read its first showing and no further answer
        // refreshes it.
        Reward t(PanelType::OfflineRewardPanel, [&](PanelManager&) {
            addScarecrows();
            setScarecrow(c.id, c.level);
            ShowOfflineReward();
        });
        ASSERT_TRUE(t.ready()) << t.error();
        const OfflineRewardPanel* p = t.panel();
        EXPECT_EQ(text(p, "title"), "Scarecrow " + std::to_string(c.id) + " Lv." + std::to_string(c.level));
        // The limit is the minutes of the present level, so level 3 reads "Up to 180 min" and
        // agrees with timeNow.
        EXPECT_EQ(text(p, "maxTime"), "Up to " + c.now[2] + " min");
        EXPECT_EQ((std::vector<std::string>{text(p, "goldNow"), text(p, "expNow"), text(p, "timeNow")}), c.now);
        if (c.next.empty()) {
            // With the or inside EXPECT_FALSE, a single visible label of the three is enough to
            // fail.
            EXPECT_FALSE(shown(p, "goldNext") || shown(p, "expNext") || shown(p, "timeNext"));
        } else {
            EXPECT_TRUE(shown(p, "goldNext") && shown(p, "expNext") && shown(p, "timeNext"));
            EXPECT_EQ((std::vector<std::string>{text(p, "goldNext"), text(p, "expNext"), text(p, "timeNext")}), c.next);
        }
        EXPECT_EQ(shown(p, "goldCost"), c.goldIcon);
        EXPECT_EQ(shown(p, "rubyCost"), c.rubyIcon);
        // A hidden label is compared as an empty string, so one line checks both whether the cost
        // shows and what it says. The level limit below is read the same way.
        EXPECT_EQ(shown(p, "cost") ? text(p, "cost") : "", c.cost);
        EXPECT_EQ(shown(p, "levelLimit") ? text(p, "levelLimit") : "", c.limit);
        EXPECT_EQ(FindNode<eng::ui::Button>(p, "upgrade")->isEnabled(), c.enabled);
        EXPECT_EQ(text(p, "gold"), "+0") << "a new panel starts from zeros";
        EXPECT_EQ(text(p, "paying"), "0 gold earned while away") << "the heading's format is filled";
    }
}

// A scarecrow without a row, or a level outside 1 to 20 from the server,
// is logged; the costs stay 0, so the upgrade does nothing; the panel closes.
TEST(OfflineReward, AScarecrowWithoutARowOrWithALevelOutOfRangeIsLoggedAndOffersNothing) {
    struct Case {
        int16_t id, level;
        std::string line;
    };
    // Scarecrow 99 has no row. Levels 0 and 21 lie just outside the range on either side, and -4
    // checks that a negative level is reported with its sign.
    const Case cases[] = {{99, 3, "ERROR,invalid scarecrow data, scarecrowId:99"},
                          {31, 0, "ERROR,invalid scarecrow level, scarecrowId:31, level:0"},
                          {31, 21, "ERROR,invalid scarecrow level, scarecrowId:31, level:21"},
                          {31, -4, "ERROR,invalid scarecrow level, scarecrowId:31, level:-4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Reward t(PanelType::OfflineRewardPanel, [&](PanelManager&) {
            addScarecrows();
            setScarecrow(c.id, c.level);
            ShowOfflineReward();
        });
        ASSERT_TRUE(t.ready()) << t.error();
        // The line may be logged more than once while the panel opens, so the check asks for at
        // least one. It names the id and the level, so the line of one case cannot satisfy
        // another.
        EXPECT_GE(eng::test::logCount(c.line), 1u);
        EXPECT_EQ(t.panel()->GoldCost(), 0);
        EXPECT_EQ(t.panel()->RubyCost(), 0);
        // The button may be enabled or not in these cases. If it is, the tap must go through and
        // still bring up no confirmation, which the check after it holds for both.
        if (FindNode<eng::ui::Button>(t.panel(), "upgrade")->isEnabled()) {
            ASSERT_TRUE(t.tap("upgrade"));
        }
        EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel), nullptr);
        ASSERT_TRUE(t.tap("close"));
        // The panel is looked up again after the tap. A pointer kept from before must not be used
        // here, as the panel is expected to be gone.
        EXPECT_EQ(t.panel(), nullptr);
    }
}

// The upgrade asks the action confirmation of kind 12: gold within a
// scarecrow, rubies for the next one.
TEST(OfflineReward, TheUpgradeAsksTheConfirmationWithItsPrice) {
    struct Case {
        int16_t level;
        int64_t a, b, c;
    };
    // Gold travels in a and rubies in b, and the one that is not asked for stays 0. Level 3 costs
    // 150,000 gold; level 20 leads to scarecrow 32 for 300 rubies.
    const Case cases[] = {{3, 150000, 0, 0}, {20, 0, 300, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Reward t(PanelType::OfflineRewardPanel, [&](PanelManager&) {
            addScarecrows();
            setScarecrow(31, c.level);
            ShowOfflineReward();
        });
        ASSERT_TRUE(t.ready()) << t.error();
        ASSERT_TRUE(t.tap("upgrade"));
        EXPECT_EQ(t.sounds(), std::vector<std::string>{Reward::sound("SOUND_EFFECT_POPUP")});
        // GetPanel returns the general panel type, so the cast is needed for Kind and GetValues.
        // It gives null both when no panel is open and when it is of another class, and the
        // assertion catches either.
        const auto* confirm =
            dynamic_cast<ConfirmActionPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel));
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->Kind(), 12);
        EXPECT_EQ(confirm->GetValues().a, c.a);
        EXPECT_EQ(confirm->GetValues().b, c.b);
        EXPECT_EQ(confirm->GetValues().c, c.c);
        EXPECT_EQ(t.requests(), std::vector<std::string>{}) << "nothing sent before the confirmation";
    }
}

// A waiting reward (225 raised the badge) is collected from the lobby entry;
// the answer builds the panel, shows what it brought and lowers the badge.
// The upgrade confirmed goes to the server, and its answer refreshes.
TEST(OfflineReward, TheLobbyEntryCollectsAWaitingRewardAndTheUpgradeAnswerRefreshes) {
    WorldPlayer p = WorldPlayer::Default();
    // The peer sends 225 on its own, but the other two lines wait for a request: 212 is answered
    // by 213 with 5000 gold, 250 experience and 90 minutes, and 215 by 216 with scarecrow 31 at
    // level 4.
    p.afterLists = "send 225\n"
                   "answer game 212 213 i64:5000 i32:250 i16:90\n"
                   "answer game 215 216 i16:31 i16:4\n";
    eng::test::WorldFixture w(p, eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    // The badge must be up before the entry is opened. Without it the entry would open the panel
    // at once and send nothing, as the next test shows.
    ASSERT_TRUE(w.until([] { return World::GetInstance()->GetNotificationCount(NOTIFICATION_OFFLINE_REWARD) == 1; }));
    addScarecrows();
    // The player starts at level 3, so the level 4 in the upgrade answer is a visible change.
    setScarecrow(31, 3);
    // The login has already sent messages to the game server. Their number is kept so that the
    // comparison below sees what the entry sends and nothing earlier.
    const size_t sent = w.sent("game").size();
    OpenOfflineRewardEntry();
    // The panel does not exist until the answer has come, so it is looked up anew at each use and
    // may be null during the wait.
    auto panel = [] {
        return dynamic_cast<OfflineRewardPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::OfflineRewardPanel));
    };
    ASSERT_TRUE(w.until([&] { return panel() && w.h().isShown(panel()); }));
    // One request and no more, with nothing after its id.
    EXPECT_EQ(eng::test::SentRequests(w, "game", sent), std::vector<std::string>{"212 "});
    EXPECT_EQ(text(panel(), "gold"), "+5000");
    EXPECT_EQ(text(panel(), "exp"), "+250");
    EXPECT_EQ(text(panel(), "coveredTime"), "90 min");
    EXPECT_EQ(text(panel(), "paying"), "5000 gold earned while away");
    EXPECT_EQ(World::GetInstance()->GetNotificationCount(NOTIFICATION_OFFLINE_REWARD), 0);

    ASSERT_TRUE(w.h().tap(FindNode(panel(), "upgrade")));
    w.frame();
    auto* confirm = PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(w.h().tap(FindNode(confirm, "confirm")));
    // The level changes when the server's answer is processed, not on the tap, so the test waits
    // for the player's record.
    ASSERT_TRUE(w.until([] { return World::GetInstance()->GetUser()->GetRecord().scarecrowLevel() == 4; }));
    // The wait ends on the record, not on the panel. One more frame runs before the labels are
    // read.
    w.frame();
    EXPECT_EQ(text(panel(), "title"), "Scarecrow 31 Lv.4");
    // Level 4 costs 9375 times 2 to the 5th, so the price has doubled along with the new title.
    EXPECT_EQ(text(panel(), "cost"), "300,000G");
    EXPECT_EQ(text(panel(), "gold"), "+5000") << "the collection stays";
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel), nullptr)
        << "the answer closes the confirmation";
}

// Without a waiting reward the entry opens the panel at once, sending nothing.
TEST(OfflineReward, WithoutAWaitingRewardTheLobbyEntryOpensThePanel) {
    // The entry itself is the opener here. No 225 is sent by this test, so no reward is waiting
    // and the labels start from zeros.
    Reward t(PanelType::OfflineRewardPanel, [](PanelManager&) {
        addScarecrows();
        setScarecrow(31, 3);
        OpenOfflineRewardEntry();
    });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.requests(), std::vector<std::string>{});
    EXPECT_EQ(text(t.panel(), "gold"), "+0");
}

}  // namespace offline_reward_test

namespace offline_reward_test {

// The forms by language: the long-text languages move the title and stand
// the two time labels by their right ends; Japanese moves the captions, the
// costs and a smaller upgrade button; Chinese shrinks texts.
TEST(OfflineReward, TheLayoutByLanguage) {
    struct Place {
        const char* name;
        // Fractions of the parent's size, not points, so a place holds whatever the size of the
        // window.
        float fx, fy;       // of the window (the picture for the time covered)
        float anchorX;      // -1: not checked
        float fontSize;     // 0: not checked
    };
    struct Case {
        int8_t language;
        std::vector<Place> places;
        eng::Size upgrade;
    };
    // A case lists the nodes whose place or size matters for its language, not the whole panel.
    // The anchor explains the two forms of maxTime: in Korean it is centred on 0.84 of the width,
    // while in Thai it ends at 0.97 and a longer text grows to the left.
    const Case cases[] = {
        {TEXT_LANGUAGE_KOREAN,
         {{"title", 0.05f, 0.917f, 0, 32}, {"maxTime", 0.84f, 0.89f, 0.5f, 15}, {"cost", 0.492f, 0.0857f, 0, 22},
          {"goldCost", 0.43f, 0.0857f, -1, 0}, {"upgrade", 0.85f, 0.08f, -1, 0}, {"upgradeLabel", 0.49f, 0.5f, -1, 18}},
         {}},
        {TEXT_LANGUAGE_THAI,
         {{"title", 0.05f, 0.925f, 0, 32}, {"maxTime", 0.97f, 0.88f, 1, 16}, {"coveredTime", 0.95f, 0.84f, 1, 16},
          {"paying", 0.017f, 0.84f, 0, 20}},
         {}},
        {TEXT_LANGUAGE_JAPANESE,
         {{"maxTime", 0.84f, 0.89f, 0.5f, 14}, {"cost", 0.413f, 0.0857f, 0, 22}, {"goldCost", 0.355f, 0.0857f, -1, 0},
          {"rubyCost", 0.355f, 0.0857f, -1, 0}, {"upgrade", 0.8f, 0.0828f, -1, 0}, {"upgradeLabel", 0.5f, 0.5f, -1, 18},
          {"coveredTime", 0.412f, 0.84f, 0, 15}, {"description", 0.017f, 0.625f, 0, 20}},
         {150, 54}},
        {TEXT_LANGUAGE_CHINESE_TRADITIONAL,
         {{"paying", 0.017f, 0.84f, 0, 19.5f}, {"coveredTime", 0.45f, 0.84f, 0, 13.5f},
          {"description", 0.017f, 0.648f, 0, 17}, {"maxTime", 0.84f, 0.89f, 0.5f, 15},
          {"upgradeLabel", 0.49f, 0.5f, -1, 19.5f}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        Reward t(PanelType::OfflineRewardPanel, [&](PanelManager&) {
            // The language is set first, before the texts are added and before the panel that is
            // laid out by it is built.
            TextManager::GetInstance()->Init(c.language);
            addScarecrows();
            setScarecrow(31, 3);
            ShowOfflineReward();
        });
        ASSERT_TRUE(t.ready()) << t.error();
        for (const Place& pl : c.places) {
            SCOPED_TRACE(pl.name);
            const eng::Node* n = FindNode(t.panel(), pl.name);
            ASSERT_NE(n, nullptr);
            // The parent is the node's own, which is not the window for all of them. The upgrade
            // label stands in the button: in Japanese, at 0.5 and 0.5 of 150 by 54, it sits at 75
            // and 27.
            const eng::Size parent = n->parent()->contentSize();
            EXPECT_NEAR(n->position().x, parent.width * pl.fx, 0.01f);
            EXPECT_NEAR(n->position().y, parent.height * pl.fy, 0.01f);
            if (pl.anchorX >= 0) {
                EXPECT_EQ(n->anchorPoint().x, pl.anchorX);
            }
            // A size may be given for labels alone, since the cast is used without a check. The
            // icons and the button therefore carry 0.
            if (pl.fontSize > 0) {
                EXPECT_EQ(dynamic_cast<const eng::Label*>(n)->fontSize(), pl.fontSize);
            }
        }
        // An empty size leaves the button unchecked; the Japanese case is the one that gives a
        // size.
        if (c.upgrade.width > 0) {
            EXPECT_EQ(FindNode(t.panel(), "upgrade")->contentSize(), c.upgrade);
        }
    }
}

// In every language, with the texts the client ships, the heading (a
// seven-digit gold amount filled in) keeps clear of the time covered, and
// the heading, the time and the description stay inside the window.
TEST(OfflineReward, TheShippedTextsFitTheWindowInEveryLanguage) {
    using eng::test::ShippedText;
    for (const auto& [column, language] : eng::test::kLanguageColumns) {
        SCOPED_TRACE(column);
        // The names of a structured binding cannot be captured directly in C++17, so the lambda
        // takes copies of both under the same names.
        Reward t(PanelType::OfflineRewardPanel, [&, language = language, column = column](PanelManager&) {
            TextManager::GetInstance()->Init(language);
            addScarecrows();
            // The order matters on both sides: addScarecrows has put short test texts under two of
            // these aliases, and the description must be there before the panel opens.
            for (const char* alias : {"OFFLINE_REWARD_PAYING", "OFFLINE_REWARD_DESC", "OFFLINE_REWARD_CURRENT_TIME"})
                TextManager::GetInstance()->Add({alias, ShippedText(alias, column)});
            setScarecrow(31, 3);
            ShowOfflineReward();
        });
        ASSERT_TRUE(t.ready()) << t.error();
        auto* paying = FindNode<eng::Label>(t.panel(), "paying");
        auto* covered = FindNode<eng::Label>(t.panel(), "coveredTime");
        ASSERT_NE(paying, nullptr);
        ASSERT_NE(covered, nullptr);
        // A newly opened panel shows zeros, the shortest text there is, so both labels are filled
        // again with long numbers. 1200 is the minutes of level 20, and the LL suffix matches the
        // 64-bit gold of the format.
        paying->setText(TextFormat::Format(ShippedText("OFFLINE_REWARD_PAYING", column), 1234567LL));
        covered->setText(TextFormat::Format(ShippedText("OFFLINE_REWARD_CURRENT_TIME", column), 1200));
        // The labels do not all share a parent, so the rectangles are compared in world
        // coordinates.
        const eng::Rect window = eng::test::Headless::worldRect(FindNode(t.panel(), "window"));
        for (const char* name : {"paying", "coveredTime", "description"}) {
            const eng::Rect r = eng::test::Headless::worldRect(FindNode(t.panel(), name));
            // The check is on the left and right edges, the direction in which a longer
            // translation grows.
            EXPECT_GE(r.minX(), window.minX()) << name;
            EXPECT_LE(r.maxX(), window.maxX()) << name << " runs " << r.maxX() - window.maxX()
                                                      << " points out of the window";
        }
        const eng::Rect a = eng::test::Headless::worldRect(paying), b = eng::test::Headless::worldRect(covered);
        // The two are clear of each other when one ends before the other begins, in either order;
        // edges that just touch pass. Height is not considered, so labels one above the other
        // would still fail.
        EXPECT_TRUE(a.maxX() <= b.minX() || b.maxX() <= a.minX())
            << "\"" << paying->text() << "\" runs into \"" << covered->text() << "\"";
    }
}

}  // namespace offline_reward_test
