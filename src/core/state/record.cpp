/*
 * Keeps the values of a record behind a shared pointer, so a change made through one handle shows
 * in its aliases. A lookup goes from the key's hash through a table of buckets to an entry on the
 * heap, whose value holds one of a fixed set of kinds. The typed accessors look a key up with
 * `value`, or with `slot` where they may add it, and then test or replace the kind. Deep copying
 * walks the entries by index and rebuilds them in a new record.
 */
#include "core/state/record.h"

#include "core/state/numbers.h"
#include "core/state/value.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

/// The entries in insertion order, each on the heap so that references to it last, and a hash table over them.
struct Record::Data {
    // Keeps the full hash, so that a rebuild can place the bucket again without hashing the name.
    struct Bucket {
        std::uint32_t hash = 0;
        RecordEntry* entry = nullptr;
    };

    static constexpr std::size_t firstBucketCount = 8;

    RecordEntry* find(KeyName key) const {
        // With no buckets the mask in `wrap` would underflow and the index would lie outside the
        // table.
        if (buckets.empty()) {
            return nullptr;
        }
        for (std::size_t i = wrap(key.hash); buckets[i].entry != nullptr; i = wrap(i + 1)) {
            // Different names can share a hash, so the name decides; the hash comes first to spare
            // most text comparisons.
            if (buckets[i].hash == key.hash && buckets[i].entry->name == key.name) {
                return buckets[i].entry;
            }
        }
        return nullptr;
    }

    // The key must be absent, since nothing here looks for a duplicate. The first entry makes 8
    // buckets; the fifth needs 2 * 5 = 10, so the table grows to 16.
    RecordEntry& append(KeyName key) {
        // At most half full, so a search soon meets a free bucket.
        if (2 * (entries.size() + 1) > buckets.size()) {
            rebuildBuckets(std::max(firstBucketCount, 2 * buckets.size()), nullptr);
        }
        RecordEntry& entry = *entries.emplace_back(std::make_unique<RecordEntry>());
        entry.name = key.name;
        place({key.hash, &entry});
        return entry;
    }

    void reserve(std::size_t count) {
        entries.reserve(count);
        if (2 * count > buckets.size()) {
            // Rounds up to a power of two, as `wrap` requires: 5 keys ask for 10 buckets and get
            // 16.
            rebuildBuckets(std::bit_ceil(2 * count), nullptr);
        }
    }

    void remove(const RecordEntry* entry) {
        // Emptying a single bucket could cut a probe run and hide the entries behind it, so the
        // rest are placed afresh. The entry is freed only afterwards.
        rebuildBuckets(buckets.size(), entry);
        std::erase_if(entries, [entry](const auto& owned) { return owned.get() == entry; });
    }

    std::vector<std::unique_ptr<RecordEntry>> entries;

private:
    std::size_t wrap(std::size_t index) const { return index & (buckets.size() - 1); }

    void place(Bucket bucket) {
        std::size_t i = wrap(bucket.hash);
        while (buckets[i].entry != nullptr) {
            i = wrap(i + 1);
        }
        buckets[i] = bucket;
    }

    void rebuildBuckets(std::size_t count, const RecordEntry* leftOut) {
        // The new table must be in place before the loop, because `place` probes and masks by its
        // size.
        for (const Bucket& bucket : std::exchange(buckets, std::vector<Bucket>(count))) {
            if (bucket.entry != nullptr && bucket.entry != leftOut) {
                place(bucket);
            }
        }
    }

    std::vector<Bucket> buckets; // a power of two of them
};

namespace {

[[noreturn]] void fail(KeyName key, std::string_view problem) {
    throw RecordError("record key \"" + std::string(key.name) + "\" " + std::string(problem));
}

/// Copies records and remembers each, so that what was shared in the source is shared in the copy.
class Copier {
public:
    Record copy(const Record& source) {
        // The empty copy is registered before its entries are filled, so a record that contains
        // itself finds that copy and the recursion ends.
        const auto [known, isNew] = copies_.try_emplace(source.identity());
        // Keeps a handle, since nested copies may rehash the map and invalidate the iterator.
        const Record result = known->second;
        for (std::size_t i = 0; isNew && i < source.size(); ++i) {
            const RecordEntry& entry = source.entry(i);
            result.slot(KeyName(entry.name)) = copy(entry.value);
        }
        return result;
    }

