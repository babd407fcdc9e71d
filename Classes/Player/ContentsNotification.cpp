/*
 * Decides which notification badges are lit by reading the player's models and brings the world's
 * counters in line. Two messages drive it, the login answer and item lists, and other code can
 * call UpdateNotification for a single badge. That method gets a verdict from evaluate, which
 * handles the new-potion badge itself and hands the rest to Evaluate, where table lookups come
 * before the switch. The models are read at the moment of the call, so they must have taken a
 * change before its badge is evaluated. The one state kept here is the last potion level.
 */
#include "Classes/Player/ContentsNotification.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/Mission.h"
#include "Classes/Events/MissionManager.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/PrivateStore.h"
#include "Classes/Social/FriendManager.h"
#include "Classes/Social/MailBox.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/UpgradeTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// The vouchers of the voucher badge, looked for in this order.
constexpr int16_t kBadgeVoucherIds[] = {4000, 4010, 4020};
// The badges the login answer re-evaluates: the new potion level, the
// friend requests, the three rewarded ads and the friends' energy.
constexpr NotificationType kBadgesAtLogin[] = {
    NOTIFICATION_NEW_POTION,   NOTIFICATION_FRIEND_REQUEST,          NOTIFICATION_GOLD_ADS,
    NOTIFICATION_DIAMOND_ADS, NOTIFICATION_EQUIPMENT_RANDOMBOX_ADS, NOTIFICATION_FRIEND_ENERGY};
// ItemListNotify entries: the action, the item, what was gained; a voucher
// arrives as a new item or as an update that gained some.
constexpr size_t kBadgeItemEntrySize = 24;
// The item record starts right after the one-byte action at offset 0.
constexpr size_t kBadgeItemAt = 1;
// A 32-bit count in bytes 20 to 23, the last four of the 24-byte entry.
constexpr size_t kBadgeItemGainedAt = 20;
constexpr int8_t kBadgeItemAddNew = 1, kBadgeItemUpdate = 2;
// The ranker cut: the difficulties it is played at and the kills after
// which a difficulty is done.
constexpr int kBadgeRankerCutDifficulties[] = {FIELD_DIFFICULTY_NORMAL, FIELD_DIFFICULTY_HARD,
                                               FIELD_DIFFICULTY_NIGHTMARE};
// Compared with <=, so a difficulty with 99 kills is still open and one with 100 is done.
constexpr int kBadgeRankerCutMaxKills = 99;
constexpr int8_t kBadgeFreeReincarnationSubType = 2;

// The list of the guide a reward badge looks at: the EquipmentType and, for
// weapons, the kind and hand.
struct GuideBadge {
    // The badge number that guideBadgeOf searches for; it has to be unique in the table, as the
    // first match wins.
    NotificationType type;
    EquipmentType equipment;
    WeaponType weapon;
    bool oneHand;
};
// Rows that are not weapons still carry a sword and one-hand value, because guideRewardOpen passes
// both to the guide whatever the equipment type. Evaluate consults this table before its switch,
// so a case there for a number from 49 to 63 would not be reached.
constexpr GuideBadge kGuideBadges[] = {
    {49, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_SWORD, true},   {50, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_SWORD, false},
    {51, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_AXE, false},    {52, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_MACE, false},
    {53, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_SPEAR, true},   {54, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_BOW, false},
    {55, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_GUN, false},    {56, EQUIPMENT_TYPE_WEAPON, WEAPON_TYPE_WAND, false},
    {57, EQUIPMENT_TYPE_HELMET, WEAPON_TYPE_SWORD, true},   {58, EQUIPMENT_TYPE_BODY, WEAPON_TYPE_SWORD, true},
    {59, EQUIPMENT_TYPE_SHIELD, WEAPON_TYPE_SWORD, true},   {60, EQUIPMENT_TYPE_RING, WEAPON_TYPE_SWORD, true},
    {61, EQUIPMENT_TYPE_NECKLACE, WEAPON_TYPE_SWORD, true}, {62, EQUIPMENT_TYPE_EARRING, WEAPON_TYPE_SWORD, true},
    {63, EQUIPMENT_TYPE_BELT, WEAPON_TYPE_SWORD, true},
};

// Null tells Evaluate that the badge is not a guide badge and that it should go on to the other
// conditions.
const GuideBadge* guideBadgeOf(NotificationType t) {
    for (const GuideBadge& g : kGuideBadges)
        if (g.type == t) return &g;
    return nullptr;
}

