// The guide's talk box inside the tutorial overlay: queued pages typed one
// character (UTF-8 code point) every 0.05 s; a touch completes the page being
// typed or turns to the next one; a touch on the read last page sets the
// finished flag on the next update.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Types.h"

namespace eng {
class Node;
class Label;
class NineSliceSprite;
}  // namespace eng

class TutorialTalk {
public:
    static constexpr float kSecondsPerCharacter = 0.05f;

    void Init(eng::Node* root);
    void SetDialogueBoxPos(const eng::Vec2& anchor, float fx, float fy);
    // Hides the box and forgets its pages.
    void HidePanel();
    void SetNpcId(int32_t npcId) { npcId_ = npcId; }
    void AddText(const std::string& text) { pages_.push_back(text); }
    // Types the current page; shows the box with the first page.
    void UpdateUi(float dt);
    void ReadFullText();

    bool IsFinished() const { return finished_; }
    void ClearFinished() { finished_ = false; }
    int32_t npcId() const { return npcId_; }
    const std::vector<std::string>& pages() const { return pages_; }
    size_t page() const { return page_; }
    // The text shown so far of the current page.
    std::string shownText() const;
    bool isShown() const;
    eng::Node* box() const;

private:
    bool typing() const { return started_ && shown_ < characters_.size(); }
    void startPage(size_t index);
    void draw();

    eng::NineSliceSprite* window_ = nullptr;
    eng::Label* text_ = nullptr;
    eng::Label* name_ = nullptr;
    int32_t npcId_ = 0;
    std::vector<std::string> pages_;
    std::vector<std::string> characters_;  // the current page cut at code points
    size_t page_ = 0;
    size_t shown_ = 0;
    float typed_ = 0;
    bool started_ = false;
    bool closing_ = false;
    bool finished_ = false;
};