    RecordList copy(const RecordList& source) {
        RecordList result;
        result.reserve(source.size());
        for (const Record& record : source) {
            result.push_back(copy(record));
        }
        return result;
    }

private:
    // Plain assignment would only alias a nested record, so records and lists of them go back
    // through the copier.
    Value copy(const Value& source) {
        if (const auto* record = std::get_if<Record>(&source.held)) {
            return {copy(*record)};
        }
        if (const auto* records = std::get_if<RecordList>(&source.held)) {
            return {copy(*records)};
        }
        return source;
    }

    std::unordered_map<const void*, Record> copies_;
};

} // namespace

Record::Record() : data_(std::make_shared<Data>()) {}

int Record::add(Key<int> key, int delta) const {
    int& number = edit(key);
    number = saturatingAdd(number, delta);
    return number;
}

bool Record::erase(KeyName key) const {
    const RecordEntry* entry = data_->find(key);
    if (entry != nullptr) {
        data_->remove(entry);
    }
    return entry != nullptr;
}

void Record::reserve(std::size_t count) const {
    data_->reserve(count);
}

std::size_t Record::size() const {
    return data_->entries.size();
}

Record Record::deepCopy() const {
    return Copier().copy(*this);
}

RecordList deepCopy(const RecordList& records) {
    // One copier serves the whole list, so a record listed twice is still one record in the copy.
    return Copier().copy(records);
}

Value* Record::value(KeyName key) const {
    RecordEntry* entry = data_->find(key);
    return entry != nullptr ? &entry->value : nullptr;
}

Value& Record::slot(KeyName key) const {
    Value* stored = value(key);
    return stored != nullptr ? *stored : data_->append(key).value;
}

const RecordEntry& Record::entry(std::size_t index) const {
    // An index past the end throws `std::out_of_range`. Erasing a key moves later entries down by
    // one.
    return *data_->entries.at(index);
}

template <class T>
T* Record::Typed<T>::find(const Record& record, KeyName key) {
    Value* stored = record.value(key);
    return stored != nullptr ? std::get_if<T>(&stored->held) : nullptr;
}

template <class T>
T* Record::Typed<T>::checked(const Record& record, KeyName key) {
    Value* stored = record.value(key);
    if (stored == nullptr) {
        return nullptr;
    }
    T* typed = std::get_if<T>(&stored->held);
    if (typed == nullptr) {
        fail(key, "holds another kind of value");
    }
    return typed;
}

template <class T>
const T& Record::Typed<T>::get(const Record& record, KeyName key) {
    // One empty value per kind serves every miss, so that a reference can be returned.
    static const T missing{};
    const T* stored = checked(record, key);
    return stored != nullptr ? *stored : missing;
}

template <class T>
T& Record::Typed<T>::at(const Record& record, KeyName key) {
    T* stored = checked(record, key);
    if (stored == nullptr) {
        fail(key, "is missing");
    }
    return *stored;
}

template <class T>
T& Record::Typed<T>::edit(const Record& record, KeyName key) {
    T* stored = checked(record, key);
    // A wrong kind has already thrown, so `slot` is reached only for a missing key and nothing is
    // overwritten.
    return stored != nullptr ? *stored : record.slot(key).held.template emplace<T>();
}

template <class T>
void Record::Typed<T>::set(const Record& record, KeyName key, T&& value) {
    // Storing another kind destroys the old value, which ends typed references to it.
    record.slot(key).held = std::move(value);
}

// The definitions above are visible only here, so each kind that `RecordValue` admits needs its
// line, or callers fail to link.
template struct Record::Typed<int>;
template struct Record::Typed<std::int64_t>;
template struct Record::Typed<float>;
template struct Record::Typed<double>;
template struct Record::Typed<bool>;
template struct Record::Typed<std::string>;
template struct Record::Typed<Record>;
template struct Record::Typed<IntList>;
template struct Record::Typed<FloatList>;
template struct Record::Typed<StringList>;
template struct Record::Typed<RecordList>;
template struct Record::Typed<StringIntMap>;
template struct Record::Typed<StringFloatMap>;
template struct Record::Typed<IntIntMap>;
