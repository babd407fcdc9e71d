/*
 * Builds the paladin skill view once and then redraws it from the player's skill steps and the
 * upgrade cost table. The nodes are bound to strings in cost_ and slots_ and to openPopup_, so a
 * change has two halves: write the state, then call Refresh to bring it to the screen. UpdateUi
 * runs the whole cycle, closing the pop-up, reading the cost and rewriting the slots. The upgrade
 * button only opens a confirmation; the skill levels are read again when the answer reaches
 * onSkillUpgraded.
 */
#include "Classes/Character/PaladinPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/Util.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/SkillTables.h"
#include "platform/skeleton/SkeletonNode.h"

namespace paladin_view {

constexpr int kPanelZ = 100;
constexpr int kWindowZ = 110;
constexpr int kWidgetZ = 100;
constexpr int kLevelUpZ = 120;
constexpr TextureSet kSheets[] = {21, 2};
constexpr float kToastSeconds = 0.85f;
constexpr float kPopupDrop = 0.016f;
// 290: the skill that rose, then the skill points left.
constexpr size_t kRisenSkillAt = 0;
const eng::Color4B kBrown{142, 77, 9, 255};
const eng::Color4B kGray{128, 128, 128, 255};
const eng::Color4B kGreen{0, 255, 0, 255};
// What a slot shows for a paladin skill the skill table lacks.
const char* const kMissingIcon = "public_equipbox1.png";

// The twelve places on the inner window, by slot.
const eng::Vec2 kPlaces[PaladinPanel::kSkillCount] = {
    {0.213f, 0.783f}, {0.443f, 0.783f}, {0.673f, 0.783f}, {0.903f, 0.783f},
    {0.093f, 0.519f}, {0.33f, 0.519f},  {0.561f, 0.519f}, {0.791f, 0.519f},
    {0.213f, 0.254f}, {0.443f, 0.254f}, {0.673f, 0.254f}, {0.903f, 0.254f},
};

// Null without a current user. stepOf then counts every skill as step 0, and readUpgradeCost gives
// up before it computes a total.
const SkillUpgradeManager* upgrades() {
    const User* user = World::CurrentUser();
    return user ? user->GetSkillUpgradeManager() : nullptr;
}

int16_t stepOf(const SkillUpgradeManager* m, int16_t skillId) {
    const SkillUpgrade* r = m ? m->GetByDataId(skillId) : nullptr;
    return r ? r->GetStep() : int16_t(0);
}

// Both description lines into one text, as the view shows a level's effect.
std::string effectText(int16_t skillId, int16_t level) {
    std::string effect;
    GameLogic::GetSkillIDetailAbility(skillId, level, effect, effect);
    return effect;
}

// A paladin skill's row; a missing one is logged.
const SkillData* skillRow(int16_t skillId) {
    const CommonData* data = CurrentTables();
    const SkillData* row = data ? GetSkillData(*data, skillId) : nullptr;
    if (!row) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,skill data is null, %d", LOG_SRC, int(skillId));
    return row;
}

}  // namespace paladin_view

PaladinPanel::PaladinPanel() = default;
PaladinPanel::~PaladinPanel() = default;

// Walks the ids 21001 to 21012. With three skills at step 5 and no record for the other nine, the
// sum is 15.
int32_t PaladinPanel::TotalLevel(const SkillUpgradeManager& upgrades) {
    int32_t total = 0;
    for (int i = 0; i < kSkillCount; ++i) total += paladin_view::stepOf(&upgrades, int16_t(kFirstSkillId + i));
    return total;
}

