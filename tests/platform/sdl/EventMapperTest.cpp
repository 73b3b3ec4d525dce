/*
 * Feeds hand-built SDL events to an EventMapper and checks what comes back: a pointer, key or quit
 * action, or nothing. Mouse, Finger and KeyEvent build the events, and the fixture's PointerOf
 * narrows a result to a pointer action. The mapper remembers between calls which finger leads, so
 * the order of events in the touch test matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "platform/sdl/EventMapper.h"
#include "platform/sdl/Letterbox.h"

using namespace platform;
using namespace platform::sdl;

namespace {

// SDL_Event is a union, so the position must be written through the member that matches the type.
// A `which` of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

class EventMapperTest : public ::testing::Test {
protected:
    // Empty both when the mapper gives nothing and when it gives another kind of action.
    std::optional<PointerAction> PointerOf(const SDL_Event& e) {
        const auto action = mapper.Map(e, box, 1920, 720);
        if (!action || !std::holds_alternative<PointerAction>(*action)) return std::nullopt;
        return std::get<PointerAction>(*action);
    }

    EventMapper mapper;
    Letterbox box{1280, 720, 1920, 720};  // 320 pixel bars left and right
};

TEST_F(EventMapperTest, TheMouseIsThePointerWithYFlippedAndTheBarsTakenOff) {
    const auto press = PointerOf(Mouse(SDL_MOUSEBUTTONDOWN, 320, 0));
    ASSERT_TRUE(press);
    EXPECT_EQ(press->kind, PointerAction::Kind::Press);
    EXPECT_FLOAT_EQ(press->screen.x, 0);
    EXPECT_FLOAT_EQ(press->screen.y, 720);

    // Both heights are 720, so the scale is 1: 960 less the 320 bar is 640, and 700 down from the
    // top is 20 up from the bottom.
    const auto move = PointerOf(Mouse(SDL_MOUSEMOTION, 960, 700));
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, PointerAction::Kind::Move);
    EXPECT_FLOAT_EQ(move->screen.x, 640);
    EXPECT_FLOAT_EQ(move->screen.y, 20);

    EXPECT_EQ(PointerOf(Mouse(SDL_MOUSEBUTTONUP, 960, 700))->kind, PointerAction::Kind::Release);
    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    right.button.button = SDL_BUTTON_RIGHT;
    // Asks the mapper directly, since PointerOf would also be empty for an action of another kind.
    EXPECT_FALSE(mapper.Map(right, box, 1920, 720));
}

TEST_F(EventMapperTest, TheFirstFingerIsThePointerAndTouchCopiesOfTheMouseAreDropped) {
    const auto down = PointerOf(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, PointerAction::Kind::Press);
    // 0.5 × 1920 is 960, less the bar 640; 0.25 × 720 is 180 from the top, so 540 from the bottom.
    EXPECT_FLOAT_EQ(down->screen.x, 640);
    EXPECT_FLOAT_EQ(down->screen.y, 540);

    // SDL also reports the touch as a mouse press; the game must not see the tap twice.
    EXPECT_FALSE(mapper.Map(Mouse(SDL_MOUSEBUTTONDOWN, 960, 180, SDL_TOUCH_MOUSEID), box, 1920, 720));
    EXPECT_FALSE(mapper.Map(Mouse(SDL_MOUSEMOTION, 960, 180, SDL_TOUCH_MOUSEID), box, 1920, 720));
    // A second finger is ignored while the first is down.
    EXPECT_FALSE(mapper.Map(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), box, 1920, 720));
    EXPECT_FALSE(mapper.Map(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.1f), box, 1920, 720));
    EXPECT_FALSE(mapper.Map(Finger(SDL_FINGERUP, 8, 0.2f, 0.1f), box, 1920, 720));

    // Finger 7 still leads: lifting finger 8 did not end its press.
    EXPECT_EQ(PointerOf(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f))->kind, PointerAction::Kind::Move);
    EXPECT_EQ(PointerOf(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f))->kind, PointerAction::Kind::Release);
    // With the first finger up, the next one leads.
    EXPECT_EQ(PointerOf(Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f))->kind, PointerAction::Kind::Press);
}

TEST_F(EventMapperTest, KeysTheGameKnowsAndClosingTheWindow) {
    struct Case {
        SDL_Scancode code;
        std::optional<Key> key;
    };
    const Case cases[] = {{SDL_SCANCODE_ESCAPE, Key::Escape},  {SDL_SCANCODE_AC_BACK, Key::Escape},
                          {SDL_SCANCODE_SPACE, Key::Space},    {SDL_SCANCODE_RETURN, Key::Enter},
                          {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_A, std::nullopt}};
    for (const Case& c : cases) {
        const auto down = mapper.Map(KeyEvent(SDL_KEYDOWN, c.code), box, 1920, 720);
        // Stops here on a mismatch, so the std::get calls below have an action to read.
        ASSERT_EQ(down.has_value(), c.key.has_value()) << SDL_GetScancodeName(c.code);
        if (!c.key) continue;
        EXPECT_EQ(std::get<KeyAction>(*down).key, *c.key);
        EXPECT_TRUE(std::get<KeyAction>(*down).pressed);
        EXPECT_FALSE(std::get<KeyAction>(*mapper.Map(KeyEvent(SDL_KEYUP, c.code), box, 1920, 720)).pressed);
    }
    EXPECT_FALSE(mapper.Map(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1), box, 1920, 720)) << "key repeat";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const auto action = mapper.Map(quit, box, 1920, 720);
    ASSERT_TRUE(action);
    EXPECT_TRUE(std::holds_alternative<QuitAction>(*action));
}

}  // namespace
