#include "CoilWindingPage.h"

#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "pages/formulas/CoilWinding.h"
#include "pages/formulas/Units.h"
#include "pages/widgets/NumericEdit.h"
#include "pages/widgets/PageParts.h"
#include "pages/widgets/ReasonLine.h"

namespace dovetone {

namespace {

const QColor kDefaultTableColour(0, 128, 0);

QAction* AddAction(QMenu* menu, const QString& objectName, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    return action;
}

}  // namespace

CoilWindingPage::CoilWindingPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("coil"));

    // The header's words stand over the table's columns: "Diameter" over "(mm)"
    // and "Nearest" over "A.W.G", as its two wrapped lines were meant to read.
    header_ = new QWidget(this);
    header_->setAccessibleName(
        QStringLiteral(" S.W.G.       Diameter        Nearest                                (mm)"
                       "            A.W.G"));
    header_->setAutoFillBackground(true);
    QPalette silver = header_->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    header_->setPalette(silver);
    for (const char* caption : {"S.W.G.", "Diameter\n(mm)", "Nearest\nA.W.G"}) {
        auto* column = MakeLabel(QString::fromLatin1(caption), header_);
        column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        headerColumns_.push_back(column);
    }

    table_ = new QPlainTextEdit(this);
    table_->setObjectName(QStringLiteral("Memo1"));
    table_->setReadOnly(true);
    table_->setLineWrapMode(QPlainTextEdit::NoWrap);
    table_->setPlainText(WireTableText());
    table_->setToolTip(QStringLiteral("Right-Click here to change text color"));
    table_->setAccessibleName(QStringLiteral("Wire table"));
    SetTableColour(table_, kDefaultTableColour);
    table_->installEventFilter(this);

    tableMenu_ = new QMenu(this);
    tableMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    copy_ = AddAction(tableMenu_, QStringLiteral("Copy1"), QStringLiteral("&Copy"));
    QAction* selectAll =
        AddAction(tableMenu_, QStringLiteral("SelectAll1"), QStringLiteral("Select &All"));
    tableMenu_->addSeparator()->setObjectName(QStringLiteral("N2"));
    QAction* colour =
        AddAction(tableMenu_, QStringLiteral("TextColour1"), QStringLiteral("Text &Colour"));
    QAction* defaultColour = AddAction(tableMenu_, QStringLiteral("DefaultTextColour1"),
                                       QStringLiteral("&Default Text Colour"));
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { tableMenu_->popup(table_->viewport()->mapToGlobal(at)); });
    connect(tableMenu_, &QMenu::aboutToShow, this, &CoilWindingPage::popup);
    connect(copy_, &QAction::triggered, table_, &QPlainTextEdit::copy);
    connect(selectAll, &QAction::triggered, table_, &QPlainTextEdit::selectAll);
    connect(colour, &QAction::triggered, this, &CoilWindingPage::TextColour1Click);
    connect(defaultColour, &QAction::triggered, this,
            [this] { SetTableColour(table_, kDefaultTableColour); });

    auto* values = MakeGroup(QStringLiteral("Enter the required values"), this);
    auto* grid = new QGridLayout(values);
    diameter_ =
        new NumericEdit(QStringLiteral("Edit20"), {}, values, NumericEdit::WhenEmpty::ShowZero);
    length_ =
        new NumericEdit(QStringLiteral("Edit21"), {}, values, NumericEdit::WhenEmpty::ShowZero);
    inductance_ =
        new NumericEdit(QStringLiteral("Edit22"), {}, values, NumericEdit::WhenEmpty::ShowZero);
    AddBoxRow(grid, 0, QStringLiteral("Internal diameter"), diameter_, unit::kMilliMetre);
    AddBoxRow(grid, 1, QStringLiteral("Length"), length_, unit::kMilliMetre);
    AddBoxRow(grid, 2, QStringLiteral("Inductance"), inductance_, unit::kMicroHenry);
    auto* airCore = new QRadioButton(QStringLiteral("No"), values);
    airCore->setObjectName(QStringLiteral("RadioButton3"));
    airCore->setChecked(true);
    dustCore_ = new QRadioButton(QStringLiteral("Yes"), values);
    dustCore_->setObjectName(QStringLiteral("iron"));
    auto* core = new QHBoxLayout;
    core->addWidget(airCore);
    core->addWidget(dustCore_);
    core->addStretch();
    grid->addWidget(MakeLabel(QStringLiteral("Dust core?"), values), 3, 0);
    grid->addLayout(core, 3, 1, 1, 2);

    auto* calculate = MakeButton(QStringLiteral("Button8"), QStringLiteral("Calculate"), this);
    winding_ = MakeLabel({}, this, QStringLiteral("Label68"));
    winding_->setWordWrap(true);
    singleLayer_ =
        MakeLabel(QStringLiteral("on a single layer coil."), this, QStringLiteral("Label69"));
    singleLayer_->hide();

    auto* tableColumn = new QVBoxLayout;
    tableColumn->setSpacing(0);
    tableColumn->addWidget(header_);
    tableColumn->addWidget(table_, 1);

    auto* controls = new QVBoxLayout;
    controls->addWidget(values);
    controls->addWidget(calculate, 0, Qt::AlignHCenter);
    controls->addWidget(winding_);
    controls->addWidget(singleLayer_);
    controls->addStretch();
    reason_ = new ReasonLine(this);
    controls->addWidget(reason_);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(tableColumn, 0);
    layout->addLayout(controls, 1);
    table_->setFixedWidth(205);
    header_->setFixedWidth(205);
    placeHeader();

    connect(calculate, &QPushButton::clicked, this, &CoilWindingPage::Button8Click);
}

