#pragma once

#include <string>
#include <vector>

#include "framework/common/api/ServiceType.h"
#include "framework/common/impl/DefaultFactoryBase.h"

namespace Tovarix::LoadingScreen::Api {
class ILoadingScreen;
}

// The loading screen classes in registration order: LoadingScreen, then NullLoadingScreen. The loading
// layer defines it next to them, which this layer cannot see.
std::vector<Tovarix::Common::Api::ServiceType<Tovarix::LoadingScreen::Api::ILoadingScreen>>
LoadingScreenFactoryTypes();

class LoadingScreenFactory final
    : public Tovarix::Common::Impl::DefaultFactoryBase<Tovarix::LoadingScreen::Api::ILoadingScreen> {
public:
    LoadingScreenFactory()
        : DefaultFactoryBase(LoadingScreenFactoryTypes()), _nullLoadingScreen("nullloadingscreen") {}

protected:
    std::string GetNullIdentifier() const override { return _nullLoadingScreen; }

private:
    std::string _nullLoadingScreen;
};
