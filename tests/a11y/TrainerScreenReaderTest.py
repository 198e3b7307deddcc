"""Pelbry through a screen reader's eyes: from the selection screen through a
five-question exercise to the results, reading every question and answering
by the accessible "press" action only (no mouse, no keys)."""

import csv
import glob
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ScreenReaderSession as sr


def right_answers(bank):
    """The right option's text of each fixture question, by the first line of
    its stem (the fixture's stems are unique by it)."""
    answers = {}
    for path in glob.glob(os.path.join(bank, "Q*.rae")):
        with open(path, encoding="cp1252", newline="") as f:
            rows = [r for r in csv.reader(f) if r]
        for numbers, texts in zip(rows[0::2], rows[1::2]):
            right = int(numbers[3])
            answers[texts[0].splitlines()[0].strip()] = texts[right].strip()
    return answers


def setup_program(session, args):
    folder = os.path.join(session.tmp, "program")
    os.makedirs(folder)
    program = os.path.join(folder, os.path.basename(args.program))
    shutil.copy2(args.program, program)
    for f in glob.glob(os.path.join(args.data, "*")):
        shutil.copy2(f, folder)
    for f in args.extra:
        shutil.copy2(f, folder)
    return program


def options(session):
    """The showing answer buttons, a to d, with what each reads out."""
    found = []
    for letter in "abcd":
        for n in session.walk():
            if n.getRoleName() == "push button" and (n.name or "").startswith(
                    "Answer %s: " % letter):
                found.append(n)
                break
    return found


def option_text(button):
    """What the button answers, without the verdict and the full stop the
    screen ends every option with."""
    text = button.name.split(": ", 1)[1].split(", wrong")[0].strip()
    return text[:-1] if text.endswith(".") else text


def run(session, args):
    answers = right_answers(args.data)
    session.start_program(setup_program(session, args), "Pelbry")

    # The selection screen: five questions, then the first one.
    five = session.find("the 5-question option", role="radio button", name="5")
    first = session.find("the First question button", role="push button", name="First question")
    session.dump("Selection screen")
    everything = session.find("the whole syllabus", role="check box", name="All the Syllabus")
    if not everything.getState().contains(sr.pyatspi.STATE_CHECKED):
        sr.press(everything)
    sr.press(five)
    sr.wait_for(lambda: five.getState().contains(sr.pyatspi.STATE_CHECKED), "5 to be chosen")
    sr.wait_for(lambda: first.getState().contains(sr.pyatspi.STATE_ENABLED),
                "First question to be offered")
    sr.press(first)

    answered_wrong = False
    right_first = 0
    for number in range(1, 6):
        stem_area = session.find("question %d" % number, role="label", name="Question")
        stem = sr.wait_for(lambda: sr.text_of(stem_area), "the stem of question %d" % number)
        buttons = sr.wait_for(lambda: len(options(session)) >= 3 and options(session),
                              "the answer buttons of question %d" % number)
        texts = [option_text(b) for b in buttons]
        print("Question %d: %r" % (number, stem))
        for b in buttons:
            print("   ", b.name)
        if len(buttons) < 3 or not all(texts):
            raise sr.Failure("question %d: options not read: %r" % (number, texts))
        right_text = answers.get(stem.splitlines()[0].strip())
        if right_text is None:
            raise sr.Failure("question %d: stem %r is not in the fixture" % (number, stem))
        # Options with names put in for codes cannot be known beforehand:
        # those questions are answered by trying a, b, c, d in turn.
        known = [b for b, t in zip(buttons, texts) if t == right_text]
        if known and not answered_wrong:
            attempts = [next(b for b in buttons if b is not known[0]), known[0]]
        elif known:
            attempts = known
        else:
            attempts = buttons
        if number == 1:
            session.dump("Question screen")

        feedback = session.find("the feedback area", role="label", name="Feedback")
        for tries, button in enumerate(attempts, start=1):
            letter = button.name[len("Answer ")]
            sr.press(button)
            verdict = session.find("the verdict on answer " + letter, role="label",
                                   contains="Answer %s, " % letter).name.split(", ")[1]
            if verdict == "right":
                break
            sr.wait_for(lambda: "Try again" in (sr.text_of(feedback) or ""),
                        "\"Try again\" in the feedback")
            sr.wait_for(lambda: button.name.endswith(", wrong"), "the wrong answer said as wrong")
            if not answered_wrong:
                print("Feedback after a wrong answer:", repr(sr.text_of(feedback)))
                session.dump("Question screen after a wrong answer")
            answered_wrong = True
        else:
            raise sr.Failure("question %d: no answer was taken as right" % number)
        if tries == 1:
            right_first += 1
            sr.wait_for(lambda: "Right first time" in (sr.text_of(feedback) or ""),
                        "\"Right first time\" in the feedback")
        print("Feedback after the right answer:", repr(sr.text_of(feedback)))
        expected = "Score %d of %d" % (right_first, number)
        score = session.find("the score column saying " + expected, name=expected)
        if number == 1 or tries == 1 and right_first == 1:
            session.dump("Question screen after the right answer")
        if number < 5:
            sr.press(session.find("the Next button", role="push button", name="Next"))
            sr.wait_for(lambda: not any((n.name or "").endswith(", right")
                                        for n in session.walk()),
                        "question %d to be drawn" % (number + 1))

    if not answered_wrong:
        raise sr.Failure("every answer was right first time: the wrong path went untested")
    sr.press(session.find("the Results button", role="push button", name="Results"))
    def results_text():
        texts = [sr.text_of(n) or "" for n in session.walk()
                 if n.getRoleName() == "label" and n.name == "Results"]
        return max(texts, key=len, default="") if any("\n" in t for t in texts) else None
    results_text = sr.wait_for(results_text, "the results text")
    print("Results:\n" + results_text)
    if "5" not in results_text:
        raise sr.Failure("the results do not count the five questions: %r" % results_text)
    session.dump("Results screen")


if __name__ == "__main__":
    sys.exit(sr.main(run))
