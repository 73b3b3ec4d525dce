#include "platform/core/StdCompat.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipDigits(const char* p, const char* last) {
    while (p != last && IsDigit(*p)) ++p;
    return p;
}

// The end of the longest decimal number at the start of [first, last), or first when there is none.
const char* ScanDecimal(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const char* digits = p;
    p = SkipDigits(p, last);
    bool any = p != digits;
    if (p != last && *p == '.') {
        const char* fraction = p + 1;
        const char* end = SkipDigits(fraction, last);
        if (any || end != fraction) {
            any = true;
            p = end;
        }
    }
    if (!any) return first;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        const char* end = SkipDigits(q, last);
        if (end != q) p = end;
    }
    return p;
}

template <typename Number, typename Convert>
std::from_chars_result Parse(const char* first, const char* last, Number& value, Convert convert) {
    const char* end = ScanDecimal(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    // strtod wants a terminated string and the locale's decimal point; the scan above already
    // fixed which characters belong, so nothing else about the locale matters.
    std::string text(first, end);
    const char point = *std::localeconv()->decimal_point;
    for (char& c : text) {
        if (c == '.') c = point;
    }
    errno = 0;
    char* stop = nullptr;
    const Number parsed = convert(text.c_str(), &stop);
    if (errno == ERANGE) return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc{}};
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, double value) {
    // The fewest significant digits that read back as the same value, then whichever of the exponent
    // and the plain form is shorter, the plain one on a tie.
    char scientific[32];
    int digits = 1;
    for (; digits < 17; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
        if (std::strtod(scientific, nullptr) == value) break;
    }
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
    const char* mark = std::strchr(scientific, 'e');
    const int exponent = mark ? std::atoi(mark + 1) : 0;
    char plain[512];  // room for the largest double written out in full
    std::snprintf(plain, sizeof plain, "%.*f", std::max(0, digits - 1 - exponent), value);
    const char* text = std::strlen(plain) <= std::strlen(scientific) ? plain : scientific;

    const std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
    const char point = *std::localeconv()->decimal_point;
    for (std::size_t i = 0; i < length; ++i) first[i] = text[i] == point ? '.' : text[i];
    return {first + length, std::errc{}};
}

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return Parse(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Parse(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}

}  // namespace platform
