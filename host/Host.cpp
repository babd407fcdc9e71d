#include "host/Host.h"

#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "framework/Network/Network.h"
#include "host/AppEntry.h"
#include "tests/support/LogFile.h"
#include "tests/support/PhonePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyValueStore.h"

namespace host {
namespace {
std::map<std::string, Command>& registry() {
    static std::map<std::string, Command>* r = new std::map<std::string, Command>();
    return *r;
}

double realNow() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return tv.tv_sec + tv.tv_usec / 1e6;
}

bool toNumber(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* e = nullptr;
    v = std::strtod(s.c_str(), &e);
    return *e == 0 && std::isfinite(v);
}

// Virtual seconds the exit picture waits at most for a scene's fade (the
// longest is 2.25 s).
const double kSettleSeconds = 5;

// The file every asset root holds: the game's texts.
const char kAssetsMark[] = "text_client.xml";

// The largest side of a frame; it stays well inside what a float holds.
const double kMaxFrameSide = 65536;

bool parseSize(const std::string& s, float& w, float& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    // Each side is its own string: strtod's end pointer must not outlive it.
    const std::string ws = s.substr(0, x), hs = s.substr(x + 1);
    double a, b;
    if (!toNumber(ws, a) || !toNumber(hs, b)) return false;
    if (!(a > 0 && a <= kMaxFrameSide && b > 0 && b <= kMaxFrameSide)) return false;
    w = float(a);
    h = float(b);
    return true;
}

// Frames in a span of virtual seconds, kept where a long can hold it: a
// float-to-integer conversion out of range is undefined.
long frameCount(double seconds, double dt, double slack) {
    double n = std::ceil(seconds / dt - slack);
    if (!(n > 0)) return 0;
    return n < 1e15 ? long(n) : long(1e15);
}
}  // namespace

void registerCommand(const std::string& name, Command c) { registry()[name] = std::move(c); }
const std::map<std::string, Command>& commands() { return registry(); }

std::function<int()>& Host::sceneProbe() {
    static std::function<int()>* p = new std::function<int()>();
    return *p;
}

std::function<bool()>& Host::sceneSettledProbe() {
    static std::function<bool()>* p = new std::function<bool()>();
    return *p;
}

std::function<std::string()>& Host::tutorialProbe() {
    static std::function<std::string()>* p = new std::function<std::string()>();
    return *p;
}

std::function<bool()>& Host::answerAwaitedProbe() {
    static std::function<bool()>* p = new std::function<bool()>();
    return *p;
}

namespace {
// The scenes by number, as flags and scripts name them.
const char* const kSceneNames[] = {"logo", "title", "lobby", "prologue", "charactermaking", "world"};
const char* const kSceneClasses[] = {"LogoScene", "TitleScene", "LobbyScene", "PrologueScene",
                                     "CharacterMakingScene", "WorldScene"};
constexpr int kScenes = int(sizeof kSceneNames / sizeof kSceneNames[0]);
// The text languages of --returning-player and --new-player, by number.
const char* const kLanguages[] = {"English", "Korean", "Japanese", "Chinese (simplified)", "Chinese (traditional)",
                                  "Indonesian", "Malay", "Thai"};
}  // namespace

int Host::sceneNumber(const std::string& s) {
    for (int i = 0; i < kScenes; ++i)
        if (s == kSceneNames[i] || s == kSceneClasses[i]) return i;
    double v;
    if (toNumber(s, v) && v >= 0 && v < kScenes && v == std::floor(v)) return int(v);
    return -1;
}

