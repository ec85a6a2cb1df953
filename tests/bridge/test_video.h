#pragma once

#include <string>
#include <vector>

/// An MP4 file of 32 by 32 pixels and ten frames a second. Each frame's upper half has one brightness, from 0 to 255,
/// and its lower half is black.
std::string EncodeTestVideo(const std::vector<int>& brightnesses);
