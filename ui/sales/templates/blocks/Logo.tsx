// The business logo: a square of the chosen size, when there is one and it is switched on.
import { readAmount } from "../../../data/format";

export function Logo({ logo, show, size }: { logo: string | null; show: boolean | undefined; size: unknown }) {
  if (!logo || !show) return null;
  const side = readSize(size, 64);
  return <img data-testid="template-logo" src={logo} alt="" style={{ width: side, height: side, objectFit: "contain" }} />;
}

/** A size kept as a number or text ("80", "50%"): its digits, else the fallback. */
export function readSize(size: unknown, fallback: number): number {
  const cleaned = typeof size === "number" ? size : Number.parseFloat(String(size ?? "").replace(/[^0-9.-]/g, ""));
  const value = readAmount(cleaned);
  return value > 0 ? value : fallback;
}
