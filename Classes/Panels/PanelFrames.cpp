/*
 * Describes the frames panels share as NodeRow values and holds the common start-up of
 * self-closing pop-ups. A row names its parent by index in its list, so the order of rows is part
 * of the contract. The Add...Window functions append to the caller's list and give back indices,
 * while the functions returning a vector count parents from 0 and so expect to start the list.
 * Nodes appear only once such rows go through BuildNodes, which AddHallBackdrop calls itself.
 */
#include "Classes/Panels/PanelFrames.h"

#include "Classes/Panels/PanelTexts.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/PackageRewardData.h"
#include "framework/Base/Log.h"
#include "platform/engine/ListView.h"

// Indices are taken as rows are appended, so rows may already hold others. On an empty list, a
// look with mask, title bar, edge and close gives mask 0, window 1, titleBar 2, edge 3, close 4,
// while titleEdge and inner stay -1.
WindowFrameRows AddWindowFrame(std::vector<NodeRow>& rows, const WindowFrame& look) {
    WindowFrameRows f;
    if (look.mask) f.mask = AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, look.z).Cascade()
                                             .Name("mask"));
    // Without a mask f.mask is still -1, and the window then stands directly under the panel. It
    // must be added before the parts below, which all need its index.
    f.window = AddRow(rows, NineSliceRow(look.window, look.size, look.at, look.z).Under(f.mask).Cascade()
                                .Name("window"));
    if (!look.titleBar.empty()) {
        f.titleBar = AddRow(rows, NineSliceRow("chat_windowtitle.png", look.titleBar, {0.5f, 1}, 0).Under(f.window)
                                      .Anchor(0.5f, 1).Name("titleBar"));
        // Nested because the strip hangs from the bar: a look with a titleEdge but no titleBar
        // gets neither.
        if (!look.titleEdge.empty())
            f.titleEdge = AddRow(rows, NineSliceRow("window_edge1.png", look.titleEdge, {0.5f, 0}, 0)
                                           .Under(f.titleBar).Anchor(0.5f, look.titleEdgeAnchorY).Name("titleEdge"));
    }
    if (!look.edge.empty())
        f.edge = AddRow(rows, NineSliceRow("window_edge.png", look.edge, {0.5f, 0.5f}, look.edgeZ).Under(f.window)
                                  .Name("edge"));
    if (!look.inner.empty())
        f.inner = AddRow(rows, NineSliceRow("popup_window2.png", look.inner, look.innerAt, 0).Under(f.window)
                                   .Name("inner"));
    if (look.close)
        f.close = AddRow(rows, ButtonRow("button_exit.png", look.closeAt, 100).Under(f.window).Sound(Click::Popup)
                                   .Closes().Name("close"));
    return f;
}

NodeRow HelpButtonRow(const std::string& topic, const eng::Vec2& at, int z, float titleScale, int16_t titleFontSize,
                      int16_t descFontSize) {
    // Captures by value, since the click comes long after the topic reference and the other
    // arguments are gone.
    return ButtonRow("button_help.png", at, z, [=](eng::ui::Button*) {
        ShowHelp(topic, titleScale, titleFontSize, descFontSize);
    }).Sound(Click::Popup).Name("help");
}

// The strip is a fraction of the window's height: 0.1 on a window 600 high gives a header of 60
// across the full width.
int AddTableWindow(std::vector<NodeRow>& rows, const Extent& size, const eng::Vec2& at, float strip,
                   const eng::Vec2& closeAt, int closeZ) {
    const int window = AddRow(rows, NineSliceRow("public_window01.png", size, at, 110).Cascade().Name("window"));
    AddRow(rows, NineSliceRow("public_window03sub.png", OfParent(1, strip), {0.5f, 1}, 0).Under(window)
                     .Anchor(0.5f, 1));
    AddRow(rows, NineSliceRow("window_edge.png", size, {0.5f, 0.5f}, 0).Under(window));
    AddRow(rows, ButtonRow("button_exit.png", closeAt, closeZ).Under(window).Sound(Click::Popup).Closes()
                     .Name("close"));
    return window;
}

