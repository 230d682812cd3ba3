#include "engine/text/font.h"

#include "engine/platform/assets.h"
#include "engine/text/utf8.h"

#include <ft2build.h>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <cmath>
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

class Face {
public:
    explicit Face(const std::filesystem::path& file) {
        if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, file.c_str(), 0, &face_) != 0) {
            FT_Done_FreeType(library_);
            throw std::runtime_error("cannot read the font " + file.string());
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
        static Face boldFace(fontFile(true));
        return boldFace;
    }
    static Face regularFace(fontFile(false));
    return regularFace;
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

GlyphMask rasterize(const GlyphRequest& request) {
    return isInvisible(request.character) ? GlyphMask{} : face(request.bold).rasterize(request);
}

} // namespace engine::font
