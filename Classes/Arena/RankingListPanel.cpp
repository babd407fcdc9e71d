/*
 * Shows one ranking list with the player's own bar beneath it, for whichever ranking type it was
 * given. The type must be set before Init, which fixes the cells and looks by it; UpdateUi then
 * sends the request for that type, at most once per refresh period. Each answer handler writes
 * plain values into views_ and own_, then calls showRows, which sizes the list and refreshes the
 * nodes bound to those values. For lists with a detail button, fillRanked also stores the ids in
 * ranked_, which TapRow reads to ask for a player's or a guild's detail. Views outlive an answer,
 * so handlers must reset what a previous answer may have left.
 */
#include "Classes/Arena/RankingListPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/Util.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Net/Messages/ProgressRankingMessages.h"
#include "Classes/Net/Messages/RaidMessages.h"
#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/EventTables.h"
#include "Server/CommonData/LeagueTables.h"
#include "platform/engine/ListView.h"

namespace {

using namespace ranking_bodies;

const eng::Color3B kRankGold(254, 215, 0);
const eng::Color3B kHeaderColour(255, 211, 161);
// Index 0 is first place, so callers subtract the rows above the ranks: a raid's row 2 takes index
// 0, a league list's row 1 takes index 0.
const char* const kTopIcons[] = {"ranking_icon1.png", "ranking_icon2.png", "ranking_icon3.png"};

// The league groups of the raid list: name alias and icon by group 1..7.
struct RaidGroupLook {
    const char* alias;
    const char* icon;
};
// The order is the group number: onRaidList reads entry group - 1, so group 1 takes the first pair
// and group 7 the last. Adding a group means widening the range check there too.
const RaidGroupLook kRaidGroups[] = {
    {"LEAGUE_BRONZE", "pvp_platinum.png"},   {"LEAGUE_SILVER", "pvp_diamond.png"},
    {"LEAGUE_GOLD", "pvp_master.png"},       {"LEAGUE_PLATINUM", "pvp_challenger.png"},
    {"LEAGUE_DIAMOND", "pvp_legend.png"},    {"LEAGUE_IMMORTAL", "pvp_immortal.png"},
    {"LEAGUE_INCARNATION", "pvp_incarnation.png"},
};

std::string grouped(int64_t v) { return Util::numberToCurrency(v); }

// Decides only what Init lays out before an answer. RANKING_TYPE_EVENT is absent although its rows
// have two lines too; showRankedRow turns its second line on when the answer arrives.
bool twoLineType(RankingType t) {
    return t == RANKING_TYPE_CHALLENGE_TOWER || t == RANKING_TYPE_DUEL_LEAGUE || t == RANKING_TYPE_RANKER_CUT ||
           t == RANKING_TYPE_PVP;
}

// The player's value by type: centred for the guild and the boss challenge.
Look ownValueLook(RankingType t) {
    switch (t) {
        case RANKING_TYPE_GUILD: return Look().Anchor(0.5f, 0.5f).At(0.67f, 0.5f);
        case RANKING_TYPE_BOSS_CHALLENGE: return Look().Anchor(0.5f, 0.5f).At(0.5f, 0.5f);
        case RANKING_TYPE_EVENT: return Look().FontSize(22);
        case RANKING_TYPE_RAID: return Look().Color(255, 255, 255);
        default: return Look();
    }
}

// Init's rank cell of row i: an icon for the top places, else the number.
bool iconAtInit(bool league, size_t i) { return league ? i <= 3 : i <= 2; }

// Does nothing when the row has no such node, so it may be called for any cell.
void removeNamed(eng::Node* row, const char* name) {
    if (eng::Node* n = FindNamed(row, name)) n->removeFromParent();
}

}  // namespace

void RankingListPanel::SetRankingType(RankingType type, int16_t subKey) {
    type_ = type;
    subKey_ = subKey;
}

