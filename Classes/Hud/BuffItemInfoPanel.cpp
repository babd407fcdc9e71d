/*
 * Shows a bonus's text and remaining time in a small box and closes it when the time runs out.
 * SetData stores the text, end time and kind, then ShowPanel forces a first UpdateUi before the
 * panel becomes visible. UpdateUi chooses by kind whether a time is shown, and showTime refreshes
 * the bindings made in Init, which read desc_, time_ and endTime_. Init must run first, as the
 * other steps return while the nodes are missing.
 */
#include "Classes/Hud/BuffItemInfoPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonRuleData.h"

namespace {

constexpr float kRefreshSeconds = 1;

// The frame image is drawn upside down; its labels are turned back.
void turnUpright(eng::Node* n) { n->setRotation(180); }

// The premium bonus counts down only once past the newcomer levels.
bool premiumCounts() {
    // The level test is the reverse of growingSupport() in the icon widget, so a newcomer sees the
    // bonus without a time.
    User* u = HudUser();
    World* w = HudWorld();
    const CommonRuleData* r = CurrentCommonRules();
    return u && w && r && u->GetUserLevel() >= r->growing_support_level && w->IsPremiumBuffOn();
}

}  // namespace

void BuffItemInfoPanel::Init(eng::Node* parent) {
    if (!parent || rootNode) return;
    AttachCounted(parent);
    enum { kBox };
    rootNode = BuildNodes(this, {
        SpriteRow("stage_box.png", {0.5f, 0.5f}, 100).Anchor(0.5f, 0.95f).Cascade().Tweak(turnUpright).Name("box")
            .Keep(box_),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 100).Scale(150, 75).Closes().Name("close"),
        LabelRow("", 19, {0.5f, 0.45f}, 100).Under(kBox).Color(255, 182, 0)
            .Align(eng::TextHAlignment::CENTER).Tweak(turnUpright).Name("description").Keep(descLabel_)
            .Text([this] { return desc_; })
            .LookOf([this] {
                // Shrunk to the widest text: a binding sets its text before its look.
                const float width = descLabel_->contentSize().width;
                // Text 240 wide is scaled by 180 / 240 = 0.75; text of 180 or less keeps its size.
                const float scale = width > kWidestText ? kWidestText / width : 1.0f;
                // With no end time there is no time line above, so the text moves to the middle of
                // the box.
                return Look().At(0.5f, endTime_ <= 0 ? 0.5f : 0.45f).Scale(scale);
            }),
        LabelRow("", 20, {0.5f, 0.82f}, 100).Under(kBox).Color(255, 255, 255).Tweak(turnUpright).Name("time")
            .Text([this] { return time_; }),
    }, this)[kBox];
    // Starts hidden, because ShowPanel returns early on a visible panel.
    HidePanel(false);
}

void BuffItemInfoPanel::SetData(const std::string& text, const eng::Vec2& position, int endTime, BuffItemType type) {
    if (!box_ || !descLabel_) return;
    endTime_ = endTime;
    type_ = type;
    desc_ = text;
    const eng::Size boxSize = box_->contentSize();
    box_->setPosition(eng::Vec2(position.x - 0.07f * boxSize.width, position.y - 0.75f * boxSize.height));
    // Needed here because showTime skips its refresh when the time text is unchanged, which would
    // leave the old description on screen.
    Refresh();
    ShowPanel();
}

void BuffItemInfoPanel::ShowPanel() {
    if (!rootNode || isVisible() || closed_) return;
    // A full second is passed so the first call gets through the once-a-second gate and the time
    // is filled in before the panel appears.
    UpdateUi(kRefreshSeconds);
    if (closed_) return;
    setVisible(true);
    touchEnable(true);
}

void BuffItemInfoPanel::showTime(const std::string& text) {
    if (text == time_) return;
    time_ = text;
    Refresh();
}

void BuffItemInfoPanel::close() {
    // Set before the slot is closed, so ShowPanel, which can reach this through UpdateUi, sees it
    // and does not make the panel visible.
    closed_ = true;
    CloseSlot();
}

void BuffItemInfoPanel::UpdateUi(float dt) {
    if (!rootNode || closed_) return;
    elapsed_ += dt;
    switch (type_) {
        case BUFF_ITEM_TYPE_PARTY:
        case BUFF_ITEM_TYPE_TEMPLE_BLESSING: showTime(""); return;
        case BUFF_ITEM_TYPE_PREMIUM:
            if (!premiumCounts()) {
                showTime("");
                return;
            }
            break;
        // This kind returns before the clock is subtracted, so its text stays fixed while the
        // panel is open.
        case BUFF_ITEM_TYPE_GUILD_OCCUPATION:
            // The seconds the territory had left at the opening.
            showTime(GameLogic::GetTimeInfo(endTime_));
            return;
        case BUFF_ITEM_TYPE_ADS_BOOST:
            // Caught before the countdown, where an end time of 0 would read as run out and close
            // the panel.
            if (endTime_ == 0) {
                showTime("");
                return;
            }
            break;
        default: break;
    }
    if (elapsed_ < kRefreshSeconds) return;
    const int64_t left = int64_t(endTime_) - CurrentServerTime();
    if (left <= 0) {
        showTime("");
        close();
        return;
    }
    showTime(GameLogic::GetTimeInfo(left));
    // Keeps the remainder: 1.2 seconds leaves 0.2 towards the next refresh, so the rhythm does not
    // drift.
    elapsed_ -= kRefreshSeconds;
}
