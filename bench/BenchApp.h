#pragma once

// What the benchmarks that drive the real app share: starting it, running its events, finding what
// it shows, and the median of repeated timings.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class Application;
class Clock;
class QQuickItem;

namespace Bench {

// The median of the timings, or -1 when there are none.
double Median(std::vector<double> values);

// Runs the app's events until `done` holds or `limitMs` have passed; false on the limit. Objects
// deleted later are deleted between events, as an event loop does, for nothing here runs one.
bool Pump(const std::function<bool()>& done, int limitMs = 20000);
void PumpFor(int ms);

// The first shown item of that name below `item`, or none.
QQuickItem* FindShown(QQuickItem* item, const QString& name);

// The app on this data folder, started; none, with the reason logged, when it could not start. With
// a clock, the app's frames come only when its frame loop is ticked, on that clock, as in a journey.
std::unique_ptr<Application> StartApp(const QString& dataDir, bool verbose = false, Clock* clock = nullptr);

// Leaves in `dir` what a returning guest's phone holds: a finished first login, a profile with the
// single-target kit, and whatever `fill` stores through the data hub it is given.
void SeedReturningGuest(const QString& dir, const std::function<void()>& fill);

} // namespace Bench
