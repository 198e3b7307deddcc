// Writes ../WorldMap.svg, the map of the great-circle pages, from Natural Earth
// (public domain) as packaged by the npm module world-atlas.
//
// To rerun (Node 18 or later), from this folder:
//   npm install
//   node make-world-map.mjs
// then commit the regenerated ../WorldMap.svg (node_modules stays out of git).
//
// The map is a plain latitude/longitude grid, because the pages turn a pixel
// into a position by simple scaling: 180°W..180°E spans x 0..1200 and
// 70°N..70°S spans y 0..600. Land beyond ±70° is clipped off here, since the
// SVG subset Qt renders has no clip paths.
//
// Lines keep one pixel width whatever the zoom (non-scaling strokes): crisp
// at 600 px wide and at 4800 px, and Qt draws such thin lines on its fast
// path; outlines that grew with the zoom took seconds at 4800 px.

import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { feature, mesh } from 'topojson-client';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const atlas = (name) => JSON.parse(readFileSync(require.resolve(`world-atlas/${name}`), 'utf8'));

const WIDTH = 1200;
const HEIGHT = 600;
const TOP_LAT = 70;
const LAT_SPAN = 140;
const GRATICULE_STEP = 15;

const COLOURS = {
  ocean: '#a9cfe8',
  land: '#f1e9cf',
  coast: '#7f9db3',
  border: '#a08f72',
  graticule: '#4f7591',
};

const project = ([lon, lat]) => [((lon + 180) / 360) * WIDTH, ((TOP_LAT - lat) / LAT_SPAN) * HEIGHT];

// One decimal is 0.03° of longitude: finer than a pixel even at the largest
// zoom (4800 px wide), and keeps the file small.
const fmt = (v) => {
  const s = (Math.round(v * 10) / 10).toFixed(1);
  return s.endsWith('.0') ? s.slice(0, -2) : s;
};

// A few shapes cross the 180° meridian (eastern Siberia, Fiji, Antarctica):
// their longitudes jump by 360° there. Unwrapping makes each outline
// continuous; a copy shifted by a full turn then supplies the part that
// shows at the other edge of the map.
function unwrap(points) {
  const out = [];
  let shift = 0;
  for (let i = 0; i < points.length; i++) {
    const [lon, lat] = points[i];
    if (i > 0) {
      const step = lon + shift - out[i - 1][0];
      if (step > 180) shift -= 360;
      else if (step < -180) shift += 360;
    }
    out.push([lon + shift, lat]);
  }
  return out;
}

const TURNS = [-360, 0, 360];
const shifted = (points, by) => points.map(([lon, lat]) => [lon + by, lat]);

// Sutherland-Hodgman against the map rectangle. Its stray edges run along the
// frame, which is harmless for a fill that has no stroke.
function clipRing(ring) {
  const clipEdge = (points, inside, cross) => {
    const out = [];
    for (let i = 0; i < points.length; i++) {
      const cur = points[i];
      const prev = points[(i + points.length - 1) % points.length];
      if (inside(cur)) {
        if (!inside(prev)) out.push(cross(prev, cur));
        out.push(cur);
      } else if (inside(prev)) {
        out.push(cross(prev, cur));
      }
    }
    return out;
  };
  const atY = (yEdge) => (a, b) => [a[0] + ((b[0] - a[0]) * (yEdge - a[1])) / (b[1] - a[1]), yEdge];
  const atX = (xEdge) => (a, b) => [xEdge, a[1] + ((b[1] - a[1]) * (xEdge - a[0])) / (b[0] - a[0])];
  let pts = clipEdge(ring, (p) => p[1] >= 0, atY(0));
  pts = clipEdge(pts, (p) => p[1] <= HEIGHT, atY(HEIGHT));
  pts = clipEdge(pts, (p) => p[0] >= 0, atX(0));
  pts = clipEdge(pts, (p) => p[0] <= WIDTH, atX(WIDTH));
  return pts;
}

// Liang-Barsky for one segment: the part inside the map rectangle, or null.
function clipSegment(a, b) {
  const dx = b[0] - a[0];
  const dy = b[1] - a[1];
  let t0 = 0;
  let t1 = 1;
  const checks = [
    [-dx, a[0]],
    [dx, WIDTH - a[0]],
    [-dy, a[1]],
    [dy, HEIGHT - a[1]],
  ];
  for (const [p, q] of checks) {
    if (p === 0) {
      if (q < 0) return null;
    } else {
      const r = q / p;
      if (p < 0) t0 = Math.max(t0, r);
      else t1 = Math.min(t1, r);
    }
  }
  if (t0 > t1) return null;
  return [
    [a[0] + t0 * dx, a[1] + t0 * dy],
    [a[0] + t1 * dx, a[1] + t1 * dy],
  ];
}

// Splits an open line into its pieces inside the map rectangle.
function clipLine(line) {
  const pieces = [];
  let current = [];
  for (let i = 1; i < line.length; i++) {
    const seg = clipSegment(line[i - 1], line[i]);
    if (!seg) {
      if (current.length > 1) pieces.push(current);
      current = [];
      continue;
    }
    const last = current[current.length - 1];
    if (!last || last[0] !== seg[0][0] || last[1] !== seg[0][1]) {
      if (current.length > 1) pieces.push(current);
      current = [seg[0]];
    }
    current.push(seg[1]);
  }
  if (current.length > 1) pieces.push(current);
  return pieces;
}

