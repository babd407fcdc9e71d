/*
 * Builds a scrolling list of guide entries in two columns, the number of entries chosen by the
 * language. Init makes the window and the scroll area first, then adds each entry to the list as a
 * small group of its own, with a button that opens the guide's page. The panel stays hidden until
 * it is shown.
 */
#include "Classes/Options/GuideLinkPanel.h"

#include "Classes/App/PlatformServices.h"
#include "Classes/Panels/PanelKit.h"

namespace {

constexpr float kRowStep = 110;
constexpr float kRowHeight = 58;  // of the inner container, per guide

// Fills the number into the key, then looks the key up: with 3, "GUIDE_LINK_TITLE_%d" becomes
// "GUIDE_LINK_TITLE_3", and the text of that key is returned.
std::string guideText(const char* format, int n) {
    return TextFor(TextFormat::Format(format, n).c_str());
}

}  // namespace

void GuideLinkPanel::Init(eng::Node* host) {
    AttachCounted(host);
    enum { kMask, kWindow, kBar, kFrame, kInner };
    const int guides = TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_JAPANESE ? 13 : 9;
    const eng::Size inner(950, guides == 13 ? 13 * kRowHeight : 580);
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0),
        NineSliceRow("popup_window1.png", Points(1050, 600), {0, 0}, 110).Anchor(0.5f, 0.5f).Offset(VisiblePos(0.5f, 0.5f))
            .Name("window"),
        NineSliceRow("chat_windowtitle.png", Points(1050, 85), {0.5f, 1}, 0).Under(kWindow).Anchor(0.5f, 1),
        NineSliceRow("window_edge.png", Points(1050, 600), {0.5f, 0.5f}, 0).Under(kWindow),
        NineSliceRow("popup_window2.png", Points(1020, 490), {0.5f, 0.443f}, 110).Under(kWindow),
        LabelRow("TEXT_GUIDE_LINK_TITLE", 38, {0.03f, 0.45f}, 100).Under(kBar).Alias().Looks(Plain()).Anchor(0, 0.5f)
            .Outline(eng::Color4B(142, 77, 9, 255)),
        ButtonRow("button_exit.png", {0.99f, 0.99f}, 100).Under(kWindow).Sound(Click::Popup).Closes().Name("close"),
        ScrollRow(Points(950, 450), {0.5f, 0.5f}, 100).Under(kInner).Anchor(0.5f, 0.5f)
            .InnerSize(Points(inner.width, inner.height)).Name("list"),
    }, this);
    rootNode = n[kWindow] ? n[kMask] : nullptr;
    eng::Node* list = n.Get("list");
    for (int i = 0; list && i < guides; ++i) {
        const int guide = i + 1;
        // Even indexes go left and odd ones right, and i / 2 is the row. With 9 guides, i = 3
        // lands right in row 1: x = 0.76 * 950 = 722, y = 0.98 * 580 - 110 = 458.4.
        const eng::Vec2 at((i % 2 == 0 ? 0.24f : 0.76f) * inner.width, 0.98f * inner.height - kRowStep * float(i / 2));
        // Each entry is a separate build, so Under(0) and Under(2) count from this short list: its
        // box and its button.
        BuildNodes(list, {
            LayoutRow("custom_box1.png", Points(460, 95), {0, 0}, 100).Anchor(0.5f, 1).Offset(at)
                .SlicedBackground().Name("entry" + std::to_string(guide)),
            LabelRow(guideText("GUIDE_LINK_TITLE_%d", guide), 22, {0.05f, 0.5f}, 100).Under(0).Anchor(0, 0.5f)
                .Looks(Plain()),
            ButtonRow("public_button13_2.png", {0.85f, 0.5f}, 100, [guide](eng::ui::Button*) {
                ShowWebPage(guideText("GUIDE_LINK_URL_%d", guide));
            }).Under(0).Size(Points(110, 72)).Tag(guide).Name("detail"),
            LabelRow("SHOW_DETAIL", 21, {0.5f, 0.5f}, 100).Under(2).Alias().Looks(Caption()),
        }, this);
    }
    HidePanel(false);
}
