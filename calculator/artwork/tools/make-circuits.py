#!/usr/bin/env python3
"""Writes Dovetone's circuit diagrams, graphs and small pictures into ../*.svg.

To rerun, from this folder:  python3 make-circuits.py
(Python 3.8 or later, standard library only), then commit the changed SVGs.

One drawing vocabulary for every circuit keeps them alike: box resistors,
two-plate capacitors, humped coils, a triangle op-amp with its - and + inputs
marked, three-bar grounds, filled dots at junctions and open circles at
terminals. Only what Qt's SVG Tiny renderer draws is used: presentation
attributes, path/line/circle/rect/polyline/text and transforms.
"""

import math
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent
# Qt's SVG reader takes font-family as one name, not a fallback list (a list
# ends in its default font), so one name: Arial, which fontconfig maps to its
# metric twin Liberation Sans where Arial itself is missing.
FONT = 'Arial'
INK = '#000000'
STROKE = 1.5


def num(v):
    s = f'{v:.2f}'.rstrip('0').rstrip('.')
    return '0' if s == '-0' else s


class Picture:
    def __init__(self, name, width, height, title, background='#ffffff'):
        self.name, self.width, self.height, self.title = name, width, height, title
        # White like a printed diagram, whatever colour the page's panel has.
        self.items = []
        if background:
            self.add(f'<rect x="0" y="0" width="{width}" height="{height}" fill="{background}" stroke="none"/>')

    def add(self, item):
        self.items.append(item)

    # --- wiring -------------------------------------------------------
    def wire(self, *pts):
        self.add('<polyline fill="none" points="%s"/>' % ' '.join(f'{num(x)},{num(y)}' for x, y in pts))

    def dot(self, x, y):
        self.add(f'<circle cx="{num(x)}" cy="{num(y)}" r="2.4" fill="{INK}" stroke="none"/>')

    def terminal(self, x, y):
        self.add(f'<circle cx="{num(x)}" cy="{num(y)}" r="2.8" fill="#ffffff"/>')

    def ports(self, left, right, top, bottom):
        """The input pair of terminals at x = left and the output pair at right."""
        for x in (left, right):
            self.terminal(x, top)
            self.terminal(x, bottom)

    def text(self, x, y, s, size=12, anchor='start', weight=None, style=None, fill=INK):
        extra = ''
        if weight:
            extra += f' font-weight="{weight}"'
        if style:
            extra += f' font-style="{style}"'
        s = s.replace('&', '&amp;').replace('<', '&lt;')
        self.add(f'<text x="{num(x)}" y="{num(y)}" font-family="{FONT}" font-size="{num(size)}" '
                 f'text-anchor="{anchor}" fill="{fill}" stroke="none"{extra}>{s}</text>')

    def ground(self, x, y):
        """A ground symbol hanging from (x, y)."""
        self.add(f'<path fill="none" d="M{num(x)} {num(y)}v6m-8 0h16m-11.5 4h7"/>')
        self.add(f'<path fill="none" d="M{num(x - 1.5)} {num(y + 14)}h3"/>')

    # --- two-terminal parts between two points on one axis -------------
    def _part(self, a, b, body, length):
        """Draws leads from a and b to a centred body of the given length.
        body() returns path/elements drawn along +x from 0 to length."""
        (x1, y1), (x2, y2) = a, b
        total = math.hypot(x2 - x1, y2 - y1)
        angle = math.degrees(math.atan2(y2 - y1, x2 - x1))
        lead = (total - length) / 2
        self.add(f'<g transform="translate({num(x1)},{num(y1)}) rotate({num(angle)})">'
                 f'<path fill="none" d="M0 0h{num(lead)}M{num(lead + length)} 0H{num(total)}"/>'
                 f'<g transform="translate({num(lead)},0)">{body}</g></g>')

    def resistor(self, a, b):
        self._part(a, b, '<rect x="0" y="-4.5" width="26" height="9" fill="#ffffff"/>', 26)

    def capacitor(self, a, b):
        self._part(a, b, '<path fill="none" d="M0 0h2.5M2.5 -9v18M8.5 -9v18M8.5 0h2.5"/>', 11)

    def inductor(self, a, b):
        humps = 'M0 0' + 'a4.5 4.5 0 0 1 9 0' * 4
        self._part(a, b, f'<path fill="none" d="{humps}"/>', 36)

    def zener(self, a, b):
        # Anode at a, cathode at b: current flows a -> b when forward biased.
        self._part(a, b, '<path fill="#ffffff" d="M0 -7L12 0L0 7Z"/>'
                         '<path fill="none" d="M9 -9.5L12 -7V7L15 9.5"/>', 12)

    # --- the op-amp ----------------------------------------------------
    def opamp(self, x, cy, plus_on_top=False, w=48, h=60):
        """Triangle with its inputs at (x, cy -/+ 15) and output at (x + w, cy).
        Returns (minus, plus, out)."""
        self.add(f'<path fill="#ffffff" d="M{num(x)} {num(cy - h / 2)}L{num(x + w)} {num(cy)}'
                 f'L{num(x)} {num(cy + h / 2)}Z"/>')
        top, bottom = (x, cy - 15), (x, cy + 15)
        minus, plus = (bottom, top) if plus_on_top else (top, bottom)
        # The signs, drawn as strokes so that they match the line weight.
        sx = x + 7
        self.add(f'<path fill="none" stroke-width="1.2" d="M{num(sx - 3.5)} {num(minus[1])}h7'
                 f'M{num(sx - 3.5)} {num(plus[1])}h7M{num(sx)} {num(plus[1] - 3.5)}v7"/>')
        return minus, plus, (x + w, cy)

    def svg(self):
        body = '\n'.join(self.items)
        return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<!-- {self.title}. Made by tools/make-circuits.py; edit the script, not this file. -->\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}">\n'
                f'<g fill="none" stroke="{INK}" stroke-width="{STROKE}" stroke-linecap="round" '
                f'stroke-linejoin="round">\n{body}\n</g>\n</svg>\n')

    def write(self):
        (OUT / f'{self.name}.svg').write_text(self.svg(), encoding='utf-8')