// Creates the fixed part of the window, has buildSlots add the twelve skills under the inner one,
// and leaves the panel hidden.
void PaladinPanel::Init(eng::Node* parent) {
    using namespace paladin_view;
    SpriteCache::InitRunning(kSheets);
    backKeyBlocked = true;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, kPanelZ);
    const eng::Vec2 windowAt = VisiblePos(0.5f, 0.445f);
    // These are positions in the row list below, counted from 0: the upgrade button is entry 11
    // and the cost plate entry 13. Under() and the n[...] lookups use them, so a row inserted or
    // moved before one of them needs the numbers changed too.
    enum { kRoot, kMask, kWindow, kTitleBar, kEdge, kInner, kUpgrade = 11, kPlate = 13 };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(SizeOf(parent), {0, 0}, kPanelZ).Anchor(0, 0).Name("root"),
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, kWindowZ).Anchor(0, 0).Name("mask"),
        NineSliceRow("popup_window1.png", Points(1050, 600), {0, 0}, kWindowZ).Anchor(0.5f, 0.5f)
            .Offset(windowAt.x, windowAt.y).Name("window"),
        NineSliceRow("chat_windowtitle.png", Points(1050, 86), {0.5f, 1}, 0).Under(kWindow).Anchor(0.5f, 1),
        NineSliceRow("window_edge.png", Points(1050, 600), {0.5f, 0.5f}, 0).Under(kWindow),
        NineSliceRow("popup_window2.png", Points(1020, 416), {0.5f, 0.506f}, kWindowZ).Under(kWindow).Name("inner"),
        LabelRow("TEMPLE_PALADIN", 40, {0.03f, 0.45f}, kWidgetZ).Under(kTitleBar).Alias().Anchor(0, 0.5f)
            .Outline(kBrown, 1).Name("title"),
        LabelRow("PALADIN_ENHANCE_DESC_2", 25, {0.333f, 0.09f}, kWidgetZ).Under(kWindow).Alias().Anchor(0.5f, 0.5f)
            .Outline().Name("description"),
        LabelRow("PALADIN_ENHANCE_DESC_3", 20, {0.5f, 0.05f}, kWidgetZ).Under(kInner).Alias().Anchor(0.5f, 0.5f)
            .Outline(kBrown, 1).Name("description2"),
        LabelRow("", 23, {0.02f, 0.94f}, kWidgetZ).Under(kInner).Anchor(0, 0.5f).Outline()
            .Name("totalLevel").Text([this] { return cost_.total; }),
        ButtonRow("button_help.png", {0.95f, 0.45f}, kWidgetZ, [](eng::ui::Button*) {
            ShowHelp("paladin_skill", 0.87f, 0, 0);
        }).Under(kTitleBar).Sound(Click::Popup).Name("help"),
        ButtonRow("public_button9.png", {0.96f, 0.09f}, kWidgetZ, [this](eng::ui::Button*) { onUpgrade(); })
            .Under(kWindow).Size(Points(335, 75)).Anchor(1, 0.5f).Sound(Click::Popup).Name("upgrade"),
        LabelRow("PALADIN_ENHANCE", 30, {0.255f, 0.5f}, kWidgetZ).Under(kUpgrade).Alias().Anchor(0.5f, 0.5f)
            .Outline().Name("upgradeLabel"),
        NineSliceRow("pvp_titlesub.png", Points(160, 40), {0.95f, 0.5f}, 0).Under(kUpgrade).Anchor(1, 0.5f)
            .Name("costPlate"),
        SpriteRow("soul_stone.png", {0.12f, 0.5f}, kWidgetZ).Under(kPlate).Scale(0.55f).Name("costIcon")
            .Image([this] { return cost_.icon; }),
        LabelRow("", 23, {0.93f, 0.5f}, kWidgetZ).Under(kPlate).Anchor(1, 0.5f).Outline().Name("costAmount")
            .Text([this] { return cost_.amount; }),
    }, this);
    rootNode = n[kRoot];
    window_ = n[kWindow];
    upgradeCost_ = PaladinUpgradeCostData{};
    if (eng::Node* inner = n[kInner]) buildSlots(inner);
    else Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,paladin window not built", LOG_SRC);
    HidePanel(false);
}

