/*
 * Lowers wx's log level to Info, so debug messages are dropped, and turns each failed toolkit
 * assertion into a single stderr line instead of the toolkit's dialog.
 */
#include "app/ToolkitDiagnostics.h"

#include <wx/debug.h>
#include <wx/log.h>

#include <cstdio>

namespace {
void LogAssertion(const wxString& file, int nLine, const wxString& func, const wxString& cond, const wxString& msg)
{
    std::fprintf(stderr, "tarvi: toolkit assertion \"%s\" failed in %s (%s:%d) %s\n", cond.utf8_str().data(),
                 func.utf8_str().data(), file.utf8_str().data(), nLine, msg.utf8_str().data());
}
}  // namespace

void KeepToolkitDiagnosticsFromUsers()
{
    wxLog::SetLogLevel(wxLOG_Info);
    wxSetAssertHandler(LogAssertion);
}
