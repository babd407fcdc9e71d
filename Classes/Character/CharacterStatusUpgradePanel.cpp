/*
 * Shows the player's figure, name, grade, level and SP values, and opens the soul strengthening
 * and reincarnation dialogs. The labels are built once and read their texts from view_; the update
 * methods write view_ and then call Refresh. UpdateUi compares the level values on each call and
 * moves the free reincarnation countdown on, while prices, uses left, grade and badge are read on
 * showing or after an answer. The dialogs are made on first request under the UI root, not under
 * this panel, so the destructor has to take them away itself. SetFrames must come before Init.
 */
#include "Classes/Character/CharacterStatusUpgradePanel.h"

#include <optional>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Character/ReincarnationPanel.h"
#include "Classes/Character/SoulStrengthPanel.h"
#include "Classes/Costume/CostumeManager.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/LeagueTables.h"
#include "platform/engine/Core.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scheduler.h"

namespace status_upgrade {

constexpr int kZ = 110;
constexpr int kWidgetZ = 100;
constexpr int kStatusUpgradeTutorial = 14;  // TutorialType
constexpr int kToastType = 0;
constexpr float kToastSeconds = 0.85f;
const eng::Color3B kGold{255, 215, 0};
const eng::Color3B kSpGold{255, 187, 0};
const eng::Color3B kPale{255, 211, 161};

void toast(const std::string& alias) { ShowToast(TextFor(alias), kToastType, kToastSeconds); }

User* player() { return World::CurrentUser(); }

// One action button of the SP box (0 soul strengthening, 1 reincarnation):
// the button, its caption and its cost box with the soul stone.
void addActionButton(std::vector<NodeRow>& rows, int spBox, int i, const char* picture, const char* caption,
                     const char* name, NodeRow::Act act, int& button, int& costBox) {
    // The English caption is set smaller, 24 instead of 27.
    const bool english = TextManager::GetInstance()->GetDisplayLanguageType() == TEXT_LANGUAGE_ENGLISH;
    // Button 0 stands at a quarter of the box's width, button 1 at 0.25 + 0.5 = three quarters.
    // The row numbers of the button and of its cost box go back through the reference parameters,
    // so that the caller can hang more rows under them.
    button = AddRow(rows, ButtonRow(picture, {0.25f + 0.5f * float(i), 0.28f}, kWidgetZ, std::move(act))
                              .Under(spBox).Size(Points(173, 85)).Tag(i).Sound(Click::Popup).Name(name));
    AddRow(rows, LabelRow(caption, english ? 24 : 27, {0.5f, 0.63f}, kWidgetZ).Under(button).Alias().Outline()
                     .Name(std::string(name) + "Caption"));
    costBox = AddRow(rows, NineSliceRow("character_soulbox.png", Points(75, 23), {0.55f, 0.28f}, kWidgetZ)
                               .Under(button).Name(std::string(name) + "Cost"));
    AddRow(rows, SpriteRow("soul_stone.png", {0, 0.5f}, kWidgetZ).Under(costBox).Scale(0.35f));
}

}  // namespace status_upgrade

CharacterStatusUpgradePanel::CharacterStatusUpgradePanel() = default;

// The dialogs hang on the UI root, so they would outlive this panel if they were not let go here.
CharacterStatusUpgradePanel::~CharacterStatusUpgradePanel() {
    letGo(soulStrength_.get());
    letGo(reincarnation_.get());
}

// Hides the dialog at once and leaves its removal for later. Null is allowed, as a dialog that was
// never asked for was never made.
void CharacterStatusUpgradePanel::letGo(SoulStoneDialogPanel* dialog) {
    if (!dialog) return;
    dialog->HidePanel(false);
    // Taken off the UI root at the next step, not now: the root may be the
    // scene that is freeing its children, this panel among them.
    eng::RefPtr<SoulStoneDialogPanel> held(dialog);
    // The lambda holds its own reference, which keeps the dialog alive until the step runs, even
    // though the panel and its slots may be gone by then. It must not capture this for the same
    // reason.
    eng::engine().scheduler().performInMainThread([held] { held->removeFromParent(true); });
}

