/*
 * Serialises a record into an NRBF stream held in one string. The writer puts down a header and
 * the library name, writes the root object, then drains a queue: what a value refers to gets an id
 * and a reference at once, and its body is queued for later. A class is described in full once and
 * then named by id, and items behind holders are remembered so that they are stored once. Queued
 * work keeps bare pointers, so the record and its types must stay unchanged until run returns.
 */
#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_graph.h"
#include "engine/storage/stored_type.h"

#include <fmt/core.h>

#include <deque>
#include <map>

namespace dustmark {
namespace nrbf {
namespace {

using Kind = StoredType::Kind;

constexpr int rootId = 1;
constexpr int libraryId = 2;

struct MemberType {
    MemberKind kind;
    Primitive primitive = Primitive::Int32;
    std::string className;
};
using Members = std::vector<std::pair<std::string, MemberType>>;

const MemberType int32{MemberKind::Primitive, Primitive::Int32};

MemberType systemClass(std::string name) {
    return {.kind = MemberKind::SystemClass, .className = std::move(name)};
}

std::string standardType(std::string_view name) {
    return fmt::format("[System.{}, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]",
                       name);
}

std::string genericName(std::string_view name, std::string_view arguments) {
    return fmt::format("System.Collections.Generic.{}[{}]", name, arguments);
}

std::string overIntAndBool(std::string_view name) {
    return genericName(name, standardType("Int32") + "," + standardType("Boolean"));
}

/// A dictionary is stored with its number of buckets, a prime that holds its entries.
int bucketsFor(int count) {
    const auto isPrime = [](int odd) {
        for (int divisor = 3; divisor * divisor <= odd; divisor += 2) {
            if (odd % divisor == 0)
                return false;
        }
        return true;
    };
    // Setting the lowest bit makes the start odd, and 3 is the least: 0 gives 3, and 8 gives 9,
    // which 3 divides, so the loop goes on to 11.
    int buckets = std::max(count | 1, 3);
    while (!isPrime(buckets))
        buckets += 2;
    return buckets;
}

/// Writes breadth first: an object's members refer to further objects, which are queued and follow it.
class Writer {
public:
    explicit Writer(std::string_view library) : _library(library) {}

