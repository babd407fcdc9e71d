#include "Classes/Social/MailBox.h"

#include <algorithm>

#include "Server/CommonData/CommonDataEnums.h"
#include "framework/Base/Log.h"

void MailBox::Load(const MailProperty& mail, bool firstLoad) {
    if (firstLoad)
        mails_.push_back(mail);
    else
        mails_.push_front(mail);
}

void MailBox::ReduceMailCount(int64_t mailId) {
    for (auto& m : mails_) {
        if (m.mailId() != mailId) continue;
        if (m.attachmentCount() <= 0) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid mail count, instanceId:%lld", LOG_SRC, (long long)mailId);
            return;
        }
        m.setAttachmentCount(m.attachmentCount() - 1);
        return;
    }
}

void MailBox::DeleteMail(int64_t mailId) {
    auto it = std::find_if(mails_.begin(), mails_.end(), [&](const MailProperty& m) { return m.mailId() == mailId; });
    if (it != mails_.end()) mails_.erase(it);
}

int MailBox::GetDimensionStoneAttachmentCount() const {
    int n = 0;
    for (const auto& m : mails_) n += m.attachmentType() == REWARD_ATTACHMENT_ENERGY;
    return n;
}
