/*
 * Lets the player pair a target piece with a source piece and ask for them to be composed. Show
 * fills the target slot first and treats later pieces as sources, checking each against the
 * target. ShowPanel redraws everything from the two stored ids: it drops ids whose piece is gone,
 * fills view_, and lets the rows read it. The compose button passes both ids to the confirmation,
 * and a compose answer, or a transcend answer about either piece, empties the slots.
 */
#include "Classes/Upgrade/ComposeEnhancementPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Upgrade/HostedPanelFrame.h"
#include "Classes/Upgrade/UpgradePieces.h"
#include "Server/CommonData/UpgradeTables.h"

namespace {
using namespace upgrade_pieces;
// 559: target, source, new data id, new step, new type.
constexpr size_t kComposeAnswerSize = 20;
// 522: its target's instance id is read.
constexpr size_t kTranscendIdSize = 8;

// Counts on the enum keeping the armour types together, from helmet to shield.
bool isArmor(int8_t type) { return type >= EQUIPMENT_TYPE_HELMET && type <= EQUIPMENT_TYPE_SHIELD; }

}  // namespace

void ComposeEnhancementPanel::Init(eng::Node* parent) {
    AttachAt(parent, 110);
    backKeyBlocked = true;
    std::vector<NodeRow> rows = HostedFrameRows(frame_, 110, 0);
    const eng::Color4B brown(34, 11, 0, 255);
    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    const Look longName = Look().Box(Points(220, 45));
    auto caption = [&](float x) {
        return LabelRow("COMPOSE_EQUIPMENT_ITEM", 17, {x, 0.4f}, 100).Alias().Outline(brown).Align(centre)
            .Lang(DisplayedAs({TEXT_LANGUAGE_ENGLISH}), Look().Color(255, 187, 0));
    };
    // AddRow gives back the row's index, which later rows name as their parent, so a parent has to
    // be added before its children.
    const int window = AddRow(rows, NineSliceRow("public_window03.png", Points(504, 476), {0.4955f, 0.55f}, 110)
                                        .Under(kLeftFrameRow).Name("window"));
    auto in = [&](NodeRow r) { return AddRow(rows, r.Under(window)); };
    in(NineSliceRow("public_window03sub.png", Points(504, 60), {0.5f, 0.93f}, 100));
    in(LabelRow("TEXT_COMPOSE_DESC_01", 19, {0.5f, 0.82f}, 100).Alias().Color(234, 219, 82).Align(centre));
    in(LabelRow("TEXT_COMPOSE_DESC_02", 19, {0.5f, 0.77f}, 100).Alias().Outline().Align(centre));
    in(LabelRow("TEXT_COMPOSE_DESC_03", 19, {0.5f, 0.72f}, 100).Alias().Outline().Align(centre));
    in(NineSliceRow("boxselect_green.png", Points(111, 111), {0.28f, 0.55f}, 101).Name("targetFrame")
           .Shown([this] { return view_.targetFrame; }));
    in(LabelRow("", 19, {0.28f, 0.35f}, 100).Outline().Align(centre, middle).Name("targetName")
           .Lang(LongTextLanguages(), longName).Text([this] { return view_.targetName; })
           .Shown([this] { return view_.targetShown; }));
    in(caption(0.28f));
    in(SpriteRow("icon_compose.png", {0.5f, 0.55f}, 100));
    in(NineSliceRow("boxselect_green.png", Points(111, 111), {0.72f, 0.55f}, 101).Name("sourceFrame")
           .Shown([this] { return view_.sourceFrame; }));
    in(LabelRow("", 19, {0.72f, 0.35f}, 100).Outline().Align(centre, middle).Name("sourceName")
           .Lang(LongTextLanguages(), longName).Text([this] { return view_.sourceName; })
           .Shown([this] { return view_.sourceShown; }));
    in(caption(0.72f));
    const int bar = in(NineSliceRow("ui_1.png", Points(450, 80), {0.5f, 0.23f}, 100));
    auto onBar = [&](NodeRow r) { return AddRow(rows, r.Under(bar)); };
    onBar(LabelRow("COMPOSE_COST", 21, {0.5f, 0.75f}, 100).Alias().Outline().Align(centre));
    onBar(SpriteRow("ingame_gold.png", {0.07f, 0.3f}, 100).Scale(0.7f));
    onBar(LabelRow("", 22, {0.48f, 0.3f}, 100).Anchor(1, 0.5f).Color(255, 215, 0).Outline().Name("gold")
              .Text([this] { return view_.gold; }));
    onBar(SpriteRow("coin_equipment.png", {0.57f, 0.3f}, 100).Scale(0.4f));
    onBar(LabelRow("", 22, {0.95f, 0.3f}, 100).Anchor(1, 0.5f).Color(255, 215, 0).Outline().Name("coins")
              .Text([this] { return view_.coins; }));
    // The result line, the select prompt and the maximum notice share this spot at the window's
    // foot; the flags in view_ decide which of them shows.
    const int result = in(NineSliceRow("transparent_10x10.png", Points(440, 50), {0.5f, 0.07f}, 100).Hidden()
                              .Name("result").Shown([this] { return view_.result; }));
    AddRow(rows, SpriteRow("icon_compose.png", {0.05f, 0.5f}, 100).Under(result).Scale(0.5f));
    AddRow(rows, LabelRow("TEXT_COMPOSE_RESULT", 24, {0.1f, 0.5f}, 100).Under(result).Alias().Anchor(0, 0.5f)
                     .Outline());
    AddRow(rows, LabelRow("", 27, {0.98f, 0.5f}, 100).Under(result).Anchor(1, 0.5f).Color(255, 215, 81)
                     .Outline(brown).Name("resultText").Text([this] { return view_.resultText; }));
    in(LabelRow("EQUIPMENT_ENHANCEMENT_SELECT_EQUIPMENT", 24, {0.5f, 0.07f}, 100).Alias().Outline().Align(centre)
           .Name("select").Shown([this] { return view_.select; }));
    in(LabelRow("EQUIPMENT_ENHANCEMENT_MAX_STEP", 27, {0.5f, 0.07f}, 100).Alias().Outline().Align(centre).Hidden()
           .Name("maxStep").Shown([this] { return view_.maxStep; }));
    const int reset = AddRow(rows, ButtonRow("public_button7.png", {0.35f, 0.085f}, 100, [this](eng::ui::Button*) {
                                       // The slots are emptied before the event is posted, so a
                                       // listener does not meet the old pair.
                                       resetPanel();
                                       PostClientEvent(ClientEvent::ComposeEnhancementEvent);
                                   }).Under(kLeftFrameRow).Name("reset"));
    AddRow(rows, LabelRow("COMMON_INIT", 24, {0.5f, 0.5f}, 100).Under(reset).Alias().Outline().Align(centre, middle));
    const int compose = AddRow(rows, ButtonRow("public_button6.png", {0.65f, 0.085f}, 100, [this](eng::ui::Button*) {
                                         // Both slots must be filled. The confirmation gets the
                                         // target before the source, the same order in which the
                                         // answer carries them, and the target's name for its
                                         // text.
                                         if (target_ == 0 || source_ == 0) return;
                                         ShowConfirmAction(11, target_, source_, 0, view_.targetName);
                                     }).Under(kLeftFrameRow).Name("compose"));
    AddRow(rows, LabelRow("TEXT_COMPOSE", 24, {0.5f, 0.5f}, 100).Under(compose).Alias().Outline().Align(centre, middle));
    AddRow(rows, ButtonRow("button_help.png", {0.85f, 0.085f}, 100, [](eng::ui::Button*) {
                     ShowHelp("compose", 1.0f, 0, 0);
                 }).Under(kLeftFrameRow).Sound(Click::Popup).Name("help"));
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kBaseFrameRow];
    // The icons are widgets, not rows, so they are attached once the window node exists. Their
    // positions repeat those of the two green frames, which have to move with them.
    if (eng::Node* w = n[size_t(window)]) {
        targetIcon_.Init(w, "public_equipbox1.png", FractionOf(w, 0.28f, 0.55f), 1.0f);
        sourceIcon_.Init(w, "public_equipbox1.png", FractionOf(w, 0.72f, 0.55f), 1.0f);
    }
    HidePanel(false);
}