// Collects all rows first and builds them in one call. The first pass lists the icons with their
// level labels, the second the pop-ups, so every pop-up comes after all the icons, which share its
// z.
void PaladinPanel::buildSlots(eng::Node* inner) {
    using namespace paladin_view;
    // Every slot is kept, also for a skill without a row, so slot = id - 21001.
    std::vector<NodeRow> rows;
    // Each icon's place in rows, so that its level label can hang under it. Two rows are added per
    // skill, which puts icon 0 at 0, icon 1 at 2 and icon 11 at 22.
    std::vector<int> iconRows(kSkillCount);
    std::array<const SkillData*, kSkillCount> skills{};
    for (int i = 0; i < kSkillCount; ++i) {
        PaladinSkillSlot& slot = slots_[size_t(i)];
        // The reset has to come before the rows are made: Keep and the text functions below refer
        // to this very slot. They hold references into slots_, an array member whose elements stay
        // in place as long as the panel lives.
        slot = PaladinSkillSlot{};
        slot.skillId = int16_t(kFirstSkillId + i);
        const SkillData* row = skills[size_t(i)] = skillRow(slot.skillId);
        const std::string icon = row ? row->iconImg : kMissingIcon;
        const std::string s = std::to_string(i);
        // The tag carries the slot number, which the touch handler hands to showPaladinSkill.
        iconRows[size_t(i)] = AddRow(rows, ButtonRow(icon, kPlaces[i], kWidgetZ, [this](eng::ui::Button* b) {
                                               showPaladinSkill(b->tag());
                                           }).Tag(i).Keep(slot.icon).Name("icon" + s));
        AddRow(rows, LabelRow("", 22, {0.1f, 0.31f}, kWidgetZ).Under(iconRows[size_t(i)]).Anchor(0, 0.5f)
                         .Outline().Keep(slot.iconLevel).Name("iconLevel" + s).Text([&slot] { return slot.level; }));
    }
    for (int i = 0; i < kSkillCount; ++i) {
        PaladinSkillSlot& slot = slots_[size_t(i)];
        const SkillData* row = skills[size_t(i)];
        const std::string s = std::to_string(i);
        // The pop-up is itself a button, so touching it closes it. It sits slightly below its
        // icon: for slot 0 the height is 0.783 - 0.016 = 0.767. Whether it shows depends only on
        // openPopup_.
        const int popup = AddRow(rows, ButtonRow("transparent_10x10.png", {kPlaces[i].x, kPlaces[i].y - kPopupDrop},
                                                 kWidgetZ, [this](eng::ui::Button*) { hideAllPaladinSkillPopup(); })
                                           .Size(Points(350, 370)).Tag(i).Hidden().Name("popup" + s)
                                           .Shown([this, i] { return openPopup_ == i; }));
        // Japanese gets a wider pop-up. This backing and the edge below both grow by 50, from 350
        // to 400 and from 357 to 407, so the edge keeps its margin of 7.
        AddRow(rows, NineSliceRow("mask_bg.png", Points(350, 368), {0.5f, 0.5f}, 0).Under(popup)
                         .Lang({TEXT_LANGUAGE_JAPANESE}, Look().Size(Points(400, 368))));
        AddRow(rows, NineSliceRow("minigame_edge.png", Points(357, 375), {0.5f, 0.5f}, 0).Under(popup)
                         .Lang({TEXT_LANGUAGE_JAPANESE}, Look().Size(Points(407, 375))));
        AddRow(rows, NineSliceRow("whiteline.png", Points(156, 3), {0.5f, 0.845f}, kWidgetZ).Under(popup)
                         .Anchor(0.5f, 0).Lang({TEXT_LANGUAGE_JAPANESE}, Look().Size(Points(230, 3))));
        // A skill the table lacks is named by its id, so its pop-up still says which one it is.
        std::string name = row ? TextFor(row->nameAlias) : std::string();
        if (name.empty()) name = std::to_string(slot.skillId);
        AddRow(rows, LabelRow(name, 27, {0.5f, 0.91f}, kWidgetZ).Under(popup).Anchor(0.5f, 0.5f)
                         .Outline(eng::Color4B::BLACK, 2).Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(20))
                         .Name("popupName" + s));
        AddRow(rows, SpriteRow(row ? row->iconImg : kMissingIcon, {0.5f, 0.7f}, kWidgetZ).Under(popup).Scale(0.6f)
                         .Name("popupIcon" + s));
        AddRow(rows, LabelRow("", 27, {0.5f, 0.52f}, kWidgetZ).Under(popup).Anchor(0.5f, 0.5f)
                         .Outline(eng::Color4B::BLACK, 2).Keep(slot.popupLevel).Name("popupLevel" + s)
                         .Text([&slot] { return slot.level; }));
        AddRow(rows, LabelRow("", 24, {0.5f, 0.36f}, kWidgetZ).Under(popup).Anchor(0.5f, 0.5f)
                         .Align(eng::TextHAlignment::CENTER).Outline(eng::Color4B::BLACK, 2)
                         .Name("currentEffect" + s).Text([&slot] { return slot.current; }));
        AddRow(rows, SpriteRow("icon_arrow4.png", {0.5f, 0.24f}, kWidgetZ).Under(popup)
                         .Tweak([](eng::Node* arrow) { arrow->setRotation(90); }));
        AddRow(rows, LabelRow("", 24, {0.5f, 0.13f}, kWidgetZ).Under(popup).Anchor(0.5f, 0.5f)
                         .Align(eng::TextHAlignment::CENTER).Color(eng::Color3B::GRAY)
                         .Outline(eng::Color4B::BLACK, 2).Name("nextEffect" + s).Text([&slot] { return slot.next; }));
    }
    BuildNodes(inner, rows, this);
    Refresh();
}

