/*
 * Builds a small fixed-size dialog with a picture, two notes and an OK button, and shows it over
 * another window. The constructor does all the building; showBeside only moves the dialog and runs
 * it, so one object can be shown again.
 */
#include "Form2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/widgets/ArtworkView.h"
#include "pages/widgets/PageLook.h"
#include "pages/widgets/PageParts.h"

namespace dovetone {

namespace {

QLabel* MakeNote(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

Form2::Form2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Dovetone - Attenuators"));
    // setWindowFlags replaces the whole set of flags, so each wanted part of the title bar has to
    // be listed.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(402, 191);

    auto* picture = new ArtworkView(QStringLiteral("AttenuatorsInSeries"));
    QWidget* panel = MakePicturePanel(picture, this, QStringLiteral("Panel1"));
    panel->setFixedSize(200, 110);

    auto* ok = MakeButton(QStringLiteral("Button1"), QStringLiteral("OK"), this);
    // Lets Enter close the dialog as well as a click.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* notes = new QVBoxLayout;
    notes->addWidget(MakeNote(QStringLiteral("The accuracy of the attenuator suffers if the "
                                             "attenuation is greater than 25 dB."),
                              this));
    notes->addWidget(MakeNote(QStringLiteral("For larger values of attenuation, several units may "
                                             "be used in series. The total attenuation is dB1 + "
                                             "dB2 etc"),
                              this));

    auto* top = new QHBoxLayout;
    top->addWidget(panel, 0, Qt::AlignTop);
    top->addLayout(notes, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addStretch();
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

// Accepts any widget inside the main window, as window() finds its top level; null is not allowed.
// A window at (300, 200) puts the dialog at (320, 300). exec() returns only once the dialog is
// closed.
void Form2::showBeside(const QWidget* mainWindow) {
    const QWidget* window = mainWindow->window();
    move(window->pos() + QPoint(20, 100));
    exec();
}

}  // namespace dovetone
