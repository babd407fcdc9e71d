/*
 * Builds a pop-up that asks for a review, with one button that opens the review page and one that
 * puts it off; both close the panel. It stores nothing about the answer: the once-per-installation
 * rule is kept by the opener, before this panel is shown.
 */
#include "Classes/Panels/RequestStarPanel.h"

#include "Classes/Panels/PanelNodes.h"
#include "framework/External/ExternalManager.h"

void RequestStarPanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    // Names rows by their position in the list below, so the two must keep the same order. The
    // description and the skeleton come last and are no one's parent, so they need no entry.
    enum { kMask, kWindow, kBoard, kLine, kStars, kEdge, kRibbon, kTitle, kGo, kGoCaption, kNext };
    // The look the four captions share; each adds its own parent and outline.
    auto caption = [](const char* alias, float size, float y) {
        return LabelRow(alias, size, {0.5f, y}, 100).Alias().Anchor(0.5f, 0.5f).Color(255, 255, 255);
    };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0),
        NineSliceRow("popup_window1.png", Points(620, 410), {0.5f, 0.5f}, 110),
        NineSliceRow("public_window03.png", Points(575, 300), {0.5f, 0.6f}, 100).Under(kWindow),
        NineSliceRow("equipment_windowline.png", Points(540, 6), {0.5f, 0.29f}, 100).Under(kBoard),
        SpriteRow("review_star.png", {0.5f, 0.15f}, 100).Under(kBoard),
        NineSliceRow("window_edge2.png", Points(630, 415), {0.5f, 0.5f}, 110).Under(kWindow),
        SpriteRow("review_ribbon.png", {0.5f, 0.985f}, 100).Under(kEdge),
        caption("TEXT_REQUEST_REVIEW_TITLE", 33, 0.4f).Under(kRibbon).Outline(eng::Color4B::BLACK, 2),
        ButtonRow("public_button6.png", {0.68f, 0.13f}, 110, [](eng::ui::Button*) {
            ExternalManager::GetInstance()->GoReviewPage();
        }).Under(kWindow).Size(Points(200, 70)).Sound(Click::Popup).Closes().Name("goReview"),
        caption("TEXT_GO_REVIEW_NOW", 25, 0.5f).Under(kGo).Outline(),
        ButtonRow("public_button10.png", {0.32f, 0.13f}, 110).Under(kWindow).Size(Points(200, 70))
            .Sound(Click::Popup).Closes().Name("nextTime"),
        caption("TEXT_REVIEW_NEXT_TIME", 25, 0.5f).Under(kNext).Outline(),
        caption("TEXT_REQUEST_REVIEW_DESC", 27, 0.55f).Under(kBoard).Outline().Name("description"),
        SkeletonRow("npc_estera", {0.2f, 0}, 110).Anchor(0.5f, 0).Scale(1.2f).Plays("npc_estera_idle", true),
    }, this);
    // The window, not the mask behind it, becomes the root node.
    rootNode = n[kWindow];
    HidePanel(false);
}