void PaladinPanel::UpdateUi(float) {
    hideAllPaladinSkillPopup();
    checkUpgradeCost();
    updateList();
}

// No slot has the index -1, so the refresh hides whichever pop-up was open.
void PaladinPanel::hideAllPaladinSkillPopup() {
    openPopup_ = -1;
    Refresh();
}

// One index stands for the open pop-up, so opening another closes the previous one. An index
// outside 0 to 11 just closes.
void PaladinPanel::showPaladinSkill(int index) {
    openPopup_ = valid(index) ? index : -1;
    Refresh();
}

// Once the total has reached its maximum the cost is not read again, and the cost plate and total
// keep their last texts.
bool PaladinPanel::checkUpgradeCost() {
    if (isMaxTotal_) return false;
    const bool found = readUpgradeCost();
    Refresh();
    return found;
}

// Starts from an empty cost, the gold icon and the amount "0", so a failed read leaves no trace of
// the previous cost.
bool PaladinPanel::readUpgradeCost() {
    using namespace paladin_view;
    upgradeCost_ = PaladinUpgradeCostData{};
    cost_.icon = "ingame_gold.png";
    cost_.amount = "0";
    const SkillUpgradeManager* m = upgrades();
    if (!m) return false;
    const int32_t total = TotalLevel(*m);
    // Written before the maximum is tested, so the label also shows the full total of 240.
    cost_.total = TextFormat::Format("Total Lv. %d", total);
    if (total >= kMaxTotalLevel) {
        isMaxTotal_ = true;
        return false;
    }
    const CommonData* data = CurrentTables();
    // The cost table is keyed by the total the upgrade leads to: at total 37 the row for 38 is
    // read.
    const PaladinUpgradeCostData* row = data ? GetPaladinUpgradeCostData(*data, int16_t(total + 1)) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid upgrade cost, totalLevel:%d", LOG_SRC, total);
        return false;
    }
    if (row->type == REWARD_ATTACHMENT_GOLD) {
        cost_.icon = "ingame_gold.png";
    } else if (row->type == REWARD_ATTACHMENT_GROCERY) {
        // A grocery the table lacks keeps the gold icon; the amount still shows.
        const GroceryData* grocery = data ? GetGroceryData(*data, row->groceryId) : nullptr;
        if (!grocery)
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,grocery data is null, dataId:%d", LOG_SRC, int(row->groceryId));
        else
            cost_.icon = grocery->iconImg;
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid cost reward attachement type, %d", LOG_SRC, int(row->type));
        return false;
    }
    // Taken over only once the row's type is accepted; onUpgrade passes this copy's type and value
    // to the confirmation.
    upgradeCost_ = *row;
    cost_.amount = Util::numberToCurrency(row->value);
    return true;
}

