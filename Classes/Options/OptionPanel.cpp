/*
 * Builds the three-tab options window from a table of options and carries out each button's
 * action. Init creates all pages and buttons once, and changeTab shows one page at a time. A press
 * either changes a local setting and redraws, opens another dialog or page, or sends a request;
 * for requests, the handlers listed in kHears act on the server's answer. UpdateUi reads the on
 * and off states afresh from the sound manager, the stored settings and the player record, so a
 * change must reach those before it is called.
 */
#include "Classes/Options/OptionPanel.h"

#include "Classes/App/CSoundManager.h"
#include "Classes/App/ClientEventPost.h"
#include "Classes/App/PlatformServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Net/Messages/PetCostumeMessages.h"
#include "Classes/Options/OptionsOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Social/SocialOpeners.h"
#include "Server/CommonData/MissionTables.h"

namespace {

constexpr TextureSet kOptionSheet = 4;
constexpr float kOptionMessageSeconds = 0.85f;
constexpr float kPopupW = 698, kPopupH = 532;
// Fractions of the popup's size, multiplied by kPopupW and kPopupH in Init. Row 1, column 2 gives
// x = 0.37 * 698 = 258.26 and y = 0.775 * 532 = 412.3.
constexpr float kColumns[4] = {0.125f, 0.37f, 0.62f, 0.87f};
constexpr float kRows[3] = {0.775f, 0.525f, 0.265f};
constexpr int8_t kHelmet = 2, kShield = 4;        // EquipmentType
constexpr int8_t kAdsBoostItemType = 1;            // ItemType
constexpr int16_t kAdsBoostItemId = 3;
constexpr size_t kLinkQuestDataAt = 2;             // 10055: the quest type, then its data id
const char* const kTabCaptions[OptionPanel::kTabCount] = {"OPTION_TAB_FUNCTION", "OPTION_TAB_COMMUNITY",
                                                          "OPTION_TAB_GAME"};

struct OptionRow {
    const char* alias;
    int row, column;  // from 1
    const char* on;
    const char* off;  // null: the on image
};
// Indexed by the option number, so the entries must stand in the order of the OPTION_ constants.
// An entry out of place would give its caption, icons and position to another option's button.
const OptionRow kOptions[OptionPanel::kOptionCount] = {
    {"OPTION_SAVE_ID", 1, 1, "option_icon_idsaveon.png", "option_icon_idsaveoff.png"},
    {"OPTION_LOAD_ID", 1, 2, "option_icon_restoreon.png", "option_icon_restoreoff.png"},
    {"OPTION_BUG_REPORT", 1, 3, "option_icon_bug.png", nullptr},
    {"OPTION_SOUND_BGM", 1, 4, "option_icon_seon.png", "option_icon_seoff.png"},
    {"OPTION_SOUND_EFFECT", 2, 1, "option_icon_soundon.png", "option_icon_soundoff.png"},
    {"OPTION_PUSH", 2, 2, "option_icon_pushon.png", "option_icon_pushoff.png"},
    {"OPTION_SHARE", 2, 3, "option_icon_shareon.png", "option_icon_shareoff.png"},
    {"OPTION_GAME_RECOMMEND", 2, 4, "option_icon_superlinkgame.png", nullptr},
    {"OPTION_GOOGLE", 1, 1, "option_icon_googleon.png", "option_icon_googleoff.png"},
    {"OPTION_LEADER_BOARD", 1, 2, "option_icon_leaderboards.png", nullptr},
    {"OPTION_ACHIEVEMENT", 1, 3, "option_icon_achievements.png", nullptr},
    {"OPTION_HOMEPAGE", 1, 4, "option_icon_homepageon.png", "option_icon_homepageoff.png"},
    {"OPTION_CAFE", 2, 1, "option_icon_cafeon.png", "option_icon_cafeoff.png"},
    {"OPTION_LOW_QUALITY", 1, 1, "option_icon_lowmodeon.png", "option_icon_lowmodeoff.png"},
    {"OPTION_ATTENDANCE", 1, 2, "option_attendanceon.png", "option_attendanceoff.png"},
    {"OPTION_HELMET_SHOW", 1, 3, "option_icon_helmeton.png", "option_icon_helmetoff.png"},
    {"OPTION_SHIELD_SHOW", 1, 4, "option_shieldon.png", "option_shieldoff.png"},
    {"OPTION_COUPON", 2, 1, "option_icon_couponon.png", "option_icon_couponoff.png"},
    {"OPTION_RECOMMENDER", 2, 2, "option_icon_recommenderon.png", "option_icon_recommenderoff.png"},
    {"OPTION_SELECT_LANGUAGE", 2, 3, "option_icon_language.png", nullptr},
    {"OPTION_AUTO_TRANSLATION", 2, 4, "option_icon_translateon.png", "option_icon_translateoff.png"},
    {"OPTION_PARTY_INVITATION", 3, 1, "option_icon_partyon.png", "option_icon_partyoff.png"},
    {"OPTION_ADS_BOOST", 3, 2, "option_icon_ad.png", "option_icon_adoff.png"},
};

// The pages the platform opens; their addresses are texts of each language.
constexpr const char* kDeveloperPage = "OPTION_URL_GAME_RECOMMEND";
constexpr const char* kHomepage = "OPTION_URL_HOMEPAGE";
constexpr const char* kMicroBlog = "OPTION_URL_HOMEPAGE_MICRO_BLOG";
constexpr const char* kCommunitySite = "OPTION_URL_CAFE";

void tellOption(const char* alias) { ShowToast(TextFor(alias), 0, kOptionMessageSeconds); }
// The one place that forms a button's node name, such as "option3"; Init names the buttons with it
// and the later lookups search by it.
std::string optionName(int option) { return "option" + std::to_string(option); }

// The player visited a community page (2) or opened the ads-boost dialogs (3).
void reportOptionQuest(int32_t condition) {
    // Without a random quest object nothing is reported, and the button's own action is not
    // affected.
    if (RandomQuest* quest = PlayerRandomQuest()) quest->AchieveQuest(RANDOM_QUEST_CHECK_GAME_OPTION, condition, 0);
}

}  // namespace

