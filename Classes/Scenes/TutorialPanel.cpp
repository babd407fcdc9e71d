#include "Classes/Scenes/TutorialPanel.h"

bool TutorialPanel::init() { return eng::Layer::init(); }

void TutorialPanel::Init(eng::Node* parent) {
    setVisible(false);
    if (parent) parent->addChild(this, 140);
}
