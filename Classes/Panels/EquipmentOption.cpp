/*
 * Shows which option slots of a piece are open and what they carry. Init stacks an off bar over
 * each slot's on bar, and update decides slot by slot which is seen. The opening steps come from
 * the common rule data, and OpenSlots turns them and the piece's step into a count of leading
 * slots.
 */
#include "Classes/Panels/EquipmentOption.h"

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"

namespace {

constexpr int kOptionZ = 100;
constexpr float kOptionFontSize = 21;

}  // namespace

EquipmentOption::EquipmentOption() = default;

void EquipmentOption::Init(eng::Node* parent, const eng::Vec2& position) {
    if (!parent) return;
    std::vector<NodeRow> rows;
    // AddRow's result is the row's index, kept so that later rows can name it as their parent.
    const int box = AddRow(rows, NineSliceRow("user_window2.png", Points(479, 136), {0, 0}, kOptionZ)
                                     .Offset(position.x, position.y).Cascade());
    for (int i = 0; i < kSlots; ++i) {
        Slot& s = slots_[size_t(i)];
        // The three bars stand at 0.8, 0.5 and 0.2 of the box's height.
        const int on = AddRow(rows, NineSliceRow("equipment_enchanton.png", Points(455, 39), {0.5f, 0.8f - 0.3f * i},
                                                 kOptionZ).Under(box).Cascade().Keep(s.onBar));
        AddRow(rows, LabelRow("", kOptionFontSize, {0.5f, 0.5f}, kOptionZ).Under(on).Anchor(0.5f, 0.5f)
                         .Color(249, 228, 169).Keep(s.onLabel));
        // The off bar is a child of the on bar, with the same size and centre. Update therefore
        // switches the off bar alone, and the on bar must stay visible for either to be seen.
        const int off = AddRow(rows, NineSliceRow("equipment_enchantoff.png", Points(455, 39), {0.5f, 0.5f}, kOptionZ)
                                         .Under(on).Cascade().Keep(s.offBar));
        AddRow(rows, LabelRow("", kOptionFontSize, {0.5f, 0.5f}, kOptionZ).Under(off).Anchor(0.5f, 0.5f)
                         .Color(209, 209, 209).Keep(s.offLabel));
    }
    BuildNodes(parent, rows);
}

void EquipmentOption::UpdateProp(const EquipmentProperty& prop) {
    prop_ = prop;
    update();
}

int EquipmentOption::OpenSlots(int equipmentType, int step, const int16_t (&rules)[kSlots]) {
    // An accessory's slots open one rule earlier: its first is always open.
    const int reach = equipmentType >= EQUIPMENT_TYPE_RING ? step + rules[0] : step;
    int open = 0;
    // Counts every rule within reach, but update reads the count as "the first so many slots", so
    // the rules must be in ascending order.
    for (int16_t rule : rules)
        if (rule <= reach) ++open;
    return open;
}

void EquipmentOption::update() {
    const CommonData* tables = GameData::GetInstance() ? GameData::GetInstance()->GetCommonData() : nullptr;
    const CommonRuleData* ruleData = tables ? tables->GetCommonRuleData() : nullptr;
    // Without rule data the rules stay zero, and any step from 0 up then counts all three slots as
    // open.
    int16_t rules[kSlots] = {};
    if (ruleData)
        for (int i = 0; i < kSlots; ++i) rules[i] = ruleData->equipment_enhancement_step_for_option[i];
    TextManager* tm = TextManager::GetInstance();
    const int type = prop_.equipmentType();
    const bool accessory = type >= EQUIPMENT_TYPE_RING;
    const int open = OpenSlots(type, prop_.enhancement(), rules);
    const EquipmentOptionInfo options = prop_.options();
    for (int i = 0; i < kSlots; ++i) {
        Slot& s = slots_[size_t(i)];
        if (i < open) {
            if (s.offBar) s.offBar->setVisible(false);
            if (!s.onLabel) continue;
            const int optionType = options.optionType(i);
            const float value = options.optionValue(i);
            std::string text;
            // A type or a value of zero means an open slot with no option. The empty text is still
            // set below, to wipe what the previous piece showed there.
            if (optionType != 0 && value != 0.0f) {
                const std::string name = tm->GetTextData(GameLogic::GetOptionName(optionType));
                const std::string amount = TextFormat::Format(tm->GetTextData(GameLogic::GetOptionFormat(optionType)),
                                                              double(value));
                text = name + " " + amount + " " + tm->GetTextData("VALUE_UP");
            }
            s.onLabel->setText(text);
            continue;
        }
        if (s.offBar) s.offBar->setVisible(true);
        if (!s.offLabel) continue;
        // An accessory's closed slot names the rule of the slot before it.
        const int rule = accessory ? i - 1 : i;
        // Only an accessory's first slot can give -1 here. OpenSlots has it open from step 0 on,
        // and the test keeps the array from being read before its start.
        s.offLabel->setText(rule < 0 ? std::string()
                                     : TextFormat::Format(tm->GetTextData("EQUIPMENT_OPTION_OPEN_CONDITION"),
                                                          int(rules[rule])));
    }
}
