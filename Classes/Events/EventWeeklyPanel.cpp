/*
 * Fills the weekly tab with one row per event ranking, three rewards and a countdown to the weekly
 * reset. Init builds the rows with empty names; each show then has updateEventRanking write the
 * names, starting from the ranking id the world reports. names_ ties the two together: entry i
 * belongs to the i-th row that was built, and that row's label reads it. UpdateUi feeds frame time
 * to the countdown, and ShowPanel forces one write first.
 */
#include "Classes/Events/EventWeeklyPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Events/EventTabPanelShapes.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/EventTables.h"
#include "Server/CommonData/LeagueTables.h"

void EventWeeklyPanel::Init(eng::Node* parent) {
    if (IsBuilt()) return;
    backKeyBlocked = true;
    AttachAt(parent, 110);
    eng::Node* content = rootNode = event_tab_pages::buildContent(this, parent);
    time_ = event_tab_pages::buildTimeBox(this, content, "weekly").time;
    auto* list = BuildNodes(content, {
        ListRow(Points(765, 370), {0.5f, 0.35f}, 100).Margin(10).NoScrollBar().Name("weeklyList"),
        LabelRow("TEXT_WEEKLY_EVENT_RANKING_REWARD", 25, {0.21f, 0.8f}, 100).Alias().Color(255, 211, 161)
            .Align(eng::TextHAlignment::CENTER),
    }, this).Get<eng::ui::ListView>("weeklyList");
    const CommonData* tables = CurrentTables();
    // Without tables the count is 0: the list stays empty and the reward lookup below gives null
    // as well.
    const int count = tables ? tables->Tables().eventRankings.size() : 0;
    for (int i = 0; i < count; ++i) {
        const bool thisWeek = i == 0;
        // Not the same as i once a row has failed: if row 1 of 3 is not built, row 2 gets at = 1,
        // so the names stay without gaps.
        const size_t at = names_.size();  // the row's place once built
        std::vector<NodeRow> rows = event_tab_pages::rowHead(thisWeek, "weeklyRow" + std::to_string(i), 80, 83,
            thisWeek ? "This Week" : TextFormat::Format("+%d week", i), 0.2f, "weeklyWeek");
        rows.push_back(LabelRow("", 25, {0.58f, 0.5f}, 0).Under(0).Outline(eng::Color4B::BLACK, -1)
            .Color(thisWeek ? eng::Color3B::YELLOW : eng::Color3B::WHITE).Name("weeklyName")
            .Text([this, at] { return names_[at]; }));
        // The entry is added only for a placed row, which makes the index captured above valid
        // from here on. names_ must not shrink afterwards, since the labels keep their indexes.
        if (event_tab_pages::placeRow(BuildNodes(content, rows, this), thisWeek, list)) names_.emplace_back();
    }
    const RankingRewardData* reward =
        tables ? GetRankingRewardData(*tables, RANKING_REWARD_TYPE_WEEKLY_EVENT_RANKING, 0) : nullptr;
    if (!reward) {
        // The rows and the time still work; the tab is hidden by the window before a show.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid event ranking data", LOG_SRC);
        return;
    }
    // One x position for each of the three rewards read below; the k in the node names matches the
    // index in rewards.
    const float slotX[3] = {0.435f, 0.55f, 0.665f};
    for (int k = 0; k < 3; ++k) {
        const PackageRewardData& r = reward->rewards[k];
        BuildNodes(content, {
            GroupRow(Points(0, 0), {slotX[k], 0.8f}, 100).Cascade(),
            SpriteRow("public_equipbox1.png", {0, 0}, 100).Under(0).Scale(0.85f),
            RewardIconRow(r, {0.5f, 0.5f}, 0).Under(1).Name("weeklyReward" + std::to_string(k)),
            LabelRow(std::to_string(r.value), 20, {0.875f, 0.09125f}, 100).Under(1).Anchor(1, 0)
                .Align(eng::TextHAlignment::RIGHT, eng::TextVAlignment::BOTTOM).Name("weeklyCount" + std::to_string(k)),
        }, this);
    }
    BuildNodes(content, {
        ButtonRow("challenge_ranking.png", {0.85f, 0.8f}, 100).Scale(0.8f).Sound(Click::Popup).Name("weeklyRanking")
            .Acts([](eng::ui::Button*) { PostClientEvent(ClientEvent::WeeklyEventRankingOpenEvent); }),
        LabelRow("RANK_TITLE", 24, {0.46f, 0.31f}, 100).Under(0).Alias().Outline(eng::Color4B::BLACK, 1),
    }, this);
    HidePanel(false);
}

void EventWeeklyPanel::ShowPanel() {
    // The visible check also keeps a repeated call from reporting the quest step again.
    if (!IsBuilt() || isVisible()) return;
    updateEventRanking();
    // A full second makes the time text current before the tab appears, rather than up to a second
    // later.
    updateLeftTime(1.0f);
    ShowEmbedded();
    event_tab_pages::reportCheckDailyFever();
}

void EventWeeklyPanel::updateEventRanking() {
    const World* w = World::IfExists();
    const CommonData* tables = CurrentTables();
    const int count = tables ? tables->Tables().eventRankings.size() : 0;
    // The ids run on from the world's current one and wrap: with 4 rankings and d = 3 the rows
    // read 3, 4, 1, 2.
    int d = w ? w->GetEventRankingDataId() : 0;
    // An empty table still looks its first id up, to log it.
    for (size_t i = 0; i < names_.size() || (i == 0 && count == 0 && tables); ++i) {
        const EventRankingData* row = tables ? GetEventRankingDataByDataId(*tables, d) : nullptr;
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid event ranking data, dataId:%d", LOG_SRC, d);
            // Rows from here on keep the names they had, which are empty if none was ever written.
            break;
        }
        names_[i] = event_tab_pages::text(row->nameAlias);
        d = NextRanking(d, count);
    }
    Refresh();
}

void EventWeeklyPanel::updateLeftTime(float dt) {
    // With no world the countdown is 0, which shows as the text for an update due soon.
    event_tab_pages::tickLeftTime(time_, accumulator_, dt, [] {
        const World* w = World::IfExists();
        return w ? w->GetResetCountdown(World::RESET_WEEKLY) : int64_t(0);
    });
}
