/*
 * Checks the reader and writer of object graphs against streams put together byte by byte. The
 * helpers at the top each return the bytes of one piece, and stream() sets a test's records
 * between the header and the end record. One example, carts, is written, read, cut short and
 * measured against exact limits, so a change to it reaches several tests. Others feed in records
 * that must be refused and match a part of the error's text.
 */
#include "formats/nrbf/reader.h"
#include "formats/nrbf/writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace std::string_literals;
using nrbf::Graph;
using nrbf::Reference;
using nrbf::Type;
using nrbf::Value;
using testing::ElementsAre;

// Streams are spelled out here from the published format, so that reader and writer cannot share a mistake.

std::string int32(std::int32_t number) {
    // The shifts work on the unsigned bits, lowest byte first: 300 becomes 2C 01 00 00, and -2
    // becomes FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(number);
    return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
            static_cast<char>(bits >> 24)};
}

// The length is a single byte here, which holds only for texts of up to 127 bytes. It counts
// bytes, not characters: 驴车 has a length of 6.
std::string text(const std::string& shortText) {
    return static_cast<char>(shortText.size()) + shortText;
}

std::string stream(const std::string& records) {
    // The s suffix keeps the leading zero byte, at which a plain literal would end. The number
    // after it is the root's id, so the records have to define an object 1.
    return "\x00"s + int32(1) + int32(-1) + int32(1) + int32(0) + records + "\x0B";
}

std::string objectArray(int id, int length) {
    return "\x10" + int32(id) + int32(length);
}

std::string referenceTo(int id) {
    return "\x09" + int32(id);
}

/// Arrays 1 to `length`, each holding the next one `width` times.
std::string chain(int length, int width) {
    // The last array comes first and is empty, so that each reference points back to an array
    // already written. chain(3, 2) gives an empty array 3, then array 2 with two references to 3,
    // then array 1 with two to 2.
    std::string records = objectArray(length, 0);
    for (int id = length - 1; id >= 1; --id) {
        records += objectArray(id, width);
        for (int i = 0; i < width; ++i) {
            records += referenceTo(id + 1);
        }
    }
    return records;
}

/// Two carts, the first towing the second, which share their name.
const std::string carts =
    stream("\x0C" + int32(2) + text("Lib") +                                                          // library
           "\x05" + int32(1) + text("Cart") + int32(3) + text("load") + text("name") + text("tows") + // class
           "\x00\x01\x02\x08"s + int32(2) +                                       // member types, library
           int32(7) + "\x06" + int32(3) + text("驴车") + referenceTo(4) +         // first cart
           objectArray(4, 3) + "\x08\x01\x01" + referenceTo(5) + referenceTo(6) + // true, cart, ints
           "\x01" + int32(5) + int32(1) + int32(-2) + referenceTo(3) + "\x0A" +   // second cart
           "\x0F" + int32(6) + int32(1) + "\x08" + int32(300));

std::span<const Value> valuesOf(const Graph& graph, const Value& reference) {
    // std::get throws if the value is no reference, which fails the test at once. The span owns
    // nothing, so the graph must outlive it.
    return graph.values(graph.object(std::get<Reference>(reference)));
}

TEST(Nrbf, WritesThePublishedRecords) {
    Graph graph;
    const auto cart = graph.addClass({"Cart", {{"load", Type::int32}, {"name", Type::string}, {"tows", Type::object}}});
    // Sets values by position and leaves the rest unset. The towed cart gets two of its three
    // members, and its tows has to come out as the null record in carts.
    const auto fill = [&](Reference owner, std::vector<Value> values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            graph.set(owner, i, values[i]);
        }
        return owner;
    };
    // The objects are added in another order than their ids in carts, where the root is 1, the
    // name 3 and the train 4. The writer therefore has to number them from the root, not by when
    // they were added.
    const Reference name = graph.addString("驴车");
    const Reference towed = fill(graph.addInstance(cart), {-2, name});
    const Reference ints = fill(graph.addArray(Type::int32, 1), {300});
    const Reference train = fill(graph.addArray(Type::object, 3), {true, towed, ints});
    graph.root = fill(graph.addInstance(cart), {7, name, train});

    EXPECT_EQ(nrbf::write(graph, "Lib"), carts);
}

