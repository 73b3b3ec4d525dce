#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "platform/scene/SceneProblem.h"

namespace platform {

// The problems of one load, each written to the debug log as one error line when it is added. A prefab
// placed many times reports each of its own problems once.
class ProblemList {
public:
    void Add(SceneProblem problem);
    void Add(std::string file, std::string jsonPath, std::string reason) {
        Add(SceneProblem{std::move(file), std::move(jsonPath), std::move(reason)});
    }

    const std::vector<SceneProblem>& items() const { return items_; }
    bool empty() const { return items_.empty(); }

private:
    std::vector<SceneProblem> items_;
    std::unordered_set<std::string> seen_;
};

}  // namespace platform
