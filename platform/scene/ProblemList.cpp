/*
 * Logs and stores a problem only the first time its formatted line is seen.
 */
#include "platform/scene/ProblemList.h"

#include "platform/core/Log.h"

namespace platform {

void ProblemList::Add(SceneProblem problem) {
    std::string line = problem.Line();
    if (!seen_.insert(line).second) return;
    Log::Error(line);
    items_.push_back(std::move(problem));
}

}  // namespace platform
