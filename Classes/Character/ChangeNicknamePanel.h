// The first window of character making: the nickname of the new character,
// sent to the game server by the confirm button, and the login with the new
// account once the server has made it. The character-making scene owns it.
#pragma once

#include <string>

#include "Classes/Panels/PanelBase.h"

namespace eng {
class NineSliceSprite;
namespace ui {
class Button;
class TextField;
}  // namespace ui
}  // namespace eng

class ChangeNicknamePanel : public PanelBase {
public:
    // Byte lengths of an accepted name, both included.
    static constexpr int kMinNameBytes = 2;
    static constexpr int kMaxNameBytes = 24;
    // How far the panel rises while the keyboard is open, and how fast.
    static constexpr float kKeyboardRise = 100.0f;
    static constexpr float kKeyboardMoveSeconds = 0.15f;

    ChangeNicknamePanel() = default;
    ~ChangeNicknamePanel() override = default;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // Refills the field from the player's name; the cancel button only once
    // the tutorial after the first login is done.
    void UpdateUi(float dt) override;
    // The create-user answer and failure.
    void ProcessPacket(const PacketBase* packet) override;

    const std::string& TypedName() const { return typedName; }
    eng::NineSliceSprite* Window() const { return window; }
    eng::ui::TextField* NameField() const { return nameField; }
    eng::ui::Button* ConfirmButton() const { return confirmButton; }
    eng::ui::Button* CancelButton() const { return cancelButton; }

private:
    void onFieldEvent(int type);
    void onConfirm();
    void onCancel();

    eng::NineSliceSprite* window = nullptr;
    eng::ui::TextField* nameField = nullptr;
    eng::ui::Button* confirmButton = nullptr;
    eng::ui::Button* cancelButton = nullptr;
    std::string typedName;
};
