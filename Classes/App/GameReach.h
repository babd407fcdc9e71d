// The phone's stored data and the game's two server connections, for the
// models and panels that reach them without the game manager. Null before
// they exist (and after). Defined with the controller
// (Classes/App/GameControllerPost.cpp).
#pragma once

class ArenaChannel;
class GameChannel;
class StoredData;

StoredData* ReachStoredData();
GameChannel* ReachGameChannel();
ArenaChannel* ReachArenaChannel();
