/*
 * Shows the name it was given on a plain screen whose one button leads to the exit dialog.
 */
#include "StandInScreen.h"

#include <QLabel>

#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/TrainerApp.h"

namespace pelbry {

StandInScreen::StandInScreen(TrainerApp& app, const QString& name, int exitOrigin)
    : TrainerScreen(app, {9600, 7200}, Fit::FillScreen), exitOrigin_(exitOrigin) {
    setBackground(0xC0C0C0);
    auto* label = add(new QLabel(name, this), "lblStandIn", {600, 600, 9000, 600},
                      TrainerFont(QStringLiteral("Times New Roman"), 15.75, true));
    SetColours(label, std::nullopt, 0x800000);
    auto* exit =
        add(new ResponseButton(QStringLiteral("Exit"), app.state(), this), "cmdExit",
            {600, 7800, 1500, 500}, TrainerFont(QStringLiteral("MS Sans Serif"), 9.75, true),
            QStringLiteral("Exit"));
    connect(exit, &ResponseButton::responded, this, [this] {
        // Must be stored before the dialog opens: frmExit3 reads it in load to word the tip of its
        // Cancel button. The app is reached through this because the constructor's parameter of
        // the same name is not captured.
        this->app().state().ExitOrigin = static_cast<int16>(exitOrigin_);
        this->app().screens().showModal(QString::fromLatin1(screen::Exit));
    });
}

}  // namespace pelbry
