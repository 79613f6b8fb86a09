#pragma once
// What the toolkit says about itself is for the program's developers: its debug lines ("window
// ... lost focus even though it didn't have it") and its failed assertions, which it shows in a
// box with Stop and Continue. A release build (NDEBUG) keeps both from the user: the debug lines
// are not written, and a failed assertion becomes one line on stderr, where the program goes on.
// A debug build keeps the toolkit's ways.
void KeepToolkitDiagnosticsFromUsers();
