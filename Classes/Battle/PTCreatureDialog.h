// The speech bubble over an enemy's figure: once started it now and then
// shows a random line of the creature's kind. Invisible (opacity 0) until a
// speech turn shows it. The figure owns it.
#pragma once

#include <cstdint>

#include "Server/CommonData/CreatureType.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class PTCreatureDialog {
public:
    PTCreatureDialog() = default;
    // The bubble leaves its parent.
    ~PTCreatureDialog();
    PTCreatureDialog(const PTCreatureDialog&) = delete;
    PTCreatureDialog& operator=(const PTCreatureDialog&) = delete;

    // The bubble "talkbox.png" at position under parent, its label inside.
    void Init(eng::Node* parent, const eng::Vec2& position, CreatureType type);
    // The kind it speaks for, its place and its speak chance.
    void ChangeInfo(CreatureType type, const eng::Vec2& position);
    // A random line of the kind into the label; false when the kind has none.
    bool changeText();
    // One turn of the speech loop; the loop runs on the bubble's actions.
    void randomSpeech();
    // Stops the loop and hides the bubble.
    void Clear();

    CreatureType creatureType() const { return creatureType_; }
    int32_t speakChance() const { return speakChance_; }
    eng::NineSliceSprite* bubble() const { return bubble_; }
    eng::Label* label() const { return label_; }

private:
    CreatureType creatureType_ = CREATURE_NONE;
    eng::NineSliceSprite* bubble_ = nullptr;  // on the parent
    eng::Label* label_ = nullptr;             // on the bubble
    int32_t speakChance_ = 0;                 // per mille
};
