/*
 * Builds a scrolling grid with one cell per pet kind and fills it from the player's pets and the
 * pet table. Init makes the cells once; each later fill writes plain values into the cells' views,
 * and Refresh then carries them to the nodes through the bindings made in buildCell. A cell is a
 * slot and not a fixed kind: the pet it shows can change with each fill, so a touch reads the
 * dataId that the last fill stored there. The touched pet goes to the setting panel, which is also
 * handed the change and upgrade answers.
 */
#include "Classes/Pet/MyPetInventoryPanel.h"

#include "Classes/Panels/PanelKit.h"
#include "Classes/Pet/MyPetSettingPanel.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Pet/PetModel.h"
#include "Classes/Pet/PetPrice.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "platform/engine/ScrollView.h"

namespace pet_inventory {

constexpr int kZ = 100;
constexpr int kTopLevel = 10;
constexpr int kGrades = 4;  // EquipmentGrade 1 normal .. 4 legend
constexpr float kCellWidth = 163, kCellHeight = 220;
constexpr float kRowStep = 255;
constexpr float kInnerWidth = 540;
// Three cells share a row, so a kind needs 255 / 3 = 85 of height and 98 leaves some slack: 12
// kinds give 1176 for four rows of 255, which take 1020.
constexpr float kInnerHeightPerKind = 98;

// Writes both pictures though only one shows, so a slot that changes between owned and not owned
// keeps no picture of its former pet.
void showIcons(PetInventoryCell& c, const PetData& row, bool owned) {
    c.view.ownedIcon = row.iconImg;
    c.view.ownedShown = owned;
    c.view.offIcon = PetOffIconName(row.iconImg);
    c.view.offShown = !owned;
}

// An owned pet at level L with c pieces on its row; false when a row the
// cell needs is missing (logged), the cell then partly written.
bool fillOwned(PetInventoryCell& c, const CommonData& t, const PetData& row, const Pet& pet) {
    const int16_t level = pet.GetLevel();
    const PetData* shown = GetPetData(t, row.dataId, PetRowLevel(level));
    if (!shown) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,pet data is null, dataId: %d, level: %d", LOG_SRC, int(row.dataId),
                   int(level));
        return false;
    }
    showIcons(c, *shown, true);
    c.view.name = TextFormat::Format("Lv.%d %s", level, TextFor(shown->nameAlias));
    // The colour is set on the label directly, because the name's binding carries only its text.
    if (c.name) {
        if (const auto colour = PetGradeColour(shown->grade)) c.name->setTextColor(eng::Color4B(*colour));
    }
    c.dataId = shown->dataId;
    c.view.company = pet.GetAccompany() == 1;
    // Returns before the next row is looked up, so a pet at level 10 never asks for level 11 and
    // logs no error.
    if (level >= kTopLevel) {
        c.view.pieces = "MAX";
        c.view.statusShown = false;
        c.percent = 100;
        return true;
    }
    const PetData* next = GetPetData(t, row.dataId, int16_t(level + 1));
    if (!next) {
        // No next row: nothing to show towards it, and no call to act.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,pet data is null, dataId: %d, level: %d", LOG_SRC, int(row.dataId),
                   int(level + 1));
        c.view.pieces.clear();
        c.view.statusShown = false;
        c.percent = 0;
        // Still true, as the cell is complete and keeps its slot; false would make fillCells stop
        // altogether.
        return true;
    }
    const int32_t pieces = pet.GetPieceCount();
    const int32_t percent = PetPiecePercent(pieces, next->requiredPiece);
    c.view.pieces = TextFormat::Format("%d/%lld", pieces, next->requiredPiece);
    c.view.statusShown = true;
    // A level 0 pet is listed but not yet called, so its label shows in both states. The counts
    // themselves are compared, not the percent: with 10 required, 9 pieces read as collecting in
    // white, and 10 or 12 as ready in red. From level 1 on the label shows only at exactly 100
    // percent.
    if (level == 0) {
        const bool ready = int64_t(pieces) >= next->requiredPiece;
        c.view.status = TextFor(ready ? "MYPET_CALL_OK" : "TEXT_COLLECTING");
        if (c.status) c.status->setTextColor(ready ? eng::Color4B(255, 73, 73, 255) : eng::Color4B::WHITE);
    } else if (percent == 100) {
        c.view.status = TextFor("MYPET_LEVEL_UP");
        if (c.status) c.status->setTextColor(eng::Color4B::WHITE);
    } else {
        c.view.statusShown = false;
    }
    c.percent = percent;
    return true;
}

