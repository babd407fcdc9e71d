/*
 * Lays out one bar per score step inside a horizontal scroll view and later fills the bars from
 * the player's score. Build runs through the score table once and keeps each bar's nodes,
 * threshold and full fill width in segments_. updateProgressState, called from UpdateUi, only
 * resizes the fills: it walks segments_ in table order and uses each step's score as the start of
 * the next. The score itself is worked out anew on each update from the user's kill counts and the
 * common rules.
 */
#include "Classes/Arena/RankerCutStepRewardPanel.h"

#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/LeagueTables.h"
#include "platform/engine/ScrollView.h"

namespace {

// The scrollable width is fixed and does not grow with the table. Nine bars of the widest 500,
// each moving on by 495 from x = 5, end at 4465.
constexpr float kInnerWidth = 4500, kInnerHeight = 300;
constexpr float kBarOverlap = 5;

}  // namespace

// Gives 0 when the rules or the user are not there. For example, 10, 5 and 0 kills with kill
// scores of 1, 2 and 3 make 20. Each count is widened to 64 bits before it is multiplied.
int64_t RankerCutStepRewardPanel::PlayerScore() {
    const CommonData* data = CurrentTables();
    const CommonRuleData* rules = data ? data->GetCommonRuleData() : nullptr;
    const User* user = World::CurrentUser();
    if (!rules || !user) return 0;
    int64_t score = 0;
    for (int d = FIELD_DIFFICULTY_NORMAL; d <= FIELD_DIFFICULTY_NIGHTMARE; ++d)
        score += int64_t(user->GetRecord().rankerKillCount(d)) * rules->ranker_kill_score[d];
    return score;
}

// The order of the tests matters: a score equal to previous gives an empty fill, and a threshold
// not above previous never reaches the division. With previous 100, threshold 300 and full width
// 200, a score of 150 gives 200 * 50 / 200 = 50.
float RankerCutStepRewardPanel::FillWidth(int64_t score, int64_t previous, int64_t threshold, float fullWidth) {
    if (previous >= score) return 0;
    if (score >= threshold) return fullWidth;
    // previous < score < threshold: the divisor is above 0.
    return fullWidth * float(score - previous) / float(threshold - previous);
}

