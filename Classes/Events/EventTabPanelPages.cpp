// The daily tab of the event window: the week's schedules from today's.
#include <functional>

#include "Classes/App/NetServices.h"
#include "Classes/Events/EventTabPanel.h"
#include "Classes/Events/EventTabPanelShapes.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ScarecrowFeverTables.h"
#include "Server/CommonData/UpgradeTables.h"
#include "platform/engine/ListView.h"

namespace event_tab_pages {

// FeverText compares these with a fever's gameType; another value leaves the place empty.
constexpr int kGameTypeLobby = 1;  // crafting
constexpr int kGameTypeTraining = 2;
constexpr int kGameTypeRegion = 7;

}  // namespace event_tab_pages

// Schedules count from 1, so the step wraps from 7 to 1 and not to 0: from 6, three days on runs
// 7, 1, 2 and gives 2. With n = 0 the current one comes back unchanged.
int16_t EventDailyPanel::ScheduleOfDay(int16_t current, int n) {
    int s = current;
    for (int i = 0; i < n; ++i) s = s + 1 > kDayCount ? 1 : s + 1;
    return int16_t(s);
}

std::string EventDailyPanel::FeverText(const FeverData& fever, const std::function<std::string(const char*)>& text) {
    std::string place;
    switch (fever.gameType) {
        case event_tab_pages::kGameTypeTraining: place = text("EVENT_DAILY_FEVER_TRAINING"); break;
        case event_tab_pages::kGameTypeRegion: place = text("EVENT_DAILY_FEVER_REGION"); break;
        case event_tab_pages::kGameTypeLobby: place = text("EVENT_DAILY_FEVER_CRAFT_DETAIL"); break;
        default: break;
    }
    struct Kind {
        float ratio;
        const char* kind;
        bool consume;
    };
    // The order matters: each kind with a ratio above 0 adds its name, but the line has one verb
    // and one amount, and a later kind replaces those of an earlier one. The consuming kinds stand
    // last, so theirs win over the acquiring ones.
    const Kind kinds[] = {
        {fever.goldRatio, "COMMON_TEXT_GOLD", false},          {fever.itemRatio, "TEXT_ITEM", false},
        {fever.enhanceScrollRatio, "COMMON_TEXT_ENHANCE_SCROLL", false},
        {fever.expRatio, "COMMON_TEXT_EXP", false},            {fever.craftGroceryRatio, "COMMON_TEXT_GROCERY", true},
        {fever.craftGoldRatio, "COMMON_TEXT_GOLD", true},
    };
    std::string names, verb, amount;
    for (const Kind& k : kinds) {
        if (!(k.ratio > 0)) continue;
        if (!names.empty()) names += " &";
        // Every name brings its own leading space, so two kinds read " A & B" and join the place
        // without further spacing.
        names += " " + text(k.kind);
        if (k.consume) {
            verb = text("TEXT_CONSUME_AMOUNT");
            // In single precision, as the ratio is stored: 0.29 reads 29%.
            const float percent = k.ratio * 100.0f;
            amount = TextFormat::Format("%d%% %s", int(percent), text("COMMON_REDUCE_BUTTON"));
        } else {
            verb = text("TEXT_ACQUIRE_AMOUNT");
            amount = TextFormat::Format(text("VIP_DESC_DAILY_HUNT_RIGHT"), k.ratio);
        }
    }
    return place + names + " " + verb + " " + amount;
}

