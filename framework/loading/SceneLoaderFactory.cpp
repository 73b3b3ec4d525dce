/*
 * Supplies the table of scene loaders, a null one and a working one, each under its name.
 */
#include "framework/common/SceneLoaderFactory.h"

#include "framework/loading/api/NullSceneLoader.h"
#include "framework/loading/api/SceneLoader.h"

using Tovarix::Common::Api::ServiceType;
using Tovarix::LoadingScreen::Api::ISceneLoader;

// The names have to differ by more than case, because FactoryBase lower-cases them and rejects
// duplicates.
std::vector<ServiceType<ISceneLoader>> SceneLoaderFactoryTypes() {
    return {
        ServiceType<ISceneLoader>::Of<Tovarix::LoadingScreen::Api::NullSceneLoader>("NullSceneLoader"),
        ServiceType<ISceneLoader>::Of<Tovarix::LoadingScreen::Api::SceneLoader>("SceneLoader"),
    };
}