bool RankerCutStepRewardPanel::Build() {
    // Positions in the row list below; here the backdrop comes first and the content group second,
    // so the two cannot be swapped without changing this enum.
    enum { kBackdrop, kContent, kWindow };
    BuiltNodes n = BuildNodes(this, {
        Backdrop(110),
        GroupRow(OfParent(1, 1), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f),
        NineSliceRow("help_window.png", Points(920, 400), {0.5f, 0.5f}, 110).Under(kContent).Name("window"),
        ButtonRow("button_exit.png", {0.99f, 0.99f}, 120).Under(kWindow).Closes().Name("close"),
        LabelRow("TEXT_RANKER_CUT_STEP_REWARD_TITLE", 50, {0.5f, 0.85f}, 110).Under(kWindow).Alias()
            .Color(255, 215, 0).Outline(),
        LabelRow("TEXT_RANKER_CUT_STEP_REWARD_DESC", 26, {0.5f, 0.1f}, 110).Under(kWindow).Alias()
            .Looks(Plain()),
    }, this);
    rootNode = n[kContent];
    eng::Node* window = n[kWindow];
    eng::ui::ScrollView* view = eng::ui::ScrollView::create();
    if (!window || !view) return false;
    view->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    view->setContentSize(eng::Size(842, 300));
    view->setInnerSize(eng::Size(kInnerWidth, kInnerHeight));
    view->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    view->setPosition(FractionOf(window, 0.5f, 0.4f));
    view->setScrollBarPositionFromCorner(eng::Vec2(0, 7));
    view->setName("gauge");
    window->addChild(view, 110);

    const CommonData* data = CurrentTables();
    // No tables means no steps: the popup still opens, with an empty gauge.
    const int count = data ? GetScoreRewardDataCountByType(*data, RANKING_REWARD_TYPE_RANKER_CUT) : 0;
    int32_t previous = 0;
    float x = kBarOverlap, lastWidth = 0;
    // Score rows are looked up by ids from 1, while the node names count from 0, so row 1 becomes
    // "step0". A gap in the ids fails the whole Build instead of leaving out one step.
    for (int k = 1; k <= count; ++k) {
        const ScoreRewardData* row = GetScoreRewardData(*data, RANKING_REWARD_TYPE_RANKER_CUT, int16_t(k));
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,data is null, dataId: %d", LOG_SRC, k);
            return false;
        }
        // A step no wider than the one before draws nothing rather than a negative bar.
        const float w = std::max(0.0f, kPointsWidth * float(int64_t(row->score) - previous));
        const float width = std::min(w, kMaxBarWidth);
        RankerCutStepSegment s;
        s.score = row->score;
        // The fill is smaller than its bar by the inset in both directions: a 320 bar takes a fill
        // of at most 311.2 by 41.2.
        s.fullFillWidth = std::max(0.0f, width - kFillInset);
        s.fillHeight = kBarHeight - kFillInset;
        // Each bar starts 5 units before the end of the last one, measured by the drawn width.
        // After a 320 bar at x = 5 the next starts at 5 + 320 - 5 = 320.
        if (k > 1) x += lastWidth - kBarOverlap;
        const std::string step = "step" + std::to_string(k - 1);
        float scale = 1.0f;
        const std::string icon = GameLogic::GetRewardAttachmentIconInfo(RewardAttachmentType(row->reward.type),
                                                                        EquipmentType(0), row->reward.dataId, &scale);
        BuiltNodes b = BuildNodes(view, {
            NineSliceRow("reward_gauge2.png", Points(width, kBarHeight), {0, 0}, 100).Anchor(0, 0.5f)
                .Offset(x, kInnerHeight / 2).Name(step),
            NineSliceRow("reward_gauge1.png", Points(s.fullFillWidth, s.fillHeight), {0, 0}, 1).Under(0)
                .Anchor(0, 0.5f).Offset(4, kBarHeight / 2).Name("fill"),
            SpriteRow("icon_triangle.png", {0, 0}, 2).Under(0).Anchor(1, 1).Offset(width + 8, 1.6f * kBarHeight)
                .Name("marker"),
            SpriteRow("icon_giftbox.png", {0, 0}, 2).Under(0).Anchor(1, 1).Offset(width + 6, 2.6f * kBarHeight)
                .Name("icon"),
            LabelRow(TextFormat::Format("x%lld", (long long)row->reward.value), 15, {0, 0}, 2).Under(0)
                .Offset(width + 5, 1.85f * kBarHeight).Looks(Plain()).Name("amount"),
            LabelRow(TextFormat::Format("%d", row->score), 22, {0, 0}, 2).Under(0)
                .Offset(0.96f * width, -0.25f * kBarHeight).Looks(Plain()).Name("score"),
        }, this);
        // The indices follow the order of the rows just above. The last label, named "score", is
        // the one kept as threshold.
        s.bar = b[0];
        s.fill = b[1];
        s.marker = dynamic_cast<eng::Sprite*>(b[2]);
        s.icon = dynamic_cast<eng::Sprite*>(b[3]);
        s.amount = dynamic_cast<eng::Label*>(b[4]);
        s.threshold = dynamic_cast<eng::Label*>(b[5]);
        // The gift box is only the starting picture; the reward's own icon and scale replace it
        // here.
        if (s.icon) {
            s.icon->setFrame(icon);
            s.icon->setScale(scale * 0.9f);
        }
        segments_.push_back(s);
        previous = row->score;
        lastWidth = width;
    }
    return true;
}

// With steps at 40 and 100 and a score of 70, the first fill is full (311.2). The second bar is
// 480 wide with a full fill of 471.2, and gets 30/60 of that, 235.6.
void RankerCutStepRewardPanel::updateProgressState() {
    for (RankerCutStepSegment& s : segments_)
        if (s.fill) s.fill->setContentSize(eng::Size(0, s.fillHeight));
    const int64_t score = PlayerScore();
    int64_t previous = 0;
    for (RankerCutStepSegment& s : segments_) {
        if (s.fill)
            s.fill->setContentSize(eng::Size(FillWidth(score, previous, s.score, s.fullFillWidth), s.fillHeight));
        // Moves on even when a step has no fill node, so the following step still starts from the
        // right score.
        previous = s.score;
    }
}
