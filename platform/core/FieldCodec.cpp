/*
 * Converts JSON into numbers, vectors, colours and asset handles, and holds the helpers that the
 * codec templates share. Callers hand over the field, the JSON and a FieldReader; a value that
 * does not fit is reported to the reader and loading goes on. Numbers and colours are stored only
 * after they pass their checks, so a bad one leaves the field's earlier value in place.
 */
#include "platform/core/FieldCodec.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/SceneObject.h"

namespace platform {
namespace detail {

const char* JsonTypeName(const nlohmann::json& j) { return j.type_name(); }

void WrongType(FieldReader& r, std::string_view expected, const nlohmann::json& j) {
    r.Problem("expected " + std::string(expected) + ", found " + j.type_name() + " " + j.dump());
}

// j must be a string, since get<std::string> throws on other types; the Ref codec checks this
// before it defers the lookup.
SceneObject* ResolveObjectRef(const nlohmann::json& j, FieldReader& r) {
    const std::string path = j.get<std::string>();
    SceneObject* o = r.ResolveObject(path);
    if (!o) r.Problem("no object at path '" + path + "'");
    return o;
}

// count can be at most 4, the number of key names. Elements read before a bad one are already in
// out, so callers pass a temporary array and copy it only on true.
bool ReadFloats(const nlohmann::json& j, float* out, int count, FieldReader& r, std::string_view what) {
    static constexpr const char* kKeys[] = {"x", "y", "z", "w"};
    if (j.is_array() && static_cast<int>(j.size()) == count) {
        for (int i = 0; i < count; ++i) {
            if (!j[static_cast<std::size_t>(i)].is_number()) {
                WrongType(r, what, j);
                return false;
            }
            if (!ReadFloat(j[static_cast<std::size_t>(i)], out[i], r)) return false;
        }
        return true;
    }
    if (j.is_object()) {
        // Keys may be left out: {"y": 5} read over (1, 2) gives (1, 5), because the caller filled
        // the array with the current values.
        for (auto it = j.begin(); it != j.end(); ++it) {
            int index = -1;
            for (int i = 0; i < count; ++i)
                if (it.key() == kKeys[i]) index = i;
            // A key beyond count is refused too, such as "z" for a two-part vector.
            if (index < 0 || !it->is_number()) {
                WrongType(r, what, j);
                return false;
            }
            if (!ReadFloat(*it, out[index], r)) return false;
        }
        return true;
    }
    WrongType(r, what, j);
    return false;
}

bool ReadInt(const nlohmann::json& j, int& out, FieldReader& r) {
    // Unsigned values are compared as unsigned because a huge one would wrap as int64:
    // 18446744073709551615 would become -1 and pass the range test.
    const bool fits = j.is_number_unsigned()
                          ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                j.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        r.Problem("the integer " + j.dump() + " is beyond the range of an int (" +
                  std::to_string(std::numeric_limits<int>::min()) + " to " +
                  std::to_string(std::numeric_limits<int>::max()) + ")");
        return false;
    }
    out = j.get<int>();
    return true;
}

bool ReadFloat(const nlohmann::json& j, float& out, FieldReader& r) {
    const double value = j.get<double>();
    // Compared as a double, before narrowing: 1e39 is refused, the float limit being about 3.4e38.
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        r.Problem("the number " + j.dump() + " is beyond the range of a float");
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

}  // namespace detail

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void FieldCodec<Color>::Read(const nlohmann::json& j, Color& out, FieldReader& r) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1, which "#RRGGBB" leaves untouched.
            float channel[4] = {1, 1, 1, 1};
            bool ok = true;
            // Each step takes two digits after the '#', and i / 2 is the channel. "#FF8000" gives
            // 255/255 = 1, then 128/255 = about 0.5, then 0.
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                const int hi = HexDigit(s[i + 1]), lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
                if (hi < 0 || lo < 0) ok = false;
                else channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {channel[0], channel[1], channel[2], channel[3]};
                return;
            }
        }
        detail::WrongType(r, "colour \"#RRGGBB\" or \"#RRGGBBAA\"", j);
        return;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float v[4] = {out.r, out.g, out.b, 1};
        // Three numbers get an alpha of 1 appended, so [0.2, 0.4, 0.6] makes the colour opaque
        // whatever alpha the field had before.
        if (detail::ReadFloats(j.size() == 4 ? j : nlohmann::json::array({j[0], j[1], j[2], 1.0}), v, 4, r,
                               "colour [r, g, b, a]")) {
            out = {v[0], v[1], v[2], v[3]};
        }
        return;
    }
    detail::WrongType(r, "colour", j);
}

namespace {
// Null clears the handle, and a value that is neither null nor a string leaves it alone. A name
// that is not found leaves it empty, replacing the earlier asset, and is reported.
template <class Handle, class Find>
void ReadAsset(const nlohmann::json& j, Handle& out, FieldReader& r, const char* kind, Find find) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) {
        detail::WrongType(r, std::string(kind) + " name", j);
        return;
    }
    const std::string& name = j.get_ref<const std::string&>();
    out = find(name);
    if (!out) r.Problem(std::string("missing ") + kind + " '" + name + "'");
}
}  // namespace

// The three asset codecs differ only in the word used in messages and in the reader's lookup,
// passed as a lambda.
void FieldCodec<Sprite>::Read(const nlohmann::json& j, Sprite& out, FieldReader& r) {
    ReadAsset(j, out, r, "sprite", [&](const std::string& n) { return r.FindSprite(n); });
}
void FieldCodec<AudioClip>::Read(const nlohmann::json& j, AudioClip& out, FieldReader& r) {
    ReadAsset(j, out, r, "audio clip", [&](const std::string& n) { return r.FindClip(n); });
}
void FieldCodec<Font>::Read(const nlohmann::json& j, Font& out, FieldReader& r) {
    ReadAsset(j, out, r, "font", [&](const std::string& n) { return r.FindFont(n); });
}

}  // namespace platform
