// The stored-value encoding: round trips, what the store really holds, damaged values, reopening the store,
// the per-key password and the salt loader.
#include <stdlib.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/json_read.h"
#include "prefs_fixture.h"
#include "progress/prefs_crypto.h"
#include "progress/prefs_salt.h"
#include "progress/purchase_settings.h"
#include "progress/web_page_address.h"

namespace fs = std::filesystem;

namespace {

// Checks only the shape of the text, without decoding it: a length divisible by four, at most two
// '=' at the end, and only Base64 letters before them. An empty text is refused, so a key that
// holds nothing can't pass as encoded.
bool LooksLikeBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) return false;
    // For a text of nothing but '=', find_last_not_of returns npos and the +1 wraps round to 0.
    // "====" then has 4 - 0 = 4 padding characters and is refused below.
    size_t end = text.find_last_not_of('=') + 1;
    if (text.size() - end > 2) return false;
    for (size_t i = 0; i < end; ++i) {
        char c = text[i];
        // The cast is needed because isalnum is undefined for negative values, which a signed char
        // gives for bytes above 127.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/') return false;
    }
    return true;
}

// The UTF-16LE bytes under a stored value, opened with the password of `key` as a reader outside the facade
// would: Base64, then AES-GCM under the PBKDF2 key of the MD5 password.
std::string OpenStored(const std::string& key, const std::string& stored) {
    // Both steps can fail and are tested before either is dereferenced. A failure comes back as a
    // marker text, so the calling test fails on a readable comparison.
    auto sealed = prefs_crypto::Base64Decode(stored);
    auto cipherKey = prefs_crypto::DeriveKey(CPlayerPrefs::getEncryptionPassword(key));
    if (!sealed || !cipherKey) return "<unreadable>";
    return prefs_crypto::Unseal(*cipherKey, *sealed).value_or("<unreadable>");
}

}  // namespace

