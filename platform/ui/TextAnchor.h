/*
 * Defines the nine positions of text in its rectangle and reads them from scene data by name or
 * number.
 */
#pragma once

#include "platform/core/FieldCodec.h"
#include "platform/ui/NamedEnum.h"

namespace platform {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct FieldCodec<TextAnchor> {
    static void Read(const nlohmann::json& j, TextAnchor& out, FieldReader& r) {
        // The order must match the enumerators, since the index found here is cast straight to the
        // enum: "MiddleCenter" is at index 4, the value of TextAnchor::MiddleCenter.
        static constexpr const char* kNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                 "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                 "LowerLeft",  "LowerCenter",  "LowerRight"};
        int v = 0;
        if (detail::ReadNamedEnum(j, kNames, v, r)) out = static_cast<TextAnchor>(v);
    }
};

}  // namespace platform
