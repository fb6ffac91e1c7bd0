#pragma once

#include "engine/storage/record.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

// The vocabulary of MS-NRBF, and a stream read as plain data before any record is built from it.
namespace dustmark::nrbf {

enum class Tag : std::uint8_t {
    Header,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    String,
    BinaryArray,
    TypedPrimitive,
    Reference,
    Null,
    End,
    Library,
    ShortNullRun,
    NullRun,
    PrimitiveArray,
    ObjectArray,
    StringArray,
};

enum class MemberKind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
};

/// How a number or a flag is written; nothing for every other type.
std::optional<Primitive> primitiveOf(const StoredType& type);

struct Reference {
    int id;
};
/// A null, or a primitive of a kind that no record has, is the first alternative.
using Value = std::variant<std::monostate, bool, std::int64_t, float, Reference>;

struct Class {
    std::string name;
    std::vector<std::string> memberNames;
    /// Set for a member whose value is written bare, without a tag.
    std::vector<std::optional<Primitive>> bareTypes;
};

/// An object (it has a class), a string (it has a text) or an array.
struct Node {
    std::shared_ptr<const Class> type;
    std::optional<std::string> text;
    std::vector<Value> values;
};

struct Graph {
    int rootId = 0;
    std::unordered_map<int, Node> nodes;
};

/// Tells the bare members of a class that the stream describes by names alone.
using BareTypeLookup = std::function<std::optional<Primitive>(const std::string& type, const std::string& member)>;

/// A StorageError for a malformed stream, and for one too large or too deep to be the game's.
Graph parse(std::string_view bytes, const BareTypeLookup& lookUpBareType);

} // namespace dustmark::nrbf
