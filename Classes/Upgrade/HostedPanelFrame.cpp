#include "Classes/Upgrade/HostedPanelFrame.h"

#include "platform/engine/Engine.h"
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
