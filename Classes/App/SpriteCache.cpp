/*
 * Turns the sheet and animation tables of GameData into sprites. Initialize copies the tables and
 * takes the engine's caches, InitCache then loads a sheet and registers the animations on it, and
 * the Get and Play methods draw on what was registered. An animation can therefore be made only
 * after its sheet went through InitCache, while a plain sprite can still come from an image file.
 * The engine's caches are shared, and the destructor empties them.
 */
#include "Classes/App/SpriteCache.h"

#include <cstdio>

#include "Classes/Data/GameData.h"
#include "framework/Base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Core.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"

SpriteCache* SpriteCache::running_ = nullptr;

SpriteCache::SpriteCache() = default;

// The engine's frame and animation caches go with the sprite cache, so a
// restarted game reads its sheets again; what is on screen keeps its frames.
SpriteCache::~SpriteCache() {
    // A cache initialized after this one has already taken the pointer and must keep it. This runs
    // before the engine check, so the pointer never outlives its object.
    if (running_ == this) running_ = nullptr;
    if (!eng::runtimeExists()) return;
    if (animationCache_) animationCache_->clear();
    if (frameCache_) frameCache_->clear();
}

bool SpriteCache::Initialize(GameData* data) {
    frameCache_ = &eng::SpriteFrameCache::get();
    animationCache_ = &eng::AnimationCache::get();
    if (data) {
        textures_ = data->GetTextureData();
        spriteInfo_ = data->GetSpriteInfoData();
    }
    // With the flags down, every sheet is read again on its next InitCache.
    for (auto& flag : loaded_) flag = 0;
    running_ = this;
    return true;
}

bool SpriteCache::IsLoaded(TextureSet sheet) const {
    return sheet >= 0 && sheet < TEXTURE_SET_COUNT && loaded_[sheet] != 0;
}

void SpriteCache::InitCache(TextureSet sheet) {
    // Without GameData the texture list is empty, so every sheet is refused here.
    if (sheet < 0 || sheet >= TEXTURE_SET_COUNT || size_t(sheet) >= textures_.size() || !frameCache_) return;
    if (loaded_[sheet]) return;
    // Marked before the load: a sheet that fails is logged once and not tried again until
    // Initialize lowers the flag.
    loaded_[sheet] = 1;
    if (!frameCache_->loadSheet(textures_[size_t(sheet)]))
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to load sprite sheet:%s", LOG_SRC,
                   textures_[size_t(sheet)].c_str());
    // A record without the animated flag needs no registration; its prefix is used as a whole
    // frame name by GetSprite.
    for (const auto& record : spriteInfo_)
        if (record.animated && record.sheet == sheet) initAnimate(record.prefix, record.frameCount, record.delay);
}

void SpriteCache::ClearCache(TextureSet) {}

void SpriteCache::initAnimate(const std::string& prefix, int32_t frameCount, float delay) {
    if (!frameCache_ || !animationCache_) return;
    eng::Animation* animation = eng::Animation::create(delay, 1);
    // Frames count from 0: a prefix "fx_" with 3 frames asks for "fx_0.png", "fx_1.png" and
    // "fx_2.png".
    for (int32_t i = 0; i < frameCount; ++i) {
        char name[128];
        std::snprintf(name, sizeof name, "%s%d.png", prefix.c_str(), i);
        // The engine's policy decides a missing frame: left out, or a stand-in.
        if (eng::SpriteFrame* frame = frameCache_->frame(name)) animation->addFrame(frame);
        else Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,missing animation frame:%s", LOG_SRC, name);
    }
    // An empty animation stays out of the cache, so GetAnimate never finds one without a first
    // frame to start from.
    if (animation->frameCount() == 0) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,animation without frames:%s", LOG_SRC, prefix.c_str());
        return;
    }
    animationCache_->add(prefix, animation);
}

const SpriteInfoData* SpriteCache::info(SpriteType type) const {
    // The type is the index into the table, so the order of the records must match SpriteType.
    if (type < 0 || size_t(type) >= spriteInfo_.size()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid sprite type:%d", LOG_SRC, int(type));
        return nullptr;
    }
    return &spriteInfo_[size_t(type)];
}

eng::Sprite* SpriteCache::GetSprite(const std::string& frameName) {
    if (frameCache_) {
        if (eng::SpriteFrame* frame = frameCache_->findFrame(frameName)) return eng::Sprite::fromFrame(frame);
    }
    return eng::Sprite::fromFile(frameName);
}

