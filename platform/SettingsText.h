#pragma once
// The settings file is plain text that anyone may edit. The config that reads it (wxFileConfig)
// stops with an assertion on a value without a name ("=1", as a hand edit leaves it) and on a
// group written a second time, and reads the whole file in another encoding when one line holds
// bytes that are no UTF-8.
#include <optional>
#include <string>

// The text as the config can read it: without values that have no name and lines that are no
// UTF-8, without a group header the config cannot read (no UTF-8, no closing bracket) and the
// lines under it up to the next header, and with a group written more than once written once,
// the lines of its later copies after those of its first. Every other line stays as it was, with
// its line end. Nothing when the config can read the text as it is.
std::optional<std::string> ReadableSettingsText(const std::string& text);
