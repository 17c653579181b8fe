// What the report charts share: a right-to-left tip in the page's font and the theme's colours,
// listing the series in the order they are drawn (the chart library sorts them by name).
export const TOOLTIP_STYLE = {
  direction: "rtl" as const,
  textAlign: "right" as const,
  borderRadius: 8,
  fontFamily: "inherit",
  backgroundColor: "var(--popover)",
  borderColor: "var(--border)",
  color: "var(--popover-foreground)",
};

/** The tip's sorter for series drawn in the order of `keys`. */
export function seriesOrder(keys: readonly string[]): (item: { dataKey?: unknown }) => number {
  return (item) => keys.indexOf(String(item.dataKey ?? ""));
}

/** The slices' border: the card's colour, so the gaps between slices read in both themes. */
export const SLICE_STROKE = "var(--card)";
