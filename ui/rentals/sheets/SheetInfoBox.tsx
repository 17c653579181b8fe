// A titled box of label and value pairs on a rental sheet: the title band in the brand colour
// with white text, the box bordered in the brand colour at low alpha; empty values print the
// frame's dash.
import type { CSSProperties } from "react";
import { Dash, withAlpha } from "../../documents/sheet";

export interface SheetInfoItem {
  label: string;
  value: string | null | undefined;
}

export function SheetInfoBox({
  title,
  items,
  brandColor,
  fontSize,
  testId,
}: {
  title: string;
  items: readonly SheetInfoItem[];
  brandColor: string;
  fontSize: number;
  testId?: string;
}) {
  const text: CSSProperties = { fontSize: `${fontSize}pt` };
  return (
    <div
      data-testid={testId ?? "rental-info-box"}
      style={{ flex: 1, minWidth: 0, border: `0.3mm solid ${withAlpha(brandColor, "66")}`, borderRadius: "1.5mm", overflow: "hidden" }}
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

/** Two signing boxes at least 16 mm high, each with a dashed line and an optional name. */
export function SignatureBoxes({
  boxes,
  brandColor,
  fontSize,
}: {
  boxes: readonly { label: string; name?: string }[];
  brandColor: string;
  fontSize: number;
}) {
  return (
    <div data-testid="rental-signatures" style={{ display: "flex", gap: "3mm", fontSize: `${fontSize}pt` }}>
      {boxes.map((box) => (
        <div
          key={box.label}
          style={{
            flex: 1,
            minHeight: "16mm",
            border: `0.2mm solid ${withAlpha(brandColor, "55")}`,
            borderRadius: "1.5mm",
            padding: "1mm 2mm",
            display: "flex",
            flexDirection: "column",
            justifyContent: "space-between",
          }}
        >
          <span style={{ fontWeight: 600 }}>{box.label}</span>
          <span style={{ borderBottom: `0.2mm dashed ${withAlpha(brandColor, "88")}`, minHeight: "5mm" }} />
          {box.name ? <span style={{ color: "#4B5563" }}>{box.name}</span> : null}
        </div>
      ))}
    </div>
  );
}
