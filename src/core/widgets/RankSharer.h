#pragma once

namespace ruvo::ui {
class TapGestureRecognizer;
}

namespace ruvo {

// A screen with a leaderboard list: the list's share row sends it a tap.
class RankSharer {
public:
    virtual ~RankSharer() = default;

    // Shares the user's result text.
    virtual void shareRank(ui::TapGestureRecognizer& sender) = 0;
};

} // namespace ruvo
