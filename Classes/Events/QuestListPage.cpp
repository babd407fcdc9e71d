/*
 * Builds and fills one scrolling list of mission rows. BuildRows makes the widgets once from the
 * mission table and pairs each with an entry of states_, which the row's texts, bar and button
 * read through bindings. Fill then overwrites those entries from the player's missions and
 * reapplies the rows. A list row, its state and a mission of the repeat type are matched by
 * position alone, so their orders have to agree. BuildRows does nothing until Init has made the
 * list, and Fill has nothing to write until BuildRows has run.
 */
#include "Classes/Events/QuestListPage.h"

#include "Classes/Events/CastleReads.h"
#include "Classes/Events/QuestPanel.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/MissionTables.h"

void QuestListPage::Init(eng::Node* parent) {
    // rootNode doubles as the mark that the page is built; it is set only after the list has been
    // created.
    if (rootNode || !parent) return;
    AttachAt(parent, 100);
    setContentSize(parent->contentSize());
    // The scroll bar's corner offset is a fraction of the board's frame, the pane's parent.
    const eng::Size frame = (parent->parent() ? parent->parent() : parent)->contentSize();
    BuildNodes(this, {ListRow(Points(605, 411), {0.5f, 0.5f}, 100).Anchor(0.5f, 0.5f).Margin(5)
                          .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Keep(list_).Name("list")
                          .ScrollBar(5, Points(0.0052f * frame.width, 0.001f * frame.height))},
               this);
    rootNode = list_;
    HidePanel(false);
}

void QuestListPage::JumpToTop() {
    if (list_) list_->jumpToTop();
}

// Works in two passes: the table rows are gathered first, because the pool needs their number
// before it can build. A table without a matching mission leaves the pool empty, so a later call
// scans again.
void QuestListPage::BuildRows(int32_t repeatType, const std::function<void(int)>& onReward) {
    const CommonData* tables = CurrentTables();
    if (!list_ || rows_.Size() > 0 || !tables) return;
    std::vector<const MissionData*> taken;
    const int count = GetMissionDataSize(*tables);
    for (int i = 0; i < count; ++i) {
        const MissionData* row = GetMissionDataByIndex(*tables, i);
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid mission data, type:%d, index:%d", LOG_SRC, int(repeatType),
                       i);
            // The scan ends at the broken row, but the missions gathered before it still get their
            // rows.
            break;
        }
        // The steps of one mission stand together and give one row.
        const int16_t lastTaken = taken.empty() ? 0 : taken.back()->dataId;
        // Only the last id taken is compared, so the steps of a mission must be adjacent among the
        // rows that match: ids 5, 5, 7 give two rows, while 5, 7, 5 would give three. The first
        // available step is the one kept.
        if (row->repeatType == repeatType && row->available && row->dataId != lastTaken) taken.push_back(row);
    }
    const auto centre = eng::TextVAlignment::CENTER;
    // Under takes a position in this list: 0 is the background and 7 the reward button, so an
    // entry inserted before the button shifts both. The bindings index states_, which is still
    // empty here; its entries are pushed further down, before Refill.
    rows_.Build(taken.size(), {
        LayoutRow("pvp_title.png", Points(597, 92), {0, 0}, 0).SlicedBackground(),
        NineSliceRow("public_equipbox1.png", Points(69, 69), {0.075f, 0.5f}, 100).Under(0),
        SpriteRow("icon_guildpoint.png", {0.075f, 0.5f}, 100).Under(0).Name("icon"),
        LabelRow("", 16, {0.119f, 0.264f}, 100).Under(0).Looks(Count()).Align(eng::TextHAlignment::RIGHT, centre)
            .Name("amount").Text(OfRow(states_, &RowState::amount)),
        NineSliceRow("pvp_line2.png", Points(7, 73), {0.152f, 0.5f}, 100).Under(0),
        LabelRow("", 24, {0.177f, 0.7f}, 100).Under(0).Anchor(0, 0.5f).Color(40, 40, 40).Name("name")
            .Text(OfRow(states_, &RowState::name)),
        NineSliceRow("pvp_line2.png", Points(7, 73), {0.842f, 0.5f}, 100).Under(0),
        // The button follows the achievement alone: a rewarded mission stays pressable.
        ButtonRow("public_button12.png", {0.92f, 0.5f}, 100).Under(0).Disabled("public_button13.png")
            .Size(Points(82, 79)).ActsOnRow(onReward).Enabled(OfRow(states_, &RowState::achieved)).Name("reward"),
        LabelRow("", 23, {0.5f, 0.5f}, 100).Under(7).Looks(Plain()).Align(eng::TextHAlignment::CENTER, centre)
            .Lang(SmallTextLanguages(), Look().FontSize(15.5f)).Name("rewardLabel")
            .Text([this](size_t i) { return TextFor(states_[i].rewarded ? "COMMON_FINISH" : "RECEIVE_REWARD"); })
            .LookOf([this](size_t i) {
                // A finished mission keeps a pressable button, so the dimmed caption is what tells
                // it from one that can be claimed.
                const bool open = states_[i].achieved && !states_[i].rewarded;
                return open ? Look().Color(255, 255, 255) : Look().Color(218, 218, 218);
            }),
        GaugeRow("quest_bar1.png", "quest_bar2.png", 17, {0.497f, 0.26f}, 100).Under(0).Name("bar")
            .Percent(OfRow(states_, &RowState::percent)).Text(OfRow(states_, &RowState::bar)),
    });
    for (size_t i = 0; i < rows_.Size() && i < taken.size(); ++i) {
        const MissionData& data = *taken[i];
        castle_reads::setRewardIcon(FindNamed<eng::Sprite>(rows_.At(i), "icon"), data.rewardType, data.rewardDataId);
        // The plain table value, without league or premium; the fields left out take the defaults
        // of RowState.
        states_.push_back({TextFormat::Format("x%lld", static_cast<long long>(data.rewardValue)),
                           TextFor(data.nameAlias)});
    }
    rows_.Into(list_);
    rows_.Refill(rows_.Size(), nullptr);
}

