// The program itself, run headless as CI and scripts/play run it: it writes a PNG of the home screen.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

// Returns everything the program printed, with its exit code added as a last line such as
// "exit=0", so the tests search one string for both. If the program can't be started the string is
// empty, and a search for "exit=0" or for a message finds nothing.
std::string RunChainpop(const std::string& args) {
    // The shell reads `args`, so quotes and $(...) in them take effect; the cases with printf
    // further down depend on this.
    const std::string cmd = std::string(CHAINPOP_BINARY) + " " + args + " 2>&1";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        // pclose waits for the program to end, so the loop above first reads the pipe to its end;
        // only then is there an exit status to add.
        const int status = pclose(p);
        out += "\nexit=" + std::to_string(WEXITSTATUS(status));
    }
    return out;
}

// Reads four bytes per pixel, so the surface must be in a 32-bit format, which is why the callers
// convert theirs first. Rows are `pitch` bytes apart, so the row offset is added to a byte pointer
// before the cast. Nothing checks the range: x must be below the width and y below the height.
SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Color c{};
    const Uint32 v = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace

TEST(HeadlessRun, WritesAScreenshotOfTheHomeScreen) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folders.
    const auto dir = std::filesystem::temp_directory_path() / ("chainpop-app-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto png = dir / "out.png";
    const std::string out =
        RunChainpop("--headless --frames 120 --data-dir " + (dir / "data").string() + " --screenshot " + png.string());
    ASSERT_NE(out.find("exit=0"), std::string::npos) << out;
    SDL_Surface* raw = IMG_Load(png.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // The loaded picture has the format its file gave it. The conversion makes a new surface in
    // the layout PixelAt needs, so the loaded one can be freed at once.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    // Asserted and not just expected, because the loops below read fixed places up to x 618 and y
    // 838, which a smaller picture wouldn't have.
    ASSERT_EQ(s->w, 720);
    ASSERT_EQ(s->h, 1280);
    // The title (gold letters) across the upper third, and the green Play button below the middle.
    int gold = 0, green = 0;
    // Every second pixel both ways gives 100 rows of 260, or 26,000 samples; the 300 asked for
    // below are a little over 1% of them.
    for (int y = 200; y < 400; y += 2)
        for (int x = 100; x < 620; x += 2) {
            SDL_Color c = PixelAt(s, x, y);
            // The limit on blue keeps white and pale colours out: (255, 200, 60) counts, (255,
            // 255, 255) doesn't.
            gold += c.r > 200 && c.g > 160 && c.b < 140;
        }
    // 70 rows of 160 give 11,200 samples, of which about 9% must be green.
    for (int y = 700; y < 840; y += 2)
        for (int x = 200; x < 520; x += 2) {
            SDL_Color c = PixelAt(s, x, y);
            // Green must lead red and blue by more than 30, so a bright grey or white doesn't
            // count, while (90, 190, 60) does.
            green += c.g > 140 && c.g > c.r + 30 && c.g > c.b + 30;
        }
    SDL_FreeSurface(s);
    EXPECT_GT(gold, 300) << "title not visible";
    EXPECT_GT(green, 1000) << "Play button not visible";
    std::filesystem::remove_all(dir);
}

// --window-size shapes the headless screen: the screenshot has that size and the scene reaches all its edges
// (a bar of the clear colour would be one colour from end to end).
TEST(HeadlessRun, WindowSizeShapesTheScreenshotWhichTheSceneFillsToItsEdges) {
    const auto dir = std::filesystem::temp_directory_path() / ("chainpop-app-size-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // One shape is narrower than the usual 720x1280 and one is wider, so bars at the top and
    // bottom as well as bars at the sides would show.
    for (const auto& [w, h] : {std::pair{720, 1560}, {960, 1280}}) {
        // Both sizes write to the same file. Should the second run write none, the first one's
        // picture would fail the size check below.
        const auto png = dir / "out.png";
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        const std::string out = RunChainpop("--headless --frames 30 --window-size " + size + " --data-dir " +
                                            (dir / "data").string() + " --screenshot " + png.string());
        ASSERT_NE(out.find("exit=0"), std::string::npos) << out;
        SDL_Surface* raw = IMG_Load(png.string().c_str());
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        EXPECT_EQ(s->w, w);
        EXPECT_EQ(s->h, h);
        // Counts the different colours among `n` pixels, starting at (x0, y0) and moving by (dx,
        // dy) each time. Red, green and blue are packed into one number, so (255, 128, 0) becomes
        // 0xFF8000; alpha is left out.
        const auto colours = [&](int x0, int y0, int dx, int dy, int n) {
            std::set<uint32_t> seen;
            for (int i = 0; i < n; ++i) {
                const SDL_Color c = PixelAt(s, x0 + i * dx, y0 + i * dy);
                seen.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
            return seen.size();
        };
        // The sides are walked downwards over the full height and the top and bottom across the
        // full width. A plain bar gives 1, well under either limit; the top and bottom need only
        // more than 5 colours, the sides more than 20.
        EXPECT_GT(colours(0, 0, 0, 1, h), 20u) << size << " left edge";
        EXPECT_GT(colours(w - 1, 0, 0, 1, h), 20u) << size << " right edge";
        EXPECT_GT(colours(0, 0, 1, 0, w), 5u) << size << " top edge";
        EXPECT_GT(colours(0, h - 1, 1, 0, w), 5u) << size << " bottom edge";
        SDL_FreeSurface(s);
    }
    std::filesystem::remove_all(dir);
}

// Only the option's name is looked for here; the test below checks the wording.
TEST(HeadlessRun, RejectsBadOptionsWithAMessage) {
    const std::string out = RunChainpop("--headless --frames -3");
    EXPECT_EQ(out.find("exit=0"), std::string::npos) << out;
    EXPECT_NE(out.find("frames"), std::string::npos) << out;
}

// Numbers are decimal with their real range, times finite, names not empty: one short line says what is wrong.
TEST(HeadlessRun, NumbersAndNamesOutOfTheirRangeAreRefusedInOneShortLine) {
    // `expected` is a part of the output, often just the start of the message, so a row can stop
    // before a long limit or the end of a cut excerpt.
    struct Case {
        std::string args;
        std::string expected;
    };
    // The first two rows lie just outside the seed's range, whose upper end is 2^64 - 1. In the
    // later rows the shell's printf makes the odd input: '\033' becomes the byte 27, shown as
    // \x1b, and '%0100000d' becomes 100,000 zeros, of which --level shows 60. That row's raw
    // string has the delimiter x because its text contains a bracket followed by a quote, which
    // would end a plain one.
    const Case cases[] = {
        {"--seed -1", "--seed -1: expected a whole number from 0 to 18446744073709551615"},
        {"--seed 18446744073709551616", "--seed 18446744073709551616: expected a whole number from 0 to"},
        {"--seconds nan", "--seconds nan: expected a time in seconds above 0"},
        {"--seconds inf", "--seconds inf: expected a time in seconds above 0"},
        {"--frames 0", "--frames 0: expected a whole number from 1 to 100000000"},
        {"--level 0x10", "--level 0x10: expected a whole number from 1 to"},
        {"--data-dir ''", "--data-dir: expected a folder, got an empty name"},
        {"--window-size 720", "--window-size 720: expected WIDTHxHEIGHT in pixels, each from 90 to 8192"},
        {"--window-size 720x0", "--window-size 720x0: expected WIDTHxHEIGHT"},
        {"--window-size x1280", "--window-size x1280: expected WIDTHxHEIGHT"},
        {"--window-size 720x1280x3", "--window-size 720x1280x3: expected WIDTHxHEIGHT"},
        {"--window-size 9000x1280", "--window-size 9000x1280: expected WIDTHxHEIGHT"},
        {"--window-size 720x1560 --width 500", "--width excludes --window-size"},
        {"--window-size 720X1280", "--window-size 720X1280: expected WIDTHxHEIGHT"},
        // What the command line cannot use is refused whole, shown escaped and cut to an excerpt.
        {R"(--config-root "https://config.example/v$(printf '\033')/")",
         R"(--config-root: expected an http:// or https:// address ending in "/", got "https://config.example/v\x1b/")"},
        {R"(--config-root "https://$(printf '%0100000d' 0)/")",
         R"(--config-root: expected an http:// or https:// address ending in "/", got "https://0000)"},
        {R"(--autoplay --levels "1$(printf '\001')2")", R"(--levels 1\x012: '1\x012' is neither a number nor a range)"},
        {R"x(--level "$(printf '%0100000d' 0)")x",
         "--level " + std::string(60, '0') + "...: expected a whole number from 1 to 2147483647"},
        {R"(--level-file "x$(printf '\001')y.json")", R"(level 1: x\x01y.json: file not found)"},
    };
    for (const Case& c : cases) {
        const std::string out = RunChainpop(std::string("--headless ") + c.args);
        EXPECT_EQ(out.find("exit=0"), std::string::npos) << c.args << "\n" << out;
        EXPECT_NE(out.find(c.expected), std::string::npos) << c.args << "\n" << out;
        // The limit includes the exit line that RunChainpop adds. The --level message with its 60
        // zeros takes 117 characters, whereas an argument repeated in full would take 100,000.
        EXPECT_LT(out.size(), 200u) << "a short message: " << out;
    }
    // A leading zero is no octal prefix: level 010 is level 10.
    const std::string ten = RunChainpop("--headless --level 010 --frames 1 --data-dir /tmp/chainpop-level-010");
    // Read as octal, 010 would be level 8.
    EXPECT_NE(ten.find("\"level\":10"), std::string::npos) << ten;
    std::filesystem::remove_all("/tmp/chainpop-level-010");
}
