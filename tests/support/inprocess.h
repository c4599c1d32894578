// Runs a few lines of program on the emulated PC in a child process, so a
// test of the platform layer can use pc::start and pc::exit (which ends the
// process) as a real program does.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "session.h"

namespace zvtest {

struct ChildResult {
    int exit_code = -1;
    std::string root;         // the child's temporary directory
    std::string dir;          // the snapshot directory in it
    std::string stderr_text;  // what the program wrote to stderr
    std::shared_ptr<void> cleanup;
    std::string file(const std::string& name) const { return read_file(dir + "/" + name); }
    Snapshot snap(const std::string& name) const {
        Snapshot s;
        EXPECT_TRUE(read_snapshot(dir, name, s)) << "no snapshot " << name << " in " << dir;
        return s;
    }
};

// Starts body in a child process after pc::start(--headless --script ...
// --snapshot-dir ... plus options); when body returns the child ends with
// pc::exit(0). Returns the child's pid (the result is filled in by
// finish_child).
template <class Body>
int start_in_child(const std::vector<std::string>& script, const std::vector<std::string>& options, Body body,
                   ChildResult& result, bool headless = true) {
    char root[] = "/tmp/zvtest-XXXXXX";
    if (!mkdtemp(root)) {
        ADD_FAILURE() << "mkdtemp failed";
        return -1;
    }
    result.root = root;
    result.dir = result.root + "/snaps";
    result.cleanup = remove_unless_failed(root);
    const std::string script_path = std::string(root) + "/script.txt";
    {
        std::ofstream out(script_path);
        for (const auto& line : script) out << line << "\n";
    }
    pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen((std::string(root) + "/stderr.txt").c_str(), "w", stderr)) _exit(126);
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
    return pid;
}

// Waits for the child (at most 60 s) and reads its exit status and stderr.
inline void finish_child(int pid, ChildResult& result) {
    if (pid < 0) return;
    result.exit_code = wait_for_child(pid, 60, "the test program");
    result.stderr_text = read_file(result.root + "/stderr.txt");
}

template <class Body>
ChildResult run_in_child(const std::vector<std::string>& script, const std::vector<std::string>& options, Body body,
                         bool headless = true) {
    ChildResult result;
    finish_child(start_in_child(script, options, body, result, headless), result);
    return result;
}

}  // namespace zvtest
