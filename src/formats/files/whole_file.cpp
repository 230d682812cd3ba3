#include "formats/files/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace files {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
std::FILE* createNew(const fs::path& path) {
    return _wfopen(path.c_str(), L"wbx");
}

bool syncFile(std::FILE* file) {
    return _commit(_fileno(file)) == 0;
}

void syncFolder(const fs::path&) {} // The file system's journal covers the rename.
#else
std::FILE* createNew(const fs::path& path) {
    return std::fopen(path.c_str(), "wbx");
}

bool syncFile(std::FILE* file) {
    return fsync(fileno(file)) == 0;
}

/// Makes a rename durable. Some file systems refuse, and the new file is in place either way, so this cannot fail.
void syncFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}
#endif

[[noreturn]] void fail(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void writeNew(const fs::path& path, std::string_view bytes) {
    std::unique_ptr<std::FILE, Closer> file(createNew(path));
    if (!file) {
        fail("cannot create", path, errno);
    }
    // A full disk may show itself at any of these steps.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 && syncFile(file.get()) && std::fclose(file.release()) == 0;
    if (!written) {
        fail("cannot write", path, errno);
    }
}

} // namespace

std::string read(const fs::path& path, std::size_t maxSize) {
    const std::uintmax_t size = fs::file_size(path);
    if (size > maxSize) {
        fail("cannot read", path, EFBIG);
    }
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        fail("cannot read", path, file.is_open() ? EIO : errno);
    }
    return bytes;
}

void replace(const fs::path& path, std::string_view bytes) {
    const fs::path draft = fs::path(path) += ".new";
    std::error_code ignored;
    fs::remove(draft, ignored); // Left behind if the program was killed while writing it.
    try {
        writeNew(draft, bytes);
        fs::rename(draft, path);
    } catch (const std::system_error&) {
        fs::remove(draft, ignored);
        throw;
    }
    syncFolder(path.parent_path());
}

} // namespace files
