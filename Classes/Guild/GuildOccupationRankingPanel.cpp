/*
 * Shows the ranking of one territory region in a fixed set of rows. SetRegionId stores the region
 * and its first stage, then opens the window; UpdateUi writes the title from the region table and
 * copies names and scores from the region's GuildOccupation record into arrays that the row labels
 * read by index. It sends no request, so the ranking must already be in the record when the window
 * opens.
 */
#include "Classes/Guild/GuildOccupationRankingPanel.h"

#include "Classes/App/Util.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Guild/GuildOccupation.h"
#include "Classes/Guild/GuildOccupationManager.h"
#include "Classes/Guild/GuildPanelRows.h"
#include "Classes/Guild/GuildRankPanelRows.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/MissionTables.h"

void GuildOccupationRankingPanel::Init(eng::Node* parent) {
    constexpr int kZ = 100;
    AttachCounted(parent);
    enum { kMask, kWindow, kInner, kStrip, kHelp, kClose, kTitle, kList, kBottom, kReward };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0).Name("mask"),
        NineSliceRow("popup_window1.png", Points(592, 627), {0.5f, 0.49f}, kZ).Under(kMask).Cascade().Name("window"),
        NineSliceRow("popup_window2.png", Points(569, 475), {0.5f, 0.57f}, kZ).Under(kWindow).Cascade(),
        NineSliceRow("public_window03sub.png", Points(569, 58), {0.5f, 0.94f}, kZ).Under(kInner),
        HelpButtonRow("guild_occupation_ranking", {0.885f, 0.989f}, 110).Under(kWindow),
        ButtonRow("button_exit.png", {0.975f, 0.989f}, kZ).Under(kWindow).Sound(Click::Popup).Closes().Name("close"),
        LabelRow("", 36, {0.5f, 0.9f}, kZ).Under(kWindow).Outline().Name("title").Text([this] { return title_; }),
        ListRow(Points(557, 408), {0.5f, 0.525f}, kZ).Under(kWindow).Anchor(0.5f, 0.5f).Margin(3)
            .ScrollBar(5, OfParent(0.001f, 0.001f)).Name("list"),
        NineSliceRow("ranking_box.png", Points(559, 82), {0.5f, 0.117f}, kZ).Under(kWindow).Cascade(),
        LabelRow("GUILD_OCCUPATION_TOP_GUILD_REWARD_DESC", 24, {0.5f, 0.5f}, kZ).Under(kBottom).Alias().GlobalFont()
            .Outline().Name("reward"),
    }, this);
    auto* list = n.Get<eng::ui::ListView>("list");
    // The ranked rows are built into the list, so Init stops here when there is none.
    if (!KeepRoot(n[kMask], list != nullptr, "territory ranking", LOG_SRC)) return;
    // One row is described once and repeated kRows times: part 0 is the plate the labels hang
    // under, and each text callback gets its row's index.
    std::vector<NodeRow> row = {ButtonRow("skill_box.png", {0, 0}, kZ).Pressed("skill_box.png").Size(Points(553, 77))
                                    .Name("rank")};
    AddGuildRankMark(row, 0, GuildRankMarkLook{});
    AddRow(row, LabelRow("", 24, {0.18f, 0.5f}, kZ).Under(0).Anchor(0, 0.5f).GlobalFont().Outline().Name("guildName")
                    .Text([this](size_t i) { return names_[i]; }));
    AddRow(row, LabelRow("", 24, {0.9f, 0.5f}, kZ).Under(0).Anchor(1, 0.5f).Color(254, 215, 0).Name("guildScore")
                    .Text([this](size_t i) { return scores_[i]; }));
    BuildRankedRows(rows_, kRows, row, list, "rank", kRows);
    HidePanel(false);
}

void GuildOccupationRankingPanel::SetRegionId(int16_t regionId, int16_t firstStage) {
    // Both values must be stored before ShowPanel, since the fill reads them for the title and the
    // record lookup.
    regionId_ = regionId;
    firstStage_ = firstStage;
    ShowPanel();
    if (User* user = World::CurrentUser(); user && user->GetRandomQuest())
        user->GetRandomQuest()->AchieveQuest(RANDOM_QUEST_CHECK_GUILD_OCCUPATION_RANKING, 0, 0);
}

void GuildOccupationRankingPanel::ShowPanel() {
    if (isVisible()) return;
    ShowAsModal();
    // After the fill, which lists the rows again.
    if (auto* list = Named<eng::ui::ListView>("list")) list->jumpToTop();
}

void GuildOccupationRankingPanel::UpdateUi(float) {
    const CommonData* tables = CurrentTables();
    const RegionMapData* r = tables ? GetRegionMapData(*tables, regionId_) : nullptr;
    if (!r) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invaild region map data, dataId:%d", LOG_SRC, int(regionId_));
        return;
    }
    const std::string alias = TextManager::Exists() ? TextFor(r->regionAlias) : "";
    // A first stage of 4 gives "(4 ~ 6)" after the region's name.
    title_ = TextFormat::Format("%s (%d ~ %d)", alias, int(firstStage_), firstStage_ + 2);
    // Refreshed before the record lookup, so the title is current even for a region that has no
    // record.
    Refresh();
    const User* user = World::CurrentUser();
    const GuildOccupationManager* m = user ? user->GetGuildOccupationManager() : nullptr;
    const GuildOccupation* o = m ? m->FindGuildOccupation(regionId_) : nullptr;
    if (!o) return;
    FillGuildRows(rows_, kRows, [this, o](eng::ui::Widget*, size_t i) {
        // Row i is place i. The manager leaves out empty slots when storing, so the first missing
        // entry marks the end: with three guilds, rows 0 to 2 are filled and i = 3 stops.
        const ClientGamePacket::GuildOccupationRankingInfo* e = o->GetRankingInfoByIndex(int(i));
        if (!e || e->guildNo() == 0) return GuildRowStep::Stop;
        names_[i] = std::string(e->guildName());
        scores_[i] = TextFormat::Format("%s pt", Util::numberToCurrency(e->score()));
        return GuildRowStep::Next;
    });
}
