/*
 * Puts an empty label at mid-width, 89% up the visible area, and fills it with DeviceInfo() at
 * each UpdateUi.
 */
#include "Classes/Options/MemoryCheckPanel.h"

#include "Classes/App/PlatformServices.h"
#include "Classes/Panels/PanelKit.h"

void MemoryCheckPanel::Init(eng::Node* host) {
    AttachAt(host, 0);
    BuiltNodes n = BuildNodes(this, {
        GroupRow(Points(0, 0), {0, 0}, 0).Anchor(0.5f, 0.5f).Cascade()
            .Tweak([](eng::Node* c) { c->setPosition(VisiblePos(0, 0)); }),
        LabelRow("", 24, {0, 0}, 0).Under(0).Anchor(0.5f, 0.5f).Outline(eng::Color4B::BLACK, -1)
            .Tweak([](eng::Node* l) { l->setPosition(VisiblePos(0.5f, 0.89f)); }).Name("info"),
    }, this);
    rootNode = n[0];
}

void MemoryCheckPanel::UpdateUi(float) {
    // Found by name, so without the label the call does nothing.
    if (auto* info = Named<eng::Label>("info")) info->setText(DeviceInfo());
}
