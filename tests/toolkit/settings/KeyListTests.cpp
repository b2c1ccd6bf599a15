/*
 * Tests how the SDK key list is found, decrypted and looked up by name. The fixture writes the
 * settings and the encrypted list into a temporary assets folder, starts an engine on it, and lets
 * SDKSettings read the list on demand. The key and IV come from a settings file unless environment
 * variables override them. Text assets and the settings instance are cached, so a test that
 * rewrites a file after it has been read must unload the asset or reset the instance.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "OstrelToolKit/Runtime/Core/Utils/Encryption.h"
#include "OstrelToolKit/Runtime/Data/SDKSettings.h"
#include "engine/AtomicFile.h"
#include "engine/Resources.h"
#include "engine/TestHost.h"
#include "sdk/Crypto/Aes256Cbc.h"
#include "sdk/Crypto/Base64.h"

using namespace engine;
using Ostrel::SDKSettings;

namespace {
// 32 characters for AES-256, and 16 for the IV below, the size of one AES block.
const std::string TestKey = "TESTKEY0123456789ABCDEFGHIJKLMNO";
const std::string TestIv = "9876543210123456";

// A private assets folder with its own key, IV and key list.
struct KeyListTest : ::testing::Test {
    std::filesystem::path assets;
    std::unique_ptr<TestHost> host;

    // The process id and the test's name keep parallel runs apart. The settings files are written
    // before the host starts, so the engine finds them from its first read.
    void SetUp() override {
        assets = std::filesystem::temp_directory_path() /
                 ("lg-keylist-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(assets);
        std::filesystem::create_directories(assets / "OstrelGames");
        Write("OstrelGames/EncryptionSettings.json",
              "{\"key\":\"" + TestKey + "\",\"iv\":\"" + TestIv + "\"}");
        Write("OstrelGames/SdkKeySettings.json", R"({"_textKeys":"OstrelGames/TestKeys"})");
        TestHost::Options options;
        options.assetsDir = assets;
        host = std::make_unique<TestHost>(options);
    }
    void TearDown() override {
        // The engine is shut down before the folder it runs on is deleted.
        host.reset();
        std::filesystem::remove_all(assets);
    }
    void Write(const std::string& name, const std::string& text) { WriteFileAtomically(assets / name, text); }
    // Encrypts with the crypto primitives and the constants above rather than through
    // Ostrel::Encryption, so a mistake there cannot cancel itself out between writing and reading.
    void WriteKeyList(const std::string& plain) {
        Write("OstrelGames/TestKeys.txt",
              sdk::Base64::Encode(sdk::Aes256Cbc::Encrypt(plain, TestKey, TestIv)));
    }
};

// Sets an environment variable for one scope.
struct ScopedEnv {
    std::string name;
    ScopedEnv(std::string n, const std::string& value) : name(std::move(n)) {
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnv() { ::unsetenv(name.c_str()); }
};
} // namespace

TEST_F(KeyListTest, KeysByNameMissingNamesAreEmpty) {
    WriteKeyList(R"({"keys":[{"_keyName":"AF_SdkKey","_key":"af-key"}]})");
    auto settings = SDKSettings::Instance();
    EXPECT_EQ(settings->GetKey("AF_SdkKey"), "af-key");
    // A name that is not in the list gives an empty string and does not throw.
    EXPECT_EQ(settings->GetKey("GA_GameKey"), "");
    EXPECT_EQ(settings->Decrypt().size(), 1u);
}

TEST_F(KeyListTest, BrokenListsThrowWithoutShowingTheirContent) {
    const std::string secret = "SECRETVALUE42";
    struct Case {
        const char* what;
        std::string cipherText; // empty: encrypt `plain`
        std::string plain;
    };
    // The secret is placed where a careless message would quote it: in an entry, in the text that
    // fails to parse or in a form that is not recognised. The last case is 32 bytes, two whole AES
    // blocks, so the length passes and the fault shows only after decryption.
    const Case cases[] = {
        {"duplicate name", "",
         R"({"keys":[{"_keyName":"GA_GameKey","_key":"SECRETVALUE42"},{"_keyName":"GA_GameKey","_key":"b"}]})"},
        {"not JSON", "", "SECRETVALUE42 is not json"},
        {"wrong form", "", R"({"list":["SECRETVALUE42"]})"},
        {"not Base64", "!!!notbase64!!!", ""},
        {"bad padding", sdk::Base64::Encode(std::string(32, 'x')), ""},
    };
    for (const auto& c : cases) {
        if (c.cipherText.empty())
            WriteKeyList(c.plain);
        else
            Write("OstrelGames/TestKeys.txt", c.cipherText);
        Resources::Unload("OstrelGames/TestKeys"); // the text asset is cached
        try {
            // The settings instance is not reset between cases, so a failed read must not leave a
            // result that the next call would return.
            SDKSettings::Instance()->GetKey("GA_GameKey");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()).find(secret), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST_F(KeyListTest, AWrongKeyFailsAndTheEnvironmentOverridesTheFile) {
    WriteKeyList(R"({"keys":[{"_keyName":"AF_SdkKey","_key":"af-key"}]})");
    {
        // Has the right length and form, so it is accepted as a key and the failure comes from
        // decrypting with it. The next key is malformed and must be refused without appearing in
        // the message.
        ScopedEnv key(Ostrel::Encryption::KeyVariable, "WRONGKEY0123456789ABCDEFGHIJKLMN");
        EXPECT_THROW(SDKSettings::Instance()->GetKey("AF_SdkKey"), std::exception);
    }
    {
        ScopedEnv key(Ostrel::Encryption::KeyVariable, "lowercase-is-not-a-key");
        try {
            SDKSettings::Instance()->GetKey("AF_SdkKey");
            ADD_FAILURE() << "a malformed key was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).find("lowercase"), std::string::npos); // never echoed
        }
    }
    // The same pair from the environment instead of the file.
    Write("OstrelGames/EncryptionSettings.json", "{}");
    Resources::Unload(Ostrel::Encryption::SettingsPath);
    // Shows that the file no longer supplies a key, so the success below can come only from the
    // environment.
    EXPECT_THROW(Ostrel::Encryption::key(), std::runtime_error);
    ScopedEnv key(Ostrel::Encryption::KeyVariable, TestKey);
    ScopedEnv iv(Ostrel::Encryption::IvVariable, TestIv);
    EXPECT_EQ(SDKSettings::Instance()->GetKey("AF_SdkKey"), "af-key");
}

TEST_F(KeyListTest, NoKeyListMeansNoKeys) {
    Write("OstrelGames/SdkKeySettings.json", "{}");
    EXPECT_EQ(SDKSettings::Instance()->GetKey("AF_SdkKey"), "");
    // A list that is named but absent is a broken build.
    Write("OstrelGames/SdkKeySettings.json", R"({"_textKeys":"OstrelGames/Missing"})");
    // The first lookup has already loaded settings without a list. Dropping the instance makes the
    // next call read the rewritten file.
    SDKSettings::SetInstance(nullptr);
    EXPECT_THROW(SDKSettings::Instance()->GetKey("AF_SdkKey"), std::runtime_error);
}

TEST_F(KeyListTest, AListWrittenByTheOpensslToolDecrypts) {
    // The tool depends on the openssl command, so a machine without it skips the test instead of
    // failing.
    if (std::system("command -v openssl >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "the openssl command is not installed";
    auto tool = DefaultAssetsFolder().parent_path() / "tools" / "write-key-list";
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
    auto input = assets / "keys.json";
    {
        // The inner block closes the stream, so the JSON is complete on disk before the tool opens
        // it.
        std::ofstream out(input);
        out << R"({"keys":[{"_keyName":"AF_SdkKey","_key":"af-dev"},{"_keyName":"GA_GameKey","_key":"ga-game"},)"
            << R"({"_keyName":"GA_SecretKey","_key":"ga-secret"}]})";
    }
    // A process started by std::system inherits the environment, so the tool encrypts with the
    // same pair that the toolkit later decrypts with.
    ScopedEnv key(Ostrel::Encryption::KeyVariable, TestKey);
    ScopedEnv iv(Ostrel::Encryption::IvVariable, TestIv);
    // The paths are in single quotes so that the shell keeps one containing spaces in one piece.
    std::string command = "'" + tool.string() + "' '" + input.string() + "' '" +
                          (assets / "OstrelGames" / "TestKeys.txt").string() + "' 2>/dev/null";
    // Stops here if the tool fails, as there would be no usable list to look up.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    auto settings = SDKSettings::Instance();
    EXPECT_EQ(settings->GetKey("AF_SdkKey"), "af-dev");
    EXPECT_EQ(settings->GetKey("GA_GameKey"), "ga-game");
    EXPECT_EQ(settings->GetKey("GA_SecretKey"), "ga-secret");
}
