// Arena connection: battle notifications (entering, creatures, skills, moves, potions, pets).
#include <algorithm>
#include <cstring>

#include "Classes/Net/DailyService.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/BattleRecords.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/PanelService.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

constexpr int8_t kBattleGameTypeDungeon = 11;  // GameType
constexpr int kBattleQuestUseEmoticon = 16;    // RANDOM_QUEST_USE_EMOTICON
constexpr int kBattleQuestUsePotion = 18;      // RANDOM_QUEST_USE_POTION
// The leave notifications always carry ten slots.
constexpr int kBattleLeaveSlots = 10;

// The counts are checked on their own and at full width before anything is
// read: a 16-bit product would let a short body pass for a long list.
bool battleEnterRegion(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    // GameReceiverOf has already logged the mismatch, so the hook only stops; nothing is handed
    // on.
    if (!g) return false;
    long length = long(c.packet.bodyLength());
    // Both counts lie inside the 11-byte header, so a shorter body is refused before either is
    // read.
    if (length < long(RegionBattleRecord::kHeaderSize)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid body, packetBodySize:%d, receivedBodySize:%d", ROW_LOG_SRC(c),
                   -4, int(length));
        // The row has no Unwait of its own, so both rejections and the success path must end the
        // response wait themselves.
        g->HideResponseWaiting();
        return false;
    }
    RegionBattleRecord battle(c.packet);
    long users = long(battle.heroCount()) + long(battle.enemyCount());
    // Refuses negative counts, more than 75 users together, and any length other than 11 + 435 x
    // users: 2 heroes and 3 enemies need 11 + 2175 = 2186 bytes. The sizes logged below leave out
    // the header, and when only the 75 limit is broken they can be equal.
    if (!battle.fits()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid body size, expectedBodySize:%d, bodySize:%d", ROW_LOG_SRC(c),
                   int(users * long(BattleUserInfo::kSize)), int(length - long(RegionBattleRecord::kHeaderSize)));
        g->HideResponseWaiting();
        return false;
    }
    // For a dungeon the panels are hidden and the currency frame is reset before the world and the
    // controller get the battle.
    if (battle.gameType() == kBattleGameTypeDungeon) {
        g->Panels().HideAllPanel();
        g->Panels().SetCurrencyFrameDefaultLobby();
    }
    // From here on the counts match the body, so a RegionBattleRecord made from this packet yields
    // its users instead of empty ones. The row names no receivers, so the hook does the handing
    // on.
    g->ToWorld(c.packet);
    g->ToController(c.packet);
    g->HideResponseWaiting();
    // Reached only by an accepted battle; a rejected one leaves this panel as it was.
    g->Panels().HidePanel(PanelType::ConfirmActionPanel);
    return true;
}

// The count of a leave list held to its ten slots, so no receiver reads
// past them; the list goes on with the count it can use.
void battleLeaveList(RowCall& c, size_t countOffset, bool toWorld) {
    // The count is corrected in a copy, and the received packet stays as it came. The buffer has
    // the size of the larger list, the raid's 82 bytes; the region's 26 fit in it, and n keeps the
    // length actually received for the packet handed on.
    uint8_t body[RaidUserLeaveRecord::kSize] = {};
    size_t n = std::min(c.packet.bodyLength(), sizeof body);
    c.packet.copy(0, body, n);
    int count = c.packet.i16(countOffset);
    if (count < 0 || count > kBattleLeaveSlots) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid user count:%d", ROW_LOG_SRC(c), count);
        // A count of 12 is held to 10 and one of -3 to 0. The list is still delivered, since
        // dropping it would keep users who left in the battle.
        int16_t held = int16_t(std::clamp(count, 0, kBattleLeaveSlots));
        // Written back low byte first, the order the records read: 10 becomes the bytes 10 and 0.
        body[countOffset] = uint8_t(held);
        body[countOffset + 1] = uint8_t(held >> 8);
    }
    PacketBase decoded(c.packet.type(), body, n);
    // The world is served before the controller, as in battleEnterRegion.
    if (toWorld) c.receiver.ToWorld(decoded);
    c.receiver.ToController(decoded);
}

// The count follows a four-byte value, hence offset 4, and only the controller gets this list.
bool battleRegionUserLeave(RowCall& c) {
    battleLeaveList(c, 4, false);
    return true;
}

// Here the count opens the body, hence offset 0, and the world gets the list too.
bool battleRaidUserLeave(RowCall& c) {
    battleLeaveList(c, 0, true);
    return true;
}

// The row itself delivers the emoticon to the controller; this hook only adds the quest progress.
// Without a game receiver the progress is skipped and the hook still returns true.
bool battleEmoticon(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->Daily().AchieveRandomQuest(kBattleQuestUseEmoticon, 0);
    return true;
}

bool battleUsePotion(RowCall& c) {
    UsePotionRecord used;
    used.Load(c.packet);
    // The potion id comes from the slot content that starts at byte 3 of the 7-byte body, and goes
    // along as the quest's second argument, where battleEmoticon passes 0.
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->Daily().AchieveRandomQuest(kBattleQuestUsePotion, used.content().potionId());
    return true;
}