std::string usage() {
    std::string languages, scenes;
    for (int i = 0; i < int(sizeof kLanguages / sizeof kLanguages[0]); ++i)
        languages += std::string(i ? ", " : "") + std::to_string(i) + " " + kLanguages[i];
    for (int i = 0; i < kScenes; ++i)
        scenes += std::string(i ? ", " : "") + std::to_string(i) + " " + kSceneNames[i] + " (" + kSceneClasses[i] + ")";
    return "usage: corehost [options]\n"
           "  --realtime | --fast        pace frames to the wall clock, or run them as fast as possible (default)\n"
           "  --frames N | --seconds S   how long to run (virtual time)\n"
           "  --until-scene N|name       run until that scene shows; --timeout S (virtual seconds, default 60)\n"
           "  --wall-timeout S           real seconds before giving up (default 120)\n"
           "  --dump                     print the scene dump at exit\n"
           "  --screenshot FILE          draw the screen into FILE (PNG) at exit\n"
           "  --log FILE                 write the log to FILE instead of standard output\n"
           "  --log-level LEVEL          the lowest level of line written: debug (default), error or crash\n"
           "  --trace-net                print every frame sent and received\n"
           "  --writable DIR --assets DIR --assets-strict\n"
           "  --frame-size WxH --phone-language CODE --seed N --epoch SECONDS\n"
           "  --inquiry-host HOST --inquiry-port PORT --http-root DIR\n"
           "  --script FILE              run the commands of FILE, one a line\n"
           "  --returning-player LANG    start as a returning player: language LANG (0-7) chosen, first\n"
           "                             tutorial done, the account of --account (a uuid) stored\n"
           "  --new-player LANG          start as a new player on an empty phone: language LANG (0-7) chosen,\n"
           "                             nothing else stored\n"
           "languages: " + languages + "\n"
           "scenes: " + scenes + "\n"
           "script commands, one a line ('#' starts a comment):\n"
           "  wait <seconds> | wait scene <n|name> [timeout] | wait text \"<text>\" [timeout]\n"
           "  wait node <Type>[#tag] [timeout] | wait image \"<picture>\" [timeout] | expect text \"<text>\"\n"
           "  expect call <method> [args] | dump | screenshot <file.png> | background <wall seconds>\n"
           "  tap <x> <y> | tap text \"<text>\" | tap image \"<picture>\" | tap node <Type>[#tag]\n"
           "  drag <x1> <y1> <x2> <y2> | key <code> | back | type \"<text>\" | native <callback> [args]\n"
           "  tutorial <type> [timeout]   play that tutorial through, as a player does\n"
           "  step \"<name>\"               names the steps that follow, at most " + std::to_string(kMaxScriptSteps) +
           " a script\n"
           "  points are design points (1280x720 once the game set its design size), x from the left and\n"
           "  y from the bottom; tap text and tap image touch the top-most shown match on the screen\n"
           "exit codes: 0 done, 2 usage, 3 a wait timed out, 4 start-up failure or CRASH line, 5 wall time-out,\n"
           "            10+N a script's step N failed (the steps a script names with \"step NAME\")\n";
}

bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& err) {
    // A flag with a value given twice would have the last one win without a word.
    std::set<std::string> valued;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto next = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                err = a + " needs a value";
                return false;
            }
            if (!valued.insert(a).second) {
                err = a + " given twice";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto nextNum = [&](double& out) {
            std::string v;
            if (!next(v)) return false;
            if (!toNumber(v, out)) {
                err = a + ": not a number: " + v;
                return false;
            }
            return true;
        };
        double d;
        std::string v;
        if (a == "--realtime") o.realtime = true;
        else if (a == "--fast") o.realtime = false;
        else if (a == "--frames") { if (!nextNum(d) || d < 0 || d > 1e15) { if (err.empty()) err = "--frames must be 0..1e15"; return false; }
            if (d != std::floor(d)) { err = "--frames must be a whole number: " + args[i]; return false; }
            o.frames = long(d); }
        else if (a == "--seconds") { if (!nextNum(d) || d < 0) { if (err.empty()) err = "--seconds must be >= 0"; return false; } o.seconds = d; }
        else if (a == "--until-scene") { if (!next(o.untilScene)) return false;
            if (Host::sceneNumber(o.untilScene) < 0) { err = "unknown scene: " + o.untilScene; return false; } }
        else if (a == "--timeout") { if (!nextNum(d)) return false; o.timeout = d; }
        else if (a == "--wall-timeout") { if (!nextNum(d)) return false; o.wallTimeout = d; }
        else if (a == "--dump") o.dump = true;
        else if (a == "--screenshot") { if (!next(o.screenshot)) return false;
            if (o.screenshot.empty()) { err = "--screenshot needs a file name"; return false; } }
        else if (a == "--log") { if (!next(o.logFile)) return false;
            if (o.logFile.empty()) { err = "--log needs a file name"; return false; } }
        else if (a == "--log-level") { if (!next(v)) return false;
            if (v == "debug") o.logLevel = LOG_DEBUG;
            else if (v == "error") o.logLevel = LOG_ERROR;
            else if (v == "crash") o.logLevel = LOG_CRASH;
            else { err = "--log-level must be debug, error or crash: " + v; return false; } }
        else if (a == "--trace-net") o.traceNet = true;
        else if (a == "--writable") { if (!next(o.writable)) return false;
            if (o.writable.empty()) { err = "--writable needs a folder"; return false; } }
        else if (a == "--assets") { if (!next(o.assets)) return false; }
        else if (a == "--assets-strict") o.assetsStrict = true;
        else if (a == "--frame-size") { if (!next(v)) return false;
            if (!parseSize(v, o.frameW, o.frameH)) { err = "--frame-size wants WxH: " + v; return false; } }
        else if (a == "--phone-language") { if (!next(o.phoneLanguage)) return false; }
        else if (a == "--returning-player") { if (!nextNum(d) || d < 0 || d > 7 || d != std::floor(d)) { if (err.empty()) err = "--returning-player must be a language 0..7"; return false; } o.returningLanguage = int(d); }
        else if (a == "--new-player") { if (!nextNum(d) || d < 0 || d > 7 || d != std::floor(d)) { if (err.empty()) err = "--new-player must be a language 0..7"; return false; } o.newLanguage = int(d); }
        else if (a == "--account") { if (!next(o.account)) return false; }
        // Negative values would fall back to the defaults without a word.
        else if (a == "--seed") { if (!nextNum(d) || d < 0 || d > 4294967295.0) { if (err.empty()) err = "--seed must be 0..4294967295"; return false; } o.seed = long(d); }
        else if (a == "--epoch") { if (!nextNum(d) || d < 0 || d > 1e12) { if (err.empty()) err = "--epoch must be 0..1e12 seconds"; return false; } o.epoch = (long long)d; }
        else if (a == "--inquiry-host") { if (!next(o.inquiryHost)) return false; }
        else if (a == "--inquiry-port") { if (!nextNum(d) || d < 1 || d > 65535) { if (err.empty()) err = "--inquiry-port must be 1..65535"; return false; } o.inquiryPort = int(d); }
        else if (a == "--http-root") { if (!next(o.httpRoot)) return false; }
        else if (a == "--script") { if (!next(o.script)) return false; }
        else if (a == "--help" || a == "-h") { err = ""; return false; }
        else { err = "unknown option: " + a; return false; }
    }
    if (o.newLanguage >= 0 && o.returningLanguage >= 0) {
        err = "--new-player and --returning-player are two different phones";
        return false;
    }
    return true;
}

bool splitWords(const std::string& line, std::vector<std::string>& out) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size()) { w += line[i + 1]; i += 2; continue; }
                if (line[i] == '"') { closed = true; ++i; break; }
                w += line[i++];
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') w += line[i++];
        }
        out.push_back(w);
    }
    return true;
}

