// The guild territory window and its ranking on the world scene of a
// logged-in player: the stage rows from the region table, a region id off
// the 2001 numbering, the requests at the peer, the answers and notices
// drawn from the model, the enter decision and the ranking popup.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Guild/GuildOccupationPanel.h"
#include "Classes/Guild/GuildOccupationRankingPanel.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "tests/game/Guild/OccupationTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"

namespace occupation_panel_test {

namespace G = GameMessage;
namespace ot = occupation_tables;
using eng::test::logCount;
using eng::test::Match;
using Lines = std::vector<std::string>;

// "<id> <region id as little-endian hex>".
std::string regionRequest(uint16_t id, int16_t region) {
    // Two bytes make four digits, and the fifth place holds the terminator. Region 2001 is 0x07d1,
    // so its low byte comes first and the text is "d107".
    char hex[5];
    // The region becomes unsigned before the shift, so a negative id brings no sign bits into the
    // high byte: -32768 gives "0080".
    snprintf(hex, sizeof hex, "%02x%02x", uint8_t(region), uint8_t(uint16_t(region) >> 8));
    return std::to_string(id) + " " + hex;
}

// The default player with one quota added. Window takes this player unless a test passes its own,
// and the "Left : 2/3" that the tests expect rests on these numbers.
eng::test::WorldPlayer withQuota() {
    eng::test::WorldPlayer p = eng::test::WorldPlayer::Default();
    p.quotas.push_back(eng::test::WorldPlayer::Quota(14, 1, 2));
    return p;
}

// The region table is loaded inside the opening step, ahead of ShowGuildOccupation, because the
// window builds its stage rows from that table. The lambda holds its own copy of the regions, so
// it does not depend on the constructor's argument still being alive when it runs.
struct Window : eng::test::PanelTest<GuildOccupationPanel> {
    explicit Window(std::vector<ot::Region> regions = ot::FiveRegions(), eng::test::WorldPlayer p = withQuota())
        : PanelTest(PanelType::GuildOccupationPanel, [regions](PanelManager&) {
              ot::LoadRegions(regions);
              ShowGuildOccupation();
          }, std::move(p)) {}

    // The wait for the last request ended, as its answer ends it.
    void answered() {
        // With no overlay there is nothing to end, so a test may call this whether or not a
        // request is pending.
        if (PanelBase* overlay = GameController::GetInstance()->responseWaitingPanel()) overlay->HidePanel(false);
    }
    // Opening the window already sends a request, so even a test's first tap has a wait to end
    // before the button is pressed.
    bool tapAnswered(const std::string& name) {
        answered();
        return tap(name);
    }
    // Delivers a message straight to the client without the peer. The world takes it first and the
    // controller second, so the model already holds the new values when the panels are told to
    // redraw from it. The frame at the end lets the result settle before a label is read.
    void hear(const PacketBuilder& b) {
        answered();
        PacketBase p = b.packet();
        World::GetInstance()->ProcessPacket(&p);
        GameController::GetInstance()->ProcessPacket(&p);
        frame();
    }
    // A missing label reads as "?", which fails a comparison with a readable message where a null
    // pointer would end the run.
    std::string label(const std::string& name) {
        auto* l = eng::test::FindNode<eng::Label>(panel(), name);
        return l ? l->text() : "?";
    }
    void ranking(int16_t region, const std::vector<std::string>& names) { hear(ot::RankingAnswer(region, names)); }
};

TEST(OccupationStages, RowsFollowTheTableInGroupsOfFourAndIdsOffTheRowsChangeNothing) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    // The count is asserted because the loop below indexes the rows directly.
    ASSERT_EQ(t.panel()->StageCount(), 5u);
    // The first four rows start at stage 1 and the fifth at stage 4. The pattern is 1 + 3 * (i /
    // 4) with whole division, so row 4 gives 1 + 3 = 4 and its label reads 4~6.
    const int16_t firsts[] = {1, 1, 1, 1, 4};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(t.panel()->Stage(i)->regionId, int16_t(2001 + i));
        EXPECT_EQ(t.panel()->Stage(i)->firstStage, firsts[i]);
    }
    EXPECT_EQ(t.label("stageLabel4"), "Stage 2005 (4~6)");

    struct Case {
        int16_t region;
        size_t rows;
        std::optional<size_t> index;
    };
    // A row index is the id less 2001, valid while it is below the row count. With five rows 2005
    // gives 4, 2006 would give 5 and is refused, and 2000 would fall below zero. With no rows even
    // 2001 has no index, and the lowest 16-bit id checks the subtraction far below the numbering.
    const Case cases[] = {
        {2001, 5, 0}, {2005, 5, 4}, {2006, 5, std::nullopt}, {2000, 5, std::nullopt},
        {1001, 5, std::nullopt}, {2001, 0, std::nullopt}, {-32768, 5, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(OccupationStageIndex(c.region, c.rows), c.index) << c.region;
}

TEST(OccupationWindow, AsksForTheFirstRegionAndDrawsItsDefaultsWithoutARecord) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    // No mark comes before this, so the list still holds the request sent by the opening itself.
    EXPECT_EQ(t.requests(), Lines({regionRequest(G::GetGuildOccupationInfoReq, 2001)}));
    EXPECT_EQ(t.label("title"), "Land 2001");
    EXPECT_EQ(t.label("stageName"), "Stage 2001 (1~3)");
    EXPECT_EQ(t.label("quota"), "Left : 2/3");
    EXPECT_EQ(t.label("wave"), "Wave : 1");
    EXPECT_EQ(t.label("users"), "Players : 0/40");
    EXPECT_EQ(t.label("score"), "0");
    EXPECT_TRUE(t.panel()->IsWeaponBonusMatched());
    EXPECT_EQ(t.panel()->WeaponBonusLabel(0)->text(), "+0% up") << "a bonus of 0 takes the plus sign";
}

