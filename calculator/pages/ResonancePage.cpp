/*
 * Lays out a resonance calculator with two pictures, a circuit and a graph, stacked in one holder
 * so that just one shows at a time. A calculation sends the text of four boxes and the frequency
 * unit to CalculateResonance, writes the returned values back into three of those boxes, and sorts
 * the outcome into refused, partly answered or complete. A complete answer may switch the holder
 * to the graph. Showing the page turns it back to the circuit, and an event filter keeps pictures
 * and axis label fitted to the holder.
 */
#include "ResonancePage.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "pages/formulas/Resonance.h"
#include "pages/formulas/Units.h"
#include "pages/widgets/ArtworkView.h"
#include "pages/widgets/NumericEdit.h"
#include "pages/widgets/PageLook.h"
#include "pages/widgets/PageParts.h"
#include "pages/widgets/ReasonLine.h"

namespace dovetone {

namespace {

// The graph leaves this strip of its own units free at its foot for the
// frequency-axis label.
const QRectF kAxisStrip(0, 132, 220, 18);

}  // namespace

ResonancePage::ResonancePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet2"));

    pictures_ = new QWidget(this);
    circuit_ = new ArtworkView(QStringLiteral("ResonanceCircuit"), pictures_);
    circuit_->setObjectName(QStringLiteral("Image19"));
    circuit_->setAccessibleName(QStringLiteral("Resonant circuit"));
    circuit_->setToolTip(QStringLiteral("Click here to show graph"));
    graph_ = new ArtworkView(QStringLiteral("ResonanceGraph"), pictures_);
    graph_->setObjectName(QStringLiteral("Image20"));
    graph_->setAccessibleName(QStringLiteral("Resonance curve"));
    graph_->setToolTip(QStringLiteral("Click here to show circuit"));
    axis_ = MakeLabel({}, pictures_, QStringLiteral("Label119"));
    axis_->setAlignment(Qt::AlignCenter);
    // The holder gets no layout of its own here, so its children are sized by hand in eventFilter.
    // The filter goes on only after both pictures and the label exist, since its handler uses all
    // three.
    pictures_->installEventFilter(this);
    QWidget* panel = MakePicturePanel(pictures_, this, QStringLiteral("Panel3"));
    panel->setFixedSize(232, 159);
    showGraph(false);

    auto* values = MakeGroup(QStringLiteral("Enter any two values"), this);
    auto* grid = new QGridLayout(values);
    frequency_ = new NumericEdit(QStringLiteral("Edit38"), {}, values);
    auto* kilohertz = new QRadioButton(unit::kKiloHertz, values);
    kilohertz->setObjectName(QStringLiteral("RBK"));
    kilohertz->setChecked(true);
    megahertz_ = new QRadioButton(unit::kMegaHertz, values);
    megahertz_->setObjectName(QStringLiteral("RBM"));
    inductance_ = new NumericEdit(QStringLiteral("Edit39"), {}, values);
    capacitance_ = new NumericEdit(QStringLiteral("Edit40"), {}, values);
    AddBoxRow(grid, 0, QStringLiteral("Frequency"), frequency_);
    auto* units = new QHBoxLayout;
    units->addWidget(kilohertz);
    units->addWidget(megahertz_);
    units->addStretch();
    // The unit choices take row 1 under the frequency box and span columns 1 and 2, which is why
    // the inductance and capacitance rows are numbered 2 and 3.
    grid->addLayout(units, 1, 1, 1, 2);
    AddBoxRow(grid, 2, QStringLiteral("Inductance"), inductance_, unit::kMicroHenry);
    AddBoxRow(grid, 3, QStringLiteral("Capacitance"), capacitance_, unit::kPicoFarad);

    auto* resistanceBox = MakeGroup(QStringLiteral("DC resistance of inductor"), this);
    auto* resistanceGrid = new QGridLayout(resistanceBox);
    resistance_ = new NumericEdit(QStringLiteral("Edit41"), {}, resistanceBox);
    AddBoxRow(resistanceGrid, 0, QStringLiteral("Resistance"), resistance_, unit::kOhm);

