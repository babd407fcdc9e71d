/*
 * Plays a full-screen effect that reveals one equipment piece and then closes itself. SetData
 * names the piece and the kind of effect, Init builds the hidden nodes, and ShowPanel looks the
 * piece up, fills the bound texts and starts the timeline. SetData must come before Init, which
 * picks the skeleton from the transcend flag. A piece that cannot be found closes the panel
 * instead of showing it.
 */
#include "Classes/Panels/GetUniqueAnimationPanel.h"

#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/PlayerReads.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/EquipmentTables.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

// The skeleton and its animation share the name.
const char kUnique[] = "effect_unique";
const char kTranscendence[] = "effect_transcendence";

// Fills the icon sprite until the piece is known, and stays for a type that has no table.
const char kEmptyPicture[] = "transparent_10x10.png";

}  // namespace

// The flag is read again when the animation starts, so it must not change between Init and
// ShowPanel: the animation's name has to belong to the skeleton that was built.
void GetUniqueAnimationPanel::SetData(long long equipmentId, bool transcend) {
    equipmentId_ = equipmentId;
    transcend_ = transcend;
}

void GetUniqueAnimationPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    // The order must match the rows below, since the values are used as parent indices in Under.
    // The level label and the effect come last and need no entry, as nothing hangs under them.
    enum { kRoot, kBackground, kFrame, kIcon, kName, kSuccess, kMark };
    const eng::Color4B black = eng::Color4B::BLACK;
    // The bindings read icon_, name_ and level_ at each Refresh, so fill only has to set those
    // members. The names given here are the ones the timeline uses to find the nodes.
    BuiltNodes n = BuildNodes(this, {
        GroupRow(VisibleSize(), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Cascade(),
        NineSliceRow("black.png", VisibleSize(), {0.5f, 0.5f}, 10).Under(kRoot),
        SpriteRow("public_equipbox2.png", {0.5f, 0.5f}, 30).Under(kRoot).Hidden().Name("frame"),
        SpriteRow(kEmptyPicture, {0.5f, 0.5f}, 100).Under(kFrame).Hidden().Name("icon")
            .Image([this] { return icon_; }),
        LabelRow("", 20, {0.5f, 0.39f}, 110).Under(kRoot).Anchor(0.5f, 0).Color(255, 215, 0).Outline(black, -1)
            .Hidden().Name("name").Text([this] { return name_; }),
        LabelRow("EQUIPMENT_ENHANCEMENT_SUCCESS", 20, {0.5f, 0.35f}, 110).Under(kRoot).Alias().Anchor(0.5f, 0)
            .Color(250, 85, 210).Outline(black, -1).Hidden().Name("success"),
        SpriteRow("icon_breakLimit.png", {0.12f, 0.88f}, 100).Under(kFrame).Anchor(0.5f, 0.5f).Hidden().Name("mark"),
        LabelRow("", 18, {0.5f, 0.5f}, 100).Under(kMark).Anchor(0.5f, 0.5f).Color(255, 255, 255).Outline()
            .Name("level").Text([this] { return level_; }),
        SkeletonRow(transcend_ ? kTranscendence : kUnique, {0.5f, 0.5f}, 50).Under(kRoot).Name("effect"),
    }, this);
    rootNode = n[kRoot];
    HidePanel(false);
}

void GetUniqueAnimationPanel::ShowPanel() {
    if (!rootNode) return;
    // Filling comes before the panel is made visible. On false the panel has already been told to
    // close, so nothing more may be done with it here.
    if (!fill()) return;
    setVisible(true);
    touchEnable(true);
}

bool GetUniqueAnimationPanel::fill() {
    // Nothing to show would leave a screen that swallows every touch and has
    // no button: the panel goes at once.
    if (equipmentId_ == 0) {
        CloseSlot();
        return false;
    }
    EquipmentManager* equipment = PlayerEquipment();
    const Equipment* piece = equipment ? equipment->GetEquipment(uint64_t(equipmentId_)) : nullptr;
    if (!piece) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,equipment not found, id:%lld", LOG_SRC, equipmentId_);
        CloseSlot();
        return false;
    }
    GameData* data = GameData::GetInstance();
    const int16_t dataId = piece->GetDataId();
    std::string icon = kEmptyPicture, alias;
    // haveRow turns false only when a known type lacks its row. A type outside the switch goes on
    // with the transparent picture and an empty name.
    bool haveRow = true, levelShown = false;
    int16_t level = 0;
    switch (EquipmentType(piece->GetEquipmentType())) {
        case EQUIPMENT_TYPE_WEAPON:
            if (const WeaponData* w = data->GetWeaponData(dataId)) {
                icon = w->iconImg, alias = w->nameAlias, level = w->transcendLevel, levelShown = true;
            } else {
                haveRow = false;
            }
            break;
        case EQUIPMENT_TYPE_HELMET:
        case EQUIPMENT_TYPE_BODY:
        case EQUIPMENT_TYPE_SHIELD:
            if (const ArmorData* a = data->GetArmorData(dataId)) {
                icon = a->iconImg, alias = a->nameAlias, level = a->transcendLevel, levelShown = true;
            } else {
                haveRow = false;
            }
            break;
        case EQUIPMENT_TYPE_RING:
        case EQUIPMENT_TYPE_NECKLACE:
        case EQUIPMENT_TYPE_EARRING:
        case EQUIPMENT_TYPE_BELT:
            if (const AccessoryData* a = data->GetAccessoryData(dataId)) {
                icon = a->iconImg, alias = a->nameAlias;
            } else {
                haveRow = false;
            }
            break;
        default: break;
    }
    if (!haveRow) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,weapon data is null, dataId:%d", LOG_SRC, int(dataId));
        CloseSlot();
        return false;
    }
    // An accessory keeps the level it had.
    if (levelShown) level_ = std::to_string(level);
    // The members must be set before Refresh copies them to the nodes, and both come before the
    // timeline reveals those nodes.
    icon_ = icon;
    name_ = alias.empty() ? std::string() : TextFor(alias);
    Refresh();
    runAnimationAction();
    return true;
}

// Both effects show the frame and the icon after kFrameDelay. Transcendence adds the level mark at
// that same moment, then the name and the success line once the animation is over; the other
// effect shows just the name, after kNameDelay. Its mark stays hidden, so the level set by fill is
// not seen there.
void GetUniqueAnimationPanel::runAnimationAction() {
    const char* animation = transcend_ ? kTranscendence : kUnique;
    Timeline t;
    t.At(0).Play("effect", animation).At(kFrameDelay).Show({"frame", "icon"});
    if (transcend_) {
        auto* effect = Named<skel::SkeletonNode>("effect");
        // A missing node or a zero length falls back to kTranscendFallback, so the name does not
        // appear together with the frame.
        const float length = effect ? effect->duration(animation) : 0;
        t.Show({"mark"}).After(length > 0 ? length : kTranscendFallback).Show({"name", "success"});
    } else {
        t.After(kNameDelay).Show({"name"});
    }
    // A second opening replays beside the first, whose end still closes it.
    t.After(kCloseDelay).Close().RunBeside(this);
}
