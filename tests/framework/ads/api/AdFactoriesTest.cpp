/*
 * Checks which types the two ad factories register and what they build for a given description.
 * The network factory is expected to yield the null network whatever it is asked for. The handler
 * factory's default is the single handler, which needs a network factory among its construction
 * arguments; a fake one lets the test see that the handler really used it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ads/api/AdHandlerFactory.h"
#include "framework/ads/api/AdNetworkFactory.h"
#include "framework/ads/api/NullAdHandler.h"
#include "framework/ads/api/NullAdNetwork.h"
#include "framework/ads/impl/FakeAdNetwork.h"
#include "framework/ads/impl/SingleAdvertisementHandler.h"
#include "framework/common/ArgumentException.h"

using Tovarix::Ads::Api::AdHandlerFactory;
using Tovarix::Ads::Api::AdNetworkFactory;
using Tovarix::Ads::Api::IAdNetworkFactory;
using Tovarix::Ads::Api::NullAdNetwork;
using Tovarix::Ads::Impl::SingleAdvertisementHandler;
using Tovarix::Common::ArgumentException;

namespace {

// Returns the names in the order in which the factory's own container yields them. The tests
// compare the whole list, so registering another type makes them fail.
template <typename Factory>
std::vector<std::string> Keys(const Factory& factory) {
    std::vector<std::string> keys;
    for (const auto& entry : factory.Types()) keys.push_back(entry.first);
    return keys;
}

TEST(AdNetworkFactory, OnlyTheNullNetworkIsRegisteredAndEveryDescriptionYieldsIt) {
    AdNetworkFactory factory;
    EXPECT_EQ(Keys(factory), std::vector<std::string>{"nulladnetwork"});
    // Covers a known word, an empty string, an unknown name and, last, no description at all.
    for (const std::optional<std::string>& description :
         {std::optional<std::string>("default"), std::optional<std::string>(""),
          std::optional<std::string>("house"), std::optional<std::string>()}) {
        EXPECT_NE(std::dynamic_pointer_cast<NullAdNetwork>(factory.GetService(description, {})), nullptr);
    }
}

TEST(AdHandlerFactory, DefaultIsTheSingleHandlerBuiltOverTheGivenNetworkFactory) {
    AdHandlerFactory factory;
    EXPECT_EQ(Keys(factory), (std::vector<std::string>{"nulladhandler", "singleadvertisementhandler"}));

    auto network = std::make_shared<fake::FakeAdNetwork>();
    // Declared with the interface's pointer type on purpose: the argument is matched by that type,
    // as the next test shows.
    const std::shared_ptr<IAdNetworkFactory> networks = std::make_shared<fake::FakeNetworkFactory>(network);
    const auto handler = factory.GetService("default", {networks});
    EXPECT_NE(std::dynamic_pointer_cast<SingleAdvertisementHandler>(handler), nullptr);
    // The handler asked that factory for its network and preloaded both kinds on it.
    EXPECT_EQ(network->calls, (std::vector<std::string>{"PreloadInterstitialAd", "PreloadRewardedVideoAd"}));
}

TEST(AdHandlerFactory, TheSingleHandlerCannotBeBuiltWithoutItsNetworkFactory) {
    AdHandlerFactory factory;
    EXPECT_THROW(factory.GetService("default", {}), ArgumentException);
    // This list does hold a network factory, but as a pointer to the concrete class. It is refused
    // like the empty list, because no conversion to the interface pointer takes place.
    EXPECT_THROW(factory.GetService("default", {std::make_shared<AdNetworkFactory>()}), ArgumentException);
}

}  // namespace
