// The player's server messages that change single fields of the player
// record and its values (money, levels, settings, attendance, tower and
// ranker progress). Each row names the body length it reads; a shorter body
// is logged and changes nothing.
#include <string>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/StoredSettings.h"
#include "Classes/App/TextManager.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/External/ExternalManager.h"

namespace {

// The daily to-do items these messages refresh.
constexpr int kRecordTodayWorkGrowth = 2;
// The badge a reincarnation raises directly.
constexpr NotificationType kRecordReincarnatedBadge = 5;
// The kinds of ChangeUserSettingsRes and UpdateEquipmentHideRes.
constexpr int8_t kRecordSettingDuel = 1, kRecordSettingOnline = 2;
constexpr int8_t kRecordHideHelmet = 2, kRecordHideShield = 4;
constexpr float kRecordMessageSeconds = 0.85f;

void recordBadge(NotificationType t) { ContentsNotification::GetInstance()->UpdateNotification(t); }
void recordToDo(int item) { TodayWork::GetInstance()->UpdateState(item); }

void recordMessage(const std::string& text) {
    ShowToast(text, 0, kRecordMessageSeconds);
}

}  // namespace

// The rows are static functions of the one Row shape, so their addresses can be template arguments
// of atLeast. A row may read its fixed offsets without checking them, because atLeast has already
// measured the body.
struct UserRecordRows {
    using Row = void (*)(User& u, const PacketBase& p);

