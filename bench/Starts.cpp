// Start-up runs: each program is started as a process of its own and reports its first frame.

#include "bench/Messwerte.h"
#include "bench/Uhr.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts programs as child processes and turns the one-line report each prints into start-up times
// and memory use. MesseStarts prepares the environment and the rounds, starte runs one program
// once, and the medians are taken over the counted rounds. The start time is read here and the
// frame time in the child, so their difference only holds because both come from the same
// monotonic clock. A failed run carries its reason in fehler, and that program is not started
// again.
extern char** environ;

namespace wendaro::bench {

namespace {

// One run of one program; the three figures are only filled in when gelungen is true, otherwise
// fehler says why.
struct Lauf {
    bool gelungen = false;
    std::string fehler;
    double abProzessMs = 0;
    double abMainMs = 0;
    double rssMib = 0;
};

// Our environment with the platform's variables replaced.
std::vector<std::string> umgebung(const std::map<std::string, std::string>& ersetzt) {
    std::vector<std::string> liste;
    for (char** e = environ; *e; ++e) {
        const std::string eintrag(*e);
        const std::string name = eintrag.substr(0, eintrag.find('='));
        if (!ersetzt.count(name)) {
            liste.push_back(eintrag);
        }
    }
    // An empty value removes the variable: the loop above has already dropped the inherited entry,
    // and nothing is added in its place.
    for (const auto& [name, wert] : ersetzt) {
        if (!wert.empty()) {
            liste.push_back(name + "=" + wert);
        }
    }
    return liste;
}

// The end of what a program wrote to its error output.
std::string schluss(const std::string& datei) {
    QFile f(QString::fromStdString(datei));
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray text = f.readAll();
    return text.right(800).toStdString();
}

// The strings in env and programm must outlive the spawn call, since envp and argv only point into
// them.
Lauf starte(const std::string& programm, const std::vector<std::string>& env,
            const std::string& fehlerDatei) {
    Lauf lauf;
    int rohr[2];
    // With O_CLOEXEC the child loses both original pipe ends on exec and keeps only the copy made
    // as its standard output.
    if (pipe2(rohr, O_CLOEXEC) != 0) {
        lauf.fehler = "pipe: " + std::string(std::strerror(errno));
        return lauf;
    }
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, fehlerDatei.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> envp;
    for (const std::string& e : env) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(programm.c_str()), nullptr};

    pid_t pid = 0;
    const std::int64_t start = MonotonNs();
    // posix_spawn returns its error code instead of setting errno, hence strerror(rc) below.
    const int rc = posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&aktionen);
    // While the parent held this end open, read would never report the end of the output, and a
    // child that died silently would cost the whole waiting time.
    close(rohr[1]);
    if (rc != 0) {
        close(rohr[0]);
        lauf.fehler = "cannot start " + programm + ": " + std::strerror(rc);
        return lauf;
    }

    // Its report, within a generous time.
    std::string ausgabe;
    const std::int64_t frist = start + std::int64_t{30} * 1'000'000'000;
    while (ausgabe.find('\n') == std::string::npos) {
        // Whole milliseconds left of the 30 seconds, recomputed on each pass, so a report arriving
        // in pieces or an interrupted poll does not extend the deadline.
        const std::int64_t rest = (frist - MonotonNs()) / 1'000'000;
        if (rest <= 0) {
            break;
        }
        pollfd p{rohr[0], POLLIN, 0};
        if (poll(&p, 1, int(rest)) <= 0) {
            continue;
        }
        char puffer[256];
        const ssize_t n = read(rohr[0], puffer, sizeof puffer);
        if (n <= 0) {
            break;
        }
        ausgabe.append(puffer, std::size_t(n));
    }
    close(rohr[0]);
    // No complete line means timeout or early end; the kill keeps the waitpid below from blocking
    // on a child that still runs.
    if (ausgabe.find('\n') == std::string::npos) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }

    long long frame = 0;
    long long abMain = 0;
    long rss = 0;
    if (std::sscanf(ausgabe.c_str(), "frame_ns=%lld main_ns=%lld rss_kib=%ld", &frame, &abMain,
                    &rss) != 3) {
        lauf.fehler = programm + " reported no first frame:\n" + schluss(fehlerDatei);
        return lauf;
    }
    // A valid report is not enough: a program that crashes or returns nonzero afterwards counts as
    // failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        lauf.fehler = programm + " did not end cleanly:\n" + schluss(fehlerDatei);
        return lauf;
    }
    lauf.gelungen = true;
    // From just before the spawn to the frame, in milliseconds: a difference of 250,000,000 ns
    // gives 250.
    lauf.abProzessMs = double(frame - start) / 1e6;
    lauf.abMainMs = double(abMain) / 1e6;
    lauf.rssMib = double(rss) / 1024.0;
    return lauf;
}

} // namespace

std::vector<Starts> MesseStarts(const std::vector<std::string>& programme,
                                const std::string& plattform, const std::string& display,
                                int laeufe) {
    // A runtime folder of our own keeps Qt quiet about a missing one.
    static QTemporaryDir laufzeit;
    QDir().mkpath(laufzeit.path() + QStringLiteral("/run"));
    // Owner-only access, as Qt expects of XDG_RUNTIME_DIR; it warns about wider permissions.
    QFile::setPermissions(laufzeit.path() + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto env = umgebung({{"QT_QPA_PLATFORM", plattform},
                               {"DISPLAY", display},
                               {"WAYLAND_DISPLAY", ""},
                               {"XDG_RUNTIME_DIR", (laufzeit.path() + "/run").toStdString()}});

    std::vector<Starts> ergebnisse(programme.size());
    std::vector<std::vector<double>> abProzess(programme.size()), abMain(programme.size()),
        rss(programme.size());
    // With laeufe = 10 each program starts eleven times and ten runs count. The programs take
    // turns within a round, so a slow phase of the machine is spread over them.
    for (int runde = -1; runde < laeufe; ++runde) { // round -1 warms the caches up
        for (std::size_t i = 0; i < programme.size(); ++i) {
            if (!ergebnisse[i].fehler.empty()) {
                continue;
            }
            const std::string log =
                (laufzeit.path() + QStringLiteral("/start-%1.log").arg(i)).toStdString();
            const Lauf lauf = starte(programme[i], env, log);
            if (!lauf.gelungen) {
                ergebnisse[i].fehler = lauf.fehler;
                continue;
            }
            if (runde >= 0) {
                abProzess[i].push_back(lauf.abProzessMs);
                abMain[i].push_back(lauf.abMainMs);
                rss[i].push_back(lauf.rssMib);
            }
        }
    }
    for (std::size_t i = 0; i < programme.size(); ++i) {
        Starts& s = ergebnisse[i];
        // With laeufe = 0 there is no sample, so gelungen stays false although fehler is empty.
        s.gelungen = s.fehler.empty() && !abProzess[i].empty();
        s.abProzessMs = Median(abProzess[i]);
        s.abMainMs = Median(abMain[i]);
        s.rssMib = Median(rss[i]);
    }
    return ergebnisse;
}

} // namespace wendaro::bench