// Without a quota or an answer the score still stands after its title.
TEST(OccupationWindow, TheScoreStandsAfterItsTitleFromTheBuild) {
    // The default player carries no added quota, and no answer is heard, so the place checked here
    // must come from the build of the window.
    Window t({ot::FiveRegions()}, eng::test::WorldPlayer::Default());
    ASSERT_TRUE(t.ready()) << t.error();
    auto* title = eng::test::FindNode<eng::Label>(t.panel(), "scoreTitle");
    auto* score = eng::test::FindNode<eng::Label>(t.panel(), "score");
    ASSERT_TRUE(title && score);
    // The offset is 1.1 widths of the title: a title at x 100 and 50 wide would put the score at
    // 155.
    EXPECT_FLOAT_EQ(score->position().x, title->position().x + 1.1f * title->contentSize().width);
}

TEST(OccupationWindow, AnswersAndNoticesRedrawFromTheModel) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    // The answer's body runs region, score, wave. The notice further down runs region, players,
    // wave and a closing 64-bit number, so the two builders cannot be swapped.
    t.hear(std::move(PacketBuilder(G::GetGuildOccupationInfoRes).i16(2001).i64(1234567).i16(3)));
    EXPECT_EQ(t.label("score"), "1,234,567");
    EXPECT_EQ(t.label("wave"), "Wave : 3");
    t.hear(std::move(PacketBuilder(G::GetGuildOccupationInfoNotify).i16(2001).i16(7).i16(4).i64(99)));
    EXPECT_EQ(t.label("users"), "Players : 7/40");
    EXPECT_EQ(t.label("wave"), "Wave : 4");
    // Another region's notice redraws the chosen one: nothing moves.
    t.hear(std::move(PacketBuilder(G::GetGuildOccupationInfoNotify).i16(2002).i16(30).i16(9).i64(5)));
    EXPECT_EQ(t.label("users"), "Players : 7/40");
}

TEST(OccupationWindow, ARefreshShowsTheRegionAndItsRecordFromWhatTheWindowHolds) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    t.hear(std::move(PacketBuilder(G::GetGuildOccupationInfoNotify).i16(2001).i16(7).i16(4).i64(99)));
    const Lines names = {"title", "stageName", "quota", "wave", "users", "score"};
    Lines before;
    for (const std::string& n : names) before.push_back(t.label(n));
    // Each label is spoiled first, so one that Refresh fails to redraw keeps "stale" and breaks
    // the comparison with the earlier texts.
    for (const std::string& n : names) t.panel()->Named<eng::Label>(n)->setText("stale");
    t.panel()->Refresh();
    Lines after;
    for (const std::string& n : names) after.push_back(t.label(n));
    EXPECT_EQ(after, before);
    // Equality alone would also accept two equally wrong readings, so the texts are pinned here.
    // The score stays "0" although the notice ended in 99: that number does not reach the score
    // label.
    EXPECT_EQ(before, Lines({"Land 2001", "Stage 2001 (1~3)", "Left : 2/3", "Wave : 4", "Players : 7/40", "0"}));
}

