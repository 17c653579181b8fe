// Where a browser or desktop test writes the pictures a person looks at: a folder of the
// worktree's test-results, never a fixed folder under /tmp that another run may share.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { REPO_ROOT } from "./host";

/** test-results/shots/<name>, made if missing. */
export function shotsDir(name: string): string {
  const dir = join(REPO_ROOT, "test-results", "shots", name);
  mkdirSync(dir, { recursive: true });
  return dir;
}
