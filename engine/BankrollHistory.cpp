// SPDX-License-Identifier: GPL-3.0-or-later
#include "BankrollHistory.h"

#include <algorithm>

namespace qv {

void BankrollHistory::Clear() {
    used_ = 0;
    width_ = 1;
    deals_ = 0;
}

// Called only when every bucket is used and full, so each merged pair makes one bucket of
// twice the width.
void BankrollHistory::MergePairs() {
    for (std::size_t i = 0; i < used_ / 2; ++i) {
        const BankrollBucket& a = buckets_[2 * i];
        const BankrollBucket& b = buckets_[2 * i + 1];
        buckets_[i] = {a.firstDeal, a.deals + b.deals, std::min(a.low, b.low),
                       std::max(a.high, b.high), b.last};
    }
    used_ /= 2;
    width_ *= 2;
}

} // namespace qv
