/*
 * Tests how the single handler turns network events into the callbacks of a show request, and how
 * it retries failed fetches. The same tests run for interstitials and rewarded videos through a
 * table entry that names the calls and events of each kind. Most use a fake network whose shows
 * stay open, so the test plays the network and raises the events that end a request. An outcome
 * object counts the callbacks, and the fake's call list shows which fetches were made. The tests
 * also check that a finished request no longer reacts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ads/api/AdNetworkFactory.h"
#include "framework/ads/api/NullAdNetwork.h"
#include "framework/ads/impl/FakeAdNetwork.h"
#include "framework/ads/impl/SingleAdvertisementHandler.h"
#include "platform/core/Log.h"

using fake::FakeAdNetwork;
using fake::FakeNetworkFactory;
using Tovarix::Ads::Api::AdNetworkFactory;
using Tovarix::Ads::Api::Callback;
using Tovarix::Ads::Api::NullAdNetwork;
using Tovarix::Ads::Api::StringCallback;
using Tovarix::Ads::Api::StringEvent;
using Tovarix::Ads::Impl::SingleAdvertisementHandler;

namespace {

// What one request's callbacks were called with, as "s<succeeded> c<closed> f<failed>".
struct Outcome {
    // The callbacks below hold this object's address, so it must stay in place and outlive every
    // call made to them.
    int succeeded = 0;
    int closed = 0;
    int failed = 0;
    Callback<> OnSucces() {
        return Callback<>([this] { ++succeeded; });
    }
    Callback<> OnClosed() {
        return Callback<>([this] { ++closed; });
    }
    Callback<> OnFailed() {
        return Callback<>([this] { ++failed; });
    }
    // Gives one short string to compare: "s0 c1 f0" is a request that closed without success or
    // failure.
    std::string Text() const {
        return "s" + std::to_string(succeeded) + " c" + std::to_string(closed) + " f" +
               std::to_string(failed);
    }
};

// What differs between the two ad kinds. The members of pointer type name events of the fake, and
// are applied to whichever network object the test holds.
struct Kind {
    const char* name;
    void (*show)(SingleAdvertisementHandler&, const std::string& tag, Outcome&);
    void (*preload)(SingleAdvertisementHandler&);
    const char* preloadCall;
    StringEvent FakeAdNetwork::*fetchFailed;
    StringEvent FakeAdNetwork::*showFailed;
    StringEvent FakeAdNetwork::*complete;  // null for interstitials
    StringEvent FakeAdNetwork::*hide;
};

// Interstitials take no success callback, so the count after the 's' stays 0 for them.
const Kind kInterstitial{
    "interstitial",
    [](SingleAdvertisementHandler& h, const std::string& tag, Outcome& o) {
        h.ShowInterstitialAd(tag, o.OnClosed(), o.OnFailed());
    },
    [](SingleAdvertisementHandler& h) { h.PreloadInterstitialAd(); },
    "PreloadInterstitialAd",
    &FakeAdNetwork::interstitialFetchFailed,
    &FakeAdNetwork::interstitialShowFailed,
    nullptr,
    &FakeAdNetwork::interstitialHide,
};

const Kind kRewarded{
    "rewarded video",
    [](SingleAdvertisementHandler& h, const std::string& tag, Outcome& o) {
        h.ShowRewardedVideoAd(tag, o.OnSucces(), o.OnClosed(), o.OnFailed());
    },
    [](SingleAdvertisementHandler& h) { h.PreloadRewardedVideoAd(); },
    "PreloadRewardedVideoAd",
    &FakeAdNetwork::rewardedFetchFailed,
    &FakeAdNetwork::rewardedShowFailed,
    &FakeAdNetwork::rewardedComplete,
    &FakeAdNetwork::rewardedHide,
};

class HandlerOverFakeNetwork : public ::testing::Test {
protected:
    // Shows stay pending, so that the test decides how each request ends.
    HandlerOverFakeNetwork() {
        network->showsWait = true;
        handler = std::make_unique<SingleAdvertisementHandler>(std::make_shared<FakeNetworkFactory>(network));
        // Building the handler has already preloaded both kinds; the tests start from an empty
        // list.
        network->calls.clear();
    }

    enum class Step { Fetch, ShowFailed, Complete, Hide };
    // A Fetch goes through the handler, and the fake fails it inside the call, so this step means
    // a failed fetch including any retries it sets off. The other steps raise the network's event
    // directly.
    void Do(const Kind& kind, Step step) {
        switch (step) {
            case Step::Fetch:
                kind.preload(*handler);
                break;
            case Step::ShowFailed:
                ((*network).*kind.showFailed).Raise("Fake");
                break;
            case Step::Complete:
                // Interstitials have no completion event; the step then does nothing, so one list
                // of steps can serve both kinds.
                if (kind.complete) ((*network).*kind.complete).Raise("Fake");
                break;
            case Step::Hide:
                ((*network).*kind.hide).Raise("Fake");
                break;
        }
    }

    // Declared before the handler because the constructor body hands it to the handler's factory,
    // and so it is also destroyed after the handler.
    std::shared_ptr<FakeAdNetwork> network = std::make_shared<FakeAdNetwork>();
    std::unique_ptr<SingleAdvertisementHandler> handler;
};

TEST(SingleAdvertisementHandler, ConstructionPreloadsBothKindsBeforeLoggingTheNetwork) {
    auto network = std::make_shared<NullAdNetwork>();
    platform::LogCapture log;
    std::vector<std::string> seen;
    // Notes how many lines had been logged when the event arrived, which puts events and log lines
    // in one order.
    const auto note = [&](const std::string& what) {
        return StringCallback([&seen, &log, what](const std::string& text) {
            seen.push_back(what + " " + text + " after " + std::to_string(log.Lines().size()) + " log lines");
        });
    };
    // Subscribed before the handler exists, since its constructor makes the preloads being
    // observed.
    network->OnInterstitialAdFetchFailed().Subscribe(note("interstitial"));
    network->OnRewardedVideoAdFetchFailed().Subscribe(note("rewarded"));

    const SingleAdvertisementHandler handler(std::make_shared<FakeNetworkFactory>(network));

    // Zero log lines at both failures prove that the preloads came before the log message,
    // interstitial first.
    EXPECT_EQ(seen, (std::vector<std::string>{"interstitial NullAdNetwork after 0 log lines",
                                              "rewarded NullAdNetwork after 0 log lines"}));
    EXPECT_EQ(
        log.Lines(),
        (std::vector<std::string>{"SingleAdvertisementHandler - network Tovarix.Ads.Api.NullAdNetwork"}));
}

TEST(SingleAdvertisementHandler, OverTheNullNetworkEveryShowFailsOnceAtOnceAndLetsGo) {
    SingleAdvertisementHandler handler(std::make_shared<AdNetworkFactory>());
    int fetchFailures = 0;
    // One callback on both events, attached after the constructor's preloads, so those are not
    // counted.
    const StringCallback count([&](const std::string&) { ++fetchFailures; });
    handler.OnInterstitialAdFetchFailed().Subscribe(count);
    handler.OnRewardedVideoAdFetchFailed().Subscribe(count);

    struct Request {
        const Kind& kind;
        std::string tag;
        Outcome outcome;
    };
    Request requests[] = {
        {kInterstitial, "", {}}, {kInterstitial, "menu", {}}, {kRewarded, "", {}}, {kRewarded, "shop", {}}};
    // Iterates by reference: the callbacks point into the array's outcomes, so a copy would be
    // counted into and then lost.
    for (auto& r : requests) {
        r.kind.show(handler, r.tag, r.outcome);
        EXPECT_EQ(r.outcome.Text(), "s0 c0 f1") << r.kind.name << " '" << r.tag << "'";
    }

    // The finished requests are gone from the network: a later failed preload reaches none of them and
    // starts no retries.
    handler.PreloadInterstitialAd();
    handler.PreloadRewardedVideoAd();
    // One failure for each of the two preloads just made. A show that triggered a fetch, or a
    // request left behind that retried, would raise the number.
    EXPECT_EQ(fetchFailures, 2);
    for (const auto& r : requests)
        EXPECT_EQ(r.outcome.Text(), "s0 c0 f1") << r.kind.name << " '" << r.tag << "'";
}

TEST_F(HandlerOverFakeNetwork, FetchRetriesStopAtFiveUntilATaggedShow) {
    for (const Kind* kind : {&kInterstitial, &kRewarded}) {
        SCOPED_TRACE(kind->name);
        const std::string preload = kind->preloadCall;

        // Two waiting requests share one counter; the network fails inside each retry, re-entering them.
        Outcome first, second;
        kind->show(*handler, "", first);
        kind->show(*handler, "", second);
        // Removes the two shows from the list; the next preload is the one that starts the
        // retries.
        network->calls.clear();
        kind->preload(*handler);
        // One explicit preload plus RetryTimes retries, shared by both requests; a counter for
        // each request would give more. Counting by prefix accepts a retry with or without a tag.
        EXPECT_EQ(network->Count(preload), 1 + SingleAdvertisementHandler::RetryTimes);
        // Failure is reported once, however many fetches failed in between.
        EXPECT_EQ(first.Text(), "s0 c0 f1");
        EXPECT_EQ(second.Text(), "s0 c0 f1");

        // Their fetch reactions have run; an untagged show leaves the counter used up.
        Outcome untagged;
        kind->show(*handler, "", untagged);
        network->calls.clear();
        kind->preload(*handler);
        // With the counter used up, the fetch fails without a retry, yet the waiting request is
        // still told of it.
        EXPECT_EQ(network->calls, std::vector<std::string>{preload});
        EXPECT_EQ(untagged.Text(), "s0 c0 f1");

        // A tagged show resets it, and the retries ask for the request's own placement.
        Outcome tagged;
        kind->show(*handler, "menu", tagged);
        network->calls.clear();
        kind->preload(*handler);
        std::vector<std::string> expected{preload};
        // The explicit preload has no tag, while the retries carry the request's own. The exact
        // comparison also shows that the older requests add no retries.
        expected.insert(expected.end(), SingleAdvertisementHandler::RetryTimes, preload + " menu");
        EXPECT_EQ(network->calls, expected);
        EXPECT_EQ(tagged.Text(), "s0 c0 f1");
    }
}

TEST_F(HandlerOverFakeNetwork, ARequestReportsEachOutcomeOnceAndLetsGoWhenClosedOrItsShowFailed) {
    using S = Step;
    struct Case {
        const Kind& kind;
        std::vector<Step> steps;
        const char* expected;
    };
    // In the first row the first Hide closes the request, so the steps after it count for nothing:
    // s0 c1 f0. In the third, a failed fetch reports f1 but leaves the request open, the second
    // Fetch adds nothing, and Hide still reports c1. In the fourth, Complete gives s1 and keeps
    // the request open until Hide gives c1.
    const Case cases[] = {
        {kInterstitial, {S::Hide, S::Hide, S::ShowFailed, S::Fetch}, "s0 c1 f0"},
        {kInterstitial, {S::ShowFailed, S::ShowFailed, S::Hide, S::Fetch}, "s0 c0 f1"},
        {kInterstitial, {S::Fetch, S::Fetch, S::Hide, S::Hide}, "s0 c1 f1"},
        {kRewarded, {S::Complete, S::Hide, S::Complete, S::ShowFailed}, "s1 c1 f0"},
        {kRewarded, {S::ShowFailed, S::Complete, S::Hide}, "s0 c0 f1"},
        {kRewarded, {S::Fetch, S::Complete, S::Hide, S::Fetch}, "s1 c1 f1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind.name) + " expecting " + c.expected);
        Outcome outcome;
        c.kind.show(*handler, "menu", outcome);
        // Plays the steps in order on the one request this row has opened.
        for (const Step step : c.steps) Do(c.kind, step);
        EXPECT_EQ(outcome.Text(), c.expected);

        // Every case ended the request: nothing reaches it any more.
        for (const Step step : {S::Fetch, S::ShowFailed, S::Complete, S::Hide}) Do(c.kind, step);
        // The same text as before the extra steps, so none of the counters moved.
        EXPECT_EQ(outcome.Text(), c.expected);
    }
}

TEST_F(HandlerOverFakeNetwork, AClosedRequestPreloadsItsPlacementWithoutFailing) {
    for (const Kind* kind : {&kInterstitial, &kRewarded}) {
        SCOPED_TRACE(kind->name);
        Outcome outcome;
        kind->show(*handler, "menu", outcome);
        // Drops the show itself, so what remains is what closing the ad causes.
        network->calls.clear();
        Do(*kind, Step::Hide);
        // Exactly one preload, with the request's tag. The fake fails it at once, but the closed
        // request neither retries it nor reports it, which is why the outcome keeps f0.
        EXPECT_EQ(network->calls, std::vector<std::string>{std::string(kind->preloadCall) + " menu"});
        EXPECT_EQ(outcome.Text(), "s0 c1 f0");
    }
}

}  // namespace
