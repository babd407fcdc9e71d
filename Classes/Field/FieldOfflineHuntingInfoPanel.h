// Explains offline hunting and asks to confirm the field the character hunts
// in while the app is closed: confirming sends the change with the region id
// it was given (0 gives the choice up); the answer goes to the region window
// and the world map. Either button closes it. Its own node: "description".
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"

class FieldOfflineHuntingInfoPanel : public ConfirmPanel {
public:
    void SetData(int regionId) { regionId_ = regionId; }
    int RegionId() const { return regionId_; }

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    int32_t regionId_ = 0;
};
