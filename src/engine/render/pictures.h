#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"

/// The pixels of sprites and glyphs: made when first drawn, and dropped again when memory is wanted.
/// References are good until the end of the frame.
namespace engine::pictures {

std::filesystem::path fileOf(Sprite sprite);

/// The sprite, halved as often as leaves it at least `screenPixelsPerUnit` fine. Empty if its file is unreadable.
const Bitmap& ofSprite(Sprite sprite, float screenPixelsPerUnit);

/// While one lasts, a frame is looked over before it is painted: `ofSprite` hands out what is at hand, and for the
/// rest notes what is wanted and hands out an empty bitmap. At its end what was wanted is made side by side, on a few
/// workers that only read and halve pixels, and kept. So a frame that shows much that is new waits for its largest
/// picture rather than for all in turn, and paints the same pixels. Where it is to `startReading`, the workers read
/// what was wanted while the frame thread goes on, and `beingRead` says when it is in.
class LookingAhead {
public:
    enum class Then { make, startReading };

    explicit LookingAhead(Then then = Then::make);
    LookingAhead(const LookingAhead&) = delete;
    LookingAhead& operator=(const LookingAhead&) = delete;
    ~LookingAhead();

private:
    Then then_;
};

/// Whether what a look ahead or `readAhead` started reading is still being read. What has been read is kept, not yet
/// drawn, so that a new scene's first frame lets go of what it does not draw.
bool beingRead();
/// Gives up waiting for what is still being read: the first frame of a new scene then reads what it lacks itself, and
/// what is read meanwhile is kept once it is in.
void stopAwaitingWhatIsRead();

/// A sprite halved so many times.
struct Level {
    Sprite sprite;
    int halvings = 0;

    /// What making it reads from its file.
    std::size_t filePixels() const;
    /// What keeping it takes.
    std::size_t pixels() const;
};

/// While one lasts, `ofSprite` hands out what is at hand, without counting it as drawn, and notes the rest as
/// `LookingAhead` does; nothing is made.
class Noting {
public:
    Noting();
    Noting(const Noting&) = delete;
    Noting& operator=(const Noting&) = delete;
    ~Noting();

    /// What was not at hand, in the order noted.
    std::vector<Level> levels() const;
};

/// Starts reading the levels that are not at hand on a worker of its own, from the files alone, as `readAhead` does;
/// once all are read they are kept at the next frame painted or `readingAhead`. A new scene's first frame has what is
/// yet to be read left unread, and lets go of what has been read and not drawn since. Does nothing while a reading is
/// under way.
void readAhead(const std::vector<Level>& levels);
/// Whether any pictures are still being read ahead. What has been read is kept first, so one may start.
bool readingAhead();

/// A character in white, and where its bitmap lies from the pen.
struct Glyph {
    Bitmap bitmap;
    int left = 0;
    int top = 0; ///< Above the baseline.

    std::size_t bytes() const { return bitmap.bytes(); }
};

const Glyph& ofGlyph(const font::GlyphRequest& request);
/// While a frame that is to be painted is looked over (`LookingAhead`), notes a character that it will draw; at the
/// look's end those not at hand are made side by side, as its pictures are, and kept.
void wantGlyph(const font::GlyphRequest& request);
bool wantsGlyphs();

/// At the end of the next frame that is painted, the sprites and characters that it did not draw are dropped. They are
/// made again when they are drawn.
void dropUnusedAfterNextFrame();
/// The same for those larger than an eighth of the screen; the smaller ones go by the budget alone. So a new scene lets
/// go of the last one's large pictures and keeps the windows' frames and icons, which its first window wants again.
/// What that frame draws is remembered as the first frame of the scene `starting`, for `readAhead`.
void dropLargeUnusedAfterNextFrame(std::string_view starting = {});
/// Starts reading again, on a worker of its own, what the first frame of the scene `name` drew the last time and is no
/// longer at hand, while a loading bar runs before the scene starts again. Once read it is kept at the next frame
/// painted, and the first frame of a new scene waits for what is still being read and lets go of what it does not draw.
/// Does nothing if nothing is remembered of the scene or a reading is under way.
void readAhead(std::string_view name);

/// The decoded sprites at hand, with the cache's own share of the bytes.
struct Held {
    std::size_t count = 0;
    std::size_t bytes = 0;
};
Held heldSprites();
/// How many levels of sprites the frames painted so far have had to make themselves, rather than find at hand.
std::size_t madeForFrames();
/// How often each decoded copy of the sprite at hand has been halved.
std::vector<int> heldLevels(Sprite sprite);

void endFrame();

} // namespace engine::pictures
