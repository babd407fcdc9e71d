// The one confirmation some forty features share: a feature opens it with a
// kind (1 to 32), three values and a caption; the dialog shows the kind's
// title and message in the kind's layout, its confirm button carries out the
// kind's action (as a rule one game request, for the costly upgrades the
// progress gauge) and its cancel button closes it. The kinds are one table
// of rows (ConfirmActionPanel.cpp). The answer handlers of the requests
// close it (slot 0); a kind outside 1 to 32 shows empty texts and does
// nothing.
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"

class ConfirmActionPanel : public ConfirmPanel {
public:
    static constexpr int32_t kFirstKind = 1, kLastKind = 32;

    struct Values {
        int64_t a = 0, b = 0, c = 0;
        std::string text;  // the caption the opener chose
    };

    // Stores the five values and shows the dialog; a dialog already shown
    // is written again for them, so its texts match what confirming does.
    void SetData(int8_t kind, int64_t a, int64_t b, int64_t c, const std::string& text);
    // The kind's title, message and layout in the text language.
    void UpdateUi(float dt) override;

    int32_t Kind() const { return kind_; }
    const Values& GetValues() const { return values_; }

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    void confirm();

    int32_t kind_ = 0;
    Values values_;
    // What UpdateUi chose for the kind, which the frame shows.
    std::string titleText_, messageText_;
    bool notInParty_ = false;
};
