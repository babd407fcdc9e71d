/*
 * Orders objects by descending node y, so y 300 precedes y 200.
 */
#include "Classes/Battle/PTObject.h"

#include "platform/engine/Node.h"

bool PTObject::ComparePosition::operator()(const PTObject* a, const PTObject* b) const {
    return a->node && b->node && a->node->position().y > b->node->position().y;
}