# --- op-amp amplifiers ----------------------------------------------------

def input_resistor(p, y, source, source_y, name, end_x):
    """A source terminal at the left feeding a resistor that ends at end_x."""
    p.terminal(18, y)
    p.text(12, source_y, source, 12)
    p.resistor((21, y), (end_x, y))
    p.text((21 + end_x) / 2, y - 10, name, 12, 'middle')


def feedback_and_output(p, node, rf_y, out, out_label_y):
    """Rf from the node at the - input round to the output, and the output
    terminal; the feedback passes above or below by the sign of rf_y - node."""
    x, y = node
    p.dot(x, y)
    p.wire((x, y), (x, rf_y))
    p.resistor((x, rf_y), (195, rf_y))
    p.text(150, rf_y - 10, 'Rf', 12, 'middle')
    p.wire((195, rf_y), (195, out[1]))
    p.dot(195, out[1])
    p.wire(out, (219, out[1]))
    p.terminal(222, out[1])
    p.text(232, out_label_y, 'V out', 12, 'end')


def op_amp_inverting():
    p = Picture('OpAmpInverting', 240, 160, 'Inverting op-amp amplifier')
    minus, plus, out = p.opamp(125, 95)
    input_resistor(p, 80, 'V in', 68, 'Ra', 95)
    p.wire((95, 80), minus)
    feedback_and_output(p, (105, 80), 35, out, 115)
    p.wire(plus, (112, 110), (112, 122))
    p.ground(112, 122)
    p.write()


def op_amp_non_inverting():
    p = Picture('OpAmpNonInverting', 240, 160, 'Non-inverting op-amp amplifier')
    minus, plus, out = p.opamp(125, 65, plus_on_top=True)
    p.terminal(18, 50)
    p.text(12, 38, 'V in', 12)
    p.wire((21, 50), plus)
    p.wire(minus, (100, 80))
    feedback_and_output(p, (100, 80), 118, out, 53)
    p.wire((100, 80), (62, 80))
    p.resistor((62, 80), (62, 132))
    p.text(52, 110, 'Ra', 12, 'end')
    p.ground(62, 132)
    p.write()