// Path data with relative moves after the first point, dropping points that
// round onto their predecessor.
function pathData(points, close) {
  const rounded = points.map(([x, y]) => [Math.round(x * 10), Math.round(y * 10)]);
  const kept = rounded.filter((p, i) => i === 0 || p[0] !== rounded[i - 1][0] || p[1] !== rounded[i - 1][1]);
  if (kept.length < (close ? 3 : 2)) return '';
  let d = `M${fmt(kept[0][0] / 10)} ${fmt(kept[0][1] / 10)}l`;
  const steps = [];
  for (let i = 1; i < kept.length; i++) {
    steps.push(`${fmt((kept[i][0] - kept[i - 1][0]) / 10)} ${fmt((kept[i][1] - kept[i - 1][1]) / 10)}`);
  }
  d += steps.join(' ').replace(/ -/g, '-');
  return close ? `${d}z` : d;
}

function polygonsOf(geometry) {
  if (geometry.type === 'Polygon') return [geometry.coordinates];
  if (geometry.type === 'MultiPolygon') return geometry.coordinates;
  return [];
}

// Qt's SVG reader refuses a path of more than 32767 elements as corrupt, so
// long outlines are spread over several paths, split between whole shapes.
const MAX_PATH_POINTS = 20000;

function chunked(pieces) {
  const chunks = [];
  let current = '';
  let points = 0;
  for (const piece of pieces) {
    const n = piece.match(/[\d.]+/g).length / 2;
    if (current && points + n > MAX_PATH_POINTS) {
      chunks.push(current);
      current = '';
      points = 0;
    }
    current += piece;
    points += n;
  }
  if (current) chunks.push(current);
  return chunks;
}

const paths = (chunks) => chunks.map((d) => `<path d="${d}"/>`).join('\n');

function landPath() {
  const topo = atlas('land-50m.json');
  const land = feature(topo, topo.objects.land);
  const geometries = land.type === 'FeatureCollection' ? land.features.map((f) => f.geometry) : [land.geometry];
  const shapes = [];
  for (const geometry of geometries) {
    for (const polygon of polygonsOf(geometry)) {
      // A shape keeps its holes in the same path, for the even-odd fill.
      const continuous = polygon.map(unwrap);
      for (const turn of TURNS) {
        const rings = continuous.map((ring) => pathData(clipRing(shifted(ring, turn).map(project)), true));
        if (rings[0]) shapes.push(rings.join(''));
      }
    }
  }
  return paths(chunked(shapes));
}

function linesPath(multiLine) {
  const parts = [];
  for (const line of multiLine.coordinates) {
    const continuous = unwrap(line);
    for (const turn of TURNS) {
      for (const piece of clipLine(shifted(continuous, turn).map(project))) {
        const d = pathData(piece, false);
        if (d) parts.push(d);
      }
    }
  }
  return paths(chunked(parts));
}

function coastPath() {
  const topo = atlas('land-50m.json');
  // Arcs used once are coastline; the outline along ±180° is shared by the
  // two halves of a split island and so drops out.
  return linesPath(mesh(topo, topo.objects.land, (a, b) => a === b));
}

function borderPath() {
  const topo = atlas('countries-50m.json');
  return linesPath(mesh(topo, topo.objects.countries, (a, b) => a !== b));
}

function graticulePath() {
  const parts = [];
  for (let lon = -180 + GRATICULE_STEP; lon < 180; lon += GRATICULE_STEP) {
    const [x] = project([lon, 0]);
    parts.push(`M${fmt(x)} 0V${HEIGHT}`);
  }
  for (let lat = TOP_LAT - 10; lat > -TOP_LAT; lat -= GRATICULE_STEP) {
    // 60, 45, ..., -60 lie on the 15° grid; the band edges are the frame.
    const l = Math.round(lat / GRATICULE_STEP) * GRATICULE_STEP;
    if (Math.abs(l) >= TOP_LAT) continue;
    const [, y] = project([0, l]);
    parts.push(`M0 ${fmt(y)}H${WIDTH}`);
  }
  return [...new Set(parts)].join('');
}

function equatorPath() {
  const [, y] = project([0, 0]);
  return `M0 ${fmt(y)}H${WIDTH}`;
}

const svg = `<?xml version="1.0" encoding="UTF-8"?>
<!-- World map, 180°W..180°E by 70°N..70°S in a plain latitude/longitude grid.
     Made from Natural Earth (public domain) data by tools/make-world-map.mjs; do not edit by hand. -->
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="${WIDTH}" height="${HEIGHT}" viewBox="0 0 ${WIDTH} ${HEIGHT}">
<rect x="0" y="0" width="${WIDTH}" height="${HEIGHT}" fill="${COLOURS.ocean}"/>
<g fill="${COLOURS.land}" fill-rule="evenodd" stroke="none">
${landPath()}
</g>
<g fill="none" stroke="${COLOURS.border}" stroke-width="0.6" stroke-linejoin="round" vector-effect="non-scaling-stroke">
${borderPath()}
</g>
<g fill="none" stroke="${COLOURS.coast}" stroke-width="0.9" stroke-linejoin="round" vector-effect="non-scaling-stroke">
${coastPath()}
</g>
<path fill="none" stroke="${COLOURS.graticule}" stroke-width="0.7" stroke-opacity="0.35" vector-effect="non-scaling-stroke" d="${graticulePath()}"/>
<path fill="none" stroke="${COLOURS.graticule}" stroke-width="1" stroke-opacity="0.5" vector-effect="non-scaling-stroke" d="${equatorPath()}"/>
<rect x="0.25" y="0.25" width="${WIDTH - 0.5}" height="${HEIGHT - 0.5}" fill="none" stroke="${COLOURS.graticule}" stroke-width="1" stroke-opacity="0.5" vector-effect="non-scaling-stroke"/>
</svg>
`;

const target = join(here, '..', 'WorldMap.svg');
writeFileSync(target, svg);
console.log(`wrote ${target} (${svg.length} bytes)`);
