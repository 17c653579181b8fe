// A titled box of label and value pairs on a printed sheet: the title band in the brand colour
// with white text, the box bordered in the brand colour at low alpha; empty values print the
// frame's dash, long values wrap inside the box.
import type { CSSProperties } from "react";
import { withAlpha } from "./colors";
import { Dash } from "./Dash";

export interface InfoBoxItem {
  label: string;
  value: string | null | undefined;
}

export interface InfoBoxProps {
  title: string;
  items: readonly InfoBoxItem[];
  brandColor: string;
  fontSize: number;
  /** The box's place in its row (flex or width). */
  style?: CSSProperties;
  testId?: string;
}

export function InfoBox({ title, items, brandColor, fontSize, style, testId }: InfoBoxProps) {
  const text: CSSProperties = { fontSize: `${fontSize}pt` };
  return (
    <div
      data-testid={testId ?? "info-box"}
      style={{
        minWidth: 0,
        border: `0.3mm solid ${withAlpha(brandColor, "66")}`,
        borderRadius: "1.5mm",
        overflow: "hidden",
        ...style,
      }}
    >
      <div style={{ ...text, background: brandColor, color: "#FFFFFF", fontWeight: 700, padding: "0.8mm 2mm" }}>{title}</div>
      <div style={{ ...text, display: "grid", gridTemplateColumns: "auto 1fr", gap: "0.6mm 2mm", padding: "1.2mm 2mm" }}>
        {items.map((item) => (
          <div key={item.label} style={{ display: "contents" }}>
            <span style={{ color: "#4B5563" }}>{item.label}</span>
            <span style={{ fontWeight: 600, overflowWrap: "anywhere" }}>{item.value ? item.value : <Dash />}</span>
          </div>
        ))}
      </div>
    </div>
  );
}
