// The game guides (slot 49): two columns of titled entries, each with a
// detail button that opens the guide's page in the in-app web view. Titles
// and addresses are texts of each language ("GUIDE_LINK_TITLE_n",
// "GUIDE_LINK_URL_n"); Japanese has 13 guides, the other languages 9.
#pragma once

#include "Classes/Panels/PanelBase.h"

class GuideLinkPanel : public PanelBase {
public:
    void Init(eng::Node* host) override;
    void ShowPanel() override { ShowAsModal(); }
};
