#include "Classes/Scenes/SceneFactory.h"

#include "Classes/Scenes/GameScenes.h"
#include "Classes/Scenes/LogoScene.h"
#include "Classes/Player/Listeners.h"

eng::Node* createSceneOfType(SceneType type) {
    switch (type) {
        case SceneType::Logo: return eng::create<LogoScene>();
        case SceneType::Title: return eng::create<TitleScene>();
        case SceneType::Lobby: return eng::create<LobbyScene>();
        case SceneType::Prologue: return eng::create<PrologueScene>();
        case SceneType::CharacterMaking: return eng::create<CharacterMakingScene>();
        case SceneType::World: return eng::create<WorldScene>();
        default: return nullptr;
    }
}

namespace {

template <class S>
bool sceneHears(uint16_t id) {
    const HearsSpan<S> rows = S::Hearing();
    for (size_t i = 0; i < rows.count; ++i)
        if (rows.rows[i].id == id) return true;
    return false;
}

}  // namespace

bool SceneOfTypeHears(SceneType type, uint16_t id) {
    switch (type) {
        case SceneType::Title: return sceneHears<TitleScene>(id);
        case SceneType::Lobby: return sceneHears<LobbyScene>(id);
        case SceneType::Prologue: return sceneHears<PrologueScene>(id);
        case SceneType::CharacterMaking: return sceneHears<CharacterMakingScene>(id);
        case SceneType::World: return sceneHears<WorldScene>(id);
        default: return false;
    }
}