def op_amp_differential():
    p = Picture('OpAmpDifferential', 240, 160, 'Differential op-amp amplifier')
    minus, plus, out = p.opamp(125, 75)
    input_resistor(p, 60, 'V1', 48, 'Ra', 90)
    p.wire((90, 60), minus)
    feedback_and_output(p, (105, 60), 25, out, 95)
    input_resistor(p, 90, 'V2', 108, 'Rb', 90)
    p.wire((90, 90), plus)
    p.dot(105, 90)
    p.resistor((105, 90), (105, 136))
    p.text(115, 117, 'Rc', 12)
    p.ground(105, 136)
    p.write()


# --- multiple-feedback audio filters --------------------------------------

def audio_filter(name, title, first, series, shunt, outer, inner):
    """One layout for the three filters. Each part is (kind, label): first
    from the input to the junction, series from the junction to the - input,
    shunt from the junction to ground, outer from the output to the junction,
    inner from the output to the - input."""
    p = Picture(name, 260, 170, title)
    draw = {'R': p.resistor, 'C': p.capacitor}
    minus, plus, out = p.opamp(172, 110, w=44, h=56)
    jx, nx, ox, y = 88, 152, 232, minus[1]
    p.terminal(12, y)
    p.text(6, y - 14, 'V in', 12)
    draw[first[0]]((15, y), (jx, y))
    p.text((15 + jx) / 2, y - 14, first[1], 12, 'middle')
    p.dot(jx, y)
    draw[series[0]]((jx, y), (nx, y))
    p.text((jx + nx) / 2, y - 14, series[1], 12, 'middle')
    p.dot(nx, y)
    p.wire((nx, y), minus)
    draw[shunt[0]]((jx, y), (jx, 146))
    p.text(jx + 10, 128, shunt[1], 12)
    p.ground(jx, 146)
    # Outer feedback over the top, inner one below it.
    p.wire((jx, y), (jx, 28))
    draw[outer[0]]((jx, 28), (ox, 28))
    p.text((jx + ox) / 2, 16, outer[1], 12, 'middle')
    p.wire((nx, y), (nx, 62))
    draw[inner[0]]((nx, 62), (ox, 62))
    p.text((nx + ox) / 2, 50, inner[1], 12, 'middle')
    p.wire((ox, 28), (ox, out[1]))
    p.dot(ox, 62)
    p.dot(ox, out[1])
    p.wire(out, (248, out[1]))
    p.terminal(251, out[1])
    p.text(256, out[1] + 24, 'V out', 12, 'end')
    p.wire(plus, (162, plus[1]), (162, 134))
    p.ground(162, 134)
    p.write()


def audio_filters():
    audio_filter('AudioHighPass', 'Multiple-feedback high-pass filter',
                 ('C', 'C2'), ('C', 'C3'), ('R', 'R2'), ('C', 'C1'), ('R', 'R1'))
    audio_filter('AudioLowPass', 'Multiple-feedback low-pass filter',
                 ('R', 'R1'), ('R', 'R3'), ('C', 'C1'), ('R', 'R2'), ('C', 'C2'))
    audio_filter('AudioBandPass', 'Multiple-feedback band-pass filter',
                 ('R', 'R1'), ('C', 'C2'), ('R', 'R2'), ('C', 'C1'), ('R', 'R3'))


# --- attenuators -------------------------------------------------------------

def attenuator_frame(p, top, bottom):
    """Terminals, the side names and the ground rail shared by both pads."""
    p.ports(20, 220, top, bottom)
    p.text(10, top - 14, 'Antenna', 11)
    p.text(230, top - 14, 'Receiver', 11, 'end')
    p.text(10, bottom + 20, 'In', 11)
    p.text(230, bottom + 20, 'Out', 11, 'end')
    p.wire((23, bottom), (217, bottom))
    p.dot(120, bottom)
    p.ground(120, bottom)