// Tries the grades from normal to legend, both included, and stops at the first with a reward to
// collect, so one open grade is enough to light the badge.
bool guideRewardOpen(const User& user, const GuideBadge& g) {
    const EquipmentGuideManager* guide = user.GetEquipmentGuideManager();
    if (!guide) return false;
    for (int grade = EQUIPMENT_GRADE_NORMAL; grade <= EQUIPMENT_GRADE_LEGEND; ++grade)
        if (guide->CheckEnableGuideReward(g.equipment, EquipmentGrade(grade), g.weapon, g.oneHand)) return true;
    return false;
}

// Without the free reincarnation quota nothing is known of the next free
// one, so the badge waits for the quota rather than claim it now.
bool freeReincarnationNow(const User& user) {
    const ContentQuotaManager* quotas = user.GetContentQuotaManager();
    if (!quotas || !quotas->FindContentQuota(CONTENT_QUOTA_REINCARNATION, kBadgeFreeReincarnationSubType)) return false;
    const std::optional<int64_t> freeAt = user.GetNextReincarnationFreeTime();
    // The value is treated as time left, not as a clock time: 0 or below means free now, and an
    // empty optional keeps the badge off.
    return freeAt && *freeAt <= 0;
}

// Uses the same ids as voucherHeld, so an arriving item that passes here is one the badge's
// condition also looks for.
bool isVoucher(int16_t id) {
    return std::find(std::begin(kBadgeVoucherIds), std::end(kBadgeVoucherIds), id) != std::end(kBadgeVoucherIds);
}

// Looks for the item's presence in the inventory and does not read its count; the first voucher
// found settles it.
bool voucherHeld(const User& user) {
    const Inventory* inventory = user.GetInventory();
    if (!inventory) return false;
    for (int16_t id : kBadgeVoucherIds)
        if (inventory->GetItemByDataId(ITEM_TYPE_CONSUMABLE, id)) return true;
    return false;
}

// Needs the entrance level first, then one difficulty that passes both tests: kills not above the
// cut and at least one entry left. For example, 100 kills on normal rule that difficulty out even
// with entries left, while 40 kills on hard with one entry light the badge.
bool rankerCutOpen(const User& user) {
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const CommonRuleData* rules = tables ? tables->GetCommonRuleData() : nullptr;
    const ContentQuotaManager* quotas = user.GetContentQuotaManager();
    if (!rules || !quotas || user.GetUserLevel() < rules->ranker_cut_entrance_level_limit) return false;
    for (int d : kBadgeRankerCutDifficulties)
        if (user.GetRecord().rankerKillCount(d) <= kBadgeRankerCutMaxKills &&
            quotas->IsQuotaRemained(CONTENT_QUOTA_ENTER_RANKER_CUT, int8_t(d), 1))
            return true;
    return false;
}

// A mission of that list can be claimed.
bool missionClaimable(const User& user, int list) {
    const MissionManager* missions = user.GetMissionManager();
    if (!missions) return false;
    // The count is read once before the loop; a null mission is passed over and does not end the
    // search.
    for (int i = 0, n = missions->GetCount(list); i < n; ++i)
        if (const Mission* m = missions->GetByIndex(list, i); m && m->IsClaimable()) return true;
    return false;
}

// A mission of lists 1 to 6 whose row is of a repeat type the mission board
// shows can be claimed.
bool boardMissionClaimable(const User& user) {
    const MissionManager* missions = user.GetMissionManager();
    if (!missions) return false;
    // Walks the lists by number, so it relies on the repeat constants from daily to kingdom being
    // consecutive.
    for (int list = MISSION_REPEAT_DAILY; list <= MISSION_REPEAT_KINGDOM; ++list) {
        for (int i = 0, n = missions->GetCount(list); i < n; ++i) {
            const Mission* m = missions->GetByIndex(list, i);
            if (!m || !m->IsClaimable()) continue;
            // The filter goes by the row's repeat type and not by the list number. Kingdom
            // missions are walked but passed over here; they have a badge of their own,
            // NOTIFICATION_KINGDOM_MISSION.
            const int32_t t = m->GetData()->repeatType;
            if (t != MISSION_REPEAT_CHALLENGE && t != MISSION_REPEAT_KINGDOM && t != MISSION_REPEAT_GROWTH_PACKAGE)
                return true;
        }
    }
    return false;
}

// The rewarded-ad badges, one per kind.
struct AdBadge {
    NotificationType type;
    RewardAdType kind;
};
// Evaluate looks here before its switch, so a new ad badge needs just a row in this table, plus an
// entry in kBadgesAtLogin if login should refresh it.
constexpr AdBadge kAdBadges[] = {{NOTIFICATION_GOLD_ADS, REWARD_AD_GOLD},
                                 {NOTIFICATION_DIAMOND_ADS, REWARD_AD_DIAMOND},
                                 {NOTIFICATION_EQUIPMENT_RANDOMBOX_ADS, REWARD_AD_EQUIPMENT_RANDOMBOX}};