// Builds the frame, the bar and the row layout, then prepares the views for an empty list. No rows
// are filled here: that waits for showRows, from the first show or from an answer.
void RankingListPanel::Init(eng::Node* host) {
    backKeyBlocked = true;
    AttachAt(host, 120);
    // These are the positions of the first three entries of the BuildNodes list and serve as
    // parents in Under and as indexes into its result. Inserting an entry before the bar means
    // renumbering them.
    enum { kRoot, kList, kBar };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(SizeOf(host), {0, 0}, 100).Anchor(0.5f, 0.5f).Name("root"),
        ListRow(Points(555, 408), {0.5f, 0.529f}, 100).Under(kRoot).Anchor(0.5f, 0.5f).Margin(3)
            .Gravity(eng::ui::Gravity::CENTER_VERTICAL).LetTouchesThrough().Name("list"),
        NineSliceRow("ranking_box.png", Points(558, 84), {0.5f, 0.107f}, 100).Under(kRoot).Anchor(0.5f, 0.5f)
            .Cascade().Name("bar"),
        LabelRow("", 32, {0.09f, 0.5f}, 100).Under(kBar).Anchor(0.5f, 0.5f).Color(kRankGold).Outline().Name("ownRank")
            .Text([this] { return own_.rank; }),
        LabelRow("", 24, {0.205f, 0.5f}, 100).Under(kBar).CharacterNameFont().Looks(Plain()).Anchor(0, 0.5f)
            .Name("ownName").Text([this] { return own_.name; }),
        LabelRow("", 24, {0.915f, 0.5f}, 100).Under(kBar).Anchor(1, 0.5f).GlobalFont().Color(kRankGold)
            .Name("ownValue").Text([this] { return own_.value; }).LookOf([look = ownValueLook(type_)] { return look; }),
    }, this);
    rootNode = n[kRoot];
    // The layer lies at the host's origin, so the root is placed in the host's space.
    if (rootNode && host) rootNode->setPosition(FractionOf(host, 0.5f, 0.482f));
    const bool league = leagueList();
    // Under takes an entry's position in this list: 0 is the row's background and 6 the detail
    // button that holds its label. The cells read views_ through OfRow, so an answer changes the
    // views and not the nodes. The tag offset is -1 for a league list because its header takes row
    // 0: row 1 gets tag 0, the first entry of ranked_.
    rows_.Build(kRowCount, {
        LayoutRow("skill_box.png", Points(555, 85), {0, 0}, 0).SlicedBackground(),
        SpriteRow(kTopIcons[0], {0.08f, 0.5f}, 100).Under(0).Name("rankIcon")
            .Image(OfRow(views_, &RowView::icon)).Shown(OfRow(views_, &RowView::iconShown))
            .LookOf(OfRow(views_, &RowView::iconLook)),
        LabelRow("", 36, {0.08f, 0.5f}, 100).Under(0).Anchor(0.5f, 0.5f).Color(kRankGold).Outline().Name("rankLabel")
            .Text(OfRow(views_, &RowView::rank)).Shown(OfRow(views_, &RowView::rankShown))
            .LookOf(OfRow(views_, &RowView::rankLook)),
        LabelRow("", 24, {0.16f, 0.5f}, 100).Under(0).CharacterNameFont().Looks(Plain()).Anchor(0, 0.5f).Name("name")
            .Text(OfRow(views_, &RowView::name)).LookOf(OfRow(views_, &RowView::nameLook)),
        LabelRow("", 24, {0.745f, 0.5f}, 100).Under(0).Anchor(1, 0.5f).Color(kRankGold).Name("value")
            .Text(OfRow(views_, &RowView::value)).LookOf(OfRow(views_, &RowView::valueLook)),
        LabelRow("", 22, {0.745f, 0.3f}, 100).Under(0).Anchor(1, 0.5f).Color(255, 255, 255).Name("value2")
            .Text(OfRow(views_, &RowView::value2)).Shown(OfRow(views_, &RowView::value2Shown))
            .LookOf(OfRow(views_, &RowView::value2Look)),
        ButtonRow("public_button2.png", {0.885f, 0.5f}, 100, [this](eng::ui::Button* b) { TapRow(b->tag()); })
            .Under(0).Sound(Click::Popup).TagByRow(league ? -1 : 0).Name("detail")
            .Shown(OfRow(views_, &RowView::detail)),
        LabelRow("RANKING_USER_DETAIL", 24, {0.5f, 0.5f}, 100).Under(6).Alias().Anchor(0.5f, 0.5f)
            .Looks(Plain()).Name("detailLabel"),
        LabelRow("", 32, {0.55f, 0.5f}, 100).Under(0).Anchor(0.5f, 0.5f).Color(kHeaderColour)
            .Outline(eng::Color4B::BLACK, 0).Name("groupName")
            .Text(OfRow(views_, &RowView::group)).Shown(OfRow(views_, &RowView::groupShown)),
    });
    // Each row's rank cell as the list's type at its making has it; a
    // two-line list shows its second lines, empty, until an answer fills them.
    const bool twoLines = twoLineType(type_);
    // The raid and mini game lists never store ids in ranked_, so a detail button would have
    // nobody to ask about.
    const bool noDetail = type_ == RANKING_TYPE_RAID || type_ == RANKING_TYPE_MINI_GAME;
    for (size_t i = 0; i < kRowCount; ++i) {
        RowView& v = views_[i];
        v.iconShown = iconAtInit(league, i);
        v.rankShown = !v.iconShown;
        // In a league list row 0 starts with a placeholder that showLeagueHeader replaces, and row
        // 1 takes the first place icon. Rows without an icon still get a valid image name, because
        // the cell is bound to it even when hidden.
        v.icon = !v.iconShown ? kTopIcons[0] : league && i == 0 ? "pvp_bronze.png" : kTopIcons[league ? i - 1 : i];
        // A league list's row 4 and another list's row 3 both read 4: the header row shifts the
        // count by one.
        v.rank = TextFormat::Format("%d", league ? int(i) : int(i) + 1);
        v.value2Shown = twoLines;
        if (twoLines) v.valueLook = Look().At(0.745f, 0.7f);
        v.detail = !((league && i == 0) || noDetail);
    }
    // A row holds only the cells it can show: the raid's answers show icons
    // down to row 4, numbers from row 1 and the group's name in row 0.
    const bool raid = type_ == RANKING_TYPE_RAID;
    // The flags are captured by value since the hook runs when rows are made, after Init has
    // returned. In a raid list this leaves row 0 with the icon alone, rows 1 to 4 with both cells,
    // and later rows with the number alone; onRaidList then chooses which of the two is visible.
    rows_.OnMade([league, raid, noDetail](eng::ui::Widget* row, size_t i) {
        const bool icon = iconAtInit(league, i);
        if (!icon && !(raid && i <= 4)) removeNamed(row, "rankIcon");
        if (icon && !(raid && i >= 1)) removeNamed(row, "rankLabel");
        if (!(raid && i == 0)) removeNamed(row, "groupName");
        if ((league && i == 0) || noDetail)
            if (auto* b = FindNamed<eng::ui::Button>(row, "detail")) b->setEnabled(false);
    });
    rows_.Into(n.Get<eng::ui::ListView>("list"));
    // The empty rows are filled when the list is first shown, unless an
    // answer filled it before: a list answered before it shows makes only
    // the rows the answer fills.
    emptyRowsDue_ = true;
    HidePanel(false);
}

