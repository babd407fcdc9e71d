/*
 * Turns touches into a handle position, and that into values a game can poll. The listener made in
 * init passes touches to the touch methods, which pick one through chooseTouch, store its location
 * and place the handle relative to the joystick's centre. getVelocity then reads the stored finger
 * location, while getDirection reads the handle, so snapping affects only the direction. The
 * touching_ flag links the parts: touches set it, a tracked release clears it, and update fades by
 * it.
 */
#include "framework/Joystick/Joystick.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "framework/Base/Log.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"

namespace pondglass {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;

eng::Sprite* makeSprite(const std::string& name, int textureSource) {
    if (textureSource == Joystick::TEXTURE_FILE) return eng::Sprite::fromFile(name);
    if (textureSource == Joystick::TEXTURE_FRAME) return eng::Sprite::fromFrame(name);
    return nullptr;
}

// Left squared because chooseTouch only compares distances, and the order is the same without the
// root.
float squaredDistance(const eng::Vec2& a, const eng::Vec2& b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Clamped on its own; 0 / 0 (a zero radius with the finger on the centre) is 0.
float clampUnit(float v) {
    if (std::isnan(v)) return 0;
    return std::clamp(v, -1.0f, 1.0f);
}

}  // namespace

Joystick* Joystick::create(const std::string& baseImage, const std::string& handleImage, int textureSource) {
    return eng::create<Joystick>(baseImage, handleImage, textureSource);
}

bool Joystick::init(const std::string& baseImage, const std::string& handleImage, int textureSource) {
    if (!eng::Node::init()) return false;
    base_ = makeSprite(baseImage, textureSource);
    handle_ = makeSprite(handleImage, textureSource);
    if (!base_ || !handle_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,joystick images %s %s (source %d) not made", LOG_SRC,
                   baseImage.c_str(), handleImage.c_str(), textureSource);
        base_ = handle_ = nullptr;
        return false;
    }
    addChild(base_);
    addChild(handle_);
    // The handle's reach is half the base's width, so a base 200 wide lets it travel 100 from the
    // centre.
    maxRadius_ = base_->contentSize().width * 0.5f;
    touchCircle_ = Circle(position(), maxRadius_);
    opacity_ = 255;
    touching_ = false;
    operationType_ = OPERATION_FIXED;

    eng::MultiTouchListener* l = eng::MultiTouchListener::create();
    l->onTouchesBegan = [this](const std::vector<eng::Touch*>& ts, eng::Event* e) {
        // Touches are ignored while the joystick has no parent, here and in the three callbacks
        // below.
        if (parent()) touchBegan(ts, e);
    };
    l->onTouchesMoved = [this](const std::vector<eng::Touch*>& ts, eng::Event* e) {
        if (parent()) touchMoved(ts, e);
    };
    l->onTouchesEnded = [this](const std::vector<eng::Touch*>& ts, eng::Event* e) {
        if (parent()) touchEnded(ts, e);
    };
    l->onTouchesCancelled = [this](const std::vector<eng::Touch*>& ts, eng::Event* e) {
        if (parent()) touchCancelled(ts, e);
    };
    listener_ = l;
    eng::dispatcher().addListener(l, this);
    scheduleUpdate();
    return true;
}

Joystick::~Joystick() {
    // The callbacks hold this joystick; none may run after it is gone.
    if (listener_)
        if (eng::EventDispatcher* d = eng::EventDispatcher::live()) d->removeListener(listener_.get());
}

void Joystick::setPosition(const eng::Vec2& point) {
    // The circle lives in the same coordinates as the joystick's position, so both must move
    // together or the inside test would use the old centre.
    touchCircle_.setCircle(point.x, point.y, touchCircle_.getRadius());
    eng::Node::setPosition(point);
}

void Joystick::setMaxRadius(float radius) {
    if (radius == maxRadius_) return;
    maxRadius_ = radius;
    // The circle's radius must equal maxRadius_: the circle decides whether the finger is inside,
    // and maxRadius_ says where the rim is.
    touchCircle_ = Circle(position(), radius);
}

void Joystick::setOperationType(OperationType type) {
    operationType_ = type;
    if (type == OPERATION_FIXED || type == OPERATION_FADE) {
        base_->setVisible(true);
        handle_->setVisible(true);
    } else if (type == OPERATION_INVISIBLE) {
        base_->setVisible(false);
        handle_->setVisible(false);
    }
}

void Joystick::setHandlerRotation(bool on) { handleRotation_ = on; }

void Joystick::setHandlerRotationType(RotationType type) { rotationType_ = type; }

float Joystick::angleOf(const eng::Vec2& offset) {
    float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // No direction at the centre; 0 keeps NaN out of the handle and its rotation.
    if (length == 0) return 0;
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. acos covers
    // only 0 to 180, so the angle from +y tells the upper half from the lower: for (0, -5) fromX
    // is 90 and fromY is 180, giving 270.
    float fromX = std::acos(std::clamp(offset.x / length, -1.0f, 1.0f)) * kDegreesPerRadian;
    float fromY = std::acos(std::clamp(offset.y / length, -1.0f, 1.0f)) * kDegreesPerRadian;
    return fromY <= 90 ? fromX : 360 - fromX;
}

