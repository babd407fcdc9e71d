/*
 * Presents two tabs, online and offline play, with a radio choice on the offline page. Frame()
 * makes the window and the tab buttons; initSubUi() adds the pages to the inner window and then
 * ties button, caption and page together in tabs_. A tap on an option only sends the setting. The
 * check mark follows the user's record, which UpdateUi() reads, so it moves once that record has
 * changed.
 */
#include "Classes/Dialogs/OnlineOfflineModePanel.h"

#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Panels/PanelKit.h"

namespace online_offline {

// UserSettingType: what offline play does.
constexpr int8_t kOfflineModeSetting = 2;
constexpr float kModeWindowW = 600, kModeWideWindowW = 690, kModeWindowH = 500;
constexpr float kModePageW = 568, kModePageH = 325, kModeWideInnerW = 658;
const eng::Color3B kDescription(237, 217, 193);

const std::vector<int32_t>& wideTabLanguages() {
    static const std::vector<int32_t> l{TEXT_LANGUAGE_JAPANESE, TEXT_LANGUAGE_CHINESE, TEXT_LANGUAGE_CHINESE_TRADITIONAL};
    return l;
}

// Translates the alias right here because of the prefix, so the headings are plain texts and their
// rows go without Alias().
std::string heading(const char* alias) { return "> " + TextFor(alias); }

// The tab buttons stand by their own width from the window's left.
float tabX(float tabW, float step, float lead, float windowW, int i) { return (tabW * step * i + lead * windowW) / windowW; }

// Changes nothing in the dialog; the value goes out as the offline mode setting, 1 or 0.
void sendOfflineMode(int8_t value) { SendGameRequest(kChangeUserSettingsReq, kOfflineModeSetting, value); }

}  // namespace online_offline

using namespace online_offline;

DialogRow OnlineOfflineModePanel::Frame() {
    std::vector<NodeRow> rows;
    const char* tabTexts[2] = {"TEXT_REGION_MODE_ONLINE", "TEXT_REGION_MODE_OFFLINE"};
    // Row indices of the two tab buttons, under which their captions hang.
    int buttons[2];
    for (int i = 0; i < 2; ++i) {
        // In the narrow window the tabs stand at 0.28 and (230 * 1.16 + 0.28 * 600) / 600 = 0.725,
        // in the wide one at 0.295 and 0.725. The tag is the tab number given to tabTouched and
        // has to match the order in which initSubUi adds the tabs.
        buttons[i] = AddRow(rows, ButtonRow("popup_window2.png", {tabX(230, 1.16f, 0.28f, kModeWindowW, i), 0.88f}, 0)
                                      .Pressed("popup_window2.png").Disabled("button_select2.png")
                                      .Size(Points(230, 68)).Tag(i).Name(i == 0 ? "onlineTab" : "offlineTab")
                                      .Acts([this](eng::ui::Button* b) { tabTouched(b ? b->tag() : -1); })
                                      .Lang(wideTabLanguages(), Look().Size(Points(250, 68))
                                                                 .At(tabX(250, 1.187f, 0.295f, kModeWideWindowW, i), 0.88f)));
        AddRow(rows, LabelRow(tabTexts[i], 32, {0.5f, 0.5f}, 0).Under(buttons[i]).Alias().Outline()
                         .Name(i == 0 ? "onlineCaption" : "offlineCaption"));
    }
    return DialogRow()
        .Window(kModeWindowW, kModeWindowH)
        .Edge(604, 504)
        .Inner(kModePageW, kModePageH, 0.5f, 0.48f)
        .ConfirmText("COMMON_CHECK")
        .ConfirmAt(0.5f, 0.085f)
        .Rows(std::move(rows))
        .Lang(wideTabLanguages(), [](DialogRow& f) {
            f.Window(kModeWideWindowW, kModeWindowH).Edge(694, 504).Inner(kModeWideInnerW, kModePageH, 0.5f, 0.48f);
        });
}

