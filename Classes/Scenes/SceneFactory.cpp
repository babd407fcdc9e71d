#include "Classes/Scenes/SceneFactory.h"

#include "Classes/Scenes/GameScenes.h"
#include "Classes/Scenes/LogoScene.h"

eng::Node* createSceneOfType(int type) {
    switch (type) {
        case 0: return eng::create<LogoScene>();
        case 1: return eng::create<TitleScene>();
        case 2: return eng::create<LobbyScene>();
        case 3: return eng::create<PrologueScene>();
        case 4: return eng::create<CharacterMakingScene>();
        case 5: return eng::create<WorldScene>();
        default: return nullptr;
    }
}
