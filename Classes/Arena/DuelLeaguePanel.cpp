/*
 * Shows the arena's duel league page: the player's league and standing, the ranking list and the
 * season rewards. Opening the page asks the server for the list, unless one was asked for recently
 * and the league is unchanged. The answer comes through the arena to onRankingList, and acceptList
 * writes it into ranks_, rankerIds_, rewards_ and view_. The nodes hold callbacks that read these
 * members, so new data must be followed by a Refresh, or by a refill or reapply of the rows.
 * UpdateUi keeps the season countdown current.
 */
#include "Classes/Arena/DuelLeaguePanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/Util.h"
#include "Classes/Arena/DuelLeagueInfoPanel.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Arena/RankingRecords.h"
#include "Classes/Arena/RewardRangeLabel.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ProgressRankingMessages.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/LeagueTables.h"
#include "platform/engine/Core.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"

namespace league_page {

using namespace ranking_bodies;

// The length of a complete list body; onRankingList refuses a shorter one before acceptList reads
// at its fixed offsets.
constexpr size_t kListBodySize = 2498;
constexpr size_t kListRankingTypeAt = 0;  // int8 RankingType
// The season's seconds left: the countdown of the reset times' offset 12.
constexpr int kSeasonCountdown = World::RESET_WEEKLY;
const char* const kTopIcons[] = {"ranking_icon1.png", "ranking_icon2.png", "ranking_icon3.png"};
const eng::Color3B kTitleColour(243, 228, 216);
const eng::Color3B kBrown(94, 72, 49);
const eng::Color3B kCaptionColour(197, 133, 85);

User* player() { return World::CurrentUser(); }

// The row's background, stretched over it.
void rowBackground(eng::ui::Widget* row, const char* picture) {
    if (auto* l = dynamic_cast<eng::ui::Layout*>(row)) {
        l->setBackgroundImage(picture, eng::ui::TextureType::FRAME);
        l->setBackgroundNineSlice(true);
    }
}

// Rows 1 to 3 show their rank icon, the others their label.
void rankMark(eng::ui::Widget* row, size_t i, const char* labelName) {
    // Each row is built with both an icon and a label, and the one not wanted is taken out for
    // good. That works because a row keeps its index, and so its rank, while only its data
    // changes.
    if (i < 3) {
        if (auto* l = FindNamed(row, labelName)) l->removeFromParent();
        if (auto* icon = FindNamed<eng::Sprite>(row, "rankIcon")) icon->setFrame(kTopIcons[i]);
    } else if (auto* icon = FindNamed(row, "rankIcon")) {
        icon->removeFromParent();
    }
}

}  // namespace league_page

namespace lp = league_page;

using namespace ranking_bodies;

DuelLeaguePanel::DuelLeaguePanel() = default;

DuelLeaguePanel::~DuelLeaguePanel() {
    // The popup lies on the UI root; it goes with the page that keeps it.
    if (infoPanel_) eng::releaseAtFrameEnd(infoPanel_.get());
}

