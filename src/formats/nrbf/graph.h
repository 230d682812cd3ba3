#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

/// Object graphs in the published binary format MS-NRBF.
namespace nrbf {

/// A stream that is damaged or not understood, or a graph that no stream may hold.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Names one object of a graph. Two equal references are one shared object.
struct Reference {
    std::uint32_t index = 0;

    bool operator==(const Reference&) const = default;
};

/// A member of an instance or an element of an array: null, a primitive or a reference.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, Reference>;

/// What a member or an element is declared to hold. An `object` is any value, with primitives boxed.
enum class Type : std::uint8_t { boolean, int32, int64, float32, float64, string, object };

/// A named, typed member of a class.
struct Member {
    std::string_view name;
    Type type = Type::object;
};

/// The description that the instances of a class share.
struct Class {
    std::string_view name;
    std::vector<Member> members;
};

/// Names one class of a graph.
enum class ClassId : std::uint32_t {};

/// A string, a one-dimensional array or an instance of a class.
struct Object {
    enum class Kind : std::uint8_t { string, array, instance };

    Kind kind = Kind::string;
    Type elementType = Type::object; ///< Of an array.
    ClassId classId{};               ///< Of an instance.
    std::uint32_t firstValue = 0;
    std::uint32_t valueCount = 0;
    std::string_view text; ///< Of a string.
};

/// The content of a stream as plain data: nothing that a stream names is ever constructed.
/// A graph borrows all its names and texts, so it must not outlive the bytes or the strings it was made from.
class Graph {
public:
    /// The object that the stream is about.
    Reference root;

    /// Makes room ahead. Growing step by step costs a large graph more time than filling it.
    void reserve(std::size_t objectCount, std::size_t valueCount);

    /// Declares a class, for `addInstance`.
    ClassId addClass(Class description);
    /// Adds a string.
    Reference addString(std::string_view text);
    /// Adds an array whose elements are null until they are `set`.
    Reference addArray(Type elementType, std::size_t length);
    /// Adds an instance whose members are null until they are `set`.
    Reference addInstance(ClassId classId);

    /// Stores one element or member.
    void set(Reference owner, std::size_t position, const Value& value) {
        values_[object(owner).firstValue + position] = value;
    }

    const Object& object(Reference reference) const { return objects_[reference.index]; }
    const Class& classOf(const Object& instance) const { return classes_[static_cast<std::size_t>(instance.classId)]; }
    std::span<const Object> objects() const { return objects_; }
    std::span<const Class> classes() const { return classes_; }

    /// The elements of an array or the members of an instance. Adding an object invalidates the span.
    std::span<const Value> values(const Object& owner) const {
        return std::span(values_).subspan(owner.firstValue, owner.valueCount);
    }

    /// The elements and members of all objects together.
    std::span<Value> allValues() { return values_; }

private:
    Reference add(Object object, std::size_t valueCount);

    std::vector<Class> classes_;
    std::vector<Object> objects_;
    std::vector<Value> values_;
};

/// The longest chain of objects, one inside the other, that a graph may hold.
inline constexpr int maxDepth = 64;

/// Roughly what one value takes in memory once a program has made its own copy of it: the measure of `checkShape`.
inline constexpr std::uint64_t bytesPerValue = 32;

/// The most of each kind that a graph may hold, so that a stream cannot make a reader believe more than its program
/// can use. By default only the size of the stream bounds a graph.
struct Limits {
    static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

    std::size_t classes = none;
    std::size_t membersPerClass = none;
    std::size_t arrayLength = none;
    std::size_t objects = none;   ///< Strings, arrays and instances together.
    std::size_t values = none;    ///< Elements and members of all objects together.
    std::size_t textBytes = none; ///< Of all texts together, names of classes and members included.
    /// Of the graph once every shared object has been copied, at the measure of `checkShape`.
    std::uint64_t unfoldedBytes = none;
};

/// Throws unless the graph is safe to walk from its root by plain recursion: it has no cycle, is no deeper than
/// `maxDepth`, and stays in proportion to its stream of `streamSize` bytes and within `limits.unfoldedBytes` even if
/// every shared object is copied.
void checkShape(const Graph& graph, std::size_t streamSize, const Limits& limits = {});

/// Throws unless the graph holds no more of each kind than `limits` allow, so that a reader bound by them reads it.
void checkLimits(const Graph& graph, const Limits& limits);

} // namespace nrbf
