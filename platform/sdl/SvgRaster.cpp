/*
 * Rewrites the root tag of an SVG document as plain text and hands the result to SDL_image, so
 * that a drawing comes out at the pixel size it is wanted at. FindRoot locates the root tag with a
 * light scan rather than an XML parse, and the functions below cut the document at the offsets it
 * returns. Rasterise runs Resized and then the decoder, while Turned gives back another document
 * that can be rasterised in its turn. Nothing is kept between calls. A document that cannot be
 * rewritten or drawn comes back as an empty string or a null surface.
 */
#include "platform/sdl/SvgRaster.h"

#include <SDL_image.h>

#include <cctype>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <optional>

namespace platform::sdl {
namespace {

// The cast matters for bytes above 127, as in UTF-8 text: std::isspace is undefined for a negative
// char.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Offsets into the whole document, so that the attribute text is the half-open range from
// `attributesBegin` to `end`. For `<svg a="1">` at the start of a document they are 4 and 10, and
// for `<svg a="1"/>` they are the same.
struct RootTag {
    std::size_t attributesBegin;  // just after "<svg"
    std::size_t end;              // at the '>' (or the '/' of "/>")
};

// Skips the prolog (declaration, comments, doctype) to the first element, which must be <svg>.
std::optional<RootTag> FindRoot(std::string_view s, std::string& error) {
    std::size_t at = 0;
    while ((at = s.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = s.substr(at);
        std::string_view closer;
        if (rest.starts_with("<!--"))
            closer = "-->";
        else if (rest.starts_with("<?"))
            closer = "?>";
        else if (rest.starts_with("<!"))
            closer = ">";
        if (!closer.empty()) {
            // A doctype with declarations inside it ends here at the first '>', which is a
            // declaration's own; the search for the next '<' then passes over what is left of it.
            const std::size_t next = s.find(closer, at);
            if (next == std::string_view::npos) break;
            at = next + closer.size();
            continue;
        }
        // The character after the name is checked so that an element such as `<svgfoo>` is not
        // taken for the root; the size test comes first because rest[4] needs five characters.
        if (!rest.starts_with("<svg") || rest.size() < 5 ||
            !(IsSpace(rest[4]) || rest[4] == '>' || rest[4] == '/')) {
            error = "the root element is not <svg>";
            return std::nullopt;
        }
        // Holds the quote character while inside an attribute value, so that a '>' in a value does
        // not end the tag.
        char quote = 0;
        for (std::size_t i = at + 4; i < s.size(); ++i) {
            const char c = s[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                const std::size_t end = i > at + 4 && s[i - 1] == '/' ? i - 1 : i;
                return RootTag{at + 4, end};
            }
        }
        break;
    }
    error = "no <svg> element";
    return std::nullopt;
}

// The value of the root element's attribute `name`, without its quotes; empty when it has none.
std::string_view RootAttribute(std::string_view svg, std::string_view name) {
    std::string error;
    const std::optional<RootTag> root = FindRoot(svg, error);
    if (!root) return {};
    const std::string_view tag = svg.substr(root->attributesBegin, root->end - root->attributesBegin);
    // A match counts when a space stands before it and an '=' after it; otherwise the search goes
    // on one character further, which passes over longer names that contain this one.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !IsSpace(tag[at - 1])) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const std::size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos) return {};
        return tag.substr(i + 1, close - i - 1);
    }
    return {};
}

}  // namespace

int SvgRaster::TurnSymmetry(std::string_view svg) {
    const std::string value(RootAttribute(svg, "data-turn-symmetry"));
    // atoi gives 0 for an empty or non-numeric value, which falls out of the range below like 1 or
    // 400 does; "16" gives 16.
    const int n = std::atoi(value.c_str());
    return n >= 2 && n <= 360 ? n : 0;
}

// Wraps what lies between the root's start tag and the last `</svg>` in a group with a rotation.
// The root tag itself is copied as it stands, so the size of the document does not change.
std::string SvgRaster::Turned(std::string_view svg, int declaredWidth, int declaredHeight, float degrees,
                              std::string& error) {
    const std::optional<RootTag> root = FindRoot(svg, error);
    if (!root) return {};
    // The search runs from the back so that an `<svg>` nested in the drawing closes inside the
    // group.
    const std::size_t close = svg.rfind("</svg>");
    // For a self-closing root `end` is at the '/', so this test turns it away: there is no content
    // to wrap.
    if (svg[root->end] != '>' || close == std::string_view::npos || close < root->end) {
        error = "the <svg> element is empty";
        return {};
    }
    float x = 0, y = 0, w = static_cast<float>(declaredWidth), h = static_cast<float>(declaredHeight);
    const std::string box(RootAttribute(svg, "viewBox"));
    if (!box.empty()) {
        std::istringstream numbers(box);
        numbers.imbue(std::locale::classic());
        float bx = 0, by = 0, bw = 0, bh = 0;
        char comma = 0;
        const auto next = [&](float& v) {
            numbers >> v;
            if (numbers.peek() == ',') numbers >> comma;
        };
        next(bx), next(by), next(bw), next(bh);
        if (numbers && bw > 0 && bh > 0) x = bx, y = by, w = bw, h = bh;
    }
    std::ostringstream group;
    // The classic locale writes 22.5 with a point; a global locale with a decimal comma would give
    // a transform that reads as different numbers.
    group.imbue(std::locale::classic());
    // With x and y at 0, a width of 100, a height of 60 and 22.5 degrees this is `rotate(22.5 50
    // 30)`. SVG's y axis points down, so positive angles turn clockwise.
    group << "<g transform=\"rotate(" << degrees << ' ' << x + w / 2 << ' ' << y + h / 2 << ")\">";
    std::string out;
    out.reserve(svg.size() + 64);
    out += svg.substr(0, root->end + 1);
    out += group.str();
    out += svg.substr(root->end + 1, close - root->end - 1);
    out += "</g>";
    out += svg.substr(close);
    return out;
}

// Walks the root's attributes one by one, copies those that stay in their old order and adds the
// new ones behind them. The document before and after the attributes is copied unchanged.
std::string SvgRaster::Resized(std::string_view svg, int declaredWidth, int declaredHeight, int width,
                               int height, std::string& error) {
    const std::optional<RootTag> root = FindRoot(svg, error);
    if (!root) return {};

    // Keep every attribute of the root except the ones the new size replaces.
    std::string attributes;
    bool hasViewBox = false;
    const std::string_view tag = svg.substr(root->attributesBegin, root->end - root->attributesBegin);
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        const std::size_t nameBegin = i;
        while (i < tag.size() && tag[i] != '=' && !IsSpace(tag[i])) ++i;
        const std::string_view name = tag.substr(nameBegin, i - nameBegin);
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        std::size_t valueEnd = i;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && IsSpace(tag[i])) ++i;
            // A quoted value is skipped to its closing quote, so spaces and '=' inside it are not
            // read as further attributes.
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const std::size_t close = tag.find(tag[i], i + 1);
                i = close == std::string_view::npos ? tag.size() : close + 1;
            } else {
                while (i < tag.size() && !IsSpace(tag[i])) ++i;
            }
            valueEnd = i;
        }
        // An empty name means there were only spaces left, as before the '>' of `<svg a="1" >`.
        if (name.empty()) break;
        // A view box in the file is kept; the declared size serves only where there is none.
        if (name == "viewBox") hasViewBox = true;
        if (name == "width" || name == "height" || name == "preserveAspectRatio") continue;
        attributes += ' ';
        attributes += tag.substr(nameBegin, valueEnd - nameBegin);
    }

    std::string out;
    out.reserve(svg.size() + 96);
    out += svg.substr(0, root->attributesBegin);
    out += attributes;
    // A 100 x 50 file without a view box, wanted at 300 x 150, gets width 300, height 150 and the
    // view box "0 0 100 50", so its drawing is scaled by 3.
    out += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"";
    if (!hasViewBox)
        out +=
            " viewBox=\"0 0 " + std::to_string(declaredWidth) + " " + std::to_string(declaredHeight) + "\"";
    // The raster is the sprite's rectangle; stretching, not padding, keeps the edges where they belong.
    out += " preserveAspectRatio=\"none\"";
    // Copying starts at `end` itself, so the '>' or "/>" comes along and a self-closing root stays
    // one.
    out += svg.substr(root->end);
    return out;
}

SurfacePtr SvgRaster::Rasterise(std::string_view svg, int declaredWidth, int declaredHeight, int width,
                                int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "nothing to draw at " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
        return nullptr;
    }
    const std::string sized = Resized(svg, declaredWidth, declaredHeight, width, height, error);
    if (sized.empty()) return nullptr;
    // The stream reads straight from `sized` without a copy, so that string has to live until the
    // stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr surface(IMG_LoadSVG_RW(rw));
    // IMG_LoadSVG_RW leaves the stream open, so it is closed here whether or not the drawing could
    // be read.
    SDL_RWclose(rw);
    if (!surface) error = std::string("SDL_image cannot read it: ") + IMG_GetError();
    return surface;
}

}  // namespace platform::sdl
