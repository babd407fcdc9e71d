// The scenes after the logo. Each is a colour layer; what they show comes
// with the scenes-and-tutorials work.
#pragma once

#include "platform/engine/Node.h"

class TitleScene : public eng::ColourLayer {};
class LobbyScene : public eng::ColourLayer {};
class PrologueScene : public eng::ColourLayer {};
class CharacterMakingScene : public eng::ColourLayer {};
class WorldScene : public eng::ColourLayer {};