// The amount argument is the name of the lower label, not its text. Both labels start empty, and
// the caller finds them by name to fill them.
std::vector<NodeRow> RewardLineRows(const std::string& background, const std::string& icon,
                                    const std::string& amount, int z) {
    // The parents 0 and 1 are places in this very list: the icon sits in the frame, the frame in
    // the line. Putting other rows in front would hang them on the wrong nodes.
    return {
        LayoutRow(background, Points(489, 107), {0, 0}, 0),
        SpriteRow("public_equipbox1.png", {0.125f, 0.5f}, z).Under(0).Name("frame"),
        SpriteRow(icon, {0.5f, 0.5f}, z).Under(1).Name("icon"),
        LabelRow("", 25, {0.24f, 0.7f}, z).Under(0).Anchor(0, 0.5f).Color(255, 255, 255).Name("name"),
        LabelRow("", 23, {0.24f, 0.3f}, z).Under(0).Anchor(0, 0.5f).Color(255, 255, 255).Name(amount),
    };
}

NodeRow RewardIconRow(const PackageRewardData& reward, const eng::Vec2& at, int z) {
    // Starts at 1 because the lookup leaves the scale untouched for an icon that has none. The
    // lookup has to run before the row is made, as it fills in the scale.
    float scale = 1.0f;
    const std::string icon = RewardIconName(reward, &scale);
    return SpriteRow(icon, at, z).Scale(scale);
}

std::string RewardName(const PackageRewardData& reward) {
    return TextFor(GameLogic::GetRewardAttachmentNameAlias(RewardAttachmentType(reward.type), EquipmentType(0),
                                                           reward.dataId));
}

std::string RewardIconName(const PackageRewardData& reward, float* scale) {
    return GameLogic::GetRewardAttachmentIconInfo(RewardAttachmentType(reward.type), EquipmentType(0), reward.dataId,
                                                  scale);
}

std::vector<NodeRow> ShopFrameRows(const std::string& name, NodeRow::Act close, const std::string& title,
                                   float titleSize, float titleY) {
    // Worked out in points when the rows are made, then given as an offset from the parent's
    // origin.
    const eng::Vec2 centre = VisiblePos(0.5f, 0.45f);
    // The panes are placed by their middles as fractions of the 1105 wide window. The left one is
    // centred at about 118 and spans 14 to 222, the right one at about 659 and spans 229 to 1089,
    // leaving a gap of some 7 points. Changing a width means moving its fraction too.
    return {
        NineSliceRow("popup_window1.png", Points(1105, 610), {0, 0}, 110).Anchor(0.5f, 0.5f)
            .Offset(centre.x, centre.y).Name(name),
        NineSliceRow("chat_windowtitle.png", Points(1109, 79), {0.5f, 0.93f}, 0).Under(0).Anchor(0.5f, 0.5f),
        NineSliceRow("window_edge1.png", Points(1111, 10), {0.5f, 0.86f}, 0).Under(0).Anchor(0.5f, 0.5f),
        NineSliceRow("window_edge.png", Points(1115, 610), {0.5f, 0.5f}, 0).Under(0).Anchor(0.5f, 0.5f),
        NineSliceRow("popup_window2.png", Points(208, 481), {0.1067f, 0.448f}, 0).Under(0).Anchor(0.5f, 0.5f),
        NineSliceRow("popup_window2.png", Points(860, 481), {0.596f, 0.448f}, 0).Under(0).Anchor(0.5f, 0.5f),
        ButtonRow("button_exit.png", {0.993f, 0.992f}, 100, std::move(close)).Under(0).Sound(Click::Popup)
            .Name("close"),
        LabelRow(title, titleSize, {0.5f, titleY}, 100).Under(0).Alias().Anchor(0.5f, 0.5f)
            .Color(255, 181, 0).Outline(eng::Color4B(142, 77, 9, 255), 1),
    };
}

// The character screen's positions are in points, so the fraction stays zero and the offset
// carries the place.
NodeRow HostedBaseRow(const CharacterFrames& frame, int z) {
    return GroupRow(Points(frame.baseSize.width, frame.baseSize.height), {0, 0}, z)
        .Anchor(0.5f, 0.5f).Offset(frame.basePos.x, frame.basePos.y).Cascade().Name("base");
}

NodeRow HostedLeftRow(const CharacterFrames& frame, int z) {
    return GroupRow(Points(frame.leftSize.width, frame.leftSize.height), {0, 0}, z)
        .Under(0).Anchor(0.5f, 0.5f).Offset(frame.leftPos.x, frame.leftPos.y).Name("left");
}

