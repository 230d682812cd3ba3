#pragma once

#include "engine/scene/attachment.h"

#include <cstdint>
#include <map>

namespace engine {

/// An attachment that is on the list of its `Kind` while its object is active, so that hidden ones cost nothing.
template <class Kind>
class Rostered : public Attachment {
public:
    ~Rostered() override { leave(); }

    void onOpen() override {
        roster()[serial_] = static_cast<Kind*>(this);
        ++comings_;
    }
    void onClose() override { leave(); }

    /// Rises with every one that is made.
    std::uint64_t serial() const { return serial_; }

    /// The active ones by serial number, which is the order of their layout.
    static const std::map<std::uint64_t, Kind*>& active() { return roster(); }
    /// Rises whenever one comes onto the list or leaves it.
    static std::uint64_t comings() { return comings_; }

private:
    friend Kind;
    Rostered() = default;
    Rostered(const Rostered& other) : Attachment(other) {}

    static std::map<std::uint64_t, Kind*>& roster() {
        // Never destroyed, because the scene may outlive other statics.
        static auto& members = *new std::map<std::uint64_t, Kind*>;
        return members;
    }

    void leave() {
        if (roster().erase(serial_) != 0)
            ++comings_;
    }

    static inline std::uint64_t lastSerial = 0;
    static inline std::uint64_t comings_ = 0;
    std::uint64_t serial_ = ++lastSerial;
};

} // namespace engine