TEST(OccupationWindow, ChoosingAStageAsksForItAndAnIdOffTheNumberingChangesNothing) {
    // Region 2010 stands in the fourth row, but its id gives 2010 - 2001 = 9, past the four rows.
    // The row can therefore be pressed while its id leads to no index.
    Window t({{2001, ot::kKindField, "LAND_A"}, {2002, ot::kKindField, "LAND_B"},
              {2003, ot::kHarshField, "LAND_C"}, {2010, ot::kKindField, "LAND_J"}});
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_EQ(t.panel()->StageCount(), 4u);
    // From here requests() lists what is sent after the mark, which leaves out the opening request
    // for 2001.
    t.mark();
    ASSERT_TRUE(t.tapAnswered("stageButton2"));
    EXPECT_EQ(t.panel()->selectedStageIndex(), 2u);
    EXPECT_EQ(t.requests(), Lines({regionRequest(G::GetGuildOccupationInfoReq, 2003)}));
    EXPECT_EQ(t.label("title"), "Land 2003");
    // The third region is the harsh field, where the weapon bonus does not match. A negative bonus
    // takes the word "down", as in "-17% down", while 0 counts as "up".
    EXPECT_FALSE(t.panel()->IsWeaponBonusMatched());
    EXPECT_EQ(t.panel()->WeaponBonusLabel(7)->text(), "-17% down");

    t.mark();
    // The log may already hold such lines, so the test compares the count before and after the
    // tap.
    const size_t before = logCount("territory region off the rows, regionId:2010", Match::Part);
    ASSERT_TRUE(t.tapAnswered("stageButton3"));
    EXPECT_EQ(logCount("territory region off the rows, regionId:2010", Match::Part), before + 1);
    // The refused press leaves the earlier choice of row 2 whole: same index, same title and no
    // request.
    EXPECT_EQ(t.panel()->selectedStageIndex(), 2u);
    EXPECT_EQ(t.requests(), Lines{});
    EXPECT_EQ(t.label("title"), "Land 2003");
}

// The weapon bonus grid of the detail: icons at 0.09 and 0.59 of the box,
// each label 0.065 of the box to the right of its icon (0.085 in Korean and
// Chinese), and the column line a lying 155 x 6 line turned upright.
TEST(OccupationWindow, TheWeaponBonusGridTakesItsOwnPlacesByLanguage) {
    const struct {
        int32_t language;
        float gap;
    } cases[] = {{TEXT_LANGUAGE_ENGLISH, 0.065f}, {TEXT_LANGUAGE_KOREAN, 0.085f}, {TEXT_LANGUAGE_JAPANESE, 0.065f},
                 {TEXT_LANGUAGE_CHINESE, 0.085f}, {TEXT_LANGUAGE_CHINESE_TRADITIONAL, 0.085f},
                 {TEXT_LANGUAGE_THAI, 0.065f}};
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    eng::test::TextLanguage language;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        language.Set(int8_t(c.language));
        // The grid's places are set for the language in force when the window is built, so the
        // window is closed, given a frame to go, and opened again for each language. The panel and
        // its nodes must be looked up anew after that.
        PanelManager::GetInstance()->HidePanel(PanelType::GuildOccupationPanel);
        t.frame();
        ShowGuildOccupation();
        t.frame();
        ASSERT_NE(t.panel(), nullptr);
        const eng::Node* box = eng::test::FindNode(t.panel(), "weaponBox");
        ASSERT_NE(box, nullptr);
        const eng::Size size = box->contentSize();
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            const eng::Node* icon = eng::test::FindNode(box, "weaponBonusIcon" + std::to_string(k));
            const eng::Node* label = t.panel()->WeaponBonusLabel(k);
            ASSERT_NE(icon, nullptr);
            ASSERT_NE(label, nullptr);
            // Icons 0 to 3 form the left column and 4 to 7 the right.
            EXPECT_NEAR(icon->position().x, size.width * (k < 4 ? 0.09f : 0.59f), 0.01f);
            // Rows go down from 0.875 of the height by a quarter each. Icon 5 is in the right
            // column's second row, at 0.59 of the width and 0.625 of the height.
            EXPECT_NEAR(icon->position().y, size.height * (0.875f - 0.25f * float(k % 4)), 0.01f);
            EXPECT_NEAR(label->position().x, icon->position().x + size.width * c.gap, 0.01f);
            EXPECT_NEAR(label->position().y, icon->position().y, 0.01f);
        }
        // Turning a node does not change its content size, so the upright line is still found as
        // 155 wide and 6 high, with a rotation of 90.
        size_t upright = 0;
        for (const eng::Node* n : box->children())
            if (n->rotation() == 90 && n->contentSize().width == 155 && n->contentSize().height == 6) ++upright;
        EXPECT_EQ(upright, 1u);
    }
}

