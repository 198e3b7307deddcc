/*
 * Lays out a scrolling map made of stacked layers with its readouts below, and offers methods to
 * size, scroll and mark it. Scroll positions are given and returned in the map's unscaled units,
 * so a position means the same place at any display scale. Around a rescale the position is saved
 * by one signal and restored by the other. A position set while the page is hidden is also kept
 * and applied again by showEvent.
 */
#include "GreatCircles1Page.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <utility>

#include "formulas/MapGeometry.h"
#include "widgets/ArtworkView.h"
#include "widgets/LocationGroup.h"
#include "widgets/MapInputLayer.h"
#include "widgets/MapLayers.h"
#include "widgets/MapPicture.h"

namespace dovetone {

namespace {

QLabel* Caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

// Black on yellow is set explicitly, so the text stays legible whatever the window's palette is.
QLabel* Readout(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Without this the label would not paint its Window colour and the yellow would not show.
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
    ScrollBox1->setAccessibleName(QStringLiteral("Map view"));
    ScrollBox1->setFixedSize(kMapViewportWidth, kMapViewportHeight);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // With both bars always on, the visible part of the map keeps its size whatever the size of
    // the layers.
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The layers set their own size; a resizable widget would be fitted to the view by the scroll
    // area.
    ScrollBox1->setWidgetResizable(false);

    // Made without a parent: setWidget below hands it to the scroll area, which then owns it.
    layers = new MapLayers;
    // The same part of the world stays in view when the window grows.
    connect(layers, &MapLayers::aboutToRescale, this,
            [this] { keptScroll_ = scrollPosition(); });
    connect(layers, &MapLayers::rescaled, this, [this] { setScrollPosition(keptScroll_); });
    // Pointers to parts that belong to the layers, kept as members for direct use.
    Image16 = layers->picture();
    Image14 = layers->marker();
    Label103 = layers->label();
    Image13 = layers->input();
    Image13->setAccessibleName(QStringLiteral("World map"));
    ScrollBox1->setWidget(layers);
    // Needs `layers` to exist. The map starts at 1200 by 600 in unscaled units.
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
    layers->setDesignSize(size);
}

// Divides the bars' values by the scale and drops the fraction: at scale 1.5 a bar at 300 gives
// 200.
QPoint GreatCircles1Page::scrollPosition() const {
    const double scale = layers->scale();
    return {static_cast<int>(ScrollBox1->horizontalScrollBar()->value() / scale),
            static_cast<int>(ScrollBox1->verticalScrollBar()->value() / scale)};
}

// The reverse of scrollPosition: at scale 1.5 a position of 200 sets the bar to 300. A scroll bar
// limits the value to its current range, so a position beyond the edge ends at the edge.
void GreatCircles1Page::setScrollPosition(const QPoint& position) {
    const double scale = layers->scale();
    ScrollBox1->horizontalScrollBar()->setValue(qRound(position.x() * scale));
    ScrollBox1->verticalScrollBar()->setValue(qRound(position.y() * scale));
    // A hidden view learns its new size only when shown; the position waits.
    if (!isVisible()) pendingScroll_ = position;
}

void GreatCircles1Page::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The exchange empties the stored position as it reads it, so a later show does not jump back
    // to an old place.
    if (const auto position = std::exchange(pendingScroll_, std::nullopt))
        setScrollPosition(*position);
}

// Both points are passed on as they come, without scaling here. The marker and its label are
// placed before they are shown, so neither appears first at its old place.
void GreatCircles1Page::placeMarker(QPoint topLeft, const QString& label, QPoint labelTopLeft) {
    Label103->setText(label);
    layers->placeMarker(topLeft);
    Image14->show();
    layers->placeLabel(labelTopLeft);
    Label103->show();
    // Keeps the input layer on top of its siblings, so that it goes on receiving the mouse.
    Image13->raise();
}

}  // namespace dovetone
