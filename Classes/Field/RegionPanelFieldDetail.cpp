// The region window's field detail: the weapon bonus grid with the worn
// weapon lit, the drop information button and the recommended power.
#include <cmath>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/Util.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Field/FieldReads.h"
#include "Classes/Field/RegionPanel.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/FieldTables.h"

namespace region_field_detail {

// A weapon id of no listed kind, for a hero wearing no weapon.
constexpr int16_t kNoWeaponDataId = 1000;
const eng::Color3B kPlain(237, 216, 193);
const eng::Color3B kWornGain(61, 238, 37);
const eng::Color3B kWornLoss(255, 14, 13);

struct WeaponCell {
    const char* icon;
    float x, y;
};
// Places are fractions of the bonus box: two columns of four rows, at the middles of four equal
// bands. A cell's index is its bonus kind, so this order must match fieldBonuses; the icon numbers
// jump from 5 to 8 and can't serve as that index.
constexpr WeaponCell kWeaponCells[RegionPanel::kWeaponKinds] = {
    {"enhance_bonus_1_on.png", 0.09f, 0.875f}, {"enhance_bonus_2_on.png", 0.09f, 0.625f},
    {"enhance_bonus_3_on.png", 0.09f, 0.375f}, {"enhance_bonus_4_on.png", 0.09f, 0.125f},
    {"enhance_bonus_5_on.png", 0.59f, 0.875f}, {"enhance_bonus_8_on.png", 0.59f, 0.625f},
    {"enhance_bonus_9_on.png", 0.59f, 0.375f}, {"enhance_bonus_10_on.png", 0.59f, 0.125f},
};

// The bonuses in the order of the grid (WeaponBonusType).
void fieldBonuses(const FieldData& f, float (&out)[RegionPanel::kWeaponKinds]) {
    // The position ties a bonus to its cell and to the kind GameLogic::GetWeaponBonusType gives:
    // the bow is 5 here and so must be kWeaponCells[5]. Swapping two entries would put right
    // numbers beside wrong icons.
    const float values[RegionPanel::kWeaponKinds] = {
        f.weaponBonusOneHandSword, f.weaponBonusTwoHandSword, f.weaponBonusAxe, f.weaponBonusMace,
        f.weaponBonusSpear,        f.weaponBonusBow,          f.weaponBonusGun, f.weaponBonusWand};
    for (int k = 0; k < RegionPanel::kWeaponKinds; ++k) out[k] = values[k];
}

// Without a player, an equipment manager or a worn weapon the answer is kNoWeaponDataId, so the
// caller needs no null check.
int16_t wornWeaponDataId() {
    const User* u = field_reads::Player();
    const EquipmentManager* equipment = u ? u->GetEquipmentManager() : nullptr;
    const Equipment* weapon = equipment ? equipment->GetEquipped(EQUIPMENT_TYPE_WEAPON) : nullptr;
    return weapon ? weapon->GetDataId() : kNoWeaponDataId;
}

// Truncated toward zero; a value no 64-bit integer holds shows as 0.
int64_t truncatedPower(float power) {
    // Converting a float that is NaN, infinite or too large for the target is undefined in C++, so
    // those are caught first. The bound sits just under 2^63, about 9.22e18. 1234.9 becomes 1234
    // and NaN becomes 0.
    if (!std::isfinite(power) || std::fabs(power) >= 9.2e18f) return 0;
    return int64_t(power);
}

}  // namespace region_field_detail

using namespace region_field_detail;

