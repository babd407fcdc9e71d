#include "Classes/Upgrade/EnhancementEffectPanel.h"

#include <string>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/FigureServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Classes/Player/GameLogic.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {
const char kAnimation[] = "eff_reinforce";
const char kTransparent[] = "transparent_10x10.png";
}  // namespace

void EnhancementEffectPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    enum { kRoot, kMask, kBox };
    const eng::Color4B black = eng::Color4B::BLACK;
    BuiltNodes n = BuildNodes(this, {
        GroupRow(VisibleSize(), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Cascade(),
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 10).Under(kRoot).Name("mask"),
        NineSliceRow(kTransparent, Points(1280, 720), {0.5f, 0.5f}, 110).Under(kRoot).Name("box"),
        LabelRow("ENHANCE_SUCCESS", 35, {0.5f, 0.8f}, 100).Under(kBox).Alias().Color(255, 251, 176).Outline(black, -1)
            .Align(eng::TextHAlignment::CENTER).Name("caption").Shown([this] { return view_.desc; }),
        SpriteRow("paladin.png", {0.5f, 0.5f}, 100).Under(kBox).Name("icon").Image([this] { return view_.icon; })
            .Shown([this] { return view_.desc; }),
        LabelRow("reward desc x 100", 30, {0.5f, 0.39f}, 100).Under(kBox).Outline().Align(eng::TextHAlignment::CENTER)
            .Name("name").Text([this] { return view_.name; }).Shown([this] { return view_.desc; }),
        LabelRow("8", 40, {0.45f, 0.29f}, 100).Under(kBox).Outline(black, 2).Name("before")
            .Text([this] { return view_.before; }).Shown([this] { return view_.steps; }),
        LabelRow("9", 40, {0.55f, 0.29f}, 100).Under(kBox).Color(0, 255, 255).Outline(black, 2).Name("after")
            .Text([this] { return view_.after; }).Shown([this] { return view_.steps; }),
        ButtonRow(kTransparent, {0.5f, 0.5f}, 110, [this](eng::ui::Button*) { tapped(); })
            .Under(kRoot).Size(VisibleSize()).Anchor(0.5f, 0.5f).Pressed(kTransparent).Disabled(kTransparent)
            .Name("tap"),
    }, this);
    rootNode = n[kRoot];
    if (auto* tap = n.Get<eng::ui::Button>("tap")) tap->setEnabled(false);
}

void EnhancementEffectPanel::SetData(int32_t rewardType, int32_t equipmentType, int16_t dataId, int64_t before,
                                     int64_t after, bool postDone) {
    if (auto* tap = Named<eng::ui::Button>("tap")) tap->setEnabled(false);
    const auto kind = RewardAttachmentType(rewardType);
    const auto type = EquipmentType(equipmentType);
    const std::string alias = GameLogic::GetRewardAttachmentNameAlias(kind, type, dataId);
    view_.name = alias.empty() ? std::string() : TextManager::GetInstance()->GetTextData(alias);
    view_.desc = false;
    target_ = after;
    postDone_ = postDone;
    current_ = before;
    fresh_ = true;
    float scale = 1.0f;
    view_.icon = GameLogic::GetRewardAttachmentIconInfo(kind, type, dataId, &scale);
    if (auto* icon = Named<eng::Sprite>("icon")) icon->setScale(scale);
    Refresh();
}

void EnhancementEffectPanel::ShowPanel() {
    if (!rootNode) return;
    UpdateUi(0);
    // Each SetData plays once: showing again would step past its numbers.
    if (fresh_) runAnimationAction();
    fresh_ = false;
    setVisible(true);
    touchEnable(true);
}

void EnhancementEffectPanel::updateStepNumberText() {
    view_.before = std::to_string(current_);
    view_.after = std::to_string(current_ + 1);
    ++current_;
    Refresh();
}

void EnhancementEffectPanel::runAnimationAction() {
    updateStepNumberText();
    if (!effect_ && rootNode) {
        if (skel::SkeletonNode* sk = CreateFigureSkeleton(std::string(kAnimation) + ".skel",
                                                          std::string(kAnimation) + ".atlas.txt", 1.0f, true)) {
            sk->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            sk->setName("effect");
            rootNode->addChild(sk, 50);
            effect_ = sk;
        }
    }
    if (effect_) effect_->setPosition(FractionOf(rootNode, 0.5f, 0.5f));
    Timeline().At(0).Play("effect", kAnimation).At(kDescDelay).Call([this] { appearDesc(); }).Run(this);
}

void EnhancementEffectPanel::appearDesc() {
    view_.desc = view_.steps = true;
    Refresh();
    if (auto* tap = Named<eng::ui::Button>("tap")) tap->setEnabled(true);
}

void EnhancementEffectPanel::hideDesc() {
    view_.desc = view_.steps = false;
    Refresh();
    if (auto* tap = Named<eng::ui::Button>("tap")) tap->setEnabled(false);
}

void EnhancementEffectPanel::tapped() {
    if (current_ < target_) {
        hideDesc();
        runAnimationAction();
        return;
    }
    // The event is handled before this returns (the controller's fan-out is
    // synchronous); the panel is only hidden here and freed at the frame's end.
    if (postDone_) PostClientEvent(ClientEvent::EnhancementEffectDoneEvent);
    CloseSlot();
}
