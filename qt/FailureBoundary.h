#pragma once

#include <QString>
#include <functional>
#include <string>

namespace disc {

// Shows a failure's message in the error box: caption = application title, stop icon, one
// OK button, modal for all of the program's windows. Returns when the box is dismissed.
void ReportFailure(const std::string& message);

// Tests replace the error box with a recorder; pass nothing to restore the box.
void SetFailureSinkForTesting(std::function<void(const std::string&)> sink);

// The failure boundary around an event: runs `handler`; a failure abandons the rest of it
// and is reported, then the event loop goes on.
void RunGuarded(const std::function<void()>& handler);

// The same boundary for work done before a window reaches the screen: the failure is
// reported on the next loop pass, once the window is up.
void RunGuardedReportingLater(const std::function<void()>& handler);

// Reports a failure found where no box may open (while painting): on the next loop pass.
void ReportFailureLater(const std::string& message);

} // namespace disc
