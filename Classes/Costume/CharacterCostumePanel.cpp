/*
 * Builds the wardrobe tab, with the player's figure and summed bonuses on the left and a
 * three-column costume grid on the right. costumeList_ holds the costumes that are switched on; a
 * tab or sort change reorders it and writes into shownEntries_ which list entry each grid cell
 * shows. Cells are built only when scrolled into view and then filled from that map. Labels read
 * the panel's members through callbacks, so values are written first and pushed out by Refresh, or
 * by Show for one cell. Wearing is a request, and the grid changes when the server's answer
 * arrives.
 */
#include "Classes/Costume/CharacterCostumePanel.h"

#include <cmath>

#include "Classes/App/SpriteCache.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Costume/CostumeLooks.h"
#include "Classes/Costume/CostumeManager.h"
#include "Classes/Costume/CostumeStats.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/PetCostumeMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/PotionTables.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ScrollView.h"

namespace wardrobe_tab {

constexpr int kZ = 110;
constexpr int kWidgetZ = 100;
constexpr int16_t kCoinId = 1100;
// From the top of one grid row to the top of the next; with cells 253 high this leaves a gap of
// 4.5.
constexpr float kCellStep = 257.5f;
constexpr float kCellHeight = 253;
constexpr float kCellRowHeight = 88;

const char* const kGradeAliases[CharacterCostumePanel::kGradeTabCount] = {
    "BLACKSMITH_INVEN_ALL", "EQUIPMENT_GRADE_NORMAL", "EQUIPMENT_GRADE_RARE", "EQUIPMENT_GRADE_UNIQUE"};
const eng::Color3B kTabOpen(231, 175, 124);
const eng::Color3B kTabClosed(169, 104, 64);

const CommonData* costumeRows() { return GameData::GetInstance()->GetCommonData(); }

// Chooses the text layout: these languages get larger fonts and slightly different columns than
// the others.
bool koreanOrChinese(int32_t lang) {
    return lang == TEXT_LANGUAGE_KOREAN || lang == TEXT_LANGUAGE_CHINESE || lang == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
}

int32_t language() { return TextManager::GetInstance()->GetLanguageType(); }

// The grey twin of an icon: "<name>_off.png", the ".png" cut only when there.
std::string lockedIconName(const std::string& icon) {
    static const std::string kPng = ".png";
    std::string base = icon;
    // The length is compared first because the subtraction is unsigned and would wrap for a name
    // under four characters. "hat.png" and "hat" both become "hat_off.png".
    if (base.size() >= kPng.size() && base.compare(base.size() - kPng.size(), kPng.size(), kPng) == 0)
        base.resize(base.size() - kPng.size());
    return base + "_off.png";
}

}  // namespace wardrobe_tab

CharacterCostumePanel::CharacterCostumePanel() = default;
CharacterCostumePanel::~CharacterCostumePanel() {
    // The grid may outlive the panel in someone's hold: it must not call back.
    if (grid_) grid_->onInnerMoved(nullptr);
}

void CharacterCostumePanel::Init(eng::Node* parent) {
    using namespace wardrobe_tab;
    SpriteCache::InitRunning({12, 13});
    AttachAt(parent, kZ);
    using Tab = CharacterTabMenuPanel;
    enum { kBase, kLeft, kRight };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(Points(Tab::BaseFrameSize.width, Tab::BaseFrameSize.height), {0, 0}, kZ).Anchor(0.5f, 0.5f)
            .Offset(Tab::BaseFramePos.x, Tab::BaseFramePos.y).Cascade().Name("root"),
        GroupRow(Points(Tab::LeftFrameSize.width, Tab::LeftFrameSize.height), {0, 0}, kWidgetZ).Under(kBase)
            .Anchor(0.5f, 0.5f).Offset(Tab::LeftFramePos.x, Tab::LeftFramePos.y).Name("left"),
        GroupRow(Points(Tab::RightFrameSize.width, Tab::RightFrameSize.height), {0, 0}, kWidgetZ).Under(kBase)
            .Anchor(0.5f, 0.5f).Offset(Tab::RightFramePos.x, Tab::RightFramePos.y).Name("right"),
        ButtonRow("button_help.png", {0.935f, 0.983f}, kWidgetZ, [](eng::ui::Button*) {
            const bool korean = language() == TEXT_LANGUAGE_KOREAN;
            ShowHelp("character_costume", korean ? 0.87f : 1.0f, korean ? 0 : 21, korean ? 0 : 18);
        }).Under(kBase).Sound(Click::Popup).Name("help"),
    }, this);
    // Both frames are needed, since the two build steps below add their nodes under them.
    if (!KeepRoot(n[kBase], n[kLeft] && n[kRight], "wardrobe frames", LOG_SRC)) return;
    buildLeftFrame(n[kLeft]);
    buildRightFrame(n[kRight]);

    // Lists the switched-on costumes once; later updates only change their owned flag, order and
    // position. A null row ends the loop, so the rows after it are not listed either.
    const CommonData* data = costumeRows();
    const int rows = data ? GetCostumeDataSize(*data) : 0;
    for (int i = 0; i < rows; ++i) {
        const CostumeData* row = GetCostumeDataByIndex(*data, i);
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,data is null, index: %d", LOG_SRC, i);
            break;
        }
        if (!row->onOffSetting) continue;
        costumeList_.push_back(ListTotalCostume{int16_t(i), row->dataId, row->equipmentGrade, false});
        // Counts the costumes listed, not all table rows; it is the second number of the
        // "owned/total" text.
        ++listedCount_;
    }
    HidePanel(false);
}

