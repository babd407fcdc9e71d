/*
 * Builds a window with a strip of seven tabs, keeps one tab open at a time and passes the packets
 * it hears to the pages that have been made. Init writes the shared frame measures before it sets
 * up the tab window, whose factories make the pages. A touch on a tab and an opening of the screen
 * both go through ChangeTabMenu, which also sets the currency frame and the inner background for
 * the new tab. A page pointer from tabs_ can be null, so each use here tests it or passes it to
 * hand(), which does.
 */
#include "Classes/Character/CharacterTabMenuPanel.h"

#include <functional>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Character/CharacterChildPanels.h"
#include "Classes/Character/CharacterEquipmentPanel.h"
#include "Classes/Character/CharacterInventoryPanel.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/NotificationType.h"
#include "Server/CommonData/MissionTables.h"
#include "platform/engine/Actions.h"

// One set for the whole program, not per screen. They hold zero sizes and positions until Init has
// built the frames, so Frames() gives usable values only after that.
eng::Size CharacterTabMenuPanel::BaseFrameSize;
eng::Size CharacterTabMenuPanel::LeftFrameSize;
eng::Size CharacterTabMenuPanel::RightFrameSize;
eng::Vec2 CharacterTabMenuPanel::BaseFramePos;
eng::Vec2 CharacterTabMenuPanel::LeftFramePos;
eng::Vec2 CharacterTabMenuPanel::RightFramePos;

namespace {

namespace G = GameMessage;
namespace C = ClientEvent;

// The base frame and the tab buttons both hang on the root, so 210 against 100 keeps the buttons
// in front of the frame they overlap.
constexpr int kMenuRootZ = 110;
constexpr int kMenuFrameZ = 100;
constexpr int kMenuTabZ = 210;
// Sprite sheet 1 holds the screen's pictures.
constexpr int kScreenSheet = 1;
// Keys for the done flags in StoredData. The first is only tested as a condition in onClose; the
// other two are tutorials this screen starts itself.
constexpr int kTutorialStatusUpgrade = 14;
constexpr int kTutorialResetSpLevel = 16;
constexpr int kTutorialCharacterTabButton = 19;
constexpr int32_t kRandomQuestResetSpLevel = 10;  // "RANDOM_QUEST_RESET_SP_LEVEL"

// The alias is the text key of the tab's caption and the icon a picture name.
struct TabLook {
    const char* alias;
    const char* icon;
};
// Indexed by TabType, so the order must follow that enum. Init reads it both by enum name and by a
// plain counter, and a swapped pair would give a tab its neighbour's caption and icon.
const TabLook kTabs[CharacterTabMenuPanel::kTabCount] = {
    {"CHARACTER_TAB_STATUS", "charater_icon01.png"},      {"CHARACTER_TAB_EQUIPMENT", "charater_icon02.png"},
    {"CHARACTER_TAB_ENHANCEMENT", "charater_icon03.png"}, {"CHARACTER_TAB_ENCHANT", "charater_icon04.png"},
    {"CHARACTER_TAB_SKILL", "charater_icon05.png"},       {"CHARACTER_TAB_SKIN", "charater_icon06.png"},
    {"CHARACTER_TAB_STAMP", "charater_icon07.png"},
};

// The badge counter of each tab; 0 for the tabs that never show one.
const NotificationType kTabBadges[CharacterTabMenuPanel::kTabCount] = {
    NOTIFICATION_FREE_REINCARNATION, NOTIFICATION_NEW_EQUIPMENT, 0, 0, NOTIFICATION_SKILL_UPGRADE, 0, 0,
};

// Accepts null, because a page that has not been made yet has nothing to update. Callers can
// therefore pass the result of a page lookup straight in.
void hand(NetHandler* to, const PacketBase& packet) {
    if (to) to->ProcessPacket(&packet);
}

}  // namespace

// Frees only the small records that Init allocated. The buttons, sprites and labels they point to
// belong to the node tree and must not be deleted here.
CharacterTabMenuPanel::~CharacterTabMenuPanel() {
    for (TabButtonRecord*& record : tabButtons_) {
        delete record;
        record = nullptr;
    }
}

