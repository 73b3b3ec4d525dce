#include "platform/core/FieldReader.h"

namespace platform {

void FieldReader::Problem(std::string_view reason) { Report(path_, reason); }

void FieldReader::Defer(std::function<void()> work) {
    deferred_.push_back({deferredPaths_.size(), path_.size(), std::move(work)});
    deferredPaths_ += path_;
}

void FieldReader::RunDeferred() {
    const std::string current = path_;
    // Deferred work may defer more (a reference inside a struct inside an array); run until drained.
    for (std::size_t i = 0; i < deferred_.size(); ++i) {
        path_.assign(deferredPaths_, deferred_[i].pathStart, deferred_[i].pathSize);
        auto work = std::move(deferred_[i].work);
        work();
    }
    path_ = current;
    deferred_.clear();
    deferredPaths_.clear();
}

}  // namespace platform
