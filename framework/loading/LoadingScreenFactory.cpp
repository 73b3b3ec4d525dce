#include "framework/common/LoadingScreenFactory.h"

#include "framework/loading/api/NullLoadingScreen.h"
#include "framework/loading/impl/LoadingScreen.h"

using Tovarix::Common::Api::ServiceType;
using Tovarix::LoadingScreen::Api::ILoadingScreen;

// A LoadingScreen made here belongs to no scene object: it is the hub's placeholder.
std::vector<ServiceType<ILoadingScreen>> LoadingScreenFactoryTypes() {
    return {
        ServiceType<ILoadingScreen>::Of<Tovarix::LoadingScreen::Impl::LoadingScreen>("LoadingScreen"),
        ServiceType<ILoadingScreen>::Of<Tovarix::LoadingScreen::Api::NullLoadingScreen>("NullLoadingScreen"),
    };
}
