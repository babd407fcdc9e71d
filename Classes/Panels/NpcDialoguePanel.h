// The talk box of the non-player characters: a window along the bottom of the
// host's node with the character's name plate and figure, typing queued pages
// out one UTF-8 character per tick and waiting for a touch after each page.
// Hosts create it themselves (never a manager slot), drive it with UpdateUi
// and ReadFullText and clear the finished flag when they have read it. Its
// nodes: the "window" with the "text" and the "next" mark, the "namePlate"
// with its "pattern" and the character's "name", and the character's "figure".
#pragma once

#include "Classes/Panels/PanelBase.h"

class NpcDialoguePanel : public PanelBase {
public:
    static constexpr float kTickInterval = 0.05f;

    NpcDialoguePanel() = default;
    ~NpcDialoguePanel() override = default;

    // A talk box made on the node for that character and shown, as the halls
    // hold theirs; null when it cannot be made.
    static NpcDialoguePanel* MakeShown(eng::Node* on, int32_t npcId);

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // One step of the typewriter.
    void UpdateUi(float dt) override;

    void SetDialogueBoxPos(const eng::Vec2& anchor, const eng::Vec2& position);
    void SetDialogBoxSize(float width, float height);
    void SetDialogTextColor(const eng::Color3B& colour);
    void SetNpcId(int32_t id);
    void SetRandomText();
    // A text shown whole, in the fixed text's look, and the box finished.
    void SetFixedText(const std::string& text);
    void AddText(const std::string& text);
    // The player's touch: the whole page at once, or on to the next page.
    void ReadFullText();
    void ProceedNext();

    // Hosts read it and clear it.
    bool isFinished = false;

    int32_t NpcId() const { return npcId_; }
    size_t PageCount() const { return pages_.size(); }
    bool IsWaitingForTouch() const { return waitingForTouch_; }

private:
    void printText(float dt);
    void initText();
    void endPage();
    void showNext();
    void clearTextStep();
    void randomNpcAnim(bool smile);

    int32_t npcId_ = 0;
    int32_t pageIndex_ = 0;
    float tickTimer_ = 0;
    float tickInterval_ = 0;
    int32_t typedLength_ = 0;
    bool nextPageDue_ = false;
    bool allRead_ = false;
    bool waitingForTouch_ = false;
    bool showWholePage_ = false;
    std::string currentPage_;
    std::string shownText_;
    // What the window's labels show, applied by their rows.
    std::string text_, name_;
    std::vector<std::string> pages_;
};
