/*
 * Turns a stream into a graph in a single forward pass, then checks the graph's shape. Each object
 * is added to the graph, entered under its stream id and only then filled, which recurses for
 * objects written inside others. References stay marked stream ids until the end record, since
 * their targets may come later, and are then swapped for graph indexes. Budgets are charged along
 * the way, so an oversized claim stops the reading early.
 */
#include "formats/nrbf/reader.h"

#include "formats/nrbf/wire.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace nrbf {
namespace {

using wire::BinaryType;
using wire::RecordType;

/// Every value takes at least a byte of the stream, except in a run of nulls. This many more are let through for those.
constexpr std::size_t spareValues = 4096;

/// Rough sizes in a stream, so that the graph is reserved once. A text used again takes only a reference of five bytes.
constexpr std::size_t usualBytesPerObject = 32;
constexpr std::size_t usualBytesPerValue = 4;

/// Keeps the count of one kind below its limit.
class Budget {
public:
    Budget(std::size_t limit, const char* excess) : left_(limit), excess_(excess) {}

    // Comparing with what is left, rather than adding up a total, cannot overflow. With 10 allowed
    // and 7 claimed, a claim of 4 exceeds the 3 left and throws.
    void claim(std::size_t count) {
        if (count > left_) {
            throw Error(excess_);
        }
        left_ -= count;
    }

private:
    std::size_t left_;
    const char* excess_;
};

/// Takes numbers and strings off the front of the stream, never past its end.
class Input {
public:
    Input(std::string_view bytes, std::size_t maxTextBytes) : rest_(bytes), textBytes_(maxTextBytes, "too much text") {}

    std::size_t remaining() const { return rest_.size(); }

