/*
 * Installs a Qt message handler that discards every message.
 */
#include "tools/banc/messagesqt.h"

#include <QtGlobal>

namespace {

void ignorer(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

void taireMessagesQt() {
    qInstallMessageHandler(&ignorer);
}
