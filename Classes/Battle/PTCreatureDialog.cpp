/*
 * Runs a speech bubble as an endless chain of actions on the bubble sprite itself, so stopping the
 * bubble's actions ends the loop. Init builds the hidden bubble, ChangeInfo must then set a speak
 * chance, since the initial 0 keeps it silent, and randomSpeech starts the chain. Each turn queues
 * the next one through a callback that uses this object, which is why the destructor takes the
 * bubble off its parent.
 */
#include "Classes/Battle/PTCreatureDialog.h"

#include <cstdlib>
#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"

namespace {
constexpr int kBubbleZ = 100;
constexpr int kBubbleLabelZ = 100;
constexpr float kBubbleFontSize = 19;
constexpr float kBubbleShownSeconds = 2.5f;
constexpr int32_t kTalkativeChance = 500;
constexpr int32_t kUsualChance = 150;
}  // namespace

PTCreatureDialog::~PTCreatureDialog() {
    if (bubble_ && bubble_->parent()) bubble_->removeFromParent(true);
}

void PTCreatureDialog::Init(eng::Node* parent, const eng::Vec2& position, CreatureType type) {
    creatureType_ = type;
    // A repeated call updates the type but keeps the existing bubble, its size and its place.
    if (bubble_) return;
    bubble_ = eng::NineSliceSprite::fromFrame("talkbox.png");
    if (!bubble_) return;
    if (TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_KOREAN) {
        bubble_->setContentSize(eng::Size(165, 90));
        bubble_->setAnchorPoint(eng::Vec2(0.5f, 0.62f));
    } else {
        bubble_->setContentSize(eng::Size(133, 70));
        bubble_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    }
    bubble_->setPosition(position);
    bubble_->setCascadeOpacityEnabled(true);
    if (parent) parent->addChild(bubble_, kBubbleZ);
    label_ = eng::Label::create("", TextManager::GetInstance()->GetFont(), kBubbleFontSize, eng::Size(),
                                eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    if (label_) {
        label_->setTextColor(eng::Color4B(eng::Color3B::BLACK));
        const eng::Size& s = bubble_->contentSize();
        label_->setPosition(eng::Vec2(s.width * 0.5f, s.height * 0.55f));
        bubble_->addChild(label_, kBubbleLabelZ);
    }
    bubble_->setOpacity(0);
}

void PTCreatureDialog::ChangeInfo(CreatureType type, const eng::Vec2& position) {
    creatureType_ = type;
    if (bubble_) bubble_->setPosition(position);
    speakChance_ = type == CREATURE_EVENT_RAID_2018TGD ? kTalkativeChance : kUsualChance;
}

bool PTCreatureDialog::changeText() {
    const std::string alias = GameData::GetInstance()->GetRandomSpeechBubble(creatureType_);
    if (alias.empty()) return false;
    if (label_) label_->setText(TextManager::GetInstance()->GetTextData(alias));
    return true;
}

void PTCreatureDialog::randomSpeech() {
    if (!bubble_) return;
    // Between 1.5 and 7.5 seconds, in whole-second steps.
    const float wait = float(std::rand() % 7) + 1.5f;
    auto next = [this] { randomSpeech(); };
    // A chance of 150 speaks when the draw is 0 to 149, about 15 percent of turns; 500 speaks on
    // half. A silent turn just waits and draws again.
    if (std::rand() % 1000 >= speakChance_) {
        bubble_->runAction(eng::Sequence::make(eng::Delay::create(wait), eng::Call::create(next)));
        return;
    }
    // The text is set while the bubble is still hidden, before the wait. A kind with no lines ends
    // the loop here, as no next turn is queued.
    if (!changeText()) return;
    eng::NineSliceSprite* bubble = bubble_;
    bubble_->runAction(
        eng::Sequence::make(eng::Delay::create(wait), eng::Call::create([bubble] { bubble->setOpacity(255); }),
                            eng::Delay::create(kBubbleShownSeconds),
                            eng::Call::create([bubble] { bubble->setOpacity(0); }), eng::Call::create(next)));
}

void PTCreatureDialog::Clear() {
    if (!bubble_) return;
    // Stopping comes first, or a pending callback could show the bubble again after it was hidden.
    bubble_->stopAllActions();
    bubble_->setOpacity(0);
}
