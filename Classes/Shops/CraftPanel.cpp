// The forge's crafting page.
#include <limits>

#include "Classes/App/ScreenServices.h"
#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Shops/CraftPanel.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/RandomBoxTables.h"
#include "platform/engine/ListView.h"

namespace forge_craft {

// A recipe's storeType must equal this key, both when the lists are filled and when a count is
// worked out.
constexpr const char* kStore = "store_forge";
constexpr int kConfirmCraft = 6;
// Read at tab number minus 1, so the order must follow the tab numbers, which start at 1.
const char* const kTabAliases[] = {"CHARACTER_TAB_EQUIPMENT", "COMMON_TEXT_GROCERY"};

// The forge lists a recipe of the tab when it is on, of the forge, and not
// one of the two raid recipes while the raid is locked.
bool listed(const CraftData& row, int32_t tab, bool raidOpen) {
    return row.enable && row.storeType == kStore && row.craftCategory == tab &&
           (raidOpen || (row.dataId != 21007 && row.dataId != 21008));
}

bool raidOpen() {
    // Without tables the raid counts as locked, and its two recipes stay out of the list.
    const CommonData* tables = CurrentTables();
    return tables && IsContentsAvailable(*tables, CONTENTS_RAID);
}

// A recipe with its place in the craft table. The cells keep only the place and look the row up
// again through RecipeAt when they need it.
struct Listed {
    int index;
    const CraftData* row;
};

// The tab's recipes in table order, at most limit of them.
std::vector<Listed> listedRecipes(int32_t tab, size_t limit) {
    std::vector<Listed> out;
    // The callback below tests the limit after adding a row, so a limit of 0 would still let one
    // recipe in without this return.
    if (limit == 0) return out;
    // Read once, so one listing judges all its recipes by the same raid state.
    const bool raid = raidOpen();
    craft_core::WalkCraftTable(tab, [&](int index, const CraftData& row) {
        if (listed(row, tab, raid)) out.push_back(Listed{index, &row});
        // False ends the walk: with a limit of 3 it stops right after the third recipe is added.
        return out.size() < limit;
    });
    return out;
}

// The box is found under the recipe's own data id. A missing one is logged here, so callers only
// need to stop on null.
const RandomBoxData* boxOf(const CraftData& row) {
    const CommonData* tables = CurrentTables();
    const RandomBoxData* box = tables ? GetRandomBoxData(*tables, row.dataId) : nullptr;
    if (!box) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid random box data, dataId:%d", LOG_SRC, int(row.dataId));
    return box;
}

// What one craft of a grocery recipe yields: the first reward of its box's
// group; 0 without a group.
int64_t yieldOf(const RandomBoxData& box, bool* hasGroup = nullptr) {
    const CommonData* tables = CurrentTables();
    const RandomRewardGroupData* group =
        tables && box.randomRewardGroupId != 0 ? GetRandomRewardGroupData(*tables, box.randomRewardGroupId) : nullptr;
    // Tells a missing group from a group that is empty or starts with a value of 0, since the
    // returned yield is 0 in all of these cases.
    if (hasGroup) *hasGroup = group != nullptr;
    return group && !group->rows.empty() ? group->rows[0].value : 0;
}

std::string cellText(const RandomBoxData& box, int64_t yield) {
    const std::string name = TextFor(box.nameAlias);
    // A yield below 1 shows the bare name, which is what equipment cells pass; a yield of 5 adds "
    // x5".
    if (yield < 1) return name;
    return TextFormat::Format("%s x%lld", name, static_cast<long long>(yield));
}

User* player() { return World::CurrentUser(); }

}  // namespace forge_craft

CraftPanel::CraftPanel() = default;
CraftPanel::~CraftPanel() = default;