// Relies on the options of a tab being numbered in one unbroken run, function first, then
// community, then game. A new option has to go inside its tab's run, or it lands on the wrong
// page.
OptionPanel::TabType OptionPanel::TabOf(int option) {
    return option <= OPTION_GAME_RECOMMEND ? TAB_FUNCTION : option <= OPTION_CAFE ? TAB_COMMUNITY : TAB_GAME;
}

OptionPanel::~OptionPanel() {
    SpriteCache::ClearRunning({kOptionSheet});
}

void OptionPanel::Init(eng::Node* host) {
    SpriteCache::InitRunning({kOptionSheet});
    AttachCounted(host);
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const bool japanese = language == TEXT_LANGUAGE_JAPANESE;
    // Without a host the pages take a fixed size of 1280 by 720.
    const eng::Size pageSize = host ? host->contentSize() : eng::Size(1280, 720);
    // kFirstPage is the number of rows in the list below, so the pages become rows 7, 8 and 9. A
    // row added to or taken from that list must change it too, or the options would hang under the
    // wrong nodes.
    enum { kMask, kPopup, kFirstPage = 7 };
    std::vector<NodeRow> rows = {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0),
        NineSliceRow("popup_window1.png", Points(kPopupW, kPopupH), {0, 0}, 110).Anchor(0.5f, 0.5f)
            .Tweak([](eng::Node* p) { p->setPosition(VisiblePos(0.5f, 0.5f)); }).Name("popup"),
        NineSliceRow("window_edge.png", Points(710, 84), {0.5f, 0.93f}, 0).Under(kPopup),
        NineSliceRow("window_edge.png", Points(710, 472.5f), {0.5f, 0.43f}, 0).Under(kPopup),
        NineSliceRow("popup_window2.png", Points(678, 405), {0.5f, 0.465f}, 0).Under(kPopup),
        LabelRow(TextFormat::Format("Ver. %03d.%03d.%03d", 371, 546, 444), 24, {0.95f, 0.05f}, 100).Under(kPopup)
            .Looks(Plain().Anchor(1, 0.5f)).Name("version"),
        ButtonRow("button_exit.png", {0.99f, 0.99f}, 100, [this](eng::ui::Button*) { close(); }).Under(kPopup)
            .Sound(Click::Popup).Name("close"),
    };
    // The pages are added in a loop of their own, before the tab buttons, to keep their indexes
    // consecutive: the options find their parent as kFirstPage + TabOf(option).
    for (int tab = 0; tab < kTabCount; ++tab)
        rows.push_back(GroupRow(Points(pageSize.width, pageSize.height), {0, -0.04f}, 100).Under(kPopup).Anchor(0, 0)
                           .Name("page" + std::to_string(tab)));
    for (int tab = 0; tab < kTabCount; ++tab) {
        const eng::Vec2 at = japanese ? eng::Vec2(0.16f + 0.275f * tab, 0.92f) : eng::Vec2(0.12f + 0.195f * tab, 0.923f);
        // The "on" picture is set as the disabled look because changeTab disables the button of
        // the open tab, which so appears selected and cannot be pressed again.
        const int button = AddRow(rows, ButtonRow("button_optionoff.png", at, 100, [this, tab](eng::ui::Button*) {
                                              changeTab(tab);
                                          })
                                            .Under(kPopup).Disabled("button_optionon.png")
                                            .Size(japanese ? Points(186, 57) : Points(132, 57)).Tag(tab)
                                            .Name("tab" + std::to_string(tab)));
        rows.push_back(LabelRow(kTabCaptions[tab], japanese ? 22.0f : 28.0f, {0.5f, japanese ? 0.41f : 0.4f}, 100)
                           .Under(button).Alias().Anchor(0.5f, 0.5f).Color(eng::Color3B::WHITE).Outline()
                           .Name("caption"));
    }
    // True for layout kind 2 in the player record; without a record the full set of game options
    // is shown.
    const bool fewGameOptions = [] {
        const PlayerBaseRecord* record = PlayerRecord();
        return record && record->optionLayoutKind() == 2;
    }();
    for (int option = 0; option < kOptionCount; ++option) {
        const OptionRow& o = kOptions[option];
        std::string on = o.on;
        if (option == OPTION_HOMEPAGE && japanese) on = "option_icon_twitter.png";
        if (option == OPTION_CAFE && language != TEXT_LANGUAGE_KOREAN) on = "option_icon_blog.png";
        int row = o.row, column = o.column;
        // In the short layout the coupon and recommender buttons are hidden, and the options from
        // the language choice on move into row 2 from column 1. The ads boost, third after the
        // language choice, gets column 4, the last one kColumns has, so no further option fits
        // here.
        if (fewGameOptions && option >= OPTION_SELECT_LANGUAGE) {
            row = 2;
            column = option - OPTION_SELECT_LANGUAGE + 1;
        }
        // Hidden options are still built, so their nodes can be found by name like the others. The
        // community site shows in Japanese only.
        const bool hidden = (option == OPTION_CAFE && !japanese) ||
                            (fewGameOptions && (option == OPTION_COUPON || option == OPTION_RECOMMENDER));
        NodeRow buttonRow = ButtonRow("option_buttonon.png", {0, 0}, 100, [this, option](eng::ui::Button*) {
                                press(option);
                            })
                                .Under(kFirstPage + TabOf(option)).Disabled("option_buttonon.png")
                                .Offset(kColumns[column - 1] * kPopupW, kRows[row - 1] * kPopupH)
                                .Name(optionName(option));
        if (hidden) buttonRow.Hidden();
        const int button = AddRow(rows, std::move(buttonRow));
        // The four pictures lie on one spot, and enableOptionWidget picks which are visible. They
        // start in the "on" state, which options that UpdateUi doesn't touch, such as the coupon,
        // keep.
        rows.push_back(SpriteRow("option_buttonoff.png", {0.5f, 0.5f}, 100).Under(button).Hidden().Name("off"));
        rows.push_back(SpriteRow(on, {0.5f, 0.5f}, 100).Under(button).Name("onIcon"));
        // An option without an off picture reuses the on picture, including one replaced above for
        // the language.
        rows.push_back(SpriteRow(o.off ? o.off : on.c_str(), {0.5f, 0.5f}, 100).Under(button).Hidden().Name("offIcon"));
        rows.push_back(SpriteRow("option_disabled.png", {0.5f, 0.5f}, 100).Under(button).Hidden().Name("offMark"));
        rows.push_back(LabelRow(o.alias, 20, {0.5f, -0.2f}, 100).Under(button).Alias().Anchor(0.5f, 0.5f)
                           .Color(eng::Color3B::WHITE).Outline().Name("name"));
    }
    BuiltNodes n = BuildNodes(this, rows, this);
    // Stays null when the popup was not built, and ShowPanel then does nothing.
    rootNode = n[kPopup] ? n[kMask] : nullptr;
    for (int tab = 0; tab < kTabCount; ++tab) pages_[size_t(tab)] = n[size_t(kFirstPage + tab)];
    changeTab(currentTab_);
    HidePanel(false);
}

