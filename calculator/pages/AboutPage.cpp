#include "AboutPage.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "widgets/ArtworkView.h"

namespace dovetone {

QString AboutPage::ReleaseText() {
    return QStringLiteral("Release 1.0, December 2026");
}

AboutPage::AboutPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("about"));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setLineWidth(2);
    // The picture's own size (360 x 220) inside the bevel.
    panel->setFixedSize(368, 228);
    auto* title = new ArtworkView(QStringLiteral("DovetoneTitle"), panel);
    title->setObjectName(QStringLiteral("Image1"));
    title->setAccessibleName(QStringLiteral("Dovetone"));
    auto* inPanel = new QVBoxLayout(panel);
    inPanel->setContentsMargins(4, 4, 4, 4);
    inPanel->addWidget(title);

    auto* release = new QLabel(ReleaseText(), this);
    release->setObjectName(QStringLiteral("Label1"));
    QFont small = release->font();
    small.setPixelSize(9);
    release->setFont(small);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 4);
    layout->addStretch(1);
    layout->addWidget(panel, 0, Qt::AlignCenter);
    layout->addStretch(1);
    layout->addWidget(release, 0, Qt::AlignLeft | Qt::AlignBottom);
}

}  // namespace dovetone
