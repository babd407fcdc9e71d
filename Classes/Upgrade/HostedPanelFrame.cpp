#include "Classes/Upgrade/HostedPanelFrame.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

eng::Node* UiRootAbove(const eng::Node* node) {
    eng::Node* running = eng::engine().runningScene();
    // The scenes lie on the controller, which lies on the running scene.
    for (const eng::Node* n = node; n; n = n->parent()) {
        const eng::Node* up = n->parent();
        if (up && up->parent() == running) return const_cast<eng::Node*>(n);
    }
    return running;
}
