/*
 * Builds one form that serves both to found a guild and to change one; mode_ decides which buttons
 * show and whether the name can be edited. UpdateUi loads the fields from the joined guild's
 * record, the buttons then change the members or open the emblem picker, and Create or Save checks
 * the result and sends it. The server's answers come back as packets that raise a toast and leave
 * the fields alone. The picker is a child panel, and its choice arrives as an event of its own.
 */
#include "Classes/Guild/GuildManagementPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildEmblemListPanel.h"
#include "Classes/Guild/GuildRankPanelRows.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Net/Messages/GuildMembershipMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelShapes.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/InsultTable.h"
#include "platform/engine/TextField.h"

namespace guild_management {

constexpr int kZ = 100;
constexpr int kButtonZ = 30;
const eng::Color3B kHint{83, 83, 83};
const eng::Color4B kTitleOutline{82, 39, 9, 255};
const eng::Color3B kBrown{107, 46, 10};
const eng::Color4B kPriceOutline{82, 15, 1, 255};

// English, Japanese, Indonesian, Malay and Thai: the fields sit a little
// right with a smaller font, and so does the emblem button's caption.
bool narrowTexts() {
    return Languages(SmallTextLanguages()).Has(TextManager::GetInstance()->GetLanguageType(), 0);
}

// The position is a share of the parent's size, so 0.5, 0.5 centres a caption on its button.
NodeRow captionRow(const char* alias, float size, float x, float y) {
    return LabelRow(alias, size, {x, y}, kZ).Alias().Anchor(0.5f, 0.5f).Align(eng::TextHAlignment::CENTER)
        .Color(255, 255, 255).Outline();
}

// A choice button of a pair: its current choice disabled.
NodeRow choiceRow(float x, float y, const char* name, std::function<void()> act, std::function<bool()> chosen) {
    // Both functions are captured by value, since the row outlives this call. The chosen button
    // has no mark of its own: being disabled gives it the other picture and also stops a second
    // press.
    return ButtonRow("public_button12_2.png", {x, y}, kButtonZ, [act](eng::ui::Button*) { act(); })
        .Disabled("public_button18.png").OnBegan().Name(name)
        .Enabled([chosen] { return !chosen(); });
}

}  // namespace guild_management

namespace gm = guild_management;

void GuildManagementPanel::Init(eng::Node* parent) {
    eng::Node* content = AttachContent(parent, true);
    if (!content) return;
    content->setName("content");
    // initRightFrame compares this size with 23 to decide the size of the emblem button, so a new
    // value here has to be changed there too.
    const float labelSize = TextManager::GetInstance()->GetDisplayLanguageType() == 0 ? 23 : 28;
    initLeftFrame(content, labelSize);
    initRightFrame(content, labelSize);
    const std::vector<PanelBase*> made =
        BuildChildPanels(this, {ChildPanel<GuildEmblemListPanel>("emblemList", "content")});
    // Null when the picker was not made; ChangeEmblem then does nothing and emblem_ keeps the
    // value it has.
    picker_ = made.empty() ? nullptr : dynamic_cast<GuildEmblemListPanel*>(made.front());
    HidePanel(false);
}

