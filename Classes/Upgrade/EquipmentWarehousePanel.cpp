/*
 * Shows the stored equipment in a scrolling grid and asks the server to move a touched piece. Each
 * cell has a plain record of what it shows, which its nodes read through the lambdas of their
 * rows. An update therefore fills the records from the player's EquipmentManager and then calls
 * Refresh, both when the panel is shown and when the server's answer comes in. SetFrame has to
 * come before Init, which reads the frame, and Init before ShowPanel, which does nothing without a
 * root node.
 */
#include "Classes/Upgrade/EquipmentWarehousePanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Upgrade/HostedPanelFrame.h"
#include "Classes/Upgrade/PieceTableRow.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "platform/engine/ScrollView.h"

namespace {

constexpr int kWarehouseColumns = 4;
// Compared with the place a piece reports and also sent as the destination of the move, so both
// uses depend on the same values.
constexpr int8_t kToInventory = 0, kToWarehouse = 1;
constexpr float kWarehouseToastSeconds = 0.85f;

EquipmentManager* playerPieces() { return PlayerEquipment(); }

}  // namespace

EquipmentWarehousePanel::EquipmentWarehousePanel() = default;

EquipmentWarehousePanel::~EquipmentWarehousePanel() = default;

// With a result of 0 the whole grid is drawn locked, since index 0 is already at the capacity.
int EquipmentWarehousePanel::Capacity() {
    const int level = PlayerPremiumLevel();
    if (level < 1) return 0;
    GameData* data = GameData::GetInstance();
    const CommonData* tables = data ? data->GetCommonData() : nullptr;
    const PremiumBenefitsData* row =
        tables ? GetPremiumBenefitsData(*tables, PREMIUM_BENEFITS_WAREHOUSE_AVAILABLE, PremiumLevel(level)) : nullptr;
    return row ? int(row->value) : 0;
}

void EquipmentWarehousePanel::Init(eng::Node* parent) {
    AttachAt(parent, 110);
    backKeyBlocked = true;
    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    std::vector<NodeRow> rows = HostedFrameRows(frame_);
    AddRow(rows, NineSliceRow("chat_tapon.png", Points(527, 590), {0.237f, 0.5f}, 0).Under(kBaseFrameRow));
    const int window = AddRow(rows, NineSliceRow("public_window03.png", Points(504, 476), {0.495f, 0.55f}, 100)
                                        .Under(kLeftFrameRow).Name("window"));
    AddRow(rows, NineSliceRow("public_window03sub.png", Points(504, 60), {0.5f, 0.93f}, 100).Under(window));
    AddRow(rows, LabelRow("TEXT_WAREHOUSE", 32, {0.03f, 0.93f}, 100).Under(window).Alias().Anchor(0, 0.5f)
                     .Color(248, 232, 189).Outline(eng::Color4B(73, 29, 17, 255)).Name("title"));
    const int box = AddRow(rows, NineSliceRow("character_amountbox.png", Points(127, 44), {0.14f, 0.085f}, 100)
                                     .Under(kLeftFrameRow).Name("capacityBox"));
    // Count and capacity are read afresh when the text is applied, so neither needs a copy kept up
    // to date here.
    AddRow(rows, LabelRow("", 24, {0.5f, 0.5f}, 100).Under(box).Anchor(0.5f, 0.5f).Color(255, 255, 255).Outline()
                     .Align(centre, middle).Name("count").Text([] {
                         EquipmentManager* pieces = playerPieces();
                         return TextFormat::Format("%d / %d", pieces ? pieces->GetWarehouseCount() : 0, Capacity());
                     }));
    const int close = AddRow(rows, ButtonRow("public_button6.png", {0.5f, 0.085f}, 100, [](eng::ui::Button*) {
                                       PostClientEvent(ClientEvent::WarehouseEquipmentEvent);
                                   }).Under(kLeftFrameRow).Name("close"));
    AddRow(rows, LabelRow("CLOSE", 22, {0.49f, 0.5f}, 100).Under(close).Alias().Anchor(0.5f, 0.5f)
                     .Color(255, 255, 255).Outline().Align(centre, middle));
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kBaseFrameRow];
    if (eng::Node* w = n[size_t(window)]) {
        if (auto* grid = eng::ui::ScrollView::create()) {
            grid->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
            grid->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            grid->setContentSize(eng::Size(500, 390));
            // The ten rows of cells lie 0.0988 of this height apart, about 97 units; more cells
            // need a taller inner node or a smaller step.
            grid->setInnerSize(eng::Size(500, 980));
            grid->setName("grid");
            w->addChild(grid, 100);
            PlaceInParent(grid, 0.522f, 0.44f);
            buildCells(grid->inner());
        }
    }
    HidePanel(false);
}

