#pragma once

#include "core/state/record.h"

/// Where a lower floor has to set something above it in motion. app/wiring.cpp connects them all; until then, as in
/// a test of the rules alone, a hook does nothing.
namespace hooks {

template <class Signature>
class Hook;

template <class Result, class... Arguments>
class Hook<Result(Arguments...)> {
public:
    void connect(Result (*target)(Arguments...)) { target_ = target; }
    Result operator()(Arguments... arguments) const { return target_ ? target_(arguments...) : Result(); }

private:
    Result (*target_)(Arguments...) = nullptr;
};

} // namespace hooks
