#pragma once

#include "core/state/record.h"

// Alerts and dialogue pages hold only texts, so they are plain maps rather than records.
using AlertRecord = StringMap;
using DialogueRecord = StringMap;

/// The keys of an `AlertRecord`, in the order they are written.
namespace alertKey {

inline constexpr std::string_view content = "content";
inline constexpr std::string_view button = "button";             ///< Text key of the green button.
inline constexpr std::string_view DoubleButton = "DoubleButton"; ///< "True" or "False".
inline constexpr std::string_view RedButtonText = "RedButtonText";
/// The key of a queued alert's painting, which its line in the history does not keep.
inline constexpr std::string_view scene = "scene";

} // namespace alertKey

/// The keys of a `DialogueRecord`, in the order they are written.
namespace dialogueKey {

inline constexpr std::string_view content = "content";
inline constexpr std::string_view button = "button";
inline constexpr std::string_view peopleName = "peopleName"; ///< The speaker; "none" for a family member.
inline constexpr std::string_view Profile = "Profile";       ///< "true" for a family member.
inline constexpr std::string_view PeopleID = "PeopleID";     ///< That member's ID in digits, else "0".

} // namespace dialogueKey

/// Those who speak in dialogue, beside the family and the rivals. Each id names a picture and a text.
namespace speaker {
inline constexpr std::string_view mentor = "nvzi";
inline constexpr std::string_view shopkeeper = "laoban";
inline constexpr std::string_view robber = "jiefei";
inline constexpr std::string_view matchmaker = "meiren";
inline constexpr std::string_view innkeeper = "KezhanBoss";
inline constexpr std::string_view postmaster = "YizhanBoss";
inline constexpr std::string_view pedlar = "xingshang";
inline constexpr std::string_view officer = "Officer";
} // namespace speaker
