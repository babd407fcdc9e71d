/*
 * Frees arena sessions with delete, on release and at destruction.
 */
#include "Classes/Net/ArenaSessionManager.h"

// ReleaseAll has to run here: once the base destructor starts, virtual calls no longer reach this
// class's releaseSession.
ArenaSessionManager::~ArenaSessionManager() { ReleaseAll(); }

void ArenaSessionManager::releaseSession(Session* session) { delete session; }