void CraftPanel::Init(eng::Node* parent) {
    using namespace forge_craft;
    // rootNode is set only near the end of a complete build, so it stops a second build and also
    // tells ShowPanel, changeTab and updateDetail that the page is usable.
    if (rootNode || !parent) return;
    AttachAt(parent, 100);
    setCascadeOpacityEnabled(true);
    // Every listed recipe needs its box; without one nothing is built, so the
    // page never shows half made.
    size_t counts[2] = {0, 0};
    for (int32_t tab : {kEquipmentTab, kGroceryTab}) {
        const std::vector<Listed> found = listedRecipes(tab, std::numeric_limits<size_t>::max());
        for (const Listed& l : found) {
            if (!boxOf(*l.row)) {
                HidePanel(false);
                return;
            }
        }
        // Fixes how many cells the tab gets. The pool is built once to this size, and later
        // refills never ask for more.
        counts[tab - 1] = found.size();
    }

    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    std::vector<NodeRow> rows;
    // Adds a row below a parent row and returns its place, which can serve as the parent of
    // further rows.
    auto under = [&](int parentRow, NodeRow r) { return AddRow(rows, r.Under(parentRow)); };
    const craft_core::FrameRows frame =
        craft_core::AddCraftFrames(rows, parent->contentSize(), Points(506, 537), Points(504, 65), "craft");
    const int left = frame.left, right = frame.right;
    const std::vector<int32_t> japanese = {TEXT_LANGUAGE_JAPANESE};
    for (int32_t tab : {kEquipmentTab, kGroceryTab}) {
        const std::string n = std::to_string(tab);
        const char* alias = kTabAliases[tab - 1];
        // Tab 1 stands at 0.155 of the width and tab 2 at 0.386. The tag carries the tab number to
        // TouchTab.
        const int button = under(left, ButtonRow("tap_off.png", {0.155f + 0.231f * float(tab - 1), 0.89f}, 110,
                                                 [this](eng::ui::Button* b) { TouchTab(b->tag()); })
                                           .Sound(Click::None).Tag(tab).Name("tab" + n));
        under(button, LabelRow(alias, 22, {0.5f, 0.38f}, 100).Alias().Anchor(0.5f, 0.5f).Align(centre, middle)
                          .Color(192, 192, 164).Outline(eng::Color4B(81, 30, 3, 255), 1)
                          .Lang(japanese, Look().FontSize(16)));
        // The open look is a hidden child lying over the closed button; SetTabOpen is given it as
        // the highlight.
        const int on = under(button, SpriteRow("tap_on.png", {0.5f, 0}, 101).Anchor(0.5f, 0).Hidden()
                                         .Name("tabOn" + n));
        under(on, LabelRow(alias, 28, {0.485f, 0.37f}, 100).Alias().Anchor(0.5f, 0.5f).Align(centre, middle)
                      .Color(249, 248, 202).Outline(eng::Color4B(118, 51, 12, 255), 1)
                      .Lang(japanese, Look().FontSize(17)));
        under(left, ListRow(Points(510, 455), {0.5f, 0.45f}, 100).Anchor(0.5f, 0.5f).Margin(5)
                        .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Name("list" + n));
    }
    under(right, LabelRow("CRAFT_MATERIAL_LIST", 33, {0.05f, 0.9f}, 100).Alias().Anchor(0, 0.5f)
                     .Looks(Plain()));
    const int craft =
        craft_core::AddCraftButton(rows, right, 0.077f, "craftButton", [this](eng::ui::Button*) { TouchCraft(); });
    // craftOn_ reaches the button only when the rows are refreshed, so whoever changes it has to
    // call Refresh.
    rows[size_t(craft)].Enabled([this] { return craftOn_; });
    rows.back().Text([this] { return goldText_; });  // the craft button's last row is its gold
    BuiltNodes n = BuildNodes(this, rows, this);
    eng::Node* root = n[size_t(frame.content)];
    eng::Node* rightWindow = n[size_t(right)];
    craft_ = dynamic_cast<eng::ui::Button*>(n[size_t(craft)]);
    if (!root || !rightWindow || !craft_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,craft panel not built", LOG_SRC);
        // A partial build is taken down again. craft_ is cleared with it because it would point to
        // a removed node, and rootNode stays null, so ShowPanel does nothing.
        removeAllChildren();
        craft_ = nullptr;
        HidePanel(false);
        return;
    }
    for (int32_t tab : {kEquipmentTab, kGroceryTab}) {
        Tab& t = tabOf(tab);
        const std::string s = std::to_string(tab);
        // These names must match the ones given to the rows above, with the tab number at the end.
        t.button = n.Get<eng::ui::Button>("tab" + s);
        t.highlight = n.Get<eng::Node>("tabOn" + s);
        t.list = n.Get<eng::ui::ListView>("list" + s);
        craft_core::LookOfRecipeList(t.list, n[size_t(left)]);
    }

    grid_.Build(rightWindow, LabelRow("", 20, {0.38f, 0.75f}, 100).Looks(Plain())
                                 .Lang(LongTextLanguages(), Look().FontSize(15).Box(OfParent(0.6f, 0.45f))));
    const eng::Size button = craft_->contentSize();
    // Under counts places within this list, not within rows: 0 is the frame, 1 its background and
    // 5 the Max button. A row put in between shifts the parents of those after it.
    BuiltNodes c = BuildNodes(rightWindow, {
        GroupRow(Points(button.width, button.height), {0.07f, 0.02f}, 100).Anchor(0, 0).Hidden().Name("countFrame"),
        NineSliceRow("popup_subbox.png", OfParent(0.77f, 0.5f), {0.5f, 0.5f}, 100).Under(0),
        LabelRow("", 18, {0.5f, 0.5f}, 100).Under(1).Anchor(0.5f, 0.5f).Align(centre, middle).Color(233, 193, 148)
            .Name("count").Text([this] { return setStringMakingCount(); }),
        ButtonRow("public_minus1.png", {0.02f, 0.5f}, 100, [this](eng::ui::Button*) { TouchMinus(); }).Under(0)
            .Scale(0.9f).Sound(Click::None).Name("minus"),
        ButtonRow("public_plus1.png", {0.98f, 0.5f}, 100, [this](eng::ui::Button*) { TouchPlus(); }).Under(0)
            .Scale(0.9f).Sound(Click::None).Name("plus"),
        ButtonRow("public_button14.png", {1.348f, 0.5f}, 100, [this](eng::ui::Button*) { TouchMax(); }).Under(0)
            .Scale(0.65f).Sound(Click::None).Name("max").Enabled([this] { return maxOn_; }),
        LabelRow("Max", 25, {0.5f, 0.5f}, 100).Under(5).Anchor(0.5f, 0.5f).Align(centre, middle)
            .Looks(Plain()),
    }, this);
    countFrame_ = c[0];
    max_ = c.Get<eng::ui::Button>("max");
    // Must come before updateLeftListView, which fills no more recipes than there are cells.
    for (int32_t tab : {kEquipmentTab, kGroceryTab}) buildCells(tab, counts[tab - 1]);
    // Must be set before changeTab, which returns at once without it.
    rootNode = root;
    making_ = 1;
    Refresh();
    updateLeftListView();
    changeTab(kEquipmentTab);
    HidePanel(false);
}

