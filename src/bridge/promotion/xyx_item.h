#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"

namespace Zeph {

/// One application that the publisher wants advertised.
struct XYXItem {
  std::string icon;  ///< The address of its picture or video.
  std::string image;
  std::string linkUrl;     ///< What `open` opens: an address, a package name or a mini program's user name.
  std::string open;        ///< "image", "url", "miniProgram", "market" or "download".
  std::string param;       ///< The mini program's path.
  std::string adShowUrl;   ///< Where impressions are reported.
  std::string adClickUrl;  ///< Where clicks are reported.
};

inline constexpr char kIconListKey[] = "adlist";
inline constexpr char kHotListKey[] = "videolist";

/// The entries under each of the two keys.
using PushList = engine::OrderedMap<std::string, std::vector<XYXItem>>;

}  // namespace Zeph