// With both slots empty, Show(7) makes 7 the target and Show(9) then offers 9 as the source. A
// further Show(7) only redraws, with a toast unless quiet is set.
void ComposeEnhancementPanel::Show(long long instanceId, bool quiet) {
    if (target_ == 0) {
        showTarget(instanceId);
    } else if (instanceId == target_) {
        if (!quiet) Toast("ERROR_TRANSCEND_ENHANCEMENT_CONDITION_ITSELF");
        ShowPanel();
    } else {
        showSource(instanceId, quiet);
    }
}

void ComposeEnhancementPanel::showTarget(long long instanceId) {
    target_ = instanceId;
    const Equipment* piece = Held(target_);
    if (!piece) {
        target_ = 0;
        ShowPanel();
        return;
    }
    const int8_t type = piece->GetEquipmentType();
    const PieceRow row = RowOf(type, piece->GetDataId());
    if (!row.found) {
        LogRowMissing(type, piece->GetDataId());
        return;
    }
    // The cost table knows two groups, so any type that is not a weapon is looked up as armour.
    const bool weapon = type == EQUIPMENT_TYPE_WEAPON;
    GameData* data = GameData::GetInstance();
    const CommonData* tables = data ? data->GetCommonData() : nullptr;
    const EquipmentComposeData* compose =
        tables ? GetEquipmentComposeData(*tables, row.transcendLevel, EquipmentGrade(row.grade),
                                         weapon ? EQUIPMENT_GROUP_WEAPON : EQUIPMENT_GROUP_ARMOR)
               : nullptr;
    // Without a cost entry the piece cannot stay as target; giving the slot back lets the next
    // piece shown become the target.
    if (!compose) {
        target_ = 0;
        ShowPanel();
        Log::Print(LOG_ERROR, weapon ? "%s,%s,%d,ERROR,weapon compose data is null, %d, %d"
                                     : "%s,%s,%d,ERROR,armor compose data is null, %d, %d",
                   LOG_SRC, int(row.transcendLevel), int(row.grade));
        return;
    }
    gold_ = compose->costGold;
    coins_ = compose->costGrocery;
    // Both conditions are needed to refuse. A material count of 3 at transcend level 5 is turned
    // away, while a count of 2 at level 5 is accepted, since that piece can still move on to the
    // next kind.
    if (row.materialCount > 2 && row.transcendLevel > 4) {
        Toast("ERROR_UPGRADE_QUALITY_FAIL_MAX_QUALITY");
        target_ = source_ = 0;
        ShowPanel();
        return;
    }
    // Written before ShowPanel, whose Refresh puts them on screen.
    view_.gold = Util::numberToCurrency(gold_);
    view_.coins = Util::numberToCurrency(coins_);
    ShowPanel();
}

