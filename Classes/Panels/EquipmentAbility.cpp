/*
 * Fills a table of stat names, values and differences for one equipment piece. Static row tables
 * say which stats a weapon, an armor piece or an accessory shows and how each is printed. Init
 * builds the labels once and binds them to the strings in texts_; each later update rewrites those
 * strings, moves and colours the labels, then applies the bindings. Weapons and armor have a fixed
 * cell per stat, while accessories deal their cells out in order to the stats they have. Before
 * Init has built the box, an update stores the piece and draws nothing.
 */
#include "Classes/Panels/EquipmentAbility.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"

namespace {

// The width is used to build the box, to turn a fraction into a label position in placeValue and
// to turn it back in ValueFraction, so all three must go on sharing it.
constexpr int kAbilityZ = 100;
constexpr float kAbilityFontSize = 20;
constexpr float kAbilityBoxW = 479, kAbilityBoxH = 162;
// Past these steps there is no next step to compare with: a weapon at 24 is compared with 25, one
// at 25 shows its values alone.
constexpr int kWeaponArmorTopStep = 25;
constexpr int kAccessoryTopStep = 20;
// Value label places, after the name label's, by fractions of the width.
constexpr float kAbilityNameX = 0.028f;
// The value label is anchored at its right edge. It rests at 0.028 + 0.44 = 0.468 of the box past
// its column's start, and moves left to 0.348 when a difference and an arrow need the room.
constexpr float kAbilityValueRest = 0.44f;
constexpr float kAbilityValueMarked = 0.32f;

using StatField = float EquipmentAbilityValues::*;
constexpr int kAbilityWeightAlias = 0;  // "POTION_WEIGHT", not a numbered name

// One stat row. A row with `low` shows "low~stat"; its difference is the
// stat's. `scale` multiplies value and difference.
struct AbilityStat {
    // The accessory table holds -1 here, which must not be used as an index; fillTexts counts its
    // cells itself.
    int cell;  // fixed rows only
    // The number that abilityName puts at the end of the text key.
    int alias;
    StatField stat;
    StatField low;
    const char* valueFormat;
    const char* differenceFormat;  // null: the accessory rule
    // Weapon critical damage is held as a ratio, so with 100 a stored 1.5 prints as "150%".
    float scale;
};

const AbilityStat kWeaponRows[] = {
    {0, 3, &EquipmentAbilityValues::max_damage, &EquipmentAbilityValues::min_damage, "%.0f~%.0f", "%.0f", 1},
    {1, 4, &EquipmentAbilityValues::attack_speed, nullptr, "%.1f/sec", "%.2f", 1},
    {2, 5, &EquipmentAbilityValues::critical_prob, nullptr, "%.1f%%", "%.2f", 1},
    {3, 6, &EquipmentAbilityValues::critical_damage, nullptr, "%.0f%%", "%.0f", 100},
    {4, 7, &EquipmentAbilityValues::balance, nullptr, "%.1f%%", "%.2f", 1},
    {5, 8, &EquipmentAbilityValues::accuracy, nullptr, "%.1f%%", "%.2f", 1},
};
const AbilityStat kArmorRows[] = {
    {0, 1, &EquipmentAbilityValues::hp, nullptr, "%.0f", "%.0f", 1},
    {1, 2, &EquipmentAbilityValues::defense, nullptr, "%.1f%%", "%.2f", 1},
    {2, 9, &EquipmentAbilityValues::dodge, nullptr, "%.1f%%", "%.2f", 1},
};
// Accessories list only the stats they have, in this order.
const AbilityStat kAccessoryRows[] = {
    {-1, 1, &EquipmentAbilityValues::hp, nullptr, "%.0f", "%.0f", 1},
    {-1, kAbilityWeightAlias, &EquipmentAbilityValues::weight, nullptr, "%.0f", nullptr, 1},
    {-1, 3, &EquipmentAbilityValues::max_damage, &EquipmentAbilityValues::min_damage, "%.0f~%.0f", nullptr, 1},
    {-1, 4, &EquipmentAbilityValues::attack_speed, nullptr, "%.2f%%", nullptr, 1},
    {-1, 5, &EquipmentAbilityValues::critical_prob, nullptr, "%.2f%%", nullptr, 1},
    {-1, 6, &EquipmentAbilityValues::critical_damage, nullptr, "%.0f%%", nullptr, 1},
    {-1, 7, &EquipmentAbilityValues::balance, nullptr, "%.2f%%", nullptr, 1},
    {-1, 8, &EquipmentAbilityValues::accuracy, nullptr, "%.2f%%", nullptr, 1},
    {-1, 2, &EquipmentAbilityValues::defense, nullptr, "%.2f%%", nullptr, 1},
    {-1, 9, &EquipmentAbilityValues::dodge, nullptr, "%.2f%%", nullptr, 1},
    {-1, 10, &EquipmentAbilityValues::penetration, nullptr, "%.2f%%", nullptr, 1},
};

// Formats with a single conversion also get b; printf functions ignore surplus arguments. Text
// beyond 63 characters is cut off.
std::string abilityText(const char* format, double a, double b = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

std::string abilityName(int alias) {
    TextManager* tm = TextManager::GetInstance();
    if (alias == kAbilityWeightAlias) return tm->GetTextData("POTION_WEIGHT");
    // The same number is looked up under a different key by language: alias 3 is
    // "BATTLE_PARAMETER_3" in Korean and "BATTLE_PARAMETER_GLOBAL_3" otherwise.
    const char* prefix = tm->GetLanguageType() == TEXT_LANGUAGE_KOREAN ? "BATTLE_PARAMETER_" : "BATTLE_PARAMETER_GLOBAL_";
    return tm->GetTextData(prefix + std::to_string(alias));
}

std::string abilityValue(const AbilityStat& row, const EquipmentAbilityValues& v) {
    // The low bound is passed first to match "%.0f~%.0f": a minimum of 10 and a maximum of 15 give
    // "10~15".
    if (row.low) return abilityText(row.valueFormat, v.*row.low * row.scale, v.*row.stat * row.scale);
    return abilityText(row.valueFormat, v.*row.stat * row.scale);
}

std::string abilityDifference(const AbilityStat& row, float d) {
    // The sign is dropped because the arrow and the colour carry it. A weapon's critical damage
    // going from 1.5 to 1.45 prints "5" beside the down arrow.
    const double m = std::fabs(double(d) * row.scale);
    if (row.differenceFormat) return abilityText(row.differenceFormat, m);
    // Passing false is right even for accessories, since their HP row has its own format and does
    // not get here. The scale is not applied on this path, so a row without a difference format
    // must keep a scale of 1.
    return EquipmentAbility::ListedDifferenceText(false, d);
}

// A range counts as present when either end is above zero, so "0~5" is still listed.
bool abilityListed(const AbilityStat& row, const EquipmentAbilityValues& v) {
    return v.*row.stat > 0 || (row.low && v.*row.low > 0);
}

float cellX0(int i) { return i % 2 == 0 ? 0.0f : 0.5f; }
float cellLine(int i) { return 0.875f - 0.25f * float(i / 2); }

}  // namespace

EquipmentAbility::EquipmentAbility() : texts_(std::make_shared<std::array<CellText, kCells>>()) {}

void EquipmentAbility::Init(CompareTarget target, eng::Node* parent, const eng::Vec2& position) {
    target_ = target;
    if (!parent) return;
    std::vector<NodeRow> rows;
    // The box must stay the first row added: every later row names it as its parent through
    // Under(0).
    AddRow(rows, NineSliceRow("user_windowstat.png", Points(kAbilityBoxW, kAbilityBoxH), {0, 0}, kAbilityZ)
                     .Offset(position.x, position.y).Cascade().Keep(box_));
    AddRow(rows, NineSliceRow("equipment_line.png", Points(8, 122), {0.5f, 0.5f}, kAbilityZ).Under(0));
    for (int i = 0; i < kCells; ++i) {
        Cell& c = cells_[size_t(i)];
        const float x0 = cellX0(i), y = cellLine(i);
        // The bindings capture the shared text array and the index, not this or the cell, so they
        // don't depend on the address of the table object.
        AddRow(rows, LabelRow("", kAbilityFontSize, {x0 + kAbilityNameX, y}, kAbilityZ).Under(0).Anchor(0, 0.5f)
                         .Color(231, 185, 133).Outline(eng::Color4B(78, 36, 19, 255)).Keep(c.name)
                         .Text([t = texts_, i] { return (*t)[size_t(i)].name; }));
        AddRow(rows, LabelRow("", kAbilityFontSize, {x0 + 0.34f, y}, kAbilityZ).Under(0).Anchor(1, 0.5f)
                         .Color(255, 255, 255).Keep(c.value).Text([t = texts_, i] { return (*t)[size_t(i)].value; }));
        AddRow(rows, LabelRow("", kAbilityFontSize, {x0 + 0.455f, y}, kAbilityZ).Under(0).Anchor(1, 0.5f)
                         .Keep(c.compare.difference).Text([t = texts_, i] { return (*t)[size_t(i)].difference; }));
        AddRow(rows, SpriteRow("user_up.png", {x0 + 0.475f, y}, kAbilityZ).Under(0).Keep(c.compare.up));
        AddRow(rows, SpriteRow("user_down.png", {x0 + 0.475f, y}, kAbilityZ).Under(0).Keep(c.compare.down));
        // The last two cells get no line below them; the others draw theirs at 0.75, 0.5 and 0.25,
        // halfway between two lines of text.
        if (i < 6)
            AddRow(rows, NineSliceRow("equipment_windowline.png", Points(200, 6), {x0 + 0.25f, 0.75f - 0.25f * float(i / 2)},
                                      kAbilityZ).Under(0));
    }
    bound_ = BuildNodes(parent, rows).Bound();
}

void EquipmentAbility::UpdateProp(const EquipmentProperty& prop) {
    prop_ = prop;
    update();
}

void EquipmentAbility::UpdateProp2(const EquipmentProperty& prop) {
    prop_ = prop;
    update2();
}

std::string EquipmentAbility::ListedDifferenceText(bool hpRow, float d) {
    const double m = std::fabs(double(d));
    if (hpRow) return abilityText("%.0f", m);
    return abilityText(m != std::floor(m) ? "%.2f" : "%.0f", m);
}

void EquipmentAbility::update() { fill(true); }
void EquipmentAbility::update2() { fill(false); }

// Undoes the sum made by placeValue: a resting value in cell 1 stands at (0.5 + 0.028 + 0.44) *
// 479, which gives back 0.44. Returns 0 when the nodes were not built.
float EquipmentAbility::ValueFraction(int cell) const {
    const Cell& c = cells_[size_t(cell)];
    if (!c.value || !box_) return 0;
    return c.value->position().x / kAbilityBoxW - cellX0(cell) - kAbilityNameX;
}

// Shows just one of the two arrows and sets the colour to go with it, gold for better and red for
// worse. The caller decides what better means and sets the text itself.
void EquipmentAbility::compareValue(CompareInfo& info, bool better) {
    if (!info.difference) return;
    info.difference->setVisible(true);
    if (info.up) info.up->setVisible(better);
    if (info.down) info.down->setVisible(!better);
    info.difference->setTextColor(better ? eng::Color4B(255, 215, 81, 255) : eng::Color4B(224, 56, 65, 255));
    info.difference->setOutline(eng::Color4B(34, 11, 0, 255), 1);
}

// Apply stands here and not at the end of fillTexts, because that method returns early on many
// paths and the labels must be refreshed after each of them.
void EquipmentAbility::fill(bool compare) {
    if (!box_) return;
    fillTexts(compare);
    bound_.Apply();
}

void EquipmentAbility::fillTexts(bool compare) {
    auto placeValue = [&](int i, float fraction) {
        Cell& c = cells_[size_t(i)];
        if (c.value) c.value->setPositionX((cellX0(i) + kAbilityNameX + fraction) * kAbilityBoxW);
    };
    // Everything from the previous piece is reset first, since a new piece may use fewer cells.
    // The old difference string may stay, as its label is hidden until compareValue shows it
    // again.
    for (int i = 0; i < kCells; ++i) {
        Cell& c = cells_[size_t(i)];
        (*texts_)[size_t(i)].name.clear();
        (*texts_)[size_t(i)].value.clear();
        placeValue(i, kAbilityValueRest);
        // The vector's type is spelled out because the list mixes label and sprite pointers, which
        // must convert to their common node base.
        for (eng::Node* n : std::vector<eng::Node*>{c.compare.difference, c.compare.up, c.compare.down})
            if (n) n->setVisible(false);
    }
    const int type = prop_.equipmentType();
    const int step = prop_.enhancement();
    const EquipmentAbilityValues current = GameLogic::GetEquipmentAbility(EquipmentType(type), prop_.dataId(), step);
    auto mark = [&](int i, const AbilityStat& row, float d) {
        Cell& c = cells_[size_t(i)];
        placeValue(i, kAbilityValueMarked);
        compareValue(c.compare, d > 0);
        (*texts_)[size_t(i)].difference = abilityDifference(row, d);
    };

    // The range test relies on the enum keeping weapon to shield together, as the later one does
    // for ring to belt. A type in neither range leaves the table blank.
    if (type >= EQUIPMENT_TYPE_WEAPON && type <= EQUIPMENT_TYPE_SHIELD) {
        const bool weapon = type == EQUIPMENT_TYPE_WEAPON;
        const AbilityStat* first = weapon ? kWeaponRows : kArmorRows;
        const size_t count = weapon ? std::size(kWeaponRows) : std::size(kArmorRows);
        for (size_t r = 0; r < count; ++r) {
            (*texts_)[size_t(first[r].cell)].name = abilityName(first[r].alias);
            (*texts_)[size_t(first[r].cell)].value = abilityValue(first[r], current);
        }
        // Names and values are already written here, so each return below means "no comparison",
        // not "no table".
        if (!compare) return;
        EquipmentAbilityValues base, compared;
        if (target_ == COMPARE_EQUIPPED) {
            // A worn piece would be compared with itself, so it gets no marks.
            if (prop_.equippedFlag() != 0) return;
            const EquipmentManager* pieces = PlayerEquipment();
            const Equipment* worn = pieces ? pieces->GetEquipped(EquipmentType(type)) : nullptr;
            if (!worn) return;
            const EquipmentProperty& w = worn->GetProp();
            base = GameLogic::GetEquipmentAbility(EquipmentType(type), w.dataId(), w.enhancement());
            compared = current;
        } else if (target_ == COMPARE_NEXT_STEP) {
            if (step + 1 > kWeaponArmorTopStep) return;
            base = current;
            compared = GameLogic::GetEquipmentAbility(EquipmentType(type), prop_.dataId(), step + 1);
        } else if (target_ == COMPARE_BASE_STEP) {
            base = GameLogic::GetEquipmentAbility(EquipmentType(type), prop_.dataId(), 0);
            compared = current;
        } else {
            return;
        }
        for (size_t r = 0; r < count; ++r) {
            const int i = first[r].cell;
            // The difference runs from base to compared, so a positive one is a gain of the
            // compared side. For the damage row it is the change of the maximum alone.
            const float d = compared.*first[r].stat - base.*first[r].stat;
            if (d != 0) mark(i, first[r], d);
        }
        return;
    }
    if (type < EQUIPMENT_TYPE_RING || type > EQUIPMENT_TYPE_BELT) return;

    bool comparing = false;
    // With no comparison, compared stays equal to current, so the listing test below works on the
    // piece's own values. That is also the case for COMPARE_EQUIPPED, which accessories do not
    // support, and for a piece already at its top step.
    EquipmentAbilityValues compared = current;
    if (target_ == COMPARE_NEXT_STEP && step + 1 <= kAccessoryTopStep) {
        compared = GameLogic::GetEquipmentAbility(EquipmentType(type), prop_.dataId(), step + 1);
        comparing = true;
    } else if (target_ == COMPARE_BASE_STEP) {
        compared = GameLogic::GetEquipmentAbility(EquipmentType(type), prop_.dataId(), 0);
        comparing = true;
    }
    int next = 0;
    for (const AbilityStat& row : kAccessoryRows) {
        // Eight cells: the rows past the eighth are dropped.
        if (next >= kCells) break;
        // The choice of rows follows the compared values while the printed value is the current
        // one. A stat the next step adds is therefore listed already, with 0 as its value.
        if (!abilityListed(row, compared)) continue;
        const int i = next++;
        (*texts_)[size_t(i)].name = abilityName(row.alias);
        (*texts_)[size_t(i)].value = abilityValue(row, current);
        if (!compare || !comparing) continue;
        const float d = compared.*row.stat - current.*row.stat;
        // For the base step the subtraction is base minus current, so growth is negative: 10 at
        // the base and 12 now give -2, shown as "2" with the up arrow. Accessories mark gains
        // only; a stat that is equal or lower keeps its resting place.
        const bool grows = target_ == COMPARE_NEXT_STEP ? d > 0 : d < 0;
        if (!grows) continue;
        placeValue(i, kAbilityValueMarked);
        compareValue(cells_[size_t(i)].compare, true);
        (*texts_)[size_t(i)].difference = abilityDifference(row, d);
    }
}