TEST(Nrbf, ReadsThePublishedRecords) {
    const Graph graph = nrbf::read(carts);

    const auto first = valuesOf(graph, graph.root);
    EXPECT_EQ(graph.classOf(graph.object(graph.root)).name, "Cart");
    EXPECT_EQ(first[0], Value(7));
    EXPECT_EQ(graph.object(std::get<Reference>(first[1])).text, "驴车");
    const auto train = valuesOf(graph, first[2]);
    EXPECT_EQ(train[0], Value(true));
    // Comparing with first[1] shows that both carts still refer to one name object, not to two
    // equal texts.
    EXPECT_THAT(valuesOf(graph, train[1]), ElementsAre(Value(-2), first[1], Value()));
    EXPECT_THAT(valuesOf(graph, train[2]), ElementsAre(Value(300)));
}

TEST(Nrbf, ReadsNullRunsAndNestedInstancesThatOtherWritersUse) {
    const std::string point = "\x04" + int32(-5) + text("Point") + int32(1) + text("x") + "\x00\x08"s + int32(9);
    // The six elements are a run of two nulls, the point in place, and a run of three nulls, which
    // puts the point at index 2 and leaves five nulls.
    const std::string bytes = stream(objectArray(1, 6) + "\x0D\x02" + point + "\x0E" + int32(3));
    const Graph graph = nrbf::read(bytes);

    const auto elements = valuesOf(graph, graph.root);
    EXPECT_EQ(std::ranges::count(elements, Value()), 5);
    EXPECT_THAT(valuesOf(graph, elements[2]), ElementsAre(Value(9)));
}

TEST(Nrbf, TextsOfEveryLengthFormComeBackAndBrokenOnesAreMended) {
    const auto roundTrip = [](const std::string& content) {
        Graph graph;
        graph.root = graph.addString(content);
        const std::string bytes = nrbf::write(graph, "Lib");
        const Graph back = nrbf::read(bytes);
        return std::string(back.object(back.root).text);
    };
    // Each byte of a length carries seven bits, so 127 is the last length of one byte, 128 and
    // 16383 are the first and last of two, and 16384 needs three.
    for (const std::size_t length : {0, 127, 128, 16383, 16384}) {
        EXPECT_EQ(roundTrip(std::string(length, 'x')), std::string(length, 'x'));
    }
    // E5 opens a sequence of three bytes that never continues. The reader refuses broken UTF-8, so
    // the text has to be mended before it is read.
    EXPECT_EQ(roundTrip("王\xE5"), "王\uFFFD");
}

TEST(Nrbf, RefusesAStreamCutShortAtAnyLength) {
    // The longest cut drops only the end record, so a stream with all its objects but no end is
    // refused too.
    for (std::size_t length = 0; length < carts.size(); ++length) {
        EXPECT_THROW(nrbf::read(carts.substr(0, length)), nrbf::Error) << length;
    }
}

