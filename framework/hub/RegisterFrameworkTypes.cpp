/*
 * Goes through the framework's components one by one and asks for the TypeInfo of each, leaving
 * the ad types to a function of their own. No result is kept, so the calls are made purely for
 * their effect.
 */
#include "framework/hub/RegisterFrameworkTypes.h"

#include "framework/ads/RegisterAdTypes.h"
#include "framework/analytics/api/AnalyticsBehaviourSession.h"
#include "framework/loading/houseads/AutomaticSceneSwitch.h"
#include "framework/loading/houseads/SwitchScene.h"
#include "framework/loading/impl/LoadingScreen.h"
#include "framework/notifications/api/NotificationBridgeBase.h"
#include "framework/notifications/api/NotificationToAnalytics.h"
#include "framework/notifications/ui/NotificationToggleButton.h"
#include "framework/ui/api/TextBase.h"
#include "platform/core/TypeInfo.h"

namespace Tovarix {

// A new component that scene files may name needs a line here, or in RegisterAdTypes if it belongs
// to the ads; removing a line that looks idle would drop that type from the list.
void RegisterFrameworkTypes() {
    Ads::RegisterAdTypes();
    platform::TypeInfo::Of<Analytics::Api::AnalyticsBehaviourSession>();
    platform::TypeInfo::Of<LoadingScreen::Impl::LoadingScreen>();
    platform::TypeInfo::Of<HouseAds::Api::SwitchScene>();
    platform::TypeInfo::Of<HouseAds::Api::AutomaticSceneSwitch>();
    platform::TypeInfo::Of<Notifications::Api::NotificationBridgeBase>();
    platform::TypeInfo::Of<Notifications::Api::NotificationToAnalytics>();
    platform::TypeInfo::Of<Notifications::UI::NotificationToggleButton>();
    platform::TypeInfo::Of<UI::Api::TextBase>();
}

}  // namespace Tovarix
