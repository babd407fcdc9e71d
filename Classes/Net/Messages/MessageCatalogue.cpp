/*
 * Builds the message table of a connection by adding its groups' rows one group after another. The
 * game and arena connections have separate tables, and a group takes effect only once its rows
 * function is called here. The result is true only if no group was refused.
 */
#include "Classes/Net/Messages/MessageCatalogue.h"

#include "framework/Network/MessageTable.h"

bool AddGameMessages(MessageTable& table) {
    bool ok = true;
    // Add stands left of && so that it runs even when an earlier group failed. Written the other
    // way round, the first false would skip the groups after it.
    ok = table.Add(LoginMessageRows()) && ok;
    ok = table.Add(MoneyPotionMessageRows()) && ok;
    ok = table.Add(DuelQueueMessageRows()) && ok;
    ok = table.Add(NameDataMessageRows()) && ok;
    ok = table.Add(PrivateStoreMessageRows()) && ok;
    ok = table.Add(ProgressRankingMessageRows()) && ok;
    ok = table.Add(FriendChatMessageRows()) && ok;
    ok = table.Add(OwnedListMailMessageRows()) && ok;
    ok = table.Add(ShopCouponMessageRows()) && ok;
    ok = table.Add(CraftingMessageRows()) && ok;
    ok = table.Add(RegionMessageRows()) && ok;
    ok = table.Add(RaidMessageRows()) && ok;
    ok = table.Add(PetCostumeMessageRows()) && ok;
    ok = table.Add(EquipmentGrowthMessageRows()) && ok;
    ok = table.Add(RandomStoreMessageRows()) && ok;
    ok = table.Add(GuildMembershipMessageRows()) && ok;
    ok = table.Add(GuildManagementMessageRows()) && ok;
    ok = table.Add(EquipmentTransformMessageRows()) && ok;
    ok = table.Add(StampHuntingMessageRows()) && ok;
    ok = table.Add(RaidAuctionMessageRows()) && ok;
    ok = table.Add(ClientDataMessageRows()) && ok;
    ok = table.Add(PartyMessageRows()) && ok;
    ok = table.Add(KingdomQuestMessageRows()) && ok;
    return ok;
}

bool AddArenaMessages(MessageTable& table) {
    bool ok = true;
    ok = table.Add(ArenaConnectionMessageRows()) && ok;
    ok = table.Add(ArenaBattleMessageRows()) && ok;
    return ok;
}