bool openRun(const Options& o, FILE*& log, std::string& err) {
    log = nullptr;
    {
        // A wrong asset root would run on a stand-in for every file and end
        // with a list of hundreds; it is said first, before anything is made.
        std::error_code ec;
        const std::filesystem::path root(o.assets);
        if (!std::filesystem::is_directory(root, ec)) {
            err = "--assets is not a folder: " + o.assets;
            return false;
        }
        if (!std::filesystem::is_regular_file(root / kAssetsMark, ec)) {
            err = "--assets holds no game assets: " + o.assets + " (no " + kAssetsMark + ")";
            return false;
        }
    }
    if (!o.writable.empty()) {
        // A run whose writable folder is missing keeps nothing; make it, or stop.
        std::error_code ec;
        const std::filesystem::path dir(o.writable);
        if (std::filesystem::exists(dir, ec)) {
            if (!std::filesystem::is_directory(dir, ec)) {
                err = "--writable is not a folder: " + o.writable;
                return false;
            }
        } else if (!std::filesystem::create_directories(dir, ec) || ec) {
            err = "--writable cannot be created: " + o.writable + " (" + ec.message() + ")";
            return false;
        }
        if (::access(o.writable.c_str(), W_OK | X_OK) != 0) {
            err = "--writable is not writable: " + o.writable + " (" + std::strerror(errno) + ")";
            return false;
        }
        // The store keeps its values in a folder of its own there; a run
        // that could not keep them would lose every setting at exit.
        const std::filesystem::path store = dir / eng::KeyValueStore::kFolder;
        if (!std::filesystem::is_directory(store, ec) && !std::filesystem::create_directory(store, ec)) {
            err = "--writable cannot keep stored values: " + store.string() + " (" +
                  (std::filesystem::exists(store, ec) ? std::string("not a folder") : ec.message()) + ")";
            return false;
        }
    }
    if (!o.screenshot.empty()) {
        // Found out now, not after the whole run: the picture is written at exit.
        std::error_code ec;
        const std::filesystem::path file(o.screenshot);
        const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
        const char* why = nullptr;
        if (std::filesystem::is_directory(file, ec)) why = "Is a directory";
        else if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec))
            why = "not a regular file";  // a device or a pipe is never written over
        else if (!std::filesystem::is_directory(dir, ec)) why = "no such folder";
        else if (::access(dir.c_str(), W_OK | X_OK) != 0) why = std::strerror(errno);
        else {
            // Root passes every access check, and some folders (/sys) refuse
            // new files all the same: open it as the end of the run will.
            const bool existed = std::filesystem::exists(file, ec);
            const int fd = ::open(o.screenshot.c_str(), existed ? O_WRONLY : O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0) {
                why = std::strerror(errno);
            } else {
                ::close(fd);
                if (!existed) ::unlink(o.screenshot.c_str());
            }
        }
        if (why) {
            err = "--screenshot cannot be written: " + o.screenshot + " (" + why + ")";
            return false;
        }
    }
    if (!o.script.empty()) {
        // A folder opens as a stream that reads no line: the run would do
        // nothing and say it succeeded.
        std::error_code ec;
        const char* why = nullptr;
        if (!std::filesystem::exists(o.script, ec)) why = "No such file or directory";
        else if (std::filesystem::is_directory(o.script, ec)) why = "Is a directory";
        else if (!std::filesystem::is_regular_file(o.script, ec)) why = "not a regular file";
        else if (::access(o.script.c_str(), R_OK) != 0) why = std::strerror(errno);
        if (why) {
            err = "--script cannot be read: " + o.script + " (" + why + ")";
            return false;
        }
    }
    if (!o.logFile.empty()) {
        log = std::fopen(o.logFile.c_str(), "w");
        if (!log) {
            err = "--log cannot be opened: " + o.logFile + " (" + std::strerror(errno) + ")";
            return false;
        }
    }
    return true;
}

