/*
 * Wraps Qt's message handling around the platform's start. While `starting` is set, notes of a
 * category beginning "qt.qpa" are kept in `held` instead of being passed on. Any fatal message
 * then ends the process with status 1 through EndInOneLine, which prefers the first held note as
 * its reason. PlatformStarted passes the held notes to the earlier handler in order; after that,
 * only fatal platform messages still end the run.
 */
#include "app/platform_start.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/printable.h"
#include "platform/core/run_end.h"

namespace app {
namespace {

struct Note {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The handler that was in place before Guard. It is set only on the first call, so a second
// GuardPlatformStart cannot make Guard pass messages to itself.
QtMessageHandler qtHandler = nullptr;
bool starting = false;
std::vector<Note> held;

bool FromThePlatform(const QMessageLogContext& context) {
    return context.category && QByteArray(context.category).startsWith("qt.qpa");
}

[[noreturn]] void EndInOneLine(const QString& fatal) {
    // The platform's own note says what went wrong ("could not connect to display
    // :5"); Qt's fatal message after it only says that nothing could start.
    QString why = held.empty() ? fatal : held.front().text;
    // Only the first line, trimmed, so the message stays on one line.
    why = why.section('\n', 0, 0).trimmed();
    std::fprintf(stderr, "jonglara: the window system %s: %s\n",
                 starting ? "did not start" : "failed",
                 platform::Printable(why.toStdString()).c_str());
    platform::TheRunEnd().Exit(1);
}

void Guard(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && (starting || FromThePlatform(context))) EndInOneLine(text);
    if (starting && FromThePlatform(context)) {
        held.push_back({type, context.category, text});
        return;
    }
    qtHandler(type, context, text);
}

}  // namespace

void GuardPlatformStart() {
    starting = true;
    QtMessageHandler previous = qInstallMessageHandler(Guard);
    if (!qtHandler) qtHandler = previous;
}

void PlatformStarted() {
    starting = false;
    for (const Note& note : held) {
        // Only the category survives; file, line and function are lost.
        QMessageLogContext context(nullptr, 0, nullptr, note.category.constData());
        qtHandler(note.type, context, note.text);
    }
    held.clear();
}

}  // namespace app
