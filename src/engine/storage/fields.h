#pragma once

#include "engine/storage/stored_type.h"

#include <optional>
#include <type_traits>

// For source files only. A record lists its fields once, and that list serves every format:
//
//     const StoredType& Cards::storedType() {
//         static const StoredType type = recordType("Cards", {field("_blue", &Cards::_blue), STORED(Cards, count)});
//         return type;
//     }
//
// A field is an int, float, bool, string, enumeration, record, FlagTable or UntypedList, or a vector, optional or
// shared_ptr of one. A null or missing value that a field cannot hold leaves it as it is in a fresh record.
namespace dustmark {

template <class T>
const StoredType& typeOf();

namespace storage {

template <class T, template <class...> class Template>
inline constexpr bool isA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool isA<Template<Arguments...>, Template> = true;

template <class Vector>
StoredType vectorType() {
    using Item = typename Vector::value_type;
    return {.kind = std::is_arithmetic_v<Item> ? StoredType::Kind::Array : StoredType::Kind::List,
            .item = &typeOf<Item>(),
            .forEach =
                [](const void* vector, const StoredType::ItemReader& read) {
                    for (const Item& item : *static_cast<const Vector*>(vector))
                        read(&item);
                },
            .clear = [](void* vector) { static_cast<Vector*>(vector)->clear(); },
            .append =
                [](void* vector, const StoredType::ItemWriter& write) {
                    Item item{};
                    write(&item);
                    static_cast<Vector*>(vector)->push_back(std::move(item));
                }};
}

template <class Holder, class Item>
StoredType holderType(StoredType::Kind kind) {
    return {.kind = kind,
            .item = &typeOf<Item>(),
            .forEach =
                [](const void* holder, const StoredType::ItemReader& read) {
                    if (const auto& item = *static_cast<const Holder*>(holder))
                        read(&*item);
                },
            .clear = [](void* holder) { static_cast<Holder*>(holder)->reset(); }};
}

template <class Optional>
StoredType optionalType() {
    StoredType type = holderType<Optional, typename Optional::value_type>(StoredType::Kind::Optional);
    type.append = [](void* holder, const StoredType::ItemWriter& write) {
        write(&static_cast<Optional*>(holder)->emplace());
    };
    return type;
}

template <class Pointer>
StoredType sharedType() {
    using Item = typename Pointer::element_type;
    StoredType type = holderType<Pointer, Item>(StoredType::Kind::Shared);
    type.append = [](void* holder, const StoredType::ItemWriter& write) {
        write((*static_cast<Pointer*>(holder) = std::make_shared<Item>()).get());
    };
    type.share = [](void* holder, const std::shared_ptr<void>& item) {
        *static_cast<Pointer*>(holder) = std::static_pointer_cast<Item>(item);
    };
    type.sharedItem = [](const void* holder) -> std::shared_ptr<void> { return *static_cast<const Pointer*>(holder); };
    return type;
}

template <class T>
StoredType builtInType() {
    using enum StoredType::Kind;
    if constexpr (std::is_same_v<T, int>)
        return {Int};
    else if constexpr (std::is_same_v<T, float>)
        return {Float};
    else if constexpr (std::is_same_v<T, bool>)
        return {Bool};
    else if constexpr (std::is_same_v<T, std::string>)
        return {Text};
    else if constexpr (std::is_same_v<T, dustmark::FlagTable>)
        return {FlagTable};
    else if constexpr (std::is_same_v<T, dustmark::UntypedList>)
        return {UntypedList};
    else if constexpr (isA<T, std::vector>)
        return vectorType<T>();
    else if constexpr (isA<T, std::optional>)
        return optionalType<T>();
    else
        return sharedType<T>();
}

} // namespace storage

template <class T>
const StoredType& typeOf() {
    if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == sizeof(int));
        return storedType(T{});
    } else if constexpr (requires { T::storedType(); }) {
        return T::storedType();
    } else {
        static const StoredType type = storage::builtInType<T>();
        return type;
    }
}

template <class Record, class T>
StoredField field(std::string name, T Record::*member, const StoredType& type = typeOf<T>()) {
    return {std::move(name), &type,
            [member](void* record) -> void* { return &(static_cast<Record*>(record)->*member); }};
}

/// A field that is stored under its own name.
#define STORED(Record, member) ::dustmark::field(#member, &Record::member)

StoredType recordType(std::string name, std::vector<StoredField> fields);
/// The values are named in order from 0. A nested enumeration's name is "Outer+Inner".
StoredType enumType(std::string name, std::vector<std::string> valueNames);

} // namespace dustmark
