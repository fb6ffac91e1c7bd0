// What the web compiler's standard library still lacks of C++20 and the game uses: the range algorithms and the
// parsing of floating-point numbers. The web build includes this before every source, so that the code is written
// once, against the standard. The fill-ins themselves live in our own namespace, where the desktop's tests reach
// them; only naming them in std waits for a library that lacks them, and one that has them all is left alone.
#pragma once

#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include "standard_library_fill_ins.h"

namespace std {
using dustmark::compat::from_chars;
} // namespace std

namespace std::ranges {
using dustmark::compat::in_fun_result;
using dustmark::compat::in_in_out_result;
using dustmark::compat::in_out_result;

using dustmark::compat::adjacent_find;
using dustmark::compat::all_of;
using dustmark::compat::any_of;
using dustmark::compat::copy;
using dustmark::compat::copy_if;
using dustmark::compat::count;
using dustmark::compat::count_if;
using dustmark::compat::equal;
using dustmark::compat::fill;
using dustmark::compat::find;
using dustmark::compat::find_if;
using dustmark::compat::for_each;
using dustmark::compat::generate;
using dustmark::compat::lower_bound;
using dustmark::compat::max;
using dustmark::compat::max_element;
using dustmark::compat::min;
using dustmark::compat::min_element;
using dustmark::compat::move;
using dustmark::compat::none_of;
using dustmark::compat::replace;
using dustmark::compat::reverse;
using dustmark::compat::set_difference;
using dustmark::compat::sort;
using dustmark::compat::stable_sort;
using dustmark::compat::transform;
using dustmark::compat::upper_bound;
} // namespace std::ranges

#endif
