/*
 * Runs the kingdom quest window: a tab of offered quests on cards and a tab of accepted ones. Init
 * builds both sets of items once, and later updates refill them. Quest and mission data are
 * written into text records and the two header strings, which the labels read. cardSlot_ links a
 * card to its quest slot and is filled by updateQuestList, so the level limits, countdowns and
 * accept taps depend on that having run. A once-a-second tick renews the times, and the notices
 * the castle hands on rebuild the lists.
 */
#include "Classes/Events/KingdomQuestPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Events/CastleReads.h"
#include "Classes/Events/KingdomQuestPanelItems.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/MissionTables.h"
#include "platform/engine/ListView.h"

namespace kq = kingdom_quest_items;

int32_t KingdomQuestPanel::getRepeatType(int tab) { return tab == TAB_ONGOING ? MISSION_REPEAT_KINGDOM : 0; }

// Higher ids are better ranks: 1 gives C and 3 gives A. An unknown id gives an empty text rather
// than null, so the result can be used directly.
const char* KingdomQuestPanel::RankLetter(int16_t rankId) {
    switch (rankId) {
        case 1: return "C";
        case 2: return "B";
        case 3: return "A";
        default: return "";
    }
}

// -1 means no slot. The array cannot start zeroed, since 0 is a real slot index.
KingdomQuestPanel::KingdomQuestPanel() { cardSlot_.fill(-1); }

KingdomQuestPanel::~KingdomQuestPanel() = default;

