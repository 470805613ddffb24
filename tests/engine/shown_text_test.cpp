// Outside text as messages show it: every control character, DEL and broken UTF-8 byte escaped, well-formed
// UTF-8 kept, long text cut to a short excerpt without splitting a character or an escape.
#include "engine/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ShownText, EscapesWhatWouldBreakALineAndCutsLongText) {
    struct Case {
        std::string text;
        size_t length;
        std::string shown;
    };
    const Case cases[] = {
        {"speed", 60, "speed"},
        {std::string("sp\0eed", 6), 60, "sp\\x00eed"},
        {"a\r\nb\tc\x1b[2J", 60, "a\\x0d\\x0ab\\x09c\\x1b[2J"},
        {"del\x7f", 60, "del\\x7f"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb1", 60, "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb1"},
        {"\xff\xc3(\xc0\xaf\xed\xa0\x80", 60, "\\xff\\xc3(\\xc0\\xaf\\xed\\xa0\\x80"},  // stray, overlong, surrogate
        {"\xe2\x82", 60, "\\xe2\\x82"},  // a sequence cut short by the end of the text
        {std::string(100000, 'a'), 60, std::string(60, 'a') + "..."},
        {std::string(60, 'a'), 60, std::string(60, 'a')},
        {"abcd\x01", 6, "abcd..."},              // the escape is kept whole or left out
        {"abcde\xc3\xa9", 6, "abcde..."},         // so is a character
        {"", 60, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ShownText(c.text, c.length), c.shown) << c.shown;
}

TEST(ShownText, AFileNameIsEscapedButNeverCut) {
    const std::string folder = "/tmp/" + std::string(100, 'f');
    EXPECT_EQ(engine::ShownFileName(folder + "/Level\n1.json"), folder + "/Level\\x0a1.json");
}

}  // namespace
