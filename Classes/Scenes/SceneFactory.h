// Makes the scene of a SceneType, initialised and autoreleased; null for
// SceneType::None or a number past the last scene.
#pragma once

#include "Classes/Scenes/SceneType.h"

namespace eng {
class Node;
}

eng::Node* createSceneOfType(SceneType type);
