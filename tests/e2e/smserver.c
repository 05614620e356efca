// SPDX-License-Identifier: GPL-3.0-or-later
// A session manager just big enough for the end-to-end tests: it takes XSMP clients and, on SIGUSR1, tells
// them to die, with no save request before.
// Usage: smserver <file for SESSION_MANAGER>   (prints "registered" once a client has registered)
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { Maxfds = 64 };

static volatile sig_atomic_t dieRequested = 0;
static SmsConn clients[Maxfds];
static int clientCount = 0;

static void onUsr1(int number)
{
    (void)number;
    dieRequested = 1;
}

// The client is on this machine and the test's own: no authentication.
static Bool anyHost(char* host)
{
    (void)host;
    return True;
}

static Status registerClient(SmsConn conn, SmPointer data, char* previousId)
{
    (void)data;
    free(previousId);
    static char id[] = "1gyrelltest0000000000000000000";
    if (!SmsRegisterClientReply(conn, id)) return 0;
    if (clientCount < Maxfds) clients[clientCount++] = conn;
    printf("registered\n");
    fflush(stdout);
    return 1;
}

static void interactRequest(SmsConn conn, SmPointer data, int type)
{
    (void)data;
    (void)type;
    SmsInteract(conn);
}

static void interactDone(SmsConn conn, SmPointer data, Bool cancel) { (void)conn, (void)data, (void)cancel; }

static void saveRequest(SmsConn conn, SmPointer data, int type, Bool shutdown, int style, Bool fast, Bool global)
{
    (void)data, (void)global;
    SmsSaveYourself(conn, type, shutdown, style, fast);
}

static void phase2Request(SmsConn conn, SmPointer data)
{
    (void)data;
    SmsSaveYourselfPhase2(conn);
}

static void saveDone(SmsConn conn, SmPointer data, Bool success)
{
    (void)data, (void)success;
    SmsSaveComplete(conn);
}

static void closeConnection(SmsConn conn, SmPointer data, int count, char** reasons)
{
    (void)data;
    SmFreeReasons(count, reasons);
    for (int i = 0; i < clientCount; ++i)
        if (clients[i] == conn) clients[i] = clients[--clientCount];
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
}

static void setProperties(SmsConn conn, SmPointer data, int count, SmProp** props)
{
    (void)conn, (void)data;
    for (int i = 0; i < count; ++i) SmFreeProperty(props[i]);
    free(props);
}

static void deleteProperties(SmsConn conn, SmPointer data, int count, char** names)
{
    (void)conn, (void)data;
    for (int i = 0; i < count; ++i) free(names[i]);
    free(names);
}

static void getProperties(SmsConn conn, SmPointer data)
{
    (void)data;
    SmsReturnProperties(conn, 0, NULL);
}

static Status newClient(SmsConn conn, SmPointer data, unsigned long* mask, SmsCallbacks* cb, char** failure)
{
    (void)conn, (void)data, (void)failure;
    memset(cb, 0, sizeof *cb);
    cb->register_client.callback = registerClient;
    cb->interact_request.callback = interactRequest;
    cb->interact_done.callback = interactDone;
    cb->save_yourself_request.callback = saveRequest;
    cb->save_yourself_phase2_request.callback = phase2Request;
    cb->save_yourself_done.callback = saveDone;
    cb->close_connection.callback = closeConnection;
    cb->set_properties.callback = setProperties;
    cb->delete_properties.callback = deleteProperties;
    cb->get_properties.callback = getProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: smserver <file for SESSION_MANAGER>\n");
        return 2;
    }
    char error[256] = "";
    // A client that goes away without closing ends this too, by libICE's default handler.
    if (!SmsInitialize("gyrell-test", "1.0", newClient, NULL, anyHost, sizeof error, error)) {
        fprintf(stderr, "smserver: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj* listening = NULL;
    if (!IceListenForConnections(&count, &listening, sizeof error, error)) {
        fprintf(stderr, "smserver: %s\n", error);
        return 1;
    }
    // Only the sockets on this machine: the network ones are closed at once.
    IceListenObj local[Maxfds];
    int localCount = 0;
    for (int i = 0; i < count; ++i) {
        char* id = IceGetListenConnectionString(listening[i]);
        if ((strncmp(id, "local/", 6) == 0 || strncmp(id, "unix/", 5) == 0) && localCount < Maxfds) {
            IceSetHostBasedAuthProc(listening[i], anyHost);
            local[localCount++] = listening[i];
        } else {
            close(IceGetListenConnectionNumber(listening[i]));
        }
        free(id);
    }
    if (localCount == 0) {
        fprintf(stderr, "smserver: no local socket\n");
        return 1;
    }
    char* ids = IceComposeNetworkIdList(localCount, local);
    FILE* out = fopen(argv[1], "w");
    if (!out || fprintf(out, "%s\n", ids) < 0 || fclose(out) != 0) {
        perror("smserver: writing the address");
        return 1;
    }
    free(ids);

    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = onUsr1;
    sigaction(SIGUSR1, &action, NULL);

    IceConn connections[Maxfds];
    int connectionCount = 0;
    for (;;) {
        if (dieRequested) {
            dieRequested = 0;
            for (int i = 0; i < clientCount; ++i) SmsDie(clients[i]);
        }
        struct pollfd fds[2 * Maxfds];
        int n = 0;
        for (int i = 0; i < localCount; ++i)
            fds[n++] = (struct pollfd){IceGetListenConnectionNumber(local[i]), POLLIN, 0};
        for (int i = 0; i < connectionCount; ++i)
            fds[n++] = (struct pollfd){IceConnectionNumber(connections[i]), POLLIN, 0};
        if (poll(fds, (nfds_t)n, -1) < 0) {
            if (errno == EINTR) continue;
            perror("smserver: poll");
            return 1;
        }
        for (int i = 0; i < localCount; ++i) {
            if (!(fds[i].revents & POLLIN)) continue;
            IceAcceptStatus status;
            IceConn conn = IceAcceptConnection(local[i], &status);
            if (conn && status == IceAcceptSuccess && connectionCount < Maxfds) connections[connectionCount++] = conn;
        }
        for (int i = connectionCount - 1; i >= 0; --i) {
            if (!fds[localCount + i].revents) continue;
            IceConn conn = connections[i];
            const IceProcessMessagesStatus status = IceProcessMessages(conn, NULL, NULL);
            if (status == IceProcessMessagesIOError || status == IceProcessMessagesConnectionClosed ||
                IceConnectionStatus(conn) == IceConnectRejected) {
                if (status == IceProcessMessagesIOError) {
                    IceSetShutdownNegotiation(conn, False);
                    IceCloseConnection(conn);
                }
                connections[i] = connections[--connectionCount];
            }
        }
    }
}
