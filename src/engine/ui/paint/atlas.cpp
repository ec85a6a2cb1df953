#include "engine/ui/paint/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/global.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr Color32 kTransparent{255, 255, 255, 0};  ///< White, so that filtering adds no dark fringe.
constexpr int kGap = 1;                            ///< Keeps filtering from reaching a neighbour.
constexpr int kWhiteSide = 2;
constexpr int kSide = 1024, kLargestSide = 4096;
constexpr int kTallScreen = 1200;  ///< Pixels. Above this the side doubles, which takes 24 MB more.
/// Painted frames that a grown atlas serves before it tries its first side.
constexpr int kFramesBeforeShrinking = 600;
/// Room made for entries from the start, so that a scene's first glyphs do not grow the list step by step.
constexpr std::size_t kEntriesAtFirst = 1024;

constexpr float kGlyphSteps = 4;            ///< To a pixel, for sizes, outlines and pen positions.
constexpr float kLargestShiftedGlyph = 40;  ///< Pixels. Above this, half a pixel of spacing cannot be seen.
constexpr float kLargestExactPicture = 160;
constexpr float kPictureStep =
    32;  ///< Larger pictures come in these steps, so that one that grows does not flood the atlas.

/// Into `bitmap`, whose buffer is kept.
void ToBitmap(const Coverage& coverage, Bitmap& bitmap) {
  bitmap.width = coverage.width;
  bitmap.height = coverage.height;
  bitmap.pixels.assign(coverage.alpha.size(), Color32{});
  for (std::size_t i = 0; i < coverage.alpha.size(); ++i) bitmap.pixels[i].a = coverage.alpha[i];
}

Bitmap DrawDisc(int radius, int thickness) {
  const int side = 2 * (radius + 2);
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Vec2 fromMiddle = glm::abs(Vec2(x, y) + 0.5f - side / 2.0f);
      const float depth = radius - glm::length(glm::max(fromMiddle - 1.0f, Vec2(0)));
      const float hole = thickness > 0 ? Clamp01(depth - thickness + 0.5f) : 0;
      bitmap.At(x, y) = ToColor32(kWhite.WithAlpha(Clamp01(depth + 0.5f) - hole));
    }
  }
  return bitmap;
}

/// The mean of the source's pixels inside `area`, each weighted by its opacity and by how much of it lies inside.
Color32 Average(const Bitmap& source, const Rect& area) {
  Vec4 sum(0);
  for (int y = static_cast<int>(area.y); y < area.Max().y && y < source.height; ++y) {
    for (int x = static_cast<int>(area.x); x < area.Max().x && x < source.width; ++x) {
      const Rect part = area.Intersection({static_cast<float>(x), static_cast<float>(y), 1, 1});
      const Color color = ToColor(source.At(x, y));
      sum += color.WithAlpha(1).ToVec4() * (color.a * part.width * part.height);
    }
  }
  if (sum.w <= 0) return kTransparent;
  return ToColor32(Color::FromVec4(sum / sum.w).WithAlpha(sum.w / (area.width * area.height)));
}

Bitmap Shrink(const Bitmap& source, const Rect& area, glm::ivec2 size) {
  Bitmap bitmap(size.x, size.y);
  const Vec2 step = area.Size() / Vec2(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      bitmap.At(x, y) = Average(source, {area.x + x * step.x, area.y + y * step.y, step.x, step.y});
    }
  }
  return bitmap;
}

/// Stamps a soft disc on each pixel, whose opacity counts as how far the shape's edge reaches into it.
Bitmap GrowSilhouette(const Bitmap& source, int by) {
  Bitmap grown(source.width + 2 * by, source.height + 2 * by, kTransparent);
  for (int dy = -by; dy <= by; ++dy) {
    for (int dx = -by; dx <= by; ++dx) {
      const int loss = RoundToInt(255 * Clamp01(glm::length(Vec2(dx, dy)) - by));
      for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
          std::uint8_t& alpha = grown.At(x + by + dx, y + by + dy).a;
          alpha = static_cast<std::uint8_t>(std::max<int>(alpha, source.At(x, y).a - loss));
        }
      }
    }
  }
  return grown;
}

