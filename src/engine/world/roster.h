#pragma once

#include "engine/scene/attachment.h"

#include <cstdint>
#include <map>

namespace engine {

/// An attachment that is on the list of its `Kind` while its object is active, so that hidden ones cost nothing.
template <class Kind>
class Rostered : public Attachment {
public:
    ~Rostered() override { roster().erase(serial_); }

    void onOpen() override { roster()[serial_] = static_cast<Kind*>(this); }
    void onClose() override { roster().erase(serial_); }

    /// Rises with every one that is made.
    std::uint64_t serial() const { return serial_; }

    /// The active ones by serial number, which is the order of their layout.
    static const std::map<std::uint64_t, Kind*>& active() { return roster(); }

private:
    friend Kind;
    Rostered() = default;
    Rostered(const Rostered& other) : Attachment(other) {}

    static std::map<std::uint64_t, Kind*>& roster() {
        // Never destroyed, because the scene may outlive other statics.
        static auto& members = *new std::map<std::uint64_t, Kind*>;
        return members;
    }

    static inline std::uint64_t lastSerial = 0;
    std::uint64_t serial_ = ++lastSerial;
};

} // namespace engine
