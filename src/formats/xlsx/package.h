#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include <pugixml.hpp>

struct zip;

namespace xlsx {

/// The zip archive that holds a workbook's XML files. Every failure is an `Error`.
class Package {
public:
    explicit Package(const std::filesystem::path& file);

    /// Unpacks and parses one file of the archive. Names lose their namespace prefix, which each writer picks freely.
    pugi::xml_document readXml(const std::string& name);

private:
    std::string unpack(const std::string& name);

    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::size_t unpackedBytes_ = 0;
};

} // namespace xlsx
