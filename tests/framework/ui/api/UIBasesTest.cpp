/*
 * Exercises the base classes that wrap a platform text, button, image or toggle sitting on the
 * same scene object. In each test the control is added first and the wrapper after it, and the
 * wrapper then finds the control by itself. Small subclasses record the virtual hooks while
 * subscribers record the events, so a test can tell the two apart and see their order. Buttons are
 * listened to directly, whereas toggles reach their wrapper through calls by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ads/api/Callback.h"
#include "framework/ui/api/ButtonBase.h"
#include "framework/ui/api/ImageBase.h"
#include "framework/ui/api/TextBase.h"
#include "framework/ui/api/ToggleBase.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

using Tovarix::Ads::Api::Callback;
using namespace Tovarix::UI::Api;

namespace uitest {

class PressCounter final : public ButtonBase {
public:
    // Null until a test sets it, and OnClick uses it unchecked, so set it before the first press.
    std::vector<std::string>* journal = nullptr;

protected:
    void OnClick() override { journal->push_back("OnClick"); }
};

class Picture final : public ImageBase {};

class Switch final : public ToggleBase {
public:
    // Takes over the methods described for ToggleBase, so that Call can find "ValueChanged" and
    // "OnValueChanged" on a Switch as well.
    static void Describe(platform::TypeBuilder<Switch>& t) { t.Inherit<ToggleBase>(); }

    std::vector<bool> changes;

protected:
    void OnValueChanged(bool isOn) override { changes.push_back(isOn); }
};

}  // namespace uitest

namespace {

using uitest::PressCounter;

class UIBases : public ::testing::Test {
protected:
    platform::World world;
    std::vector<std::string> journal;
};

TEST_F(UIBases, TogglingTwiceRaisesBothStatesAndEndsOffAndDisabled) {
    platform::SceneObject& object = world.CreateObject("Label");
    object.AddComponent<platform::Text>();
    TextBase& label = object.AddComponent<TextBase>();
    std::vector<bool> raised;
    label.OnStateChanged().Subscribe(Callback<bool>([&](bool state) { raised.push_back(state); }));
    EXPECT_FALSE(label.State());

    // One Toggle flips State, gives the component's enabled flag the same value and raises the new
    // state. From false, two calls give true and then false, hence the list {true, false}.
    label.Toggle();
    EXPECT_TRUE(label.State());
    EXPECT_TRUE(label.enabled());
    label.Toggle();
    EXPECT_FALSE(label.State());
    EXPECT_FALSE(label.enabled());
    EXPECT_TRUE(object.activeSelf()) << "the object is not touched";
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(UIBases, AButtonPressRunsOnClickThenTheEventOnlyWhileEnabled) {
    platform::SceneObject& object = world.CreateObject("Button");
    auto& button = object.AddComponent<platform::Button>();
    auto& wrapper = object.AddComponent<PressCounter>();
    wrapper.journal = &journal;
    wrapper.OnClickedEvent().Subscribe(Callback<>([&] { journal.push_back("OnClickedEvent"); }));
    EXPECT_EQ(wrapper.ButtonComponent(), &button);

    button.onClick.Invoke();
    // Hook and subscriber write to the same journal, which makes their order visible: the subclass
    // reacts before outside listeners do.
    EXPECT_EQ(journal, (std::vector<std::string>{"OnClick", "OnClickedEvent"}));

    wrapper.SetEnabled(false);
    button.onClick.Invoke();
    // A full press adds two lines, so the count stays at 2 while the wrapper is disabled and
    // reaches 4 after the next press. A listener added twice on enabling would make it 6.
    EXPECT_EQ(journal.size(), 2u);
    wrapper.SetEnabled(true);
    button.onClick.Invoke();
    EXPECT_EQ(journal.size(), 4u) << "re-enabling listens once, not twice";
}

TEST_F(UIBases, ClickWithoutSubscribersStillRunsOnClick) {
    platform::SceneObject& object = world.CreateObject("Button");
    object.AddComponent<platform::Button>();
    auto& wrapper = object.AddComponent<PressCounter>();
    wrapper.journal = &journal;
    // Click is called straight on the wrapper with nobody subscribed to its event; the hook must
    // run all the same.
    wrapper.Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"OnClick"}));
}

TEST_F(UIBases, TheWrappersReachTheControlsOnTheirObject) {
    platform::SceneObject& label = world.CreateObject("Label");
    auto& text = label.AddComponent<platform::Text>();
    // Goes through the name, as a scene binding would, and passes the string on to the text
    // control beside the wrapper.
    ASSERT_TRUE(label.AddComponent<TextBase>().Call("SetText", std::string("Ready!")));
    EXPECT_EQ(text.text, "Ready!");

    platform::SceneObject& picture = world.CreateObject("Picture");
    auto& image = picture.AddComponent<platform::Image>();
    auto& wrapper = picture.AddComponent<uitest::Picture>();
    const auto sprite =
        std::make_shared<const platform::SpriteAsset>(platform::SpriteAsset{"egg", "", 10, 10, 100});
    wrapper.SetSprite(sprite);
    EXPECT_EQ(wrapper.ImageComponent(), &image);
    // Compares the pointers: the image must hold the very sprite asset it was given, not an equal
    // one.
    EXPECT_EQ(image.sprite, sprite);
}

TEST_F(UIBases, TheToggleIsConnectedOnlyThroughCallsByName) {
    platform::SceneObject& object = world.CreateObject("Switch");
    auto& toggle = object.AddComponent<platform::Toggle>();
    auto& wrapper = object.AddComponent<uitest::Switch>();
    std::vector<bool> raised;
    wrapper.OnValueChangedEvent().Subscribe(Callback<bool>([&](bool on) { raised.push_back(on); }));
    EXPECT_EQ(wrapper.ToggleComponent(), &toggle);

    // Changing the control alone reaches neither the event nor the hook; a binding by name has to
    // make that connection.
    toggle.SetIsOn(false);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(wrapper.changes.empty());

    // ValueChanged raises just the event and OnValueChanged runs just the hook. Sending true to
    // one and false to the other shows which call filled which list.
    ASSERT_TRUE(wrapper.Call("ValueChanged", true));
    ASSERT_TRUE(wrapper.Call("OnValueChanged", false));
    EXPECT_EQ(raised, (std::vector<bool>{true}));
    EXPECT_EQ(wrapper.changes, (std::vector<bool>{false}));
}

}  // namespace