void OptionPanel::ShowPanel() {
    // A second call while the panel is visible returns here, so it is not made modal twice.
    if (!rootNode || isVisible()) return;
    ShowAsModal();
    // Opens on the tab used last, or on the one followQuestLink chose in the meantime.
    changeTab(currentTab_);
}

// Brings pages, tab buttons and captions in line with one tab, and remembers it. A number outside
// the tabs is ignored, which leaves the current one open. Calling it with the tab already open is
// harmless and is how Init and ShowPanel apply the state.
void OptionPanel::changeTab(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    const eng::Color3B grey(190, 190, 190);
    for (int t = 0; t < kTabCount; ++t) {
        if (pages_[size_t(t)]) pages_[size_t(t)]->setVisible(t == tab);
        auto* button = Named<eng::ui::Button>("tab" + std::to_string(t));
        if (!button) continue;
        button->setEnabled(t != tab);
        if (auto* caption = FindNamed<eng::Label>(button, "caption")) caption->setColor(t == tab ? eng::Color3B::WHITE : grey);
    }
    currentTab_ = tab;
}

void OptionPanel::enableOptionWidget(int option, bool on) {
    eng::Node* button = Named(optionName(option));
    if (!button) return;
    const struct {
        const char* name;
        bool shownWhenOn;
    } parts[] = {{"off", false}, {"offMark", false}, {"onIcon", true}, {"offIcon", false}};
    // A part is visible when its flag equals the wanted state: for "off", the dark button, the
    // mark and the off icon appear and the on icon goes.
    for (const auto& p : parts)
        if (eng::Node* node = FindNamed(button, p.name)) node->setVisible(p.shownWhenOn == on);
    if (auto* name = FindNamed<eng::Label>(button, "name"))
        name->setColor(on ? eng::Color3B::WHITE : eng::Color3B(147, 147, 147));
}

