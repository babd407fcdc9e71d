/*
 * Shows one held piece and turns its buttons into server requests. Show stores the instance id,
 * ShowPanel calls UpdateUi, and UpdateUi fills the text members and worn_ that the rows built in
 * Init read back through their callbacks on Refresh. The actions look the piece up again by id
 * instead of keeping a pointer. Putting a piece on can take several requests: pendingEquipId_
 * holds the goal while onWornChanged takes the next step after each answer. SetFrame must come
 * before Init, and ShowPanel does nothing until Init has built the window.
 */
#include "Classes/Upgrade/EquipmentDetailPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/EquipmentGrowthMessages.h"
#include "Classes/Net/Messages/NameDataMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Upgrade/PieceTableRow.h"
#include "Classes/Upgrade/TransformEquipmentPanel.h"
#include "Classes/Upgrade/UpgradePieces.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/MissionTables.h"
#include "platform/engine/CheckBox.h"

namespace equipment_detail {

constexpr int kPanelZ = 111;
constexpr int kRootZ = 110;
constexpr int kPartZ = 100;
constexpr float kHandRuleSeconds = 1.2f;
// A name wider than this share of the window is drawn smaller.
constexpr float kLongNameShare = 0.698f;
// In a window 529 wide the limit is about 369, so a name 400 wide is drawn at 0.9 and takes about
// 360.
constexpr float kLongNameScale = 0.9f;

// The type, range and speed words of a weapon by its kind and hand.
struct WeaponWords {
    const char* type;
    const char* range;
    const char* speed;
};
// Gives text keys, not finished words. Only the sword depends on oneHand. An unknown kind gets
// empty strings rather than null pointers, because the caller turns them into std::string, which
// must not be built from null.
WeaponWords weaponWords(int32_t weaponType, bool oneHand) {
    switch (weaponType) {
        case WEAPON_TYPE_SWORD:
            return oneHand ? WeaponWords{"WEAPON_ONE_HAND_SWORD", "SHORT", "FAST"}
                           : WeaponWords{"WEAPON_TWO_HAND_SWORD", "NORMAL", "NORMAL"};
        case WEAPON_TYPE_AXE: return {"WEAPON_AXE", "NORMAL", "NORMAL"};
        case WEAPON_TYPE_MACE: return {"WEAPON_MACE", "NORMAL", "SLOW"};
        case WEAPON_TYPE_SPEAR: return {"WEAPON_SPEAR", "LONG", "FAST"};
        case WEAPON_TYPE_BOW: return {"WEAPON_BOW", "LONG", "FAST"};
        case WEAPON_TYPE_GUN: return {"WEAPON_GUN", "SHORT", "NORMAL"};
        case WEAPON_TYPE_WAND: return {"WEAPON_WAND", "NORMAL", "SLOW"};
        default: return {"", "", ""};
    }
}

// Knows the three armor slots; the empty result for another slot becomes an empty text in textOf.
const char* armorTypeAlias(int32_t slot) {
    switch (slot) {
        case EQUIPMENT_TYPE_HELMET: return "EQUIPMENT_HELMET";
        case EQUIPMENT_TYPE_BODY: return "EQUIPMENT_BODY";
        case EQUIPMENT_TYPE_SHIELD: return "EQUIPMENT_SHIELD";
        default: return "";
    }
}

const char* armorCategoryAlias(int32_t armorType) {
    switch (armorType) {
        case ARMOR_TYPE_LEATHER: return "EQUIPMENT_CATEGORY_ARMOR_LEATHER";
        case ARMOR_TYPE_CHAIN: return "EQUIPMENT_CATEGORY_ARMOR_CHAIN";
        case ARMOR_TYPE_PLATE: return "EQUIPMENT_CATEGORY_ARMOR_PLATE";
        default: return "";
    }
}

// Accessories have a type but no category, so their line is shown without the bracketed part.
const char* accessoryTypeAlias(int32_t slot) {
    switch (slot) {
        case EQUIPMENT_TYPE_RING: return "EQUIPMENT_RING";
        case EQUIPMENT_TYPE_NECKLACE: return "EQUIPMENT_NECKLACE";
        case EQUIPMENT_TYPE_EARRING: return "EQUIPMENT_EARRING";
        case EQUIPMENT_TYPE_BELT: return "EQUIPMENT_BELT";
        default: return "";
    }
}

// The text of an alias; none for no alias.
std::string textOf(const std::string& alias) {
    return alias.empty() ? std::string() : TextFor(alias);
}

void handRuleToast(const char* alias) { ShowToast(textOf(alias), 0, kHandRuleSeconds); }

// Looked up anew on each call and null without a world or a user, so the callers test it before
// they use it.
EquipmentManager* playerPieces() {
    User* user = World::GetInstance() ? World::GetInstance()->GetUser() : nullptr;
    return user ? user->GetEquipmentManager() : nullptr;
}

}  // namespace equipment_detail

