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
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

/// Room for the map's ground around the view at the widest zoom that draws it at full size, with what lies over it,
/// and with the ground read ahead around it there, which must not push out the finer level that the way out drew:
/// the way back in draws it again. Panning further lets the ground go that lies furthest behind. From 1920×1080 up the
/// widest zoom itself draws the ground at full size, and the view with the ground read ahead around it comes to some
/// nine screens of pixels, so the room grows with the screen to nine of them; but no further, since a larger screen
/// shows no more of the ground.
constexpr std::size_t leastSpriteBytes = 64 * megabyte;
/// What a new scene keeps of the last scene's small pictures, which it may draw again.
constexpr std::size_t smallPicturesKept = 36 * megabyte;
constexpr std::size_t screensOfSprites = 9;
constexpr std::size_t mostSpriteBytes = screensOfSprites * 1920 * 1080 * sizeof(Pixel);
FrameCache<SpriteKey, Bitmap> sprites(leastSpriteBytes);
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

    /// For a worker that reads while frames are painted: a finer level at hand now may be gone by the time it is
    /// halved.
    void fromTheFile() {
        finer = nullptr;
        finerHalvings = 0;
    }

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
/// The same for characters, while a frame that is to be painted is looked over, with a quick way to tell them.
struct HashOfGlyph {
    std::size_t operator()(const GlyphKey& key) const { return key.hash(); }
};
std::optional<std::vector<GlyphKey>> wantedGlyphs;
std::unordered_set<GlyphKey, HashOfGlyph> glyphsWanted;
/// Whether what is wanted is to be read while the frame thread goes on, rather than made before the frame is painted.
bool wantedInTheBackground = false;

/// Makes every level wanted side by side, and keeps them. Each worker only reads and halves pixels; the cache is
/// changed on the frame's own thread alone, once they are done, in the order they were wanted.
std::size_t madeByFrames = 0;

void makeAll(std::vector<Want>& wants) {
    madeByFrames += wants.size();
    sideBySide(wants.size(), [&](std::size_t index) { wants[index].make(); });
    for (Want& want : wants)
        sprites.get(want.key(), [&] { return want.taken(); });
}

/// What the first frame of each scene drew the last time, by the scene's name.
std::unordered_map<std::string, std::vector<SpriteKey>> firstDrawn;

/// Pictures read while the frame thread goes on: those of a scene before it starts again, of a starting scene that
/// is held off the screen until they are in, or of a scene's windows before they open. The workers read files only,
/// never the cache.
struct Reading {
    std::vector<Want> wants;
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> made = 0;
    /// Whether the first frame of a new scene waits for it, rather than reading what it lacks itself.
    bool awaited = true;
    /// Read on one worker for the windows of the running scene: a new scene has the rest left unread.
    bool givesWay = false;
    std::atomic<bool> stopped = false;
    /// Last, so that they are joined before what they read goes.
    std::vector<std::jthread> workers;

    bool done() const { return made == wants.size(); }

    void work() {
        for (std::size_t index; !stopped && (index = next++) < wants.size(); ++made)
            wants[index].make();
    }
};
std::vector<std::unique_ptr<Reading>> readings;
/// What has been read for the running scene's windows, and the frame from which it is kept: the next scene lets go of
/// what has not been drawn since.
std::vector<std::pair<SpriteKey, std::uint64_t>> keptForWindows;

bool beingReadAlready(const SpriteKey& key) {
    return std::ranges::any_of(readings, [&](const auto& reading) {
        return std::ranges::any_of(reading->wants, [&](const Want& want) { return want.key() == key; });
    });
}

/// Starts reading `wants` on up to `workerCount` workers of their own, and says which reading it is, if any.
Reading* startReading(std::vector<Want> wants, unsigned workerCount) {
    if (wants.empty())
        return nullptr;
    Reading& reading = *readings.emplace_back(std::make_unique<Reading>());
    reading.wants = std::move(wants);
    try {
        while (reading.workers.size() < std::min<std::size_t>(workerCount, reading.wants.size()))
            reading.workers.emplace_back([&reading] { reading.work(); });
    } catch (const std::system_error&) {
        // Those that did start read it all.
    }
    // Without a thread of its own, the pictures are read as they are drawn.
    if (reading.workers.empty()) {
        readings.pop_back();
        return nullptr;
    }
    return &reading;
}