// Answers from what the button shows, not from the setting behind it, so it is as fresh as the
// last UpdateUi. An option without a button counts as off.
bool OptionPanel::IsOn(int option) const {
    eng::Node* button = Named(optionName(option));
    eng::Node* icon = button ? FindNamed(button, "onIcon") : nullptr;
    return icon && icon->isVisible();
}

// With a source absent, its options show as off, except helmet and shield: they count as shown
// until a record says they are hidden.
void OptionPanel::UpdateUi(float) {
    CSoundManager* sound = CSoundManager::GetInstance();
    StoredData* stored = CurrentStoredData();
    const StoredSettings* s = stored ? &stored->GetSettings() : nullptr;
    const PlayerBaseRecord* record = PlayerRecord();
    enableOptionWidget(OPTION_SOUND_BGM, sound && sound->getBgmVolume() > 0);
    enableOptionWidget(OPTION_SOUND_EFFECT, sound && sound->getEffectVolume() > 0);
    enableOptionWidget(OPTION_PUSH, s && s->pushEnable > 0);
    enableOptionWidget(OPTION_HELMET_SHOW, !record || !record->helmetHidden());
    enableOptionWidget(OPTION_SHIELD_SHOW, !record || !record->shieldHidden());
    enableOptionWidget(OPTION_LOW_QUALITY, s && s->lowQualityEnable > 0);
    enableOptionWidget(OPTION_PARTY_INVITATION, s && s->receivePartyInvitation > 0);
    enableOptionWidget(OPTION_ADS_BOOST, s && s->isAdsBoostOn > 0);
    enableOptionWidget(OPTION_AUTO_TRANSLATION, record && record->translationOption() > 0);
}

