// The mailbox's gift tab: the mails of every attachment but dimension
// stones; a receive shows what it brought.
#pragma once

#include <cstdint>

#include "Classes/Player/NotificationType.h"
#include "Classes/Social/MailListPanel.h"

class GiftPanel : public MailListPanel {
public:
    // The player holds that equipment and it is of unique grade or above.
    bool checkIsOverUnique(long long equipmentId) const;

protected:
    bool lists(const Mail& mail) const override;
    NotificationType badge() const override { return NOTIFICATION_GIFT_MAIL; }
    int expiryDays() const override;
    void loadSheets() override;
    // The receipt by attachment type, then the list refilled or the row taken out.
    void onReceived(const Receipt& receipt) override;

private:
    void showReceipt(int8_t attachmentType, long long objectId, long long amount);
};
