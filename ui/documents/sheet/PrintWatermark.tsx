// The business's logo, faint and centred behind the page's content.
export interface PrintWatermarkProps {
  logo: string | null | undefined;
  showWatermark: boolean;
  /** Percent of the page box, wide and high. */
  size: number | string;
}

function percent(size: number | string): number {
  const value = Number(size);
  return Number.isFinite(value) ? Math.min(Math.max(value, 0), 100) : 0;
}

export function PrintWatermark({ logo, showWatermark, size }: PrintWatermarkProps) {
  if (!showWatermark || !logo) return null;
  const extent = `${percent(size)}%`;
  return (
    <div
      aria-hidden
      data-testid="print-watermark"
      style={{
        position: "absolute",
        inset: 0,
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
        pointerEvents: "none",
        zIndex: 0,
      }}
    >
      <img src={logo} alt="" style={{ width: extent, height: extent, objectFit: "contain", opacity: 0.05 }} />
    </div>
  );
}