void DuelLeaguePanel::Init(eng::Node* parent) {
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 100);
    backKeyBlocked = true;
    TextManager* tm = TextManager::GetInstance();
    const bool english = tm->GetDisplayLanguageType() == 0;
    const std::vector<int32_t> japanese = {TEXT_LANGUAGE_JAPANESE};
    // Parent indexes for Under(), in the order of the first eight rows: mask 0, window 1, up to
    // the reward box 7. Further rows are appended, so these numbers stay right; a row put in
    // between would hang later nodes on the wrong parent.
    enum { kMask, kWindow, kTitleBar, kPlate, kInner, kEdge, kLeagueBox, kRewardBox };
    std::vector<NodeRow> rows = {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 100),
        NineSliceRow("popup_window1.png", Points(1101, 613), {0.5f, 0.447f}, 110).Cascade().Name("window"),
        NineSliceRow("chat_windowtitle.png", Points(1101, 78), {0.5f, 1}, 0).Under(kWindow).Anchor(0.5f, 1),
        NineSliceRow("chat_subtitle.png", Points(218, 43), {0.87f, 0.36f}, 0).Under(kTitleBar),
        NineSliceRow("popup_window2.png", Points(1062, 506), {0.5f, 0.445f}, 0).Under(kWindow),
        NineSliceRow("window_edge.png", Points(1101, 613), {0.5f, 0.5f}, 0).Under(kWindow),
        NineSliceRow("pvp_title.png", Points(515, 486), {0.25f, 0.5f}, 0).Under(kInner).Name("leagueBox"),
        NineSliceRow("pvp_title.png", Points(515, 486), {0.75f, 0.5f}, 0).Under(kInner).Name("rewardBox"),
    };
    for (int box : {int(kLeagueBox), int(kRewardBox)}) {
        AddRow(rows, NineSliceRow("pvp_line1.png", OfParent(0.97f, 0.97f), {0.5f, 0.5f}, 0).Under(box));
        AddRow(rows, NineSliceRow("pvp_line2.png", Points(515 * 0.935f, 3), {0.5f, 0.85f}, 0).Under(box));
    }
    const Look smallTime = Look().FontSize(17);
    const int helpZ = 100;
    AddRow(rows, LabelRow("DUEL_LEAGUE", 46, {0.05f, 0.93f}, 100).Under(kWindow).Alias().Anchor(0, 0.5f)
                     .Looks(BarTitle()));
    AddRow(rows, LabelRow("DUEL_LEAGUE_LEFT_TIME", 18, {0.825f, 0.9178f}, 100).Under(kWindow).Alias()
                     .Color(lp::kTitleColour).Lang(japanese, smallTime)
                     .Lang(ChineseLanguages(), Look().FontSize(17).At(0.825f, 0.92f)));
    AddRow(rows, LabelRow("", 18, {0.91f, 0.9178f}, 100).Under(kWindow).Color(lp::kTitleColour)
                     .Lang(japanese, smallTime).Lang(ChineseLanguages(), smallTime).Name("leftTime")
                     .Text([this] { return view_.leftTime; }));
    AddRow(rows, LabelRow("", 37, {0.1f, 0.907f}, 100).Under(kLeagueBox).Looks(Plain().Anchor(0, 0.5f))
                     .Name("leagueName").Text([this] { return view_.leagueName; }));
    // Built hidden, and nothing shows it.
    const int info = AddRow(rows, ButtonRow("public_button6.png", {0.75f, 0.909f}, 100,
                                            [this](eng::ui::Button*) { OpenLeagueInfo(); })
                                      .Under(kLeagueBox).Hidden()
                                      .Lang(japanese, Look().Size(Points(130, 54)).At(0.7f, 0.909f))
                                      .Name("infoButton"));
    AddRow(rows, LabelRow("DUEL_LEAGUE_INFO", 21, {0.5f, 0.5f}, 100).Under(info).Alias().Looks(Plain()));
    AddRow(rows, HelpButtonRow("duel_league", {0.916f, 0.915f}, helpZ, 0.8f).Under(kLeagueBox));
    AddRow(rows, SpriteRow("pvp_bronze.png", {0.145f, 0.725f}, 100).Under(kLeagueBox).Name("leagueIcon")
                     .Image([this] { return view_.leagueIcon; }));
    AddRow(rows, LabelRow("", 28, {0.28f, 0.8f}, 100).Under(kLeagueBox).CharacterNameFont()
                     .Anchor(0, 0.5f).Color(lp::kBrown).Name("playerName").Text([this] { return view_.playerName; }));
    struct Pair {
        const char* caption;
        float captionX, y;
        const char* value;
        float valueX;
        Look japaneseCaption, japaneseValue, englishValue;
        const std::string* text;
    };
    const Pair pairs[] = {
        {"DUEL_LEAGUE_RANK", 0.28f, 0.72f, "rankValue", 0.45f, Look(), Look().At(0.5f, 0.72f), Look(), &view_.rank},
        {"DUEL_LEAGUE_POTNT", 0.62f, 0.72f, "pointsValue", 0.79f, Look().At(0.67f, 0.72f), Look().At(0.86f, 0.72f),
         Look(), &view_.points},
        {"DUEL_LEAGUE_BATTLE_RESULT", 0.28f, 0.645f, "resultValue", 0.45f, Look(), Look().At(0.5f, 0.645f),
         Look().At(0.6f, 0.645f), &view_.result},
    };
    for (const Pair& p : pairs) {
        AddRow(rows, LabelRow(p.caption, 22, {p.captionX, p.y}, 100).Under(kLeagueBox).Alias().Anchor(0, 0.5f)
                         .Color(lp::kCaptionColour).Lang(japanese, p.japaneseCaption));
        // The callback copies the pointer out of p, because pairs ends with this function while
        // the callback runs on later refreshes. The pointer leads into view_, a member, and so
        // stays good as long as the panel.
        NodeRow value = LabelRow("", 22, {p.valueX, p.y}, 100).Under(kLeagueBox).Looks(Plain().Anchor(0, 0.5f))
                            .Lang(japanese, p.japaneseValue).Name(p.value).Text([text = p.text] { return *text; });
        // Only the battle result carries a position here, so it alone moves, from 0.45 to 0.6, for
        // the long-text languages.
        if (p.englishValue.hasAt) value.Lang(LongTextLanguages(), p.englishValue);
        AddRow(rows, value);
    }
    AddRow(rows, LabelRow("CONFIRM_RANKING_READY_TEXT", 25, {0.5f, 0.35f}, 100).Under(kLeagueBox).Alias()
                     .Looks(Plain()).Align(eng::TextHAlignment::CENTER).Hidden().Name("emptyList")
                     .Shown([this] { return view_.empty; }));
    AddRow(rows, ListRow(Points(485, 258), {0.5f, 0.33f}, 100).Under(kLeagueBox).Anchor(0.5f, 0.5f).Margin(0)
                     .LetTouchesThrough().Name("rankingList"));
    AddRow(rows, LabelRow("DUEL_SEASON_REWARD", 37, {0.5f, 0.907f}, 100).Under(kRewardBox).Alias()
                     .Looks(Plain()));
    AddRow(rows, ListRow(Points(485, 385), {0.5f, 0.43f}, 100).Under(kRewardBox).Anchor(0.5f, 0.5f).Margin(0)
                     .LetTouchesThrough().Name("rewardList"));
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kWindow];
    // Both builders look up their lists by name, so they must run after BuildNodes. The page is
    // hidden once everything is in place.
    buildRankingRows(english);
    buildRewardRows(english);
    HidePanel(false);
}

