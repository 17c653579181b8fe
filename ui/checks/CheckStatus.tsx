// The element tests wait on: its text turns "ready" once the page has laid out.
export function CheckStatus({ ready, detail }: { ready: boolean; detail?: string }) {
  return (
    <output data-testid="check-status" data-detail={detail} className="sr-only">
      {ready ? "ready" : "loading"}
    </output>
  );
}
