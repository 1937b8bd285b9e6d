#include "vision/detection/Thinning.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

// Neighbours in the order p2 (above) clockwise to p9 (above left); bit k of a code is p(k + 2).
using Table = std::array<bool, 256>;

Table MakeTable(int pass)
{
    Table table{};
    for (int code = 0; code < 256; ++code) {
        int p[8];
        for (int k = 0; k < 8; ++k)
            p[k] = (code >> k) & 1;
        const int p2 = p[0], p4 = p[2], p6 = p[4], p8 = p[6];
        int rises = 0, set = 0;
        for (int k = 0; k < 8; ++k) {
            rises += p[k] == 0 && p[(k + 1) % 8] == 1;
            set += p[k];
        }
        const int m1 = pass == 0 ? p2 * p4 * p6 : p2 * p4 * p8;
        const int m2 = pass == 0 ? p4 * p6 * p8 : p2 * p6 * p8;
        table[size_t(code)] = rises == 1 && set >= 2 && set <= 6 && m1 == 0 && m2 == 0;
    }
    return table;
}

const std::array<Table, 2>& Tables()
{
    static const std::array<Table, 2> tables{MakeTable(0), MakeTable(1)};
    return tables;
}

} // namespace

void Thinning::ZhangSuen(const cv::Mat& source, cv::Mat& result)
{
    CV_Assert(source.type() == CV_8UC1);
    cv::Mat image = source / 255;
    const int rows = image.rows, cols = image.cols;
    const auto step = ptrdiff_t(image.step);
    uint8_t* const data = image.data;

    // Only set interior pixels can go; each pass removes some of them from the list.
    std::vector<uint8_t*> alive;
    for (int y = 1; y < rows - 1; ++y) {
        uint8_t* row = data + y * step;
        for (int x = 1; x < cols - 1; ++x)
            if (row[x])
                alive.push_back(row + x);
    }

    const auto code = [step](const uint8_t* p) {
        return (p[-step] << 0) | (p[-step + 1] << 1) | (p[1] << 2) | (p[step + 1] << 3) | (p[step] << 4) |
               (p[step - 1] << 5) | (p[-1] << 6) | (p[-step - 1] << 7);
    };
    std::vector<uint8_t*> doomed;
    bool changed = true;
    while (changed) {
        changed = false;
        for (const Table& table : Tables()) {
            // Every pixel of a pass is judged on the picture as it was before the pass.
            doomed.clear();
            std::erase_if(alive, [&](uint8_t* p) {
                if (!table[size_t(code(p))])
                    return false;
                doomed.push_back(p);
                return true;
            });
            for (uint8_t* p : doomed)
                *p = 0;
            changed = changed || !doomed.empty();
        }
    }
    result = image * 255;
}
