#include "Classes/Dialogs/ConfirmActionPanel.h"

#include "Classes/App/PlatformServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/CraftingMessages.h"
#include "Classes/Net/Messages/EquipmentGrowthMessages.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Net/Messages/GuildMembershipMessages.h"
#include "Classes/Net/Messages/KingdomQuestMessages.h"
#include "Classes/Net/Messages/PetCostumeMessages.h"
#include "Classes/Net/Messages/PrivateStoreMessages.h"
#include "Classes/Net/Messages/RaidMessages.h"
#include "Classes/Net/Messages/RandomStoreMessages.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Net/Messages/ShopCouponMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/ShopTables.h"
#include "platform/engine/NineSliceSprite.h"

namespace {

using Values = ConfirmActionPanel::Values;

// The language groups the layouts name: English-display (English,
// Indonesian, Malay, Thai), Japanese, Chinese (both), Korean.
enum class LangGroup : uint8_t { English, Japanese, Chinese, Korean };

LangGroup languageGroupOf(int32_t language) {
    switch (language) {
        case TEXT_LANGUAGE_JAPANESE: return LangGroup::Japanese;
        case TEXT_LANGUAGE_CHINESE:
        case TEXT_LANGUAGE_CHINESE_TRADITIONAL: return LangGroup::Chinese;
        case TEXT_LANGUAGE_KOREAN: return LangGroup::Korean;
        default: return LangGroup::English;
    }
}

bool englishOrJapanese(LangGroup g) { return g == LangGroup::English || g == LangGroup::Japanese; }

// Where the labels stand and how they look once a kind has laid them out;
// places and boxes are fractions of the window (a box of the inner window
// where it says so).
struct ActionLayout {
    float titleSize = 30, messageSize = 25;
    float titleY = 0.78f, messageY = 0.6f;
    Extent titleBox;
    bool titleCentred = false;  // vertically, in its box
    Extent messageBox;
    bool messageBoxOfInner = false;
    bool messageCentred = false;
    eng::Color3B titleColour{255, 189, 0};
    eng::Color3B messageColour{255, 255, 255};
    bool notInParty = false;  // kind 28's further line
};

template <class... A>
std::string actionFormat(const char* alias, const A&... args) {
    return TextFor(alias, args...);
}

const CommonData* commonTables() { return GameData::GetInstance()->GetCommonData(); }

// The name of a consumable by its title alias; "" without its row.
std::string groceryName(int16_t dataId) {
    const GroceryData* g = GameData::GetInstance()->GetGroceryData(dataId);
    return g ? TextFor(g->titleAlias) : std::string();
}

// The price consumable of a shop good, named; "" without the good or the consumable.
std::string shopPriceName(int64_t shopType, int64_t dataId) {
    const CommonData* data = commonTables();
    const ShopData* shop = data ? GetShopData(*data, ShopType(int32_t(shopType)), short(dataId)) : nullptr;
    return shop ? groceryName(shop->priceDataId) : std::string();
}

// "<price> of <consumable>", its order by language.
std::string byGrocery(const Values& v, LangGroup g, const std::string& name) {
    if (name.empty()) return "";
    return g == LangGroup::English ? actionFormat("ACTION_BUY_SHOP_ITEM_BY_GROCERY", v.a, name)
                                   : actionFormat("ACTION_BUY_SHOP_ITEM_BY_GROCERY", name, v.a);
}

void enterRegion(int64_t region) { SendGameRequest(kEnterRegionReq, int16_t(region), int8_t(0)); }

// The cloud save: the whole backup buffer, and the option quest reported.
void saveToCloud() {
    StoredData* stored = CurrentStoredData();
    if (!stored) return;
    ShowWaitingOverlay();
    const auto& buffer = stored->GetCloudDataBuffer();
    SaveToCloud(buffer.data(), int32_t(buffer.size()));
    if (User* user = World::GetInstance()->GetUser(); user && user->GetRandomQuest())
        user->GetRandomQuest()->AchieveQuest(RANDOM_QUEST_CHECK_GAME_OPTION, 1, 0);
}

// The graphics switch: the settings' own toggle rule (1 for a byte of 0 or
// below, else 0), then the restart in place.
void switchGraphics() {
    StoredData* stored = CurrentStoredData();
    if (!stored) return;
    stored->SaveLowQualityEnable(stored->GetSettings().lowQualityEnable <= 0 ? 1 : 0);
    RestartGame();
}

void setSizes(ActionLayout& l, float title, float message) {
    l.titleSize = title;
    l.messageSize = message;
}

// The cloud kinds: in Korean a title of 28 and the message in a box of 0.94 x
// 0.4; elsewhere a title of 25 and a smaller message, in the long-text
// languages halfway up.
struct CloudLook {
    float titleY, messageY, messageSize;
    float otherTitleY, chineseMessageY;
};
void cloudLayout(ActionLayout& l, LangGroup g, const CloudLook& c) {
    l.titleY = c.titleY;
    l.messageBox = OfParent(0.94f, 0.4f);
    l.messageY = c.messageY;
    setSizes(l, 28, c.messageSize);
    if (g == LangGroup::Korean) return;
    l.titleY = c.otherTitleY;
    setSizes(l, 25, g == LangGroup::Chinese ? 19 : 18);
    if (g == LangGroup::English) l.messageY = 0.5f;
    if (g == LangGroup::Chinese) l.messageY = c.chineseMessageY;
}

// One kind: its title (an alias, or built; neither: empty), its message (the
// same), what it changes of the layout (null: nothing; built: the message
// came out non-empty), what confirming does, and whether the dialog closes
// at once (the gauge kinds) instead of on the request's answer.
struct ActionKindRow {
    const char* titleAlias;
    std::string (*title)(const Values&);
    const char* messageAlias;
    std::string (*message)(const Values&, LangGroup);
    void (*layout)(ActionLayout&, const Values&, LangGroup, bool built);
    void (*confirm)(const Values&);
    bool closesAtOnce;
};

std::string captionTitle(const Values& v) { return v.text; }

// The enhancement kinds' smaller labels in the long-text languages.
void enhanceLayout(ActionLayout& l, const Values&, LangGroup g, bool) {
    if (g == LangGroup::English) setSizes(l, 22, 20);
}

// By kind, 1 to 32. The gauge kinds (6, 8 to 11) hand their values to the
// progress gauge, which sends the request when it is full.
const ActionKindRow kActionKinds[ConfirmActionPanel::kLastKind] = {
    // 1 equipment option change: a cost, b the piece
    {nullptr, nullptr, nullptr,
     [](const Values& v, LangGroup) { return actionFormat("ACTION_ENCHANT_EQUIPMENT", v.a); }, nullptr,
     [](const Values& v) { SendGameRequest(kChangeEquipmentOptionReq, v.b); }, false},
    // 2 accessory option change: a cost, b the piece
    {nullptr, nullptr, nullptr,
     [](const Values& v, LangGroup) { return actionFormat("ACTION_ENCHANT_ACCESSORY", v.a); },
     [](ActionLayout& l, const Values&, LangGroup g, bool) {
         if (englishOrJapanese(g)) l.messageSize = 22;
     },
     [](const Values& v) { SendGameRequest(kChangeEquipmentOptionReq, v.b); }, false},
    // 3 private store refresh: a cost, 0 free
    {nullptr, nullptr, nullptr,
     [](const Values& v, LangGroup) {
         return v.a != 0 ? actionFormat("ACTION_PRIVATE_STORE_REFRESH_PAID", v.a)
                         : TextFor("ACTION_PRIVATE_STORE_REFRESH_FREE");
     },
     nullptr, [](const Values&) { SendGameRequest(kRefreshPrivateStoreReq); }, false},
    // 4 random store refresh: a cost, 0 free
    {nullptr, nullptr, nullptr,
     [](const Values& v, LangGroup) {
         return v.a != 0 ? actionFormat("ACTION_RANDOM_STORE_REFRESH_PAID", v.a)
                         : TextFor("ACTION_RANDOM_STORE_REFRESH_FREE");
     },
     nullptr, [](const Values&) { SendGameRequest(kRefreshRandomStoreReq, int8_t(1)); }, false},
    // 5 random store purchase: a the slot
    {nullptr, nullptr, "ACTION_BUY_RANDOM_STORE_ITEM", nullptr, nullptr,
     [](const Values& v) { SendGameRequest(kBuyRandomStoreItemReq, int8_t(1), int8_t(v.a)); }, false},
    // 6 crafting: a the craft kind, b and c passed on to the gauge
    {nullptr, captionTitle, nullptr,
     [](const Values& v, LangGroup) {
         switch (v.a) {
             case 4: return TextFor("ACTION_CRAFT_EQUIPMENT");
             case 5: return TextFor("ACTION_CRAFT_GROCERY");
             case 6: return TextFor("ACTION_CRAFT_SKIN");
             default: return std::string();
         }
     },
     nullptr, [](const Values& v) { ShowActionProgressEffect(4, v.a, v.b, v.c); }, true},
    // 7 skill upgrade: a the skill, or 11 the paladin with b the price kind and c the cost
    {nullptr, [](const Values& v) { return v.a == 11 ? TextFor("TEMPLE_PALADIN") : v.text; }, nullptr,
     [](const Values& v, LangGroup) {
         if (v.a != 11) return TextFor("ACTION_UPGRADE_SKILL");
         if (v.b == 1) return actionFormat("TEXT_PALADIN_UPGRADE_CONFIRM_GOLD", v.c);
         if (v.b == 7) return actionFormat("TEXT_PALADIN_UPGRADE_CONFIRM", v.c);
         return std::string();
     },
     [](ActionLayout& l, const Values& v, LangGroup, bool) {
         if (v.a == 11) l.messageY = 0.51f;
     },
     [](const Values& v) {
         if (v.a == 11) SendGameRequest(kUpgradeSkillReq, int8_t(11), int16_t(0));
         else SendGameRequest(kUpgradeSkillReq, int8_t(0), int16_t(v.a));
     },
     false},
    // 8 enhancement: a the piece, b the target step
    {nullptr, captionTitle, "ACTION_ENHANCE_EQUIPMEN", nullptr, enhanceLayout,
     [](const Values& v) { ShowActionProgressEffect(0, v.a, v.b, 0); }, true},
    // 9 transcend with a piece: a the target, b the material
    {nullptr, captionTitle, "ACTION_ENHANCE_TRANSCEND", nullptr, enhanceLayout,
     [](const Values& v) { ShowActionProgressEffect(1, v.a, v.b, 0); }, true},
    // 10 transcend with items: a the target, b the item, c the count
    {nullptr, captionTitle, "ACTION_ENHANCE_TRANSCEND_GROCERY", nullptr, enhanceLayout,
     [](const Values& v) { ShowActionProgressEffect(2, v.a, v.b, v.c); }, true},
    // 11 compose: a the target, b the source
    {nullptr, captionTitle, "ACTION_ENHANCE_COMPOSE", nullptr, enhanceLayout,
     [](const Values& v) { ShowActionProgressEffect(3, v.a, v.b, 0); }, true},
    // 12 offline reward upgrade: a the gold cost (0 or less: paid in rubies), b the ruby cost
    {nullptr, captionTitle, nullptr,
     [](const Values& v, LangGroup) {
         return v.a > 0 ? actionFormat("ACTION_UPGRADE_OFFLINE_REWARD_GOLD", v.a)
                        : actionFormat("ACTION_UPGRADE_OFFLINE_REWARD_DIAMOND", v.b);
     },
     [](ActionLayout& l, const Values& v, LangGroup, bool) {
         l.messageY = 0.5f;
         if (v.a > 0) return;
         l.titleColour = eng::Color3B(255, 255, 255);
         l.messageColour = eng::Color3B(255, 127, 0);
     },
     [](const Values&) { SendGameRequest(kUpgradeScarecrowReq); }, false},
    // 13 shop purchase: a the price, b the shop type, c the good
    {nullptr, captionTitle, nullptr,
     [](const Values& v, LangGroup) { return actionFormat("ACTION_BUY_SHOP_ITEM", v.a); }, nullptr,
     [](const Values& v) { SendGameRequest(kBuyShopItemReq, int8_t(v.b), int16_t(v.c), int32_t(0)); }, false},
    // 14 shop purchase for gold: a the price, b the shop type, c the good
    {nullptr, captionTitle, nullptr,
     [](const Values& v, LangGroup) { return actionFormat("ACTION_BUY_SHOP_ITEM_BY_GOLD", v.a); },
     [](ActionLayout& l, const Values&, LangGroup g, bool) {
         if (englishOrJapanese(g)) setSizes(l, 30, 22);
     },
     [](const Values& v) { SendGameRequest(kBuyShopItemReq, int8_t(v.b), int16_t(v.c), int32_t(0)); }, false},
    // 15 shop purchase for a consumable: a the count of it, b the shop type, c the good
    {nullptr, captionTitle, nullptr,
     [](const Values& v, LangGroup g) { return byGrocery(v, g, shopPriceName(v.b, v.c)); },
     [](ActionLayout& l, const Values&, LangGroup g, bool built) {
         l.messageBox = OfParent(0.95f, 0.4f);
         l.messageBoxOfInner = true;
         l.messageCentred = true;
         if (built && englishOrJapanese(g)) setSizes(l, 25, 20);
     },
     [](const Values& v) { SendGameRequest(kBuyShopItemReq, int8_t(v.b), int16_t(v.c), int32_t(0)); }, false},
    // 16 equipment purchase: a the price, b and c the purchase's two bytes
    {nullptr, captionTitle, nullptr,
     [](const Values& v, LangGroup) { return actionFormat("ACTION_BUY_SHOP_ITEM", v.a); }, nullptr,
     [](const Values& v) { SendGameRequest(kBuyEquipmentReq, int8_t(v.b), int8_t(v.c)); }, false},
    // 17 equipment purchase for powder: a the count of it, b and c the purchase's two bytes
    {nullptr, captionTitle, nullptr,
     [](const Values& v, LangGroup g) { return byGrocery(v, g, TextFor("GROCERY_EQUIPMENT_POWDER_TITLE")); },
     nullptr, [](const Values& v) { SendGameRequest(kBuyEquipmentReq, int8_t(v.b), int8_t(v.c)); }, false},
    // 18 cloud save; stays open, a second press saves again
    {"CONFIRM_SAVE_TITLE", nullptr, "CONFIRM_SAVE_DESC", nullptr,
     [](ActionLayout& l, const Values&, LangGroup g, bool) {
         cloudLayout(l, g, {0.86f, 0.43f, 22, 0.86f, 0.41f});
     },
     [](const Values&) { saveToCloud(); }, false},
    // 19 cloud load; stays open
    {"CONFIRM_LOAD_TITLE", nullptr, "CONFIRM_LOAD_DESC", nullptr,
     [](ActionLayout& l, const Values&, LangGroup g, bool) {
         cloudLayout(l, g, {0.82f, 0.37f, 23, 0.84f, 0.37f});
     },
     [](const Values&) { LoadFromCloud(); }, false},
    // 20 guild member banished: a the member
    {nullptr, nullptr, "ACTION_BANISH_GUILD_MEMBER", nullptr, nullptr,
     [](const Values& v) { SendGameRequest(kBanishGuildMemberReq, v.a); }, false},
    // 21 guild left
    {nullptr, nullptr, "ACTION_LEAVE_GUILD_DESC", nullptr, nullptr,
     [](const Values&) { SendGameRequest(kLeaveGuildReq); }, false},
    // 22 guild disbanded
    {nullptr, nullptr, "ACTION_DISBAND_GUILD_DESC", nullptr, nullptr,
     [](const Values&) { SendGameRequest(kDisbandGuildReq); }, false},
    // 23 guild invitation accepted: a the guild, b 1
    {nullptr, nullptr, "ACTION_ACCEPT_GUILD_INVITATION", nullptr, nullptr,
     [](const Values& v) { SendGameRequest(kApplyGuildReq, v.a, int8_t(v.b != 0)); }, false},
    // 24 guild application: a the guild, b 0
    {nullptr, nullptr, "ACTION_APPLY_GUILD_DESC", nullptr, nullptr,
     [](const Values& v) { SendGameRequest(kApplyGuildReq, v.a, int8_t(v.b != 0)); }, false},
    // 25 guild grade given: a the member, b the grade
    {nullptr, nullptr, "DELEGATE_GUILD_LEADER", nullptr, nullptr,
     [](const Values& v) { SendGameRequest(kChangeGuildMemberGradeReq, v.a, int8_t(v.b)); }, false},
    // 26 costume purchase: a the price, b the costume
    {nullptr, captionTitle, nullptr,
     [](const Values& v, LangGroup) { return actionFormat("ACTION_BUY_SHOP_ITEM", v.a); }, nullptr,
     [](const Values& v) { SendGameRequest(kBuyCostumeReq, int16_t(v.b)); }, false},
    // 27 quest completed at once: a the mission, b the cost
    {nullptr, captionTitle, nullptr,
     [](const Values& v, LangGroup) { return actionFormat("TEXT_CONFIRM_QUEST_COMPLETE_IMMEDIATELY", v.b); }, nullptr,
     [](const Values& v) { SendGameRequest(kMissionCompleteImmediatelyReq, int16_t(v.a), v.b); }, false},
    // 28 dungeon pass: a the dungeon's region, b the party's members
    {nullptr, captionTitle, "TEXT_DUNGEON_PASS_USE_MSG", nullptr,
     [](ActionLayout& l, const Values& v, LangGroup, bool) { l.notInParty = v.b <= 0; },
     [](const Values& v) { enterRegion(v.a); }, false},
    // 29 graphics quality switched, then the restart
    {"TEXT_CONFIRM_RUN_SPEC_MODE", nullptr, "TEXT_CONFIRM_RESTART_NOW", nullptr,
     [](ActionLayout& l, const Values&, LangGroup g, bool) {
         if (g == LangGroup::Korean) return;
         l.messageY = 0.45f;
         if (g == LangGroup::Chinese) {
             l.titleSize = 29;
             l.titleY = 0.8f;
             return;
         }
         l.titleBox = OfParent(0.96f, 0.25f);
         l.titleCentred = true;
         l.titleY = 0.75f;
         if (g == LangGroup::Japanese) l.titleSize = 24;
     },
     [](const Values&) { switchGraphics(); }, false},
    // 30 bingo draw: a the price in event items
    {nullptr, captionTitle, nullptr,
     [](const Values& v, LangGroup) {
         const CommonRuleData* rule = commonTables() ? commonTables()->GetCommonRuleData() : nullptr;
         const std::string name = rule ? groceryName(rule->event_item_grocery_id) : std::string();
         return name.empty() ? std::string() : actionFormat("TEXT_DRAW_BINGO_DESC", name, v.a);
     },
     [](ActionLayout& l, const Values&, LangGroup g, bool built) {
         if (!built) return;
         l.messageBox = OfParent(0.9f, 0.5f);
         l.messageY = g == LangGroup::English ? 0.45f : 0.4f;
     },
     [](const Values&) { SendGameRequest(kDrawRandomBingoReq); }, false},
    // 31 back to town; stays open
    {nullptr, captionTitle, "RETURN_TO_TOWN_CONFIRM", nullptr, nullptr,
     [](const Values&) { SendGameRequest(kLeaveRegionReq); }, false},
    // 32 content with a deck that does not suit it: a the game type, b the raid or
    // region, c 1 the weapon bonus, 2 the skill set
    {nullptr, captionTitle, nullptr,
     [](const Values& v, LangGroup) {
         if (v.c == 1) return TextFor("TEXT_CONFIRM_WEAPON_BONUS_NOT_MATCH");
         if (v.c == 2) return TextFor("TEXT_CONFIRM_SKILL_SET_NOT_MATCH");
         return std::string();
     },
     [](ActionLayout& l, const Values&, LangGroup g, bool) {
         l.messageBox = OfParent(0.9f, 0.5f);
         l.messageY = 0.4f;
         if (g == LangGroup::Japanese) {
             l.messageY = 0.43f;
             l.messageSize = 23;
         }
         if (g == LangGroup::English) l.messageY = 0.55f;
     },
     [](const Values& v) {
         if (v.a == 6) SendGameRequest(kEnterRaidReq, int16_t(v.b));
         else if (v.a == 8 || v.a == 9) enterRegion(v.b);
     },
     false},
};

const ActionKindRow* kindRow(int32_t kind) {
    if (kind < ConfirmActionPanel::kFirstKind || kind > ConfirmActionPanel::kLastKind) return nullptr;
    return &kActionKinds[kind - ConfirmActionPanel::kFirstKind];
}

eng::Color4B opaqueColour(const eng::Color3B& c) { return eng::Color4B(c.r, c.g, c.b, 255); }

eng::Size boxInNode(const Extent& box, const eng::Node* of) {
    if (box.empty() || !of) return eng::Size();
    const eng::Size s = of->contentSize();
    return eng::Size(box.w * s.width, box.h * s.height);
}

}  // namespace