    // The name is held to its field: a longer one keeps the old name.
    static void nameCreated(User& u, const PacketBase& p) {
        // The length byte is taken as unsigned, so it ranges from 0 to 255 and cannot turn
        // negative. atLeast vouches only for this one byte, so the text behind it needs its own
        // check: a length of 5 needs a body of 6 bytes.
        const int length = uint8_t(p.i8(0));
        if (length > kUserNameMaxLength || !p.has(1, size_t(length))) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid user name length, nameLength:%d", LOG_SRC, length);
            return;
        }
        // The own copy is what the record and the log line both use, and c_str needs its
        // terminating null, which text inside a packet body need not have.
        std::string name(p.text(1, size_t(length)));
        u.record.setName(name);
        if (Log::DebugEnabled()) Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,update user name, userName:%s", LOG_SRC, name.c_str());
        recordMessage(TextManager::GetInstance()->GetTextData("SYSTEM_MSG_CHANGE_NICKNAME_SUCCESS"));
    }

    // Three eight-byte values follow one leading byte that is not read, so the last ends at 17 + 8
    // = 25, the length asked for in the table.
    static void money(User& u, const PacketBase& p) { u.record.setMoney(p.i64(1), p.i64(9), p.i64(17)); }

    static void energy(User& u, const PacketBase& p) { u.record.setEnergy(p.i32(0), p.i32(4)); }

    // The plain values are overwritten each time, while the hero and SP levels are compared with
    // the record first, so the badges and the to-do item refresh only when a level really changed.
    // Bytes 22 to 25 are not read.
    static void levelUp(User& u, const PacketBase& p) {
        u.spNextExp = p.i32(32);
        // Set before the hero level is compared, because the leader board update below sends the
        // user level from the record and would otherwise send the old one.
        u.record.setUserLevel(p.i32(0));
        u.heroExp = p.i64(6);
        u.heroNextExp = p.i64(14);
        u.spExp = p.i32(28);
        // The hero level is compared for any difference, so a lower level also refreshes the badge
        // and the leader board.
        if (const int16_t hero = p.i16(4); hero != u.record.heroLevel()) {
            u.record.setHeroLevel(hero);
            recordBadge(NOTIFICATION_NEW_POTION);
            ExternalManager::GetInstance()->UpdateLeaderBoard(u.record.userLevel());
        }
        // The gain is the new SP level less the recorded one, so the points must be added before
        // setSpLevel overwrites the old level. Going from 10 to 13 adds 3 points. The sum is made
        // unsigned so that an overflow wraps instead of being undefined.
        if (const int16_t sp = p.i16(26); sp != u.record.spLevel()) {
            // SP levels gained are skill points; a lower level takes none away.
            if (sp > u.record.spLevel())
                u.record.setSkillPoint(int32_t(uint32_t(u.record.skillPoint()) + uint32_t(sp - u.record.spLevel())));
            u.record.setSpLevel(sp);
            recordBadge(NOTIFICATION_FREE_REINCARNATION);
            recordToDo(kRecordTodayWorkGrowth);
        }
    }

    // The body is a whole player record followed by four bytes for the next SP experience goal.
    // The record is loaded first, so the badges and the to-do item are refreshed against the new
    // values.
    static void reincarnated(User& u, const PacketBase& p) {
        u.record.Load(p, 0);
        u.spNextExp = p.i32(PlayerBaseRecord::kSize);
        // The message carries no SP experience, so it starts again from zero here.
        u.spExp = 0;
        recordBadge(NOTIFICATION_FREE_REINCARNATION);
        recordBadge(NOTIFICATION_SKILL_UPGRADE);
        // This badge is counted up directly in the world, while the two above are asked to work
        // out their own state.
        World::GetInstance()->AddNotification(kRecordReincarnatedBadge);
        recordToDo(kRecordTodayWorkGrowth);
    }

    // The answer replaces the whole record, not only the soul values, so anything changed locally
    // in the record since then is overwritten.
    static void soulStrengthened(User& u, const PacketBase& p) {
        u.record.Load(p, 0);
        recordBadge(NOTIFICATION_SKILL_UPGRADE);
    }

    static void recommendReward(User& u, const PacketBase& p) {
        u.recommenderCount = p.i8(0);
        u.recommendRewardCount = p.i8(1);
        u.recommenderRegistered = p.i8(2);
    }

    static void channel(User& u, const PacketBase& p) { u.chatChannel = p.i32(0); }

    static void blocked(User& u, const PacketBase& p) { u.record.setBlock(p.i8(0), p.i32(1)); }

    static void userSettings(User& u, const PacketBase& p) {
        // The first byte picks the setting and the second is its new value.
        const int8_t kind = p.i8(0);
        if (kind == kRecordSettingDuel) u.record.setDuelTimeSaving(p.i8(1));
        else if (kind == kRecordSettingOnline) u.record.setOnlineMode(p.i8(1));
    }

    static void translation(User& u, const PacketBase& p) { u.record.setTranslationOption(p.i8(0)); }

    static void equipmentHidden(User& u, const PacketBase& p) {
        const int8_t kind = p.i8(0);
        if (kind == kRecordHideHelmet) u.record.setHelmetHidden(p.i8(1));
        else if (kind == kRecordHideShield) u.record.setShieldHidden(p.i8(1));
    }

    // The third byte is not read.
    static void attackMode(User& u, const PacketBase& p) {
        // The three values sit at offsets 0, 1 and 3, so the body must be four bytes long although
        // one of them is skipped.
        u.attackMode = p.i8(0);
        u.autoPotion = p.i8(1);
        u.autoSkill = p.i8(3);
    }

    // The connection has loaded the stored settings from the body already.
    static void clientData(User& u, const PacketBase&) {
        const StoredData* stored = CurrentStoredData();
        // Without stored data the player keeps the modes it has.
        if (!stored) return;
        u.attackMode = stored->GetSettings().attackMode;
        u.autoPotion = stored->GetSettings().autoPotionEnable;
        u.autoSkill = stored->GetSettings().autoSkillEnable;
    }

    static void adsBoost(User& u, const PacketBase& p) {
        u.record.setAdsBoost(p.i32(0), p.i8(4));
        // The flag is kept in the stored data as well as in the record, since
        // World::CheckShowAdsNotification looks at the stored settings and not at the record.
        if (StoredData* stored = CurrentStoredData()) stored->SaveIsAdsBoostOn(p.i8(4));
    }

    // Read as unsigned and kept as signed 16 bits, so 65535 becomes -1.
    static void offlineRegion(User& u, const PacketBase& p) { u.record.setOfflineRegion(int16_t(p.u16(0))); }

    static void scarecrow(User& u, const PacketBase& p) {
        u.record.setScarecrow(int16_t(p.u16(0)), int16_t(p.u16(2)));
    }

    static void attendance(User& u, const PacketBase& p) {
        // Both counts arrive as 32-bit values, but only their low byte is kept: 7 stays 7, while
        // 257 would become 1.
        u.record.setAttendanceDays(int8_t(p.i32(0) & 0xff), int8_t(p.i32(4) & 0xff));
    }

    static void miniAttendance(User& u, const PacketBase& p) { u.record.setMiniAttendanceDay(p.i8(0)); }

    // A kind or difficulty outside the record's room changes nothing.
    static void towerStage(User& u, const PacketBase& p) {
        // The setter refuses a kind it has no room for by returning false, and the message is then
        // only logged.
        if (!u.record.setChallengeClearStage(p.i8(0), p.u16(1)))
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid challenge kind, kind:%d", LOG_SRC, int(p.i8(0)));
    }

    static void rankerKills(User& u, const PacketBase& p) {
        if (!u.record.setRankerKillCount(p.i8(0), p.u16(1)))
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid ranker cut difficulty, difficulty:%d", LOG_SRC,
                       int(p.i8(0)));
    }

    static void kingdomTax(User& u, const PacketBase& p) { u.kingdomTax = p.i64(0); }

    // The world has set the countdowns already.
    static void resetTimes(User&, const PacketBase&) {
        recordBadge(NOTIFICATION_FREE_REINCARNATION);
        recordToDo(kRecordTodayWorkGrowth);
    }

    // Need: the body bytes the row reads; a shorter body changes nothing.
    template <uint16_t Need, Row R>
    static void atLeast(User& u, const PacketBase& p) {
        // Need and the row are template arguments, so each pair becomes a plain function that fits
        // the table without carrying any state. The row is not called at all on a short body, so
        // no field is half updated.
        if (!p.has(0, Need)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short player message, type:%d, size:%d", LOG_SRC, int(p.type()),
                       int(p.bodyLength()));
            return;
        }
        R(u, p);
    }
};