// Each read passes a default that differs from the stored value, so a read that failed and fell
// back to the default would show up.
TEST_F(PrefsTest, EveryValueTypeRoundTrips) {
    // INT_MIN has no positive counterpart in int, so a reader that parsed the digits first and
    // negated them afterwards would overflow.
    CPlayerPrefs::SetInt("int", INT_MIN);
    CPlayerPrefs::SetBool("yes", true);
    CPlayerPrefs::SetBool("no", false);
    // This is 2^53 + 1, the first whole number a double can't hold. A detour through double would
    // bring back ...992.
    CPlayerPrefs::SetLong("long", 9'007'199'254'740'993LL);
    CPlayerPrefs::SetFloat("float", 0.1f);
    CPlayerPrefs::SetFloat("big", 3.4e38f);
    // The bytes are UTF-8: a three-byte symbol and a four-byte one outside the basic plane, which
    // needs a surrogate pair in the stored UTF-16.
    CPlayerPrefs::SetString("text", "Rubies \xE2\x99\xA6 \xF0\x9F\x98\x80 \"x\"");
    CPlayerPrefs::SetString("empty", "");
    CPlayerPrefs::SetDouble("double", 1723456789.123456789);
    // The smallest positive double, a subnormal. Rounding it to zero or refusing it as an
    // underflow would fail the read below.
    CPlayerPrefs::SetDouble("tiny", 5e-324);

    EXPECT_EQ(CPlayerPrefs::GetInt("int", 1), INT_MIN);
    EXPECT_TRUE(CPlayerPrefs::GetBool("yes", false));
    EXPECT_FALSE(CPlayerPrefs::GetBool("no", true));
    EXPECT_EQ(CPlayerPrefs::GetLong("long", 1), 9'007'199'254'740'993LL);
    // Floating-point values are compared exactly, with no tolerance: the stored text has to carry
    // enough digits to give back the same bits.
    EXPECT_EQ(CPlayerPrefs::GetFloat("float", 1), 0.1f);
    EXPECT_EQ(CPlayerPrefs::GetFloat("big", 1), 3.4e38f);
    EXPECT_EQ(CPlayerPrefs::GetString("text", "d"), "Rubies \xE2\x99\xA6 \xF0\x9F\x98\x80 \"x\"");
    // An empty string is a value of its own. If it were taken for a missing key, "d" would come
    // back.
    EXPECT_EQ(CPlayerPrefs::GetString("empty", "d"), "");
    EXPECT_EQ(CPlayerPrefs::GetDouble("double", 1), 1723456789.123456789);
    EXPECT_EQ(CPlayerPrefs::GetDouble("tiny", 1), 5e-324);
    EXPECT_TRUE(logged.empty());
}

TEST_F(PrefsTest, MissingKeysReadAsTheDefaultAndReadsCreateNothing) {
    EXPECT_EQ(CPlayerPrefs::GetInt("a"), 0);
    EXPECT_EQ(CPlayerPrefs::GetInt("a", 7), 7);
    EXPECT_TRUE(CPlayerPrefs::GetBool("a", true));
    EXPECT_EQ(CPlayerPrefs::GetLong("a", -2), -2);
    EXPECT_EQ(CPlayerPrefs::GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(CPlayerPrefs::GetString("a", "none"), "none");
    EXPECT_EQ(CPlayerPrefs::GetDouble("a", 4.5), 4.5);
    EXPECT_EQ(CPlayerPrefs::GetDouble("a"), 0);
    // Checked after all the reads above, so a getter that stored its default on the way would be
    // caught here.
    EXPECT_FALSE(CPlayerPrefs::HasKey("a"));
    EXPECT_TRUE(logged.empty());
}

TEST_F(PrefsTest, StoredTextsAreBase64WithoutThePlainValueAndDoublesAreReadable) {
    CPlayerPrefs::SetInt("coins", 123456);
    CPlayerPrefs::SetLong("long", 987654321987LL);
    CPlayerPrefs::SetFloat("float", 2.71828f);
    CPlayerPrefs::SetBool("flag", true);
    CPlayerPrefs::SetString("name", "Player One");
    // (A one-digit flag may well appear among random Base64 letters, so it is only checked to be encoded.)
    const std::pair<const char*, const char*> plain[] = {
        {"coins", "123456"}, {"long", "987654321987"}, {"float", "2.71828"}, {"name", "Player"}, {"flag", nullptr}};
    // Searching for the plain text catches a value stored as it is. The flag has a null text, so
    // for it only the Base64 shape is checked.
    for (auto [key, text] : plain) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(LooksLikeBase64(Raw(key))) << Raw(key);
        if (text) {
            EXPECT_EQ(Raw(key).find(text), std::string::npos) << Raw(key);
        }
    }
    // Under the encryption sits the value's text as UTF-16LE, surrogate pairs included.
    CPlayerPrefs::SetString("wide", "\xC3\xA9\xF0\x9F\x98\x80");
    // U+00E9 becomes E9 00, and U+1F600 becomes the pair D83D DE00, stored low byte first as 3D D8
    // 00 DE. The length 6 is passed because the zero bytes would otherwise end the string early.
    EXPECT_EQ(OpenStored("wide", Raw("wide")), std::string("\xE9\x00\x3D\xD8\x00\xDE", 6));
    // Six digits of two bytes each make 12. The literal is split after every \0 because "\02"
    // would be read as one octal escape instead of a zero byte and a '2'.
    EXPECT_EQ(OpenStored("coins", Raw("coins")), std::string("1\0" "2\0" "3\0" "4\0" "5\0" "6\0", 12));

    CPlayerPrefs::SetDouble("ask_rate_time", 1700000000.25);
    CPlayerPrefs::SetDouble("third", 1.0 / 3.0);
    // Doubles skip the encryption, so the raw text is compared directly. It uses a point and just
    // the digits needed to read the same double back, 16 of them for one third.
    EXPECT_EQ(Raw("ask_rate_time"), "1700000000.25");
    EXPECT_EQ(Raw("third"), "0.3333333333333333");
}

TEST_F(PrefsTest, TheSameValueStoresDifferentTextsUnderDifferentKeysAndOnEachWrite) {
    CPlayerPrefs::SetInt("booster_1_number", 2);
    CPlayerPrefs::SetInt("booster_2_number", 2);
    std::string first = Raw("booster_1_number");
    EXPECT_NE(first, Raw("booster_2_number"));
    CPlayerPrefs::SetInt("booster_1_number", 2);
    EXPECT_NE(first, Raw("booster_1_number"));  // a fresh IV every time
    // A value moved under another key does not open with that key's password.
    store.SetString("booster_2_number", first);
    // The text is intact and would give 2 under its own key, so the -1 comes only from the
    // password being bound to the key name.
    EXPECT_EQ(CPlayerPrefs::GetInt("booster_2_number", -1), -1);
}

TEST_F(PrefsTest, DoublesAcceptEitherDecimalSeparatorAndAnEmptyTextReadsZero) {
    const std::pair<const char*, double> cases[] = {
        {"12.5", 12.5}, {"12,5", 12.5}, {"-0,25", -0.25}, {"1E+15", 1e15}, {"1,5E-05", 1.5e-5}, {"", 0.0}};
    for (auto [text, expected] : cases) {
        // Written straight into the store, past the facade, because SetDouble itself writes a
        // point and would not produce the comma forms.
        store.SetString("t", text);
        // The default 99 matches none of the cases, so the 0 for the empty text is a parsed result
        // and not the fallback.
        EXPECT_EQ(CPlayerPrefs::GetDouble("t", 99), expected) << '"' << text << '"';
    }
    // The comma forms and the empty text count as valid values, so none of them may be logged as
    // damage.
    EXPECT_TRUE(logged.empty());
}

namespace {
// One way to spoil a stored value. A plain function pointer is enough because the lambdas below
// capture nothing, and the name becomes part of the test's name.
struct Damage {
    const char* name;
    void (*apply)(engine::SettingsStore& store, const std::string& key);
};
}  // namespace

// PrefsTest already brings the gtest Test base, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class PrefsDamagedValue : public PrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(PrefsDamagedValue, ReadsAsTheDefaultIsLoggedOnceAndStaysAsItWas) {
    CPlayerPrefs::SetInt("coins", 500);
    // The damage comes after a normal write, so a case can alter a genuine encrypted text instead
    // of making one up.
    GetParam().apply(store, "coins");
    const std::string damaged = Raw("coins");
    // Three reads follow, the last through another type, and together they may log only one line.
    // The raw text is then compared to show that a failed read neither repairs nor deletes the
    // value.
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 10);
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 10);
    EXPECT_FALSE(CPlayerPrefs::GetBool("coins", false));
    EXPECT_EQ(Raw("coins"), damaged);
    // An ASSERT, because the next line indexes the first entry and must not run on an empty log.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("\"coins\""), std::string::npos) << logged[0];
    // A fresh write heals the key.
    CPlayerPrefs::SetInt("coins", 7);
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PrefsDamagedValue,
    ::testing::Values(
        Damage{"NotBase64", [](engine::SettingsStore& s, const std::string& k) { s.SetString(k, "##not base64##"); }},
        Damage{"TooShort", [](engine::SettingsStore& s, const std::string& k) { s.SetString(k, "AAAA"); }},
        Damage{"FlippedByte",
               [](engine::SettingsStore& s, const std::string& k) {
                   std::string text = s.GetString(k);
                   // The replacement is another Base64 letter and always differs from the old one,
                   // so the text still decodes to the same length. The refusal has to come from
                   // the authenticated decryption.
                   text[10] = text[10] == 'A' ? 'B' : 'A';
                   s.SetString(k, text);
               }},
        Damage{"NotANumber",
               [](engine::SettingsStore& s, const std::string& k) { s.SetString(k, CPlayerPrefs::encrypt(k, "12a")); }},
        Damage{"OutOfRange",
               [](engine::SettingsStore& s, const std::string& k) {
                   // 2^32 is encrypted properly and opens without trouble, so only the range check
                   // can refuse it. Cut down to 32 bits it would read as 0 instead of the default.
                   s.SetString(k, CPlayerPrefs::encrypt(k, "4294967296"));
               }},
        Damage{"PlainIntKind", [](engine::SettingsStore& s, const std::string& k) { s.SetInt(k, 500); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, AnUnreadableDoubleReadsAsTheDefault) {
    // Doubles are not encrypted, so damage here simply means text that is no number. The log line
    // can quote it as it stands, which is checked below.
    store.SetString("rewarded_video_time", "yesterday");
    EXPECT_EQ(CPlayerPrefs::GetDouble("rewarded_video_time", 3), 3);
    EXPECT_EQ(CPlayerPrefs::GetDouble("rewarded_video_time", 3), 3);
    EXPECT_EQ(Raw("rewarded_video_time"), "yesterday");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("yesterday"), std::string::npos) << logged[0];
}

TEST_F(PrefsTest, PasswordIsTheMd5HexOfKeyAndSalt) {
    // The hash is pinned as 32 lower-case hex digits. The password is built from this text, so a
    // change of letter case would make values already stored unreadable.
    EXPECT_EQ(CPlayerPrefs::hashSum(""), "d41d8cd98f00b204e9800998ecf8427e");     // RFC 1321
    EXPECT_EQ(CPlayerPrefs::hashSum("abc"), "900150983cd24fb0d6963f7d28e17f72");  // RFC 1321
    EXPECT_EQ(CPlayerPrefs::getEncryptionPassword("current_level"), "2038143876c32a091ffe2a7e7d8a80f5");
    // A negative salt is a valid setting, as the loader test below shows with -12, so a password
    // made with one is pinned too.
    CPlayerPrefs::setSalt(-7);
    EXPECT_EQ(CPlayerPrefs::getEncryptionPassword("coins"), "dbac16c5ed12c038b13221d7b4f8bd88");
}

TEST_F(PrefsTest, ValuesSurviveReopeningTheStoreAndNeedTheSameSalt) {
    std::string dir = (fs::temp_directory_path() / "prefs_reopen_XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs the string's own writable buffer, and dir
    // holds the real name afterwards.
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    fs::path file = fs::path(dir) / "settings.db";
    {
        engine::SettingsStore disk(file);
        CPlayerPrefs::Init(&disk, kSalt);
        CPlayerPrefs::SetInt("unlocked_level", 12);
        CPlayerPrefs::SetString("facebook_my_avatar_url", "https://example.org/a.png");
        CPlayerPrefs::SetDouble("ask_rate_time", 1.5);
        CPlayerPrefs::Save();
        // Detaches the facade before the block ends and the store is destroyed, so it holds no
        // dangling pointer. The file is then opened afresh, and what is read next must have come
        // from disk.
        CPlayerPrefs::Init(nullptr, 0);
    }
    engine::SettingsStore disk(file);
    CPlayerPrefs::Init(&disk, kSalt);
    EXPECT_EQ(CPlayerPrefs::GetInt("unlocked_level", 1), 12);
    EXPECT_EQ(CPlayerPrefs::GetString("facebook_my_avatar_url"), "https://example.org/a.png");
    EXPECT_EQ(CPlayerPrefs::GetDouble("ask_rate_time"), 1.5);
    // Another salt gives other passwords, so the same stored text no longer opens and the level
    // reads as the default 1 instead of 12.
    CPlayerPrefs::setSalt(kSalt + 1);
    EXPECT_EQ(CPlayerPrefs::GetInt("unlocked_level", 1), 1);
    // Hands the facade back to the fixture's store, since the local one is destroyed when this
    // test returns.
    CPlayerPrefs::Init(&store, kSalt);
    fs::remove_all(dir);
}

TEST_F(PrefsTest, WithEncryptionOffTextsAreStoredAsTheyAre) {
    CPlayerPrefs::useRijndael(false);
    CPlayerPrefs::SetInt("coins", 42);
    CPlayerPrefs::SetFloat("f", 0.5f);
    EXPECT_EQ(Raw("coins"), "42");
    EXPECT_EQ(Raw("f"), "0.5");
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", 0), 42);
    // Switching the mode converts nothing already stored: the key still holds "42", which the
    // encrypted reader can't open.
    CPlayerPrefs::useRijndael(true);
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", 3), 3);  // plain text is not a valid encrypted value
}

TEST_F(PrefsTest, WithoutAStoreReadsGiveDefaultsAndWritesAreDroppedWithOneLogLine) {
    CPlayerPrefs::Init(nullptr, kSalt);
    CPlayerPrefs::SetInt("coins", 5);
    CPlayerPrefs::SetDouble("t", 5);
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 10);
    EXPECT_FALSE(CPlayerPrefs::HasKey("coins"));
    CPlayerPrefs::Save();
    CPlayerPrefs::DeleteAll();
    // Two dropped writes, the reads, Save and DeleteAll together add a single line, so a game
    // running without a store does not flood the log.
    EXPECT_EQ(logged.size(), 1u);
}

// ---- the salt setting

class PrefsSaltTest : public ::testing::Test {
protected:
    // Gives each test a new directory of its own, so tests running at the same time don't
    // overwrite each other's settings file.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs_salt_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Write(const std::string& text) {
        fs::path file = dir / "settings.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller reads the file. A second call in the same test replaces the first
        // text.
        std::ofstream(file) << text;
        return file;
    }
    fs::path dir;
};