// The two pages, on the inner window; they keep the first inner window's
// size and place, also in the wide layout.
std::vector<NodeRow> OnlineOfflineModePanel::pageRows() {
    std::vector<NodeRow> rows;
    int pages[2];
    // A page is anchored at its middle and moved by half its size, to (284, 162.5), so its lower
    // left corner meets the inner window's.
    for (int i = 0; i < 2; ++i)
        pages[i] = AddRow(rows, GroupRow(Points(kModePageW, kModePageH), {0, 0}, 0).Anchor(0.5f, 0.5f)
                                    .Offset(kModePageW / 2, kModePageH / 2).Name(i == 0 ? "onlinePage" : "offlinePage"));
    // The online page; the long texts' languages take the compact form.
    const int online = pages[0];
    const std::vector<int32_t>& compact = LongTextLanguages();
    // Captures by reference, which is fine as it is used only inside this method.
    auto pageLabel = [&](const std::string& text, float size, float fx, float fy, int page) {
        return LabelRow(text, size, {fx, fy}, 0).Under(page).Anchor(0, 0.5f).Outline();
    };
    AddRow(rows, pageLabel(heading("TEXT_REGION_MODE_ONLINE_TITLE_1"), 29, 0.06f, 0.88f, online)
                     .Lang(compact, Look().At(0.03f, 0.88f)).Name("onlineHeading1"));
    AddRow(rows, pageLabel("TEXT_REGION_MODE_ONLINE_DESC_1_1", 27, 0.11f, 0.68f, online).Alias().Color(kDescription)
                     .Box(Points(480, 65))
                     .Lang(compact, Look().FontSize(20).At(0.05f, 0.65f).Box(Points(520, 100)))
                     .Lang(wideTabLanguages(), Look().At(0.11f, 0.707f)).Name("onlineDesc1"));
    AddRow(rows, pageLabel(heading("TEXT_REGION_MODE_ONLINE_TITLE_2"), 29, 0.06f, 0.46f, online)
                     .Lang(compact, Look().At(0.03f, 0.51f)).Name("onlineHeading2"));
    for (int n = 1; n <= 2; ++n) {
        // The second description moves down by 0.11 of the page; the compact form changes x and
        // font size but keeps this height.
        const float fy = n == 1 ? 0.32f : 0.21f;
        AddRow(rows, pageLabel("TEXT_REGION_MODE_ONLINE_DESC_2_" + std::to_string(n), 27, 0.11f, fy, online).Alias()
                         .Color(kDescription).Lang(compact, Look().FontSize(25).At(0.05f, fy))
                         .Name("onlineDesc2_" + std::to_string(n)));
    }

    // The offline page: the two options, the first sending 1, the second 0.
    const int offline = pages[1];
    // The tag doubles as the value sent. UpdateUi looks the options up by these names, so a
    // renamed option would no longer receive the mark.
    const struct {
        int tag;
        float fy, descFy;
        const char *title, *desc, *name;
    } options[] = {
        {1, 0.88f, 0.68f, "TEXT_REGION_MODE_OFFLINE_TITLE_1", "TEXT_REGION_MODE_OFFLINE_DESC_1", "option1"},
        {0, 0.4f, 0.215f, "TEXT_REGION_MODE_OFFLINE_TITLE_2", "TEXT_REGION_MODE_OFFLINE_DESC_2", "option2"},
    };
    for (const auto& o : options) {
        // Copied into the tap handler, because the options array is gone when the button is
        // tapped.
        const int8_t value = int8_t(o.tag);
        const int b = AddRow(rows, ButtonRow("radio_button.png", {0.09f, o.fy}, 0).Under(offline)
                                       .Pressed("radio_button.png").Disabled("radio_button.png").Tag(o.tag)
                                       .Name(o.name).Acts([value](eng::ui::Button*) { sendOfflineMode(value); }));
        // Measured on the button: 1.5 of its width puts the caption's left edge half a button
        // beyond the right side.
        AddRow(rows, LabelRow(o.title, 29, {1.5f, 0.5f}, 0).Under(b).Alias().Anchor(0, 0.5f).Outline()
                         .Name(std::string(o.name) + "Caption"));
        AddRow(rows, pageLabel(o.desc, 27, 0.148f, o.descFy, offline).Alias().Color(kDescription)
                         .Box(Points(480, 75)).Name(std::string(o.name) + "Desc"));
    }
    // Starts on the first option's place. It shares the offline page as parent with both buttons,
    // so UpdateUi can take over a button's position unchanged. Keep stores the node in mark_.
    AddRow(rows, SpriteRow("radio_check.png", {0.09f, 0.88f}, 100).Under(offline).Anchor(0.5f, 0.5f).Name("mark")
                     .Keep(mark_));

    return rows;
}

void OnlineOfflineModePanel::initSubUi() {
    currentTab_ = 0;
    // The pages have to exist before the tabs are added below, as Named looks them up there.
    // Without an inner window none are built.
    if (eng::Node* inner = Named("inner")) BuildNodes(inner, pageRows(), this);
    if (confirm_) {
        confirm_->setContentSize(eng::Size(128, 55));
        if (auto* confirmLabel = Named<eng::Label>("confirmLabel")) PlaceInParent(confirmLabel, 0.5f, 0.5f);
    }
    tabs_.SetColours(eng::Color4B::WHITE, eng::Color4B(165, 156, 156, 255));
    // The order counts: online is added first as tab 0, offline second as tab 1, like the buttons'
    // tags.
    tabs_.Add(Named<eng::ui::Button>("onlineTab"), Named<eng::Label>("onlineCaption"), Named("onlinePage"));
    tabs_.Add(Named<eng::ui::Button>("offlineTab"), Named<eng::Label>("offlineCaption"), Named("offlinePage"));
    tabs_.Select(currentTab_);
    OnTapped(confirm_, [this] { CloseSlot(); });
}

void OnlineOfflineModePanel::tabTouched(int tab) {
    // A tap on the open tab, or one that tabs_ does not accept, leaves currentTab_ as it was; the
    // field changes only after the selection has succeeded.
    if (tab == currentTab_ || !tabs_.Select(tab)) return;
    currentTab_ = int8_t(tab);
    changeMode();
}

// Refreshes the tabs' look without selecting anew; it runs after a tab change and at each
// UpdateUi.
void OnlineOfflineModePanel::changeMode() {
    if (currentTab_ == 0 || currentTab_ == 1) tabs_.Refresh();
}

void OnlineOfflineModePanel::UpdateUi(float) {
    changeMode();
    const User* user = World::GetInstance()->GetUser();
    // An online mode above 0 marks option1; 0, a negative value or a missing user marks option2.
    const int tag = user && user->GetRecord().onlineMode() > 0 ? 1 : 0;
    const eng::Node* option = Named(tag == 1 ? "option1" : "option2");
    // If the mark or the option was not built, nothing moves.
    if (mark_ && option) mark_->setPosition(option->position());
}
