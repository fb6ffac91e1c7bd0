/*
 * Round trips and hand-built byte streams test the binary reader and writer, and the JSON mapping
 * beside them, on two small record types. Valid data goes through toNrbf and back through
 * fromNrbf. Odd or broken data is put together record by record: bytes lays down single values,
 * purseWith and listOf begin records, and stream closes them in between a header and an end
 * marker. What was read is compared as bytes, fields or JSON text, or a StorageError is expected.
 * Records refer to each other by id, so the numbers in the pieces have to agree.
 */
#include "engine/storage/nrbf.h"

#include "engine/storage/fields.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/nrbf_graph.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>

namespace dustmark {
namespace {

using nrbf::MemberKind;
using nrbf::Primitive;
using nrbf::Tag;

enum class Metal { iron, gold };

// An enum cannot hold a static member as the records do, so a free overload describes it; the
// unnamed argument merely selects the overload.
const StoredType& storedType(Metal) {
    static const StoredType type = enumType("Coin+Metal", {"iron", "gold"});
    return type;
}

struct Coin {
    int worth = 0;
    Metal metal = Metal::iron;
    std::string motto;

    static const StoredType& storedType() {
        static const StoredType type =
            recordType("Coin", {STORED(Coin, worth), STORED(Coin, metal), STORED(Coin, motto)});
        return type;
    }
};

struct Purse {
    float weight = 1.5f;
    std::vector<bool> pockets;
    std::vector<Coin> coins;
    std::shared_ptr<Coin> lucky, oldest;
    std::optional<FlagTable> marks;

