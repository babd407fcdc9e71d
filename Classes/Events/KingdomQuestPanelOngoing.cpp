// The kingdom quest window's ongoing tab: a row per accepted kingdom quest
// with its state, its time left, the reward claim and the complete-now
// purchase.
#include "Classes/App/NetServices.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Events/CastleReads.h"
#include "Classes/Events/KingdomQuestPanel.h"
#include "Classes/Events/KingdomQuestPanelItems.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/OwnedListMailMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/MissionTables.h"

namespace kingdom_ongoing {

// Goes to ShowConfirmAction as the action, together with the mission's data id and the price.
constexpr int8_t kConfirmCompleteNow = 27;
// What a row shows in each of its states.
struct RowLook {
    // The initialisers in updateOngoingList are positional, so the order of these fields must
    // match them.
    bool claimEnabled;
    const char* caption;
    bool greyCaption;
    // Decides more than the label: the complete-now button shows exactly when the time does, and
    // without it no price is worked out.
    bool timeShown;
    float nameY;
};

// The count is tested first, so 0 of 0 gives 0 and 1 of 0 gives 100 without a division by zero. 3
// of 12 gives 25, and 15 of 12 is held at 100.
float progressPercent(int32_t count, int32_t target) {
    if (count <= 0) return 0;
    if (target <= 0) return 100;
    return std::min(100.0f, float(count) / float(target) * 100.0f);
}

}  // namespace kingdom_ongoing

namespace ko = kingdom_ongoing;
namespace kq = kingdom_quest_items;

int64_t KingdomQuestPanel::OngoingPrice(int row) const {
    return row >= 0 && row < kOngoingRows ? ongoingState_[size_t(row)].price : 0;
}

// -1 stands for no running countdown: a row outside the range, or one that is finished, claimable
// or failed.
int32_t KingdomQuestPanel::OngoingSecondsLeft(int row) const {
    return row >= 0 && row < kOngoingRows ? ongoingState_[size_t(row)].secondsLeft : -1;
}

// Rebuilds every row from the mission manager. All rows are hidden first and shown again one by
// one, so a quest that has gone leaves no old row behind, and an early return leaves the rows not
// yet reached hidden.
void KingdomQuestPanel::updateOngoingList() {
    for (size_t i = 0; i < ongoing_.Size() && i < ongoingTexts_.size(); ++i) {
        ongoingTexts_[i].shown = false;
        ongoing_.Reapply(i);
    }
    const MissionManager* missions = castle_reads::missions();
    const CommonData* tables = CurrentTables();
    if (!missions || !tables) return;
    const int64_t now = CurrentServerTime();
    for (int i = 0; i < kOngoingRows && size_t(i) < ongoing_.Size(); ++i) {
        // The row number is the mission's index within its type, and the touch handlers look
        // missions up the same way. An index without a mission keeps its row hidden and the loop
        // goes on.
        const Mission* m = missions->GetByIndex(MISSION_REPEAT_KINGDOM, i);
        if (!m) continue;
        const MissionData* data = m->GetData();
        if (!data) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mission data is null, index: %d", LOG_SRC, i);
            return;
        }
        const KingdomQuestData* quest = GetKingdomQuestData(*tables, m->GetDataId());
        if (!quest) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,KingdomQuest data is null, dataId:%d", LOG_SRC, int(m->GetDataId()));
            return;
        }
        eng::ui::Widget* row = ongoing_.At(size_t(i));
        OngoingState& state = ongoingState_[size_t(i)];
        kq::ItemTexts& texts = ongoingTexts_[size_t(i)];
        // Must stand before the first text is written: its destructor reapplies the row on each
        // return, continue or normal end of the pass below.
        const kq::ShowsTextsOnExit shows(ongoing_, size_t(i));
        texts.shown = true;
        texts.name = castle_reads::text(data->nameAlias);
        const int64_t left = int64_t(m->GetProp().endTime()) - now;
        // The difference is taken in 64 bits and clamped, so a far end time cannot wrap to the
        // other sign when narrowed. An end at 1000 with now at 940 gives 60; now at 1005 gives -5.
        state.secondsLeft = int32_t(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
        if (!kq::FillRankAndRewards(row, *quest, texts)) return;

        const int32_t count = m->GetProp().count();
        const int32_t target = data->repeatCount;
        // The look of a running quest; the branches below replace it for the other states.
        ko::RowLook look{false, "TEXT_ONGOING", false, true, 0.8f};
        texts.percent = ko::progressPercent(count, target);
        texts.bar = TextFormat::Format("%d/%d", count, target);
        // The order matters: rewarded comes before achieved, and achieved before the time check,
        // so a quest achieved in time can still be claimed after its end has passed.
        if (m->IsRewarded()) {
            look = {false, "COMMON_FINISH", true, false, 0.65f};
            texts.percent = 100;
            texts.bar = castle_reads::text("COMMON_FINISH");
        } else if (m->IsAchieved()) {
            look = {true, "RECEIVE_REWARD", false, false, 0.65f};
            // Shows the target on both sides, so a count of 14 for a target of 12 reads "12/12".
            texts.bar = TextFormat::Format("%d/%d", target, target);
        } else if (state.secondsLeft < 0) {
            // Only a negative rest fails the quest; at exactly 0 seconds it still has the running
            // look here.
            look = {false, "TEXT_FAIL", true, false, 0.8f};
            texts.percent = 100;
            texts.bar = castle_reads::text("TEXT_KINGDOM_QUEST_MISSION_FAIL");
        }
        texts.mainOn = look.claimEnabled;
        texts.mainLabel = castle_reads::text(look.caption);
        texts.greyCaption = look.greyCaption;
        texts.timeShown = look.timeShown;
        texts.nameY = look.nameY;
        // Complete-now is offered only while the quest is running, the same condition as for the
        // countdown.
        texts.completeShown = look.timeShown;
        if (!look.timeShown) {
            // Finished, claimable or failed: no countdown and no purchase.
            state.secondsLeft = -1;
            texts.completeOn = false;
            continue;
        }
        state.price = missions->GetKingdomQuestCompleteCostByDataId(m->GetDataId());
        // A running quest without a positive price keeps its complete-now button visible but
        // disabled.
        if (state.price <= 0) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid complete cost: %lld", LOG_SRC,
                       static_cast<long long>(state.price));
            texts.completeOn = false;
            continue;
        }
        texts.completeOn = true;
        texts.price = TextFormat::Format("%lld", static_cast<long long>(state.price));
    }
}

