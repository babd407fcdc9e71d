// What the two enchant panels (weapons and armor for rubies, accessories for
// scrolls) share: the rows of their common frame over the character
// screen's left frame, the answer they both hear and the guide page of a
// piece's kind.
#pragma once

#include <initializer_list>

#include "Classes/Character/CharacterFrames.h"
#include "Classes/Panels/EquipmentIcon.h"
#include "Classes/Panels/EquipmentOption.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class Equipment;
class PacketBase;

namespace enchant_parts {

// The rows both panels build, by index: the base and left frames, the
// window and its header, the title, the guide button and its caption, the
// separator, the select hint, the option heading, and the enchant button
// with its caption.
struct FrameRows {
    std::vector<NodeRow> rows;
    int window = -1;
    int select = -1;
    int guide = -1;
    int enchant = -1;
};
// title (an alias) at titleSize; the select hint at x of the window; the
// two buttons act through guide and enchant, which play their own sounds.
FrameRows BuildFrameRows(const CharacterFrames& frame, const char* titleAlias, float titleSize, float selectX,
                         NodeRow::Act guide, NodeRow::Act enchant);

// The held piece that an option change answer (275) names, when it is of
// a type between first and last; null otherwise. Only the panels' rows of
// 275 call it.
Equipment* ChangedPiece(const PacketBase& answer, int8_t first, int8_t last);

// The guide page of a piece type (1 weapons, 2 to 4 armor, 5 to 8
// accessories) in the current language; "" for another type.
std::string GuideLinkAlias(int equipmentType);

}  // namespace enchant_parts

// The part both enchant tabs share: the screen's frames they lie on, the
// chosen piece (0 for none, also for one the player does not hold), its
// icon and option list, and a showing that refreshes on every call and lets
// touches through to the inventory beside it.
class EnchantTabBase : public PanelBase {
public:
    // Before Init: the character screen's frames.
    void SetFrame(const CharacterFrames& frame) { frame_ = frame; }
    void ShowPanel() override;
    void Show(long long instanceId);

    int64_t InstanceId() const { return instanceId_; }
    const EquipmentIcon& Icon() const { return icon_; }
    const EquipmentOption& Option() const { return option_; }

protected:
    // False when built already or without a parent; else attached.
    bool beginInit(eng::Node* parent);
    // Builds the rows, the icon at iconAt of the window and the option list,
    // and hides the panel.
    void endInit(const enchant_parts::FrameRows& f, const eng::Vec2& iconAt);

    // Whether a piece is shown (the select hint is not), and its name;
    // whether the enchant button takes touches (built taking them).
    struct PieceView {
        bool held = false;
        bool enchantable = true;
        std::string name, amount;
    };
    // The select hint shows without a piece; the rows named go with one; the
    // enchant button is enabled by the view.
    void bindPieceRows(enchant_parts::FrameRows& f, std::initializer_list<int> pieceRows);

    CharacterFrames frame_;
    PieceView view_;
    int64_t instanceId_ = 0;
    EquipmentIcon icon_;
    EquipmentOption option_;
};