    static const StoredType& storedType() {
        static const StoredType type =
            recordType("Purse", {STORED(Purse, weight), STORED(Purse, pockets), STORED(Purse, coins),
                                 STORED(Purse, lucky), STORED(Purse, oldest), STORED(Purse, marks)});
        return type;
    }
};

/// Numbers and tags as they lie in memory, and short texts after their length.
template <class... Parts>
std::string bytes(Parts... parts) {
    std::string all;
    // The type of an argument decides its width: 1 takes four bytes, 1875.0 eight and
    // std::uint8_t{6} one, so a literal of another type shifts whatever follows. A text gets a
    // single length byte, "Coin" becoming 4 and four letters, which holds only below 128
    // characters; longer ones need their length written by hand.
    const auto add = [&]<class Part>(Part part) {
        if constexpr (std::is_same_v<Part, const char*>)
            all += static_cast<char>(std::string_view{part}.size()) + std::string{part};
        else
            all.append(reinterpret_cast<const char*>(&part), sizeof part);
    };
    (add(parts), ...);
    return all;
}

std::string stream(const std::string& records) {
    // The first 1 names the root's id, which is why purseWith numbers its record 1, and library 99
    // is the one that the classes in the records refer to.
    return bytes(Tag::Header, 1, -1, 1, 0, Tag::Library, 99, "Any library") + records + bytes(Tag::End);
}

/// Begins a root whose one member follows as a tagged value.
std::string purseWith(const char* member) {
    return bytes(Tag::ClassWithMembersAndTypes, 1, "Purse", 1, member, MemberKind::Object, 99);
}

std::string listOf(int id, int itemsId, int size) {
    // The array with itemsId has to be added by the caller. Its length is independent of size, so
    // a list can have spare capacity or claim more than its array holds.
    return bytes(Tag::SystemClassWithMembers, id, "List", 2, "_items", "_size", Tag::Reference, itemsId, size);
}

std::string fullPurse() {
    // The values are picked to be easily lost: 0.1f has no exact binary form, 300 letters need a
    // length of more than one byte, the flags 9 and 2 are not in ascending order, and one coin is
    // held by two pointers.
    const auto shared = std::make_shared<Coin>(Coin{7, Metal::gold, std::string(300, 'x')});
    const Purse purse{0.1f,   {true, false}, {{1, Metal::gold, "é"}, {2}},
                      shared, shared,        FlagTable{{{9, true}, {2, false}}}};
    return toNrbf(Purse::storedType(), &purse, "Test");
}

TEST(Nrbf, KeepsValuesOrderAndSharing) {
    const auto purse = fromNrbf<Purse>(fullPurse());
    // Writing again what was read must give the same bytes, which covers the fields that the lines
    // below do not look at.
    EXPECT_EQ(toNrbf(Purse::storedType(), &purse, "Test"), fullPurse());
    // Comparing the pointers shows that both lead to one object and not to two equal ones.
    EXPECT_EQ(purse.lucky, purse.oldest);
    EXPECT_EQ(purse.lucky->motto.size(), 300u);
    EXPECT_EQ(purse.coins.at(0).metal, Metal::gold);
    EXPECT_EQ(purse.marks->entries, (std::vector<std::pair<int, bool>>{{9, true}, {2, false}}));
}

TEST(Nrbf, ReadsEncodingsThatItNeverWrites) {
    // Object 5 has the values "hi", 1875.0 and a boxed 20. The double must be read past although
    // Coin has no such field, or the worth after it would be taken from the wrong bytes.
    const std::string coinBeforeTheRoot = // members in another order, one unknown, one boxed
        bytes(Tag::ClassWithMembersAndTypes, 5, "Coin", 3, "motto", "minted", "worth", MemberKind::String,
              MemberKind::Primitive, MemberKind::Object, Primitive::Double, 99) +
        bytes(Tag::String, 6, "hi", 1875.0, Tag::TypedPrimitive, Primitive::Int32, 20);
    // The 400 slots are filled by three coins, a fourth reference and runs of 6 and 390 nulls.
    // Record 7 borrows the member list of record 5, so it gives a motto, a double and a null
    // worth, which is read as 0. Record 8 carries no member types: its 3 is a bare number that can
    // be understood only from the field it belongs to.
    const std::string slots = // a reference back, reused metadata in place, an untyped class, spare capacity
        bytes(Tag::ObjectArray, 3, 400, Tag::Reference, 5) +
        bytes(Tag::ClassWithId, 7, 5, Tag::Reference, 6, 0.0, Tag::Null) +
        bytes(Tag::Library, 98, "Late", Tag::ClassWithMembers, 8, "Coin", 2, "worth", "metal", 98, 3) +
        bytes(Tag::ClassWithMembers, -9, "Coin+Metal", 1, "value__", 98, 1) +
        bytes(Tag::Reference, 5, Tag::ShortNullRun, std::uint8_t{6}, Tag::NullRun, 390);

    // The list claims 3 of the 400 slots, so the fourth reference yields no coin. Fields that the
    // stream does not name keep their defaults, such as the weight of 1.5.
    const auto purse = fromNrbf<Purse>(stream(coinBeforeTheRoot + purseWith("coins") + listOf(2, 3, 3) + slots));
    EXPECT_EQ(toJsonText(purse), R"({"weight":1.5,"pockets":[],"coins":[{"worth":20,"metal":0,"motto":"hi"},)"
                                 R"({"worth":0,"metal":0,"motto":"hi"},{"worth":3,"metal":1,"motto":""}],)"
                                 R"("lucky":null,"oldest":null,"marks":null})");
}

TEST(Nrbf, RefusesHostileStreams) {
    std::string nested = purseWith("lucky");
    // Each record reuses the metadata of the root, whose one member is an object again, so each
    // lies inside the one before: 99,998 levels, enough to exhaust the stack of a reader that
    // recurses without a limit.
    for (int id = 2; id < 100'000; ++id)
        nested += bytes(Tag::ClassWithId, id, 1);
    // The slots refer to coin 4, which comes only after them. Coins are held by value, so a copy
    // for each of the 100,000 references to a one-megabyte motto would need about 100 gigabytes
    // from a small stream.
    std::string echoes = purseWith("coins") + listOf(2, 3, 100'000) + bytes(Tag::ObjectArray, 3, 100'000);
    for (int i = 0; i < 100'000; ++i)
        echoes += bytes(Tag::Reference, 4);
    // The length is written in groups of seven bits, lowest first: 0, 0 and 0x40 give 64 * 16384 =
    // 1048576, the 1 << 20 letters that follow.
    echoes += bytes(Tag::ClassWithMembers, 4, "Coin", 1, "motto", 99, Tag::String, 5) + "\x80\x80\x40" +
              std::string(1 << 20, 'x');

    // Every entry gets a valid header and end from stream, so the refusal must come from the
    // records themselves. The huge counts are backed by hardly any bytes, and must not be trusted
    // for an allocation or a loop.
    const std::pair<const char*, std::string> cases[]{
        {"another root", bytes(Tag::ClassWithMembers, 1, "Coin", 0, 99)},
        {"no root", ""},
        {"a dangling reference", purseWith("lucky") + bytes(Tag::Reference, 4)},
        {"a cycle", purseWith("lucky") + bytes(Tag::Reference, 1)},
        {"a wrong type", purseWith("weight") + bytes(Tag::String, 2, "heavy")},
        {"an id used twice", purseWith("lucky") + bytes(Tag::String, 1, "")},
        {"its own metadata", bytes(Tag::ClassWithId, 1, 1)},
        {"a huge array", purseWith("pockets") + bytes(Tag::PrimitiveArray, 2, INT32_MAX, Primitive::Boolean)},
        {"a negative count", purseWith("pockets") + bytes(Tag::PrimitiveArray, 2, -1, Primitive::Boolean)},
        {"a huge null run", purseWith("coins") + bytes(Tag::ObjectArray, 2, 4, Tag::NullRun, INT32_MAX)},
        {"a huge text", purseWith("lucky") + bytes(Tag::String, 2) + "\xFF\xFF\xFF\xFF\x07"},
        {"a list past its array", purseWith("coins") + listOf(2, 3, 2) + bytes(Tag::ObjectArray, 3, 1, Tag::Null)},
        {"deep nesting", nested},
        {"a megabyte referred to again and again", echoes},
    };
    for (const auto& [what, records] : cases)
        EXPECT_THROW(fromNrbf<Purse>(stream(records)), StorageError) << what;
}

TEST(Nrbf, SurvivesEveryTruncationAndFlippedBit) {
    const std::string whole = fullPurse();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Here at is the length of the prefix, from the empty text up to one byte short of the
        // whole.
        EXPECT_THROW(fromNrbf<Purse>(whole.substr(0, at)), StorageError) << at;
        for (int bit = 0; bit < 8; ++bit) {
            // A fresh copy keeps the damage to one bit per attempt.
            std::string damaged = whole;
            damaged[at] ^= static_cast<char>(1 << bit);
            try {
                fromNrbf<Purse>(damaged);
            } catch (const StorageError&) {
                // Refusing is fine, and so is reading another value; anything else is not.
            }
        }
    }
}

TEST(Nrbf, NeitherFormatReadsAListLongerThanAnyThatTheGameWrites) {
    // Lists of exactly the longest length must still pass in both formats; the loop below adds one
    // element to either list in turn.
    Purse purse{.pockets = std::vector<bool>(longestList), .coins = std::vector<Coin>(longestList)};
    EXPECT_EQ(toJsonText(fromNrbf<Purse>(toNrbf(Purse::storedType(), &purse, "Test"))), toJsonText(purse));
    EXPECT_EQ(toJsonText(fromJsonText<Purse>(toJsonText(purse))), toJsonText(purse));
    // The plus turns each lambda into a plain function pointer, without which the two would have
    // different types and could not share a list.
    for (const auto lengthen : {+[](Purse& longer) { longer.pockets.push_back(true); },
                                +[](Purse& longer) { longer.coins.emplace_back(); }}) {
        Purse longer = purse;
        lengthen(longer);
        EXPECT_THROW(fromNrbf<Purse>(toNrbf(Purse::storedType(), &longer, "Test")), StorageError);
        EXPECT_THROW(fromJsonText<Purse>(toJsonText(longer)), StorageError);
    }
}

TEST(JsonMapping, MatchesKeysByNameAndTellsWhereAMistakeIs) {
    // The unknown key is skipped, the missing ones leave the defaults, and an enum may be given by
    // name although it is written as a number.
    EXPECT_EQ(toJsonText(fromJsonText<Coin>(R"({"new": 1, "metal": "gold"})")), R"({"worth":0,"metal":1,"motto":""})");
    EXPECT_TRUE(toJsonText(Purse{0.1f}).starts_with(R"({"weight":0.1,)"));
    // In turn: a text that breaks off, a number beyond the range of int, and nesting far too deep.
    for (const std::string& text : {std::string{"{"}, std::string{R"({"worth": 1e10})"}, std::string(100'000, '[')})
        EXPECT_THROW(fromJsonText<Coin>(text), StorageError);
    try {
        fromJsonText<Purse>(R"({"coins": [{}, {"worth": 1.5}]})");
        FAIL();
    } catch (const StorageError& error) {
        // The path is built from the outside in, and [1] counts from zero, so it means the second
        // coin.
        EXPECT_STREQ(error.what(), "coins: [1]: worth: expected a whole number");
    }
}

TEST(JsonMapping, NoShapeOfTextTakesLongerThanItsLength) {
    // Such texts once took minutes: each object that ended looked through the list before it, and each key through
    // the keys of its object.
    std::string list = "[";
    std::string wide = "{";
    for (int i = 0; i < 300'000; ++i) {
        list += "{},";
        wide += fmt::format(R"("k{}":0,)", i);
    }
    // The closing bracket replaces the last comma, which leaves well-formed JSON; neither text can
    // be refused for its syntax.
    list.back() = ']';
    wide.back() = '}';
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(parseJson(list), StorageError);
    EXPECT_THROW(parseJson(wide), StorageError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // Brackets and colons within a string do not count as structure, nor does the escaped quote
    // end the string.
    EXPECT_EQ(parseJson(R"({"a": "[[[{{{\":::", "b": [[1]]})")["b"][0][0], 1);
}

} // namespace
} // namespace dustmark