void DuelLeaguePanel::buildRankingRows(bool english) {
    const std::string rankText = TextFor("RANK_INFO");
    // The full set of rows is made once; acceptList later refills with the number of rankers
    // received.
    rankingRows_.Build(kRowCount, {
        LayoutRow("pvp_box.png", Points(485, 54), {0, 0}, 0),
        SpriteRow(lp::kTopIcons[0], {0.09f, 0.5f}, 100).Under(0).Scale(0.65f).Name("rankIcon"),
        LabelRow("", 24, {0.08f, 0.5f}, 100).Under(0).Color(255, 163, 32).Outline().Name("rankLabel")
            .Text([english, rankText](size_t i) {
                // Index 3 shows as "Rank 4" in English and as "4" followed by the rank word
                // elsewhere.
                const int shown = int(i) + 1;
                return english ? TextFormat::Format("Rank %d", shown) : TextFormat::Format("%d%s", shown, rankText);
            }),
        LabelRow("", 24, {0.18f, 0.5f}, 100).Under(0).CharacterNameFont()
            .Anchor(0, 0.5f).Color(lp::kBrown).Name("name").Text([this](size_t i) { return ranks_[i].name; }),
        SpriteRow("pvpresult_pticon.png", {0.58f, 0.5f}, 100).Under(0),
        LabelRow("", 24, {0.645f, 0.5f}, 100).Under(0).Anchor(0, 0.5f).Color(lp::kCaptionColour).Name("points")
            .Text([this](size_t i) { return ranks_[i].points; }),
        ButtonRow("pvpranking_detail.png", {0.91f, 0.5f}, 100, [this](eng::ui::Button* b) { TapDetail(b->tag()); })
            .Under(0).Sound(Click::None).Name("detail"),
    });
    for (size_t i = 0; i < rankingRows_.Size(); ++i) {
        eng::ui::Widget* row = rankingRows_.At(i);
        lp::rowBackground(row, i % 2 == 0 ? "pvp_box.png" : "transparent_10x10.png");
        lp::rankMark(row, i, "rankLabel");
        // The tag carries the row index to TapDetail, which uses it to find the ranker's id.
        if (auto* b = FindNamed<eng::ui::Button>(row, "detail")) b->setTag(int(i));
    }
    rankingRows_.Into(Named<eng::ui::ListView>("rankingList"));
    rankingRows_.Refill(kRowCount, nullptr);
}

