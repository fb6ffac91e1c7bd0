// The range algorithms and the parsing of floating-point numbers that the web compiler's standard library lacks, in a
// namespace of our own. standard_library.h names them in std where the library lacks them; the desktop's tests set
// them beside the standard library's own.
#pragma once

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>

namespace dustmark::compat {

namespace ranges = std::ranges;

// The standard's form: an optional minus sign, then what strtod reads, without the blanks and the plus sign that
// strtod would take and without its hexadecimal form, so that "0x1" reads as 0 and stops at the x. The web's C library
// always reads numbers in the "C" locale.
template <class Floating>
requires std::is_floating_point_v<Floating> std::from_chars_result from_chars(const char* first, const char* last,
                                                                              Floating& value) {
    // The sign is taken off here and put back at the end: "-2.5" is read as 2.5 and then negated.
    const bool negative = first != last && *first == '-';
    const char* const number = first + (negative ? 1 : 0);
    // The end is tested first, so that an empty text or a lone "-" is refused without reading past
    // it. A second sign, as in "--2", is refused as well. A refusal leaves `value` as it was.
    if (number == last || std::isspace(static_cast<unsigned char>(*number)) || *number == '+' || *number == '-')
        return {first, std::errc::invalid_argument};
    // The length test keeps number[1] inside the input when the text is just "0".
    const bool hexadecimal = last - number > 1 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X');
    // strtod needs a terminating zero, which the caller's characters need not have, and it must
    // not read beyond `last`. The copy starts at `number`, so an offset in the one is an offset in
    // the other.
    const std::string text(number, hexadecimal ? number + 1 : last);

    // Reading the type itself rounds once, where reading a wider one and narrowing it can round twice. The caller's
    // errno is kept, as the standard's function reports only through its result.
    const int callersErrno = errno;
    // The C functions set errno on a range error but never clear it, so an older ERANGE would
    // otherwise count as this call's.
    errno = 0;
    char* end = nullptr;
    Floating read;
    if constexpr (std::is_same_v<Floating, float>)
        read = std::strtof(text.c_str(), &end);
    else if constexpr (std::is_same_v<Floating, double>)
        read = std::strtod(text.c_str(), &end);
    else
        read = std::strtold(text.c_str(), &end);
    // Has to be read before the caller's errno is put back.
    const bool rangeError = errno == ERANGE;
    errno = callersErrno;

    // Nothing was read, as for "abc" or ".". The result points at `first`, so a minus sign before
    // it does not count as read either.
    if (end == text.c_str())
        return {first, std::errc::invalid_argument};
    // Carries the end from the copy over to the caller's text: for "-2.5kg", `number` is at index
    // 1 and three characters were read, so `stop` is at index 4, the k.
    const char* const stop = number + (end - text.c_str());
    // The C library also reports a subnormal result as out of range; the standard only one that becomes 0 or infinite.
    if (rangeError && (read == 0 || std::isinf(read)))
        return {stop, std::errc::result_out_of_range};
    // Written only on success, so a caller can keep a default in `value` across a failed read.
    // Negating also keeps the sign of "-0".
    value = negative ? -read : read;
    return {stop, std::errc{}};
}

// Tells where reading stopped and where the next output would go. An empty member, such as the
// ranges::dangling that stands for an iterator into a temporary container, need not take any room.
template <class In, class Out>
struct in_out_result {
    [[no_unique_address]] In in;
    [[no_unique_address]] Out out;
};

// Hands the function object back with the end of the input, because the algorithm worked on its
// own copy and whatever that gathered would otherwise be lost.
template <class In, class Function>
struct in_fun_result {
    [[no_unique_address]] In in;
    [[no_unique_address]] Function fun;
};

// As in_out_result, for two inputs that may stop at different places.
template <class In1, class In2, class Out>
struct in_in_out_result {
    [[no_unique_address]] In1 in1;
    [[no_unique_address]] In2 in2;
    [[no_unique_address]] Out out;
};

/// Compares projected values, as the range algorithms do, for the classic algorithms that do the work.
template <class Compare, class Projection>
auto projected(Compare& compare, Projection& projection) {
    // Holds both by reference, so they must outlive the returned function. The sorts below pass
    // their own parameters, which live until the sorting is done.
    return [&](auto&& left, auto&& right) {
        // std::invoke lets a projection be a pointer to a member as well as a function: with
        // `&Touch::press` and less, two touches are ordered by their press numbers.
        return std::invoke(compare, std::invoke(projection, std::forward<decltype(left)>(left)),
                           std::invoke(projection, std::forward<decltype(right)>(right)));
    };
}

// The algorithms here are objects with a call operator rather than function templates, as in
// std::ranges: they can be passed as values, and a call that finds the object by its plain name
// looks up no further overloads by argument type.
struct find_if_fn {
    template <std::input_iterator Iterator, std::sentinel_for<Iterator> Sentinel, class Predicate,
              class Projection = std::identity>
    constexpr Iterator operator()(Iterator first, Sentinel last, Predicate predicate,
                                  Projection projection = {}) const {
        for (; first != last; ++first)
            if (std::invoke(predicate, std::invoke(projection, *first)))
                break;
        // Without a match this has walked up to `last`, so the end comes back as an iterator even
        // where the sentinel has another type.
        return first;
    }
    // The return type becomes ranges::dangling for a temporary that owns its items, so that no
    // iterator to dead items can be used by mistake.
    template <ranges::input_range Range, class Predicate, class Projection = std::identity>
    constexpr ranges::borrowed_iterator_t<Range> operator()(Range&& range, Predicate predicate,
                                                            Projection projection = {}) const {
        return (*this)(ranges::begin(range), ranges::end(range), predicate, projection);
    }
};

// The value is compared with the projected item but the iterator leads to the whole one: finding 2
// with `&Touch::finger` gives the touch of finger 2. The value itself is never projected.
struct find_fn {
    template <std::input_iterator Iterator, std::sentinel_for<Iterator> Sentinel, class Value,
              class Projection = std::identity>
    constexpr Iterator operator()(Iterator first, Sentinel last, const Value& value, Projection projection = {}) const {
        for (; first != last; ++first)
            if (std::invoke(projection, *first) == value)
                break;
        return first;
    }
    template <ranges::input_range Range, class Value, class Projection = std::identity>
    constexpr ranges::borrowed_iterator_t<Range> operator()(Range&& range, const Value& value,
                                                            Projection projection = {}) const {
        return (*this)(ranges::begin(range), ranges::end(range), value, projection);
    }
};

// Visits the whole range, and counts in the range's signed difference type, as the standard does;
// an empty range gives 0.
struct count_if_fn {
    template <ranges::input_range Range, class Predicate, class Projection = std::identity>
    constexpr ranges::range_difference_t<Range> operator()(Range&& range, Predicate predicate,
                                                           Projection projection = {}) const {
        ranges::range_difference_t<Range> found = 0;
        for (auto&& item : range)
            found += std::invoke(predicate, std::invoke(projection, item)) ? 1 : 0;
        return found;
    }
};

// Counts the items whose projection equals the value; like find, it leaves the value unprojected.
struct count_fn {
    template <ranges::input_range Range, class Value, class Projection = std::identity>
    constexpr ranges::range_difference_t<Range> operator()(Range&& range, const Value& value,
                                                           Projection projection = {}) const {
        ranges::range_difference_t<Range> found = 0;
        for (auto&& item : range)
            found += std::invoke(projection, item) == value ? 1 : 0;
        return found;
    }
};

// Stops at the first match. An empty range gives false, since its beginning is already its end.
struct any_of_fn {
    template <ranges::input_range Range, class Predicate, class Projection = std::identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        // `range` is passed on as an lvalue on purpose: forwarding a temporary container would
        // make find_if return ranges::dangling, which cannot be compared with the end.
        return find_if_fn{}(range, predicate, projection) != ranges::end(range);
    }
};