void CharacterTabMenuPanel::Init(eng::Node* parent) {
    // A second call does nothing once the root exists, so the tab records are not allocated twice.
    if (rootNode || !parent) return;
    // The sprite sheet is requested before the rows below name their pictures.
    SpriteCache::InitRunning({TextureSet(kScreenSheet)});
    AttachAt(parent, kMenuRootZ);
    // These names are the positions of the rows in the list below, used both for Under() and for
    // reading the result. Adding or moving a row means changing the enum in the same way.
    enum { kRoot, kBase, kLeft, kRight, kInner, kClose };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, kMenuRootZ).Anchor(0.5f, 0.5f).Cascade().Name("root"),
        NineSliceRow("chat_tapoff.png", Points(1160, 610), {0.535f, 0.45f}, kMenuFrameZ).Under(kRoot).Anchor(0.5f, 0.5f),
        NineSliceRow("chat_tapon.png", Points(527, 590), {0.237f, 0.5f}, kMenuFrameZ).Under(kBase).Anchor(0.5f, 0.5f),
        NineSliceRow("chat_tapon.png", Points(606, 590), {0.728f, 0.5f}, kMenuFrameZ).Under(kBase).Anchor(0.5f, 0.5f),
        NineSliceRow("public_window03.png", Points(582, 474), {0.5f, 0.555f}, kMenuFrameZ).Under(kRight)
            .Anchor(0.5f, 0.5f).Name("rightInnerBg"),
        ButtonRow("button_exit.png", {0.975f, 0.8585f}, kMenuFrameZ, [this](eng::ui::Button*) { onClose(); })
            .Under(kRoot).Sound(Click::Popup).Name("close"),
    }, this);
    rootNode = n[kRoot];
    if (!rootNode) return;
    // The measures are taken from the finished nodes, before the tab window gets its page
    // factories, so that a page made later can lay itself out over the real frames.
    if (eng::Node* base = n[kBase]) {
        BaseFrameSize = base->contentSize();
        BaseFramePos = base->position();
    }
    if (eng::Node* left = n[kLeft]) {
        LeftFrameSize = left->contentSize();
        LeftFramePos = left->position();
    }
    if ((rightFrame_ = n[kRight])) {
        RightFrameSize = rightFrame_->contentSize();
        RightFramePos = rightFrame_->position();
    }
    rightInnerBg_ = n[kInner];

    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const bool longTexts = Languages(LongTextLanguages()).Has(language, language);
    const bool japanese = language == TEXT_LANGUAGE_JAPANESE;
    const bool chinese = language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
    // Wraps a kind of child panel in a factory that the tab window can call later. The kind is
    // captured by value because the call can come after Init has returned.
    auto child = [this](CharacterChild kind) { return [this, kind] { return NewCharacterChild(kind, this); }; };
    std::vector<TabWindow::Tab> tabs = {
        {kTabs[TAB_STATUS].alias, child(CharacterChild::StatusTab)},
        {kTabs[TAB_EQUIPMENT].alias,
         [this]() -> PanelBase* {
             // The inventory learns which screen it belongs to before the tab window receives it.
             // A failed creation is passed on as null.
             auto* inventory = eng::create<CharacterInventoryPanel>();
             if (inventory) inventory->SetTabMenuPanel(this);
             return inventory;
         }},
        TabWindow::SharedPage(kTabs[TAB_ENHANCEMENT].alias, TAB_EQUIPMENT),
        TabWindow::SharedPage(kTabs[TAB_ENCHANT].alias, TAB_EQUIPMENT),
        {kTabs[TAB_SKILL].alias, child(CharacterChild::SkillTab)},
        {kTabs[TAB_SKIN].alias, child(CharacterChild::CostumeTab)},
        {kTabs[TAB_STAMP].alias, child(CharacterChild::StampTab)},
    };
    // Pairs entry i of the list with row i of kTabs, so the list above must also stay in TabType
    // order.
    for (int i = 0; i < kTabCount; ++i) tabs[size_t(i)].icon = kTabs[i].icon;
    TabStrip look;
    look.closed = "public_tap.png";
    // The pixel offsets are zero and the places are given as fractions instead. Tab i stands at
    // height 0.81 - 0.12 * i, so the first is at 0.81 and the last, tab 6, at 0.09. An eighth tab
    // would fall below the window.
    look.first = look.step = eng::Vec2();
    look.firstAt = eng::Vec2(0.02f, 0.81f);
    look.stepAt = eng::Vec2(0, -0.12f);
    look.buttonZ = kMenuTabZ;
    look.iconAt = look.captionAt = eng::Vec2(0.57f, 0.5f);
    look.iconZ = look.captionZ = 100;
    look.captionSize = 28;
    look.captionOutline = false;
    look.openCaption = look.closedCaption = eng::Color4B::WHITE;
    look.mark = "icon_exclamation.png";
    look.markAt = eng::Vec2(0.85f, 0.81f);
    look.slide = eng::Vec2(kSlide, 0);
    look.slideSeconds = kSlideSeconds;
    tabs_.Build(this, rootNode, rootNode, look, std::move(tabs));
    // A touched tab goes the way the screen's other callers go.
    tabs_.OnTouch([this](int tab) { ChangeTabMenu(tab); });
    // Finds the nodes by the names the tab window gave them, such as "tab2" and "tabCaption2", so
    // this can only run after Build. Any of the four pointers may be null.
    for (int i = 0; i < kTabCount; ++i) {
        const std::string index = std::to_string(i);
        auto* record = new TabButtonRecord{FindNamed<eng::ui::Button>(rootNode, "tab" + index),
                                           FindNamed<eng::Sprite>(rootNode, "tabIcon" + index),
                                           FindNamed<eng::Label>(rootNode, "tabCaption" + index),
                                           dynamic_cast<eng::Sprite*>(tabs_.Mark(i))};
        tabButtons_[i] = record;
        if (!record->button || !record->name) continue;
        // Only the name follows the resize: the icon and the badge keep the
        // places they took on the button before it.
        if (longTexts || japanese) {
            // The caption is placed after the button has its new size, because its place is a
            // fraction of that size. Japanese gets a slightly larger font, 21 against 20, and sits
            // a little further left.
            record->button->setNineSlice(true);
            record->button->setContentSize(eng::Size(180, 82));
            PlaceInParent(record->name, japanese ? 0.55f : 0.57f, 0.5f);
            record->name->setFontSize(japanese ? 21 : 20);
        } else if (chinese) {
            record->name->setFontSize(26);
        }
    }
    // The screen starts hidden with no tab selected; the first ShowPanel selects this one.
    tabToOpen_ = TAB_STATUS;
    HidePanel(false);
}

