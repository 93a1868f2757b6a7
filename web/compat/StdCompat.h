// The few C++20 library pieces the game uses that Emscripten 3.1.6's libc++ (13) lacks, in the
// forms the code calls them by. The web build includes this file ahead of every source; a newer
// libc++ has them all and this file then adds nothing.
#pragma once
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>

namespace std {

template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

// The range algorithms over whole containers, with an optional projection.
namespace ranges {
namespace compat {
template <class Projection, class T>
decltype(auto) Project(Projection& projection, T&& value) {
    return std::invoke(projection, std::forward<T>(value));
}
}  // namespace compat

template <class Range, class T, class Projection = std::identity>
auto find(Range&& range, const T& value, Projection projection = {}) {
    return std::find_if(std::begin(range), std::end(range),
                        [&](auto&& item) { return compat::Project(projection, item) == value; });
}
template <class Range, class Predicate, class Projection = std::identity>
auto find_if(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::find_if(std::begin(range), std::end(range),
                        [&](auto&& item) { return std::invoke(predicate, compat::Project(projection, item)); });
}
template <class Range, class Predicate, class Projection = std::identity>
bool all_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::all_of(std::begin(range), std::end(range),
                       [&](auto&& item) { return std::invoke(predicate, compat::Project(projection, item)); });
}
template <class Range, class Predicate, class Projection = std::identity>
bool any_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::any_of(std::begin(range), std::end(range),
                       [&](auto&& item) { return std::invoke(predicate, compat::Project(projection, item)); });
}
template <class Range, class Predicate, class Projection = std::identity>
auto count_if(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::count_if(std::begin(range), std::end(range),
                         [&](auto&& item) { return std::invoke(predicate, compat::Project(projection, item)); });
}
template <class In, class Out>
struct in_out_result {
    In in;
    Out out;
};
template <class Range, class Output, class Predicate, class Projection = std::identity>
auto copy_if(Range&& range, Output output, Predicate predicate, Projection projection = {}) {
    auto last = std::end(range);
    auto out = std::copy_if(std::begin(range), last, output,
                            [&](auto&& item) { return std::invoke(predicate, compat::Project(projection, item)); });
    return in_out_result<decltype(last), decltype(out)>{last, out};
}
template <class Range, class Compare = std::less<>, class Projection = std::identity>
void sort(Range&& range, Compare compare = {}, Projection projection = {}) {
    std::sort(std::begin(range), std::end(range), [&](auto&& a, auto&& b) {
        return std::invoke(compare, compat::Project(projection, a), compat::Project(projection, b));
    });
}
}  // namespace ranges

// Floating-point text: the shortest digits that read back as the same value, and fixed notation
// with a given number of decimals, through the C library (which rounds correctly).
inline to_chars_result to_chars(char* first, char* last, double value) {
    char text[32];
    int length = 0;
    for (int precision = 1; precision <= 17; ++precision) {
        length = std::snprintf(text, sizeof text, "%.*g", precision, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc{}};
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    const char* pattern = format == chars_format::fixed ? "%.*f" : format == chars_format::scientific ? "%.*e" : "%.*g";
    const auto room = static_cast<size_t>(last - first);
    std::string text(400, '\0');
    const int length = std::snprintf(text.data(), text.size(), pattern, precision, value);
    if (length < 0 || static_cast<size_t>(length) > room) return {last, errc::value_too_large};
    std::memcpy(first, text.data(), static_cast<size_t>(length));
    return {first + length, errc{}};
}

// Plain decimal (no sign of "+", no leading space, no hex), as from_chars reads it.
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    const std::string text(first, last);
    const bool startsWell = !text.empty() && (text[0] == '-' || text[0] == '.' || (text[0] >= '0' && text[0] <= '9'));
    const bool hex = text.find_first_of("xX") != std::string::npos;
    if (!startsWell || hex) return {first, errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const float read = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const auto* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = read;
    return {stop, errc{}};
}

}  // namespace std
#endif