void CharacterCostumePanel::buildLeftFrame(eng::Node* left) {
    using namespace wardrobe_tab;
    // The names are positions in the row list below, used by Under and n[...]. A row added or
    // moved there must be matched here, or children end up under the wrong parent.
    enum { kBox, kNameBox, kName, kLevelBox, kLevelTitle, kLevel, kExpBox, kExpTitle, kExp, kBonus };
    const bool wide = !koreanOrChinese(language());
    BuiltNodes n = BuildNodes(left, {
        NineSliceRow("public_window03.png", Points(503, 175), {0.498f, 0.82f}, kWidgetZ).Name("characterBox"),
        SpriteRow("character_box1.png", {0.681f, 0.76f}, kWidgetZ).Under(kBox).Size(Points(315, 66)),
        LabelRow("", 25, {0.5f, 0.5f}, kWidgetZ).Under(kNameBox).CharacterNameFont().Anchor(0.5f, 0.5f).Color(0, 0, 0)
            .Text([this](size_t) { return nickname_; }).Name("nickname"),
        SpriteRow("character_box2.png", {0.684f, 0.42f}, kWidgetZ).Under(kBox).Size(Points(300, 40)),
        LabelRow("USER_HERO_LEVEL", 21, {0.18f, 0.5f}, kWidgetZ).Under(kLevelBox).Alias().Anchor(0.5f, 0.5f),
        LabelRow("", 21, {0.6f, 0.5f}, kWidgetZ).Under(kLevelBox).Anchor(0.5f, 0.5f).Color(255, 215, 0)
            .Text([this](size_t) { return level_; }).Name("level"),
        SpriteRow("character_box2.png", {0.684f, 0.16f}, kWidgetZ).Under(kBox).Size(Points(300, 40)),
        LabelRow("CHARACTER_EXP", 21, {0.18f, 0.5f}, kWidgetZ).Under(kExpBox).Alias().Anchor(0.5f, 0.5f),
        LabelRow("", 21, {0.6f, 0.5f}, kWidgetZ).Under(kExpBox).Anchor(0.5f, 0.5f).Color(255, 215, 0)
            .Text([this](size_t) { return exp_; }).Name("exp"),
        NineSliceRow("public_window03.png", Points(507, 365), {0.498f, 0.35f}, kWidgetZ).Name("bonusBox"),
        LabelRow("SKIN_BONUS", 37, {0.5f, 0.9f}, kWidgetZ).Under(kBonus).Alias().Anchor(0.5f, 0.5f)
            .Color(247, 178, 57).Outline(),
        SpriteRow("equipment_windowline.png", {0.5f, 0.803f}, kWidgetZ).Under(kBonus).Size(Points(450, 10)),
    }, this);
    if (n[kBox]) {
        figure_ = std::make_unique<UiCreature>();
        // A figure that fails to initialise is dropped, so updateUiCreatureAppearance needs to
        // test only the pointer.
        if (!figure_->Init(n[kBox], FractionOf(n[kBox], 0.185f, 0.05f), 0.55f, true, kWidgetZ)) figure_.reset();
    }
    std::vector<NodeRow> pairs;
    // One x per column: names start at nameX and are anchored left, values end at valueX and are
    // anchored right, so a long value grows towards its name.
    const float nameX[2] = {wide ? 0.02f : 0.04f, wide ? 0.51f : 0.535f};
    const float valueX[2] = {wide ? 0.48f : 0.46f, wide ? 0.97f : 0.955f};
    for (int i = 0; i < kBonusPairs; ++i) {
        // Two pairs share a line. Pair 5 falls in row 2, column 1, at height 0.73 - 0.18 = 0.55.
        const int row = i / 2, col = i % 2;
        const float y = 0.73f - 0.09f * float(row);
        // Copied into the callbacks by value, because they run long after the loop variable is
        // gone. A pair shows while its index is below bonusShown_.
        const size_t k = size_t(i);
        auto shown = [this, k](size_t) { return k < bonusShown_; };
        pairs.push_back(LabelRow("", wide ? 17 : 20, {nameX[col], y}, kWidgetZ).Anchor(0, 0.5f)
                            .Color(255, 211, 161).Outline().Hidden().Name("bonusName" + std::to_string(i))
                            .Shown(shown).Text([this, k](size_t) { return bonusNames_[k]; }));
        pairs.push_back(LabelRow("", wide ? 17 : 20, {valueX[col], y}, kWidgetZ).Anchor(1, 0.5f)
                            .Align(eng::TextHAlignment::RIGHT).Outline().Hidden()
                            .Name("bonusValue" + std::to_string(i))
                            .Shown(shown).Text([this, k](size_t) { return bonusValues_[k]; }));
    }
    // If the bonus box could not be made, the pairs go directly under the left frame.
    BuildNodes(n[kBonus] ? n[kBonus] : left, pairs, this);
}