const CharacterTabMenuPanel::TabButtonRecord* CharacterTabMenuPanel::GetTabButton(int tab) const {
    return isTab(tab) ? tabButtons_[tab] : nullptr;
}

// Gives null for the three inventory tabs even when their shared page exists, so GetTabPanel(2) is
// null and callers must use GetInventoryPanel for it.
PanelBase* CharacterTabMenuPanel::GetTabPanel(int tab) const {
    return isTab(tab) && !isInventoryTab(tab) ? tabs_.Page(tab) : nullptr;
}

CharacterInventoryPanel* CharacterTabMenuPanel::GetInventoryPanel() const {
    // The enhancement and enchant tabs have no page of their own, so the equipment tab's page is
    // the one to ask for. The cast also turns a page not yet made into null.
    return dynamic_cast<CharacterInventoryPanel*>(tabs_.Page(TAB_EQUIPMENT));
}

void CharacterTabMenuPanel::ShowPanel() {
    if (!IsBuilt() || isVisible()) return;
    updateNotification();
    // The tab is chosen while the screen is still hidden, so it appears with its content in place.
    // SetTabToOpen does not check its value; a number outside 0-6 is dropped by ChangeTabMenu.
    ChangeTabMenu(tabToOpen_);
    setVisible(true);
    touchEnable(true);

    World* world = HudWorld();
    const User* user = world ? world->GetUser() : nullptr;
    const RandomQuest* quest = user ? user->GetRandomQuest() : nullptr;
    const RandomQuestData* questRow = quest ? quest->GetQuestData() : nullptr;
    const StoredData* stored = CurrentStoredData();
    // Runs only while the player's current quest is of this type and the tutorial has not been
    // done. The event goes out before the tutorial is shown.
    if (questRow && questRow->questType == kRandomQuestResetSpLevel && stored &&
        !stored->IsTutorialDone(kTutorialResetSpLevel)) {
        const uint8_t statusTab = TAB_STATUS;
        PostClientEvent(C::CharacterTabOpenEvent, &statusTab, 1);
        ShowTutorialOfType(kTutorialResetSpLevel);
    }
    // Needed although ChangeTabMenu does it too: that method returns early when the tab window
    // refuses the selection, and the currency frame would then stay as another screen left it.
    updateCurrencyFrame();
}

