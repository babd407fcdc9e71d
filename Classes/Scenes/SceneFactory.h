// Makes the scene of a SceneType, initialised and autoreleased; null for
// SceneType::None or a number past the last scene.
#pragma once

#include <cstdint>

#include "Classes/Scenes/SceneType.h"
#include "platform/engine/Fwd.h"

eng::Node* createSceneOfType(SceneType type);

// Whether the scene of that type hears the message when the controller
// hands it on (each scene lists what it hears beside its handlers).
bool SceneOfTypeHears(SceneType type, uint16_t id);
