#pragma once

#include <QLocale>
#include <QString>

#include "Outcome.h"

namespace dovetone {

enum class OpAmpType { Inverting, NonInverting, Differential };

// The caption of the input group for a type: "Enter input voltage  [mV]",
// or "voltages" for the differential stage.
QString OpAmpInputCaption(OpAmpType type);

// What the page shows for a type chosen from the list (its index; one out of
// range counts as the nearest type): the caption of the first voltage box
// `Label2`, whether the differential stage's V2 box and Rb, Rc labels show
// (the gain labels show exactly when they do not), the circuit picture and
// the input group's caption.
struct OpAmpTypeView {
    OpAmpType type = OpAmpType::Inverting;
    QString Label2;
    bool differential = false;
    QString picture;
    QString caption;
};
OpAmpTypeView ChooseOpAmpType(int listIndex);

// "Calculate" of the op-amp page: `Label5` ("Rb = " and the Ra box), `Label6`
// ("Rc = " and the Rf box), `Label7` (V out), `Label8` (V gain) and `Label9`
// (dB gain). Nothing for an unreadable box; refused with its reason when Ra is
// not positive, Rf is negative, or the gain of the first two types is
// undefined or has no logarithm (V in or, inverting, Rf zero).
struct OpAmpResult {
    QString Label5;
    QString Label6;
    QString Label7;
    QString Label8;
    QString Label9;
};
// The result labels' captions once a type has been chosen: without their
// trailing blanks, unlike the start's "Rc = " and "dB gain = ".
OpAmpResult OpAmpChoiceCaptions();

Outcome<OpAmpResult> CalculateOpAmp(OpAmpType type, const QString& vIn, const QString& v2,
                                    const QString& ra, const QString& rf, const QLocale& locale);

}  // namespace dovetone
