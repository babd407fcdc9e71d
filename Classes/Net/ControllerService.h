// What the game rows ask of the root controller: the new-player block, the
// quit popup, and the texts.
#pragma once

#include <string>

class ControllerService {
public:
    virtual ~ControllerService() = default;

    virtual void SetNewPlayerBlocked(bool blocked) = 0;  // newAccountsClosed of the game hello
    virtual void ShowClosePopup(const std::string& window, const std::string& button, const std::string& text,
                                int type) = 0;  // Controller::ShowClosePopup
    virtual std::string GetText(const std::string& alias) = 0;  // TextManager::GetTextData
};
