/*
 * Creates one QGuiApplication on first call, choosing the offscreen platform when none is set.
 */
#include "content/feuilles/applicationqt.h"

#include <QGuiApplication>

#include <memory>

void assurerApplication() {
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // These are static because the application keeps argc and argv.
    static int argc = 1;
    static char nom[] = "calvane-banc";
    static char* argv[] = {nom, nullptr};
    static const auto application = std::make_unique<QGuiApplication>(argc, argv);
}
