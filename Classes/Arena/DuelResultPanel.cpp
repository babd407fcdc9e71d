/*
 * Turns a finished duel's message into the result screen and sends the player on from it. Init
 * lays out both outcomes once, as rows whose texts and visibility are read from the members
 * through lambdas; onFinished fills those members, refreshes the rows and schedules ShowPanel on a
 * timeline run by the panel. Both ways out, repeatDuel and goBack, request the lobby region, set
 * or clear the pending repeat, and only then close the slot, so no member may be used after either
 * call.
 */
#include "Classes/Arena/DuelResultPanel.h"

#include <limits>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelTimeline.h"
#include "platform/skeleton/SkeletonNode.h"

namespace duel_result {

// Added by repeatDuel and deleted by goBack, so going back also drops a repeat that is still
// pending.
constexpr NotificationType kDuelRepeatPending = 2;
constexpr int16_t kLobbyRegion = 0;
// FinishTrainingNotify
constexpr size_t kBodySize = 28;
// The fields follow each other without gaps: two single bytes, two 8-byte gold parts at 2 and 10,
// two 4-byte values at 18 and 22, and the 2-byte points at 26, which end at 28, the size checked
// before reading.
constexpr size_t kRepeatBlockAt = 0, kVictoryAt = 1, kGoldAt = 2, kExtraGoldAt = 10, kExpAt = 18, kScrollAt = 22,
                 kPointsAt = 26;
const eng::Color3B kLoss(237, 0, 0), kGain(255, 195, 0);

}  // namespace duel_result

namespace dr = duel_result;

// A negative number brings its own sign, so only the other case adds one: -12 gives "-12pt" and 0
// gives "+0pt".
std::string DuelResultPanel::PointsText(int16_t change) {
    return TextFormat::Format(change < 0 ? "%dpt" : "+%dpt", int32_t(change));
}

eng::Color3B DuelResultPanel::PointsColor(int16_t change) { return change < 0 ? dr::kLoss : dr::kGain; }

// Two values can overflow only when their signs agree, so the sign of second alone tells which
// limit applies: the maximum plus 1 stays at the maximum, the minimum plus -1 at the minimum.
int64_t DuelResultPanel::GoldSum(int64_t first, int64_t second) {
    int64_t sum = 0;
    if (__builtin_add_overflow(first, second, &sum))
        return second > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

void DuelResultPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    std::vector<NodeRow> rows;
    const int mask = AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 110).Cascade().Name("mask"));
    // Each test excludes the opposite outcome: -1 passes both, 1 passes only this one and 0 only
    // the next.
    auto won = [this] { return won_ != 0; };
    auto lost = [this] { return won_ != 1; };
    AddRow(rows, SkeletonRow("victory", {0.5f, 0.5f}, 100).Under(mask).Plays("victory", true).Name("victory")
                     .Shown(won));
    const User* user = World::CurrentUser();
    AddRow(rows, LabelRow(user ? std::string(user->GetName()) : std::string(), 32, {0.5f, 0.62f}, 100).Under(mask)
                     .Looks(Plain()).Name("name").Shown(won));
    AddRow(rows, SpriteRow("pvpresult_lose.png", {0.5f, 0.75f}, 100).Under(mask).Name("defeat").Shown(lost));
    AddRow(rows, LabelRow("COMMON_TEXT_ACQUIRE", 27, {0.5f, 0.445f}, 100).Under(mask).Alias().Color(255, 255, 255)
                     .Outline().Name("caption"));
    struct Reward {
        const char* icon;
        float scale;
        float y;
        const char* name;
        std::string* text;
    };
    const Reward rewards[] = {{"pvpresult_pticon.png", 1.0f, 0.39f, "points", &points_},
                              {"ingame_gold.png", 0.9f, 0.33f, "gold", &gold_},
                              {"ingame_exp.png", 1.0f, 0.27f, "exp", &exp_},
                              {"enhancement_scroll.png", 0.55f, 0.21f, "scrolls", &scrolls_}};
    // Fills the four reward texts until onFinished overwrites them.
    const std::string acquire = TextFor("COMMON_TEXT_ACQUIRE");
    for (const Reward& r : rewards) {
        *r.text = acquire;
        AddRow(rows, SpriteRow(r.icon, {0.41f, r.y}, 100).Under(mask).Scale(r.scale));
        // The lambda copies the address of the member string, not a reference to r: the rewards
        // array is gone once Init returns, while the member lives as long as the panel.
        AddRow(rows, LabelRow("COMMON_TEXT_ACQUIRE", 24, {0.59f, r.y - 0.01f}, 100).Under(mask).Alias()
                         .Looks(Count()).Name(r.name).Text([text = r.text] { return *text; }));
    }
    const int again = AddRow(rows, ButtonRow("public_button5.png", {0.415f, 0.1f}, 110,
                                             [this](eng::ui::Button*) { repeatDuel(); })
                                       .Under(mask).Name("again").Shown([this] { return repeatBlock_ == 0; }));
    AddRow(rows, LabelRow("COMMON_TEXT_AGAIN", 27, {0.5f, 0.5f}, 100).Under(again).Alias().Color(255, 255, 255)
                     .Outline().Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER));
    const int back = AddRow(rows, ButtonRow("public_button5.png", {0.585f, 0.1f}, 110,
                                            [this](eng::ui::Button*) { goBack(); })
                                      .Under(mask).Name("back"));
    AddRow(rows, LabelRow("COMMON_TEXT_GO_BACK", 27, {0.5f, 0.5f}, 100).Under(back).Alias().Color(255, 255, 255)
                     .Outline().Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER));
    const BuiltNodes nodes = BuildNodes(this, rows, this);
    rootNode = nodes[size_t(mask)];
    HidePanel(false);
}

