#include "StrategyChart.h"

#include <algorithm>
#include <fstream>

namespace qv {

std::string ChartFileName(int numDecks, bool hitsSoft17, bool noDoubleAfterSplit,
                          bool lateSurrender) {
    std::string name = "chartdata/2sdn.dat";
    name[10] = static_cast<char>('0' + numDecks);
    if (hitsSoft17) name[11] = 'h';
    if (noDoubleAfterSplit) name[12] = 'n';
    if (lateSurrender) name[13] = 'l';
    return name;
}

int ReadChartFile(const std::string& path, StrategyChart& chart) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    std::array<char, kChartBytes> buffer{};
    in.read(buffer.data(), kChartBytes);
    const auto n = static_cast<int>(in.gcount());
    std::copy(buffer.begin(), buffer.begin() + n, chart.cells.begin());
    return n;
}

} // namespace qv