void OptionPanel::press(int option) {
    CSoundManager* sound = CSoundManager::GetInstance();
    StoredData* stored = CurrentStoredData();
    const PlayerBaseRecord* record = PlayerRecord();
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    switch (option) {
        case OPTION_SAVE_ID: ShowConfirmAction(18, 0, 0, 0, ""); break;
        case OPTION_LOAD_ID: ShowConfirmAction(19, 0, 0, 0, ""); break;
        // Handed on in call order: the platform takes title, body, address.
        case OPTION_BUG_REPORT:
            SendMail(TextFor("TEXT_OPTION_BUG_REPORT_TITLE"), TextFor("TEXT_OPTION_BUG_REPORT_DESC"),
                     TextFor("TEXT_OPTION_BUG_REPORT_ADDR"));
            break;
        case OPTION_SOUND_BGM:
            // A plain switch between silent and full: a volume of 0.4 goes to 0, and the next
            // press sets 1, not 0.4.
            if (sound) sound->setBgmVolume(sound->getBgmVolume() > 0 ? 0.0f : 1.0f, true);
            UpdateUi(0);
            break;
        case OPTION_SOUND_EFFECT:
            if (sound) sound->setEffectVolume(sound->getEffectVolume() > 0 ? 0.0f : 1.0f);
            UpdateUi(0);
            break;
        case OPTION_PUSH:
            // The setting is saved along with the platform call, and turning push off also calls
            // CancelPush. Without stored data neither happens, and the button just redraws.
            if (stored && stored->GetSettings().pushEnable > 0) {
                stored->SavePushEnable(0);
                EnablePush(false);
                CancelPush();
            } else if (stored) {
                stored->SavePushEnable(1);
                EnablePush(true);
            }
            UpdateUi(0);
            break;
        case OPTION_SHARE:
            ShareApp(TextFor("SHARE_TITLE"), TextFor("SHARE_MESSAGE"), TextFor("SHARE_LINK_ANDROID"));
            break;
        case OPTION_GAME_RECOMMEND: ShowWebPage(TextFor(kDeveloperPage)); break;
        case OPTION_GOOGLE: ShowStorePage(); break;
        case OPTION_LEADER_BOARD: ShowLeaderBoard(); break;
        case OPTION_ACHIEVEMENT: ShowAchievements(); break;
        case OPTION_HOMEPAGE:
            ShowWebPage(TextFor(language == TEXT_LANGUAGE_JAPANESE ? kMicroBlog : kHomepage));
            reportOptionQuest(2);
            break;
        case OPTION_CAFE:
            ShowWebPage(TextFor(kCommunitySite));
            reportOptionQuest(2);
            break;
        case OPTION_LOW_QUALITY: ShowConfirmAction(29, 0, 0, 0, ""); break;
        case OPTION_ATTENDANCE: ShowAttendance(true); break;
        // Only asks the server; the equipment answer is heard through kHears, so nothing is
        // redrawn here.
        case OPTION_HELMET_SHOW: SendGameRequest(kUpdateEquipmentHideReq, kHelmet); break;
        case OPTION_SHIELD_SHOW: SendGameRequest(kUpdateEquipmentHideReq, kShield); break;
        case OPTION_COUPON: ShowCoupon(); break;
        case OPTION_RECOMMENDER: ShowRecommender(); break;
        case OPTION_SELECT_LANGUAGE: ShowSelectLanguage(false); break;
        case OPTION_AUTO_TRANSLATION:
            // Sends the opposite of the recorded option: 0 asks for 1, any other value for 0, and
            // so does a missing record. The button changes when translationChanged hears the
            // answer.
            SendGameRequest(kChangeTranslationOptionReq,
                            int8_t(record && record->translationOption() == 0 ? 1 : 0));
            break;
        case OPTION_PARTY_INVITATION:
            if (stored) {
                // Saved first, since both the redraw and the message read the setting back and so
                // tell the new state.
                stored->SaveReceivePartyInvitation(stored->GetSettings().receivePartyInvitation == 0 ? 1 : 0);
                UpdateUi(0);
                tellOption(stored->GetSettings().receivePartyInvitation > 0 ? "SYSTEM_MSG_PARTY_INVITATION_ON"
                                                                       : "SYSTEM_MSG_PARTY_INVITATION_OFF");
            }
            break;
        case OPTION_ADS_BOOST: {
            World* world = World::GetInstance();
            // In a hunting field the press ends with a message, before any dialog opens and before
            // the quest is credited.
            if (world && world->IsInHuntingField()) {
                tellOption("WARNING_SHOP_UNAVAILABLE");
                break;
            }
            Inventory* inventory = PlayerInventory();
            // Owning the boost item decides which dialog opens; the setting itself is not changed
            // by this press. Either dialog counts for the quest.
            if (inventory && inventory->GetItemByDataId(kAdsBoostItemType, kAdsBoostItemId))
                ShowAppliedAdsBoostItemDescPanel();
            else
                ShowAdsBoostDescPanel();
            reportOptionQuest(3);
            break;
        }
        default: break;
    }
}

