#pragma once

#include <filesystem>
#include <ostream>

// kitchen --check-content: loads every scene of the manifest and every prefab, without running them, and
// prints each problem with its file and JSON path. Answers the number of problems.
int CheckContent(const std::filesystem::path& contentDir, std::ostream& out);
