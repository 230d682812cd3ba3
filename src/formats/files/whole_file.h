#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

/// Reading and replacing files whole. Both throw `std::system_error`, naming the file and the cause.
namespace files {

/// The bytes of a regular file of at most `maxSize` bytes.
std::string read(const std::filesystem::path& path, std::size_t maxSize);

/// Makes `bytes` the content of the file. They are written beside it, synced to the disk and renamed into place, so
/// after a failure, a crash or a power cut the file is either all old or all new.
void replace(const std::filesystem::path& path, std::string_view bytes);

} // namespace files
