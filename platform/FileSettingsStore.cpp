#include "platform/SettingsStore.h"

#include <cstdlib>
#include <filesystem>

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "platform/SafeFile.h"
#include "platform/SettingsText.h"

// Value names can be device paths ("/dev/hidraw3"), but wxFileConfig reads '/' as a group
// separator: names are stored percent-encoded.
namespace {
std::string EncodeName(std::string_view name)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        if (c == '/' || c == '%' || c == '=' || c == '\\' || c == '[' || c == ']' || c < 0x20 || c == ' ') {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string DecodeName(const std::string& name)
{
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const int hi = i + 2 < name.size() && name[i] == '%' ? HexDigit(name[i + 1]) : -1;
        const int lo = hi >= 0 ? HexDigit(name[i + 2]) : -1;
        if (lo >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += name[i];
        }
    }
    return out;
}

wxString Group(std::string_view key)
{
    std::string path = "/";
    path += key;
    return wxString::FromUTF8(path);
}

wxString Entry(std::string_view key, std::string_view name)
{
    return Group(key) + wxS("/") + wxString::FromUTF8(EncodeName(name));
}
}  // namespace

struct CFileSettingsStore::Impl {
    explicit Impl(const std::string& path)
        : config(wxEmptyString, wxEmptyString, wxString::FromUTF8(path), wxEmptyString,
                 wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_NO_ESCAPE_CHARACTERS)
    {
    }
    // A config of the text alone, tied to no file.
    explicit Impl(wxInputStream& text) : config(text, wxConvUTF8)
    {
        config.SetStyle(config.GetStyle() | wxCONFIG_USE_NO_ESCAPE_CHARACTERS);
    }
    wxFileConfig config;
};

// A file the config cannot read as it is is written back as it can read it (platform/
// SettingsText.h), so this copy and the next start read the rest as it was. Where it cannot be
// written, the config reads the mended text and nothing is stored.
void CFileSettingsStore::Open()
{
    wxLogNull quiet;
    std::string text;
    std::optional<std::string> kept;
    if (ReadWholeFile(m_path, text, text.max_size()))
        kept = ReadableSettingsText(text);
    m_bStoresNothing = kept && !WriteFileReplacing(m_path, *kept);
    if (m_bStoresNothing) {
        wxMemoryInputStream stream(kept->data(), kept->size());
        m_pImpl = std::make_unique<Impl>(stream);
    } else {
        m_pImpl = std::make_unique<Impl>(m_path);
    }
    // Changes are stored by Flush alone (every writer flushes): the program's store ends after the
    // toolkit, where one more try would report its failure through the toolkit's log, gone by then.
    m_pImpl->config.DisableAutoSave();
}

std::string CFileSettingsStore::DefaultPath()
{
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr)
        base = std::filesystem::path(home) / ".config";
    else
        base = std::filesystem::temp_directory_path();
    return (base / "tarvi" / "settings.ini").string();
}

CFileSettingsStore::CFileSettingsStore() : CFileSettingsStore(DefaultPath()) {}

CFileSettingsStore::CFileSettingsStore(std::string path) : m_path(std::move(path))
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ec);
    Open();
}

CFileSettingsStore::~CFileSettingsStore() = default;

std::optional<std::string> CFileSettingsStore::ReadString(std::string_view key, std::string_view name)
{
    std::lock_guard lock(m_mutex);
    wxString value;
    if (!m_pImpl->config.Read(Entry(key, name), &value))
        return std::nullopt;
    return std::string(value.utf8_str());
}

bool CFileSettingsStore::WriteString(std::string_view key, std::string_view name, std::string_view value)
{
    std::lock_guard lock(m_mutex);
    return Make({std::string(key), std::string(name), std::string(value)});
}

bool CFileSettingsStore::DeleteValue(std::string_view key, std::string_view name)
{
    std::lock_guard lock(m_mutex);
    return Make({std::string(key), std::string(name), std::nullopt});
}

std::vector<std::string> CFileSettingsStore::ValueNames(std::string_view key)
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    wxFileConfig& config = m_pImpl->config;
    const wxString oldPath = config.GetPath();
    config.SetPath(Group(key));
    wxString entry;
    long cookie = 0;
    for (bool more = config.GetFirstEntry(entry, cookie); more; more = config.GetNextEntry(entry, cookie))
        names.push_back(DecodeName(std::string(entry.utf8_str())));
    config.SetPath(oldPath);
    return names;
}

bool CFileSettingsStore::HasKey(std::string_view key)
{
    std::lock_guard lock(m_mutex);
    return m_pImpl->config.HasGroup(Group(key));
}

bool CFileSettingsStore::CreateKey(std::string_view key)
{
    std::lock_guard lock(m_mutex);
    return Make({std::string(key), std::nullopt, std::nullopt});
}

bool CFileSettingsStore::Apply(const Change& change)
{
    wxFileConfig& config = m_pImpl->config;
    if (!change.name) {
        if (config.HasGroup(Group(change.key)))
            return true;
        // wxFileConfig writes a group only once an entry was written in it, and keeps the group
        // when that entry is deleted again.
        const wxString entry = Group(change.key) + wxS("/%00");
        return config.Write(entry, wxString()) && config.DeleteEntry(entry, false);
    }
    const wxString entry = Entry(change.key, *change.name);
    if (!change.value)
        return config.DeleteEntry(entry, false);
    const wxString value = wxString::FromUTF8(*change.value);
    if (value.empty() && !change.value->empty())
        return false;
    return config.Write(entry, value);
}

bool CFileSettingsStore::Make(Change change)
{
    if (!Apply(change))
        return false;
    std::erase_if(m_unstored, [&](const Change& c) { return c.key == change.key && c.name == change.name; });
    m_unstored.push_back(std::move(change));
    return true;
}

void CFileSettingsStore::Reload()
{
    std::lock_guard lock(m_mutex);
    Open();
    for (const Change& change : m_unstored)
        Apply(change);
}

bool CFileSettingsStore::Flush()
{
    std::lock_guard lock(m_mutex);
    if (m_bStoresNothing)
        return false;
    wxLogNull quiet;
    if (!m_pImpl->config.Flush())
        return false;
    m_unstored.clear();
    return true;
}
