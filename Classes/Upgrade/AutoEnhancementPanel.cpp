/*
 * Lets the player set a target step for one held piece and sends a single request for the whole
 * run. Show picks the piece and the first target, and updatePanel reads the current step, the
 * maximum and the name from the piece. The plus and minus buttons move the target between those
 * limits. Each answer to a run refreshes the values, and the window closes once the piece has
 * reached the target.
 */
#include "Classes/Upgrade/AutoEnhancementPanel.h"

#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/PrivateStoreMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Upgrade/UpgradePieces.h"

using upgrade_pieces::Held;

void AutoEnhancementPanel::Init(eng::Node* parent) {
    AttachAt(parent, 110);
    // These are positions in the row list below, as are the plain 11 and 13 given to Under for the
    // button captions. A row added or removed above them shifts the numbers, and captions would
    // land on the wrong parent.
    enum { kMask, kEdge, kWindow, kTargetBox = 5 };
    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 0),
        NineSliceRow("window_edge.png", Points(511, 470), {0.5f, 0.5f}, 0),
        NineSliceRow("popup_window1.png", Points(495, 454), {0.5f, 0.5f}, 0).Name("window"),
        NineSliceRow("popup_window2.png", Points(481, 372), {0.5f, 0.58f}, 0).Under(kWindow),
        LabelRow("AUTO_ENHANCEMENT", 34, {0.5f, 0.9f}, 0).Under(kWindow).Alias().Color(255, 187, 0).Outline()
            .Align(centre),
        NineSliceRow("popup_subbox.png", Points(172, 49), {0.5f, 0.415f}, 0).Under(kWindow),
        LabelRow("", 25, {0.5f, 0.5f}, 0).Under(kTargetBox).Color(233, 193, 148).Align(centre, middle).Name("target")
            .Text([this] { return std::to_string(int(target_)); }),
        ButtonRow("public_minus1.png", {0.24f, 0.415f}, 0, [this](eng::ui::Button*) {
            // The target stays at least one step above the current one. At step 4 with target 6,
            // one tap gives 5; then 4 + 1 < 5 fails and the button is disabled.
            if (current_ + 1 < target_) {
                --target_;
                Refresh();
            }
        }).Under(kWindow).Name("minus").Enabled([this] { return current_ + 1 < target_; }),
        ButtonRow("public_plus1.png", {0.76f, 0.415f}, 0, [this](eng::ui::Button*) {
            if (target_ < max_) {
                ++target_;
                Refresh();
            }
        }).Under(kWindow).Name("plus").Enabled([this] { return target_ < max_; }),
        LabelRow("", 20, {0.5f, 0.565f}, 0).Under(kWindow).Outline().Align(centre, middle).Name("name")
            .Text([this] { return name_; }).Lang(LongTextLanguages(), Look().At(0.5f, 0.55f).Box(Points(200, 45))),
        LabelRow("TARGET_EQUIPMENT_STEP", 25, {0.5f, 0.28f}, 0).Under(kWindow).Alias().Outline().Align(centre),
        ButtonRow("public_button7.png", {0.35f, 0.1f}, 0, [this](eng::ui::Button*) { HidePanel(false); })
            .Under(kWindow).Name("close"),
        LabelRow("CLOSE", 24, {0.5f, 0.5f}, 0).Under(11).Alias().Outline().Align(centre, middle),
        ButtonRow("public_button6.png", {0.65f, 0.1f}, 0, [this](eng::ui::Button*) { start(); })
            .Under(kWindow).Sound(Click::None).Name("start"),
        LabelRow("CHARACTER_TAB_ENHANCEMENT", 24, {0.5f, 0.5f}, 0).Under(13).Alias().Outline().Align(centre, middle),
    }, this);
    rootNode = n[kWindow];
    if (rootNode) icon_.Init(rootNode, "public_equipbox1.png", FractionOf(rootNode, 0.5f, 0.71f), 1.0f);
    HidePanel(false);
}

void AutoEnhancementPanel::Show(long long instanceId) {
    instanceId_ = instanceId;
    Equipment* piece = Held(instanceId);
    if (!piece) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,equipment is null, instanceId:%lld", LOG_SRC, instanceId);
        return;
    }
    current_ = 0;
    max_ = 0;
    // The target is set here and not in updatePanel, so the refresh after an answer keeps the step
    // the player picked.
    target_ = int8_t(piece->GetEnhancementStep() + 1);
    ShowPanel();
}

void AutoEnhancementPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    // Filled before it becomes visible, so the window does not open with the previous piece's
    // values.
    updatePanel();
    setVisible(true);
    touchEnable(true);
}

// Rereads the piece and leaves target_ alone. When the piece is no longer held, the values of the
// last refresh stay.
void AutoEnhancementPanel::updatePanel() {
    Equipment* piece = Held(instanceId_);
    if (!piece) return;
    const EquipmentProperty prop = piece->GetProp();
    current_ = prop.enhancement();
    icon_.UpdateProp(prop);
    const EquipmentEnhancementInfo info = GameLogic::GetEquipmentEnhancementInfo(prop);
    max_ = int8_t(info.max_step);
    const std::string text = info.name_alias.empty() ? std::string() : TextFor(info.name_alias);
    name_ = TextFormat::Format("+%d %s", int(current_), text);
    Refresh();
}

void AutoEnhancementPanel::start() {
    if (!GameLogic::CheckEquipmentEnhancement(instanceId_)) return;
    if (!Held(instanceId_)) return;
    // The same request serves the single step of the progress gauge, which sends 0 as its last
    // value. A run sends 1 there and its target as the step.
    SendGameRequest(kEnhanceEquipmentReq, instanceId_, target_, uint8_t(1));
}

// Handed by the enhance tab.
const PanelHear<AutoEnhancementPanel> AutoEnhancementPanel::kHears[] = {
    {Asked(GameMessage::EnhanceEquipmentRes), &AutoEnhancementPanel::onEnhanced},
};

PanelHearsSpan AutoEnhancementPanel::Hearing() { return PanelHearsOf(kHears); }

// Shown only: a hidden window has no run to follow.
void AutoEnhancementPanel::onEnhanced(const PacketBase&) {
    if (!isVisible()) return;
    updatePanel();
    Equipment* piece = Held(instanceId_);
    // The comparison uses the piece's own step, not the answer's body. With target 7 and the piece
    // at 5, the window stays open showing the new step, and the player can start again.
    if (piece && piece->GetEnhancementStep() >= target_) HidePanel(false);
}