// The rows are filled before the panel is shown. If an answer has already come, showRows has
// cleared the flag and the answered rows stay as they are, instead of being stretched to 52.
void RankingListPanel::ShowPanel() {
    if (emptyRowsDue_) showRows(kRowCount);
    ShowEmbedded();
}

// The time is stored when the request goes out, not when the answer comes, so a request left
// unanswered is not repeated until the period has passed. Exactly 600 seconds still waits; 601
// sends. lastRequest_ starts at 0, so the first call asks at once.
void RankingListPanel::UpdateUi(float) {
    const int64_t now = CurrentServerTime();
    if (now - lastRequest_ <= kRefreshSeconds) return;
    lastRequest_ = now;
    // Guild, raid and mini game rankings have requests of their own; the other types share one
    // that carries the type and the sub-key. The mini game request sends only the low byte of the
    // sub-key.
    switch (type_) {
        case RANKING_TYPE_GUILD: SendGameRequest(kGetGuildRankingListReq); break;
        case RANKING_TYPE_RAID: SendGameRequest(kGetRaidRankingListReq, subKey_); break;
        case RANKING_TYPE_MINI_GAME: SendGameRequest(kGetMiniGameRankingListReq, int8_t(subKey_ & 0xff)); break;
        default: SendGameRequest(kGetRankingListReq, int8_t(type_), subKey_); break;
    }
}

