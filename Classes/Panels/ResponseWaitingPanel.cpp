#include "Classes/Panels/ResponseWaitingPanel.h"

bool ResponseWaitingPanel::init() { return eng::Layer::init(); }

void ResponseWaitingPanel::Init(eng::Node* parent) {
    setVisible(false);
    if (parent) parent->addChild(this, 120);
}
