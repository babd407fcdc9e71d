/*
 * Steps through won enhancement levels, one animation for each tap. SetData stores the range and
 * marks it fresh, showing the panel plays the first step, and the tap handler plays the next or
 * closes. The labels read current_ through their bindings, so runAnimationAction moves the counter
 * first and then refreshes them.
 */
#include "Classes/Upgrade/EnhancementEffectPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Classes/Player/GameLogic.h"

namespace {
// The two lists differ only by the step numbers: a fresh run hides the first, later steps hide
// both the texts and the numbers.
const std::vector<std::string> kDesc = {"caption", "icon", "name"};
const std::vector<std::string> kTexts = {"caption", "icon", "name", "before", "after"};
}  // namespace

void EnhancementEffectPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    std::vector<NodeRow> rows = CelebrationRows(Points(1280, 720), "tap", "eff_reinforce", "effect");
    // Starts inactive and is enabled by the timeline once the texts are up, so a tap cannot skip a
    // step still being animated.
    rows[kCelebrationTap].Inactive().Acts([this](eng::ui::Button*) {
        if (current_ < target_) return runAnimationAction();
        // The event is handled before this returns (the controller's fan-out is synchronous);
        // the panel is only hidden here and freed at the frame's end.
        if (postDone_) PostClientEvent(ClientEvent::EnhancementEffectDoneEvent);
        CloseSlot();
    });
    AddRows(rows, {
        LabelRow("ENHANCE_SUCCESS", 35, {0.5f, 0.8f}, 100).Alias().Color(255, 251, 176)
            .Outline(eng::Color4B::BLACK, -1).Align(eng::TextHAlignment::CENTER).Name("caption"),
        SpriteRow("paladin.png", {0.5f, 0.5f}, 100).Name("icon").Image([this] { return icon_; }),
        LabelRow("reward desc x 100", 30, {0.5f, 0.39f}, 100).Outline().Align(eng::TextHAlignment::CENTER)
            .Name("name").Text([this] { return name_; }),
        LabelRow("8", 40, {0.45f, 0.29f}, 100).Looks(Title()).Name("before")
            .Text([this] { return std::to_string(current_ - 1); }),
        LabelRow("9", 40, {0.55f, 0.29f}, 100).Looks(Title()).Color(0, 255, 255).Name("after")
            .Text([this] { return std::to_string(current_); }),
    }, kCelebrationBox);
    rootNode = BuildNodes(this, rows, this)[kCelebrationRoot];
}

// Prepares the data without playing it. Name, icon and numbers reach their nodes at the refresh in
// runAnimationAction; only the icon's scale is set here, directly on the node.
void EnhancementEffectPanel::SetData(int32_t rewardType, int32_t equipmentType, int16_t dataId, int64_t before,
                                     int64_t after, bool postDone) {
    const auto kind = RewardAttachmentType(rewardType);
    const auto type = EquipmentType(equipmentType);
    const std::string alias = GameLogic::GetRewardAttachmentNameAlias(kind, type, dataId);
    name_ = alias.empty() ? std::string() : TextFor(alias);
    target_ = after;
    postDone_ = postDone;
    // Holds the step before the first one shown, as playing adds one. With before 3 and after 5,
    // the first play shows 3 and 4, a tap shows 4 and 5, and the next tap finds 5 not below 5 and
    // closes.
    current_ = before;
    fresh_ = true;
    float scale = 1.0f;
    icon_ = GameLogic::GetRewardAttachmentIconInfo(kind, type, dataId, &scale);
    if (eng::Node* icon = Named("icon")) icon->setScale(scale);
    // The numbers stay: a fresh effect shows them from its start.
    Timeline().At(0).Hide(kDesc).Disable({"tap"}).RunBeside(this);
}

void EnhancementEffectPanel::runAnimationAction() {
    ++current_;
    Refresh();
    // The last step's texts go until this step's come, the tap with them.
    Timeline().At(0).Hide(fresh_ ? kDesc : kTexts).Disable({"tap"}).From("effect", 0.5f, 0.5f)
        .Play("effect", "eff_reinforce").At(0.17f).Show(kTexts).Enable({"tap"}).Run(this);
    // Cleared only after the timeline has chosen its list; from here on, showing the panel again
    // does not advance the counter.
    fresh_ = false;
}
