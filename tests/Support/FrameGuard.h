#pragma once

#include "Platform/Offscreen.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Support {

/// Checks frames drawn with the renderer's kept pictures against the same frames drawn from nothing, and tells how
/// they differ. Frames in which the renderer let a picture at another size stand in are compared outside the
/// stand-in's area.
///
/// The interface is drawn from the same quads both ways, and where it hides the world wholly it must be exactly the
/// same. The world is a different matter: the kept scenery is painted in pieces, each through a projection of its
/// own, and the frame from nothing in one. Where an edge of a face passes almost exactly through a sample, the two
/// may cover it differently, so that a pixel here and there differs, by much or little.
class FrameGuard {
public:
    /// A channel of the interface off by this much or less is rounding: a sprite that is not drawn at its own size on
    /// whole pixels is filtered at another place in the atlas.
    static constexpr int InterfaceRounding = 1;
    /// A channel of the world off by this much or less is rounding.
    static constexpr int Rounding = 2;
    /// The world may differ in this many scattered pixels of each square of the side, beyond those on an edge that
    /// both pictures show. Measured without a fault: at most 7 over the long tour at half a phone's size, and 8 through
    /// the tutorial at a phone's. Faults planted on purpose differed in far more: a sprite left at a near size in 51,
    /// a blob shadow a sixth fainter in 70, the world left out under a translucent panel in 128, a stale strip of
    /// scenery in 256.
    static constexpr int Side = 16;
    static constexpr int Scattered = 12;

    struct Tally {
        int Compared = 0;
        /// Compared only outside the area of a stand-in.
        int WithStandIns = 0;
        int Differing = 0;
        /// The most pixels of the world that differed in one square, and of the interface in one frame.
        int MostInASquare = 0;
        int MostInInterface = 0;
        /// Pixels left out of the comparison for stand-ins, over all frames.
        long long LeftOut = 0;
        long long Pixels = 0;
    };

    void Check(const Platform::FramePair& pair) {
        const Engine::Vector2Int size = pair.Kept.Size;
        ++_tally.Compared;
        _tally.Pixels += static_cast<long long>(size.x) * size.y;
        const std::vector<Kind> kinds = Classify(pair);
        if (pair.SceneryStandIn || pair.SpriteStandIns) {
            ++_tally.WithStandIns;
        }
        const Engine::Vector2Int squares = (size + Side - 1) / Side;
        std::vector<int> inSquares(static_cast<std::size_t>(squares.x) * squares.y);
        int inInterface = 0;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Kind kind = kinds[static_cast<std::size_t>(y) * size.x + x];
                if (kind == Kind::StandIn) {
                    ++_tally.LeftOut;
                    continue;
                }
                const auto gap = glm::abs(glm::ivec3(pair.Kept.At(x, y)) - glm::ivec3(pair.Reference.At(x, y)));
                const int most = std::max({gap.r, gap.g, gap.b});
                if (kind == Kind::Interface && most > InterfaceRounding) {
                    ++inInterface;
                } else if (kind == Kind::World && most > Rounding && !IsOnAnEdge(pair, x, y)) {
                    ++inSquares[static_cast<std::size_t>(y / Side) * squares.x + x / Side];
                }
            }
        }
        const int inSquare = std::ranges::max(inSquares);
        _tally.MostInASquare = std::max(_tally.MostInASquare, inSquare);
        _tally.MostInInterface = std::max(_tally.MostInInterface, inInterface);
        if (inSquare > Scattered || inInterface > 0) {
            if (_tally.Differing++ == 0) {
                _firstFrame = pair.Number;
                _kept = pair.Kept;
                _reference = pair.Reference;
                const auto worst = std::ranges::max_element(inSquares) - inSquares.begin();
                const Engine::Vector2 corner(worst % squares.x * Side, size.y - (worst / squares.x + 1) * Side);
                _firstSquare = {glm::max(corner, 0.0F), corner + float(Side)};
                for (const Engine::Quad& quad : pair.Quads) {
                    if (quad.Area.Overlaps(*_firstSquare)) {
                        _quadsThere += fmt::format("  {} from ({}, {}) to ({}, {}), alpha {}\n",
                                                   quad.Picture != nullptr ? *quad.Picture : "a quad", quad.Area.Min.x,
                                                   quad.Area.Min.y, quad.Area.Max.x, quad.Area.Max.y, quad.Tint.A);
                    }
                }
            }
        }
    }

    const Tally& Counted() const { return _tally; }

    /// Fails the test if a frame differed, and keeps the first that did in the test's folder.
    void ExpectEveryFrameWhole() const {
        fmt::print("{} frames compared, {} with a stand-in, {} differing; at most {} pixels of the world in a square "
                   "and {} of the interface in a frame differ; {:.1f} % of the pixels left out for stand-ins\n",
                   _tally.Compared, _tally.WithStandIns, _tally.Differing, _tally.MostInASquare, _tally.MostInInterface,
                   _tally.Pixels > 0 ? 100.0 * static_cast<double>(_tally.LeftOut) / static_cast<double>(_tally.Pixels)
                                     : 0.0);
        EXPECT_GT(_tally.Compared, 0);
        EXPECT_EQ(_tally.Differing, 0);
        if (_tally.Differing > 0) {
            const std::string stem =
                fmt::format("{}kept-pictures-{}-frame-{}", testing::TempDir(),
                            testing::UnitTest::GetInstance()->current_test_info()->name(), _firstFrame);
            _kept.SavePng(stem + "-kept.png");
            _reference.SavePng(stem + "-reference.png");
            ADD_FAILURE() << "The first frame that differs is in " << stem << "-kept.png and -reference.png";
            if (_firstSquare) {
                ADD_FAILURE() << "Most pixels of the world differ from (" << _firstSquare->Min.x << ", "
                              << _firstSquare->Min.y << ") to (" << _firstSquare->Max.x << ", " << _firstSquare->Max.y
                              << "), under " << (_quadsThere.empty() ? "no quad" : "these quads:\n" + _quadsThere);
            }
        }
    }

