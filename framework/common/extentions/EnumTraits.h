#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace Tovarix::Common::Extentions {

// C++ cannot list an enumeration's values or name it, so every enumeration used with EnumExtentions
// declares both, next to the enumeration:
//   template <> struct Tovarix::Common::Extentions::EnumTraits<Fruit> {
//       static constexpr std::string_view Name = "Fruit";
//       static constexpr std::array Values{Fruit::None, Fruit::Apple, Fruit::Pear};
//   };
template <typename T>
struct EnumTraits;

template <typename T>
concept DeclaredEnum =
    std::is_enum_v<T> && sizeof(std::underlying_type_t<T>) == sizeof(std::int32_t) && requires {
        { EnumTraits<T>::Name } -> std::convertible_to<std::string_view>;
        requires std::same_as<std::remove_cv_t<decltype(EnumTraits<T>::Values)>,
                              std::array<T, EnumTraits<T>::Values.size()>>;
        requires EnumTraits<T>::Values.size() > 0;
    };

}  // namespace Tovarix::Common::Extentions
