#include "platform/scene/JsonFile.h"

#include <fstream>
#include <string_view>

namespace platform {
namespace {

// "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..." ->
// "line 3, column 5: syntax error ..."
std::string Located(const std::string& what) {
    static constexpr std::string_view kAt = "parse error at ";
    const auto at = what.find(kAt);
    return at == std::string::npos ? what : what.substr(at + kAt.size());
}

}  // namespace

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& path, const std::string& file,
                                             std::vector<SceneProblem>& problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back({file, "", "cannot open the file"});
        return std::nullopt;
    }
    std::string text;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    text.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        problems.push_back({file, "", "cannot read the file"});
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        problems.push_back({file, "", "malformed JSON at " + Located(e.what())});
    }
    return std::nullopt;
}

}  // namespace platform