TEST(Nrbf, RefusesHostileStreams) {
    constexpr int huge = std::numeric_limits<int>::max();
    std::string nestedInPlace;
    // Each array's only element is the next array itself, so this nests without any reference,
    // unlike chain().
    for (int id = 1; id < 100'000; ++id) {
        nestedInPlace += objectArray(id, 1);
    }
    // Each case pairs records with a part of the expected message. Several claim far more than
    // they hold: the first is 14 bytes for 2^31-1 values, and chain(60, 2) takes about 1,100 bytes
    // but unfolds to 2^59 paths.
    const std::pair<std::string, const char*> cases[] = {
        {objectArray(1, huge) + "\x0E" + int32(huge), "more values"},
        {objectArray(1, -1), "negative count"},
        {"\x05" + int32(1) + text("A") + int32(huge), "cut short"},
        {"\x06" + int32(1) + "\xFF\xFF\xFF\xFF\x07", "cut short"},
        {"\x06" + int32(1) + "\x80\x80\x80\x80\x80\x01", "string length"},
        {"\x06" + int32(1) + text("\xFF"), "UTF-8"},
        {objectArray(huge, 0), "id out of range"},
        {objectArray(1, 0) + objectArray(1, 0), "used twice"},
        {objectArray(2, 0), "does not hold"},
        {objectArray(1, 1) + referenceTo(9), "does not hold"},
        {objectArray(1, 0) + "\x01" + int32(2) + int32(1), "class"},
        {objectArray(1, 1) + "\x0D\x02", "run of nulls"},
        {objectArray(1, 1) + referenceTo(2) + objectArray(2, 1) + referenceTo(1), "circular"},
        {chain(nrbf::maxDepth + 1, 1), "too deeply"},
        {nestedInPlace, "too deeply"},
        {chain(60, 2), "proportion"},
        {"\x15" + int32(1), "record type"},
        {objectArray(1, 0) + "\x0B", "after the end"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { nrbf::read(stream(refused.first)); },
                    testing::ThrowsMessage<nrbf::Error>(testing::HasSubstr(refused.second)));
    }
    // The deepest chain allowed still reads, which pins the bound from both sides.
    EXPECT_NO_THROW(nrbf::read(stream(chain(nrbf::maxDepth, 1))));
}

// The counts come from carts: 5 objects are two carts, two arrays and the name; 10 values are 3 +
// 3 + 3 + 1; 25 bytes of text are 3 for Lib, 4 for Cart, 12 for the member names and 6 for the
// shared name, counted once.
TEST(Nrbf, BelievesNoMoreThanItsLimits) {
    // The carts hold exactly this much, and a stream that holds one more of a kind is refused, read or written.
    const nrbf::Limits exact{.classes = 1,
                             .membersPerClass = 3,
                             .arrayLength = 3,
                             .objects = 5,
                             .values = 10,
                             .textBytes = 25,
                             .unfoldedBytes = 332};
    EXPECT_NO_THROW(nrbf::write(nrbf::read(carts, exact), "Lib", exact));
    const std::pair<std::size_t nrbf::Limits::*, const char*> cases[] = {
        {&nrbf::Limits::classes, "too many classes"}, {&nrbf::Limits::membersPerClass, "too many members"},
        {&nrbf::Limits::arrayLength, "too long"},     {&nrbf::Limits::objects, "too many objects"},
        {&nrbf::Limits::values, "too many values"},   {&nrbf::Limits::textBytes, "too much text"},
        {&nrbf::Limits::unfoldedBytes, "proportion"},
    };
    // Read under the default limits, so that in the loop below only the writer meets the tight
    // one.
    const Graph graph = nrbf::read(carts);
    for (const auto& [limit, refusal] : cases) {
        // A fresh copy each time, so that just one limit is one too low and the message can only
        // come from that one.
        nrbf::Limits tight = exact;
        --(tight.*limit);
        EXPECT_THAT([&] { nrbf::read(carts, tight); },
                    testing::ThrowsMessage<nrbf::Error>(testing::HasSubstr(refusal)));
        EXPECT_THAT([&] { nrbf::write(graph, "Lib", tight); },
                    testing::ThrowsMessage<nrbf::Error>(testing::HasSubstr(refusal)));
    }
}

TEST(Nrbf, DoesNotWriteWhatItCouldNotReadBack) {
    Graph graph;
    graph.root = graph.addArray(Type::object, 1);
    // An array that holds itself has no end when followed from the root.
    graph.set(graph.root, 0, graph.root);
    EXPECT_THROW(nrbf::write(graph, "Lib"), nrbf::Error);

    graph.root = graph.addArray(Type::int32, 1);
    // set() takes the float into an array of integers, so it is write() that has to find the
    // mismatch.
    graph.set(graph.root, 0, 1.5f);
    EXPECT_THROW(nrbf::write(graph, "Lib"), nrbf::Error);
}

} // namespace
