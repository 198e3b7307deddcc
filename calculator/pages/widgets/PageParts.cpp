#include "PageParts.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace dovetone {

QLabel* MakeLabel(const QString& text, QWidget* parent, const QString& objectName) {
    auto* label = new QLabel(text, parent);
    if (!objectName.isEmpty()) label->setObjectName(objectName);
    return label;
}

QPushButton* MakeButton(const QString& objectName, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(caption);
    return button;
}

QGroupBox* MakeGroup(const QString& caption, QWidget* parent, const QString& objectName) {
    auto* group = new QGroupBox(caption, parent);
    if (!objectName.isEmpty()) group->setObjectName(objectName);
    group->setAccessibleName(caption.trimmed());
    return group;
}

QLabel* AddBoxRow(QGridLayout* grid, int row, const QString& caption, QLineEdit* box,
                  const QString& unit, const QString& captionName) {
    QWidget* parent = grid->parentWidget();
    auto* label = MakeLabel(caption, parent, captionName);
    label->setBuddy(box);
    box->setFixedWidth(kNumberBoxWidth);
    box->setAccessibleName(caption.trimmed());
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    if (!unit.isEmpty()) grid->addWidget(MakeLabel(unit, parent), row, 2);
    return label;
}

QLabel* MakeResultPanel(const QString& objectName, QWidget* parent) {
    auto* panel = MakeLabel(QString(), parent, objectName);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    // As tall as the boxes beside it, however the row around it is sized.
    panel->setFixedHeight(QLineEdit().sizeHint().height());
    panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panel->setAccessibleName(objectName);
    return panel;
}

void KeepTitleWhole(QMessageBox& box) {
    // A message box is as wide as its text; a short text would leave the
    // title bar too narrow for the title beside the window buttons.
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    const int room = 120;  // the title bar's buttons and margins
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(title.horizontalAdvance(box.windowTitle()) + room, 0,
                                  QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void ShowPageMessage(QWidget* page, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Dovetone"), text, QMessageBox::Ok, page);
    KeepTitleWhole(box);
    box.exec();
}

void ApplyTwoWay(const std::optional<TwoWayResult>& result, QLineEdit* first, QLineEdit* second,
                 QWidget* page) {
    if (!result) return;
    if (result->message) {
        ShowPageMessage(page, *result->message);
        return;
    }
    (result->box == TwoWayResult::Box::First ? first : second)->setText(result->text);
}

}  // namespace dovetone