// Looks for an item that fails: for {2, 4, 5} and a test for even numbers, the negated test
// matches 5, so the answer is false. An empty range gives true.
struct all_of_fn {
    template <ranges::input_range Range, class Predicate, class Projection = std::identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        return !any_of_fn{}(range, std::not_fn(predicate), projection);
    }
};

// True for an empty range too, as nothing in it can match.
struct none_of_fn {
    template <ranges::input_range Range, class Predicate, class Projection = std::identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        return !any_of_fn{}(range, predicate, projection);
    }
};

// Finds the first of two neighbours that satisfy the predicate: {1, 2, 2, 3} gives index 1. It
// holds two positions at once, hence the forward range.
struct adjacent_find_fn {
    template <ranges::forward_range Range, class Predicate = ranges::equal_to, class Projection = std::identity>
    constexpr ranges::borrowed_iterator_t<Range> operator()(Range&& range, Predicate predicate = {},
                                                            Projection projection = {}) const {
        auto first = ranges::begin(range);
        const auto last = ranges::end(range);
        // An empty range has to leave here, because the loop's first step would go past its end.
        if (first == last)
            return first;
        // `next` stays one ahead of `first`, so when it reaches the end, `first` is on the last
        // item.
        for (auto next = ranges::next(first); next != last; ++first, ++next)
            if (std::invoke(predicate, std::invoke(projection, *first), std::invoke(projection, *next)))
                return first;
        // One step from the last item is the end, the answer for no pair. Computing it this way
        // gives an iterator where `last` may be a sentinel of another type.
        return ranges::next(first);
    }
};