using upgrade_pieces::Held;
using upgrade_pieces::Toast;
namespace detail = equipment_detail;

EquipmentDetailPanel::EquipmentDetailPanel() = default;
// The transform pop-up and the disassembly dialog lie on the UI root and
// leave it with this panel.
EquipmentDetailPanel::~EquipmentDetailPanel() = default;

// Builds the pop-up once: window_ doubles as the mark that it exists, and a later call returns at
// once. The rows are only described at first. AddRow gives each row's index, which serves as the
// parent for later rows and finds the finished node after BuildNodes, so a parent row has to be
// added before its children.
void EquipmentDetailPanel::Init(eng::Node* parent) {
    if (window_ || !parent) return;
    AttachAt(parent, detail::kPanelZ);
    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    const eng::Vec2 left = frame_.leftPos;
    std::vector<NodeRow> rows;
    const int root = AddRow(rows, GroupRow(Points(frame_.baseSize.width, frame_.baseSize.height), {0, 0}, detail::kRootZ)
                                      .Anchor(0.5f, 0.5f).Offset(frame_.basePos.x, frame_.basePos.y).Cascade()
                                      .Name("root"));
    // Takes the touches that land on the pop-up, which lets the rest through.
    AddRow(rows, ButtonRow("transparent_10x10.png", {0, 0}, detail::kPartZ).Under(root).Size(Points(525, 591))
                     .Offset(left.x, left.y).Sound(Click::None).Name("catcher"));
    const int window = AddRow(rows, NineSliceRow("public_window01.png", Points(529, 591), {0, 0}, detail::kRootZ)
                                        .Under(root).Offset(left.x, left.y).Cascade().Name("window"));
    // Hangs a row under the window and returns its index, so positions given through it are
    // relative to the window and not to the root.
    auto in = [&](NodeRow r) { return AddRow(rows, r.Under(window)); };
    in(NineSliceRow("public_window01sub.png", Points(505, 569), {0.494f, 0.5f}, 0).Name("inner"));
    in(ButtonRow("button_exit.png", {0.975f, 0.985f}, 120, [this](eng::ui::Button*) { HidePanel(false); })
           .Sound(Click::Popup).Name("exit"));
    // The label starts empty and reads nameText_ through its callback. Changing the string alone
    // does not redraw it; UpdateUi calls Refresh after setting it. The category and info labels
    // work the same way.
    in(LabelRow("", 26, {0.26f, 0.915f}, detail::kPartZ).Anchor(0, 0.5f).Color(254, 246, 216)
           .Outline(eng::Color4B(53, 21, 14, 255)).Align(eng::TextHAlignment::LEFT, middle).Name("name").Keep(name_)
           .Text([this] { return nameText_; }));
    in(LabelRow("", 21, {0.265f, 0.85f}, detail::kPartZ).Anchor(0, 0.5f).Color(255, 215, 81)
           .Outline(eng::Color4B(78, 36, 19, 255)).Align(eng::TextHAlignment::LEFT, middle).Name("category")
           .Text([this] { return categoryText_; }));
    in(LabelRow("", 21, {0.265f, 0.79f}, detail::kPartZ).Anchor(0, 0.5f).Color(255, 215, 81)
           .Outline(eng::Color4B(78, 36, 19, 255)).Align(eng::TextHAlignment::LEFT, middle).Name("info")
           .Text([this] { return infoText_; }));
    const int lockRow = in(LayoutRow("", Points(180, 30), {0.675f, 0.827f}, detail::kPartZ).Anchor(0.5f, 0.5f)
                               .LetTouchesThrough().Name("lockRow"));
    AddRow(rows, LabelRow("EQUIP_SELL_LOCK_TEXT", 23, {0.19f, 0.5f}, detail::kPartZ).Under(lockRow).Alias()
                     .Anchor(0, 0.5f).Color(255, 255, 255).Outline().Align(eng::TextHAlignment::LEFT, middle)
                     .Name("lockLabel")
                     .Lang(LongTextLanguages(), Look().FontSize(17))
                     .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.11f, 0.51f)));
    struct Action {
        const char* alias;
        const char* picture;
        float x;
        const char* name;
    };
    // The place in this array becomes the button's tag, so the order must match ActionTag: 0
    // disassembles, 1 transforms and 2 equips. Swapping two entries would leave the captions on
    // the wrong actions.
    const Action actions[3] = {{"INVENTORY_DETAIL_DECOMPOSE", "public_button8.png", 0.24f, "disassemble"},
                               {"INVENTORY_DETAIL_TRANSFORM", "public_button6.png", 0.5f, "transform"},
                               {"INVENTORY_DETAIL_EQUIP", "public_button8.png", 0.76f, "equip"}};
    int buttons[3] = {};
    for (int tag = 0; tag < 3; ++tag) {
        const Action& a = actions[tag];
        buttons[tag] = in(ButtonRow(a.picture, {a.x, 0.13f}, detail::kPartZ, [this](eng::ui::Button* b) {
                              // A missing button gives -1, which matches no case in onAction and
                              // so does nothing.
                              onAction(b ? b->tag() : -1);
                          }).Disabled("public_button10.png").Tag(tag).Name(a.name)
                              .Lang(LongTextLanguages(), Look().Size(Points(135, 54))));
        // Only the equip button's caption turns, to take off a worn piece.
        AddRow(rows, LabelRow(a.alias, 24, {0.5f, 0.5f}, detail::kPartZ).Under(buttons[tag]).Alias()
                         .Anchor(0.5f, 0.5f).Color(255, 255, 255).Outline().Align(centre, middle).Tag(kLabelTag)
                         .Name(tag == TAG_EQUIP ? "equipLabel" : "")
                         .Text([this, tag, alias = a.alias] {
                             // Runs after Init has returned, so it holds its own copy of the alias
                             // pointer; the actions array is gone by then, but the string literal
                             // lives on. worn_ is read at each refresh, which lets the caption
                             // turn between putting on and taking off.
                             return detail::textOf(tag == TAG_EQUIP && worn_ ? "INVENTORY_DETAIL_UNEQUIP" : alias);
                         }));
    }
    // The take-off look of the equip button.
    AddRow(rows, NineSliceRow("public_button9.png", {}, {0.5f, 0.5f}, detail::kPartZ).Under(buttons[TAG_EQUIP])
                     .Tag(kOverlayTag).Name("equipOverlay").Lang(LongTextLanguages(), Look().Size(Points(135, 54)))
                     .Shown([this] { return worn_; }));
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[size_t(root)];
    window_ = n[size_t(window)];
    // The cast leaves null for a node that was not built or is no button, which is why UpdateUi
    // tests the equip button before asking it for its overlay.
    for (int tag = 0; tag < 3; ++tag) actions_[tag] = dynamic_cast<eng::ui::Button*>(n[size_t(buttons[tag])]);
    if (window_) {
        icon_.Init(window_, "public_equipbox1.png", FractionOf(window_, 0.1445f, 0.86f), 1.0f);
        ability_.Init(EquipmentAbility::COMPARE_EQUIPPED, window_, FractionOf(window_, 0.5f, 0.615f));
        option_.Init(window_, FractionOf(window_, 0.5f, 0.352f));
    }
    if (eng::Node* row = n[size_t(lockRow)]) {
        // The box is made by hand on the finished row node, not as a row of the list, so it gets
        // its name, place and callback here.
        lock_ = eng::ui::CheckBox::create("equipment_checkbox.png", "publicicon_checkicon.png",
                                          "publicicon_checkicon.png", "equipment_checkbox.png",
                                          "equipment_checkbox.png", eng::ui::TextureType::FRAME);
        if (lock_) {
            lock_->setScale(1.5f);
            lock_->setName("lock");
            // Either way the box went, the server decides the new state.
            lock_->onChange([this](eng::Ref*, eng::ui::CheckBoxEventType) {
                // Sends just the id. The box is set again from the piece itself when the answer
                // reaches onLockChanged.
                SendGameRequest(kChangeLockStateReq, instanceId_);
            });
            row->addChild(lock_, detail::kPartZ);
            PlaceInParent(lock_, 0.75f, 0.5f);
        }
    }
    HidePanel(false);
}