void KingdomQuestPanel::Init(eng::Node* parent) {
    if (rootNode || !parent) return;
    backKeyBlocked = true;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 100);
    const bool englishLook = TextManager::GetInstance()->GetDisplayLanguageType() == TEXT_LANGUAGE_ENGLISH;
    const float headerFont = englishLook ? 20 : 22;
    // AddRow returns the position of the row it adds. Parents and finished nodes are addressed
    // through those kept numbers, so rows can be inserted without recounting.
    std::vector<NodeRow> rows;
    AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 100));
    const int frame = AddRow(rows, NineSliceRow("guild_window1.png", Points(870, 500), {0.5f, 0.46f}, 110).Name("frame"));
    AddRow(rows, NineSliceRow("window_edge.png", Points(870, 500), {0.5f, 0.5f}, 100).Under(frame));
    AddRow(rows, ButtonRow("button_help.png", {0.99f, 1}, 100, [](eng::ui::Button*) { ShowHelp("kingdom_quest", 0.87f, 0, 0); })
                     .Under(frame).Scale(0.9f).Sound(Click::Popup).Name("help"));
    AddRow(rows, NineSliceRow("guild_line.png", Points(840, 7), {0.5f, 0.84f}, 100).Under(frame));
    const auto centre = eng::TextVAlignment::CENTER;
    // Each header box points at the member string it displays; writing that member and calling
    // Refresh is enough to change the label.
    const struct {
        float width, x;
        const char* caption;
        std::string* value;
        const char* name;
    } header[2] = {{170, 0.6f, "LEFT_QUOTA", &quotaText_, "quota"}, {235, 0.845f, "LEFT_TIME", &resetText_, "reset"}};
    for (const auto& h : header) {
        const int box = AddRow(rows, NineSliceRow("guild_titlebox.png", Points(h.width, 38), {h.x, 0.91f}, 100).Under(frame));
        AddRow(rows, LabelRow(h.caption, headerFont, {0.05f, 0.5f}, 100).Under(box).Alias().Anchor(0, 0.5f)
                         .Color(255, 255, 255).Align(eng::TextHAlignment::LEFT, centre));
        // The pointer is copied out because the label's function outlives this loop and the local
        // header array. It points at a member, so it stays good as long as the panel does.
        std::string* value = h.value;
        AddRow(rows, LabelRow(*value, headerFont, {0.95f, 0.5f}, 100).Under(box).Anchor(1, 0.5f)
                         .Color(255, 255, 255).Align(eng::TextHAlignment::RIGHT, centre).Name(h.name)
                         .Text([value] { return *value; }));
    }
    const char* const tabCaptions[2] = {"TEXT_SELECT_QUEST", "TEXT_ONGOING"};
    const char* const titles[2] = {"TEXT_KINGDOM_QUEST", "TEXT_KINGDOM_QUEST_ONGOING"};
    const char* const notices[2] = {"TEXT_KINGDOM_QUEST_DUPLICATE_NOTICE", "TEXT_KINGDOM_QUEST_RESET_NOTICE"};
    int tabButton[2] = {}, tabLabel[2] = {}, page[2] = {};
    for (int t = 0; t < 2; ++t) {
        const std::string s = std::to_string(t);
        // The tag is the tab number that changeTab receives. The second button sits 0.17 lower:
        // 0.8 for tab 0, 0.63 for tab 1.
        tabButton[t] = AddRow(rows, ButtonRow("button_nonselect.png", {-0.09f, 0.8f - 0.17f * float(t)}, 100,
                                              [this](eng::ui::Button* b) { changeTab(b->tag()); })
                                        .Under(frame).Disabled("button_select.png").Size(Points(160, 70)).Tag(t)
                                        .Name("tab" + s));
        tabLabel[t] = AddRow(rows, LabelRow(tabCaptions[t], 26, {0.12f, 0.5f}, 100).Under(tabButton[t]).Alias()
                                       .Anchor(0, 0.5f).Align(eng::TextHAlignment::LEFT, centre));
        page[t] = AddRow(rows, GroupRow(OfParent(1, 1), {0, 0}, 100).Under(frame).Anchor(0, 0).Name("page" + s));
        AddRow(rows, LabelRow(titles[t], 40, {0.03f, 0.92f}, 100).Under(page[t]).Alias().Anchor(0, 0.5f)
                         .Color(247, 178, 57).Outline());
        AddRow(rows, LabelRow(notices[t], 23, {0.5f, -0.04f}, 100).Under(page[t]).Alias().Anchor(0.5f, 0.5f)
                         .Looks(Plain()));
        AddRow(rows, ListRow(Points(847, 390), {0.5f, 0.43f}, 100).Under(page[t]).Anchor(0.5f, 0.5f).Margin(7)
                         .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Name("list" + s));
    }
    const BuiltNodes n = BuildNodes(this, rows, this);
    // Without the frame there is nothing to hang the lists and items on, so building ends here.
    if (!KeepRoot(n[size_t(frame)], true, "kingdom quest window", LOG_SRC)) return;
    tabBar_.SetColours(eng::Color4B(82, 25, 1, 255), eng::Color4B(40, 40, 40, 255));
    for (int t = 0; t < 2; ++t) {
        // Stored before the tab bar is given the page on the next line, and used again by
        // changeTab.
        pages_[size_t(t)] = n[size_t(page[t])];
        tabBar_.Add(dynamic_cast<eng::ui::Button*>(n[size_t(tabButton[t])]), dynamic_cast<eng::Label*>(n[size_t(tabLabel[t])]),
                    pages_[size_t(t)]);
        if (auto* list = n.Get<eng::ui::ListView>("list" + std::to_string(t))) kq::StyleList(list, rootNode);
    }

    cards_.Build(kCards, kq::CardRows([this](eng::ui::Button* b) { TouchAccept(b->tag()); }, cardTexts_));
    ongoing_.Build(kOngoingRows, kq::OngoingRows([this](eng::ui::Button* b) { TouchClaim(b->tag()); },
                                                 [this](eng::ui::Button* b) { TouchCompleteNow(b->tag()); }, ongoingTexts_));
    // The touch handlers know an item only by its button's tag, so each item's buttons get its
    // index. For cards this is the card number, not the quest slot.
    for (size_t i = 0; i < cards_.Size(); ++i) kq::TagButtons(cards_.At(i), int(i));
    for (size_t i = 0; i < ongoing_.Size(); ++i) kq::TagButtons(ongoing_.At(i), int(i));
    cards_.Into(n.Get<eng::ui::ListView>("list0"));
    cards_.Refill(cards_.Size(), nullptr);
    ongoing_.Into(n.Get<eng::ui::ListView>("list1"));
    ongoing_.Refill(ongoing_.Size(), nullptr);
    // No card has a slot yet, so the refresh this sets off passes the cards by.
    changeTab(TAB_OFFERED);
    HidePanel(false);
}

void KingdomQuestPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    // Must come before the tick: refreshCards finds cards through cardSlot_ and relies on the
    // waiting and accepted marks set here. The full second then fills in the countdowns before the
    // window is seen.
    updateList();
    UpdateUi(1.0f);
    setVisible(true);
    touchEnable(false);
}

void KingdomQuestPanel::ShowKingomQuestPanel(bool ongoing) {
    if (!rootNode || isVisible()) return;
    ShowPanel();
    // Passing false does not select the offered tab; the window opens on whichever tab was chosen
    // last. The call has no effect while the window is already visible.
    if (ongoing) changeTab(TAB_ONGOING);
}

void KingdomQuestPanel::UpdateUi(float dt) { updateRefreshTime(dt); }

// Handed on by the castle.
const PanelHear<KingdomQuestPanel> KingdomQuestPanel::kHears[] = {
    {Asked(GameMessage::UpdateMissionNotify),
     [](KingdomQuestPanel& p, const PacketBase&) {
         // A changed mission touches both tabs: it alters the ongoing list, the number of quests
         // left to accept and whether a card counts as accepted.
         p.updateOngoingList();
         p.updateQuestList();
         p.updateQuestLevelLimit();
     }},
    {Asked(GameMessage::KingdomQuestListNotify),
     [](KingdomQuestPanel& p, const PacketBase&) {
         p.updateQuestList();
         // Follows updateQuestList because it finds the cards through the links that call has just
         // rebuilt.
         p.updateQuestLevelLimit();
     }},
    {Asked(GameMessage::ReceiveMissionRewardRes),
     [](KingdomQuestPanel&, const PacketBase&) {
         // This answer and the next one only show a message; neither of them touches the lists.
         ShowToast(castle_reads::text("MSG_SEND_REWARD_TO_MAILBOX"), 0, kq::kMessageSeconds);
     }},
    {Asked(GameMessage::MissionCompleteImmediatelyRes),
     [](KingdomQuestPanel&, const PacketBase&) {
         ShowToast(castle_reads::text("KINGDOM_QUEST_COMPLETE_IMMEDIATELY_SUCCESS"), 0, kq::kMessageSeconds);
     }},
};

PanelHearsSpan KingdomQuestPanel::Hearing() { return PanelHearsOf(kHears); }

void KingdomQuestPanel::changeTab(int tab) {
    // Tells the ids apart before anything changes, so an unknown tab leaves the selection and
    // pages as they were.
    if (tab != TAB_OFFERED && tab != TAB_ONGOING) return;
    tabBar_.Select(tab);
    for (size_t t = 0; t < pages_.size(); ++t)
        if (pages_[t]) pages_[t]->setVisible(int(t) == tab);
    currentTab_ = tab;
    // Forces a tick, so the page just opened does not show times up to a second old.
    UpdateUi(1.0f);
}

void KingdomQuestPanel::updateList() {
    updateQuestList();
    updateOngoingList();
    updateQuestLevelLimit();
}

// Gives -1 both for a card number out of range and for a card without a slot, so callers need a
// single test.
int KingdomQuestPanel::CardSlot(int card) const {
    return card >= 0 && card < kCards ? cardSlot_[size_t(card)] : -1;
}

