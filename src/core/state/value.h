#pragma once

#include "core/state/record.h"

#include <variant>

/// What a record holds under one key. It keeps its exact kind and never converts; `std::monostate` is the null value.
struct Value {
    std::variant<std::monostate, int, std::int64_t, float, double, bool, std::string, Record, IntList, FloatList,
                 StringList, RecordList, StringIntMap, StringFloatMap, IntIntMap>
        held;
};

/// One key of a record with its value.
struct RecordEntry {
    std::string name;
    Value value;
};