TEST_F(PrefsSaltTest, TheBuildSettingsHoldASalt) {
    fs::path settings = fs::path(CHAINPOP_SOURCE_DATA_DIR) / "settings.json";
    // Only loading is checked for the real settings file. Its salt is not pinned here; the exact
    // value is tested on a file written by the test.
    EXPECT_NO_THROW(LoadPrefsSalt(settings));
    EXPECT_EQ(LoadPrefsSalt(Write(R"({"prefsSalt": -12})")), -12);
}

TEST_F(PrefsSaltTest, ABadSettingNamesTheFileTheFieldAndTheValue) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"salt": 1})", "is missing"},
        {R"({"prefsSalt": "12"})", "\"12\""},
        {R"({"prefsSalt": 4294967296})", "4294967296"},
        {R"({"prefsSalt": 1.5})", "1.5"},
        {R"({"prefsSalt": 1, "prefSalt": 2})", "member 'prefSalt' is not known (known members: 'prefsSalt', 'storeAddress'"},
    };
    // Every message must hold three things: the path, the member name and the detail. In the
    // misspelt case the salt itself is fine, and its name appears in the list of known members.
    for (auto [text, detail] : cases) {
        fs::path file = Write(text);
        try {
            LoadPrefsSalt(file);
            // ADD_FAILURE records the failure without leaving the loop, so the remaining cases
            // still run.
            ADD_FAILURE() << text << " was accepted";
        } catch (const engine::ContentError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find("prefsSalt"), std::string::npos) << message;
            EXPECT_NE(message.find(detail), std::string::npos) << message;
        }
    }
    try {
        LoadPrefsSalt(Write(R"({"prefsSalt": 1, "storeAddress": 7})"));
        ADD_FAILURE() << "a store address that is a number was accepted";
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("storeAddress"), std::string::npos) << error.what();
    }
    EXPECT_THROW(LoadPrefsSalt(dir / "absent.json"), engine::ContentError);
    EXPECT_THROW(LoadPrefsSalt(Write("{ \"prefsSalt\": ")), engine::ContentError);
    // Brackets nested 50000 deep: a parser that recursed for each level without a limit could
    // exhaust the stack. The refusal must arrive as the same exception as for any other broken
    // file.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    EXPECT_THROW(LoadPrefsSalt(Write("{\"prefsSalt\": 1, \"ads\": " + deep + "}")), engine::ContentError);
}