// Sets again what an owned pet may have left in the slot; the old status text can stay because its
// label is hidden. The row is the first one met for its kind, so a requiredPiece of 10 there reads
// "0/10".
void fillNotOwned(PetInventoryCell& c, const PetData& row) {
    showIcons(c, row, false);
    c.view.name = TextFor(row.nameAlias);
    c.view.statusShown = false;
    c.percent = 0;
    c.view.company = false;
    c.view.pieces = TextFormat::Format("0/%lld", row.requiredPiece);
    c.dataId = row.dataId;
}

}  // namespace pet_inventory

namespace pi = pet_inventory;

MyPetInventoryPanel::MyPetInventoryPanel() = default;
MyPetInventoryPanel::~MyPetInventoryPanel() = default;

void MyPetInventoryPanel::Init(eng::Node* parent) {
    AttachAt(parent, 110);
    // Its root takes the size of the node it sits in, not the screen.
    if (parent) setContentSize(parent->contentSize());
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    enum { kRoot, kWindow, kCounter };
    const BuiltNodes n = BuildNodes(this, {
        GroupRow(OfParent(1, 1), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Cascade().Name("inventory"),
        NineSliceRow("popup_window2.png", Points(552, 423), {0.739f, 0.824f}, pi::kZ).Under(kRoot).Anchor(0.5f, 1)
            .Name("gridWindow"),
        NineSliceRow("user_possessionbox.png", Points(170, 49), {0.83f, 0.075f}, pi::kZ).Under(kRoot).Anchor(0, 0.5f),
        LabelRow("TEXT_ACQUISITION_NUM_OF_TOTAL", 22, {0.15f, 0.5f}, 0).Under(kCounter).Alias().Anchor(0, 0.5f)
            .Color(255, 255, 255).Outline(),
        LabelRow("", 22, {0.85f, language == 1 ? 0.5f : 0.53f}, 0).Under(kCounter).Anchor(1, 0.5f)
            .Color(255, 255, 255).Outline().Name("total").Text([this] { return total_; }),
    }, this);
    eng::Node* root = n[kRoot];
    if (!root) return;
    rootNode = root;
    grid_ = eng::ui::ScrollView::create();
    if (grid_ && n[kWindow]) {
        grid_->setName("grid");
        grid_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        grid_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        grid_->setContentSize(eng::Size(530, 410));
        n[kWindow]->addChild(grid_, pi::kZ);
        PlaceInParent(grid_, 0.5f, 0.5f);
        // The number of cells is settled here and later fills only reuse them, so the game data
        // must be loaded before Init. Without it, or with a negative count, the grid has no cells.
        const int kinds = GameData::Exists() ? std::max(0, GameData::GetInstance()->GetPetCountByGroup()) : 0;
        grid_->setInnerSize(eng::Size(pi::kInnerWidth, pi::kInnerHeightPerKind * float(kinds)));
        // Read back from the view, so that the cells are placed by the size it really holds.
        const eng::Size inner = grid_->innerSize();
        for (int i = 0; i < kinds; ++i) buildCell(grid_->inner(), size_t(i), inner);
    }
    setting_ = eng::create<MyPetSettingPanel>();
    if (setting_) setting_->Init(root);
    HidePanel(false);
}

void MyPetInventoryPanel::buildCell(eng::Node* inner, size_t i, const eng::Size& innerSize) {
    // The order must match the rows below, since the built nodes and Under() both go by these
    // numbers. The gauge comes last and has no entry because nothing looks it up.
    enum { kCell, kName, kOwned, kOff, kCompany, kStatus, kPieces, kTouch, kOutline };
    const int tag = int(i);
    auto c = std::make_unique<PetInventoryCell>();
    // The bindings below keep a reference to this view and a pointer to the cell, so the cell must
    // stay at its address. The unique_ptr ensures that while cells_ grows; cells stored by value
    // would move and leave the bindings dangling.
    const PetInventoryCell::View& v = c->view;
    const BuiltNodes n = BuildNodes(inner, {
        LayoutRow("pet_box.png", Points(pi::kCellWidth, pi::kCellHeight), {0, 0}, pi::kZ).Anchor(0.5f, 1)
            .SlicedBackground().Name("cell" + std::to_string(i)),
        LabelRow("", 20, {0.5f, 0.9f}, 0).Under(kCell).Color(255, 255, 255).Outline(eng::Color4B::BLACK, 2)
            .Align(eng::TextHAlignment::CENTER).Name("name").Text([&v] { return v.name; }),
        SpriteRow("unique_beginner06.png", {0.5f, 0.53f}, 0).Under(kCell).Scale(0.9f).Name("ownedIcon")
            .Image([&v] { return v.ownedIcon; }).Shown([&v] { return v.ownedShown; }),
        SpriteRow("unique_beginner06.png", {0.5f, 0.55f}, 0).Under(kCell).Scale(0.9f).Name("offIcon")
            .Image([&v] { return v.offIcon; }).Shown([&v] { return v.offShown; }),
        LabelRow(TextFormat::Format("-%s-", TextFor("MYPET_COMPANY_ON")), 18, {0.5f, 0.8f}, 0).Under(kCell)
            .Color(255, 255, 255).Outline().Align(eng::TextHAlignment::CENTER).Hidden().Name("company").Shown([&v] { return v.company; }),
        LabelRow("", 20, {0.5f, 0.29f}, 0).Under(kCell).Color(255, 255, 255).Outline()
            .Align(eng::TextHAlignment::CENTER).Name("status").Text([&v] { return v.status; })
            .Shown([&v] { return v.statusShown; }),
        // Over the bar, which is drawn at its own z.
        LabelRow("", 20, {0.5f, 0.14f}, pi::kZ + 1).Under(kCell).Color(255, 255, 255).Outline(eng::Color4B::BLACK, 2)
            .Align(eng::TextHAlignment::CENTER).Name("pieces").Text([&v] { return v.pieces; }),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 0, [this](eng::ui::Button* b) { cellTouched(b->tag()); })
            .Under(kCell).Size(Points(150, 180)).Tag(tag).Name("touch"),
        NineSliceRow("boxselect_red.png", Points(pi::kCellWidth, pi::kCellHeight), {0.5f, 0.5f}, 0).Under(kCell)
            .Hidden().Name("outline").Shown([&v] { return v.outline; }),
        GaugeRow("pet_bar.png", "pet_bar2.png", 17, {0.495f, 0.14f}, pi::kZ).Under(kCell).Name("bar")
            .Percent([cell = c.get()] { return float(cell->percent); }),
    }, this);
    c->cell = n[kCell];
    if (!c->cell) return;
    // Slots run left to right, then down, each placed by its top centre. In an inner area of 540
    // by 1176, slot 4 is column 1, row 1: x is 540 * 0.488, about 264, and y is 1162 - 255, about
    // 907.
    const int column = tag % 3, row = tag / 3;
    c->cell->setPosition(eng::Vec2(innerSize.width * (0.16f + 0.328f * float(column)),
                                   innerSize.height * 0.988f - pi::kRowStep * float(row)));
    c->name = dynamic_cast<eng::Label*>(n[kName]);
    c->ownedIcon = dynamic_cast<eng::Sprite*>(n[kOwned]);
    c->offIcon = dynamic_cast<eng::Sprite*>(n[kOff]);
    c->company = dynamic_cast<eng::Label*>(n[kCompany]);
    c->status = dynamic_cast<eng::Label*>(n[kStatus]);
    c->pieces = dynamic_cast<eng::Label*>(n[kPieces]);
    c->outline = n[kOutline];
    cells_.push_back(std::move(c));
}

