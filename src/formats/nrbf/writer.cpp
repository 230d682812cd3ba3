/*
 * Serialises an object graph into one binary stream. `write` checks the limits, lets a single-use
 * writer fill a growing byte buffer, and checks the finished size. The writer gives the root an
 * id, queues it, and works through the queue; writing an object may queue further arrays and
 * instances, while a new string is written on the spot. Ids come from one counter and are handed
 * out before the object's record is written, so shared objects and cycles become references to an
 * id instead of repeated records.
 */
#include "formats/nrbf/writer.h"

#include "formats/nrbf/wire.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace nrbf {
namespace {

using wire::BinaryType;
using wire::RecordType;

/// Appends numbers and strings to the stream.
class Output {
public:
    explicit Output(std::size_t expectedSize) : bytes_(expectedSize, '\0') {}

    // Writes the arguments from left to right, each in as many bytes as its type has. The
    // argument's type therefore decides the layout, and a wrong integer width would shift
    // everything after it.
    template <typename... T>
    void put(T... numbers) {
        (putOne(numbers), ...);
    }

    void string(std::string_view text) {
        if (utf8::is_valid(text.begin(), text.end())) {
            validString(text);
            return;
        }
        // One broken name must not cost the whole stream.
        std::string mended;
        // Each turn copies the good text before the bad byte, adds U+FFFD and continues one byte
        // later. "a", FF, "b" becomes "a", U+FFFD, "b"; a character cut off after two of its three
        // bytes yields two replacements.
        for (auto bad = text.begin(); (bad = utf8::find_invalid(text.begin(), text.end())) != text.end();) {
            mended.append(text.begin(), bad).append("\uFFFD");
            text = {bad + 1, text.end()};
        }
        validString(mended.append(text));
    }

    // The buffer is usually longer than what was written, so the unused tail is cut off before it
    // is handed over.
    std::string finish() && {
        bytes_.resize(size_);
        return std::move(bytes_);
    }

private:
    void validString(std::string_view text) {
        std::size_t length = text.size();
        // The length goes out in groups of bits, lowest first, with a flag on every byte but the
        // last. At the format's seven bits a byte, 300 becomes AC 02, and a length below 128 takes
        // one byte.
        for (; length >= wire::lengthContinues; length >>= wire::lengthBitsPerByte) {
            put(static_cast<std::uint8_t>(length | wire::lengthContinues));
        }
        put(static_cast<std::uint8_t>(length));
        // An empty view may hold a null pointer, which `memcpy` must not be given even for zero
        // bytes.
        if (!text.empty()) {
            append(text.data(), text.size());
        }
    }

    // Grown by hand so that writing a number compiles to a test and a store.
    template <typename T>
    void putOne(T number) {
        makeRoom(sizeof number);
        std::memcpy(bytes_.data() + size_, &number, sizeof number);
        size_ += sizeof number;
    }

    void append(const void* data, std::size_t size) {
        makeRoom(size);
        std::memcpy(bytes_.data() + size_, data, size);
        size_ += size;
    }

    void makeRoom(std::size_t size) {
        // `size_` never exceeds the buffer's size, so this subtraction cannot wrap, whereas adding
        // `size` to `size_` could.
        if (size > bytes_.size() - size_) [[unlikely]] {
            grow(size);
        }
    }

    // Doubling what is needed, not what exists, works from an empty buffer too: with 100 bytes
    // written and 8 wanted, the buffer becomes 216 long.
    [[gnu::noinline]] void grow(std::size_t size) { bytes_.resize(2 * (size_ + size)); }