void CharacterStatusUpgradePanel::Init(eng::Node* parent) {
    using namespace status_upgrade;
    backKeyBlocked = true;
    AttachAt(parent, kZ);
    TextManager* tm = TextManager::GetInstance();
    const int display = tm->GetDisplayLanguageType();
    std::vector<NodeRow> rows;
    // AddRow gives back the row's place in the list. That number serves as parent in Under and,
    // after BuildNodes, as index of the built node, so a parent has to be added before its
    // children.
    const int frame = AddRow(rows, GroupRow(Points(frames_.baseSize.width, frames_.baseSize.height), {0, 0}, kZ)
                                       .Anchor(0.5f, 0.5f).Offset(frames_.basePos.x, frames_.basePos.y).Cascade()
                                       .Name("frame"));
    const int left = AddRow(rows, GroupRow(Points(frames_.leftSize.width, frames_.leftSize.height), {0, 0}, kWidgetZ)
                                      .Under(frame).Anchor(0.5f, 0.5f).Offset(frames_.leftPos.x, frames_.leftPos.y)
                                      .Name("left"));
    const int window = AddRow(rows, NineSliceRow("public_window03.png", Points(503, 175), {0.498f, 0.82f}, kWidgetZ)
                                        .Under(left).Name("portrait"));
    const int plate = AddRow(rows, NineSliceRow("talk_name.png", Points(280, 70), {0.65f, 0.34f}, kWidgetZ)
                                       .Under(window).Name("namePlate"));
    // Starting texts for the labels. ShowPanel writes the uses left and the price anew before the
    // panel becomes visible.
    view_.leftCount = TextFor("TEXT_SOUL_STRENGTH_LEFT_TIME");
    view_.rebirthPrice = TextFor("COMMON_TEXT_FREE");
    view_.countdown = TextFor("TEXT_REINCARNATION_FREE", 0, 0, 0);
    // The lambdas below refer to view_ itself through v and are used after Init has returned, so
    // view_ has to remain a member and v must not become a local copy.
    const View& v = view_;
    AddRow(rows, LabelRow("", 38, {0.5f, 0.5f}, kWidgetZ).Under(plate).CharacterNameFont()
                     .Outline(eng::Color4B::BLACK, 2).Name("name").Text([&v] { return v.name; }));
    AddRow(rows, SpriteRow("pvp_challenger.png", {0.47f, 0.7f}, kWidgetZ).Under(window).Anchor(0.5f, 0.5f)
                     .Scale(0.6f).Name("gradeIcon").Image([&v] { return v.gradeIcon; }));
    AddRow(rows, LabelRow("", 30, {0.57f, 0.7f}, 0).Under(window).CharacterNameFont().Anchor(0, 0.5f)
                     .Color(kPale).Outline(eng::Color4B::BLACK, 2).Name("grade").Text([&v] { return v.grade; }));

    const int levelBox = AddRow(rows, NineSliceRow("character_awakebox.png", Points(506, 75), {0.5f, 0.57f}, kWidgetZ)
                                          .Under(left).Name("levelBox"));
    const int levelTab = AddRow(rows, NineSliceRow("character_statbox2.png", Points(150, 40), {0.03f, 1.0f}, kWidgetZ)
                                          .Under(levelBox).Anchor(0, 0.5f));
    AddRow(rows, LabelRow("USER_HERO_LEVEL", 21, {0.5f, 0.5f}, kWidgetZ).Under(levelTab).Alias().Name("levelTitle"));
    AddRow(rows, LabelRow("USER_HERO_LEVEL", 21, {0.1f, 0.45f}, kWidgetZ).Under(levelBox).Alias());
    AddRow(rows, LabelRow("", 21, {0.22f, 0.45f}, kWidgetZ).Under(levelBox).Anchor(0, 0.5f).Color(kGold)
                     .Name("level").Text([&v] { return v.level; }));
    AddRow(rows, LabelRow("TEXT_HERO_EXP", 21, {0.43f, 0.45f}, kWidgetZ).Under(levelBox).Alias());
    AddRow(rows, LabelRow("", 21, {0.75f, 0.45f}, kWidgetZ).Under(levelBox).Color(kGold).Name("exp")
                     .Text([&v] { return v.exp; }));

    const int spBox = AddRow(rows, NineSliceRow("character_awakebox.png", Points(506, 265), {0.5f, 0.24f}, kWidgetZ)
                                       .Under(left).Name("spBox"));
    const int spTab = AddRow(rows, NineSliceRow("character_statbox2.png", Points(150, 40), {0.03f, 1.0f}, kWidgetZ)
                                       .Under(spBox).Anchor(0, 0.5f));
    AddRow(rows, LabelRow("TEXT_SP_LEVEL", 21, {0.5f, 0.5f}, kWidgetZ).Under(spTab).Alias().Outline().Name("spTitle"));
    AddRow(rows, LabelRow("TEXT_SP_LEVEL", 21, {0.04f, 0.82f}, kWidgetZ).Under(spBox).Alias().Anchor(0, 0.5f)
                     .Outline());
    AddRow(rows, LabelRow("", 21, {0.25f, 0.82f}, kWidgetZ).Under(spBox).Anchor(0, 0.5f).Color(kSpGold)
                     .Name("spLevel").Text([&v] { return v.spLevel; }));
    AddRow(rows, LabelRow("TEXT_SP_EXP", 21, {0.52f, 0.82f}, kWidgetZ).Under(spBox).Alias());
    AddRow(rows, LabelRow("", 21, {0.8f, 0.82f}, kWidgetZ).Under(spBox).Color(kGold).Name("spExp")
                     .Text([&v] { return v.spExp; }));
    AddRow(rows, LabelRow("TEXT_SP_LEVEL_DESC_01", display == TEXT_LANGUAGE_JAPANESE ? 19 : 21, {0.04f, 0.61f},
                          kWidgetZ)
                     .Under(spBox).Alias().Anchor(0, 0.5f).Color(kPale).Outline().Name("spDescription"));

    // Filled by the two addActionButton calls; the rows that go under a button or its cost box can
    // therefore only be added after the call that made it.
    int soulButton = 0, soulCost = 0, rebirthButton = 0, rebirthCost = 0;
    addActionButton(rows, spBox, 0, "button_soulenhancement.png", "SOUL_STRENGTH", "soulStrength",
                    [this](eng::ui::Button*) { functionSoulStrenght(); }, soulButton, soulCost);
    AddRow(rows, LabelRow("", 18, {0.53f, 0.5f}, kWidgetZ).Under(soulCost).Outline().Name("soulStrengthPrice")
                     .Text([&v] { return v.soulPrice; }));
    AddRow(rows, LabelRow("", 18, {0.25f, 0.08f}, kWidgetZ).Under(spBox).Outline().Name("leftCount")
                     .Text([&v] { return v.leftCount; }));
    addActionButton(rows, spBox, 1, "button_rebirth.png", "TEXT_REINCARNATION", "reincarnation",
                    [this](eng::ui::Button*) { functionReincarnation(); }, rebirthButton, rebirthCost);
    AddRow(rows, SpriteRow("rebirth_icon.png", {0.5f, 0.63f}, 30).Under(rebirthButton).Anchor(0.5f, 0.3f));
    AddRow(rows, LabelRow("", 18, {0.53f, 0.5f}, kWidgetZ).Under(rebirthCost).Outline().Name("reincarnationPrice")
                     .Text([&v] { return v.rebirthPrice; }));
    // Hidden while reincarnation is free or the player has no free quota, as
    // updateReincarNationLeftTime decides.
    AddRow(rows, LabelRow("", 18, {0.75f, 0.08f}, kWidgetZ).Under(spBox).Outline().Name("freeCountdown")
                     .Shown([&v] { return v.countdownShown; }).Text([&v] { return v.countdown; }));
    AddRow(rows, SpriteRow("icon_exclamation.png", {0.95f, 0.99f}, kWidgetZ).Under(rebirthButton)
                     .Name("reincarnationBadge").Shown([&v] { return v.badge; }));

    BuiltNodes n = BuildNodes(this, rows, this);
    // The root is the left group, not the outer frame. The update methods test it to learn whether
    // Init has built the panel.
    rootNode = n[size_t(left)];
    if (eng::Node* portrait = n[size_t(window)]) {
        auto figure = std::make_unique<UiCreature>();
        // The figure is kept only if its Init succeeds. Otherwise figure_ stays null and
        // dressFigure does nothing, while the rest of the panel works without it.
        if (figure->Init(portrait, FractionOf(portrait, 0.185f, 0.05f), 0.55f, true, kWidgetZ))
            figure_ = std::move(figure);
    }
    // The name is read here and again when CreateUserNameRes arrives; ShowPanel does not read it.
    setName();
    HidePanel(false);
}

