#include "GreatCircles1Page.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "formulas/MapGeometry.h"
#include "widgets/ArtworkView.h"
#include "widgets/LocationGroup.h"
#include "widgets/MapInputLayer.h"
#include "widgets/MapPicture.h"

namespace dovetone {

namespace {

QLabel* Caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

QLabel* Readout(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAutoFillBackground(true);
    QPalette yellow = label->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    yellow.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(yellow);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

}  // namespace

GreatCircles1Page::GreatCircles1Page(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("circles"));

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFixedSize(kMapViewportWidth, kMapViewportHeight);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox1->setWidgetResizable(false);

    layers = new QWidget;
    layers->setObjectName(QStringLiteral("MapLayers"));
    Image16 = new MapPicture(layers);
    Image14 = new ArtworkView(QStringLiteral("MarkerPin"), layers);
    Image14->setObjectName(QStringLiteral("Image14"));
    Image14->setFixedSize(18, 17);
    Image14->hide();
    Label103 = new QLabel(layers);
    Label103->setObjectName(QStringLiteral("Label103"));
    Label103->setAutoFillBackground(true);
    QPalette aqua = Label103->palette();
    aqua.setColor(QPalette::Window, QColor(0, 255, 255));
    aqua.setColor(QPalette::WindowText, Qt::black);
    Label103->setPalette(aqua);
    Label103->hide();
    Image13 = new MapInputLayer(layers);
    Image13->raise();
    ScrollBox1->setWidget(layers);
    setLayerSize({1200, 600});

    SpeedButton1 = new QPushButton(QStringLiteral("?"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAccessibleName(QStringLiteral("Help"));
    SpeedButton1->setFixedSize(22, 22);

    Label72 = MakeBoldValue(QStringLiteral("Label72"), this);
    Label74 = MakeBoldValue(QStringLiteral("Label74"), this);
    Label76 = MakeBoldValue(QStringLiteral("Label76"), this);
    Heading = MakeBoldValue(QStringLiteral("Heading"), this);
    debug = Readout("debug", this);
    Label105 = Readout("Label105", this);
    debug->setMinimumWidth(150);
    Label105->setMinimumWidth(150);

    auto* below = new QGridLayout;
    below->setHorizontalSpacing(6);
    below->setVerticalSpacing(3);
    below->addWidget(SpeedButton1, 0, 0, 2, 1, Qt::AlignTop);
    below->addWidget(Caption(QStringLiteral("Reference Longitude:"), this), 0, 1);
    below->addWidget(Label72, 0, 2);
    below->addWidget(Caption(QStringLiteral("Latitude:"), this), 0, 3, Qt::AlignRight);
    below->addWidget(Label74, 0, 4);
    below->addWidget(debug, 0, 5);
    below->addWidget(Caption(QStringLiteral("Distance between locations:"), this), 1, 1, 1, 2);
    below->addWidget(Label76, 1, 3, 1, 2);
    below->addWidget(Label105, 1, 5);
    below->addWidget(Caption(QStringLiteral("Beam heading:"), this), 2, 1, 1, 2);
    below->addWidget(Heading, 2, 3, 1, 3);
    below->setColumnStretch(2, 1);
    below->setColumnStretch(4, 1);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(ScrollBox1, 0, 0, Qt::AlignHCenter);
    layout->addLayout(below, 1, 0);
    layout->setRowStretch(2, 1);
}

void GreatCircles1Page::setLayerSize(const QSize& size) {
    layers->setFixedSize(size);
    Image16->setGeometry(QRect(QPoint(0, 0), size));
    Image13->setGeometry(QRect(QPoint(0, 0), size));
}

QPoint GreatCircles1Page::scrollPosition() const {
    return {ScrollBox1->horizontalScrollBar()->value(), ScrollBox1->verticalScrollBar()->value()};
}

void GreatCircles1Page::setScrollPosition(const QPoint& position) {
    ScrollBox1->horizontalScrollBar()->setValue(position.x());
    ScrollBox1->verticalScrollBar()->setValue(position.y());
}

}  // namespace dovetone