// The store and more-games addresses are checked at start-up, not when a player presses the button: only a
// web page of printable characters opens.
TEST_F(PrefsSaltTest, AnAddressThatIsNoWebPageStopsTheStart) {
    const std::string bad = "expected a web page's address: \"https://\" and printable characters without spaces, at most 2000";
    const std::pair<std::string, std::string> cases[] = {
        {R"x("storeAddress": "javascript:alert(1)")x", "member 'storeAddress' has value \"javascript:alert(1)\", " + bad},
        {R"("moreGamesAddress1": "file:///etc/passwd")", "member 'moreGamesAddress1' has value \"file:///etc/passwd\""},
        {R"("moreGamesAddress2": "http://store.example/app")", "member 'moreGamesAddress2' has value \"http://store"},
        {R"("storeAddress": "https://store.example/app\r\nX: 1")",
         "member 'storeAddress' has value \"https://store.example/app\\r\\nX: 1\", " + bad},
        {R"("storeAddress": "https://store.example/my app")", "member 'storeAddress' has value"},
        {R"("storeAddress": "https://")", "member 'storeAddress' has value \"https://\""},
        {R"("storeAddress": "")", "member 'storeAddress' has value \"\""},
        {R"("storeAddress": "https://)" + std::string(100000, 'a') + "\"",
         "member 'storeAddress' has value \"https://" + std::string(51, 'a') + "..., " + bad},
    };
    for (const auto& [members, detail] : cases) {
        // Shortened because one case carries an address of more than 100000 characters, which
        // would swamp the failure output.
        SCOPED_TRACE(members.substr(0, 80));
        const fs::path file = Write(R"({"prefsSalt": 1, )" + members + "}");
        try {
            LoadPrefsSalt(file);
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(file.string() + ": " + detail, 0), 0u) << error.what();
        }
    }
    const std::string longest = "https://" + std::string(kMaxWebPageAddress - 8, 'a');
    EXPECT_NO_THROW(LoadPrefsSalt(Write(R"({"prefsSalt": 1, "storeAddress": ")" + longest + "\"}")));
    // An empty more-games address is no button, not a broken one.
    EXPECT_NO_THROW(LoadPrefsSalt(Write(R"({"prefsSalt": 1, "moreGamesAddress1": "", "moreGamesAddress2": ""})")));
}

// ---- the product list and the purchase service's settings, beside the salt

TEST_F(PrefsSaltTest, TheBuildSellsFourRubyPacksAndTheNoAdsPackAtIndexFour) {
    const PurchaseSettings settings = LoadPurchaseSettings(fs::path(CHAINPOP_SOURCE_DATA_DIR) / "settings.json");
    // An ASSERT, because the indexes 0 to 4 are used below.
    ASSERT_EQ(settings.products.size(), 5u);
    // Starting from 0 also makes the first pack hold at least one ruby.
    int previous = 0;
    for (size_t i = 0; i < 4; ++i) {
        const IAPItem& pack = settings.products[i];
        EXPECT_EQ(pack.productType, engine::ProductType::Consumable) << pack.productID;
        EXPECT_GT(pack.value, previous) << "each pack holds more than the one before";
        previous = pack.value;
    }
    EXPECT_EQ(settings.products[4].productID, "varivurezedor.ozir5");
    EXPECT_EQ(settings.products[4].productType, engine::ProductType::NonConsumable);
    EXPECT_EQ(settings.products[4].value, 0);
    EXPECT_DOUBLE_EQ(settings.testPurchases.initSeconds, 0.5);

    // The product list may be left out, which gives an empty one, and the start-up delay then
    // falls back to 0.5 seconds.
    const PurchaseSettings none = LoadPurchaseSettings(Write(R"({"prefsSalt": 1})"));
    EXPECT_TRUE(none.products.empty());
    EXPECT_DOUBLE_EQ(none.testPurchases.initSeconds, 0.5);
}

TEST_F(PrefsSaltTest, ABadProductOrServiceSettingNamesTheFileTheMemberAndTheValue) {
    const std::string good = R"({"id": "a.b", "kind": "Consumable", "rubies": 10, "title": "T", "price": "$1"})";
    std::string seven = good;  // one more than the ruby tab has room for
    // Adds six products with different ids to the good one, making seven, so nothing but the count
    // is wrong. They leave out "rubies", which kind 1 may do, while a consumable without it is
    // refused in the cases below.
    for (int i = 1; i < 7; ++i) seven += R"(,{"id": "p)" + std::to_string(i) + R"(", "kind": 1, "title": "T", "price": "$1"})";
    const std::pair<std::string, std::string> cases[] = {
        {R"("products": {})", "member 'products' has value {}, expected an array"},
        {R"("products": [{"kind": "Consumable", "rubies": 1, "title": "T", "price": "$1"}])", "'products[0].id' is missing"},
        {R"("products": [{"id": "a b", "kind": 0, "rubies": 1, "title": "T", "price": "$1"}])",
         "'products[0].id' has value \"a b\", expected a product id"},
        {R"("products": [{"id": "a", "kind": "Gift", "rubies": 1, "title": "T", "price": "$1"}])",
         "'products[0].kind' has value \"Gift\", expected one of \"Consumable\", \"NonConsumable\", \"Subscription\""},
        {R"("products": [{"id": "a", "kind": 3, "rubies": 1, "title": "T", "price": "$1"}])",
         "'products[0].kind' has value 3"},
        {R"("products": [{"id": "a", "kind": "Consumable", "title": "T", "price": "$1"}])",
         "'products[0].rubies' is missing"},
        {R"("products": [{"id": "a", "kind": "Consumable", "rubies": -5, "title": "T", "price": "$1"}])",
         "'products[0].rubies' has value -5, expected a whole number from 1 to 1000000"},
        {R"("products": [{"id": "a", "kind": "NonConsumable", "rubies": 5, "title": "T", "price": "$1"}])",
         "'products[0].rubies' has value 5, expected 0 or no member"},
        {R"("products": [{"id": "a", "kind": 1, "title": "", "price": "$1"}])", "'products[0].title' has value \"\""},
        {R"("products": [{"id": "a", "kind": 1, "title": "T", "price": "$1\n"}])", "'products[0].price' has value"},
        {R"("products": [{"id": "a", "kind": 1, "title": "T", "price": "$1", "cost": 2}])",
         "'products[0].cost' is not known"},
        {R"("products": [)" + good + "," + good + "]",
         "'products[1].id' has value \"a.b\", expected an id no other product has (products[0] has it)"},
        {R"("products": [)" + seven + "]", "expected a list of at most 6 products"},
        {R"("testPurchases": {"initSeconds": -1})", "'testPurchases.initSeconds' has value -1, expected seconds from 0 to 60"},
        {R"("testPurchases": {"delay": 1})", "'testPurchases.delay' is not known"},
    };
    for (const auto& [members, detail] : cases) {
        SCOPED_TRACE(members);
        const fs::path file = Write(R"({"prefsSalt": 1, )" + members + "}");
        // Both loaders must refuse the same file with the same kind of message, so a bad product
        // list is found even by a caller that wants only the salt.
        for (int reader = 0; reader < 2; ++reader) {
            try {
                if (reader == 0) LoadPrefsSalt(file);
                else LoadPurchaseSettings(file);
                ADD_FAILURE() << "accepted";
            } catch (const engine::ContentError& error) {
                const std::string message = error.what();
                // The start of the message is fixed as the path and the word member. The detail is
                // searched for anywhere, because some cases give only its later part, such as the
                // limit of 6 products.
                EXPECT_EQ(message.rfind(file.string() + ": member '", 0), 0u) << message;
                EXPECT_NE(message.find(detail), std::string::npos) << message;
            }
        }
    }
}
