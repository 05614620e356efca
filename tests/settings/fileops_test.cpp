// SPDX-License-Identifier: GPL-3.0-or-later
// The seam's read loop, as both readers of the settings file meet it: the record's read and the comparison
// with a file kept aside.
#include "configfixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>

#include <fcntl.h>

namespace gyrell {
namespace {

using testing::ConfigfileTest;
using testing::defaultBytes;
using Op = testing::Faultyfileops::Op;

// A signal that arrives during a read is no read error: the loop reads on, and a failure stops it.
TEST_F(ConfigfileTest, ReadsOnWhereASignalCutsAReadShortAndStopsAtAFailure)
{
    const std::string record = defaultBytes();
    std::string bytes(Prefsdatasize, '\0');
    const struct {
        const char* what;
        int error;
        std::size_t got;
    } cases[] = {{"interrupted", EINTR, Prefsdatasize}, {"failing", EIO, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("gyrell.cfg", record);
        const int fd = ops.open(dir.path("gyrell.cfg"), O_RDONLY, 0);
        ASSERT_GE(fd, 0);
        ops.failing = Op::Read, ops.error = c.error;
        int error = -1;
        EXPECT_EQ(readUpTo(ops, fd, bytes.data(), bytes.size(), error), c.got);
        EXPECT_EQ(error, c.error == EINTR ? 0 : c.error);
        ops.close(fd);
    }
    EXPECT_TRUE(bytes == record);

    // The load reads the whole record across the interruption.
    ops.failing = Op::Read, ops.error = EINTR;
    Prefsdata loaded{};
    EXPECT_TRUE(file.Loadprefs(loaded));
    EXPECT_EQ(testing::bytesOf(loaded), record);

    // The comparison too: the unreadable file's bytes are found in the copy kept before, which is reused.
    dir.write("gyrell.cfg", "short");
    dir.write("gyrell.cfg.bak", "short");
    ops.failing = Op::Read, ops.error = EINTR, ops.skip = 2;  // past the load's read and its end of file
    EXPECT_THROW(file.Loadprefs(loaded), InOutError);
    EXPECT_EQ(file.keptAside(), dir.path("gyrell.cfg.bak"));
    EXPECT_EQ(dir.names(), (std::set<std::string>{"gyrell.cfg", "gyrell.cfg.bak"}));
}

}  // namespace
}  // namespace gyrell
