/*
 * Plays a parsed script against a running engine and reports how it went. Run takes the commands
 * in order, Execute turns each into driver input or engine calls, and `expect` commands go on to
 * Expect, which compares the engine's state with the wanted values. Both report through the same
 * two counters: a met expectation adds a pass, while a missed one or an unusable command adds a
 * failure and a printed line. The lookup helpers report their own failures and return an empty
 * result, so their callers simply leave. A failure does not stop the script.
 */
#include "platform/headless/ScenarioRunner.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/audio/AudioSource.h"
#include "platform/core/StdCompat.h"
#include "platform/core/TypeInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// The end check makes the whole text count: `1.5s` is refused rather than read as 1.5.
std::optional<float> ToFloat(const std::string& s) {
    float v = 0;
    const auto [end, ec] = FromChars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Signs and spaces follow std::from_chars: `-5` is fine, `+5` and ` 5` are not. `2.5` stops at the
// dot and is refused, and a number too large for int is refused as well; ToValue relies on both to
// fall through to a float.
std::optional<int> ToInt(const std::string& s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Case matters, so `True` is neither. The empty result lets callers tell a wrong word from false,
// and `expect playing` uses it to decide whether its second argument is a state or a clip name.
std::optional<bool> ToBool(const std::string& s) {
    if (s == "true" || s == "on" || s == "1") return true;
    if (s == "false" || s == "off" || s == "0") return false;
    return std::nullopt;
}

// Execute spells out the known names in its own failure message, so a new key has to be added
// there too.
std::optional<Key> ToKey(const std::string& s) {
    if (s == "escape" || s == "back") return Key::Escape;
    if (s == "space") return Key::Space;
    if (s == "enter") return Key::Enter;
    return std::nullopt;
}

// A call argument as written: an int, a float, true/false, @path for an object, else a string.
Value ToValue(const std::string& s, World& world) {
    // The order decides the type: `3` is an int and `3.0` a float. `1` and `0` stay ints although
    // ToBool would take them, and `on` stays a string.
    if (auto i = ToInt(s)) return *i;
    if (auto f = ToFloat(s)) return *f;
    if (s == "true" || s == "false") return s == "true";
    // A lone `@` is passed on as text. A path that finds nothing gives an empty reference and no
    // failure, so a script can hand a method a null object.
    if (s.size() > 1 && s.front() == '@') return Ref<SceneObject>(world.FindByPath(s.substr(1)));
    return s;
}

// Streams print six significant digits by default, so 1234567 reads 1.23457e+06 and two values
// that differ slightly can look alike in a failure line.
std::string Fmt(float v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

std::string Fmt(Vector3 v) { return "(" + Fmt(v.x) + ", " + Fmt(v.y) + ", " + Fmt(v.z) + ")"; }

// A screen rectangle, lower-left and upper-right corners in pixels.
struct ScreenBox {
    Vector2 low, high;
};

std::string Fmt(const ScreenBox& b) {
    return "[" + Fmt(b.low.x) + ", " + Fmt(b.low.y) + " .. " + Fmt(b.high.x) + ", " + Fmt(b.high.y) + "]";
}

// What the object covers on screen as the renderer draws it: an image the part its sprite covers (fitted
// when it keeps its aspect), anything else with a rectangle (a text too) that rectangle, else its position;
// all four corners through every transform, the bounding box of them.
ScreenBox DrawnBox(const SceneObject& o, const Camera& camera) {
    const Transform& t = o.transform();
    Image::Area area;
    if (const Image* image = o.GetComponent<Image>()) {
        area = image->DrawnArea();
    } else if (t.rect) {
        // The pivot is the local origin: a size of 100 x 40 with pivot (0.5, 0.5) spans -50 to 50
        // across and -20 to 20 up.
        const Vector2 size = t.sizeDelta(), pivot = t.pivot();
        area = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    ScreenBox box;
    bool first = true;
    // Opposite corners would not do once an object is rotated: a square of 100 turned by 45
    // degrees covers about 141 x 141, and each side of that box comes from a different corner.
    for (const Vector2 c : {Vector2{area.x, area.y}, Vector2{area.x + area.width, area.y},
                            Vector2{area.x, area.y + area.height}, Vector2{area.x + area.width, area.y + area.height}}) {
        const Vector3 p = camera.WorldToScreenPoint(t.TransformPoint({c.x, c.y, 0}));
        // The first corner sets both ends. Starting from a zero box would stretch every result to
        // the screen's origin.
        box.low = first ? Vector2{p.x, p.y} : Vector2{std::min(box.low.x, p.x), std::min(box.low.y, p.y)};
        box.high = first ? Vector2{p.x, p.y} : Vector2{std::max(box.high.x, p.x), std::max(box.high.y, p.y)};
        first = false;
    }
    return box;
}

// Counts the objects a depth-first walk from `from` meets before `target` (parents before children,
// siblings in order), as the renderer walks a canvas; false when `target` is not below `from`.
bool WalkTo(const SceneObject& from, const SceneObject& target, int& count) {
    // `count` is shared by the whole recursion and is not raised for the target itself. With a
    // root holding A and B, and one child under A, the walk reaches B with 3: the root, A and A's
    // child. After a false result it has grown by the size of the whole subtree, so a caller that
    // wants a fresh number must reset it.
    if (&from == &target) return true;
    ++count;
    for (const SceneObject* child : from.transform().children())
        if (WalkTo(*child, target, count)) return true;
    return false;
}

// Where the renderer draws the object: the place of its root canvas among the canvases in draw order,
// then its place in that canvas's walk. Objects under no canvas (loose particles) come after every canvas.
std::pair<int, int> DrawPlace(const World& world, const SceneObject& o) {
    // Pairs compare by their first number and then their second, so the canvas outweighs the place
    // inside it: (1, 0) is above (0, 57).
    std::vector<Canvas*> canvases;
    Canvas::CollectInDrawOrder(world, canvases);
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        int count = 0;
        if (WalkTo(canvases[i]->gameObject(), o, count)) return {static_cast<int>(i), count};
    }
    // One count runs on through all the roots, so an object under a later root gets a higher
    // place. Canvas objects met on the way are counted too, which widens the gaps but keeps the
    // order.
    int count = 0;
    for (const SceneObject* root : world.roots())
        if (WalkTo(*root, o, count)) break;
    return {static_cast<int>(canvases.size()), count};
}

}  // namespace

// Lines from an earlier capture go in front of this one's, so log expectations can also cover what
// was written before the runner took over.
ScenarioRunner::ScenarioRunner(Engine& engine, std::ostream& out, const LogCapture* earlierLog)
    : engine_(engine), driver_(engine), out_(out) {
    if (earlierLog) log_.Prepend(*earlierLog);
}

// Adding a name again replaces its handler. A plain name is a command; a name of the form `expect
// NAME` is looked up by Expect instead.
void ScenarioRunner::AddCommand(std::string name, Handler handler) { extra_[std::move(name)] = std::move(handler); }

void ScenarioRunner::Pass() { ++passed_; }

// Counts and prints but does not leave the caller. The frequent `return Fail(...)` does both at
// once, which works because both functions return void.
void ScenarioRunner::Fail(const ScenarioCommand& cmd, const std::string& found) {
    ++failed_;
    out_ << "line " << cmd.line << ": " << cmd.text << ": " << found << '\n';
}

// Both bounds are inclusive. Commands index their arguments without further tests, so this has to
// succeed before one is read.
bool ScenarioRunner::Args(const ScenarioCommand& cmd, std::size_t min, std::size_t max) {
    if (cmd.args.size() >= min && cmd.args.size() <= max) return true;
    Fail(cmd, "expects " + (min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max)) +
                  " arguments, found " + std::to_string(cmd.args.size()));
    return false;
}

// Null means the failure has been reported already, so callers must not report it again. Checks
// for which a missing object is a legitimate answer call FindByPath themselves.
SceneObject* ScenarioRunner::Object(const ScenarioCommand& cmd, const std::string& path) {
    SceneObject* o = engine_.world.FindByPath(path);
    if (!o) Fail(cmd, "no object at '" + path + "'");
    return o;
}

// Splits at the first dot: `Door.Open` gives the type `Door` and the member `Open`, while `Door`,
// `.Open` and `Door.` are refused. Only the component is looked up here; whether it has such a
// member is left to the caller. On a null result `member` is not to be used.
Component* ScenarioRunner::Member(const ScenarioCommand& cmd, const std::string& path,
                                  const std::string& typeAndMember, std::string& member) {
    const auto dot = typeAndMember.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == typeAndMember.size()) {
        Fail(cmd, "'" + typeAndMember + "' is not Component.name");
        return nullptr;
    }
    SceneObject* o = Object(cmd, path);
    if (!o) return nullptr;
    const std::string type = typeAndMember.substr(0, dot);
    Component* c = o->GetComponent(type);
    if (!c) Fail(cmd, "'" + path + "' has no " + type);
    member = typeAndMember.substr(dot + 1);
    return c;
}

