#include "Classes/Costume/CostumeAbilityInfoPanel.h"

#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Costume/CostumeLooks.h"
#include "Classes/Costume/CostumeStats.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/User.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CostumeTables.h"
#include "framework/Base/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"

namespace costume_ability_popup {

constexpr int kZ = 110;
constexpr int kWidgetZ = 100;

}  // namespace costume_ability_popup

CostumeAbilityInfoPanel::~CostumeAbilityInfoPanel() {
    for (CostumeAbilityRow& r : rows_)
        if (r.layout) r.layout->release();
}

bool CostumeAbilityInfoPanel::Build(eng::Node* parent) {
    using namespace costume_ability_popup;
    backKeyBlocked = true;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 120);
    enum { kContent, kMask, kWindow, kStrip, kEdge, kClose, kTitle, kList };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(VisibleSize(), {0, 0}, kWidgetZ).Name("content"),
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.556f}, kZ),
        NineSliceRow("public_window01.png", Points(950, 560), {0.5f, 0.5f}, kZ).Cascade().Name("window"),
        NineSliceRow("public_window03sub.png", Points(950, 560 * 0.15f), {0.5f, 1.0f}, 0).Under(kWindow)
            .Anchor(0.5f, 1),
        NineSliceRow("window_edge.png", Points(950, 560), {0.5f, 0.5f}, 0).Under(kWindow),
        ButtonRow("button_exit.png", {0.988f, 0.99f}, 120, [this](eng::ui::Button*) { HidePanel(false); })
            .Under(kWindow).Sound(Click::Popup).Name("close"),
        LabelRow("COMMON_TEXT_SHOW_DETAIL", 36, {0.5f, 0.917f}, kWidgetZ).Under(kWindow).Alias().Anchor(0.5f, 0.5f)
            .Outline().Name("title"),
        ListRow(Points(910, 450), {0.5f, 0.4382f}, kWidgetZ).Under(kWindow).Margin(10)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Keep(list_).Name("list"),
    }, this);
    rootNode = n[kContent];
    if (list_) {
        list_->setScrollBarEnabled(true);
        list_->setScrollBarAutoHide(false);
        list_->setScrollBarWidth(10);
        list_->setScrollBarColor(eng::Color3B(245, 239, 223));
        list_->setScrollBarPositionFromCorner(eng::Vec2(0, 0.0001f * (rootNode ? rootNode->contentSize().height : 0)));
    }
    const bool built = rootNode && list_ && buildRows();
    // Hidden on failure too: a half-built popup left up would neither
    // swallow touches nor close.
    PanelBase::HidePanel(false);
    return built;
}

bool CostumeAbilityInfoPanel::buildRows() {
    using namespace costume_ability_popup;
    const CommonData* data = GameData::GetInstance()->GetCommonData();
    const int count = data ? GetCostumeDataSize(*data) : 0;
    for (int i = 0; i < count; ++i) {
        const CostumeData* costume = GetCostumeDataByIndex(*data, i);
        if (!costume) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,costume data is null, index: %d", LOG_SRC, i);
            return false;
        }
        if (!costume->onOffSetting) continue;
        const CostumeAbilityData* ability = GetCostumeAbilityData(*data, costume->dataId);
        if (!ability) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,ability data is null, id: %d", LOG_SRC, int(costume->dataId));
            return false;
        }
        const int16_t id = costume->dataId;
        BuiltNodes r;
        CostumeAbilityRow row;
        row.layout = BuildKeptRow({
            LayoutRow("mail_window.png", Points(900, 55), {0, 0}, 0).Name("abilityRow" + std::to_string(id)),
            LabelRow(costume->nameAlias, 20, {0.015f, 0.5f}, kWidgetZ).Under(0).Alias().Anchor(0, 0.5f)
                .Color(247, 178, 57).Outline().Name("name"),
            LabelRow("", 20, {0.27f, 0.5f}, kWidgetZ).Under(0).Anchor(0, 0.5f).Color(248, 232, 189).Outline()
                .Name("ability0"),
            LabelRow("", 20, {0.57f, 0.5f}, kWidgetZ).Under(0).Anchor(0, 0.5f).Color(248, 232, 189).Outline()
                .Name("ability1"),
            ButtonRow("public_button2.png", {0.93f, 0.5f}, kWidgetZ, [id](eng::ui::Button*) {
                const CommonData* tables = GameData::GetInstance()->GetCommonData();
                if (const CostumeData* c = tables ? GetCostumeData(*tables, id) : nullptr) TryOn(*c);
            }).Under(0).Size(Points(100, 50)).Tag(id).Sound(Click::Popup).Name("tryOn"),
            LabelRow("COMMON_TEXT_SEE", 20, {0.5f, 0.5f}, kWidgetZ).Under(4).Alias().Anchor(0.5f, 0.5f).Outline(),
        }, this, r);
        if (!row.layout) return false;
        row.dataId = id;
        row.nameLabel = dynamic_cast<eng::Label*>(r[1]);
        row.abilityLabels[0] = dynamic_cast<eng::Label*>(r[2]);
        row.abilityLabels[1] = dynamic_cast<eng::Label*>(r[3]);
        row.tryOnButton = dynamic_cast<eng::ui::Button*>(r[4]);
        const std::vector<size_t> given = CostumeStatsGiven(ability->stat, 2);
        for (size_t k = 0; k < given.size(); ++k) {
            if (!row.abilityLabels[k]) continue;
            row.abilityLabels[k]->setText(CostumeStatLine(ability->stat, given[k], " "));
            row.abilityLabels[k]->setVisible(true);
        }
        list_->pushBack(row.layout);
        rows_.push_back(row);
    }
    return true;
}

void CostumeAbilityInfoPanel::ShowPanel() { ShowAsModal(); }

void CostumeAbilityInfoPanel::TryOn(const CostumeData& costume) {
    using namespace costume_ability_popup;
    User* user = HudUser();
    EquipmentManager* pieces = user ? user->GetEquipmentManager() : nullptr;
    if (!user || !pieces) return;
    const WornLooks looks = PlayerWornLooks(*user);
    ShowRankerDetail("POPUP_COSTUME_PREVIEW", pieces->GetEquippedPropList(), user->GetAppearance(), costume.dataId,
                     looks.weaponLook, looks.shieldLook, -1, user->GetUserLevel(), std::string(user->GetName()));
}