void EventDailyPanel::Init(eng::Node* parent) {
    if (IsBuilt()) return;
    backKeyBlocked = true;
    AttachAt(parent, 110);
    eng::Node* content = event_tab_pages::buildContent(this, parent);
    rootNode = content;
    namespace etp = event_tab_pages;
    // The caption and the time are given as functions of growing_, not as fixed values, so
    // updateLeftTime only has to flip the flag and call Refresh to change text, colour and place
    // together.
    const etp::TimeBox box = etp::buildTimeBox(this, content, "daily", [this](NodeRow& caption, NodeRow& time) {
        caption.Text([this] { return etp::text(growing_ ? "TEXT_MILLION_LEVEL_ALL_DAY_BUFF" : "LEFT_TIME"); });
        caption.LookOf([this] {
            const eng::Color4B& c = growing_ ? etp::kGold : etp::kWhite;
            return Look().Color(c.r, c.g, c.b).At(growing_ ? 0.5f : 0.45f, 0.5f);
        });
        // The time hangs on the caption's right whatever its text.
        time.Shown([this] { return !growing_; }).LookOf([] { return Look().At(1.05f, 0.5f); });
    });
    timeBox_ = box.box;
    time_ = box.time;
    BuiltNodes l = BuildNodes(content, {
        ListRow(Points(780, 450), {0.5f, 0.445f}, 100).Margin(13).Gravity(eng::ui::Gravity::CENTER_VERTICAL)
            .ScrollBar(5, OfParent(0.0052f, 0.0048f)).ScrollBarColor(156, 104, 87).ScrollBarOpacity(255)
            .Name("dailyList"),
    }, this);
    auto* list = dynamic_cast<eng::ui::ListView*>(l[0]);
    const std::vector<int32_t> compact = LongTextLanguages();
    for (int n = 0; n < kDayCount; ++n) {
        const bool today = n == 0;
        // The text functions keep an index, not a pointer, because rows_ may move its elements as
        // it grows. The element itself exists only after the push_back at the end of this pass, so
        // the functions have nothing to read before that.
        const size_t at = rows_.size();  // the row's place once built
        auto shown = [this, at](std::string DailyEventRow::*field) {
            return [this, at, field] { return rows_[at].*field; };
        };
        // These names index both the row list and the built nodes. rowHead has to deliver exactly
        // the first three, and the loop below appends the other six in this order.
        enum { kRow, kFrame, kDay, kUpper, kLower, kName, kBonus, kFever, kStamp };
        std::vector<NodeRow> rows = event_tab_pages::rowHead(today, "dailyRow" + std::to_string(n), 168, 165,
                                                             today ? "D-DAY" : TextFormat::Format("D-%d", n), 0.185f,
                                                             "dailyDay");
        rows[kDay].Lang(compact, Look().At(0.13f, 0.5f));
        for (NodeRow row : {
            NineSliceRow("chat_line.png", Points(367, 4), {0.62f, 0.664f}, 0).Under(kRow),
            NineSliceRow("chat_line.png", Points(367, 4), {0.62f, 0.335f}, 0).Under(kRow),
            LabelRow("", 25, {0.58f, 0.78f}, 0).Under(kRow).Outline(eng::Color4B::BLACK, -1)
                .Align(eng::TextHAlignment::CENTER).Name("dailyName")
                .Lang(compact, Look().FontSize(18).At(0.6f, 0.8f)).Text(shown(&DailyEventRow::name)),
            LabelRow("", 25, {0.58f, 0.78f}, 0).Under(kRow).Anchor(0, 0.5f).Outline(eng::Color4B::BLACK, 1)
                .Name("dailyBonus").Text(shown(&DailyEventRow::bonus))
                .Tweak(event_tab_pages::textColour(today ? eng::Color4B(255, 0, 0, 255) : eng::Color4B(255, 255, 0, 255))),
            LabelRow("", 25, {0.62f, 0.5f}, 0).Under(kRow).Outline(eng::Color4B::BLACK, -1)
                .Align(eng::TextHAlignment::CENTER).Name("dailyFever")
                .Lang(compact, Look().FontSize(17).At(0.6f, 0.5f)).Text(shown(&DailyEventRow::fever)),
            LabelRow(DailyEventRow().stamp, 25, {0.62f, 0.2f}, 0).Under(kRow).Outline(eng::Color4B::BLACK, -1)
                .Align(eng::TextHAlignment::CENTER).Name("dailyStamp")
                .Lang(compact, Look().FontSize(18).At(0.6f, 0.2f)).Text(shown(&DailyEventRow::stamp)),
             })
            rows.push_back(row);
        BuiltNodes r = BuildNodes(content, rows, this);
        // Only rows placed in the list enter rows_, which is why the update methods go by its size
        // and not by kDayCount.
        if (!event_tab_pages::placeRow(r, today, list)) continue;
        DailyEventRow row;
        row.nameNode = r[kName];
        row.bonusNode = r[kBonus];
        rows_.push_back(row);
    }
    HidePanel(false);
}

// A visible page returns at once, so it must be hidden first to be refreshed, as the window's
// changeTab does. The rows and the time are brought up to date before the page appears.
void EventDailyPanel::ShowPanel() {
    if (!IsBuilt() || isVisible()) return;
    updateEventEnhance();
    updateEventFever();
    updateLeftTime(1.0f);
    setVisible(true);
    touchEnable(false);
    event_tab_pages::reportCheckDailyFever();
}

// Only the time follows the frames; the rows change on a show or on the schedule notice.
void EventDailyPanel::UpdateUi(float dt) { updateLeftTime(dt); }

// Handed on by the event window, shown or not.
const PanelHear<EventDailyPanel> EventDailyPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::EnhancementBonusNotify),
     [](EventDailyPanel& p, const PacketBase&) {
         // The packet is not read: both updates take the schedule from World, which therefore must
         // have stored the new one before this runs.
         p.updateEventEnhance();
         p.updateEventFever();
     }},
};

PanelHearsSpan EventDailyPanel::Hearing() { return PanelHearsOf(kHears); }

