/*
 * Appends a copied ranking entry to a region's record, up to ten; a further one is logged and
 * dropped, changing nothing.
 */
#include "Classes/Guild/GuildOccupation.h"

#include "framework/Base/Log.h"

void GuildOccupation::AddRankingInfo(const ClientGamePacket::GuildOccupationRankingInfo& info) {
    if (int(ranking_.size()) >= kMaxRanking) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,guild occupation ranking full, regionId:%d", LOG_SRC, int(regionId_));
        return;
    }
    ranking_.push_back(std::make_unique<ClientGamePacket::GuildOccupationRankingInfo>(info));
}