void GuildManagementPanel::initLeftFrame(eng::Node* content, float labelSize) {
    using namespace gm;
    TextManager* tm = TextManager::GetInstance();
    const bool narrow = narrowTexts();
    const float boxX = narrow ? 0.625f : 0.62f;
    // Names the places of the rows in the list below, from kFrame at 0 to kNoticeField at 6. A row
    // put into that list needs its name at the same place here, while rows added later by AddRow
    // go behind them and shift nothing.
    enum { kFrame, kTitleBox, kNameBox, kNameInput, kNameField, kNoticeInput, kNoticeField };
    std::vector<NodeRow> rows = {
        NineSliceRow("guild_window1.png", Points(776, 580), {0.326f, 0.44f}, kZ).Name("form"),
        NineSliceRow("guild_titlebox.png", Points(747, 84), {0.5f, 0.9f}, kZ).Under(kFrame),
        NineSliceRow("guild_subtitle.png", Points(176, 59), {0.135f, 0.742f}, kZ).Under(kFrame),
        NineSliceRow("guild_window2.png", Points(544, 54), {0.62f, 0.744f}, kZ).Under(kFrame),
        GroupRow(Points(525, 43), {boxX, 0.744f}, kZ).Under(kFrame).Anchor(0.5f, 0.5f).Name("nameBox"),
        NineSliceRow("guild_window2.png", Points(544, 174), {0.62f, 0.5f}, kZ).Under(kFrame),
        GroupRow(Points(518, 152), {boxX, 0.5f}, kZ).Under(kFrame).Anchor(0.5f, 0.5f).Name("noticeBox"),
    };
    AddRow(rows, LabelRow("GUILD_SETTING_TITLE", 42, {0.5f, 0.5f}, kZ).Under(kTitleBox).Alias().Anchor(0.5f, 0.5f)
                     .Align(eng::TextHAlignment::CENTER).Color(255, 255, 255).Outline(kTitleOutline, 5));
    AddRow(rows, NineSliceRow("guild_line.png", Points(747, 7), {0.5f, 0.82f}, kZ).Under(kFrame));
    AddRow(rows, captionRow("GUILD_NAME", labelSize, 0.135f, 0.744f).Under(kFrame).CharacterNameFont());
    AddRow(rows, NineSliceRow("guild_subtitle.png", Points(176, 59), {0.135f, 0.598f}, kZ).Under(kFrame));
    AddRow(rows, captionRow("GUILD_NOTICE", labelSize, 0.135f, 0.6f).Under(kFrame));
    AddRow(rows, NineSliceRow("guild_subtitle.png", Points(176, 59), {0.135f, 0.238f}, kZ).Under(kFrame));
    AddRow(rows, captionRow("GUILD_OPEN_TYPE", labelSize, 0.135f, 0.24f).Under(kFrame));
    // The pair asks for zero and for not zero, so exactly one button is disabled whatever number
    // the guild's record holds: a type of 2 would show as private. The join type below follows the
    // same rule.
    const int pub = AddRow(rows, choiceRow(0.4f, 0.24f, "public", [this] { ChooseOpenType(0); },
                                           [this] { return openType_ == 0; }).Under(kFrame));
    AddRow(rows, captionRow("GUILD_OPEN_PUBLIC", labelSize, 0.5f, 0.5f).Under(pub));
    const int pri = AddRow(rows, choiceRow(0.68f, 0.24f, "private", [this] { ChooseOpenType(1); },
                                           [this] { return openType_ != 0; }).Under(kFrame));
    AddRow(rows, captionRow("GUILD_OPEN_PRIVATE", labelSize, 0.5f, 0.5f).Under(pri));
    AddRow(rows, NineSliceRow("guild_subtitle.png", Points(176, 59), {0.135f, 0.098f}, kZ).Under(kFrame));
    AddRow(rows, captionRow("GUILD_JOIN_TYPE", labelSize, 0.135f, 0.1f).Under(kFrame));
    const int fre = AddRow(rows, choiceRow(0.4f, 0.1f, "free", [this] { ChooseJoinType(0); },
                                           [this] { return joinType_ == 0; }).Under(kFrame));
    AddRow(rows, captionRow("GUILD_JION_FREE", labelSize, 0.5f, 0.5f).Under(fre));
    const int per = AddRow(rows, choiceRow(0.68f, 0.1f, "permission", [this] { ChooseJoinType(1); },
                                           [this] { return joinType_ != 0; }).Under(kFrame));
    AddRow(rows, captionRow("GUILD_JION_PERMISSION", labelSize, 0.5f, 0.5f).Under(per));
    BuiltNodes n = BuildNodes(content, rows, this);

    const float fieldSize = narrow ? 21 : labelSize;
    // The entries are built after BuildNodes because they live in the two group nodes it has just
    // made. The name is drawn in the character name font, the notice in the global one.
    name_.Build(n[kNameField], this, TextEntry::Spec("GUILD_NAME_INPUT_HINT", tm->GetCharacterNameFont(), fieldSize)
                                         .Color(kHint).Named("name"));
    notice_.Build(n[kNoticeField], this, TextEntry::Spec("GUILD_DESC_INPUT_HINT", tm->GetGlobalFont(), fieldSize)
                                             .Color(kHint).Named("notice"));
}