DialogRow ConfirmActionPanel::Frame() {
    return DialogRow().TitleAt(0.5f, 0.78f).MessageAt(0.5f, 0.6f).ConfirmAt(0.65f, 0.14f).CloseAt(0.35f, 0.14f)
        .ConfirmText("CONFIRMATION").CloseText("COMMON_TEXT_CANCLE")
        .TitleText([this] { return titleText_; }).MessageText([this] { return messageText_; })
        .Rows({LabelRow("TEXT_DUNGEON_ENTER_NOT_PARTY", 22, {0.5f, 0.37f}, 100).Alias().Color(255, 127, 0).Outline()
                   .Align(eng::TextHAlignment::CENTER).Hidden().Name("notInParty")
                   .Shown([this] { return notInParty_; })});
}

void ConfirmActionPanel::initSubUi() {
    OnTapped(confirm_, [this] { confirm(); });
    OnTapped(close_, [] { PanelManager::GetInstance()->HidePanel(PanelType::ConfirmActionPanel); });
}

void ConfirmActionPanel::SetData(int8_t kind, int64_t a, int64_t b, int64_t c, const std::string& text) {
    kind_ = kind;
    values_ = Values{a, b, c, text};
    if (!kindRow(kind_)) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid confirm action type:%d", LOG_SRC, int(kind_));
    if (isVisible()) UpdateUi(0);
    else ShowPanel();
}