// The light refresh between rebuilds: it rewrites only the time labels and leaves the states, bars
// and prices alone. Without a mission manager it returns true, as there is nothing to rebuild
// from.
bool KingdomQuestPanel::refreshOngoingTimes() {
    const MissionManager* missions = castle_reads::missions();
    if (!missions) return true;
    const int64_t now = CurrentServerTime();
    bool current = true;
    for (int i = 0; i < kTimedOngoingRows && size_t(i) < ongoing_.Size(); ++i) {
        const Mission* m = missions->GetByIndex(MISSION_REPEAT_KINGDOM, i);
        if (!m) continue;
        if (!m->GetData()) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mission data is null, index: %d", LOG_SRC, i);
            break;
        }
        const int64_t left = std::max<int64_t>(0, int64_t(m->GetProp().endTime()) - now);
        if (left > 0) {
            ongoingTexts_[size_t(i)].time =
                TextFormat::Format("%s %s", castle_reads::text("TEXT_LIMIT_TIME"), GameLogic::GetTimeInfo(left));
            // The new string reaches the label only through this call; it touches this one row.
            ongoing_.Reapply(size_t(i));
        } else if (!m->IsRewarded() && !m->IsAchieved()) {
            // Run out unachieved: the rebuild shows it failed.
            current = false;
        }
    }
    return current;
}

// Sends the mission's data id, not the row number, and changes nothing on the panel itself. The
// main button is enabled only in the claimable state set by updateOngoingList.
void KingdomQuestPanel::TouchClaim(int row) {
    const MissionManager* missions = castle_reads::missions();
    const Mission* m = missions ? missions->GetByIndex(MISSION_REPEAT_KINGDOM, row) : nullptr;
    if (m) SendGameRequest(kReceiveMissionRewardReq, m->GetDataId());
}

void KingdomQuestPanel::TouchCompleteNow(int row) {
    // The price stored by the rebuild, the same value its label was formatted from, so the dialog
    // and the button agree.
    const int64_t price = OngoingPrice(row);
    const MissionManager* missions = castle_reads::missions();
    const Mission* m = missions ? missions->GetByIndex(MISSION_REPEAT_KINGDOM, row) : nullptr;
    if (m)
        ShowConfirmAction(ko::kConfirmCompleteNow, m->GetDataId(), price, 0,
                          castle_reads::text("TEXT_COMPLETE_IMMEDIATELY"));
}
