/*
 * Ties one ad network to the framework. The constructor takes the network from the factory,
 * forwards its events to the handler's own and starts the first preloads. Each show call builds a
 * ShowRequest around the network's events and two callbacks that lead back here, one to retry a
 * fetch and one to preload. Track attaches the request before the network is asked to show, so an
 * event raised during that call already finds it. All requests of one kind share that kind's retry
 * counter. The destructor takes back every subscription, because the callbacks point into this
 * object.
 */
#include "framework/ads/impl/SingleAdvertisementHandler.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "framework/common/ArgumentException.h"
#include "framework/common/ArgumentNullException.h"
#include "platform/core/Log.h"

namespace Tovarix::Ads::Impl {
namespace {

// Runs inside the constructor's initializer list, so a null factory or a null network throws
// before the advert references are bound to *_network.
std::shared_ptr<Api::IAdNetwork> NetworkFrom(const std::shared_ptr<Api::IAdNetworkFactory>& factory) {
    if (!factory) throw Common::ArgumentNullException("factory");
    auto network = factory->GetService("default", {});
    if (!network) throw Common::ArgumentException("The ad network factory gave no network");
    return network;
}

// "Tovarix.Ads.Api.NullAdNetwork": the dynamic type, with its namespaces.
std::string FullTypeName(const Api::IAdNetwork& network) {
    // The name comes from a reference to a polymorphic object, so it is that of the concrete
    // network, not of the interface.
    const char* mangled = typeid(network).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with std::free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the raw name is used, so the log line still identifies the type.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Each "::" shrinks to one ".", and the search goes on just behind it: "A::B::C" becomes
    // "A.B::C", then "A.B.C".
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

}  // namespace

// Members are initialised in the order the header declares them: the events first, then _network,
// then the references taken from it. Moving _network below the references would bind them through
// an unset pointer.
SingleAdvertisementHandler::SingleAdvertisementHandler(const std::shared_ptr<Api::IAdNetworkFactory>& factory)
    : _network(NetworkFrom(factory)),
      _bannerAd(*_network),
      _interstitialAd(*_network),
      _rewardedVideoAd(*_network) {
    Forward(_bannerAd.OnBannerAdError(), _onBannerAdError);
    Forward(_bannerAd.OnBannerAdLoaded(), _onBannerAdLoaded);

    Forward(_interstitialAd.OnInterstitialAdAvailable(), _onInterstitialAdAvailable);
    Forward(_interstitialAd.OnInterstitialAdFetchFailed(), _onInterstitialAdFetchFailed);
    Forward(_interstitialAd.OnInterstitialAdHide(), _onInterstitialAdHide);
    Forward(_interstitialAd.OnInterstitialAdShow(), _onInterstitialAdShow);
    Forward(_interstitialAd.OnInterstitialAdShowFailed(), _onInterstitialAdShowFailed);
    // No show request is waiting yet, so if this first fetch fails, nothing here retries it.
    _interstitialAd.PreloadInterstitialAd();

    Forward(_rewardedVideoAd.OnRewardedVideoAdAvailable(), _onRewardedVideoAdAvailable);
    Forward(_rewardedVideoAd.OnRewardedVideoAdFetchFailed(), _onRewardedVideoAdFetchFailed);
    Forward(_rewardedVideoAd.OnRewardedVideoAdHide(), _onRewardedVideoAdHide);
    Forward(_rewardedVideoAd.OnRewardedVideoAdResultComplete(), _onRewardedVideoAdResultComplete);
    Forward(_rewardedVideoAd.OnRewardedVideoAdShow(), _onRewardedVideoAdShow);
    Forward(_rewardedVideoAd.OnRewardedVideoAdShowFailed(), _onRewardedVideoAdShowFailed);
    _rewardedVideoAd.PreloadRewardedVideoAd();

    platform::Log::Info("SingleAdvertisementHandler - network " + FullTypeName(*_network));
}

// Someone else may still hold the network; nothing of this handler stays attached to it. Detaching also
// ends a waiting request's hold on itself.
SingleAdvertisementHandler::~SingleAdvertisementHandler() {
    // Each forwarding callback holds a reference to one of this handler's events, which would
    // dangle in a network that lives on. The members are still alive here, so the event pointers
    // are valid.
    for (auto& [event, forward] : _forwarding) event->Unsubscribe(forward);
    // The requests' callbacks capture this handler. Requests that have already gone fail to lock
    // and are skipped.
    for (const auto& waiting : _requests) {
        if (const auto request = waiting.lock()) request->Detach();
    }
}

void SingleAdvertisementHandler::ShowInterstitialAd(Api::Callback<> onClosed, Api::Callback<> onFailed) {
    ShowInterstitialAd("", std::move(onClosed), std::move(onFailed));
}

void SingleAdvertisementHandler::ShowInterstitialAd(const std::string& tag, Api::Callback<> onClosed,
                                                    Api::Callback<> onFailed) {
    // An interstitial has no result to report, so both the completion event and the success
    // callback are null. The lambdas copy the tag because the request can outlast this call.
    Track(std::make_shared<ShowRequest>(
        ShowRequest::Events{_interstitialAd.OnInterstitialAdFetchFailed(),
                            _interstitialAd.OnInterstitialAdShowFailed(), nullptr,
                            _interstitialAd.OnInterstitialAdHide()},
        [this, tag] { RetryInterstitialFetch(tag); }, [this, tag] { PreloadInterstitialAd(tag); }, nullptr,
        std::move(onClosed), std::move(onFailed)));
    if (tag.empty()) {
        _interstitialAd.ShowInterstitialAd();
        return;
    }
    _interstitialAd.ShowInterstitialAd(tag);
    // Reset after the show call, so retries already counted while it ran are forgotten too. The
    // untagged path has returned by now and leaves the counter as it is.
    _interstitialFetchRetryCounter = 0;
}

void SingleAdvertisementHandler::ShowRewardedVideoAd(Api::Callback<> onSucces, Api::Callback<> onClosed,
                                                     Api::Callback<> onFailed) {
    ShowRewardedVideoAd("", std::move(onSucces), std::move(onClosed), std::move(onFailed));
}

void SingleAdvertisementHandler::ShowRewardedVideoAd(const std::string& tag, Api::Callback<> onSucces,
                                                     Api::Callback<> onClosed, Api::Callback<> onFailed) {
    // Differs from the interstitial request in that it also passes the completion event and
    // onSucces. That event goes in as a pointer because it is optional.
    Track(std::make_shared<ShowRequest>(
        ShowRequest::Events{
            _rewardedVideoAd.OnRewardedVideoAdFetchFailed(), _rewardedVideoAd.OnRewardedVideoAdShowFailed(),
            &_rewardedVideoAd.OnRewardedVideoAdResultComplete(), _rewardedVideoAd.OnRewardedVideoAdHide()},
        [this, tag] { RetryRewardedVideoFetch(tag); }, [this, tag] { PreloadRewardedVideoAd(tag); },
        std::move(onSucces), std::move(onClosed), std::move(onFailed)));
    if (tag.empty()) {
        _rewardedVideoAd.ShowRewardedVideoAds();
        return;
    }
    _rewardedVideoAd.ShowRewardedVideoAds(tag);
    _rewardedVideoFetchRetryCounter = 0;
}

// Banners have no ShowRequest and no retry; their outcome shows only in the forwarded loaded and
// error events.
void SingleAdvertisementHandler::ShowBannerAd() { _bannerAd.ShowBannerAd(); }

void SingleAdvertisementHandler::HideBannerAd() { _bannerAd.HideBannerAd(); }

void SingleAdvertisementHandler::PreloadInterstitialAd() { PreloadInterstitialAd(std::string()); }

void SingleAdvertisementHandler::PreloadRewardedVideoAd() { PreloadRewardedVideoAd(std::string()); }

// A request's retry and its preload both come through here with the tag of the original show, so
// they ask for the same placement.
void SingleAdvertisementHandler::PreloadInterstitialAd(const std::string& tag) {
    if (tag.empty())
        _interstitialAd.PreloadInterstitialAd();
    else
        _interstitialAd.PreloadInterstitialAd(tag);
}

void SingleAdvertisementHandler::PreloadRewardedVideoAd(const std::string& tag) {
    if (tag.empty())
        _rewardedVideoAd.PreloadRewardedVideoAd();
    else
        _rewardedVideoAd.PreloadRewardedVideoAd(tag);
}

// Both events are kept by address, so "to" must be a member of this handler and "from" must stay
// in place as long as the network does.
void SingleAdvertisementHandler::Forward(Api::IStringEvent& from, Api::StringEvent& to) {
    Api::StringCallback forward([&to](const std::string& text) { to.Raise(text); });
    from.Subscribe(forward);
    // The callback is stored for the destructor's Unsubscribe. The move must follow Subscribe,
    // which still needs the callback intact.
    _forwarding.emplace_back(&from, std::move(forward));
}

// Keeps only a weak pointer, so the handler does not prolong a request's life. Expired entries are
// cleared on each call, which stops the list from growing with every advert shown.
void SingleAdvertisementHandler::Track(const std::shared_ptr<ShowRequest>& request) {
    std::erase_if(_requests, [](const auto& waiting) { return waiting.expired(); });
    _requests.push_back(request);
    // Comes last, so the destructor can already find the request once it is attached.
    request->Attach();
}

// With RetryTimes at 5, five failures take the counter from 0 to 5 and each fetches again; the
// sixth returns at once.
void SingleAdvertisementHandler::RetryInterstitialFetch(const std::string& tag) {
    if (_interstitialFetchRetryCounter >= RetryTimes) return;
    // Counted before the preload, so if the network reports failure from inside that call, the
    // nested retry sees the new count and the recursion ends.
    ++_interstitialFetchRetryCounter;
    PreloadInterstitialAd(tag);
}

// Has its own counter, so used-up interstitial retries do not hold back rewarded videos.
void SingleAdvertisementHandler::RetryRewardedVideoFetch(const std::string& tag) {
    if (_rewardedVideoFetchRetryCounter >= RetryTimes) return;
    ++_rewardedVideoFetchRetryCounter;
    PreloadRewardedVideoAd(tag);
}

}  // namespace Tovarix::Ads::Impl
