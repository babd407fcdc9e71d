// The base of the mailbox's two mail tabs (GiftPanel.h, DimensionStonePanel.h),
// each row with its title, message, icon, count, time left and a receive
// button. A tab lists its kind among the mailbox's first 50 mails, counts the
// times down once a second while the window exists, shown or not, and drops
// one expired mail a pass from its list and from the mailbox.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/NotificationType.h"

class Mail;
class MailBox;

// The mailbox tabs' list look: the scroll bar always shown, 5 wide, placed
// from the root's corner.
void StyleMailboxList(eng::ui::ListView* list, const eng::Node* root);

class MailListPanel : public PanelBase {
public:
    // A receive answer's fields.
    struct Receipt {
        long long mailId = 0;
        int8_t type = 0;
        long long amount = 0;
        long long objectId = 0;
        bool kept = false;  // the mail still holds attachments
    };

    static constexpr int kRowCount = 70;
    // The mails looked at, of both kinds, front first.
    static constexpr int kListedMails = 50;
    static constexpr int kZOrder = 120;

    void Init(eng::Node* parent) override;
    // Refills the list, then shows the tab; the window keeps the touches.
    void ShowPanel() override;
    // The frame time gathered; past a second the left-time pass runs unless
    // it is paused, and the sum starts again either way.
    void UpdateUi(float dt) override;

    void updateList();
    // Takes the first row holding that mail out of the list.
    void removeMail(long long mailId);
    void updateLeftTime();
    // MailNotify refills; a receive answer goes to the tab's own handling;
    // either ends a pending receive. Handed on by the mailbox window.
    PANEL_HEARS(MailListPanel)

    // --- for the tests ---
    // The mails of the listed rows, in list order.
    std::vector<long long> listedMails() const;
    // The mail number of each pool row (0 for none).
    const std::vector<long long>& rowMails() const { return rowMail_; }
    size_t RowsMade() const { return rows_.Made(); }
    bool IsReceivePending() const { return receivePending_; }
    float GetAccumulator() const { return accumulator_; }
    eng::ui::ListView* List() const { return list_; }

protected:
    // Whether this tab lists the mail (its kind).
    virtual bool lists(const Mail& mail) const = 0;
    virtual NotificationType badge() const = 0;
    // The common rule's days the expiry note names.
    virtual int expiryDays() const = 0;
    virtual bool passPaused() const { return receivePending_; }
    // What a row's receive button does with the row's mail.
    virtual void onReceive(long long mailId);
    virtual void onReceived(const Receipt& receipt) = 0;
    // The rows of the tab's own, under the content node (row 0 of the build).
    virtual std::vector<NodeRow> extraRows() { return {}; }
    // The languages whose expiry note sits further left in a smaller size.
    virtual std::vector<int32_t> narrowLanguages() const { return {}; }
    virtual void loadSheets() {}

    static constexpr int kWidgetZ = 100;

    static MailBox* mailBox();
    static void sendReceive(long long mailId);
    static std::string text(const char* alias);

    bool receivePending_ = false;

private:
    // What a pool row's labels show.
    struct RowTexts {
        std::string title, message, count, leftTime;
    };

    void fillRow(size_t i, const Mail& mail, int64_t secondsLeft);
    void mailListed(const PacketBase& packet);
    void attachmentReceived(const PacketBase& packet);

    eng::ui::ListView* list_ = nullptr;
    RowPool rows_;
    std::vector<long long> rowMail_;
    std::vector<RowTexts> rowTexts_;
    float accumulator_ = 0;
};