    std::string bytes_;
    std::size_t size_ = 0;
};

// The type must be in the table, because the search result is dereferenced without a check.
// Callers ask `isPrimitive` first.
std::uint8_t primitiveCode(Type type) {
    return std::ranges::find(wire::primitiveCodes, type, &std::pair<Type, std::uint8_t>::first)->second;
}

/// The type of a value that is neither null nor a reference; `Type::object` for those.
Type primitiveTypeOf(const Value& value) {
    // Indexed by the variant's alternative, so the order here must follow that of `Value`. A
    // change to the alternatives needs the same change here.
    constexpr std::array<Type, std::variant_size_v<Value>> byAlternative{
        Type::object, Type::boolean, Type::int32, Type::int64, Type::float32, Type::float64, Type::object};
    return byAlternative[value.index()];
}

BinaryType binaryTypeOf(Type type) {
    if (wire::isPrimitive(type)) {
        return BinaryType::primitive;
    }
    return type == Type::string ? BinaryType::string : BinaryType::object;
}

/// A little more than the stream usually takes, so that its buffer need not grow.
std::size_t expectedSize(const Graph& graph) {
    // An estimate, not a bound: class descriptions and the library name are left out, and the
    // buffer grows if it falls short. A string of five bytes counts as 14, an instance with two
    // values as 21.
    constexpr std::size_t bytesPerObject = 9;
    constexpr std::size_t bytesPerValue = 6;
    std::size_t size = 0;
    for (const Object& object : graph.objects()) {
        size += bytesPerObject + object.text.size() + object.valueCount * bytesPerValue;
    }
    return size;
}

/// Writes breadth first: a string stands where it is first used, and arrays and instances follow one after another.
class Writer {
public:
    explicit Writer(const Graph& graph)
        : graph_(graph), out_(expectedSize(graph)), objectIds_(graph.objects().size(), noId),
          firstInstanceIds_(graph.classes().size(), noId) {}

    std::string writeStream(std::string_view libraryName) && {
        constexpr std::int32_t noHeaders = -1;
        // The arguments are evaluated before anything is written, so the root is already queued,
        // with id 1, when the header names it. The library then takes id 2.
        out_.put(RecordType::streamHeader, enqueue(graph_.root), noHeaders, wire::majorVersion, wire::minorVersion);
        libraryId_ = ++lastId_;
        out_.put(RecordType::library, libraryId_);
        out_.string(libraryName);
        // By index, since writing an object queues those that it refers to.
        for (std::size_t next = 0; next < queue_.size(); ++next) { // NOLINT(modernize-loop-convert)
            writeObject(queue_[next]);
        }
        out_.put(RecordType::messageEnd);
        return std::move(out_).finish();
    }

private:
    static constexpr std::int32_t noId = 0;

    // Call this once for an object that has no id yet; a second call would write it twice under
    // different ids.
    std::int32_t enqueue(Reference reference) {
        queue_.push_back(reference);
        return objectIds_[reference.index] = ++lastId_;
    }

    void writeObject(Reference reference) {
        const Object& object = graph_.object(reference);
        const std::int32_t id = objectIds_[reference.index];
        switch (object.kind) {
        case Object::Kind::string:
            return writeString(object, id);
        case Object::Kind::array:
            return writeArray(object, id);
        case Object::Kind::instance:
            return writeInstance(object, id);
        }
    }

    void writeString(const Object& string, std::int32_t id) {
        out_.put(RecordType::objectString, id);
        out_.string(string.text);
    }

    void writeArray(const Object& array, std::int32_t id) {
        const Type type = array.elementType;
        if (wire::isPrimitive(type)) {
            out_.put(RecordType::arraySinglePrimitive, id, array.valueCount, primitiveCode(type));
        } else {
            const auto record = type == Type::string ? RecordType::arraySingleString : RecordType::arraySingleObject;
            out_.put(record, id, array.valueCount);
        }
        for (const Value& element : graph_.values(array)) {
            writeValue(element, type);
        }
    }

