// How the regular instalment is rounded. Toman and rial plans round to a step that grows with
// the share; other currencies have instalments of whole units, so USD 1,200 over 12 is twelve
// rows of 100 rather than a round thousand that the first row would have to undo.
const IRANIAN = new Set(["IRT", "IRR"]);

/** The step the share of a plan in this currency is rounded to. */
export function roundingUnit(share: number, currency: string | null | undefined): number {
  if (!IRANIAN.has(currency ?? "IRT")) return 1;
  if (share >= 10_000_000) return 100_000;
  if (share >= 1_000_000) return 10_000;
  return 1_000;
}

/** For a share too small for its step: the largest step not above it (1,000, 100, 10 or 1). */
function smallStep(share: number, currency: string | null | undefined): number {
  if (!IRANIAN.has(currency ?? "IRT")) return 1;
  for (const step of [1_000, 100, 10]) if (share >= step) return step;
  return 1;
}

/**
 * The regular instalment q for `remaining` over `count` rows. Rounded to the step, unless that
 * leaves the first row (which takes the rest) at 0 or below, or q itself at 0: then the share
 * is rounded down to the largest step not above it, so the first row is never below q.
 */
export function regularInstalment(remaining: number, count: number, currency: string | null | undefined): number {
  if (!(count > 0) || !(remaining > 0)) return 0;
  const share = remaining / count;
  const unit = roundingUnit(share, currency);
  const q = Math.round(share / unit) * unit;
  const first = remaining - q * (count - 1);
  if (q > 0 && first > 0) return q;
  const step = smallStep(share, currency);
  return Math.floor(share / step) * step;
}
