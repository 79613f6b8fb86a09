/*
 * Converts between a path's raw bytes and its escaped text. PathText copies each valid UTF-8
 * character whole and writes any other byte as \xHH; PathOfText turns each \xHH back into one
 * byte. Both use IsEscape, so a literal backslash sequence in a path that PathOfText would decode
 * is itself escaped by PathText.
 */
#include "platform/PathText.h"

#include "platform/HexDigit.h"

namespace {
// Whether \xHH starts at nAt.
bool IsEscape(std::string_view text, std::size_t nAt)
{
    // Needs four characters from nAt, so "\x4" at the end is not an escape.
    return nAt + 3 < text.size() && text[nAt] == '\\' && text[nAt + 1] == 'x' && HexDigit(text[nAt + 2]) >= 0 &&
           HexDigit(text[nAt + 3]) >= 0;
}

// The length of the UTF-8 character at nAt (shortest form, no surrogate, at most U+10FFFF); 0
// when the bytes there are none.
std::size_t Utf8Length(std::string_view bytes, std::size_t nAt)
{
    const auto byte = [&](std::size_t n) { return static_cast<unsigned char>(bytes[nAt + n]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t nLength = 0;
    // Narrowing the second byte rejects overlong forms (E0 80..9F, F0 80..8F), surrogates (ED
    // A0..BF) and code points past U+10FFFF (F4 90 and up).
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // Leads C0 and C1 could only start overlong forms, so they fall to 0, as do F5..FF and
    // continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        nLength = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        nLength = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        nLength = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the input counts as invalid.
    if (nAt + nLength > bytes.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t n = 2; n < nLength; ++n)
        if (byte(n) < 0x80 || byte(n) > 0xBF)
            return 0;
    return nLength;
}
}  // namespace

std::string PathText(std::string_view path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t n = 0; n < path.size();) {
        const auto c = static_cast<unsigned char>(path[n]);
        const std::size_t nLength = Utf8Length(path, n);
        // Examples: 0xFF gives "\xFF", a tab gives "\x09", a leading blank "\x20", and a path
        // holding "\x41" gets "\x5Cx41", which reads back as "\x41".
        const bool bEscaped = nLength == 0 || c < 0x20 || c == 0x7F || (n == 0 && c == ' ') || IsEscape(path, n);
        if (bEscaped) {
            text += "\\x";
            text += hex[c >> 4];
            text += hex[c & 15];
            ++n;
        } else {
            text.append(path.substr(n, nLength));
            n += nLength;
        }
    }
    return text;
}

std::string PathOfText(std::string_view text)
{
    std::string path;
    for (std::size_t n = 0; n < text.size();) {
        if (IsEscape(text, n)) {
            // Four characters become one byte; all else is copied byte by byte.
            path += static_cast<char>(HexDigit(text[n + 2]) * 16 + HexDigit(text[n + 3]));
            n += 4;
        } else {
            path += text[n++];
        }
    }
    return path;
}