namespace {

using Q = UserRecordRows;
// Each number is the end of the last field the row reads: levelUp ends with four bytes at 32, so
// it needs 36. A row that reads further must raise its number here. The name row asks for 1 and
// checks the rest itself; rows with 0 read nothing from the body.
const Hears<User> kUserRecordHears[] = {
    {GameMessage::UpdateMoneyNotify, &Q::atLeast<25, &Q::money>},
    {GameMessage::CreateUserNameRes, &Q::atLeast<1, &Q::nameCreated>},
    {GameMessage::ChargeEnergyRes, &Q::atLeast<8, &Q::energy>},
    {GameMessage::LevelUpNotify, &Q::atLeast<36, &Q::levelUp>},
    {GameMessage::ReceiveRecommendRewardRes, &Q::atLeast<3, &Q::recommendReward>},
    {GameMessage::ChangeChannelRes, &Q::atLeast<4, &Q::channel>},
    {GameMessage::UpgradeScarecrowRes, &Q::atLeast<4, &Q::scarecrow>},
    {GameMessage::ContentsResetTimeNotify, &Q::atLeast<0, &Q::resetTimes>},
    {GameMessage::ReincarnationRes, &Q::atLeast<uint16_t(PlayerBaseRecord::kSize + 4), &Q::reincarnated>},
    {GameMessage::RequestAttendanceRes, &Q::atLeast<8, &Q::attendance>},
    {GameMessage::UpdateEquipmentHideRes, &Q::atLeast<2, &Q::equipmentHidden>},
    {GameMessage::ChallengeClearStageNotify, &Q::atLeast<3, &Q::towerStage>},
    {GameMessage::BlockStateNotify, &Q::atLeast<5, &Q::blocked>},
    {GameMessage::ChangeOfflineRegionRes, &Q::atLeast<2, &Q::offlineRegion>},
    {GameMessage::StrengthenSoulRes, &Q::atLeast<uint16_t(PlayerBaseRecord::kSize), &Q::soulStrengthened>},
    {GameMessage::MiniAttendanceRewardNotify, &Q::atLeast<1, &Q::miniAttendance>},
    {GameMessage::RankerKillCountNotify, &Q::atLeast<3, &Q::rankerKills>},
    {GameMessage::LoadClientDataRes, &Q::atLeast<0, &Q::clientData>},
    {GameMessage::KingdomTaxNotify, &Q::atLeast<8, &Q::kingdomTax>},
    {GameMessage::ChangeUserSettingsRes, &Q::atLeast<2, &Q::userSettings>},
    {GameMessage::ChangeAdsBoostingRes, &Q::atLeast<5, &Q::adsBoost>},
    {GameMessage::ChangeTranslationOptionRes, &Q::atLeast<1, &Q::translation>},
    {ArenaMessage::ChangeAttackModeRes, &Q::atLeast<4, &Q::attackMode>},
};

}  // namespace

// The table is static, so the span stays valid for as long as the listener index uses it.
// World::buildListeners registers it as "User records".
HearsSpan<User> User::RecordHearing() { return HearsOf(kUserRecordHears); }
