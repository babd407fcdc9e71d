// The guild form, a page of the guild hall (creation, mode 0) and of the
// leader room (settings, mode 1): name, notice, open and join type on the
// left, the emblem with its picker and the action buttons on the right.
// Creation sends 328 after its refusals, in order: no emblem, a name outside
// 2..36 bytes or with a forbidden word, a notice outside 2..240 bytes. The
// settings send 362 (the name shown, not editable) and offer the disband
// confirmation (kind 22). Each showing takes the guild's record, or blank
// fields without a guild. The panel rises while a field has the keyboard.
#pragma once

#include <cstdint>
#include <string>

#include "Classes/Guild/GuildHallPage.h"
#include "Classes/Panels/TextEntry.h"
#include "platform/engine/Fwd.h"

class GuildEmblemListPanel;

class GuildManagementPanel : public GuildHallPage {
public:
    enum Mode : int32_t { kCreate = 0, kModify = 1 };
    // Byte bounds, both inclusive; the fields keep a zero behind them.
    static constexpr size_t kMinNameBytes = 2, kMaxNameBytes = 36;
    static constexpr size_t kMinNoticeBytes = 2, kMaxNoticeBytes = 240;

    // Set by the page's maker before Init.
    void SetMode(int32_t mode) { mode_ = mode; }
    int32_t GetMode() const { return mode_; }

    void Init(eng::Node* parent) override;
    void UpdateUi(float dt) override;
    // 329, 356, 363: their toasts; 10020: the picker's chosen emblem.
    PANEL_HEARS(GuildManagementPanel);

    // What the buttons do after their click.
    void ChooseOpenType(int32_t type);
    void ChooseJoinType(int32_t type);
    void ChangeEmblem();
    void Disband();
    void Create();
    void Save();

    void updateEmblem(int16_t id);

    int32_t OpenType() const { return openType_; }
    int32_t JoinType() const { return joinType_; }
    int16_t Emblem() const { return emblem_; }
    const std::string& NameText() const { return name_.Text(); }
    const std::string& NoticeText() const { return notice_.Text(); }
    const TextEntry& NameEntry() const { return name_; }
    const TextEntry& NoticeEntry() const { return notice_; }
    GuildEmblemListPanel* Picker() const { return picker_; }

private:
    void onCreated(const PacketBase& p);
    void onDisbanded(const PacketBase& p);
    void onUpdated(const PacketBase& p);
    void onEmblemSelected(const PacketBase& p);
    void initLeftFrame(eng::Node* content, float labelSize);
    void initRightFrame(eng::Node* content, float labelSize);
    // The toast of alias, and false, when the notice is out of bounds.
    bool noticeFits() const;

    int32_t mode_ = kCreate;
    int32_t openType_ = 0;
    int32_t joinType_ = 0;
    int16_t emblem_ = 1;
    GuildEmblemListPanel* picker_ = nullptr;
    TextEntry name_;
    TextEntry notice_;
    eng::Sprite* emblemSprite_ = nullptr;
    eng::ui::Button* create_ = nullptr;
    eng::ui::Button* disband_ = nullptr;
    eng::ui::Button* save_ = nullptr;
};
