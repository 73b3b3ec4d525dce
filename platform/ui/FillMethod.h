#pragma once

#include "platform/core/FieldCodec.h"
#include "platform/ui/NamedEnum.h"

namespace platform {

// How an image is cut when its fill amount is below 1.
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct FieldCodec<FillMethod> {
    static void Read(const nlohmann::json& j, FillMethod& out, FieldReader& r) {
        static constexpr const char* kNames[] = {"Horizontal", "Vertical", "Radial360"};
        int v = 0;
        if (detail::ReadNamedEnum(j, kNames, v, r)) out = static_cast<FillMethod>(v);
    }
};

}  // namespace platform