// Checks run from the target to the offered piece, then to the pair. Every way out ends in
// ShowPanel, so the window is redrawn whether the piece was taken or not.
void ComposeEnhancementPanel::showSource(long long instanceId, bool quiet) {
    const Equipment* target = Held(target_);
    const Equipment* offered = Held(instanceId);
    // Without the target there is nothing to compare with, so both slots are given up; a lost
    // offered piece below costs only the source slot.
    if (!target) {
        target_ = source_ = 0;
        ShowPanel();
        return;
    }
    if (!offered) {
        source_ = 0;
        ShowPanel();
        return;
    }
    const int8_t type = target->GetEquipmentType();
    const int8_t offeredType = offered->GetEquipmentType();
    // Another check that rests on enum order: types after the shield cannot be composed at all.
    if (type > EQUIPMENT_TYPE_SHIELD) {
        Toast("SYSTEM_MSG_COMPOSE_NOT_POSSIBLE_TYPE");
        ShowPanel();
        return;
    }
    // A type up to the shield that is neither weapon nor armour skips the table checks, and the
    // offered piece is taken as it is.
    if (type != EQUIPMENT_TYPE_WEAPON && !isArmor(type)) {
        source_ = instanceId;
        ShowPanel();
        return;
    }
    const bool weapon = type == EQUIPMENT_TYPE_WEAPON;
    // A missing row is logged; for a weapon the source goes too.
    const char* const where = __func__;
    // The method's name is captured outside, because __func__ inside a lambda names the lambda's
    // own call operator and the log would lose the method.
    auto missingRow = [&](bool targetRow, int16_t dataId) {
        if (!weapon)
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,armor data is null, dataId:%d", LOG_SRC_IN(where), int(dataId));
        else if (targetRow)
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,weapon tgt data is null, dataId:%d", LOG_SRC_IN(where), int(dataId));
        else
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,weapon src data is null, dataId:%d", LOG_SRC_IN(where), int(dataId));
        if (weapon) source_ = 0;
        ShowPanel();
    };
    const PieceRow t = RowOf(type, target->GetDataId());
    if (!t.found) {
        missingRow(true, target->GetDataId());
        return;
    }
    // A weapon pairs only with a weapon, but armour pairs with any armour type: a helmet accepts a
    // shield as its source.
    if (weapon ? offeredType != EQUIPMENT_TYPE_WEAPON : !isArmor(offeredType)) {
        Toast("ERROR_COMPOSE_ENHANCEMENT_CONDITION_TYPE");
        ShowPanel();
        return;
    }
    const PieceRow s = RowOf(offeredType, offered->GetDataId());
    if (!s.found) {
        missingRow(false, offered->GetDataId());
        return;
    }
    // A quiet call takes the piece without comparing grade and transcend level. Otherwise grade is
    // compared first, so a piece that differs in both gets only the grade message, and a refused
    // piece leaves the earlier source in place.
    if (quiet) {
        source_ = instanceId;
    } else if (t.grade != s.grade) {
        Toast("EQUIPMENT_COMPOSE_FAIL_GRADE_NOT_SAME");
    } else if (t.transcendLevel != s.transcendLevel) {
        Toast("ERROR_TRANSCEND_ENHANCEMENT_CONDITION_LVL");
    } else {
        source_ = instanceId;
    }
    ShowPanel();
}