def attenuator_pi():
    p = Picture('AttenuatorPi', 240, 150, 'Pi attenuator pad')
    top, bottom = 45, 112
    attenuator_frame(p, top, bottom)
    p.wire((23, top), (70, top))
    p.resistor((70, top), (170, top))
    p.text(120, top - 12, 'R2', 12, 'middle')
    p.wire((170, top), (217, top))
    for x in (70, 170):
        p.dot(x, top)
        p.dot(x, bottom)
        p.resistor((x, top), (x, bottom))
        p.text(x + 10, (top + bottom) / 2 + 4, 'R1', 12)
    p.write()


def attenuator_t():
    p = Picture('AttenuatorT', 240, 150, 'T attenuator pad')
    top, bottom = 45, 112
    attenuator_frame(p, top, bottom)
    p.resistor((23, top), (120, top))
    # Below the arms, clear of the side names above the terminals.
    p.text(71, top + 20, 'R1', 12, 'middle')
    p.resistor((120, top), (217, top))
    p.text(169, top + 20, 'R1', 12, 'middle')
    p.dot(120, top)
    p.resistor((120, top), (120, bottom))
    p.text(130, (top + bottom) / 2 + 4, 'R2', 12)
    p.write()


def attenuators_in_series():
    p = Picture('AttenuatorsInSeries', 200, 110, 'Attenuators in series')
    top, bottom = 38, 62
    p.ports(8, 192, top, bottom)
    boxes = [(22, 'dB1'), (81, 'dB2'), (140, 'dB3')]
    edges = [11] + [x for x, _ in boxes for x in (x, x + 38)] + [189]
    for i in range(0, len(edges), 2):
        p.wire((edges[i], top), (edges[i + 1], top))
        p.wire((edges[i], bottom), (edges[i + 1], bottom))
    for x, label in boxes:
        p.add(f'<rect x="{x}" y="{top - 12}" width="38" height="{bottom - top + 24}" fill="#ffffff"/>')
        p.text(x + 19, (top + bottom) / 2 + 4.5, label, 12, 'middle')
    p.text(100, 100, 'Total = dB1 + dB2 + dB3', 11, 'middle')
    p.write()


# --- HF filters, traps and resonance -----------------------------------------

def hf_ladder():
    p = Picture('HfLadder', 320, 120, 'HF low-pass ladder filter')
    top, bottom = 32, 92
    p.ports(14, 306, top, bottom)
    p.text(8, (top + bottom) / 2 + 4, 'R in', 12)
    p.text(312, (top + bottom) / 2 + 4, 'R out', 12, 'end')
    shunts = [(75, 'Ca'), (160, 'Cb'), (245, 'Cc')]
    p.wire((17, top), (75, top))
    p.wire((245, top), (303, top))
    p.wire((17, bottom), (303, bottom))
    for (x1, _), (x2, _), label in zip(shunts, shunts[1:], ('La', 'Lb')):
        p.inductor((x1, top), (x2, top))
        p.text((x1 + x2) / 2, top - 10, label, 12, 'middle')
    for x, label in shunts:
        p.dot(x, top)
        p.dot(x, bottom)
        p.capacitor((x, top), (x, bottom))
        p.text(x + 12, (top + bottom) / 2 + 4, label, 12)
    p.ground(160, bottom)
    p.write()


def hf_trap():
    p = Picture('HfTrap', 160, 120, 'HF trap: L and C in parallel')
    y, upper, lower, left, right = 60, 30, 90, 40, 120
    p.terminal(12, y)
    p.terminal(148, y)
    p.wire((15, y), (left, y))
    p.wire((right, y), (145, y))
    p.dot(left, y)
    p.dot(right, y)
    p.wire((left, upper), (left, lower))
    p.wire((right, upper), (right, lower))
    p.inductor((left, upper), (right, upper))
    p.text(80, upper - 11, 'L', 13, 'middle')
    p.capacitor((left, lower), (right, lower))
    p.text(80, lower + 24, 'C', 13, 'middle')
    p.write()


