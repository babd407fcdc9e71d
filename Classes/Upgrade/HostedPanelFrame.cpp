#include "Classes/Upgrade/HostedPanelFrame.h"

#include "Classes/App/TextManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"

std::vector<NodeRow> HostedFrameRows(const HostedFrame& frame, int baseZ, int leftZ) {
    NodeRow base = GroupRow(Points(frame.baseSize.width, frame.baseSize.height), {0, 0}, baseZ)
                       .Anchor(0.5f, 0.5f).Offset(frame.basePos.x, frame.basePos.y).Cascade().Name("base");
    NodeRow left = GroupRow(Points(frame.leftSize.width, frame.leftSize.height), {0, 0}, leftZ)
                       .Under(kBaseFrameRow).Anchor(0.5f, 0.5f).Offset(frame.leftPos.x, frame.leftPos.y)
                       .Name("left");
    return {base, left};
}

eng::Node* UiRootAbove(const eng::Node* node) {
    eng::Node* running = eng::engine().runningScene();
    // The scenes lie on the controller, which lies on the running scene.
    for (const eng::Node* n = node; n; n = n->parent()) {
        const eng::Node* up = n->parent();
        if (up && up->parent() == running) return const_cast<eng::Node*>(n);
    }
    return running;
}

NodeRow GoldInLongTexts(NodeRow row) {
    return row.Tweak([](eng::Node* n) {
        if (TextManager::GetInstance()->GetDisplayLanguageType() != 0) return;
        if (auto* l = dynamic_cast<eng::Label*>(n)) l->setTextColor(eng::Color4B(255, 187, 0, 255));
    });
}

void SetLabelText(const eng::Node* root, const std::string& name, const std::string& text) {
    if (auto* l = FindNamed<eng::Label>(root, name)) l->setText(text);
}
