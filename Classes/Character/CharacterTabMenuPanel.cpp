#include "Classes/Character/CharacterTabMenuPanel.h"

#include <functional>
#include <string>
#include <vector>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Character/CharacterChildPanels.h"
#include "Classes/Character/CharacterEquipmentPanel.h"
#include "Classes/Character/CharacterInventoryPanel.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/MissionTables.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"

eng::Size CharacterTabMenuPanel::BaseFrameSize;
eng::Size CharacterTabMenuPanel::LeftFrameSize;
eng::Size CharacterTabMenuPanel::RightFrameSize;
eng::Vec2 CharacterTabMenuPanel::BaseFramePos;
eng::Vec2 CharacterTabMenuPanel::LeftFramePos;
eng::Vec2 CharacterTabMenuPanel::RightFramePos;

namespace {

namespace G = GameMessage;
namespace C = ClientEvent;

constexpr int kMenuRootZ = 110;
constexpr int kMenuFrameZ = 100;
constexpr int kMenuTabZ = 210;
// Sprite sheet 1 holds the screen's pictures.
constexpr int kScreenSheet = 1;
constexpr int kTutorialStatusUpgrade = 14;
constexpr int kTutorialResetSpLevel = 16;
constexpr int kTutorialCharacterTabButton = 19;
constexpr int32_t kRandomQuestResetSpLevel = 10;  // "RANDOM_QUEST_RESET_SP_LEVEL"

struct TabLook {
    const char* alias;
    const char* icon;
};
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

// The tab panels that are rows of the child-panel table.
bool childOfTab(int tab, CharacterChild& kind) {
    switch (tab) {
        case CharacterTabMenuPanel::TAB_STATUS: kind = CharacterChild::StatusTab; return true;
        case CharacterTabMenuPanel::TAB_SKILL: kind = CharacterChild::SkillTab; return true;
        case CharacterTabMenuPanel::TAB_SKIN: kind = CharacterChild::CostumeTab; return true;
        case CharacterTabMenuPanel::TAB_STAMP: kind = CharacterChild::StampTab; return true;
        default: return false;
    }
}

// Who hears a message, in the order they hear it.
enum Receiver : uint8_t { kStatus = 1, kInventory = 2, kDoll = 4, kStamp = 8, kCostume = 16, kSkill = 32 };
struct Forward {
    uint16_t id;
    // The costume tab hears 255 before the doll.
    uint8_t receivers;
};
constexpr uint8_t kGrowth = kStatus | kInventory | kDoll | kStamp;
const Forward kForwards[] = {
    {G::CreateUserNameRes, kGrowth},
    {G::ChangeEquipmentRes, kGrowth},
    {G::SellEquipmentListRes, kGrowth},
    {G::EnhanceEquipmentRes, kGrowth},
    {G::BattleParameterSyncNotify, kGrowth},
    {G::EquipmentListNotify, kGrowth},
    {G::ItemListNotify, kGrowth},
    {G::SellGroceryRes, kGrowth},
    {G::ChangeLockStateRes, kGrowth},
    {G::ChangeEquipmentOptionRes, kGrowth},
    {G::ReincarnationRes, kGrowth},
    {G::DisassembleEquipmentListRes, kGrowth},
    {G::TransformEquipmentRes, kGrowth},
    {G::StrengthenSoulRes, kGrowth},
    {G::EnhancementBonusNotify, kGrowth},
    {G::ChangeEquipmentDeckRes, kGrowth},
    {G::UpgradeTranscendRes, kGrowth},
    {G::EquipmentComposeRes, kGrowth},
    {G::LevelUpNotify, kStatus | kStamp},
    {G::ChangeCostumeRes, kCostume | kDoll},
    {G::SkillListNotify, kSkill},
    {G::UpgradeSkillRes, kSkill},
    {G::ChangeActionSkillRes, kSkill},
    {G::ChangeActionSkillDeckRes, kSkill},
    {G::EquipmentGuideListNotify, kInventory},
    {G::WarehouseEquipmentRes, kInventory},
    {C::AutoEnhancementEvent, kInventory},
    {C::EnhancementEffectDoneEvent, kInventory},
    {C::TranscendEnhancementEvent, kInventory},
    {C::TranscendPanelUpdatedEvent, kInventory},
    {C::ComposeEnhancementEvent, kInventory},
    {C::WarehouseEquipmentEvent, kInventory},
    {C::AutoStatSavedEvent, kStatus},
    {C::ReincarnationPanelOpenEvent, kStatus},
};

void hand(NetHandler* to, const PacketBase* packet) {
    if (to) to->ProcessPacket(packet);
}

// A panel the screen makes on first use, built on its root and listed among
// its child panels; null when it cannot be made.
template <class P>
P* makeOnRoot(CharacterTabMenuPanel* screen, eng::Node* root, const std::function<void(P*)>& before = {}) {
    P* made = root ? eng::create<P>() : nullptr;
    if (!made) return nullptr;
    if (before) before(made);
    made->Init(root);
    screen->addChildPanel(made);
    return made;
}

}  // namespace