void CraftPanel::buildCells(int32_t tab, size_t count) {
    Tab& t = tabOf(tab);
    // One template for each cell, again with parents given by place. The name label reads its text
    // from t.cells by row, so the text is stored in the cell and appears when the row is applied.
    t.pool.Build(count, {
        ButtonRow("skill_box.png", {0, 0}, 0, [this](eng::ui::Button* b) { TouchCell(b->tag()); })
            .Pressed("skill_box.png").Size(Points(490, 106)).Sound(Click::None).Name("cell"),
        SpriteRow("public_equipbox1.png", {0.115f, 0.5f}, 100).Under(0).Name("cellFrame"),
        SpriteRow("normal_crusades.png", {0.5f, 0.5f}, 100).Under(1).Name("cellIcon"),
        LabelRow("", 24, {0.24f, 0.7f}, 100).Under(0).Anchor(0, 0.5f).Color(255, 255, 255).Name("cellName")
            .Text(OfRow(t.cells, &CraftListCell::name)),
        NineSliceRow("boxselect_green.png", Points(500, 110), {0.5f, 0.5f}, 101).Under(0).Hidden()
            .Name("selection"),
        ButtonRow("icon_information2.png", {0.92f, 0.5f}, 102, [this](eng::ui::Button*) {
            // The info button is a child of the selection frame and so can be seen only on the
            // selected cell. That is why the handler asks for the selected cell instead of reading
            // a tag.
            const CraftListCell* cell = selectedCell();
            if (cell && cell->probabilityId > 0) ShowRandomProbInfoPanel("craft_equipment", cell->probabilityId);
        }).Under(4).Scale(0.7f).Name("info"),
    });
    t.pool.Into(t.list);
    for (size_t i = 0; i < t.pool.Size(); ++i) {
        eng::ui::Widget* row = t.pool.At(i);
        CraftListCell cell;
        cell.button = dynamic_cast<eng::ui::Button*>(row);
        // The tag is the cell's place in the list, which TouchCell receives.
        if (cell.button) cell.button->setTag(int(i));
        cell.icon = FindNamed<eng::Sprite>(row, "cellIcon");
        cell.selection = FindNamed<eng::Node>(row, "selection");
        cell.info = FindNamed<eng::ui::Button>(row, "info");
        if (cell.info) cell.info->setVisible(tab == kEquipmentTab);
        // Pushed in pool order, so t.cells[i] and the pool's row i are the same cell. Other
        // methods index both with one number and rely on this.
        t.cells.push_back(cell);
    }
}