void ConfirmActionPanel::UpdateUi(float) {
    auto* title = Named<eng::Label>("title");
    auto* message = Named<eng::Label>("message");
    eng::Node* window = Named("window");
    if (!title || !message || !window) return;
    const LangGroup group = languageGroupOf(TextManager::GetInstance()->GetLanguageType());
    ActionLayout l;
    if (group == LangGroup::English) {
        setSizes(l, 20, 20);
        l.messageBox = OfParent(0.95f, 0.5f);
        l.messageCentred = true;
    }
    auto* confirmLabel = Named<eng::Label>("confirmLabel");
    auto* closeLabel = Named<eng::Label>("closeLabel");
    // The buttons' labels are set once: the dialog is built afresh for every opening.
    if (englishOrJapanese(group) && confirmLabel && closeLabel && confirm_) {
        confirmLabel->setFontSize(17);
        closeLabel->setFontSize(17);
        closeLabel->setPositionX(0.48f * confirm_->contentSize().width);
    }

    titleText_.clear();
    messageText_.clear();
    if (const ActionKindRow* row = kindRow(kind_)) {
        titleText_ = row->titleAlias ? TextFor(row->titleAlias) : row->title ? row->title(values_) : std::string();
        messageText_ = row->messageAlias ? TextFor(row->messageAlias)
                       : row->message    ? row->message(values_, group)
                                         : std::string();
        if (row->layout) row->layout(l, values_, group, !messageText_.empty());
    }

    const float w = window->contentSize().width, h = window->contentSize().height;
    title->setFontSize(l.titleSize);
    title->setTextColor(opaqueColour(l.titleColour));
    title->setBox(boxInNode(l.titleBox, window));
    title->setVAlign(l.titleCentred ? eng::TextVAlignment::CENTER : eng::TextVAlignment::TOP);
    title->setPosition(eng::Vec2(0.5f * w, l.titleY * h));
    message->setFontSize(l.messageSize);
    message->setTextColor(opaqueColour(l.messageColour));
    message->setBox(boxInNode(l.messageBox, l.messageBoxOfInner ? Named("inner") : window));
    message->setVAlign(l.messageCentred ? eng::TextVAlignment::CENTER : eng::TextVAlignment::TOP);
    message->setPosition(eng::Vec2(0.5f * w, l.messageY * h));
    notInParty_ = l.notInParty;

    // The texts go on in the looks just laid, and a title too wide for them is set smaller.
    Refresh();
    if (title->contentSize().width > 0.985f * w) title->setFontSize(l.titleSize - 4);
}

void ConfirmActionPanel::confirm() {
    const ActionKindRow* row = kindRow(kind_);
    if (!row) return;
    // The values are copied: a gauge kind closes this dialog.
    const Values v = values_;
    row->confirm(v);
    if (row->closesAtOnce) PanelManager::GetInstance()->HidePanel(PanelType::ConfirmActionPanel);
}
