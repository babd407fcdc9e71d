/*
 * Builds two boards of day cells from node rows and marks the attended days with a check sprite.
 * For the mini board, a server notice reaches noticed, which stores the day and, once the tutorial
 * is done, calls showMiniAttendancePanel; that passes to ShowPanel, whose UpdateUi fills the
 * rewards and checks from the tables. The week board takes its count through SetAttendedCount and
 * draws it when shown. Both keep their nodes in cells_ in day order, so Init must have run before
 * there is anything to mark.
 */
#include "Classes/Events/MiniAttendancePanel.h"

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Events/AttendancePanelParts.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/MissionTables.h"

namespace mini_attendance {

// Answers from what the check sprite shows, not from the stored day, so the result is only as
// fresh as the last UpdateUi. An index past the cells or a cell without a check node gives false.
bool checkedIn(const std::vector<MiniDayCell>& cells, size_t cell) {
    return cell < cells.size() && cells[cell].check && cells[cell].check->isVisible();
}

// Checks the first count cells (at most all of them).
void checkFirst(const std::vector<MiniDayCell>& cells, int count) {
    // The clamp to 0 comes before the cast, since a negative int cast to size_t becomes huge and
    // would check every cell. With five cells, -1 checks none, 3 checks three and 9 checks five.
    const size_t n = std::min(cells.size(), size_t(std::max(count, 0)));
    for (size_t i = 0; i < n; ++i)
        if (cells[i].check) cells[i].check->setVisible(true);
}

}  // namespace mini_attendance

using namespace mini_attendance;

void MiniAttendancePanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    // Under(1) and the n[...] reads below go by a row's position in this list: 1 is the frame, 3
    // the inner window. A row inserted above them shifts these numbers.
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0),
        NineSliceRow("popup_window1.png", Points(1113, 443), {0.5f, 0.5f}, 110).Name("frame"),
        NineSliceRow("chat_windowtitle.png", Points(1113, 79), {0.5f, 0.92f}, 0).Under(1),
        NineSliceRow("popup_window2.png", Points(1080, 300), {0.5f, 0.48f}, 0).Under(1).Name("inner"),
        NineSliceRow("window_edge1.png", Points(1113, 10), {0.5f, 0.84f}, 0).Under(1),
        NineSliceRow("window_edge.png", Points(1115, 458), {0.5f, 0.5f}, 0).Under(1),
        ButtonRow("button_exit.png", {0.99f, 0.99f}, 100).Under(1).Closes().Name("close"),
        LabelRow("TEXT_MINI_ATTENDANCE_TITLE_SPECIAL", 40, {0.5f, 0.917f}, 100).Under(1).Alias()
            .Color(248, 232, 189).Outline().Name("title"),
        LabelRow("TEXT_MINI_ATTENDANCE_REWARD_MSG", 26, {0.03f, 0.07f}, 100).Under(1).Alias().Anchor(0, 0.5f)
            .Outline().Name("message"),
    }, this);
    rootNode = n[1];
    if (eng::Node* inner = n[3]) {
        // The cells are placed by fractions of the inner window, so their step of 1.06 cell widths
        // is divided by its width. At a width of 1080 the step is about 0.196, which puts day 1 at
        // 0.107 and day 5 at about 0.892, nearly the same distance from either edge.
        const float w = inner->contentSize().width;
        for (int i = 0; i < kDays; ++i) {
            const std::string name = "day" + std::to_string(i + 1);
            BuiltNodes c = BuildNodes(inner, {
                NineSliceRow("pvp_window.png", Points(200, 277), {0.107f + 1.06f * float(i) * 200.0f / w, 0.5f}, 100)
                    .Name(name),
                NineSliceRow("pvp_line1.png", Points(188, 220), {0.5f, 0.42f}, 0).Under(0),
                NineSliceRow("shop_subtitle.png", Points(201, 48), {0.5f, 0.915f}, 0).Under(0),
                LabelRow(AttendanceDayText(i + 1), 26, {0.5f, 0.5f}, 0).Under(2).Outline().Name(name + "Day"),
                SpriteRow("packagestore_goodsbox.png", {0.5f, 0.5f}, 0).Under(0),
                SpriteRow("ingame_stone.png", {0.5f, 0.5f}, 0).Under(4).Scale(0.95f).Name(name + "Icon"),
                SpriteRow("attendance_check.png", {0.5f, 0.5f}, 0).Under(4).Scale(1.5f).Name(name + "Check"),
                LabelRow("", 20, {0.5f, 0.1f}, 0).Under(0).Outline().Name(name + "Reward"),
            }, this);
            // The order is that of MiniDayCell's fields (frame, goods, icon, check, day, reward),
            // not that of the rows, so the day label c[3] comes after the check c[6].
            cells_.push_back(MiniDayCell{c[0], c[4], c[5], c[6], c[3], c[7]});
        }
    }
    HidePanel(false);
}

