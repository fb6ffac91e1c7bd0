// The web build's fill-ins for the standard library, held against the desktop's standard library, which has them all.
#include "engine/compat/standard_library_fill_ins.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <vector>

namespace dustmark {
namespace {

// Evaluates the expression with r naming our fill-ins and again with it naming the standard's range algorithms.
#define EXPECT_AS_STANDARD(...)                                                                                        \
    EXPECT_EQ(([&] {                                                                                                   \
                  namespace r = dustmark::compat;                                                                      \
                  return __VA_ARGS__;                                                                                  \
              }()),                                                                                                    \
              ([&] {                                                                                                   \
                  namespace r = std::ranges;                                                                           \
                  return __VA_ARGS__;                                                                                  \
              }()))

/// Equal keys with different tags tell which of them an algorithm picked and whether a sort kept their order.
struct Item {
    int key;
    char tag;
    // Compares the tag as well as the key, so a result holding the wrong one of two equal keys
    // fails the test.
    friend bool operator==(const Item&, const Item&) = default;
    // Prints 1b for key 1 and tag b, which keeps the traces and failures below readable.
    friend std::ostream& operator<<(std::ostream& out, const Item& item) { return out << item.key << item.tag; }
};

// Compares with 0 and not 1 because the remainder of a negative odd number is -1.
bool odd(int number) {
    return number % 2 != 0;
}

// A plain function used as a projection, next to the member pointers and lambdas. It also turns
// rising keys into falling ones.
int negated(const Item& item) {
    return -item.key;
}

/// The values after the change, and what the change returned if anything.
template <class Values, class Change>
auto changed(Values values, Change change) {
    // The values come in as a copy, so both sides of a comparison start from the same input and
    // the samples stay as they are. A change returning void needs its own branch, since a tuple
    // cannot hold void.
    if constexpr (std::is_void_v<std::invoke_result_t<Change&, Values&>>) {
        change(values);
        return values;
    } else {
        // The result should be an offset or a plain value. An iterator would point into this
        // function's own copy, which is gone once it returns.
        auto result = change(values);
        return std::tuple{values, result};
    }
}

std::vector<int> keys(const std::vector<Item>& items) {
    std::vector<int> result;
    for (const Item& item : items)
        result.push_back(item.key);
    return result;
}

/// Many equal keys in a long list, where a sort that does not keep the order of equals shows that it does not.
std::vector<Item> crowd() {
    std::vector<Item> items;
    // The keys run 0, 2, 4, 1, 3 and repeat, which gives eight items of each key, and every tag is
    // different.
    for (int i = 0; i < 40; ++i)
        items.push_back({i * 7 % 5, static_cast<char>('0' + i)});
    return items;
}

// Covers an empty list, a single item, scattered and adjacent equals, nothing but equals, negative
// keys and a long list. The tests run over all of them, so each expression must also cope with the
// empty one.
const std::vector<std::vector<Item>> samples = {
    {},
    {{7, 'a'}},
    {{3, 'a'}, {1, 'b'}, {4, 'c'}, {1, 'd'}, {5, 'e'}, {5, 'f'}, {2, 'g'}, {1, 'h'}},
    {{2, 'a'}, {2, 'b'}, {2, 'c'}},
    {{-4, 'a'}, {9, 'b'}, {0, 'c'}, {9, 'd'}, {-4, 'e'}},
    crowd(),
};

TEST(StandardLibraryFillIns, SearchesAndCountsAsTheStandard) {
    for (const std::vector<Item>& items : samples) {
        SCOPED_TRACE(testing::PrintToString(items));
        // Turns an iterator into an offset, with the size of the list meaning not found. It needs
        // the named list: an algorithm given a temporary returns a dangling placeholder instead of
        // an iterator, which is why keys(items) appears only where the result is a count or a
        // bool.
        const auto at = [&](auto found) { return found - items.begin(); };
        // 1 occurs several times in the third sample, and 6 in none of them.
        for (const int key : {1, 2, 5, 6}) {
            EXPECT_AS_STANDARD(at(r::find(items, key, &Item::key)));
            // The comparison adds 1 or 0, so the search skips the first item but never steps past
            // the end of an empty list.
            EXPECT_AS_STANDARD(at(r::find(items.begin() + (items.size() > 1), items.end(), key, &Item::key)));
            EXPECT_AS_STANDARD(at(r::find_if(
                items, [key](int other) { return other > key; }, &Item::key)));
            EXPECT_AS_STANDARD(r::count(items, key, &Item::key));
            EXPECT_AS_STANDARD(r::count(keys(items), key));
            EXPECT_AS_STANDARD(r::count(items, -key, negated));
        }
        // Without a projection the whole item must match: in the third sample 1b is passed over
        // and 1d is found at offset 3.
        EXPECT_AS_STANDARD(at(r::find(items, Item{1, 'd'})));
        EXPECT_AS_STANDARD(at(r::find_if(items.begin(), items.end(), odd, &Item::key)));
        EXPECT_AS_STANDARD(r::count_if(items, odd, &Item::key));
        EXPECT_AS_STANDARD(r::count_if(items, [](const Item& item) { return item.tag > 'b'; }));
        // On the empty sample any_of is false while all_of and none_of are both true.
        EXPECT_AS_STANDARD(r::any_of(items, odd, &Item::key));
        EXPECT_AS_STANDARD(r::all_of(items, odd, &Item::key));
        EXPECT_AS_STANDARD(r::none_of(items, odd, &Item::key));
        EXPECT_AS_STANDARD(r::all_of(keys(items), [](int key) { return key < 6; }));
        EXPECT_AS_STANDARD(r::none_of(
            items, [](int key) { return key > 6; }, negated));
        // Whole neighbours never match here, since the tags differ, so this gives the end. By key
        // alone the third sample gives offset 4, for 5e and 5f. With greater it finds the first
        // fall, there 3a before 1b at offset 0.
        EXPECT_AS_STANDARD(at(r::adjacent_find(items)));
        EXPECT_AS_STANDARD(at(r::adjacent_find(items, {}, &Item::key)));
        EXPECT_AS_STANDARD(at(r::adjacent_find(items, std::ranges::greater{}, &Item::key)));
        // Every pair is tried, a sample with itself included, so lists of different lengths and
        // empty ones meet as well.
        for (const std::vector<Item>& others : samples) {
            EXPECT_AS_STANDARD(r::equal(items, others));
            // Only the second side is projected, so the two ranges hold different types.
            EXPECT_AS_STANDARD(r::equal(keys(items), others, {}, {}, &Item::key));
            EXPECT_AS_STANDARD(r::equal(items, others, [](const Item& a, const Item& b) { return a.tag == b.tag; }));
        }
    }
}

TEST(StandardLibraryFillIns, SmallestAndLargestAsTheStandard) {
    for (const std::vector<Item>& items : samples) {
        SCOPED_TRACE(testing::PrintToString(items));
        const auto at = [&](auto found) { return found - items.begin(); };
        // The first of several equals must win, for the largest too: the third sample gives offset
        // 1 (1b) as its minimum and 4 (5e) as its maximum. An empty list gives its end.
        EXPECT_AS_STANDARD(at(r::min_element(items, {}, &Item::key)));
        EXPECT_AS_STANDARD(at(r::max_element(items, {}, &Item::key)));
        EXPECT_AS_STANDARD(at(r::min_element(items, std::ranges::greater{}, &Item::key)));
        EXPECT_AS_STANDARD(at(r::max_element(items, std::ranges::greater{}, negated)));
        const std::vector<int> numbers = keys(items);
        EXPECT_AS_STANDARD(r::max_element(numbers) - numbers.begin());
        // Min and max return a value, so they require at least one item, unlike the element
        // searches above.
        if (items.empty())
            continue;
        EXPECT_AS_STANDARD(r::min(items, {}, &Item::key));
        EXPECT_AS_STANDARD(r::max(items, {}, &Item::key));
        EXPECT_AS_STANDARD(r::max(items, {}, [](const Item& item) { return std::abs(item.key); }));
        EXPECT_AS_STANDARD(r::min(items, std::ranges::greater{}, negated));
        EXPECT_AS_STANDARD(r::min(keys(items)));
        EXPECT_AS_STANDARD(r::max(keys(items), std::ranges::greater{}));
        // Starts with the front item against itself. On equal keys the first argument must come
        // back, as -4a does against -4e in the fifth sample.
        for (const Item& other : items) {
            EXPECT_AS_STANDARD(r::min(items.front(), other, {}, &Item::key));
            EXPECT_AS_STANDARD(r::max(items.front(), other, {}, &Item::key));
            EXPECT_AS_STANDARD(r::max(items.front(), other, std::ranges::greater{}, &Item::key));
            EXPECT_AS_STANDARD(r::min(items.front().key, other.key));
        }
    }
    // Braced lists use overloads of their own.
    EXPECT_AS_STANDARD(r::min({3, 1, 2}));
    EXPECT_AS_STANDARD(r::max({3, 1, 2}, std::ranges::greater{}));
    // Ties again go to the earlier item: 1b here, 2a in the next line, and 1b once more where
    // negating makes the smallest key the largest.
    EXPECT_AS_STANDARD(r::min({Item{2, 'a'}, Item{1, 'b'}, Item{1, 'c'}}, {}, &Item::key));
    EXPECT_AS_STANDARD(r::max({Item{2, 'a'}, Item{1, 'b'}, Item{2, 'c'}}, {}, &Item::key));
    EXPECT_AS_STANDARD(r::max({Item{2, 'a'}, Item{1, 'b'}, Item{1, 'c'}}, {}, negated));
}

TEST(StandardLibraryFillIns, BoundsAsTheStandard) {
    for (const std::vector<Item>& unsorted : samples) {
        // Binary searches need sorted input. The standard's sort prepares it, so this test does
        // not depend on our own.
        const std::vector<Item> items =
            changed(unsorted, [](auto& values) { std::ranges::stable_sort(values, {}, &Item::key); });
        SCOPED_TRACE(testing::PrintToString(items));
        // Reversing gives the falling order that a search with greater requires.
        const std::vector<Item> falling = changed(items, [](auto& values) { std::ranges::reverse(values); });
        const auto at = [&](auto found) { return found - items.begin(); };
        const auto down = [&](auto found) { return found - falling.begin(); };
        // The keys lie below all samples, on their items, in gaps between them and above them all.
        // For key 1 in the third sample, sorted to 1 1 1 2 3 4 5 5, the lower bound is 0 and the
        // upper bound 3.
        for (const int key : {-5, -4, 1, 2, 3, 9, 10}) {
            EXPECT_AS_STANDARD(at(r::lower_bound(items, key, {}, &Item::key)));
            EXPECT_AS_STANDARD(at(r::upper_bound(items, key, {}, &Item::key)));
            EXPECT_AS_STANDARD(
                at(r::lower_bound(items.begin() + (items.size() > 1), items.end(), key, {}, &Item::key)));
            // Leaves out the last item if there are several, so the end given and the end of the
            // list differ.
            EXPECT_AS_STANDARD(
                at(r::upper_bound(items.begin(), items.end() - (items.size() > 1), key, {}, &Item::key)));
            EXPECT_AS_STANDARD(down(r::lower_bound(falling, key, std::ranges::greater{}, &Item::key)));
            // Negated, the falling keys rise again, so the default order fits as long as the key
            // sought is negated too: 3 is looked for as -3.
            EXPECT_AS_STANDARD(down(r::upper_bound(falling, -key, {}, negated)));
        }
    }
}

TEST(StandardLibraryFillIns, SortsAsTheStandard) {
    for (const std::vector<Item>& items : samples) {
        SCOPED_TRACE(testing::PrintToString(items));
        // Whole items are compared, so equals that changed places would show.
        EXPECT_AS_STANDARD(changed(items, [](auto& values) { r::stable_sort(values, {}, &Item::key); }));
        // A falling sort must keep equals in their first order too, which a rising sort followed
        // by a reverse would not: the third sample begins 5e, 5f.
        EXPECT_AS_STANDARD(
            changed(items, [](auto& values) { r::stable_sort(values, std::ranges::greater{}, &Item::key); }));
        EXPECT_AS_STANDARD(changed(items, [](auto& values) { r::stable_sort(values, {}, negated); }));
        // Sorting need not keep the order of equals, so only the keys must agree.
        EXPECT_AS_STANDARD(keys(changed(items, [](auto& values) { r::sort(values, {}, &Item::key); })));
        EXPECT_AS_STANDARD(changed(keys(items), [](auto& keys) { r::sort(keys, std::ranges::greater{}); }));
        EXPECT_AS_STANDARD(changed(items, [](auto& values) { return r::sort(values, {}, &Item::key) - values.end(); }));
    }
}

TEST(StandardLibraryFillIns, CopiesAndTransformsAsTheStandard) {
    for (const std::vector<Item>& items : samples) {
        SCOPED_TRACE(testing::PrintToString(items));
        // Gives how far the input was read and what was written. The output iterator is left out,
        // since back inserters cannot be compared or subtracted.
        const auto copied = [&](auto copy) {
            std::vector<Item> out;
            const auto result = copy(std::back_inserter(out));
            return std::tuple{result.in - items.begin(), out};
        };
        EXPECT_AS_STANDARD(copied([&](auto out) { return r::copy(items, out); }));
        // The input is read to its end even when the last items are not copied.
        EXPECT_AS_STANDARD(copied([&](auto out) { return r::copy_if(items, out, odd, &Item::key); }));
        EXPECT_AS_STANDARD(
            copied([&](auto out) { return r::copy_if(items, out, [](const Item& item) { return item.tag < 'c'; }); }));
        // Moves out of a temporary list. The result is ignored, because its input iterator would
        // be a dangling placeholder.
        EXPECT_AS_STANDARD(changed(std::vector<Item>{},
                                   [&](auto& out) { r::move(std::vector<Item>(items), std::back_inserter(out)); }));

        std::vector<std::string> words;
        for (const Item& item : items)
            words.push_back(std::string(20, item.tag)); // moving a string this long leaves it empty
        // Returns both lists, so the emptied source is compared as well as the target. A copy in
        // place of a move would leave the words behind.
        EXPECT_AS_STANDARD(changed(std::tuple{words, std::vector<std::string>{}}, [](auto& both) {
            auto& [from, to] = both;
            r::move(from, std::back_inserter(to));
        }));

        // The member pointer is the operation itself here, not a projection.
        EXPECT_AS_STANDARD(
            changed(std::vector<int>{}, [&](auto& out) { r::transform(items, std::back_inserter(out), &Item::key); }));
        // The projection comes before the operation: key 3 becomes -3 and then -6.
        EXPECT_AS_STANDARD(changed(std::vector<int>{}, [&](auto& out) {
            r::transform(
                items, std::back_inserter(out), [](int key) { return key * 2; }, negated);
        }));
        // Writes over its own input, turning 3, 1, 4 into 1, 1, 0. The output must end at the size
        // of the list.
        EXPECT_AS_STANDARD(
            changed(keys(items), [&](auto& out) { return r::transform(out, out.begin(), odd).out - out.begin(); }));
        for (const std::vector<Item>& others : samples) {
            const std::vector<int> mine = keys(items), theirs = keys(others);
            // Not symmetric, so swapped inputs show: 3 and 1 give 31, not 13.
            const auto sum = [](int a, int b) { return a * 10 + b; };
            // The output is as long as the first input, which is enough because the transform
            // stops at the shorter one. With 8 and 3 items all three offsets are 3.
            EXPECT_AS_STANDARD(changed(std::vector<int>(mine.size()), [&](auto& out) {
                const auto result = r::transform(mine, theirs, out.begin(), sum);
                return std::tuple{result.in1 - mine.begin(), result.in2 - theirs.begin(), result.out - out.begin()};
            }));
        }
    }
}

TEST(StandardLibraryFillIns, SetDifferenceAsTheStandard) {
    // Set difference requires both inputs in the order it compares by. The lists to subtract are
    // written in that order already.
    const auto sorted = [](std::vector<Item> items) {
        std::ranges::stable_sort(items, {}, &Item::key);
        return items;
    };
    // Each item removes at most one equal: taking 1x, 1y and 5z from the third sample leaves 1h,
    // 2g, 3a, 4c and 5f. The last list has only keys outside the samples' range, so it removes
    // nothing.
    const std::vector<std::vector<Item>> differences = {
        {}, {{1, 'x'}}, {{1, 'x'}, {1, 'y'}, {5, 'z'}}, {{0, 'x'}, {2, 'y'}, {9, 'z'}}, {{-9, 'x'}, {99, 'y'}}};
    for (const std::vector<Item>& unsorted : samples) {
        const std::vector<Item> items = sorted(unsorted);
        for (const std::vector<Item>& others : differences) {
            SCOPED_TRACE(testing::PrintToString(std::tuple{items, others}));
            const std::vector<int> otherKeys = keys(others);
            EXPECT_AS_STANDARD(changed(std::vector<Item>{}, [&](auto& out) {
                return r::set_difference(items, others, std::back_inserter(out), {}, &Item::key, &Item::key).in -
                       items.begin();
            }));
            // Negated, the rising keys of both lists fall, which is the order greater needs.
            EXPECT_AS_STANDARD(changed(std::vector<int>{}, [&](auto& out) {
                r::set_difference(keys(items), otherKeys, std::back_inserter(out), std::ranges::greater{},
                                  std::negate{}, std::negate{});
            }));
        }
    }
}

TEST(StandardLibraryFillIns, ChangesInPlaceAsTheStandard) {
    for (const std::vector<Item>& items : samples) {
        SCOPED_TRACE(testing::PrintToString(items));
        // The projection only decides what matches. The whole item is replaced, so 1b, 1d and 1h
        // all become 0z.
        EXPECT_AS_STANDARD(changed(items, [](auto& values) {
            return r::replace(values, 1, Item{0, 'z'}, &Item::key) - values.end();
        }));
        // Matches whole items, so of all the samples only the fourth changes, in its middle item.
        EXPECT_AS_STANDARD(changed(items, [](auto& values) { r::replace(values, Item{2, 'b'}, Item{0, 'z'}); }));
        EXPECT_AS_STANDARD(changed(keys(items), [](auto& keys) { r::replace(keys, 5, 6); }));
        EXPECT_AS_STANDARD(changed(items, [](auto& values) { return r::reverse(values) - values.end(); }));
        EXPECT_AS_STANDARD(changed(items, [](auto& values) { return r::fill(values, Item{8, 'f'}) - values.end(); }));
        EXPECT_AS_STANDARD(changed(keys(items), [](auto& keys) { r::fill(keys, 0); }));
        // The generator keeps a state and gives 10, 17, 24 and so on, so a skipped, repeated or
        // reordered call would show.
        EXPECT_AS_STANDARD(
            changed(keys(items), [](auto& keys) { r::generate(keys, [next = 3]() mutable { return next += 7; }); }));
        // Records each call, which checks the order of the visits as well as the projected keys.
        EXPECT_AS_STANDARD(changed(std::vector<int>{}, [&](auto& seen) {
            const auto see = [&seen](int key) { seen.push_back(key); };
            return r::for_each(items, see, negated).in - items.begin();
        }));
        // The function must get the item itself and not a copy, or the tripled keys would be lost.
        EXPECT_AS_STANDARD(
            changed(items, [](auto& values) { r::for_each(values, [](Item& item) { item.key *= 3; }); }));
        // Each call works on a copy of this, so both sides start from 0. The sum is kept only in
        // the function handed back, and calling that with 0 reads it: 22 for the third sample.
        const auto total = [sum = 0](int key) mutable { return sum += key; };
        EXPECT_AS_STANDARD(r::for_each(items, total, &Item::key).fun(0));
    }
}

// What reading a number gave: the error, the characters read, the value, which stays as it was on an error, to its
// last bit and sign, and the caller's errno, which it leaves alone.
template <class Floating, class Read>
auto readWith(Read read, std::string_view text) {
    // Exact as float and as double, and the result of none of the texts below, so a value written
    // despite an error shows.
    Floating value = -7.25;
    // Set to something that reading a number does not report, so a change by the reader can be
    // seen.
    errno = EDOM;
    const auto [end, error] = read(text.data(), text.data() + text.size(), value);
    // The value is compared as text because a nan never equals itself and -0 equals 0. The
    // shortest text that reads back exactly still tells neighbouring values apart.
    return std::tuple{std::make_error_code(error).message(), end - text.data(), fmt::format("{}", value), errno};
}

template <class Floating>
void expectReadAsTheStandard(std::string_view text) {
    // A lambda picks the overload for the type, since the name of an overloaded function cannot be
    // passed on by itself.
    const auto ours = [](const char* first, const char* last, Floating& value) {
        return compat::from_chars(first, last, value);
    };
    const auto theirs = [](const char* first, const char* last, Floating& value) {
        return std::from_chars(first, last, value);
    };
    EXPECT_EQ(readWith<Floating>(ours, text), readWith<Floating>(theirs, text))
        << '"' << text << (sizeof(Floating) == sizeof(float) ? "\" as float" : "\" as double");
}

TEST(StandardLibraryFillIns, ReadsNumbersAsTheStandard) {
    // A text need not be a number to its end: 12abc reads as 12 and stops after two characters,
    // and 1e stops before the e. In the row of large and small numbers, 1e39 is too large for a
    // float but not for a double.
    const std::vector<std::string_view> texts[] = {
        {"1.5", "-2.5e3", "12abc", "1,5", ".5", "-.5", "1.e2", "1e", "1e+", "-0", "0012"},
        {"", "-", ".", "abc", " 1", "\t1", "+1", "-+1", "--1", "- 1"}, // nothing of a number
        {"0x10", "-0x1p3", "0X1", "00x1", "0x"},                       // read as 0 followed by something else
        {"inf", "-INF", "infinity", "infinit", "nan", "-nan", "nan(123)", "nan("},
        {"1e400", "-1e400", "1e-400", "-1e-400", "1e39", "3.4028235e38", "3.4028236e38", "1.7976931348623157e308"},
        {"1e-40", "1e-45", "7e-46", "1e-310", "2.4703282292062328e-324"},      // subnormal or nearly
        {"1.00000000000000011102230246251566", "1.0000000596046447753906251"}, // just over halfway to the next
    };
    for (const auto& group : texts)
        for (const std::string_view text : group) {
            // The limits and halfway points differ between the types, so each text is read as
            // both. The last one, read as a double and then narrowed, would land exactly halfway
            // and round down to 1, where a float read directly rounds up.
            expectReadAsTheStandard<float>(text);
            expectReadAsTheStandard<double>(text);
        }
}

} // namespace
} // namespace dustmark
