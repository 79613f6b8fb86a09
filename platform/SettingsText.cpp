#include "platform/SettingsText.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <wx/fileconf.h>
#include <wx/mstream.h>

#include "platform/Trace.h"

// The rules below are the config's own way of reading a line.
namespace {
// A backslash takes the next character as it is.
wxString Unescaped(const wxString& text)
{
    wxString out;
    for (auto it = text.begin(); it != text.end(); ++it) {
        if (*it == '\\' && ++it == text.end())
            break;
        out += *it;
    }
    return out;
}

// The first character that is no blank.
wxString::const_iterator Start(const wxString& line)
{
    return std::find_if(line.begin(), line.end(), [](wxUniChar c) { return !wxIsspace(c); });
}

// Whether the line is a value whose name is empty: the name is what stands before the first '='
// that no backslash escapes, without its trailing blanks.
bool IsNamelessValue(const wxString& line)
{
    auto it = Start(line);
    if (it == line.end() || *it == '[' || *it == ';' || *it == '#')
        return false;
    wxString name;
    for (; it != line.end() && *it != '='; ++it) {
        name += *it;
        if (*it == '\\') {
            if (++it == line.end())
                break;
            name += *it;
        }
    }
    if (it == line.end())
        return false;  // no value: the config passes over the line
    return Unescaped(name.Trim(true)).empty();
}

// Whether the line opens a group: its first character that is no blank is '['.
bool IsHeader(std::string_view line)
{
    const std::size_t nStart = line.find_first_not_of(" \t\v\f");
    return nStart != std::string_view::npos && line[nStart] == '[';
}

// The path of the group a header line ("[name]") names, as the config resolves it ("" for the
// top); nothing when the config cannot read the header.
std::optional<wxString> HeaderGroup(const wxString& line, wxFileConfig& groups)
{
    auto it = Start(line);
    const auto nameStart = ++it;
    for (; it != line.end() && *it != ']'; ++it)
        if (*it == '\\' && ++it == line.end())
            return std::nullopt;
    if (it == line.end())
        return std::nullopt;  // no closing bracket: the config passes over the line
    groups.SetPath(wxS("/") + Unescaped(wxString(nameStart, it)));
    return groups.GetPath();
}
}  // namespace

std::optional<std::string> ReadableSettingsText(const std::string& text)
{
    wxMemoryInputStream none("", 0);
    wxFileConfig groups(none);  // resolves group names ("a/../b", "a//b") as the config does
    struct Section {
        wxString group;
        std::string lines;
    };
    std::vector<Section> sections{{}};  // the top, then each group once, where it was first written
    constexpr std::size_t kLeftOut = static_cast<std::size_t>(-1);
    std::size_t nSection = 0;  // kLeftOut: the lines of a group whose header is left out
    int nLeftOut = 0;
    int nMoved = 0;
    for (std::size_t nStart = 0; nStart < text.size();) {
        const std::size_t nEnd = std::min(text.find_first_of("\r\n", nStart), text.size());
        std::size_t nNext = nEnd;
        if (nNext < text.size())
            nNext += text.compare(nNext, 2, "\r\n") == 0 ? 2 : 1;
        std::string bytes = text.substr(nStart, nNext - nStart);
        if (nNext == nEnd)
            bytes += '\n';  // the last line may come before others now
        // The config reads a line up to its first NUL.
        wxString line = wxString::FromUTF8(text.data() + nStart, nEnd - nStart);
        const bool bUtf8 = !line.empty() || nEnd == nStart;
        const bool bHeader = IsHeader(std::string_view(text).substr(nStart, nEnd - nStart));
        nStart = nNext;
        if (const std::size_t nNul = line.find(wxUniChar(0)); nNul != wxString::npos)
            line.Truncate(nNul);
        // A header the config cannot read takes the values under it along: read, they would
        // fall into the group above.
        if (bHeader) {
            const std::optional<wxString> group = bUtf8 ? HeaderGroup(line, groups) : std::nullopt;
            if (!group) {
                nSection = kLeftOut;
                ++nLeftOut;
                continue;
            }
            const auto it =
                std::find_if(sections.begin(), sections.end(), [&](const Section& s) { return s.group == *group; });
            nSection = static_cast<std::size_t>(it - sections.begin());
            if (it == sections.end()) {
                sections.push_back({*group, {}});
            } else if (!group->empty()) {  // the top may be named again
                ++nMoved;
                continue;
            }
        } else if (nSection == kLeftOut || !bUtf8 || IsNamelessValue(line)) {
            ++nLeftOut;
            continue;
        }
        sections[nSection].lines += bytes;
    }
    if (nLeftOut == 0 && nMoved == 0)
        return std::nullopt;
    Trace("Settings: %d unreadable lines left out, %d groups written twice joined\n", nLeftOut, nMoved);
    std::string readable;
    for (const Section& s : sections)
        readable += s.lines;
    return readable;
}
