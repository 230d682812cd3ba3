#pragma once

#include "engine/render/bitmap.h"

#include <cstring>

/// The arithmetic of painting in software. It works on two channels at once, in alternate bytes of a word.
namespace engine::pixels {

inline constexpr Pixel opaque = 0xFF000000;
inline constexpr Pixel white = 0xFFFFFFFF;
inline constexpr Pixel alternate = 0x00FF00FF;

/// Every channel times `opacity` / 255.
inline Pixel faded(Pixel pixel, Pixel opacity) {
    const auto scale = [opacity](Pixel pair) {
        pair = (pair & alternate) * opacity + 0x00800080;
        return (pair + (pair >> 8 & alternate)) >> 8 & alternate;
    };
    return scale(pixel) | scale(pixel >> 8) << 8;
}

inline Pixel over(Pixel top, Pixel bottom) {
    return top + faded(bottom, 255 - (top >> 24));
}

inline Pixel tinted(Pixel pixel, Pixel tint) {
    Pixel result = 0;
    for (int shift = 0; shift < 32; shift += 8)
        result |= ((pixel >> shift & 0xFF) * (tint >> shift & 0xFF) + 127) / 255 << shift;
    return result;
}

/// `weight` / 256 of the way from `a` to `b`.
inline Pixel between(Pixel a, Pixel b, Pixel weight) {
    const auto blend = [weight](Pixel from, Pixel to) {
        return ((from & alternate) * (256 - weight) + (to & alternate) * weight + 0x00800080) >> 8 & alternate;
    };
    return blend(a, b) | blend(a >> 8, b >> 8) << 8;
}

inline Pixel average(Pixel a, Pixel b, Pixel c, Pixel d) {
    const auto pair = [=](int shift) {
        const auto of = [shift](Pixel pixel) { return pixel >> shift & alternate; };
        return (of(a) + of(b) + of(c) + of(d) + 0x00020002) >> 2 & alternate;
    };
    return pair(0) | pair(8) << 8;
}

/// Four pixels in one of the processor's vector registers, and the same as eight channels.
using Quad [[gnu::vector_size(16)]] = Pixel;
using Channels [[gnu::vector_size(16)]] = std::uint16_t;

inline Quad loadQuad(const Pixel* from) {
    Quad quad;
    std::memcpy(&quad, from, sizeof quad);
    return quad;
}

/// Each pixel `weights` / 256 of the way from `a` to `b`, as `between` makes it; each pixel's weight stands in both
/// halves of its word.
inline Quad between(Quad a, Quad b, Quad weights) {
    const Channels toward = Channels(weights);
    const Channels from = Channels(Quad{} + 0x01000100) - toward;
    const auto blend = [&](Quad first, Quad second) {
        return Quad((Channels(first & alternate) * from + Channels(second & alternate) * toward + 128) >> 8);
    };
    return blend(a, b) | blend(a >> 8, b >> 8) << 8;
}

/// Multiplies alternate channels of `quad` by those of `factors`, as shares of 255.
inline Quad multiplyAlternate(Quad quad, Quad factors) {
    const Channels product = Channels(quad & alternate) * Channels(factors & alternate) + 128;
    return Quad((product + (product >> 8)) >> 8);
}

inline Quad tinted(Quad quad, Pixel tint) {
    const Quad factors = Quad{} + tint;
    return multiplyAlternate(quad, factors) | multiplyAlternate(quad >> 8, factors >> 8) << 8;
}

inline void paintQuad(Pixel* target, Quad top) {
    const Quad clearness = ~top >> 24;
    const Quad factors = clearness | clearness << 16;
    const Quad bottom = loadQuad(target);
    const Quad result = top + (multiplyAlternate(bottom, factors) | multiplyAlternate(bottom >> 8, factors) << 8);
    std::memcpy(target, &result, sizeof result);
}

/// Paints `count` pixels of `source` over `target`.
inline void paintRow(Pixel* target, const Pixel* source, int count, Pixel tint) {
    int x = 0;
    if (tint == white) {
        for (; x + 4 <= count; x += 4)
            paintQuad(target + x, loadQuad(source + x));
    } else {
        for (; x + 4 <= count; x += 4)
            paintQuad(target + x, tinted(loadQuad(source + x), tint));
    }
    for (; x < count; ++x) {
        if (source[x] != 0)
            target[x] = over(tint == white ? source[x] : tinted(source[x], tint), target[x]);
    }
}

inline void fillRow(Pixel* target, int count, Pixel color) {
    int x = 0;
    for (; x + 4 <= count; x += 4)
        paintQuad(target + x, Quad{} + color);
    for (; x < count; ++x)
        target[x] = over(color, target[x]);
}

} // namespace engine::pixels
