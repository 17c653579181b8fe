// Vorna, the small robot that opens the page help.
import type { CSSProperties } from "react";

export interface VornaMascotProps {
  size?: number;
  accent?: string;
  mood?: "idle" | "happy";
  glow?: boolean;
  className?: string;
  style?: CSSProperties;
  title?: string;
}

const OUTLINE = "#0f172a";

export function VornaMascot({
  size = 56,
  accent = "var(--color-vornared, #ed2428)",
  mood = "idle",
  glow = false,
  className,
  style,
  title,
}: VornaMascotProps) {
  const happy = mood === "happy";
  const classes = ["mascot-art", glow && "mascot-glow", className].filter(Boolean).join(" ");
  return (
    // biome-ignore lint/a11y/noSvgWithoutTitle: decorative unless a title is given, which it then carries
    <svg
      viewBox="0 0 64 64"
      width={size}
      height={size}
      className={classes}
      style={{ ...style, ["--mascot-accent" as string]: accent }}
      role={title ? "img" : undefined}
      aria-hidden={title ? undefined : true}
      data-mood={mood}
    >
      {title && <title>{title}</title>}
      {happy && <circle cx="32" cy="6" r="6.5" fill={accent} opacity="0.22" />}
      <line x1="32" y1="14" x2="32" y2="8" stroke={OUTLINE} strokeWidth="2" strokeLinecap="round" />
      <circle cx="32" cy="6" r="3" fill={accent} stroke={OUTLINE} strokeWidth="1.2" />
      <g className="mascot-wave">
        <path d="M15 35 L8 27" stroke={OUTLINE} strokeWidth="2.5" strokeLinecap="round" />
        <circle cx="7" cy="25.5" r="3" fill={accent} stroke={OUTLINE} strokeWidth="1.2" />
      </g>
      <path d="M49 35 L55 42" stroke={OUTLINE} strokeWidth="2.5" strokeLinecap="round" />
      <circle cx="56" cy="43.5" r="3" fill={accent} stroke={OUTLINE} strokeWidth="1.2" />
      <path
        d="M14 19 Q14 14 19 14 H45 Q50 14 50 19 V52 L46 48 L42 52 L38 48 L34 52 L30 48 L26 52 L22 48 L18 52 L14 48 Z"
        fill="#ffffff"
        stroke={OUTLINE}
        strokeWidth="2"
        strokeLinejoin="round"
      />
      <g className="mascot-blink">
        <ellipse cx="25" cy="25.5" rx="2.6" ry="3.2" fill={OUTLINE} />
        <ellipse cx="39" cy="25.5" rx="2.6" ry="3.2" fill={OUTLINE} />
      </g>
      <circle cx="20.5" cy="31.5" r="3" fill={accent} opacity={happy ? 0.3 : 0.16} />
      <circle cx="43.5" cy="31.5" r="3" fill={accent} opacity={happy ? 0.3 : 0.16} />
      <path
        d={happy ? "M25 30.5 Q32 38.5 39 30.5" : "M27.5 31.5 Q32 35 36.5 31.5"}
        fill="none"
        stroke={OUTLINE}
        strokeWidth="2"
        strokeLinecap="round"
      />
      <circle cx="32" cy="41" r="4.8" fill={accent} opacity={happy ? 1 : 0.85} />
      <path
        d="M29.6 41 L31.4 42.9 L34.6 39.3"
        fill="none"
        stroke="#ffffff"
        strokeWidth="1.6"
        strokeLinecap="round"
        strokeLinejoin="round"
      />
    </svg>
  );
}