void EquipmentDetailPanel::Show(long long instanceId) {
    instanceId_ = instanceId;
    // Tested here so that an unknown id opens no pop-up and reports nothing to the random quests.
    if (!Held(instanceId)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment, instanceId:%lld", LOG_SRC, instanceId);
        return;
    }
    ShowPanel();
}

void EquipmentDetailPanel::ShowPanel() {
    if (!window_) return;
    // Refreshes before the panel becomes visible, so the texts of the previously shown piece do
    // not appear first.
    UpdateUi(0);
    if (User* user = World::GetInstance()->GetUser(); user && user->GetRandomQuest())
        user->GetRandomQuest()->AchieveQuest(RANDOM_QUEST_CHECK_EQUIPMENT, 0, 0);
    setVisible(true);
    touchEnable(false);
}

// Runs in a fixed order: the icon and tables, then worn_, then the texts, then Refresh, and the
// name's size last, because the width can only be measured once the new text is in the label. It
// returns without a change when the piece is no longer held.
void EquipmentDetailPanel::UpdateUi(float) {
    Equipment* piece = Held(instanceId_);
    if (!piece) return;
    const EquipmentProperty prop = piece->GetProp();
    icon_.UpdateProp(prop);
    ability_.UpdateProp(prop);
    option_.UpdateProp(prop);
    // Set before the table lookup, since the early return below still refreshes the equip button
    // from it.
    worn_ = piece->IsEquipped();
    eng::Node* overlay = actions_[TAG_EQUIP] ? actions_[TAG_EQUIP]->childByTag(kOverlayTag) : nullptr;
    if (overlay && worn_) PlaceInParent(overlay, 0.5f, 0.5f);

    std::string typeAlias, categoryAlias, info;
    const int8_t type = prop.equipmentType();
    // The enum is taken as one run from weapon to belt. A type outside it has no table to search
    // and gets just its step, such as \"+3 \", with no name.
    const bool tabled = type >= EQUIPMENT_TYPE_WEAPON && type <= EQUIPMENT_TYPE_BELT;
    if (tabled) {
        const PieceTableRow row = FindPieceTableRow(type, prop.dataId());
        // The equip button still follows the piece; its texts stay.
        if (!row.found()) {
            Refresh();
            return;
        }
        transformable_ = true;
        // The row is read as a weapon, an armor or an accessory, in that order. Only weapons and
        // shields fill info; for other pieces it stays empty, which clears the line left by the
        // piece before.
        if (const WeaponData* w = row.weapon) {
            const detail::WeaponWords words = detail::weaponWords(w->weaponType, w->oneHand);
            typeAlias = words.type;
            info = TextFormat::Format("%s %s / %s %s", detail::textOf(words.range), detail::textOf("WEAPON_ATTACK_RANGE"),
                                      detail::textOf(words.speed), detail::textOf("MOVE_SPEED"));
            categoryAlias = w->oneHand ? "EQUIPMENT_CATEGORY_ONE_HAND_WEAPON" : "EQUIPMENT_CATEGORY_TWO_HAND_WEAPON";
        } else if (const ArmorData* a = row.armor) {
            typeAlias = detail::armorTypeAlias(a->equipmentType);
            if (a->equipmentType == EQUIPMENT_TYPE_SHIELD) info = detail::textOf("MOVE_SPEED_DOWN");
            categoryAlias = detail::armorCategoryAlias(a->armorType);
        } else if (const AccessoryData* c = row.accessory) {
            typeAlias = detail::accessoryTypeAlias(c->type);
        }
        // A piece with enhancement 7 shows \"+7 \" followed by its name; a step of 0 is written
        // out as \"+0 \".
        nameText_ = TextFormat::Format("+%d %s", int(prop.enhancement()), detail::textOf(row.nameAlias));
    } else {
        // No table for such a type: shown without its texts.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment type:%d", LOG_SRC, int(type));
        nameText_ = TextFormat::Format("+%d %s", int(prop.enhancement()), "");
    }
    // A leather helmet gives the helmet text followed by the leather text in brackets. A ring,
    // having no category, gives its type text without empty brackets.
    categoryText_ = categoryAlias.empty()
                        ? detail::textOf(typeAlias)
                        : TextFormat::Format("%s [%s]", detail::textOf(typeAlias), detail::textOf(categoryAlias));
    infoText_ = info;
    // Has to follow the assignments above, because the label callbacks read those members, and to
    // precede the width test below.
    Refresh();
    if (name_) {
        // A long name shrinks to stay within the window.
        const bool wide = tabled && window_ &&
                          name_->contentSize().width > window_->contentSize().width * detail::kLongNameShare;
        // Sets the full size back explicitly; otherwise a short name shown after a long one would
        // stay small.
        name_->setScale(wide ? detail::kLongNameScale : 1.0f);
    }
    piece->ResetNewItem();
    updateLockState();
}

