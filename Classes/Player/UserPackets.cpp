// The player's server messages that fill the player record, the look, the
// battle values, the equipment, the items and the content quotas, and the
// login answer's steps that are the player's own. Each row reads its body in
// place; the world has routed the message here.
#include <string>

#include "Classes/App/StoredData.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredSettings.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/PrivateStoreMessages.h"
#include "Classes/Net/Messages/RandomStoreMessages.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/RandomStore.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"

namespace {

// The daily to-do items the messages refresh.
constexpr int kUserTodayWorkFriendEnergy = 3;
constexpr int kUserTodayWorkItems = 11;

// ItemListNotify entries: the action, then the item.
constexpr size_t kUserItemEntrySize = 24;
constexpr size_t kUserItemAt = 1;
enum : int8_t { kUserItemAdd = 0, kUserItemAddNew = 1, kUserItemUpdate = 2, kUserItemDelete = 3 };
// ContentQuotaNotify: the action, then the counted records.
enum : int8_t { kUserQuotaAdd = 1, kUserQuotaUpdate = 2, kUserQuotaChange = 3 };
// The mail attachment answer's fields.
constexpr size_t kUserMailReceivedTypeAt = 8;
constexpr size_t kUserMailReceivedAmountAt = 9;

// The lists of equipment ids the sale and disassembly answers carry.
constexpr int kUserSoldIds = 180;

void userBadge(NotificationType t) { ContentsNotification::GetInstance()->UpdateNotification(t); }

void userRemoveIds(EquipmentManager& m, const PacketBase& p) {
    for (int i = 0; i < kUserSoldIds; ++i)
        if (int64_t id = p.has(size_t(i) * 8, 8) ? p.i64(size_t(i) * 8) : 0) m.RemoveEquipment(id);
}

// Once a player is logged in, the platform's push service learns the name;
// a player who turned push off keeps it off.
void userStartPush(const User& u) {
    ExternalManager* ext = ExternalManager::GetInstance();
    ext->InitPushService(std::string(u.GetName()).c_str());
    const StoredData* stored = CurrentStoredData();
    if (stored && !stored->GetSettings().pushEnable) ext->EnablePush(false);
}

}  // namespace

struct UserPacketRows {
    using Row = void (*)(User& u, const PacketBase& p);

    // The player's own values of the login record; its models take their
    // pieces after this (the potion decks weigh against the new battle
    // values), and the badges follow them.
    static void login(User& u, const PacketBase& p) {
        LoginRecord login(p);
        u.record = login.base();
        u.battleParameter = login.battleParameter();
        u.recommenderCount = login.recommendCount();
        u.recommendRewardCount = login.rewardableCount();
        u.recommenderRegistered = login.recommenderFlag();
        u.appearance = login.appearance();
        u.heroExp = login.heroExp();
        u.heroNextExp = login.heroExpNext();
        u.spExp = login.spExp();
        u.spNextExp = login.spExpNext();
        u.chatChannel = login.channel();
    }

    // After the models and the badges: the to-do item reads the friends.
    static void loginDone(User& u, const PacketBase&) {
        // The first store records are asked for at once, not at the next reset.
        if (GameChannel* channel = CurrentGameChannel()) {
            channel->Send(kRetrievePrivateStoreReq);
            channel->Send(kRetrieveRandomStoreReq, RandomStore::kTakenType);
        }
        TodayWork::GetInstance()->UpdateState(kUserTodayWorkFriendEnergy);
        userStartPush(u);
        if (!u.equipmentGuideManager->Init())
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to init equipment guide manager", LOG_SRC);
        if (Singleton<GameManager>::Exists())
            if (StoredData* stored = GameManager::GetInstance()->GetStoredData()) stored->ResetWrongRewardTime();
    }

    // The potion decks refill against the new values after this.
    static void battleParameterSync(User& u, const PacketBase& p) { u.battleParameter.Load(p); }

    static void appearanceChanged(User& u, const PacketBase& p) { u.appearance.Load(p); }

    static void equipmentList(User& u, const PacketBase& p) {
        PacketList list = p.list(0, EquipmentProperty::kSize);
        for (int i = 0; i < list.count(); ++i) {
            EquipmentProperty piece;
            if (piece.Load(list.entry(i)) && piece.dataId() > 0)
                u.equipmentManager->Add(piece, u.equipmentListReceived);
        }
        if (!u.equipmentListReceived) {
            u.equipmentManager->Sort();
            u.equipmentListReceived = true;
        }
    }

    static void changeEquipment(User& u, const PacketBase& p) { u.equipmentManager->ChangeEquipment(p.i8(0), p.i64(1)); }

    static void equipmentSync(User& u, const PacketBase& p) {
        if (Equipment* e = u.equipmentManager->GetEquipment(p.u64(0))) e->UpdateEnhancement(p.i8(8), p.i8(10));
        u.equipmentManager->Sort();
    }

    static void changeOption(User& u, const PacketBase& p) {
        if (Equipment* e = u.equipmentManager->GetEquipment(p.u64(0))) {
            EquipmentOptionInfo options;
            options.Load(p, 8);
            e->ChangeOption(options, int16_t(p.u16(24)));
        }
    }