void CraftPanel::fillCell(CraftListCell& cell, int index, const CraftData& row, int32_t tab) {
    using namespace forge_craft;
    cell.craftIndex = int16_t(index);
    // Only equipment recipes carry an id for the probability panel; 0 keeps the info button from
    // opening it.
    cell.probabilityId = tab == kEquipmentTab ? row.dataId : 0;
    const RandomBoxData* box = boxOf(row);
    if (!box) return;
    bool hasGroup = false;
    const int64_t yield = tab == kGroceryTab ? yieldOf(*box, &hasGroup) : 0;
    if (cell.icon) {
        cell.icon->setFrame(box->iconImg);
        // A grocery recipe with a reward group shows its icon at full size, everything else at
        // half size.
        cell.icon->setScale(tab == kGroceryTab && hasGroup ? 1.0f : 0.5f);
    }
    // Changes the stored text only. Outside a refill the caller must call Reapply for the label to
    // follow, as cellTextBack does.
    cell.name = cellText(*box, yield);
    if (cell.info) cell.info->setVisible(tab == kEquipmentTab);
}

void CraftPanel::updateLeftListView() {
    using namespace forge_craft;
    for (int32_t tab : {kEquipmentTab, kGroceryTab}) {
        Tab& t = tabOf(tab);
        // The walk stops at the last cell built.
        std::vector<Listed> found = listedRecipes(tab, t.cells.size());
        bool broken = false;
        for (size_t i = 0; i < found.size(); ++i) {
            if (!boxOf(*found[i].row)) {
                // Cuts the list just before the recipe without a box: if the fourth one (i = 3)
                // lacks it, three cells are shown.
                found.resize(i);
                broken = true;
                break;
            }
        }
        t.pool.Refill(found.size(), [&](eng::ui::Widget*, size_t i) {
            fillCell(t.cells[i], found[i].index, *found[i].row, tab);
        });
        if (broken) return;
    }
}

const CraftPanel::CraftListCell* CraftPanel::selectedCell() const {
    const Tab& t = tabOf(tab_);
    // The bound is the number of filled cells, not of built ones, because cells past it may hold a
    // recipe from an earlier filling. An empty tab gives null even though selected_ is 0.
    if (selected_ < 0 || size_t(selected_) >= t.pool.Filled()) return nullptr;
    return &t.cells[size_t(selected_)];
}

const CraftData* CraftPanel::selectedRecipe() const {
    const CraftListCell* cell = selectedCell();
    return cell ? craft_core::RecipeAt(cell->craftIndex) : nullptr;
}

const CraftData* CraftPanel::countedRecipe() const {
    const CraftListCell* cell = selectedCell();
    if (!cell) return nullptr;
    const CraftData* row = craft_core::RecipeAt(cell->craftIndex, false);
    // The cell remembers only a table place, so the row now at that place must again pass the
    // tests for being on, of the forge and of this tab.
    if (!row || !row->enable || row->storeType != forge_craft::kStore || row->craftCategory != tab_) return nullptr;
    return row;
}

