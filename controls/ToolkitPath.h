#pragma once
// The toolkit takes and gives a file's path as a wxString made by its file-name conversion
// (wxConvFile): GLib's file-name encoding, which wx takes from G_FILENAME_ENCODING when GTK starts
// (UTF-8 where it is unset, in the "C" locale too), each byte that is not of that encoding kept as
// a character of its own. Converted back the same way (a dialog's start folder, a name given its
// extension, the documents folder) the path keeps its bytes, where UTF-8 (utf8_string) would
// replace them. The paths chosen in a dialog come as bytes from the chooser itself (FileDialogST).
#include <string>

#include <wx/string.h>

wxString ToolkitPath(const std::string& strPath);
std::string PathBytes(const wxString& strPath);
