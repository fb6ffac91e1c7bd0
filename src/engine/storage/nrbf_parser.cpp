/*
 * Reads an MS-NRBF stream front to back into a Graph of nodes keyed by id, without building any
 * record. After the header, run reads top-level records until the end tag; readNode enters each
 * object, string or array in the graph, and its values go through readValue, which calls readNode
 * again for one written in place. Each read goes through take, which checks the bytes left, while
 * spend and the depth bound what a small stream can demand. Whatever breaks a rule ends the parse
 * with a StorageError.
 */
#include "engine/storage/files.h"
#include "engine/storage/nrbf_graph.h"

#include <bit>
#include <cstring>

namespace dustmark::nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied from the stream as they are");

// A real save has a few thousand values and nests four deep.
constexpr int mostValues = 200'000;
// Also spent from the budget of values, in readClass.
constexpr int mostMembers = 1'000;
// Bounds the recursion of readNode, and also the number of dimensions of an array.
constexpr int deepestNesting = 32;

void require(bool holds, const char* complaint) {
    if (!holds)
        throw StorageError(complaint);
}

class Parser {
public:
    Parser(std::string_view bytes, const BareTypeLookup& lookUp) : _rest(bytes), _lookUpBareType(lookUp) {}

    // Can run only once, as it moves the graph out. A stream without an end tag fails in take, and
    // bytes after that tag are not looked at.
    Graph run() {
        require(read<Tag>() == Tag::Header, "not an MS-NRBF stream");
        // Kept as read, since no node exists yet to match it with.
        _graph.rootId = read<int>();
        read<int>(); // the id of a remote call's headers
        // The two parts of the version, major first; `&&` keeps the reads in that order.
        require(read<int>() == 1 && read<int>() == 0, "an unknown version of the format");
        for (Tag tag = nextTag(); tag != Tag::End; tag = nextTag())
            readNode(tag, 0);
        return std::move(_graph);
    }

private:
    // In the order of the format's numbers. The shapes with lower bounds come last, which
    // readBinaryArray relies on.
    enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

    // The view points into the caller's bytes, so these must outlive the parse; what is kept in
    // the graph is copied.
    std::string_view take(std::size_t size) {
        require(size <= _rest.size(), "the stream ends too early");
        const std::string_view bytes = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return bytes;
    }

    template <class T>
    T read() {
        T value;
        // Copied, because a number may start at any byte of the stream and need not be aligned.
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

    // Negative counts are refused here, so the callers may turn the result into an unsigned size.
    int readCount(int most) {
        const int count = read<int>();
        require(count >= 0 && count <= most, "a count is out of range");
        return count;
    }

    // The length comes in groups of seven bits, lowest first, and a set top bit means that another
    // byte follows. AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
    std::string readText() {
        std::uint64_t size = 0;
        for (int shift = 0;; shift += 7) {
            // Allows five bytes at most. These hold up to 35 bits, so the size is kept in 64.
            require(shift <= 28, "a text's length is malformed");
            const auto byte = read<std::uint8_t>();
            size |= std::uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80)
                return std::string{take(size)};
        }
    }

    /// Library records may stand before any other, and no name in them matters.
    Tag nextTag() {
        Tag tag = read<Tag>();
        for (; tag == Tag::Library; tag = read<Tag>()) {
            read<int>();
            readText();
        }
        return tag;
    }

    // Called before the values are read, so that a huge count is refused before memory is filled
    // for it. The budget is shared by the whole stream, as many arrays may each be within their
    // own limit.
    void spend(int values) {
        _valuesLeft -= values;
        require(_valuesLeft >= 0, "the stream holds too many values");
    }

    Value readPrimitive(Primitive type) {
        switch (type) {
        case Primitive::Boolean: return read<std::uint8_t>() != 0;
        case Primitive::Byte: return std::int64_t{read<std::uint8_t>()};
        case Primitive::SByte: return std::int64_t{read<std::int8_t>()};
        case Primitive::Int16: return std::int64_t{read<std::int16_t>()};
        case Primitive::UInt16: return std::int64_t{read<std::uint16_t>()};
        case Primitive::Int32: return std::int64_t{read<std::int32_t>()};
        case Primitive::UInt32: return std::int64_t{read<std::uint32_t>()};
        case Primitive::Int64: return read<std::int64_t>();
        case Primitive::Single: return read<float>();
        // No record has these kinds, so their bytes are skipped and the value stays empty; the
        // skipping must be exact, or all that follows would be misread.
        case Primitive::Double:
        case Primitive::TimeSpan:
        case Primitive::DateTime:
        case Primitive::UInt64: take(8); return {};
        case Primitive::Decimal: readText(); return {};
        // A character is in UTF-8, whose first byte tells the length by its leading ones: 0xE2 has
        // three, so two more bytes follow. An ASCII byte has none, and the maximum turns -1 into
        // 0.
        case Primitive::Char: take(std::max(std::countl_one(read<std::uint8_t>()) - 1, 0)); return {};
        }
        throw StorageError("an unknown primitive type");
    }

    /// Reads what follows a member's kind, and gives the type of a bare member.
    std::optional<Primitive> readTypeDetails(MemberKind kind) {
        require(kind <= MemberKind::PrimitiveArray, "an unknown kind of member");
        if (kind == MemberKind::Primitive)
            return read<Primitive>();
        if (kind == MemberKind::PrimitiveArray)
            read<Primitive>();
        if (kind == MemberKind::SystemClass || kind == MemberKind::Class)
            readText();
        if (kind == MemberKind::Class)
            read<int>(); // its library
        return std::nullopt;
    }

