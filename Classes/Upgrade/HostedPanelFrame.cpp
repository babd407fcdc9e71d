/*
 * Adds the shared gold cost line to a panel's rows and finds the node on which root panels are
 * placed.
 */
#include "Classes/Upgrade/HostedPanelFrame.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

void AddCostRows(std::vector<NodeRow>& rows, int window, std::function<std::string()> cost) {
    const auto centre = eng::TextHAlignment::CENTER;
    AddRow(rows, LabelRow("ENHANCEMENT_COST", 21, {0.37f, 0.49f}, 100).Under(window).Alias().Outline().Align(centre)
                     .Lang(LongTextLanguages(), Look().FontSize(19).At(0.31f, 0.49f)));
    AddRow(rows, SpriteRow("ingame_gold.png", {0.49f, 0.49f}, 100).Under(window).Scale(0.6f));
    // The function is kept by the row and called later, so whatever it captures must live as long
    // as the row's node.
    AddRow(rows, LabelRow("", 21, {0.54f, 0.49f}, 100).Under(window).Anchor(0, 0.5f).Color(255, 215, 0).Outline()
                     .Name("cost").Text(std::move(cost)));
    AddRow(rows, SpriteRow("public_line01.png", {0.5f, 0.442f}, 100).Under(window));
}

eng::Node* UiRootAbove(const eng::Node* node) {
    eng::Node* running = eng::engine().runningScene();
    // The scenes lie on the controller, which lies on the running scene.
    for (const eng::Node* n = node; n; n = n->parent()) {
        // The node sought has the running scene as its grandparent: in a chain of running scene,
        // controller, scene and panel, a start at the panel returns the scene.
        const eng::Node* up = n->parent();
        if (up && up->parent() == running) return const_cast<eng::Node*>(n);
    }
    return running;
}
