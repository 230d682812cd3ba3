#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

/// Keeps what was costly to make from frame to frame, within a budget of memory.
/// A `Key` has a `hash()` and a `Value` has `bytes()`. References stay good until the end of the frame.
template <class Key, class Value>
class FrameCache {
public:
    explicit FrameCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    /// The value for `key`, from `make()` if it is not at hand. `make` may itself use the cache.
    template <class Make>
    const Value& get(const Key& key, Make make) {
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            found = entries_.emplace(key, Entry{make()}).first;
            bytes_ += cost(found->second);
        }
        found->second.lastUse = frame_;
        return found->second.value;
    }

    /// Holds `value` for `key` unless one is at hand, without counting as a use by this frame.
    void add(const Key& key, Value value) {
        const auto [entry, added] = entries_.try_emplace(key, Entry{std::move(value), frame_ - 1});
        if (added)
            bytes_ += cost(entry->second);
    }

    /// The value for `key` if it is at hand, or none.
    const Value* find(const Key& key) {
        const auto found = entries_.find(key);
        if (found == entries_.end())
            return nullptr;
        found->second.lastUse = frame_;
        return &found->second.value;
    }

    /// The value for `key` if it is at hand, or none, without counting as a use.
    const Value* peek(const Key& key) const {
        const auto found = entries_.find(key);
        return found != entries_.end() ? &found->second.value : nullptr;
    }

    /// When over budget, drops what has gone unused longest; never what this frame has used.
    void endFrame() {
        if (bytes_ > budget_)
            shrinkTo(budget_ / 4 * 3);
        ++frame_;
    }

    /// Between frames, as when something made ahead is added: when over budget, drops what has gone unused longest,
    /// but never what this frame or the last has used, since the next frame is likely to draw it again.
    void keepWithinBudget() {
        if (bytes_ > budget_)
            shrinkTo(budget_ / 4 * 3, true);
    }

    /// Drops all that this frame has not used, but for what `keep(value)` holds on to; that goes by the budget alone.
    template <class Keep>
    void dropUnused(Keep keep) {
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            if (entry->second.lastUse != frame_ && !keep(entry->second.value)) {
                bytes_ -= cost(entry->second);
                entry = entries_.erase(entry);
            } else {
                ++entry;
            }
        }
    }

    /// Drops what has gone unused longest until no more than `bytes` are held; never what this frame has used.
    void dropUnusedDownTo(std::size_t bytes) {
        if (bytes_ > bytes)
            shrinkTo(bytes);
    }

    /// The keys of what this frame has used.
    std::vector<Key> usedThisFrame() const {
        std::vector<Key> used;
        for (const auto& [key, entry] : entries_) {
            if (entry.lastUse == frame_)
                used.push_back(key);
        }
        return used;
    }

    /// Drops every value that `gone` is true of, whether this frame has used it or not.
    template <class Gone>
    void dropIf(Gone gone) {
        std::erase_if(entries_, [&](const auto& entry) {
            if (!gone(entry.second.value))
                return false;
            bytes_ -= cost(entry.second);
            return true;
        });
    }

    /// Drops the value for `key` unless it has been used since the frame numbered `frame`.
    void dropUnusedSince(const Key& key, std::uint64_t frame) {
        const auto found = entries_.find(key);
        if (found == entries_.end() || found->second.lastUse >= frame)
            return;
        bytes_ -= cost(found->second);
        entries_.erase(found);
    }

    /// The number of the frame under way.
    std::uint64_t frame() const { return frame_; }

    void setBudget(std::size_t budgetBytes) { budget_ = budgetBytes; }

    std::size_t size() const { return entries_.size(); }
    /// What the values take, and the cache's own share.
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Value value;
        std::uint64_t lastUse = 0;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const { return key.hash(); }
    };
    using Entries = std::unordered_map<Key, Entry, Hash>;

    static std::size_t cost(const Entry& entry) { return sizeof(Key) + sizeof(Entry) + entry.value.bytes(); }

    /// Drops what has gone unused longest down to `target`: never what this frame has used, nor if `sparingTheLast`
    /// what the last has, or what was added since.
    void shrinkTo(std::size_t target, bool sparingTheLast = false) {
        std::vector<typename Entries::iterator> unused;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            const std::uint64_t lastUse = entry->second.lastUse;
            if (lastUse != frame_ && !(sparingTheLast && lastUse + 1 == frame_))
                unused.push_back(entry);
        }
        std::ranges::sort(unused, {}, [](auto entry) { return entry->second.lastUse; });
        for (auto entry = unused.begin(); entry != unused.end() && bytes_ > target; ++entry) {
            bytes_ -= cost((*entry)->second);
            entries_.erase(*entry);
        }
    }

    Entries entries_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    /// From one, so that what is added before the first frame ends counts as older than it.
    std::uint64_t frame_ = 1;
};

inline constexpr std::size_t megabyte = 1 << 20;

} // namespace engine
