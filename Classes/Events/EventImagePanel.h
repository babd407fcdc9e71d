// The event popup (slot 32): a black backdrop over the whole device with the
// downloaded event picture of the text language in its middle, read from its
// file on every show; a tap anywhere closes it. Without a file that decodes
// it stays hidden, and once a load failed this popup never shows. Nodes:
// "eventPopupBackdrop", "eventPopupTap", "eventPopupPicture".
#pragma once

#include "Classes/Panels/PanelBase.h"

class EventImagePanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // Loads the picture (the time is not read).
    void UpdateUi(float dt) override;

    static bool isEventImageFileExist();
    void loadEventImg();

    bool LoadFailed() const { return loadFailed_; }
    eng::Sprite* Picture() const { return picture_; }

private:
    eng::Node* backdrop_ = nullptr;
    eng::Sprite* picture_ = nullptr;
    bool loadFailed_ = false;
};
