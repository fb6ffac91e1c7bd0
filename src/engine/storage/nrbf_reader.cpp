/*
 * Turns an NRBF byte stream into a known C++ record. fromNrbf parses the bytes into a graph of
 * numbered nodes, then a Binder walks the StoredType tree and the graph side by side, following
 * references by id and writing through untyped pointers. The expected types steer the walk: a
 * value of another shape throws StorageError, while members the record does not know are passed
 * over. One work budget covers the whole walk.
 */
#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_graph.h"
#include "engine/storage/stored_type.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <span>

namespace dustmark {
namespace nrbf {
namespace {

using Kind = StoredType::Kind;

/// References let a short stream stand for a huge tree, so what is built from it is bounded too.
constexpr std::int64_t mostWork = 2'000'000;

// Searches depth first, and the first record of that name wins. An item type is followed at once,
// so a list or holder is never itself the match, and an enumeration is not found even if its name
// fits.
const StoredType* findRecord(const StoredType& type, const std::string& name) {
    if (type.item)
        return findRecord(*type.item, name);
    if (type.kind == Kind::Record && type.name == name)
        return &type;
    for (const StoredField& field : type.fields) {
        if (const StoredType* found = findRecord(*field.type, name))
            return found;
    }
    return nullptr;
}

// Gives the parser the primitive type of a member, taken from the record's own fields where the
// class is a known record. A known record without that member, or with one that is no number or
// flag, gives nullopt and does not fall through to the fixed names below.
std::optional<Primitive> bareType(const StoredType& root, const std::string& typeName, const std::string& member) {
    if (const StoredType* record = findRecord(root, typeName)) {
        const auto field = std::ranges::find(record->fields, member, &StoredField::name);
        return field != record->fields.end() ? primitiveOf(*field->type) : std::nullopt;
    }
    // What remains is an enumeration or one of the standard containers.
    for (const char* number : {"value__", "_size", "_version", "Version", "HashSize", "key"}) {
        if (member == number)
            return Primitive::Int32;
    }
    return member == "value" ? std::optional{Primitive::Boolean} : std::nullopt;
}

bool isNull(const Value& value) {
    return std::holds_alternative<std::monostate>(value);
}

template <class T>
T as(const Value& value) {
    const T* held = std::get_if<T>(&value);
    if (!held)
        throw StorageError("a value is of the wrong type");
    return *held;
}

// Integers are held as 64 bits in the graph, so 3,000,000,000 gets this far and is refused here
// rather than cut down to an int.
int asInt(const Value& value) {
    const auto number = as<std::int64_t>(value);
    if (!std::in_range<int>(number))
        throw StorageError("a number is out of range");
    return static_cast<int>(number);
}

/// Builds known records from a graph. It descends by the records' own types, so a cycle in the graph cannot trap it.
class Binder {
public:
    explicit Binder(const Graph& graph) : _graph(graph) {}

    void bind(const Value& value, const StoredType& type, void* target) {
        spend(1);
        // A null empties whatever has a clear function; a target without one keeps the value it
        // had.
        if (isNull(value)) {
            if (type.clear)
                type.clear(target);
            return;
        }
        switch (type.kind) {
        case Kind::Int: *static_cast<int*>(target) = asInt(value); break;
        case Kind::Float: *static_cast<float*>(target) = as<float>(value); break;
        case Kind::Bool: *static_cast<bool*>(target) = as<bool>(value); break;
        case Kind::Text: *static_cast<std::string*>(target) = text(value); break;
        case Kind::Enum: bindEnum(value, target); break;
        case Kind::Record: bindRecord(node(value), type, target); break;
        case Kind::Array: bindItems(arrayItems(value), type, target); break;
        case Kind::List: bindItems(listItems(node(value)), type, target); break;
        case Kind::FlagTable: *static_cast<FlagTable*>(target) = flagTable(node(value)); break;
        case Kind::UntypedList: listItems(node(value)); break;
        case Kind::Optional: append(value, type, target); break;
        case Kind::Shared: bindShared(value, type, target); break;
        }
    }

private:
    void spend(std::size_t work) {
        _workLeft -= static_cast<std::int64_t>(work);
        if (_workLeft < 0)
            throw StorageError("the graph is too large");
    }

    const Node& node(const Value& value) const {
        const auto found = _graph.nodes.find(as<Reference>(value).id);
        if (found == _graph.nodes.end())
            throw StorageError("a reference leads nowhere");
        return found->second;
    }