// The index is a place in ranked_, not a row of the list. The range check comes before the array
// is read and also turns away the -1 that a league header's tag would give.
void RankingListPanel::TapRow(int index) {
    if (index < 0 || size_t(index) >= kRankedCount) {
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,ranking row %d has no ranked place", LOG_SRC, index);
        return;
    }
    const int64_t id = ranked_[size_t(index)];
    // Zero marks a place the last answer did not fill, as fillRanked leaves it.
    if (id == 0) {
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,ranking row %d is empty", LOG_SRC, index);
        return;
    }
    if (type_ == RANKING_TYPE_GUILD) SendGameRequest(kGetSimpleGuildMemberListReq, id);
    else SendGameRequest(kGetRankerDetailReq, int8_t(type_), subKey_, id);
}

// Handed by its window.
const PanelHear<RankingListPanel> RankingListPanel::kHears[] = {
    {Asked(GameMessage::GetRankingListRes), &RankingListPanel::onRankingList, kOnceBuilt},
    {Asked(GameMessage::GetRaidRankingListRes), &RankingListPanel::onRaidList, kOnceBuilt},
    {Asked(GameMessage::GetGuildRankingListRes), &RankingListPanel::onGuildList, kOnceBuilt},
    {Asked(GameMessage::GetMiniGameRankingListRes), &RankingListPanel::onMiniGameList, kOnceBuilt},
};

PanelHearsSpan RankingListPanel::Hearing() { return PanelHearsOf(kHears); }

// The one way rows enter the list. Clearing the flag first keeps ShowPanel from adding empty rows
// after an answer, and Refresh comes last because the rows must exist before their bound cells can
// take the new values.
void RankingListPanel::showRows(size_t count) {
    emptyRowsDue_ = false;
    rows_.Refill(count, {});
    Refresh();
}

// Reads places in order until the reader returns 0, and returns how many were filled. Since first
// is at most 1 and k at most 49, the highest view touched is 50, inside the 52 rows.
size_t RankingListPanel::fillRanked(size_t first, const std::function<int64_t(size_t k, RowView& v)>& read) {
    size_t k = 0;
    for (; k < kRankedCount; ++k) {
        const int64_t id = read(k, views_[first + k]);
        if (id == 0) break;
        ranked_[k] = id;
    }
    // A shorter answer must not leave ids from a longer one: after 50 places and then 20, entries
    // 20 to 49 become 0 and taps on them are ignored.
    for (size_t j = k; j < kRankedCount; ++j) ranked_[j] = 0;
    return k;
}

// Without a current user the bar keeps the name it had.
void RankingListPanel::ownName() {
    if (User* user = World::CurrentUser()) own_.name = std::string(user->GetName());
}

// Works with the sub-key the answer carries rather than subKey_, so rows are worded for the list
// that was actually sent. When the league is unknown it returns before touching the ranked rows,
// the ids or the bar, and the previous list stays.
void RankingListPanel::onRankingList(const PacketBase& p) {
    const int16_t subKey = p.i16(kListSubKeyAt);
    size_t first = 0;
    if (leagueList()) {
        if (!showLeagueHeader(subKey)) return;
        first = 1;
    }
    // May be null when the tables have no such event; the row and bar code check for it before
    // using the name.
    const EventRankingData* event =
        FromTables(GetEventRankingDataByDataId, World::GetInstance()->GetEventRankingDataId());
    const size_t ranked = fillRanked(first, [&](size_t k, RowView& v) -> int64_t {
        RankingRowRecord r;
        // A record that cannot be loaded ends the list just as a user number of 0 does, and the
        // view is left untouched in either case.
        if (!r.Load(p, kListRowsAt + k * RankingRowRecord::kSize) || r.userNo() == 0) return 0;
        showRankedRow(r, subKey, event, v);
        return r.userNo();
    });
    RankingProperty own;
    own.Load(p, kListPropertyAt);
    showOwnLine(p.i64(kListPlayerRankAt), own, subKey, event);
    // The league header counts as a row: an answer with 50 places gives 51 rows, and one with none
    // still shows the header.
    showRows(first + ranked);
}

