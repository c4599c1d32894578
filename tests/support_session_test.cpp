// The scripted-session support of the screen tests: a fresh directory with
// the program's files, the real binary, its exit status and messages.
#include <gtest/gtest.h>

#include "support/session.h"

namespace {

TEST(Session, RunsTheProgramInAFreshDirectoryWithItsFiles) {
    zvtest::Session session;
    session.script = {"wait 10", "bad command"};
    session.files["EXTRA.TXT"] = "abc";
    auto result = zvtest::run(session);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.stderr_text.find("line 2"), std::string::npos) << result.stderr_text;
    EXPECT_EQ(result.file("EXTRA.TXT"), "abc");
    std::string ini = result.file("ZV4.INI");
    EXPECT_EQ(ini.substr(0, 13), "M\x81nster    \r\n");
    EXPECT_NE(ini.find("\r\n  -7.36\r\n 52.00\r\n  1\r\nSt. Lucia  \r\n"), std::string::npos);
    EXPECT_FALSE(result.file("STERNE.DAT").empty());
}

}  // namespace
