#pragma once

#include <memory>
#include <string>

#include "framework/loading/api/ILoadingScreenHandler.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

namespace Tovarix::HouseAds::Api {

// Scene changes for content: buttons and animation events call these by name. The hub's loading-screen
// handler is taken on the first call and kept.
class SwitchScene final : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<SwitchScene>& t);

    void LoadLevel(const std::string& levelName);
    void LoadLevelWithLoadingScreen(const std::string& levelName);
    void LoadLevelWithLoadingScreenAndAd(const std::string& levelName);

private:
    void Check();

    std::shared_ptr<LoadingScreen::Api::ILoadingScreenHandler> _loadingScreenHandler;
};

}  // namespace Tovarix::HouseAds::Api
