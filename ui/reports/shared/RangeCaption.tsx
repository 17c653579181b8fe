// The badge that names the period a report shows, its two dates in bold.
export function RangeCaption({ prefix, start, end }: { prefix: string; start: string; end: string }) {
  return (
    <span data-testid="range-caption" className="inline-flex items-center gap-1 rounded-full border bg-muted/60 px-3 py-1 text-xs">
      {prefix}
      <b>{start}</b>
      {" تا "}
      <b>{end}</b>
    </span>
  );
}