// With no player the name shown before is kept.
void CharacterStatusUpgradePanel::setName() {
    if (const User* user = status_upgrade::player()) view_.name = user->GetName();
    Refresh();
}

// The figure is dressed on every call, even when the panel is already visible, because the
// player's looks may have changed meanwhile. The other values are read only when the panel goes
// from hidden to shown.
void CharacterStatusUpgradePanel::ShowPanel() {
    if (!rootNode) return;
    updateUiCreatureAppearance();
    if (isVisible()) return;
    updateSoulStrengthLeftCount();
    updateSoulStrengthRequireStone();
    updateReincarnationRequireStone();
    updateUserGrade();
    updateNotification();
    // Comes before setVisible, so that the level and SP texts are current when the panel appears.
    UpdateUi(1.0f);
    setVisible(true);
    touchEnable(false);
}

// Called with the frame's time by the status tab, and with 0 by the message handlers, which want
// the values rewritten without moving the countdown on.
void CharacterStatusUpgradePanel::UpdateUi(float dt) {
    const User* user = status_upgrade::player();
    if (user && rootNode) {
        // Written again only when a value changed: the same text needs no formatting.
        const LevelValues now{user->GetHeroLevel(), user->GetHeroExp(), user->GetHeroNextExp(),
                              user->GetRecord().spLevel(), user->GetSpExp(), user->GetSpNextExp()};
        // shownValues_ is empty until the first write, so the first call with a player fills in
        // the texts whatever the values are.
        if (!shownValues_ || !(*shownValues_ == now)) {
            view_.level = TextFormat::Format("%d", now.level);
            view_.exp = TextFormat::Format("%lld / %lld", now.exp, now.nextExp);
            view_.spLevel = TextFormat::Format("%d", int32_t(now.spLevel));
            view_.spExp = TextFormat::Format("%d / %d", now.spExp, now.spNextExp);
            shownValues_ = now;
            Refresh();
        }
    }
    // Outside the test above, as the countdown has its own ticker and looks for the player itself.
    updateReincarNationLeftTime(dt);
    // Once made, the reincarnation dialog gets its time from here, also while it is hidden. The
    // soul strengthening dialog is not ticked.
    if (reincarnation_) reincarnation_->UpdateUi(dt);
}

