/*
 * Works out the pixel size an image file declares. ReadFile passes the first bytes of a PNG, or
 * the whole text of an SVG, to FromPng or FromSvg. The PNG size sits at fixed offsets; for an SVG,
 * ScanRoot steps over the prolog and collects three attributes of the root tag, from which FromSvg
 * picks a size. Both routes end in Sized, which checks the range, while errors travel as text and
 * become an ImageInfo through Failure. The helpers share a position that moves forward through the
 * text.
 */
#include "platform/scene/ImageInfo.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/core/StdCompat.h"

namespace platform {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// The signature, then the first chunk's length and type and the IHDR width and height.
constexpr std::size_t kPngHeaderSize = 24;

ImageInfo Failure(std::string error) {
    ImageInfo info;
    info.error = std::move(error);
    return info;
}

// Declared sizes may be fractional (SVG) or beyond an int (PNG allows 2^31 - 1 as unsigned).
ImageInfo Sized(double width, double height, std::string_view format) {
    // Rounding comes before the checks, so 0.5 becomes 1 and passes while 0.4 becomes 0 and is
    // refused.
    const double w = std::round(width);
    const double h = std::round(height);
    // Must precede the casts below, since converting a double that does not fit an int is
    // undefined. A double holds any 32-bit unsigned value exactly, so PNG sizes lose nothing on
    // the way here.
    if (w > INT_MAX || h > INT_MAX) return Failure(std::string(format) + " size is too large");
    if (w < 1 || h < 1) return Failure(std::string(format) + " has a zero width or height");
    return {static_cast<int>(w), static_cast<int>(h), {}};
}

// Reads four bytes, most significant first: 00 00 01 2C gives 300. The caller makes sure that at +
// 4 lies within bytes. Without the cast to unsigned char, a byte from 0x80 up would be
// sign-extended where char is signed and spoil the higher bits.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

void SkipSpace(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
}

// On failure pos stays where it was; on success it is just after the terminator.
bool SkipPast(std::string_view text, std::size_t& pos, std::string_view terminator) {
    const std::size_t at = text.find(terminator, pos);
    if (at == std::string_view::npos) return false;
    pos = at + terminator.size();
    return true;
}

// An internal subset may hold '>' inside brackets, quoted literals and comments.
bool SkipDoctype(std::string_view text, std::size_t& pos) {
    // Counts open square brackets. In <!DOCTYPE svg [<!ENTITY a "b">]> the first '>' is met at
    // depth 1 and passed over, the ']' brings the depth back to 0, and the next '>' ends the
    // doctype.
    int depth = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        // Comments are tested before quotes, because an apostrophe inside a comment would
        // otherwise be taken for the start of a literal.
        if (depth > 0 && text.substr(pos).starts_with("<!--")) {
            if (!SkipPast(text, pos, "-->")) return false;
            continue;
        }
        if (c == '"' || c == '\'') {
            ++pos;
            if (!SkipPast(text, pos, std::string_view(&c, 1))) return false;
            continue;
        }
        ++pos;
        if (c == '[') ++depth;
        if (c == ']') --depth;
        if (c == '>' && depth <= 0) return true;
    }
    return false;
}

// The views point into the scanned text, so that text must outlive them. An empty optional means
// the attribute is absent, which FromSvg tells apart from one that is present but unusable.
struct SvgRoot {
    std::optional<std::string_view> width, height, viewBox;
};

// Leaves pos on the '<' of the first element. Returns an error text, empty on success.
std::string SkipProlog(std::string_view text, std::size_t& pos) {
    // These three bytes are the UTF-8 byte order mark, which may stand before the markup.
    if (text.starts_with("\xEF\xBB\xBF")) pos = 3;
    // Each pass removes one comment, processing instruction or doctype. The plain "<" test must
    // come last, since the others begin with the same character. Empty text reaches the final
    // branch.
    for (;;) {
        SkipSpace(text, pos);
        const std::string_view rest = text.substr(pos);
        if (rest.starts_with("<!--")) {
            if (!SkipPast(text, pos, "-->")) return "svg has an unclosed comment";
        } else if (rest.starts_with("<?")) {
            if (!SkipPast(text, pos, "?>")) return "svg has an unclosed processing instruction";
        } else if (rest.starts_with("<!DOCTYPE")) {
            if (!SkipDoctype(text, pos)) return "svg has an unclosed doctype";
        } else if (rest.starts_with("<")) {
            return {};
        } else {
            return "not an SVG file";
        }
    }
}

// May return an empty name when pos already stands on a stop character or at the end; ScanRoot
// relies on that to notice malformed input.
std::string_view TakeName(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && !IsSpace(text[pos]) && text[pos] != '=' && text[pos] != '>' &&
           text[pos] != '/') {
        ++pos;
    }
    return text.substr(start, pos - start);
}

std::string ScanRoot(std::string_view text, SvgRoot& root) {
    std::size_t pos = 0;
    if (std::string error = SkipProlog(text, pos); !error.empty()) return error;
    // Steps over the '<' that SkipProlog stopped on.
    ++pos;
    const std::string_view element = TakeName(text, pos);
    // The second test accepts a namespace prefix, as in <svg:svg>.
    if (element != "svg" && !element.ends_with(":svg")) {
        return "not an SVG file (root element is <" + std::string(element) + ">)";
    }
    for (;;) {
        SkipSpace(text, pos);
        if (pos >= text.size()) return "svg root element is not closed";
        if (text[pos] == '>' || text.substr(pos).starts_with("/>")) return {};
        const std::string_view name = TakeName(text, pos);
        SkipSpace(text, pos);
        // The empty-name test also covers a lone '/', which TakeName does not step over.
        if (name.empty() || pos >= text.size() || text[pos] != '=') return "svg root element is malformed";
        ++pos;
        SkipSpace(text, pos);
        if (pos >= text.size()) return "svg root element is not closed";
        const char quote = text[pos];
        if (quote != '"' && quote != '\'') return "svg root element is malformed";
        // Searches for the same kind of quote that opened the value, so the other kind and '>' may
        // appear inside it.
        const std::size_t end = text.find(quote, pos + 1);
        if (end == std::string_view::npos) return "svg root element is not closed";
        const std::string_view value = text.substr(pos + 1, end - pos - 1);
        pos = end + 1;
        // A repeated attribute overwrites the earlier value, and other attributes are stepped
        // over. The names are case-sensitive.
        if (name == "width") root.width = value;
        if (name == "height") root.height = value;
        if (name == "viewBox") root.viewBox = value;
    }
}

