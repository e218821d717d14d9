#include "FanChart.h"

#include <algorithm>

#include "Statistics.h"

namespace qv::sim {

std::vector<FanPoint> FanOf(const CompareRun& run, std::size_t side, std::uint64_t sessions) {
    std::vector<FanPoint> fan;
    if (sessions == 0) return fan;
    std::vector<double> column(sessions);
    for (std::size_t point = 0; point < run.Points(); ++point) {
        for (std::uint64_t s = 0; s < sessions; ++s)
            column[s] = run.Path(side, s)[point];
        std::sort(column.begin(), column.end());
        const auto deal = std::min<std::uint64_t>(point * run.Every(), run.Plan().deals);
        fan.push_back({static_cast<double>(deal), Percentile(column, 5), Percentile(column, 25),
                       Percentile(column, 50), Percentile(column, 75), Percentile(column, 95)});
    }
    return fan;
}

} // namespace qv::sim
