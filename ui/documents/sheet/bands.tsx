// The drawn pieces of the designs: shaped bands stretched over the page's width, solid strips
// and rules, all in the brand colour.
import type { CSSProperties } from "react";

export interface ShapeLayer {
  d: string;
  opacity?: number;
}

/** A shape defined in a box 100 units wide, stretched over the full width at the given height. */
export function ShapeBand({
  color,
  box,
  heightMm,
  layers,
  style,
}: {
  color: string;
  box: { width: number; height: number };
  heightMm: number;
  layers: readonly ShapeLayer[];
  style?: CSSProperties;
}) {
  return (
    <svg
      aria-hidden
      viewBox={`0 0 ${box.width} ${box.height}`}
      preserveAspectRatio="none"
      style={{ display: "block", width: "100%", height: `${heightMm}mm`, ...style }}
    >
      {layers.map((layer) => (
        <path key={layer.d} d={layer.d} fill={color} fillOpacity={layer.opacity ?? 1} />
      ))}
    </svg>
  );
}

/** A stroked line shape (no fill) stretched the same way. */
export function ShapeStroke({
  color,
  box,
  heightMm,
  d,
  strokeWidth,
  opacity,
}: {
  color: string;
  box: { width: number; height: number };
  heightMm: number;
  d: string;
  strokeWidth: number;
  opacity: number;
}) {
  return (
    <svg
      aria-hidden
      viewBox={`0 0 ${box.width} ${box.height}`}
      preserveAspectRatio="none"
      style={{ display: "block", width: "100%", height: `${heightMm}mm` }}
    >
      <path d={d} fill="none" stroke={color} strokeWidth={strokeWidth} strokeOpacity={opacity} />
    </svg>
  );
}

/** A solid block of colour; `inset` keeps it off both sides. */
export function Strip({
  color,
  heightMm,
  opacity = 1,
  insetMm = 0,
  style,
}: {
  color: string;
  heightMm: number;
  opacity?: number;
  insetMm?: number;
  style?: CSSProperties;
}) {
  return (
    <div
      aria-hidden
      style={{ height: `${heightMm}mm`, marginLeft: `${insetMm}mm`, marginRight: `${insetMm}mm`, background: color, opacity, ...style }}
    />
  );
}