const AdBadge* adBadgeOf(NotificationType t) {
    for (const AdBadge& a : kAdBadges)
        if (a.type == t) return &a;
    return nullptr;
}

// Open when the current enhance bonus schedule lists a mini game with at least one play left.
// Schedule id 0 means no schedule and ends the check before the table is read.
bool miniGameOpen(const User& user) {
    const int16_t schedule = World::GetInstance()->GetEnhanceBonusScheduleId();
    if (schedule == 0) return false;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const EnhanceBonusScheduleData* row = tables ? GetEnhanceBonusScheduleData(*tables, schedule) : nullptr;
    const ContentQuotaManager* quotas = user.GetContentQuotaManager();
    if (!row || !quotas) return false;
    // A 0 in the row is an empty place. Other values serve as the sub-type of the mini game quota.
    for (int32_t game : row->minigame)
        if (game != 0 && quotas->IsQuotaRemained(CONTENT_QUOTA_MINI_GAME, int8_t(game), 1)) return true;
    return false;
}

}  // namespace

// The last enabled potion row the player's level reaches, in table order;
// false at a hole in the table.
bool ContentsNotification::potionLevel(const User& user, int32_t* level) const {
    const GameData* data = GameData::GetInstance();
    const CommonData* tables = data->GetCommonData();
    const int rows = tables ? GetPotionDataSize(*tables) : 0;
    // Stays 0 when no row matches or there are no tables, and that still counts as a finished
    // evaluation.
    int32_t found = 0;
    for (int i = 0; i < rows; ++i) {
        const PotionData* row = data->GetPotionDataByIndex(int16_t(i));
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion data, index:%d", LOG_SRC, i);
            return false;
        }
        // A later match replaces an earlier one, so the result is the highest level only if the
        // table is sorted by level. With enabled rows at 1, 20 and 40, a player of level 35 gets
        // 20.
        if (row->enable && row->equipmentUserLevelMin <= user.GetUserLevel()) found = row->equipmentUserLevelMin;
    }
    *level = found;
    return true;
}

// Gives the verdict for one badge. The new-potion badge is split off because evaluating it changes
// state: the level found becomes the base of the next comparison.
ContentsNotification::Verdict ContentsNotification::evaluate(NotificationType type) {
    if (type != NOTIFICATION_NEW_POTION) return Evaluate(type) ? Verdict::Set : Verdict::Clear;
    if (!World::Exists()) return Verdict::Clear;
    const User* user = World::GetInstance()->GetUser();
    if (!user) return Verdict::Clear;
    int32_t level = 0;
    // Returns before lastPotionLevel is written, so a failed table read loses neither the badge
    // nor the base for the next comparison.
    if (!potionLevel(*user, &level)) return Verdict::Keep;
    // A last level of 0 means nothing to compare with, so the first evaluation just records the
    // level. Going from 20 to 40 then gives Set, but evaluating again compares 40 with 40 and
    // gives Clear, so an extra call puts the badge out.
    const bool higher = lastPotionLevel > 0 && lastPotionLevel < level;
    lastPotionLevel = level;
    return higher ? Verdict::Set : Verdict::Clear;
}