// Brings the check box and the icon's lock mark in line with the piece. It reads the state from
// the piece and not from a message, so the piece must already hold the new state when the answer
// is handed here.
void EquipmentDetailPanel::updateLockState() {
    const Equipment* piece = Held(instanceId_);
    if (!piece) return;
    if (lock_) lock_->setSelected(piece->IsLocked());
    icon_.UpdateLockState(piece->GetProp());
}

void EquipmentDetailPanel::onAction(int tag) {
    switch (tag) {
        case TAG_DISASSEMBLE: actionDisassemble(); break;
        case TAG_TRANSFORM: actionTransform(); break;
        case TAG_EQUIP: actionEquip(); break;
        default: break;
    }
}

// Only asks: 1 puts the piece on and 0 takes it off. Nothing changes locally, so worn_ keeps its
// value until a later UpdateUi reads the piece again.
void EquipmentDetailPanel::sendEquip(int64_t instanceId, bool wear) {
    SendGameRequest(kChangeEquipmentReq, instanceId, int8_t(wear ? 1 : 0));
}

// Expects pendingEquipId_ to be set already, since the answer to a take-off sent from here resumes
// that equip. A two-handed weapon sends off a worn shield, and a shield sends off a worn
// two-handed weapon. A one-handed weapon beside a shield, and pieces of other types, pass through.
bool EquipmentDetailPanel::handRulesStop(const Equipment& piece) {
    EquipmentManager* pieces = detail::playerPieces();
    if (!pieces) return true;
    GameData* data = GameData::GetInstance();
    if (piece.GetEquipmentType() == EQUIPMENT_TYPE_WEAPON) {
        const WeaponData* row = data ? data->GetWeaponData(piece.GetDataId()) : nullptr;
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,weapon data is null, dataId:%d", LOG_SRC, int(piece.GetDataId()));
            // Without the weapon's row its hand cannot be told. Dropping the pending id keeps a
            // later worn-change answer from going on with this equip.
            pendingEquipId_ = 0;
            return true;
        }
        const Equipment* shield = pieces->GetEquipped(EQUIPMENT_TYPE_SHIELD);
        if (!row->oneHand && shield) {
            detail::handRuleToast("UNEQUIP_SHIELD");
            sendEquip(shield->GetInstanceId(), false);
            return true;
        }
    } else if (piece.GetEquipmentType() == EQUIPMENT_TYPE_SHIELD) {
        if (const Equipment* weapon = pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON)) {
            // The hand is read from the worn weapon's row, not from the shield that is being put
            // on.
            const WeaponData* row = data ? data->GetWeaponData(weapon->GetDataId()) : nullptr;
            if (!row) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,weapon data is null, dataId:%d", LOG_SRC,
                           int(weapon->GetDataId()));
                pendingEquipId_ = 0;
                return true;
            }
            if (!row->oneHand) {
                detail::handRuleToast("UNEQUIP_TWO_HAND_WEAPON");
                sendEquip(weapon->GetInstanceId(), false);
                return true;
            }
        }
    }
    return false;
}

