// The signing boxes at the foot of a rental sheet.
import { withAlpha } from "../../documents/sheet";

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
