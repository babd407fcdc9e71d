#include "Classes/Panels/RequestStarPanel.h"

#include "Classes/App/SpineManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/skeleton/SkeletonNode.h"

void RequestStarPanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    enum { kMask, kWindow, kBoard, kLine, kStars, kEdge, kRibbon, kTitle, kGo, kGoCaption, kNext, kNextCaption };
    std::vector<eng::Node*> n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0),
        NineSliceRow("popup_window1.png", Points(620, 410), {0.5f, 0.5f}, 110).Keep(window_),
        NineSliceRow("public_window03.png", Points(575, 300), {0.5f, 0.6f}, 100).Under(kWindow),
        NineSliceRow("equipment_windowline.png", Points(540, 6), {0.5f, 0.29f}, 100).Under(kBoard),
        SpriteRow("review_star.png", {0.5f, 0.15f}, 100).Under(kBoard),
        NineSliceRow("window_edge2.png", Points(630, 415), {0.5f, 0.5f}, 110).Under(kWindow),
        SpriteRow("review_ribbon.png", {0.5f, 0.985f}, 100).Under(kEdge),
        LabelRow("TEXT_REQUEST_REVIEW_TITLE", 33, {0.5f, 0.4f}, 100).Under(kRibbon).Alias().Anchor(0.5f, 0.5f)
            .Color(255, 255, 255).Outline(eng::Color4B::BLACK, 2),
        ButtonRow("public_button6.png", {0.68f, 0.13f}, 110, [](eng::ui::Button*) {
            ExternalManager::GetInstance()->GoReviewPage();
        }).Under(kWindow).Size(Points(200, 70)).Sound(Click::Popup).Closes().Keep(goReviewButton_),
        LabelRow("TEXT_GO_REVIEW_NOW", 25, {0.5f, 0.5f}, 100).Under(kGo).Alias().Anchor(0.5f, 0.5f)
            .Color(255, 255, 255).Outline(),
        ButtonRow("public_button10.png", {0.32f, 0.13f}, 110).Under(kWindow).Size(Points(200, 70))
            .Sound(Click::Popup).Closes().Keep(nextTimeButton_),
        LabelRow("TEXT_REVIEW_NEXT_TIME", 25, {0.5f, 0.5f}, 100).Under(kNext).Alias().Anchor(0.5f, 0.5f)
            .Color(255, 255, 255).Outline(),
        LabelRow("TEXT_REQUEST_REVIEW_DESC", 27, {0.5f, 0.55f}, 100).Under(kBoard).Alias().Anchor(0.5f, 0.5f)
            .Color(255, 255, 255).Outline().Keep(description_),
    }, this);
    rootNode = n[kWindow];
    if (SpineManager* spines = GameManager::GetInstance()->GetSpineManager()) {
        if (skel::SkeletonNode* npc = spines->CreateWithBinary("npc_estera.skel", "npc_estera.atlas.txt", 1.2f, true)) {
            npc->setAnchorPoint(eng::Vec2(0.5f, 0));
            addChild(npc, 110);
            PlaceInParent(npc, 0.2f, 0);
            npc->play(0, "npc_estera_idle", true);
        }
    }
    HidePanel(false);
}

void RequestStarPanel::ShowPanel() {
    if (!window_) return;
    ShowAsModal();
}
