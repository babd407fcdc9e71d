#include "Classes/Panels/HelpPanel.h"

#include <algorithm>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Data/GameDataLists.h"
#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"

namespace {

// The row and its labels by language: the row's size (0: as built), the
// title's size, x and text area (0: none), the description's size, x and
// text area as fractions of the row (0: as built).
struct HelpRowLook {
    float rowW, rowH;
    float titleSize, titleX, titleBoxW, titleBoxH;
    float descSize, descX, descBoxFw, descBoxFh;
};

const HelpRowLook kKoreanLook{0, 0, 32, 0.1f, 0, 0, 25, 0.24f, 0.82f, 0.98f};

HelpRowLook lookFor(int32_t language) {
    switch (language) {
        case TEXT_LANGUAGE_JAPANESE: return {910, 98, 23, 0.09f, 0, 0, 18, 0.26f, 0.74f, 1.05f};
        case TEXT_LANGUAGE_CHINESE:
        case TEXT_LANGUAGE_CHINESE_TRADITIONAL: return {0, 0, 23, 0.09f, 0, 0, 22, 0.28f, 0.82f, 0.98f};
        case TEXT_LANGUAGE_ENGLISH:
        case TEXT_LANGUAGE_INDONESIAN:
        case TEXT_LANGUAGE_MALAY:
        case TEXT_LANGUAGE_THAI: return {840, 90, 22, 0.095f, 250, 80, 20, 0.27f, 0.78f, 0.98f};
        default: return kKoreanLook;
    }
}

// The topic whose titles stand at the row's left edge.
const char kLeftTitledTopic[] = "raid_auction";

}  // namespace

HelpPanel::~HelpPanel() {
    for (Row& r : rows_)
        if (r.row) r.row->release();
}

void HelpPanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    enum { kDimmer, kWindow, kInner, kClose, kList };
    BuildNodes(this, {
        NineSliceRow("mask_bg.png", Points(1280, 720), {0.5f, 0.5f}, 111).Cascade(),
        NineSliceRow("help_window.png", Points(978, 488), {0.5f, 0.5f}, 111).Keep(window_),
        NineSliceRow("chat_mainwindow.png", Points(963, 474), {0.5f, 0.5f}, 0).Under(kWindow),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 100).Under(kWindow).Scale(200, 100).Closes(),
        ListRow(Points(960, 420), {0.5f, 0.5f}, 100).Under(kWindow).Anchor(0.5f, 0.5f).Cascade().Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Keep(list_),
    }, this);
    rootNode = window_;
    if (list_ && window_) {
        list_->setScrollBarEnabled(true);
        list_->setScrollBarAutoHide(false);
        list_->setScrollBarWidth(5);
        list_->setScrollBarColor(eng::Color3B(245, 239, 223));
        const eng::Size w = window_->contentSize();
        list_->setScrollBarPositionFromCorner(eng::Vec2(w.width * 0.001f, w.height * 0.001f));
    }
    for (Row& r : rows_) buildRow(r);
    HidePanel(false);
}

void HelpPanel::buildRow(Row& r) {
    r.row = eng::ui::Layout::create();
    if (!r.row) return;
    r.row->retain();
    r.row->setContentSize(eng::Size(910, 95));
    BuildNodes(r.row, {
        SpriteRow("ingame_gold.png", {0.1f, 0.5f}, 100).Keep(r.icon),
        LabelRow("", 32, {0.1f, 0.5f}, 100).Color(247, 178, 57).Outline()
            .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Keep(r.title),
        LabelRow("", 25, {0.24f, 0.5f}, 100).Anchor(0, 0.5f).Color(255, 255, 255).Outline()
            .Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER).Box(OfParent(0.82f, 0.98f))
            .Keep(r.description),
    });
    const HelpRowLook look = lookFor(TextManager::GetInstance()->GetLanguageType());
    if (look.rowW > 0) r.row->setContentSize(eng::Size(look.rowW, look.rowH));
    const eng::Size row = r.row->contentSize();
    if (r.title) {
        r.title->setFontSize(look.titleSize);
        if (look.titleBoxW > 0) r.title->setBox(eng::Size(look.titleBoxW, look.titleBoxH));
        r.title->setPosition(eng::Vec2(row.width * look.titleX, row.height * 0.5f));
    }
    if (r.description) {
        r.description->setFontSize(look.descSize);
        r.description->setBox(eng::Size(row.width * look.descBoxFw, row.height * look.descBoxFh));
        r.description->setPosition(eng::Vec2(row.width * look.descX, row.height * 0.5f));
    }
}

void HelpPanel::SetSceneName(const std::string& topic, float titleScale, int16_t titleFontSize, int16_t descFontSize) {
    topic_ = topic;
    titleScale_ = titleScale;
    titleFontSize_ = titleFontSize;
    descFontSize_ = descFontSize;
    ShowPanel();
}

void HelpPanel::ShowPanel() {
    if (!window_) return;
    ShowAsModal();
}

void HelpPanel::UpdateUi(float) {
    if (!list_) return;
    list_->removeAll();
    GameData* data = GameData::GetInstance();
    size_t used = 0;
    for (int i = 0;; ++i) {
        const HelpData* help = data->GetHelpDataByIndex(i);
        if (!help) break;
        if (help->scene != topic_) continue;
        if (used == kRowCount) break;
        Row& r = rows_[used++];
        if (!r.row) continue;
        fillRow(r, *help);
        list_->pushBack(r.row);
    }
}

void HelpPanel::fillRow(Row& r, const HelpData& help) {
    TextManager* tm = TextManager::GetInstance();
    const eng::Size row = r.row->contentSize();
    if (!help.icon.empty()) {
        if (r.icon) {
            r.icon->setVisible(true);
            r.icon->setScale(1);
            r.icon->setFrame(help.icon);
            const eng::Size s = r.icon->contentSize();
            const float side = std::max(s.width, s.height);
            if (side > 0) r.icon->setScale(kIconSide / side);
        }
        if (r.title) r.title->setText("");
    } else {
        if (r.icon) r.icon->setVisible(false);
        if (r.title) {
            r.title->setText(tm->GetTextData(help.nameAlias));
            if (titleFontSize_ > 0) {
                r.title->setFontSize(titleFontSize_);
            } else {
                r.title->setScale(1);
                if (titleScale_ == 1.0f) {
                    if (r.title->contentSize().width > row.width * 0.2f) r.title->setScale(0.9f);
                } else {
                    r.title->setScale(titleScale_);
                }
            }
            if (topic_ == kLeftTitledTopic) {
                r.title->setPosition(eng::Vec2(row.width * 0.005f, row.height * 0.5f));
                r.title->setHAlign(eng::TextHAlignment::LEFT);
                r.title->setAnchorPoint(eng::Vec2(0, 0.5f));
            } else {
                r.title->setPosition(eng::Vec2(row.width * 0.1f, row.height * 0.5f));
                r.title->setHAlign(eng::TextHAlignment::CENTER);
                r.title->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            }
        }
    }
    if (r.description) {
        r.description->setScale(1);
        r.description->setText(tm->GetTextData(help.descAlias));
        if (descFontSize_ > 0) {
            r.description->setFontSize(descFontSize_);
        } else if (r.description->contentSize().width > row.width * 0.72f) {
            r.description->setScale(0.9f);
        }
    }
}
