#include "engine/render/pictures.h"

#include "engine/hash.h"
#include "engine/platform/assets.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/frame_cache.h"
#include "engine/render/side_by_side.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

namespace engine::pictures {
namespace {

constexpr int mostHalvings = 8;

struct SpriteKey {
    const SpriteInfo* sprite = nullptr;
    int halvings = 0;

    bool operator==(const SpriteKey&) const = default;
    std::size_t hash() const { return hashOf(sprite, halvings); }
};

struct GlyphKey : font::GlyphRequest {
    std::size_t hash() const { return hashOf(character, bold, size, shift, spread); }
};

/// Room for the map's ground around the view at the widest zoom that draws it at full size, with what lies over it;
/// panning further lets the ground go that lies furthest behind.
FrameCache<SpriteKey, Bitmap> sprites(48 * megabyte);
FrameCache<GlyphKey, Glyph> glyphs(8 * megabyte);
enum class Drop { none, large, all };
Drop dropAfterFrame = Drop::none;
/// The scene whose first frame is painted next, if one is starting.
std::string sceneStarting;
/// A scene change lets go of the last scene's pictures but for those no larger than this share of the screen.
constexpr std::size_t smallShareOfScreen = 8;

/// A level of a sprite to be made, and what it is made from: the nearest finer level at hand, or else the file.
struct Want {
    Sprite sprite;
    int halvings = 0;
    const Bitmap* finer = nullptr;
    int finerHalvings = 0;
    Bitmap made;
    /// Found on the frame's thread, so that a worker reading it needs nothing else.
    std::filesystem::path file;

    Want(Sprite wanted, int wantedHalvings)
        : sprite(wanted), halvings(wantedHalvings), finerHalvings(halvings), file(fileOf(wanted)) {
        while (finerHalvings > 0 && finer == nullptr)
            finer = sprites.peek({&sprite.info(), --finerHalvings});
    }

    SpriteKey key() const { return {&sprite.info(), halvings}; }

    /// Reads and halves pixels, and nothing else, so that several can be made at once. The levels between are not
    /// kept: a picture is seldom drawn at more than one.
    void make() {
        made = finer != nullptr ? finer->halved() : Bitmap::load(file);
        for (int level = finer != nullptr ? finerHalvings + 1 : 0; level < halvings; ++level)
            made = made.halved();
    }

