// The scrolling list of chat lines every chat view embeds: the mini chat
// window holds one in its compact layout, the whole chat window one per tab.
// It keeps the lines of its channel, colours and prefixes them by type,
// composes the system lines from notifications and raises its tab's badge
// while hidden. Its 51 rows are made at Init and recycled, so a busy channel
// makes no node.
#pragma once

#include <deque>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Social/ChatNoticeTexts.h"

class ChatMessagePanel : public PanelBase {
public:
    static constexpr int kLineCount = 51;
    enum ScreenType : int32_t { SCREEN_MINI = 0, SCREEN_WHOLE = 1 };

    ~ChatMessagePanel() override;

    // Before Init, which builds the layout from it.
    void SetScreenType(int32_t type) { screenType_ = type; }
    void SetChannelType(int32_t type) { channelType_ = type; }
    void SetKeepPosition(bool keep) { keepPosition_ = keep; }
    int32_t GetChannelType() const { return channelType_; }

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    PANEL_HEARS(ChatMessagePanel)

    // Appends one line; the oldest gives way past 51.
    void AddMessage(int8_t type, const std::string& name, const std::string& text, int32_t value, int64_t score);
    // The channel line the windows add: "CHAT_ENTER_CHANNEL" with the
    // player's channel.
    void AddChannelMoveLine();

    // What tests and the windows read of the list.
    eng::ui::ListView* ListView() const { return list_; }
    size_t ShownLines() const;
    // Line i of the view from the oldest: its type, name label and text.
    struct ShownLine {
        int32_t type = 0;
        std::string name;
        std::string text;
        std::string sender;
        bool magnifier = false;
    };
    std::vector<ShownLine> Shown() const;
    // Touches the magnifier of shown line i, as the player would.
    void TouchMagnifier(size_t i);

private:
    void levelledUp(const PacketBase& p);
    struct Line {
        eng::ui::Widget* row = nullptr;
        eng::Label* name = nullptr;
        eng::Label* message = nullptr;
        eng::ui::Button* button = nullptr;
        // What the row shows, laid on by its bindings.
        std::string nameText, text;
        eng::Color3B nameColour{255, 255, 0};
        eng::Color3B textColour{255, 255, 255};
        bool magnifier = false;
        int32_t type = 0;
        std::string sender;
        int64_t score = 0;
    };

    void messageNotify(const PacketBase& p);
    void addLines(const std::vector<ChatNoticeLine>& lines);
    void takeOutRewards();
    void emptyLabels(size_t index);
    void touched(int index);
    void openActionMenu(const Line& line);
    const Line* lineOfRow(const eng::ui::Widget* row) const;

    RowPool rows_;
    std::vector<Line> lines_;
    // Indexes into lines_: the front is reused next, the back is the newest.
    std::deque<int> pool_;
    int32_t screenType_ = SCREEN_WHOLE;
    int32_t channelType_ = 0;
    eng::Label* measure_ = nullptr;  // retained, never shown
    bool keepPosition_ = true;
    eng::ui::ListView* list_ = nullptr;
};
