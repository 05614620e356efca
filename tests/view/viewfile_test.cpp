// SPDX-License-Identifier: GPL-3.0-or-later
// The view settings file: whatever lies at its name, a load and a save return and never replace anything but
// a regular file; a failing step of the save keeps the old file; and the format stays the one QSettings wrote.
#include "faultyfileops.h"
#include "scratchdir.h"
#include "smallfile.h"
#include "viewsettings.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gyrell {

// For the comparisons and the failure messages of the tables below.
static bool operator==(const Viewsettings& a, const Viewsettings& b)
{
    return a.zoomPercent == b.zoomPercent && a.colourSymbols == b.colourSymbols;
}

static void PrintTo(const Viewsettings& view, std::ostream* out)
{
    *out << view.zoomPercent << "% " << (view.colourSymbols ? "with" : "without") << " symbols";
}

namespace {

using testing::Faultyfileops;
using testing::Scratchdir;

constexpr const char* Validfile = "[View]\ncolourSymbols=true\nzoom=150\n";

QString qpath(const std::string& path) { return QString::fromStdString(path); }

// What lies at `path`, following symbolic links, in words a failure message can show.
std::string describe(const std::string& path, int hops = 0)
{
    struct stat info{};
    if (::lstat(path.c_str(), &info) != 0)
        return "nothing";
    if (S_ISLNK(info.st_mode)) {
        if (hops > 8)
            return "a link loop";
        char target[4096];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        std::string name(target, n > 0 ? static_cast<std::size_t>(n) : 0);
        if (name.empty() || name.front() != '/')
            name = path.substr(0, path.rfind('/') + 1) + name;
        const std::string end = describe(name, hops + 1);
        return end == "a link loop" ? end : "link to " + end;
    }
    if (S_ISREG(info.st_mode))
        return "file";
    if (S_ISDIR(info.st_mode))
        return "directory";
    if (S_ISFIFO(info.st_mode))
        return "FIFO";
    if (S_ISSOCK(info.st_mode))
        return "socket";
    if (S_ISCHR(info.st_mode))
        return "device " + std::to_string(major(info.st_rdev)) + "," + std::to_string(minor(info.st_rdev));
    return "other";
}

// A process's address space is limited to what it holds plus this much, so that a file read whole fails it.
constexpr long Headroombytes = 512L << 20;

// Not under a sanitizer, which reserves far more address space than the process holds.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define GYRELL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define GYRELL_SANITIZED 1
#endif
#endif

void capAddressSpace()
{
#ifndef GYRELL_SANITIZED
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t cap = static_cast<rlim_t>(pages * ::sysconf(_SC_PAGESIZE) + Headroombytes);
    const rlimit limit{cap, cap};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
}

// A load and then a save in a process of its own, which the test stops where either hangs.
struct Apart {
    std::string outcome;  // "returned", "hung" or "died"
    Viewsettings loaded;
    bool saved = false;
};

// Generous: a load and a save take milliseconds, the hangs this guards against 30 seconds or for ever.
constexpr int Hangseconds = 20;

Apart loadAndSaveApart(const std::string& path, const Viewsettings& toSave)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {"no pipe", {}, false};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        capAddressSpace();
        const Viewsettings loaded = loadViewsettings(qpath(path));
        const int result[3] = {loaded.zoomPercent, loaded.colourSymbols, saveViewsettings(toSave, qpath(path))};
        ::_exit(::write(fds[1], result, sizeof result) == sizeof result ? 0 : 1);
    }
    ::close(fds[1]);
    Apart apart{"died", {}, false};
    pollfd ready{fds[0], POLLIN, 0};
    int polled = 0;
    while ((polled = ::poll(&ready, 1, Hangseconds * 1000)) < 0 && errno == EINTR) {
    }
    int result[3];
    if (polled == 0)
        apart.outcome = "hung";
    else if (::read(fds[0], result, sizeof result) == sizeof result)
        apart = {"returned", {result[0], result[1] != 0}, result[2] != 0};
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(fds[0]);
    return apart;
}