// Codes 1 and 124 share one alias, so the player can't tell them apart by the text.
constexpr FailCode kUsePotionFailCodes[] = {
    {1, "ERROR_USE_POTION_FAIL_NOT_AVAILABLE"},
    {124, "ERROR_USE_POTION_FAIL_NOT_AVAILABLE"},
};
constexpr FailCode kUsePetFailCodes[] = {
    {133, "ERROR_USE_PET_FAIL_NOT_AVAILABLE"},
};
constexpr FailCode kReviveFailCodes[] = {
    {140, "SYSTEM_MSG_PHOENIX_FEATHER_NOT_ENOUGH"},
    {141, "SYSTEM_MSG_TARGET_CANNOT_REVIVE"},
    {142, "SYSTEM_MSG_REVIVE_COUNT_LIMIT_OVER"},
};
// Its row uses Unlisted::ErrorCodeText, so the empty alias below does not serve this table's other
// codes, unlike those of the three tables above.
constexpr FailCode kOnlineUserDetailFailCodes[] = {
    {1150, "ERROR_REQUEST_DUEL_FAIL_TARGET_NOT_ONLINE"},
};
// Any other code of these looks up the empty alias, and shows the text
// manager's answer for a missing one.
constexpr const char* kBattleEmptyAlias = "";

}  // namespace

MessageRowSpan ArenaBattleMessageRows() {
    using namespace ArenaMessage;
    // Static storage keeps the rows alive after the function returns, as the span handed out
    // needs. The fixed sizes repeat those of the records in BattleRecords.h and must change with
    // them: 439 = 4 + 435 for a region user, 4698 = 348 + 10 x 435 for the raid's boss and users,
    // 858 = 2 x 429 for a duel's sides.
    static constexpr MessageRow kRows[] = {
        // 11 + 435 x (heroes + enemies); its own checks.
        S2C(EnterRegionBattleNotify).AnyBody().Hook(battleEnterRegion),
        S2C(RegionUserEnterNotify).Fixed(439).ToWorld().ToController(),
        S2C(RegionUserLeaveNotify).Fixed(26).Hook(battleRegionUserLeave),
        S2C(EnterRaidBattleNotify).Fixed(4698).ToWorld().ToController().Unwait(),
        S2C(RaidUserEnterNotify).Fixed(435).ToWorld().ToController(),
        S2C(RaidUserLeaveNotify).Fixed(82).Hook(battleRaidUserLeave),
        S2C(EnterDuelBattleNotify).Fixed(858).ToWorld().ToController().Unwait(),
        S2C(PlayInfoNotify).Fixed(27).ToWorld().ToController(),
        S2C(ChangeCreatureStateNotify).Fixed(4).ToWorld().ToController(),
        S2C(SkillNotify).Fixed(48).ToController(),
        S2C(SkillFail).Fixed(2).ToController(),
        S2C(EffectNotify).Fixed(10).ToController(),
        S2C(MoveNotify).Fixed(12).ToWorld().ToController(),
        S2C(EmoticonNotify).Fixed(4).ToController().Hook(battleEmoticon),
        S2C(UsePotionRes).Fixed(7).ToWorld().ToController().Hook(battleUsePotion),
        S2C(UsePotionFail).Fixed(2).ErrorCode()
            .FailCodes(Fails(kUsePotionFailCodes, Unlisted::FixedAlias, kBattleEmptyAlias)),
        S2C(ChangeAttackModeRes).Fixed(4).Received().ToWorld().ToController(),
        S2C(ChangeAttackModeFail).Fixed(2).ErrorCode(),
        S2C(LevelUpNotify).Fixed(4).ToController(),
        S2C(CreatureEquipmentChangedNotify).Fixed(8).Received().ToWorld().ToController(),
        S2C(HpInfoNotify).Fixed(27).ToWorld().ToController(),
        S2C(UsePetRes).Fixed(6).ToWorld().ToController(),
        S2C(UsePetFail).Fixed(10).ErrorCode()
            .FailCodes(Fails(kUsePetFailCodes, Unlisted::FixedAlias, kBattleEmptyAlias)),
        S2C(PetChangedNotify).Fixed(11).ToWorld().ToController(),
        S2C(ReviveRes).Fixed(4).ToController(),
        S2C(ReviveFail).Fixed(2).ErrorCode()
            .FailCodes(Fails(kReviveFailCodes, Unlisted::FixedAlias, kBattleEmptyAlias)),
        S2C(GetOnlineUserDetailRes).Fixed(482).ToController().Unwait(),
        S2C(GetOnlineUserDetailFail).Fixed(2).Inalid().Unwait().ErrorCode()
            .FailCodes(Fails(kOnlineUserDetailFailCodes, Unlisted::ErrorCodeText)),
    };
    return RowSpan(kRows);
}