Host::Host(const Options& o, FILE* log) : opts_(o), log_(log) {
    Log::SetLevel(o.logLevel);
    eng::test::HeadlessConfig cfg;
    cfg.frameSize = eng::Size(o.frameW, o.frameH);
    cfg.assetRoot = o.assets;
    cfg.writablePath = o.writable;
    cfg.phoneLanguage = o.phoneLanguage;
    cfg.assets = o.assetsStrict ? eng::AssetPolicy::Strict : eng::AssetPolicy::Lenient;
    if (o.seed >= 0) {
        cfg.randomSeed = uint32_t(o.seed);
        cfg.srandSeed = unsigned(o.seed);
    }
    cfg.epochMs = o.epoch >= 0 ? o.epoch * 1000 : (long long)(realNow() * 1000);
    cfg.settings["inquiry_host"] = o.inquiryHost;
    if (o.inquiryPort > 0) cfg.settings["inquiry_port"] = std::to_string(o.inquiryPort);
    if (!o.httpRoot.empty()) cfg.settings["http_root"] = o.httpRoot;
    if (o.traceNet) cfg.settings["trace_net"] = "1";
    // On the virtual clock the next frame is due at once: the poll waits
    // only while a server owes the client bytes, so the clock cannot run
    // past an answer on its way. Paced runs keep the wait on every poll.
    if (!o.realtime) cfg.settings[Network::kIdlePollWaitSetting] = "0";
    h_ = std::make_unique<eng::test::Headless>(cfg);
    // The log is written in blocks: out at each frame's end, on a CRASH
    // line, before the host says anything, and when the process ends.
    logOut_ = std::make_unique<eng::test::LogFile>(log_ ? log_ : stdout);
    logOut_->catchExitAndSignals();
    const int level = o.logLevel;
    // What the set-up logged (the stored values read) comes first.
    for (const plat::LogEntry& e : plat::state().platformLog.entries())
        if (eng::test::LogFile::ShowsPhoneLine(level, e.priority, e.text)) logOut_->line("", e.text);
    for (const eng::EngineLogEntry& e : h_->runtime().engineLog())
        if (eng::test::LogFile::ShowsEngineLine(level, e.text)) logOut_->line("engine: ", e.text);
    logOut_->follow(plat::state().platformLog, level, [this] { crashed_ = true; });
    h_->runtime().setEngineLogSink([this, level](const eng::EngineLogEntry& e) {
        if (eng::test::LogFile::ShowsEngineLine(level, e.text)) logOut_->line("engine: ", e.text);
    });
    // The host plays the app's platform part: each call into it is printed,
    // as the debug lines are.
    eng::test::installPhonePlatform(h_->jni(), true, [this, level](const std::string& call) {
        if (level <= LOG_DEBUG) logOut_->line("platform: ", call);
    });
}

int Host::logErrno() {
    if (!logErrno_ && logOut_) logErrno_ = logOut_->error();
    return logErrno_;
}

int Host::logFailure() {
    if (!logFailureSaid_) {
        logFailureSaid_ = true;
        const std::string where = log_ ? opts_.logFile : std::string("standard output");
        std::fprintf(stderr, "corehost: the log cannot be written: %s (%s)\n", where.c_str(), std::strerror(logErrno_));
    }
    return EXIT_USAGE;
}

Host::~Host() {
    // The game's last lines go out before the log closes.
    h_.reset();
    logOut_.reset();
    if (log_) std::fclose(log_);
}