// Also serves as the redraw, so it does not stop when already visible. updatePanel goes first
// because it clears a target that is no longer held, and updateSrcPanel reads target_ for the
// frames and the result line.
void ComposeEnhancementPanel::ShowPanel() {
    if (!rootNode) return;
    setVisible(true);
    updatePanel();
    updateSrcPanel();
    Refresh();
    touchEnable(false);
}

void ComposeEnhancementPanel::updatePanel() {
    const Equipment* piece = Held(target_);
    // A piece can leave the inventory while its id is stored here; clearing the id makes the next
    // piece shown the target again.
    if (!piece) target_ = 0;
    targetIcon_.UpdateProp(piece ? piece->GetProp() : EquipmentProperty());
    view_.select = getIsShowSelectMsg();
    if (!piece) {
        view_.targetShown = false;
        return;
    }
    if (!RowOf(piece->GetEquipmentType(), piece->GetDataId()).found) {
        LogRowMissing(piece->GetEquipmentType(), piece->GetDataId());
        return;
    }
    view_.targetName = StepAndName(*piece);
    view_.targetShown = true;
}

void ComposeEnhancementPanel::updateSrcPanel() {
    const Equipment* piece = Held(source_);
    if (!piece) source_ = 0;
    sourceIcon_.UpdateProp(piece ? piece->GetProp() : EquipmentProperty());
    if (piece) {
        // A chosen source turns the select prompt off, overriding what updatePanel set just
        // before.
        view_.select = false;
        view_.sourceName = StepAndName(*piece);
        view_.sourceShown = true;
    } else {
        view_.select = getIsShowSelectMsg();
        view_.sourceShown = false;
    }
    // Exactly one green frame shows, on the slot the next piece would go to: the target's while it
    // is empty, the source's from then on.
    view_.sourceFrame = target_ != 0;
    view_.targetFrame = target_ == 0;
    updateComposeResultInfo();
}

