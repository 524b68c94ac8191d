#pragma once

#include <string>

namespace ruvo {

struct Countdown;

// The bonanza leaderboard's clock: two-digit fields with their captions
// under them, the leading days and hours dropped while they are zero.
struct BonanzaClock {
    // "01:02:03:04", "23:59:59" or "59:59"; "00:00" at the end.
    std::string value;
    // "Days  Hrs  Mns  Sec", "Hrs  Mns  Sec" or "Mns  Sec".
    std::string caption;

    static BonanzaClock showing(const Countdown& left);
};

} // namespace ruvo
