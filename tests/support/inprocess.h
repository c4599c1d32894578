// Runs a few lines of program on the emulated PC in a child process, so a
// test of the platform layer can use pc::start and pc::exit (which ends the
// process) as a real program does.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "session.h"

namespace zvtest {

struct ChildResult {
    int exit_code = -1;
    std::string dir;                       // the snapshot directory
    std::string stderr_text;               // what the program wrote to stderr
    std::shared_ptr<void> cleanup;
    std::string file(const std::string& name) const {
        std::ifstream in(dir + "/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    Snapshot snap(const std::string& name) const {
        Snapshot s;
        EXPECT_TRUE(read_snapshot(dir, name, s)) << "no snapshot " << name << " in " << dir;
        return s;
    }
};

// body runs after pc::start(--headless --script ... --snapshot-dir ... plus
// options); when it returns the child ends with pc::exit(0).
template <class Body>
ChildResult run_in_child(const std::vector<std::string>& script, const std::vector<std::string>& options, Body body,
                         bool headless = true) {
    ChildResult result;
    char root[] = "/tmp/zvtest-XXXXXX";
    if (!mkdtemp(root)) {
        ADD_FAILURE() << "mkdtemp failed";
        return result;
    }
    result.dir = std::string(root) + "/snaps";
    result.cleanup = remove_unless_failed(root);
    const std::string script_path = std::string(root) + "/script.txt";
    {
        std::ofstream out(script_path);
        for (const auto& line : script) out << line << "\n";
    }
    const std::string err_path = std::string(root) + "/stderr.txt";
    pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen(err_path.c_str(), "w", stderr)) _exit(126);
        std::vector<std::string> words = {"platform_child"};
        if (headless) words.push_back("--headless");
        words.insert(words.end(), {"--script", script_path, "--snapshot-dir", result.dir});
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        pc::start(static_cast<int>(words.size()), argv.data(), "test");
        body();
        pc::exit(0);
    }
    result.exit_code = wait_for_child(pid, 60, "the test program");
    std::ifstream err(err_path);
    result.stderr_text.assign(std::istreambuf_iterator<char>(err), {});
    return result;
}

}  // namespace zvtest