TEST(OccupationWindow, EnterWarnsOfTheWeaponFirstThenSendsOnConfirm) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    // This field leaves the weapon bonus unmatched, which is the condition that makes entering ask
    // first.
    ASSERT_TRUE(t.tapAnswered("stageButton2"));  // the harsh field
    t.mark();
    ASSERT_TRUE(t.tapAnswered("enter"));
    PanelBase* confirm = PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(t.requests(), Lines{}) << "nothing sent before the player confirms";
    eng::Node* yes = eng::test::FindShownByName(t.h(), confirm, "confirm");
    ASSERT_NE(yes, nullptr);
    ASSERT_TRUE(t.h().tap(yes));
    t.frame(3);
    // The enter request has one more byte after the region, here 0, so the whole body for region
    // 2003 is "d30700".
    EXPECT_EQ(t.requests(), Lines({regionRequest(G::EnterRegionReq, 2003) + "00"}));
}

TEST(OccupationRanking, TheAnswerOpensTheRankingOfThePressedRowOnlyWhileTheWindowShows) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    t.mark();
    ASSERT_TRUE(t.tapAnswered("stageRanking4"));
    // The fifth row's ranking button asks for its own region, 2005, though the window still has
    // the first stage chosen.
    EXPECT_EQ(t.requests(), Lines({regionRequest(G::GetGuildOccupationRankingReq, 2005)}));
    // A name that fills its field stops at it.
    const std::string full(37, 'N');
    t.ranking(2005, {"Alpha", "Beta", full});
    auto* ranking = dynamic_cast<GuildOccupationRankingPanel*>(
        PanelManager::GetInstance()->GetPanel(PanelType::GuildOccupationRankingPanel));
    ASSERT_NE(ranking, nullptr);
    EXPECT_TRUE(ranking->isVisible());
    EXPECT_EQ(ranking->RegionId(), 2005);
    auto* title = FindNamed<eng::Label>(ranking, "title");
    ASSERT_NE(title, nullptr);
    // The answer is built from a region and names alone, so the stage range in this title comes
    // from the row and not from the message.
    EXPECT_EQ(title->text(), "Land 2005 (4 ~ 6)");
    EXPECT_EQ(ranking->Rows().Filled(), 3u);
    auto rowLabel = [&](size_t row, const char* name) {
        auto* l = FindNamed<eng::Label>(ranking->Rows().At(row), name);
        return l ? l->text() : std::string("?");
    };
    EXPECT_EQ(rowLabel(0, "guildName"), "Alpha");
    // The expected scores are multiples of 1,234,567 that fall with the rank: three times that for
    // the first of three guilds, once for the last.
    EXPECT_EQ(rowLabel(0, "guildScore"), "3,703,701 pt");
    EXPECT_EQ(rowLabel(2, "guildName"), full);
    EXPECT_EQ(rowLabel(2, "guildScore"), "1,234,567 pt");

    // The popup from the first answer must be gone before the second one arrives, or the null
    // check at the end would find the old popup.
    PanelManager::GetInstance()->HidePanel(PanelType::GuildOccupationRankingPanel);
    t.frame();
    t.panel()->HidePanel(false);
    // This plays an answer that comes after the player has closed the territory window.
    t.ranking(2005, {"Gamma"});
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::GuildOccupationRankingPanel), nullptr)
        << "a hidden window opens no ranking";
}