void MyPetInventoryPanel::ShowPanel() {
    if (!IsBuilt()) return;
    UpdateUi(0);
    setVisible(true);
    touchEnable(false);
}

void MyPetInventoryPanel::UpdateUi(float) {
    UpdateList();
    if (setting_) setting_->UpdateUi(0);
}

// Handed on by the tab menu, shown or not.
const PanelHear<MyPetInventoryPanel> MyPetInventoryPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::PetListNotify), [](MyPetInventoryPanel& p, const PacketBase&) { p.UpdateUi(0); }},
    {panel_steps::Asked(GameMessage::ChangePetRes),
     [](MyPetInventoryPanel& p, const PacketBase& packet) {
         // The grid is not refilled by this answer here; that comes with the pet list message.
         if (p.setting_) p.setting_->ProcessPacket(&packet);
     }},
    {panel_steps::Asked(GameMessage::UpgradePetRes),
     [](MyPetInventoryPanel& p, const PacketBase& packet) {
         if (p.setting_) p.setting_->ProcessPacket(&packet);
     }},
};

PanelHearsSpan MyPetInventoryPanel::Hearing() { return PanelHearsOf(kHears); }

// The fill only changes views, so Refresh must follow it. It runs even when the fill stopped
// early, and then shows the cells written so far.
void MyPetInventoryPanel::UpdateList() {
    fillCells();
    Refresh();
}

