/*
 * Turns a content file into a JSON value through a chain of checks: file type, size, reading,
 * nesting depth, and finally the parse. The first check that fails adds one problem and ends the
 * read without a value. The order matters, because the size limit bounds the buffer allocated for
 * the text and the depth limit is applied before a document is built. Where turns byte offsets
 * into the line and column used in the messages.
 */
#include "platform/scene/JsonFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>

#include "platform/scene/SceneLimits.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// "line 3, column 5" of the byte at `offset`.
std::string Where(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the first bracket that opens a level past the limit, or npos. Strings and comments are
// stepped over, so their brackets do not count.
std::size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // A backslash makes the scan jump over the next byte, so an escaped quote does not end
            // the string.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            // Stops on the closing '/', which the loop's own increment then passes. An unclosed
            // comment ends the scan and is left for the parser to report.
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            // Exactly kMaxJsonDepth open levels are allowed; the bracket that opens one more is
            // the one returned.
            if (++depth > SceneLimits::kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

// Builds the document like the library's own parser, but keeps where a fault was found: the library's
// exception for a number out of range carries no position.
class LocatingParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    // The false turns off exceptions in the base class.
    explicit LocatingParser(nlohmann::json& out) : json_sax_dom_parser(out, false) {}

    // Hides the base's function rather than overriding a virtual one. It is reached because
    // sax_parse is a template that calls through the LocatingParser pointer it is given. Returning
    // false makes the parse stop and fail.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        position_ = position;
        message_ = error.what();
        return false;
    }

    std::size_t position() const { return position_; }
    // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..." ->
    // "syntax error ..."
    std::string reason() const {
        std::string text = message_;
        // Cuts the bracketed exception name first, then the location, which Read states itself. A
        // message without "parse error at " keeps all its remaining text.
        if (const auto bracket = text.find("] "); bracket != std::string::npos) text.erase(0, bracket + 2);
        if (const auto at = text.find("parse error at "); at != std::string::npos)
            if (const auto colon = text.find(": ", at); colon != std::string::npos) text.erase(0, colon + 2);
        return text;
    }

private:
    std::size_t position_ = 0;
    std::string message_;
};

std::string KindOf(const fs::file_status& status) {
    switch (status.type()) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a pipe";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device";
        default:
            return "not a regular file";
    }
}

}  // namespace

std::optional<nlohmann::json> JsonFile::Read(const fs::path& path, const std::string& file,
                                             std::vector<SceneProblem>& problems) {
    // Checked before opening: opening a pipe waits for a writer, and a folder "reads" as garbage.
    std::error_code ec;
    // Follows symbolic links, so a link to a regular file is accepted.
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        problems.push_back({file, "", "cannot open the file"});
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        problems.push_back({file, "", "is " + KindOf(status) + ", not a content file"});
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    // ec is tested first, here and in the message, because the size has no meaning when the query
    // failed.
    if (ec || size > SceneLimits::kMaxFileBytes) {
        problems.push_back({file, "", ec ? "cannot read the file size (" + ec.message() + ")"
                                         : "is " + std::to_string(size) + " bytes, more than the " +
                                               std::to_string(SceneLimits::kMaxFileBytes) +
                                               " a content file may hold"});
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back({file, "", std::string("cannot open the file (") + std::strerror(errno) + ")"});
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    // Asks for exactly the size measured above, so a file that has become shorter since then fails
    // here. An empty file passes, since zero bytes are requested, and is reported by the parser.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        problems.push_back({file, "", "cannot read the file"});
        return std::nullopt;
    }
    if (const std::size_t at = TooDeepAt(text); at != std::string_view::npos) {
        problems.push_back({file, "", "nested deeper than " + std::to_string(SceneLimits::kMaxJsonDepth) +
                                          " levels at " + Where(text, at)});
        return std::nullopt;
    }
    nlohmann::json json;
    LocatingParser parser(json);
    // The two flags make the parser insist that nothing follows the value and let it skip
    // comments.
    if (!nlohmann::json::sax_parse(text, &parser, nlohmann::json::input_format_t::json, true, true)) {
        // The library counts the position from 1.
        const std::size_t at = parser.position() > 0 ? parser.position() - 1 : 0;
        problems.push_back({file, "", "malformed JSON at " + Where(text, at) + ": " + parser.reason()});
        return std::nullopt;
    }
    return json;
}

}  // namespace platform