    std::string run(const StoredType& type, const void* root) {
        put(Tag::Header, rootId, -1, 1, 0);
        put(Tag::Library, libraryId);
        putText(_library);
        writeObject(rootId, type, root);
        // The job runs while still at the front and may queue more. A deque's push_back leaves
        // existing elements in place, so the running function is not moved from under itself; it
        // is popped only once it has returned.
        for (; !_queue.empty(); _queue.pop_front())
            _queue.front()();
        put(Tag::End);
        return std::move(_bytes);
    }

private:
    // Appends each argument's raw bytes in order and at its own width, so the argument types are
    // part of the format: an int literal where one byte belongs would shift everything after it.
    template <class... Values>
    void put(Values... values) {
        (_bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }

    void putText(std::string_view text) {
        // The length goes first, seven bits to a byte with the lowest first, and the high bit is
        // set while more follow. A length of 300 becomes 0xAC, 0x02.
        std::size_t size = text.size();
        for (; size >= 0x80; size >>= 7)
            put(static_cast<std::uint8_t>(size | 0x80));
        put(static_cast<std::uint8_t>(size));
        _bytes += text;
    }

    // Kinds not named here, such as a string or an object array, have no details and add no bytes.
    void putTypeDetails(const MemberType& type) {
        if (type.kind == MemberKind::Primitive || type.kind == MemberKind::PrimitiveArray)
            put(type.primitive);
        if (type.kind == MemberKind::SystemClass || type.kind == MemberKind::Class)
            putText(type.className);
        if (type.kind == MemberKind::Class)
            put(libraryId);
    }

    MemberType memberType(const StoredType& type) const {
        switch (type.kind) {
        case Kind::Int:
        case Kind::Float:
        case Kind::Bool: return {MemberKind::Primitive, *primitiveOf(type)};
        case Kind::Text: return {MemberKind::String};
        case Kind::Enum:
        case Kind::Record: return {.kind = MemberKind::Class, .className = type.name};
        case Kind::Array: return {MemberKind::PrimitiveArray, *primitiveOf(*type.item)};
        case Kind::List:
            return systemClass(genericName("List`1", fmt::format("[{}, {}]", type.item->held().name, _library)));
        case Kind::FlagTable: return systemClass(overIntAndBool("Dictionary`2"));
        case Kind::UntypedList: return systemClass("System.Collections.ArrayList");
        // A holder leaves no trace in the declared type: it is described as what it holds.
        default: return memberType(type.held());
        }
    }

    /// Describes the class the first time, and points back at that description afterwards.
    void beginObject(int id, const MemberType& type, const Members& members) {
        // try_emplace keeps the id of the first object of the class. Later objects cite that id,
        // so their values must follow in the member order described then.
        const auto [described, isNew] = _classes.try_emplace(type.className, id);
        if (!isNew) {
            put(Tag::ClassWithId, id, described->second);
            return;
        }
        const bool ours = type.kind == MemberKind::Class;
        put(ours ? Tag::ClassWithMembersAndTypes : Tag::SystemClassWithMembersAndTypes, id);
        putText(type.className);
        put(static_cast<int>(members.size()));
        // All names come first, then all kinds, then all details, so three passes are needed.
        for (const auto& member : members)
            putText(member.first);
        for (const auto& member : members)
            put(member.second.kind);
        for (const auto& member : members)
            putTypeDetails(member.second);
        if (ours)
            put(libraryId);
    }

    void beginArray(int id, int count, const MemberType& itemType) {
        constexpr std::uint8_t singleDimension = 0;
        put(Tag::BinaryArray, id, singleDimension, 1, count, itemType.kind);
        putTypeDetails(itemType);
    }

    // The first id handed out is 3, as 1 and 2 belong to the root and the library.
    int newId() { return ++_lastId; }
    /// For an enumeration or a pair, which is written in place and which nothing refers to.
    int newValueId() { return -newId(); }

    // The reference is written now and the body later, so the caller can go straight on to the
    // next member's value.
    int referTo(std::function<void(int id)> write) {
        const int id = newId();
        put(Tag::Reference, id);
        _queue.push_back([id, write = std::move(write)] { write(id); });
        return id;
    }

    int referTo(const StoredType& type, const void* object) {
        return referTo([this, &type, object](int id) { writeObject(id, type, object); });
    }

    static int countOf(const StoredType& type, const void* container) {
        int count = 0;
        type.forEach(container, [&](const void*) { ++count; });
        return count;
    }

    void writeItems(const StoredType& type, const void* container) {
        // The pointers passed on may be queued, so forEach must hand out the stored elements
        // themselves and not temporary copies.
        type.forEach(container, [&](const void* item) { writeValue(*type.item, item); });
    }

    void writeValue(const StoredType& type, const void* value) {
        switch (type.kind) {
        case Kind::Int: put(*static_cast<const int*>(value)); break;
        case Kind::Float: put(*static_cast<const float*>(value)); break;
        case Kind::Bool: put(*static_cast<const bool*>(value)); break;
        case Kind::Text:
            put(Tag::String, newId());
            putText(*static_cast<const std::string*>(value));
            break;
        case Kind::Enum:
            beginObject(newValueId(), memberType(type), {{"value__", int32}});
            _bytes.append(static_cast<const char*>(value), sizeof(int));
            break;
        case Kind::Optional:
        case Kind::Shared:
            if (countOf(type, value) == 0)
                put(Tag::Null);
            // Does nothing for an empty holder, so either the null above or one reference is
            // written, never both.
            type.forEach(value, [&](const void* item) { writeHeld(*type.item, item); });
            break;
        default: referTo(type, value);
        }
    }

    void writeHeld(const StoredType& type, const void* item) {
        // A record and its first field can share an address, so the type is part of the key. A new
        // entry starts at 0, which newId never returns. An item held twice yields two references
        // with one id, and one queued body.
        int& id = _held[{item, &type}];
        if (id != 0)
            put(Tag::Reference, id);
        else
            id = referTo(type, item);
    }

    void writeObject(int id, const StoredType& type, const void* object) {
        switch (type.kind) {
        case Kind::Array:
            put(Tag::PrimitiveArray, id, countOf(type, object), *primitiveOf(*type.item));
            writeItems(type, object);
            break;
        case Kind::List: writeList(id, type, object); break;
        case Kind::FlagTable: writeFlagTable(id, memberType(type), *static_cast<const FlagTable*>(object)); break;
        case Kind::UntypedList:
            beginList(id, type, {MemberKind::ObjectArray});
            referTo([this](int arrayId) { put(Tag::ObjectArray, arrayId, 0); });
            put(0, 0);
            break;
        default: writeRecord(id, type, object);
        }
    }

    void writeRecord(int id, const StoredType& type, const void* record) {
        Members members;
        // Members matter only for a class's first description, so later records skip building
        // them.
        if (!_classes.contains(type.name)) {
            for (const StoredField& field : type.fields)
                members.emplace_back(field.name, memberType(*field.type));
        }
        beginObject(id, memberType(type), members);
        for (const StoredField& field : type.fields)
            writeValue(*field.type, field.of(record));
    }

    void beginList(int id, const StoredType& type, const MemberType& arrayType) {
        beginObject(id, memberType(type), {{"_items", arrayType}, {"_size", int32}, {"_version", int32}});
    }

    void writeList(int id, const StoredType& type, const void* list) {
        const int count = countOf(type, list);
        beginList(id, type, {.kind = MemberKind::Class, .className = type.item->held().name + "[]"});
        referTo([this, &type, list, count](int arrayId) {
            beginArray(arrayId, count, memberType(*type.item));
            writeItems(type, list);
        });
        // These are _size and _version, which must follow the _items reference just written. Three
        // items give 3 and 3.
        put(count, count);
    }

    void writeFlagTable(int id, const MemberType& type, const FlagTable& table) {
        const int count = static_cast<int>(table.entries.size());
        const MemberType comparer = systemClass(genericName("GenericEqualityComparer`1", standardType("Int32")));
        const MemberType pair = systemClass(overIntAndBool("KeyValuePair`2"));
        beginObject(id, type,
                    {{"Version", int32},
                     {"Comparer", comparer},
                     {"HashSize", int32},
                     {"KeyValuePairs", systemClass(pair.className + "[]")}});
        // The values follow in the order of the members above: Version, Comparer, HashSize,
        // KeyValuePairs. Eight entries write 8, a reference, 11 and a reference.
        put(count);
        referTo([this, comparer](int comparerId) { beginObject(comparerId, comparer, {}); });
        put(bucketsFor(count));
        referTo([this, pair, count, &table](int arrayId) {
            beginArray(arrayId, count, pair);
            for (const auto& [key, isSet] : table.entries) {
                // Pairs sit inside the array and not behind references, hence newValueId. The pair
                // class is described with the first pair in the stream.
                beginObject(newValueId(), pair,
                            {{"key", int32}, {"value", {MemberKind::Primitive, Primitive::Boolean}}});
                put(key, isSet);
            }
        });
    }

    std::string_view _library;
    std::string _bytes;
    int _lastId = libraryId;
    std::deque<std::function<void()>> _queue;
    std::map<std::string, int> _classes;
    std::map<std::pair<const void*, const StoredType*>, int> _held;
};

} // namespace
} // namespace nrbf

std::string toNrbf(const StoredType& type, const void* record, std::string_view library) {
    return nrbf::Writer{library}.run(type, record);
}

} // namespace dustmark