def resonance_circuit():
    p = Picture('ResonanceCircuit', 220, 150, 'Parallel tuned circuit with the coil resistance')
    top, bottom = 30, 120
    p.terminal(20, top)
    p.terminal(20, bottom)
    p.wire((23, top), (170, top))
    p.wire((23, bottom), (170, bottom))
    branches = [(70, p.inductor, 'L'), (120, p.capacitor, 'C'), (170, p.resistor, 'R')]
    for x, part, label in branches:
        part((x, top), (x, bottom))
        p.text(x + 14, (top + bottom) / 2 + 5, label, 13)
    for x in (70, 120):
        p.dot(x, top)
        p.dot(x, bottom)
    p.write()


# --- timer and regulator -------------------------------------------------------

def timer_555():
    p = Picture('Timer555', 240, 170, '555 timer as a monostable')
    rail, left, right, top, bottom = 18, 92, 182, 42, 128
    p.add(f'<rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" fill="#ffffff"/>')
    p.text(140, 108, '555', 15, 'middle', 'bold')

    def pin(number, name, x1, y1, x2, y2, name_at, num_at, anchor='start'):
        p.wire((x1, y1), (x2, y2))
        p.text(*name_at, name, 8, anchor)
        p.text(*num_at, str(number), 8, 'middle')

    p.wire((55, rail), (205, rail))
    p.terminal(208, rail)
    p.text(214, rail + 4, '+Vcc', 11)
    pin(8, 'VCC', 165, rail, 165, top, (165, top + 11), (171, top - 4), 'middle')
    pin(4, 'RESET', 115, rail, 115, top, (115, top + 11), (121, top - 4), 'middle')
    p.dot(165, rail)
    p.dot(115, rail)
    pin(7, 'DISCH', 55, 62, left, 62, (left + 3, 65), (left - 6, 58))
    pin(6, 'THRES', 55, 88, left, 88, (left + 3, 91), (left - 6, 84))
    p.resistor((55, rail), (55, 62))
    p.text(45, 44, 'R1', 12, 'end')
    p.dot(55, 62)
    p.wire((55, 62), (55, 88))
    p.dot(55, 88)
    p.capacitor((55, 88), (55, 138))
    p.text(43, 117, 'C1', 12, 'end')
    p.ground(55, 138)
    pin(3, 'OUT', right, 75, 214, 75, (right - 3, 78), (right + 6, 71), 'end')
    p.terminal(217, 75)
    p.text(232, 93, 'Output', 11, 'end')
    pin(2, 'TRIG', 112, bottom, 112, 153, (112, bottom - 5), (118, bottom + 10), 'middle')
    p.terminal(112, 156)
    p.text(104, 160, 'Trigger', 11, 'end')
    pin(1, 'GND', 165, bottom, 165, 142, (165, bottom - 5), (171, bottom + 10), 'middle')
    p.ground(165, 142)
    p.write()


def zener_regulator():
    p = Picture('ZenerRegulator', 240, 150, 'Zener shunt regulator')
    top, bottom, node = 45, 118, 125
    p.ports(18, 222, top, bottom)
    p.text(10, top - 14, 'V in', 12)
    p.text(230, top - 14, 'V out', 12, 'end')
    p.resistor((21, top), (node, top))
    p.text(73, top - 12, 'R', 12, 'middle')
    p.wire((node, top), (219, top))
    p.dot(node, top)
    p.zener((node, bottom), (node, top))
    p.text(node + 14, (top + bottom) / 2 + 4, 'ZD', 12)
    p.wire((21, bottom), (219, bottom))
    p.dot(node, bottom)
    p.ground(node, bottom)
    # Load current: an arrow along the output lead.
    ay = top + 14
    p.add(f'<path fill="none" d="M160 {ay}h36"/>')
    p.add(f'<path fill="{INK}" stroke="none" d="M202 {ay}l-8 -4v8z"/>')
    p.text(181, ay + 16, 'I load', 11, 'middle')
    p.write()


# --- graphs and pictures -------------------------------------------------------

def dashed(p, d, width=0.8):
    p.add(f'<path fill="none" stroke-width="{width}" stroke-dasharray="3,2" d="{d}"/>')