// Compares item by item and stops at the first difference. The lengths are not compared
// beforehand, so it also takes ranges that do not know their size.
struct equal_fn {
    template <ranges::input_range Range1, ranges::input_range Range2, class Predicate = ranges::equal_to,
              class Projection1 = std::identity, class Projection2 = std::identity>
    constexpr bool operator()(Range1&& range1, Range2&& range2, Predicate predicate = {}, Projection1 projection1 = {},
                              Projection2 projection2 = {}) const {
        auto first1 = ranges::begin(range1);
        auto first2 = ranges::begin(range2);
        for (; first1 != ranges::end(range1) && first2 != ranges::end(range2); ++first1, ++first2)
            if (!std::invoke(predicate, std::invoke(projection1, *first1), std::invoke(projection2, *first2)))
                return false;
        // Both must have run out together: {1, 2} and {1, 2, 3} agree for two items, but the
        // second has one left, so they differ. Two empty ranges are equal.
        return first1 == ranges::end(range1) && first2 == ranges::end(range2);
    }
};

/// Whether `candidate` displaces `incumbent` as the smallest, or as the largest, seen so far. Of equal values the
/// first stays, as in the standard.
template <bool largest, class Compare, class Projection, class Candidate, class Incumbent>
constexpr bool displaces(Compare& compare, Projection& projection, Candidate&& candidate, Incumbent&& incumbent) {
    // Only the order of the arguments changes, so one "less" serves both directions. With 5 as the
    // largest so far, 7 displaces it as 5 < 7, and another 5 does not as 5 < 5 is false. A
    // comparison that is true for equal values would let the last one win.
    if constexpr (largest)
        return std::invoke(compare, std::invoke(projection, incumbent), std::invoke(projection, candidate));
    else
        return std::invoke(compare, std::invoke(projection, candidate), std::invoke(projection, incumbent));
}

// Keeps the best position so far in one pass: the smallest of {3, 1, 1} is at index 1, as is the
// largest of {2, 5, 5}.
template <bool largest>
struct extreme_element_fn {
    template <ranges::forward_range Range, class Compare = ranges::less, class Projection = std::identity>
    constexpr ranges::borrowed_iterator_t<Range> operator()(Range&& range, Compare compare = {},
                                                            Projection projection = {}) const {
        auto best = ranges::begin(range);
        // An empty range gives its end, so a caller must compare with the end before
        // dereferencing.
        if (best == ranges::end(range))
            return best;
        for (auto next = ranges::next(best); next != ranges::end(range); ++next)
            if (displaces<largest>(compare, projection, *next, *best))
                best = next;
        return best;
    }
};

using min_element_fn = extreme_element_fn<false>;
using max_element_fn = extreme_element_fn<true>;

