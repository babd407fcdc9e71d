/*
 * Prepares raising a piece by one transcend level, paid for in gold and either a second piece of
 * the same data id and level or a number of items. Show takes the pieces offered to the panel and
 * fills target_ and material_; the update methods turn these ids into view_, which the rows read
 * at Refresh. The ids are looked up again at each update, so a piece no longer held drops out by
 * itself. The transcend button opens a confirmation, and the server's answer reaches
 * onTranscended, which empties both slots.
 */
#include "Classes/Upgrade/TranscendEnhancementPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Upgrade/HostedPanelFrame.h"
#include "Classes/Upgrade/UpgradePieces.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/UpgradeTables.h"

namespace {
using namespace upgrade_pieces;
// 522: the target, the material (0 for items), the target's new data id.
constexpr size_t kAnswerSize = 18;
// Null without game data or without the item's row, so the icon and the name below each have a
// fallback.
const GroceryData* transcendItem() {
    GameData* data = GameData::GetInstance();
    return data ? data->GetGroceryData(TranscendEnhancementPanel::kTranscendItem) : nullptr;
}
}  // namespace

void TranscendEnhancementPanel::Init(eng::Node* parent) {
    AttachAt(parent, 110);
    backKeyBlocked = true;
    std::vector<NodeRow> rows = HostedFrameRows(frame_);
    const eng::Color4B brown(34, 11, 0, 255);
    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    const Look longName = Look().Box(Points(220, 45));
    const int window = AddRow(rows, NineSliceRow("public_window03.png", Points(504, 476), {0.4955f, 0.55f}, 110)
                                        .Under(kLeftFrameRow).Name("window"));
    // Hangs a row under the window and returns its index, which rows nested deeper need for their
    // own Under.
    auto in = [&](NodeRow r) { return AddRow(rows, r.Under(window)); };
    in(NineSliceRow("public_window03sub.png", Points(504, 60), {0.5f, 0.93f}, 100));
    in(NineSliceRow("boxselect_green.png", Points(111, 111), {0.28f, 0.75f}, 101).Name("mainFrame")
           .Shown([this] { return view_.mainFrame; }));
    in(LabelRow("AAA", 19, {0.28f, 0.558f}, 100).Outline().Align(centre, middle).Name("mainName")
           .Lang(LongTextLanguages(), longName).Text([this] { return view_.mainName; })
           .Shown([this] { return view_.mainShown; }));
    in(LabelRow("QUALITY_ENHANCEMENT_MAIN_ITEM", 17, {0.28f, 0.608f}, 100).Alias().Outline(brown).Align(centre)
           .Lang(LongTextLanguages(), Look().At(0.28f, 0.625f).Color(255, 187, 0)));
    in(SpriteRow("icon_plus.png", {0.5f, 0.75f}, 100));
    in(NineSliceRow("boxselect_green.png", Points(111, 111), {0.72f, 0.75f}, 101).Name("materialFrame")
           .Shown([this] { return view_.materialFrame; }));
    in(LabelRow("AAA", 19, {0.72f, 0.558f}, 100).Outline().Align(centre, middle).Name("materialName")
           .Lang(LongTextLanguages(), longName).Text([this] { return view_.materialName; })
           .Shown([this] { return view_.materialShown; }));
    in(LabelRow("QUALITY_ENHANCEMENT_SUB_ITEM", 17, {0.72f, 0.608f}, 100).Alias().Outline(brown).Align(centre)
           .Lang(LongTextLanguages(), Look().At(0.72f, 0.625f).Color(255, 187, 0)));
    // Lies on the same spot as the material icon set up below; changeType shows the one and hides
    // the other.
    const int itemSlot = in(SpriteRow("public_equipbox2.png", {0.72f, 0.75f}, 100).Hidden().Name("itemSlot")
                                .Shown([this] { return view_.itemSlot; }));
    AddRow(rows, SpriteRow("transparent_10x10.png", {0.5f, 0.5f}, 100).Under(itemSlot).Name("itemIcon").Image([] {
        const GroceryData* item = transcendItem();
        return std::string(item ? item->iconImg : "transparent_10x10.png");
    }));
    const int itemName = AddRow(rows, LabelRow("", 18, {0.5f, 0}, 100).Under(itemSlot).Anchor(0.5f, 1).Offset(0, -30)
                                          .Outline().Align(centre).Name("itemName").Text([] {
                                              const GroceryData* item = transcendItem();
                                              return item ? TextFor(item->titleAlias)
                                                          : std::string();
                                          }));
    AddRow(rows, LabelRow("100/10", 16, {0.5f, 0}, 100).Under(itemName).Anchor(0.5f, 1).Outline().Align(centre)
                     .Name("itemCount").Text([this] { return view_.itemCount; }));
    AddCostRows(rows, window, [this] { return view_.cost; });
    in(LabelRow("", 27, {0.5f, 0.4f}, 100).Color(255, 215, 81).Outline(brown).Align(centre).Name("preview")
           .Text([this] { return view_.preview; }).Shown([this] { return view_.previewShown; }));
    in(LabelRow("EQUIPMENT_ENHANCEMENT_SELECT_EQUIPMENT", 24, {0.5f, 0.4f}, 100).Alias().Outline().Align(centre)
           .Name("select").Shown([this] { return view_.select; }));
    in(LabelRow("EQUIPMENT_ENHANCEMENT_MAX_STEP", 27, {0.5f, 0.4f}, 100).Alias().Outline().Align(centre).Hidden()
           .Name("maxStep").Shown([this] { return view_.maxStep; }));
    const int reset = in(ButtonRow("public_button7.png", {0.35f, 0.085f}, 100, [this](eng::ui::Button*) {
                             resetTapped();
                         }).Name("reset"));
    AddRow(rows, LabelRow("COMMON_INIT", 24, {0.5f, 0.5f}, 100).Under(reset).Alias().Outline().Align(centre, middle));
    const int transcend = in(ButtonRow("public_button6.png", {0.65f, 0.085f}, 100, [this](eng::ui::Button*) {
                                 transcendTapped();
                             }).Name("transcend").Enabled([this] { return view_.transcendOpen; }));
    AddRow(rows, LabelRow("TRANSCEND_ENHANCEMENT", 24, {0.5f, 0.5f}, 100).Under(transcend).Alias().Outline()
                     .Align(centre, middle));
    in(ButtonRow("button_change.png", {0.89f, 0.74f}, 102, [this](eng::ui::Button*) { changeType(); })
           .Sound(Click::Popup).Name("change"));
    AddRow(rows, ButtonRow("button_help.png", {0.85f, 0.085f}, 100, [](eng::ui::Button*) {
                     ShowHelp("transcend", 1.0f, 0, 0);
                 }).Under(kLeftFrameRow).Sound(Click::Popup).Name("help"));
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kBaseFrameRow];
    // The icons and the ability view are built into the finished window node, so they come after
    // BuildNodes. The icons sit where the green frames are, at 0.28 and 0.72, and have to move
    // together with them.
    if (eng::Node* w = n[size_t(window)]) {
        main_.Init(w, "public_equipbox1.png", FractionOf(w, 0.28f, 0.75f), 1.0f);
        material_icon_.Init(w, "public_equipbox1.png", FractionOf(w, 0.72f, 0.75f), 1.0f);
        ability_.Init(EquipmentAbility::COMPARE_NEXT_STEP, w, FractionOf(w, 0.5f, 0.187f));
    }
    HidePanel(false);
}

