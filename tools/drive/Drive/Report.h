#pragma once

#include "Engine/Storage/Record.h"

#include <array>

namespace Drive {

struct FrameReport {
    double MeanUs = 0;
    double P99Us = 0;
    double MaxUs = 0;
    /// Of the last frame that was drawn.
    int DrawCalls = 0;
};
BOOST_DESCRIBE_STRUCT(FrameReport, (), (MeanUs, P99Us, MaxUs, DrawCalls))

/// Sums up frame times in constant memory, however long the run. The percentile is right to one per cent.
class FrameMeter {
public:
    void Add(double microseconds);
    void SetDrawCalls(int count) { _drawCalls = count; }
    FrameReport Read() const;

private:
    std::array<std::int64_t, 2000> _counts{};
    std::int64_t _frames = 0;
    double _sum = 0;
    double _max = 0;
    int _drawCalls = 0;
};

/// Spawned and Returned count from the start of the run.
struct VisitorsReport {
    int Live = 0;
    int Spawned = 0;
    int Returned = 0;
    double OldestSeconds = 0;
};
BOOST_DESCRIBE_STRUCT(VisitorsReport, (), (Live, Spawned, Returned, OldestSeconds))

/// How the game stands. What the game does not have yet, as before its state is loaded, is zero or empty.
struct Report {
    double Seconds = 0;
    double Money = 0;
    int Gems = 0;
    double Reputation = 0;
    int TrustEmblems = 0;
    double ProfitPerMinute = 0;
    std::vector<int> OpenRooms;
    bool TutorialCompleted = false;
    /// The class names of the open windows.
    std::vector<std::string> Windows;
    VisitorsReport Visitors;
    FrameReport Frame;
    /// Warnings and errors logged so far.
    int Warnings = 0;
    double MemoryMb = 0;
};
BOOST_DESCRIBE_STRUCT(Report, (),
                      (Seconds, Money, Gems, Reputation, TrustEmblems, ProfitPerMinute, OpenRooms, TutorialCompleted,
                       Windows, Visitors, Frame, Warnings, MemoryMb))

/// Looks at the running application.
Report MakeReport(const FrameMeter& frames);

} // namespace Drive