// The league's header: its icon and its name centred in the header colour.
bool RankingListPanel::showLeagueHeader(int16_t subKey) {
    const DuelLeagueData* league = FromTables(GetDuelLeagueData, subKey);
    if (!league) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid duel league data, leagueId:%d", LOG_SRC, int(subKey));
        return false;
    }
    RowView& header = views_[0];
    header.name = TextFormat::Format("[%s]", GameLogic::GetLeagueNameByLeagueId(subKey));
    header.icon = league->iconName;
    header.iconShown = true;
    header.iconLook = Look().Scale(0.7f).At(0.25f, 0.5f);
    header.nameLook = Look().Color(kHeaderColour).Anchor(0.5f, 0.5f).At(0.55f, 0.5f)
        .FontSize(TextManager::GetInstance()->GetDisplayLanguageType() == 0 ? 23 : 32);
    return true;
}

// A ranked place's values by the list's type: the event's name over the
// value, else the level over what the type ranks by.
void RankingListPanel::showRankedRow(const RankingRowRecord& r, int16_t subKey, const EventRankingData* event,
                                     RowView& v) const {
    v.name = std::string(r.name());
    // The view may still hold a second line from Init or an earlier answer, so it is switched off
    // here and on again only when this type writes one.
    v.value2Shown = false;
    if (type_ == RANKING_TYPE_EVENT) {
        if (event) v.value = TextFor(event->nameAlias);
        v.value2 = grouped(r.value());
        v.value2Shown = true;
        v.valueLook = Look().At(0.77f, 0.7f);
        v.value2Look = Look().At(0.77f, 0.3f);
        return;
    }
    v.value = TextFormat::Format("%s %d", TextFor("USER_HERO_LEVEL"), r.value());
    std::string second;
    switch (type_) {
        case RANKING_TYPE_CHALLENGE_TOWER:
            second = TextFormat::Format("%d%s", int(r.highestFloor()), TextFor("TOWER_FLOOR"));
            break;
        case RANKING_TYPE_DUEL_LEAGUE:
        case RANKING_TYPE_PVP: second = TextFormat::Format("%spt", grouped(r.duelPoints())); break;
        case RANKING_TYPE_RANKER_CUT:
            // Sub-key 0 ranks by points with the clear time beneath, replacing the level set
            // above; another sub-key keeps the level and puts the kill count beneath.
            if (subKey == 0) {
                v.value = TextFormat::Format("%dpt", int(r.rankerCutCount()));
                second = TextFormat::Format("%s %d s", TextFor("TEXT_RANKER_CUT_CLEAR_TIME"), r.rankerCutClearTime());
            } else {
                second = TextFormat::Format("%d %s", int(r.rankerCutCount()), TextFor("TEXT_KILL"));
            }
            break;
        case RANKING_TYPE_BOSS_CHALLENGE: v.value = TextFormat::Format("%d pt", r.value()); break;
        default: break;
    }
    if (!second.empty()) {
        v.value2 = second;
        v.value2Shown = true;
    }
    // A lone value sits at mid-height; with a second line it moves up to 0.7 to make room for the
    // one at 0.3.
    v.valueLook = Look().At(0.75f, v.value2Shown ? 0.7f : 0.5f);
    v.value2Look = Look().At(0.745f, 0.3f);
}

