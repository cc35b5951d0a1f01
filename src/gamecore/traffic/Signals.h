#pragma once

#include "gamecore/traffic/Train.h"
#include "trackmodel/TrackNetwork.h"

namespace orvanta {

/// A train comes to rest about this far short of a stop sign or a dead end.
inline constexpr double haltMargin = 20;

/// What the front of a moving train meets. All three walks go in its direction of travel.
struct SignalWalks {
    /// The lead bogie, over the length of the step.
    FollowTrackResult forwardBogieFirst;
    /// The other bogie of the leading carriage, over the length of the step.
    FollowTrackResult forwardBogieNext;
    /// The lead bogie, over the look-ahead.
    FollowTrackResult forwardTrack;
};

/// Sets a moving train's target speed by the signals ahead of it and those it is passing. Answers
/// whether one of them has just told it to halt.
bool obeySignals(Train& train, const SignalWalks& walks);

/// Lets a standing train go if its stop sign now shows a speed, and answers whether it did.
bool releaseFromStop(Train& train, const TrackNetwork& network);

}  // namespace orvanta
