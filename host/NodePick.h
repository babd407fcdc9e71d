// Which node a script's tap means: of the shown nodes that match, the one
// drawn last (on top of the others) whose centre lies on the screen.
#pragma once

#include <functional>

#include "platform/engine/Node.h"
#include "tests/support/Headless.h"

namespace host {

// Null when no shown match stands on the screen.
const eng::Node* topShown(const eng::test::Headless& h, const std::function<bool(const eng::Node*)>& matches);

}  // namespace host
