#pragma once

#include "core/state/ordered_map.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Record;
struct Value;       // core/state/value.h; only code that walks a record without knowing its keys needs it
struct RecordEntry; // likewise

using IntList = std::vector<int>;
using FloatList = std::vector<float>;
using StringList = std::vector<std::string>;
using RecordList = std::vector<Record>;
using StringIntMap = OrderedMap<std::string, int>;
using StringFloatMap = OrderedMap<std::string, float>;
using IntIntMap = OrderedMap<int, int>;
using StringMap = OrderedMap<std::string, std::string>;

/// Thrown when a record lacks a required key or holds another kind of value under it.
class RecordError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The name of a record key with its hash, which a declared key works out at compile time. It does not own the text.
struct KeyName {
    constexpr explicit KeyName(std::string_view text) : name(text) {
        for (const char c : text) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U; // FNV-1a
        }
    }

    std::string_view name;
    std::uint32_t hash = 2166136261U;
};

/// The kinds of value a record can hold.
template <class T>
concept RecordValue = std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, Record> || std::is_same_v<T, IntList> || std::is_same_v<T, FloatList> ||
    std::is_same_v<T, StringList> || std::is_same_v<T, RecordList> || std::is_same_v<T, StringIntMap> ||
    std::is_same_v<T, StringFloatMap> || std::is_same_v<T, IntIntMap>;

/// A record key together with the kind of value stored under it. Each is declared once, in core/state/records/.
template <RecordValue T>
struct Key : KeyName {
    using Type = T;
    using KeyName::KeyName;
};

/// A shared handle to an insertion-ordered map of values: a person, a city, a task.
///
/// Copying the handle aliases the record, and `const` applies to the handle only. A handle is never null: a lookup
/// that finds nothing returns a new empty record. References to stored values stay valid until their key is erased or
/// the last handle goes.
class Record {
    /// Numbers and handles are read by value; texts, lists and maps by reference.
    template <class T>
    using Read = std::conditional_t<std::is_arithmetic_v<T> || std::is_same_v<T, Record>, T, const T&>;

public:
    /// A new record without keys.
    Record();
    // No move operations, so that no handle is ever left null.
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    ~Record() = default;

    /// The value under `key`; zero, false or empty when the key is missing. Another kind of value is an error.
    template <class T>
    Read<T> get(Key<T> key) const {
        if constexpr (std::is_reference_v<Read<T>>) {
            return Typed<T>::get(*this, key);
        } else {
            const T* value = Typed<T>::checked(*this, key);
            return value != nullptr ? *value : T{};
        }
    }

    /// The stored value itself; a missing key is an error too.
    template <class T>
    T& at(Key<T> key) const {
        return Typed<T>::at(*this, key);
    }

    /// The stored value itself, to change in place; a missing key is first added as zero, false or empty.
    template <class T>
    T& edit(Key<T> key) const {
        return Typed<T>::edit(*this, key);
    }

    /// The stored value, or null when the key is missing or holds another kind.
    template <class T>
    T* find(Key<T> key) const {
        return Typed<T>::find(*this, key);
    }

    /// Stores `value`, replacing whatever the key held. Returns the record, so that calls can be chained.
    template <class T>
    requires(!std::is_same_v<T, std::string>) const Record& set(Key<T> key, std::type_identity_t<T> value) const {
        Typed<T>::set(*this, key, std::move(value));
        return *this;
    }
    const Record& set(Key<std::string> key, std::string_view text) const {
        Typed<std::string>::set(*this, key, std::string(text));
        return *this;
    }
    /// A fraction reaches an int key only through `toInt`.
    template <class Real>
    requires std::is_floating_point_v<Real>
    const Record& set(Key<int> key, Real value) const = delete;

    /// Adds `delta` to a number (a missing one counts as 0) and returns the sum. An int saturates.
    int add(Key<int> key, int delta) const;
    float add(Key<float> key, float delta) const { return edit(key) += delta; }

    bool has(KeyName key) const { return value(key) != nullptr; }
    /// Removes the key and says whether it was there.
    bool erase(KeyName key) const;

    /// Makes room for `count` keys in all.
    void reserve(std::size_t count) const;

    std::size_t size() const;
    /// True for the result of a lookup that found nothing.
    bool empty() const { return size() == 0; }

    /// Handles are equal when they alias one record, whatever it holds.
    bool operator==(const Record& other) const { return data_ == other.data_; }
    /// What all handles of this record have in common, for use as a map key.
    const void* identity() const { return data_.get(); }

    /// A copy that shares nothing with this record. A record reached twice is copied once.
    Record deepCopy() const;

    /// The value under `key` whatever its kind, or null.
    Value* value(KeyName key) const;
    /// The value under `key` whatever its kind; a missing key is first added with the null value.
    Value& slot(KeyName key) const;
    /// The entry at `index` in insertion order.
    const RecordEntry& entry(std::size_t index) const;

private:
    struct Data;

    /// Compiled once per kind in record.cpp, which keeps the variant out of this header.
    template <class T>
    struct Typed {
        static T* find(const Record& record, KeyName key);
        static T* checked(const Record& record, KeyName key);
        static const T& get(const Record& record, KeyName key);
        static T& at(const Record& record, KeyName key);
        static T& edit(const Record& record, KeyName key);
        static void set(const Record& record, KeyName key, T&& value);
    };

    std::shared_ptr<Data> data_;
};

/// A copy of a list that shares nothing with it. A record reached twice is copied once.
RecordList deepCopy(const RecordList& records);