void CraftPanel::updateSelected() {
    Tab& t = tabOf(tab_);
    // Goes over all built cells, including unfilled ones, so that no frame stays lit on a cell
    // that has dropped out of the list.
    for (size_t i = 0; i < t.cells.size(); ++i)
        if (t.cells[i].selection) t.cells[i].selection->setVisible(int(i) == selected_ && i < t.pool.Filled());
}

void CraftPanel::showCost(int64_t cost, bool enough) {
    goldText_ = TextFormat::Format("%s G", Util::numberToCurrency(cost));
    // Both materials and gold must suffice: with a cost of 5000, 4999 gold leaves the button off.
    craftOn_ = enough && craft_core::PlayerGold() >= cost;
    maxOn_ = true;
    // Brings the new gold text and both button states to the screen, as their rows read these
    // members only on a refresh.
    Refresh();
}

// A tab without a recipe: nothing to make.
void CraftPanel::showEmptyDetail() {
    grid_.Clear();
    goldText_.clear();
    // With both flags off the buttons are disabled, and TouchCraft and TouchMax return at their
    // first test.
    craftOn_ = maxOn_ = false;
    Refresh();
}

void CraftPanel::updateDetail() {
    if (!rootNode) return;
    const CraftListCell* cell = selectedCell();
    // An empty tab clears the materials and the cost instead of leaving those of the other tab.
    if (!cell) return showEmptyDetail();
    const CraftData* row = craft_core::RecipeAt(cell->craftIndex);
    if (!row) return;
    // Materials and cost are for one craft whatever making_ holds; with a higher count,
    // updateMakingGroceryInfo has to run afterwards.
    const bool enough = grid_.Fill(*row, 1);
    showCost(row->costGold, enough);
}

void CraftPanel::updateQuentityButton() {
    const bool grocery = tab_ == kGroceryTab;
    if (countFrame_) countFrame_->setVisible(grocery);
    // On the grocery tab the craft button moves right to make room for the count frame, which is
    // hidden on the equipment tab.
    if (craft_) PlaceInParent(craft_, grocery ? 0.75f : 0.5f, 0.077f);
}

void CraftPanel::updateMakingGroceryInfo() {
    using namespace forge_craft;
    const CraftData* row = countedRecipe();
    if (!row) return;
    const RandomBoxData* box = boxOf(*row);
    if (!box) return;
    bool hasGroup = false;
    const int64_t yield = yieldOf(*box, &hasGroup);
    if (hasGroup && selectedCell()) {
        Tab& t = tabOf(tab_);
        // Shows the total, not the yield of one craft: a yield of 5 made 3 times reads "x15".
        // TouchCraft hands this same text to the confirmation.
        t.cells[size_t(selected_)].name = TextFormat::Format(
            "%s x%lld", TextFor(box->nameAlias), static_cast<long long>(craft_core::SaturatingMul(making_, yield)));
        t.pool.Reapply(size_t(selected_));
    }
    const bool enough = grid_.Fill(*row, making_);
    // Three crafts at 200 gold cost 600. The product saturates, so a huge count cannot wrap round
    // to a small cost that looks affordable.
    showCost(craft_core::SaturatingMul(making_, row->costGold), enough);
}

std::string CraftPanel::setStringMakingCount() const {
    return craft_core::AliasFormat("MAKING_GROCERY_COUNT", making_);
}

void CraftPanel::resetMakingCount() {
    making_ = 1;
    // The count goes back to 1 on either tab, but only the grocery tab has texts and costs that
    // depend on it.
    if (tab_ != kGroceryTab) return;
    updateMakingGroceryInfo();
    Refresh();
}

int64_t CraftPanel::getMaxCntMaking() const {
    const CraftData* row = countedRecipe();
    // 0 means nothing can be counted, and TouchMax then leaves the count alone.
    if (!row || !forge_craft::boxOf(*row)) return 0;
    return craft_core::MaxCraftCount(*row);
}

bool CraftPanel::checkIsUnique(int64_t instanceId) const {
    const User* user = forge_craft::player();
    const EquipmentManager* pieces = user ? user->GetEquipmentManager() : nullptr;
    const Equipment* piece = pieces ? pieces->GetEquipment(uint64_t(instanceId)) : nullptr;
    // False as well when there is no player or the player has no such piece.
    return piece && piece->GetGrade() == EQUIPMENT_GRADE_UNIQUE;
}

