#pragma once

#include <functional>
#include <memory>

#include "framework/ads/api/Callback.h"
#include "framework/ads/api/IEvent.h"

namespace Tovarix::Ads::Impl {

// One show request's reactions to the network. The reactions keep the request alive while any of them
// is attached. A request calls onFailed at most once and onClosed at most once, and lets go of the
// network entirely once it has closed or its show has failed: a finished request is not woken again by
// later fetch failures, and requests do not pile up on the network.
class ShowRequest final : public std::enable_shared_from_this<ShowRequest> {
public:
    // The network events one kind of advert reports on; complete only for rewarded videos.
    struct Events {
        Api::IStringEvent& fetchFailed;
        Api::IStringEvent& showFailed;
        Api::IStringEvent* complete;
        Api::IStringEvent& hide;
    };

    // retryFetch runs after every fetch failure while the request waits; preload after it closed.
    ShowRequest(Events events, std::function<void()> retryFetch, std::function<void()> preload,
                Api::Callback<> onSucces, Api::Callback<> onClosed, Api::Callback<> onFailed);

    // Subscribes the fetch-failed, show-failed, complete and closed reactions, in that order.
    void Attach();
    void Detach();

private:
    void FetchFailed();
    void ShowFailed();
    void Complete();
    void Closed();
    void Fail();
    Api::StringCallback Reaction(void (ShowRequest::*reaction)());
    static void Drop(Api::IStringEvent& event, Api::StringCallback& reaction);

    Events _events;
    std::function<void()> _retryFetch;
    std::function<void()> _preload;
    Api::Callback<> _onSucces;
    Api::Callback<> _onClosed;
    Api::Callback<> _onFailed;
    bool _failed = false;
    // Set while attached; a reaction only acts while its own is set.
    Api::StringCallback _fetchFailed;
    Api::StringCallback _showFailed;
    Api::StringCallback _complete;
    Api::StringCallback _closed;
};

}  // namespace Tovarix::Ads::Impl
