#pragma once

#include <QLineEdit>

namespace dovetone {

// The QRA locator box: six characters at most, letters raised to upper case,
// digits only in the third and fourth places.
class LocatorEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LocatorEdit(const QString& objectName, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace dovetone