// On failure the missing row is logged and level is left untouched. Callers must stop on false,
// because the 0 they start from would pass for a real level.
bool TranscendEnhancementPanel::targetLevel(int8_t type, int16_t dataId, int16_t& level) const {
    const PieceRow row = RowOf(type, dataId);
    if (!row.found) {
        LogRowMissing(type, dataId);
        return false;
    }
    level = row.transcendLevel;
    return true;
}

// While items pay (kind_ 1), a piece offered replaces the target. Otherwise the first piece
// becomes the target and later ones are tried as its material, where quiet drops the toasts but
// not the checks.
void TranscendEnhancementPanel::Show(long long instanceId, bool quiet) {
    if (kind_ == 1) {
        target_ = instanceId;
        material_ = 0;
        accept(quiet);
        return;
    }
    if (target_ == 0) {
        target_ = instanceId;
        accept(quiet);
        return;
    }
    // A piece cannot be its own material; the target and a material chosen earlier both stay.
    if (instanceId == target_) {
        if (!quiet) Toast("ERROR_TRANSCEND_ENHANCEMENT_CONDITION_ITSELF");
        ShowPanel();
        return;
    }
    const Equipment* target = Held(target_);
    const Equipment* offered = Held(instanceId);
    // Either piece may be gone by now: without the target both slots are emptied, without the
    // offered piece just the material.
    if (!target) {
        target_ = material_ = 0;
    } else if (!offered) {
        material_ = 0;
    } else {
        const PieceRow t = RowOf(target->GetEquipmentType(), target->GetDataId());
        const PieceRow s = RowOf(target->GetEquipmentType(), offered->GetDataId());
        if (target->GetEquipmentType() == EQUIPMENT_TYPE_WEAPON && !t.found) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,weapon tgt data is null, dataId:%d", LOG_SRC, int(target->GetDataId()));
            material_ = 0;
        } else if (target->GetEquipmentType() == EQUIPMENT_TYPE_WEAPON && !s.found) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,weapon src data is null, dataId:%d", LOG_SRC, int(offered->GetDataId()));
            material_ = 0;
        } else if (!t.found || !s.found) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,armor data is null, dataId:%d", LOG_SRC,
                       int(t.found ? offered->GetDataId() : target->GetDataId()));
        } else if (t.transcendLevel != s.transcendLevel) {
            // The level is compared before the data id, so a piece that differs in both gets the
            // level message. A refusal here leaves material_ alone: with one piece already
            // accepted, an unfit second one does not push it out.
            if (!quiet) Toast("ERROR_TRANSCEND_ENHANCEMENT_CONDITION_LVL");
        } else if (t.dataId != s.dataId) {
            if (!quiet) Toast("ERROR_TRANSCEND_ENHANCEMENT_CONDITION_TYPE");
        } else {
            material_ = instanceId;
        }
    }
    ShowPanel();
}