AudioSource* ScenarioRunner::Source(const ScenarioCommand& cmd, const std::string& pathOrName) {
    // The path is tried first and the plain name second. Object() would not fit here, as it would
    // report a failure before the second attempt.
    SceneObject* o = engine_.world.FindByPath(pathOrName);
    if (!o) o = engine_.world.Find(pathOrName);
    if (!o) {
        Fail(cmd, "no object at '" + pathOrName + "'");
        return nullptr;
    }
    auto* source = o->GetComponent<AudioSource>();
    if (!source) Fail(cmd, "'" + pathOrName + "' has no AudioSource");
    return source;
}

// The object is known to exist by the time the driver is asked, so an empty answer from it is
// reported as a missing camera.
std::optional<Vector2> ScenarioRunner::ScreenPoint(const ScenarioCommand& cmd, const std::string& path) {
    SceneObject* o = Object(cmd, path);
    if (!o) return std::nullopt;
    auto p = driver_.ScreenPointOf(*o);
    if (!p) Fail(cmd, "there is no main camera to aim at '" + path + "'");
    return p;
}

// Script errors count as failures, so a script with a mistyped line cannot return 0 even when its
// remaining commands succeed; those still run. The result is 0 for no failures and 1 otherwise,
// whatever their number. The counters are not reset here, so a second Run on the same runner adds
// to the first.
int ScenarioRunner::Run(const ScenarioScript& script) {
    for (const std::string& e : script.errors) {
        ++failed_;
        out_ << e << '\n';
    }
    for (const ScenarioCommand& cmd : script.commands) Execute(cmd);
    out_ << passed_ << " passed, " << failed_ << " failed\n";
    return failed_ == 0 ? 0 : 1;
}

