// Dovetone, the radio calculator. Until the window proper is there, the pages
// sit in a plain tab control so each can be built and looked at.
#include <QApplication>
#include <QTabWidget>

#include "pages/PageCatalogue.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTabWidget pages;
    pages.setObjectName(QStringLiteral("Pages"));
    pages.setWindowTitle(QStringLiteral("Dovetone"));
    for (const auto& entry : dovetone::PageCatalogue()) pages.addTab(entry.make(), entry.caption);
    pages.setFixedSize(500, 389);
    pages.show();
    return app.exec();
}
