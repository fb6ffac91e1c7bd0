#include "engine/storage/limits.h"

#include "engine/storage/stored_type.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dustmark {
namespace {

void limitEnum(const StoredType& type, void* value) {
    int number = 0;
    std::memcpy(&number, value, sizeof number);
    if (number < 0 || number >= std::ssize(type.valueNames))
        std::memset(value, 0, sizeof number);
}

void limit(const StoredType& type, void* value, const FieldLimit& range, std::span<const FieldLimit> limits) {
    if (type.kind == StoredType::Kind::Int) {
        int& number = *static_cast<int*>(value);
        number = std::clamp(number, range.least, range.most);
    } else if (type.kind == StoredType::Kind::Float) {
        float& number = *static_cast<float*>(value);
        number = std::isnan(number) ? 0 : std::clamp<float>(number, range.least, range.most);
    } else if (type.kind == StoredType::Kind::Enum) {
        limitEnum(type, value);
    } else if (type.forEach) {
        type.forEach(value, [&](const void* item) { limit(*type.item, const_cast<void*>(item), range, limits); });
    }
    for (const StoredField& field : type.fields) {
        const auto own = std::ranges::find(limits, field.name, &FieldLimit::field);
        limit(*field.type, field.in(value), own == limits.end() ? usualLimit : *own, limits);
    }
}

} // namespace

void limitNumbers(const StoredType& type, void* value, std::span<const FieldLimit> limits) {
    limit(type, value, usualLimit, limits);
}

} // namespace dustmark