    // Reads the name, the members' names, their types and the library, in the stream's order.
    // Afterwards bareTypes has one entry for each member, which readMembers counts on.
    std::shared_ptr<const Class> readClass(Tag tag) {
        Class type{.name = readText()};
        const int count = readCount(mostMembers);
        spend(count);
        for (int i = 0; i < count; ++i)
            type.memberNames.push_back(readText());
        if (tag == Tag::ClassWithMembersAndTypes || tag == Tag::SystemClassWithMembersAndTypes) {
            // The kinds stand together in one block, and the details of all members follow it. The
            // block is taken once, before the loop, so readTypeDetails continues behind it.
            for (const char kind : take(count))
                type.bareTypes.push_back(readTypeDetails(static_cast<MemberKind>(kind)));
        } else {
            for (const std::string& member : type.memberNames)
                type.bareTypes.push_back(_lookUpBareType(type.name, member));
        }
        if (tag == Tag::ClassWithMembersAndTypes || tag == Tag::ClassWithMembers)
            read<int>(); // its library
        return std::make_shared<const Class>(std::move(type));
    }

    // The id is that of an earlier object, whose class is shared and not copied. A string, an
    // array or the new object itself has no class yet and is refused.
    std::shared_ptr<const Class> readEarlierClass() {
        const auto earlier = _graph.nodes.find(read<int>());
        require(earlier != _graph.nodes.end() && earlier->second.type, "an object's class is not described");
        return earlier->second.type;
    }

    /// Appends one value, or a run of nulls that must stay within `count`.
    void readValue(std::vector<Value>& values, std::size_t count, std::optional<Primitive> bareType, int depth) {
        if (bareType) {
            values.push_back(readPrimitive(*bareType));
            return;
        }
        switch (const Tag tag = nextTag()) {
        case Tag::Null: values.emplace_back(); break;
        // Not looked up, since the node may come later in the stream.
        case Tag::Reference: values.push_back(Reference{read<int>()}); break;
        case Tag::TypedPrimitive: values.push_back(readPrimitive(read<Primitive>())); break;
        case Tag::ShortNullRun:
        case Tag::NullRun: {
            // The short form has its length in one byte, the long one in an int.
            const std::size_t run = tag == Tag::NullRun ? readCount(mostValues) : read<std::uint8_t>();
            require(values.size() + run <= count, "a run of nulls is too long");
            values.resize(values.size() + run);
            break;
        }
        default: values.push_back(readNode(tag, depth + 1));
        }
    }

    void readMembers(Node& node, int depth) {
        const auto& bareTypes = node.type->bareTypes;
        spend(static_cast<int>(bareTypes.size()));
        // Goes by the number of values and not by a counter, because one run of nulls can fill
        // several members.
        while (node.values.size() < bareTypes.size())
            readValue(node.values, bareTypes.size(), bareTypes[node.values.size()], depth);
    }

    void readItems(Node& node, int count, std::optional<Primitive> bareType, int depth) {
        spend(count);
        while (std::ssize(node.values) < count)
            readValue(node.values, count, bareType, depth);
    }

    void readBinaryArray(Node& node, int depth) {
        const auto shape = read<ArrayShape>();
        require(shape <= ArrayShape::RectangularOffset, "an unknown shape of array");
        const int rank = readCount(deepestNesting);
        std::int64_t count = 1;
        for (int i = 0; i < rank; ++i) {
            // Checked after each dimension: two of 200000 give 40000000000, which still fits in 64
            // bits but would not in an int.
            count *= readCount(mostValues);
            require(count <= mostValues, "an array is too large");
        }
        if (shape >= ArrayShape::SingleOffset)
            take(rank * sizeof(int)); // the lower bounds
        // Several dimensions are read as one flat row of items, in the stream's order.
        readItems(node, static_cast<int>(count), readTypeDetails(read<MemberKind>()), depth);
    }

    // The id comes first in each of these records. An object written in place is given back as a
    // reference, so it looks the same as one written elsewhere.
    Reference readNode(Tag tag, int depth) {
        require(depth <= deepestNesting, "the stream is nested too deeply");
        spend(1);
        const int id = read<int>();
        const auto [entry, isNew] = _graph.nodes.try_emplace(id);
        require(isNew, "an id is used twice");
        // A reference into an unordered_map stays valid while nested nodes are added, which an
        // iterator might not.
        Node& node = entry->second;
        switch (tag) {
        case Tag::ClassWithId:
        case Tag::SystemClassWithMembers:
        case Tag::ClassWithMembers:
        case Tag::SystemClassWithMembersAndTypes:
        case Tag::ClassWithMembersAndTypes:
            // Set before the members are read, so that an object nested in them can already refer
            // to this class by id.
            node.type = tag == Tag::ClassWithId ? readEarlierClass() : readClass(tag);
            readMembers(node, depth);
            break;
        case Tag::String: node.text = readText(); break;
        case Tag::BinaryArray: readBinaryArray(node, depth); break;
        case Tag::PrimitiveArray: {
            // Read in a statement of its own, because the count comes before the type in the
            // stream and the order of a call's arguments is not fixed.
            const int count = readCount(mostValues);
            readItems(node, count, read<Primitive>(), depth);
            break;
        }
        case Tag::ObjectArray:
        case Tag::StringArray: readItems(node, readCount(mostValues), std::nullopt, depth); break;
        default: throw StorageError("an unknown or misplaced record");
        }
        return {id};
    }

    std::string_view _rest;
    // Only a reference, so the function has to live as long as the parser.
    const BareTypeLookup& _lookUpBareType;
    Graph _graph;
    int _valuesLeft = mostValues;
};

} // namespace

Graph parse(std::string_view bytes, const BareTypeLookup& lookUpBareType) {
    return Parser{bytes, lookUpBareType}.run();
}

} // namespace dustmark::nrbf