// Works out the line at the foot from the target alone, so it appears before a source is chosen.
void ComposeEnhancementPanel::updateComposeResultInfo() {
    const Equipment* piece = Held(target_);
    if (!piece) return;
    const int8_t type = piece->GetEquipmentType();
    const PieceRow row = RowOf(type, piece->GetDataId());
    if (!row.found) {
        LogRowMissing(type, piece->GetDataId());
        return;
    }
    TextManager* tm = TextManager::GetInstance();
    const std::string kind = tm->GetTextData(type == EQUIPMENT_TYPE_WEAPON ? "CHANGE_SHOP_ACCESSORY_EQUIP"
                                                                           : "CHANGE_SHOP_ACCESSORY_ARMOR");
    // The material count picks the name in the result: 2 takes the first, anything higher the
    // second, and anything lower is logged and leaves the line as it was.
    if (row.materialCount < 2) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,weapon grade invalid, %d,  %d", LOG_SRC, int(row.dataId),
                   int(row.materialCount));
        return;
    }
    const std::string name = tm->GetTextData(row.materialCount == 2 ? "CREATURE_NAME_RAIDBOSS_HYDRA"
                                                                    : "CREATURE_NAME_RAIDBOSS_LEVIATHAN2");
    // Both flags are cleared first, since each branch below only sets its own.
    view_.maxStep = false;
    view_.result = false;
    const std::string transcend = tm->GetTextData("TRANSCEND_ENHANCEMENT");
    // Up to level 4 the result is one level higher: level 3 reads 4 under the same name. Above
    // that, a legend piece shows the maximum notice, and any other grade starts again at level 0
    // under the second name.
    if (row.transcendLevel <= 4) {
        view_.result = true;
        view_.resultText = TextFormat::Format("[%s %d] %s %s", transcend, int(row.transcendLevel) + 1, name, kind);
    } else if (row.grade == EQUIPMENT_GRADE_LEGEND) {
        view_.maxStep = true;
    } else {
        view_.result = true;
        view_.resultText = TextFormat::Format("[%s %d] %s %s", transcend, 0,
                                              tm->GetTextData("CREATURE_NAME_RAIDBOSS_LEVIATHAN2"), kind);
    }
}

void ComposeEnhancementPanel::resetPanel() {
    // The ids go to 0 before the two updates, which draw the icons, names and frames from them.
    target_ = source_ = gold_ = coins_ = 0;
    view_.gold = "";
    view_.coins = "";
    // These two are cleared by hand, because updateComposeResultInfo returns before touching them
    // when there is no target.
    view_.maxStep = false;
    view_.result = false;
    updatePanel();
    updateSrcPanel();
    Refresh();
}

// Handed by the enhancement tabs.
const PanelHear<ComposeEnhancementPanel> ComposeEnhancementPanel::kHears[] = {
    {Asked(GameMessage::EquipmentComposeRes), &ComposeEnhancementPanel::onComposed},
    {Asked(GameMessage::UpgradeTranscendRes), &ComposeEnhancementPanel::onTranscended},
};

PanelHearsSpan ComposeEnhancementPanel::Hearing() { return PanelHearsOf(kHears); }

void ComposeEnhancementPanel::onComposed(const PacketBase& packet) {
    // The whole 20 bytes have to be present, though only two fields are read: the target id at 0
    // and the new data id at 16, behind the two 8-byte ids.
    if (!packet.has(0, kComposeAnswerSize)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid body, packetBodySize:%d, receivedBodySize:%d", LOG_SRC,
                   int(kComposeAnswerSize), int(packet.bodyLength()));
        return;
    }
    const long long target = packet.i64(0);
    ShowEquipmentInfo(target);
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,compose complete, target instanceId:%lld, new dataId:%d", LOG_SRC, target,
               int(packet.i16(16)));
    Toast("SYSTEM_MSG_COMPOSE_SUCCESS");
    // The source id is spent and the target has changed, so neither the pair nor the price holds
    // any longer.
    resetPanel();
}

void ComposeEnhancementPanel::onTranscended(const PacketBase& packet) {
    if (!packet.has(0, kTranscendIdSize)) return;
    const int64_t id = packet.i64(0);
    // An empty slot also holds 0, so an answer with id 0 would match it and wipe the choice; hence
    // the first test. Answers about pieces in neither slot change nothing.
    if (id != 0 && (id == target_ || id == source_)) resetPanel();
}