void RegionPanel::buildFieldDetail() {
    if (!detailPanel_) return;
    const std::vector<int32_t> wideValueLanguages{TEXT_LANGUAGE_KOREAN, TEXT_LANGUAGE_CHINESE,
                                                  TEXT_LANGUAGE_CHINESE_TRADITIONAL};
    std::vector<NodeRow> rows;
    // AddRow returns the row's index, by which Under hangs the icon and the caption on this
    // button. The region id is read when the button is pressed, so the handler follows the current
    // selection without being rebuilt.
    const int drop = AddRow(rows, ButtonRow("button_5.png", {0.5f, 0.0832f}, 100, [this](eng::ui::Button*) {
                                      ShowFieldDropGroceryInfoPanel(getSelectedRegionId());
                                  }).Size(Points(240, 48)).Anchor(0.5f, 0.5f).Name("dropInfo"));
    AddRow(rows, SpriteRow("icon_material.png", {0.135f, 0.5f}, 100).Under(drop).Anchor(0.5f, 0.5f).Scale(0.75f));
    AddRow(rows, LabelRow("TEXT_ACQUIRE_EQUIPMENT_INFO", 26, {0.6f, 0.5f}, 100).Under(drop).Alias().Anchor(0.5f, 0.5f)
                     .Looks(Plain()));
    const int box = AddRow(rows, NineSliceRow("ui_2.png", Points(330, 180), {0.5f, 0.58f}, 0).Anchor(0.5f, 0.5f)
                                     .Name("bonusBox"));
    AddRow(rows, NineSliceRow("equipment_windowline.png", Points(155, 6), {0.5f, 0.5f}, 101).Under(box)
                     .Anchor(0.5f, 0.5f).Tweak([](eng::Node* n) { n->setRotation(90); }));
    const int strip = AddRow(rows, NineSliceRow("ui_2_title.png", Points(330, 36), {0.5f, 0.773f}, 100)
                                       .Anchor(0.5f, 0.5f));
    AddRow(rows, LabelRow("TEXT_WEAPON_BONUS", 25, {0.5f, 0.5f}, 100).Under(strip).Alias().Anchor(0.5f, 0.5f)
                     .Color(255, 211, 161));
    for (int k = 0; k < kWeaponKinds; ++k) {
        const WeaponCell& c = kWeaponCells[k];
        AddRow(rows, SpriteRow(c.icon, {c.x, c.y}, 100).Under(box).Anchor(0.5f, 0.5f).Scale(0.45f));
        AddRow(rows, LabelRow("", 18, {c.x + 0.065f, c.y}, 100).Under(box).Anchor(0, 0.5f).Color(kPlain)
                         .Lang(wideValueLanguages, Look().At(c.x + 0.085f, c.y))
                         .Name("bonus" + std::to_string(k)).Keep(bonusLabels_[size_t(k)]));
    }
    // Each separator lies halfway between two rows, as 0.75 does between 0.875 and 0.625, and is
    // centred in its column's half of the box.
    const float separators[6][2] = {{0.25f, 0.75f}, {0.25f, 0.5f}, {0.25f, 0.25f},
                                    {0.75f, 0.75f}, {0.75f, 0.5f}, {0.75f, 0.25f}};
    for (const auto& s : separators)
        AddRow(rows, NineSliceRow("equipment_windowline.png", Points(118, 6), {s[0], s[1]}, 0).Under(box)
                         .Anchor(0.5f, 0.5f));
    BuildNodes(detailPanel_, rows, this);
    offlineBox_.Build(detailPanel_);
}

// Fills the labels that buildFieldDetail kept. A missing table row returns early and leaves the
// texts and colours of the last good call.
void RegionPanel::updateFieldDetail() {
    StoredData* stored = CurrentStoredData();
    // Written when the map differs from the stored one, and before the lookups, so the map is
    // remembered even if its rows are missing. The cast limits map numbers to 127.
    if (stored && stored->GetSettings().fieldRegion != mapNumber_) stored->SaveFieldRegion(int8_t(mapNumber_));
    const RegionMapData* region = selectedRegionRow();
    const CommonData* t = field_reads::Tables();
    if (!region || !t) return;
    const FieldData* field = GetFieldData(*t, region->fieldId);
    if (!field) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field data, fieldId:%d, difficulty:%d", LOG_SRC,
                   int(region->fieldId), int(region->difficulty));
        return;
    }
    const std::string gain = field_reads::Text("TEXT_INCREASE");
    const std::string loss = field_reads::Text("TEXT_DECREASE");
    float bonus[kWeaponKinds];
    fieldBonuses(*field, bonus);
    for (int k = 0; k < kWeaponKinds; ++k) {
        eng::Label* l = bonusLabels_[size_t(k)];
        if (!l) continue;
        const float b = bonus[k];
        // Zero counts as a gain. The plus sign is part of the format, while a negative number
        // brings its own minus: 15 gives +15% and the gain word, -10 gives -10% and the loss word.
        l->setText(b >= 0 ? TextFormat::Format("+%.0f%% %s", b, gain) : TextFormat::Format("%.0f%% %s", b, loss));
        field_reads::Paint(l, kPlain);
    }
    // A kind outside 0 to 7 falls back to 0, which keeps both array reads below in range. The
    // highlight has to come after the loop, which paints all labels plain and so removes the
    // previous one.
    int kind = GameLogic::GetWeaponBonusType(wornWeaponDataId());
    if (kind < 0 || kind >= kWeaponKinds) kind = 0;
    field_reads::Paint(bonusLabels_[size_t(kind)], bonus[kind] >= 0 ? kWornGain : kWornLoss);
}

// The text goes into view_.power rather than into a label: the power row of initStageMap reads it
// from there through its callback.
void RegionPanel::updateRecommendPower() {
    const int64_t power = truncatedPower(GameLogic::CalcRecommendRegionPower(getSelectedRegionId()));
    view_.power = TextFormat::Format("%s : %s", field_reads::Text("TEXT_RECOMMEND_REGION_POWER"),
                                     Util::numberToCurrency(power));
    Refresh();
}