void CharacterCostumePanel::buildRightFrame(eng::Node* right) {
    using namespace wardrobe_tab;
    const int32_t lang = language();
    const float tabFont = lang == TEXT_LANGUAGE_KOREAN ? 28 : koreanOrChinese(lang) ? 24 : 20;
    std::vector<NodeRow> rows;
    const int bar = AddRow(rows, NineSliceRow("equipment_tap.png", Points(582, 59), {0.5f, 0.9f}, kWidgetZ));
    // Four tabs of equal width, centred at 0.125, 0.375, 0.625 and 0.875 of the bar. The tag is
    // the tab's index, which changeTab takes as the grade.
    for (int i = 0; i < kGradeTabCount; ++i) {
        const int b = AddRow(rows, ButtonRow("transparent_10x10.png", {0.125f + 0.25f * float(i), 0.5f}, kWidgetZ,
                                             [this](eng::ui::Button* s) { changeTab(s->tag()); })
                                       .Under(bar).Size(Points(145.55f, 59)).Tag(i)
                                       .Name("gradeTab" + std::to_string(i)));
        AddRow(rows, LabelRow(kGradeAliases[i], tabFont, {0.5f, 0.5f}, kWidgetZ).Under(b).Alias().Anchor(0.5f, 0.5f)
                         .Color(169, 104, 64).Outline(eng::Color4B(58, 24, 1, 255))
                         .Name("gradeTabLabel" + std::to_string(i)));
    }
    for (int i = 1; i < kGradeTabCount; ++i)
        AddRow(rows, SpriteRow("equipment_line.png", {0.25f * float(i), 0.5f}, kWidgetZ).Under(bar));
    const int sort = AddRow(rows, ButtonRow("public_button2.png", {0.52f, 0.081f}, kWidgetZ, [this](eng::ui::Button*) {
                                      // Flips between the two orders and goes back to the tab of
                                      // all grades; changeTab then sorts and fills the list again.
                                      listType_ = listType_ == LIST_BY_GRADE ? LIST_BY_EXISTS : LIST_BY_GRADE;
                                      changeTab(GRADE_ALL);
                                  }).Size(Points(150, 50)).Hidden().Name("sort"));
    AddRow(rows, LabelRow("", 23, {0.5f, 0.5f}, kWidgetZ).Under(sort).Anchor(0.5f, 0.5f).Outline()
                     .Text([this](size_t) { return sortText_; }).Name("sortLabel"));
    const int owned = AddRow(rows, SpriteRow("user_possessionbox.png", {0.05f, 0.082f}, kWidgetZ).Anchor(0, 0.5f)
                                       .Size(Points(170, 49)));
    AddRow(rows, LabelRow("TEXT_ACQUISITION_NUM_OF_TOTAL", 22, {0.15f, 0.5f}, kWidgetZ).Under(owned).Alias()
                     .Anchor(0, 0.5f).Outline());
    AddRow(rows, LabelRow("", 22, {0.85f, lang == TEXT_LANGUAGE_KOREAN ? 0.5f : 0.53f}, kWidgetZ).Under(owned)
                     .Anchor(1, 0.5f).Text([this](size_t) { return ownedCount_; }).Name("ownedCount"));
    const int coin = AddRow(rows, SpriteRow("ingame_goodsbox.png", {0.95f, 0.082f}, 120).Anchor(1, 0.5f)
                                      .Size(Points(200, 49)).Name("coinBox"));
    const GroceryData* coinRow = GameData::GetInstance()->GetGroceryData(kCoinId);
    // A missing coin row or an empty icon name falls back to a plain box picture.
    AddRow(rows, SpriteRow(coinRow && !coinRow->iconImg.empty() ? coinRow->iconImg : "public_equipbox3.png",
                           {0.15f, 0.53f}, kWidgetZ).Under(coin).Scale(0.7f).Name("coinIcon"));
    AddRow(rows, LabelRow("", 21, {0.88f, lang == TEXT_LANGUAGE_KOREAN ? 0.5f : 0.53f}, kWidgetZ).Under(coin)
                     .Anchor(1, 0.5f).Text([this](size_t) { return coinCount_; }).Name("coinCount"));
    // A large transparent button that closes an open ability overlay when pressed. It is visible
    // and enabled only while openAbilityCell_ names a cell, as it would otherwise take touches
    // meant for the grid.
    AddRow(rows, ButtonRow("transparent_10x10.png", {0.1f, 0.5f}, kZ, [this](eng::ui::Button*) { closeAbility(); })
                     .Size(Points(1280, 700)).Hidden().Name("closeCatcher")
                     .Shown([this](size_t) { return openAbilityCell_ >= 0; })
                     .Enabled([this](size_t) { return openAbilityCell_ >= 0; }));
    BuiltNodes n = BuildNodes(right, rows, this);
    for (int i = 0; i < kGradeTabCount; ++i) gradeLabels_[i] = n.Get<eng::Label>("gradeTabLabel" + std::to_string(i));
    // Starts disabled, so it catches nothing before an overlay has been opened.
    if (auto* catcher = n.Get<eng::ui::Button>("closeCatcher")) catcher->setEnabled(false);

    grid_ = eng::ui::ScrollView::create();
    // Without a grid cells_ stays empty, and the fill and build methods then have nothing to do.
    if (!grid_) return;
    grid_->setName("grid");
    grid_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    grid_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    grid_->setContentSize(eng::Size(600, 402));
    right->addChild(grid_, kWidgetZ);
    PlaceInParent(grid_, 0.522f, 0.51f);
    const CommonData* data = costumeRows();
    const size_t count = data ? size_t(std::max(0, GetCostumeDataSize(*data))) : 0;
    // The height is 88 per costume, not per grid row: three costumes make 264, a little more than
    // the 257.5 step. 300 costumes ask for 26400, while their 100 rows take up 25750.
    const float innerHeight = kCellRowHeight * float(count);
    grid_->setInnerSize(eng::Size(600, innerHeight));
    // Read back from the grid instead of reusing innerHeight, because cells are placed down from
    // the top of the height the grid really has.
    gridInnerHeight_ = grid_->innerSize().height;
    // A cell per costume row; each is built when the grid first brings it
    // into view, most of three hundred never are.
    cells_.resize(count);
    // Kept the same length as cells_, which lets one index serve both. -1 means the cell has no
    // costume to show.
    shownEntries_.assign(count, -1);
    grid_->onInnerMoved([this](const eng::Vec2& at) { buildCellsInView(at.y); });
}