bool ContentsNotification::Evaluate(NotificationType type) {
    if (!World::Exists()) return false;
    const User* user = World::GetInstance()->GetUser();
    // The inventory is required for every badge, including those that do not read it; the dungeon
    // pass case below uses it without a further check.
    if (!user || !user->GetInventory()) return false;
    if (const GuideBadge* g = guideBadgeOf(type)) return guideRewardOpen(*user, *g);
    // An ad badge is lit once its cooldown has run down to 0 or below.
    if (const AdBadge* a = adBadgeOf(type)) return GameLogic::GetRewardAdLeftCooltime(a->kind) <= 0;
    switch (type) {
        case NOTIFICATION_FREE_REINCARNATION:
            return freeReincarnationNow(*user);
        case NOTIFICATION_NEW_EQUIPMENT:
            return user->GetEquipmentManager()->NewItemExists();
        case NOTIFICATION_SKILL_UPGRADE:
            return user->GetSkillUpgradeManager()->IsAnySkillUpgradeAvailable();
        case NOTIFICATION_GIFT_MAIL: {
            const MailBox* box = user->GetMailBox();
            // True when some mail is left after the dimension stone attachments are taken off: 5
            // mails with 5 such attachments light the dimension stone badge alone, 6 mails light
            // both.
            return box && box->GetMailCount() > box->GetDimensionStoneAttachmentCount();
        }
        case NOTIFICATION_DIMENSION_STONE_MAIL:
            return user->GetMailBox() && user->GetMailBox()->GetDimensionStoneAttachmentCount() > 0;
        case NOTIFICATION_VOUCHER:
            return voucherHeld(*user);
        case NOTIFICATION_FRIEND_REQUEST:
            return user->GetFriendManager() && user->GetFriendManager()->GetFriendRequestCount() > 0;
        case NOTIFICATION_PRIVATE_STORE:
            return user->GetPrivateStore() && user->GetPrivateStore()->IsFreeRefreshLeft();
        case NOTIFICATION_FRIEND_ENERGY:
            return user->GetFriendManager() && user->GetFriendManager()->IsEnergySendable();
        case NOTIFICATION_GUILD_INVITATION:
            return user->GetGuild() && user->GetGuild()->GetInvitationCount() > 0;
        case NOTIFICATION_GUILD_ADMISSION:
            return user->GetGuild() && user->GetGuild()->GetAdmissionWaitingCount() > 0;
        case NOTIFICATION_RANKER_CUT:
            return rankerCutOpen(*user);
        case NOTIFICATION_MISSION:
            return boardMissionClaimable(*user);
        case NOTIFICATION_KINGDOM_MISSION:
            return missionClaimable(*user, MISSION_REPEAT_KINGDOM);
        case NOTIFICATION_DAILY_MISSION:
            return missionClaimable(*user, MISSION_REPEAT_DAILY);
        case NOTIFICATION_WEEKLY_MISSION:
            return missionClaimable(*user, MISSION_REPEAT_WEEKLY);
        case NOTIFICATION_GUILD_MISSION:
            return missionClaimable(*user, MISSION_REPEAT_WEEKLY_GUILD);
        case NOTIFICATION_PERMANENT_MISSION:
            return missionClaimable(*user, MISSION_REPEAT_PERMANENT);
        case NOTIFICATION_MINI_GAME:
            return miniGameOpen(*user);
        case NOTIFICATION_DUNGEON_PASS:
            return user->GetInventory()->GetCountByItemType(ITEM_TYPE_DUNGEON_PASS) > 0;
        // Badges without a condition end here, and so does the new-potion badge when Evaluate is
        // called directly.
        default:
            return false;
    }
}

void ContentsNotification::UpdateNotification(NotificationType type) {
    World* world = World::GetInstance();
    // The range check comes first, so a number outside it is not evaluated and its counter is
    // emptied.
    const Verdict v =
        type >= kFirstStateNotification && type <= kLastNotificationType ? evaluate(type) : Verdict::Clear;
    if (v == Verdict::Keep) return;
    if (v == Verdict::Set) {
        // Adds only from 0, so repeated calls while the condition holds do not push the count past
        // 1.
        if (world->GetNotificationCount(type) <= 0) world->AddNotification(type);
        return;
    }
    while (world->GetNotificationCount(type) >= 1) world->DeleteNotification(type);
}

void ContentsNotification::loggedIn(const PacketBase&) {
    // The answer's content is not read; the verdicts come from the models. For the new-potion
    // badge the first pass also records the level that later ones compare with.
    for (NotificationType t : kBadgesAtLogin) UpdateNotification(t);
}

// After the player's badges of the list: the voucher badge, when a voucher
// arrived while the player stood in the lobby.
void ContentsNotification::itemsArrived(const PacketBase& p) {
    if (!World::GetInstance()->IsInLobby()) return;
    PacketList list = p.list(0, kBadgeItemEntrySize);
    for (int i = 0; i < list.count(); ++i) {
        PacketBase entry = list.entry(i);
        ItemProperty item;
        // An unreadable entry is skipped like any other item, and the rest of the list is still
        // searched.
        if (!item.Load(entry, kBadgeItemAt) || !isVoucher(item.dataId())) continue;
        const int8_t action = entry.i8(0);
        if (action == kBadgeItemAddNew || (action == kBadgeItemUpdate && entry.i32(kBadgeItemGainedAt) > 0)) {
            // The packet is just the trigger: the verdict comes from voucherHeld, so the inventory
            // must already hold the item. One evaluation covers all vouchers, hence the return
            // after the first match.
            UpdateNotification(NOTIFICATION_VOUCHER);
            return;
        }
    }
}

const Hears<ContentsNotification> ContentsNotification::kHears[] = {
    {GameMessage::ConnectServerRes, &ContentsNotification::loggedIn},
    {GameMessage::ItemListNotify, &ContentsNotification::itemsArrived},
};

HearsSpan<ContentsNotification> ContentsNotification::Hearing() { return HearsOf(kHears); }
