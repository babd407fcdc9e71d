/*
 * Lists the dungeon passes found in the inventory as slots, details the selected one, and offers
 * to enter with it or, once it has expired, to remove it. Data flows from the inventory into
 * slots_, from the selected slot into view_, and from both to the nodes, whose rows read them
 * through lambdas on Refresh. UpdateUi works out which passes have expired and the selection reads
 * that flag, so the order is list, then UpdateUi, then select.
 */
#include "Classes/Raid/DungeonEntrancePanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/CraftingMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Raid/ContentEntries.h"
#include "Classes/Social/BattleGroup.h"
#include "Server/CommonData/RaidTables.h"

namespace dungeon_entrance {

constexpr int8_t kPassItemType = 9;
constexpr int8_t kFeatherItemType = 3;
constexpr int16_t kFeatherId = 4100;
constexpr int8_t kDungeonQuotaSub = 1;
constexpr int8_t kConfirmDungeon = 28;
constexpr float kMessageSeconds = 0.85f;
const eng::Color3B kCream(255, 251, 217);
const eng::Color3B kExpired(255, 85, 77);
const eng::Color3B kWhite(255, 255, 255);

User* player() { return World::CurrentUser(); }
// Gives null for an id of 0 or less, which is how an empty slot, with passId 0, ends up without a
// row.
const DungeonPassData* passRow(int32_t id) {
    const CommonData* data = GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
    return data && id > 0 ? GetDungeonPassDataByDataId(*data, int16_t(id)) : nullptr;
}
const ContentQuota* dungeonQuota() {
    const ContentQuota* q = FindPlayerQuota(CONTENT_QUOTA_ENTER_DUNGEON, kDungeonQuotaSub);
    if (!q) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,quota data is null, subtype:%d", LOG_SRC, int(kDungeonQuotaSub));
    return q;
}

}  // namespace dungeon_entrance

namespace de = dungeon_entrance;

void DungeonEntrancePanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    const int lang = TextManager::GetInstance()->GetLanguageType();
    const int display = TextManager::GetInstance()->GetDisplayLanguageType();
    const bool japanese = lang == TEXT_LANGUAGE_JAPANESE;
    // The title and value columns shift with the language: display language 0 puts them at 0.07
    // and 0.30, otherwise Japanese uses 0.10 and 0.31 and the rest 0.25 and 0.40.
    const float titleX = display == 0 ? 0.07f : japanese ? 0.10f : 0.25f;
    const float valueX = display == 0 ? 0.30f : japanese ? 0.31f : 0.40f;
    // Stands on the enter button until updateDungeonPassList finds a quota and replaces it with
    // the counts.
    view_.quota = TextFor("TEXT_ENTER_DUNGUEON");
    // AddRow returns the row's index, which later rows pass to Under, so a parent has to be added
    // before its children. The same indexes find the built nodes after BuildNodes.
    std::vector<NodeRow> rows;
    const int root = AddRow(rows, GroupRow(VisibleSize(), {0, 0}, 0));
    AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 0).Under(root));
    const int window = AddRow(rows, NineSliceRow("popup_window1.png", Points(900, 540), {0.5f, 0.5f}, 1).Under(root)
                                        .Name("window"));
    AddRow(rows, NineSliceRow("window_edge2.png", Points(902, 542), {0.5f, 0.5f}, 2).Under(window));
    const int inner = AddRow(rows, NineSliceRow("public_window03.png", Points(875, 405), {0.5f, 0.55f}, 1).Under(window));
    const int title = AddRow(rows, SpriteRow("ticket_title.png", {0.5f, 1}, 3).Under(window));
    AddRow(rows, LabelRow("TEXT_PARTY_DUNGEON", japanese ? 30 : 40, {0.5f, 0.5f}, 1).Under(title).Alias()
                     .Color(de::kCream).Outline());
    AddRow(rows, NineSliceRow("equipment_windowline.png", Points(790, 3), {0.5f, 0.52f}, 1).Under(inner));
    std::vector<int> slotRows;
    for (int j = 0; j < kSlots; ++j) {
        // Slots sit 165 apart starting at 28, so slot 1 is at 193.
        const int frame = AddRow(rows, SpriteRow("dungeon_window3.png", {0, 0.76f}, 1).Under(inner).Anchor(0, 0.5f)
                                           .Offset(28 + 165.0f * float(j), 0));
        // The Shown lambdas keep this address for as long as the nodes live, so the elements of
        // slots_ must stay where they are.
        const PassSlot* slot = &slots_[size_t(j)];
        // The tag carries the slot index to the touch handler, which hands it to select.
        const int button = AddRow(rows, ButtonRow("dungeon_window1.png", {0.5f, 0.5f}, 1).Under(frame).Tag(j)
                                            .Name("slot" + std::to_string(j)).Shown([slot] { return slot->shown; })
                                            .Acts([this](eng::ui::Button* b) {
                                                if (!b) return;
                                                select(b->tag());
                                                UpdateUi(1.0f);
                                            }));
        slotRows.push_back(button);
        AddRow(rows, SpriteRow("dungeon_ticket.png", {0.5f, 0.5f}, 1).Under(button).Name("ticket"));
        AddRow(rows, SpriteRow("dungeon_window2.png", {0.5f, 0.5f}, 2).Under(button).Hidden().Name("expired")
                         .Shown([slot] { return slot->covered; }));
        AddRow(rows, SpriteRow("dungeon_glow.png", {0.5f, 0.5f}, 3).Under(button).Hidden().Name("glow")
                         .Shown([slot] { return slot->glowing; }));
        AddRow(rows, SpriteRow("pvp_platinum.png", {0.15f, 0.87f}, 4).Under(button).Scale(0.3f).Name("league"));
    }
    // Shared by the name, the four titles and the four values, so the whole detail block appears,
    // hides and changes colour together.
    auto details = [this] { return view_.details; };
    auto detailLook = [this] { return view_.detailLook; };
    AddRow(rows, LabelRow("", 35, {0.5f, 0.45f}, 2).Under(inner).Color(de::kCream).Outline().Name("name")
                     .Text([this] { return view_.name; }).Shown(details).LookOf(detailLook));
    AddRow(rows, LabelRow("TEXT_DUNGEON_ACQUIRE_INFO_DESC", 28, {0.5f, 0.43f}, 2).Under(inner).Alias()
                     .Color(de::kCream).Outline().Hidden().Name("hint").Shown([this] { return view_.hint; }));
    const char* titles[4] = {"POPUP_SCARECROW_SUB_TITLE", "TEXT_PEOPLE_COUNT", "DUEL_LEAGUE_GRADE", "TEXT_EXPIRE_TIME"};
    for (int i = 0; i < 4; ++i) {
        // The four lines stand at 0.33, 0.25, 0.17 and 0.09, in the order updateSelectDungoen
        // fills values: description, party size, league, time left.
        const float y = 0.33f - 0.08f * float(i);
        AddRow(rows, LabelRow(titles[i], 25, {titleX, y}, 2).Under(inner).Alias().Looks(Plain().Anchor(0, 0.5f))
                         .Name("title" + std::to_string(i)).Shown(details).LookOf(detailLook));
        AddRow(rows, LabelRow("", 25, {valueX, y}, 2).Under(inner).Looks(Plain().Anchor(0, 0.5f))
                         .Name("value" + std::to_string(i)).Text([this, i] { return view_.values[i]; }).Shown(details)
                         .LookOf(detailLook));
    }
    // The field id is read when the button is touched, so it belongs to the pass selected at that
    // moment.
    AddRow(rows, ButtonRow("icon_material.png", {0.77f, 0.12f}, 2).Under(inner).Name("reward")
                     .Shown([this] { return view_.reward; })
                     .Acts([this](eng::ui::Button*) { ShowRandomProbInfoPanel("dungeon_reward", selectedFieldId_); }));
    // Each touch flips the tip; touching the tip itself only closes it. Both change view_ first
    // and then call Refresh to bring the change to the nodes.
    const int box = AddRow(rows, ButtonRow("feather_window2.png", {0.9f, 0.18f}, 2).Under(inner).Sound(Click::Popup)
                                     .Name("featherBox").Acts([this](eng::ui::Button*) {
                                         view_.featherTip = !view_.featherTip;
                                         Refresh();
                                     }));
    AddRow(rows, SpriteRow("feather_edge1.png", {0.5f, 0.5f}, 1).Under(box));
    auto feather = [this] { return view_.feather; };
    AddRow(rows, SpriteRow("feather.png", {0.5f, 0.5f}, 2).Under(box).Name("feather").Shown(feather));
    AddRow(rows, LabelRow("", 30, {0.7f, 0.3f}, 3).Under(box).Looks(Plain()).Name("featherCount")
                     .Text([this] { return view_.featherCount; }).Shown(feather));
    const int tip = AddRow(rows, ButtonRow("chatting_channelbox.png", {0.5f, 0.5f}, 5).Under(box).Size(Points(360, 110))
                                     .Anchor(1, 0).Sound(Click::Popup).Hidden().Name("featherTip")
                                     .Shown([this] { return view_.featherTip; })
                                     .Acts([this](eng::ui::Button*) {
                                         view_.featherTip = false;
                                         Refresh();
                                     }));
    AddRow(rows, LabelRow("HELP_DUNGEON_DESC_07", 20, {0.5f, 0.5f}, 1).Under(tip).Alias().Looks(Plain())
                     .Box(OfParent(0.9f, 0.8f)).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER));
    // Enter and remove share the bottom centre of the window. updateSelectDungoen sets their two
    // flags to opposite values, so they don't cover each other.
    const int enterButton = AddRow(rows, ButtonRow("public_button6.png", {0.5f, 0}, 3).Under(window)
                                             .Size(Points(200, 74)).Anchor(0.5f, 0).Offset(0, 17).Name("enter")
                                             .Shown([this] { return view_.enter; })
                                             .Enabled([this] { return view_.enterEnabled; })
                                             .Acts([this](eng::ui::Button*) { enter(); }));
    AddRow(rows, LabelRow("COMMON_ENTRANCE", 25, {0.5f, 0.7f}, 1).Under(enterButton).Alias().Looks(Plain()));
    AddRow(rows, LabelRow("", 20, {0.5f, 0.3f}, 1).Under(enterButton).Looks(Plain()).Name("quota")
                     .Text([this] { return view_.quota; }));
    const int removeButton = AddRow(rows, ButtonRow("public_button14.png", {0.5f, 0}, 3).Under(window)
                                              .Size(Points(200, 70)).Anchor(0.5f, 0).Offset(0, 18).Name("remove")
                                              .Shown([this] { return view_.remove; })
                                              .Acts([this](eng::ui::Button*) {
                                                  if (selected_ < 0 || selected_ >= kSlots) return;
                                                  const PassSlot& s = slots_[size_t(selected_)];
                                                  // An empty slot has nothing to sell. Otherwise one
                                                  // piece of this exact item is sold by its instance
                                                  // number, and the answer comes back to onPassBought,
                                                  // which rebuilds the slots.
                                                  if (s.passId > 0)
                                                      SendGameRequest(kSellGroceryReq, s.itemNo, int32_t(1));
                                              }));
    AddRow(rows, LabelRow("COMMON_TEXT_REMOVE", 25, {0.5f, 0.5f}, 1).Under(removeButton).Alias().Looks(Plain()));
    AddRow(rows, ButtonRow("button_exit.png", {1, 1}, 10).Under(window).Sound(Click::Popup).Closes().Name("close"));
    AddRow(rows, ButtonRow("button_help.png", {0.93f, 1}, 11).Under(window).Sound(Click::Popup).Name("help")
                     .Acts([](eng::ui::Button*) { ShowHelp("dungeon", 1.0f, 0, 0); }));
    // Appears only when no entries remain, and holds the countdown to the next reset.
    const int left = AddRow(rows, NineSliceRow("quest_box3.png", japanese ? Points(225, 40) : Points(168, 33),
                                               japanese ? eng::Vec2(0.87f, 0.92f) : eng::Vec2(0.8f, 0.1f), 4)
                                      .Under(window).Name("leftTime").Shown([this] { return view_.leftTime; }));
    NodeRow leftLabel = LabelRow("LEFT_TIME", japanese ? 18 : 17, {japanese ? 0.04f : 0.225f, 0.5f}, 1).Under(left)
                            .Alias().Looks(Plain());
    NodeRow countdown = LabelRow("", japanese ? 18 : 17, {japanese ? 0.44f : 0.68f, 0.5f}, 1).Under(left)
                            .Looks(Plain()).Name("countdown").Text([this] { return view_.countdown; });
    // Anchored at the left edge, so 0.04 and 0.44 mark where the Japanese texts begin.
    if (japanese) {
        leftLabel.Anchor(0, 0.5f);
        countdown.Anchor(0, 0.5f);
    }
    AddRow(rows, leftLabel);
    AddRow(rows, countdown);
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[size_t(root)];
    window_ = n[size_t(window)];
    // Ticket and league sprites are kept because their pictures change with each pass through
    // setFrame, not through a row's lambda. A slot whose button wasn't built keeps its pointers
    // unset, and updateDungeonPassList tests them before use.
    for (int j = 0; j < kSlots; ++j) {
        PassSlot& s = slots_[size_t(j)];
        s.button = dynamic_cast<eng::ui::Button*>(n[size_t(slotRows[size_t(j)])]);
        if (!s.button) continue;
        s.ticket = FindNamed<eng::Sprite>(s.button, "ticket");
        s.league = FindNamed<eng::Sprite>(s.button, "league");
    }
    HidePanel(false);
}