void CharacterCostumePanel::buildCellsInView(float innerY) {
    using namespace wardrobe_tab;
    // buildingCells_ stops a second pass from starting if the grid reports a move while cells are
    // being added to it.
    if (!grid_ || cells_.empty() || buildingCells_) return;
    buildingCells_ = true;
    eng::Node* inner = grid_->inner();
    // The inner container's band the view shows, and a row more each way.
    const float low = -innerY - kCellStep, high = -innerY + grid_->contentSize().height + kCellStep;
    // Must use the same 0.9999 factor as the placing in buildCell, or the rows computed here drift
    // from where the cells stand.
    const float top = gridInnerHeight_ * 0.9999f;
    // Rounds up, so 10 cells make 4 rows.
    const int rows = int((cells_.size() + 2) / 3);
    // Rows count from the top, heights from the bottom, hence the subtraction from top. For the
    // band from 25740.5 to 26657.5 the first row comes out as -2 and is raised to 0, and the last
    // is 2, so the nine cells of rows 0 to 2 are built.
    const int first = std::max(0, int(std::floor((top - kCellHeight - high) / kCellStep)));
    const int last = std::min(rows - 1, int(std::floor((top - low) / kCellStep)));
    for (int r = first; r <= last; ++r)
        for (size_t i = size_t(r) * 3; i < size_t(r) * 3 + 3 && i < cells_.size(); ++i) {
            if (cells_[i]) continue;
            buildCell(inner, i, gridInnerHeight_);
            // updateAllCostumeList skipped this cell while it was not built, so it is filled now
            // from the entry already noted in shownEntries_.
            if (cells_[i]) fillCell(i);
        }
    buildingCells_ = false;
}