void DuelLeaguePanel::buildRewardRows(bool english) {
    // The ranges are those of the first group, whatever league is shown.
    const CommonData* data = CurrentTables();
    // Found by asking for one index after another until the first null. Without tables it stays 0,
    // so no rows are built and the loop further down, which dereferences data, has nothing to do.
    size_t count = 0;
    while (data && GetDuelRewardDataByIndex(*data, DUEL_GROUP_BEGINNER, int(count))) ++count;
    const bool chinese = TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_CHINESE ||
                         TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
    // Sized before the rows are built, because their callbacks index rewards_ by row.
    rewards_.assign(count, RewardLine());
    const TextLook value = Plain().Anchor(0, 0.5f);
    rewardRows_.Build(count, {
        LayoutRow("transparent_10x10.png", Points(485, 54), {0, 0}, 0),
        SpriteRow(lp::kTopIcons[0], {0.11f, 0.5f}, 100).Under(0).Scale(0.7f).Name("rankIcon"),
        LabelRow("", chinese ? 19.0f : 23.0f, {0.04f, 0.5f}, 100).Under(0).Looks(value).Name("range")
            .Text([this](size_t i) { return rewards_[i].range; }),
        SpriteRow("ingame_ruby.png", {0.42f, 0.5f}, 100).Under(0).Scale(0.75f),
        LabelRow("", 23, {0.49f, 0.5f}, 100).Under(0).Looks(value).Name("ruby")
            .Text([this](size_t i) { return rewards_[i].ruby; }),
        SpriteRow("ingame_gold.png", {0.7f, 0.5f}, 100).Under(0).Scale(0.5f),
        LabelRow("", 23, {0.76f, 0.5f}, 100).Under(0).Looks(value).Name("gold")
            .Text([this](size_t i) { return rewards_[i].gold; }),
    });
    // The walk takes the bounds in table order. Rows 0 to 2 show icons and need no label, yet
    // their bounds are passed through it before row 3 asks for the first label.
    RewardRangeWalk ranges(english);
    for (size_t i = 0; i < rewardRows_.Size(); ++i) {
        const DuelRewardData* reward = GetDuelRewardDataByIndex(*data, DUEL_GROUP_BEGINNER, int(i));
        if (!reward) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid duel reward data, leagueId:%d, index:%d", LOG_SRC, 1,
                       int(i));
            break;
        }
        eng::ui::Widget* row = rewardRows_.At(i);
        lp::rowBackground(row, i % 2 == 0 ? "transparent_10x10.png" : "pvp_box.png");
        lp::rankMark(row, i, "range");
        // The same field, rankBound, is read as a percentage for the high-rank kind and as a place
        // for the others, so the kind goes to the walk with it.
        const RewardRange kind = reward->kind == DUEL_REWARD_HIGH_RANK ? RewardRange::Percent : RewardRange::Rank;
        if (i < 3) ranges.Pass(kind, reward->rankBound);
        else rewards_[i].range = ranges.Label(kind, reward->rankBound);
    }
    rewardRows_.Into(Named<eng::ui::ListView>("rewardList"));
    rewardRows_.Refill(rewardRows_.Size(), nullptr);
}

