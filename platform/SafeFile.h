#pragma once
// Whole-file reads and writes for the program's own files. A load reads the file into memory
// first, so it can be checked before anything is applied; a save never destroys the old file.
#include <cstddef>
#include <string>
#include <string_view>

// Reads the whole file into `bytes`; false when it cannot be read, holds more than nMaxBytes or is
// not a regular file (a fifo, socket, device or folder is refused at once, never waited on). Every
// load of a file the user chose reads through here.
bool ReadWholeFile(const std::string& strPath, std::string& bytes, std::size_t nMaxBytes);

// Writes the bytes to a temporary file of a short name in the target's folder, checking every
// write, the flush to the disk and the close, and then renames it over the target, so any name the
// file system takes can be saved. False (the old file as it was, no temporary file left) when any
// step fails.
bool WriteFileReplacing(const std::string& strPath, std::string_view bytes);