void CharacterCostumePanel::buildCell(eng::Node* inner, size_t i, float innerHeight) {
    using namespace wardrobe_tab;
    const int32_t lang = language();
    const float nameFont = lang == TEXT_LANGUAGE_KOREAN ? 21 : koreanOrChinese(lang) ? 17 : 14;
    const int tag = int(i);
    // Positions of the rows in the list below, as used by Under and by the n[...] reads after it;
    // both must keep the same order.
    enum { kCell, kBack, kMask, kName, kIcon, kLocked, kDetail, kDetailLabel, kWear, kWearOff, kWearLabel, kAbility,
           kAbility0, kAbility1, kWorn };
    auto cell = std::make_unique<CostumeCell>();
    // The callbacks below hold this reference for the cell's life. It stays good because the
    // CostumeCell is on the heap and only its unique_ptr is moved into cells_.
    const CellView& v = cell->view;
    BuiltNodes n = BuildNodes(inner, {
        LayoutRow("transparent_10x10.png", Points(179, kCellHeight), {0, 0}, kWidgetZ).Anchor(0.5f, 1).SlicedBackground()
            .Name("cell" + std::to_string(i)).Shown([&v](size_t) { return v.shown; }),
        NineSliceRow("skin_box.png", Points(174, 246), {0.5f, 0.5f}, kWidgetZ).Under(kCell),
        NineSliceRow("mask_bg.png", Points(173, 245), {0.5f, 0.5f}, kWidgetZ).Under(kCell).Opacity(99).Hidden()
            .Name("lockMask").Shown([&v](size_t) { return !v.held; }),
        LabelRow("", nameFont, {0.5f, 0.88f}, kWidgetZ).Under(kCell).Anchor(0.5f, 0.5f).Outline().Name("name")
            .Shown([&v](size_t) { return v.held; }).Text([&v](size_t) { return v.name; }),
        SpriteRow("public_equipbox3.png", {0.5f, 0.53f}, kWidgetZ).Under(kCell).Name("icon")
            .Shown([&v](size_t) { return v.held; }),
        SpriteRow("public_equipbox3.png", {0.5f, 0.53f}, kWidgetZ).Under(kCell).Hidden().Name("lockedIcon")
            .Shown([&v](size_t) { return !v.held; }),
        ButtonRow("button_white.png", {0.27f, 0.15f}, kWidgetZ, [this](eng::ui::Button* b) { openAbility(b->tag()); })
            .Under(kCell).Size(Points(72, 49)).Tag(tag).Name("detail"),
        LabelRow("RANKING_USER_DETAIL", 23, {0.5f, 0.5f}, kWidgetZ).Under(kDetail).Alias().Anchor(0.5f, 0.5f)
            .Outline(),
        ButtonRow("skin_buttonon.png", {0.7f, 0.15f}, kWidgetZ, [this](eng::ui::Button* b) { wear(int16_t(b->tag())); })
            .Under(kCell).Pressed("skin_buttonon.png").Size(Points(72, 49)).Tag(0).Name("wear")
            .Enabled([&v](size_t) { return v.held; }),
        NineSliceRow("skin_buttonoff.png", Points(72, 49), {0.5f, 0.5f}, kWidgetZ).Under(kWear).Hidden()
            .Name("wearOff").Shown([&v](size_t) { return v.worn; }),
        LabelRow("TEXT_EQUIP", 23, {0.49f, 0.5f}, kWidgetZ).Under(kWear).Alias().Anchor(0.5f, 0.5f).Outline()
            .Name("wearLabel").Text([&v](size_t) { return TextFor(v.worn ? "COMMON_UNEQUIP_BUTTON" : "TEXT_EQUIP"); }),
        NineSliceRow("mask_bg.png", Points(174, 246), {0.5f, 0.5f}, kWidgetZ).Under(kCell).Hidden().Name("ability")
            .Shown([&v](size_t) { return v.abilityOpen; }),
        LabelRow("", 20, {0.5f, 0.63f}, kWidgetZ).Under(kAbility).Anchor(0.5f, 0.5f)
            .Align(eng::TextHAlignment::CENTER).Outline().Name("ability0")
            .Shown([&v](size_t) { return v.abilityShown[0]; }).Text([&v](size_t) { return v.ability[0]; }),
        LabelRow("", 20, {0.5f, 0.3f}, kWidgetZ).Under(kAbility).Anchor(0.5f, 0.5f)
            .Align(eng::TextHAlignment::CENTER).Outline().Name("ability1")
            .Shown([&v](size_t) { return v.abilityShown[1]; }).Text([&v](size_t) { return v.ability[1]; }),
        NineSliceRow("guild_select.png", Points(174, 246), {0.5f, 0.5f}, kWidgetZ).Under(kCell).Name("worn")
            .Shown([&v](size_t) { return v.worn; }),
    });
    cell->cell = dynamic_cast<eng::ui::Widget*>(n[kCell]);
    // Without its layout the cell is given up and its slot stays null, so a later scroll over this
    // place tries again.
    if (!cell->cell) return;
    // The cell is anchored at the middle of its top edge. Cell 4 is in column 1 of row 1, so x is
    // (0.17 + 0.31) * 600 = 288 and y lies 257.5 below the first row.
    const int column = tag % 3;
    cell->cell->setPosition(eng::Vec2((0.17f + 0.31f * float(column)) * 600, innerHeight * 0.9999f -
                                                                                kCellStep * float(tag / 3)));
    cell->nameLabel = dynamic_cast<eng::Label*>(n[kName]);
    cell->icon = dynamic_cast<eng::Sprite*>(n[kIcon]);
    cell->lockedIcon = dynamic_cast<eng::Sprite*>(n[kLocked]);
    cell->detailButton = dynamic_cast<eng::ui::Button*>(n[kDetail]);
    cell->wearButton = dynamic_cast<eng::ui::Button*>(n[kWear]);
    cell->bound = n.Bound();
    cells_[i] = std::move(cell);
}

void CharacterCostumePanel::ShowPanel() {
    using namespace wardrobe_tab;
    if (!IsBuilt()) return;
    // The values are brought up to date before the panel becomes visible, so no old list is shown.
    UpdateUi(0);
    if (grid_) grid_->jumpToTop();
    setVisible(true);
    touchEnable(false);
}

void CharacterCostumePanel::HidePanel(bool fromManager) {
    using namespace wardrobe_tab;
    // A panel that is already hidden must not switch off the tab menu's equipment display, which
    // may by then belong to another tab.
    if (!isVisible()) return;
    if (tabMenu_) tabMenu_->SetCharacterEquipmentVisible(false);
    PanelBase::HidePanel(fromManager);
}

