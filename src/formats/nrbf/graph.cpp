/*
 * Keeps an object graph in flat storage and judges its size and shape. Each object owns one
 * consecutive run in a single vector of values, and references and class ids are plain indexes, so
 * a class must be added before its instances. `checkShape` follows references from the root and
 * remembers what it has measured, while `checkLimits` adds up totals and follows none.
 */
#include "formats/nrbf/graph.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace nrbf {
namespace {

constexpr std::uint64_t unsharedBytesAlwaysAllowed = std::uint64_t{32} << 20;
constexpr std::uint64_t unsharedBytesPerStreamByte = 32;

/// Measures each object once, however often it is shared.
class ShapeCheck {
public:
    ShapeCheck(const Graph& graph, std::uint64_t maxBytes)
        : graph_(graph), maxBytes_(maxBytes), extents_(graph.objects().size()) {}

    void run() { measure(graph_.root, 1); }

private:
    struct Extent {
        std::uint64_t unsharedBytes = 0;
        int height = 0; ///< 0 until measured.
    };

    // A cycle needs no test of its own: it is a chain without end.
    Extent measure(Reference reference, int depth) {
        // This reference survives the recursion because `extents_` gets its full size in the
        // constructor and never grows. An object still being measured has height 0, so a cycle
        // comes back here one level deeper each time and throws at depth 65.
        Extent& extent = extents_[reference.index];
        if (extent.height == 0 && depth <= maxDepth) {
            extent = measureContent(graph_.object(reference), depth);
        }
        // A remembered height is tested again at each new depth. An object of height 10 met at
        // depth 3 ends at level 12, but met again at depth 60 it would reach level 69.
        if (extent.height == 0 || depth + extent.height - 1 > maxDepth) {
            throw Error("objects are circular or nested too deeply");
        }
        return extent;
    }

    Extent measureContent(const Object& object, int depth) {
        Extent extent{object.text.size() + object.valueCount * bytesPerValue, 1};
        for (const Value& value : graph_.values(object)) {
            if (const auto* reference = std::get_if<Reference>(&value)) {
                // Added once for each reference, even to the same object: an array holding one
                // 100-byte string three times measures 3 * 32 + 3 * 100 = 396 bytes and height 2.
                const Extent inner = measure(*reference, depth + 1);
                extent.unsharedBytes += inner.unsharedBytes;
                extent.height = std::max(extent.height, inner.height + 1);
            }
        }
        if (extent.unsharedBytes > maxBytes_) {
            throw Error("shared objects unfold out of all proportion");
        }
        return extent;
    }

    const Graph& graph_;
    std::uint64_t maxBytes_;
    std::vector<Extent> extents_;
};

} // namespace

void Graph::reserve(std::size_t objectCount, std::size_t valueCount) {
    objects_.reserve(objectCount);
    values_.reserve(valueCount);
}

ClassId Graph::addClass(Class description) {
    classes_.push_back(std::move(description));
    return static_cast<ClassId>(classes_.size() - 1);
}

Reference Graph::addString(std::string_view text) {
    return add({.kind = Object::Kind::string, .text = text}, 0);
}

Reference Graph::addArray(Type elementType, std::size_t length) {
    return add({.kind = Object::Kind::array, .elementType = elementType}, length);
}

Reference Graph::addInstance(ClassId classId) {
    const Object instance{.kind = Object::Kind::instance, .classId = classId};
    return add(instance, classOf(instance).members.size());
}

Reference Graph::add(Object object, std::size_t valueCount) {
    // The total stays within the range of a signed 32-bit number, so this subtraction cannot wrap
    // and `firstValue` fits its field.
    if (valueCount > std::numeric_limits<std::int32_t>::max() - values_.size()) {
        throw Error("too many values for one graph");
    }
    object.firstValue = static_cast<std::uint32_t>(values_.size());
    object.valueCount = static_cast<std::uint32_t>(valueCount);
    // New values hold the variant's first alternative, `std::monostate`, and so read as null.
    values_.resize(values_.size() + valueCount);
    objects_.push_back(object);
    return {static_cast<std::uint32_t>(objects_.size() - 1)};
}

void checkShape(const Graph& graph, std::size_t streamSize, const Limits& limits) {
    // A stream of 1 MiB may unfold to 32 + 32 = 64 MiB, unless the caller's limit is lower.
    const std::uint64_t inProportion = unsharedBytesAlwaysAllowed + unsharedBytesPerStreamByte * streamSize;
    ShapeCheck(graph, std::min(inProportion, limits.unfoldedBytes)).run();
}

void checkLimits(const Graph& graph, const Limits& limits) {
    std::size_t textBytes = 0;
    for (const Class& description : graph.classes()) {
        if (description.members.size() > limits.membersPerClass) {
            throw Error("a class has too many members");
        }
        textBytes += description.name.size();
        for (const Member& member : description.members) {
            textBytes += member.name.size();
        }
    }
    std::size_t values = 0;
    for (const Object& object : graph.objects()) {
        if (object.kind == Object::Kind::array && object.valueCount > limits.arrayLength) {
            throw Error("an array is too long");
        }
        values += object.valueCount;
        textBytes += object.text.size();
    }
    if (graph.classes().size() > limits.classes) {
        throw Error("too many classes");
    }
    if (graph.objects().size() > limits.objects) {
        throw Error("too many objects");
    }
    if (values > limits.values) {
        throw Error("too many values");
    }
    if (textBytes > limits.textBytes) {
        throw Error("too much text");
    }
}

} // namespace nrbf