void TranscendEnhancementPanel::accept(bool quiet) {
    const Equipment* piece = Held(target_);
    if (!piece) {
        target_ = 0;
        view_.itemCount = "";
        ShowPanel();
        return;
    }
    int16_t level = 0;
    if (!targetLevel(piece->GetEquipmentType(), piece->GetDataId(), level)) return;
    // A piece above kMaxLevel is refused with a message and the slot emptied. With quiet it stays
    // as the target, and the panel shows the maximum text instead.
    if (level > kMaxLevel && !quiet) {
        Toast("ERROR_UPGRADE_QUALITY_FAIL_MAX_QUALITY");
        target_ = 0;
        view_.itemCount = "";
        ShowPanel();
        return;
    }
    // Worked out in both modes, so changeType can show the count without taking it again. The need
    // follows the present level, while the gold cost in updatePanel follows the next one.
    itemNeed_ = PowerOfTwo(level);
    itemsHeld_ = HeldItems(kTranscendItem);
    view_.itemCount = level <= kMaxLevel ? TextFormat::Format("(%d/%d)", itemsHeld_, itemNeed_) : "";
    ShowPanel();
}

void TranscendEnhancementPanel::ShowPanel() {
    if (!rootNode) return;
    // The order matters: updatePanel clears a lost target and sets atMax_, and updateSrcPanel
    // reads both. Refresh comes last, to apply the finished view_.
    updatePanel();
    updateSrcPanel();
    Refresh();
    setVisible(true);
    touchEnable(false);
}

void TranscendEnhancementPanel::updatePanel() {
    const Equipment* piece = Held(target_);
    if (!piece) target_ = 0;
    const EquipmentProperty prop = piece ? piece->GetProp() : EquipmentProperty();
    main_.UpdateProp(prop);
    ability_.UpdateProp2(prop);
    view_.select = getIsShowSelectMsg();
    if (!piece) {
        view_.mainShown = false;
        view_.maxStep = false;
        view_.itemCount = "";
        view_.cost = "";
        atMax_ = false;
        return;
    }
    view_.mainShown = true;
    view_.mainName = StepAndName(*piece);
    int16_t level = 0;
    if (!targetLevel(piece->GetEquipmentType(), piece->GetDataId(), level)) return;
    // The limit is inclusive: a piece at kMaxLevel can still rise once, to kMaxLevel + 1, and from
    // there on counts as being at the maximum.
    if (level <= kMaxLevel) {
        view_.maxStep = false;
        view_.transcendOpen = true;
        atMax_ = false;
        GameData* data = GameData::GetInstance();
        const CommonData* tables = data ? data->GetCommonData() : nullptr;
        // The table is read at the level to be reached: a piece at level 2 takes the row of level
        // 3.
        const TranscendUpgradeData* row = tables ? GetTranscendUpgradeData(*tables, int16_t(level + 1)) : nullptr;
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,transcend upgrade data is null, level: %d", LOG_SRC, int(level));
            return;
        }
        // One row prices both ways, with cost for a second piece and costByCube for the items.
        view_.cost = Util::numberToCurrency(kind_ == 0 ? row->cost : row->costByCube);
        return;
    }
    view_.maxStep = true;
    view_.transcendOpen = false;
    view_.select = false;
    atMax_ = true;
    view_.cost = "";
}

