/*
 * PathText turns raw path bytes into display text. It escapes bytes that are not valid UTF-8,
 * control characters, a leading blank and any backslash that would read as an escape, each as
 * \xHH. PathOfText turns the text back into the exact bytes.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/PathText.h"

TEST(PathText, BytesThatAreNoUtf8AreShownEscapedAndReadBackByteForByte)
{
    struct Case {
        const char* szWhat;
        std::string path;
        std::string text;
    };
    const Case cases[] = {
        {"UTF-8", "/home/u/预设 a.TarviC1", "/home/u/预设 a.TarviC1"},
        {"bytes that are no UTF-8", "/a\xFF\xFE/b", "/a\\xFF\\xFE/b"},
        {"a character cut short", "/a\xE9\xA2", "/a\\xE9\\xA2"},
        {"an overlong form", "/\xC0\xAF", "/\\xC0\\xAF"},
        {"a surrogate", "/\xED\xA0\x80", "/\\xED\\xA0\\x80"},
        {"past U+10FFFF", "/\xF4\x90\x80\x80", "/\\xF4\\x90\\x80\\x80"},
        {"control characters", "/a\nb\tc\x7F", "/a\\x0Ab\\x09c\\x7F"},
        {"a backslash that would read as an escape", "/a\\xFFb\\x4", "/a\\x5CxFFb\\x4"},
        {"a backslash that would not", "/a\\b\\xg", "/a\\b\\xg"},
        {"a blank at the start, and at the end", " a ", "\\x20a "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szWhat);
        EXPECT_EQ(PathText(c.path), c.text);
        EXPECT_EQ(PathOfText(c.text), c.path);
    }
    // Hex digits in an escape are read in either case.
    EXPECT_EQ(PathOfText("/a\\xff\\xFe"), "/a\xFF\xFE");

    // A fixed seed keeps the draws the same on every run: 200 paths of 0 to 39 bytes, each from 1
    // to 255, so no NUL, must come back unchanged.
    std::mt19937 random(7);
    for (int nDraw = 0; nDraw < 200; ++nDraw) {
        std::string path(random() % 40, '\0');
        for (char& c : path)
            c = static_cast<char>(1 + random() % 255);
        EXPECT_EQ(PathOfText(PathText(path)), path);
    }
}
