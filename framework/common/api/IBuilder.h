#pragma once

namespace Tovarix::Common::Api {

// IBuilder<> marks a builder; IBuilder<T> is one that builds a T.
template <typename... T>
class IBuilder;

template <>
class IBuilder<> {
public:
    virtual ~IBuilder() = default;
};

template <typename T>
class IBuilder<T> : public IBuilder<> {
public:
    virtual T Build() = 0;
};

}  // namespace Tovarix::Common::Api
