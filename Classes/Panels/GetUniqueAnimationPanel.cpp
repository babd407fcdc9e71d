#include "Classes/Panels/GetUniqueAnimationPanel.h"

#include <string>

#include "Classes/App/SpineManager.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/EquipmentTables.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

struct EffectVariant {
    const char* skeleton;
    const char* atlas;
    const char* animation;
};
const EffectVariant kUnique{"effect_unique.skel", "effect_unique.atlas.txt", "effect_unique"};
const EffectVariant kTranscendence{"effect_transcendence.skel", "effect_transcendence.atlas.txt",
                                   "effect_transcendence"};

const char kEmptyPicture[] = "transparent_10x10.png";

}  // namespace

void GetUniqueAnimationPanel::SetData(long long equipmentId, bool transcend) {
    equipmentId_ = equipmentId;
    transcend_ = transcend;
}

void GetUniqueAnimationPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    enum { kRoot, kBackground, kFrame, kIcon, kName, kSuccess, kMark, kLevel };
    BuildNodes(this, {
        GroupRow(VisibleSize(), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Cascade().Keep(root_),
        NineSliceRow("black.png", VisibleSize(), {0.5f, 0.5f}, 10).Under(kRoot),
        SpriteRow("public_equipbox2.png", {0.5f, 0.5f}, 30).Under(kRoot).Hidden().Keep(frame_),
        SpriteRow(kEmptyPicture, {0.5f, 0.5f}, 100).Under(kFrame).Hidden().Keep(icon_),
        LabelRow("", 20, {0.5f, 0.39f}, 110).Under(kRoot).Anchor(0.5f, 0).Color(255, 215, 0)
            .Outline(eng::Color4B::BLACK, -1).Hidden().Keep(name_),
        LabelRow("EQUIPMENT_ENHANCEMENT_SUCCESS", 20, {0.5f, 0.35f}, 110).Under(kRoot).Alias().Anchor(0.5f, 0)
            .Color(250, 85, 210).Outline(eng::Color4B::BLACK, -1).Hidden().Keep(success_),
        SpriteRow("icon_breakLimit.png", {0.12f, 0.88f}, 100).Under(kFrame).Anchor(0.5f, 0.5f).Hidden()
            .Keep(transcendMark_),
        LabelRow("", 18, {0.5f, 0.5f}, 100).Under(kMark).Anchor(0.5f, 0.5f).Color(255, 255, 255).Outline()
            .Keep(transcendLevel_),
    }, this);
    rootNode = root_;
    HidePanel(false);
}

void GetUniqueAnimationPanel::ShowPanel() {
    if (!rootNode) return;
    if (!fill()) return;
    setVisible(true);
    touchEnable(true);
}

void GetUniqueAnimationPanel::UpdateUi(float) { fill(); }

bool GetUniqueAnimationPanel::fill() {
    // Nothing to show would leave a screen that swallows every touch and has
    // no button: the panel goes at once.
    if (equipmentId_ == 0) {
        closeUniqueAnimationPanel();
        return false;
    }
    User* user = World::GetInstance()->GetUser();
    EquipmentManager* equipment = user ? user->GetEquipmentManager() : nullptr;
    const Equipment* piece = equipment ? equipment->GetEquipment(uint64_t(equipmentId_)) : nullptr;
    if (!piece) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,equipment not found, id:%lld", LOG_SRC, equipmentId_);
        closeUniqueAnimationPanel();
        return false;
    }
    GameData* data = GameData::GetInstance();
    const int16_t dataId = piece->GetDataId();
    std::string icon = kEmptyPicture, alias;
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
        closeUniqueAnimationPanel();
        return false;
    }
    if (levelShown && transcendLevel_) transcendLevel_->setText(std::to_string(level));
    if (icon_) icon_->setFrame(icon);
    if (name_) name_->setText(alias.empty() ? std::string() : TextManager::GetInstance()->GetTextData(alias));
    runAnimationAction();
    return true;
}

void GetUniqueAnimationPanel::runAnimationAction() {
    const EffectVariant& v = transcend_ ? kTranscendence : kUnique;
    if (!effect_ && root_) {
        SpineManager* spines = GameManager::GetInstance()->GetSpineManager();
        effect_ = spines ? spines->CreateWithBinary(v.skeleton, v.atlas, 1.0f, true) : nullptr;
        if (effect_) {
            effect_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            root_->addChild(effect_, 50);
        }
    }
    float transcendWait = kTranscendFallback;
    if (effect_) {
        PlaceInParent(effect_, 0.5f, 0.5f);
        effect_->play(0, v.animation, false);
        if (transcend_ && effect_->duration(v.animation) > 0) transcendWait = effect_->duration(v.animation);
    }
    std::vector<eng::Action*> steps;
    if (transcend_) {
        steps = {eng::Delay::create(kFrameDelay), eng::Call::create([this] {
                     setVisibleEquipmentFrame(true);
                     setVisibleTranscendIcon(true);
                 }),
                 eng::Delay::create(transcendWait), eng::Call::create([this] {
                     setVisibleEquipmentName(true);
                     setVisibleSuccessStr(true);
                 }),
                 eng::Delay::create(kCloseDelay), eng::Call::create([this] { closeUniqueAnimationPanel(); })};
    } else {
        steps = {eng::Delay::create(kFrameDelay), eng::Call::create([this] { setVisibleEquipmentFrame(true); }),
                 eng::Delay::create(kNameDelay), eng::Call::create([this] { setVisibleEquipmentName(true); }),
                 eng::Delay::create(kCloseDelay), eng::Call::create([this] { closeUniqueAnimationPanel(); })};
    }
    runAction(eng::Sequence::create(steps));
}

void GetUniqueAnimationPanel::setVisibleEquipmentFrame(bool visible) {
    if (frame_) frame_->setVisible(visible);
    if (icon_) icon_->setVisible(visible);
}

void GetUniqueAnimationPanel::setVisibleEquipmentName(bool visible) {
    if (name_) name_->setVisible(visible);
}

void GetUniqueAnimationPanel::setVisibleTranscendIcon(bool visible) {
    if (transcendMark_) transcendMark_->setVisible(visible);
}

void GetUniqueAnimationPanel::setVisibleSuccessStr(bool visible) {
    if (success_) success_->setVisible(visible);
}

void GetUniqueAnimationPanel::closeUniqueAnimationPanel() { CloseSlot(); }