void OptionPanel::close() {
    // The exit button comes through here instead of using the plain closing row, so that changed
    // client data is sent when the player leaves the options.
    SendChangedClientData();
    PanelManager::GetInstance()->HidePanel(PanelType::OptionPanel);
}

// Ties each message to the member that handles it; Hearing() hands the table to the panel system.
// An answer to a new request from press needs a row here if the panel is to react to it.
const PanelHear<OptionPanel> OptionPanel::kHears[] = {
    {ByController(GameMessage::UpdateEquipmentHideRes), &OptionPanel::equipmentHidden, kOnceBuilt},
    {ByController(GameMessage::ChangeAdsBoostingRes), &OptionPanel::adsBoostChanged, kOnceBuilt},
    {ByController(GameMessage::ChangeTranslationOptionRes), &OptionPanel::translationChanged, kOnceBuilt},
    // Handed by the random quest's link (Classes/Panels/ContentLinks.cpp).
    {Asked(ClientEvent::RandomQuestGoEvent), &OptionPanel::followQuestLink, kOnceBuilt},
};

PanelHearsSpan OptionPanel::Hearing() { return PanelHearsOf(kHears); }

// The packet is not read: button and message both follow the stored setting, which must already
// hold the new value when this runs. The description dialog is closed as its question is settled.
void OptionPanel::adsBoostChanged(const PacketBase&) {
    UpdateUi(0);
    PanelManager::GetInstance()->HidePanel(PanelType::AdsBoostDescPanel);
    StoredData* stored = CurrentStoredData();
    tellOption(stored && stored->GetSettings().isAdsBoostOn > 0 ? "SYSTEM_MSG_ADS_BOOST_ON"
                                                              : "SYSTEM_MSG_ADS_BOOST_OFF");
}

// Works like adsBoostChanged, but from the player record, which has to be updated before this
// handler runs.
void OptionPanel::translationChanged(const PacketBase&) {
    UpdateUi(0);
    const PlayerBaseRecord* record = PlayerRecord();
    tellOption(record && record->translationOption() > 0 ? "SYSTEM_MSG_AUTO_TRANSLATION_ON"
                                                            : "SYSTEM_MSG_AUTO_TRANSLATION_OFF");
}

void OptionPanel::followQuestLink(const PacketBase& packet) {
    // Two bytes at offset 2 are needed, so a body shorter than 4 bytes is ignored.
    if (!packet.has(kLinkQuestDataAt, 2)) return;
    // The quest's data id picks the tab to open, for example 113 the community page; other ids
    // leave the tab as it is. This does not show the panel, but changeTab remembers the choice for
    // the next ShowPanel.
    switch (packet.i16(kLinkQuestDataAt)) {
        case 33: changeTab(TAB_FUNCTION); break;
        case 113: changeTab(TAB_COMMUNITY); break;
        case 114: changeTab(TAB_GAME); break;
        default: break;
    }
}
