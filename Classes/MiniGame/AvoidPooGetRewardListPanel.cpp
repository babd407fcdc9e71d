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
    rows_.Build(kRowCount, RewardLineRows("public_box1.png", "public_equipbox1.png", "count", 100));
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
    if (!handling_) return;
    MiniGameRewards rewards;
    if (!ReadMiniGameRewards(*handling_, rewards)) return;
    std::vector<const ClientGamePacket::RewardAttachmentInfo*> granted;
    for (const auto& r : rewards)
        if (r.amount() != 0) granted.push_back(&r);
    rows_.Refill(granted.size(), [&](eng::ui::Widget*, size_t row) {
        const auto& r = *granted[row];
        updateWidget(int(row), RewardAttachmentType(r.type()), EquipmentType(r.subKind()), r.dataId(), r.amount());
    });
}

void AvoidPooGetRewardListPanel::updateWidget(int row, RewardAttachmentType type, EquipmentType equipment,
                                              int16_t dataId, int64_t value) {
    eng::ui::Widget* w = rows_.At(size_t(row));
    auto* name = FindNamed<eng::Label>(w, "name");
    auto* count = FindNamed<eng::Label>(w, "count");
    if (value == 0 || !name || !count) return;
    w->setVisible(true);
    float scale = 1.0f;
    TakeIconFrame(FindNamed<eng::Sprite>(w, "icon"), GameLogic::GetRewardAttachmentIconInfo(type, equipment, dataId,
                                                                                            &scale));
    TextManager* tm = TextManager::GetInstance();
    name->setText(tm->GetTextData(GameLogic::GetRewardAttachmentNameAlias(type, equipment, dataId)));
    count->setText(TextFormat::Format(tm->GetTextData("COMMON_COUNTING_FORMAT"), value));
}