    template <typename T>
    T number() {
        // Copied because a number may start at any byte of the stream, aligned or not. An enum
        // read this way may hold a value without a name, so code that switches over one has to
        // expect that.
        T value;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t count() {
        const auto value = number<std::int32_t>();
        if (value < 0) {
            throw Error("negative count");
        }
        return static_cast<std::size_t>(value);
    }

    std::string_view string() {
        const std::uint64_t length = stringLength();
        // Claimed before the bytes are taken and validated, so text beyond the limit costs no
        // scan. The length can have 35 bits, hence the cap for a `std::size_t` of 32.
        textBytes_.claim(std::min<std::uint64_t>(length, std::numeric_limits<std::size_t>::max()));
        const std::string_view text = take(length);
        if (!utf8::is_valid(text.begin(), text.end())) {
            throw Error("a text is not UTF-8");
        }
        return text;
    }

private:
    // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Five bytes that all announce another one are
    // refused.
    std::uint64_t stringLength() {
        constexpr unsigned maxLengthBytes = 5;
        std::uint64_t length = 0;
        for (unsigned i = 0; i < maxLengthBytes; ++i) {
            const auto byte = number<std::uint8_t>();
            length |= std::uint64_t{byte & ~wire::lengthContinues} << (i * wire::lengthBitsPerByte);
            if ((byte & wire::lengthContinues) == 0) {
                return length;
            }
        }
        throw Error("malformed string length");
    }

    std::string_view take(std::uint64_t size) {
        if (size > rest_.size()) {
            throw Error("the stream is cut short");
        }
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    std::string_view rest_;
    Budget textBytes_;
};

/// The objects read so far, by the ids that the stream gives them.
class ObjectIds {
public:
    explicit ObjectIds(std::size_t maxId) : maxId_(maxId) {}

    void define(std::int32_t id, Reference object) {
        if (id < 0) {
            return; // Marks an object that nothing may refer to.
        }
        const auto slot = static_cast<std::size_t>(id);
        // Writers count their ids up from 1, one for each object or library, so the table can be dense.
        if (slot == 0 || slot > maxId_) {
            throw Error("object id out of range");
        }
        // Grows by about half: id 4 arriving at a table of 4 slots makes it 4 + 2 + 1 = 7 long.
        // The test against `maxId_` comes first, so a single huge id cannot claim a huge table.
        if (slot >= objects_.size()) {
            objects_.resize(slot + slot / 2 + 1, undefined);
        }
        if (objects_[slot] != undefined) {
            throw Error("object id used twice");
        }
        objects_[slot] = object;
    }

    Reference find(std::uint32_t id) const {
        if (id >= objects_.size() || objects_[id] == undefined) {
            throw Error("reference to an object that the stream does not hold");
        }
        return objects_[id];
    }

private:
    static constexpr Reference undefined{std::numeric_limits<std::uint32_t>::max()};

    std::size_t maxId_;
    std::vector<Reference> objects_;
};

class Reader {
public:
    Reader(std::string_view bytes, const Limits& limits)
        : limits_(limits), in_(bytes, limits.textBytes), ids_(std::min(bytes.size(), largestId(limits))),
          valuesInStream_(bytes.size() + spareValues, "more values than the stream can hold"),
          values_(limits.values, "too many values"), objects_(limits.objects, "too many objects"),
          classes_(limits.classes, "too many classes") {
        graph_.reserve(std::min(bytes.size() / usualBytesPerObject, limits.objects),
                       std::min(bytes.size() / usualBytesPerValue, limits.values));
    }

    // Callable only on an rvalue, because it moves the graph out and leaves the reader spent.
    Graph readStream() && {
        const std::uint32_t rootId = readHeader();
        for (RecordType type = nextRecord(); type != RecordType::messageEnd; type = nextRecord()) {
            readObject(type, 1);
        }
        if (in_.remaining() != 0) {
            throw Error("bytes after the end of the stream");
        }
        // Only now is every id known. The root's id came first, in the header, and waits until
        // here for the same reason; if no object has it, `find` throws.
        resolveReferences();
        graph_.root = ids_.find(rootId);
        return std::move(graph_);
    }

private:
    /// Marks a reference that still holds the stream's id, because its object may come later.
    static constexpr std::uint32_t unresolved = 0x8000'0000;

    /// Ids count objects and libraries, and a library holds at least one class.
    static std::size_t largestId(const Limits& limits) {
        // Written so that the sum cannot overflow: with both limits at `none` the second term is 0
        // and the result is `none`. With 1000 objects and 50 classes it is 1050.
        const std::size_t libraries = std::min(limits.classes, Limits::none - limits.objects);
        return limits.objects + libraries;
    }

    std::uint32_t readHeader() {
        if (in_.number<RecordType>() != RecordType::streamHeader) {
            throw Error("not an object stream");
        }
        const auto rootId = in_.number<std::uint32_t>();
        in_.number<std::int32_t>(); // The header id matters only to remote calls.
        if (in_.number<std::int32_t>() != wire::majorVersion || in_.number<std::int32_t>() != wire::minorVersion) {
            throw Error("unknown stream version");
        }
        return rootId;
    }

    /// Passes over library records: since nothing is constructed, it does not matter where a class comes from.
    RecordType nextRecord() {
        auto type = in_.number<RecordType>();
        while (type == RecordType::library) {
            in_.number<std::int32_t>();
            in_.string();
            type = in_.number<RecordType>();
        }
        return type;
    }

    Reference readObject(RecordType type, int depth) {
        // Bounds the recursion through `readContent` and `readValue`, which runs before
        // `checkShape` can. It counts only objects written inside each other; chains through
        // references are left to that later check.
        if (depth > maxDepth) {
            throw Error("records are nested too deeply");
        }
        const auto id = in_.number<std::int32_t>();
        objects_.claim(1);
        const Reference object = readObjectHead(type);
        // The id must be known before the content is read: a list node may hold the next node
        // inline, and that node may name the outer one as the source of its class.
        ids_.define(id, object);
        readContent(object, depth);
        return object;
    }

    Reference readObjectHead(RecordType type) {
        switch (type) {
        case RecordType::objectString:
            return graph_.addString(in_.string());
        case RecordType::classWithId:
            return addInstance(readEarlierClass());
        case RecordType::systemClassWithMembersAndTypes:
            return addInstance(readClass());
        case RecordType::classWithMembersAndTypes: {
            const ClassId classId = readClass();
            in_.number<std::int32_t>(); // Its library.
            return addInstance(classId);
        }
        case RecordType::arraySinglePrimitive: {
            // The length comes first in the stream, so it is read in a statement of its own: C++
            // does not fix the order in which arguments are evaluated.
            const std::size_t length = in_.count();
            return addArray(readPrimitiveType(), length);
        }
        case RecordType::arraySingleObject:
            return addArray(Type::object, in_.count());
        case RecordType::arraySingleString:
            return addArray(Type::string, in_.count());
        default:
            throw Error("unexpected record type " + std::to_string(static_cast<int>(type)));
        }
    }

    Reference addArray(Type elementType, std::size_t length) {
        if (length > limits_.arrayLength) {
            throw Error("an array is too long");
        }
        // Claimed before the graph allocates. A 100-byte stream announcing a billion elements is
        // refused here, as its allowance is 100 + 4096 = 4196 values.
        claimValues(length);
        return graph_.addArray(elementType, length);
    }

    Reference addInstance(ClassId classId) {
        const Reference instance = graph_.addInstance(classId);
        // The claim follows the allocation here, but the excess is at most one instance's members,
        // and each of those took at least two bytes when its class was read.
        claimValues(graph_.object(instance).valueCount);
        return instance;
    }

    void claimValues(std::size_t count) {
        valuesInStream_.claim(count);
        values_.claim(count);
    }

    ClassId readEarlierClass() {
        const Object& model = graph_.object(ids_.find(in_.number<std::uint32_t>()));
        if (model.kind != Object::Kind::instance) {
            throw Error("an instance takes its class from an object that has none");
        }
        return model.classId;
    }

    // The stream lists all names, then all type codes, then the details of those types that have
    // any. For an int32 and a string member that is two names, the codes 0 and 1, and a single 8
    // for the int32.
    ClassId readClass() {
        classes_.claim(1);
        Class description{in_.string(), {}};
        const std::size_t memberCount = in_.count();
        if (memberCount > limits_.membersPerClass) {
            throw Error("a class has too many members");
        }
        for (std::size_t i = 0; i < memberCount; ++i) {
            description.members.push_back({in_.string()});
        }
        // The names read above took at least one byte each, so a false count has already thrown
        // before this allocation.
        std::vector<BinaryType> declared(memberCount);
        for (BinaryType& type : declared) {
            type = in_.number<BinaryType>();
        }
        for (std::size_t i = 0; i < memberCount; ++i) {
            description.members[i].type = readMemberType(declared[i]);
        }
        return graph_.addClass(std::move(description));
    }

    // Classes and arrays all become `object`, as their values arrive in records that tell their
    // own kind. The details must still be read, or the next member's would start at the wrong
    // byte.
    Type readMemberType(BinaryType declared) {
        switch (declared) {
        case BinaryType::primitive:
            return readPrimitiveType();
        case BinaryType::string:
            return Type::string;
        case BinaryType::object:
        case BinaryType::objectArray:
        case BinaryType::stringArray:
            return Type::object;
        case BinaryType::systemClass:
            in_.string();
            return Type::object;
        case BinaryType::userClass:
            in_.string();
            in_.number<std::int32_t>();
            return Type::object;
        case BinaryType::primitiveArray:
            readPrimitiveType();
            return Type::object;
        }
        throw Error("unknown member type");
    }

    Type readPrimitiveType() {
        const auto code = in_.number<std::uint8_t>();
        for (const auto& [type, typeCode] : wire::primitiveCodes) {
            if (typeCode == code) {
                return type;
            }
        }
        throw Error("unsupported primitive type " + std::to_string(code));
    }

    void readContent(Reference owner, int depth) {
        const Object object = graph_.object(owner); // A copy: reading a value may add objects.
        for (std::size_t position = 0; position < object.valueCount;) {
            // The class is looked up anew for each place, since a nested object may add a class
            // and move the stored ones.
            const Type type =
                object.kind == Object::Kind::array ? object.elementType : graph_.classOf(object).members[position].type;
            if (wire::isPrimitive(type)) {
                graph_.set(owner, position++, readPrimitive(type));
                continue;
            }
            const RecordType record = nextRecord();
            if (record == RecordType::objectNull) {
                ++position; // Every place starts out null.
            } else if (record == RecordType::objectNullMultiple256 || record == RecordType::objectNullMultiple) {
                position += readNullRun(record, object.valueCount - position);
            } else {
                // `set` finds the place only after the value has been read, so a nested object may
                // enlarge the vector of values meanwhile.
                graph_.set(owner, position++, readValue(record, depth));
            }
        }
    }

    std::size_t readNullRun(RecordType record, std::size_t placesLeft) {
        const std::size_t length = record == RecordType::objectNullMultiple ? in_.count() : in_.number<std::uint8_t>();
        // A run of 0 would keep `readContent` at the same place, and too long a run would pass the
        // end. With 3 of 10 places filled, at most 7 nulls fit.
        if (length == 0 || length > placesLeft) {
            throw Error("a run of nulls does not fit its array");
        }
        return length;
    }

    Value readValue(RecordType record, int depth) {
        switch (record) {
        case RecordType::memberPrimitiveTyped:
            return readPrimitive(readPrimitiveType());
        case RecordType::memberReference:
            // `count` refuses negative ids, so the top bit is free for the mark: id 5 is stored as
            // 0x80000005.
            return Reference{static_cast<std::uint32_t>(in_.count()) | unresolved};
        default:
            return readObject(record, depth + 1);
        }
    }

    Value readPrimitive(Type type) {
        switch (type) {
        case Type::boolean:
            return in_.number<std::uint8_t>() != 0;
        case Type::int32:
            return in_.number<std::int32_t>();
        case Type::int64:
            return in_.number<std::int64_t>();
        case Type::float32:
            return in_.number<float>();
        default:
            return in_.number<double>();
        }
    }

    void resolveReferences() {
        for (Value& value : graph_.allValues()) {
            auto* reference = std::get_if<Reference>(&value);
            // Objects read inline already carry their graph index, without the mark, and must not
            // be looked up as ids.
            if (reference && (reference->index & unresolved) != 0) {
                *reference = ids_.find(reference->index & ~unresolved);
            }
        }
    }

    const Limits& limits_;
    Input in_;
    ObjectIds ids_;
    Budget valuesInStream_;
    Budget values_;
    Budget objects_;
    Budget classes_;
    Graph graph_;
};

} // namespace

Graph read(std::string_view bytes, const Limits& limits) {
    Graph graph = Reader(bytes, limits).readStream();
    // The budgets have enforced the other limits by now, but cycles and sharing show only once
    // references are resolved, so the shape comes last.
    checkShape(graph, bytes.size(), limits);
    return graph;
}

} // namespace nrbf
