/*
 * Sets up a two-page NPC menu and connects it to the rest of the client. The layout names the
 * entries and their child panels, and the base menu consults the two entry hooks about them.
 * Server answers and the quest link arrive through the hearing table, whose handlers pass the
 * untouched packet to the page it concerns. One index serves as entry number, child number and
 * ActionState value, so all three must keep the same order.
 */
#include "Classes/Shops/PotionShopPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Shops/CraftSkillBookPanel.h"
#include "Classes/Shops/PotionSettingPanel.h"
#include "Server/CommonData/ContentQuotaTables.h"

namespace potion_menu {

constexpr int kHellFields = 3;  // ContentsType CONTENTS_FIELD_HELL
constexpr int kSystemMessage = 0;
constexpr float kMessageSeconds = 0.85f;

// Position matters in both lists: index 0 is the deck page and index 1 the skill-book page,
// matching kPotionDeck and kSkillBook. Reordering one list alone would open or notify the wrong
// page.
NpcMenuPanel::Layout layout() {
    NpcMenuPanel::Layout l;
    l.background = "bg_potion.png";
    l.npcId = PotionShopPanel::kNpcId;
    l.backZ = 100;
    l.entries = {{"GROCERY_SHOP_ACTION_POTION", false, {}}, {"GROCERY_CRAFT_ACTION_SKILL_BOX", false, {}}};
    l.children = {ChildPanel<PotionSettingPanel>("potionDeck"), ChildPanel<CraftSkillBookPanel>("skillBook")};
    return l;
}

}  // namespace potion_menu

namespace pm_ = potion_menu;

PotionShopPanel::PotionShopPanel() : NpcMenuPanel(pm_::layout()) {}

// Without loaded game data the skill-book entry stays hidden, while the deck entry shows
// regardless.
bool PotionShopPanel::entryShown(int i) const {
    if (i != kSkillBook) return true;
    const CommonData* data = GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
    return data && IsContentsAvailable(*data, ContentsType(pm_::kHellFields));
}

// A missing user or upgrade manager counts as no need for skill books, so the player gets the
// toast and a refusal. Whichever entry is asked for, its child page must also exist.
bool PotionShopPanel::entryAllowed(int i) {
    if (i == kSkillBook) {
        const User* user = World::CurrentUser();
        const SkillUpgradeManager* upgrades = user ? user->GetSkillUpgradeManager() : nullptr;
        if (!upgrades || !upgrades->SkillBookIsNeeded()) {
            ShowToast(TextFor("SKILL_BOOK_NOT_AVAILABLE"), pm_::kSystemMessage,
                      pm_::kMessageSeconds);
            return false;
        }
    }
    if (Child(i)) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,potion shop entry without its page, entry:%d", LOG_SRC, i);
    return false;
}

void PotionShopPanel::ShowPanel() {
    // A repeated call while visible ends here, so it cannot restart the tutorial or change the
    // page.
    if (!IsBuilt() || isVisible()) return;
    NpcMenuPanel::ShowPanel();
    SetWorldShopCurrencyFrame(ShopCurrencyFrame::Potion);
    const StoredData* stored = CurrentStoredData();
    // Without stored data the tutorial is skipped and the menu stays as the base left it.
    if (stored && !stored->IsTutorialDone(kTutorialType)) {
        changeActionState(kPotionDeck);
        ShowTutorialOfType(kTutorialType);
    }
}

void PotionShopPanel::backPressed() {
    // Decided before the shop may close: nothing of it is touched after.
    StoredData* stored = CurrentStoredData();
    const bool upload = stored && stored->IsChanged();
    NpcMenuPanel::backPressed();
    if (!upload) return;
    // With no current channel the upload request is simply not sent.
    if (GameChannel* channel = CurrentGameChannel()) SendSaveClientDataReq(*channel);
}

void PotionShopPanel::leaveMenu() {
    SetWorldCurrencyFrame(CurrencyFrame::Lobby);
    PanelManager::GetInstance()->HidePanel(PanelType::PotionShopPanel);
    const uint8_t shown = 1;
    PostClientEvent(ClientEvent::PartyPanelVisibilityEvent, &shown, 1);
}

// The potion answers reach the decks, the craft answer the skill books;
// the quest link opens the decks.
const PanelHear<PotionShopPanel> PotionShopPanel::kHears[] = {
    {ByController(GameMessage::BuyPotionRes), &PotionShopPanel::onDecks},
    {ByController(GameMessage::SellPotionRes), &PotionShopPanel::onDecks},
    {ByController(GameMessage::ChangePotionDeckRes), &PotionShopPanel::onDecks},
    {ByController(GameMessage::ClearPotionDeckRes), &PotionShopPanel::onDecks},
    {ByHud(GameMessage::ExchangeCraftItemRes), &PotionShopPanel::onCrafted},
    {Asked(ClientEvent::RandomQuestGoEvent), &PotionShopPanel::onRandomQuestGo},
};

PanelHearsSpan PotionShopPanel::Hearing() { return PanelHearsOf(kHears); }

void PotionShopPanel::onDecks(const PacketBase& packet) {
    PassToChild(kPotionDeck, packet);
}

void PotionShopPanel::onCrafted(const PacketBase& packet) {
    PassToChild(kSkillBook, packet);
}

// The page is switched first, then the same packet goes on, so the deck panel can handle the quest
// event itself.
void PotionShopPanel::onRandomQuestGo(const PacketBase& packet) {
    changeActionState(kPotionDeck);
    onDecks(packet);
}