void GuildManagementPanel::initRightFrame(eng::Node* content, float labelSize) {
    using namespace gm;
    TextManager* tm = TextManager::GetInstance();
    const bool narrow = narrowTexts();
    // The price is read once, while the frame is built, and is not renewed by UpdateUi. Without
    // rules it reads 0; a cost of 500 gives "500" followed by the currency's text.
    const CommonRuleData* rules = CurrentCommonRules();
    const long long cost = rules ? static_cast<long long>(rules->guild_creation_cost) : 0;
    const std::string price = TextFormat::Format("%lld %s", cost, tm->GetTextData("COMMON_TEXT_DIA"));
    // Row places again, matching the list below. Inside this method kCreate is row 5 and hides the
    // Mode value of the same name, so the mode cannot be tested here by that bare name.
    enum { kFrame, kTitleBox, kEmblemBox, kInnerBox, kChange, kCreate };
    std::vector<NodeRow> rows = {
        NineSliceRow("guild_window1.png", Points(429, 583), {0.811f, 0.44f}, kZ).Name("emblemFrame"),
        NineSliceRow("guild_titlebox.png", Points(395, 84), {0.5f, 0.9f}, kZ).Under(kFrame),
        NineSliceRow("guild_emblembox3.png", Points(314, 200), {0.5f, 0.615f}, kZ).Under(kFrame),
        NineSliceRow("guild_emblembox2.png", Points(170, 168), {0.5f, 0.5f}, kZ).Under(kEmblemBox),
        ButtonRow("public_button13_2.png", {0.5f, 0.36f}, kButtonZ, [this](eng::ui::Button*) { ChangeEmblem(); })
            .Under(kFrame).OnBegan().Name("changeEmblem")
            .Size(labelSize == 23 ? Points(200, 71) : Extent()),
        ButtonRow("public_button15.png", {0.5f, 0.15f}, kButtonZ, [this](eng::ui::Button*) { Create(); })
            .Under(kFrame).OnBegan().Keep(create_).Name("create"),
    };
    AddRow(rows, LabelRow("GUILD_EMBLEM", 42, {0.5f, 0.5f}, kZ).Under(kTitleBox).Alias().Anchor(0.5f, 0.5f)
                     .Align(eng::TextHAlignment::CENTER).Color(255, 255, 255).Outline(kTitleOutline, 5));
    AddRow(rows, NineSliceRow("guild_line.png", Points(392, 7), {0.5f, 0.82f}, kZ).Under(kFrame));
    // The picture matches the starting value of emblem_, 1, until updateEmblem sets another.
    AddRow(rows, SpriteRow("guild_emblem_1.PNG", {0.5f, 0.5f}, kZ).Under(kInnerBox).Keep(emblemSprite_).Name("emblem"));
    AddRow(rows, LabelRow("GUILD_CHANGE_EMBLEM", narrow ? 22 : labelSize, {narrow ? 0.493f : 0.5f, 0.5f}, kZ)
                     .Under(kChange).Alias().Anchor(0.5f, 0.5f).Align(eng::TextHAlignment::CENTER).Color(kBrown));
    AddRow(rows, NineSliceRow("guild_line.png", Points(392, 7), {0.5f, 0.28f}, kZ).Under(kFrame));
    AddRow(rows, captionRow("GUILD_CREATE_GUILD", labelSize, 0.5f, 0.68f).Under(kCreate));
    AddRow(rows, SpriteRow("ingame_ruby.png", {0.32f, 0.32f}, kZ).Under(kCreate).Scale(0.6f));
    AddRow(rows, LabelRow(price, 23, {0.57f, 0.32f}, kZ).Under(kCreate).Anchor(0.5f, 0.5f)
                     .Align(eng::TextHAlignment::CENTER).Color(255, 255, 255).Outline(kPriceOutline, 1).Name("price"));
    // Disband and save stand at the height of the create button and on both sides of it. UpdateUi
    // shows either that one or these two.
    const int disband = AddRow(rows, ButtonRow("public_button5.png", {0.29f, 0.15f}, kButtonZ,
                                               [this](eng::ui::Button*) { Disband(); })
                                         .Under(kFrame).OnBegan().Keep(disband_).Name("disband"));
    AddRow(rows, captionRow("GUILD_DISBAND", labelSize, 0.5f, 0.5f).Under(disband));
    const int save = AddRow(rows, ButtonRow("public_button5.png", {0.71f, 0.15f}, kButtonZ,
                                            [this](eng::ui::Button*) { Save(); })
                                      .Under(kFrame).OnBegan().Keep(save_).Name("save"));
    AddRow(rows, captionRow("GUILD_MODIFY_COMPLETED", labelSize, 0.5f, 0.5f).Under(save));
    BuildNodes(content, rows, this);
}