// Rewrites each slot's texts from its current step. The label colours are set directly, while the
// texts wait for the Refresh at the end.
void PaladinPanel::updateList() {
    using namespace paladin_view;
    const SkillUpgradeManager* m = upgrades();
    for (PaladinSkillSlot& slot : slots_) {
        const int16_t level = stepOf(m, slot.skillId);
        // At step 19 the slot still shows an effect for level 20; at step 20 it shows "Max". The
        // flag is only ever set here, and buildSlots clears it.
        if (level > kLastLevel - 1) slot.isMaxLevel = true;
        eng::Color4B iconColour = kGreen, popupColour = kGreen;
        slot.current = effectText(slot.skillId, level);
        if (slot.isMaxLevel) {
            slot.level = TextFormat::Format("Lv.%d (Max)", int(level));
            slot.next = "Max";
        } else {
            slot.level = TextFormat::Format("Lv.%d", int(level));
            slot.next = effectText(slot.skillId, int16_t(level + 1));
            popupColour = eng::Color4B::WHITE;
            // A skill at level 0 has a gray level on its icon, while its pop-up level is white.
            // Both are green at the last level.
            iconColour = level <= 0 ? kGray : eng::Color4B::WHITE;
        }
        // The colour is no row's fill: laid on the two level labels here.
        if (slot.iconLevel) slot.iconLevel->setTextColor(iconColour);
        if (slot.popupLevel) slot.popupLevel->setTextColor(popupColour);
    }
    Refresh();
}

// Changes no level itself. At the full total it shows a message and asks nothing.
void PaladinPanel::onUpgrade() {
    using namespace paladin_view;
    hideAllPaladinSkillPopup();
    if (isMaxTotal_) {
        ShowToast(TextFor("ERROR_UPGRADE_QUALITY_FAIL_MAX_QUALITY"), 0, kToastSeconds);
        return;
    }
    ShowConfirmAction(7, kPaladinUpgradeKind, upgradeCost_.type, upgradeCost_.value, "");
}

// Handed by the temple.
const PanelHear<PaladinPanel> PaladinPanel::kHears[] = {
    {Asked(GameMessage::UpgradeSkillRes), &PaladinPanel::onSkillUpgraded},
};

PanelHearsSpan PaladinPanel::Hearing() { return PanelHearsOf(kHears); }

// An id of 0 or below is dropped before anything is shown. The packet supplies only the id:
// UpdateUi takes the new level from the SkillUpgradeManager, which must already hold it by then.
void PaladinPanel::onSkillUpgraded(const PacketBase& packet) {
    using namespace paladin_view;
    const int16_t skillId = packet.i16(kRisenSkillAt);
    if (skillId <= 0) return;
    ShowToast(TextFor("SYSTEM_MSG_PALADIN_UPGRADE_SUCCESS"), 0, kToastSeconds);
    showSuccessSkillUpgradeAnim(skillId);
    UpdateUi(0);
}

// The animation node is created under the icon the first time a skill rises and kept in its slot,
// so later rises replay the same node. An id outside the twelve is logged and plays nothing.
void PaladinPanel::showSuccessSkillUpgradeAnim(int16_t skillId) {
    PaladinSkillSlot* slot = nullptr;
    for (PaladinSkillSlot& s : slots_)
        if (s.skillId == skillId) {
            slot = &s;
            break;
        }
    if (!slot) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid skill data id: %d", LOG_SRC, int(skillId));
        return;
    }
    if (!slot->icon) return;
    if (!slot->levelUp) {
        const int index = int(slot - slots_.data());
        BuiltNodes n = BuildNodes(slot->icon, {SkeletonRow("paladin_lvup", {0.5f, 0.5f}, paladin_view::kLevelUpZ)
                                                   .Anchor(0.5f, 0.5f).Name("levelUp" + std::to_string(index))},
                                  this);
        slot->levelUp = dynamic_cast<skel::SkeletonNode*>(n[0]);
        if (!slot->levelUp) return;
    }
    // The position is set before every play, computed from the icon's middle.
    slot->levelUp->setPosition(FractionOf(slot->icon, 0.5f, 0.5f));
    slot->levelUp->play(0, "paladin_lvup", false);
}
