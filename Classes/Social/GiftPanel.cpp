/*
 * Chooses the mails of the gift tab and shows the player what a received one brought.
 * MailListPanel reads the server's answer and passes it to onReceived, which shows the receipt by
 * attachment type and then brings the list up to date. Equipment is looked up among the pieces the
 * player already holds, so its effect depends on the piece being there when the answer is handled.
 */
#include "Classes/Social/GiftPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Pet/PetOpeners.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Social/MailBox.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/RandomBoxTables.h"

namespace gift_panel {

constexpr float kMessageSeconds = 0.85f;
constexpr TextureSet kMailSheets[] = {2, 14};

// Pet boxes by object id, and the card draw each opens.
struct PetBoxKind {
    long long objectId;
    int16_t kind;
};
constexpr PetBoxKind kPetBoxKinds[] = {{15004, 1}, {15005, 2}, {15006, 3}};

void toast(const std::string& message) { ShowToast(message, 0, kMessageSeconds); }

}  // namespace gift_panel

bool GiftPanel::lists(const Mail& mail) const { return !mail.IsDimensionStone(); }

int GiftPanel::expiryDays() const {
    const CommonRuleData* r = CurrentCommonRules();
    return r ? r->mail_expire_time_general : 0;
}

void GiftPanel::loadSheets() {
    SpriteCache::InitRunning(gift_panel::kMailSheets);
}

// False as well when there is no current user, no equipment manager or no such piece; showReceipt
// then goes on to its own lookup, and a missing piece leaves the toast alone.
bool GiftPanel::checkIsOverUnique(long long equipmentId) const {
    const User* user = World::CurrentUser();
    const EquipmentManager* equipment = user ? user->GetEquipmentManager() : nullptr;
    const Equipment* piece = equipment ? equipment->GetEquipment(uint64_t(equipmentId)) : nullptr;
    return piece && GameLogic::GetEquipmentEnhancementInfo(piece->GetProp()).grade >= EQUIPMENT_GRADE_UNIQUE;
}

void GiftPanel::showReceipt(int8_t attachmentType, long long objectId, long long amount) {
    using namespace gift_panel;
    switch (attachmentType) {
        case REWARD_ATTACHMENT_EQUIPMENT: {
            toast(text("ACQUIRE_EQUIPMENT_FROM_MAIL"));
            // A piece of unique grade or above gets its own animation in place of the item effect,
            // hence the return.
            if (checkIsOverUnique(objectId)) {
                ShowGetUniqueAnimationPanel(objectId, false);
                return;
            }
            const User* user = World::CurrentUser();
            const EquipmentManager* equipment = user ? user->GetEquipmentManager() : nullptr;
            if (const Equipment* piece = equipment ? equipment->GetEquipment(uint64_t(objectId)) : nullptr)
                QueueItemReceiveEffect(REWARD_ATTACHMENT_EQUIPMENT, piece->GetEquipmentType(), piece->GetDataId(), 1);
            return;
        }
        case REWARD_ATTACHMENT_RANDOM_BOX: {
            const CommonData* tables = CurrentTables();
            // The box table is searched by the low 16 bits of the object id, while the pet match
            // below compares the whole id.
            const RandomBoxData* box = tables ? GetRandomBoxData(*tables, int16_t(objectId & 0xffff)) : nullptr;
            if (!box) return;
            if (box->isPet) {
                // Object id 15005 opens the card panel with kind 2; a pet box that is not in the
                // table shows nothing.
                for (const PetBoxKind& k : kPetBoxKinds)
                    if (k.objectId == objectId) ShowMyPetShopCardPanel(k.kind);
                return;
            }
            QueueItemReceiveEffect(REWARD_ATTACHMENT_RANDOM_BOX, 0, box->dataId, amount);
            return;
        }
        case REWARD_ATTACHMENT_PRIVATE_FEVER: toast(text("ACQUIRE_PRIVATE_FEVER_FROM_MAIL")); return;
        case REWARD_ATTACHMENT_PET: toast(text("SYSTEM_MSG_PET_RECEIVE_MAIL_SUCCESS")); return;
        case REWARD_ATTACHMENT_SKILL_POINT:
            toast(TextFormat::Format(text("SOULSTRENGTH_RES_SHOW_LEVEL_SKILL_POINT"), int32_t(amount)));
            return;
        case REWARD_ATTACHMENT_EXP: toast(TextFormat::Format(text("UPDATE_EXP_COMMON"), int32_t(amount))); return;
        default: return;
    }
}

void GiftPanel::onReceived(const Receipt& r) {
    showReceipt(r.type, r.objectId, r.amount);
    // updateList reads the mailbox, so a lowered count shows once MailBox has handled the same
    // answer. removeMail works from the row's stored number and does not need the mail to exist
    // any more.
    if (r.kept) updateList();
    else removeMail(r.mailId);
}