NodeRow HostedRightRow(const CharacterFrames& frame, int z) {
    return GroupRow(Points(frame.rightSize.width, frame.rightSize.height), {0, 0}, z)
        .Under(0).Anchor(0.5f, 0.5f).Offset(frame.rightPos.x, frame.rightPos.y).Name("right");
}

std::vector<NodeRow> HostedFrameRows(const CharacterFrames& frame, int baseZ, int leftZ) {
    // The order must match kBaseFrameRow and kLeftFrameRow, which callers use to hang their own
    // rows.
    return {HostedBaseRow(frame, baseZ), HostedLeftRow(frame, leftZ).Under(kBaseFrameRow)};
}

NodeRow ContentRow(const eng::Node* parent, int z) {
    // A null parent gives a default size instead of a crash. For a parent of 800 x 500 the offset
    // is 400, 250, so the middle-anchored group covers it exactly.
    const eng::Size size = parent ? parent->contentSize() : eng::Size();
    return GroupRow(Points(size.width, size.height), {0, 0}, z)
        .Anchor(0.5f, 0.5f)
        .Offset(size.width / 2, size.height / 2)
        .Cascade()
        .Name("content");
}

std::vector<NodeRow> CelebrationRows(const Extent& box, const std::string& tap, const std::string& skeleton,
                                     const std::string& effect) {
    const char* clear = "transparent_10x10.png";
    // The order is fixed by kCelebrationRoot, kCelebrationBox and kCelebrationTap (0, 2, 3); a row
    // inserted before the button shifts them.
    return {
        GroupRow(VisibleSize(), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Cascade(),
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 10).Under(kCelebrationRoot).Name("mask"),
        NineSliceRow(clear, box, {0.5f, 0.5f}, 110).Under(kCelebrationRoot).Name("box"),
        ButtonRow(clear, {0.5f, 0.5f}, 110).Under(kCelebrationRoot).Size(VisibleSize()).Anchor(0.5f, 0.5f)
            .Pressed(clear).Disabled(clear).Name(tap),
        SkeletonRow(skeleton, {0.5f, 0.5f}, 50).Under(kCelebrationRoot).Name(effect),
    };
}

void KeepScrollBarShown(eng::Node* list, float width, const eng::Color3B& colour, const eng::Vec2& fromCorner) {
    // The cast gives null both for a null list and for a node that is no scroll view, and either
    // is left alone.
    auto* view = dynamic_cast<eng::ui::ScrollView*>(list);
    if (!view) return;
    view->setScrollBarEnabled(true);
    view->setScrollBarAutoHide(false);
    view->setScrollBarWidth(width);
    view->setScrollBarColor(colour);
    view->setScrollBarPositionFromCorner(fromCorner);
}

// Build is virtual, so it runs from here and not from the constructor, where the derived class
// would not be reached yet. The panel is attached first, and hidden last whatever Build returned,
// so a half-built popup does not show.
void SelfClosingPopup::Init(eng::Node* parent) {
    backKeyBlocked = blocksBackKey_;
    setCascadeOpacityEnabled(true);
    AttachCounted(parent);
    complete_ = Build();
    HidePanel(false);
}

NodeRow SelfClosingPopup::Backdrop(int z) {
    return NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, z).Anchor(0, 0);
}

TabStrip ShopTabStrip() {
    TabStrip look;
    look.closed = "packagestore_categoryoff.png";
    look.open = "packagestore_categoryon.png";
    // The point offsets are zero, so the fractions below alone place the buttons: the third stands
    // at 0.7688 - 2 x 0.107 = 0.5548 of the height.
    look.first = look.step = eng::Vec2(0, 0);
    look.firstAt = eng::Vec2(0.113f, 0.7688f);
    look.stepAt = eng::Vec2(0, -0.107f);
    return look;
}

eng::Node* AddHallBackdrop(PanelBase* panel, eng::Node* parent, const std::string& picture, int z, const char* hall) {
    // Filled through Keep while BuildNodes runs; still null afterwards means the sprite was not
    // made.
    eng::Node* backdrop = nullptr;
    BuildNodes(panel, {SpriteRow(picture, {0.5f, 0.5f}, z).Cascade().Keep(backdrop).Name("background")}, panel);
    if (!backdrop) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,%s background not built", LOG_SRC, hall);
        return nullptr;
    }
    // Placed on the parent's centre, whatever the panel's own size.
    if (parent) backdrop->setPosition(FractionOf(parent, 0.5f, 0.5f));
    return backdrop;
}
