#pragma once
// How long a test waits for what it started before it fails. Long enough for a sanitizer build on
// a machine busy twice over; what works takes a fraction of it. Only a failing wait takes it all.
#include <chrono>

inline constexpr std::chrono::seconds kWaitBound{60};