// The order matters: the list clears the expired flags, UpdateUi sets them again from the server
// time, and select then reads them to choose between enter and remove. Does nothing if Init built
// no window.
void DungeonEntrancePanel::ShowPanel() {
    if (!window_) return;
    updateDungeonPassList();
    UpdateUi(1.0f);
    select(0);
    setVisible(true);
    touchEnable(true);
}

// An index out of range keeps the current selection. An empty slot within range is accepted and
// leads to the hint in place of the details.
void DungeonEntrancePanel::select(int index) {
    if (index < 0 || index >= kSlots) return;
    selected_ = int8_t(index);
    updateSelectDungoen(index);
}

// Refills the slots in inventory order. j moves on only for a pass that has a table row, so there
// are no gaps: a pass, another item, a pass without a row and a second pass fill slots 0 and 1.
// Passes beyond kSlots aren't listed. The expired flags are left false here, so a caller has to
// run UpdateUi before it selects.
void DungeonEntrancePanel::updateDungeonPassList() {
    for (PassSlot& s : slots_) {
        s.passId = 0;
        s.itemNo = 0;
        s.expired = false;
    }
    const User* user = de::player();
    const Inventory* inventory = user ? user->GetInventory() : nullptr;
    int j = 0;
    for (int i = 0; inventory && i < inventory->GetItemCount() && j < kSlots; ++i) {
        const Item* item = inventory->GetItemByIndex(i);
        if (!item || item->GetItemType() != de::kPassItemType) continue;
        const DungeonPassData* row = de::passRow(item->GetDataId());
        if (!row) continue;
        PassSlot& s = slots_[size_t(j++)];
        s.passId = row->dataId;
        s.itemNo = item->GetInstanceNo();
        s.expireTime = item->GetValue();
        if (s.ticket && !s.ticket->setFrame(row->iconImg))
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no pass icon, icon:%s", LOG_SRC, row->iconImg.c_str());
        const std::string league = GameLogic::GetLeagueIconNameByGroup(DuelGroup(row->duelGroupLimit));
        // A pass for every league has no icon: the slot keeps the one it has.
        if (s.league && !league.empty()) s.league->setFrame(league);
        s.shown = true;
    }
    // Carries on from the first unused slot and hides the rest.
    for (; j < kSlots; ++j) slots_[size_t(j)].shown = false;
    updateFeather();
    // With no quota the earlier text and the countdown's visibility stay. With 2 of 5 left the
    // button reads (2/5); at 0 or below the countdown box appears.
    if (const ContentQuota* quota = de::dungeonQuota()) {
        const ContentEntries e =
            EffectiveEntries(*quota, PREMIUM_BENEFITS_DUNGEON_ADMISSIONS_INCREASE, User::GetPreminumLevel());
        view_.quota = TextFormat::Format("(%d/%d)", e.remaining, e.maximum);
        view_.leftTime = e.remaining <= 0;
    }
    Refresh();
}

