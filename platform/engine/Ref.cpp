/*
 * Ties each object's lifetime to its reference count and to the current runtime's registry and
 * pool. An object starts with one reference, and autorelease hands one reference to the pool,
 * which releases it when drained.
 */
#include "platform/engine/Ref.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine/Runtime.h"

namespace eng {

Ref::Ref() {
    if (Runtime* rt = Runtime::current()) rt->objects().add(this);
}

Ref::~Ref() {
    if (registry_) registry_->remove(this);
}

void Ref::release() {
    if (refs_ <= 0) {
        std::fprintf(stderr, "engine: release of an object with no references\n");
        std::abort();
    }
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    if (Runtime* rt = Runtime::current()) {
        rt->pool().add(this);
    } else {
        std::fprintf(stderr, "engine: autorelease without a runtime\n");
        std::abort();
    }
    return this;
}

void holdUntilFrameEnd(Ref* r) {
    if (!r) return;
    // The extra reference is the one the pool later releases, so the count ends up unchanged.
    r->retain();
    r->autorelease();
}

}  // namespace eng