// Starts from all cards hidden and unlinked, then shows those the slots name. When an error ends
// the loop early, the cards not yet reached stay hidden instead of showing an old quest.
void KingdomQuestPanel::updateQuestList() {
    for (size_t c = 0; c < cards_.Size(); ++c) cards_.At(c)->setVisible(false);
    cardSlot_.fill(-1);
    User* user = castle_reads::player();
    const ContentQuotaManager* quotas = user ? user->GetContentQuotaManager() : nullptr;
    // Without a player or the quota entry no card is shown and the quota text keeps its last
    // value.
    if (!quotas || !quotas->FindContentQuota(CONTENT_QUOTA_KINGDOM_QUEST, 1)) return;
    const MissionManager* missions = castle_reads::missions();
    const int32_t maximum = user->GetKingdomQuestMaxQuota();
    const int32_t accepted = missions ? missions->GetKingdomQuestCount() : 0;
    // The first number is what is left, not what is used: with a maximum of 10 and 3 accepted it
    // reads 7/10.
    quotaText_ = TextFormat::Format("%d/%d", maximum - accepted, maximum);
    Refresh();
    const KingdomQuestManager* quests = castle_reads::kingdomQuests();
    for (int i = 0; i < kCards; ++i) {
        const KingdomQuest* slot = quests ? quests->GetKingdomQuestByIndex(i) : nullptr;
        if (!slot) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,quest is null, index:%d", LOG_SRC, i);
            return;
        }
        // A slot shows on the card its index names; one naming no card is left out.
        const int card = slot->GetProp().slotIndex();
        // The size is checked too, because fewer cards than kCards may have been built.
        if (card < 0 || card >= kCards || size_t(card) >= cards_.Size()) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid slot index, index:%d, slotIndex:%d", LOG_SRC, i, card);
            continue;
        }
        eng::ui::Widget* item = cards_.At(size_t(card));
        kq::ItemTexts& texts = cardTexts_[size_t(card)];
        // Lives until the end of this pass, so the texts set below reach the card whether the pass
        // ends normally, by continue or by return.
        const kq::ShowsTextsOnExit shows(cards_, size_t(card));
        item->setVisible(true);
        // Links the card back to the slot's position: if slot 0 names card 2, cardSlot_[2] becomes
        // 0. Later code must go through CardSlot and not assume the two numbers agree.
        cardSlot_[size_t(card)] = i;
        texts.waiting = slot->GetProp().dataId() == 0;
        // An empty slot has no quest to describe; its countdown to the next quest is written by
        // refreshCards.
        if (texts.waiting) continue;
        const KingdomQuestData* quest = slot->GetQuestData();
        if (!quest) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,kingdom quest data is null, index:%d", LOG_SRC, i);
            return;
        }
        const MissionData* mission = slot->GetMissionData();
        if (!mission) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mission data is null, index:%d", LOG_SRC, i);
            return;
        }
        if (!kq::FillRankAndRewards(item, *quest, texts)) return;
        texts.name = castle_reads::text(mission->nameAlias);
        texts.time = TextFormat::Format(castle_reads::text("TEXT_LIMIT_TIME_HOUR"), quest->deadline);
        texts.count = TextFormat::Format("%s %d/%d", castle_reads::text("TEXT_QUEST_APPLIABLE_COUNT"),
                                         int32_t(slot->GetProp().appliableCount()), quest->quota);
        const int32_t most = user->GetKingdomQuestMaxQuota();
        if (most <= 0) continue;
        bool taken = false;
        // Looks through the player's kingdom missions up to the quota and stops at the first
        // match. With no mission manager the quest counts as not taken.
        for (int j = 0; j < most && missions && !taken; ++j) {
            const Mission* m = missions->GetByIndex(MISSION_REPEAT_KINGDOM, j);
            // Compares with the quest's missionId, not with the slot's dataId.
            taken = m && m->GetDataId() == quest->missionId;
        }
        // Set here without regard to the deadline; the next refreshCards switches mainOn off if
        // the time has run out.
        texts.mainOn = !taken;
        texts.accepted = taken;
    }
}