// Another copy of the game that took the lock the old version put beside the file, and was stopped there.
pid_t stoppedLockHolder(const std::string& lockPath)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(qpath(lockPath));
        const char taken = lock.lock() ? 1 : 0;
        if (::write(fds[1], &taken, 1) != 1)
            ::_exit(1);
        ::raise(SIGSTOP);
        ::_exit(0);
    }
    ::close(fds[1]);
    char taken = 0;
    const bool ok = ::read(fds[0], &taken, 1) == 1 && taken == 1;
    ::close(fds[0]);
    return ok ? child : -1;
}

void makeLink(const std::string& target, const std::string& path)
{
    ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
}

void makeSocket(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// A device node of the test's own, the same device as /dev/null; where nodes cannot be made, a socket.
void makeDeviceNode(const std::string& path)
{
    if (::mknod(path.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) != 0)
        makeSocket(path);
}

// The red team's findings, and the kinds of file around them: each froze the game, replaced a device or
// filled the memory, through QSettings and its lock file.
TEST(Viewfile, AHostileFileAtItsNameNeitherHangsNorIsReplacedNorReadWhole)
{
    const Viewsettings defaults;
    const Viewsettings valid{150, true};
    const Viewsettings toSave{200, true};
    std::vector<pid_t> holders;
    struct Hostile {
        const char* what;
        std::function<void(const Scratchdir&)> make;
        Viewsettings loads;
        bool saves;  // whether the save may replace what lies there
    };
    const std::vector<Hostile> cases = {
        {"the lock beside the file is a directory",
         [](const Scratchdir& dir) {
             dir.write("view.ini", Validfile);
             ::mkdir(dir.path("view.ini.lock").c_str(), 0700);
         },
         valid, true},
        {"a stopped copy holds the lock beside the file",
         [&](const Scratchdir& dir) {
             dir.write("view.ini", Validfile);
             holders.push_back(stoppedLockHolder(dir.path("view.ini.lock")));
             ASSERT_GT(holders.back(), 0);
         },
         valid, true},
        {"a FIFO", [](const Scratchdir& dir) { ::mkfifo(dir.path("view.ini").c_str(), 0600); }, defaults, false},
        {"a link to a device node",
         [](const Scratchdir& dir) {
             makeDeviceNode(dir.path("zero"));
             makeLink("zero", dir.path("view.ini"));
         },
         defaults, false},
        {"a link to a FIFO",
         [](const Scratchdir& dir) {
             ::mkfifo(dir.path("fifo").c_str(), 0600);
             makeLink(dir.path("fifo"), dir.path("view.ini"));
         },
         defaults, false},
        {"a link to a socket",
         [](const Scratchdir& dir) {
             makeSocket(dir.path("socket"));
             makeLink("socket", dir.path("view.ini"));
         },
         defaults, false},
        {"a directory", [](const Scratchdir& dir) { ::mkdir(dir.path("view.ini").c_str(), 0700); }, defaults, false},
        {"a link loop",
         [](const Scratchdir& dir) {
             makeLink("loop", dir.path("view.ini"));
             makeLink("view.ini", dir.path("loop"));
         },
         defaults, false},
        {"a sparse file of 2 GiB that starts as a valid one",
         [](const Scratchdir& dir) {
             dir.write("view.ini", Validfile);
             ASSERT_EQ(::truncate(dir.path("view.ini").c_str(), 2L << 30), 0);
         },
         defaults, true},
        {"binary garbage",
         [](const Scratchdir& dir) {
             std::mt19937 random(7);
             std::string bytes(3000, '\0');
             for (char& byte : bytes)
                 byte = static_cast<char>(random());
             dir.write("view.ini", bytes);
         },
         defaults, true},
        {"a link to a valid file elsewhere",
         [](const Scratchdir& dir) {
             ::mkdir(dir.path("elsewhere").c_str(), 0700);
             dir.write("elsewhere/view.ini", Validfile);
             makeLink("elsewhere/view.ini", dir.path("view.ini"));
         },
         valid, true},
        {"a link to a missing file", [](const Scratchdir& dir) { makeLink("gone.ini", dir.path("view.ini")); },
         defaults, true},
        {"nothing", [](const Scratchdir&) {}, defaults, true},
    };
    for (const Hostile& hostile : cases) {
        SCOPED_TRACE(hostile.what);
        const Scratchdir dir;
        hostile.make(dir);
        const std::string path = dir.path("view.ini");
        const std::string before = describe(path);

        const Apart apart = loadAndSaveApart(path, toSave);
        EXPECT_EQ(apart.outcome, "returned");
        if (apart.outcome != "returned")
            continue;
        EXPECT_EQ(apart.loaded, hostile.loads);
        EXPECT_EQ(apart.saved, hostile.saves);
        if (hostile.saves) {
            EXPECT_EQ(describe(path), before.rfind("link", 0) == 0 ? "link to file" : "file");
            EXPECT_EQ(loadViewsettings(qpath(path)), toSave);
        } else {
            EXPECT_EQ(describe(path), before);
            EXPECT_EQ(loadViewsettings(qpath(path)), defaults);
        }
        for (const std::string& name : dir.names())
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
    for (const pid_t holder : holders) {
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
    }
}

// Where the save cannot make, write, flush or rename its new file, it says so, and the old file stays whole
// with nothing left beside it; a file that cannot be read is ignored.
TEST(Viewfile, AFailingStepOfTheSaveKeepsTheOldFile)
{
    using Op = Faultyfileops::Op;
    struct Failure {
        const char* what;
        Op op;
        int error;
    };
    const std::vector<Failure> failures = {
        {"the file's status", Op::Stat, EIO},   {"the write access", Op::Access, EACCES},
        {"the new file", Op::Open, ENOSPC},     {"the write", Op::Write, EIO},
        {"a short write", Op::Write, 0},        {"the flush", Op::Fsync, EIO},
        {"the close", Op::Close, EIO},          {"the rename", Op::Rename, EXDEV},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        const Scratchdir dir;
        dir.write("view.ini", Validfile);
        Faultyfileops ops;
        ops.failing = failure.op;
        ops.error = failure.error;
        EXPECT_FALSE(saveSmallFile(ops, dir.path("view.ini"), "[View]\ncolourSymbols=false\nzoom=300\n"));
        EXPECT_EQ(dir.read("view.ini"), Validfile);
        EXPECT_EQ(dir.names(), std::set<std::string>{"view.ini"});
    }
    for (const Op op : {Op::Stat, Op::Open, Op::Fstat, Op::Read}) {
        const Scratchdir dir;
        dir.write("view.ini", Validfile);
        Faultyfileops ops;
        ops.failing = op;
        std::string bytes = "untouched";
        EXPECT_FALSE(readSmallFile(ops, dir.path("view.ini"), 4096, bytes));
        EXPECT_EQ(bytes, "untouched");
    }
}

// The loader the game had, through QSettings: what "reads the same" is measured against.
Viewsettings readTheOldWay(const std::string& path)
{
    Viewsettings view;
    QSettings file(qpath(path), QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return view;
    bool ok = false;
    const int zoom = file.value(QStringLiteral("View/zoom")).toInt(&ok);
    if (ok && zoom >= 100 && zoom <= 400)
        view.zoomPercent = zoom;
    const QString symbols = file.value(QStringLiteral("View/colourSymbols")).toString().trimmed().toLower();
    view.colourSymbols = symbols == QLatin1String("true") || symbols == QLatin1String("1");
    return view;
}

// A file QSettings wrote reads the same, and a save writes the very bytes QSettings wrote, which it reads back.
TEST(Viewfile, TheFormatIsTheOneQSettingsWrote)
{
    for (const Viewsettings view : {Viewsettings{100, false}, Viewsettings{125, true}, Viewsettings{400, true},
                                    Viewsettings{250, false}}) {
        SCOPED_TRACE(::testing::PrintToString(view));
        const Scratchdir dir;
        {
            QSettings old(qpath(dir.path("old.ini")), QSettings::IniFormat);
            old.setValue(QStringLiteral("View/zoom"), view.zoomPercent);
            old.setValue(QStringLiteral("View/colourSymbols"), view.colourSymbols);
            old.sync();
            ASSERT_EQ(old.status(), QSettings::NoError);
        }
        EXPECT_EQ(loadViewsettings(qpath(dir.path("old.ini"))), view);
        ASSERT_TRUE(saveViewsettings(view, qpath(dir.path("new.ini"))));
        EXPECT_EQ(dir.read("new.ini"), dir.read("old.ini"));
        EXPECT_EQ(readTheOldWay(dir.path("new.ini")), view);
    }
}

// Files edited by hand read as the old loader read them: the lines QSettings passed over are passed over, and
// only a group line without its end made it give up the whole file. A file too big to be a view file is
// ours to ignore.
TEST(Viewfile, AHandEditedFileReadsAsItDidThroughQSettings)
{
    const Viewsettings defaults;
    struct Edited {
        const char* what;
        std::string text;
        Viewsettings loads;
        bool asBefore;  // the old loader read it the same
    };
    const std::vector<Edited> cases = {
        {"no last line end", "[View]\ncolourSymbols=true\nzoom=150", {150, true}, true},
        {"Windows line ends", "[View]\r\ncolourSymbols=true\r\nzoom=150\r\n", {150, true}, true},
        {"old Macintosh line ends", "[View]\rcolourSymbols=true\rzoom=150", {150, true}, true},
        {"spaces, capitals, quotes and comments",
         "; kept by hand\n\n  [View]  \n zoom \t= \"175\" ; bigger\ncolourSymbols = TRUE\n", {175, true}, true},
        {"the last of two values", "[View]\nzoom=150\ncolourSymbols=1\nzoom=+200\n", {200, true}, true},
        {"other groups, and the group's name in other letters",
         "[Other]\nzoom=300\n[View]\nzoom=150\nextra=x\n\n[view]\nzoom=250\n[General]\ncolourSymbols=true\n",
         {150, false}, true},
        {"values out of range or not understood", "[View]\nzoom=99\ncolourSymbols=yes\n", defaults, true},
        {"a zoom past the largest", "[View]\nzoom=401\ncolourSymbols=0\n", defaults, true},
        {"a zoom that is no number", "[View]\nzoom=150%\ncolourSymbols=true,false\n", defaults, true},
        {"lines QSettings passed over",
         "# note\nstray\n[View]\n# note\nzoom=150\nstray words\n\x01\ncolourSymbols=true\n", {150, true}, true},
        {"a byte order mark", "\xef\xbb\xbf[View]\nzoom=150\n", {150, false}, true},
        {"an unclosed group", "[View]\nzoom=150\n[View\n", defaults, true},
        {"invalid text and zeros", std::string("[View]\nzoom=\xff\xfe lots\n\0\0\0", 22), defaults, true},
        {"a zero inside a value", std::string("[View]\nzoom=15\0" "0\n", 15), defaults, true},
        {"a few KiB of comments", std::string(3000, ';') + "\n[View]\nzoom=150\n", {150, false}, true},
        {"a file far too big for one", std::string(64 << 10, ';') + "\n[View]\nzoom=150\n", defaults, false},
    };
    for (const Edited& edited : cases) {
        SCOPED_TRACE(edited.what);
        const Scratchdir dir;
        dir.write("view.ini", edited.text);
        EXPECT_EQ(loadViewsettings(qpath(dir.path("view.ini"))), edited.loads);
        if (edited.asBefore) {
            EXPECT_EQ(readTheOldWay(dir.path("view.ini")), edited.loads);
        }
    }
}

}  // namespace
}  // namespace gyrell

// QSettings reads as it did in the game only with an application object.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
