/*
 * Plays a timed gauge and then sends the request stored with it. Init builds the mask, an icon and
 * a caption for each kind, and the bar, all hidden. SetAction stores the kind with three plain
 * numbers and restarts the bar; when the bar is full, actionRequest turns those numbers into the
 * fields of that kind's request and hides the panel.
 */
#include "Classes/Upgrade/ActionProgressEffectPanel.h"

#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/CraftingMessages.h"
#include "Classes/Net/Messages/EquipmentTransformMessages.h"
#include "Classes/Net/Messages/PrivateStoreMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/ProgressTimer.h"

namespace {
// One kind's picture and caption alias. The position in the table is the kind's number, so its
// order has to match the cases in actionRequest.
struct GaugeKind {
    const char* icon;
    const char* caption;
};
// By kind; the craft icon sits in the circle's middle, the others a little right of it.
const GaugeKind kGaugeKinds[ActionProgressEffectPanel::kKindCount] = {
    {"gauge_icon1.png", "ACTION_PROGRESS_ENHANCE"},
    {"gauge_icon1.png", "ACTION_PROGRESS_ENHANCE"},
    {"gauge_icon1.png", "ACTION_PROGRESS_ENHANCE"},
    {"gauge_icon1.png", "ACTION_PROGRESS_COMPOSE"},
    {"gauge_icon2.png", "ACTION_PROGRESS_CRAFT"},
};
constexpr int kCraft = 4;
}  // namespace

void ActionProgressEffectPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    setCascadeOpacityEnabled(true);
    AttachCounted(parent);
    enum { kMask, kCircle, kBox };
    std::vector<NodeRow> rows{
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0).Name("mask"),
        SpriteRow("gauge_circle.png", {0.38f, 0.5f}, 100).Under(kMask).Name("circle"),
        NineSliceRow("gauge_box.png", Points(130, 46), {0.38f, 0.42f}, 100).Under(kMask).Name("captionBox"),
    };
    for (int k = 0; k < kKindCount; ++k) {
        // Only the running kind's icon and caption show.
        auto running = [this, k] { return k == kind_; };
        rows.push_back(SpriteRow(kGaugeKinds[k].icon, {k == kCraft ? 0.5f : 0.53f, 0.5f}, 100).Under(kCircle)
                           .Hidden().Shown(running).Name("icon" + std::to_string(k)));
        rows.push_back(LabelRow(kGaugeKinds[k].caption, 19, {0.49f, 0.5f}, 100).Under(kBox).Alias()
                           .Color(230, 223, 197).Align(eng::TextHAlignment::CENTER).Hidden().Shown(running)
                           .Name("caption" + std::to_string(k)));
    }
    rootNode = BuildNodes(this, rows, this)[kMask];
    // The bar is no row of its own: it hangs on the built mask, so it can only be made after
    // BuildNodes.
    if (rootNode)
        bar_.Init(rootNode, "gauge_frame.png", "gauge_frameback.png", "gauge_gauge.png",
                  FractionOf(rootNode, 0.54f, 0.5f), 99, 0, eng::Color3B(255, 255, 255), eng::Color4B::BLACK);
    HidePanel(false);
}

void ActionProgressEffectPanel::SetAction(int8_t kind, int64_t a, int64_t b, int64_t c) {
    if (!IsKind(kind)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid action progress type:%d", LOG_SRC, int(kind));
        return;
    }
    kind_ = kind;
    a_ = a;
    b_ = b;
    c_ = c;
    // Has to follow the new kind_, which the icons and captions compare themselves with to decide
    // whether they show.
    Refresh();
    if (eng::ProgressTimer* timer = bar_.bar()) {
        bar_.SetBarPercentage(0);
        // Drops the earlier fill together with the call waiting at its end; otherwise both calls
        // would run, and each would send whatever values are stored by then.
        timer->stopAllActions();
        timer->runAction(eng::Sequence::make(eng::ProgressFromTo::create(kSeconds, 0, 100),
                                             eng::Call::create([this] { actionRequest(); })));
    }
    ShowPanel();
}

void ActionProgressEffectPanel::actionRequest() {
    // The meaning of the three numbers depends on the kind. SetAction(4, 1, 20, 3) sends 1 as 8
    // bits, 20 as 16 and 3 as 32. Kinds 1 and 2 share a request: the first fills the piece field
    // and zeroes the item fields, the second does the reverse.
    switch (kind_) {
        case 0: SendGameRequest(kEnhanceEquipmentReq, a_, int8_t(int16_t(b_)), uint8_t(0)); break;
        case 1: SendGameRequest(kUpgradeTranscendReq, a_, b_, int16_t(0), int32_t(0)); break;
        case 2: SendGameRequest(kUpgradeTranscendReq, a_, int64_t(0), int16_t(b_), int32_t(c_)); break;
        case 3: SendGameRequest(kEquipmentComposeReq, a_, b_); break;
        case kCraft: SendGameRequest(kExchangeCraftItemReq, int8_t(a_), int16_t(b_), int32_t(c_)); break;
        default: break;
    }
    PanelManager::GetInstance()->HidePanel(PanelType::ActionProgressEffectPanel);
}