/// Keeps what has been read, once all of a reading is, or at once where `wait` and the reading is awaited. Where
/// `wait`, a reading for the windows stops, and what it has read is kept.
void takeWhatWasRead(bool wait) {
    for (auto reading = readings.begin(); reading != readings.end();) {
        Reading& read = **reading;
        if (!read.done() && !(wait && (read.awaited || read.givesWay))) {
            ++reading;
            continue;
        }
        read.stopped = wait && read.givesWay;
        read.workers.clear();
        // Not yet drawn: a new scene's first frame lets go of what it does not draw. One worker reads in order.
        for (Want& want : std::span(read.wants).first(read.made)) {
            if (read.givesWay && sprites.peek(want.key()) == nullptr)
                keptForWindows.emplace_back(want.key(), sprites.frame());
            sprites.add(want.key(), want.taken());
        }
        reading = readings.erase(reading);
        sprites.keepWithinBudget();
    }
}

const Bitmap& halved(Sprite sprite, int halvings) {
    return sprites.get({&sprite.info(), halvings}, [&] {
        ++madeByFrames;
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

/// Touches nothing but the font's faces, so that several can be made at once.
Glyph makeGlyph(const font::GlyphRequest& request) {
    static const std::array<Pixel, 256> inks = makeInks();
    const font::GlyphMask mask = font::rasterize(request);
    Glyph glyph{Bitmap(mask.width, mask.height), mask.left, mask.top};
    std::ranges::transform(mask.coverage, glyph.bitmap.row(0), [](std::uint8_t coverage) { return inks[coverage]; });
    return glyph;
}

/// Fewer characters than this are made as they are drawn: a pan brings a few letters at new offsets, a zoom step the
/// map's labels at a new size, by the hundred, and a window's text.
constexpr std::size_t fewestGlyphsSideBySide = 16;

/// Makes the characters side by side, each worker on a face of its own, and keeps them in the order they were wanted.
void makeAll(const std::vector<GlyphKey>& keys) {
    const unsigned workers = sideBySideWorkers();
    for (const bool bold : {false, true}) {
        const auto count = std::ranges::count(keys, bold, &GlyphKey::bold);
        if (count > 0)
            font::prepareToRasterize(std::min<std::size_t>(workers, static_cast<std::size_t>(count)), bold);
    }
    std::vector<Glyph> made(keys.size());
    sideBySide(keys.size(), [&](std::size_t index) { made[index] = makeGlyph(keys[index]); });
    for (std::size_t index = 0; index < keys.size(); ++index)
        glyphs.add(keys[index], std::move(made[index]));
}

/// The pages that the heap keeps free within it go back to the system: those of the smaller pictures that a new scene
/// lets go of, which are carved out of the heap rather than mapped apart.
void giveBackFreedPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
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
    // Read in the background, a picture is not yet drawn, and so not yet used.
    const SpriteKey key{&sprite.info(), halvings};
    if (const Bitmap* held = wantedInTheBackground ? sprites.peek(key) : sprites.find(key))
        return *held;
    const auto same = [&](const Want& want) { return want.sprite == sprite && want.halvings == halvings; };
    if (std::ranges::none_of(*wanted, same))
        wanted->emplace_back(sprite, halvings);
    static const Bitmap none;
    return none;
}

LookingAhead::LookingAhead(Then then) : then_(then) {
    // The first frame of a new scene waits for what it may draw again, unless the wait has been given up.
    takeWhatWasRead(then == Then::make && dropAfterFrame != Drop::none);
    wanted.emplace();
    wantedInTheBackground = then == Then::startReading;
    if (then == Then::make)
        wantedGlyphs.emplace();
}

LookingAhead::~LookingAhead() {
    std::vector<Want> wants = std::move(wanted).value();
    wanted.reset();
    wantedInTheBackground = false;
    if (then_ == Then::startReading) {
        // What is read already is not read twice; a missing file is found missing as it is drawn, at once.
        std::erase_if(wants, [](Want& want) {
            std::error_code unknown;
            return beingReadAlready(want.key()) || !std::filesystem::exists(want.file, unknown);
        });
        for (Want& want : wants)
            want.fromTheFile();
        startReading(std::move(wants), sideBySideWorkers());
        return;
    }
    // One picture alone is made as it is drawn; so are a few characters, as during a pan, where the workers would
    // take longer to start than to make them.
    if (wants.size() > 1)
        makeAll(wants);
    const std::vector<GlyphKey> glyphKeys = std::move(wantedGlyphs).value();
    wantedGlyphs.reset();
    glyphsWanted.clear();
    // A destructor must not throw: where the faces cannot be opened, the characters are made as they are drawn, and
    // that reports it.
    if (glyphKeys.size() >= fewestGlyphsSideBySide) {
        try {
            makeAll(glyphKeys);
        } catch (const std::exception&) {
        }
    }
}

bool beingRead() {
    takeWhatWasRead(false);
    return std::ranges::any_of(readings, [](const auto& reading) { return reading->awaited; });
}

std::size_t Level::filePixels() const {
    const Vec2 size = sprite.size() * sprite.info().pixelsPerUnit;
    return static_cast<std::size_t>(std::lround(size.x)) * static_cast<std::size_t>(std::lround(size.y));
}

std::size_t Level::pixels() const {
    return filePixels() >> (2 * halvings);
}

Noting::Noting() {
    wanted.emplace();
    wantedInTheBackground = true;
}

Noting::~Noting() {
    wanted.reset();
    wantedInTheBackground = false;
}

std::vector<Level> Noting::levels() const {
    std::vector<Level> levels;
    for (const Want& want : *wanted)
        levels.push_back({want.sprite, want.halvings});
    return levels;
}

void readAhead(const std::vector<Level>& levels) {
    if (!readings.empty())
        return;
    std::vector<Want> wants;
    for (const Level& level : levels) {
        if (sprites.peek({&level.sprite.info(), level.halvings}) == nullptr)
            wants.emplace_back(level.sprite, level.halvings).fromTheFile();
    }
    if (Reading* reading = startReading(std::move(wants), 1)) {
        reading->awaited = false;
        reading->givesWay = true;
    }
}

bool readingAhead() {
    takeWhatWasRead(false);
    return !readings.empty();
}

void stopAwaitingWhatIsRead() {
    for (const auto& reading : readings)
        reading->awaited = false;
}

const Glyph& ofGlyph(const font::GlyphRequest& request) {
    return glyphs.get({request}, [&] { return makeGlyph(request); });
}

bool wantsGlyphs() {
    return wantedGlyphs.has_value();
}

void wantGlyph(const font::GlyphRequest& request) {
    const GlyphKey key{request};
    if (wantedGlyphs && glyphs.peek(key) == nullptr && glyphsWanted.insert(key).second)
        wantedGlyphs->push_back(key);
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
    if (!readings.empty() || remembered == firstDrawn.end())
        return;
    std::vector<Want> wants;
    for (const SpriteKey& key : remembered->second) {
        if (sprites.peek(key) == nullptr)
            wants.emplace_back(Sprite(key.sprite->name), key.halvings).fromTheFile();
    }
    firstDrawn.erase(remembered);
    startReading(std::move(wants), 1);
}

Held heldSprites() {
    return {sprites.size(), sprites.bytes()};
}

std::size_t madeForFrames() {
    return madeByFrames;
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
    const Drop drop = std::exchange(dropAfterFrame, Drop::none);
    if (drop != Drop::none) {
        for (const auto& [key, keptFrom] : keptForWindows)
            sprites.dropUnusedSince(key, keptFrom);
        keptForWindows.clear();
    }
    switch (drop) {
    case Drop::none:
        break;
    case Drop::large:
        firstDrawn[std::exchange(sceneStarting, {})] = sprites.usedThisFrame();
        sprites.dropUnused(small);
        // The room that the widest zoom wants is not kept for the small ones of the last scene.
        sprites.dropUnusedDownTo(smallPicturesKept);
        giveBackFreedPages();
        break;
    case Drop::all:
        sprites.dropUnused([](const Bitmap&) { return false; });
        glyphs.dropUnused([](const Glyph&) { return false; });
        break;
    }
    sprites.setBudget(std::clamp(screensOfSprites * screenBytes, leastSpriteBytes, mostSpriteBytes));
    sprites.endFrame();
    glyphs.endFrame();
}

} // namespace engine::pictures
