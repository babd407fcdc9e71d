/*
 * Deletes released sessions; ReleaseAll runs in this destructor while virtual calls still reach
 * the override.
 */
#include "Classes/Net/GameSessionManager.h"

GameSessionManager::~GameSessionManager() { ReleaseAll(); }

void GameSessionManager::releaseSession(Session* session) { delete session; }