// The player's bar by the list's type: the rank only where the answer gives
// it, the value from the answer's record or the player's own.
void RankingListPanel::showOwnLine(int64_t playerRank, const RankingProperty& own, int16_t subKey,
                                   const EventRankingData* event) {
    const User* user = World::CurrentUser();
    ownName();
    switch (type_) {
        case RANKING_TYPE_HERO_LEVEL:
            // The rank in this answer counts from 0, so 0 is shown as 1.
            own_.rank = TextFormat::Format("%lld", (long long)(playerRank + 1));
            if (user)
                own_.value = TextFormat::Format("%s %s", TextFor("USER_HERO_LEVEL"), grouped(user->GetUserLevel()));
            break;
        case RANKING_TYPE_EVENT:
            own_.rank = TextFormat::Format("%lld", (long long)(playerRank + 1));
            if (event && user)
                own_.value = TextFormat::Format("%s %s", TextFor(event->nameAlias),
                                                grouped(user->GetRankingListValue()));
            break;
        case RANKING_TYPE_DUEL_LEAGUE:
        case RANKING_TYPE_PVP:
            // The answer's rank is not shown for this type; clearing the text stops an earlier one
            // from staying in the bar.
            own_.rank.clear();
            own_.value = TextFormat::Format("%spt", grouped(own.duelPoints()));
            break;
        case RANKING_TYPE_CHALLENGE_TOWER:
            own_.rank.clear();
            if (user)
                own_.value = TextFormat::Format("%d%s", int(user->GetRecord().challengeClearStage(subKey)),
                                                TextFor("TOWER_FLOOR"));
            break;
        case RANKING_TYPE_RANKER_CUT:
            own_.rank.clear();
            if (!user) break;
            if (subKey == 0) {
                const CommonRuleData* rules = CurrentCommonRules();
                int64_t points = 0;
                // Adds kills times score for indexes 1 to 3; index 0 of the scores is not read.
                // With scores of 10, 20 and 30, kills of 2, 1 and 0 give 20 + 20 + 0 = 40. The
                // cast makes each product 64-bit, and without the rules the total is 0.
                for (int d = 1; d <= 3; ++d)
                    points += int64_t(user->GetRecord().rankerKillCount(d)) * (rules ? rules->ranker_kill_score[d] : 0);
                own_.value = TextFormat::Format("%s pt", grouped(points));
            } else {
                own_.value = TextFormat::Format("%d %s", int(user->GetRecord().rankerKillCount(subKey)),
                                                TextFor("TEXT_KILL"));
            }
            break;
        case RANKING_TYPE_BOSS_CHALLENGE:
            own_.rank.clear();
            own_.name.clear();
            own_.value = TextFor("TEXT_BOSS_CHALLENGE_RANKING_DESC");
            break;
        default: break;
    }
}

// Fills the rows itself instead of through fillRanked, because a raid record has no player id and
// two rows precede the ranks. These two are always counted, so a list without ranks still shows
// two rows.
void RankingListPanel::onRaidList(const PacketBase& p) {
    const std::string scoreText = TextFor("HELP_EVENT_RAID_TITLE_01");
    const int8_t group = p.i8(kRaidGroupAt);
    const int32_t lang = TextManager::GetInstance()->GetLanguageType();
    // The group's header, the last attacker, then the ranks: each row shows
    // only its icon or only its number.
    size_t n = 0;
    for (; n < rows_.Size(); ++n) {
        RaidRankingRecord r;
        // The last attacker's record lies after the 50 ranked ones in the body though it is shown
        // above them.
        if (n == 1) r.Load(p, kRaidLastAttackerAt);
        if (n >= 2) {
            // Row 2 reads the first ranked record. The pool's 52 rows less the two on top leave
            // exactly the 50 records of the body, so the loop cannot read past them.
            r.Load(p, kRaidRowsAt + (n - 2) * RaidRankingRecord::kSize);
            if (r.marker() == 0) break;
        }
        RowView& v = views_[n];
        v.detail = false;
        v.iconShown = false;
        v.rankShown = false;
        v.valueLook = Look().At(0.95f, 0.5f);
        if (n == 0) {
            // The check guards the table lookup below: outside 1 to 7 the row stays in the list
            // without a name or an icon.
            v.groupShown = group >= 1 && group <= 7;
            if (!v.groupShown) continue;
            v.group = TextFormat::Format("[%s]", TextFor(kRaidGroups[group - 1].alias));
            v.icon = kRaidGroups[group - 1].icon;
            v.iconShown = true;
            v.iconLook = Look().Scale(0.5f).At(0.25f, 0.5f);
            continue;
        }
        if (n == 1) {
            v.rank = TextFor("RAID_LAST_ATTACK");
            v.rankShown = true;
            v.rankLook = Look().Anchor(0, 0.5f).At(0.03f, 0.5f).Color(255, 255, 255);
            // The caption starts at the left edge and differs in width by language, so the name
            // beside it starts further right: 0.2 for Korean, 0.325 for Chinese and 0.435 with a
            // smaller caption for the rest.
            float nameX = 0.2f;
            if (lang == TEXT_LANGUAGE_CHINESE || lang == TEXT_LANGUAGE_CHINESE_TRADITIONAL) nameX = 0.325f;
            else if (lang != TEXT_LANGUAGE_KOREAN) {
                v.rankLook.FontSize(29);
                nameX = 0.435f;
            }
            v.nameLook = Look().At(nameX, 0.5f);
        } else {
            // Rows 2 to 4 are places one to three and show icons; row 5 is the first with a
            // number, 5 - 1 = 4.
            v.iconShown = n <= 4;
            v.rankShown = !v.iconShown;
            if (v.iconShown) {
                v.icon = kTopIcons[n - 2];
                v.iconLook = Look().Scale(1.0f).At(0.08f, 0.5f);
            }
            v.rank = TextFormat::Format("%d", int(n - 1));
        }
        v.name = std::string(r.name());
        v.value = TextFormat::Format("%s %s", scoreText, grouped(r.score()));
        v.valueLook.Color(255, 255, 255);
    }
    ownName();
    own_.value = TextFormat::Format("%s %s", scoreText, grouped(p.i64(kRaidPlayerScoreAt)));
    showRows(n);
}