// The repeat type selects the missions, while the tab matters only for how the reward amount is
// worked out.
void QuestListPage::Fill(int tab, int32_t repeatType) {
    const MissionManager* missions = castle_reads::missions();
    if (!missions) return;
    const int32_t league = castle_reads::leagueNumber();
    const int level = User::GetPreminumLevel();
    const auto kind = PREMIUM_BENEFITS_DAILY_QUEST_REWARD_INCREASE;
    // A null benefit means no premium level or no table row for it; RewardAmount is then told
    // there is no premium and ignores the factor of 0.
    const PremiumBenefitsData* benefit =
        level > 0 ? FromTables(GetPremiumBenefitsData, kind, PremiumLevel(level)) : nullptr;
    for (size_t i = 0; i < rows_.Size() && i < states_.size(); ++i) {
        const Mission* m = missions->GetByIndex(repeatType, int(i));
        // A mission reloaded with a step the table lacks keeps its place
        // without a row: the tab stops there as for a missing mission.
        const MissionData* data = m ? m->GetData() : nullptr;
        if (!data) {
            Log::Print(LOG_ERROR, m ? "%s,%s,%d,ERROR,mission data is null, index:%d"
                                    : "%s,%s,%d,ERROR,mission is null, index:%d", LOG_SRC, int(i));
            return;
        }
        castle_reads::setRewardIcon(FindNamed<eng::Sprite>(rows_.At(i), "icon"), data->rewardType, data->rewardDataId);
        const int64_t amount = QuestPanel::RewardAmount(tab, data->rewardType, data->rewardValue, league,
                                                        benefit != nullptr, benefit ? benefit->value : 0);
        const bool rewarded = m->IsRewarded();
        const int32_t count = m->GetProp().count(), goal = data->repeatCount;
        // The braces fill RowState in the order its fields are declared. A rewarded mission shows
        // a full bar and the finished text whatever its count; otherwise a count of 3 with a goal
        // of 10 reads "3/10".
        states_[i] = {TextFormat::Format("+%lld", static_cast<long long>(amount)), TextFor(data->nameAlias),
                      m->IsAchieved(), rewarded, rewarded ? 100 : QuestPanel::BarPercent(count, goal),
                      rewarded ? TextFor("COMMON_FINISH") : TextFormat::Format("%d/%d", count, goal)};
        rows_.Reapply(i);
    }
}
