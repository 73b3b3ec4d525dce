#include "framework/ads/impl/ShowRequest.h"

#include <string>
#include <utility>

namespace Tovarix::Ads::Impl {

ShowRequest::ShowRequest(Events events, std::function<void()> retryFetch, std::function<void()> preload,
                         Api::Callback<> onSucces, Api::Callback<> onClosed, Api::Callback<> onFailed)
    : _events(events),
      _retryFetch(std::move(retryFetch)),
      _preload(std::move(preload)),
      _onSucces(std::move(onSucces)),
      _onClosed(std::move(onClosed)),
      _onFailed(std::move(onFailed)) {}

void ShowRequest::Attach() {
    _fetchFailed = Reaction(&ShowRequest::FetchFailed);
    _events.fetchFailed.Subscribe(_fetchFailed);
    _showFailed = Reaction(&ShowRequest::ShowFailed);
    _events.showFailed.Subscribe(_showFailed);
    if (_events.complete) {
        _complete = Reaction(&ShowRequest::Complete);
        _events.complete->Subscribe(_complete);
    }
    _closed = Reaction(&ShowRequest::Closed);
    _events.hide.Subscribe(_closed);
}

void ShowRequest::Detach() {
    Drop(_events.fetchFailed, _fetchFailed);
    Drop(_events.showFailed, _showFailed);
    if (_events.complete) Drop(*_events.complete, _complete);
    Drop(_events.hide, _closed);
}

// A network that fails synchronously re-enters this reaction from inside the retry, before it has
// dropped itself; the shared retry counter is what ends that chain.
void ShowRequest::FetchFailed() {
    if (!_fetchFailed) return;
    Fail();
    _retryFetch();
    Drop(_events.fetchFailed, _fetchFailed);
}

void ShowRequest::ShowFailed() {
    if (!_showFailed) return;
    Detach();
    Fail();
}

void ShowRequest::Complete() {
    if (!_complete) return;
    Drop(*_events.complete, _complete);
    _onSucces();
}

// Detached before the preload, so that a preload failing at once is not taken for this request failing.
void ShowRequest::Closed() {
    if (!_closed) return;
    Detach();
    _onClosed();
    _preload();
}

void ShowRequest::Fail() {
    if (_failed) return;
    _failed = true;
    _onFailed();
}

Api::StringCallback ShowRequest::Reaction(void (ShowRequest::*reaction)()) {
    return Api::StringCallback(
        [self = shared_from_this(), reaction](const std::string&) { ((*self).*reaction)(); });
}

void ShowRequest::Drop(Api::IStringEvent& event, Api::StringCallback& reaction) {
    if (!reaction) return;
    event.Unsubscribe(reaction);
    // Breaks the request's hold on itself; a raise still running keeps its own copy.
    reaction = {};
}

}  // namespace Tovarix::Ads::Impl