// Runs on every UpdateUi but goes past its first line only when the ticker reports a step, so the
// time is not formatted on each frame.
void CharacterStatusUpgradePanel::updateReincarNationLeftTime(float dt) {
    if (countdownTicker_.Tick(dt) == 0) return;
    const User* user = status_upgrade::player();
    if (!user || !rootNode) return;
    // Three answers are told apart: empty means the player has no free quota, 0 means free right
    // now, and another value is the server time at which it becomes free.
    const std::optional<int64_t> freeAt = user->GetNextReincarnationFreeTime();
    if (freeAt && *freeAt == 0) {
        // Returns before the price is worked out at the end of the method, which would otherwise
        // replace the free text just written.
        view_.rebirthPrice = TextFor("COMMON_TEXT_FREE");
        view_.countdownShown = false;
        return Refresh();
    }
    // Without the free quota there is nothing to count down to: the price stands.
    view_.countdownShown = freeAt.has_value();
    if (freeAt) {
        // Both times are in seconds, so 3725 seconds left are shown as 1 hour, 2 minutes and 5
        // seconds. The server's clock is used, as the free time is given by it and the device's
        // clock may differ.
        const DateInfo left = GameLogic::GetDateInfo(int32_t(*freeAt - CurrentServerTime()));
        view_.countdown = TextFor("TEXT_REINCARNATION_FREE", left.hours, left.minutes, left.seconds);
    }
    // Puts the stone price back after a free spell, and its Refresh also brings out the countdown
    // changes made above.
    updateReincarnationRequireStone();
}

// The minus sign marks the stones as a cost: 30 gives "-30", while 0 or less gives the word for
// free.
std::string CharacterStatusUpgradePanel::PriceText(int32_t stones) {
    if (stones < 1) return TextFor("COMMON_TEXT_FREE");
    return TextFormat::Format("-%d", stones);
}

// The price is asked from GameLogic each time and not kept, so it has to be read again after each
// use, as closeAndRefresh does.
void CharacterStatusUpgradePanel::updateSoulStrengthRequireStone() {
    view_.soulPrice = PriceText(GameLogic::GetRequiredStoneSoulStrength());
    Refresh();
}

void CharacterStatusUpgradePanel::updateReincarnationRequireStone() {
    view_.rebirthPrice = PriceText(GameLogic::GetRequiredStoneReincarnation());
    Refresh();
}

