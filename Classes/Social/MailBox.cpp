#include "Classes/Social/MailBox.h"

#include <algorithm>

#include "Classes/Data/GameData.h"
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
    const int32_t days = rules ? int32_t(IsDimensionStone() ? rules->mail_exprie_time_energy_stone
                                                            : rules->mail_expire_time_general)
                               : 0;
    // The end is formed in 32 bits as the server does; wrap it explicitly.
    const int32_t end = int32_t(uint32_t(sendTime()) + uint32_t(days) * uint32_t(kMailSecondsPerDay));
    return int64_t(end) - serverTime - kMailExpiryMargin;
}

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