def arrow_head(p, x, y, angle, size=6):
    """A filled arrow head with its tip at (x, y), pointing at angle degrees."""
    p.add(f'<path fill="{INK}" stroke="none" transform="translate({num(x)},{num(y)}) rotate({num(angle)})" '
          f'd="M0 0L{num(-size)} {num(-size * 0.45)}V{num(size * 0.45)}Z"/>')


def resonance_graph():
    # The page lays the frequency-axis label over the bottom 18 units.
    p = Picture('ResonanceGraph', 220, 150, 'Resonance curve with its 3 dB bandwidth')
    x0, base, peak, centre, half = 34, 126, 36, 124, 25
    amplitude = base - peak
    p.wire((x0, base), (x0, 10))
    arrow_head(p, x0, 6, -90)
    p.wire((x0, base), (208, base))
    arrow_head(p, 212, base, 0)

    def y_at(x):
        return base - amplitude / math.sqrt(1 + ((x - centre) / half) ** 2)

    xs = [40 + i for i in range(0, 169)]
    points = ' '.join(f'{num(x)},{num(y_at(x))}' for x in xs)
    p.add(f'<polyline fill="none" stroke="#1d4f91" stroke-width="1.8" points="{points}"/>')
    level = base - amplitude * math.sqrt(0.5)
    lo, hi = centre - half, centre + half
    dashed(p, f'M{x0} {peak}H{centre}M{x0} {num(level)}H{lo}')
    dashed(p, f'M{centre} {peak}V{base}M{lo} {num(level)}V{base}M{hi} {num(level)}V{base}')
    for y, label in ((peak, '1.0'), (level, '0.7')):
        p.wire((x0 - 4, y), (x0, y))
        p.text(x0 - 7, y + 4, label, 10, 'end')
    # The 3 dB bandwidth between the half-power points.
    p.wire((lo + 5, level), (hi - 5, level))
    arrow_head(p, lo, level, 180, 5)
    arrow_head(p, hi, level, 0, 5)
    p.text(hi + 14, level - 4, '3 dB', 10)
    p.text(hi + 14, level + 8, 'bandwidth', 10)
    p.text(lo - 3, base - 4, 'F\u2212', 10, 'end')
    p.text(centre + 3, base - 4, 'F', 10)
    p.text(hi + 3, base - 4, 'F+', 10)
    p.text(122, 16, 'Theoretical no-load bandwidth', 10, 'middle', style='italic')
    p.write()


def tangent_point(px, py, cx, cy, r, right=True):
    """The point where a line from (px, py) touches the circle (cx, cy, r)."""
    dx, dy = px - cx, py - cy
    d = math.hypot(dx, dy)
    base = math.atan2(dy, dx)
    turn = math.acos(r / d)
    angles = (base + turn, base - turn)
    pts = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in angles]
    return max(pts) if right else min(pts)


def radio_horizon():
    p = Picture('RadioHorizon', 260, 170, 'Antenna height and distance to the radio horizon')
    cx, cy, r = 130, 390, 260
    mast_x = 44
    ground_y = cy - math.sqrt(r * r - (mast_x - cx) ** 2)
    top_y = 72
    edge = cy - math.sqrt(r * r - cx * cx)
    p.add(f'<path fill="#cfe3f3" stroke="none" d="M0 170V{num(edge)}A{r} {r} 0 0 1 260 {num(edge)}V170Z"/>')
    p.add(f'<path fill="none" d="M0 {num(edge)}A{r} {r} 0 0 1 260 {num(edge)}"/>')
    p.text(130, 158, 'Earth (sea level)', 10, 'middle', fill='#3d5f7a')
    # The mast with a small dipole on top.
    p.add(f'<path fill="none" stroke-width="2.2" d="M{mast_x} {num(ground_y)}V{top_y}"/>')
    p.add(f'<path fill="none" d="M{mast_x - 8} {top_y}h16M{mast_x - 6} {num(ground_y)}l6 -8l6 8"/>')
    tx, ty = tangent_point(mast_x, top_y, cx, cy, r)
    p.add(f'<path fill="none" stroke="#b3261e" stroke-width="1.6" d="M{mast_x} {top_y}L{num(tx)} {num(ty)}"/>')
    ux, uy = (tx - mast_x), (ty - top_y)
    n = math.hypot(ux, uy)
    dashed(p, f'M{num(tx)} {num(ty)}l{num(ux / n * 30)} {num(uy / n * 30)}')
    p.dot(tx, ty)
    p.text(tx, ty + 17, 'horizon', 10, 'middle')
    mx, my = (mast_x + tx) / 2, (top_y + ty) / 2
    p.text(mx + 4, my - 6, 'd', 13, 'middle', 'bold', fill='#b3261e')
    # Height: a dimension arrow beside the mast.
    ax = mast_x - 16
    p.wire((ax, top_y + 5), (ax, ground_y - 5))
    arrow_head(p, ax, top_y, -90, 5)
    arrow_head(p, ax, ground_y, 90, 5)
    p.add(f'<path fill="none" stroke-width="0.8" d="M{ax - 4} {top_y}h{mast_x - ax - 4}"/>')
    p.text(ax - 5, (top_y + ground_y) / 2 + 5, 'h', 13, 'end', 'bold')
    p.text(74, 22, 'h = antenna height above sea level', 10.5)
    p.text(74, 38, 'd = distance to the radio horizon', 10.5)
    p.write()


