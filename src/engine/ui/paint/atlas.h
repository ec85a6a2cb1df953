#pragma once

#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/rect.h"
#include "engine/render/bitmap.h"
#include "engine/ui/paint/skyline.h"
#include "engine/ui/text/font.h"

namespace engine {

class Sprite;
class Texture;

/// The one texture that nearly all of the interface is drawn from. Glyphs, round corners and icons enter it on first
/// use, at the size in pixels at which they are shown, packed on a skyline, which leaves a full atlas nine tenths used
/// on a building's mix of entries. When it is full it starts again, at its first side, and the entries still shown in
/// that frame are copied over from the full one rather than drawn anew; the rest are let go. Only a frame whose own
/// entries do not fit makes it grow.
class Atlas {
 public:
  struct Region {
    Rect uv;
    Vec2 size{0};    ///< Pixels.
    Vec2 offset{0};  ///< To its lower left corner, from a glyph's pen or from the corner of the plain picture.
  };

  /// With a side that suits the screen.
  Atlas();
  explicit Atlas(int side);

  /// Starts again at twice the side, up to a limit: for when a single frame does not fit.
  void Grow();
  /// To be called before each frame is painted: a grown atlas tries its first side again once it has served a while,
  /// which doubles each time that it grows again in the same scene.
  void BeginFrame();
  /// Lets go of the pixels kept from before the atlas last started again: to be called once a frame is painted.
  void EndFrame();
  /// Starts again at the side it was made with, if it has grown past it: for a new scene, which may need less. A
  /// grown atlas takes four times the memory, once in memory and once more on the graphics device.
  void ReturnToFirstSide();

  const Ref<Texture>& GetTexture() const { return _texture; }

  /// Grows each time the atlas starts again, which makes every earlier region worthless.
  int Generation() const { return _generation; }

  /// The style is rounded, so that near sizes share their pixels.
  Region GlyphRegion(Glyph glyph, GlyphStyle style);

  /// A white disc, or with a `thickness` a ring, with a transparent margin of one pixel. Its middle two rows and
  /// columns are alike, so that it can be sliced into a rounded rectangle.
  Region DiscRegion(int radius, int thickness = 0);

  /// Whether a sprite belongs here: those loaded from "ui/" do, since they are small and never change, unless they
  /// are wider or taller than half the atlas's first side. A backdrop that large would crowd out everything else, and
  /// grow the atlas to four times its memory for as long as its scene lasts.
  bool Accepts(const Ref<Sprite>& sprite) { return PictureId(sprite) != 0; }

  /// A copy of the sprite that suits being shown at that many pixels. With an `outline`, it is the sprite's silhouette
  /// instead, in white and grown by that many of the copy's pixels on every side.
  Region PictureRegion(const Ref<Sprite>& sprite, Vec2 shownSize, int outline = 0);

 private:
  enum class Kind { Glyph, Disc, Picture };
  using Key = std::tuple<Kind, std::size_t, int, int, int>;
  struct Entry {
    Region region;
    PixelRect place;
  };
  /// Sorted by key. A flat list, so that a new entry costs no allocation once its storage is there: the atlas keeps
  /// that storage when it starts again, from the lists it let go.
  using Entries = std::vector<std::pair<Key, Entry>>;
  /// The atlas as it was when it started again during the frame.
  struct Earlier {
    Bitmap pixels;
    Entries entries;
  };

  /// The entry's region, copied over from an earlier atlas of this frame if need be.
  std::optional<Region> Find(const Key& key);
  /// Finds room for the picture, and remembers where. One too large for the atlas gets an empty region.
  Region Insert(const Key& key, const Bitmap& picture, Vec2 offset = Vec2(0));
  /// The key's entry, or nullptr.
  static const Entry* Lookup(const Entries& entries, const Key& key);
  /// Adds or replaces the key's entry.
  Region Remember(const Key& key, const Entry& entry);
  /// Keeps what it holds until the end of the frame, to copy from.
  void StartAgain(int side);
  /// Answers the pixels it held.
  Bitmap Reset();
  /// 0 for a sprite that does not belong here.
  std::size_t PictureId(const Ref<Sprite>& sprite);

  Ref<Texture> _texture;
  int _side, _firstSide;
  int _generation = 0;
  int _framesGrown = 0;
  int _framesBeforeShrinking = 0;
  bool _hasGrown = false;  ///< In this scene.
  Entries _entries;
  std::vector<Earlier> _earlier;  ///< Oldest first.
  Entries _spareEntries;          ///< An emptied list whose storage the next start takes over.
  std::unordered_map<Ref<Sprite>, std::size_t> _pictureIds;
  Skyline _skyline;  ///< Where the next entries go.
  /// A new glyph's pixels on their way in, kept for the next, so that a glyph's entry is all that it allocates.
  Coverage _glyphCoverage;
  Bitmap _glyphPicture;
};

}  // namespace engine