eng::Sprite* SpriteCache::GetSprite(const std::string& frameName, const eng::Vec2& position) {
    eng::Sprite* sprite = GetSprite(frameName);
    if (sprite) sprite->setPosition(position);
    return sprite;
}

eng::Sprite* SpriteCache::GetSprite(SpriteType type) {
    const SpriteInfoData* record = info(type);
    return record ? GetSprite(record->prefix) : nullptr;
}

eng::Sprite* SpriteCache::GetSprite(SpriteType type, const eng::Vec2& position) {
    const SpriteInfoData* record = info(type);
    return record ? GetSprite(record->prefix, position) : nullptr;
}

eng::Sprite* SpriteCache::GetAnimate(const std::string& animationName, int32_t repeat) {
    eng::Animation* animation = animationCache_ ? animationCache_->get(animationName) : nullptr;
    if (!animation || animation->frameCount() == 0) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,animation not registered:%s", LOG_SRC, animationName.c_str());
        return nullptr;
    }
    eng::Sprite* sprite = eng::Sprite::fromFrame(animation->frameAt(0));
    if (!sprite) return nullptr;
    eng::Action* run = eng::FrameAnimate::create(animation);
    // A negative count loops for ever as well.
    if (repeat <= 0) sprite->runAction(eng::RepeatForever::create(run));
    else sprite->runAction(eng::Repeat::create(run, repeat));
    return sprite;
}

eng::Sprite* SpriteCache::GetAnimate(SpriteType type, int32_t repeat) {
    const SpriteInfoData* record = info(type);
    if (!record) return nullptr;
    // A record without animation gives a still sprite, and repeat has no effect on it.
    if (record->animated) return GetAnimate(record->prefix, repeat);
    return GetSprite(type);
}

float SpriteCache::GetAnimationPlayTime(SpriteType type) const {
    if (type < 0 || size_t(type) >= spriteInfo_.size()) return 0;
    const SpriteInfoData& record = spriteInfo_[size_t(type)];
    return float(record.frameCount) * record.delay;
}

float SpriteCache::PlayAnimation(eng::Node* parent, int32_t tag, int32_t zOrder, SpriteType type,
                                 const eng::Vec2& position, const eng::Vec2& anchor, bool flipX, float duration,
                                 int32_t repeat, bool fitToParent, float scale, int32_t opacity) {
    const SpriteInfoData* record = info(type);
    if (!record) return 0;
    // A given duration wins over repeat: the animation loops until the removal below ends it.
    // Otherwise the time follows from the record: 8 frames of 0.1 seconds played twice stay 1.6
    // seconds.
    if (duration > 0) repeat = 0;
    else duration = float(record->frameCount) * record->delay * float(repeat);
    // Callers pace what follows by the returned time, so a missing parent or
    // animation shows nothing but keeps the time.
    if (!parent) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no parent for sprite type:%d", LOG_SRC, int(type));
        return duration;
    }
    eng::Sprite* sprite = GetAnimate(type, repeat);
    if (!sprite) return duration;
    sprite->setAnchorPoint(anchor);
    sprite->setFlippedX(flipX);
    sprite->setPosition(position);
    // Only the low eight bits count, so the useful range is 0 to 255.
    sprite->setOpacity(uint8_t(opacity & 0xFF));
    sprite->setCascadeOpacityEnabled(true);
    if (fitToParent) {
        const eng::Size& p = parent->contentSize();
        const eng::Size& s = sprite->contentSize();
        float factor = 1;
        // Scales by the parent's longer side and keeps the sprite's proportions. A 200 by 200
        // sprite in a parent of 400 by 800 gets 800 / 200 = 4, which the scale argument then
        // multiplies. A sprite side of 0 leaves the factor at 1 instead of dividing by it.
        if (p.width < p.height) {
            if (s.height > 0) factor = p.height / s.height;
        } else if (s.width > 0) {
            factor = p.width / s.width;
        }
        sprite->setScale(factor * scale);
    } else {
        sprite->setScale(scale);
    }
    parent->addChild(sprite, zOrder, tag);
    // The wait runs on the sprite itself, beside its animation, and ends by taking the sprite off
    // its parent.
    sprite->runAction(eng::Sequence::make(eng::Delay::create(duration),
                                          eng::Call::create([sprite] { SpriteCache::removeNode(sprite); })));
    return duration;
}

void SpriteCache::removeNode(eng::Node* node) {
    if (node) node->removeFromParent(true);
}