    Bitmap taken() {
        if (made.empty())
            logWarning("cannot read " + file.string());
        return std::move(made);
    }
};

/// While a frame is looked over before it is painted, what it wants that is not at hand.
std::optional<std::vector<Want>> wanted;

/// Makes every level wanted side by side, and keeps them. Each worker only reads and halves pixels; the cache is
/// changed on the frame's own thread alone, once they are done, in the order they were wanted.
void makeAll(std::vector<Want>& wants) {
    sideBySide(wants.size(), [&](std::size_t index) { wants[index].make(); });
    for (Want& want : wants)
        sprites.get(want.key(), [&] { return want.taken(); });
}

/// What the first frame of each scene drew the last time, by the scene's name.
std::unordered_map<std::string, std::vector<SpriteKey>> firstDrawn;

/// The pictures of a scene being read again before it starts. The worker reads files only, never the cache.
struct Reading {
    std::vector<Want> wants;
    std::atomic<bool> done = false;
    std::jthread worker;
};
std::unique_ptr<Reading> reading;

/// Keeps what has been read ahead, once it all is, or at once where `wait`.
void takeWhatWasReadAhead(bool wait) {
    if (!reading || !(wait || reading->done))
        return;
    if (reading->worker.joinable())
        reading->worker.join();
    // Not yet drawn: a new scene's first frame lets go of what it does not draw.
    for (Want& want : reading->wants)
        sprites.add(want.key(), want.taken());
    reading.reset();
}

const Bitmap& halved(Sprite sprite, int halvings) {
    return sprites.get({&sprite.info(), halvings}, [&] {
        Want want(sprite, halvings);
        want.make();
        return want.taken();
    });
}

/// The pixel for each coverage. Partly covered ones are strengthened a little: brush strokes are thin, and would
/// look washed out at small sizes.
std::array<Pixel, 256> makeInks() {
    constexpr float gamma = 0.8f;
    std::array<Pixel, 256> inks{};
    for (std::size_t coverage = 0; coverage < inks.size(); ++coverage)
        inks[coverage] = toPixel(Color{}.withAlpha(std::pow(static_cast<float>(coverage) / 255, gamma)));
    return inks;
}

Glyph makeGlyph(const font::GlyphRequest& request) {
    static const std::array<Pixel, 256> inks = makeInks();
    const font::GlyphMask mask = font::rasterize(request);
    Glyph glyph{Bitmap(mask.width, mask.height), mask.left, mask.top};
    std::ranges::transform(mask.coverage, glyph.bitmap.row(0), [](std::uint8_t coverage) { return inks[coverage]; });
    return glyph;
}

} // namespace

std::filesystem::path fileOf(Sprite sprite) {
    return assetFolder() / "sprites" / (sprite.name() + ".png");
}

const Bitmap& ofSprite(Sprite sprite, float screenPixelsPerUnit) {
    // A little magnification is not seen, and saves a picture four times the size when rounding tips the scale.
    constexpr float leeway = 0.95f;
    int halvings = 0;
    float fineness = sprite.info().pixelsPerUnit;
    for (; halvings < mostHalvings && fineness / 2 >= screenPixelsPerUnit * leeway; fineness /= 2)
        ++halvings;
    if (!wanted)
        return halved(sprite, halvings);
    if (const Bitmap* held = sprites.find({&sprite.info(), halvings}))
        return *held;
    const auto same = [&](const Want& want) { return want.sprite == sprite && want.halvings == halvings; };
    if (std::ranges::none_of(*wanted, same))
        wanted->emplace_back(sprite, halvings);
    static const Bitmap none;
    return none;
}

LookingAhead::LookingAhead() {
    // The first frame of a new scene waits for what it may draw again.
    takeWhatWasReadAhead(dropAfterFrame != Drop::none);
    wanted.emplace();
}

LookingAhead::~LookingAhead() {
    std::vector<Want> wants = std::move(wanted).value();
    wanted.reset();
    // One picture alone is made as it is drawn.
    if (wants.size() > 1)
        makeAll(wants);
}

const Glyph& ofGlyph(const font::GlyphRequest& request) {
    return glyphs.get({request}, [&] { return makeGlyph(request); });
}

void dropUnusedAfterNextFrame() {
    dropAfterFrame = Drop::all;
}

void dropLargeUnusedAfterNextFrame(std::string_view starting) {
    if (dropAfterFrame != Drop::all)
        dropAfterFrame = Drop::large;
    sceneStarting = starting;
}

void readAhead(std::string_view name) {
    const auto remembered = firstDrawn.find(std::string(name));
    if (reading || remembered == firstDrawn.end())
        return;
    reading = std::make_unique<Reading>();
    for (const SpriteKey& key : remembered->second) {
        if (sprites.peek(key) != nullptr)
            continue;
        Want& want = reading->wants.emplace_back(Sprite(key.sprite->name), key.halvings);
        // From the file: a finer level at hand now may be gone by the time the worker halves it.
        want.finer = nullptr;
        want.finerHalvings = 0;
    }
    firstDrawn.erase(remembered);
    try {
        reading->worker = std::jthread([&wants = reading->wants, &done = reading->done] {
            for (Want& want : wants)
                want.make();
            done = true;
        });
    } catch (const std::system_error&) {
        // Without a thread of its own the pictures are read as they are drawn.
        reading.reset();
    }
}

Held heldSprites() {
    return {sprites.size(), sprites.bytes()};
}

std::vector<int> heldLevels(Sprite sprite) {
    std::vector<int> levels;
    for (int halvings = 0; halvings <= mostHalvings; ++halvings) {
        if (sprites.peek({&sprite.info(), halvings}) != nullptr)
            levels.push_back(halvings);
    }
    return levels;
}

void endFrame() {
    const std::size_t screenBytes = static_cast<std::size_t>(screen::resolution().width) *
                                    static_cast<std::size_t>(screen::resolution().height) * sizeof(Pixel);
    const auto small = [&](const Bitmap& bitmap) { return bitmap.bytes() <= screenBytes / smallShareOfScreen; };
    switch (std::exchange(dropAfterFrame, Drop::none)) {
    case Drop::none:
        break;
    case Drop::large:
        firstDrawn[std::exchange(sceneStarting, {})] = sprites.usedThisFrame();
        sprites.dropUnused(small);
        break;
    case Drop::all:
        sprites.dropUnused([](const Bitmap&) { return false; });
        break;
    }
    sprites.endFrame();
    glyphs.endFrame();
}

} // namespace engine::pictures