void CraftPanel::changeTab(int32_t tab) {
    if (!rootNode || !validTab(tab)) return;
    // Must run before tab_ and selected_ change, since it restores the cell of the tab being left.
    cellTextBack(selected_);
    // Closes both tabs before opening the chosen one, so exactly one list is open whichever was
    // open before.
    for (Tab& t : tabs_) craft_core::SetTabOpen(t.list, t.button, t.highlight, false);
    Tab& chosen = tabOf(tab);
    craft_core::SetTabOpen(chosen.list, chosen.button, chosen.highlight, true);
    tab_ = tab;
    // Place 0 is also set for an empty tab; selectedCell then gives null and the detail is
    // cleared.
    selected_ = 0;
    updateDetail();
    updateSelected();
    updateQuentityButton();
}

// The cell left behind shows its one-craft text again.
void CraftPanel::cellTextBack(int place) {
    Tab& t = tabOf(tab_);
    // Only grocery cells get a text multiplied by the count, so equipment cells have nothing to
    // restore.
    if (tab_ != kGroceryTab || place < 0 || size_t(place) >= t.pool.Filled()) return;
    CraftListCell& cell = t.cells[size_t(place)];
    const CraftData* row = craft_core::RecipeAt(cell.craftIndex);
    if (!row) return;
    fillCell(cell, cell.craftIndex, *row, tab_);
    t.pool.Reapply(size_t(place));
}

void CraftPanel::TouchTab(int32_t tab) {
    PlayClick(Click::Button);
    changeTab(tab);
    // Comes after changeTab because the reset looks at the new tab to decide whether to redraw.
    resetMakingCount();
}

void CraftPanel::TouchCell(int place) {
    if (place < 0 || size_t(place) >= tabOf(tab_).pool.Filled()) return;
    // Touching the selected cell again needs no restoring here: the reset below writes its text
    // anew for a count of 1.
    if (place != selected_) cellTextBack(selected_);
    selected_ = place;
    updateDetail();
    updateSelected();
    resetMakingCount();
}

void CraftPanel::countChanged() {
    Refresh();
    updateMakingGroceryInfo();
}

void CraftPanel::TouchMinus() {
    PlayClick(Click::Button);
    // The count never goes below 1.
    if (making_ < 2) return;
    --making_;
    countChanged();
}

void CraftPanel::TouchPlus() {
    PlayClick(Click::Button);
    // This limit binds the plus button alone. Max can set a higher count, after which plus does
    // nothing while minus still works.
    if (making_ >= kMaxByButtons) return;
    ++making_;
    countChanged();
}

void CraftPanel::TouchMax() {
    if (max_ && !max_->isEnabled()) return;
    PlayClick(Click::Button);
    // The possible count is 64-bit but making_ is 32-bit, so it is capped before the cast below.
    const int64_t most = std::min<int64_t>(getMaxCntMaking(), std::numeric_limits<int32_t>::max());
    // Nothing is redrawn when not even one can be made or the count already stands at the maximum.
    if (most < 1 || most == making_) return;
    making_ = int32_t(most);
    countChanged();
}

void CraftPanel::TouchCraft() {
    if (!craft_ || !craft_->isEnabled()) return;
    PlayClick(Click::Button);
    const CraftListCell* cell = selectedCell();
    if (!cell) return;
    const CraftData* row = craft_core::RecipeAt(cell->craftIndex);
    if (!row) return;
    // The count belongs to the grocery tab; the equipment tab makes one.
    const int32_t count = tab_ == kGroceryTab ? making_ : 1;
    // Opens the confirmation only; the result of a craft comes back through onCrafted.
    ShowConfirmAction(forge_craft::kConfirmCraft, row->craftType, row->dataId, count,
                      cell->name);
}

