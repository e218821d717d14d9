#pragma once
// The screen of a table that a batch run deals on: it shows nothing and counts the alarms of
// the bankroll stop limits.

#include <cstdint>

#include "engine/Counter.h"
#include "engine/TableView.h"

namespace qv::sim {

class CountingView final : public NullView {
public:
    void Alarm() override { CountUp(alarms); }

    std::uint64_t alarms = 0;
};

} // namespace qv::sim