// Of two equal values, both give the first; of a list or a range, the first of the smallest or of the largest.
template <bool largest>
struct extreme_fn {
    // Returns a reference to one of the arguments, not a copy. The result of a call with
    // temporaries, such as max(1, 2), has to be copied before the full expression ends.
    template <class T, class Compare = ranges::less, class Projection = std::identity>
    requires std::predicate<Compare&, std::invoke_result_t<Projection&, const T&>,
                            std::invoke_result_t<Projection&, const T&>>
    constexpr const T& operator()(const T& left, const T& right, Compare compare = {},
                                  Projection projection = {}) const {
        // `right` is the candidate and `left` the incumbent, which is what makes a tie return
        // `left`.
        return displaces<largest>(compare, projection, right, left) ? right : left;
    }
    // Returns a copy, since the list's items do not outlive the call's full expression.
    template <class T, class Compare = ranges::less, class Projection = std::identity>
    constexpr T operator()(std::initializer_list<T> values, Compare compare = {}, Projection projection = {}) const {
        // The list must not be empty: the end would be dereferenced.
        return *extreme_element_fn<largest>{}(values, compare, projection);
    }
    template <ranges::input_range Range, class Compare = ranges::less, class Projection = std::identity>
    constexpr ranges::range_value_t<Range> operator()(Range&& range, Compare compare = {},
                                                      Projection projection = {}) const {
        // The range must not be empty here either. It is passed as an lvalue, so that even a
        // temporary yields a real iterator to read from, and the value is copied out before that
        // temporary dies.
        return *extreme_element_fn<largest>{}(range, compare, projection);
    }
};

using min_fn = extreme_fn<false>;
using max_fn = extreme_fn<true>;

// Equal items may end up in any order; stable_sort keeps theirs.
struct sort_fn {
    template <ranges::random_access_range Range, class Compare = ranges::less, class Projection = std::identity>
    constexpr ranges::borrowed_iterator_t<Range> operator()(Range&& range, Compare compare = {},
                                                            Projection projection = {}) const {
        // The classic algorithm takes two iterators of one type, so the range's end must have the
        // type of its beginning. The comparison must be a strict one: less, not less-or-equal, or
        // the behaviour is undefined.
        std::sort(ranges::begin(range), ranges::end(range), projected(compare, projection));
        // The end is returned as an iterator, or turned into ranges::dangling for a temporary
        // container.
        return ranges::end(range);
    }
};

// Items that compare equal keep their order: sorting (2,a), (1,b), (2,c) by number gives (1,b),
// (2,a), (2,c). It is not constexpr because std::stable_sort is not in C++20.
struct stable_sort_fn {
    template <ranges::random_access_range Range, class Compare = ranges::less, class Projection = std::identity>
    ranges::borrowed_iterator_t<Range> operator()(Range&& range, Compare compare = {},
                                                  Projection projection = {}) const {
        std::stable_sort(ranges::begin(range), ranges::end(range), projected(compare, projection));
        return ranges::end(range);
    }
};

/// The first item not before `value` (the lower bound), or the first after it (the upper).
template <bool upper>
struct bound_fn {
    template <std::forward_iterator Iterator, std::sentinel_for<Iterator> Sentinel, class Value,
              class Compare = ranges::less, class Projection = std::identity>
    constexpr Iterator operator()(Iterator first, Sentinel last, const Value& value, Compare compare = {},
                                  Projection projection = {}) const {
        // Finds by halving the first item for which the test is false, so the range must already
        // be sorted by the same comparison and projection. In {1, 3, 3, 5} with the value 3, the
        // lower test holds for 1 alone and gives index 1, and the upper one holds for 1, 3, 3 and
        // gives index 3. If no item ends the run, the result is the end.
        return std::partition_point(first, last, [&](auto&& item) {
            // The two bounds hand the comparison its arguments in opposite order, which matters to
            // a comparison whose two sides have different types. The value is not projected.
            if constexpr (upper)
                return !std::invoke(compare, value, std::invoke(projection, item));
            else
                return std::invoke(compare, std::invoke(projection, item), value);
        });
    }
    template <ranges::forward_range Range, class Value, class Compare = ranges::less, class Projection = std::identity>
    constexpr ranges::borrowed_iterator_t<Range> operator()(Range&& range, const Value& value, Compare compare = {},
                                                            Projection projection = {}) const {
        return (*this)(ranges::begin(range), ranges::end(range), value, compare, projection);
    }
};

using lower_bound_fn = bound_fn<false>;
using upper_bound_fn = bound_fn<true>;