// Turns the chosen slot into view_. A slot with a pass glows and fills the details; any other
// index switches to the hint, with enter visible but disabled. Every glow is cleared first, so at
// most one slot is lit.
void DungeonEntrancePanel::updateSelectDungoen(int index) {
    selectionValid_ = false;
    for (PassSlot& s : slots_) s.glowing = false;
    PassSlot* slot = index >= 0 && index < kSlots ? &slots_[size_t(index)] : nullptr;
    if (slot && slot->passId > 0) {
        slot->glowing = true;
        selectionValid_ = true;
    }
    View& v = view_;
    if (selectionValid_) {
        if (const DungeonPassData* row = de::passRow(slot->passId)) {
            // On the text colour, not the tint: a tint would multiply the name's cream.
            v.detailLook = Look().Color(slot->expired ? de::kExpired : de::kWhite);
            v.details = v.reward = true;
            v.hint = false;
            selectedFieldId_ = row->fieldId;
            v.name = TextFor(row->nameAlias);
            v.values[0] = TextFor(row->descAlias);
            v.values[1] =
                TextFor("TEXT_PEOPLE_NUM_LIMIT", int(row->minUserCount), int(row->maxUserCount));
            v.values[2] = TextFor("TEXT_STRING_OVER",
                                  TextFor(GameLogic::GetLeagueNameAlias(DuelGroup(row->duelGroupLimit))));
            // This text stays because UpdateUi writes a remaining time only for a pass that has
            // not expired.
            if (slot->expired) v.values[3] = TextFor("TEXT_DUNGEON_PASS_EXPIRED");
            selectedExpireTime_ = slot->expireTime;
            v.enterEnabled = true;
            v.enter = !slot->expired;
            v.remove = slot->expired;
        }
    } else {
        v.details = v.remove = v.reward = false;
        v.hint = v.enter = true;
        v.enterEnabled = false;
        selectedFieldId_ = 0;
    }
    Refresh();
    // A full second passes the gate in UpdateUi, so the new pass's remaining time shows at once
    // and not the previous one's until the next tick.
    UpdateUi(1.0f);
}