// A call while the panel is visible does nothing, so one showing cannot start the automatic repeat
// twice. That repeat comes last because it frees the panel.
void DuelResultPanel::ShowPanel() {
    if (!IsBuilt() || isVisible()) return;
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
    StoredData* stored = CurrentStoredData();
    if (stored && stored->GetSettings().autoDuelEntrance >= 1 && repeatBlock_ == 0) repeatDuel();
}

// Heard after the arena, which hears both first.
const PanelHear<DuelResultPanel> DuelResultPanel::kHears[] = {
    {ByController(GameMessage::FinishTrainingNotify), &DuelResultPanel::onFinished},
    {ByController(ArenaMessage::StartDuelFail), &DuelResultPanel::onStartRefused},
};

PanelHearsSpan DuelResultPanel::Hearing() { return PanelHearsOf(kHears); }

// A body that is too short is dropped before any member changes. The members are set before
// Refresh because the rows' lambdas read them.
void DuelResultPanel::onFinished(const PacketBase& p) {
    if (!BodyHolds(p, 0, dr::kBodySize, "duel finish too short", LOG_SRC)) return;
    repeatBlock_ = p.i8(dr::kRepeatBlockAt);
    // Any non-zero byte becomes 1, which the comparisons with 1 here and in Init rely on.
    won_ = p.i8(dr::kVictoryAt) != 0 ? 1 : 0;
    const int16_t change = p.i16(dr::kPointsAt);
    points_ = PointsText(change);
    gold_ = TextFormat::Format("%lld", (long long)GoldSum(p.i64(dr::kGoldAt), p.i64(dr::kExtraGoldAt)));
    exp_ = TextFormat::Format("%d", p.i32(dr::kExpAt));
    scrolls_ = TextFormat::Format("%d", p.i32(dr::kScrollAt));
    Refresh();
    // With repeating blocked "again" is hidden, so "back" moves from 0.585 to the middle at 0.5;
    // otherwise it returns to its place beside "again".
    if (eng::Node* back = Named("back")) PlaceInParent(back, repeatBlock_ == 0 ? 0.585f : 0.5f, 0.1f);
    // Either figure may be missing; the rest of the result still shows.
    if (auto* victory = Named<skel::SkeletonNode>("victory"); victory && won_ == 1) victory->play(0, "victory", true);
    // The row takes only its text from a member, so the colour has to follow the sign here.
    if (auto* points = Named<eng::Label>("points")) points->setColor(PointsColor(change));
    Timeline().At(kShowDelay).Call([this] { ShowPanel(); }).Run(this);
}

// CloseSlot must stay last, as the panel is gone after it.
void DuelResultPanel::repeatDuel() {
    SendGameRequest(kEnterRegionReq, dr::kLobbyRegion, int8_t(0));
    if (World::Exists()) World::GetInstance()->AddNotification(dr::kDuelRepeatPending);
    CloseSlot();
}

void DuelResultPanel::goBack() {
    SendGameRequest(kEnterRegionReq, dr::kLobbyRegion, int8_t(0));
    if (World::Exists()) World::GetInstance()->DeleteNotification(dr::kDuelRepeatPending);
    CloseSlot();
    ShowArenaPanel();
}
