/*
 * Both directions use wxConvFile, so a path's bytes survive the round trip through wxString.
 */
#include "controls/ToolkitPath.h"

wxString ToolkitPath(const std::string& strPath)
{
    return wxString(strPath.data(), wxConvFile, strPath.size());
}

std::string PathBytes(const wxString& strPath)
{
    const wxScopedCharBuffer bytes = strPath.fn_str();
    return std::string(bytes.data(), bytes.length());
}