CharacterTabMenuPanel::~CharacterTabMenuPanel() {
    for (TabButtonRecord*& record : tabButtons_) {
        delete record;
        record = nullptr;
    }
}

void CharacterTabMenuPanel::Init(eng::Node* parent) {
    if (rootNode || !parent) return;
    if (SpriteCache* sprites = SpriteCache::Running()) sprites->InitCache(TextureSet(kScreenSheet));
    AttachAt(parent, kMenuRootZ);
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
    const bool longTexts = language == TEXT_LANGUAGE_ENGLISH || language == TEXT_LANGUAGE_INDONESIAN ||
                           language == TEXT_LANGUAGE_MALAY || language == TEXT_LANGUAGE_THAI;
    const bool japanese = language == TEXT_LANGUAGE_JAPANESE;
    const bool chinese = language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
    for (int i = 0; i < kTabCount; ++i) {
        const std::string index = std::to_string(i);
        BuiltNodes t = BuildNodes(rootNode, {
            ButtonRow("public_tap.png", {0.02f, 0.81f - 0.12f * float(i)}, kMenuTabZ, [this, i](eng::ui::Button*) {
                ChangeTabMenu(i);
            }).Tag(i).Name("tab" + index),
            SpriteRow(kTabs[i].icon, {0.57f, 0.5f}, 100).Under(0),
            LabelRow(kTabs[i].alias, 28, {0.57f, 0.5f}, 100).Under(0).Alias().Color(255, 255, 255)
                .Anchor(0.5f, 0.5f).Name("tabName" + index),
            SpriteRow("icon_exclamation.png", {0.85f, 0.81f}, 100).Under(0).Name("badge" + index),
        }, this);
        auto* record = new TabButtonRecord{dynamic_cast<eng::ui::Button*>(t[0]), dynamic_cast<eng::Sprite*>(t[1]),
                                           dynamic_cast<eng::Label*>(t[2]), dynamic_cast<eng::Sprite*>(t[3])};
        tabButtons_[i] = record;
        if (!record->button || !record->name) continue;
        // Only the name follows the resize: the icon and the badge keep the
        // places they took on the button before it.
        if (longTexts || japanese) {
            record->button->setNineSlice(true);
            record->button->setContentSize(eng::Size(180, 82));
            PlaceInParent(record->name, japanese ? 0.55f : 0.57f, 0.5f);
            record->name->setFontSize(japanese ? 21 : 20);
        } else if (chinese) {
            record->name->setFontSize(26);
        }
    }
    tabToOpen_ = TAB_STATUS;
    HidePanel(false);
}

const CharacterTabMenuPanel::TabButtonRecord* CharacterTabMenuPanel::GetTabButton(int tab) const {
    return isTab(tab) ? tabButtons_[tab] : nullptr;
}

PanelBase* CharacterTabMenuPanel::GetTabPanel(int tab) const { return isTab(tab) ? tabPanels_[tab] : nullptr; }

void CharacterTabMenuPanel::ShowPanel() {
    if (!IsBuilt() || isVisible()) return;
    updateNotification();
    ChangeTabMenu(tabToOpen_);
    setVisible(true);
    touchEnable(true);

    World* world = HudWorld();
    const User* user = world ? world->GetUser() : nullptr;
    const RandomQuest* quest = user ? user->GetRandomQuest() : nullptr;
    const RandomQuestData* questRow = quest ? quest->GetQuestData() : nullptr;
    const StoredData* stored = CurrentStoredData();
    if (questRow && questRow->questType == kRandomQuestResetSpLevel && stored &&
        !stored->IsTutorialDone(kTutorialResetSpLevel)) {
        const uint8_t statusTab = TAB_STATUS;
        PostClientEvent(C::CharacterTabOpenEvent, &statusTab, 1);
        ShowTutorialOfType(kTutorialResetSpLevel);
    }
    updateCurrencyFrame();
}