void CharacterCostumePanel::UpdateUi(float) {
    using namespace wardrobe_tab;
    if (!IsBuilt()) return;
    updateUiCreatureAppearance();
    User* user = HudUser();
    if (user) {
        nickname_ = std::string(user->GetName());
        level_ = TextFormat::Format("%d", int16_t(user->GetHeroLevel()));
        exp_ = TextFormat::Format("%lld / %lld", user->GetHeroExp(), user->GetHeroNextExp());
    }
    updateTotalAbilityInfo();
    const CostumeManager* costumes = user ? user->GetCostumeManager() : nullptr;
    // Has to be set before changeTab, because filling a held cell compares its costume with this
    // id. 0 stands for no costume worn.
    wornCostumeId_ = costumes ? costumes->GetEquippedCostumeId() : 0;
    // A full update therefore returns to the tab of all grades and to the top of the grid.
    changeTab(GRADE_ALL);
    const Inventory* inventory = user ? user->GetInventory() : nullptr;
    const Item* coin = inventory ? inventory->GetItemByDataId(ITEM_TYPE_CONSUMABLE, kCoinId) : nullptr;
    coinCount_ = TextFormat::Format("%d", coin ? coin->GetCount() : 0);
    ownedCount_ = TextFormat::Format("%d/%d", costumes ? costumes->GetCount() : 0, listedCount_);
    // changeTab has refreshed the labels already, but the coin and owned counts were written after
    // it and need this second refresh.
    Refresh();
}

// Handed by the character screen.
const PanelHear<CharacterCostumePanel> CharacterCostumePanel::kHears[] = {
    {panel_steps::Asked(GameMessage::ChangeCostumeRes), &CharacterCostumePanel::onChangeCostume},
};

PanelHearsSpan CharacterCostumePanel::Hearing() { return PanelHearsOf(kHears); }

void CharacterCostumePanel::onChangeCostume(const PacketBase& packet) {
    // The answer needs three bytes: a 16-bit costume id at offset 0 and a flag at offset 2. A
    // shorter one is logged and changes nothing.
    if (!packet.has(0, 3)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short change costume answer, size:%d", LOG_SRC,
                   int(packet.bodyLength()));
        return;
    }
    const int16_t dataId = packet.i16(0);
    const int8_t worn = packet.i8(2);
    // Id 205 with flag 1 makes 205 the worn costume; with flag 0 nothing is worn. It must be known
    // before changeTab refills the cells, which keeps the open tab but scrolls to its top.
    wornCostumeId_ = worn > 0 ? dataId : 0;
    changeTab(gradeTab_);
    updateUiCreatureAppearance();
}

void CharacterCostumePanel::changeTab(int grade) {
    using namespace wardrobe_tab;
    // An index outside the tabs is ignored, which also protects the label array below.
    if (grade < 0 || grade >= kGradeTabCount) return;
    gradeTab_ = int16_t(grade);
    for (int i = 0; i < kGradeTabCount; ++i)
        if (gradeLabels_[i]) gradeLabels_[i]->setColor(i == grade ? kTabOpen : kTabClosed);
    updateAllCostumeList();
    if (grid_) grid_->jumpToTop();
}

// Sorts by several keys with stable sorts, the least important key first, so each later sort keeps
// the earlier order among equals. Take id 5 of grade 1 and ids 3 and 4 of grade 3: by grade the
// order is 3, 4, 5. If only 5 is owned, the other type puts 5 first, then 3 and 4.
void CharacterCostumePanel::sortAllCostumeList(std::vector<ListTotalCostume>& list, int type) {
    using namespace wardrobe_tab;
    auto byId = [](const ListTotalCostume& a, const ListTotalCostume& b) { return a.dataId < b.dataId; };
    if (type == LIST_BY_GRADE) {
        std::stable_sort(list.begin(), list.end(), byId);
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.grade > b.grade; });
    } else if (type == LIST_BY_EXISTS) {
        // Here the final order is owned before not owned, then low grade before high, then by id.
        std::stable_sort(list.begin(), list.end(), byId);
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.grade < b.grade; });
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.owned && !b.owned; });
    } else {
        // An unknown type leaves both the order and the positions as they were.
        return;
    }
    // The position is the place in the whole list, before a grade tab filters it.
    for (size_t i = 0; i < list.size(); ++i) list[i].position = int16_t(i);
}

void CharacterCostumePanel::updateAllCostumeList() {
    using namespace wardrobe_tab;
    sortText_ = TextFor(listType_ == LIST_BY_GRADE ? "COSTUME_LIST_ALL_BY_GRADE" : "COSTUME_LIST_ALL_BY_EXISTS");
    Refresh();
    const User* user = HudUser();
    const CostumeManager* costumes = user ? user->GetCostumeManager() : nullptr;
    // Ownership is read anew before sorting, because one of the orders depends on it and the fill
    // chooses held or locked by it. Without a costume manager everything counts as not owned.
    for (ListTotalCostume& e : costumeList_) e.owned = costumes && costumes->FindCostume(e.dataId);
    sortAllCostumeList(costumeList_, listType_);
    const CommonData* data = costumeRows();
    size_t n = 0;
    for (size_t k = 0; k < costumeList_.size(); ++k) {
        const ListTotalCostume& e = costumeList_[k];
        // Entries of other grades are passed over without using up a cell, so the tab's costumes
        // stand together from cell 0.
        if (gradeTab_ != GRADE_ALL && e.grade != gradeTab_) continue;
        if (n >= cells_.size()) break;  // more switched on than cells
        // A held costume listed closes an open ability, built cell or not.
        if (e.owned && data && GetCostumeData(*data, e.dataId)) closeAbilityOnRefill();
        // Written even when the cell is not built yet, since buildCellsInView reads it later. The
        // sort has moved the entries, so each slot must be written again, here or in the loop
        // below.
        shownEntries_[n] = int(k);
        fillCell(n);
        ++n;
    }
    // Empties the cells left over. If a tab lists 40 costumes, the cells from 40 on get -1 and the
    // built ones among them are hidden.
    for (; n < cells_.size(); ++n) {
        shownEntries_[n] = -1;
        if (cells_[n] && cells_[n]->cell) cells_[n]->cell->setVisible(false);
    }
}

