// The mailbox's dimension-stone tab: the dimension-stone mails; it can
// receive them all, one request after each answer.
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Social/MailListPanel.h"

class DimensionStonePanel : public MailListPanel {
public:
    // True when there is nothing left to receive; otherwise asks for the
    // first dimension-stone mail of the mailbox.
    bool checkAllReceived();
    void receiveAll();
    bool IsReceivingAll() const { return receiveAll_; }

protected:
    bool lists(const Mail& mail) const override;
    NotificationType badge() const override { return NOTIFICATION_DIMENSION_STONE_MAIL; }
    int expiryDays() const override;
    bool passPaused() const override { return receivePending_ || receiveAll_; }
    void onReceive(long long mailId) override;
    std::vector<NodeRow> extraRows() override;
    std::vector<int32_t> narrowLanguages() const override;
    // The row taken out whatever the answer says; a receive-all run goes on.
    void onReceived(const Receipt& receipt) override;

private:
    bool receiveAll_ = false;
};
