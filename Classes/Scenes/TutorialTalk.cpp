/*
 * Types queued pages into a talk box. The caller sets the speaker and adds pages, then calls
 * UpdateUi each frame; the first call shows the box and starts page 0. ReadFullText handles
 * touches and moves through typing, the next page and closing, and the update after that raises
 * finished_. HidePanel resets all of this except finished_ and the speaker, so ClearFinished is
 * needed before new pages can play.
 */
#include "Classes/Scenes/TutorialTalk.h"

#include "Classes/App/TextManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"

namespace {

// Cut at the starts of UTF-8 sequences; a stray continuation byte stays
// with the character before it, so nothing is split or lost.
std::vector<std::string> codePoints(const std::string& s) {
    std::vector<std::string> out;
    for (unsigned char c : s) {
        // Bytes 10xxxxxx continue a character. For C3 A9, C3 starts an entry and A9 joins it,
        // giving one entry of two bytes.
        if ((c & 0xC0) != 0x80 || out.empty()) out.emplace_back();
        out.back().push_back(char(c));
    }
    return out;
}

}  // namespace

void TutorialTalk::Init(eng::Node* root) {
    BuildNodes(root, {
        NineSliceRow("talk_window.png", Points(1000, 150), {0.5f, 0.12f}, 100).Anchor(0.5f, 0.5f).Cascade()
            .Hidden().Keep(window_),
        LabelRow("", 30, {0.04f, 0.62f}, 1).Under(0).Anchor(0, 1).Box(Points(920, 90)).Keep(text_),
        LabelRow("", 28, {0.04f, 0.92f}, 1).Under(0).Anchor(0, 1).Color(247, 178, 57).Outline().Keep(name_),
    });
}

eng::Node* TutorialTalk::box() const { return window_; }

bool TutorialTalk::isShown() const { return window_ && window_->isVisible(); }

void TutorialTalk::SetDialogueBoxPos(const eng::Vec2& anchor, float fx, float fy) {
    if (!window_) return;
    window_->setAnchorPoint(anchor);
    PlaceInParent(window_, fx, fy);
}

void TutorialTalk::HidePanel() {
    if (window_) window_->setVisible(false);
    pages_.clear();
    characters_.clear();
    page_ = shown_ = 0;
    typed_ = 0;
    started_ = closing_ = false;
}

// The index must be below pages_.size(). An empty page counts as fully typed at once, so the next
// touch passes it.
void TutorialTalk::startPage(size_t index) {
    page_ = index;
    characters_ = codePoints(pages_[index]);
    shown_ = 0;
    typed_ = 0;
    started_ = true;
    draw();
}

std::string TutorialTalk::shownText() const {
    std::string s;
    for (size_t i = 0; i < shown_ && i < characters_.size(); ++i) s += characters_[i];
    return s;
}

void TutorialTalk::draw() {
    if (text_) text_->setText(shownText());
}

void TutorialTalk::UpdateUi(float dt) {
    if (closing_) {
        closing_ = false;
        finished_ = true;
        return;
    }
    if (pages_.empty() || finished_) return;
    if (!started_) {
        if (window_) window_->setVisible(true);
        if (name_) name_->setText(TextManager::GetInstance()->GetTextData(
                       GameLogic::GetNpcNameAlias(static_cast<NpcType>(npcId_))));
        startPage(0);
    }
    // The negated test also stops a NaN dt from reaching typed_.
    if (!typing() || !(dt > 0)) return;
    typed_ += dt;
    // The remainder is kept for the next frame: a dt of 0.12 from zero shows two characters and
    // leaves about 0.02.
    while (shown_ < characters_.size() && typed_ >= kSecondsPerCharacter) {
        typed_ -= kSecondsPerCharacter;
        ++shown_;
    }
    draw();
}

void TutorialTalk::ReadFullText() {
    if (!started_ || closing_ || finished_) return;
    if (typing()) {
        shown_ = characters_.size();
        draw();
    } else if (page_ + 1 < pages_.size()) {
        startPage(page_ + 1);
    } else {
        closing_ = true;
    }
}
