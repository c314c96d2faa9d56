/*
 * Forwards SIGTERM, SIGHUP and SIGINT to the event loop through a socket pair kept at file scope.
 * The handler writes each signal number as one byte into one end. A notifier on the other end
 * wakes the loop, and readSignal reads the byte and emits received.
 */
#include "platform/core/EndSignals.h"

#include <QSocketNotifier>

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifndef Q_OS_WIN
constexpr int Caught[] = {SIGTERM, SIGHUP, SIGINT};

// The handler may only write to a descriptor; the event loop reads the other end.
int pair[2] = {-1, -1};

void onSignal(int number)
{
    // The write may change errno under the code the signal interrupted, so the value is put back
    // afterwards.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(pair[0], &byte, 1);
    errno = saved;
}
#endif

} // namespace

EndSignals::EndSignals(QObject *parent)
    : QObject(parent)
{
#ifndef Q_OS_WIN
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return;
    ::fcntl(pair[0], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : Caught)
        ::sigaction(number, &action, nullptr);
#endif
}

EndSignals::~EndSignals()
{
#ifndef Q_OS_WIN
    if (!m_notifier)
        return;
    for (int number : Caught)
        std::signal(number, SIG_DFL);
    delete m_notifier;
    ::close(pair[0]);
    ::close(pair[1]);
    pair[0] = pair[1] = -1;
#endif
}

void EndSignals::readSignal()
{
#ifndef Q_OS_WIN
    unsigned char byte = 0;
    if (::read(pair[1], &byte, 1) == 1)
        emit received(byte);
#endif
}
