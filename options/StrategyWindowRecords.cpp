// The records of the other settings windows, on the options file's stream.

#include <istream>
#include <ostream>

#include "SpecialWindow.h"
#include "StrategyWindow.h"

#if __has_include("betting/ProgressionWindow.h") && __has_include("betting/TrackingWindow.h")
#include "betting/ProgressionWindow.h"
#include "betting/TrackingWindow.h"
#define QUORVANE_HAVE_RECORD_WINDOWS 1
#endif

namespace qv::ui {

// Special, tracking and progression records are written in the order ReadRecords reads them.
// Without those two windows, zeros fill the 88 tracking and 525 progression bytes, the spans from
// offset 50 to 138 and from 138 to 663.
void TStrategy::WriteRecords(std::ostream& out) const {
    windows_.Special->SetSpecialData(out);
#ifdef QUORVANE_HAVE_RECORD_WINDOWS
    windows_.Tracking->SetTrackingData(out);
    windows_.Progression->SetProgressionData(out);
#else
    out << std::string(88 + 525, '\0');
#endif
}

// Without those two windows only the special records are read; the bytes after them are left
// unread.
void TStrategy::ReadRecords(std::istream& in) {
    windows_.Special->GetSpecialData(in);
#ifdef QUORVANE_HAVE_RECORD_WINDOWS
    windows_.Tracking->GetTrackingData(in);
    windows_.Progression->GetProgressionData(in);
#endif
}

void TStrategy::Button1Click() {
#ifdef QUORVANE_HAVE_RECORD_WINDOWS
    if (windows_.Progression) ShowModal(*windows_.Progression);
#endif
}

void TStrategy::Button2Click() {
#ifdef QUORVANE_HAVE_RECORD_WINDOWS
    if (windows_.Tracking) ShowModal(*windows_.Tracking);
#endif
}

} // namespace qv::ui
