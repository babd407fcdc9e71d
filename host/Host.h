// The headless host: plays the engine's role for the game, from flags.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Base/Log.h"
#include "tests/support/Headless.h"
#include "tests/support/LogFile.h"

namespace host {

enum ExitCode { EXIT_DONE = 0, EXIT_USAGE = 2, EXIT_TIMEOUT = 3, EXIT_STARTUP = 4, EXIT_WALL = 5 };
// A script that names its steps ("step NAME") ends a failed run with this
// plus the number of the step it failed in (1 for the first).
constexpr int EXIT_STEP_BASE = 10;
constexpr int kMaxScriptSteps = 9;

struct Options {
    bool realtime = false;
    long frames = -1;
    double seconds = -1;
    std::string untilScene;
    double timeout = 60;
    double wallTimeout = 120;
    bool dump = false;
    std::string screenshot;  // a PNG of the screen, written at exit
    std::string logFile;
    // The lowest level of line the log writes (LOG_DEBUG, LOG_ERROR, LOG_CRASH).
    int logLevel = LOG_DEBUG;
    bool traceNet = false;
    std::string writable;
    std::string assets = "assets";
    bool assetsStrict = false;
    float frameW = 1920, frameH = 1080;
    std::string phoneLanguage = "en";
    // A returning player's phone: the language, -1 for a fresh phone.
    int returningLanguage = -1;
    // A new player's fresh phone with its language chosen, -1 for none.
    int newLanguage = -1;
    std::string account = "6f1c2d3e-4a5b-4c6d-8e7f-0123456789ab";
    long seed = -1;
    long long epoch = -1;
    std::string inquiryHost = "127.0.0.1";
    int inquiryPort = -1;
    std::string httpRoot;
    std::string script;
};

// Parses the flags; on a usage error fills err and returns false.
bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& err);
std::string usage();

// Makes the writable folder when it is missing and opens the log file, both
// as the options name them. False, with err filled and nothing left open,
// when either cannot be had: the run must not start on them.
bool openRun(const Options& o, FILE*& log, std::string& err);

class Host;

// A script command: given the host and the words after its name; returns an
// exit code (EXIT_DONE to go on).
using Command = std::function<int(Host&, const std::vector<std::string>&)>;
void registerCommand(const std::string& name, Command c);
const std::map<std::string, Command>& commands();

struct CommandRegistrar {
    CommandRegistrar(const std::string& name, Command c) { registerCommand(name, std::move(c)); }
};

// Splits a script line into words; a double-quoted word keeps its spaces.
bool splitWords(const std::string& line, std::vector<std::string>& out);

class Host {
public:
    // log: the open log file (owned, closed with the host), or null for
    // standard output.
    Host(const Options& o, FILE* log);
    ~Host();
    eng::test::Headless& h() { return *h_; }
    const Options& options() const { return opts_; }

    int run();
    // Steps one frame, paced in real-time mode; returns EXIT_DONE, or the
    // code that ends the run (a CRASH line, the wall time-out, a log that
    // cannot be written).
    int frame();
    int runFrames(long n);
    int runSeconds(double s);
    int waitFor(const std::function<bool()>& cond, double timeoutSeconds);
    void say(const std::string& line);
    // Draws the screen into a PNG file and says so; EXIT_DONE, or EXIT_USAGE
    // (with the reason said) when the file cannot be written.
    int writeScreenshot(const std::string& path, const std::string& what);
    bool crashed() const { return crashed_; }
    // Logs the tutorial that started since the last look, if one did; a
    // command that steps frames itself (a tap) looks after them.
    void noteTutorial();
    // The script's step from here on; false past the last numbered step.
    bool beginStep(const std::string& name);

    // Which scene is shown, by number and name; set once the game has scenes.
    static std::function<int()>& sceneProbe();
    // Whether the scene shown has ended its fade: the scene before it gone,
    // itself at full opacity; set once the game has scenes.
    static std::function<bool()>& sceneSettledProbe();
    // The tutorial under way, named ("4 (lobby arrival)"), or "" for none;
    // set once the game has tutorials.
    static std::function<std::string()>& tutorialProbe();
    // Whether the game waits on an answer it counts a time-out for on the
    // virtual clock (its waiting overlay up over an open connection); set
    // once the game has them.
    static std::function<bool()>& answerAwaitedProbe();
    // Runs frames while the game waits on such an answer, as a player waits
    // for the spinner before touching again (the overlay takes every touch).
    int awaitAnswer();
    static int sceneNumber(const std::string& nameOrNumber);

private:
    int runScript();
    // Why a log line was lost (0: none was), the writer's reason kept.
    int logErrno();
    // EXIT_USAGE, said on standard error, once a log line was lost.
    int logFailure();
    Options opts_;
    std::unique_ptr<eng::test::Headless> h_;
    FILE* log_ = nullptr;
    std::unique_ptr<eng::test::LogFile> logOut_;
    bool crashed_ = false;
    int logErrno_ = 0;  // why a log line could not be written (0: none was lost)
    bool logFailureSaid_ = false;
    double wallStart_ = 0;
    double paceStart_ = 0;
    uint64_t pacedFrames_ = 0;
    int stepNo_ = 0;
    std::string stepName_;
    // The tutorial the last frame ended in, so the log says when one starts.
    std::string tutorial_;
};

}  // namespace host