// A page already visible sends no new request. Otherwise the request goes out first and the page
// shows at once, with the former list until an answer is accepted.
void DuelLeaguePanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    requestRankingList();
    ShowEmbedded();
}

void DuelLeaguePanel::requestRankingList() {
    const User* user = lp::player();
    const Ranking* ranking = user ? user->GetRanking() : nullptr;
    const int league = ranking ? ranking->GetLeagueId() : 0;
    // leagueId_ is that of the last accepted list. After a move from league 3 to 4 the clearing of
    // the time lets the interval test below pass at once, and this repeats on each opening until a
    // list for league 4 has been accepted.
    if (leagueId_ != league) {
        lastRequestTime_ = 0;
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,league changed, prevLeagueId:%d, curLeagueId:%d", LOG_SRC,
                   int(leagueId_), league);
    }
    const int64_t now = CurrentServerTime();
    // A gap equal to kRefreshSeconds still counts as recent; it must be exceeded.
    if (now - lastRequestTime_ <= kRefreshSeconds) return;
    lastRequestTime_ = now;
    const CommonData* data = CurrentTables();
    // The key sent comes from the player's level, not from the ranking's league id. The table
    // index counts from 0 and the request from 1, so index 2 goes out as 3; without tables or a
    // user it is 1.
    const int index = data && user ? GetDuelLeagueIndex(*data, user->GetUserLevel()) : 0;
    SendGameRequest(kGetRankingListReq, int8_t(RANKING_TYPE_DUEL_LEAGUE), int16_t(index + 1));
}

void DuelLeaguePanel::TapDetail(int index) {
    // Rows past the end of the received list have id 0, set by acceptList, and are refused like an
    // index out of range.
    if (index < 0 || size_t(index) >= kRowCount || rankerIds_[size_t(index)] == 0) {
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,league row %d has no ranker", LOG_SRC, index);
        return;
    }
    // The league id and the ranker's id come from the same accepted list, so they fit together
    // even if the player's own league has changed since.
    SendGameRequest(kGetRankerDetailReq, int8_t(RANKING_TYPE_DUEL_LEAGUE), leagueId_, rankerIds_[size_t(index)]);
}

// The popup is created on first use, attached to the UI root instead of this page, and kept for
// later openings. infoPanel_ is set only after Init, so when creation fails or there is no root,
// the next call tries again.
void DuelLeaguePanel::OpenLeagueInfo() {
    if (!infoPanel_) {
        DuelLeagueInfoPanel* info = eng::create<DuelLeagueInfoPanel>();
        eng::Node* root = CurrentUiRoot();
        if (!info || !root) return;
        info->Init(root);
        addChildPanel(info);
        infoPanel_ = info;
    }
    infoPanel_->ShowPanel();
}

// Handed by the arena.
const PanelHear<DuelLeaguePanel> DuelLeaguePanel::kHears[] = {
    {Asked(GameMessage::GetRankingListRes), &DuelLeaguePanel::onRankingList, kOnceBuilt},
};

PanelHearsSpan DuelLeaguePanel::Hearing() { return PanelHearsOf(kHears); }

void DuelLeaguePanel::onRankingList(const PacketBase& p) {
    // The arena passes on lists of other rankings too; they end here without a log entry, before
    // the length is judged.
    if (p.i8(lp::kListRankingTypeAt) != RANKING_TYPE_PVP) return;
    if (!p.has(0, lp::kListBodySize)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short ranking list, length:%d", LOG_SRC, int(p.bodyLength()));
        return;
    }
    acceptList(p);
}