void Host::say(const std::string& line) {
    if (logOut_) logOut_->flush();
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

int Host::writeScreenshot(const std::string& path, const std::string& what) {
    std::string why;
    if (!h_->screenshot(path, &why)) {
        say("corehost: " + what + " not written: " + path + " (" + why + ")");
        return EXIT_USAGE;
    }
    eng::Size s = h_->screenArea().size;
    say("--- screenshot (frame " + std::to_string(h_->frame()) + ") " + path + " " + eng::Dump::number(s.width) + "x" +
        eng::Dump::number(s.height) + " ---");
    return EXIT_DONE;
}

int Host::frame() {
    if (realNow() - wallStart_ > opts_.wallTimeout) {
        say("corehost: wall time-out after " + eng::Dump::number(float(opts_.wallTimeout)) + " s");
        return EXIT_WALL;
    }
    if (h_->ended()) return EXIT_DONE;
    h_->step(1);
    noteTutorial();
    if (opts_.realtime) {
        ++pacedFrames_;
        double due = paceStart_ + pacedFrames_ * h_->dt();
        double now = realNow();
        if (due > now) usleep(useconds_t((due - now) * 1e6));
    } else if (answerAwaitedProbe() && answerAwaitedProbe()()) {
        // The game gives an awaited answer its time-out on this clock: while
        // it waits, the clock keeps to the wall clock, so a server slow to
        // answer (a busy machine) is not taken for one that never will.
        usleep(useconds_t(h_->dt() * 1e6));
    }
    logOut_->flush();
    if (logErrno()) return logFailure();  // a run whose log is lost shows nothing
    return crashed_ ? EXIT_STARTUP : EXIT_DONE;
}

int Host::awaitAnswer() {
    if (!answerAwaitedProbe()) return EXIT_DONE;
    while (!h_->ended() && answerAwaitedProbe()())
        if (int rc = frame()) return rc;
    return EXIT_DONE;
}

void Host::noteTutorial() {
    // A script that goes on after a road meets the tutorials the game starts
    // by itself; the log names each, for the "tutorial" command.
    if (!tutorialProbe()) return;
    const std::string now = tutorialProbe()();
    if (!now.empty() && now != tutorial_ && logOut_) logOut_->line("corehost: ", "tutorial " + now + " starts");
    tutorial_ = now;
}

int Host::runFrames(long n) {
    for (long i = 0; i < n && !h_->ended(); ++i)
        if (int rc = frame()) return rc;
    return EXIT_DONE;
}

int Host::runSeconds(double s) { return runFrames(frameCount(s, h_->dt(), 1e-4)); }

int Host::waitFor(const std::function<bool()>& cond, double timeoutSeconds) {
    long n = frameCount(timeoutSeconds, h_->dt(), 0);
    for (long i = 0; i <= n; ++i) {
        if (cond()) return EXIT_DONE;
        if (h_->ended()) break;
        if (i == n) break;
        if (int rc = frame()) return rc;
    }
    return cond() ? EXIT_DONE : EXIT_TIMEOUT;
}

int Host::runScript() {
    std::ifstream f(opts_.script);
    if (!f) {
        say("corehost: cannot read script " + opts_.script);
        return EXIT_USAGE;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(f, line)) {
        ++lineNo;
        // A script saved with CR LF endings reads as the same lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> w;
        if (!splitWords(line, w)) {
            say("corehost: script line " + std::to_string(lineNo) + ": unclosed quote");
            return EXIT_USAGE;
        }
        if (w.empty() || w[0][0] == '#') continue;
        std::string name = w[0];
        // Two-word commands: "wait scene", "tap text" and the like.
        if (w.size() > 1 && commands().count(name + " " + w[1])) {
            name += " " + w[1];
            w.erase(w.begin());
        }
        auto it = commands().find(name);
        if (it == commands().end()) {
            say("corehost: script line " + std::to_string(lineNo) + ": command not available: " + line);
            return EXIT_USAGE;
        }
        w.erase(w.begin());
        int rc = it->second(*this, w);
        if (rc != EXIT_DONE) {
            say("corehost: script line " + std::to_string(lineNo) + " ended the run (" + std::to_string(rc) +
                "): " + line);
            if (stepNo_ > 0 && rc != EXIT_USAGE) {
                say("corehost: step " + std::to_string(stepNo_) + " failed: " + stepName_);
                return EXIT_STEP_BASE + stepNo_;
            }
            return rc;
        }
    }
    return EXIT_DONE;
}

bool Host::beginStep(const std::string& name) {
    if (stepNo_ >= kMaxScriptSteps) return false;
    ++stepNo_;
    stepName_ = name;
    say("corehost: step " + std::to_string(stepNo_) + ": " + name);
    return true;
}

int Host::run() {
    wallStart_ = realNow();
    paceStart_ = wallStart_;
    // A new player's phone has nothing stored; a kept one would take the
    // run down a returning player's road.
    if (opts_.newLanguage >= 0 && !h_->kv().keys().empty()) {
        say("corehost: --new-player: the phone in " + (opts_.writable.empty() ? h_->writablePath() : opts_.writable) +
            " keeps stored values already; a new player starts on an empty folder");
        return EXIT_USAGE;
    }
    h_->launch(appEntry());
    logOut_->flush();
    if (logErrno()) return logFailure();
    if (crashed_) return EXIT_STARTUP;
    if (opts_.newLanguage >= 0 && !storeNewPlayer(opts_.newLanguage)) {
        say("corehost: --new-player: the game keeps no settings to store the language in");
        return EXIT_USAGE;
    }
    if (opts_.returningLanguage >= 0 && !storeReturningPlayer(opts_.returningLanguage, opts_.account)) {
        say("corehost: --returning-player: the account is not a uuid: " + opts_.account);
        return EXIT_USAGE;
    }
    int rc = EXIT_DONE;
    if (!opts_.untilScene.empty()) {
        if (!sceneProbe()) {
            say("corehost: --until-scene: this build shows no game scenes yet");
            rc = EXIT_USAGE;
        } else {
            int want = sceneNumber(opts_.untilScene);
            rc = waitFor([&] { return sceneProbe()() == want; }, opts_.timeout);
            if (rc == EXIT_TIMEOUT) say("corehost: scene " + opts_.untilScene + " not reached");
        }
    }
    if (rc == EXIT_DONE && !opts_.script.empty()) rc = runScript();
    if (rc == EXIT_DONE && opts_.frames >= 0) rc = runFrames(opts_.frames);
    if (rc == EXIT_DONE && opts_.seconds >= 0) rc = runSeconds(opts_.seconds);
    if (rc == EXIT_DONE && opts_.frames < 0 && opts_.seconds < 0 && opts_.script.empty() && opts_.untilScene.empty())
        rc = runSeconds(3);
    if (crashed_ && rc == EXIT_DONE) rc = EXIT_STARTUP;
    // A road that ended well is pictured as it stands, not halfway through
    // the fade of its last scene; a failed one as it failed.
    if (rc == EXIT_DONE && (opts_.dump || !opts_.screenshot.empty()) && sceneSettledProbe()) {
        const int settled = waitFor(sceneSettledProbe(), kSettleSeconds);
        if (settled != EXIT_TIMEOUT) rc = settled;
    }
    if (opts_.dump) {
        say("--- scene dump (frame " + std::to_string(h_->frame()) + ") ---");
        std::fputs(h_->dump().c_str(), stdout);
    }
    if (!opts_.screenshot.empty()) {
        int shot = writeScreenshot(opts_.screenshot, "--screenshot");
        if (rc == EXIT_DONE) rc = shot;
    }
    if (!h_->missingAssets().empty()) {
        say("--- assets substituted (" + std::to_string(h_->missingAssets().size()) + ") ---");
        // Each was an engine line already; below debug the count stands for them.
        if (opts_.logLevel <= LOG_DEBUG)
            for (auto& m : h_->missingAssets()) say("  " + m);
    }
    if (!h_->refusedAssets().empty()) {
        say("--- assets missing (" + std::to_string(h_->refusedAssets().size()) + ") ---");
        for (auto& m : h_->refusedAssets()) say("  " + m);
        if (rc == EXIT_DONE) rc = EXIT_STARTUP;
    }
    logOut_->flush();
    if (logErrno()) {
        int lost = logFailure();
        if (rc == EXIT_DONE) rc = lost;
    }
    return rc;
}

}  // namespace host
