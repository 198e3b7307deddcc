"""Dovetone through a screen reader's eyes: the pages as a page tab list, one
page chosen by its tab, its boxes filled by their accessible names, Calculate
pressed and the result read, over AT-SPI only."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ScreenReaderSession as sr

# The regulator's worked example: the boxes by name, and what the results say.
BOXES = [("Max input voltage", "15"), ("Min input voltage", "12"),
         ("Required output", "5.6"), ("Max load current", "50")]
RESULTS = ["R = 107 Ω.   1.3 W.", "ZD = 5.60 V.  0.5 W."]


def run(session, args):
    session.start_program(args.program, "Dovetone")
    tabs = session.find("the page tab list", role="page tab list", name="Pages")
    names = [tabs.getChildAtIndex(i).name for i in range(tabs.childCount)]
    print("Pages:", names)
    if len(names) < 18 or not all(names):
        raise sr.Failure("the tab list does not name every page: %r" % names)
    session.dump("First page")

    zener = next(tabs.getChildAtIndex(i) for i in range(tabs.childCount)
                 if tabs.getChildAtIndex(i).name == "Zener Diodes")
    sr.press(zener)
    sr.wait_for(lambda: zener.getState().contains(sr.pyatspi.STATE_SELECTED),
                "the Zener Diodes tab to be selected")
    page = session.find("the Zener Diodes page", name="Zener Diodes", role="filler")
    for name, value in BOXES:
        box = session.find("the box " + name, role="text", name=name, root=page)
        sr.type_into(box, value)
        sr.wait_for(lambda: sr.text_of(box) == value, "%s to read %s" % (name, value))
    sr.press(session.find("the Calculate button", role="push button", name="Calculate",
                          root=page))
    for result in RESULTS:
        got = session.find("the result " + result, role="label", name=result, root=page)
        print("Result:", got.name)
    session.dump("Zener Diodes page")


if __name__ == "__main__":
    sys.exit(sr.main(run))