// Works as a switch: a worn piece is taken off with one request, and another one starts the equip
// chain.
void EquipmentDetailPanel::actionEquip() {
    const Equipment* piece = Held(instanceId_);
    EquipmentManager* pieces = detail::playerPieces();
    if (!piece || !pieces) return;
    if (piece->IsEquipped()) return sendEquip(piece->GetInstanceId(), false);
    // Stored before the hand rules run, because they may send a take-off and return; the answer
    // then finds the goal here.
    pendingEquipId_ = piece->GetInstanceId();
    if (handRulesStop(*piece)) return;
    continueEquip();
}

// The pending piece's slot: its occupant comes off first, then the piece
// goes on.
void EquipmentDetailPanel::continueEquip() {
    // Takes one step per call. For a two-handed weapon replacing a sword and shield, the hand
    // rules first send the shield off; the next answer leads here and sends the sword off; the one
    // after finds the slot empty and sends the new weapon on.
    const Equipment* piece = Held(pendingEquipId_);
    EquipmentManager* pieces = detail::playerPieces();
    if (!piece || !pieces) {
        // Gone meanwhile: nothing more to put on.
        pendingEquipId_ = 0;
        return;
    }
    if (const Equipment* occupant = pieces->GetEquipped(EquipmentType(piece->GetEquipmentType()))) {
        // The pending id stays set, so the answer to this take-off leads back here for the next
        // step.
        sendEquip(occupant->GetInstanceId(), false);
        return;
    }
    // Cleared before the last request. If it stayed set, the answer would come back here, find the
    // new piece itself in the slot and take it off again.
    pendingEquipId_ = 0;
    sendEquip(piece->GetInstanceId(), true);
}

