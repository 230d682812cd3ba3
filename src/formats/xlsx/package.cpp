/*
 * Opens a zip archive for reading and turns its files into parsed XML. Each read unpacks the file
 * in chunks, charges them to a total kept for the package's lifetime, parses the bytes and strips
 * the prefixes from all names. Reading the same file twice counts twice.
 */
#include "formats/xlsx/package.h"

#include "formats/xlsx/workbook.h"

#include <array>
#include <cstring>

#include <fmt/format.h>
#include <zip.h>

namespace xlsx {
namespace {

/// For all files together, counted as they are unpacked: the sizes that an archive declares may be false.
constexpr std::size_t maxUnpackedBytes = 32 << 20;

zip* openArchive(const std::filesystem::path& file) {
    int code = 0;
    if (zip* archive = zip_open(file.string().c_str(), ZIP_RDONLY, &code)) {
        return archive;
    }
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied into a string first, because the text belongs to `error` and goes when that is
    // released.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw Error(reason);
}

template <typename Named>
void dropPrefix(Named named) {
    if (const char* colon = std::strchr(named.name(), ':')) {
        // The copy is needed because `colon` points into the very name being replaced. "r:id"
        // becomes "id", and a name without a colon stays.
        named.set_name(std::string(colon + 1).c_str());
    }
}

class PrefixRemover : public pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        dropPrefix(node);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            dropPrefix(attribute);
        }
        // Returning false would end the traversal early.
        return true;
    }
};

} // namespace

// The archive is only read, so it is discarded rather than closed, which would try to save
// changes.
Package::Package(const std::filesystem::path& file) : archive_(openArchive(file), zip_discard) {}

pugi::xml_document Package::readXml(const std::string& name) {
    const std::string bytes = unpack(name);
    pugi::xml_document document;
    // A cell may hold nothing but blanks.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size(), options); !result) {
        throw Error(fmt::format("{} is damaged: {}", name, result.description()));
    }
    PrefixRemover remover;
    document.traverse(remover);
    return document;
}

std::string Package::unpack(const std::string& name) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive_.get(), name.c_str(), ZIP_FL_NOCASE),
                                                                 zip_fclose);
    if (!file) {
        throw Error(fmt::format("not a workbook: {}: {}", name, zip_strerror(archive_.get())));
    }
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    // Zero ends the loop, but a negative count enters it, so the error check must come before the
    // casts to unsigned.
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0) {
            throw Error(fmt::format("{} is damaged: {}", name, zip_file_strerror(file.get())));
        }
        // Counted before the bytes are kept. The limit equals 512 full chunks; one byte more
        // throws.
        unpackedBytes_ += static_cast<std::size_t>(count);
        if (unpackedBytes_ > maxUnpackedBytes) {
            throw Error("too large when unpacked");
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

} // namespace xlsx
