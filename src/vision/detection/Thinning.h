#pragma once

#include <opencv2/core.hpp>

namespace Thinning {

// Zhang-Suen thinning of a binary picture (0 or 255, one byte a pixel), pixel for pixel the same
// as the image library's, which scans every pixel in every pass: this one visits only the pixels
// still set, through a table of the 256 neighbourhoods. Border pixels are never removed.
void ZhangSuen(const cv::Mat& source, cv::Mat& result);

} // namespace Thinning