// The records start at the first byte of the body and there is no header row, so place k is row k.
// The stored ids are guild numbers, which TapRow sends in the member list request.
void RankingListPanel::onGuildList(const PacketBase& p) {
    const size_t ranked = fillRanked(0, [&p](size_t k, RowView& v) -> int64_t {
        GuildRankingRecord r;
        if (!r.Load(p, k * GuildRankingRecord::kSize) || r.guildNo() == 0) return 0;
        v.name = std::string(r.name());
        v.value = TextFormat::Format("%spt", grouped(r.points()));
        v.valueLook = Look().At(0.73f, 0.5f);
        return r.guildNo();
    });
    ownName();
    const User* user = World::CurrentUser();
    // Both the number and the guild object are required, since the name is read through the
    // object.
    const bool inGuild = user && user->GetGuildNo() > 0 && user->GetGuild();
    own_.value = inGuild ? std::string(user->GetGuild()->GetProp().name()) : TextFor("GUILD_NOT_JOINED");
    showRows(ranked);
}

// Leaves ranked_ alone as the records carry no id, and hides the detail button of each row it
// fills. The first score below 1 ends the list.
void RankingListPanel::onMiniGameList(const PacketBase& p) {
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,minigame ranking list res received", LOG_SRC);
    size_t k = 0;
    for (; k < kRankedCount; ++k) {
        MiniGameRankingRecord r;
        if (!r.Load(p, kMiniRowsAt + k * MiniGameRankingRecord::kSize) || r.score() < 1) break;
        views_[k].name = std::string(r.name());
        views_[k].value = TextFormat::Format("%s pt", grouped(r.score()));
        views_[k].valueLook = Look().At(0.95f, 0.5f);
        views_[k].detail = false;
    }
    // Shown as it arrives, without the 1 that showOwnLine adds to its rank.
    own_.rank = TextFormat::Format("%lld", (long long)p.i64(kMiniPlayerRankAt));
    ownName();
    own_.value = TextFormat::Format("%s", grouped(p.i32(kMiniPlayerScoreAt)));
    showRows(k);
}

// The type is set here because Init, which the caller runs later, reads it to choose the cells and
// looks.
RankingListPanel* MakeRankingList(RankingType type, int16_t subKey) {
    auto* list = eng::create<RankingListPanel>();
    if (list) list->SetRankingType(type, subKey);
    return list;
}

// A missing user, missing ranking or negative id all give 0, so the result is never negative.
int16_t LeagueSubKey() {
    const User* user = World::CurrentUser();
    const Ranking* ranking = user ? user->GetRanking() : nullptr;
    const int league = ranking ? ranking->GetLeagueId() : 0;
    return int16_t(league > 0 ? league : 0);
}
