// A titled box of label and value pairs on a printed sheet: the title band in the brand
// colour with white text, the box bordered in the brand colour at low alpha.
import type { CSSProperties } from "react";
import { Dash, withAlpha } from "../../documents/sheet";

export interface InfoBoxItem {
  label: string;
  value: string | null | undefined;
}

export interface InfoBoxProps {
  title: string;
  items: readonly InfoBoxItem[];
  options: { brandColor: string; fontSize: number };
  style?: CSSProperties;
}

export function InfoBox({ title, items, options, style }: InfoBoxProps) {
  return (
    <div
      data-testid="info-box"
      style={{ border: `0.3mm solid ${withAlpha(options.brandColor, "66")}`, borderRadius: "1.5mm", overflow: "hidden", ...style }}
    >
      <div
        style={{
          background: options.brandColor,
          color: "#FFFFFF",
          fontWeight: 700,
          padding: "0.8mm 2mm",
          fontSize: `${options.fontSize}pt`,
        }}
      >
        {title}
      </div>
      <div
        style={{
          display: "grid",
          gridTemplateColumns: "auto 1fr",
          gap: "0.6mm 2mm",
          padding: "1.2mm 2mm",
          fontSize: `${options.fontSize}pt`,
        }}
      >
        {items.map((item) => (
          <div key={item.label} style={{ display: "contents" }}>
            <span style={{ color: "#4B5563" }}>{item.label}</span>
            <span style={{ fontWeight: 600 }}>{item.value ? item.value : <Dash />}</span>
          </div>
        ))}
      </div>
    </div>
  );
}