    /// A null when the object has no such member.
    Value member(const Node& object, std::string_view name) {
        if (!object.type)
            throw StorageError("an object was expected");
        const auto& names = object.type->memberNames;
        spend(names.size());
        const auto found = std::ranges::find(names, name);
        return found != names.end() ? object.values[found - names.begin()] : Value{};
    }

    const std::string& text(const Value& value) {
        const auto& found = node(value).text;
        if (!found)
            throw StorageError("a text was expected");
        // Paid per use and not per text, because each reference makes another copy: a 1,000-byte
        // text bound 2,000 times costs 2,002,000 with bind's own unit and exceeds the budget.
        spend(found->size());
        return *found;
    }

    std::span<const Value> arrayItems(const Value& value) {
        if (isNull(value))
            return {};
        const Node& array = node(value);
        if (array.type || array.text)
            throw StorageError("an array was expected");
        spend(array.values.size());
        return array.values;
    }

    // The backing array may have spare slots, so _size decides how many count: four slots with a
    // size of 3 give three items. A missing _items reads as an empty array, but a missing _size
    // throws, since a null is no integer.
    std::span<const Value> listItems(const Node& list) {
        const auto slots = arrayItems(member(list, "_items"));
        const int size = asInt(member(list, "_size"));
        if (size < 0 || size > std::ssize(slots))
            throw StorageError("a list is longer than its array");
        return slots.first(size);
    }

    static void expectShortList(std::span<const Value> items) {
        if (std::ssize(items) > longestList)
            throw StorageError("a list is too long");
    }

    FlagTable flagTable(const Node& dictionary) {
        FlagTable table;
        const auto pairs = arrayItems(member(dictionary, "KeyValuePairs"));
        expectShortList(pairs);
        for (const Value& pair : pairs)
            table.entries.emplace_back(asInt(member(node(pair), "key")), as<bool>(member(node(pair), "value")));
        return table;
    }

    void bindEnum(const Value& value, void* target) {
        // An enumeration arrives either as an object that wraps its number in value__ or as the
        // number itself.
        const int number = asInt(std::holds_alternative<Reference>(value) ? member(node(value), "value__") : value);
        // The enumeration's C++ type is unknown here, so the bytes are copied; it must be as wide
        // as an int.
        std::memcpy(target, &number, sizeof number);
    }

    void bindRecord(const Node& object, const StoredType& type, void* record) {
        if (!object.type || object.type->name != type.name)
            throw StorageError(fmt::format("a {} was expected", type.name));
        const auto& names = object.type->memberNames;
        spend(names.size());
        // The stream's members lead, matched by name and not by position. A field that the stream
        // lacks keeps what the record already held.
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto field = std::ranges::find(type.fields, names[i], &StoredField::name);
            if (field != type.fields.end())
                bind(object.values[i], *field->type, field->in(record));
        }
    }

    void append(const Value& value, const StoredType& type, void* container) {
        spend(type.item->held().fields.size());
        type.append(container, [&](void* item) { bind(value, *type.item, item); });
    }

    void bindItems(std::span<const Value> items, const StoredType& type, void* container) {
        expectShortList(items);
        type.clear(container);
        for (const Value& item : items) {
            // Nulls are dropped, so the result can be shorter than the stored list.
            if (!isNull(item))
                append(item, type, container);
        }
    }

    void bindShared(const Value& value, const StoredType& type, void* holder) {
        // The key includes the type because one node may be asked for as different types, each
        // needing its own object. The reference stays valid while append below adds further
        // entries, as std::map does not move its elements.
        std::shared_ptr<void>& built = _shared[{as<Reference>(value).id, &type}];
        if (built) {
            type.share(holder, built);
        } else {
            append(value, type, holder);
            built = type.sharedItem(holder);
        }
    }

    const Graph& _graph;
    std::map<std::pair<int, const StoredType*>, std::shared_ptr<void>> _shared;
    std::int64_t _workLeft = mostWork;
};

} // namespace

std::optional<Primitive> primitiveOf(const StoredType& type) {
    switch (type.kind) {
    case Kind::Int: return Primitive::Int32;
    case Kind::Float: return Primitive::Single;
    case Kind::Bool: return Primitive::Boolean;
    default: return std::nullopt;
    }
}

} // namespace nrbf

void fromNrbf(std::string_view bytes, const StoredType& type, void* record) {
    const nrbf::Graph graph = nrbf::parse(bytes, [&](const std::string& typeName, const std::string& member) {
        return nrbf::bareType(type, typeName, member);
    });
    // Values go directly into the record, so a throw partway leaves it partly filled.
    nrbf::Binder{graph}.bind(nrbf::Reference{graph.rootId}, type, record);
}

} // namespace dustmark