TEST(OccupationRanking, TenGuildsFillEveryRowAndAnEmptyRankingHidesThemAll) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    std::vector<std::string> ten;
    for (int i = 0; i < 10; ++i) ten.push_back("G" + std::to_string(i));
    ASSERT_TRUE(t.tapAnswered("stageRanking0"));
    t.ranking(2001, ten);
    auto* ranking = dynamic_cast<GuildOccupationRankingPanel*>(
        PanelManager::GetInstance()->GetPanel(PanelType::GuildOccupationRankingPanel));
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->Rows().Filled(), 10u);
    auto* number = FindNamed<eng::Label>(ranking->Rows().At(9), "rankNumber");
    ASSERT_NE(number, nullptr);
    // Rank numbers count from 1, so the row at index 9 shows 10.
    EXPECT_EQ(number->text(), "10");
    t.ranking(2001, {});
    // The same popup, still holding ten filled rows, is redrawn by a direct call, so the empty
    // ranking has to clear rows that were in use.
    ranking->UpdateUi(0);
    EXPECT_EQ(ranking->Rows().Filled(), 0u);
}

// The ranking popup of region, opened as the territory window opens it.
PanelBase* openRanking(int16_t region, int16_t firstStage) {
    // No ranking answer is heard on this path, so it suits tests of the popup itself. The result
    // may be null, and callers assert on it before use.
    ShowGuildOccupationRanking(region, firstStage);
    return PanelManager::GetInstance()->GetPanel(PanelType::GuildOccupationRankingPanel);
}

TEST(OccupationRanking, ARegionWithoutMapDataIsLoggedOnceWhenItsRankingShows) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    PanelBase* ranking = openRanking(999, 1);
    ASSERT_NE(ranking, nullptr);
    EXPECT_TRUE(ranking->isVisible());
    // The missing map data does not keep the popup from showing. The count is absolute, so a
    // second redraw that logged the line again would fail here. The text must match the logged
    // line letter for letter.
    EXPECT_EQ(logCount("ERROR,invaild region map data, dataId:999"), 1u);
}

TEST(OccupationRanking, TheListKeepsItsScrollBarShownNearTheWindowsCorner) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    PanelBase* ranking = openRanking(2001, 1);
    ASSERT_NE(ranking, nullptr);
    auto* list = FindNamed<eng::ui::ListView>(ranking, "list");
    ASSERT_NE(list, nullptr);
    const eng::ui::ScrollBarLook& bar = list->scrollBar();
    EXPECT_TRUE(bar.enabled);
    EXPECT_FALSE(bar.autoHide);
    EXPECT_FLOAT_EQ(bar.width, 5);
    EXPECT_EQ(bar.colour, eng::Color3B(245, 239, 223));
    // The offsets are thousandths of 592 and 627, so the bar stands less than one unit from the
    // corner on both axes.
    EXPECT_FLOAT_EQ(bar.fromCorner.x, 592 * 0.001f);
    EXPECT_FLOAT_EQ(bar.fromCorner.y, 627 * 0.001f);
}

TEST(OccupationLinks, TheToDoAndQuestLinksOpenTheWindowOverTheWorldMap) {
    struct Case {
        uint16_t event;
        int16_t type, condition;
        size_t size;
    };
    // The size is the length of the event body: 2 sends the type alone, 4 sends the type and the
    // condition.
    const Case cases[] = {
        {ClientEvent::TodayWorkGoEvent, 8, 0, 2},
        {ClientEvent::TodayWorkGoEvent, 33, 0, 2},
        {ClientEvent::RandomQuestGoEvent, 21, 30, 4},
        {ClientEvent::RandomQuestGoEvent, 22, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.event) + " " + std::to_string(c.type));
        // A fresh world for each case keeps a window opened by one event from passing the check of
        // the next. The Window helper would not do here, since it opens the territory window
        // itself.
        eng::test::WorldFixture w(withQuota(), eng::test::WorldStage::InWorld);
        ASSERT_TRUE(w.ready()) << w.error();
        ot::LoadRegions(ot::FiveRegions());
        // Both numbers are laid out low byte first: type 21 with condition 30 becomes 15 00 1e 00.
        // For a size of 2 the last two bytes stay unsent.
        const uint8_t body[4] = {uint8_t(c.type), uint8_t(uint16_t(c.type) >> 8), uint8_t(c.condition),
                                 uint8_t(uint16_t(c.condition) >> 8)};
        PacketBase p(0, c.event, body, c.size);
        // The event goes to the panel manager directly, as a link pressed in another panel would
        // reach it, with the regions already loaded for the window it opens.
        PanelManager::GetInstance()->ProcessPacket(&p);
        w.frame();
        PanelBase* window = PanelManager::GetInstance()->GetPanel(PanelType::GuildOccupationPanel);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_NE(PanelManager::GetInstance()->GetPanel(PanelType::WorldMapPanel), nullptr);
    }
}

}  // namespace occupation_panel_test
