/*
 * Turns repeated trials into one printed line per workload. Compare alternates the two sides, so
 * that a slow spell of the machine falls on both.
 */
#include "bench/Measure.h"

#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace {

double Median(std::vector<double> figures)
{
    std::ranges::sort(figures);
    // Needs at least one figure. Five give index 2, the middle one; four give the upper of the
    // middle two.
    return figures[figures.size() / 2];
}

} // namespace

void Compare(const char* workload, const char* unit, int rounds, const TTrial& ours, const TTrial& peer)
{
    std::vector<double> ourFigures;
    std::vector<double> peerFigures;
    for (int round = 0; round < rounds; ++round) {
        ourFigures.push_back(ours());
        peerFigures.push_back(peer());
    }
    const double our = Median(ourFigures);
    const double their = Median(peerFigures);
    std::printf("%-22s %10.3f %s %10.3f %s %8.4f\n", workload, our, unit, their, unit, our / their);
    // A later Require may abort the program, which would lose lines still in the buffer.
    std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void Require(bool isDone, const char* what)
{
    if (!isDone)
        qFatal("The benchmark failed to %s.", what);
}

void RunProgram(const QString& program, const QStringList& arguments, const QString& output)
{
    QProcess process;
    process.setStandardOutputFile(output);
    process.start(program, arguments);
    Require(process.waitForFinished(-1) && process.exitCode() == 0, qPrintable("run " + program));
}
