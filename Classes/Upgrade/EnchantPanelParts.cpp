/*
 * Describes the frame that the enchant tabs lie on and carries a tab from building to showing. The
 * calls go in order: beginInit says whether to build at all, BuildFrameRows gives the rows,
 * bindPieceRows ties some of them to view_, and endInit turns them into nodes. After that, Show
 * chooses the piece and ShowPanel lets UpdateUi fill the view. The row indices in FrameRows are
 * what links these steps.
 */
#include "Classes/Upgrade/EnchantPanelParts.h"

#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Upgrade/HostedPanelFrame.h"
#include "Classes/Upgrade/UpgradePieces.h"
#include "Server/CommonData/CommonDataEnums.h"

namespace enchant_parts {

// Only describes the nodes; endInit creates them. Rows are named by index, not by pointer, because
// adding a row can move the vector's elements.
FrameRows BuildFrameRows(const CharacterFrames& frame, const char* titleAlias, float titleSize, float selectX,
                         NodeRow::Act guide, NodeRow::Act enchant) {
    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    FrameRows f;
    f.rows = HostedFrameRows(frame, 110, 100);
    std::vector<NodeRow>& rows = f.rows;
    f.window = AddRow(rows, NineSliceRow("public_window03.png", Points(504, 476), {0.495f, 0.55f}, 110)
                                .Under(kLeftFrameRow).Cascade().Name("window"));
    auto in = [&](NodeRow r) { return AddRow(rows, r.Under(f.window)); };
    in(NineSliceRow("public_window03sub.png", Points(504, 60), {0.5f, 0.93f}, 100).Name("header"));
    in(LabelRow(titleAlias, titleSize, {0.03f, 0.93f}, 100).Alias().Anchor(0, 0.5f).Color(248, 232, 189)
           .Outline(eng::Color4B(73, 29, 17, 255)).Align(eng::TextHAlignment::LEFT, middle).Name("title"));
    f.guide = in(ButtonRow("button_white.png", {0.85f, 0.93f}, 100, std::move(guide)).Size(Points(72, 49))
                     .Sound(Click::None).Name("guide"));
    AddRow(rows, LabelRow("RANKING_USER_DETAIL", 23, {0.49f, 0.5f}, 100).Under(f.guide).Alias().Anchor(0.5f, 0.5f)
                     .Color(255, 255, 255).Outline().Align(centre, middle));
    in(SpriteRow("public_line01.png", {0.5f, 0.53f}, 100));
    f.select = in(LabelRow("EQUIPMENT_ENHANCEMENT_SELECT_EQUIPMENT", 27, {selectX, 0.08f}, 100).Alias().Anchor(0.5f, 0.5f)
           .Color(255, 255, 255).Outline().Align(centre, middle).Name("select"));
    in(LabelRow("BONUS_OPTION", 25, {0.07f, 0.465f}, 100).Alias().Anchor(0, 0.5f).Color(255, 255, 255).Outline()
           .Align(eng::TextHAlignment::LEFT, middle).Name("optionHeading"));
    // Hangs under the left frame and not the window, so its position is a fraction of that frame.
    f.enchant = AddRow(rows, ButtonRow("public_button6.png", {0.5f, 0.085f}, 100, std::move(enchant))
                                 .Under(kLeftFrameRow).Sound(Click::None).Name("enchant"));
    AddRow(rows, LabelRow("EQUIPMENT_ENCHANT_ACTION", 24, {0.5f, 0.5f}, 100).Under(f.enchant).Alias()
                     .Anchor(0.5f, 0.5f).Color(255, 255, 255).Outline().Align(centre, middle));
    return f;
}

// The answer starts with the piece's instance id. Both bounds count as inside: with 5 and 8, a
// piece of type 5 or 8 is returned and one of type 4 gives null, as does a piece no longer held.
Equipment* ChangedPiece(const PacketBase& answer, int8_t first, int8_t last) {
    Equipment* piece = upgrade_pieces::Held(answer.i64(0));
    if (!piece) return nullptr;
    const int8_t type = piece->GetEquipmentType();
    return type >= first && type <= last ? piece : nullptr;
}

// The range checks rely on the armor types, and likewise the accessory types, having consecutive
// values.
std::string GuideLinkAlias(int equipmentType) {
    const bool japanese = TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_JAPANESE;
    if (equipmentType == EQUIPMENT_TYPE_WEAPON) return japanese ? "GUIDE_LINK_URL_11" : "GUIDE_LINK_URL_7";
    if (equipmentType >= EQUIPMENT_TYPE_HELMET && equipmentType <= EQUIPMENT_TYPE_SHIELD)
        return japanese ? "GUIDE_LINK_URL_12" : "GUIDE_LINK_URL_8";
    if (equipmentType >= EQUIPMENT_TYPE_RING && equipmentType <= EQUIPMENT_TYPE_BELT)
        return japanese ? "GUIDE_LINK_URL_13" : "GUIDE_LINK_URL_9";
    return "";
}

}  // namespace enchant_parts

// An id that is not held becomes 0 before the refresh, so UpdateUi works from a piece that was
// held at this moment or from none.
void EnchantTabBase::Show(long long instanceId) {
    instanceId_ = upgrade_pieces::Held(instanceId) ? instanceId : 0;
    ShowPanel();
}

// Refreshes before turning visible, so the previous piece does not appear first. Without a root,
// nothing was built to show.
void EnchantTabBase::ShowPanel() {
    if (!rootNode) return;
    UpdateUi(0);
    setVisible(true);
    touchEnable(false);
}

// Must run before endInit, which builds from these rows. The bindings read view_ each time they
// are applied, so they capture the panel and not a value.
void EnchantTabBase::bindPieceRows(enchant_parts::FrameRows& f, std::initializer_list<int> pieceRows) {
    f.rows[size_t(f.select)].Shown([this] { return !view_.held; });
    for (int r : pieceRows) f.rows[size_t(r)].Shown([this] { return view_.held; });
    f.rows[size_t(f.enchant)].Enabled([this] { return view_.enchantable; });
}

// A false return tells the caller to stop, which keeps a second Init from building the rows twice.
bool EnchantTabBase::beginInit(eng::Node* parent) {
    if (rootNode || !parent) return false;
    backKeyBlocked = true;
    AttachAt(parent, 110);
    return true;
}

// Leaves rootNode null when the left frame was not built; ShowPanel then does nothing. The icon
// and option list are placed by fractions of the window, so they need its node.
void EnchantTabBase::endInit(const enchant_parts::FrameRows& f, const eng::Vec2& iconAt) {
    BuiltNodes n = BuildNodes(this, f.rows, this);
    rootNode = n[kLeftFrameRow] ? n[kBaseFrameRow] : nullptr;
    if (eng::Node* w = n[size_t(f.window)]) {
        icon_.Init(w, "public_equipbox1.png", FractionOf(w, iconAt.x, iconAt.y), 1.0f);
        option_.Init(w, FractionOf(w, 0.5f, 0.28f));
    }
    HidePanel(false);
}