QColor CoilWindingPage::TableColour(const QPlainTextEdit* table) {
    return table->palette().color(QPalette::Text);
}

void CoilWindingPage::SetTableColour(QPlainTextEdit* table, const QColor& colour) {
    QPalette palette = table->palette();
    palette.setColor(QPalette::Text, colour);
    table->setPalette(palette);
}

bool CoilWindingPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::FocusIn) CoilEnter();
    // The window grew or shrank: the captions follow the table's new text.
    if (watched == table_ && event->type() == QEvent::FontChange) placeHeader();
    return QWidget::eventFilter(watched, event);
}

void CoilWindingPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    CoilEnter();
}

void CoilWindingPage::placeHeader() {
    // Each caption is centred over the text of its column in the table's first row.
    const QFontMetrics metrics(table_->font());
    const WireRow& row = kWireTable.front();
    const QString swg = QStringLiteral(" %1").arg(row.swg);
    const QString diameter = QString::fromLatin1(row.diameterMm);
    const QString toDiameter = swg + QString(23, u' ');
    const QString toAwg = toDiameter + diameter + QString(21, u' ');
    const double left = table_->frameWidth() + table_->document()->documentMargin();
    const double centres[] = {
        left + metrics.horizontalAdvance(swg) / 2.0,
        left + metrics.horizontalAdvance(toDiameter) + metrics.horizontalAdvance(diameter) / 2.0,
        left + metrics.horizontalAdvance(toAwg) +
            metrics.horizontalAdvance(QString::number(row.awg)) / 2.0};
    int height = 0;
    for (std::size_t i = 0; i < headerColumns_.size(); ++i) {
        QLabel* column = headerColumns_[i];
        const QSize size = column->sizeHint();
        const int x = std::max(0, qRound(centres[i] - size.width() / 2.0));
        column->setGeometry(x, 1, size.width(), size.height());
        height = std::max(height, size.height() + 2);
    }
    header_->setFixedHeight(height);
}

void CoilWindingPage::CoilEnter() {
    diameter_->setFocus();
}

void CoilWindingPage::popup() {
    copy_->setEnabled(table_->textCursor().hasSelection());
}

void CoilWindingPage::TextColour1Click() {
    const QColor chosen = QColorDialog::getColor(TableColour(table_), this);
    if (chosen.isValid()) SetTableColour(table_, chosen);
}

void CoilWindingPage::Button8Click() {
    const CoilWindingResult result = CalculateCoil(
        diameter_->text(), length_->text(), inductance_->text(), dustCore_->isChecked(), locale());
    winding_->setText(result.Label68);
    singleLayer_->setVisible(result.showLabel69);
    if (!result.refusal.isEmpty())
        reason_->refuse({winding_}, result.refusal);
    else
        reason_->accept();
    if (result.message) ShowPageMessage(this, *result.message);
}

}  // namespace dovetone