void TranscendEnhancementPanel::updateSrcPanel() {
    const Equipment* piece = Held(material_);
    if (!piece) material_ = 0;
    material_icon_.UpdateProp(piece ? piece->GetProp() : EquipmentProperty());
    if (!piece) {
        // For a target at its maximum updatePanel has turned select off; without the atMax_ test
        // this line could turn it on again over the maximum text.
        view_.select = atMax_ ? false : getIsShowSelectMsg();
        view_.materialShown = false;
        // Paying with items involves no second piece, so a target alone is enough for the preview.
        view_.previewShown = kind_ == 1 && target_ > 0;
    } else {
        view_.select = false;
        view_.materialName = StepAndName(*piece);
        view_.materialShown = true;
        view_.previewShown = true;
    }
    // The frames mark the slot to be filled next: the target's while there is none, the material's
    // afterwards.
    view_.mainFrame = target_ == 0;
    view_.materialFrame = target_ != 0;
    updateTranscendUpdateInfo();
}

void TranscendEnhancementPanel::updateTranscendUpdateInfo() {
    const Equipment* piece = Held(target_);
    if (!piece) return;
    int16_t level = 0;
    if (!targetLevel(piece->GetEquipmentType(), piece->GetDataId(), level)) return;
    if (level > kMaxLevel) {
        view_.preview = "";
        return;
    }
    const std::string t = TextFor("TRANSCEND_ENHANCEMENT");
    // Level 2 gives the caption followed by 2, an arrow, and the caption followed by 3.
    view_.preview = TextFormat::Format("%s%d -> %s%d", t, int(level), t, int(level) + 1);
}

// Switches between paying with a piece and paying with items. Both ids are kept, so switching
// there and back brings a chosen material back, unless Show took a new target in between.
void TranscendEnhancementPanel::changeType() {
    kind_ = kind_ == 0 ? 1 : 0;
    updatePanel();
    updateSrcPanel();
    if (kind_ == 1) {
        // The updateSrcPanel call above may have drawn a remembered material, which has to give
        // way to the item slot.
        material_icon_.SetVisible(false);
        view_.materialShown = false;
        view_.select = getIsShowSelectMsg();
        view_.itemSlot = true;
    } else {
        material_icon_.SetVisible(true);
        view_.materialShown = true;
        view_.select = false;
        // Runs again to have the last word on the two flags just set: with no material chosen, the
        // name is hidden once more.
        updateSrcPanel();
        view_.itemSlot = false;
    }
    Refresh();
}

void TranscendEnhancementPanel::transcendTapped() {
    // The button may still be enabled at this point, since updatePanel leaves transcendOpen as it
    // was when there is no target.
    if (target_ == 0) return;
    const std::string text = view_.mainName;
    if (kind_ == 0) {
        if (material_ != 0) ShowConfirmAction(9, target_, material_, 0, text);
        return;
    }
    if (itemNeed_ < 1) return;
    // With 3 held and 4 needed the tap ends in a toast; with 4 of 4 it goes on to the
    // confirmation.
    if (itemsHeld_ < itemNeed_) {
        Toast("UPGRADE_TRANSCEND_FAIL_NO_TRANSCEND_ITEM");
        return;
    }
    ShowConfirmAction(10, target_, kTranscendItem, itemNeed_, text);
}

// Empties both slots but keeps the chosen way of paying. The event goes out after the panel has
// been redrawn.
void TranscendEnhancementPanel::resetTapped() {
    target_ = material_ = 0;
    updatePanel();
    updateSrcPanel();
    view_.itemCount = "";
    view_.cost = "";
    Refresh();
    PostClientEvent(ClientEvent::TranscendEnhancementEvent);
}

// Handed by the enhancement tabs.
const PanelHear<TranscendEnhancementPanel> TranscendEnhancementPanel::kHears[] = {
    {Asked(GameMessage::UpgradeTranscendRes), &TranscendEnhancementPanel::onTranscended},
};

PanelHearsSpan TranscendEnhancementPanel::Hearing() { return PanelHearsOf(kHears); }

void TranscendEnhancementPanel::onTranscended(const PacketBase& packet) {
    // The size covers what is read below, two 8-byte ids at 0 and 8 and a 2-byte data id at 16. A
    // shorter body is logged and both slots stay as they are.
    if (!packet.has(0, kAnswerSize)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid body, packetBodySize:%d, receivedBodySize:%d", LOG_SRC,
                   int(kAnswerSize), int(packet.bodyLength()));
        return;
    }
    const long long target = packet.i64(0), material = packet.i64(8);
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,res received, tgt instance id: %lld, src instance id: %lld, changed data id: %d",
               LOG_SRC, target, material, int(packet.i16(16)));
    // Uses the id from the packet, so it does not depend on target_, which is cleared next.
    ShowGetUniqueAnimationPanel(target, true);
    // The answer ends the round and leaves the slots empty for the next piece. ShowPanel is not
    // called, so the answer alone does not bring up a hidden panel.
    target_ = material_ = 0;
    updatePanel();
    updateSrcPanel();
    Refresh();
}