void CharacterStatusUpgradePanel::updateSoulStrengthLeftCount() {
    const ContentQuota* quota = SoulStrengthPanel::Quota();
    // A player without the quota has no use left (the button does nothing
    // then): the format is filled all the same, never shown with its
    // placeholders, against the table's maximum.
    const int32_t left = quota ? int32_t(quota->GetRemaining()) : 0;
    const int32_t most = quota ? SoulStrengthPanel::MaxUses(*quota) : SoulStrengthPanel::TableMaxUses();
    view_.leftCount = TextFor("TEXT_SOUL_STRENGTH_LEFT_TIME", left, most);
    Refresh();
}

// Read on showing and after a reincarnation only; a count that changes while the panel stays open
// does not move the badge.
void CharacterStatusUpgradePanel::updateNotification() {
    view_.badge = World::GetInstance()->GetNotificationCount(NOTIFICATION_FREE_REINCARNATION) > 0;
    Refresh();
}

// Five leagues make one grade, rounded up: ids 1 to 5 give 1, 6 to 10 give 2, and 11 gives 11 / 5
// + 1 = 3. An id of 0 gives 0.
int CharacterStatusUpgradePanel::GradeOfLeague(int leagueDataId) {
    return leagueDataId / 5 + (leagueDataId % 5 != 0 ? 1 : 0);
}

// Goes from the player's level to a league index, and from that to the league's row, which gives
// the icon and the grade.
void CharacterStatusUpgradePanel::updateUserGrade() {
    const User* user = status_upgrade::player();
    const CommonData* tables = CurrentTables();
    const DuelLeagueData* row =
        user && tables ? GetDuelLeagueDataByIndex(*tables, GetDuelLeagueIndex(*tables, user->GetUserLevel())) : nullptr;
    // The row is null when the player, the tables or the league entry is missing. The icon and
    // grade shown before then stay.
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Invalid DuelLeagueData", LOG_SRC);
        return;
    }
    view_.gradeIcon = row->iconName;
    // The grade number completes the text key: league id 7 has grade 2 and takes
    // TEXT_HERO_GRADE_2.
    view_.grade = TextFor(TextFormat::Format("TEXT_HERO_GRADE_%d", GradeOfLeague(row->dataId)));
    Refresh();
}

// Either name redoes the whole figure, looks and equipment alike.
void CharacterStatusUpgradePanel::updateUiCreatureAppearance() { dressFigure(); }
void CharacterStatusUpgradePanel::updateUiCreatureEquipment() { dressFigure(); }

// Only in the lobby or a hunting field: elsewhere the figure keeps its look.
void CharacterStatusUpgradePanel::dressFigure() {
    World* world = World::GetInstance();
    const User* user = world->GetUser();
    if (world->GetGameType() != GameType::Region || !figure_ || !user) return;
    EquipmentManager* equipment = user->GetEquipmentManager();
    const EquipmentGuideManager* guide = user->GetEquipmentGuideManager();
    const CostumeManager* costumes = user->GetCostumeManager();
    // Only the equipment manager is required; without the guide or the costumes their ids fall
    // back to 0 below.
    if (!equipment) return;
    const Equipment* weapon = equipment->GetEquipped(EQUIPMENT_TYPE_WEAPON);
    // An empty weapon slot counts as id 0, and the guide is still asked with it.
    const int16_t w = weapon ? weapon->GetDataId() : 0;
    const int16_t costume = costumes ? costumes->GetEquippedCostumeId() : 0;
    // Both calls get the same costume id, so that the body and the worn items are drawn for the
    // same costume.
    figure_->UpdateApperance(user->GetAppearance(), costume);
    figure_->UpdateEquipment(costume, guide ? guide->GetWeaponId(w) : 0,
                             guide ? guide->GetEquipmentId(EQUIPMENT_TYPE_SHIELD) : 0, equipment->GetEquippedList(),
                             false, false);
}

// The limit is tested before the dialog opens. With a maximum of 3, a player who has used 2 gets
// the dialog, and one who has used 3 gets the toast. Without the quota the button does nothing.
void CharacterStatusUpgradePanel::functionSoulStrenght() {
    const ContentQuota* quota = SoulStrengthPanel::Quota();
    if (!quota) return;
    if (quota->GetConsumedQuotaCount() < SoulStrengthPanel::MaxUses(*quota))
        showSoulStrengthPanel();
    else
        status_upgrade::toast("ERROR_CONTENT_QUOTA_LIMIT");
}

