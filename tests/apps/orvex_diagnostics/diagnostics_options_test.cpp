#include "apps/orvex_diagnostics/diagnostics_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvex_diagnostics::ParseCommandLine;
using orvex_diagnostics::ParsedCommandLine;

constexpr const char* kSettings = CORVANE_CONTENT_DIR "/config/OrvexDiagnostics.json";

ParsedCommandLine Parse(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"orvex_diagnostics"};
    for (const auto& arg : args) argv.push_back(arg.c_str());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), kSettings);
}

TEST(DiagnosticsOptionsTest, NoArgumentsRunTheSequenceWithTheHarnessSettings) {
    const ParsedCommandLine command = Parse({});

    ASSERT_TRUE(command.options) << command.message;
    EXPECT_EQ(command.options->settingsFile, kSettings);
    EXPECT_FALSE(command.options->backend);
    EXPECT_FALSE(command.options->allowRemoteBackend);
    EXPECT_TRUE(command.options->buttons.empty());
}

TEST(DiagnosticsOptionsTest, BackendAndButtonsAreRead) {
    const ParsedCommandLine command = Parse({"--backend", "http://127.0.0.1:4000", "--probe",
                                             "http://127.0.0.1:4000/probe", "--buttons", "Login,ShowToken"});

    ASSERT_TRUE(command.options) << command.message;
    EXPECT_EQ(command.options->backend, "http://127.0.0.1:4000");
    EXPECT_EQ(command.options->probe, "http://127.0.0.1:4000/probe");
    EXPECT_EQ(command.options->buttons, (std::vector<std::string>{"Login", "ShowToken"}));
}

TEST(DiagnosticsOptionsTest, RefusedOptionsSayWhyWithoutQuotingTheAddress) {
    struct Case {
        const char* why;
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {"plain http elsewhere", {"--backend", "http://user:secret@api.example.com"}, "user name or password"},
        {"plain http to a remote host", {"--backend", "http://api.example.com"}, "only to a loopback address"},
        {"an unknown button", {"--buttons", "Login,Explode"}, "'Explode' is not a button of the test screen"},
        {"the fake and a backend", {"--fake", "--backend", "https://api.example.com"}, "excludes"},
        {"a missing settings file", {"--settings", "/nonexistent/settings.json"}, "File does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const ParsedCommandLine command = Parse(c.args);
        EXPECT_FALSE(command.options);
        EXPECT_NE(command.exitCode, 0);
        EXPECT_NE(command.message.find(c.message), std::string::npos) << command.message;
        EXPECT_EQ(command.message.find("secret"), std::string::npos);
    }
}

}  // namespace
