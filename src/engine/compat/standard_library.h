// What the web compiler's standard library still lacks of C++20 and the game uses: the range algorithms and the
// parsing of floating-point numbers. The web build includes this before every source, so that the code is written
// once, against the standard. A library that has them all is left alone.
#pragma once

#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <ranges>
#include <string>
#include <utility>

namespace std {

// Like the standard's: no leading blanks, no plus sign and no hexadecimal prefix. The web's C library always
// reads numbers in the "C" locale.
template <class Floating>
requires is_floating_point_v<Floating> from_chars_result from_chars(const char* first, const char* last,
                                                                    Floating& value) {
    const string text(first, last);
    const bool unsigned_hex = text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const bool signed_hex = text.size() > 2 && text[0] == '-' && text[1] == '0' && (text[2] == 'x' || text[2] == 'X');
    if (text.empty() || isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' || unsigned_hex || signed_hex)
        return {first, errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const long double read = strtold(text.c_str(), &end);
    if (end == text.c_str())
        return {first, errc::invalid_argument};
    const char* const stop = first + (end - text.c_str());
    const bool finite = read - read == 0;
    if (errno == ERANGE ||
        (finite && (read > numeric_limits<Floating>::max() || read < numeric_limits<Floating>::lowest())))
        return {stop, errc::result_out_of_range};
    value = static_cast<Floating>(read);
    return {stop, errc{}};
}

} // namespace std

namespace std::ranges {

template <class In, class Out>
struct in_out_result {
    [[no_unique_address]] In in;
    [[no_unique_address]] Out out;
};

template <class In, class Function>
struct in_fun_result {
    [[no_unique_address]] In in;
    [[no_unique_address]] Function fun;
};

template <class In1, class In2, class Out>
struct in_in_out_result {
    [[no_unique_address]] In1 in1;
    [[no_unique_address]] In2 in2;
    [[no_unique_address]] Out out;
};

namespace compat {

/// Compares projected values, as the range algorithms do.
template <class Compare, class Projection>
auto projected(Compare& compare, Projection& projection) {
    return [&](auto&& left, auto&& right) {
        return std::invoke(compare, std::invoke(projection, std::forward<decltype(left)>(left)),
                           std::invoke(projection, std::forward<decltype(right)>(right)));
    };
}

template <class Predicate, class Projection>
auto tested(Predicate& predicate, Projection& projection) {
    return [&](auto&& item) {
        return std::invoke(predicate, std::invoke(projection, std::forward<decltype(item)>(item)));
    };
}

struct find_if_fn {
    template <input_iterator Iterator, sentinel_for<Iterator> Sentinel, class Predicate, class Projection = identity>
    constexpr Iterator operator()(Iterator first, Sentinel last, Predicate predicate,
                                  Projection projection = {}) const {
        for (; first != last; ++first)
            if (std::invoke(predicate, std::invoke(projection, *first)))
                break;
        return first;
    }
    template <input_range Range, class Predicate, class Projection = identity>
    constexpr borrowed_iterator_t<Range> operator()(Range&& range, Predicate predicate,
                                                    Projection projection = {}) const {
        return (*this)(ranges::begin(range), ranges::end(range), predicate, projection);
    }
};

struct find_fn {
    template <input_iterator Iterator, sentinel_for<Iterator> Sentinel, class Value, class Projection = identity>
    constexpr Iterator operator()(Iterator first, Sentinel last, const Value& value, Projection projection = {}) const {
        for (; first != last; ++first)
            if (std::invoke(projection, *first) == value)
                break;
        return first;
    }
    template <input_range Range, class Value, class Projection = identity>
    constexpr borrowed_iterator_t<Range> operator()(Range&& range, const Value& value,
                                                    Projection projection = {}) const {
        return (*this)(ranges::begin(range), ranges::end(range), value, projection);
    }
};

struct count_if_fn {
    template <input_range Range, class Predicate, class Projection = identity>
    constexpr range_difference_t<Range> operator()(Range&& range, Predicate predicate,
                                                   Projection projection = {}) const {
        range_difference_t<Range> found = 0;
        for (auto&& item : range)
            found += std::invoke(predicate, std::invoke(projection, item)) ? 1 : 0;
        return found;
    }
};

struct count_fn {
    template <input_range Range, class Value, class Projection = identity>
    constexpr range_difference_t<Range> operator()(Range&& range, const Value& value,
                                                   Projection projection = {}) const {
        range_difference_t<Range> found = 0;
        for (auto&& item : range)
            found += std::invoke(projection, item) == value ? 1 : 0;
        return found;
    }
};

struct any_of_fn {
    template <input_range Range, class Predicate, class Projection = identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        return find_if_fn{}(range, predicate, projection) != ranges::end(range);
    }
};

struct all_of_fn {
    template <input_range Range, class Predicate, class Projection = identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        return !any_of_fn{}(range, std::not_fn(predicate), projection);
    }
};

struct none_of_fn {
    template <input_range Range, class Predicate, class Projection = identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        return !any_of_fn{}(range, predicate, projection);
    }
};

struct adjacent_find_fn {
    template <forward_range Range, class Predicate = ranges::equal_to, class Projection = identity>
    constexpr borrowed_iterator_t<Range> operator()(Range&& range, Predicate predicate = {},
                                                    Projection projection = {}) const {
        auto first = ranges::begin(range);
        const auto last = ranges::end(range);
        if (first == last)
            return first;
        for (auto next = ranges::next(first); next != last; ++first, ++next)
            if (std::invoke(predicate, std::invoke(projection, *first), std::invoke(projection, *next)))
                return first;
        return ranges::next(first);
    }
};

struct equal_fn {
    template <input_range Range1, input_range Range2, class Predicate = ranges::equal_to, class Projection1 = identity,
              class Projection2 = identity>
    constexpr bool operator()(Range1&& range1, Range2&& range2, Predicate predicate = {}, Projection1 projection1 = {},
                              Projection2 projection2 = {}) const {
        auto first1 = ranges::begin(range1);
        auto first2 = ranges::begin(range2);
        for (; first1 != ranges::end(range1) && first2 != ranges::end(range2); ++first1, ++first2)
            if (!std::invoke(predicate, std::invoke(projection1, *first1), std::invoke(projection2, *first2)))
                return false;
        return first1 == ranges::end(range1) && first2 == ranges::end(range2);
    }
};

struct min_element_fn {
    template <forward_range Range, class Compare = ranges::less, class Projection = identity>
    constexpr borrowed_iterator_t<Range> operator()(Range&& range, Compare compare = {},
                                                    Projection projection = {}) const {
        auto best = ranges::begin(range);
        if (best == ranges::end(range))
            return best;
        for (auto next = ranges::next(best); next != ranges::end(range); ++next)
            if (std::invoke(compare, std::invoke(projection, *next), std::invoke(projection, *best)))
                best = next;
        return best;
    }
};

struct max_element_fn {
    template <forward_range Range, class Compare = ranges::less, class Projection = identity>
    constexpr borrowed_iterator_t<Range> operator()(Range&& range, Compare compare = {},
                                                    Projection projection = {}) const {
        auto best = ranges::begin(range);
        if (best == ranges::end(range))
            return best;
        for (auto next = ranges::next(best); next != ranges::end(range); ++next)
            if (!std::invoke(compare, std::invoke(projection, *next), std::invoke(projection, *best)))
                best = next;
        return best;
    }
};

struct min_fn {
    template <class T, class Compare = ranges::less, class Projection = identity>
    requires predicate<Compare&, invoke_result_t<Projection&, const T&>, invoke_result_t<Projection&, const T&>>
    constexpr const T& operator()(const T& left, const T& right, Compare compare = {},
                                  Projection projection = {}) const {
        return std::invoke(compare, std::invoke(projection, right), std::invoke(projection, left)) ? right : left;
    }
    template <class T, class Compare = ranges::less, class Projection = identity>
    constexpr T operator()(initializer_list<T> values, Compare compare = {}, Projection projection = {}) const {
        return *min_element_fn{}(values, compare, projection);
    }
    template <input_range Range, class Compare = ranges::less, class Projection = identity>
    constexpr range_value_t<Range> operator()(Range&& range, Compare compare = {}, Projection projection = {}) const {
        return *min_element_fn{}(range, compare, projection);
    }
};

struct max_fn {
    template <class T, class Compare = ranges::less, class Projection = identity>
    requires predicate<Compare&, invoke_result_t<Projection&, const T&>, invoke_result_t<Projection&, const T&>>
    constexpr const T& operator()(const T& left, const T& right, Compare compare = {},
                                  Projection projection = {}) const {
        return std::invoke(compare, std::invoke(projection, left), std::invoke(projection, right)) ? right : left;
    }
    template <class T, class Compare = ranges::less, class Projection = identity>
    constexpr T operator()(initializer_list<T> values, Compare compare = {}, Projection projection = {}) const {
        return *max_element_fn{}(values, compare, projection);
    }
    template <input_range Range, class Compare = ranges::less, class Projection = identity>
    constexpr range_value_t<Range> operator()(Range&& range, Compare compare = {}, Projection projection = {}) const {
        return *max_element_fn{}(range, compare, projection);
    }
};

struct sort_fn {
    template <random_access_range Range, class Compare = ranges::less, class Projection = identity>
    constexpr borrowed_iterator_t<Range> operator()(Range&& range, Compare compare = {},
                                                    Projection projection = {}) const {
        std::sort(ranges::begin(range), ranges::end(range), projected(compare, projection));
        return ranges::end(range);
    }
};

struct stable_sort_fn {
    template <random_access_range Range, class Compare = ranges::less, class Projection = identity>
    borrowed_iterator_t<Range> operator()(Range&& range, Compare compare = {}, Projection projection = {}) const {
        std::stable_sort(ranges::begin(range), ranges::end(range), projected(compare, projection));
        return ranges::end(range);
    }
};

struct lower_bound_fn {
    template <forward_iterator Iterator, sentinel_for<Iterator> Sentinel, class Value, class Compare = ranges::less,
              class Projection = identity>
    constexpr Iterator operator()(Iterator first, Sentinel last, const Value& value, Compare compare = {},
                                  Projection projection = {}) const {
        return std::partition_point(
            first, last, [&](auto&& item) { return std::invoke(compare, std::invoke(projection, item), value); });
    }
    template <forward_range Range, class Value, class Compare = ranges::less, class Projection = identity>
    constexpr borrowed_iterator_t<Range> operator()(Range&& range, const Value& value, Compare compare = {},
                                                    Projection projection = {}) const {
        return std::partition_point(ranges::begin(range), ranges::end(range), [&](auto&& item) {
            return std::invoke(compare, std::invoke(projection, item), value);
        });
    }
};

struct upper_bound_fn {
    template <forward_iterator Iterator, sentinel_for<Iterator> Sentinel, class Value, class Compare = ranges::less,
              class Projection = identity>
    constexpr Iterator operator()(Iterator first, Sentinel last, const Value& value, Compare compare = {},
                                  Projection projection = {}) const {
        return std::partition_point(
            first, last, [&](auto&& item) { return !std::invoke(compare, value, std::invoke(projection, item)); });
    }
    template <forward_range Range, class Value, class Compare = ranges::less, class Projection = identity>
    constexpr borrowed_iterator_t<Range> operator()(Range&& range, const Value& value, Compare compare = {},
                                                    Projection projection = {}) const {
        return std::partition_point(ranges::begin(range), ranges::end(range), [&](auto&& item) {
            return !std::invoke(compare, value, std::invoke(projection, item));
        });
    }
};

struct reverse_fn {
    template <bidirectional_range Range>
    constexpr borrowed_iterator_t<Range> operator()(Range&& range) const {
        std::reverse(ranges::begin(range), ranges::end(range));
        return ranges::end(range);
    }
};

struct fill_fn {
    template <class Range, class Value>
    constexpr borrowed_iterator_t<Range> operator()(Range&& range, const Value& value) const {
        std::fill(ranges::begin(range), ranges::end(range), value);
        return ranges::end(range);
    }
};

struct generate_fn {
    template <class Range, class Generator>
    constexpr borrowed_iterator_t<Range> operator()(Range&& range, Generator generator) const {
        for (auto& item : range)
            item = std::invoke(generator);
        return ranges::end(range);
    }
};

struct replace_fn {
    template <input_range Range, class Old, class New, class Projection = identity>
    constexpr borrowed_iterator_t<Range> operator()(Range&& range, const Old& old, const New& replacement,
                                                    Projection projection = {}) const {
        for (auto& item : range)
            if (std::invoke(projection, item) == old)
                item = replacement;
        return ranges::end(range);
    }
};

struct for_each_fn {
    template <input_range Range, class Function, class Projection = identity>
    constexpr in_fun_result<borrowed_iterator_t<Range>, Function> operator()(Range&& range, Function function,
                                                                             Projection projection = {}) const {
        for (auto&& item : range)
            std::invoke(function, std::invoke(projection, item));
        return {ranges::end(range), std::move(function)};
    }
};

struct copy_fn {
    template <input_range Range, class Out>
    constexpr in_out_result<borrowed_iterator_t<Range>, Out> operator()(Range&& range, Out out) const {
        for (auto&& item : range)
            *out++ = item;
        return {ranges::end(range), std::move(out)};
    }
};

struct move_fn {
    template <input_range Range, class Out>
    constexpr in_out_result<borrowed_iterator_t<Range>, Out> operator()(Range&& range, Out out) const {
        for (auto&& item : range)
            *out++ = ranges::iter_move(&item);
        return {ranges::end(range), std::move(out)};
    }
};

struct copy_if_fn {
    template <input_range Range, class Out, class Predicate, class Projection = identity>
    constexpr in_out_result<borrowed_iterator_t<Range>, Out> operator()(Range&& range, Out out, Predicate predicate,
                                                                        Projection projection = {}) const {
        for (auto&& item : range)
            if (std::invoke(predicate, std::invoke(projection, item)))
                *out++ = item;
        return {ranges::end(range), std::move(out)};
    }
};

struct transform_fn {
    template <input_range Range, class Out, class Function, class Projection = identity>
    constexpr in_out_result<borrowed_iterator_t<Range>, Out> operator()(Range&& range, Out out, Function function,
                                                                        Projection projection = {}) const {
        for (auto&& item : range)
            *out++ = std::invoke(function, std::invoke(projection, item));
        return {ranges::end(range), std::move(out)};
    }
    template <input_range Range1, input_range Range2, class Out, class Function>
    requires(!is_invocable_v<Function&, range_reference_t<Range1>>) constexpr in_in_out_result<
        borrowed_iterator_t<Range1>, borrowed_iterator_t<Range2>, Out>
    operator()(Range1&& range1, Range2&& range2, Out out, Function function) const {
        auto first1 = ranges::begin(range1);
        auto first2 = ranges::begin(range2);
        for (; first1 != ranges::end(range1) && first2 != ranges::end(range2); ++first1, ++first2)
            *out++ = std::invoke(function, *first1, *first2);
        return {std::move(first1), std::move(first2), std::move(out)};
    }
};

struct set_difference_fn {
    template <input_range Range1, input_range Range2, class Out, class Compare = ranges::less,
              class Projection1 = identity, class Projection2 = identity>
    constexpr in_out_result<borrowed_iterator_t<Range1>, Out>
    operator()(Range1&& range1, Range2&& range2, Out out, Compare compare = {}, Projection1 projection1 = {},
               Projection2 projection2 = {}) const {
        auto first1 = ranges::begin(range1);
        auto first2 = ranges::begin(range2);
        while (first1 != ranges::end(range1)) {
            if (first2 == ranges::end(range2)) {
                *out++ = *first1++;
            } else if (std::invoke(compare, std::invoke(projection1, *first1), std::invoke(projection2, *first2))) {
                *out++ = *first1++;
            } else {
                if (!std::invoke(compare, std::invoke(projection2, *first2), std::invoke(projection1, *first1)))
                    ++first1;
                ++first2;
            }
        }
        return {std::move(first1), std::move(out)};
    }
};

} // namespace compat

