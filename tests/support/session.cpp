/*
 * Runs one of the program binaries as a child process in a temporary directory and collects what
 * it leaves behind. run fills the work directory, writes the script, starts the program through
 * run_program and reads its output, tones and snapshots into a Result. Builders such as
 * to_main_menu and own_site produce the script lines for such a session. The order matters: the
 * default configuration is created first, session files may then replace it, and recording copies
 * the directory before the program can change it.
 */
#include "session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zvtest {
namespace {

constexpr int kTimeoutSeconds = 60;
constexpr int kSplashMs = 2000;  // the splash screen is over by then

void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) ADD_FAILURE() << "cannot write " << path;
}

// "--opt value" given as one argument becomes two words.
void add_argument(std::vector<std::string>& argv, const std::string& arg) {
    auto blank = arg.find(' ');
    // Splits at the first blank only, so "--opt a b" becomes "--opt" and "a b". An argument
    // without leading dashes stays whole, blanks included.
    if (arg.rfind("--", 0) == 0 && blank != std::string::npos) {
        argv.push_back(arg.substr(0, blank));
        argv.push_back(arg.substr(blank + 1));
    } else {
        argv.push_back(arg);
    }
}

// Starts argv[0] in dir with stdout and stderr into files; returns the exit
// status (128 + signal when killed), -1 after the timeout.
int run_program(const std::vector<std::string>& argv, const std::string& dir, const std::string& out,
                const std::string& err, const std::map<std::string, std::string>& env) {
    pid_t pid = fork();
    // A failed fork gives the same -1 as a timeout.
    if (pid < 0) return -1;
    if (pid == 0) {
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // Standard input is /dev/null, so a program that reads it meets end of file instead of
        // waiting for the terminal of the test run.
        int in = open("/dev/null", O_RDONLY);
        int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The files are opened before chdir, so relative output names refer to the caller's
        // directory. Status 126 means this preparation failed, 127 below that the program could
        // not be started; _exit keeps the child from running the exit handlers of the test
        // process.
        if (in < 0 || o < 0 || e < 0 || chdir(dir.c_str()) != 0) _exit(126);
        dup2(in, 0);
        dup2(o, 1);
        dup2(e, 2);
        // These variables are added to the inherited environment and overwrite ones of the same
        // name.
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        execv(args[0], args.data());
        _exit(127);
    }
    return wait_for_child(pid, kTimeoutSeconds, argv[0]);
}

// A box answered with typed text, or with its default when text is empty.
void answer(std::vector<std::string>& script, const std::string& text) {
    // Empty text sends RETURN alone and so accepts the default; "7" gives "text 7" and then "key
    // RETURN".
    if (!text.empty()) script.push_back("text " + text);
    script.push_back("key RETURN");
}

// With ZV_SESSION_RECORD=DIR set, every session is kept in DIR/<test>-<n>/
// before it runs: its working directory, its script and its arguments (the
// program first, then one a line), so that tools/web_compare.js can play it
// again with another build of the programs. A session that sets variables
// of the environment is not kept: played without them it would do something
// else (a PATH that leads to a fake print spooler would reach the real one).
void record_session(const Session& session, const std::string& work, const std::string& script) {
    const char* into = std::getenv("ZV_SESSION_RECORD");
    if (!into || !*into || !session.env.empty()) return;
    namespace fs = std::filesystem;
    // The count separates sessions within one process, and the process id in the directory name
    // separates test processes that record into the same place.
    static int count = 0;
    std::string name = "session";
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
        name = std::string(test->test_suite_name()) + "." + test->name();
    // Names of parameterised tests contain slashes, which would otherwise create nested
    // directories.
    for (char& c : name)
        if (c == '/') c = '_';
    const fs::path dir = fs::path(into) / (name + "-" + std::to_string(getpid()) + "-" + std::to_string(++count));
    // Errors in creating and copying are collected here and not reported, so they do not throw
    // into the test.
    std::error_code error;
    fs::create_directories(dir, error);
    fs::copy(work, dir / "work", fs::copy_options::recursive, error);
    fs::copy_file(script, dir / "script.txt", error);
    std::string args = session.program + "\n";
    if (!session.clock.empty()) args += "--clock\n" + session.clock + "\n";
    std::vector<std::string> extra;
    // Split the same way as in run, so that the recorded list has the words the program receives.
    for (const auto& arg : session.args) add_argument(extra, arg);
    for (const auto& arg : extra) args += arg + "\n";
    write_file((dir / "args.txt").string(), args);
}

}  // namespace

const Snapshot& Result::snap(const std::string& name) const {
    auto it = snaps.find(name);
    if (it != snaps.end()) return it->second;
    ADD_FAILURE() << "no snapshot \"" << name << "\" (exit code " << exit_code << ", stderr: " << stderr_text << ")";
    // Returned by reference, hence static. The blank screen has full dimensions, 25 rows of 80 and
    // 640 x 350 pixels, so a test that goes on after the failure can still index rows and pixels.
    static const Snapshot empty = [] {
        Snapshot s;
        s.rows.assign(25, std::string(80, ' '));
        s.attr.assign(25, std::vector<std::uint8_t>(80, 0));
        s.width = 640;
        s.height = 350;
        s.rgb.assign(640 * 350, 0);
        return s;
    }();
    return empty;
}

