// The on-screen joystick: a base image and a handle that follows the finger
// inside a circle. Touch locations are compared with the joystick's own
// position, so it must sit on a parent at the screen origin without scaling.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Joystick/Circle.h"
#include "framework/Joystick/Rect.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

namespace pondglass {

class Joystick : public eng::Node {
public:
    enum OperationType : int16_t {
        OPERATION_FIXED = 0,      // stays put, always shown
        OPERATION_FADE = 1,       // moves to the finger, fades in and out
        OPERATION_INVISIBLE = 2,  // moves to the finger, never shown
    };
    enum RotationType : int32_t {
        ROTATION_FREE = 0,
        ROTATION_SNAP_45 = 1,
    };
    // Texture sources of the factory.
    static constexpr int TEXTURE_FILE = 0;
    static constexpr int TEXTURE_FRAME = 1;

    // Null when a picture cannot be made or the source is unknown.
    static Joystick* create(const std::string& baseImage, const std::string& handleImage, int textureSource);
    using eng::Node::init;
    bool init(const std::string& baseImage, const std::string& handleImage, int textureSource);
    ~Joystick() override;

    using eng::Node::setPosition;
    // The touch circle follows the joystick.
    void setPosition(const eng::Vec2& point) override;
    void update(float dt) override;

    void setMaxRadius(float radius);
    void setOperationType(OperationType type);
    void setHandlerRotation(bool on);
    void setHandlerRotationType(RotationType type);
    eng::Vec2 getVelocity();
    eng::Vec2 getDirection();

    void touchBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void touchMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void touchEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void touchCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void addTouchIdInTouchList(int32_t touchId);

    float getMaxRadius() const { return maxRadius_; }
    const Circle& getTouchCircle() const { return touchCircle_; }
    OperationType getOperationType() const { return operationType_; }
    bool isTouching() const { return touching_; }
    int32_t getOpacityLevel() const { return opacity_; }
    eng::Sprite* getBaseSprite() const { return base_; }
    eng::Sprite* getHandleSprite() const { return handle_; }
    const std::vector<int32_t>& getTrackedTouchIds() const { return touchIds_; }

    // Where touches count; (0, 0, 0, 0) until the owner sets it.
    Rect touchArea;

private:
    // The counted touch nearest the joystick's position, or null.
    eng::Touch* chooseTouch(const std::vector<eng::Touch*>& touches, bool logEach);
    // Degrees counter-clockwise from +x, in [0, 360).
    static float angleOf(const eng::Vec2& offset);
    void placeHandleAtCentre();

    eng::Sprite* base_ = nullptr;
    eng::Sprite* handle_ = nullptr;
    OperationType operationType_ = OPERATION_FIXED;
    Circle touchCircle_;
    eng::Vec2 lastTouch_;
    eng::Vec2 lastVelocity_;
    eng::Vec2 lastDirection_;
    int32_t fadeInStep_ = 30;
    int32_t fadeOutStep_ = 25;
    float maxRadius_ = 0;
    int32_t opacity_ = 255;
    bool touching_ = false;
    bool handleRotation_ = false;
    RotationType rotationType_ = ROTATION_FREE;
    eng::RefPtr<eng::MultiTouchListener> listener_;
    std::vector<int32_t> touchIds_;
};

}  // namespace pondglass