void CharacterCostumePanel::fillCell(size_t n) {
    using namespace wardrobe_tab;
    // A cell not built yet is skipped; it is filled when scrolling builds it.
    if (n >= cells_.size() || !cells_[n]) return;
    CostumeCell& c = *cells_[n];
    const int k = shownEntries_[n];
    c.view.shown = k >= 0 && size_t(k) < costumeList_.size();
    const CommonData* data = costumeRows();
    // fillHeld and fillLocked use the tables and the costume's row without testing them, so both
    // must be known to exist here.
    if (c.view.shown && data && GetCostumeData(*data, costumeList_[size_t(k)].dataId)) {
        const ListTotalCostume& e = costumeList_[size_t(k)];
        if (e.owned)
            fillHeld(c, e);
        else
            fillLocked(c, e, int(n));
    }
    c.Show();
    if (c.view.shown && c.view.held && c.nameLabel && c.cell && !koreanOrChinese(language())) {
        // The name fits the cell once its text is laid on.
        const float limit = c.cell->contentSize().width * 0.9f;
        // Tries 18, then 16, then 14, each only if the size before was too wide. The limit is nine
        // tenths of the cell, 161.1 for a width of 179; at 14 the name stays whatever its width.
        c.nameLabel->setFontSize(18);
        if (c.nameLabel->contentSize().width > limit) c.nameLabel->setFontSize(16);
        if (c.nameLabel->contentSize().width > limit) c.nameLabel->setFontSize(14);
    }
}

void CharacterCostumePanel::closeAbilityOnRefill() {
    if (openAbilityCell_ < 0) return;
    // Only the panel's note of the open cell is cleared here; the overlay flag of a held cell is
    // reset by fillHeld. Later held costumes in the same fill then return at the test above.
    openAbilityCell_ = -1;
    Refresh();
}

void CharacterCostumePanel::fillHeld(CostumeCell& c, const ListTotalCostume& e) {
    using namespace wardrobe_tab;
    const CostumeData* row = GetCostumeData(*costumeRows(), e.dataId);
    if (c.icon) {
        if (!c.icon->setFrame(row->iconImg))
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,costume icon missing, id:%d", LOG_SRC, int(e.dataId));
        c.icon->setScale(0.7f);
    }
    c.view.held = true;
    c.view.name = TextFor(row->nameAlias);
    // The wear button carries the costume id, while the detail button carries the cell index.
    // openAbility needs both: the index to find the cell and this tag to find its costume.
    if (c.wearButton) c.wearButton->setTag(e.dataId);
    if (c.detailButton) c.detailButton->setVisible(true);
    c.view.abilityOpen = false;
    c.view.worn = e.dataId == wornCostumeId_;
}

void CharacterCostumePanel::fillLocked(CostumeCell& c, const ListTotalCostume& e, int n) {
    using namespace wardrobe_tab;
    const CostumeData* row = GetCostumeData(*costumeRows(), e.dataId);
    // Through the view's callbacks this one flag shows the mask and the grey icon, hides the name
    // and the normal icon and disables the wear button.
    c.view.held = false;
    if (c.lockedIcon) {
        if (!c.lockedIcon->setFrame(lockedIconName(row->iconImg)))
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,costume icon missing, id:%d", LOG_SRC, int(e.dataId));
        c.lockedIcon->setScale(0.7f);
        c.lockedIcon->setOpacity(99);
    }
    if (c.wearButton) c.wearButton->setTag(e.dataId);
    c.view.worn = false;
    // The cell index, as openAbility expects, not the costume id.
    if (c.detailButton) c.detailButton->setTag(n);
}

void CharacterCostumePanel::markWorn(CostumeCell& c, bool worn) {
    c.view.worn = worn;
    c.Show();
}

void CharacterCostumePanel::openAbility(int n) {
    using namespace wardrobe_tab;
    // n is a cell index from the button's tag; an index out of range or a cell not built is
    // ignored.
    if (n < 0 || size_t(n) >= cells_.size() || !cells_[size_t(n)]) return;
    CostumeCell& c = *cells_[size_t(n)];
    c.view.abilityOpen = true;
    c.Show();
    // Recorded before the last Refresh, which is what makes the closing button appear.
    openAbilityCell_ = int16_t(n);
    updateSelectedCostumeAbility(n, c.wearButton ? c.wearButton->tag() : 0);
    Refresh();
}