// Pixels for an absolute length (CSS units at 96 per inch). Relative lengths (%, em, ex) and junk have none,
// which sends the caller to the viewBox.
std::optional<double> ParseLength(std::string_view value) {
    value = Trim(value);
    double number = 0;
    const char* end = value.data() + value.size();
    const auto [unitStart, ec] = FromChars(value.data(), end, number);
    if (ec != std::errc{} || !std::isfinite(number) || number <= 0) return std::nullopt;
    // Whatever follows the number is the unit and must match a table entry exactly: "72pt" gives
    // 72 * 96 / 72 = 96 pixels, while "10 px" has the unit " px" and gives nothing.
    const std::string_view unit(unitStart, static_cast<std::size_t>(end - unitStart));
    static constexpr std::pair<std::string_view, double> kUnits[] = {
        {"", 1}, {"px", 1}, {"in", 96}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4}, {"pt", 96.0 / 72}, {"pc", 16}};
    for (const auto& [name, pixels] : kUnits) {
        if (unit == name) return number * pixels;
    }
    return std::nullopt;
}

// Width and height of "min-x min-y width height", separated by spaces and/or commas.
std::optional<std::pair<double, double>> ParseViewBoxSize(std::string_view value) {
    double numbers[4] = {};
    const char* p = value.data();
    const char* end = p + value.size();
    // The first two numbers are read only to get past them and may be negative. "0 0 24 12" gives
    // 24 and 12.
    for (double& number : numbers) {
        while (p != end && (IsSpace(*p) || *p == ',')) ++p;
        const auto [next, ec] = FromChars(p, end, number);
        if (ec != std::errc{} || !std::isfinite(number)) return std::nullopt;
        p = next;
    }
    while (p != end && IsSpace(*p)) ++p;
    // Anything left after the fourth number except white space makes the value invalid, even a
    // trailing comma.
    if (p != end || numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return std::pair{numbers[2], numbers[3]};
}

}  // namespace

ImageInfo ImageInfo::FromPng(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) return Failure("not a PNG file");
    if (bytes.size() < kPngHeaderSize) return Failure("png is truncated");
    // The chunk length is at byte 8, its type at 12, the width at 16 and the height at 20. An IHDR
    // chunk holds 13 bytes of data.
    if (BigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") {
        return Failure("png does not start with an IHDR chunk");
    }
    return Sized(BigEndian32(bytes, 16), BigEndian32(bytes, 20), "png");
}

ImageInfo ImageInfo::FromSvg(std::string_view text) {
    SvgRoot root;
    if (std::string error = ScanRoot(text, root); !error.empty()) return Failure(std::move(error));
    const std::optional<double> width = root.width ? ParseLength(*root.width) : std::nullopt;
    const std::optional<double> height = root.height ? ParseLength(*root.height) : std::nullopt;
    // Two usable lengths settle the size, and the viewBox is then not even parsed.
    if (width && height) return Sized(*width, *height, "svg");

    if (!root.viewBox) {
        // Picks the value to quote in the error, the width before the height. With width="100%"
        // and no viewBox the message names "100%".
        const std::optional<std::string_view> unusable = (root.width && !width)     ? root.width
                                                         : (root.height && !height) ? root.height
                                                                                    : std::nullopt;
        if (unusable) {
            return Failure("svg size \"" + std::string(*unusable) +
                           "\" is not usable and there is no viewBox");
        }
        return Failure("svg has no width/height or viewBox");
    }
    const auto box = ParseViewBoxSize(*root.viewBox);
    if (!box) {
        return Failure("svg viewBox \"" + std::string(*root.viewBox) +
                       "\" is not four numbers with a positive width and height");
    }
    // One declared side keeps the viewBox's aspect ratio.
    const auto [boxWidth, boxHeight] = *box;
    // A width of 48 with a 24 by 12 viewBox gives a height of 48 * 12 / 24 = 24.
    if (width) return Sized(*width, *width * boxHeight / boxWidth, "svg");
    if (height) return Sized(*height * boxWidth / boxHeight, *height, "svg");
    // Reached when neither side is usable, as with width and height of "100%"; viewBox units then
    // count as pixels.
    return Sized(boxWidth, boxHeight, "svg");
}

ImageInfo ImageInfo::ReadFile(const std::filesystem::path& path) {
    const std::filesystem::path extension = path.extension();
    if (extension != ".png" && extension != ".svg") return Failure("not a .png or .svg image");
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure("cannot be read");
    if (extension == ".png") {
        std::string header(kPngHeaderSize, '\0');
        in.read(header.data(), static_cast<std::streamsize>(header.size()));
        // A file shorter than the header sets failbit but not badbit, so it passes this test. The
        // buffer is cut to the bytes that arrived, and FromPng decides what is wrong with them.
        if (in.bad()) return Failure("cannot be read");
        header.resize(static_cast<std::size_t>(in.gcount()));
        return FromPng(header);
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return Failure("cannot be read");
    return FromSvg(text);
}

}  // namespace platform
