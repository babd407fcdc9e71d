/*
 * Keeps the player's mails in a deque and changes it as two kinds of packet arrive. mailList turns
 * the records of a MailNotify into mails, at the back and silently for a first list outside the
 * lobby, in front and announced otherwise. attachmentReceived lowers the count of the mail an
 * answer names, or deletes it. Both refresh the mail badges last, after the deque has changed.
 */
#include "Classes/Social/MailBox.h"

#include <algorithm>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"
#include "framework/Base/Log.h"

namespace {

constexpr int64_t kMailSecondsPerDay = 86400;
// The tabs take a mail off a minute before the server does.
constexpr int64_t kMailExpiryMargin = 60;

}  // namespace

void Mail::ReduceCount() {
    setAttachmentCount(attachmentCount() - 1);
    if (attachmentCount() <= 0)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid mail count, instanceId:%lld", LOG_SRC, (long long)mailId());
}

bool Mail::IsDimensionStone() const { return attachmentType() == REWARD_ATTACHMENT_ENERGY; }

int64_t Mail::GetRemainSeconds(int64_t serverTime) const {
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const CommonRuleData* rules = tables ? tables->GetCommonRuleData() : nullptr;
    // Without the rules the days are 0, so a mail counts as expired from a minute before its send
    // time.
    const int32_t days = rules ? int32_t(IsDimensionStone() ? rules->mail_exprie_time_energy_stone
                                                            : rules->mail_expire_time_general)
                               : 0;
    // The end is formed in 32 bits as the server does; wrap it explicitly.
    const int32_t end = int32_t(uint32_t(sendTime()) + uint32_t(days) * uint32_t(kMailSecondsPerDay));
    // A mail sent at 1000000 with 7 days ends at 1604800; at server time 1600000 that leaves 4800
    // - 60 = 4740 seconds.
    return int64_t(end) - serverTime - kMailExpiryMargin;
}

// A number already held is not looked for. The lookups below take the first match from the front,
// so of two mails with one number the one nearer the front is found.
bool MailBox::Load(const MailProperty& mail, bool toBack) {
    Mail m;
    m.Init(mail);
    if (toBack)
        mails_.push_back(m);
    else
        mails_.push_front(m);
    return true;
}

void MailBox::ReduceMailCount(int64_t mailId) {
    auto it = std::find_if(mails_.begin(), mails_.end(), [&](const Mail& m) { return m.mailId() == mailId; });
    if (it != mails_.end()) it->ReduceCount();
}

void MailBox::DeleteMail(int64_t mailId) {
    auto it = std::find_if(mails_.begin(), mails_.end(), [&](const Mail& m) { return m.mailId() == mailId; });
    // Erasing from a deque can invalidate pointers to its other elements, so a Mail pointer from
    // FindMail or GetMail must not be used after this. An unknown number changes nothing.
    if (it != mails_.end()) mails_.erase(it);
}

const Mail* MailBox::FindMail(int64_t mailId) const {
    for (const Mail& m : mails_)
        if (m.mailId() == mailId) return &m;
    return nullptr;
}

const Mail* MailBox::GetMailByAttachmentType(int8_t attachmentType) const {
    for (const Mail& m : mails_)
        if (m.attachmentType() == attachmentType) return &m;
    return nullptr;
}

int MailBox::GetDimensionStoneAttachmentCount() const {
    int n = 0;
    for (const Mail& m : mails_) n += m.IsDimensionStone();
    return n;
}

// Named, not anonymous: the unity build puts other files' private names beside these.
namespace mail_rows {

// The receive answer's fields.
constexpr size_t kKeptAt = 25;
// The mail badges: a gift mail held, a dimension-stone mail held.
constexpr NotificationType kBadges[] = {NOTIFICATION_GIFT_MAIL, NOTIFICATION_DIMENSION_STONE_MAIL};
// Random boxes whose arrival by mail is announced.
constexpr int16_t kStampBoxId = 10001;
constexpr int16_t kBoxId = 20002;
constexpr int16_t kLowBoxIds = 1000;
constexpr float kMessageSeconds = 0.85f;

void badges() {
    for (NotificationType t : kBadges) ContentsNotification::GetInstance()->UpdateNotification(t);
}

void announce(const MailProperty& mail) {
    if (mail.attachmentType() != REWARD_ATTACHMENT_RANDOM_BOX) return;
    const int16_t box = mail.attachmentDataId();
    // Boxes 999 and 20002 take the general message and 10001 the stamp one; 15004 matches neither
    // case and arrives without a toast.
    const char* alias = box == kBoxId || box < kLowBoxIds ? "RECEIVE_RANDOM_BOX"
                        : box == kStampBoxId              ? "RECEIVE_RANDOM_STAMP_BOX"
                                                          : nullptr;
    if (!alias) return;
    ShowToast(TextManager::GetInstance()->GetTextData(alias), 0, kMessageSeconds);
}

}  // namespace mail_rows

// After the player's row of the attachment answer, which adds its skill points.
const Hears<MailBox> MailBox::kHears[] = {
    {GameMessage::MailNotify, &MailBox::mailList},
    {GameMessage::ReceiveMailAttachmentRes, &MailBox::attachmentReceived},
};

HearsSpan<MailBox> MailBox::Hearing() { return HearsOf(kHears); }

void MailBox::mailList(const PacketBase& p) {
    // Set before the loop in the lobby, so there even a first list goes in front with toasts.
    // Mails A, B, C put in front one by one end up as C, B, A; a first list elsewhere is appended
    // and stays A, B, C.
    if (World::GetInstance()->IsInLobby()) listReceived_ = true;
    PacketList list = p.list(0, MailProperty::kSize);
    for (int i = 0; i < list.count(); ++i) {
        MailProperty mail;
        // Numbers of 0 and below are dropped; the mail tabs use 0 to mark a row without a mail.
        if (!mail.Load(list.entry(i)) || mail.mailId() <= 0) continue;
        Load(mail, !listReceived_);
        if (listReceived_) mail_rows::announce(mail);
    }
    // Set after the loop as well, so that a first list outside the lobby is appended whole; an
    // empty list also counts as received.
    listReceived_ = true;
    mail_rows::badges();
}

void MailBox::attachmentReceived(const PacketBase& p) {
    const int64_t mailId = p.i64(0);
    // A nonzero byte means the mail still holds attachments, so it stays with one fewer; zero
    // means it is used up.
    if (p.i8(mail_rows::kKeptAt) != 0)
        ReduceMailCount(mailId);
    else
        DeleteMail(mailId);
    mail_rows::badges();
}