void CharacterCostumePanel::closeAbility() {
    using namespace wardrobe_tab;
    // May be called with nothing open: the cell part is then skipped and the panel is simply
    // refreshed.
    if (openAbilityCell_ >= 0 && size_t(openAbilityCell_) < cells_.size() && cells_[size_t(openAbilityCell_)]) {
        CostumeCell& c = *cells_[size_t(openAbilityCell_)];
        c.view.abilityOpen = false;
        c.Show();
    }
    openAbilityCell_ = -1;
    Refresh();
}

void CharacterCostumePanel::wear(int16_t dataId) {
    using namespace wardrobe_tab;
    const User* user = HudUser();
    const CostumeManager* costumes = user ? user->GetCostumeManager() : nullptr;
    if (!costumes || !costumes->FindCostume(dataId)) return;
    // The last value is 1 to put the costume on and 0 to take it off, so pressing the worn one
    // removes it. With 205 worn, 205 sends 0 and 206 sends 1. Nothing changes on screen until
    // onChangeCostume gets the answer.
    SendGameRequest(kChangeCostumeReq, dataId, int8_t(dataId == wornCostumeId_ ? 0 : 1));
}

void CharacterCostumePanel::updateSelectedCostumeAbility(int cellPosition, int dataId) {
    using namespace wardrobe_tab;
    const User* user = HudUser();
    const CommonData* data = costumeRows();
    if (!user || !user->GetCostumeManager() || !data || cellPosition < 0 || size_t(cellPosition) >= cells_.size() ||
        !cells_[size_t(cellPosition)])
        return;
    const CostumeAbilityData* ability = GetCostumeData(*data, int16_t(dataId)) ? GetCostumeAbilityData(*data, int16_t(dataId))
                                                                                 : nullptr;
    if (!ability) return;
    CostumeCell& c = *cells_[size_t(cellPosition)];
    const std::vector<size_t> given = CostumeStatsGiven(ability->stat, 2);
    for (size_t k = 0; k < 2; ++k) {
        // The overlay has two lines. A costume that gives one bonus fills the first and hides the
        // second.
        c.view.abilityShown[k] = k < given.size();
        if (k < given.size()) c.view.ability[k] = CostumeStatLine(ability->stat, given[k], "\n");
    }
    c.Show();
}

void CharacterCostumePanel::updateTotalAbilityInfo() {
    using namespace wardrobe_tab;
    const User* user = HudUser();
    const CostumeManager* costumes = user ? user->GetCostumeManager() : nullptr;
    if (!costumes) return;
    const std::unique_ptr<CostumeAbilityTotal> total = costumes->GetTotalCostumeAbilityInfo();
    const std::vector<size_t> given = CostumeStatsGiven(*total);
    // Capped at the number of label pairs, which also bounds the writes to both text arrays. With
    // five bonuses, pairs 0 to 4 show and the rest stay hidden.
    bonusShown_ = std::min(given.size(), size_t(kBonusPairs));
    for (size_t k = 0; k < bonusShown_; ++k) {
        bonusNames_[k] = TextFor(CostumeStatAt(given[k])->alias);
        bonusValues_[k] = CostumeStatValueText(*total, given[k]);
    }
    Refresh();
}

void CharacterCostumePanel::updateUiCreatureAppearance() {
    using namespace wardrobe_tab;
    User* user = HudUser();
    // The figure is dressed only in a region game; in other game types it keeps the looks it has.
    if (!figure_ || !user || HudGameType() != GameType::Region) return;
    EquipmentManager* pieces = user->GetEquipmentManager();
    if (!pieces) return;
    const WornLooks looks = PlayerWornLooks(*user);
    figure_->UpdateApperance(user->GetAppearance(), looks.costume);
    figure_->UpdateEquipment(looks.costume, looks.weaponLook, looks.shieldLook, pieces->GetEquippedList(), false,
                             false);
}

// Gives the place in the whole sorted list as of the last sort, or -1 for a costume that is not
// listed.
int CharacterCostumePanel::getSelectedCostumeIndex(int dataId) const {
    using namespace wardrobe_tab;
    for (const ListTotalCostume& e : costumeList_)
        if (e.dataId == dataId) return e.position;
    return -1;
}

// Takes the mark off the built cells first and then sets it on one, so at most one cell shows as
// worn. A position outside the grid, such as -1, only clears.
void CharacterCostumePanel::updateSelectedCostume(int cellPosition) {
    using namespace wardrobe_tab;
    for (size_t i = 0; i < costumeList_.size() && i < cells_.size(); ++i)
        if (cells_[i]) markWorn(*cells_[i], false);
    if (cellPosition >= 0 && size_t(cellPosition) < cells_.size() && cells_[size_t(cellPosition)])
        markWorn(*cells_[size_t(cellPosition)], true);
}

size_t CharacterCostumePanel::BuiltCells() const {
    // Slots stay null until scrolling builds them, so this tells how much of the grid has really
    // been made.
    return size_t(std::count_if(cells_.begin(), cells_.end(), [](const auto& c) { return c != nullptr; }));
}