// The cells are refreshed before the panel turns visible, so the player doesn't see the previous
// notice's marks. Without a built frame nothing is shown.
void MiniAttendancePanel::ShowPanel() {
    if (!rootNode) return;
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
}

// Reads the player's duel group afresh on every call, since the rewards depend on it. When the
// world, user or ranking is missing, group 0 is used.
void MiniAttendancePanel::UpdateUi(float) {
    World* world = World::GetInstance();
    User* user = world ? world->GetUser() : nullptr;
    const Ranking* ranking = user ? user->GetRanking() : nullptr;
    const DuelGroup group = ranking ? ranking->GetDuelGroup() : DuelGroup(0);
    const CommonData* tables = CurrentTables();
    TextManager* text = TextManager::GetInstance();
    for (size_t i = 0; i < cells_.size(); ++i) {
        MiniDayCell& cell = cells_[i];
        // checkFirst only turns marks on, so each one is cleared here first. Going from day 4 to
        // day 1 would otherwise leave four marks standing.
        if (cell.check) cell.check->setVisible(false);
        const int16_t day = int16_t(i + 1);
        // A missing row is logged and costs only this cell its refresh: its icon and text stay as
        // they were, the other days go on, and its check still follows todayDay_ below.
        const MiniAttendanceData* row = tables ? GetMiniAttendanceData(*tables, day, group) : nullptr;
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mini attendance data is null, day:%d, group:%d", LOG_SRC, int(day),
                       int(group));
            continue;
        }
        const auto kind = RewardAttachmentType(row->rewardType);
        float scale = 1;
        const std::string icon = GameLogic::GetRewardAttachmentIconInfo(kind, EquipmentType(0), row->rewardDataId, &scale);
        // The cast gives null for a missing node as well as for another node type, so both are
        // passed over. The 1.4 multiplies the scale fetched for this reward, not the sprite's
        // present one, so repeated refreshes don't make the icon grow.
        if (auto* sprite = dynamic_cast<eng::Sprite*>(cell.icon)) {
            sprite->setFrame(icon);
            sprite->setScale(scale * 1.4f);
        }
        if (auto* label = dynamic_cast<eng::Label*>(cell.reward)) {
            const std::string name =
                text->GetTextData(GameLogic::GetRewardAttachmentNameAlias(kind, EquipmentType(0), row->rewardDataId));
            const std::string count = TextFormat::Format(text->GetTextData("GROCERY_SELL_COUNT_TEXT"), row->rewardValue);
            label->setText(TextFormat::Format("%s %s", name, count));
        }
    }
    // A day past the five cells checks them all.
    if (todayDay_ >= 1) checkFirst(cells_, todayDay_);
}

// Made on its first notice, then handed it.
const PanelHear<MiniAttendancePanel> MiniAttendancePanel::kHears[] = {
    {panel_steps::ByController(GameMessage::MiniAttendanceRewardNotify), &MiniAttendancePanel::noticed,
     panel_steps::kCreateFirst},
};

PanelHearsSpan MiniAttendancePanel::Hearing() { return PanelHearsOf(kHears); }

// A body without its one day byte is dropped before any state changes, so the earlier day and
// shown flag stay.
void MiniAttendancePanel::noticed(const PacketBase& packet) {
    if (!packet.has(0, 1)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short mini attendance notice, length:%d", LOG_SRC, int(packet.size()));
        return;
    }
    // Both fields are set before the day is checked. An invalid day therefore replaces the old
    // one, and showMiniAttendancePanel then refuses it; clearing isShown_ lets each new notice
    // open the panel again. The byte is signed, so 200 reads as -56 and is rejected.
    todayDay_ = packet.i8(0);
    isShown_ = false;
    if (todayDay_ < 1) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid day, day: %d", LOG_SRC, int(todayDay_));
        return;
    }
    // Without stored data or the finished tutorial nothing opens, but the day stays in todayDay_
    // for a later call of showMiniAttendancePanel.
    StoredData* stored = CurrentStoredData();
    if (stored && stored->IsTutorialDone(kRegionSelectionTutorial)) showMiniAttendancePanel();
}

