// Makes the scene of a SceneType (0 to 5), initialised and autoreleased.
#pragma once

namespace eng {
class Node;
}

eng::Node* createSceneOfType(int type);