void ScenarioRunner::Execute(const ScenarioCommand& cmd) {
    const auto& a = cmd.args;
    World& world = engine_.world;
    // Reads a[i] without a range test, so it may only follow a successful Args.
    auto number = [&](std::size_t i) -> std::optional<float> {
        auto v = ToFloat(a[i]);
        if (!v) Fail(cmd, "'" + a[i] + "' is not a number");
        return v;
    };

    // Added handlers come before the built-in names, so one can replace a built-in command, even
    // `expect`.
    if (auto it = extra_.find(cmd.name); it != extra_.end()) {
        it->second(*this, cmd);
    } else if (cmd.name == "expect") {
        Expect(cmd);
    } else if (cmd.name == "wait") {
        if (Args(cmd, 1, 1))
            if (auto s = number(0)) driver_.Advance(*s);
    } else if (cmd.name == "frames") {
        if (!Args(cmd, 1, 1)) return;
        if (auto n = ToInt(a[0])) driver_.Frames(*n);
        else Fail(cmd, "'" + a[0] + "' is not a whole number");
    } else if (cmd.name == "seed") {
        if (!Args(cmd, 1, 1)) return;
        // A negative seed is accepted and wraps to a large unsigned number, the same one on each
        // run.
        if (auto n = ToInt(a[0])) world.random.InitState(static_cast<std::uint32_t>(*n));
        else Fail(cmd, "'" + a[0] + "' is not a whole number");
    } else if (cmd.name == "timescale") {
        if (Args(cmd, 1, 1))
            if (auto s = number(0)) world.time.timeScale = *s;
    } else if (cmd.name == "prefs-clear") {
        engine_.prefs.DeleteAll();
    } else if (cmd.name == "pref-int" || cmd.name == "pref-float" || cmd.name == "pref-string") {
        if (!Args(cmd, 2, 2)) return;
        // The command's name decides the stored type, not the look of the value: `pref-string
        // level 3` stores the text `3`.
        if (cmd.name == "pref-string") {
            engine_.prefs.SetString(a[0], a[1]);
        } else if (cmd.name == "pref-int") {
            if (auto n = ToInt(a[1])) engine_.prefs.SetInt(a[0], *n);
            else Fail(cmd, "'" + a[1] + "' is not a whole number");
        } else if (auto f = number(1)) {
            engine_.prefs.SetFloat(a[0], *f);
        }
    } else if (cmd.name == "scene") {
        if (!Args(cmd, 1, 1)) return;
        engine_.scenes.LoadScene(a[0]);
        // LoadScene only asks for the scene; the engine carries out pending loads near the end of
        // a frame. Without this frame the comparison below would still see the old scene.
        driver_.Frame();
        if (engine_.scenes.GetActiveScene().name != a[0]) Fail(cmd, "the scene did not load (see the log)");
    } else if (cmd.name == "scene-file") {
        if (!Args(cmd, 1, 1)) return;
        // As --scene-file: a file's problems are logged and the rest of it loads; one that cannot be read
        // at all leaves the scene as it was, and that fails.
        const int before = engine_.scenes.GetActiveScene().handle;
        // No frame is needed here, and the handle is compared at once. The name would not do:
        // loading the active scene again would leave it unchanged.
        engine_.scenes.LoadSceneFile(a[0]);
        if (engine_.scenes.GetActiveScene().handle == before) Fail(cmd, "the scene file could not be read (see the log)");
    } else if (cmd.name == "log-clear") {
        // Later log checks then cover only what is written from here on, which lets a script count
        // lines for one step.
        log_.Clear();
    } else if (cmd.name == "key") {
        if (!Args(cmd, 1, 1)) return;
        if (auto k = ToKey(a[0])) driver_.Key(*k);
        else Fail(cmd, "unknown key '" + a[0] + "' (escape, space, enter)");
    } else if (cmd.name == "press" || cmd.name == "move" || cmd.name == "tap") {
        if (!Args(cmd, 2, 2)) return;
        // Both are read before either is tested, so two bad coordinates give two failure lines.
        auto x = number(0), y = number(1);
        if (!x || !y) return;
        if (cmd.name == "press") driver_.Press({*x, *y});
        else if (cmd.name == "move") driver_.MoveTo({*x, *y});
        else driver_.Tap({*x, *y});
    } else if (cmd.name == "release") {
        driver_.Release();
    } else if (cmd.name == "click") {
        if (!Args(cmd, 1, 1)) return;
        // The tap goes to a point on the screen, not straight to the object, so it takes the same
        // route as a player's.
        if (auto p = ScreenPoint(cmd, a[0])) driver_.Tap(*p);
    } else if (cmd.name == "hold") {
        // hold PATH SECONDS: a finger kept down on the object, then lifted
        if (!Args(cmd, 2, 2)) return;
        // Everything is read before the press, so a bad duration cannot leave the pointer held
        // down for the commands that follow.
        auto at = ScreenPoint(cmd, a[0]);
        auto seconds = number(1);
        if (!at || !seconds) return;
        driver_.Press(*at);
        driver_.Advance(*seconds);
        driver_.Release();
    } else if (cmd.name == "tap-random") {
        // tap-random N [PATH]: N quick taps at random points of the screen (or of the object's rectangle),
        // drawn from the game's seeded random numbers
        if (!Args(cmd, 1, 2)) return;
        auto n = ToInt(a[0]);
        // Zero is allowed and does nothing; a negative count is refused.
        if (!n || *n < 0) return Fail(cmd, "'" + a[0] + "' is not a whole number");
        Vector2 low{0, 0}, high{static_cast<float>(engine_.screen.width()), static_cast<float>(engine_.screen.height())};
        if (a.size() == 2) {
            SceneObject* o = Object(cmd, a[1]);
            if (!o) return;
            auto corners = driver_.ScreenRectOf(*o);
            if (!corners) return Fail(cmd, "there is no main camera to aim at '" + a[1] + "'");
            // Only the two extreme corners are kept, so the taps fall within an upright rectangle
            // between them.
            low = corners->first;
            high = corners->second;
        }
        // Braces evaluate left to right, so x is drawn before y and a seeded run repeats its
        // points. Each tap takes two numbers from the generator the game uses, so changing the
        // count also changes what the game draws afterwards.
        for (int i = 0; i < *n; ++i)
            driver_.Tap({world.random.Range(low.x, high.x), world.random.Range(low.y, high.y)});
    } else if (cmd.name == "drag") {
        if (!Args(cmd, 2, 2)) return;
        auto from = ScreenPoint(cmd, a[0]);
        // The second object is looked up only when the first was found, so a missing start gives
        // one failure and not two.
        auto to = from ? ScreenPoint(cmd, a[1]) : std::nullopt;
        if (from && to) driver_.Drag(*from, *to);
    } else if (cmd.name == "drag-to") {
        if (!Args(cmd, 3, 3)) return;
        auto from = ScreenPoint(cmd, a[0]);
        auto x = number(1), y = number(2);
        if (from && x && y) driver_.Drag(*from, {*x, *y});
    } else if (cmd.name == "drag-hint") {
        // Exactly along the hand hint: press where its looping slide starts, release where it ends.
        if (!Args(cmd, 1, 1)) return;
        SceneObject* hand = Object(cmd, a[0]);
        if (!hand) return;
        // Takes the first looping position tween on this object. A move that runs once, such as
        // sliding into view, is passed over because it does not show the gesture.
        std::optional<std::pair<Vector3, Vector3>> slide;
        engine_.tweens.ForEachPositionTween([&](const SceneObject& o, Vector3 from, Vector3 to, TweenLoop loop) {
            if (&o == hand && loop != TweenLoop::None && !slide) slide = std::pair{from, to};
        });
        // The active test is separate because finding a tween says nothing about whether its
        // object is shown.
        if (!slide || !hand->activeInHierarchy()) return Fail(cmd, "'" + a[0] + "' shows no hint now");
        const Camera* camera = Camera::main(world);
        if (!camera) return Fail(cmd, "there is no main camera to aim with");
        // The driver works in screen pixels, so both ends of the slide go through the camera
        // first.
        const Vector3 from = camera->WorldToScreenPoint(slide->first), to = camera->WorldToScreenPoint(slide->second);
        driver_.Drag({from.x, from.y}, {to.x, to.y});
    } else if (cmd.name == "swipe") {
        if (!Args(cmd, 1, 2)) return;
        // Pointer positions have y pointing up, so `up` is (0, 1), unlike in the debug GUI's
        // rectangles.
        static const std::map<std::string, Vector2, std::less<>> kDirections = {
            {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
        auto dir = kDirections.find(a[0]);
        if (dir == kDirections.end()) return Fail(cmd, "unknown direction '" + a[0] + "' (up, down, left, right)");
        // Without an object the swipe starts at the centre, (640, 360) on a 1280 x 720 screen. A
        // named object that cannot be found empties `from`, so no swipe is made from the centre in
        // its place.
        std::optional<Vector2> from = Vector2{engine_.screen.width() / 2.0f, engine_.screen.height() / 2.0f};
        if (a.size() == 2) from = ScreenPoint(cmd, a[1]);
        if (from) driver_.Swipe(*from, dir->second);
    } else if (cmd.name == "circle") {
        if (!Args(cmd, 2, 2)) return;
        auto centre = ScreenPoint(cmd, a[0]);
        auto turns = number(1);
        if (centre && turns) driver_.Circle(*centre, *turns);
    } else if (cmd.name == "ad") {
        // What a player does to the advert on screen; one frame follows so its events arrive.
        if (!Args(cmd, 1, 1)) return;
        ads::AdService& sdk = engine_.ads;
        bool done = false;
        // Each action tells whether an advert accepted it. Asking to close when nothing is showing
        // is therefore a failure and not a silent no-op.
        if (a[0] == "close") done = sdk.CloseShowing();
        else if (a[0] == "finish") done = sdk.FinishVideo();
        else if (a[0] == "abandon") done = sdk.AbandonVideo();
        else if (a[0] == "click") done = sdk.ClickShowing();
        else return Fail(cmd, "unknown advert action '" + a[0] + "' (close, finish, abandon, click)");
        if (!done) return Fail(cmd, "no advert took it");
        driver_.Frame();
    } else if (cmd.name == "click-gui") {
        if (!Args(cmd, 1, 1)) return;
        // The click is armed when this frame reaches OnGUI, so one frame is enough. A caption that
        // matches no button does not fail the command: it only leaves a warning in the log, which
        // a script can test with `expect no-log`.
        engine_.gui.ClickButton(a[0]);
        driver_.Frame();
    } else if (cmd.name == "set-active") {
        if (!Args(cmd, 2, 2)) return;
        // `on`, `off`, `1` and `0` work as well as the two words the message names.
        auto on = ToBool(a[1]);
        if (!on) return Fail(cmd, "'" + a[1] + "' is not true or false");
        if (SceneObject* o = Object(cmd, a[0])) o->SetActive(*on);
    } else if (cmd.name == "destroy") {
        if (!Args(cmd, 1, 1)) return;
        // Only a request: the world removes the object when it flushes destroys in the next frame.
        // `expect exists` treats it as gone straight away.
        if (SceneObject* o = Object(cmd, a[0])) world.Destroy(*o);
    } else if (cmd.name == "cancel-invoke") {
        if (!Args(cmd, 2, 2)) return;
        std::string method;
        if (Component* c = Member(cmd, a[0], a[1], method)) c->CancelInvoke(method);
    } else if (cmd.name == "call") {
        // call "Path" [Component.]Method [arg [arg]]
        if (!Args(cmd, 2, 4)) return;
        SceneObject* o = Object(cmd, a[0]);
        if (!o) return;
        // Arguments left out are passed as empty values, so both ways of calling below take the
        // same two parameters.
        const Value first = a.size() >= 3 ? ToValue(a[2], world) : Value{};
        const Value second = a.size() == 4 ? ToValue(a[3], world) : Value{};
        const auto dot = a[1].find('.');
        // A bare method name goes to the whole object as a message, and nothing tells whether a
        // component took it, so a misspelt one passes unnoticed here. With `Component.Method` the
        // call goes to one component, and a refusal is a failure.
        if (dot == std::string::npos) {
            o->SendMessage(a[1], first, second);
            return;
        }
        Component* c = o->GetComponent(a[1].substr(0, dot));
        if (!c) return Fail(cmd, "'" + a[0] + "' has no " + a[1].substr(0, dot));
        if (!c->Call(a[1].substr(dot + 1), first, second)) Fail(cmd, "the call was refused (see the log)");
    } else {
        Fail(cmd, "unknown command '" + cmd.name + "'");
    }
}

// Each branch follows one pattern: check the argument count, read the wanted values, find the
// object, then end in a single check. Where reading or finding fails, that failure is the
// expectation's result, so a branch must leave without calling check as well.
void ScenarioRunner::Expect(const ScenarioCommand& cmd) {
    if (cmd.args.empty()) return Fail(cmd, "expect what?");
    const std::string& what = cmd.args[0];
    // The kind is dropped, so operands count from zero: in `expect text Title Hello`, a[0] is
    // `Title` and a[1] is `Hello`.
    const std::vector<std::string> a(cmd.args.begin() + 1, cmd.args.end());
    // The text says what was really there; it is built even on success but printed only on
    // failure.
    auto check = [&](bool ok, const std::string& found) { ok ? Pass() : Fail(cmd, "found " + found); };
    auto need = [&](std::size_t min, std::size_t max) {
        if (a.size() >= min && a.size() <= max) return true;
        Fail(cmd, "expect " + what + " takes " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
                      " arguments");
        return false;
    };
    // A missing trailing argument gives the fallback, while one that is present but unreadable
    // gives nothing. A mistyped tolerance is thus an error and does not quietly become the
    // default.
    auto number = [&](std::size_t i, float fallback) -> std::optional<float> {
        if (i >= a.size()) return fallback;
        auto v = ToFloat(a[i]);
        if (!v) Fail(cmd, "'" + a[i] + "' is not a number");
        return v;
    };
    // Unlike `number`, this and `flag` have no fallback, so the index must lie within the count
    // `need` has confirmed.
    auto whole = [&](std::size_t i) -> std::optional<int> {
        auto v = ToInt(a[i]);
        if (!v) Fail(cmd, "'" + a[i] + "' is not a whole number");
        return v;
    };
    auto flag = [&](std::size_t i) -> std::optional<bool> {
        auto v = ToBool(a[i]);
        if (!v) Fail(cmd, "'" + a[i] + "' is not true or false");
        return v;
    };
    World& world = engine_.world;

    if (what == "active" || what == "active-self") {
        if (!need(2, 2)) return;
        auto want = flag(1);
        if (!want) return;
        SceneObject* o = Object(cmd, a[0]);
        if (!o) return;
        const bool is = what == "active" ? o->activeInHierarchy() : o->activeSelf();
        check(is == *want, is ? "active" : "inactive");
    } else if (what == "exists") {
        if (!need(2, 2)) return;
        auto want = flag(1);
        if (!want) return;
        // Looked up directly because absence can be the wanted answer. An object waiting to be
        // destroyed counts as gone, so the result does not depend on whether the frame has ended.
        SceneObject* o = world.FindByPath(a[0]);
        const bool is = o && !o->destroyPending();
        check(is == *want, is ? "it exists" : "no such object");
    } else if (what == "position" || what == "local-position") {
        // expect position PATH x y [tolerance]
        if (!need(3, 4)) return;
        SceneObject* o = Object(cmd, a[0]);
        auto x = number(1, 0), y = number(2, 0), tol = number(3, 0.01f);
        if (!o || !x || !y || !tol) return;
        const Vector3 p = what == "position" ? o->transform().position() : o->transform().localPosition;
        // Each axis is held to the tolerance by itself. z is printed but not compared, so an
        // object at the wrong depth still passes.
        check(std::abs(p.x - *x) <= *tol && std::abs(p.y - *y) <= *tol, Fmt(p));
    } else if (what == "apart" || what == "overlap" || what == "inside" || what == "drawn-above") {
        // expect apart|overlap|inside|drawn-above PATH PATH: how two drawn objects sit on screen
        if (!need(2, 2)) return;
        SceneObject* first = Object(cmd, a[0]);
        SceneObject* second = first ? Object(cmd, a[1]) : nullptr;
        if (!second) return;
        // Inactive objects fail all four checks. Otherwise `apart` would pass for something that
        // is not on screen at all.
        for (const SceneObject* o : {first, second})
            if (!o->activeInHierarchy()) return Fail(cmd, "'" + o->Path() + "' is not drawn (inactive)");
        if (what == "drawn-above") {
            // Within one canvas a child comes out above its parent and a later sibling above an
            // earlier one. An object compared with itself is not above.
            const auto above = DrawPlace(world, *first), below = DrawPlace(world, *second);
            return check(above > below, "'" + a[0] + "' is drawn before '" + a[1] + "'");
        }
        const Camera* camera = Camera::main(world);
        if (!camera) return Fail(cmd, "there is no main camera to see them with");
        const ScreenBox b1 = DrawnBox(*first, *camera), b2 = DrawnBox(*second, *camera);
        // Half a pixel of slack either way: rectangles that only touch are apart, an edge on an edge is inside.
        constexpr float kSlack = 0.5f;
        // The highest low and the lowest high bound the shared stretch on an axis; a negative
        // length is a gap. Spans of 0 to 100 and 99.7 to 200 share 0.3 pixels, which is within the
        // slack, so they are apart. One such axis is enough.
        const bool apart = std::min(b1.high.x, b2.high.x) - std::max(b1.low.x, b2.low.x) <= kSlack ||
                           std::min(b1.high.y, b2.high.y) - std::max(b1.low.y, b2.low.y) <= kSlack;
        if (what == "apart") return check(apart, Fmt(b1) + " overlaps " + Fmt(b2));
        // The exact opposite of `apart`, so for two drawn objects one of the two checks holds and
        // the other does not.
        if (what == "overlap") return check(!apart, Fmt(b1) + " does not overlap " + Fmt(b2));
        // Not symmetric: the first object must lie within the second. Each edge may stick out by
        // the slack, so 0.4 pixels over still passes.
        const bool inside = b1.low.x >= b2.low.x - kSlack && b1.low.y >= b2.low.y - kSlack &&
                            b1.high.x <= b2.high.x + kSlack && b1.high.y <= b2.high.y + kSlack;
        check(inside, Fmt(b1) + " is not within " + Fmt(b2));
    } else if (what == "scale") {
        // expect scale PATH s [tolerance]: x and y of the local scale
        if (!need(2, 3)) return;
        SceneObject* o = Object(cmd, a[0]);
        auto s = number(1, 0), tol = number(2, 0.01f);
        if (!o || !s || !tol) return;
        const Vector3 v = o->transform().localScale;
        check(std::abs(v.x - *s) <= *tol && std::abs(v.y - *s) <= *tol, Fmt(v));
    } else if (what == "rotation") {
        if (!need(2, 3)) return;
        SceneObject* o = Object(cmd, a[0]);
        auto z = number(1, 0), tol = number(2, 0.01f);
        if (!o || !z || !tol) return;
        const float is = o->transform().eulerAngles().z;
        // The remainder brings the difference into -180 to 180 degrees, so angles a full turn
        // apart are equal: 359.995 is 0.005 from 0, and a wanted -90 matches 270.
        check(std::abs(std::remainder(is - *z, 360.0f)) <= *tol, Fmt(is));
    } else if (what == "children") {
        if (!need(2, 2)) return;
        SceneObject* o = Object(cmd, a[0]);
        if (!o) return;
        auto n = whole(1);
        if (!n) return;
        check(o->transform().childCount() == *n, std::to_string(o->transform().childCount()));
    } else if (what == "pref-int") {
        if (!need(2, 2)) return;
        auto n = whole(1);
        if (!n) return;
        // Tested first so that an absent key is named as such and not reported as the number 0.
        if (!engine_.prefs.HasKey(a[0])) return check(false, "no key '" + a[0] + "'");
        const int is = engine_.prefs.GetInt(a[0], 0);
        // Two reads with different fallbacks expose a value that cannot be read as an int: they
        // would give 0 and 1, which cannot both equal the wanted number. One read would let such a
        // value pass for 0.
        check(is == *n && engine_.prefs.GetInt(a[0], 1) == *n, std::to_string(is));
    } else if (what == "pref-float") {
        if (!need(2, 3)) return;
        auto f = number(1, 0), tol = number(2, 0.001f);
        if (!f || !tol) return;
        // NaN compares false with everything, so a key without a float fails whatever number and
        // tolerance were asked for. A fallback of 0 would pass when 0 is wanted.
        const float is = engine_.prefs.GetFloat(a[0], std::nanf(""));
        check(std::abs(is - *f) <= *tol, std::isnan(is) ? "no float under '" + a[0] + "'" : Fmt(is));
    } else if (what == "pref-string") {
        if (!need(2, 2)) return;
        // The marker begins with a control character, so a stored text is hardly ever mistaken for
        // an absent one, and a stored empty text stays distinct from no text.
        const std::string missing = "\x01missing";
        const std::string is = engine_.prefs.GetString(a[0], missing);
        check(is == a[1], is == missing ? "no string under '" + a[0] + "'" : "\"" + is + "\"");
    } else if (what == "no-pref") {
        if (!need(1, 1)) return;
        check(!engine_.prefs.HasKey(a[0]), "key '" + a[0] + "' is set");
    } else if (what == "log" || what == "no-log") {
        if (!need(1, 1)) return;
        const bool seen = log_.Contains(a[0]);
        // One comparison serves both kinds: `log` wants the text seen and `no-log` wants it
        // unseen.
        check(seen == (what == "log"), seen ? "it was logged" : "no such line in " + std::to_string(log_.Lines().size()) + " lines");
    } else if (what == "log-count") {
        if (!need(2, 2)) return;
        auto n = whole(1);
        if (!n) return;
        check(log_.Count(a[0]) == *n, std::to_string(log_.Count(a[0])));
    } else if (what == "log-count-from") {
        // expect log-count-from SOURCE "TEXT" N: lines with TEXT that a component of that type, or on an
        // object of that name, wrote
        if (!need(3, 3)) return;
        auto n = whole(2);
        if (!n) return;
        const int is = log_.CountFrom(a[0], a[1]);
        // The count from any source shows whether the text was missing altogether or was written
        // by something else.
        check(is == *n, std::to_string(is) + " (" + std::to_string(log_.Count(a[1])) + " from any source)");
    } else if (what == "count") {
        if (!need(2, 2)) return;
        auto n = whole(1);
        if (!n) return;
        // Several objects can share one path, and this counts them all. Finding none is a plain 0,
        // so `expect count PATH 0` is a valid check.
        const int is = static_cast<int>(world.FindAllByPath(a[0]).size());
        check(is == *n, std::to_string(is));
    } else if (what == "field") {
        // expect field PATH Component.field VALUE: numbers within 0.001, anything else as text
        if (!need(3, 3)) return;
        std::string name;
        Component* c = Member(cmd, a[0], a[1], name);
        if (!c) return;
        const FieldInfo* field = c->type().FindField(name);
        if (!field) return Fail(cmd, c->type().name + " has no field '" + name + "'");
        // Empty both for a field with no way to show itself and for one whose present value cannot
        // be shown.
        const std::optional<std::string> is = field->show ? field->show(*c) : std::nullopt;
        if (!is) return Fail(cmd, a[1] + " has no value a script can compare");
        const auto isNumber = ToFloat(*is), wantNumber = ToFloat(a[2]);
        // Compares as numbers only when both sides parse, so `15` matches a shown `15.0`. In all
        // other cases the text must match exactly: a shown `true` does not equal `1`, although
        // `flag` accepts either.
        const bool same = isNumber && wantNumber ? std::abs(*isNumber - *wantNumber) <= 0.001f : *is == a[2];
        check(same, "\"" + *is + "\"");
    } else if (what == "sprite") {
        if (!need(2, 2)) return;
        SceneObject* o = Object(cmd, a[0]);
        if (!o) return;
        const Image* image = o->GetComponent<Image>();
        if (!image) return Fail(cmd, "'" + a[0] + "' has no image");
        // An image without a sprite reads `none`, so a script can expect that as well.
        const std::string is = image->sprite ? image->sprite->name : "none";
        check(is == a[1], "'" + is + "'");
    } else if (what == "playing" || what == "stopped" || what == "muted") {
        // expect playing SOURCE [CLIP | true/false] | expect stopped SOURCE | expect muted SOURCE; a paused
        // source does not play
        if (!need(1, what == "playing" ? 2 : 1)) return;
        const AudioSource* s = Source(cmd, a[0]);
        if (!s) return;
        const std::string clip = s->clip() ? s->clip()->name : "no clip";
        if (what == "muted") return check(s->mute(), "not muted");
        // A word that ToBool knows is taken as a state, so a clip named `on` or `1` cannot be
        // asked for by name.
        const std::optional<bool> onOff = a.size() == 2 ? ToBool(a[1]) : std::nullopt;
        const bool want = what == "playing" && onOff.value_or(true);
        // With a clip name the source must be playing that very clip; with a state or nothing, any
        // clip will do. `expect playing Music false` and `expect stopped Music` come to the same
        // test.
        const bool playing = s->isPlaying() && (a.size() < 2 || onOff || clip == a[1]);
        check(playing == want, s->isPlaying() ? "playing '" + clip + "'" : "stopped");
    } else if (what == "sound-count") {
        // expect sound-count SOURCE [CLIP] N: how many times the source started (that clip)
        if (!need(2, 3)) return;
        // The number is the last argument whether or not a clip stands before it.
        auto n = whole(a.size() - 1);
        if (!n) return;
        // The engine's recording device answers, so starts that went to another installed device
        // are not included.
        const int is = engine_.recordedAudio.Starts(a[0], a.size() == 3 ? a[1] : std::string());
        check(is == *n, std::to_string(is));
    } else if (what == "invoking") {
        if (!need(3, 3)) return;
        auto want = flag(2);
        if (!want) return;
        std::string method;
        const Component* c = Member(cmd, a[0], a[1], method);
        if (!c) return;
        const bool is = c->IsInvoking(method);
        check(is == *want, is ? "a call is due" : "no call is due");
    } else if (what == "quit") {
        if (!need(0, 1)) return;
        // A bare `expect quit` means true, and `expect quit false` checks that the game did not
        // ask.
        auto want = a.empty() ? std::optional<bool>(true) : flag(0);
        if (!want) return;
        // Like the last link, this is static state outside the engine. It remains set until
        // Application::Reset, so it can outlive the scene that asked.
        const bool is = Application::quitRequested();
        check(is == *want, is ? "the game asked to quit" : "no quit request");
    } else if (what == "opened-url") {
        if (!need(1, 1)) return;
        const std::string& is = Application::lastURL();
        check(is == a[0], is.empty() ? "no link opened" : "\"" + is + "\"");
    } else if (what == "tweening") {
        if (!need(2, 2)) return;
        SceneObject* o = Object(cmd, a[0]);
        if (!o) return;
        auto want = flag(1);
        if (!want) return;
        const bool is = engine_.tweens.IsTweening(*o);
        check(is == *want, is ? "tweening" : "not tweening");
    } else if (what == "scene") {
        if (!need(1, 1)) return;
        const std::string is = engine_.scenes.GetActiveScene().name;
        check(is == a[0], is.empty() ? "no scene" : is);
    } else if (what == "alpha") {
        if (!need(2, 3)) return;
        SceneObject* o = Object(cmd, a[0]);
        auto want = number(1, 0), tol = number(2, 0.01f);
        if (!o || !want || !tol) return;
        const Graphic* g = o->GetComponent<Graphic>();
        if (!g) return Fail(cmd, "'" + a[0] + "' has no image or text");
        check(std::abs(g->EffectiveAlpha() - *want) <= *tol, Fmt(g->EffectiveAlpha()));
    } else if (what == "text") {
        if (!need(2, 2)) return;
        SceneObject* o = Object(cmd, a[0]);
        if (!o) return;
        const Text* t = o->GetComponent<Text>();
        if (!t) return Fail(cmd, "'" + a[0] + "' has no text");
        // The whole text must match, including case and spaces, unlike `gui-label`, which accepts
        // a part.
        check(t->text == a[1], "\"" + t->text + "\"");
    } else if (what == "interactable") {
        if (!need(2, 2)) return;
        SceneObject* o = Object(cmd, a[0]);
        if (!o) return;
        auto want = flag(1);
        if (!want) return;
        const Selectable* sel = o->GetComponent<Selectable>();
        if (!sel) return Fail(cmd, "'" + a[0] + "' has no button or toggle");
        // Would a click work now: a switched-off control or an inactive object takes none.
        const bool takes = sel->isActiveAndEnabled() && sel->IsInteractable();
        std::string found = "interactable";
        // These tests choose only the wording; `takes` alone settles the result. The object's own
        // state comes first because a control on an inactive object cannot be used whatever its
        // settings.
        if (!o->activeInHierarchy()) found = "inactive";
        else if (!sel->enabled()) found = "a disabled " + sel->type().name;
        else if (!takes) found = "not interactable";
        check(takes == *want, found);
    } else if (what == "sound" || what == "no-sound") {
        if (!need(1, 2)) return;
        const bool heard = engine_.recordedAudio.Started(a[0], a.size() == 2 ? a[1] : std::string());
        // Read for the message only, to show whether the source was silent or started something
        // else.
        const std::string last = engine_.recordedAudio.LastClip(a[0]);
        check(heard == (what == "sound"), last.empty() ? "nothing played on '" + a[0] + "'" : "last clip '" + last + "'");
    } else if (what == "ad") {
        // expect ad none|interstitial|rewarded
        if (!need(1, 1)) return;
        static const std::map<std::string, ads::FullScreenAd, std::less<>> kShowing = {
            {"none", ads::FullScreenAd::None},
            {"interstitial", ads::FullScreenAd::Interstitial},
            {"rewarded", ads::FullScreenAd::RewardedVideo}};
        auto want = kShowing.find(a[0]);
        if (want == kShowing.end()) return Fail(cmd, "'" + a[0] + "' is not none, interstitial or rewarded");
        const ads::FullScreenAd is = engine_.ads.Showing();
        // Runs the table backwards, from the value to the script's word, for the failure message.
        std::string found = "none";
        for (const auto& [name, value] : kShowing)
            if (value == is) found = name;
        check(is == want->second, found);
    } else if (what == "banner") {
        // expect banner none|top|bottom
        if (!need(1, 1)) return;
        const auto banners = engine_.ads.VisibleBanners();
        std::string found = "none";
        // With several banners visible only the last in the list is judged, and any position other
        // than Top reads `bottom`.
        if (!banners.empty()) found = banners.back() == ads::AdPosition::Top ? "top" : "bottom";
        check(found == a[0], found);
    } else if (what == "gui-label") {
        if (!need(1, 1)) return;
        bool seen = false;
        // A part of the text is enough, and buttons count as well as labels. The items are those
        // of the latest OnGUI phase, so a change made since then shows only after another frame.
        for (const auto& item : engine_.gui.Items()) seen = seen || item.text.find(a[0]) != std::string::npos;
        check(seen, std::to_string(engine_.gui.Items().size()) + " debug GUI items without it");
    } else if (auto it = extra_.find("expect " + what); it != extra_.end()) {
        // Added expectations are tried last, so a built-in kind cannot be replaced, the reverse of
        // the order in Execute. The handler gets the whole command, with the kind still as its
        // first argument, and has to report the pass or failure itself.
        it->second(*this, cmd);
    } else {
        Fail(cmd, "unknown expectation '" + what + "'");
    }
}

}  // namespace platform