// Fills the grid once. The lambdas below keep references into cells_, so the vector gets its full
// size first and must not be resized afterwards; a second call finds it filled and returns.
void EquipmentWarehousePanel::buildCells(eng::Node* inner) {
    if (!inner || !cells_.empty()) return;
    cells_.reserve(kCellCount);
    cells_.resize(kCellCount);
    for (int i = 0; i < kCellCount; ++i) {
        // The row is an integer division, done before the cast: cell 6 is column 2, row 1 and lies
        // at 0.58, 0.8532.
        const float c = float(i % kWarehouseColumns), r = float(i / kWarehouseColumns);
        const Cell& v = cells_[size_t(i)];
        // Under takes an index within this list: 0 is the button, 6 the break limit sprite that
        // carries its level. A row inserted before either shifts these numbers.
        BuildNodes(inner, {
            ButtonRow("public_equipbox1.png", {0.12f + 0.23f * c, 0.952f - 0.0988f * r}, 100,
                      [this, i](eng::ui::Button*) { onCell(i); }).Tag(i).Name("cell" + std::to_string(i))
                .Enabled([&v] { return !v.empty; }),
            SpriteRow("public_equipbox3.png", {0.5f, 0.5f}, 100).Under(0).Name("empty").Shown([&v] { return v.empty; }),
            SpriteRow("public_equipbox3.png", {0.5f, 0.5f}, 100).Under(0).Scale(0.9f).Name("picture")
                .Shown([&v] { return v.picture; }).Image([&v] { return v.frame; }),
            LabelRow("", 18, {0.82f, 0.12f}, 100).Under(0).Anchor(1, 0).Color(255, 255, 255).Outline().Name("step")
                .Shown([&v] { return v.step; }).Text([&v] { return v.stepText; }),
            SpriteRow("publicicon_onehand.png", {0.78f, 0.78f}, 100).Under(0).Name("oneHand")
                .Shown([&v] { return v.oneHand; }),
            SpriteRow("publicicon_twohand.png", {0.78f, 0.78f}, 100).Under(0).Name("twoHand")
                .Shown([&v] { return v.twoHand; }),
            SpriteRow("icon_breakLimit.png", {0.12f, 0.88f}, 100).Under(0).Name("breakLimit")
                .Shown([&v] { return v.breakLimit; }),
            LabelRow("", 18, {0.5f, 0.5f}, 100).Under(6).Anchor(0.5f, 0.5f).Color(255, 255, 255).Outline()
                .Name("breakLimitLevel").Text([&v] { return v.breakLimitText; }),
            SpriteRow("worldmap_lock.png", {0.5f, 0.5f}, 100).Under(0).Scale(0.5f).Name("lock")
                .Shown([&v] { return v.lock; }),
        }, this);
    }
}

void EquipmentWarehousePanel::ShowPanel() {
    if (!rootNode) return;
    // The cells are filled before the panel turns visible, so it does not open on old contents.
    updateInventory();
    setVisible(true);
    touchEnable(false);
}

// Handed by the inventory.
const PanelHear<EquipmentWarehousePanel> EquipmentWarehousePanel::kHears[] = {
    {Asked(GameMessage::WarehouseEquipmentRes), &EquipmentWarehousePanel::onMoved},
};

PanelHearsSpan EquipmentWarehousePanel::Hearing() { return PanelHearsOf(kHears); }

// Takes nothing from the answer itself; the grid is redrawn from the player's pieces, which must
// already hold the change.
void EquipmentWarehousePanel::onMoved(const PacketBase&) { updateInventory(); }

// The capacity is taken once for the whole pass, and Refresh follows the last cell, because
// filling a record changes no node.
void EquipmentWarehousePanel::updateInventory() {
    const int capacity = Capacity();
    for (int i = 0; i < int(cells_.size()); ++i) drawCell(cells_[size_t(i)], i, capacity);
    Refresh();
}

void EquipmentWarehousePanel::drawCell(Cell& cell, int index, int capacity) {
    EquipmentManager* pieces = playerPieces();
    const Equipment* piece = pieces ? pieces->GetWarehouseByIndex(index) : nullptr;
    // With a capacity of 12, cells 0 to 11 are open and 12 to 39 locked. The lock does not depend
    // on the piece, so a piece stored past the capacity is still drawn.
    cell.lock = index >= capacity;
    // Cleared up front because the code below only turns these flags on.
    cell.oneHand = cell.twoHand = cell.breakLimit = false;
    cell.empty = piece == nullptr;
    cell.step = cell.picture = piece != nullptr;
    if (!piece) return;

    const EquipmentProperty& prop = piece->GetProp();
    const PieceTableRow row = FindPieceTableRow(prop.equipmentType(), prop.dataId());
    if (row.knownType() && !row.found()) return;
    // The conditional yields one of the two flags itself, not its value, so a weapon sets exactly
    // one; for other kinds row.weapon is null.
    if (row.weapon) (row.weapon->oneHand ? cell.oneHand : cell.twoHand) = true;
    const int transcend = row.transcendLevel;
    if (row.found()) cell.frame = row.icon;
    if (row.found() && transcend >= 1) {
        cell.breakLimit = true;
        cell.breakLimitText = TextFormat::Format("%d", transcend);
    }
    cell.stepText = prop.enhancement() > 0 ? TextFormat::Format("+%d", int(prop.enhancement())) : "";
}

// Sends the piece to the opposite of its present place. Nothing moves locally: the grid changes
// when onMoved hears the answer.
void EquipmentWarehousePanel::onCell(int index) {
    // A cell's button depends on its piece and not on its lock, so a touch on a piece past the
    // capacity gets here and is answered with a toast.
    if (index >= Capacity()) {
        ShowToast(TextFor("SYSTEM_MSG_NOT_AVAILABLE"), 0, kWarehouseToastSeconds);
        return;
    }
    EquipmentManager* pieces = playerPieces();
    const Equipment* piece = pieces ? pieces->GetWarehouseByIndex(index) : nullptr;
    if (!piece) return;
    const int8_t to = piece->GetPlace() == kToInventory ? kToWarehouse : kToInventory;
    if (GameChannel* channel = CurrentGameChannel()) channel->Send(kWarehouseEquipmentReq, piece->GetInstanceId(), to);
}
