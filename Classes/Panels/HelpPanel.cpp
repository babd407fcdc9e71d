/*
 * Builds a help window and a pool of rows once, then fills the pool for whichever topic is asked
 * for. SetSceneName stores the topic and the text sizes before it shows the panel, because
 * UpdateUi picks entries by that topic and fillRow reads the sizes. UpdateUi gathers the matching
 * entries and hands them to the pool, which has fillRow dress each row.
 */
#include "Classes/Panels/HelpPanel.h"

#include "Classes/Data/GameDataLists.h"
#include "Classes/Panels/PanelKit.h"

void HelpPanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    // The enum values are positions in the row list below, and Under(kWindow) parents a row by
    // that position, so a row inserted above the window needs its own enumerator.
    enum { kDimmer, kWindow };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", Points(1280, 720), {0.5f, 0.5f}, 111).Cascade(),
        NineSliceRow("help_window.png", Points(978, 488), {0.5f, 0.5f}, 111),
        NineSliceRow("chat_mainwindow.png", Points(963, 474), {0.5f, 0.5f}, 0).Under(kWindow),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 100).Under(kWindow).Scale(200, 100).Closes(),
        ListRow(Points(960, 420), {0.5f, 0.5f}, 100).Under(kWindow).Anchor(0.5f, 0.5f).Cascade().Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).ScrollBar(5, OfParent(0.001f, 0.001f)).Name("list"),
    }, this);
    rootNode = n[kWindow];
    // The other rows hang under row 0. The icon's fixed offset comes from the default 910 by 95
    // row: 910 * 0.1 = 91 and 95 / 2 = 47.5.
    rows_.Build(kRowCount, {
        LayoutRow("", Points(910, 95), {0, 0}, 0).Lang({TEXT_LANGUAGE_JAPANESE}, Look().Size(Points(910, 98)))
            .Lang(LongTextLanguages(), Look().Size(Points(840, 90))),
        // The icon stays where the widest row puts it, whatever the language.
        SpriteRow("ingame_gold.png", {0, 0}, 100).Under(0).Offset(91, 47.5f).Name("icon"),
        LabelRow("", 32, {0.1f, 0.5f}, 100).Under(0).Color(247, 178, 57).Outline()
            .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Name("title")
            .Lang({TEXT_LANGUAGE_JAPANESE, TEXT_LANGUAGE_CHINESE, TEXT_LANGUAGE_CHINESE_TRADITIONAL},
                  Look().FontSize(23).At(0.09f, 0.5f))
            .Lang(LongTextLanguages(), Look().FontSize(22).At(0.095f, 0.5f).Box(Points(250, 80))),
        LabelRow("", 25, {0.24f, 0.5f}, 100).Under(0).Looks(Plain().Anchor(0, 0.5f)).Box(OfParent(0.82f, 0.98f))
            .Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER).Name("description")
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(18).At(0.26f, 0.5f).Box(OfParent(0.74f, 1.05f)))
            .Lang(ChineseLanguages(), Look().FontSize(22).At(0.28f, 0.5f))
            .Lang(LongTextLanguages(), Look().FontSize(20).At(0.27f, 0.5f).Box(OfParent(0.78f, 0.98f))),
    });
    rows_.Into(n.Get<eng::ui::ListView>("list"));
    HidePanel(false);
}

void HelpPanel::SetSceneName(const std::string& topic, float titleScale, int16_t titleFontSize, int16_t descFontSize) {
    topic_ = topic;
    titleScale_ = titleScale;
    titleFontSize_ = titleFontSize;
    descFontSize_ = descFontSize;
    ShowPanel();
}

void HelpPanel::UpdateUi(float) {
    std::vector<const HelpData*> topic;
    // The scan ends at the first index without an entry or once kRowCount entries match, so
    // entries behind a gap are not found, and the list's order is the order on screen.
    for (int i = 0; topic.size() < kRowCount; ++i) {
        const HelpData* help = GameData::GetInstance()->GetHelpDataByIndex(i);
        if (!help) break;
        if (help->scene == topic_) topic.push_back(help);
    }
    rows_.Refill(topic.size(), [&](eng::ui::Widget* row, size_t i) { fillRow(row, *topic[i]); });
}

void HelpPanel::fillRow(eng::ui::Widget* rowNode, const HelpData& help) {
    const eng::Size row = rowNode->contentSize();
    auto* icon = FindNamed<eng::Sprite>(rowNode, "icon");
    auto* title = FindNamed<eng::Label>(rowNode, "title");
    auto* description = FindNamed<eng::Label>(rowNode, "description");
    if (!icon || !title || !description) return;
    icon->setVisible(!help.icon.empty());
    if (!help.icon.empty()) {
        icon->setFrame(help.icon);
        const float side = std::max(icon->contentSize().width, icon->contentSize().height);
        // A 120 by 80 icon gets 60 / 120 = 0.5 and shows as 60 by 40; a frame without a size takes
        // scale 1 instead of dividing by zero.
        icon->setScale(side > 0 ? kIconSide / side : 1);
        title->setText("");
    } else {
        title->setText(TextFor(help.nameAlias));
        // A given font size wins over a given scale, and only without either is the title fitted:
        // in a 910 wide row, one wider than 182 shrinks to 0.9. The width is that of the new text,
        // so this has to follow setText.
        if (titleFontSize_ > 0) title->setFontSize(titleFontSize_);
        else if (titleScale_ != 1.0f) title->setScale(titleScale_);
        else title->setScale(title->contentSize().width > row.width * 0.2f ? 0.9f : 1);
        const bool left = topic_ == "raid_auction";  // its titles stand at the row's left edge
        title->setPosition(eng::Vec2(row.width * (left ? 0.005f : 0.1f), row.height * 0.5f));
        title->setHAlign(left ? eng::TextHAlignment::LEFT : eng::TextHAlignment::CENTER);
        title->setAnchorPoint(eng::Vec2(left ? 0 : 0.5f, 0.5f));
    }
    description->setText(TextFor(help.descAlias));
    if (descFontSize_ > 0) description->setFontSize(descFontSize_);
    // Setting 1 explicitly also undoes the 0.9 an earlier topic may have left on this pooled row.
    description->setScale(descFontSize_ <= 0 && description->contentSize().width > row.width * 0.72f ? 0.9f : 1);
}