// Goes through the whole table once per grade, which gives grade order and then table order
// without sorting. The first pass places the owned pets, the second the other kinds: with 3 placed
// out of 8 kinds, slots 0 to 2 are owned and 3 to 7 are not.
void MyPetInventoryPanel::fillCells() {
    const CommonData* t = CurrentTables();
    const PetManager* pets = pet_model::Pets();
    if (!t) return;
    // Without a pet manager nothing counts as owned, so the first pass is skipped and the second
    // shows the kinds as not owned.
    const int owned = pets ? pets->GetCount() : 0;
    const int kinds = GameData::GetInstance()->GetPetCountByGroup();
    const size_t cellCount = cells_.size();
    // Both passes stop at the last cell; the second starts after the cells
    // the first filled, so a listed pet without rows leaves no stale cell.
    size_t n = 0;
    for (int g = 1; g <= pi::kGrades && n < cellCount && int(n) < owned; ++g) {
        for (int k = 0; n < cellCount && int(n) < owned; ++k) {
            const PetData* row = GetPetDataByIndex(*t, k);
            if (!row) {
                // A null inside the table's size is a broken row and ends the whole fill, leaving
                // the total and the slots from n on as they were. A null past the size is just the
                // end of this grade's search.
                if (k < GetPetDataSize(*t)) {
                    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,pet data is null, index: %d", LOG_SRC, k);
                    return;
                }
                break;
            }
            if (row->grade != g) continue;
            const Pet* pet = pets ? pets->FindPet(row->dataId) : nullptr;
            // A kind can have a row for each level, so only the row that fits the pet's level may
            // take a slot; otherwise one pet would fill several.
            if (!pet || row->level != PetRowLevel(pet->GetLevel())) continue;
            if (!pi::fillOwned(*cells_[n], *t, *row, *pet)) return;
            ++n;
        }
    }
    size_t m = n;
    int16_t last = 0;
    for (int g = 1; g <= pi::kGrades && m < cellCount; ++g) {
        for (int k = 0; m < cellCount; ++k) {
            const PetData* row = GetPetDataByIndex(*t, k);
            if (!row) break;
            // Takes a kind once by comparing with the previous id only, so the rows of a kind must
            // stand together within a grade: ids 7, 7, 8 give two kinds, while 7, 8, 7 would give
            // three.
            if (row->grade != g || row->dataId == last) continue;
            last = row->dataId;
            if (pets && pets->FindPet(row->dataId)) continue;
            pi::fillNotOwned(*cells_[m], *row);
            ++m;
        }
    }
    // The manager's count is used and not n, so a listed pet that found no row still counts as
    // owned.
    total_ = TextFormat::Format("%d/%d", owned, kinds);
}

// Outlines one slot at most; an index without a cell, such as -1, clears them all. Fills leave the
// outline alone, so it stays with the slot.
void MyPetInventoryPanel::UpdateSelectedOutLine(int16_t index) {
    for (size_t i = 0; i < cells_.size(); ++i) cells_[i]->view.outline = int(i) == index;
    Refresh();
}

void MyPetInventoryPanel::cellTouched(int i) {
    // The negative test comes first, because a negative index cast to size_t would become a huge
    // number.
    if (i < 0 || size_t(i) >= cells_.size()) return;
    UpdateSelectedOutLine(int16_t(i));
    if (setting_) setting_->UpdatePanelByDataId(cells_[size_t(i)]->dataId);
}
