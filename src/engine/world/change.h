#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Stores something that the world shows, asking for a new picture only if it differs: many are set in every frame.
template <class T>
void setVisibly(T& field, T value) {
    if (field == value)
        return;
    field = std::move(value);
    markWorldChanged();
}

} // namespace engine