    void writeInstance(const Object& instance, std::int32_t id) {
        const Class& description = graph_.classOf(instance);
        // Both id tables get their full size in the constructor, so references into them stay
        // valid while ids are assigned.
        std::int32_t& firstInstanceId = firstInstanceIds_[static_cast<std::size_t>(instance.classId)];
        if (firstInstanceId == noId) {
            firstInstanceId = id;
            out_.put(RecordType::classWithMembersAndTypes, id);
            writeClass(description);
        } else {
            // The record named here is already in the stream, since instances are written one at a
            // time and never nested.
            out_.put(RecordType::classWithId, id, firstInstanceId);
        }
        const std::span<const Value> values = graph_.values(instance);
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Values and members are matched by position, so an instance must not have more values
            // than its class has members.
            writeValue(values[i], description.members[i].type);
        }
    }

    void writeClass(const Class& description) {
        out_.string(description.name);
        // The cast fixes the count at four bytes; `size()` itself would go out in the width of
        // `std::size_t`.
        out_.put(static_cast<std::int32_t>(description.members.size()));
        for (const Member& member : description.members) {
            out_.string(member.name);
        }
        // The format wants all names, then all kinds, then the extra details, hence separate
        // loops. For an int32 and a string member, the last loop writes one code, for the int32,
        // as strings and objects need none.
        for (const Member& member : description.members) {
            out_.put(binaryTypeOf(member.type));
        }
        for (const Member& member : description.members) {
            if (wire::isPrimitive(member.type)) {
                out_.put(primitiveCode(member.type));
            }
        }
        out_.put(libraryId_);
    }

    // A slot declared primitive holds the bare number, so null or a reference there is an error.
    // Other slots begin with a record that tells what follows, which lets an object slot hold a
    // number along with its type code.
    void writeValue(const Value& value, Type declared) {
        const Type actual = primitiveTypeOf(value);
        if (wire::isPrimitive(declared)) {
            if (actual != declared) {
                throw Error("a value is not of its declared type");
            }
            writePrimitive(value);
        } else if (wire::isPrimitive(actual)) {
            out_.put(RecordType::memberPrimitiveTyped, primitiveCode(actual));
            writePrimitive(value);
        } else if (const auto* reference = std::get_if<Reference>(&value)) {
            writeReference(*reference);
        } else {
            out_.put(RecordType::objectNull);
        }
    }

    void writePrimitive(const Value& value) {
        std::visit(
            [this]<typename T>(T number) {
                // `visit` needs this to compile for every alternative, including those that are no
                // numbers. Callers have ruled those out by now.
                if constexpr (std::is_arithmetic_v<T>) {
                    out_.put(number);
                }
            },
            value);
    }

    void writeReference(Reference reference) {
        std::int32_t& id = objectIds_[reference.index];
        if (id != noId) {
            out_.put(RecordType::memberReference, id);
        } else if (const Object& object = graph_.object(reference); object.kind == Object::Kind::string) {
            // The id is set before the string is written in place, so later uses of the same
            // string become references.
            id = ++lastId_;
            writeString(object, id);
        } else {
            // The reference may precede its target: the id is fixed now, and the record follows
            // when the queue gets there.
            out_.put(RecordType::memberReference, enqueue(reference));
        }
    }

    const Graph& graph_;
    Output out_;
    std::vector<std::int32_t> objectIds_;
    std::vector<std::int32_t> firstInstanceIds_; ///< By class. Later instances borrow the first one's description.
    std::vector<Reference> queue_;
    // Objects and the library draw from this one counter, so no two share an id, and none gets
    // `noId`.
    std::int32_t lastId_ = noId;
    std::int32_t libraryId_ = noId;
};

} // namespace

std::string write(const Graph& graph, std::string_view libraryName, const Limits& limits) {
    Limits inGraph = limits; // The stream names the library as well.
    // Capped so that the unsigned limit stops at zero: a limit of 10 with a name of 12 bytes
    // leaves 0 instead of wrapping to a huge number.
    inGraph.textBytes -= std::min(limits.textBytes, libraryName.size());
    checkLimits(graph, inGraph);
    std::string bytes = Writer(graph).writeStream(libraryName);
    checkShape(graph, bytes.size(), limits);
    return bytes;
}

} // namespace nrbf