void CharacterTabMenuPanel::ChangeTabMenu(int tab) {
    if (!IsBuilt() || !isTab(tab)) return;
    if (isTab(currentTab_)) {
        TabButtonRecord* current = tabButtons_[currentTab_];
        if (current && current->button && current->button->runningActionCount() > 0) return;
        if (tab == currentTab_) {
            if (isInventoryTab(tab)) {
                initInventoryPanel();
                if (PanelBase* inventory = inventoryPanel_) inventory->ShowPanel();
            } else if (tabPanels_[tab]) {
                tabPanels_[tab]->ShowPanel();
            }
            return;
        }
        if (current && current->button) current->button->runAction(eng::MoveBy::create(kSlideSeconds, {-kSlide, 0}));
        if (tabPanels_[currentTab_]) tabPanels_[currentTab_]->HidePanel(false);
    }
    currentTab_ = tabToOpen_ = tab;
    if (TabButtonRecord* chosen = tabButtons_[tab]; chosen && chosen->button)
        chosen->button->runAction(eng::MoveBy::create(kSlideSeconds, {kSlide, 0}));
    if (isInventoryTab(tab)) {
        initInventoryPanel();
        if (PanelBase* inventory = inventoryPanel_) inventory->ShowPanel();
    } else {
        if (PanelBase* inventory = inventoryPanel_) inventory->HidePanel(false);
        initTabPanel(tab);
        if (tabPanels_[tab]) tabPanels_[tab]->ShowPanel();
    }
    updateCurrencyFrame();
    updateRightInnerBg();
}

void CharacterTabMenuPanel::initTabPanel(int tab) {
    CharacterChild kind;
    if (!childOfTab(tab, kind) || tabPanels_[tab]) return;
    tabPanels_[tab] = MakeCharacterChild(kind, this, this, rootNode);
}

void CharacterTabMenuPanel::initInventoryPanel() {
    if (inventoryPanel_) return;
    inventoryPanel_ = makeOnRoot<CharacterInventoryPanel>(
        this, rootNode, [this](CharacterInventoryPanel* inventory) { inventory->SetTabMenuPanel(this); });
}

void CharacterTabMenuPanel::SetCharacterEquipmentVisible(bool visible) {
    if (!equipmentPanel_) {
        // A doll never made is hidden already.
        if (!visible || !(equipmentPanel_ = makeOnRoot<CharacterEquipmentPanel>(this, rootNode))) return;
    }
    if (visible) equipmentPanel_->ShowPanel();
    else equipmentPanel_->HidePanel(false);
}

void CharacterTabMenuPanel::UpdateUi(float dt) {
    if (tabPanels_[TAB_STATUS]) tabPanels_[TAB_STATUS]->UpdateUi(dt);
    updateNotification();
}

void CharacterTabMenuPanel::updateNotification() {
    const World* world = HudWorld();
    for (int i = 0; i < kTabCount; ++i) {
        const TabButtonRecord* record = tabButtons_[i];
        if (!record || !record->badge) continue;
        const bool shown = kTabBadges[i] != 0 && world && world->GetNotificationCount(kTabBadges[i]) > 0;
        if (record->badge->isVisible() != shown) record->badge->setVisible(shown);
    }
}

void CharacterTabMenuPanel::updateCurrencyFrame() {
    switch (currentTab_) {
        case TAB_STATUS: SetWorldCurrencyFrame(CurrencyFrame::CharacterStatus); break;
        case TAB_ENHANCEMENT: SetWorldCurrencyFrame(CurrencyFrame::CharacterEnhancement); break;
        default: SetWorldCurrencyFrame(CurrencyFrame::Lobby); break;
    }
}

void CharacterTabMenuPanel::updateRightInnerBg() {
    if (!rightInnerBg_) return;
    const bool status = currentTab_ == TAB_STATUS;
    rightInnerBg_->setContentSize(eng::Size(582, status ? 550 : 474));
    rightInnerBg_->setPosition(
        eng::Vec2(0.5f * RightFrameSize.width, (status ? 0.49f : 0.555f) * RightFrameSize.height));
}

void CharacterTabMenuPanel::onClose() {
    if (PanelBase* inventory = inventoryPanel_) inventory->HidePanel(false);
    if (tabPanels_[TAB_SKIN]) tabPanels_[TAB_SKIN]->HidePanel(false);
    SetCharacterEquipmentVisible(false);
    StoredData* stored = CurrentStoredData();
    if (stored && stored->IsTutorialDone(kTutorialStatusUpgrade) && !stored->IsTutorialDone(kTutorialCharacterTabButton))
        ShowTutorialOfType(kTutorialCharacterTabButton);
    if (stored && stored->IsChanged())
        if (GameChannel* channel = CurrentGameChannel()) SendSaveClientDataReq(*channel);
    HidePanel(false);
}

void CharacterTabMenuPanel::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    for (const Forward& f : kForwards) {
        if (f.id != packet->type()) continue;
        if (f.receivers & kCostume) hand(tabPanels_[TAB_SKIN], packet);
        if (f.receivers & kStatus) hand(tabPanels_[TAB_STATUS], packet);
        if (f.receivers & kInventory) hand(inventoryPanel_, packet);
        if (f.receivers & kDoll) hand(equipmentPanel_, packet);
        if (f.receivers & kStamp) hand(tabPanels_[TAB_STAMP], packet);
        if (f.receivers & kSkill) hand(tabPanels_[TAB_SKILL], packet);
        return;
    }
}