private:
    enum class Kind : std::uint8_t { World, Interface, StandIn };

    /// Whether each picture has, around the pixel, the colour that the other shows there: so it is where an edge of
    /// a face falls a little differently, and not a colour that was never there.
    static bool IsOnAnEdge(const Platform::FramePair& pair, int x, int y) {
        const auto isAround = [&](const Platform::Bitmap& around, const Platform::Bitmap& at) {
            glm::ivec3 least(255);
            glm::ivec3 most(0);
            for (int v = std::max(y - 1, 0); v <= std::min(y + 1, around.Size.y - 1); ++v) {
                for (int u = std::max(x - 1, 0); u <= std::min(x + 1, around.Size.x - 1); ++u) {
                    least = glm::min(least, glm::ivec3(around.At(u, v)));
                    most = glm::max(most, glm::ivec3(around.At(u, v)));
                }
            }
            const glm::ivec3 color(at.At(x, y));
            return glm::all(glm::greaterThanEqual(color, least - Rounding)) &&
                   glm::all(glm::lessThanEqual(color, most + Rounding));
        };
        return isAround(pair.Reference, pair.Kept) && isAround(pair.Kept, pair.Reference);
    }

    /// What each pixel shows, rows from the top.
    static std::vector<Kind> Classify(const Platform::FramePair& pair) {
        const Engine::Vector2Int size = pair.Kept.Size;
        std::vector<Kind> kinds(static_cast<std::size_t>(size.x) * size.y, Kind::World);
        const auto fill = [&](Engine::Box2 area, Kind kind) {
            // Pixels whose centres lie within, counted from the bottom.
            const Engine::Vector2Int min = glm::max(Engine::Vector2Int(glm::ceil(area.Min - 0.5F)), 0);
            const Engine::Vector2Int max = glm::min(Engine::Vector2Int(glm::ceil(area.Max - 0.5F)), size);
            for (int y = min.y; y < max.y; ++y) {
                std::fill_n(kinds.begin() + static_cast<std::ptrdiff_t>(size.y - 1 - y) * size.x + min.x,
                            std::max(max.x - min.x, 0), kind);
            }
        };
        // Where an opaque panel hides the scenery's stand-in, the interface is still compared.
        if (pair.SceneryStandIn) {
            fill(*pair.SceneryStandIn, Kind::StandIn);
        }
        for (const Engine::Quad& quad : pair.Quads) {
            if (const std::optional<Engine::Box2> hidden = Hides(quad)) {
                fill(*hidden, Kind::Interface);
            }
        }
        if (pair.SpriteStandIns) {
            fill(*pair.SpriteStandIns, Kind::StandIn);
        }
        return kinds;
    }

    /// Where a quad hides the world wholly: within an opaque rectangle of plain colour, short of its soft edge and its
    /// round corners, with a pixel to spare.
    static std::optional<Engine::Box2> Hides(const Engine::Quad& quad) {
        const bool isOpaque = quad.Picture == nullptr && quad.Texture == nullptr && quad.Tint.A >= 1 &&
                              quad.RotationDegrees == 0 && quad.RadialFill >= 1 && quad.RimWidth <= 0;
        if (!isOpaque) {
            return std::nullopt;
        }
        const Engine::Vector4& radii = quad.CornerRadii;
        const float inset = quad.Softness + std::max({radii.x, radii.y, radii.z, radii.w}) + 2;
        Engine::Box2 hidden{quad.Area.Min + inset, quad.Area.Max - inset};
        if (quad.Clip) {
            hidden = {glm::max(hidden.Min, quad.Clip->Min), glm::min(hidden.Max, quad.Clip->Max)};
        }
        return hidden.IsEmpty() ? std::nullopt : std::optional(hidden);
    }

    Tally _tally;
    int _firstFrame = -1;
    /// Of the world, where most pixels differed in that frame, in pixels from the bottom left; and the quads over it.
    std::optional<Engine::Box2> _firstSquare;
    std::string _quadsThere;
    Platform::Bitmap _kept;
    Platform::Bitmap _reference;
};

} // namespace Support
