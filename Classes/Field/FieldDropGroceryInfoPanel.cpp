/*
 * Shows the equipment chances and grocery drops of the region's field in a scrolling window. Init
 * builds the fixed nodes and binds texts, pictures and the grocery heading to members of the
 * panel. An update runs readDrops, which fills those members from the field, monster and reward
 * tables, and then Refresh, which carries them to the nodes. SetData has to give the region before
 * the panel is shown, since the region id is used only when the tables are read.
 */
#include "Classes/Field/FieldDropGroceryInfoPanel.h"

#include "Classes/Events/RandomQuest.h"
#include "Classes/Field/FieldRows.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/RandomBoxTables.h"
#include "platform/engine/ScrollView.h"

namespace field_drop_info {

const eng::Color3B kDropGold(255, 191, 0);
// These three arrays and kKindColumns share one index, the kind, in the order of the first index
// of percents_ and of the probabilities in readDrops. Reordering one means reordering them all.
const char* const kKindNames[3] = {"weapon", "armor", "acc"};
const char* const kKindAliases[3] = {"INVENTORY_WEAPON", "INVENTORY_ARMOR", "INVENTORY_ACCESSORY"};
const char* const kGradeAliases[3] = {"EQUIPMENT_GRADE_NORMAL", "EQUIPMENT_GRADE_RARE", "EQUIPMENT_GRADE_UNIQUE"};
const float kKindColumns[3] = {0.375f, 0.625f, 0.875f};

// English-like display and Japanese take the wide window.
bool wideForm() {
    // Two separate settings are asked: the display language for English, the chosen language for
    // Japanese.
    const TextManager* tm = TextManager::GetInstance();
    return tm->GetDisplayLanguageType() == TEXT_LANGUAGE_ENGLISH || tm->GetLanguageType() == TEXT_LANGUAGE_JAPANESE;
}

// A fraction of a float size taken in double precision, as the layout does.
float part(float size, double fraction) { return float(double(size) * fraction); }

}  // namespace field_drop_info

using namespace field_drop_info;

void FieldDropGroceryInfoPanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    const bool wide = wideForm();
    const float windowW = wide ? 745 : 590, scrollW = wide ? 725 : 580;
    std::vector<NodeRow> frame;
    // AddRow gives back the index of the row it added, which serves as the parent for later rows
    // and finds the built node afterwards.
    const int root = AddRow(frame, GroupRow(VisibleSize(), {0, 0}, 0).Name("root"));
    AddRow(frame, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 0).Under(root).Anchor(0.5f, 0.5f)
                      .Name("mask"));
    const int window = AddRow(frame, NineSliceRow("chat_mainwindow.png", Points(windowW, 574), {0.5f, 0.5f}, 0)
                                         .Under(root).Anchor(0.5f, 0.5f).Name("window"));
    const int edge = AddRow(frame, NineSliceRow("hide_edge.png", Points(windowW, 578), {0.5f, 0.5f}, 0)
                                       .Under(window).Anchor(0.5f, 0.5f).Name("edge"));
    AddRow(frame, ButtonRow("button_exit.png", {0.99f, 0.99f}, 100).Under(edge).Sound(Click::None).Closes()
                      .Name("close"));
    BuiltNodes built = BuildNodes(this, frame, this);
    rootNode = built[size_t(root)];
    eng::Node* windowNode = built[size_t(window)];
    if (windowNode && (scroll_ = eng::ui::ScrollView::create())) {
        scroll_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        scroll_->setContentSize(eng::Size(scrollW, 555));
        // The inner area is taller than the 555 high view, so the content scrolls vertically: by
        // 285 in the wide form, by 485 in the narrow one, whose rows stand further apart.
        scroll_->setInnerSize(wide ? eng::Size(720, 840) : eng::Size(564, 1040));
        scroll_->setColor(eng::Color3B(0, 0, 255));
        scroll_->setPosition(FractionOf(windowNode, 0.5f, 0.5f));
        scroll_->setName("scroll");
        windowNode->addChild(scroll_, 100);
    }
    // Everything below hangs in the scroll view, so without it the panel stays hidden and rows_
    // stays empty.
    if (!scroll_) {
        HidePanel(false);
        return;
    }

    std::vector<NodeRow> rows;
    AddRow(rows, LabelRow("TEXT_ACQUIRE_EQUIPMENT_INFO", 30, {0.5f, 0.945f}, 0).Alias().Anchor(0.5f, 0.5f)
                     .Outline().Color(255, 255, 255).Name("equipmentHeading"));
    for (int c = 0; c < 3; ++c)
        AddRow(rows, LabelRow(kKindAliases[c], 25, {kKindColumns[c], 0.87f}, 0).Alias().Anchor(0.5f, 0.5f).Outline()
                         .Color(kDropGold));
    // One line per grade, going down from the kind headings at 0.87: the grades stand at 0.82,
    // 0.77 and 0.72 of the inner height.
    for (int g = 0; g < 3; ++g) {
        const float y = float(0.87 - 0.05 * (g + 1));
        AddRow(rows, LabelRow(kGradeAliases[g], 25, {0.125f, y}, 0).Alias().Anchor(0.5f, 0.5f).Outline()
                         .Color(kDropGold));
        for (int c = 0; c < 3; ++c) {
            // A starting text until the first read. The label is bound to the member, so readDrops
            // only has to change the string. The node name is the kind plus the grade from 1, such
            // as "armor2" for c = 1 and g = 1.
            percents_[c][g] = "0%";
            AddRow(rows, LabelRow(percents_[c][g], 24, {kKindColumns[c], y}, 0).Anchor(0.5f, 0.5f).Outline()
                             .Color(255, 255, 255).Name(kKindNames[c] + std::to_string(g + 1))
                             .Text([this, c, g] { return percents_[c][g]; }));
        }
    }
    AddRow(rows, LabelRow("TEXT_FIELD_ACQUIRE_GROCERY", 30, {0.5f, 0.57f}, 0).Alias().Anchor(0.5f, 0.5f).Outline()
                     .Color(255, 255, 255).Name("groceryHeading").Shown([this] { return headingShown_; }));
    const float nameSize = TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_JAPANESE ? 20 : 22;
    double y = 0.55;
    for (int j = 0; j < kRowCount; ++j) {
        // Groceries stand in two columns, so the height drops only at even indices: rows 0 and 1
        // share 0.485, rows 2 and 3 share 0.42.
        if (j % 2 == 0) y -= 0.065;
        const int row = AddRow(rows, LayoutRow("", Points(scrollW * 0.5f, float(kRowHeight)),
                                               {j % 2 == 0 ? 0.01f : 0.51f, float(y)}, 0)
                                         .Anchor(0, 0.5f).Cascade().Name("row" + std::to_string(j)));
        AddRow(rows, SpriteRow(groceries_[j].icon, {0.11f, 0.6f}, 0).Under(row).Anchor(0.5f, 0.5f).Scale(0.7f)
                         .Name("icon").Image([this, j] { return groceries_[j].icon; }));
        AddRow(rows, LabelRow("", nameSize, {0.23f, 0.5f}, 0).Under(row).Anchor(0, 0.5f).Outline().Color(kDropGold)
                         .Name("name").Text([this, j] { return groceries_[j].name; }));
    }
    BuildNodes(scroll_->inner(), rows, this);
    rows_.reserve(kRowCount);
    // The icon and label names repeat in each row, so they are looked up from the row's own layout
    // and not from the scroll view.
    for (int j = 0; j < kRowCount; ++j) {
        DropGroceryRow r;
        r.layout = FindNamed<eng::ui::Widget>(scroll_, "row" + std::to_string(j));
        r.icon = FindNamed<eng::Sprite>(r.layout, "icon");
        r.name = FindNamed<eng::Label>(r.layout, "name");
        rows_.push_back(r);
    }
    HidePanel(false);
}