// Gathers frame times and works about once a second. Callers that need the result now pass 1.0f,
// which is enough whatever has gathered so far. The sum goes back to 0 and any excess is dropped:
// two frames of 0.7 trigger one update and leave nothing over.
void DungeonEntrancePanel::UpdateUi(float dt) {
    accumulated_ += dt;
    if (accumulated_ < 1.0f) return;
    // The reset countdown is renewed only while no entries are left, the one case in which its box
    // is shown. Without a World it counts from 0.
    if (!isQuotaLeft())
        view_.countdown =
            GameLogic::GetTimeInfo(World::Exists() ? World::GetInstance()->GetResetCountdown(World::RESET_DUNGEON) : 0);
    const int64_t now = CurrentServerTime();
    // A pass expires at the very second of its time: with expireTime 1000 it has 1 second left at
    // 999 and is expired at 1000. The cover over the ticket follows the same test.
    for (PassSlot& s : slots_) s.covered = s.expired = int64_t(s.expireTime) - now <= 0;
    if (selectionValid_ && selected_ >= 0 && selected_ < kSlots && !slots_[size_t(selected_)].expired)
        view_.values[3] = GameLogic::GetTimeInfo(selectedExpireTime_ - now);
    accumulated_ = 0;
    Refresh();
}

// At a count of 0 the icon and the number are both hidden, so the old text can stay in place.
void DungeonEntrancePanel::updateFeather() {
    const User* user = de::player();
    const Inventory* inventory = user ? user->GetInventory() : nullptr;
    const Item* feather = inventory ? inventory->GetItemByDataId(de::kFeatherItemType, de::kFeatherId) : nullptr;
    view_.feather = feather && feather->GetCount() > 0;
    if (view_.feather) view_.featherCount = TextFormat::Format("%d", feather->GetCount());
    Refresh();
}

