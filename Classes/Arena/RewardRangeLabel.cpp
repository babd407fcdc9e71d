/*
 * Words each reward row's range by its own kind, the kind of the row before it and the language.
 */
#include "Classes/Arena/RewardRangeLabel.h"

#include "Classes/App/TextManager.h"
#include "framework/Base/TextFormat.h"

std::string RewardRangeText(RewardRange kind, RewardRange previous, int lower, int upper, bool english) {
    const TextManager* tm = TextManager::GetInstance();
    if (kind == RewardRange::Rank) {
        if (english) return TextFormat::Format("Rank %d~%d", lower, upper);
        return TextFormat::Format("%d~%d%s", lower, upper, tm->GetTextData("RANK_INFO"));
    }
    const std::string rate = tm->GetTextData("RANKING_HIGE_RATE");
    if (previous == RewardRange::Percent) return TextFormat::Format("%s %d~%d%%", rate, lower, upper);
    if (english) return TextFormat::Format("%d~%s %d%%", lower, rate, upper);
    return TextFormat::Format("%d%s~%s %d%%", lower, tm->GetTextData("RANK_INFO"), rate, upper);
}

// Rows ending at rank 100, 5% and 10% begin at 1, 101 and 6. The text must be built before Pass
// overwrites the previous bound and kind.
std::string RewardRangeWalk::Label(RewardRange kind, int upper) {
    std::string text = RewardRangeText(kind, previous_, previousUpper_ + 1, upper, english_);
    Pass(kind, upper);
    return text;
}