// Unlike soul strengthening, no quota is tested here: the dialog opens whether the next
// reincarnation is free or has a price.
void CharacterStatusUpgradePanel::functionReincarnation() { showReincarnationPanel(); }

// Makes the dialog on the first request and gives back the same one afterwards. The result is null
// if it could not be created or built, so callers test it before showing it.
template <class D>
D* CharacterStatusUpgradePanel::makeDialog(eng::RefPtr<D>& slot) {
    if (slot) return slot.get();
    D* d = eng::create<D>();
    if (!d) return nullptr;
    // Built under the UI root rather than under this panel, which is why letGo has to take it off
    // again.
    d->Init(CurrentUiRoot());
    // A dialog that stopped building has no buttons: never kept, never shown.
    if (!d->IsComplete()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,soul stone dialog not built", LOG_SRC);
        // Dropping the pointer would not be enough, as Init has already been given the UI root as
        // parent.
        letGo(d);
        return nullptr;
    }
    // Filled only with a finished dialog: after a failed build the slot is still empty, and the
    // next request tries again.
    slot = d;
    addChildPanel(d);
    return d;
}

void CharacterStatusUpgradePanel::showSoulStrengthPanel() {
    if (SoulStrengthPanel* d = makeDialog(soulStrength_)) d->ShowPanel();
}

void CharacterStatusUpgradePanel::showReincarnationPanel() {
    if (ReincarnationPanel* d = makeDialog(reincarnation_)) d->ShowPanel();
}

// Handed by the status tab.
const PanelHear<CharacterStatusUpgradePanel> CharacterStatusUpgradePanel::kHears[] = {
    {Asked(GameMessage::CreateUserNameRes), &CharacterStatusUpgradePanel::onNamed},
    {Asked(GameMessage::ChangeEquipmentRes), &CharacterStatusUpgradePanel::onWornChanged},
    {Asked(GameMessage::ChangeEquipmentDeckRes), &CharacterStatusUpgradePanel::onWornChanged},
    {Asked(GameMessage::LevelUpNotify), &CharacterStatusUpgradePanel::onLevelUp},
    {Asked(GameMessage::StrengthenSoulRes), &CharacterStatusUpgradePanel::onSoulStrengthened},
    {Asked(GameMessage::ReincarnationRes), &CharacterStatusUpgradePanel::onReincarnated},
    {Asked(ClientEvent::ReincarnationPanelOpenEvent), &CharacterStatusUpgradePanel::onReincarnationAsked},
};

PanelHearsSpan CharacterStatusUpgradePanel::Hearing() { return PanelHearsOf(kHears); }

void CharacterStatusUpgradePanel::onNamed(const PacketBase&) { setName(); }

void CharacterStatusUpgradePanel::onWornChanged(const PacketBase&) { updateUiCreatureEquipment(); }

// The 0 says that no time has passed; only the changed level and experience matter here.
void CharacterStatusUpgradePanel::onLevelUp(const PacketBase&) { UpdateUi(0); }

// Common end of both answers: the dialog goes first, then the values are read again, since a use
// can change the SP, the uses left and both prices. The dialog may be null, as an answer can
// arrive without one having been made.
void CharacterStatusUpgradePanel::closeAndRefresh(SoulStoneDialogPanel* dialog) {
    if (dialog) dialog->HidePanel(false);
    UpdateUi(0);
    updateSoulStrengthLeftCount();
    updateSoulStrengthRequireStone();
    updateReincarnationRequireStone();
}

void CharacterStatusUpgradePanel::onSoulStrengthened(const PacketBase&) { closeAndRefresh(soulStrength_.get()); }

// Reads the badge again after the common refresh, as the free reincarnation it announces may just
// have been used.
void CharacterStatusUpgradePanel::onReincarnated(const PacketBase&) {
    closeAndRefresh(reincarnation_.get());
    updateNotification();
    status_upgrade::toast("SYSTEM_MSG_SP_RESET_SUCCESS");
    const StoredData* stored = CurrentStoredData();
    // The tutorial is shown after a reincarnation until the stored data marks it done. Without
    // stored data that cannot be known, and it is left out.
    if (stored && !stored->IsTutorialDone(status_upgrade::kStatusUpgradeTutorial))
        ShowTutorialOfType(status_upgrade::kStatusUpgradeTutorial);
}

// The client event leads to the same dialog as the button, so other screens can open it without
// knowing this panel.
void CharacterStatusUpgradePanel::onReincarnationAsked(const PacketBase&) { showReincarnationPanel(); }