// Swaps the items in place from both ends inwards, which is why the range must be walkable
// backwards.
struct reverse_fn {
    template <ranges::bidirectional_range Range>
    constexpr ranges::borrowed_iterator_t<Range> operator()(Range&& range) const {
        std::reverse(ranges::begin(range), ranges::end(range));
        return ranges::end(range);
    }
};

// Assigns a copy of the value to the items; an empty range is left as it is.
struct fill_fn {
    template <class Range, class Value>
    constexpr ranges::borrowed_iterator_t<Range> operator()(Range&& range, const Value& value) const {
        std::fill(ranges::begin(range), ranges::end(range), value);
        return ranges::end(range);
    }
};

// Calls the generator once per item, from front to back. It works on a copy of the generator, so
// the caller's own does not advance; std::ref shares it.
struct generate_fn {
    template <class Range, class Generator>
    constexpr ranges::borrowed_iterator_t<Range> operator()(Range&& range, Generator generator) const {
        // The reference must bind to the item itself for the assignment to reach the range; the
        // proxies that std::vector<bool> hands out do not bind.
        for (auto& item : range)
            item = std::invoke(generator);
        return ranges::end(range);
    }
};

// The projection only decides which items match; a match is replaced as a whole.
struct replace_fn {
    template <ranges::input_range Range, class Old, class New, class Projection = std::identity>
    constexpr ranges::borrowed_iterator_t<Range> operator()(Range&& range, const Old& old, const New& replacement,
                                                            Projection projection = {}) const {
        // `old` is a reference and is read again for later items, so it must not refer into the
        // range: replacing v[0] by 9 in {1, 2, 1} would look for 9 after the first step and leave
        // the last 1.
        for (auto& item : range)
            if (std::invoke(projection, item) == old)
                item = replacement;
        return ranges::end(range);
    }
};

// Calls the function on the projected items in order and gives it back, so that a function object
// that sums up can be read afterwards through `fun`.
struct for_each_fn {
    template <ranges::input_range Range, class Function, class Projection = std::identity>
    constexpr in_fun_result<ranges::borrowed_iterator_t<Range>, Function> operator()(Range&& range, Function function,
                                                                                     Projection projection = {}) const {
        for (auto&& item : range)
            std::invoke(function, std::invoke(projection, item));
        // `function` is this call's own copy, so it can be moved out, and only once the loop is
        // done with it.
        return {ranges::end(range), std::move(function)};
    }
};

// Nothing checks the room behind `out`: it needs space for the whole range, or has to be an
// inserter such as std::back_inserter.
struct copy_fn {
    template <ranges::input_range Range, class Out>
    constexpr in_out_result<ranges::borrowed_iterator_t<Range>, Out> operator()(Range&& range, Out out) const {
        // Goes from front to back, so when the two overlap, the output may begin before the input
        // but not inside it.
        for (auto&& item : range)
            *out++ = item;
        return {ranges::end(range), std::move(out)};
    }
};

// The range keeps its length; its items remain in their moved-from state until they are assigned
// or erased.
struct move_fn {
    template <ranges::input_range Range, class Out>
    constexpr in_out_result<ranges::borrowed_iterator_t<Range>, Out> operator()(Range&& range, Out out) const {
        // `item` is a name and so an lvalue, which would be copied; iter_move on its address gives
        // the rvalue that lets it be moved. A const item is still copied, unless its type can move
        // from const.
        for (auto&& item : range)
            *out++ = ranges::iter_move(&item);
        return {ranges::end(range), std::move(out)};
    }
};

// The predicate sees the projected item but the whole item is copied: the even ones of {1, 2, 3,
// 4} arrive as 2, 4. The returned `out` shows how far the output got.
struct copy_if_fn {
    template <ranges::input_range Range, class Out, class Predicate, class Projection = std::identity>
    constexpr in_out_result<ranges::borrowed_iterator_t<Range>, Out>
    operator()(Range&& range, Out out, Predicate predicate, Projection projection = {}) const {
        for (auto&& item : range)
            if (std::invoke(predicate, std::invoke(projection, item)))
                *out++ = item;
        return {ranges::end(range), std::move(out)};
    }
};

