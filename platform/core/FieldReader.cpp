#include "platform/core/FieldReader.h"

namespace platform {

void FieldReader::Problem(std::string_view reason) { Report(path_, reason); }

void FieldReader::Defer(std::function<void()> work) { deferred_.emplace_back(path_, std::move(work)); }

void FieldReader::RunDeferred() {
    // Deferred work may defer more (a reference inside a struct inside an array); run until drained.
    for (std::size_t i = 0; i < deferred_.size(); ++i) {
        std::string saved = std::move(path_);
        path_ = deferred_[i].first;
        auto work = std::move(deferred_[i].second);
        work();
        path_ = std::move(saved);
    }
    deferred_.clear();
}

}  // namespace platform
