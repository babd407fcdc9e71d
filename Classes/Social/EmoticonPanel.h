// The emoticon picker: the player's own character shows a picture or a
// short phrase to everyone in the battle. A choice goes to the arena server;
// any touch beside the buttons closes the picker.
#pragma once

#include "Classes/Panels/PanelBase.h"

class EmoticonPanel : public PanelBase {
public:
    // The grids' places: nine pictures, six phrases; later records get none.
    static constexpr int kPictureCells = 9;
    static constexpr int kTalkCells = 6;
    enum Kind : int8_t { kPicture = 0, kTalk = 1 };

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

private:
    void choose(Kind kind, int tag);
};
