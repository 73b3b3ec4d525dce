/*
 * Checks which implementations the two factories register and what a lookup hands back. The keys
 * are lower case, and Get finds them whatever the case of the name passed. GetService also takes a
 * description such as "default" and settles on an implementation itself, so for loading screens it
 * can answer differently from Get given the same name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/common/LoadingScreenFactory.h"
#include "framework/common/SceneLoaderFactory.h"
#include "framework/loading/api/NullLoadingScreen.h"
#include "framework/loading/api/NullSceneLoader.h"
#include "framework/loading/api/SceneLoader.h"
#include "framework/loading/impl/LoadingScreen.h"

using Tovarix::LoadingScreen::Api::NullLoadingScreen;
using Tovarix::LoadingScreen::Api::NullSceneLoader;
using Tovarix::LoadingScreen::Api::SceneLoader;
using Tovarix::LoadingScreen::Impl::LoadingScreen;

namespace {

// Keeps the order in which Types() iterates, so the comparisons below check sequence as well as
// content.
template <typename Factory>
std::vector<std::string> Keys(const Factory& factory) {
    std::vector<std::string> keys;
    for (const auto& entry : factory.Types()) keys.push_back(entry.first);
    return keys;
}

TEST(LoadingFactories, RegisterTheirImplementationsInOrder) {
    EXPECT_EQ(Keys(SceneLoaderFactory()), (std::vector<std::string>{"nullsceneloader", "sceneloader"}));
    EXPECT_EQ(Keys(LoadingScreenFactory()), (std::vector<std::string>{"loadingscreen", "nullloadingscreen"}));
}

TEST(LoadingFactories, TheDefaultSceneLoaderIsTheEngineOneAndLookupIgnoresCase) {
    SceneLoaderFactory factory;
    EXPECT_NE(dynamic_cast<SceneLoader*>(factory.GetService(std::string("default"), {}).get()), nullptr);
    EXPECT_NE(dynamic_cast<SceneLoader*>(factory.Get(std::string("SceneLoader"), {}).get()), nullptr);
    EXPECT_NE(dynamic_cast<NullSceneLoader*>(factory.Get(std::string("NULLSCENELOADER"), {}).get()), nullptr);
}

TEST(LoadingFactories, EveryDescriptionYieldsALoadingScreenWithoutASceneObject) {
    LoadingScreenFactory factory;
    for (const char* description : {"nullloadingscreen", "", "default", "Default"}) {
        SCOPED_TRACE(description);
        // Held for the whole turn of the loop, because component is only a raw pointer into it.
        const auto screen = factory.GetService(std::string(description), {});
        const auto* component = dynamic_cast<LoadingScreen*>(screen.get());
        ASSERT_NE(component, nullptr);
        // Created by the factory and not by AddComponent, the screen has no scene object and so
        // cannot be active.
        EXPECT_FALSE(component->isActiveAndEnabled());
    }
    EXPECT_NE(dynamic_cast<NullLoadingScreen*>(factory.Get(std::string("NullLoadingScreen"), {}).get()),
              nullptr);
}

}  // namespace