    // The material piece of a transcend or compose, at body offset 8, is
    // used up when there is one; kind names the step in the log line.
    static void removeMaterial(User& u, const PacketBase& p, const char* kind) {
        if (int64_t material = p.i64(8); material > 0) {
            u.equipmentManager->RemoveEquipment(material);
            if (Log::DebugEnabled())
                Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,remove %s src item complete, material instance id: %lld", LOG_SRC,
                           kind, (long long)material);
        }
    }

    static void upgradeTranscend(User& u, const PacketBase& p) {
        if (Equipment* e = u.equipmentManager->GetEquipment(p.u64(0))) e->UpdateTranscendDataId(int16_t(p.u16(16)));
        removeMaterial(u, p, "transend");
    }

    static void compose(User& u, const PacketBase& p) {
        if (Equipment* e = u.equipmentManager->GetEquipment(p.u64(0)))
            e->UpdateComposedEquipment(p.i8(19), int16_t(p.u16(16)), p.i8(18));
        removeMaterial(u, p, "compose");
    }

    static void warehouse(User& u, const PacketBase& p) {
        if (Equipment* e = u.equipmentManager->GetEquipment(p.u64(0))) e->SetPlace(p.i8(8));
        u.equipmentManager->Sort();
    }

    static void removeListed(User& u, const PacketBase& p) { userRemoveIds(*u.equipmentManager, p); }

    static void transform(User& u, const PacketBase& p) { u.equipmentManager->RemoveEquipment(p.i64(0)); }

    static void changeDeck(User& u, const PacketBase& p) {
        const int8_t deck = p.i8(0);
        if (deck >= 0 && deck < EquipmentManager::kDecks) u.record.setEquipmentDeck(deck);
        u.equipmentManager->ChangeCurrentDeckIdx(deck, false);
    }

    static void decks(User& u, const PacketBase& p) {
        EquipmentDeckProperty decks;
        if (!decks.Load(p, 0)) return;
        u.equipmentManager->SetEquipmentDeckPropery(p.i8(EquipmentDeckProperty::kSize), decks);
    }

    static void itemList(User& u, const PacketBase& p) {
        PacketList list = p.list(0, kUserItemEntrySize);
        for (int i = 0; i < list.count(); ++i) {
            PacketBase entry = list.entry(i);
            ItemProperty item;
            if (!item.Load(entry, kUserItemAt)) continue;
            const int8_t action = entry.i8(0);
            switch (action) {
                case kUserItemAdd:
                case kUserItemAddNew:
                    u.inventory->Add(item);
                    break;
                case kUserItemUpdate:
                    u.inventory->UpdateItem(ItemType(item.itemType()), item.dataId(), item.count(), item.value());
                    break;
                case kUserItemDelete:
                    u.inventory->DeleteItem(ItemType(item.itemType()), item.dataId());
                    break;
                default:
                    break;
            }
        }
        // The voucher badge is the badges' own, after these.
        userBadge(NOTIFICATION_DUNGEON_PASS);
        TodayWork::GetInstance()->UpdateState(kUserTodayWorkItems);
    }

    static void quotas(User& u, const PacketBase& p) {
        const int8_t mode = p.i8(0);
        PacketList list = p.list(1, ContentQuotaProperty::kSize);
        for (int i = 0; i < list.count(); ++i) {
            ContentQuotaProperty q;
            if (!q.Load(list.entry(i))) continue;
            if (mode == kUserQuotaAdd)
                u.contentQuotaManager->Add(q);
            else if (mode == kUserQuotaUpdate || mode == kUserQuotaChange)
                u.contentQuotaManager->Update(q);
        }
        userBadge(NOTIFICATION_RANKER_CUT);
        userBadge(NOTIFICATION_MINI_GAME);
    }

    // The mail box takes the mail out after this.
    static void mailSkillPoints(User& u, const PacketBase& p) {
        if (p.i8(kUserMailReceivedTypeAt) == REWARD_ATTACHMENT_SKILL_POINT)
            u.record.setSkillPoint(int32_t(uint32_t(u.record.skillPoint()) +
                                           uint32_t(p.i64(kUserMailReceivedAmountAt))));
    }
};

namespace {

using R = UserPacketRows;
const Hears<User> kUserHears[] = {
    {GameMessage::ConnectServerRes, &R::login},
    {GameMessage::ChangeEquipmentRes, &R::changeEquipment},
    {GameMessage::SellEquipmentListRes, &R::removeListed},
    {GameMessage::EquipmentUpdateSyncNotify, &R::equipmentSync},
    {GameMessage::BattleParameterSyncNotify, &R::battleParameterSync},
    {GameMessage::ReceiveMailAttachmentRes, &R::mailSkillPoints},
    {GameMessage::EquipmentListNotify, &R::equipmentList},
    {GameMessage::ItemListNotify, &R::itemList},
    {GameMessage::ContentQuotaNotify, &R::quotas},
    {GameMessage::ChangeEquipmentOptionRes, &R::changeOption},
    {GameMessage::DisassembleEquipmentListRes, &R::removeListed},
    {GameMessage::ChangeAppearanceRes, &R::appearanceChanged},
    {GameMessage::TransformEquipmentRes, &R::transform},
    {GameMessage::ChangeEquipmentDeckRes, &R::changeDeck},
    {GameMessage::EquipmentDeckNotify, &R::decks},
    {GameMessage::UpgradeTranscendRes, &R::upgradeTranscend},
    {GameMessage::WarehouseEquipmentRes, &R::warehouse},
    {GameMessage::EquipmentComposeRes, &R::compose},
};

// The login answer's last steps, once its models and badges have taken it.
const Hears<User> kUserHearsAfterModels[] = {
    {GameMessage::ConnectServerRes, &R::loginDone},
};

}  // namespace

HearsSpan<User> User::Hearing() { return HearsOf(kUserHears); }
HearsSpan<User> User::AfterModelsHearing() { return HearsOf(kUserHearsAfterModels); }

void User::ProcessPacket(const PacketBase* packet) {
    if (!packet || !inventory || !World::Exists()) return;
    World::GetInstance()->HandToPlayer(*this, *packet);
}