void DuelLeaguePanel::acceptList(const PacketBase& p) {
    leagueId_ = p.i16(kListSubKeyAt);
    size_t n = 0;
    for (; n < kRowCount; ++n) {
        RankingRowRecord r;
        // The first row with user number 0 ends the list. With 2 rankers n stops at 2, and the ids
        // from index 2 on are cleared below, so a tap cannot ask for a ranker of the former list.
        if (!r.Load(p, kListRowsAt + n * RankingRowRecord::kSize) || r.userNo() == 0) break;
        rankerIds_[n] = r.userNo();
        ranks_[n] = RankLine{std::string(r.name()), TextFormat::Format("%spt", Util::numberToCurrency(r.duelPoints()))};
    }
    for (size_t j = n; j < kRowCount; ++j) rankerIds_[j] = 0;
    view_.empty = n == 0;
    rankingRows_.Refill(n, nullptr);
    if (auto* list = Named<eng::ui::ListView>("rankingList")) {
        list->layoutNow();
        list->jumpToTop();
    }
    // This may return early when tables or the league are missing; the player's own values below
    // are filled in all the same, and the Refresh at the end brings them to the labels.
    updateLeagueInfo(leagueId_);

    TextManager* tm = TextManager::GetInstance();
    if (const User* user = lp::player()) view_.playerName = std::string(user->GetName());
    // The place arrives counted from 0, so 0 is shown as 1.
    const long long rank = (long long)p.i64(kListPlayerRankAt) + 1;
    view_.rank = tm->GetDisplayLanguageType() == 0 ? TextFormat::Format("%s %lld", tm->GetTextData("RANK_INFO"), rank)
                                                   : TextFormat::Format("%lld%s", rank, tm->GetTextData("RANK_INFO"));
    RankingProperty own;
    own.Load(p, kListPropertyAt);
    view_.points = TextFormat::Format("%dpt", int(own.duelPoints()));
    view_.result = TextFormat::Format(tm->GetTextData("DUEL_LEAGUE_WINNING_LOSE"), uint32_t(own.duelWins()),
                                      uint32_t(own.duelLosses()));
    Refresh();
}

void DuelLeaguePanel::updateLeagueInfo(int16_t leagueId) {
    const CommonData* data = CurrentTables();
    if (!data) return;
    const std::string name = GameLogic::GetLeagueNameByLeagueId(leagueId);
    const DuelGroup group = GameLogic::GetDuelGroupByLeagueId(leagueId);
    // Only the amounts follow the league's group; the range labels stay as built. The number of
    // rows is that of the first group, so the other groups need at least as many rewards: a
    // missing one is logged and ends the loop.
    for (size_t n = 0; n < rewardRows_.Size(); ++n) {
        const DuelRewardData* reward = GetDuelRewardDataByIndex(*data, group, int(n));
        if (!reward) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid duel reward data, leagueId:%d, index:%d", LOG_SRC,
                       int(leagueId), int(n));
            break;
        }
        rewards_[n].ruby = Util::numberToCurrency(reward->dia);
        rewards_[n].gold = Util::numberToCurrency(reward->gold);
    }
    rewardRows_.Reapply();
    // Name and icon change together, and only once the league is found; an unknown id keeps the
    // former pair.
    const DuelLeagueData* league = GetDuelLeagueData(*data, leagueId);
    if (!league) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid duel league data, leagueId:%d", LOG_SRC, int(leagueId));
        return;
    }
    view_.leagueName = name;
    view_.leagueIcon = league->iconName;
    Refresh();
}

void DuelLeaguePanel::UpdateUi(float frameTime) {
    // A passed second is remembered instead of acted on at once. While the countdown is 0 or
    // below, the label keeps its last text and the mark waits, so the label is redone on the first
    // frame that has time left.
    if (seconds_.Tick(frameTime) > 0) secondPending_ = true;
    if (!World::Exists() || World::GetInstance()->GetResetCountdown(lp::kSeasonCountdown) <= 0) return;
    if (!secondPending_) return;
    secondPending_ = false;
    updateInitTime();
}

// Without a world the time left counts as 0. The label reads view_.leftTime through its callback,
// hence the Refresh.
void DuelLeaguePanel::updateInitTime() {
    const int64_t left = World::Exists() ? World::GetInstance()->GetResetCountdown(lp::kSeasonCountdown) : 0;
    view_.leftTime = GameLogic::GetTimeInfo(left);
    Refresh();
}
