#pragma once

#include "core/state/record.h"

#include <algorithm>
#include <optional>
#include <span>

/// The first record whose `key` holds `wanted`, or a new empty record.
template <class T, class Wanted>
Record findRecord(const RecordList& records, Key<T> key, const Wanted& wanted) {
    for (const Record& record : records) {
        if (record.get(key) == wanted) {
            return record;
        }
    }
    return {};
}

/// Reads by a key that is only known at run time. A missing key reads as zero, false or empty, and is not added.
namespace DictionaryExtensionClass {

/// No text at all when the key holds another kind; the other three reads treat that as an error.
inline std::optional<std::string> getString(const Record& dic, std::string_view key) {
    const Key<std::string> typed{key};
    return dic.has(typed) && dic.find(typed) == nullptr ? std::nullopt : std::optional(dic.get(typed));
}
inline int getInt(const Record& dic, std::string_view key) {
    return dic.get(Key<int>{key});
}
inline bool getBool(const Record& dic, std::string_view key) {
    return dic.get(Key<bool>{key});
}
inline float getFloat(const Record& dic, std::string_view key) {
    return dic.get(Key<float>{key});
}

} // namespace DictionaryExtensionClass

/// A list of scene objects used as a stack.
namespace ListExtensionClass {

/// Drops the last element, if there is one.
template <class T>
std::vector<T>& removeLast(std::vector<T>& list) {
    if (!list.empty()) {
        list.pop_back();
    }
    return list;
}

/// The last element; null for an empty list.
template <class T>
T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

} // namespace ListExtensionClass

namespace listToolClass {

inline bool listContainInt(std::span<const int> listArray, int targetInt) {
    return std::ranges::find(listArray, targetInt) != listArray.end();
}

inline bool listContainString(const StringList& listArray, std::string_view targetString) {
    return std::find(listArray.begin(), listArray.end(), targetString) != listArray.end();
}

} // namespace listToolClass

/// Copies that share nothing with their source. Lists and maps without records are plain values: assign them.
/// This is a struct because the C library has a function called `clone`, which rules out a namespace.
struct clone {
    static Record DeepCopyByBinary(const Record& obj) { return obj.deepCopy(); }
    static RecordList DeepCopyByBinary(const RecordList& obj) { return deepCopy(obj); }
};
