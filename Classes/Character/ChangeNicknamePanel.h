// The first window of character making: the nickname of the new character,
// sent to the game server by the confirm button, and the login with the new
// account once the server has made it. The character-making scene owns it.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/TextEntry.h"

class ChangeNicknamePanel : public PanelBase {
public:
    // Byte lengths of an accepted name, both included.
    static constexpr int kMinNameBytes = 2;
    static constexpr int kMaxNameBytes = 24;
    // How far the panel rises while the keyboard is open, and how fast.
    static constexpr float kKeyboardRise = TextEntry::kRise;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // Refills the field from the player's name; the cancel button only once
    // the tutorial after the first login is done.
    void UpdateUi(float dt) override;
    // The create-user answer and failure.
    PANEL_HEARS(ChangeNicknamePanel)

    const std::string& TypedName() const { return name_.Text(); }

private:
    // What it hears.
    void onUserCreated(const PacketBase& packet);
    void onUserRefused(const PacketBase& packet);
    void onConfirm();
    void onCancel();
    void enableConfirm(bool on);
    bool canLeave_ = false;  // the first login is behind: the cancel shows

    TextEntry name_;
};