void KingdomQuestPanel::updateQuestLevelLimit() {
    const KingdomQuestManager* quests = castle_reads::kingdomQuests();
    if (!quests) return;
    const int32_t group = castle_reads::duelGroup();
    for (int c = 0; c < kCards && size_t(c) < cards_.Size(); ++c) {
        // Cards without a slot or without quest data are passed over and keep their texts.
        const KingdomQuest* slot = CardSlot(c) >= 0 ? quests->GetKingdomQuestByIndex(CardSlot(c)) : nullptr;
        const KingdomQuestData* quest = slot ? slot->GetQuestData() : nullptr;
        if (!quest) continue;
        kq::ItemTexts& texts = cardTexts_[size_t(c)];
        // The quest's own league is enough to open it: for league 3, group 2 is locked and group 3
        // is not. TouchAccept applies the same limit.
        texts.locked = group < quest->league;
        if (texts.locked)
            texts.lockLabel = TextFormat::Format(castle_reads::text("TEXT_KINGDOM_QUEST_GRADE_LIMIT"),
                                                 kq::LeagueName(quest->league));
        // There is no ShowsTextsOnExit in this loop, so the changed texts have to be put on the
        // card here.
        cards_.Reapply(size_t(c));
    }
}

void KingdomQuestPanel::updateRefreshTime(float dt) {
    // Called with each frame's time, but the work below waits until a second has gathered.
    if (refresh_.Tick(dt) == 0) return;
    resetText_ = GameLogic::GetTimeInfo(castle_reads::resetCountdown(World::RESET_WEEKLY));
    Refresh();
    refreshCards();
    // When the times alone cannot be renewed, the whole ongoing list is filled again.
    if (!refreshOngoingTimes()) updateOngoingList();
}

void KingdomQuestPanel::refreshCards() {
    const KingdomQuestManager* quests = castle_reads::kingdomQuests();
    const int64_t now = CurrentServerTime();
    for (int c = 0; c < kCards && size_t(c) < cards_.Size(); ++c) {
        // The card's own slot, whatever position it has in the list.
        const KingdomQuest* slot = quests && CardSlot(c) >= 0 ? quests->GetKingdomQuestByIndex(CardSlot(c)) : nullptr;
        if (!slot) continue;
        eng::ui::Widget* item = cards_.At(size_t(c));
        kq::ItemTexts& texts = cardTexts_[size_t(c)];
        const kq::ShowsTextsOnExit shows(cards_, size_t(c));
        // Both values are server seconds, widened before subtracting and held at 0: a slot time of
        // 1000 gives 60 at 940 and 0 at 1005.
        const int64_t left = std::max<int64_t>(0, int64_t(slot->GetProp().slotTime()) - now);
        // For an empty slot the time left runs to its next quest, so the deadline and expiry
        // handling below does not apply.
        if (texts.waiting) {
            kq::ShowWaiting(item, texts, left);
            continue;
        }
        texts.deadline = TextFormat::Format("%s %s", castle_reads::text("TEXT_QUEST_DEADLINE"), GameLogic::GetTimeInfo(left));
        if (left == 0) {
            texts.mainOn = false;
            // An accepted quest is not marked expired when its offer ends, since the player
            // already has it.
            if (!texts.accepted) texts.expired = true;
        } else {
            // Undoes an earlier expiry, so a card given a new offer with time left works again.
            texts.expired = false;
            texts.mainOn = !texts.accepted;
        }
    }
}

void KingdomQuestPanel::TouchAccept(int card) {
    // The tag names a card, so it is turned into the slot first; -1 ends in the error below.
    const int index = CardSlot(card);
    const KingdomQuestManager* quests = castle_reads::kingdomQuests();
    const KingdomQuest* slot = quests && index >= 0 ? quests->GetKingdomQuestByIndex(index) : nullptr;
    if (!slot) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,quest is null, index: %d", LOG_SRC, card);
        return;
    }
    const KingdomQuestData* quest = slot->GetQuestData();
    if (!quest) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,KingdomQuestData is NULL, inded : %d", LOG_SRC, card);
        return;
    }
    const int32_t group = castle_reads::duelGroup();
    const KingdomQuestProperty& p = slot->GetProp();
    // Opens a confirmation by quest id and accepts nothing itself. A tap does nothing when the
    // player's group is below the quest's league, no places remain or the slot is empty.
    if (group >= quest->league && p.appliableCount() > 0 && p.dataId() > 0) ShowCheckKingdomQuestAcceptPanel(p.dataId());
}
