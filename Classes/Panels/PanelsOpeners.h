// The openers of the panels of the panel framework itself: each opens its slot of the panel manager
// (Classes/Panels/PanelsOpeners.cpp).
#pragma once

#include <cstdint>
#include <string>

namespace eng {
struct Vec2;
}

void ShowItemReceiveEffectPanel(int32_t attachmentType, int32_t equipmentType, int16_t dataId, int64_t amount);
// Once per installation: nothing when the stored review flag is set, else
// the flag is stored first and the request shown.
void ShowRequestStar();
void ShowHelp(const std::string& topic, float titleScale, int16_t titleFontSize, int16_t descFontSize);
void ShowRandomProbInfoPanel(const std::string& category, int16_t dataId);
// position: the point of the UI root the tooltip is centred on.
void ShowItemInfo(int16_t dataId, const eng::Vec2& position);
// The piece and the variant go to the panel when it is made; an open one
// only plays again.
void ShowGetUniqueAnimationPanel(long long equipmentId, bool transcend);
void ShowProloguePanel();