void CraftPanel::answered(int64_t instanceId) {
    // Checks materials and gold again first, so the craft button matches what the player has left.
    updateDetail();
    // An id of 0 or less names no piece: the toast and the effects are skipped, and only the
    // detail and the count are renewed.
    if (instanceId > 0) {
        craft_core::ToastAlias("CRAFT_COMPLETE");
        // A unique piece gets its own animation panel; any other is looked up among the player's
        // pieces to give the receive effect its type and data id.
        if (checkIsUnique(instanceId)) {
            ShowGetUniqueAnimationPanel(static_cast<long long>(instanceId), false);
        } else {
            const User* user = forge_craft::player();
            const EquipmentManager* pieces = user ? user->GetEquipmentManager() : nullptr;
            const Equipment* piece = pieces ? pieces->GetEquipment(uint64_t(instanceId)) : nullptr;
            if (!piece) return;
            QueueItemReceiveEffect(5, piece->GetEquipmentType(), piece->GetDataId(), 1);
        }
    }
    resetMakingCount();
}

// Handed by the forge.
const PanelHear<CraftPanel> CraftPanel::kHears[] = {
    {Asked(GameMessage::ExchangeCraftItemRes), &CraftPanel::onCrafted, kOnceBuilt},
    {Asked(ClientEvent::RandomQuestGoEvent), &CraftPanel::onRandomQuestGo, kOnceBuilt},
};

PanelHearsSpan CraftPanel::Hearing() { return PanelHearsOf(kHears); }

void CraftPanel::onCrafted(const PacketBase& packet) {
    // An answer that arrives while the page is hidden is ignored; ShowPanel refills the lists and
    // the detail at the next opening.
    if (!isVisible()) return;
    // The instance id takes the first 8 bytes, so a shorter body is logged and dropped before the
    // read.
    if (!packet.has(0, 8)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short craft answer, size:%d", LOG_SRC, int(packet.bodyLength()));
        return;
    }
    answered(packet.i64(0));
}

void CraftPanel::onRandomQuestGo(const PacketBase& packet) {
    // The quest number lies in bytes 2 and 3, so at least 4 bytes are needed.
    if (!packet.has(0, 4)) return;
    const int16_t quest = packet.i16(2);
    // A quest number other than these three leaves the current tab as it is. There is no test for
    // visibility, so a hidden page changes its tab too.
    if (quest == 9 || quest == 41) changeTab(kEquipmentTab);
    else if (quest == 118) changeTab(kGroceryTab);
}

void CraftPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    // Filled again at each opening, since the recipes listed can change between openings, for
    // example when the raid opens.
    updateLeftListView();
    const size_t shown = tabOf(tab_).pool.Filled();
    // Moves a selection past the end to the last filled cell: place 5 with four cells shown
    // becomes 3, and with none it becomes 0.
    if (size_t(selected_) >= shown) selected_ = shown > 0 ? int(shown) - 1 : 0;
    updateDetail();
    // updateDetail has just written the cost of one craft, so a count kept from before is worked
    // in again here.
    if (tab_ == kGroceryTab && making_ > 1) updateMakingGroceryInfo();
    Refresh();
    updateSelected();
    updateQuentityButton();
    setVisible(true);
    touchEnable(false);
}

size_t CraftPanel::ShownCells(int32_t tab) const { return validTab(tab) ? tabOf(tab).pool.Filled() : 0; }

eng::ui::Button* CraftPanel::Cell(int32_t tab, int place) const {
    // Bounded by the built cells, so a cell that is not filled can be returned; ShownCells tells
    // how many are in use.
    if (!validTab(tab) || place < 0 || size_t(place) >= tabOf(tab).cells.size()) return nullptr;
    return tabOf(tab).cells[size_t(place)].button;
}

std::string CraftPanel::CellText(int32_t tab, int place) const {
    if (!validTab(tab) || place < 0 || size_t(place) >= tabOf(tab).cells.size()) return "";
    // Reads the label itself, so this is the text on screen and not the one stored in the cell.
    const eng::Label* name = FindNamed<eng::Label>(tabOf(tab).cells[size_t(place)].button, "cellName");
    return name ? name->text() : "";
}

int CraftPanel::CellRecipe(int32_t tab, int place) const {
    // -1 stands for no such cell, as 0 is a possible place in the table.
    if (!validTab(tab) || place < 0 || size_t(place) >= tabOf(tab).cells.size()) return -1;
    return tabOf(tab).cells[size_t(place)].craftIndex;
}
