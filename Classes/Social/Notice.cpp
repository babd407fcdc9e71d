#include "Classes/Social/Notice.h"

#include "Classes/App/TextManager.h"

namespace {

int8_t noticeLanguage() { return int8_t(TextManager::GetInstance()->GetLanguageType()); }

}  // namespace

bool Notice::Init() {
    notices_.clear();
    lastNoticeId_ = 0;
    for (auto& f : flow_) f = ClientGamePacket::FlowNoticeInfo();
    return true;
}

bool Notice::LoadNotice(const ClientGamePacket::NoticeInfo& notice) {
    if (notice.languageType() != noticeLanguage()) return false;
    notices_.push_front(notice);
    if (notices_.size() > kMaxNotices) notices_.pop_back();
    if (notice.noticeId() > lastNoticeId_) lastNoticeId_ = notice.noticeId();
    return true;
}

bool Notice::LoadFlowNotice(const ClientGamePacket::FlowNoticeInfo& notice) {
    if (notice.languageType() != noticeLanguage()) return false;
    for (auto& slot : flow_) {
        if (slot.noticeId() == 0) {
            slot = notice;
            return true;
        }
    }
    return false;
}