// A call with two ranges has the second where a call with one has its output: only an output can be incremented.
struct transform_fn {
    template <ranges::input_range Range, std::weakly_incrementable Out, class Function,
              class Projection = std::identity>
    constexpr in_out_result<ranges::borrowed_iterator_t<Range>, Out>
    operator()(Range&& range, Out out, Function function, Projection projection = {}) const {
        // The result is computed before it is written, so `out` may be the beginning of the same
        // range, to change it in place.
        for (auto&& item : range)
            *out++ = std::invoke(function, std::invoke(projection, item));
        return {ranges::end(range), std::move(out)};
    }
    template <ranges::input_range Range1, ranges::input_range Range2, std::weakly_incrementable Out, class Function>
    constexpr in_in_out_result<ranges::borrowed_iterator_t<Range1>, ranges::borrowed_iterator_t<Range2>, Out>
    operator()(Range1&& range1, Range2&& range2, Out out, Function function) const {
        // Stops with the shorter range: adding {1, 2, 3} and {10, 20} writes 11, 22.
        auto first1 = ranges::begin(range1);
        auto first2 = ranges::begin(range2);
        for (; first1 != ranges::end(range1) && first2 != ranges::end(range2); ++first1, ++first2)
            *out++ = std::invoke(function, *first1, *first2);
        // These are the places where reading stopped, not necessarily the ends: in that sum the
        // first is on the 3 and the second at its end.
        return {std::move(first1), std::move(first2), std::move(out)};
    }
};

// Writes the items of the first range that the second lacks. Both must be sorted by the same
// comparison, as seen through their projections.
struct set_difference_fn {
    template <ranges::input_range Range1, ranges::input_range Range2, class Out, class Compare = ranges::less,
              class Projection1 = std::identity, class Projection2 = std::identity>
    constexpr in_out_result<ranges::borrowed_iterator_t<Range1>, Out>
    operator()(Range1&& range1, Range2&& range2, Out out, Compare compare = {}, Projection1 projection1 = {},
               Projection2 projection2 = {}) const {
        auto first1 = ranges::begin(range1);
        auto first2 = ranges::begin(range2);
        // Duplicates cancel one for one: {1, 2, 2, 4} without {2, 3} writes 1, drops one 2 against
        // the other, writes the second 2, passes over 3 and writes 4. What is left of the second
        // range at the end does not matter.
        while (first1 != ranges::end(range1)) {
            // Tested before anything reads from the second range; once that has run out, the rest
            // of the first is copied.
            if (first2 == ranges::end(range2)) {
                *out++ = *first1++;
            } else if (std::invoke(compare, std::invoke(projection1, *first1), std::invoke(projection2, *first2))) {
                *out++ = *first1++;
            } else {
                // The first item is known not to be the smaller. If the second is not smaller
                // either, they are equal and both are skipped; otherwise only the second is, and
                // the first is compared again.
                if (!std::invoke(compare, std::invoke(projection2, *first2), std::invoke(projection1, *first1)))
                    ++first1;
                ++first2;
            }
        }
        return {std::move(first1), std::move(out)};
    }
};

// The objects that callers name. Being inline, each is one and the same object in all sources that
// include this header, and a using-declaration can bring it into another namespace.
inline constexpr adjacent_find_fn adjacent_find;
inline constexpr all_of_fn all_of;
inline constexpr any_of_fn any_of;
inline constexpr copy_fn copy;
inline constexpr copy_if_fn copy_if;
inline constexpr count_fn count;
inline constexpr count_if_fn count_if;
inline constexpr equal_fn equal;
inline constexpr fill_fn fill;
inline constexpr find_fn find;
inline constexpr find_if_fn find_if;
inline constexpr for_each_fn for_each;
inline constexpr generate_fn generate;
inline constexpr lower_bound_fn lower_bound;
inline constexpr max_fn max;
inline constexpr max_element_fn max_element;
inline constexpr min_fn min;
inline constexpr min_element_fn min_element;
inline constexpr move_fn move;
inline constexpr none_of_fn none_of;
inline constexpr replace_fn replace;
inline constexpr reverse_fn reverse;
inline constexpr set_difference_fn set_difference;
inline constexpr sort_fn sort;
inline constexpr stable_sort_fn stable_sort;
inline constexpr transform_fn transform;
inline constexpr upper_bound_fn upper_bound;

} // namespace dustmark::compat
