#pragma once

#include "engine/storage/record.h"

#include <functional>
#include <memory>

namespace dustmark {

/// Far longer than any list that the game writes (the league has twenty players) or that an asset holds. A reader
/// refuses a longer one, so that a small file cannot make a huge record.
inline constexpr int longestList = 1000;

struct StoredField {
    std::string name;
    const StoredType* type;
    std::function<void*(void* record)> in;

    const void* of(const void* record) const { return in(const_cast<void*>(record)); }
};

/// Describes a C++ type to the file formats, which reach its values through untyped pointers. fields.h makes these.
struct StoredType {
    enum class Kind {
        Int,
        Float,
        Bool,
        Text,
        Enum,
        Record,
        Array, // of numbers or flags
        List,
        FlagTable,
        UntypedList,
        Optional, // may be null
        Shared,   // may be null, and is stored once however many hold it
    };
    using ItemReader = std::function<void(const void* item)>;
    using ItemWriter = std::function<void(void* item)>;

    Kind kind;

    // Records and enumerations.
    std::string name;
    std::vector<StoredField> fields;
    std::vector<std::string> valueNames;

    // Arrays, lists, and the two holders, which are treated as lists of at most one item.
    const StoredType* item = nullptr;
    void (*forEach)(const void* container, const ItemReader&) = nullptr;
    void (*clear)(void* container) = nullptr;
    void (*append)(void* container, const ItemWriter&) = nullptr;
    /// Makes a shared holder hold the same item as another.
    void (*share)(void* holder, const std::shared_ptr<void>& item) = nullptr;
    std::shared_ptr<void> (*sharedItem)(const void* holder) = nullptr;

    bool isHolder() const { return kind == Kind::Optional || kind == Kind::Shared; }
    /// The type itself, or what a holder holds.
    const StoredType& held() const { return isHolder() ? *item : *this; }
};

} // namespace dustmark
