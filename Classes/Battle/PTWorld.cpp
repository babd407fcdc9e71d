#include "Classes/Battle/PTWorld.h"

#include "Classes/Scenes/WorldScene.h"
#include "platform/engine/Node.h"

void PTWorld::ProcessPacket(const PacketBase*) {}

void PTWorld::Init(WorldScene* scene) {
    if (layer_ || !scene) return;
    layer_ = eng::create<eng::Layer>();
    if (layer_) scene->addChild(layer_);
}

void PTWorld::Update(float) {}

void PTWorld::SetVisible(bool visible) {
    if (layer_) layer_->setVisible(visible);
}
