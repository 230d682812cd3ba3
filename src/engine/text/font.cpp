#include "engine/text/font.h"

#include "engine/platform/assets.h"
#include "engine/text/utf8.h"

#include <ft2build.h>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#if __has_include(<sys/mman.h>)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define QUELLMARK_MAPS_FILES 1
#else
#define QUELLMARK_MAPS_FILES 0
#endif

#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace engine::font {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(float pixels) {
    return std::lround(pixels * 64);
}

bool isInvisible(char32_t character) {
    return character < U' ' || (character >= 0x200B && character <= 0x200F) || character == 0xFEFF;
}

/// A font's file, mapped into memory once for all the faces opened on it: each face that read it from the file would
/// map it again, and hold once more the pages of every character it rasterised.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file) : path_(file) {
#if QUELLMARK_MAPS_FILES
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && status.st_size > 0) {
            void* mapped =
                ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
            if (mapped != MAP_FAILED) {
                bytes_ = static_cast<const FT_Byte*>(mapped);
                size_ = status.st_size;
            }
        }
        if (descriptor >= 0)
            ::close(descriptor);
#endif
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
#if QUELLMARK_MAPS_FILES
        if (bytes_ != nullptr)
            ::munmap(const_cast<FT_Byte*>(bytes_), static_cast<std::size_t>(size_));
#endif
    }

    /// Where it could not be mapped, each face reads the file itself.
    FT_Error openFace(FT_Library library, FT_Face* face) const {
        return bytes_ != nullptr ? FT_New_Memory_Face(library, bytes_, size_, 0, face)
                                 : FT_New_Face(library, path_.c_str(), 0, face);
    }
    const std::filesystem::path& path() const {
        return path_;
    }

private:
    std::filesystem::path path_;
    const FT_Byte* bytes_ = nullptr;
    FT_Long size_ = 0;
};

const MappedFile& mappedFont(bool bold) {
    if (bold) {
        static const MappedFile boldFile(fontFile(true));
        return boldFile;
    }
    static const MappedFile regularFile(fontFile(false));
    return regularFile;
}

class Face {
public:
    explicit Face(const MappedFile& file) {
        if (FT_Init_FreeType(&library_) != 0 || file.openFace(library_, &face_) != 0) {
            FT_Done_FreeType(library_);
            throw std::runtime_error("cannot read the font " + file.path().string());
        }
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() { FT_Done_FreeType(library_); }

    bool has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

    float advance(char32_t character) {
        const auto [entry, isNew] = advances_.try_emplace(character, 0.0f);
        FT_Fixed units = 0;
        if (isNew && FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units) == 0)
            entry->second = static_cast<float>(units) / static_cast<float>(face_->units_per_EM);
        return entry->second;
    }

    GlyphMask rasterize(const GlyphRequest& request) {
        // Unhinted, so that a text keeps its measured shape at every scale.
        FT_Glyph glyph = nullptr;
        if (FT_Set_Char_Size(face_, 0, toFixed(request.size), 0, 0) != 0 ||
            FT_Load_Char(face_, request.character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face_->glyph, &glyph) != 0)
            return {};
        if (request.spread > 0)
            thicken(glyph, request.spread);

        FT_Vector origin{toFixed(request.shift), 0};
        GlyphMask mask;
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, 1) == 0)
            mask = copyMask(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        FT_Done_Glyph(glyph);
        return mask;
    }

private:
    void thicken(FT_Glyph& glyph, float spread) const {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(library_, &stroker);
        FT_Stroker_Set(stroker, toFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
        FT_Stroker_Done(stroker);
    }

    static GlyphMask copyMask(const FT_BitmapGlyphRec& glyph) {
        const FT_Bitmap& bitmap = glyph.bitmap;
        GlyphMask mask{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top};
        for (std::ptrdiff_t y = 0; y < mask.height; ++y) {
            const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
            mask.coverage.insert(mask.coverage.end(), row, row + mask.width);
        }
        return mask;
    }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    std::unordered_map<char32_t, float> advances_;
};

Face& face(bool bold) {
    if (bold) {
        static Face boldFace(mappedFont(true));
        return boldFace;
    }
    static Face regularFace(mappedFont(false));
    return regularFace;
}

/// The faces that characters are rasterised with, of one weight: a face serves one thread at a time, so each thread
/// that rasterises takes one for as long as it does, and they stay open for the next.
class Rasterizers {
public:
    /// The file is mapped first, so that it stays mapped until the faces opened on it are closed.
    explicit Rasterizers(bool bold) : file_(mappedFont(bold)) {}

    void holdAtLeast(std::size_t count) {
        const std::scoped_lock lock(mutex_);
        for (; opened_ < count; ++opened_)
            free_.push_back(std::make_unique<Face>(file_));
    }

    GlyphMask rasterize(const GlyphRequest& request) {
        std::unique_ptr<Face> taken;
        {
            const std::scoped_lock lock(mutex_);
            if (free_.empty()) {
                // Only where more threads rasterise at once than were prepared for.
                free_.push_back(std::make_unique<Face>(file_));
                ++opened_;
            }
            taken = std::move(free_.back());
            free_.pop_back();
        }
        GlyphMask mask = taken->rasterize(request);
        const std::scoped_lock lock(mutex_);
        free_.push_back(std::move(taken));
        return mask;
    }

private:
    const MappedFile& file_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Face>> free_;
    std::size_t opened_ = 0;
};

Rasterizers& rasterizers(bool bold) {
    static Rasterizers regular(false);
    static Rasterizers boldOnes(true);
    return bold ? boldOnes : regular;
}

} // namespace

bool hasGlyph(char32_t character, bool bold) {
    return isInvisible(character) || face(bold).has(character);
}

std::string drawableOnly(std::string_view text) {
    std::string drawable;
    drawable.reserve(text.size());
    // A typed name may be long, and is mostly the same few characters again.
    char32_t last = 0;
    bool lastDrawable = true;
    std::size_t kept = 0; // Where the run of drawable bytes that is not yet copied begins.
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t character = utf8::next(text, offset);
        if (character != last || start == 0) {
            last = character;
            // Bytes that are no text go too, so that what is kept decodes as it did here.
            lastDrawable = character != U'\uFFFD' && hasGlyph(character, false) && hasGlyph(character, true);
        }
        if (!lastDrawable) {
            drawable.append(text.substr(kept, start - kept));
            kept = offset;
        }
    }
    drawable.append(text.substr(kept));
    return drawable;
}

float advance(char32_t character, bool bold) {
    if (character == U'\t')
        return 1;
    return isInvisible(character) ? 0 : face(bold).advance(character);
}

void prepareToRasterize(std::size_t threads, bool bold) {
    rasterizers(bold).holdAtLeast(threads);
}

GlyphMask rasterize(const GlyphRequest& request) {
    return isInvisible(request.character) ? GlyphMask{} : rasterizers(request.bold).rasterize(request);
}

} // namespace engine::font