std::string Result::file(const std::string& name) const { return read_file(dir + "/" + name); }

std::vector<std::string> site_from_list(int entry) {
    std::vector<std::string> script = {"key RETURN"};
    // Entry 1 is taken as the default and needs no text; entry 3 is typed as "text 3" before
    // RETURN.
    answer(script, entry == 1 ? "" : std::to_string(entry));
    return script;
}

std::vector<std::string> own_site(const std::string& latitude, const std::string& longitude, const std::string& zone) {
    std::vector<std::string> script = {"key n"};
    // The order must follow the questions of the program: latitude, longitude, zone. An empty
    // value keeps the default.
    for (const std::string* value : {&latitude, &longitude, &zone}) answer(script, *value);
    return script;
}

std::vector<std::string> to_main_menu(const std::vector<std::string>& then, const MenuRoute& route) {
    // The wait comes first so that the answers are not typed into the splash screen; date and
    // time, the site and the caller's own lines follow.
    std::vector<std::string> script = {"wait " + std::to_string(kSplashMs)};
    for (const std::string* value : {&route.year, &route.month, &route.day, &route.time}) answer(script, *value);
    script.insert(script.end(), route.site.begin(), route.site.end());
    script.insert(script.end(), then.begin(), then.end());
    return script;
}

int beeps(const std::string& tones) {
    // Reads pairs of duration and frequency and counts those whose frequency is exactly the text
    // 440: "200 440" counts, "50 880" does not.
    std::istringstream in(tones);
    int n = 0;
    std::string ms, hz;
    while (in >> ms >> hz) n += hz == "440";
    return n;
}

Result run(const Session& session) {
    Result result;
    // mkdtemp writes the final name into this buffer, so it must be a writable array.
    char root_template[] = "/tmp/zvtest-XXXXXX";
    if (!mkdtemp(root_template)) {
        ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
        return result;
    }
    const std::string root = root_template;
    auto cleanup = remove_unless_failed(root);
    result.dir = root + "/work";
    const std::string snaps = root + "/snaps";
    mkdir(result.dir.c_str(), 0755);
    mkdir(snaps.c_str(), 0755);

    if (session.star_catalogue) {
        const std::string source = std::string(ZV_SOURCE_DIR) + "/data/STERNE.DAT";
        write_file(result.dir + "/STERNE.DAT",
                   std::filesystem::exists(source) ? read_file(source) : std::string("STERNE.DAT\r\n"));
    }
    // ZV4.INI as the setup program writes it when every question is answered with RETURN.
    if (session.default_config &&
        run_program({SETUP_BINARY, "--vorgaben"}, result.dir, root + "/setup.out", root + "/setup.err", {}) != 0)
        ADD_FAILURE() << "setup --vorgaben failed: " << read_file(root + "/setup.err");
    // Written after setup has run, so a ZV4.INI among the session's files replaces the default
    // one.
    for (const auto& [name, content] : session.files) write_file(result.dir + "/" + name, content);
    std::string script;
    for (const auto& line : session.script) script += line + "\n";
    write_file(root + "/script.txt", script);

    std::vector<std::string> argv = {session.program == "setup" ? SETUP_BINARY : ZV_BINARY};
    // A session that is not scripted gets none of these options, and its clock setting has no
    // effect.
    if (session.scripted) {
        argv.insert(argv.end(), {"--headless", "--script", root + "/script.txt", "--snapshot-dir", snaps});
        if (!session.clock.empty()) argv.insert(argv.end(), {"--clock", session.clock});
    }
    for (const auto& arg : session.args) add_argument(argv, arg);

    if (session.scripted) record_session(session, result.dir, root + "/script.txt");
    result.exit_code = run_program(argv, result.dir, root + "/stdout.txt", root + "/stderr.txt", session.env);
    result.stdout_text = read_file(root + "/stdout.txt");
    result.stderr_text = read_file(root + "/stderr.txt");
    result.tones = read_file(snaps + "/tones.log");
    for (const auto& entry : std::filesystem::directory_iterator(snaps)) {
        // The directory also holds other files such as tones.log; the .txt file stands for a
        // snapshot and its stem is the snapshot's name.
        if (entry.path().extension() != ".txt") continue;
        const std::string name = entry.path().stem().string();
        Snapshot snap;
        if (!read_snapshot(snaps, name, snap)) ADD_FAILURE() << "snapshot " << name << " is incomplete";
        result.snaps[name] = std::move(snap);
    }
    // The result keeps the cleanup handle, so the work directory is still there for Result::file
    // after run returns.
    result.cleanup = cleanup;
    return result;
}

}  // namespace zvtest