void FieldDropGroceryInfoPanel::ShowPanel() {
    // The visibility test keeps a repeated call on an open panel from reporting the quest action
    // again.
    if (!IsBuilt() || isVisible()) return;
    ShowAsModal();
    if (const User* user = World::GetInstance()->GetUser())
        if (RandomQuest* quest = user->GetRandomQuest()) quest->AchieveQuest(RANDOM_QUEST_CHECK_FIELD_DROP_INFO, 0, 0);
}

// The members must be read before the Refresh, since that is when the bound nodes take their
// values.
void FieldDropGroceryInfoPanel::updateFieldGroceryInfo() {
    readDrops();
    Refresh();
}

// Fills the percentages first and the groceries after, straight into the members. A return on the
// way therefore leaves what was written so far, and for an unknown field everything stays as it
// was.
void FieldDropGroceryInfoPanel::readDrops() {
    const FieldData* field = LookUpRegionField(regionId_).field;
    if (!field) return;
    GameData* data = GameData::GetInstance();
    const CommonData* tables = data->GetCommonData();
    const int16_t kinds[3] = {field->weaponProb, field->armorProb, field->accProb};
    const int16_t grades[3] = {field->normalProb, field->rareProb, field->uniqueProb};
    for (int c = 0; c < 3; ++c)
        for (int g = 0; g < 3; ++g) {
            // The chance of a kind and a grade together, as a percentage. The factor fits values
            // in parts per thousand: 1000 times 1000 gives 100. A kind of 300 and a grade of 500
            // give 150000, past the 16-bit range of the inputs, and so "15.0%".
            const float share = float(double(int32_t(kinds[c]) * int32_t(grades[g])) * 0.0001);
            percents_[c][g] = TextFormat::Format("%.1f%%", double(share));
        }

    // Stays off unless some monster's reward group is read to its end, so a field without such
    // drops shows no grocery heading.
    headingShown_ = false;
    // The ids listed in this read, for finding repeats. Zero marks a free place, so a grocery with
    // the id 0 would count as listed already.
    int16_t shown[kRowCount] = {};
    int count = 0;
    TextManager* tm = TextManager::GetInstance();
    for (int m = 0; m < kFieldMonsterSlotCount; ++m) {
        const int16_t monsterId = field->monsters[m].monsterId;
        const MonsterData* monster = data->GetMonsterData(monsterId);
        // An unknown monster ends the whole read, while a missing reward group further down only
        // skips that monster.
        if (!monster) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid monster data, fieldId:%d, monsterId:%d, index : %d", LOG_SRC,
                       int(field->dataId), int(monsterId), m);
            return;
        }
        // A group id of 0 means the monster drops no groceries, which is no error and is not
        // logged.
        if (monster->rewardGroupId == 0) continue;
        const RandomRewardGroupData* group = GetRandomRewardGroupData(*tables, monster->rewardGroupId);
        if (!group) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid reward group data, groupId:%d, index : %d", LOG_SRC,
                       int(monster->rewardGroupId), m);
            continue;
        }
        for (const RandomRewardData& reward : group->rows) {
            const GroceryData* grocery = data->GetGroceryData(reward.rewardDataId);
            if (!grocery) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid grocery data, monsterId:%d, groceryId:%d, index : %d",
                           LOG_SRC, int(monster->dataId), int(reward.rewardDataId), m);
                return;
            }
            // Tested before the limit, so a repeat passes silently even when the rows are full. If
            // one monster drops A and B and the next B and C, the rows are A, B, C.
            if (std::find(shown, shown + kRowCount, grocery->dataId) != shown + kRowCount) continue;
            // Only a new grocery beyond the twentieth gets here. The break leaves this monster's
            // rewards alone; later monsters are still gone through and may log the same again.
            if (count >= kRowCount) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,drop item count exceeded, monsterId:%d, index : %d", LOG_SRC,
                           int(monster->dataId), m);
                break;
            }
            shown[count] = grocery->dataId;
            groceries_[count].icon = grocery->iconImg;
            groceries_[count].name = tm->GetTextData(grocery->titleAlias);
            ++count;
        }
        // Set even if the group added no row because its groceries were listed before.
        headingShown_ = true;
    }
}