// Moves come through here as well, so a finger that went down outside touchArea can be picked and
// tracked once it slides in. Of two touches equally near, the first in the list wins.
eng::Touch* Joystick::chooseTouch(const std::vector<eng::Touch*>& touches, bool logEach) {
    eng::Touch* chosen = nullptr;
    float best = FLT_MAX;
    for (eng::Touch* t : touches) {
        const eng::Vec2& at = t->location();
        if (!touchArea.containPoint(at)) continue;
        if (logEach) Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,%.2f %.2f", LOG_SRC, at.x, at.y);
        float d = squaredDistance(at, position());
        if (d < best) {
            best = d;
            chosen = t;
            addTouchIdInTouchList(t->id());
        }
    }
    return chosen;
}

void Joystick::touchBegan(const std::vector<eng::Touch*>& touches, eng::Event*) {
    eng::Touch* t = chooseTouch(touches, true);
    if (!t) return;
    touching_ = true;
    lastTouch_ = t->location();
    // Must come before the offset is taken: with the joystick moved under the finger the offset is
    // (0, 0), and the handle starts at the centre.
    if (operationType_ == OPERATION_FADE || operationType_ == OPERATION_INVISIBLE) setPosition(lastTouch_);

    eng::Vec2 offset = lastTouch_ - position();
    if (touchCircle_.containPoint(lastTouch_)) {
        handle_->setPosition(offset);
    } else {
        // Outside the circle only the direction counts. With a radius of 100, an offset of (0,
        // 300) has the angle 90 and puts the handle at (0, 100).
        float rad = angleOf(offset) * kRadiansPerDegree;
        handle_->setPosition(eng::Vec2(maxRadius_ * std::cos(rad), maxRadius_ * std::sin(rad)));
    }
}

void Joystick::touchMoved(const std::vector<eng::Touch*>& touches, eng::Event*) {
    eng::Touch* t = chooseTouch(touches, false);
    if (!t) return;
    touching_ = true;
    lastTouch_ = t->location();

    eng::Vec2 offset = lastTouch_ - position();
    float angle = angleOf(offset);
    if (rotationType_ == ROTATION_SNAP_45) {
        int whole = static_cast<int>(angle);
        // Integer division rounds down to a multiple of 45: 100 becomes 90 and 359 becomes 315.
        angle = static_cast<float>(whole / 45 * 45);
    }
    float rad = angle * kRadiansPerDegree;
    if (handleRotation_) handle_->setRotation(-angle);

    eng::Vec2 along(std::cos(rad), std::sin(rad));
    if (!touchCircle_.containPoint(lastTouch_)) {
        handle_->setPosition(along * maxRadius_);
    } else if (rotationType_ == ROTATION_SNAP_45) {
        // A snapped handle stays at least half the radius out, so the chosen direction shows even
        // for a small movement. With a radius of 100, an offset 20 long is drawn at 50, and one 70
        // long at 70.
        float distance = std::max(offset.length(), maxRadius_ * 0.5f);
        handle_->setPosition(along * distance);
    } else {
        handle_->setPosition(offset);
    }
}

void Joystick::placeHandleAtCentre() {
    handle_->setPosition(eng::Vec2(0, 0));
    touching_ = false;
}

void Joystick::touchEnded(const std::vector<eng::Touch*>& touches, eng::Event*) {
    for (eng::Touch* t : touches) {
        auto it = std::find(touchIds_.begin(), touchIds_.end(), t->id());
        // The release of a finger that was never tracked leaves the handle alone.
        if (it == touchIds_.end()) continue;
        touchIds_.erase(it);
        placeHandleAtCentre();
    }
}

void Joystick::touchCancelled(const std::vector<eng::Touch*>& touches, eng::Event*) {
    for (eng::Touch* t : touches) {
        if (!touchArea.containPoint(t->location())) break;
        placeHandleAtCentre();
    }
}

// Each id is kept once, so the single erase in touchEnded removes it completely.
void Joystick::addTouchIdInTouchList(int32_t touchId) {
    if (std::find(touchIds_.begin(), touchIds_.end(), touchId) == touchIds_.end()) touchIds_.push_back(touchId);
}

eng::Vec2 Joystick::getVelocity() {
    if (!touching_) {
        lastVelocity_ = eng::Vec2(0, 0);
        return lastVelocity_;
    }
    // Each axis is clamped separately. With a radius of 100, a finger at offset (150, -50) gives
    // (1, -0.5), and a far diagonal gives (1, 1), which is longer than 1.
    lastVelocity_ = eng::Vec2(clampUnit((lastTouch_.x - position().x) / maxRadius_),
                              clampUnit((lastTouch_.y - position().y) / maxRadius_));
    return lastVelocity_;
}

eng::Vec2 Joystick::getDirection() {
    // The handle's position is already relative to the joystick's centre, so it serves as the
    // direction once scaled to length 1: (30, 40) gives (0.6, 0.8).
    eng::Vec2 at = touching_ ? handle_->position() : eng::Vec2(0, 0);
    float length = at.length();
    // A handle on the centre has no direction; normalising it would give NaN.
    lastDirection_ = length == 0 ? eng::Vec2(0, 0) : eng::Vec2(at.x / length, at.y / length);
    return lastDirection_;
}

void Joystick::update(float) {
    if (operationType_ != OPERATION_FADE) return;
    // The steps apply per update, whatever the frame time. With steps of 30 and 25, a full fade in
    // takes 9 updates and a full fade out 11. The limits keep the value within 0 to 255, so the
    // casts to uint8_t below cannot wrap.
    int32_t next = touching_ ? std::min(opacity_ + fadeInStep_, 255) : std::max(opacity_ - fadeOutStep_, 0);
    if (next == opacity_) return;
    opacity_ = next;
    base_->setOpacity(static_cast<uint8_t>(opacity_));
    handle_->setOpacity(static_cast<uint8_t>(opacity_));
}

}  // namespace pondglass
