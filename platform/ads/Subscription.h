#pragma once

#include <memory>

namespace platform::ads {

// Keeps one handler connected to a Signal; destroying or moving over it disconnects. It may outlive
// the signal.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> connected) : connected_(std::move(connected)) {}
    ~Subscription() { Disconnect(); }

    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;

    void Disconnect();
    bool Connected() const { return connected_ && *connected_; }

private:
    std::shared_ptr<bool> connected_;
};

}  // namespace platform::ads