void CharacterTabMenuPanel::ChangeTabMenu(int tab) {
    // Select comes last in the test because it changes the tab. If it refuses, tabToOpen_ and the
    // frames stay as they were.
    if (!IsBuilt() || !isTab(tab) || !tabs_.Select(tab)) return;
    // Remembering the tab makes the next opening return to it, unless SetTabToOpen names another
    // one first.
    tabToOpen_ = tab;
    updateCurrencyFrame();
    updateRightInnerBg();
}

void CharacterTabMenuPanel::SetCharacterEquipmentVisible(bool visible) {
    if (!equipmentPanel_) {
        // A doll never made is hidden already.
        if (!visible || !rootNode || !(equipmentPanel_ = eng::create<CharacterEquipmentPanel>())) return;
        // Reached only when the doll is first wanted on screen. If creation failed, the pointer is
        // still null and the next request to show it tries again.
        equipmentPanel_->Init(rootNode);
        addChildPanel(equipmentPanel_);
    }
    if (visible) equipmentPanel_->ShowPanel();
    else equipmentPanel_->HidePanel(false);
}

void CharacterTabMenuPanel::UpdateUi(float dt) {
    // Only the status page gets time from this screen; the other pages are not ticked here.
    if (PanelBase* status = tabs_.Page(TAB_STATUS)) status->UpdateUi(dt);
    updateNotification();
}

// Reads the counters anew on each call, so a badge appears or goes without any packet. With no
// world, or a counter at 0, the mark is hidden.
void CharacterTabMenuPanel::updateNotification() {
    const World* world = HudWorld();
    for (int i = 0; i < kTabCount; ++i)
        tabs_.ShowMark(i, kTabBadges[i] != 0 && world && world->GetNotificationCount(kTabBadges[i]) > 0);
}

void CharacterTabMenuPanel::updateCurrencyFrame() {
    switch (GetCurrentTab()) {
        case TAB_STATUS: SetWorldCurrencyFrame(CurrencyFrame::CharacterStatus); break;
        case TAB_ENHANCEMENT: SetWorldCurrencyFrame(CurrencyFrame::CharacterEnhancement); break;
        // Also covers the value -1 from before the first selection.
        default: SetWorldCurrencyFrame(CurrencyFrame::Lobby); break;
    }
}

void CharacterTabMenuPanel::updateRightInnerBg() {
    if (!rightInnerBg_) return;
    const bool status = GetCurrentTab() == TAB_STATUS;
    // The panel is centred on its position, so both values change together. In a right frame 590
    // high, 474 at 0.555 spans about 90 to 564, and 550 at 0.49 spans about 14 to 564. The top
    // edge stays put and the status tab gains room at the bottom.
    rightInnerBg_->setContentSize(eng::Size(582, status ? 550 : 474));
    rightInnerBg_->setPosition(
        eng::Vec2(0.5f * RightFrameSize.width, (status ? 0.49f : 0.555f) * RightFrameSize.height));
}

void CharacterTabMenuPanel::onClose() {
    // The inventory, skin page and doll are told to hide one by one before the screen itself goes.
    if (PanelBase* inventory = GetInventoryPanel()) inventory->HidePanel(false);
    if (PanelBase* skin = tabs_.Page(TAB_SKIN)) skin->HidePanel(false);
    SetCharacterEquipmentVisible(false);
    StoredData* stored = CurrentStoredData();
    // Shown on closing, once the status upgrade tutorial is done, and again on later closings
    // until its own flag is set.
    if (stored && stored->IsTutorialDone(kTutorialStatusUpgrade) && !stored->IsTutorialDone(kTutorialCharacterTabButton))
        ShowTutorialOfType(kTutorialCharacterTabButton);
    SendChangedClientData();
    HidePanel(false);
}