// The refusals come one at a time, in this order: a piece that is both worn and locked gets the
// toast for being worn. The panel is asked for only after they have passed.
void EquipmentDetailPanel::actionTransform() {
    const Equipment* piece = Held(instanceId_);
    if (!piece) return;
    if (!transformable_) return Toast("TRANSFORMATION_NOT_POSSIBLE");
    if (piece->IsEquipped()) return Toast("ERROR_ALREADY_EQUIPED");
    if (piece->IsLocked()) return Toast("FORGE_LOCK_TRANSFORM_DESC");
    TransformEquipmentPanel* panel = transform_.Get(this);
    if (!panel) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,transform panel not made, instanceId:%lld", LOG_SRC,
                   static_cast<long long>(instanceId_));
        return;
    }
    panel->Show(instanceId_);
}

void EquipmentDetailPanel::actionDisassemble() {
    const Equipment* piece = Held(instanceId_);
    EquipmentManager* pieces = detail::playerPieces();
    if (!piece || !pieces) return;
    if (piece->IsEquipped()) return Toast("ERROR_ALREADY_EQUIPED");
    if (piece->IsLocked()) return Toast("FORGE_LOCK_SALE_DESC");
    // A piece that is not worn now can still be refused here, with the toast about another deck.
    // The check needs both the instance id and the slot type.
    if (pieces->IsEquippedCheckAll(uint64_t(piece->GetInstanceId()), EquipmentType(piece->GetEquipmentType())))
        return Toast("SYSTEM_MSG_EQUIPPED_OTHER_DECK");
    DecomposeEquipmentPanel* dialog = disassembly_.Get(this, UiRootAbove(this), false, "popup_window.png");
    if (!dialog) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,disassembly dialog not made, instanceId:%lld", LOG_SRC,
                   static_cast<long long>(instanceId_));
        return;
    }
    // The dialog is given its piece before it is shown.
    dialog->SetData(instanceId_);
    dialog->ShowPanel();
}

// Handed by the inventory.
const PanelHear<EquipmentDetailPanel> EquipmentDetailPanel::kHears[] = {
    {Asked(GameMessage::ChangeEquipmentRes), &EquipmentDetailPanel::onWornChanged},
    {Asked(GameMessage::ChangeEquipmentDeckRes), &EquipmentDetailPanel::onWornChanged},
    {Asked(GameMessage::ChangeLockStateRes), &EquipmentDetailPanel::onLockChanged},
    {Asked(GameMessage::DisassembleEquipmentListRes), &EquipmentDetailPanel::onDisassembled},
    {Asked(GameMessage::TransformEquipmentRes), &EquipmentDetailPanel::onTransformed},
};

PanelHearsSpan EquipmentDetailPanel::Hearing() { return PanelHearsOf(kHears); }

// Each worn-change answer moves a pending equip on by one step, and a deck change does so too. The
// refresh follows in either case, so the caption and the take-off look match the piece's present
// state.
void EquipmentDetailPanel::onWornChanged(const PacketBase&) {
    if (pendingEquipId_ > 0) continueEquip();
    UpdateUi(0);
}

void EquipmentDetailPanel::onLockChanged(const PacketBase&) { updateLockState(); }

// The answer's contents are not read: it closes the dialog, if there is one, and the pop-up with
// it.
void EquipmentDetailPanel::onDisassembled(const PacketBase&) {
    if (DecomposeEquipmentPanel* dialog = disassembly_.Peek()) dialog->HidePanel();
    HidePanel(false);
}

void EquipmentDetailPanel::onTransformed(const PacketBase& packet) {
    // The transform panel gets the packet before this pop-up hides; if that panel was not made,
    // only the hiding is left.
    if (TransformEquipmentPanel* panel = transform_.Peek()) panel->ProcessPacket(&packet);
    HidePanel(false);
}
