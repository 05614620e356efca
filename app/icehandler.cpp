// SPDX-License-Identifier: GPL-3.0-or-later
// The connection to the session manager breaking, turned into a save before the end.
#include "icehandler.h"

#include <X11/ICE/ICElib.h>
#include <cstdio>
#include <cstdlib>

namespace gyrell {

namespace {

IceIOErrorHandler previousHandler = nullptr;
void (*saveBeforeEnd)() = nullptr;

// libICE calls this from inside Qt's reading of the connection, which goes on to read again should it
// return: nothing but the end is left.
void onIceIOError(IceConn connection)
{
    if (!saveBeforeEnd) {
        if (previousHandler) previousHandler(connection);
        std::exit(1);
    }
    saveBeforeEnd();
    std::fputs("gyrell: the connection to the session manager broke\n", stderr);
    std::exit(1);
}

}  // namespace

void installIceHandler(void (*save)())
{
    saveBeforeEnd = save;
    previousHandler = IceSetIOErrorHandler(onIceIOError);
}

void removeIceHandler()
{
    IceSetIOErrorHandler(previousHandler);
    saveBeforeEnd = nullptr;
    previousHandler = nullptr;
}

}  // namespace gyrell
