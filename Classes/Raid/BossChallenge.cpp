/*
 * Fills the list of cleared boss stages from two messages: the login answer adds the defeated
 * bosses it lists, and a later clear notice adds one stage. Both go through Add, so a stage
 * reported twice is stored twice.
 */
#include "Classes/Raid/BossChallenge.h"

#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "framework/Base/PacketBase.h"

namespace {

// BossChallengeClearNotify: the stage, then the cleared flag.
constexpr size_t kBossChallengeClearedAt = 2;

}  // namespace

void BossChallenge::cleared(const PacketBase& p) {
    // A body under three bytes or a zero flag adds nothing.
    if (!p.has(0, kBossChallengeClearedAt + 1) || p.i8(kBossChallengeClearedAt) == 0) return;
    Add(BossChallengeProperty(p.i16(0)));
}

void BossChallenge::loggedIn(const PacketBase& p) {
    LoginRecord login(p);
    for (int i = 0, n = login.defeatedBossCount(); i < n; ++i) Add(BossChallengeProperty(login.defeatedBoss(i)));
}

const Hears<BossChallenge> BossChallenge::kHears[] = {
    {GameMessage::ConnectServerRes, &BossChallenge::loggedIn},
    {GameMessage::BossChallengeClearNotify, &BossChallenge::cleared},
};

HearsSpan<BossChallenge> BossChallenge::Hearing() { return HearsOf(kHears); }
