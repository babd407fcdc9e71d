/*
 * Draws an equipment piece as a frame with its picture, marks and numbers on top. Init builds all
 * nodes once and keeps pointers to them; update then only switches visibility, texts and the
 * picture's frame from the stored piece and its table row. The other nodes hang under the frame,
 * so it carries their position, scale and visibility.
 */
#include "Classes/Panels/EquipmentIcon.h"

#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/RowBindings.h"
#include "Classes/Upgrade/PieceTableRow.h"
#include "Server/CommonData/EquipmentTables.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace {

constexpr int kIconZ = 100;
constexpr float kIconFontSize = 18;

// These serve both as places in the rows vector and as parent indices for Under. A new entry also
// needs the vector's size of 7 raised.
enum IconRow { kIconFrame, kIconPicture, kIconStep, kIconOneHand, kIconTwoHand, kIconBadge, kIconBadgeNumber };

}  // namespace

EquipmentIcon::EquipmentIcon() = default;

void EquipmentIcon::Init(eng::Node* parent, const std::string& framePicture, const eng::Vec2& position, float scale) {
    scale_ = scale;
    if (!parent) return;
    // The frame sits at a point, not at a fraction: no fraction and the point
    // as the offset.
    std::vector<NodeRow> rows(7);
    rows[kIconFrame] = SpriteRow(framePicture, {0, 0}, kIconZ).Offset(position.x, position.y).Cascade().Scale(scale)
                           .Keep(frame_);
    // The frame's own picture stands in until update sets the piece's.
    rows[kIconPicture] = SpriteRow(framePicture, {0.5f, 0.5f}, kIconZ).Under(kIconFrame).Keep(picture_);
    rows[kIconStep] = LabelRow("", kIconFontSize, {0.87f, 0.12f}, kIconZ).Under(kIconFrame).Anchor(1, 0)
                          .Color(255, 255, 255).Outline().Keep(stepLabel_);
    rows[kIconOneHand] = SpriteRow("publicicon_onehand.png", {0.9f, 0.9f}, kIconZ).Under(kIconFrame).Anchor(1, 1)
                             .Keep(oneHand_);
    rows[kIconTwoHand] = SpriteRow("publicicon_twohand.png", {0.9f, 0.9f}, kIconZ).Under(kIconFrame).Anchor(1, 1)
                             .Keep(twoHand_);
    rows[kIconBadge] = SpriteRow("icon_breakLimit.png", {0.12f, 0.88f}, kIconZ).Under(kIconFrame).Anchor(0.5f, 0.5f)
                           .Hidden().Keep(badge_);
    // A child of the badge, so hiding the badge hides the number and update need not switch it
    // separately.
    rows[kIconBadgeNumber] = LabelRow("", kIconFontSize, {0.5f, 0.5f}, kIconZ).Under(kIconBadge).Anchor(0.5f, 0.5f)
                                 .Color(255, 255, 255).Outline().Keep(badgeNumber_);
    BuildNodes(parent, rows);
}

void EquipmentIcon::UpdateProp(const EquipmentProperty& prop) {
    prop_ = prop;
    update();
}

void EquipmentIcon::UpdateLockState(const EquipmentProperty& prop) { prop_ = prop; }

void EquipmentIcon::SetVisible(bool visible) {
    if (frame_) frame_->setVisible(visible);
}

void EquipmentIcon::update() {
    if (!frame_) return;
    const int type = prop_.equipmentType();
    // Type 0 is an empty slot: the frame stays visible as an empty box.
    if (type == 0) {
        for (eng::Node* n : std::vector<eng::Node*>{picture_, stepLabel_, oneHand_, twoHand_, badge_})
            SetShown(n, false);
        return;
    }
    // Both marks go off before the lookup, so a weapon's mark does not remain when the icon is
    // reused for armor.
    SetShown(oneHand_, false);
    SetShown(twoHand_, false);
    // A missing row is logged; a type without a table keeps the placeholder.
    const PieceTableRow row = FindPieceTableRow(int8_t(type), prop_.dataId());
    if (!row.found()) return;
    if (row.weapon) SetShown(row.weapon->oneHand ? oneHand_ : twoHand_, true);
    const std::string& picture = row.icon;
    const int transcend = row.transcendLevel;
    // Level 0 means no badge; its old number may stay, being out of sight with it.
    SetShown(badge_, transcend > 0);
    if (transcend > 0 && badgeNumber_) badgeNumber_->setText(std::to_string(transcend));
    const int step = prop_.enhancement();
    SetShown(stepLabel_, step > 0);
    if (step > 0 && stepLabel_) stepLabel_->setText("+" + std::to_string(step));
    // Needed after an empty slot, which had hidden the picture.
    SetShown(picture_, true);
    // A picture that cannot be found keeps the one shown before.
    if (picture_ && !picture.empty()) picture_->setFrame(picture);
}
