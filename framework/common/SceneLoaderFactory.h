#pragma once

#include <string>
#include <vector>

#include "framework/common/api/ServiceType.h"
#include "framework/common/impl/DefaultFactoryBase.h"

namespace Tovarix::LoadingScreen::Api {
class ISceneLoader;
}

// The scene loader classes in registration order: NullSceneLoader, then SceneLoader. The loading layer
// defines it next to the loaders, which this layer cannot see.
std::vector<Tovarix::Common::Api::ServiceType<Tovarix::LoadingScreen::Api::ISceneLoader>>
SceneLoaderFactoryTypes();

class SceneLoaderFactory final
    : public Tovarix::Common::Impl::DefaultFactoryBase<Tovarix::LoadingScreen::Api::ISceneLoader> {
public:
    SceneLoaderFactory()
        : DefaultFactoryBase(SceneLoaderFactoryTypes()), _nullSceneLoader("nullsceneloader") {}

protected:
    std::string GetNullIdentifier() const override { return _nullSceneLoader; }

private:
    std::string _nullSceneLoader;
};
