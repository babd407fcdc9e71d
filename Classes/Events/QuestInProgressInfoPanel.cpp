/*
 * Shows a small box that names one unfinished kingdom quest with its progress, or says that none
 * is accepted. ShowPanel picks the mission, updateSubUi writes the two texts, and Refresh brings
 * them to the labels, which read them through callbacks. shownMissionId_ steers this: -1 shows
 * nothing, 0 means no quest, and another value is the data id to display. The check button closes
 * the box and opens the castle or the kingdom quest panel.
 */
#include "Classes/Events/QuestInProgressInfoPanel.h"

#include <cstdlib>

#include "Classes/Events/EventsOpeners.h"
#include "Classes/Events/MissionManager.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/MissionTables.h"

namespace quest_in_progress {

constexpr float kBoxWidth = 410, kBoxHeight = 190;

User* player() { return World::CurrentUser(); }

// Null while there is no current user, so each caller tests it.
MissionManager* missions() {
    User* u = player();
    return u ? u->GetMissionManager() : nullptr;
}

// The label starts empty; each caller adds a Text callback that supplies its words. The text box
// is 405.9 by 60, just inside the frame's width of 410.
NodeRow boxText(float size, float fx, float fy) {
    return LabelRow("", size, {fx, fy}, 100).Outline().Anchor(0.5f, 0.5f)
        .Box(Points(kBoxWidth * 0.99f, 60)).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
}

}  // namespace quest_in_progress

using namespace quest_in_progress;

void QuestInProgressInfoPanel::Init(eng::Node* parent) {
    // A second call finds rootNode set and returns, so the box isn't built twice.
    if (!parent || rootNode) return;
    AttachAt(parent, 130);
    // Under takes a position in the row list: kBox is row 0, and the 8 on the last label is the
    // check button. Rows added before that button shift its number.
    enum { kBox };
    const BuiltNodes n = BuildNodes(this, {
        NineSliceRow("chatting_channelbox.png", Points(kBoxWidth, kBoxHeight), {0.5f, 0.65f}, 110).Name("box")
            .Keep(box_),
        NineSliceRow("window_edge.png", Points(kBoxWidth + 1, kBoxHeight + 1), {0.5f, 0.5f}, 100).Under(kBox),
        // Touches on the box stop here, short of the lobby behind it.
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 100).Under(kBox).Size(Points(kBoxWidth, kBoxHeight))
            .Sound(Click::None).Name("blocker"),
        ButtonRow("button_exit.png", {0.97f, 0.98f}, 100, [this](eng::ui::Button*) { HidePanel(false); })
            .Under(kBox).Scale(0.8f).Name("close"),
        SpriteRow("icon_sword2.png", {0.1f, 0.83f}, 100).Under(kBox).Scale(0.8f),
        LabelRow("CASTLE_KINGDOM_QUEST", 28, {0.5f, 0.85f}, 100).Under(kBox).Alias().Looks(Plain())
            .Anchor(0.5f, 0.5f).Name("title"),
        boxText(24, 0.52f, 0.72f).Under(kBox).Color(214, 219, 223).Name("notice").Keep(notice_)
            .Text([this] { return noticeText_; }),
        boxText(22, 0.5f, 0.5f).Under(kBox).Color(255, 187, 0).Name("quest")
            .Text([this] { return questText_; }),
        ButtonRow("public_button11.png", {0.5f, 0.19f}, 100, [this](eng::ui::Button*) { checkTouched(); })
            .Under(kBox).Size(Points(155, 55)).Name("check"),
        LabelRow("TEXT_CHECK_MISSION_NOW", 22, {0.5f, 0.5f}, 100).Under(8).Alias().Looks(Plain()).Anchor(0.5f, 0.5f),
    }, this);
    rootNode = n[kBox];
    questText_ = TextFor("MISSION_KINGDOM_NAME_5104");
    Refresh();
    HidePanel(false);
}

void QuestInProgressInfoPanel::checkTouched() {
    HidePanel(false);
    const CommonRuleData* rules = CurrentCommonRules();
    User* u = player();
    // Without rules the limit is 0, so a level of 0 or above goes to the quest panel. With a limit
    // of 10, level 9 opens the castle and level 10 the quests; a missing user also gets the quest
    // panel.
    const int64_t limit = rules ? rules->kingdom_quest_level_limit : 0;
    if (u && u->GetUserLevel() < limit) ShowCastlePanel();
    else ShowKingdomQuestPanel(isMissionShown_);
}

// Picks at random among the quests neither achieved nor rewarded. It returns 0 when there are no
// quests or one is broken, and -1 when quests exist but all are finished.
int16_t QuestInProgressInfoPanel::isOngoingKingdomMissionExist() const {
    const MissionManager* m = missions();
    const int32_t n = m ? m->GetKingdomQuestCount() : 0;
    if (n <= 0) return 0;
    int16_t candidates[kMaxCandidates] = {};
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const Mission* mission = m->GetByIndex(MISSION_REPEAT_KINGDOM, i);
        if (!mission) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mission is null, index: %d", LOG_SRC, i);
            return 0;
        }
        if (!mission->GetData()) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mission data is null, index: %d", LOG_SRC, i);
            return 0;
        }
        // Once the array is full, further quests are left out of the draw, but the loop still
        // checks them for missing rows.
        if (!mission->IsAchieved() && !mission->IsRewarded() && count < kMaxCandidates)
            candidates[count++] = mission->GetDataId();
    }
    // This must come before the draw, where a count of 0 would divide by zero.
    if (count == 0) return -1;
    return candidates[std::rand() % count];
}

void QuestInProgressInfoPanel::ShowPanel() {
    if (!box_) return;
    shownMissionId_ = isOngoingKingdomMissionExist();
    // With only finished quests the panel's visibility is left unchanged.
    if (shownMissionId_ == -1) return;
    UpdateUi(0);
    updateSubUi();
    setVisible(true);
    touchEnable(false);
}

void QuestInProgressInfoPanel::updateSubUi() {
    if (!notice_ || !box_) return;
    const eng::Size box = box_->contentSize();
    if (shownMissionId_ != 0) {
        isMissionShown_ = true;
        // The notice sits high to leave room for the quest line at mid-height; without a quest it
        // moves down to 0.54, near the middle.
        notice_->setPosition(eng::Vec2(box.width * 0.5f, box.height * 0.7f));
        noticeText_ = TextFor("TEXT_QUEST_PROGRESS_INFO_TITLE");
        const MissionManager* m = missions();
        const Mission* mission = m ? m->GetByDataId(shownMissionId_) : nullptr;
        if (mission && mission->GetData()) {
            // The text key is built from the data id, so 5104 gives MISSION_KINGDOM_NAME_5104. A
            // count of 3 with a goal of 10 adds "(3/10)" after the name.
            const std::string name =
                TextFor(TextFormat::Format("MISSION_KINGDOM_NAME_%d", int(shownMissionId_)));
            questText_ = TextFormat::Format("%s (%d/%d)", name, int(mission->GetProp().count()),
                                            int(mission->GetData()->repeatCount));
        }
        Refresh();
        return;
    }
    notice_->setPosition(eng::Vec2(box.width * 0.5f, box.height * 0.54f));
    noticeText_ = TextFor("TEXT_KINDOM_MISSION_NOT_ACCEPTED");
    // Cleared so that a quest shown earlier, or the text set in Init, doesn't stay under this
    // notice.
    questText_.clear();
    isMissionShown_ = false;
    Refresh();
}