inline constexpr compat::adjacent_find_fn adjacent_find;
inline constexpr compat::all_of_fn all_of;
inline constexpr compat::any_of_fn any_of;
inline constexpr compat::copy_fn copy;
inline constexpr compat::copy_if_fn copy_if;
inline constexpr compat::count_fn count;
inline constexpr compat::count_if_fn count_if;
inline constexpr compat::equal_fn equal;
inline constexpr compat::fill_fn fill;
inline constexpr compat::find_fn find;
inline constexpr compat::find_if_fn find_if;
inline constexpr compat::for_each_fn for_each;
inline constexpr compat::generate_fn generate;
inline constexpr compat::lower_bound_fn lower_bound;
inline constexpr compat::max_fn max;
inline constexpr compat::max_element_fn max_element;
inline constexpr compat::min_fn min;
inline constexpr compat::min_element_fn min_element;
inline constexpr compat::move_fn move;
inline constexpr compat::none_of_fn none_of;
inline constexpr compat::replace_fn replace;
inline constexpr compat::reverse_fn reverse;
inline constexpr compat::set_difference_fn set_difference;
inline constexpr compat::sort_fn sort;
inline constexpr compat::stable_sort_fn stable_sort;
inline constexpr compat::transform_fn transform;
inline constexpr compat::upper_bound_fn upper_bound;

} // namespace std::ranges

#endif
