// The quest box of the HUD: the player's random quest at the top right of the
// world screen, its name and progress or a call to claim the reward. A tap
// in the lobby opens the quest's NPC dialogue; the side tab slides the box
// out of view and back. The HUD root builds it once, refreshes it every frame
// and hands it 544, 10052 and 10053; no slot of the panel manager holds it.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Player/Listeners.h"
#include "platform/engine/Ref.h"
class RandomQuestDialogPanel;

class QuestNotificationPanel : public PanelBase {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kSlideDistance = 320;

    QuestNotificationPanel();
    ~QuestNotificationPanel() override;

    void Init(eng::Node* parent) override;
    // Shown already: only the dialogue is closed. Otherwise refreshed and
    // shown without swallowing (only its buttons take touches).
    void ShowPanel() override;
    // The box from the held quest; no quest hides the whole widget.
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
    // What the box hears, in rows by message.
    static HearsSpan<QuestNotificationPanel> Hearing();

    void showRandomQuestDialog();

    bool IsFolded() const { return folded_; }
    // Null until first opened.
    RandomQuestDialogPanel* GetDialog() const { return dialog_.get(); }

private:
    // What the row's texts last showed: nothing yet keeps the built colours.
    enum class Shows { Nothing, Progress, Claim };
    // The one row the box shows.
    struct ListWidget {
        eng::RefPtr<eng::ui::Button> button;
        bool completed = false;
        bool exclaimed = false;  // set by the fold toggle only
        Shows shows = Shows::Nothing;
        std::string titleText, statusText;
    };

    static const Hears<QuestNotificationPanel> kHears[];
    void dialogAsked(const PacketBase& packet);
    void dialogClosed(const PacketBase& packet);
    void questArrived(const PacketBase& packet);
    // A quest with its row, the one thing the dialogue can talk about.
    static bool talkableQuest();
    void rowTapped();
    void foldTapped();
    void hideDialog();

    ListWidget row_;
    bool hasRow_ = false;
    eng::Sprite* arrow_ = nullptr;
    // Held so the widget never reaches a dialogue its scene let go first.
    eng::RefPtr<RandomQuestDialogPanel> dialog_;
    bool folded_ = false;
    // The open event came while no quest was held.
    bool openWhenHeld_ = false;
};
