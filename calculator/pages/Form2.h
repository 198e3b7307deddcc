#pragma once

#include <QDialog>

namespace dovetone {

// The attenuator help dialog: attenuators in series for more than 25 dB.
class Form2 : public QDialog {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    // Places the dialog just inside the top left of `mainWindow` and shows it
    // modally.
    void showBeside(const QWidget* mainWindow);
};

}  // namespace dovetone
