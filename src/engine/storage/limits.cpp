/*
 * Walks a record by its StoredType and brings its numbers into range in place. A field's limit is
 * looked up by name and handed down through lists and optionals to the numbers inside, until a
 * record within them looks up limits for its own fields. Place travels along only for the log.
 */
#include "engine/storage/limits.h"

#include "engine/base/log.h"
#include "engine/storage/stored_type.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dustmark {
namespace {

/// Where a number lies, for the log: the name of the record that holds it, and of its field.
struct Place {
    std::string_view record, field;
};

template <class Number>
void mend(Number& number, Number mended, const Place& place) {
    // A NaN equals nothing, so it always gets past this and is replaced.
    if (number == mended)
        return;
    log::warning("Mended {}.{} from {} to {}", place.record, place.field, number, mended);
    number = mended;
}

void limit(const StoredType& type, void* value, const FieldLimit& range, std::span<const FieldLimit> limits,
           const Place& place) {
    if (type.kind == StoredType::Kind::Int) {
        int& number = *static_cast<int*>(value);
        mend(number, std::clamp(number, range.least, range.most), place);
    } else if (type.kind == StoredType::Kind::Float) {
        float& number = *static_cast<float*>(value);
        // Clamping would let a NaN through, as each comparison with it is false.
        mend(number, std::isnan(number) ? 0 : std::clamp<float>(number, range.least, range.most), place);
    } else if (type.kind == StoredType::Kind::Enum) {
        int number = 0;
        std::memcpy(&number, value, sizeof number);
        // The range plays no part here; only positions in valueNames are valid.
        mend(number, number >= 0 && number < std::ssize(type.valueNames) ? number : 0, place);
        std::memcpy(value, &number, sizeof number);
    } else if (type.forEach) {
        // forEach hands out const items, though they belong to the mutable `value`.
        type.forEach(value,
                     [&](const void* item) { limit(*type.item, const_cast<void*>(item), range, limits, place); });
    }
    for (const StoredField& field : type.fields) {
        // The name alone decides, whichever record has the field. Under the usual limit -5 becomes
        // 0 and 250000 becomes 100000.
        const auto own = std::ranges::find(limits, field.name, &FieldLimit::field);
        limit(*field.type, field.in(value), own == limits.end() ? usualLimit : *own, limits, {type.name, field.name});
    }
}

} // namespace

void limitNumbers(const StoredType& type, void* value, std::span<const FieldLimit> limits) {
    limit(type, value, usualLimit, limits, {"", type.name});
}

} // namespace dustmark