/// Where `key` is, or would go, in a list of entries sorted by key.
template <class Entries, class Key>
auto FirstNotBefore(Entries& entries, const Key& key) {
  return std::lower_bound(entries.begin(), entries.end(), key,
                          [](const auto& entry, const Key& wanted) { return entry.first < wanted; });
}

}  // namespace

Atlas::Atlas() : Atlas(Screen::Height() > kTallScreen ? 2 * kSide : kSide) {}

Atlas::Atlas(int side) : _texture(Texture::Create(0, 0)), _side(side), _firstSide(side) {
  _texture->SetName("Interface atlas");
  _entries.reserve(kEntriesAtFirst);
  Reset();
}

Atlas::Region Atlas::GlyphRegion(Glyph glyph, GlyphStyle style) {
  const int size = RoundToInt(style.size * kGlyphSteps);
  const int outline = RoundToInt(style.outline * kGlyphSteps);
  const bool shifts = style.size <= kLargestShiftedGlyph;
  const int shift = shifts ? static_cast<int>(style.shift * kGlyphSteps) : 0;
  const Key key{Kind::Glyph, glyph.face << 16 | glyph.index, size, outline, shift};
  if (const std::optional<Region> found = Find(key)) return *found;

  Global<Font>().Rasterise(glyph, {size / kGlyphSteps, outline / kGlyphSteps, shift / kGlyphSteps}, _glyphCoverage);
  ToBitmap(_glyphCoverage, _glyphPicture);
  return Insert(key, _glyphPicture, Vec2(_glyphCoverage.left, _glyphCoverage.bottom));
}

Atlas::Region Atlas::DiscRegion(int radius, int thickness) {
  const Key key{Kind::Disc, 0, radius, thickness, 0};
  const std::optional<Region> found = Find(key);
  return found ? *found : Insert(key, DrawDisc(radius, thickness));
}

Atlas::Region Atlas::PictureRegion(const Ref<Sprite>& sprite, Vec2 shownSize, int outline) {
  if (std::max(shownSize.x, shownSize.y) > kLargestExactPicture)
    shownSize = glm::ceil(shownSize / kPictureStep) * kPictureStep;
  const glm::ivec2 size = glm::max(glm::round(glm::min(shownSize, sprite->Size())), Vec2(1));
  const Key key{Kind::Picture, PictureId(sprite), size.x, size.y, outline};
  if (const std::optional<Region> found = Find(key)) return *found;

  const Bitmap picture = Shrink(sprite->GetTexture()->Pixels(), sprite->GetRect(), size);
  return outline > 0 ? Insert(key, GrowSilhouette(picture, outline), Vec2(-outline)) : Insert(key, picture);
}

std::size_t Atlas::PictureId(const Ref<Sprite>& sprite) {
  const auto [entry, isNew] = _pictureIds.try_emplace(sprite, 0);
  const bool small = std::max(sprite->Size().x, sprite->Size().y) <= _firstSide / 2;
  if (isNew && sprite->Path().starts_with("ui/") && sprite->GetTexture()->IsReadable() && small)
    entry->second = _pictureIds.size();
  return entry->second;
}

const Atlas::Entry* Atlas::Lookup(const Entries& entries, const Key& key) {
  const auto found = FirstNotBefore(entries, key);
  return found != entries.end() && found->first == key ? &found->second : nullptr;
}

Atlas::Region Atlas::Remember(const Key& key, const Entry& entry) {
  const auto found = FirstNotBefore(_entries, key);
  if (found != _entries.end() && found->first == key) return (found->second = entry).region;
  return _entries.insert(found, {key, entry})->second.region;
}

