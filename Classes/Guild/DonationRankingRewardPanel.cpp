/*
 * Builds the reward window once, fills its list with four identical framed rows and leaves it
 * hidden until ShowPanel.
 */
#include "Classes/Guild/DonationRankingRewardPanel.h"

#include "Classes/Panels/PanelKit.h"
#include "platform/engine/ListView.h"

namespace donation_reward {
constexpr int kZ = 100;
constexpr int kPopupZ = 120;
}  // namespace donation_reward

void DonationRankingRewardPanel::Init(eng::Node* parent) {
    using namespace donation_reward;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, kZ);
    eng::Node* window = nullptr;
    eng::ui::ListView* list = nullptr;
    // Positions of the entries below, in the same order, for Under(). The root comes first here
    // and the mask hangs under it, so both go with the root.
    enum { kRoot, kMask, kWindow, kBar, kFrame, kTitle, kClose, kList };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(SizeOf(parent), {0, 0}, kZ).Anchor(0, 0).Name("root"),
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 110).Under(kRoot),
        NineSliceRow("hide_window.png", Points(550, 500), {0.5f, 0.49f}, 110).Under(kRoot).Cascade().Keep(window)
            .Name("window"),
        NineSliceRow("public_window03sub.png", Points(550, 75), {0.5f, 1}, kZ).Under(kWindow).Anchor(0.5f, 1),
        NineSliceRow("help_window.png", Points(550, 500), {0.5f, 0.5f}, kZ).Under(kWindow),
        LabelRow("TEXT_TEMPLE_REWARD", 36, {0.5f, 0.917f}, kZ).Under(kWindow).Alias().Outline().Name("title"),
        ButtonRow("button_exit.png", {0.988f, 0.99f}, kPopupZ, [this](eng::ui::Button*) { PanelBase::HidePanel(false); })
            .Under(kWindow).Sound(Click::Popup).Name("close"),
        ListRow(Points(500, 450), {0.5f, 0.385f}, kZ).Under(kWindow).Anchor(0.5f, 0.5f).Margin(11)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Keep(list).Name("rewards"),
    }, this);
    // window and list are set through Keep() while the nodes are built. Both are checked before
    // the pool uses the list.
    if (!KeepRoot(n[kRoot], window && list, "donation reward window", LOG_SRC)) return;
    // Four rows of 90 with gaps of 11 take 4 * 90 + 3 * 11 = 393, which fits the list's height of
    // 450.
    rows_.Build(kRows, {LayoutRow("mail_window.png", Points(490, 90), {0, 0}, 0).SlicedBackground().Name("reward")});
    rows_.Into(list);
    // All rows are put to use at once, with no fill callback, as they carry no data of their own.
    rows_.Refill(rows_.Size(), nullptr);
    HidePanel(false);
}
