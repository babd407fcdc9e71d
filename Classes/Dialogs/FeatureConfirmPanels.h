// Small confirmations of one feature's action each. The kingdom quest, pet
// and temple donation dialogs send their request on confirm and stay until
// the answer closes them; the macro warning counts a macro check; the
// auto-stat dialog posts the player's answer as a client event; the
// character deletion dialog only asks. The values are set before Init: the
// texts are written once.
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"

class GameChannel;

// The shape of the three that send: one text and no title; confirm sends
// (the dialog stays for the answer), close closes the slot.
class SendingConfirmPanel : public ConfirmPanel {
protected:
    static DialogRow SendingFrame(const std::string& message, const char* confirmText);
    void BindSend(PanelType slot, std::function<void(GameChannel&)> send);
};

class CheckKingdomQuestAcceptPanel : public SendingConfirmPanel {
public:
    void SetData(int16_t questId) { questId_ = questId; }

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    int16_t questId_ = 0;
};

class ConfirmPetLevelUpPanel : public SendingConfirmPanel {
public:
    // levelUp false: the pet is summoned. Both send the same request.
    void SetData(int16_t petDataId, bool levelUp) {
        petDataId_ = petDataId;
        levelUp_ = levelUp;
    }

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    int16_t petDataId_ = 0;
    bool levelUp_ = false;
};

class ConfirmTempleDonationPanel : public SendingConfirmPanel {
public:
    void SetData(int64_t amount) { amount_ = amount; }

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    int64_t amount_ = 0;
};

class ShowMacroWarningPanel : public ConfirmPanel {
protected:
    DialogRow Frame() override;
    void initSubUi() override;
};

class ConfirmSaveAutoStatPercentPanel : public ConfirmPanel {
protected:
    DialogRow Frame() override;
    void initSubUi() override;
};

class DeleteCharacterPanel : public ConfirmPanel {
public:
    void SetData(int32_t value) { value_ = value; }

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    int32_t value_ = 0;
};
