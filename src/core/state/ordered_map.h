#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// A map that keeps its entries in the order they were added, as the player and the save files see them.
///
/// The game's maps hold at most a few hundred entries, so they are searched from the front. As with a vector, adding
/// or erasing an entry invalidates references to the others.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using KeyView = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            (*this)[key] = value;
        }
    }

    /// The value under `key`, which is added with a zero or empty value when missing.
    V& operator[](KeyView key) {
        const std::size_t index = indexOf(key);
        if (index == size()) {
            entries_.emplace_back(K(key), V{});
        }
        return entries_[index].second;
    }

    /// Adds an entry without a search. The caller vouches that the key is new.
    void appendNew(K key, V value) { entries_.emplace_back(std::move(key), std::move(value)); }

    /// The value under `key`; a missing key is an error.
    V& at(KeyView key) { return entries_.at(indexOf(key)).second; }
    const V& at(KeyView key) const { return entries_.at(indexOf(key)).second; }

    /// The value under `key`, or `fallback` when it is missing. Never adds an entry.
    V get(KeyView key, V fallback = V{}) const {
        const std::size_t index = indexOf(key);
        return index == size() ? fallback : entries_[index].second;
    }

    bool contains(KeyView key) const { return indexOf(key) != size(); }
    iterator find(KeyView key) { return begin() + static_cast<std::ptrdiff_t>(indexOf(key)); }
    const_iterator find(KeyView key) const { return begin() + static_cast<std::ptrdiff_t>(indexOf(key)); }

    /// Removes the entry under `key` and says whether there was one.
    bool erase(KeyView key) {
        const auto entry = find(key);
        if (entry == end()) {
            return false;
        }
        entries_.erase(entry);
        return true;
    }

    /// A copy of the keys in order, safe to walk while the map changes.
    std::vector<K> keys() const {
        std::vector<K> result;
        result.reserve(size());
        for (const auto& entry : entries_) {
            result.push_back(entry.first);
        }
        return result;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    void reserve(std::size_t count) { entries_.reserve(count); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    /// Equal maps hold the same entries in the same order.
    bool operator==(const OrderedMap&) const = default;

private:
    std::size_t indexOf(KeyView key) const {
        std::size_t index = 0;
        while (index < size() && entries_[index].first != key) {
            ++index;
        }
        return index;
    }

    std::vector<value_type> entries_;
};