// Opens at most once per notice: isShown_ is set here and cleared only in noticed, so hiding the
// panel doesn't let a second call reopen it. A region id other than 0 also holds it back, and
// leaves the flag clear.
void MiniAttendancePanel::showMiniAttendancePanel() {
    World* world = World::GetInstance();
    if (todayDay_ <= 0 || isShown_ || !world || world->GetRegionId() != 0) return;
    ShowPanel();
    isShown_ = true;
}

bool MiniAttendancePanel::IsChecked(size_t cell) const { return checkedIn(cells_, cell); }

void MiniAttendanceWeekPanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    std::vector<NodeRow> rows = AttendanceBoardRows("TEXT_NEWBIE_WEEK_ATTENDANCE", 836, 525, Points(800, 420), 0.562f,
                                                    0.1f);
    // The close row has to be changed before BuildNodes turns the rows into nodes.
    rows[kBoardClose].Size(Points(167, 60)).Closes();
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kBoardWindow];
    if (eng::Node* inner = n[kBoardPane]) {
        for (int i = 0; i < dayCount_; ++i) {
            const std::string name = "day" + std::to_string(i + 1);
            // Four cells stand in the upper row at 0.14, 0.38, 0.62 and 0.86; the other three
            // stand centred below at 0.26, 0.50 and 0.74.
            const eng::Vec2 at = i < 4 ? eng::Vec2(0.14f + 0.24f * float(i), 0.745f)
                                       : eng::Vec2(0.26f + 0.24f * float(i - 4), 0.255f);
            BuiltNodes c = BuildNodes(inner, {
                NineSliceRow("pvp_window.png", Points(140, 191), at, 100).Name(name),
                NineSliceRow("pvp_line1.png", Points(131.6f, 154), {0.5f, 0.42f}, 0).Under(0),
                NineSliceRow("shop_subtitle.png", Points(140.7f, 33.6f), {0.5f, 0.915f}, 0).Under(0),
                LabelRow(AttendanceDayText(i + 1), 26, {0.5f, 0.5f}, 0).Under(2).Outline().Name(name + "Day"),
                SpriteRow("packagestore_goodsbox.png", {0.5f, 0.5f}, 0).Under(0).Scale(0.7f),
                SpriteRow("ingame_stone.png", {0.5f, 0.5f}, 0).Under(4).Scale(0.95f),
                SpriteRow("attendance_check.png", {0.5f, 0.5f}, 0).Under(4).Scale(1.35f).Hidden()
                    .Name(name + "Check"),
                LabelRow("", 20, {0.5f, 0.1f}, 0).Under(0).Outline(),
            }, this);
            cells_.push_back(MiniDayCell{c[0], c[4], c[5], c[6], c[3], c[7]});
        }
    }
    HidePanel(false);
}

void MiniAttendanceWeekPanel::ShowPanel() {
    if (!rootNode) return;
    requestAttendance();
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
}

// Relies on Init having built the checks hidden. A count of 3 shows the first three, 9 shows all
// seven, and 0 or less changes nothing.
void MiniAttendanceWeekPanel::UpdateUi(float) {
    if (attendedCount_ >= 1) checkFirst(cells_, attendedCount_);
}

// The lambda adapts ShowPanel, which takes no packet; the message's body is not read.
const PanelHear<MiniAttendanceWeekPanel> MiniAttendanceWeekPanel::kHears[] = {
    {panel_steps::Asked(ArenaMessage::EnterRegionBattleNotify),
     [](MiniAttendanceWeekPanel& p, const PacketBase&) { p.ShowPanel(); }},
};

PanelHearsSpan MiniAttendanceWeekPanel::Hearing() { return PanelHearsOf(kHears); }

bool MiniAttendanceWeekPanel::IsChecked(size_t cell) const { return checkedIn(cells_, cell); }
