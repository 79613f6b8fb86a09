#pragma once
// A file's path is bytes (any but NUL); what the program shows and what the settings file keeps
// is UTF-8 text. The text of a path keeps each character of valid UTF-8 as it is and writes each
// other byte as \xHH, so it is read back byte for byte. A control character and a backslash that
// would read as such an escape are escaped too, and a blank at the start (the settings file drops
// it), so the text stays one line and keeps every byte.
#include <string>
#include <string_view>

std::string PathText(std::string_view path);
// The path a text names: each \xHH (either case of hex digit) is that byte, everything else as
// it is.
std::string PathOfText(std::string_view text);