// Handed by the HUD; each goes on to the pages (and the doll) that exist.
const PanelHear<CharacterTabMenuPanel> CharacterTabMenuPanel::kHears[] = {
    {Asked(G::CreateUserNameRes), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::ChangeEquipmentRes), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::SellEquipmentListRes), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::EnhanceEquipmentRes), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::BattleParameterSyncNotify), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::EquipmentListNotify), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::ItemListNotify), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::SellGroceryRes), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::ChangeLockStateRes), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::ChangeEquipmentOptionRes), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::ReincarnationRes), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::DisassembleEquipmentListRes), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::TransformEquipmentRes), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::StrengthenSoulRes), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::EnhancementBonusNotify), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::ChangeEquipmentDeckRes), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::UpgradeTranscendRes), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::EquipmentComposeRes), &CharacterTabMenuPanel::onGrowth},
    {Asked(G::LevelUpNotify), &CharacterTabMenuPanel::onLevelUp},
    {Asked(G::ChangeCostumeRes), &CharacterTabMenuPanel::onCostumeChanged},
    {Asked(G::SkillListNotify), &CharacterTabMenuPanel::toSkillTab},
    {Asked(G::UpgradeSkillRes), &CharacterTabMenuPanel::toSkillTab},
    {Asked(G::ChangeActionSkillRes), &CharacterTabMenuPanel::toSkillTab},
    {Asked(G::ChangeActionSkillDeckRes), &CharacterTabMenuPanel::toSkillTab},
    {Asked(G::EquipmentGuideListNotify), &CharacterTabMenuPanel::toInventory},
    {Asked(G::WarehouseEquipmentRes), &CharacterTabMenuPanel::toInventory},
    {Asked(C::AutoEnhancementEvent), &CharacterTabMenuPanel::toInventory},
    {Asked(C::EnhancementEffectDoneEvent), &CharacterTabMenuPanel::toInventory},
    {Asked(C::TranscendEnhancementEvent), &CharacterTabMenuPanel::toInventory},
    {Asked(C::TranscendPanelUpdatedEvent), &CharacterTabMenuPanel::toInventory},
    {Asked(C::ComposeEnhancementEvent), &CharacterTabMenuPanel::toInventory},
    {Asked(C::WarehouseEquipmentEvent), &CharacterTabMenuPanel::toInventory},
    {Asked(C::AutoStatSavedEvent), &CharacterTabMenuPanel::toStatusTab},
    {Asked(C::ReincarnationPanelOpenEvent), &CharacterTabMenuPanel::toStatusTab},
};

PanelHearsSpan CharacterTabMenuPanel::Hearing() { return PanelHearsOf(kHears); }

// The doll hears between the inventory and the stamp tab, not in tab order.
void CharacterTabMenuPanel::onGrowth(const PacketBase& packet) {
    // Pages not yet made are skipped.
    hand(tabs_.Page(TAB_STATUS), packet);
    hand(tabs_.Page(TAB_EQUIPMENT), packet);
    hand(equipmentPanel_, packet);
    hand(tabs_.Page(TAB_STAMP), packet);
}

void CharacterTabMenuPanel::onLevelUp(const PacketBase& packet) {
    // The inventory and the doll do not get level-up packets.
    hand(tabs_.Page(TAB_STATUS), packet);
    hand(tabs_.Page(TAB_STAMP), packet);
}

// The costume tab before the doll.
void CharacterTabMenuPanel::onCostumeChanged(const PacketBase& packet) {
    hand(tabs_.Page(TAB_SKIN), packet);
    hand(equipmentPanel_, packet);
}

void CharacterTabMenuPanel::toSkillTab(const PacketBase& packet) { hand(tabs_.Page(TAB_SKILL), packet); }

// Events about enhancing, transcending and composing come here as well, since those tabs share
// this page.
void CharacterTabMenuPanel::toInventory(const PacketBase& packet) { hand(tabs_.Page(TAB_EQUIPMENT), packet); }

void CharacterTabMenuPanel::toStatusTab(const PacketBase& packet) { hand(tabs_.Page(TAB_STATUS), packet); }
