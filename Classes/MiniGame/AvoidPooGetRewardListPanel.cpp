/*
 * Builds the result window once, hidden, with a fixed set of list rows, and later fills it from a
 * packet. finished parks the packet in handling_, calls UpdateUi on the same stack and clears the
 * pointer again, so no packet is kept past the call. UpdateUi turns the rewards into lines_, from
 * which the rows take their texts by index, through bindings made in Init.
 */
#include "Classes/MiniGame/AvoidPooGetRewardListPanel.h"

#include "Classes/MiniGame/FallingObject.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/GameLogic.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Widget.h"

void AvoidPooGetRewardListPanel::Init(eng::Node* parent) {
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 130);
    // Positions in the list below, which Under() refers to: root is 0, window 1, and the 6 given
    // for the confirm label is the button. A row put in between shifts those after it.
    enum { kRoot, kWindow };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(SizeOf(parent), {0, 0}, 100).Name("root"),
        NineSliceRow("public_window01.png", Points(526, 586), {0.5f, 0.485f}, 110).Cascade().Name("window"),
        NineSliceRow("public_window01sub.png", Points(504, 568), {0.5f, 0.5f}, 0).Under(kWindow),
        NineSliceRow("public_window03sub.png", Points(504, 60), {0.5f, 0.929f}, 0).Under(kWindow),
        LabelRow("POPUP_TITLE_SHOW_DECOMPOSED_MATERIAL", 34, {0.5f, 0.93f}, 100).Under(kWindow).Alias()
            .Color(255, 255, 255).Name("title"),
        ListRow(Points(510, 430), {0.5f, 0.51f}, 100).Under(kWindow).Anchor(0.5f, 0.5f).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).ScrollBar(5, OfParent(0.015f, 0.001f)).Name("list"),
        ButtonRow("public_button6.png", {0.5f, 0.085f}, 100, [this](eng::ui::Button*) {
            HidePanel(false);
            // Frees the game panel and this window with it (deferred).
            PanelManager::GetInstance()->HidePanel(PanelType::AvoidPooMapPanel);
        }).Under(kWindow).Sound(Click::Button).Name("confirm"),
        LabelRow("CONFIRMATION", 24, {0.5f, 0.5f}, 100).Under(6).Alias().Looks(Caption()).Name("confirmLabel"),
    }, this);
    rootNode = n[kRoot];
    rows_.Into(n.Get<eng::ui::ListView>("list"));
    // Template of one line. Its texts are bound to lines_ before Build makes the rows from it, so
    // the order of lines_ is the order on screen.
    std::vector<NodeRow> line = RewardLineRows("public_box1.png", "public_equipbox1.png", "count", 100);
    // The line's name and count labels, its fourth and fifth rows.
    line[3].Text(OfRow(lines_, &Line::name));
    line[4].Text(OfRow(lines_, &Line::count));
    rows_.Build(kRowCount, line);
    HidePanel(false);
}

const PanelHear<AvoidPooGetRewardListPanel> AvoidPooGetRewardListPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::FinishMiniGameRes), &AvoidPooGetRewardListPanel::finished},
};

PanelHearsSpan AvoidPooGetRewardListPanel::Hearing() { return PanelHearsOf(kHears); }

void AvoidPooGetRewardListPanel::finished(const PacketBase& packet) {
    handling_ = &packet;
    UpdateUi(0);
    handling_ = nullptr;
}

void AvoidPooGetRewardListPanel::UpdateUi(float) {
    // A call from outside finished has no packet and leaves the rows as they are.
    if (!handling_) return;
    MiniGameRewards rewards;
    // An answer that cannot be read keeps the former lines, since they are cleared further down.
    if (!ReadMiniGameRewards(*handling_, rewards)) return;
    TextManager* tm = TextManager::GetInstance();
    lines_.clear();
    for (const auto& r : rewards) {
        // Amounts of 5, 0 and 3 give two lines, with the third reward on row 1.
        if (r.amount() == 0) continue;
        const auto type = RewardAttachmentType(r.type());
        const auto equipment = EquipmentType(r.subKind());
        const int16_t dataId = r.dataId();
        const int64_t value = r.amount();
        Line line;
        line.icon = GameLogic::GetRewardAttachmentIconInfo(type, equipment, dataId, nullptr);
        line.name = tm->GetTextData(GameLogic::GetRewardAttachmentNameAlias(type, equipment, dataId));
        line.count = TextFormat::Format(tm->GetTextData("COMMON_COUNTING_FORMAT"), value);
        lines_.push_back(line);
    }
    // The icons are the sprite cache's frames, which no row binding reads.
    rows_.Refill(lines_.size(), [this](eng::ui::Widget* row, size_t i) {
        // i counts lines_, not the packet's entries, so the icon fits the texts of the same row.
        TakeIconFrame(FindNamed<eng::Sprite>(row, "icon"), lines_[i].icon);
    });
}