// Uses the same premium adjustment as the counts on the enter button, so the two agree. A missing
// quota counts as no entries, which makes enter refuse.
bool DungeonEntrancePanel::isQuotaLeft() const {
    const ContentQuota* quota = de::dungeonQuota();
    if (!quota) return false;
    return EffectiveEntries(*quota, PREMIUM_BENEFITS_DUNGEON_ADMISSIONS_INCREASE, User::GetPreminumLevel()).remaining > 0;
}

// Entries are checked before the pass, so a player without any gets the message even on an empty
// slot. This method sends no request; it ends by opening a confirmation with the pass's field and
// the party size.
void DungeonEntrancePanel::enter() {
    if (!isQuotaLeft()) {
        ShowToast(TextFor("ERROR_CONTENT_QUOTA_LIMIT"), 0, de::kMessageSeconds);
        return;
    }
    if (selected_ < 0 || selected_ >= kSlots) return;
    // An empty slot has passId 0 and so no row; the touch then ends here silently.
    const DungeonPassData* row = de::passRow(slots_[size_t(selected_)].passId);
    if (!row) return;
    const User* user = de::player();
    const BattleGroup* party = user ? user->GetBattleGroup() : nullptr;
    // A player without a party is passed on as 0 members, not 1.
    const int members = party ? party->GetMemberCount() : 0;
    ShowConfirmAction(de::kConfirmDungeon, row->fieldId, members, 0, TextFor("TEXT_ENTER_DUNGUEON"));
}

const PanelHear<DungeonEntrancePanel> DungeonEntrancePanel::kHears[] = {
    {ByHud(GameMessage::SellGroceryRes), &DungeonEntrancePanel::onPassBought},
    {ByHud(ArenaMessage::EnterRegionBattleNotify), &DungeonEntrancePanel::onBattleEntered},
};

PanelHearsSpan DungeonEntrancePanel::Hearing() { return PanelHearsOf(kHears); }

// Runs on a sale's answer, which the remove button asks for. The packet isn't read; the slots are
// rebuilt from the inventory. A removed pass moves the later ones forward, so the old index could
// point at a different pass and the selection returns to slot 0. The order is the same as in
// ShowPanel, but visibility is left alone.
void DungeonEntrancePanel::onPassBought(const PacketBase&) {
    updateDungeonPassList();
    UpdateUi(1.0f);
    select(0);
    ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_DUNGEON_PASS);
}

// Closes the window once the battle begins, whichever way it was started, and updates the dungeon
// pass notification as a sale does.
void DungeonEntrancePanel::onBattleEntered(const PacketBase&) {
    PanelManager::GetInstance()->HidePanel(PanelType::DungeonEntrancePanel);
    ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_DUNGEON_PASS);
}
