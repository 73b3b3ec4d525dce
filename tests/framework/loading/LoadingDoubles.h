/*
 * Provides recording versions of the ad handler, analytics handler, scene loader and loading
 * screen. Calls that request something append a short text to a journal owned by the test, which
 * then compares the whole list. Doubles given the same journal interleave their entries, and that
 * is how call order between collaborators becomes visible. None of them carries out the request:
 * no advert is shown, no scene is loaded and no callback is run.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ads/api/Event.h"
#include "framework/ads/api/IAdHandler.h"
#include "framework/analytics/api/IAnalyticsHandler.h"
#include "framework/loading/api/ILoadingScreen.h"
#include "framework/loading/api/ISceneLoader.h"
#include "platform/scene/SceneManager.h"

// Stand-ins for the loading layer's collaborators. Each writes what it is asked into a journal, shared
// when a test needs the order across them.
namespace loadingtest {

using Journal = std::vector<std::string>;
using Tovarix::Ads::Api::Callback;
using Tovarix::Ads::Api::IStringEvent;
using Tovarix::LoadingScreen::Api::LoadMode;
using Tovarix::LoadingScreen::Api::SceneLoadOperation;

// Any mode other than Single is written as additive.
inline std::string ModeName(LoadMode mode) { return mode == LoadMode::Single ? "single" : "additive"; }

// The callbacks are dropped, neither stored nor called. Code that waits for an advert to close
// gets no answer from this handler and has to go on by other means, such as a time-out.
class RecordingAdHandler final : public Tovarix::Ads::Api::IAdHandler {
public:
    explicit RecordingAdHandler(Journal& journal) : journal(journal) {}

    std::string Identifier() const override { return "Recording"; }
    void ShowInterstitialAd(Callback<> onClosed, Callback<> onFailed) override {
        // The suffix needs both callbacks to be non-empty; with just one of them the entry is the
        // plain word interstitial.
        journal.push_back(std::string("interstitial") + (onClosed && onFailed ? " with callbacks" : ""));
    }
    void ShowInterstitialAd(const std::string& tag, Callback<>, Callback<>) override {
        // The tagged form records the tag and says nothing about the callbacks.
        journal.push_back("interstitial " + tag);
    }
    void ShowRewardedVideoAd(Callback<>, Callback<>, Callback<>) override { journal.push_back("rewarded"); }
    void ShowRewardedVideoAd(const std::string& tag, Callback<>, Callback<>, Callback<>) override {
        journal.push_back("rewarded " + tag);
    }
    void ShowBannerAd() override { journal.push_back("banner"); }
    void HideBannerAd() override { journal.push_back("hide banner"); }
    void PreloadInterstitialAd() override { journal.push_back("preload interstitial"); }
    void PreloadRewardedVideoAd() override { journal.push_back("preload rewarded"); }

    // Nothing here raises events; every one of them is the same silent list.
    IStringEvent& OnBannerAdLoaded() override { return silent; }
    IStringEvent& OnBannerAdError() override { return silent; }
    IStringEvent& OnInterstitialAdAvailable() override { return silent; }
    IStringEvent& OnInterstitialAdShow() override { return silent; }
    IStringEvent& OnInterstitialAdHide() override { return silent; }
    IStringEvent& OnInterstitialAdShowFailed() override { return silent; }
    IStringEvent& OnInterstitialAdFetchFailed() override { return silent; }
    IStringEvent& OnRewardedVideoAdAvailable() override { return silent; }
    IStringEvent& OnRewardedVideoAdShow() override { return silent; }
    IStringEvent& OnRewardedVideoAdHide() override { return silent; }
    IStringEvent& OnRewardedVideoAdShowFailed() override { return silent; }
    IStringEvent& OnRewardedVideoAdFetchFailed() override { return silent; }
    IStringEvent& OnRewardedVideoAdResultComplete() override { return silent; }

    // A reference, so the test must declare the journal before the double and keep it alive for as
    // long as the double is used.
    Journal& journal;
    // Subscribers to different events all end up in this one object, so raising it would reach
    // them all, whichever event they chose.
    Tovarix::Ads::Api::StringEvent silent;
};

// Notes the screen together with the scene that is active when it is logged.
class RecordingAnalytics final : public Tovarix::Analytics::Api::IAnalyticsHandler {
public:
    explicit RecordingAnalytics(Journal& journal) : journal(journal) {}

    void LogEvent(const std::string& category, const std::string& action, const std::string&,
                  std::int64_t) override {
        // Label and value are left out: category game with action start gives event game/start.
        journal.push_back("event " + category + "/" + action);
    }
    void LogException(const std::string& description, bool) override {
        journal.push_back("exception " + description);
    }
    void LogScreen(const std::string& title) override {
        // There may be no current scene manager, in which case the entry ends after the title.
        const platform::SceneManager* scenes = platform::SceneManager::Current();
        // Logging Next while First is still active gives screen Next in First, so a test can tell
        // a log made before the switch from one made after. The inner parentheses are needed
        // because + binds tighter than ?:.
        journal.push_back("screen " + title + (scenes ? " in " + scenes->GetActiveScene().name : ""));
    }
    void LogSocial(const std::string&, const std::string&, const std::string&) override {
        journal.push_back("social");
    }
    void StartSession() override { journal.push_back("start session"); }
    void StopSession() override { journal.push_back("stop session"); }

    Journal& journal;
};

// Answers the queries with fixed values and leaves the active scene alone, so a test sees the
// request for a load but not its effects.
class RecordingSceneLoader final : public Tovarix::LoadingScreen::Api::ISceneLoader {
public:
    explicit RecordingSceneLoader(Journal& journal) : journal(journal) {}

    std::string LoadedLevelName() const override { return "Recorded"; }
    std::int32_t LoadedLevelIndex() const override { return 0; }
    std::int32_t LevelCount() const override { return 1; }
    void LoadScene(const std::string& name, LoadMode mode) override {
        journal.push_back("load " + name + " " + ModeName(mode));
    }
    void LoadScene(std::int32_t index, LoadMode mode) override {
        // Written in the same form as a name, so index 2 and a scene named 2 produce equal
        // entries.
        journal.push_back("load " + std::to_string(index) + " " + ModeName(mode));
    }
    SceneLoadOperation LoadSceneAsync(const std::string& name, LoadMode mode) override {
        journal.push_back("load async " + name + " " + ModeName(mode));
        // A value-initialised operation with no load started behind it.
        return {};
    }
    SceneLoadOperation LoadSceneAsync(std::int32_t index, LoadMode mode) override {
        journal.push_back("load async " + std::to_string(index) + " " + ModeName(mode));
        return {};
    }

    Journal& journal;
};

// Each entry starts with the screen's name, so two screens can share a journal and still be told
// apart, for example when one replaces the other.
class RecordingLoadingScreen final : public Tovarix::LoadingScreen::Api::ILoadingScreen {
public:
    explicit RecordingLoadingScreen(Journal& journal, std::string name = "screen")
        : journal(journal), name(std::move(name)) {}

    // A constant, so a caller that forwards the progress can be checked for passing on this very
    // number.
    float Progress() const override { return 42; }
    void Init(std::shared_ptr<Tovarix::LoadingScreen::Api::ISceneLoader> loader,
              std::shared_ptr<Tovarix::Ads::Api::IAdHandler> ads,
              std::shared_ptr<Tovarix::Analytics::Api::IAnalyticsHandler> analytics) override {
        // Kept so a test can compare the pointers with those it handed in. A second Init replaces
        // all three.
        sceneLoader = std::move(loader);
        adHandler = std::move(ads);
        analyticsHandler = std::move(analytics);
        Note("init");
    }
    void LoadSceneWithoutLoadingScreen(const std::string& scene) override { Note("without " + scene); }
    void LoadSceneAndShowLoadingScreen(const std::string& scene, bool showAd) override {
        // For the scene Next with an advert, a screen of the default name writes screen: with Next
        // and ad.
        Note("with " + scene + (showAd ? " and ad" : ""));
    }
    void ShowFakeLoadingScreen(float duration, bool showAd) override {
        // to_string writes six decimals, so 1.5 becomes 1.500000 and is cut to 1.5. The cut does
        // not round: 0.25 is written as 0.2, and 10 as 10 followed by a bare point.
        Note("fake " + std::to_string(duration).substr(0, 3) + (showAd ? " and ad" : ""));
    }
    void ShowLoadingScreen() override { Note("show"); }
    void HideLoadingScreen() override { Note("hide"); }

    void Note(const std::string& what) { journal.push_back(name + ": " + what); }

    Journal& journal;
    std::string name;
    // This and the two pointers below are null until Init is called, which lets a test detect a
    // screen that was never initialised.
    std::shared_ptr<Tovarix::LoadingScreen::Api::ISceneLoader> sceneLoader;
    std::shared_ptr<Tovarix::Ads::Api::IAdHandler> adHandler;
    std::shared_ptr<Tovarix::Analytics::Api::IAnalyticsHandler> analyticsHandler;
};

}  // namespace loadingtest