// Row n shows the schedule n days ahead, so a current one of 6 fills the rows with 6, 7, 1, 2, 3,
// 4, 5. An id of 0, also used when there is no World, means no schedule is known, and the rows
// keep what they showed.
void EventDailyPanel::updateEventEnhance() {
    const World* w = World::IfExists();
    const int16_t current = w ? w->GetEnhanceBonusScheduleId() : 0;
    if (current == 0) return;
    const CommonData* tables = CurrentTables();
    const CommonRuleData* rules = tables ? tables->GetCommonRuleData() : nullptr;
    const std::string stampTitle = event_tab_pages::text("TEXT_STAMP_MACHINE_TITLE");
    // Counts the complete rows: if the third row's schedule has no bonus data, the loop stops with
    // 2, and only the first two bonuses are placed again below.
    size_t filled = 0;
    for (; filled < rows_.size(); ++filled) {
        const int16_t s = ScheduleOfDay(current, int(filled));
        // A schedule without a bonus row still names its row; its bonus and
        // the later rows keep what they showed.
        DailyEventRow& t = rows_[filled];
        t.name = event_tab_pages::text("TEXT_ENHANCE_BONUS_SCHEDULE_" + std::to_string(s));
        const EnhanceBonusGroupData* group = tables ? GetEnhanceBonusGroupDataByIndex(*tables, s) : nullptr;
        if (!group) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Event Daily Panel - groupData is NULL", LOG_SRC);
            break;
        }
        t.bonus = TextFormat::Format("+%lld%%", static_cast<long long>(group->value));
        // Without the common rules the stamp chance reads 0%.
        t.stamp = TextFormat::Format("%s: %s (%d%%)", stampTitle,
                                     event_tab_pages::text("TEXT_STAMP_DAILY_BONUS_SCHEDULE_" + std::to_string(s)),
                                     int(rules ? rules->daily_bonus_stamp_by_content_prob : 0));
    }
    // The rows filled so far show, each bonus hanging on its name's right.
    Refresh();
    // Refresh has to come first, because the width must be that of the new name. Half the width
    // from the name's centre is its right edge, and 6 more is the gap: a name at x 300 and 120
    // wide puts the bonus at 366, where its left anchor makes it start.
    for (size_t n = 0; n < filled; ++n) {
        const DailyEventRow& row = rows_[n];
        if (!row.nameNode || !row.bonusNode) continue;
        const eng::Vec2 at = row.nameNode->position();
        row.bonusNode->setPosition(eng::Vec2(at.x + row.nameNode->contentSize().width / 2 + 6, at.y));
    }
}

// Each row goes from the day's schedule to its feverId and from there to the fever's ratios. When
// either record is missing the loop ends, and that row and the later ones keep their old text,
// while the rows already filled are still redrawn.
void EventDailyPanel::updateEventFever() {
    const World* w = World::IfExists();
    const int16_t current = w ? w->GetEnhanceBonusScheduleId() : 0;
    if (current == 0) return;
    const CommonData* tables = CurrentTables();
    for (size_t n = 0; n < rows_.size(); ++n) {
        const int16_t s = ScheduleOfDay(current, int(n));
        const EnhanceBonusScheduleData* schedule = tables ? GetEnhanceBonusScheduleData(*tables, s) : nullptr;
        if (!schedule) {
            Log::Print(LOG_ERROR,
                       "%s,%s,%d,ERROR,Event Daily Panel - updateEventFever() : Enhance Bonus Schedule Data is NULL",
                       LOG_SRC);
            break;
        }
        // A schedule was found, so tables cannot be null here.
        const FeverData* fever = GetFeverData(*tables, schedule->feverId);
        if (!fever) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Event Daily Panel - feverData is NULL", LOG_SRC);
            break;
        }
        rows_[n].fever = FeverText(*fever, [](const char* alias) { return event_tab_pages::text(alias); });
    }
    Refresh();
}

void EventDailyPanel::updateLeftTime(float dt) {
    const World* w = World::IfExists();
    const User* u = w ? w->GetUser() : nullptr;
    const CommonRuleData* rules = CurrentCommonRules();
    // Called every frame: the caption and the time box redraw only when the
    // growing support starts or ends (a fill of the page redraws them too).
    const bool growing = u && rules && u->GetUserLevel() < rules->growing_support_level;
    if (growing != growing_) {
        growing_ = growing;
        Refresh();
    }
    // While the support lasts the countdown rests and accumulator_ stays as it was.
    if (growing_) return;
    // The time left is the schedule's end minus the server's clock, so an end at 1000 with the
    // clock at 910 leaves 90. Without a World the end counts as 0 and the result is below zero.
    event_tab_pages::tickLeftTime(time_, accumulator_, dt,
                                  [w] { return (w ? w->GetEnhanceBonusEndTime() : 0) - CurrentServerTime(); });
}