// Overwrites the fields with the guild's record, so choices and text not yet sent are lost when it
// runs for a player with a guild. Without a guild the two texts are emptied, while the open and
// join types keep their last values.
void GuildManagementPanel::UpdateUi(float) {
    const bool modify = mode_ == kModify;
    if (create_) create_->setVisible(!modify);
    if (disband_) disband_->setVisible(modify);
    if (save_) save_->setVisible(modify);
    // Save does not send the name, so the field is locked while an existing guild is being
    // changed.
    if (eng::ui::TextField* field = name_.Field()) field->setEnabled(!modify);
    // The picker's choice is taken first and the guild's emblem, if there is one, replaces it
    // below. The order matters: turned round, the picker's selection would hide the emblem the
    // guild really has.
    if (picker_) emblem_ = picker_->GetSelectedEmblemId();
    if (const GuildProperty* g = guild_hall::JoinedGuild()) {
        openType_ = g->openType();
        joinType_ = g->joinType();
        emblem_ = g->emblemId();
        name_.SetText(std::string(g->name()));
        notice_.SetText(std::string(g->notice()));
    } else {
        name_.SetText("");
        notice_.SetText("");
    }
    updateEmblem(emblem_);
}

void GuildManagementPanel::updateEmblem(int16_t id) { ShowGuildEmblem(emblemSprite_, id); }

// The choice stays in the form until Create or Save sends it. The buttons of the pair take their
// state from conditions on this member, hence the Refresh after the change.
void GuildManagementPanel::ChooseOpenType(int32_t type) {
    openType_ = type;
    Refresh();
}

void GuildManagementPanel::ChooseJoinType(int32_t type) {
    joinType_ = type;
    Refresh();
}

// Nothing is returned here: the choice comes back later as GuildEmblemSelectedEvent, handled by
// onEmblemSelected.
void GuildManagementPanel::ChangeEmblem() {
    if (picker_) picker_->ShowPanel();
}

// Sends no request itself but opens the confirmation; the result reaches this form as
// DisbandGuildRes.
void GuildManagementPanel::Disband() { ShowConfirmAction(22, 0, 0, 0, ""); }

// The bounds count bytes, not characters: 240 bytes hold 80 characters of three bytes each. Raises
// the toast itself, so a caller has just to return on false.
bool GuildManagementPanel::noticeFits() const {
    if (guild_hall::FitsBytes(notice_.Text(), kMinNoticeBytes, kMaxNoticeBytes)) return true;
    guild_hall::ToastAlias("COMMON_GUILD_FAIL_INVALID_NOTICE");
    return false;
}