    auto* help = MakeHelpButton(QStringLiteral("SpeedButton4"), this);
    auto* calculate = MakeButton(QStringLiteral("Button17"), QStringLiteral("Calculate"), this);
    reactance_ = MakeLabel({}, this, QStringLiteral("Label116"));
    q_ = MakeLabel({}, this, QStringLiteral("Label117"));
    bandwidth_ = MakeLabel({}, this, QStringLiteral("Label118"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(calculate);

    auto* controls = new QVBoxLayout;
    controls->addWidget(values);
    controls->addWidget(resistanceBox);
    controls->addLayout(buttons);
    reason_ = new ReasonLine(this);
    controls->addWidget(reason_);
    controls->addStretch();

    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(panel);
    pictureColumn->addSpacing(6);
    pictureColumn->addWidget(reactance_);
    pictureColumn->addWidget(q_);
    pictureColumn->addWidget(bandwidth_);
    pictureColumn->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(pictureColumn);
    layout->addLayout(controls, 1);

    connect(calculate, &QPushButton::clicked, this, &ResonancePage::Button17Click);
    // A click on a unit recalculates at once, through the same slot as the button. The setChecked
    // call on kilohertz does not emit clicked and so starts no calculation.
    connect(kilohertz, &QRadioButton::clicked, this, &ResonancePage::Button17Click);
    connect(megahertz_, &QRadioButton::clicked, this, &ResonancePage::Button17Click);
    connect(circuit_, &ArtworkView::clicked, this, &ResonancePage::ShowGraph1Click);
    connect(graph_, &ArtworkView::clicked, this, &ResonancePage::ShowGraph1Click);
    connect(help, &QPushButton::clicked, this, [this] {
        ShowPageMessage(this,
                        QStringLiteral("You need only enter a value for the DC resistance of the "
                                       "inductor if you want to know the Q factor and bandwidth "
                                       "of the circuit."));
    });
}

// Gives both pictures the holder's full rectangle, the hidden one too, so switching needs no new
// geometry. The label is placed after graph_ has its new size because its position is mapped
// through that picture. Passing the event on lets the holder handle its own resize.
bool ResonancePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pictures_ && event->type() == QEvent::Resize) {
        circuit_->setGeometry(pictures_->rect());
        graph_->setGeometry(pictures_->rect());
        placeAxisLabel();
    }
    return QWidget::eventFilter(watched, event);
}

void ResonancePage::placeAxisLabel() {
    QRectF strip = graph_->mapFromPicture(kAxisStrip);
    // When the strip maps to nothing, the bottom 18 pixels of the holder stand in: with a holder
    // 159 high the label starts at 141.
    if (strip.isEmpty()) strip = QRectF(0, pictures_->height() - 18, pictures_->width(), 18);
    // The label may be wider than the picture's own strip; it stays centred on it.
    axis_->setGeometry(0, qRound(strip.top()), pictures_->width(),
                       std::max(qRound(strip.height()), axis_->sizeHint().height()));
}

// Runs each time the page is shown, so a graph left open earlier gives way to the circuit.
void ResonancePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ResEnter();
}

void ResonancePage::ResEnter() {
    showGraph(false);
}

void ResonancePage::ShowGraph1Click() {
    // isHidden tells whether the graph itself was switched off, whatever the visibility of its
    // parents, so it works as the toggle's state.
    showGraph(graph_->isHidden());
}

// The axis label belongs to the graph and follows its visibility; the circuit takes the opposite
// state. Keep all three together, as ShowGraph1Click judges the current picture by graph_ alone.
void ResonancePage::showGraph(bool shown) {
    graph_->setVisible(shown);
    axis_->setVisible(shown);
    circuit_->setVisible(!shown);
    if (shown) axis_->raise();
}

void ResonancePage::Button17Click() {
    const ResonanceResult result =
        CalculateResonance(frequency_->text(), inductance_->text(), capacitance_->text(),
                           resistance_->text(), megahertz_->isChecked(), locale());
    // These texts are written before the outcome is examined, so the boxes take the returned
    // values even when the calculation is refused. The refusals below then act on q_ and
    // bandwidth_ last.
    frequency_->setText(result.Edit38);
    inductance_->setText(result.Edit39);
    capacitance_->setText(result.Edit40);
    q_->setText(result.Label117);
    bandwidth_->setText(result.Label118);
    axis_->setText(result.Label119);
    if (!result.Label116) {
        reason_->refuse({reactance_, q_, bandwidth_}, result.reason);
        return;
    }
    reactance_->setText(*result.Label116);
    // A reactance together with a reason is a partial answer: the reactance stays on show and only
    // Q and bandwidth are refused.
    if (!result.reason.isEmpty()) {
        reason_->refuse({q_, bandwidth_}, result.reason);
        return;
    }
    reason_->accept();
    // The flag can only bring the graph up; when it is false the picture on view stays as it was.
    if (result.showGraph) showGraph(true);
}

}  // namespace dovetone
