#include "PageLook.h"

#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace dovetone {

QLabel* MakeResultLabel(const QString& objectName, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
    label->setPalette(palette);
    return label;
}

QWidget* MakePicturePanel(QWidget* content, QWidget* parent, const QString& objectName) {
    auto* panel = new QFrame(parent);
    if (!objectName.isEmpty()) panel->setObjectName(objectName);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(content);
    return panel;
}

void SetButtonFaceBackground(QWidget* box, bool buttonFace) {
    QPalette palette = box->palette();
    const QPalette standard = box->style()->standardPalette();
    palette.setColor(QPalette::Base,
                     standard.color(buttonFace ? QPalette::Button : QPalette::Base));
    box->setPalette(palette);
}

}  // namespace dovetone