def satellite_globe():
    """The page puts two labels at the anchors: each label's left edge and top
    go to its anchor rectangle's left edge and top."""
    p = Picture('SatelliteGlobe', 220, 200, 'Satellite, maximum slant height and map range')
    cx, cy, r = 72, 140, 56
    sx, sy = cx, 24
    p.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#d6e9f7"/>')
    for rx in (22, 42):
        p.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{r}" fill="none" stroke="#7d9bb3" stroke-width="0.6"/>')
    for dy, rx in ((0, r), (-28, r * math.sqrt(0.75)), (28, r * math.sqrt(0.75))):
        p.add(f'<ellipse cx="{cx}" cy="{cy + dy}" rx="{num(rx)}" ry="{num(rx * 0.22)}" fill="none" '
              f'stroke="#7d9bb3" stroke-width="0.6"/>')
    p.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none"/>')
    tx, ty = tangent_point(sx, sy, cx, cy, r)
    lx, ly = tangent_point(sx, sy, cx, cy, r, right=False)
    dashed(p, f'M{sx} {sy}L{num(lx)} {num(ly)}M{sx} {sy}V{cy - r}')
    p.dot(lx, ly)
    # Maximum slant height: the line of sight to the edge of visibility.
    p.add(f'<path fill="none" stroke="#b3261e" stroke-width="2" d="M{sx} {sy}L{num(tx)} {num(ty)}"/>')
    # Maximum map range: the ground track out to that edge.
    p.add(f'<path fill="none" stroke="#d27700" stroke-width="3" d="M{cx} {cy - r}'
          f'A{r} {r} 0 0 1 {num(tx)} {num(ty)}"/>')
    p.dot(tx, ty)
    # The satellite: a body with two solar panels.
    p.add(f'<g transform="translate({sx},{sy})" stroke-width="1">'
          f'<rect x="-4" y="-4" width="8" height="8" fill="#404a57"/>'
          f'<rect x="-17" y="-3" width="11" height="6" fill="#2f62a8"/>'
          f'<rect x="6" y="-3" width="11" height="6" fill="#2f62a8"/>'
          f'<path fill="none" d="M-6 0h2M4 0h2"/></g>')
    # Captions, leaders and the anchors for the page's value labels.
    slant_x, slant_y = 112, 46
    k = (slant_y + 8 - sy) / (ty - sy)
    p.add(f'<path fill="none" stroke-width="0.8" d="M{slant_x - 3} {slant_y - 3}'
          f'L{num(sx + k * (tx - sx) + 3)} {num(slant_y + 8)}"/>')
    p.text(slant_x, slant_y, 'Max. slant height', 10, fill='#b3261e')
    p.add(f'<rect id="anchor-slant" x="{slant_x}" y="{slant_y + 4}" width="96" height="14" '
          f'fill="none" stroke="none"/>')
    range_x, range_y = 134, 122
    p.add(f'<path fill="none" stroke-width="0.8" d="M{range_x - 3} {range_y - 5}L{num(tx + 4)} {num(ty + 3)}"/>')
    p.text(range_x, range_y, 'Max. map range', 10, fill='#a35c00')
    p.add(f'<rect id="anchor-range" x="{range_x}" y="{range_y + 4}" width="80" height="14" '
          f'fill="none" stroke="none"/>')
    p.write()


