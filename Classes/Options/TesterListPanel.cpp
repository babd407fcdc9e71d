/*
 * Builds a window with one row per test account and lets a press on a row's button switch the
 * client to that account. Init first copies the ids and names into testers_, then builds the
 * window, then the rows, which need both. A press carries only the row's index into SwitchTo,
 * which parses the id held there, stores it and restarts.
 */
#include "Classes/Options/TesterListPanel.h"

#include <uuid/uuid.h>

#include "Classes/App/ScreenServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Panels/PanelKit.h"
#include "platform/app/Platform.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"

void TesterListPanel::Init(eng::Node* host) {
    const char* names[kTesters] = {"asdf", "abc1"};
    // Filled before the rows are built, since initTesterList prints these names. The index counts
    // from 0 and the number shown from 1: index 1 reads test_account_2 and is listed as "[2]
    // abc1".
    for (int i = 0; i < kTesters; ++i) testers_[i] = {i + 1, plat::setting(kAccountSettings[i]), names[i]};
    setCascadeOpacityEnabled(true);
    AttachAt(host, 110);
    BuiltNodes n = BuildNodes(this, {
        GroupRow(host ? Points(host->contentSize().width, host->contentSize().height) : VisibleSize(), {0, 0}, 100),
        NineSliceRow("public_window02.png", Points(630, 524), {0.5f, 0.45f}, 100).Under(0).Name("window"),
    }, this);
    rootNode = n[0];
    window_ = n[1];
    initTesterList();
    HidePanel(false);
}

void TesterListPanel::initTesterList() {
    if (!window_) return;
    const eng::Color3B white = eng::Color3B::WHITE;
    BuiltNodes n = BuildNodes(window_, {
        LabelRow("TESTER LIST", 30, {0.5f, 0.92f}, 100).Anchor(0.5f, 0.5f).Color(white).Outline(),
        ButtonRow("button_exit.png", {0.93f, 0.94f}, 100, [this](eng::ui::Button*) { HidePanel(false); })
            .Sound(Click::Popup).Name("close"),
        ListRow(Points(620, 270), {0.6f, 0.528f}, 100).Anchor(0.5f, 0.5f).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_VERTICAL).Name("list"),
    }, this);
    auto* list = n.Get<eng::ui::ListView>("list");
    if (!list) return;
    for (int i = 0; i < kTesters; ++i) {
        auto* box = eng::ui::Layout::create();
        if (!box) continue;
        box->setContentSize(eng::Size(495, 90));
        box->setBackgroundImage("popup_subbox.png", eng::ui::TextureType::FRAME);
        box->setBackgroundNineSlice(true);
        box->setName("tester" + std::to_string(i + 1));
        // The last label hangs under row 1 of this list, the button, so its 0.5, 0.5 centres it on
        // the button and not on the box.
        BuildNodes(box, {
            LabelRow(TextFormat::Format("[%d] %s", i + 1, testers_[i].name), 24, {0.15f, 0.51f}, 100).Anchor(0, 0.5f)
                .Color(153, 204, 255).Outline(),
            ButtonRow("public_button7.png", {0.8f, 0.5f}, 100, [this, i](eng::ui::Button*) { SwitchTo(i); })
                .Sound(Click::None).Tag(i).Name("switch"),
            LabelRow("COMMON_CHECK", 24, {0.5f, 0.5f}, 100).Under(1).Alias().Anchor(0.5f, 0.5f).Color(white).Outline(),
        }, this);
        list->pushBack(box);
    }
}

bool TesterListPanel::SwitchTo(int index) {
    if (index < 0 || index >= kTesters) return false;
    uuid_t id;
    // A missing or bad id would store garbage over the phone's account.
    if (uuid_parse(testers_[index].accountId.c_str(), id) != 0) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,test account %d has no valid id in setting %s", LOG_SRC, index + 1,
                   kAccountSettings[index]);
        return false;
    }
    StoredData* stored = CurrentStoredData();
    if (!stored) return false;
    // Both writes come before the restart, because the restarted client logs in with the stored
    // id.
    stored->SaveUserId(1, id);
    stored->SkipTutorial();
    RestartGame();
    return true;
}
