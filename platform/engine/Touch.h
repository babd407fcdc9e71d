// A finger on the screen and the event that carries it to listeners.
// Locations are in design points, origin at the bottom left.
#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"

namespace eng {

class Node;

class Touch : public Ref {
public:
    int id() const { return id_; }
    const Vec2& location() const { return location_; }
    const Vec2& previousLocation() const { return previous_; }
    const Vec2& startLocation() const { return start_; }
    Vec2 delta() const { return location_ - previous_; }

private:
    friend class EventDispatcher;
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

class Event {
public:
    enum class Type { Touch, Key };
    explicit Event(Type t) : type_(t) {}
    Type type() const { return type_; }
    // The node of the listener being called.
    Node* currentTarget() const { return target_; }

private:
    friend class EventDispatcher;
    Type type_;
    Node* target_ = nullptr;
};

}  // namespace eng