def marker_pin():
    # The tip is the marked point: bottom centre, (9, 17).
    p = Picture('MarkerPin', 18, 17, 'Map marker pin', background=None)
    p.add('<path fill="#d42a2a" stroke="#6e1010" stroke-width="0.9" '
          'd="M9 16.4L4.5 9.2A5.3 5.3 0 1 1 13.5 9.2Z"/>')
    p.add('<circle cx="9" cy="6.2" r="1.9" fill="#ffffff" stroke="none"/>')
    p.write()


def dovetone_title():
    p = Picture('DovetoneTitle', 360, 220, 'Dovetone title picture', background=None)
    p.add('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
          '<stop offset="0" stop-color="#0b2f57"/><stop offset="1" stop-color="#2a74b5"/>'
          '</linearGradient></defs>')
    p.add('<rect x="0" y="0" width="360" height="220" fill="url(#sky)" stroke="none"/>')
    # Waves running out from the mast on both sides.
    mx, my = 70, 84
    for i, radius in enumerate((16, 28, 40)):
        opacity = num(0.9 - 0.22 * i)
        for sweep_sign in (1, -1):
            a = math.radians(40)
            x1 = mx + sweep_sign * radius * math.cos(a)
            y1 = my - radius * math.sin(a)
            y2 = my + radius * math.sin(a)
            sweep = 1 if sweep_sign == 1 else 0
            p.add(f'<path fill="none" stroke="#bfe3ff" stroke-width="2.2" stroke-opacity="{opacity}" '
                  f'd="M{num(x1)} {num(y1)}A{radius} {radius} 0 0 {sweep} {num(x1)} {num(y2)}"/>')
    # A lattice mast.
    p.add(f'<g stroke="#ffffff" stroke-width="2"><path fill="none" d="M{mx} {my}L{mx - 18} 176M{mx} {my}L{mx + 18} 176'
          f'M{mx - 14} 160L{mx + 9} 136L{mx - 6} 112L{mx} {my + 12}M{mx + 14} 160L{mx - 9} 136L{mx + 6} 112"/>'
          f'<circle cx="{mx}" cy="{my}" r="4" fill="#ffd166" stroke="none"/></g>')
    # A dove gliding above the waves.
    p.add('<path fill="#ffffff" stroke="none" transform="translate(104,42)" '
          'd="M0 12C8 10 14 11 20 14C24 6 31 0 42 -2C36 4 32 10 30 16C36 16 42 18 46 22'
          'C38 22 32 22 27 25C20 29 10 27 4 20L-6 22L0 16Z"/>')
    p.text(224, 112, 'Dovetone', 46, 'middle', 'bold', fill='#ffffff')
    p.add('<path fill="none" stroke="#ffd166" stroke-width="2" d="M136 128H312"/>')
    p.text(224, 154, 'Radio calculator', 20, 'middle', fill='#d9eeff')
    # A quiet sine along the foot.
    wave = 'M0 200' + ''.join(f'q7.5 -8 15 0t15 0' for _ in range(12))
    p.add(f'<path fill="none" stroke="#bfe3ff" stroke-width="1.5" stroke-opacity="0.45" d="{wave}"/>')
    p.write()


if __name__ == '__main__':
    op_amp_inverting()
    op_amp_non_inverting()
    op_amp_differential()
    audio_filters()
    attenuator_pi()
    attenuator_t()
    attenuators_in_series()
    hf_ladder()
    hf_trap()
    resonance_circuit()
    timer_555()
    zener_regulator()
    resonance_graph()
    radio_horizon()
    satellite_globe()
    marker_pin()
    dovetone_title()
