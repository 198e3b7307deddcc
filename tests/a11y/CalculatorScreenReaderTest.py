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


def choose_page(session, tabs, caption):
    tab = next(tabs.getChildAtIndex(i) for i in range(tabs.childCount)
               if tabs.getChildAtIndex(i).name == caption)
    sr.press(tab)
    sr.wait_for(lambda: tab.getState().contains(sr.pyatspi.STATE_SELECTED),
                "the %s tab to be selected" % caption)
    return session.find("the %s page" % caption, name=caption, role="filler")


def run(session, args):
    session.start_program(args.program, "Dovetone")
    tabs = session.find("the page tab list", role="page tab list", name="Pages")
    names = [tabs.getChildAtIndex(i).name for i in range(tabs.childCount)]
    print("Pages:", names)
    if len(names) < 18 or not all(names):
        raise sr.Failure("the tab list does not name every page: %r" % names)
    session.dump("First page")

    page = choose_page(session, tabs, "Zener Diodes")
    for name, value in BOXES:
        box = session.find("the box " + name, role="text", name=name, root=page)
        sr.type_into(box, value)
        sr.wait_for(lambda: sr.text_of(box) == value, "%s to read %s" % (name, value))
    calculate = session.find("the Calculate button", role="push button", name="Calculate",
                             root=page)
    sr.press(calculate)
    for result in RESULTS:
        got = session.find("the result " + result, role="label", name=result, root=page)
        print("Result:", got.name)
    # The reader stays on the button, which then describes what changed.
    told = " ".join(" ".join(r.split()) for r in RESULTS)
    sr.wait_for(lambda: calculate.description == told, "Calculate to describe the results")
    print("Told:", calculate.description)
    session.dump("Zener Diodes page")

    # The map is a picture: its readouts and reference point come as text.
    # A locator copied to the map sets the reference without the mouse.
    page = choose_page(session, tabs, "QRA")
    group = session.find("the locator group", role="panel", name="Enter QRA Locator", root=page)
    sr.type_into(session.find("the locator box", role="text", name="QRA", root=group), "IO91WM")
    copy = session.find("Copy to map", role="check box", name="Copy to map", root=group)
    if not copy.getState().contains(sr.pyatspi.STATE_CHECKED):
        sr.press(copy)
    sr.press(session.find("the locator's Calculate", role="push button", name="Calculate",
                          root=group))
    page = choose_page(session, tabs, "Great Circles (1)")
    world = session.find("the world map", name="World map", root=page)
    sr.wait_for(lambda: "Reference point 0.1 W 51.5 N." in (world.description or ""),
                "the map to tell its reference point")
    print("Map:", world.description)
    session.dump("Great Circles (1) page")


if __name__ == "__main__":
    sys.exit(sr.main(run))