std::optional<Atlas::Region> Atlas::Find(const Key& key) {
  if (const Entry* found = Lookup(_entries, key)) return found->region;
  for (auto earlier = _earlier.rbegin(); earlier != _earlier.rend(); ++earlier) {
    const Entry* found = Lookup(earlier->entries, key);
    if (!found) continue;
    const PixelRect& place = found->place;
    if (place.width <= 0 || place.height <= 0) return Remember(key, Entry{});
    // Copied out first: inserting it may start the atlas again, which adds to the earlier ones.
    Bitmap picture(place.width, place.height);
    for (int y = 0; y < place.height; ++y)
      std::copy_n(&earlier->pixels.At(place.x, place.y + y), place.width, &picture.At(0, y));
    return Insert(key, picture, found->region.offset);
  }
  return std::nullopt;
}

Atlas::Region Atlas::Insert(const Key& key, const Bitmap& picture, Vec2 offset) {
  const glm::ivec2 room(picture.width + kGap, picture.height + kGap);
  const bool fitsEmpty = room.x <= _side && room.y <= _side - kWhiteSide - kGap;
  if (picture.pixels.empty() || !fitsEmpty) return Remember(key, Entry{});
  std::optional<PixelRect> found = _skyline.Place(room);
  if (!found) {
    // Full again within one frame: what the frame shows does not fit at this side.
    StartAgain(_earlier.empty() ? _firstSide : std::min(2 * _side, kLargestSide));
    found = _skyline.Place(room);
    if (!found) return Remember(key, Entry{});
  }
  const PixelRect place{found->x, found->y, picture.width, picture.height};

  Bitmap& pixels = _texture->EditPixels(place);
  for (int y = 0; y < place.height; ++y) std::copy_n(&picture.At(0, y), place.width, &pixels.At(place.x, place.y + y));

  const Vec2 corner(place.x, place.y);
  const Vec2 size(place.width, place.height);
  const float side = static_cast<float>(_side);
  return Remember(key, {{Rect::FromCorners(corner / side, (corner + size) / side), size, offset}, place});
}

void Atlas::Grow() { StartAgain(std::min(2 * _side, kLargestSide)); }

void Atlas::ReturnToFirstSide() {
  _hasGrown = false;
  if (_side != _firstSide) StartAgain(_firstSide);
}

void Atlas::BeginFrame() {
  if (_side != _firstSide && ++_framesGrown >= _framesBeforeShrinking) StartAgain(_firstSide);
}

void Atlas::EndFrame() {
  for (Earlier& earlier : _earlier) {
    if (earlier.entries.capacity() > _spareEntries.capacity()) _spareEntries = std::move(earlier.entries);
  }
  _spareEntries.clear();
  _earlier.clear();
}

void Atlas::StartAgain(int side) {
  if (side > _side) {
    // A scene that keeps outgrowing the first side is left grown for longer each time.
    _framesBeforeShrinking = _hasGrown ? 2 * _framesBeforeShrinking : kFramesBeforeShrinking;
    _hasGrown = true;
  }
  Entries entries = std::move(_entries);
  // The new list starts with the storage that the last one grew to, so that a steady scene's new entries fit.
  _entries = std::move(_spareEntries);
  _spareEntries = Entries();
  _entries.reserve(std::max(entries.capacity(), kEntriesAtFirst));
  _side = side;
  _framesGrown = 0;
  Bitmap pixels = Reset();
  if (!pixels.pixels.empty()) _earlier.push_back({std::move(pixels), std::move(entries)});
}

Bitmap Atlas::Reset() {
  Bitmap pixels(_side, _side, kTransparent);
  for (int y = 0; y < kWhiteSide; ++y) std::fill_n(&pixels.At(0, y), kWhiteSide, Color32{});
  Bitmap old = _texture->ExchangePixels(std::move(pixels));
  _entries.clear();
  _skyline = Skyline(_side);
  _skyline.Place(glm::ivec2(kWhiteSide + kGap));
  ++_generation;
  return old;
}

}  // namespace engine
