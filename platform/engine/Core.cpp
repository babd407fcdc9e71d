/*
 * Answers whether a runtime exists by testing Runtime::current() for null.
 */
#include "platform/engine/Core.h"

#include "platform/engine/Runtime.h"

namespace eng {

bool runtimeExists() { return Runtime::current() != nullptr; }

}  // namespace eng
