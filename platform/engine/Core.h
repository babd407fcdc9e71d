// What game code needs of the engine on an ordinary day, without the
// runtime's definition: making reference-counted objects (Ref.h), freeing a
// node at the end of the frame, the engine log, and whether the engine still
// runs (teardown code that outlives it must not reach it).
#pragma once

#include "platform/engine/Ref.h"

namespace eng {

class Node;

// The engine log, as the engine's own log call writes it.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Leaves the tree now and is freed at the next drain.
void releaseAtFrameEnd(Node* node);

// True while an engine runtime exists.
bool runtimeExists();

}  // namespace eng