// Each refusal returns at once, so one toast is shown at a time and the keyboard and the typed
// text stay as they are for a correction.
void GuildManagementPanel::Create() {
    if (emblem_ == 0) {
        guild_hall::ToastAlias("PLEASE_SELECT_GUILD_EMBLEM");
        return;
    }
    const std::string& name = name_.Text();
    const CommonData* tables = CurrentTables();
    // The length is tested before the word check. A name of 36 bytes passes and one of 37 is
    // refused; without loaded tables the word check is skipped and the length alone decides.
    if (!guild_hall::FitsBytes(name, kMinNameBytes, kMaxNameBytes) || (tables && CheckInsult(*tables, name.c_str()))) {
        guild_hall::ToastAlias("CREATE_GUILD_FAIL_INVALID_GUILD_NAME");
        return;
    }
    if (!noticeFits()) return;
    const std::string& notice = notice_.Text();
    // The sizes fit an int16_t, being at most 36 and 240 by now. Without a channel nothing is
    // sent, yet both keyboards still close.
    if (GameChannel* channel = CurrentGameChannel())
        SendCreateGuildReq(*channel, emblem_, 1, int8_t(openType_), int8_t(joinType_), int16_t(name.size()),
                           name.c_str(), int16_t(notice.size()), notice.c_str());
    name_.CloseKeyboard();
    notice_.CloseKeyboard();
}

// Makes the emblem and notice checks of Create but none of the name, which is not part of this
// request. The emblem and both types go along each time, changed or not.
void GuildManagementPanel::Save() {
    if (emblem_ == 0) {
        guild_hall::ToastAlias("PLEASE_SELECT_GUILD_EMBLEM");
        return;
    }
    if (!noticeFits()) return;
    const std::string& notice = notice_.Text();
    if (GameChannel* channel = CurrentGameChannel())
        SendUpdateGuildInfoReq(*channel, emblem_, int8_t(openType_), int8_t(joinType_), int16_t(notice.size()),
                               notice.c_str());
    notice_.CloseKeyboard();
}

// Handed by the guild hall and the leader room.
const PanelHear<GuildManagementPanel> GuildManagementPanel::kHears[] = {
    {Asked(GameMessage::CreateGuildRes), &GuildManagementPanel::onCreated, kOnceBuilt},
    {Asked(GameMessage::DisbandGuildRes), &GuildManagementPanel::onDisbanded, kOnceBuilt},
    {Asked(GameMessage::UpdateGuildInfoRes), &GuildManagementPanel::onUpdated, kOnceBuilt},
    {Asked(ClientEvent::GuildEmblemSelectedEvent), &GuildManagementPanel::onEmblemSelected, kOnceBuilt},
};

// The three answers share one pattern: the packet's content is not read and no field changes.
// Closing the page or showing the new record is left to the owner that hands the packet over.
void GuildManagementPanel::onCreated(const PacketBase&) { guild_hall::ToastAlias("GUILD_CREATION_COMPLITED"); }
void GuildManagementPanel::onDisbanded(const PacketBase&) { guild_hall::ToastAlias("GUILD_DISBAND_FINISHED"); }
void GuildManagementPanel::onUpdated(const PacketBase&) { guild_hall::ToastAlias("GUILD_INFO_UPDATED"); }

// The event just says that a choice was made; the id is read from the picker. Unlike UpdateUi this
// does not look at the guild's record, so the new emblem stays in the form for Create or Save to
// send.
void GuildManagementPanel::onEmblemSelected(const PacketBase&) {
    if (picker_) emblem_ = picker_->GetSelectedEmblemId();
    updateEmblem(emblem_);
}

PanelHearsSpan GuildManagementPanel::Hearing() { return PanelHearsOf(kHears); }
