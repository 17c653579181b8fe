// The paths the native open dialog answered in this run. The upload reads a file outside the
// application folder only when the user chose it in the dialog, never a path a page made up.
const chosen = new Set<string>();

export function rememberChosenPaths(paths: readonly string[]): void {
  for (const p of paths) chosen.add(p);
}

export function wasChosenInDialog(path: string): boolean {
  return chosen.has(path);
}
