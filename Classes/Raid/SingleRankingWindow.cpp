/*
 * Builds a ranking window around a single tab whose page is a list made from the caller's type and
 * sub key. A derived class calls Build from its Init; after that List finds the page, and UpdateUi
 * keeps showing it.
 */
#include "Classes/Raid/SingleRankingWindow.h"

#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Panels/PanelKit.h"

// Null when the page is missing or is another kind of panel, so callers test the result.
RankingListPanel* SingleRankingWindow::List() const { return dynamic_cast<RankingListPanel*>(tabs_.Page(0)); }

void SingleRankingWindow::UpdateUi(float) {
    if (RankingListPanel* list = List()) list->ShowPanel();
}

void SingleRankingWindow::Build(eng::Node* parent, const Look& look) {
    AttachCounted(parent);
    enum { kMask, kFrame, kArea };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 110).Cascade(),
        NineSliceRow(look.frame, look.frameSize, {0.5f, look.frameY}, 100).Under(kMask).Cascade().Name("frame"),
        NineSliceRow("public_window03.png", look.area, {0.5f, look.areaY}, 100).Under(kFrame).Cascade().Name("area"),
        NineSliceRow("public_window03sub.png", look.strip, {0.5f, 1}, 0).Under(kArea).Anchor(0.5f, 1),
        ButtonRow("button_exit.png", {0.975f, 0.989f}, 100).Under(kFrame).Sound(Click::Popup).Closes().Name("close"),
    }, this);
    rootNode = n[kMask];
    TabStrip strip;
    // Taken from the size of the list area: one of 569 by 490 puts the tab at about (71.7, 456.7).
    strip.first = eng::Vec2(look.area.w * 0.126f, look.area.h * 0.932f);
    strip.captionSize = look.captionSize;
    strip.captionAt = eng::Vec2(0.485f, 0.37f);
    strip.buttonZ = strip.captionZ = 100;
    if (look.tabOnlyClicks) {
        strip.closedCaption = eng::Color4B::WHITE;
        tabs_.Guard([](int) { return false; });
    }
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    if (look.noted && language == TEXT_LANGUAGE_JAPANESE) {
        strip.first.x = look.area.w * 0.17f;
        strip.size = Points(180, 51);
    }
    // The leading :: picks the global Look, which the nested struct of the same name hides here.
    if (look.noted) strip.captionLangs = {{ChineseLanguages(), ::Look().At(0.5f, 0.37f)}};
    // Type and sub key are copied into the maker, since the caller's Look may be gone by the time
    // it runs.
    tabs_.Build(this, n[kArea], n[kFrame], strip,
                {{look.caption, [type = look.type, subKey = look.subKey] { return MakeRankingList(type, subKey); }}});
    tabs_.Make(0);
    if (look.noted) {
        BuildNodes(n[kFrame], {LabelRow("RANKING_REFRESH_DESC", 22, {0.6f, 0.88f}, 100).Alias().Looks(Caption())
                                   .Color(254, 215, 0).Hidden(language == TEXT_LANGUAGE_JAPANESE).Name("refreshNote")},
                   this);
    }
    HidePanel(false);
}
